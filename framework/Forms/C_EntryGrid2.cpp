/*
 * Gives list screens their common behaviour: showing the form records the starting SQL, reads the
 * rights, sets the tool bar and opens MainTable, and destroying it closes the query. Filtering
 * replaces the SQL of MainTableFiltro with the registered dialog's answer and remembers the
 * criterion and order for the next run; a clicked title updates that remembered order too.
 * SQL_INICIAL_Filtro, taken in FormShow, is the base for both Filtra and AtualizaValueFields, so
 * both need the form to have been shown first.
 */
#include "framework/Forms/C_EntryGrid2.h"

#include <cctype>
#include <memory>

#include "framework/Forms/Direitos.h"
#include "framework/Forms/Filtros.h"
#include "framework/Forms/OrdenacaoTitulo.h"
#include "framework/Forms/RegraEnter.h"
#include "framework/Relatorios/U_Listagem.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace zumar {

namespace {

// Compares byte by byte, so "pchaveunica" equals "pChaveUnica". The casts matter because tolower
// is undefined for negative values, which accented letters can have in a plain char.
bool IguaisIgnorandoCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Gives null for no column, no grid or a dataset that is not a TQuery; the title handlers take
// null as nothing to sort.
TQuery* QueryDaColuna(TColumn* Column) {
  if (Column == nullptr || Column->Grid() == nullptr) return nullptr;
  return dynamic_cast<TQuery*>(Column->Grid()->DataSet());
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(TComponent* AOwner) : TForm(AOwner) {
  SetKeyPreview(true);
  const BarraFerramentas barra = CriaBarraFerramentas(this, this, 67, 26);
  Panel_ToolBar = barra.Panel_ToolBar;
  Panel_TopToolBar = barra.Panel_TopToolBar;
  ToolBar1 = barra.ToolBar1;
  Bevel_Panel = barra.Bevel_Panel;
  B_Novo = CriaBotao(this, ToolBar1, "B_Novo", "&Novo", "Cria um novo registro");
  B_Altera = CriaBotao(this, ToolBar1, "B_Altera", "&Altera", "Altera o registro corrente");
  B_Exclui = CriaBotao(this, ToolBar1, "B_Exclui", "&Exclui", "Exclui o registro corrente");
  CriaDivisor(this, ToolBar1, "ToolButton1");
  B_Filtro = CriaBotao(this, ToolBar1, "B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = CriaBotao(this, ToolBar1, "B_Print", "&Imprime", "Imprime relatório de conferência");
  // Nothing in this class enables printing again, so a descendant that sets one of the grid
  // pointers must also enable this button.
  B_Print->SetEnabled(false);
  CriaDivisor(this, ToolBar1, "ToolButton2");
  B_Sair = CriaBotao(this, ToolBar1, "B_Sair", "&Sair", "Fechar a tela");

  PopupMenu1 = Create<TPopupMenu>(this);
  PopupMenu1->SetName("PopupMenu1");
  Novo1 = CriaItem(this, PopupMenu1, "Novo1", "&Novo", "Insert");
  Altera1 = CriaItem(this, PopupMenu1, "Altera1", "&Altera", "Alt+Enter");
  Exclui1 = CriaItem(this, PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
  Filtro1 = CriaItem(this, PopupMenu1, "Filtro1", "&Filtro", "Ctrl+F");
  Imprime1 = CriaItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
  Sair1 = CriaItem(this, PopupMenu1, "Sair1", "&Sair", "Alt+F4");
  Permisses1 = CriaItem(this, PopupMenu1, "Permisses1", "Permissões", "");
  SetPopupMenu(PopupMenu1);

  // B_Novo gets no handler here: until a descendant assigns one, neither the button nor Novo1
  // creates anything.
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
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
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
}

void TF_EntryGrid2::FormCreate(TObject*) {}

void TF_EntryGrid2::FormShow(TObject*) {
  if (MainTableFiltro == nullptr) MainTableFiltro = MainTable;
  // Whatever text the query holds at this moment becomes the base of later filters, so the
  // descendant must have set its SQL before the form is shown.
  if (MainTableFiltro != nullptr) SQL_INICIAL_Filtro = MainTableFiltro->SQL.Text();
  // Lets the window paint before the queries below hold the UI thread.
  Application().ProcessMessages();
  const Direitos d = LeDireitos();
  NO_Insert = d.NO_Insert;
  NO_Update = d.NO_Update;
  NO_Delete = d.NO_Delete;
  B_Novo->SetEnabled(!NO_Insert);
  // Lacking the update right changes only the caption; the button stays usable because the detail
  // can still be opened for reading.
  B_Altera->SetCaption(NO_Update ? "&Visualiza" : "&Altera");
  B_Exclui->SetEnabled(!NO_Delete);
  // The menu items copy the buttons' states, so these lines must follow the ones that set the
  // buttons.
  Novo1->SetEnabled(B_Novo->Enabled());
  Altera1->SetEnabled(B_Altera->Enabled());
  Exclui1->SetEnabled(B_Exclui->Enabled());
  if (MainTable != nullptr) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy(TObject*) {
  if (MainTable != nullptr) MainTable->Close();
}

void TF_EntryGrid2::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = false, .linhaNoMemo = false});
}

void TF_EntryGrid2::B_AlteraClick(TObject*) {}

void TF_EntryGrid2::B_ExcluiClick(TObject*) {}

void TF_EntryGrid2::B_FiltroClick(TObject*) {
  // Passing the kept extra condition lets a restriction set through AplicaFiltro stay in force
  // when the user filters by hand.
  Filtra(ULTIMA_CONDICAO_EXTRA, true);
}

void TF_EntryGrid2::AplicaFiltro(const std::string& Condicao) {
  Filtra(Condicao, false);
}

void TF_EntryGrid2::Filtra(const std::string& condicaoExtra, bool mostra) {
  const FiltroCondicao& filtro = FiltroCondicaoRegistrado();
  // The dialog is reached through a registered function; with none registered, filtering fails
  // with a message instead of calling an empty function.
  if (!filtro) throw Exception("O diálogo de filtro não está disponível.");
  if (MainTableFiltro == nullptr) return;
  const std::string atual = MainTableFiltro->SQL.Text();
  // The dialog gets the starting SQL, not the current one, so a new filter can replace the
  // previous one rather than pile up on it.
  const RespostaFiltroCondicao resposta =
      filtro(*MainTableFiltro, {.SQLInicial = SQL_INICIAL_Filtro,
                                .Criterio = ULTIMO_CRITERIO_Filtro,
                                .CondicaoExtra = condicaoExtra,
                                .OrderBy = ULTIMO_ORDER_BY_Filtro,
                                .Mostra = mostra});
  if (IguaisIgnorandoCaixa(resposta.SQL, atual)) return;
  ULTIMO_CRITERIO_Filtro = resposta.Criterio;
  ULTIMO_ORDER_BY_Filtro = resposta.OrderBy;
  // Only AplicaFiltro changes the kept extra condition; a run with the dialog leaves it alone.
  if (!mostra) ULTIMA_CONDICAO_EXTRA = resposta.CondicaoExtra;
  TWaitCursor espera;
  // The order counts: the query is closed before its text changes, the parameters can be found by
  // name only once the new text is in place, and opening comes last.
  MainTableFiltro->Close();
  MainTableFiltro->SQL.SetText(resposta.SQL);
  for (const auto& p : resposta.Parametros) {
    TParam& param = MainTableFiltro->ParamByName(p.Nome);
    param.SetValue(p.Valor);
    // Set after the value, so that the type given in the answer is the one that stands.
    param.DataType = p.Tipo;
  }
  MainTableFiltro->Open();
}

void TF_EntryGrid2::B_PrintClick(TObject*) {
  const std::string titulo = "Listagem " + Caption();
  // A plain grid wins over the cx views, and cxGridTV over cxGridBandTV; with none assigned
  // nothing is printed.
  if (Grid != nullptr) {
    Owned<TF_Listagem> listagem(Create<TF_Listagem>(&Application()));
    listagem->CriaRelatorio(Grid);
    listagem->QRLabel1->Caption = titulo;
    listagem->Preview();
  } else if (cxGridTV != nullptr || cxGridBandTV != nullptr) {
    Owned<TF_Listagem5> listagem(Create<TF_Listagem5>(&Application()));
    if (cxGridTV != nullptr)
      listagem->CriaRelatorio(cxGridTV);
    else
      listagem->CriaRelatorio(cxGridBandTV);
    listagem->QRLabel1->Caption = titulo;
    listagem->Preview();
  }
}

void TF_EntryGrid2::B_SairClick(TObject*) {
  Close();
}

void TF_EntryGrid2::Novo1Click(TObject*) {
  // Going through the button means that a handler assigned to it later also serves the menu item
  // and its shortcut.
  B_Novo->Click();
}
void TF_EntryGrid2::Altera1Click(TObject*) {
  B_Altera->Click();
}
void TF_EntryGrid2::Exclui1Click(TObject*) {
  B_Exclui->Click();
}
void TF_EntryGrid2::Filtro1Click(TObject*) {
  B_Filtro->Click();
}
void TF_EntryGrid2::Imprime1Click(TObject*) {
  B_Print->Click();
}
void TF_EntryGrid2::Sair1Click(TObject*) {
  B_Sair->Click();
}

void TF_EntryGrid2::OnCliqueTitulo(TColumn* Column) {
  TQuery* query = QueryDaColuna(Column);
  if (query == nullptr) return;
  // The direction is worked out from the query's present order before that order is replaced,
  // which is what makes a second click on the same title turn it round.
  OrdenaPorCorte(*query, Column->FieldName, DirecaoAlternada(*query, Column->FieldName));
  // The filter dialog starts with the order the user chose last.
  if (query == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = CampoEntreAspas(Column->FieldName);
}

void CliqueTituloGrid(TDBGrid&, TColumn* Column) {
  TQuery* query = QueryDaColuna(Column);
  if (query == nullptr) return;
  OrdenaPorCorte(*query, Column->FieldName, {});
}

// Fetches the current row again by its key through a second query and copies the values over the
// cached row. MainTable must be assigned and on a row, and pChaveUnica must name a column of both
// queries: "ID" gives WHERE ID = :pChaveUnica, filled from the field ID.
void TF_EntryGrid2::AtualizaValueFields(const std::string& pChaveUnica) {
  TUpdateSQL* atualiza = MainTable->UpdateObject;
  const std::vector<std::string> modifica =
      atualiza != nullptr ? atualiza->ModifySQL.Lines() : std::vector<std::string>{};
  // Puts the real modify statement back on every way out, exceptions included. The saved lines are
  // declared earlier and so outlive this object.
  struct Devolve {
    TUpdateSQL* atualiza;
    const std::vector<std::string>& modifica;
    ~Devolve() {
      if (atualiza != nullptr) atualiza->ModifySQL.SetLines(modifica);
    }
  } devolve{atualiza, modifica};

  TQuery q(kDataBase);
  // Wrapping the statement as a subquery lets the key condition be added whether or not the inner
  // text has its own WHERE.
  q.SQL.Add("SELECT * FROM ( " + SQL_INICIAL_Filtro + " )");
  q.SQL.Add(" WHERE " + pChaveUnica + " = :pChaveUnica");
  // The refresh statement has the filtered query's parameters first, in the
  // same order, and the key last.
  for (int i = 0; i < q.ParamCount(); ++i) {
    // With two parameters in the inner statement, i = 0 and i = 1 copy value and type from
    // MainTable by position, and i = 2 is recognised by name and takes the key.
    TParam& p = q.Params()[i];
    if (IguaisIgnorandoCaixa(p.Name, "pChaveUnica")) {
      p.AssignField(MainTable->FieldByName(pChaveUnica));
    } else if (i < MainTable->ParamCount()) {
      p.SetValue(MainTable->Params()[i].Value());
      p.DataType = MainTable->Params()[i].DataType;
    }
  }
  q.Open();
  // If the row no longer exists in the database, or there is no update object to send through, the
  // cached row is left as it is.
  if (q.IsEmpty() || atualiza == nullptr) return;
  // Sent as a change, the copied row touches nothing in the database; the
  // cached row then holds what the database holds now.
  atualiza->ModifySQL.SetText("UPDATE DUAL SET DUMMY = DUMMY");
  MainTable->Edit();
  // Fields are paired by position and the loop stops at the shorter list, so both queries must
  // give their columns in the same order.
  for (int i = 0; i < MainTable->FieldCount() && i < q.FieldCount(); ++i)
    MainTable->Fields(i).SetValue(q.Fields(i).Value());
  MainTable->Post();
  // Applying sends the harmless statement, and committing then clears the change from the cache.
  MainTable->ApplyUpdates();
  MainTable->CommitUpdates();
}

}  // namespace zumar
