#include "printing/common/ServicosGlobais.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"

namespace zumar::impressao {

Variant GetConfiguracao(std::string_view coluna) {
  TQuery q(kDataBase);
  q.SQL.Add("SELECT " + std::string(coluna) + " FROM ZUMAR.CONFIG_ZUMAR");
  q.Open();
  if (q.IsEmpty()) return Variant::Null();
  return q.Fields(0).Value();
}

bool MetodoC() {
  const auto valor = GetConfiguracao("calculo_faturamento");
  return !valor.IsNullOrEmpty() && valor.AsString() == "METODO_C";
}

std::string JuntaLinhas(std::string_view texto) {
  std::string saida;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    auto fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    saida += Trim(texto.substr(inicio, fim - inicio));
    saida += ' ';
    if (fim >= texto.size()) break;
    // CR LF ends one line, not two.
    inicio =
        fim + ((texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n') ? 2 : 1);
  }
  return Trim(saida);
}

void LimpaClausulaIn(std::int32_t chave) {
  TQuery q(kDataBase);
  q.SQL.Add("DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :Chave");
  q.ParamByName("Chave").SetAsInteger(chave);
  q.ExecSQL();
}

void InsereClausulaIn(std::int32_t chave, const Variant& valor) {
  std::string coluna;
  switch (valor.type()) {
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Double:
    case VarType::Currency:
      coluna = "NUMERO ) ";
      break;
    case VarType::Date:
      coluna = "DATA )";
      break;
    case VarType::String:
      coluna = "CARACTER ) ";
      break;
    default:
      throw Exception("Tipo de dado inválido!");
  }
  TQuery q(kDataBase);
  q.SQL.Add("INSERT INTO ZUMAR.CLAUSULA_IN ( CHAVE , " + coluna);
  q.SQL.Add("VALUES ( :CHAVE , :DADOS )");
  q.ParamByName("CHAVE").SetAsInteger(chave);
  q.ParamByName("DADOS").SetAsString(valor.AsString());
  q.ExecSQL();
}

}  // namespace zumar::impressao
