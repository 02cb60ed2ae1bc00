#pragma once

#include <string>

#include "framework/Forms/C_Global_Form.h"

// TF_GerarParcelasContasPagar: makes further payable titles ("parcelas") of
// the title the payable detail shows, the current row of the payable list's
// Q_TituloPagar: each a copy of the stored title with its own key, number,
// due date and value, and a copy of its cost lines adjusted to that value.
//
// Each installment is stored with its cost lines in one transaction, so a
// failing copy leaves no installment without lines; those made before a
// failure stay.
//
// Ownership: created by the payable detail, freed with it; owns its
// controls. Thread use: the UI thread. Errors: refusals show their message
// and end in a silent abort (EAbort) with what was typed kept; database
// errors reach the caller with v_new_sequencial at 0.

namespace zumar {

class TEdit;
class TLabel;
class TRadioGroup;
class TNumEdit;
class TDateEdit;
class TDBText;
class TSpeedButton;

class TF_GerarParcelasContasPagar : public TF_Single_Form {
 public:
  explicit TF_GerarParcelasContasPagar(TComponent* AOwner);
  ~TF_GerarParcelasContasPagar() override;

  TLabel* Label1;  // "Parcelas"
  TEdit* Edit1;
  TRadioGroup* AdrockRadioGroup1;  // "Prazo"
  TDateEdit* cxDateEdit1;
  TNumEdit* edtDiaFixo;
  TEdit* Edit2;
  TLabel* Label4;  // "Valor Parcela"
  TLabel* Label7;
  TRadioGroup* cxRadioGroup1;  // "Origem"
  TPanel* Panel2;
  TLabel* Label9;  // "Local"
  TEdit* EditEmpresaLocal;
  TSpeedButton* B_Local;
  TLabel* Label10;
  TLabel* Label3;  // "Emissão"
  TDateEdit* cxDateEdit2;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label8;
  TDBText* DBText1;
  TSpeedButton* B_OK;  // "&OK"

  std::string v_numero_titulo;
  double v_new_sequencial = 0;

  void FormShow(TObject* Sender);
  void AdrockRadioGroup1Click(TObject* Sender);
  void cxRadioGroup1Click(TObject* Sender);
  void Edit1Exit(TObject* Sender);
  void B_LocalClick(TObject* Sender);
  void EditEmpresaLocalExit(TObject* Sender);
  void B_OKClick(TObject* Sender);

 private:
  void CopiaCustoParcela(double Valor, double NovoSequencial, double Sequencial);
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

}  // namespace zumar
