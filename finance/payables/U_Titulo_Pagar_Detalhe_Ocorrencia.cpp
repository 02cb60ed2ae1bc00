/*
 * Lets the user enter an occurrence of a payable: its type, a complement and a free note. The type
 * drives the rest, for when its code is typed or picked in the search, DBEdit1Exit reads it,
 * refuses one the user may not use, and sets the mask, proposed text and state of the complement.
 * Most controls are bound to the dataset and need LigaOcorrencias before the form is shown. The
 * complement is not bound, and its text is copied to the row by its change handler.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <string>

#include "finance/payables/Ocorrencias.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/Forms/Componentes.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;

namespace {

using componentes::Cria;
using componentes::Legenda;
using F = TF_Titulo_Pagar_Detalhe_Ocorrencia;

// Tested before each SetFocus in this form, because focusing a disabled or hidden control raises
// an error.
bool PodeFocar(const TWinControl* c) {
  return c != nullptr && c->Enabled() && c->CanFocus();
}

// The title's field of the payable list's current row.
std::string DoTitulo(const char* campo) {
  // Without an open payable list, or without that column in it, the proposal is empty instead of
  // failing.
  if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->Q_TituloPagar == nullptr) return "";
  const TField* f = F_Titulo_Pagar->Q_TituloPagar->FindField(campo);
  return f == nullptr ? "" : f->AsString();
}

}  // namespace

// Builds the controls and names the column each one shows, but gives them no data yet; the data
// source comes with LigaOcorrencias.
F::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Ocorrencia");
  SetCaption("Detalhes Ocorrências");
  SetBounds(0, 0, 520, 330);
  Label1 = Legenda(this, this, "Label1", "Data", 8, 44);
  AdrockDBDateTimeEdit1 = Cria<TDBDateEdit>(this, this, "AdrockDBDateTimeEdit1", 8, 58, 100, 21);
  AdrockDBDateTimeEdit1->SetDataField("DATA");
  Label2 = Legenda(this, this, "Label2", "Ocorrência", 8, 84);
  DBEdit1 = Cria<TDBEdit>(this, this, "DBEdit1", 8, 98, 70, 21);
  DBEdit1->SetDataField("ID_OCORRENCIA_PAGAR");
  b_ocorrencia = Cria<TSpeedButton>(this, this, "b_ocorrencia", 80, 98, 23, 22);
  b_ocorrencia->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  b_ocorrencia->SetHint("Pesquisa Ocorrência");
  DBText3 = Cria<TDBText>(this, this, "DBText3", 108, 102, 390, 17);
  DBText3->SetDataField("DESCRICAO_OCORRENCIA");
  Label3 = Legenda(this, this, "Label3", "Complemento", 8, 124);
  // Has no data field because its mask and proposed text change with the occurrence type.
  // AdrockMaskEdit1Change carries the text to COMPLEMENTO.
  AdrockMaskEdit1 = Cria<TMaskEdit>(this, this, "AdrockMaskEdit1", 8, 138, 200, 21);
  AdrockMaskEdit1->SetMaxLength(60);
  Label4 = Legenda(this, this, "Label4", "Observação", 8, 164);
  DBMemo1 = Cria<TDBMemo>(this, this, "DBMemo1", 8, 178, 495, 110);
  DBMemo1->SetDataField("OBSERVACAO");
  DBMemo1->SetMaxLength(1024);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  b_ocorrencia->OnClick = [this](TObject* s) { b_ocorrenciaClick(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit1->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
  AdrockMaskEdit1->OnChange = [this](TObject* s) { AdrockMaskEdit1Change(s); };
}

F::~TF_Titulo_Pagar_Detalhe_Ocorrencia() {
  // The global is cleared only if it still points here, so destroying an older form does not drop
  // a newer one.
  if (F_Titulo_Pagar_Detalhe_Ocorrencia == this) F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
}

void F::LigaOcorrencias(TDataSource& Ocorrencias) {
  AdrockDBDateTimeEdit1->SetDataSource(&Ocorrencias);
  DBEdit1->SetDataSource(&Ocorrencias);
  DBText3->SetDataSource(&Ocorrencias);
  DBMemo1->SetDataSource(&Ocorrencias);
}

void F::FocaCodigo() {
  if (PodeFocar(DBEdit1)) DBEdit1->SetFocus();
}

void F::FocaComplemento() {
  if (PodeFocar(AdrockMaskEdit1)) AdrockMaskEdit1->SetFocus();
}

void F::FormShow(TObject* Sender) {
  // Set before the inherited FormShow runs, so that it already finds the first field.
  FirstTabField = AdrockDBDateTimeEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // The occurrence is dated by the server, never by the user.
  if (MainTable != nullptr && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
    MainTable->FieldByName("DATA").SetAsDateTime(DateOf(GetDataServidor()));
  AdrockDBDateTimeEdit1->SetEnabled(false);
  // Takes away the mask, text, disabled state and colour the last type may have left. The mask
  // goes first, so that it does not act on the empty text.
  AdrockMaskEdit1->SetEditMask("");
  AdrockMaskEdit1->SetText("");
  AdrockMaskEdit1->SetEnabled(true);
  AdrockMaskEdit1->SetColor(clWindow);
  FocaCodigo();
}

void F::B_NovoClick(TObject* Sender) {
  FocaCodigo();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void F::DBEdit1KeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3 && b_ocorrencia->Enabled()) b_ocorrencia->Click();
}

void F::b_ocorrenciaClick(TObject*) {
  FocaCodigo();
  if (MainTable == nullptr || !MainTable->Active()) return;
  TSQLLines& sql = F_PesquisaGlobal->Query.SQL;
  sql.Clear();
  sql.Add("SELECT /*PRG #4044*/ descricao \"Descrição\", id_ocorrencia_pagar \"Código\"");
  sql.Add("  FROM zumar_fin.ocorrencia_pagar");
  sql.Add(" WHERE descricao like :wordsearch");
  // The search offers only the types this user may use. A code typed by hand does not pass here,
  // which is why DBEdit1Exit tests the permission again.
  sql.Add("   AND zumar_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1");
  // Points to the second column of the select, the code. The order of the columns above must stay,
  // or the description would come back in its place.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolha = F_PesquisaGlobal->Open();
  // A null result means nothing was chosen, and the row is left untouched.
  if (escolha.IsNull()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(escolha.AsFloat());
  // Setting the field from code does not make the edit lose the focus, so the rules of the chosen
  // type are applied by calling the exit handler directly.
  DBEdit1Exit(DBEdit1);
}

// Applies the rules of the occurrence type in the row. A code that does not exist leaves the
// complement as it is.
void F::DBEdit1Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  TDataSet& linha = *MainTable;
  const titulos::TipoOcorrencia tipo =
      titulos::LeTipoOcorrencia(linha.FieldByName("ID_OCORRENCIA_PAGAR").Value());
  const bool editando = linha.State() == dsInsert || linha.State() == dsEdit;
  if (tipo.existe) {
    TField& complemento = linha.FieldByName("COMPLEMENTO");
    complemento.EditMask.clear();
    // Stops before the rules and the description are applied. Abort ends the handler without
    // another message, with the focus back on the code.
    if (!tipo.permitido) {
      MessageDlg(titulos::MensagemSemPermissao(GetUsuario(), tipo.descricao.AsString()), mtError,
                 mbOK);
      FocaCodigo();
      Abort();
    }
    const titulos::RegraComplemento& regra = titulos::RegraDoComplemento(tipo);
    // The mask is set before the proposed text, so the text is taken under the new mask. A type
    // without a mask keeps the one already there.
    if (regra.mascara != nullptr) AdrockMaskEdit1->SetEditMask(regra.mascara);
    switch (regra.proposta) {
      case titulos::Proposta::Nenhuma:
        break;
      case titulos::Proposta::Ponto:
        AdrockMaskEdit1->SetText(".");
        break;
      case titulos::Proposta::NumeroTitulo:
        AdrockMaskEdit1->SetText(DoTitulo("NUMERO_TITULO"));
        break;
      case titulos::Proposta::NumeroBanco:
        AdrockMaskEdit1->SetText(DoTitulo("NUMERO_TITULO_BANCO"));
        break;
    }
    // Writes the point to the field itself, whatever the edit shows, and only while the row can be
    // written to.
    if (regra.ponto_no_campo && editando) complemento.SetAsString(".");
    AdrockMaskEdit1->SetEnabled(regra.habilitado);
    AdrockMaskEdit1->SetColor(regra.cor);
  }
  // Stands outside the test above, so the description is also replaced when the code is unknown
  // and does not keep that of the former type.
  if (editando) linha.FieldByName("DESCRICAO_OCORRENCIA").SetValue(tipo.descricao);
}

void F::AdrockMaskEdit1Change(TObject*) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  // The field can be written only in edit or insert state, so typing in a row that is being
  // browsed starts the edit.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("COMPLEMENTO").SetAsString(AdrockMaskEdit1->Text());
}

}  // namespace zumar
