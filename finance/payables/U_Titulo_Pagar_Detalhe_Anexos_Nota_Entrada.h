#pragma once

#include "framework/Forms/C_Global_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"

// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada ("Titulo Pagar Detalhe Anexos
// Nota Entrada"): the files attached to an entry note and to the payables of
// that note (its own titles, those of its due-date rows and those paid by a
// settlement of the note), read-only; the "Arquivo" link opens one.
//
// Ownership: created for one showing by the payable detail and released;
// owns its list. Thread use: the UI thread. Errors: database errors and a
// copy that cannot be written propagate.

namespace zumar {

class TcxGrid;
class TcxGridDBTableView;
class TcxGridColumn;

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* AOwner);

  TQuery Q_NotaEntradaAnexos{"Data_Base"};
  TDataSource DS_NotaEntradaAnexos{&Q_NotaEntradaAnexos};
  TcxGrid* cxGridAnexos;
  TcxGridDBTableView* cxGridAnexosDBTV;
  TcxGridColumn* cxGridAnexosDBTVORIGEM;
  TcxGridColumn* cxGridAnexosDBTVDESCRICAO;
  TcxGridColumn* cxGridAnexosDBTVNOME_ARQUIVO;

  void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject* Sender);
};

}  // namespace zumar
