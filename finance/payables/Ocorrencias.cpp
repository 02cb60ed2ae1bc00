/*
 * Reads one occurrence type from the database and picks the row of kRegras that sets up the
 * complement edit for it. LeTipoOcorrencia fills a TipoOcorrencia from a single query;
 * RegraDoComplemento then matches that struct against the table without touching the database
 * again. ComplementoDataValido works on the typed digits alone and shares no state with the other
 * two.
 */
#include "finance/payables/Ocorrencias.h"

#include <string_view>

#include "platform/base/Convert.h"
#include "platform/base/Strings.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TQuery.h"

namespace zumar::titulos {

namespace {

constexpr const char* kTipo =
    "SELECT /*PRG #4044*/ TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO,\n"
    "       COMPLEMENTO TEM_COMPLEMENTO,\n"
    "       ZUMAR_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR)"
    " PERMISSAO_USUARIO\n"
    "  FROM ZUMAR_FIN.OCORRENCIA_PAGAR\n"
    " WHERE ID_OCORRENCIA_PAGAR = :CODIGO";

// In order: the first rule that fits the type decides.
constexpr RegraComplemento kRegras[] = {
    {true, "D", nullptr, "!99/99/0000;0;", Proposta::Nenhuma, false, true, clWindow},
    {true, "C", "U", "", Proposta::NumeroTitulo, false, true, clWindow},
    {true, "C", "R", "", Proposta::NumeroBanco, false, true, clWindow},
    {true, "C", "G", "", Proposta::Ponto, false, false, clBtnFace},
    {true, "C", nullptr, "", Proposta::Nenhuma, false, true, clWindow},
    {true, "V", nullptr, nullptr, Proposta::Nenhuma, true, false, clWindow},
    {true, nullptr, nullptr, nullptr, Proposta::Nenhuma, false, true, clWindow},
    {false, nullptr, nullptr, nullptr, Proposta::Nenhuma, true, false, clMenu},
};

bool Serve(const char* regra, const std::string& valor) {
  return regra == nullptr || valor == regra;
}

}  // namespace

TipoOcorrencia LeTipoOcorrencia(const Variant& codigo) {
  TipoOcorrencia tipo;
  double numero = 0;
  // The code is trimmed before parsing. A failed parse returns the default struct and no query is
  // run.
  if (codigo.IsNullOrEmpty() || !TryStrToFloat(Trim(codigo.AsString()), numero)) return tipo;
  TQuery q("Data_Base");
  q.SQL.SetText(kTipo);
  q.ParamByName("CODIGO").SetAsFloat(numero);
  q.Open();
  if (q.IsEmpty()) return tipo;
  tipo.existe = true;
  tipo.tipo_complemento = q.FieldByName("TIPO_COMPLEMENTO").AsString();
  tipo.descricao = q.FieldByName("DESCRICAO").Value();
  tipo.campo_modificacao = q.FieldByName("CAMPO_MODIFICACAO").AsString();
  const TField& tem = q.FieldByName("TEM_COMPLEMENTO");
  tipo.tem_complemento = !tem.IsNull() && tem.AsString() == "1";
  const TField& permissao = q.FieldByName("PERMISSAO_USUARIO");
  // Null counts as no permission. existe is already true by now, so a refused type can be told
  // from an unknown code.
  tipo.permitido = !permissao.IsNull() && permissao.AsFloat() != 0;
  return tipo;
}

std::string MensagemSemPermissao(const std::string& usuario, const std::string& descricao) {
  return "Operação não permitida! Usuário: \"" + usuario +
         "\", não tem permissão na oocorrencia a pagar: \"" + descricao +
         "\".  Por favor, verifique!";
}

// With a complement, kind "C" and field "R", the rows for "D" and "U" fail and the third gives
// NumeroBanco. Field "X" falls through to the row taking "C" with any field, so that row must stay
// below the specific ones.
const RegraComplemento& RegraDoComplemento(const TipoOcorrencia& tipo) {
  for (const RegraComplemento& r : kRegras)
    if (r.com_complemento == tipo.tem_complemento &&
        Serve(r.tipo_complemento, tipo.tipo_complemento) &&
        Serve(r.campo_modificacao, tipo.campo_modificacao))
      return r;
  // The two rows that name neither kind nor field cover both values of tem_complemento, so the
  // loop has already returned while they are in the table.
  return kRegras[std::size(kRegras) - 1];
}

bool ComplementoDataValido(const std::string& digitos) {
  if (digitos.size() != 8) return false;
  for (char c : digitos)
    if (c < '0' || c > '9') return false;
  // Exactly eight digits are left here, so substr stays in range and stoi cannot throw: "31022024"
  // splits into 31, 2 and 2024, which is no real date.
  const int dia = std::stoi(digitos.substr(0, 2));
  const int mes = std::stoi(digitos.substr(2, 2));
  const int ano = std::stoi(digitos.substr(4, 4));
  return IsValidDate(ano, mes, dia);
}

}  // namespace zumar::titulos
