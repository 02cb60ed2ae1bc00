#pragma once

#include <string>

#include "framework/Forms/C_DetailGrid5.h"

// TF_Titulo_Pagar_Detalhe_Anexos ("Título Pagar Detalhe Anexos"): one
// attachment of a payable, the current row of the payable detail's
// Q_TituloPagarAnexos. The file is chosen with the file dialog (its name
// goes to the row, its full path to arquivoAnexado until the next save or
// showing) and described in the memo; the payable detail checks the row and
// stores the chosen file's content with it.
//
// Ownership: created once and owned by the payable detail; never owns the
// query. Thread use: the UI thread. Errors: as TF_DetailGrid5.

namespace zumar {

class TDataSource;
class TLabel;
class TDBEdit;
class TDBMemo;
class TOpenDialog;

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Anexos(TComponent* AOwner);
  ~TF_Titulo_Pagar_Detalhe_Anexos() override;

  TLabel* Label1;       // "Arquivo"
  TDBEdit* edtArquivo;  // NOME_ARQUIVO
  TSpeedButton* B_Anexo;
  TOpenDialog* OpenDialogAnexo;
  TLabel* Label2;         // "Descrição"
  TDBMemo* edtDescricao;  // DESCRICAO

  // The full path of the file chosen in this showing; empty when none.
  std::string arquivoAnexado;

  // Binds the controls to the payable detail's attachments.
  void LigaAnexos(TDataSource& Anexos);

  void FormShow(TObject* Sender);
  void B_AnexoClick(TObject* Sender);
  void edtArquivoKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void B_NovoClick(TObject* Sender);
};

// The dialog the payable detail created; null when there is none (cleared
// when the dialog is freed).
extern TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos;

}  // namespace zumar
