#include "framework/Pesquisa/Condicao.h"

#include "framework/Pesquisa/Clausulas.h"
#include "platform/base/Convert.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "platform/db/oracle/Tokenizer.h"

namespace zumar::pesquisa {

namespace {

constexpr std::string_view kDesc = " desc";

bool TerminaEmDesc(std::string_view t) {
  if (t.size() < kDesc.size()) return false;
  return LowerCase(t.substr(t.size() - kDesc.size())) == kDesc;
}

}  // namespace

ETextoNaoEData::ETextoNaoEData() : Exception("Data Inválida!\n\rEstilo válido : DD/MM/AAAA") {}

void VerificaCondicao(std::string_view condicao) {
  std::vector<oracle::Token> tokens;
  try {
    tokens = oracle::Tokenize(condicao);
  } catch (const std::exception& e) {
    throw ECondicaoInvalida(std::string("Critério incompleto: ") + e.what());
  }
  int nivel = 0;
  for (const oracle::Token& t : tokens) {
    if (t.kind == oracle::TokenKind::Comment)
      throw ECondicaoInvalida("Comentários não são aceitos no critério " + oracle::Where(t));
    if (t.kind != oracle::TokenKind::Symbol) continue;
    if (t.text == ";")
      throw ECondicaoInvalida("O critério deve ser uma única condição " + oracle::Where(t));
    if (t.text == "(") ++nivel;
    if (t.text == ")" && --nivel < 0)
      throw ECondicaoInvalida("Parêntese fechado sem abertura no critério " + oracle::Where(t));
  }
  if (nivel != 0) throw ECondicaoInvalida("Parêntese aberto sem fechamento no critério");
}

std::string Condicao(std::string_view memo, std::string_view extra) {
  const std::string m = Trim(memo);
  const std::string x = Trim(extra);
  if (!m.empty() && !x.empty())
    return "(" + std::string(memo) + ") AND (" + std::string(extra) + ")";
  if (!m.empty()) return "(" + std::string(memo) + ")";
  if (!x.empty()) return "(" + std::string(extra) + ")";
  return {};
}

bool ItemDecrescente(std::string_view item) {
  return TerminaEmDesc(Trim(item));
}

std::string CampoDoItem(std::string_view item) {
  std::string t = Trim(item);
  if (TerminaEmDesc(t)) t = Trim(t.substr(0, t.size() - kDesc.size()));
  return NomeSemAspas(t);
}

std::string Ordenacao(const std::vector<std::string>& itens) {
  std::string r;
  for (const std::string& item : itens) {
    if (!r.empty()) r += ",";
    r += NomeEntreAspas(CampoDoItem(item));
    if (ItemDecrescente(item)) r += " desc";
  }
  return r;
}

std::string Comando(std::string_view sqlBase, std::string_view condicao, std::string_view ordenacao,
                    bool teste) {
  std::string r = "SELECT * FROM ( " + std::string(sqlBase) + ") X";
  if (!condicao.empty())
    r += " where " + std::string(condicao) + (teste ? " and 1 = 0" : "");
  else if (teste)
    r += " where 1 = 0";
  if (!ordenacao.empty())
    r += std::string(kMarcadorOrderBy) + " order by " + std::string(ordenacao);
  return r;
}

std::string ValorFormatado(std::string_view valor, TFieldType tipo) {
  switch (tipo) {
    case ftString:
    case ftMemo:
      return TextoEntreApostrofos(valor);
    case ftDate:
    case ftDateTime: {
      TDateTime data;
      if (!TryStrToDate(valor, data)) throw ETextoNaoEData();
      return "TO_DATE('" + FormatDateTime("dd/mm/yyyy", data) + "', 'DD-MM-YYYY')";
    }
    default:
      return std::string(valor);
  }
}

}  // namespace zumar::pesquisa
