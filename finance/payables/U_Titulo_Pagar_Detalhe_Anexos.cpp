/*
 * Edits one attachment row through data-aware controls that show whatever data source LigaAnexos
 * receives, so that call has to come before the first showing. Choosing a file splits it in two:
 * the bare name goes to the row, while the full path waits in arquivoAnexado for the payable
 * detail to read on commit. Nothing here reads the file or checks the row. Each showing starts
 * with an empty path, so a choice left over from an earlier row cannot reach the next one.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include <filesystem>

#include "framework/Forms/Componentes.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

namespace {

using componentes::Cria;
using componentes::Legenda;
using F = TF_Titulo_Pagar_Detalhe_Anexos;

// Moves the focus only where the control can take it; otherwise it does nothing.
void Foca(TWinControl* c) {
  if (c != nullptr && c->Enabled() && c->CanFocus()) c->SetFocus();
}

}  // namespace

F::TF_Titulo_Pagar_Detalhe_Anexos(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos");
  SetCaption("Título Pagar Detalhe Anexos");
  SetBounds(0, 0, 520, 260);
  Label1 = Legenda(this, this, "Label1", "Arquivo", 8, 44);
  edtArquivo = Cria<TDBEdit>(this, this, "edtArquivo", 8, 58, 450, 21);
  edtArquivo->SetDataField("NOME_ARQUIVO");
  // The name can come only from the file dialog, so it stays in step with arquivoAnexado.
  edtArquivo->SetReadOnly(true);
  edtArquivo->SetColor(clMenu);
  B_Anexo = Cria<TSpeedButton>(this, this, "B_Anexo", 462, 58, 23, 22);
  B_Anexo->Glyph().LoadFromBytes(ThemeIcon("document-open"));
  B_Anexo->SetHint("Anexar Arquivo");
  OpenDialogAnexo = Cria<TOpenDialog>(this, nullptr, "OpenDialogAnexo");
  OpenDialogAnexo->Filter = "*.*";
  Label2 = Legenda(this, this, "Label2", "Descrição", 8, 84);
  edtDescricao = Cria<TDBMemo>(this, this, "edtDescricao", 8, 98, 495, 110);
  edtDescricao->SetDataField("DESCRICAO");
  edtDescricao->SetMaxLength(250);

  // These handlers do their own part and then call the base form's, so the base behaviour depends
  // on that call staying in them.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  B_Anexo->OnClick = [this](TObject* s) { B_AnexoClick(s); };
  edtArquivo->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    edtArquivoKeyDown(s, k, sh);
  };
}

F::~TF_Titulo_Pagar_Detalhe_Anexos() {
  // The test keeps the end of one dialog from clearing a pointer that already refers to another.
  if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void F::LigaAnexos(TDataSource& Anexos) {
  edtArquivo->SetDataSource(&Anexos);
  edtDescricao->SetDataSource(&Anexos);
}

void F::FormShow(TObject* Sender) {
  arquivoAnexado.clear();
  Foca(edtArquivo);
  TF_DetailGrid5::FormShow(Sender);
}

// Cancelling the file dialog leaves row and path untouched. Choosing "/docs/nota 12.pdf" keeps
// that whole path in arquivoAnexado and writes "nota 12.pdf" to the row.
void F::B_AnexoClick(TObject*) {
  if (!OpenDialogAnexo->Execute()) return;
  arquivoAnexado = OpenDialogAnexo->FileName;
  Foca(edtDescricao);
  if (MainTable == nullptr || !MainTable->Active()) return;
  // A field can be written only in edit or insert state, so a row that is just being viewed is put
  // into edit first.
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NOME_ARQUIVO")
      .SetAsString(std::filesystem::path(arquivoAnexado).filename().string());
}

// F3 acts as the attach button while that button is enabled.
void F::edtArquivoKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3 && B_Anexo->Enabled()) B_Anexo->Click();
}

void F::B_NovoClick(TObject* Sender) {
  Foca(edtArquivo);
  TF_DetailGrid5::B_NovoClick(Sender);
}

}  // namespace zumar
