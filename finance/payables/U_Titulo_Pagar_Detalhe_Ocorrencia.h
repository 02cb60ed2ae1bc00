#pragma once

#include "framework/Forms/C_DetailGrid2.h"

// TF_Titulo_Pagar_Detalhe_Ocorrencia ("Detalhes Ocorrências"): one occurrence
// of a payable, the current row of the payable detail's
// Q_HistoricoOcorrencia. The date is the server's day and never typed; the
// type is typed or searched among the types the user may use, and choosing it
// sets what the complement edit takes; the complement edit is a plain masked
// edit whose text goes to the row as it is typed. The checks before the row
// is stored belong to the payable detail, whose query it is.
//
// Ownership: created once and owned by the payable detail; never owns the
// query. Thread use: the UI thread. Errors: a refused type shows its message
// and ends in a silent abort (EAbort) with the focus on the code edit;
// database errors propagate.

namespace zumar {

class TDataSource;
class TLabel;
class TDBText;
class TDBEdit;
class TDBMemo;
class TDBDateEdit;
class TMaskEdit;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* AOwner);
  ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

  TLabel* Label1;                      // "Data"
  TDBDateEdit* AdrockDBDateTimeEdit1;  // DATA
  TLabel* Label2;                      // "Ocorrência"
  TDBEdit* DBEdit1;                    // ID_OCORRENCIA_PAGAR
  TSpeedButton* b_ocorrencia;
  TDBText* DBText3;  // DESCRICAO_OCORRENCIA
  TLabel* Label3;    // "Complemento"
  TMaskEdit* AdrockMaskEdit1;
  TLabel* Label4;    // "Observação"
  TDBMemo* DBMemo1;  // OBSERVACAO

  // Binds the controls to the payable detail's occurrences.
  void LigaOcorrencias(TDataSource& Ocorrencias);

  void FormShow(TObject* Sender);
  void B_NovoClick(TObject* Sender);
  void b_ocorrenciaClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void AdrockMaskEdit1Change(TObject* Sender);

  // Focuses the code edit when it can take the focus.
  void FocaCodigo();
  // Focuses the complement edit when it can take the focus.
  void FocaComplemento();
};

// The dialog the payable detail created; null when there is none (cleared
// when the dialog is freed).
extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

}  // namespace zumar
