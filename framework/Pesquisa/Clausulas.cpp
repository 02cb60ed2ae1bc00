#include "framework/Pesquisa/Clausulas.h"

#include <algorithm>
#include <array>

#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"

namespace zumar::pesquisa {

namespace {

enum class Curinga { Nenhum, Antes, Depois, Ambos };

struct Operador {
  std::string_view nome;
  std::string_view sql;
  Curinga curinga;
};

// Every operator the search lists offer, with what it compares and where the
// wildcard goes.
constexpr std::array<Operador, 9> kOperadores{{
    {"Contendo", "LIKE", Curinga::Ambos},
    {"Iniciado", "LIKE", Curinga::Depois},
    {"Finalizado", "LIKE", Curinga::Antes},
    {"=", "=", Curinga::Nenhum},
    {"<", "<", Curinga::Nenhum},
    {"<=", "<=", Curinga::Nenhum},
    {">", ">", Curinga::Nenhum},
    {">=", ">=", Curinga::Nenhum},
    {"<>", "<>", Curinga::Nenhum},
}};

std::string Minusculas(std::string_view texto) {
  std::string r(texto);
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
  });
  return r;
}

}  // namespace

std::string NomeEntreAspas(std::string_view nome) {
  std::string r = "\"";
  for (char c : nome) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

std::string NomeSemAspas(std::string_view nome) {
  std::string t = Trim(nome);
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return t;
  std::string r;
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    r += t[i];
    if (t[i] == '"' && i + 2 < t.size() && t[i + 1] == '"') ++i;
  }
  return r;
}

std::string TextoEntreApostrofos(std::string_view texto) {
  std::string r = "'";
  for (char c : texto) {
    if (c == '\'') r += '\'';
    r += c;
  }
  return r + "'";
}

TPredicado Predicado(std::string_view operador, std::string_view palavra) {
  const auto it = std::find_if(kOperadores.begin(), kOperadores.end(),
                               [&](const Operador& o) { return o.nome == operador; });
  if (it == kOperadores.end())
    throw Exception("Operador de pesquisa desconhecido: \"" + std::string(operador) + "\"");
  const std::string p = Trim(palavra);
  TPredicado r;
  r.Texto = std::string(it->sql) + " :" + std::string(kParametroPalavra);
  switch (it->curinga) {
    case Curinga::Nenhum:
      r.Valor = p;
      break;
    case Curinga::Antes:
      r.Valor = "%" + p;
      break;
    case Curinga::Depois:
      r.Valor = p + "%";
      break;
    case Curinga::Ambos:
      r.Valor = "%" + p + "%";
      break;
  }
  return r;
}

std::string ExpressaoColuna(std::string_view coluna, TCaixa caixa) {
  const std::string nome = NomeEntreAspas(coluna);
  switch (caixa) {
    case TCaixa::Maiusculas:
      return "Upper(" + nome + ")";
    case TCaixa::Minusculas:
      return "Lower(" + nome + ")";
    case TCaixa::Identico:
      return nome;
  }
  throw Exception("Modo de comparação desconhecido");
}

std::string PalavraNaCaixa(std::string_view palavra, TCaixa caixa) {
  switch (caixa) {
    case TCaixa::Maiusculas:
      return UpperCase(palavra);
    case TCaixa::Minusculas:
      return LowerCase(palavra);
    case TCaixa::Identico:
      return std::string(palavra);
  }
  throw Exception("Modo de comparação desconhecido");
}

TPredicado LinhaPesquisa(std::string_view coluna, TCaixa caixa, std::string_view operador,
                         std::string_view palavra) {
  TPredicado p = Predicado(operador, PalavraNaCaixa(palavra, caixa));
  p.Texto = "WHERE " + ExpressaoColuna(coluna, caixa) + " " + p.Texto;
  return p;
}

int UltimaLinhaCom(const std::vector<std::string>& linhas, std::string_view texto, int desde) {
  for (int i = static_cast<int>(linhas.size()) - 1; i >= std::max(desde, 0); --i)
    if (linhas[static_cast<std::size_t>(i)].find(texto) != std::string::npos) return i;
  return -1;
}

void ColocaCondicao(std::vector<std::string>& linhas, std::string_view linhaWhere) {
  int onde = UltimaLinhaCom(linhas, kMarcadorWhere);
  const int ordem = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (onde >= 0 && ordem > onde) linhas.erase(linhas.begin() + onde, linhas.begin() + ordem);
  if (onde < 0) onde = ordem >= 0 ? ordem : static_cast<int>(linhas.size());
  linhas.insert(linhas.begin() + onde, {std::string(kMarcadorWhere), std::string(linhaWhere)});
}

void OrdenaPorCampo(std::vector<std::string>& linhas, std::string_view campo) {
  const int ordem = UltimaLinhaCom(linhas, kMarcadorOrderBy);
  if (ordem >= 0) linhas.erase(linhas.begin() + ordem, linhas.end());
  linhas.emplace_back(kMarcadorOrderBy);
  linhas.push_back("ORDER BY " + NomeEntreAspas(campo));
}

std::string AlternaOrdenacao(std::string_view sql, std::string_view campo) {
  const std::string texto(sql);
  const std::string minusculo = Minusculas(texto);
  const std::size_t where = minusculo.find("where");
  const std::size_t orderBy = minusculo.find("order by");
  const std::string cabeca = texto.substr(0, std::min(where, orderBy));

  std::string condicao;
  if (where != std::string::npos) {
    const std::size_t fim =
        orderBy != std::string::npos && orderBy > where ? orderBy : texto.size();
    condicao = Trim(texto.substr(where + 5, fim - where - 5));
  }
  std::string ordemAnterior;
  if (orderBy != std::string::npos) ordemAnterior = Trim(texto.substr(orderBy + 8));

  const std::string nome = NomeEntreAspas(campo);
  std::string r = cabeca;
  if (!condicao.empty()) r += " where " + condicao;
  if (ordemAnterior != nome) {
    const bool crescente = texto.find(nome + " ASC /* ORDER ASC */") != std::string::npos;
    r += " order by " + nome + (crescente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */");
  }
  return r;
}

}  // namespace zumar::pesquisa
