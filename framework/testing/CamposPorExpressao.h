#pragma once
// The fields of a screen's open query that show a stored column through an
// expression (NVL(OP.VALOR, 0) VALOR, DECODE(C.OPERACAO, …) OPERACAO) and
// that its save writes, which the save compares through that expression;
// and, for tests of two workstations, the other station's statement that
// changes such a column of the current row, and the change a person makes
// to the field.

#include <string>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/db/ChangeTarget.h"
#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"

namespace zumar::testing {

struct CampoPorExpressao {
  std::string campo;   // the field
  std::string coluna;  // the stored column it shows
};

inline std::vector<CampoPorExpressao> CamposPorExpressao(TQuery& q) {
  std::vector<CampoPorExpressao> campos;
  const auto alvo = db::ReadChangeTarget(db::ParseSQL(q.UpdateObject->ModifySQL.Text()).text);
  if (!alvo) return campos;
  const auto lida = q.Database().CheckedEngine().Translate(db::ParseSQL(q.SQL.Text()).text);
  for (std::size_t i = 0; i < lida->columns.size() && i < static_cast<std::size_t>(q.FieldCount());
       ++i) {
    const db::ColumnOrigin& origem = lida->columns[i].source;
    if (origem.expression.empty() || UpperCase(origem.table) != UpperCase(alvo->table)) continue;
    for (const std::string& escrita : alvo->columns)
      if (UpperCase(escrita) == UpperCase(origem.column))
        campos.push_back({q.Fields(static_cast<int>(i)).FieldName(), origem.column});
  }
  return campos;
}

namespace detalhe_campos {
inline bool Numerico(const TField& f) {
  return f.DataType() == ftFloat || f.DataType() == ftInteger || f.DataType() == ftCurrency;
}
inline bool Data(const TField& f) {
  return f.DataType() == ftDateTime || f.DataType() == ftDate;
}
}  // namespace detalhe_campos

// The other station's UPDATE of `campo`'s stored column on the query's
// current row (its key as the save names it).
inline std::string OutraEstacaoAltera(TQuery& q, const CampoPorExpressao& campo) {
  const auto alvo = db::ReadChangeTarget(db::ParseSQL(q.UpdateObject->ModifySQL.Text()).text);
  const TField& f = q.FieldByName(campo.campo);
  std::string sql = "UPDATE " + alvo->table + " SET " + campo.coluna + " = ";
  if (detalhe_campos::Numerico(f))
    sql += "NVL(" + campo.coluna + ", 0) + 7";
  else if (detalhe_campos::Data(f))
    sql += "NVL(" + campo.coluna + ", SYSDATE) + 7";
  else
    sql += "'Z'";
  std::string onde;
  for (const auto& chave : alvo->keys) {
    std::string nome = chave.parameter;
    if (nome.rfind("OLD_", 0) == 0) nome = nome.substr(4);
    const TField& k = q.FieldByName(nome);
    onde += (onde.empty() ? " WHERE " : " AND ") + chave.column + " = " +
            (detalhe_campos::Numerico(k) ? k.AsString() : "'" + k.AsString() + "'");
  }
  return sql + onde;
}

// A person's change of the field on the current row, left in edit.
inline void PessoaAltera(TQuery& q, const std::string& campo) {
  if (q.State() == dsBrowse) q.Edit();
  TField& f = q.FieldByName(campo);
  if (detalhe_campos::Numerico(f))
    f.SetAsFloat((f.IsNull() ? 0 : f.AsFloat()) + 2);
  else if (detalhe_campos::Data(f))
    f.SetAsDateTime(TDateTime{(f.IsNull() ? 46000 : f.AsDateTime().value) + 2});
  else
    f.SetAsString("Y");
}

}  // namespace zumar::testing
