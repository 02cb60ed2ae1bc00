#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

void TF_Titulo_Pagar_Detalhe::Gravar(TDataSet& Titulo) {
  TQuery& titulo = *MainTable;
  try {
    if (Titulo.State() == dsEdit || Titulo.State() == dsInsert) Titulo.Post();
    titulo.ApplyUpdates();
    titulo.CommitUpdates();
    Titulo.Edit();
  } catch (...) {
    // The user's input stays on the screen to be mended.
    try {
      if (Titulo.State() == dsBrowse) Titulo.Edit();
    } catch (...) {
    }
    throw;
  }
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {}

bool TF_Titulo_Pagar_Detalhe::AdiantamentoFornecedorDetalhe() {
  return false;
}

}  // namespace zumar
