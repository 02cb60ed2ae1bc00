#include "framework/Forms/ReleLinha.h"

#include <string>

#include "platform/db/TField.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"

namespace zumar {

void ReleLinhaAtual(TQuery& lista, std::string_view chave) {
  if (!lista.Active() || lista.IsEmpty()) return;
  if (lista.State() == dsInsert || lista.State() == dsEdit) return;
  TField* campo = lista.FindField(chave);
  if (campo == nullptr || campo->IsNull()) return;
  TQuery linha(lista.DatabaseName);
  linha.SQL.Add("SELECT * FROM (");
  linha.SQL.Add(lista.SQL.Text());
  linha.SQL.Add(") LINHA_LISTA WHERE LINHA_LISTA." + std::string(chave) + " = :pChaveLinhaLista");
  linha.Params().AssignValues(lista.Params());
  linha.ParamByName("pChaveLinhaLista").AssignField(*campo);
  linha.Open();
  if (!linha.IsEmpty()) lista.RefreshRecord(linha);
}

}  // namespace zumar
