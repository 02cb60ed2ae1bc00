// The payable detail's attachments: the files of the title on the sheet
// "Anexos", added, changed and deleted through the attachment dialog and
// opened from the "Arquivo" link, and the files of the entry note the title
// stems from, shown from the sheet "Nota Entrada".

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "finance/payables/Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The list leaves out the ARQUIVO column, so opening the sheet does not load file contents. They
// are read one at a time through kArquivo and written through kGravaArquivo.
constexpr const char* kAnexos =
    "SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO,\n"
    "       NOME_ARQUIVO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY ID_TITULO_PAGAR_ANEXOS";
constexpr const char* kInsere =
    "INSERT /*PRG #4044*/ INTO ZUMAR_FIN.TITULO_PAGAR_ANEXOS\n"
    "  (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)\n"
    "VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)";
// The row is found by its OLD_ key because the statement also writes the key column. ARQUIVO is
// not set here, so changing just the description leaves the stored content as it was.
constexpr const char* kAltera =
    "UPDATE /*PRG #4044*/ ZUMAR_FIN.TITULO_PAGAR_ANEXOS\n"
    "   SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,\n"
    "       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
    "       DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
    " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS";
constexpr const char* kExclui =
    "DELETE /*PRG #4044*/ FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS\n"
    " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS";
// Runs after the insert or update of the row, since it needs a row that already has this key.
constexpr const char* kGravaArquivo =
    "UPDATE ZUMAR_FIN.TITULO_PAGAR_ANEXOS\n"
    "   SET ARQUIVO = :ARQUIVO\n"
    "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS";
// The parameter name must match the one cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick passes to
// titulos::AbreAnexo.
constexpr const char* kArquivo =
    "SELECT NOME_ARQUIVO, ARQUIVO FROM ZUMAR_FIN.TITULO_PAGAR_ANEXOS"
    " WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS";

bool Editando(const TDataSet& d) {
  return d.State() == dsEdit || d.State() == dsInsert;
}

// Reads a key as a number and turns null into 0, so a title without a key yet gives 0 instead of a
// null parameter.
double Chave(const TDataSet& d, const char* campo) {
  const TField& f = d.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// Reads the whole file into memory. Binary mode keeps the bytes unchanged on platforms that
// translate line ends, and a file that cannot be opened raises an exception naming its path. An
// empty file gives an empty blob.
db::Blob LeArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function, not a variable.
  db::Blob conteudo((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
  if (arquivo.bad()) throw Exception("Não foi possível ler o arquivo \"" + caminho + "\".");
  return conteudo;
}

}  // namespace

// Wires the sheet once: query events and update statements, grid, buttons, popup menu, entry note
// button and dialog. The components it dereferences must already exist. The query is not opened
// here; ReabreAnexos does that when the title's key is known.
void Detalhe::CriaAnexos() {
  TQuery& q = *Q_TituloPagarAnexos;
  q.SQL.SetText(kAnexos);
  q.ParamByName("SEQUENCIAL_TITULO_PAGAR").DataType = ftFloat;
  q.AfterOpen = [this](TDataSet& d) { Q_TituloPagarAnexosAfterOpen(d); };
  q.AfterInsert = [this](TDataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
  q.BeforePost = [this](TDataSet& d) { Q_TituloPagarAnexosBeforePost(d); };
  UPD_TituloPagarAnexos->InsertSQL.SetText(kInsere);
  UPD_TituloPagarAnexos->ModifySQL.SetText(kAltera);
  UPD_TituloPagarAnexos->DeleteSQL.SetText(kExclui);

  TcxGridDBTableView& v = *cxGridAnexosDBTV;
  v.OptionsData = {false, false, false};
  v.OptionsView.GroupByBox = false;
  TcxGridColumn* descricao = v.CreateColumn();
  descricao->SetName("cxGridAnexosDBTVDESCRICAO");
  descricao->FieldName = "DESCRICAO";
  descricao->Caption = "Descrição";
  descricao->Width = 400;
  descricao->Properties.Memo = true;
  TcxGridColumn* arquivo = v.CreateColumn();
  arquivo->SetName("cxGridAnexosDBTVNOME_ARQUIVO");
  arquivo->FieldName = "NOME_ARQUIVO";
  arquivo->Caption = "Arquivo";
  arquivo->Width = 250;
  arquivo->Properties.HyperLink = true;
  arquivo->Properties.OnStartClick = [this](TObject* s) {
    cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
  };
  // Both columns are locked, so a row changes only through the dialog, where the BeforePost checks
  // and the file upload belong to the save.
  for (TcxGridColumn* c : {descricao, arquivo}) {
    c->Editing = false;
    c->Properties.ReadOnly = true;
  }
  v.OnDblClick = [this](TObject* s) { cxGridAnexosDBTVDblClick(s); };
  cxGridAnexos->AddLevel(&v);

  B_AdicionaAnexos->SetHint("Adiciona Anexo");
  B_ModificaAnexos->SetHint("Modifica Anexo");
  B_ExcluiAnexos->SetCaption("E&xclui   ");
  B_ExcluiAnexos->SetHint("Exclui Anexo");
  B_AdicionaAnexos->OnClick = [this](TObject* s) { B_AdicionaAnexosClick(s); };
  B_ModificaAnexos->OnClick = [this](TObject* s) { B_ModificaAnexosClick(s); };
  B_ExcluiAnexos->OnClick = [this](TObject* s) { B_ExcluiAnexosClick(s); };
  // Ties each menu item and its shortcut to the button that does the same work.
  const struct {
    const char* nome;
    const char* texto;
    TShortCut atalho;
    TSpeedButton* botao;
  } itens[] = {
      {"AdicionaAnexo1", "&Adiciona", ShortCut(VK_INSERT), B_AdicionaAnexos},
      {"ModificaAnexo1", "&Modifica", ShortCut(VK_RETURN, ssAlt), B_ModificaAnexos},
      {"ExcluiAnexo1", "&Exclui", ShortCut(VK_DELETE, ssCtrl), B_ExcluiAnexos},
  };
  // Each item copies its button's OnClick, so this loop must come after the three handlers are
  // assigned; earlier, it would copy empty ones. The items are not disabled along with the
  // buttons, which is why the click handlers test the button's Enabled themselves.
  for (const auto& i : itens) {
    TMenuItem* item = Create<TMenuItem>(this);
    item->SetName(i.nome);
    item->SetCaption(i.texto);
    item->SetShortCut(i.atalho);
    item->OnClick = i.botao->OnClick;
    PopupMenu7->Items()->Add(item);
  }
  tabAnexos->OnShow = [this](TObject* s) { tabAnexosShow(s); };

  B_AnexosNotaEntrada->SetCaption(" &Anexos");
  B_AnexosNotaEntrada->OnClick = [this](TObject* s) { B_AnexosNotaEntradaClick(s); };
  Q_NotaEntrada->AfterScroll = [this](TDataSet& d) { Q_NotaEntradaAfterScroll(d); };

  // The form owns the dialog and keeps it for its whole life; the global pointer is how the other
  // methods here reach it. LigaAnexos must run before the first showing, or the edits have no row
  // to show.
  auto* dialogo = Create<TF_Titulo_Pagar_Detalhe_Anexos>(this);
  F_Titulo_Pagar_Detalhe_Anexos = dialogo;
  dialogo->LigaAnexos(*DS_TituloPagarAnexos);
  // The file goes with the row, inside the dialog's transaction, once the row is written.
  dialogo->OnCommit = [this](int operacao) {
    if (operacao == 0) Q_TituloPagarAnexosAfterPost(*Q_TituloPagarAnexos);
  };
}

// Loads the attachments of the current title again. The parameter is set while the query is
// closed, and Open then fires AfterOpen, which updates the Modify and Delete buttons. A title
// whose key is null searches for 0.
void Detalhe::ReabreAnexos() {
  TQuery& q = *Q_TituloPagarAnexos;
  q.Close();
  q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(Chave(*MainTable, "SEQUENCIAL_TITULO_PAGAR"));
  q.Open();
}

// Sets the buttons even when the query was never opened: Add is enabled, while Modify and Delete
// need an open list with at least one row.
void Detalhe::tabAnexosShow(TObject*) {
  const bool linhas = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
  B_AdicionaAnexos->SetEnabled(true);
  B_ModificaAnexos->SetEnabled(linhas);
  B_ExcluiAnexos->SetEnabled(linhas);
}

void Detalhe::Q_TituloPagarAnexosAfterOpen(TDataSet& DataSet) {
  B_ModificaAnexos->SetEnabled(!DataSet.IsEmpty());
  B_ExcluiAnexos->SetEnabled(!DataSet.IsEmpty());
}

// The dialog opens for a new row only while the title is being edited or inserted. Reached from
// the button and from the menu shortcut, hence the Enabled test.
void Detalhe::B_AdicionaAnexosClick(TObject*) {
  if (!B_AdicionaAnexos->Enabled()) return;
  TQuery& titulo = *MainTable;
  if (Editando(titulo)) {
    // The attachment refers to the title: a new title is stored first.
    if (titulo.State() == dsInsert) {
      // The qualified call runs the base form's Grava directly, bypassing any override. It must
      // come before NovoRegistro, because Q_TituloPagarAnexosAfterInsert copies the title's key
      // into the new row.
      TF_DetailGrid2::Grava();
      // Storing ends the insert, so the title goes back to edit state for the user to carry on.
      titulo.Edit();
    }
    F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(*Q_TituloPagarAnexos);
  }
  // Leaves a browsing title in edit state, then the list is read again so that it shows what the
  // database holds.
  if (titulo.State() == dsBrowse) titulo.Edit();
  ReabreAnexos();
}

// Opens the dialog on the current row, storing a new title first as B_AdicionaAnexosClick does.
// Unlike adding and deleting, it does not reload the list afterwards.
void Detalhe::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled()) return;
  TQuery& titulo = *MainTable;
  if (titulo.State() == dsInsert) {
    TF_DetailGrid2::Grava();
    titulo.Edit();
  }
  F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(*Q_TituloPagarAnexos);
}

void Detalhe::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled()) return;
  F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(*Q_TituloPagarAnexos, true, 0);
  // The reload also switches Modify and Delete off through AfterOpen when the last attachment is
  // gone.
  ReabreAnexos();
}

// Goes through the button's handler, so a double click on an empty grid is stopped by the same
// Enabled test.
void Detalhe::cxGridAnexosDBTVDblClick(TObject* Sender) {
  B_ModificaAnexosClick(Sender);
}

// Fetches the file by the key of the current row, as the list itself carries only the name. With
// no open list or no row there is nothing to open.
void Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TObject*) {
  TQuery& q = *Q_TituloPagarAnexos;
  if (!q.Active() || q.IsEmpty()) return;
  titulos::AbreAnexo(kArquivo, "ID_TITULO_PAGAR_ANEXOS", Chave(q, "ID_TITULO_PAGAR_ANEXOS"));
}

// Gives the new row its key at insert time, not on saving, so Q_TituloPagarAnexosAfterPost can
// later find the row by that key to store the content.
void Detalhe::Q_TituloPagarAnexosAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_TITULO_PAGAR_ANEXOS")
      .SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_TITULO_PAGAR_ANEXOS"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      .SetAsFloat(Chave(*MainTable, "SEQUENCIAL_TITULO_PAGAR"));
}

// Refuses a row without file name or description, the file name first. Both are trimmed, so
// "nota.pdf" with a description of three spaces passes the first test and stops at the second.
// Abort leaves the handler by an exception, which keeps the row from being posted. The test is on
// the stored name, not on arquivoAnexado, so an existing row can be changed without choosing its
// file again.
void Detalhe::Q_TituloPagarAnexosBeforePost(TDataSet& DataSet) {
  if (Trim(DataSet.FieldByName("NOME_ARQUIVO").AsString()).empty()) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.",
               mtError, mbOK);
    Abort();
  }
  if (Trim(DataSet.FieldByName("DESCRICAO").AsString()).empty()) {
    MessageDlg(
        "OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
        "verifique.",
        mtError, mbOK);
    Abort();
  }
}

// Stores the chosen file's content in the row just written. CriaAnexos does not attach it to the
// query's events; the dialog's OnCommit calls it. An empty arquivoAnexado means no file was chosen
// in this showing, and the stored content stays.
void Detalhe::Q_TituloPagarAnexosAfterPost(TDataSet& DataSet) {
  TF_Titulo_Pagar_Detalhe_Anexos* dialogo = F_Titulo_Pagar_Detalhe_Anexos;
  if (dialogo == nullptr || dialogo->arquivoAnexado.empty()) return;
  TQuery grava("Data_Base");
  grava.SQL.SetText(kGravaArquivo);
  // The file is read now, not when it was chosen, so one moved or deleted in between raises here.
  grava.ParamByName("ARQUIVO").SetAsBlob(LeArquivo(dialogo->arquivoAnexado));
  grava.ParamByName("ID_TITULO_PAGAR_ANEXOS").SetAsFloat(Chave(DataSet, "ID_TITULO_PAGAR_ANEXOS"));
  grava.ExecSQL();
  // Cleared only after the update succeeded: a failed save keeps the path for another try, and a
  // second save in the same showing does not send the file again.
  dialogo->arquivoAnexado.clear();
}

// Follows the selected entry note: without a note the button is off.
void Detalhe::Q_NotaEntradaAfterScroll(TDataSet& DataSet) {
  B_AnexosNotaEntrada->SetEnabled(!DataSet.IsEmpty());
}

void Detalhe::B_AnexosNotaEntradaClick(TObject*) {
  if (!B_AnexosNotaEntrada->Enabled()) return;
  if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
  // A fresh window for each click, released when the method ends, also when a database error
  // leaves it early.
  Owned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> janela =
      CreateOwned<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>();
  TQuery& anexos = janela->Q_NotaEntradaAnexos;
  anexos.Close();
  anexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetAsFloat(Chave(*Q_NotaEntrada, "SEQUENCIAL_NOTA_ENTRADA"));
  anexos.Open();
  // The list is opened before the window is shown, so a note without attachments gets just the
  // warning and no empty window appears.
  if (anexos.IsEmpty())
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, mbOK);
  else
    janela->ShowModal();
}

}  // namespace zumar
