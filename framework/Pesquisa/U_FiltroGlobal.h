#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// TF_FiltroGlobal: the filter dialog of the older list screens, a condition
// editor. The user writes the WHERE condition in MemoWhere (the operator
// buttons append to it) and picks the order on the "Classificação"
// page. Filtro returns the new statement, SELECT * FROM the caller's base
// statement with the condition and the order, after testing it with a
// condition no row meets; the caller rewrites its query itself.
//
// The written condition is statement text by design; it must stay one
// condition inside its parentheses (checked before the test). Values the
// prompts insert are literals with their quotes doubled; columns come from
// the list as quoted identifiers.
//
// Ownership: created by the list screen for one run (owner the application
// object) and freed by it. Thread use: the UI thread. Errors: a statement the
// test refuses shows "Erro no filtro!" with the reason and ends silently
// (EAbort), in the hidden mode too; a like-button without a column raises
// Exception("Nenhum campo foi selecionado !").

namespace zumar {

// One parameter of the filtered query as the caller gets it back.
struct TParametroFiltro {
  Variant Valor;
  std::string Nome;
  TFieldType Tipo = ftUnknown;
};

class TF_FiltroGlobal : public TForm {
 public:
  explicit TF_FiltroGlobal(TComponent* AOwner);
  ~TF_FiltroGlobal() override;

  TToolBar* ToolBar1;
  TToolButton* B_OK;
  TToolButton* B_Cancela;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TListBox* ListFieldWhere;
  TMemo* MemoWhere;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TGroupBox* GroupBox1;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton14;
  TSpeedButton* SpeedButton16;
  TSpeedButton* SpeedButton13;
  TSpeedButton* SpeedButton15;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton9;
  TSpeedButton* SpeedButton8;
  TSpeedButton* SpeedButton7;
  TSpeedButton* SpeedButton11;
  TSpeedButton* SpeedButton10;
  TSpeedButton* SpeedButton12;
  TListBox* ListFieldOrder;
  TListBox* ListFieldOrderSelect;
  TButton* B_adiciona;
  TButton* B_Remove;
  TCheckBox* ckDesc;
  TQuery& Query1;

  TQuery* MTable = nullptr;
  std::string StrWhere;
  std::string ResultCommand;
  std::vector<TParametroFiltro> ParametersValues;
  int ParametersCount = 0;
  std::string SQL_MAINTABLE;
  std::string CONDICAO_EXTRA;

  // The new statement (MainTable's SQL text unchanged on Cancel); hidden, the
  // dialog is not shown and OK is applied at once.
  std::string Filtro(TQuery& MainTable, bool Oculto);

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  void B_adicionaClick(TObject* Sender);
  void B_RemoveClick(TObject* Sender);

  // The selected column of "Campos disponíveis", empty when none.
  std::string CampoSelecionado() const;

 private:
  void Comparacao(const char* legenda, const char* operador);
  void Semelhanca(const char* legenda, bool antes, bool depois);
  void Periodo();
  void Acrescenta(const std::string& texto);
  TFieldType TipoDoCampo(const std::string& campo) const;
  std::string Formata(const std::string& valor, const std::string& campo) const;

  std::unique_ptr<TQuery> teste_;
};

}  // namespace zumar
