/*
 * Provides a list screen that owns its queries: the constructor builds the controls and wires
 * MainTable for cached updates, FormShow reads the rights and opens the data, and FormDestroy
 * closes it. Button states come from one method, Ativa_Desativa_Botoes, which the table's open,
 * post and delete events call again as the rows change. Filter criteria live as rows of a second
 * query that never touches stored data; the filter dialog receives it together with MainTable.
 * Titles of both plain and cx grids sort the underlying query.
 */
#include "framework/Forms/C_EntryGrid5.h"

#include "framework/Forms/Direitos.h"
#include "framework/Forms/Filtros.h"
#include "framework/Forms/Idioma.h"
#include "framework/Forms/OrdenacaoTitulo.h"
#include "framework/Forms/RegraEnter.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/lang/TsiLang.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace zumar {

// Holds the data objects behind the form's public pointers. mainTable must be declared before
// dsMainTable, which takes its address; destruction runs in reverse, so the data source goes
// before the query it points to.
struct TF_EntryGrid5::Dados {
  TQuery mainTable{kDataBase};
  TUpdateSQL updMainTable;
  TDataSource dsMainTable{&mainTable};
  TQuery criterios{kDataBase};
  TUpdateSQL updCriterio;
};

TF_EntryGrid5::TF_EntryGrid5(TComponent* AOwner)
    : TForm(AOwner), dados_(std::make_unique<Dados>()) {
  SetKeyPreview(true);
  Template_Panel1 = Create<TPanel>(this);
  Template_Panel1->SetName("Template_Panel1");
  Template_Panel1->SetParent(this);
  Template_Panel1->SetAlign(alTop);
  Template_Panel1->SetHeight(37);
  Template_Panel1->SetCaption("");
  const BarraFerramentas barra = CriaBarraFerramentas(this, Template_Panel1, 70, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
  B_Altera = CriaBotao(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
  CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Localiza = CriaBotao(this, ToolBar1, "B_Localiza", "&Localiza", "Localiza um registro");
  B_Pesquisa_Principal =
      CriaBotao(this, ToolBar1, "B_Pesquisa_Principal", "&Pesquisa", "Localiza um registro");
  // Starts hidden and has no handler here; a descendant that wants this button must show it and
  // bind it.
  B_Pesquisa_Principal->SetVisible(false);
  B_Filtro = CriaBotao(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = CriaBotao(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
  CriaDivisor(this, ToolBar1, "ToolButton2");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela");

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Insert");
  Altera1 = CriaItem(this, PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  Filtro1 = CriaItem(this, PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  SetPopupMenu(PopupMenu1);

  siLang_F_EntryGrid5 = Create<TsiLang>(this);
  siLang_F_EntryGrid5->SetName("siLang_F_EntryGrid5");
  siLang_F_EntryGrid5->AddCaption("B_Novo", {"&Novo", "&Nuevo", "&New"});
  siLang_F_EntryGrid5->AddCaption("B_Altera", {"&Altera", "&Edita", "&Edit"});
  siLang_F_EntryGrid5->AddCaption("B_Exclui", {"&Exclui", "&Borra", "&Delete"});
  siLang_F_EntryGrid5->AddCaption("B_Localiza", {"&Localiza", "En&contra", "&Find"});
  siLang_F_EntryGrid5->AddCaption("B_Filtro", {"&Filtro", "&Filtro", "&Filter"});
  siLang_F_EntryGrid5->AddCaption("B_Print", {"&Imprime", "&Imprime", "&Print"});
  siLang_F_EntryGrid5->AddCaption("B_Sair", {"&Sair", "&Salir", "E&xit"});
  siLang_F_EntryGrid5->AddString("IDS_0", {"Listagem ", "Listado", "Report"});
  LigaTradutor(*siLang_F_EntryGrid5);

  // The public pointers only refer to members of dados_. Its heap allocation keeps their addresses
  // fixed for the form's life, and nothing may be deleted through them.
  MainTable = &dados_->mainTable;
  MainTable->Name = "MainTable";
  UPD_MainTable = &dados_->updMainTable;
  DS_MainTable = &dados_->dsMainTable;
  // Changes stay in memory until they are applied, and then go out through the statements of
  // UPD_MainTable.
  MainTable->CachedUpdates = true;
  MainTable->UpdateObject = UPD_MainTable;
  // These events keep the buttons in step with the rows: deleting the last row, for instance,
  // disables change, delete and print without the descendant doing anything.
  MainTable->AfterOpen = [this](TDataSet&) { MainTableAfterOpen(this); };
  MainTable->AfterPost = [this](TDataSet&) { MainTableAfterPost(this); };
  MainTable->AfterDelete = [this](TDataSet&) { MainTableAfterDelete(this); };

  // Criteria rows kept between filter runs; the comments let rows be added,
  // changed and deleted without anything ever reaching the database.
  Q_Criterio_Filtro2 = &dados_->criterios;
  Q_Criterio_Filtro2->Name = "Q_Criterio_Filtro2";
  Upd_Criterio = &dados_->updCriterio;
  // The condition 1 = 0 returns no rows, so the statement only defines columns, and rpad gives
  // them their widths: campo takes up to 30 characters, operador 15 and each value 40.
  Q_Criterio_Filtro2->SQL.SetText(
      "select  rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador,\n"
      "rpad(' ',40) valor1, rpad(' ',40) valor2\n"
      "from dual\n"
      "where 1 = 0");
  Upd_Criterio->ModifySQL.SetText("/* inserido para permitir alterar */");
  Upd_Criterio->InsertSQL.SetText("/* inserido para permitir inserir */");
  Upd_Criterio->DeleteSQL.SetText("/* inserido para permitir excluir */");
  Q_Criterio_Filtro2->CachedUpdates = true;
  Q_Criterio_Filtro2->UpdateObject = Upd_Criterio;

  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
  Novo1->OnClick = [this](TObject* s) { Novo1Click(s); };
  Altera1->OnClick = [this](TObject* s) { Altera1Click(s); };
  Exclui1->OnClick = [this](TObject* s) { Exclui1Click(s); };
  Filtro1->OnClick = [this](TObject* s) { Filtro1Click(s); };
  Imprime1->OnClick = [this](TObject* s) { Imprime1Click(s); };
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

TF_EntryGrid5::~TF_EntryGrid5() {
  // The queries go with the form: their handlers must not reach it any more.
  MainTable->AfterOpen = MainTable->AfterPost = MainTable->AfterDelete = nullptr;
}

// With all rights and an empty table only B_Novo is enabled among the buttons set here; with rows
// and NO_Delete set, only B_Exclui is disabled. NO_Update plays no part, so a user without that
// right can still press B_Altera.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->SetEnabled(!NO_Insert);
  // Active is tested first, so that a closed query counts as having no row and IsEmpty is asked
  // only of an open one.
  const bool temLinha = MainTable->Active() && !MainTable->IsEmpty();
  // A hidden button is skipped and keeps its last state, which its menu item then copies below.
  if (B_Altera->Visible()) B_Altera->SetEnabled(temLinha);
  if (B_Print->Visible()) B_Print->SetEnabled(temLinha);
  if (B_Exclui->Visible()) B_Exclui->SetEnabled(temLinha && !NO_Delete);
  // The menu items mirror the buttons, so this must come after all the buttons are set.
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::FormCreate(TObject*) {}

void TF_EntryGrid5::FormShow(TObject*) {
  // Reopening discards the criteria rows held in the cache, so each showing of the form starts
  // with an empty filter.
  Q_Criterio_Filtro2->Close();
  Q_Criterio_Filtro2->Open();
  // Lets the window appear before the rights query and the opening of MainTable keep the UI thread
  // busy.
  Application().ProcessMessages();
  const Direitos d = LeDireitos();
  // The flags must be set before MainTable opens, because its AfterOpen event already uses them to
  // set the buttons.
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  MainTable->Open();
  // Not redundant: if MainTable was already open, Open raises no event, and the rights just read
  // would not reach the buttons.
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(TObject*, TCloseAction&) {
  // Only the criteria are closed here; MainTable stays open until FormDestroy, so its rows can
  // still be read after the form is closed.
  Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy(TObject*) {
  MainTable->Close();
}

void TF_EntryGrid5::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = false});
}

void TF_EntryGrid5::B_AlteraClick(TObject*) {}

void TF_EntryGrid5::B_ExcluiClick(TObject*) {}

// A pending edit is stored before the descendant opens its search.
void TF_EntryGrid5::B_LocalizaClick(TObject*) {
  // Taking the focus away makes the active control leave, and leaving is what moves its text into
  // the field.
  SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_FiltroClick(TObject*) {
  const FiltroCriterios& filtro = FiltroCriteriosRegistrado();
  if (!filtro) throw Exception("O diálogo de filtro não está disponível.");
  // FormClose closes the criteria, so they may need opening here; when they are already open they
  // are left alone, and the rows of the last filter reappear.
  if (!Q_Criterio_Filtro2->Active()) Q_Criterio_Filtro2->Open();
  filtro(*this, *Q_Criterio_Filtro2, *MainTable);
}

void TF_EntryGrid5::B_PrintClick(TObject*) {
  // Leaves before a listing is created when there is no grid to print. Otherwise the first pointer
  // set is used, in the order Grid, cxGridTV, cxGridBandTV.
  if (Grid == nullptr && cxGridTV == nullptr && cxGridBandTV == nullptr) return;
  Owned<TF_Listagem5> listagem(Create<TF_Listagem5>(&Application()));
  if (Grid != nullptr)
    listagem->CriaRelatorio(Grid);
  else if (cxGridTV != nullptr)
    listagem->CriaRelatorio(cxGridTV);
  else
    listagem->CriaRelatorio(cxGridBandTV);
  listagem->QRLabel1->Caption =
      siLang_F_EntryGrid5->GetTextOrDefault("IDS_0", "Listagem ") + Caption();
  listagem->Preview();
}

void TF_EntryGrid5::B_SairClick(TObject*) {
  Close();
}

void TF_EntryGrid5::Novo1Click(TObject*) {
  // The menu items press the buttons rather than call the handlers, so whatever a descendant binds
  // to a button also answers the shortcut.
  B_Novo->Click();
}
void TF_EntryGrid5::Altera1Click(TObject*) {
  B_Altera->Click();
}
void TF_EntryGrid5::Exclui1Click(TObject*) {
  B_Exclui->Click();
}
void TF_EntryGrid5::Filtro1Click(TObject*) {
  B_Filtro->Click();
}
void TF_EntryGrid5::Imprime1Click(TObject*) {
  B_Print->Click();
}
void TF_EntryGrid5::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TF_EntryGrid5::MainTableAfterOpen(TObject*) {
  Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterPost(TObject*) {
  Ativa_Desativa_Botoes();
}
void TF_EntryGrid5::MainTableAfterDelete(TObject*) {
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CliqueTitulo(TColumn* Column) {
  // Column and its grid must not be null. A dataset of another kind makes the cast give null, and
  // the click is then ignored.
  auto* query = dynamic_cast<TQuery*>(Column->Grid()->DataSet());
  if (query == nullptr) return;
  OrdenaPorMarcas(*query, Column->FieldName);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxGridColumn* Column) {
  // The query is reached through the view's data controller and its data source; a view not bound
  // to a database, or a source without a TQuery, is left unsorted.
  auto* controlador = dynamic_cast<TcxDBDataController*>(&pGrid->DataController());
  if (controlador == nullptr || controlador->DataSource() == nullptr) return;
  auto* query = dynamic_cast<TQuery*>(controlador->DataSource()->DataSet());
  if (query == nullptr) return;
  // The focused column wins over the one passed in, which serves only when no column has the
  // focus.
  TcxGridColumn* coluna = pGrid->FocusedColumn() != nullptr ? pGrid->FocusedColumn() : Column;
  if (coluna == nullptr) return;
  // The column's own mark is the memory of the last direction: ascending turns to " DESC", while
  // descending or unsorted gives " ASC".
  const bool descendente = coluna->SortOrder() == soAscending;
  OrdenaPorMarcas(*query, coluna->FieldName, descendente ? " DESC" : " ASC");
  // Set after the query has been ordered, so if ordering throws, the mark still shows the previous
  // direction and the next click tries the same one again.
  coluna->SetSortOrder(descendente ? soDescending : soAscending);
}

}  // namespace zumar
