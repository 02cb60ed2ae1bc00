/*
 * Runs the dialog that edits one cost line of a payable title, writing straight into the line
 * dataset set as its MainTable. Leaving an edit or choosing from a search ends in the same exit
 * handlers, which look up the code and fill the matching description. The flag
 * plano_contas_unificado, read again at each show, decides whether the second code is treated as a
 * ledger account or as a commitment. With the flag at 1, Q_ContaContabil holds the account last
 * looked up and must be refreshed before its object count is used. Company values come from the
 * detail form, which therefore has to exist.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include <string>

#include "finance/payables/RegrasCusto.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Forms/Componentes.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

// Null until a dialog is assigned and again after its destructor, so the detail form can test it
// before it pushes the undistributed amount into the dialog.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

using componentes::Cria;
using componentes::Legenda;
using Dialogo = TF_Titulo_Pagar_Detalhe_Custo;

// The account of a commitment in the title's company or the company whose
// branch it is: whether it asks for a cost object, how many it links and the
// one it links when there is only one.
constexpr const char* kSqlContaContabil =
    "SELECT /*PRG #4046*/ X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO,\n"
    "       DECODE(X.POSSUI_OBJETO_CUSTO, 1, X.OBJETO_UNICO, NULL) CODIGO_OBJETO_CUSTO,\n"
    "       X.CODIGO_CONTA_CONTABIL, X.CONTA,\n"
    "       (SELECT O.DESCRICAO FROM ZUMAR_GER.OBJETO_CUSTO O\n"
    "         WHERE O.CODIGO_OBJETO_CUSTO = DECODE(X.POSSUI_OBJETO_CUSTO, 1, X.OBJETO_UNICO,\n"
    "                                              NULL)) DESCRICAO\n"
    "  FROM (SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL, CC.CONTA,\n"
    "               COUNT(CO.CODIGO_OBJETO_CUSTO) POSSUI_OBJETO_CUSTO,\n"
    "               MAX(CO.CODIGO_OBJETO_CUSTO) OBJETO_UNICO\n"
    "          FROM ZUMAR_FIS.CONTA_CONTABIL CC, ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "         WHERE CO.CODIGO_CONTA_CONTABIL(+) = CC.CODIGO_CONTA_CONTABIL\n"
    "           AND CC.CONTA = TO_CHAR(:codigo_empenho)\n"
    "           AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "                OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL F\n"
    "                                          WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))\n"
    "         GROUP BY CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL, CC.CONTA) X";

// The stored function receives commitment, company and cost object, so the account found can
// depend on all three.
constexpr const char* kSqlContaEmpenho =
    "SELECT C.CONTA || ' - ' || C.DESCRICAO FROM ZUMAR_FIS.CONTA_CONTABIL C\n"
    " WHERE C.CODIGO_CONTA_CONTABIL =\n"
    "       ZUMAR_FIN.PROCURA_CONTA_EMPENHO(:empenho, :empresa, :objeto)";

// Active objects linked to the employee whose USERNAME is the database session's USER. The text
// ends inside the WHERE clause so that one of the two fragments below can be appended to it.
constexpr const char* kSqlObjetosDoUsuario =
    "SELECT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\"\n"
    "  FROM ZUMAR_GER.OBJETO_CUSTO OC, ZUMAR_GER.OBJETO_CUSTO_FUNCIONARIO OF,\n"
    "       ZUMAR_RH.FUNCIONARIO F\n"
    " WHERE OF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO AND OC.ATIVO = 1\n"
    "   AND F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO AND F.USERNAME = USER";
// Filters by the account's key CODIGO_CONTA_CONTABIL, not by the CONTA number the user types; the
// key comes from Q_ContaContabil.
constexpr const char* kSqlObjetosDaConta =
    "\n   AND OC.CODIGO_OBJETO_CUSTO IN\n"
    "       (SELECT CO.CODIGO_OBJETO_CUSTO FROM ZUMAR_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
    "         WHERE CO.CODIGO_CONTA_CONTABIL = :conta)";
// Keeps the objects that EMPENHO_CONTA pairs with this commitment in the title's company. A null
// commitment matches no row, since equality with NULL is not true in SQL.
constexpr const char* kSqlObjetosDoEmpenho =
    "\n   AND OC.CODIGO_OBJETO_CUSTO IN\n"
    "       (SELECT EC.CODIGO_OBJETO_CUSTO FROM ZUMAR_GER.EMPENHO_CONTA EC\n"
    "         WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa)";

// Accounts offered with the unified chart: active, marked for finance, without children, in a
// group of type D or I, and belonging to the title's company or to one that has it as a branch.
// There is no filter by user here, unlike in the commitment search below.
constexpr const char* kSqlContas =
    "SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta Contábil\"\n"
    "  FROM ZUMAR_FIS.CONTA_CONTABIL C, ZUMAR_GER.GRUPO_EMPENHO G\n"
    " WHERE C.ATIVA = 1 AND C.FINANCEIRO = 1\n"
    "   AND ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND G.CODIGO_GRUPO_EMPENHO = C.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
    "   AND (C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN\n"
    "        (SELECT F.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL F\n"
    "          WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))";
// The commitment must be paired, in the title's company, with at least one object of the session's
// user. The IN subquery keeps it to one row even when several of its objects belong to that user.
constexpr const char* kSqlEmpenhos =
    "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
    "  FROM ZUMAR_GER.EMPENHO E, ZUMAR_GER.GRUPO_EMPENHO G\n"
    " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
    "   AND E.CODIGO_EMPENHO IN\n"
    "       (SELECT EC.CODIGO_EMPENHO FROM ZUMAR_GER.EMPENHO_CONTA EC,\n"
    "               ZUMAR_GER.OBJETO_CUSTO_FUNCIONARIO OF, ZUMAR_RH.FUNCIONARIO F\n"
    "         WHERE EC.CODIGO_EMPRESA = :empresa\n"
    "           AND OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
    "           AND F.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO AND F.USERNAME = USER)";
// The code is the first column here and the second in the other searches, which is why this one is
// opened with 1, 2 instead of 2, 1. Swapping columns means swapping those numbers too.
constexpr const char* kSqlHistoricos =
    "SELECT H.CODIGO_HISTORICO \"Código\", H.DESCRICAO \"Descrição\"\n"
    "  FROM ZUMAR_FIS.HISTORICO H";

// Refusals of a cost object: this text is shown when plano_contas_unificado is not 0, the next one
// when it is 0.
constexpr const char* kObjetoDaConta =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
    "não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta "
    "Contábil!";
constexpr const char* kObjetoDoEmpenho =
    "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode "
    "não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!";
// Refusals of the commitment edit, chosen by the same flag: the account text when it is not 0, the
// commitment text when it is 0.
constexpr const char* kContaInvalida =
    "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
    "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!";
constexpr const char* kEmpenhoInvalido =
    "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
    "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!";

// Dereferences the detail form without a test, so whatever calls this or Empresa() may run only
// while that form and its main table exist.
TQuery& Titulo() {
  return *F_Titulo_Pagar_Detalhe->MainTable;
}

// The company is the title's; the cost line has no company field of its own, and the rules and
// lookups here receive this one.
Variant Empresa() {
  return Titulo().FieldByName("CODIGO_EMPRESA").Value();
}

// Used before writing a field, so that a line already in insert or edit is not asked to enter edit
// again.
bool Editando(const TDataSet& d) {
  return d.State() == dsEdit || d.State() == dsInsert;
}

// Never returns normally: Abort() raises, so the statements after a call do not run and the
// calling handler stops there. The focus has to be moved before that, and the CanFocus() test
// avoids focusing a hidden or disabled edit.
void Recusa(TWinControl* edit, const char* mensagem) {
  MessageDlg(mensagem, mtWarning, mbOK);
  if (edit->CanFocus()) edit->SetFocus();
  Abort();
}

// Gives the same shape as the SELECT that lists the lines, so a line reads alike before and after
// a reload. Code 12 with "Frete" gives "(12) Frete"; a null description gives "(12) ".
std::string Descricao(const Variant& codigo, const Variant& descricao) {
  return "(" + codigo.AsString() + ") " +
         (descricao.IsNull() ? std::string() : descricao.AsString());
}

}  // namespace

// The controls get their field names here but no data source. LigaCustos has to run before they
// show or change anything.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TComponent* AOwner)
    : TF_DetailGrid2(AOwner), contaContabil_(std::make_unique<TQuery>(kDataBase)) {
  SetName("F_Titulo_Pagar_Detalhe_Custo");
  SetCaption("Distribuição Financeira");
  SetBounds(0, 0, 520, 400);
  // Raw alias of the query that contaContabil_ owns: valid while the form lives and not to be
  // deleted through this pointer.
  Q_ContaContabil = contaContabil_.get();
  Q_ContaContabil->Name = "Q_ContaContabil";
  Q_ContaContabil->SQL.SetText(kSqlContaContabil);

  Label1 = Legenda(this, this, "Label1", "Distribuído", 8, 40);
  DBText1 = Cria<TDBText>(this, this, "DBText1", 90, 40, 100, 13);
  DBText1->SetDataField("VALOR_DISTRIBUIDO");
  Label2 = Legenda(this, this, "Label2", "A Distribuir", 250, 40);
  Label_A_Distribuir = Legenda(this, this, "Label_A_Distribuir", "", 330, 40);
  Label3 = Legenda(this, this, "Label3", "Valor", 8, 64);
  DBEdit1 = Cria<TDBEdit>(this, this, "DBEdit1", 8, 80, 100, 21);
  DBEdit1->SetDataField("VALOR");
  GroupBox1 = Cria<TGroupBox>(this, this, "GroupBox1", 8, 108, 500, 200);
  GroupBox1->SetCaption("Destino");
  Label4 = Legenda(this, GroupBox1, "Label4", "Objeto Custo", 8, 16);
  DBEdit2 = Cria<TDBEdit>(this, GroupBox1, "DBEdit2", 8, 32, 70, 21);
  DBEdit2->SetDataField("CODIGO_OBJETO_CUSTO");
  b_objeto = Cria<TSpeedButton>(this, GroupBox1, "b_objeto", 80, 32, 21, 21);
  b_objeto->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  DBText2 = Cria<TDBText>(this, GroupBox1, "DBText2", 106, 36, 380, 13);
  DBText2->SetDataField("DESCRICAO_OBJETO_CUSTO");
  Label5 = Legenda(this, GroupBox1, "Label5", "Empenho", 8, 60);
  DBEdit3 = Cria<TDBEdit>(this, GroupBox1, "DBEdit3", 8, 76, 70, 21);
  DBEdit3->SetDataField("CODIGO_EMPENHO");
  b_empenho = Cria<TSpeedButton>(this, GroupBox1, "b_empenho", 80, 76, 21, 21);
  b_empenho->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  DBText3 = Cria<TDBText>(this, GroupBox1, "DBText3", 106, 80, 380, 13);
  DBText3->SetDataField("DESCRICAO_EMPENHO");
  L_Conta_Contabil = Legenda(this, GroupBox1, "L_Conta_Contabil", "", 8, 102);
  Label6 = Legenda(this, GroupBox1, "Label6", "Observaçâo", 8, 120);
  DBMemo1 = Cria<TDBMemo>(this, GroupBox1, "DBMemo1", 8, 136, 480, 56);
  DBMemo1->SetDataField("OBSERVACAO");
  Panelhistorico = Cria<TPanel>(this, this, "Panelhistorico", 8, 312, 500, 48);
  Panelhistorico->SetCaption("Histórico Contábil");
  DBEdit4 = Cria<TDBEdit>(this, Panelhistorico, "DBEdit4", 8, 20, 70, 21);
  DBEdit4->SetDataField("CODIGO_HISTORICO");
  btn_historico = Cria<TSpeedButton>(this, Panelhistorico, "btn_historico", 80, 20, 21, 21);
  btn_historico->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  DBText4 = Cria<TDBText>(this, Panelhistorico, "DBText4", 106, 24, 380, 13);
  DBText4->SetDataField("DESCRICAO_HISTORICO");
  // Order of entry: value, object, commitment, observation, history. The loop numbers from 0, so a
  // new control only needs its place in this array.
  TWinControl* ordem[] = {DBEdit1, DBEdit2, DBEdit3, DBMemo1, DBEdit4};
  for (int i = 0; i < static_cast<int>(std::size(ordem)); ++i) ordem[i]->SetTabOrder(i);
  FirstTabField = DBEdit1;

  // FormShow, FormClose and B_GravaClick call the TF_DetailGrid2 versions themselves, so those
  // calls must stay for the base behaviour to remain part of each event.
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  B_Grava->OnClick = [this](TObject* s) { B_GravaClick(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  b_objeto->OnClick = [this](TObject* s) { b_objetoClick(s); };
  b_empenho->OnClick = [this](TObject* s) { b_empenhoClick(s); };
  btn_historico->OnClick = [this](TObject* s) { btn_historicoClick(s); };
  // F3 in an edit searches it.
  for (auto [edit, botao] : {std::pair{DBEdit2, b_objeto}, std::pair{DBEdit3, b_empenho},
                             std::pair{DBEdit4, btn_historico}})
    edit->OnKeyDown = [botao = botao](TObject*, TKey& k, TShiftState) {
      // Goes through Click() so that the key and the mouse run the same search. The lambda copies
      // the button pointer because the loop variable is gone when a key is pressed.
      if (k == VK_F3) botao->Click();
    };
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
  // Compared with this, so destroying one dialog leaves the global alone when it already points to
  // another.
  if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Custo::LigaCustos(TDataSource& Custos, TDataSource& Totais) {
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4}) e->SetDataSource(&Custos);
  for (TDBText* t : {DBText2, DBText3, DBText4}) t->SetDataSource(&Custos);
  DBMemo1->SetDataSource(&Custos);
  // The distributed total comes from an aggregate over the table, not from the line being edited,
  // so an amount still being typed is not in it.
  DBText1->SetDataSource(&Totais);
}

// Reads the result of the last verifica_conta_contabil. The callers run that lookup only when
// plano_contas_unificado is 1; a query that was not opened, or that found no account, counts as 0
// objects.
int TF_Titulo_Pagar_Detalhe_Custo::ObjetosDaConta() const {
  if (!Q_ContaContabil->Active() || Q_ContaContabil->IsEmpty()) return 0;
  return Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
}

// The edit becomes read-only, not disabled: DBEdit2Exit tests Enabled(), so a locked object is
// still checked and described.
void TF_Titulo_Pagar_Detalhe_Custo::TravaObjeto(bool Trava) {
  DBEdit2->SetReadOnly(Trava);
  b_objeto->SetEnabled(!Trava);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // Set after the base FormShow, so these states win over whatever it left.
  B_Grava->SetEnabled(true);
  Grava1->SetEnabled(true);
  B_Novo->SetEnabled(true);
  // Has to be loaded before the rest of this method, since DBEdit2Exit, the account lookup and the
  // labels all branch on it.
  plano_contas_unificado = GetConfiguracao("plano_contas_unificado").AsInteger();
  TQuery& linha = *MainTable;
  // A line with ORIGEM "A" keeps its object and commitment fixed, while value, observation and
  // history stay editable. The insert code does not fill ORIGEM, so a new line counts as free.
  const bool livre = linha.FieldByName("ORIGEM").AsString() != "A";
  for (TControl* c : std::initializer_list<TControl*>{DBEdit2, DBEdit3, b_objeto, b_empenho})
    c->SetEnabled(livre);
  // A new line has no destination to describe. For an existing one the exit handler is called
  // directly; when DBEdit2 is disabled it skips the checks and only works out the account caption.
  if (linha.State() == dsInsert)
    L_Conta_Contabil->SetCaption("");
  else
    DBEdit2Exit(DBEdit2);
  // DBEdit2Exit looks the account up only when the line has an object and the edit is enabled.
  // Doing it here as well locks or frees the object edit for a line that has only its account.
  if (linha.State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(linha.FieldByName("CODIGO_EMPENHO").AsFloat());
  const bool unificado = plano_contas_unificado == 1;
  Label5->SetCaption(unificado ? "Conta Contábil" : "Empenho");
  L_Conta_Contabil->SetVisible(!unificado);
  // The history panel shows only when the parameter is exactly 1; a null or empty one hides it.
  const Variant historico = BuscaCampo("zumar_fis.parametro_contabil", "valor_n", "nome", "",
                                       Variant("p$_visualiza_historico_titulo_pagar"));
  Panelhistorico->SetVisible(!historico.IsNullOrEmpty() && historico.AsFloat() == 1);
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the dialog stays open, so the totals are left alone.
  if (Action == caNone || F_Titulo_Pagar_Detalhe == nullptr) return;
  // Reopening reruns the sum with the title key bound earlier, and the query's AfterOpen then
  // rewrites the undistributed amount on both forms.
  TQuery& total = *F_Titulo_Pagar_Detalhe->Q_Total_Custo;
  total.Close();
  total.Open();
}

// The commitment edit may be left empty without a message, so this is where a missing one is
// stopped; Abort() keeps the base save from running. The query that lists the lines joins the
// commitment without an outer join, so a line without one would not appear in the grid.
void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(TObject* Sender) {
  if (MainTable->FieldByName("CODIGO_EMPENHO").IsNull()) {
    MessageDlg("Cadastre um empenho válido!", mtInformation, mbOK);
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    Abort();
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// Leaves Q_ContaContabil open for ObjetosDaConta(), so it must run before the count is used. An
// account that asks for an object and links exactly one gets it filled in and locked; with none or
// several linked, the choice stays with the user; an account that does not ask, or is not found,
// has the object cleared and locked.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
  TQuery& conta = *Q_ContaContabil;
  conta.Close();
  conta.ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
  conta.ParamByName("codigo_empresa").SetValue(Empresa());
  conta.Open();
  TQuery& linha = *MainTable;
  // The line is put into edit in all cases, even when its object ends up unchanged.
  if (!Editando(linha)) linha.Edit();
  const bool pede = !conta.IsEmpty() && conta.FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 1;
  // Only with a count of 1 does the query return an object code: there its MAX is the single
  // linked object, while for 2 or more it would be an arbitrary one and DECODE yields null.
  if (pede && ObjetosDaConta() == 1) {
    linha.FieldByName("CODIGO_OBJETO_CUSTO")
        .SetValue(conta.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO")
        .SetAsString(Descricao(conta.FieldByName("CODIGO_OBJETO_CUSTO").Value(),
                               conta.FieldByName("DESCRICAO").Value()));
    TravaObjeto(true);
  } else if (pede) {
    // Unlocking enables b_objeto, which FormShow disabled for lines with ORIGEM "A", so those are
    // left as they are.
    if (linha.FieldByName("ORIGEM").AsString() != "A") TravaObjeto(false);
  } else {
    // Without this, an object chosen under an earlier account would be saved with an account that
    // takes none.
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    TravaObjeto(true);
  }
}

// Also called by FormShow and after a search. The account caption at the end is refreshed even
// when the object is empty or its edit disabled.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(TObject*) {
  TQuery& linha = *MainTable;
  // References to the live fields, not copies: the account lookup below can fill or clear the
  // object, and the later tests must see the new value.
  const TField& objeto = linha.FieldByName("CODIGO_OBJETO_CUSTO");
  const TField& empenho = linha.FieldByName("CODIGO_EMPENHO");
  if (DBEdit2->Enabled() && !objeto.IsNull()) {
    // Must come before the rule input is built, because ObjetosDaConta() reads what this lookup
    // found.
    if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.AsFloat());
    custos::Linha l{plano_contas_unificado, ObjetosDaConta(), empenho.Value(), objeto.Value(),
                    Empresa()};
    // Tested again because the lookup may just have cleared the object, which leaves nothing to
    // refuse or describe.
    if (!objeto.IsNull() && !custos::ObjetoPermitido(l))
      Recusa(DBEdit2, plano_contas_unificado != 0 ? kObjetoDaConta : kObjetoDoEmpenho);
    if (!objeto.IsNull()) {
      const Variant descricao = BuscaCampo("ZUMAR_GER.OBJETO_CUSTO", "DESCRICAO",
                                           "CODIGO_OBJETO_CUSTO", "", objeto.Value());
      if (!Editando(linha)) linha.Edit();
      linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetAsString(Descricao(objeto.Value(), descricao));
    }
  }
  TQuery conta(kDataBase);
  conta.SQL.SetText(kSqlContaEmpenho);
  conta.ParamByName("empenho").SetValue(empenho.Value());
  conta.ParamByName("empresa").SetValue(Empresa());
  conta.ParamByName("objeto").SetValue(objeto.Value());
  conta.Open();
  L_Conta_Contabil->SetCaption(conta.IsEmpty() ? std::string() : conta.Fields(0).AsString());
}

// An empty commitment passes silently, so the user can move through the edits in any order; saving
// is what demands it.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(TObject*) {
  TQuery& linha = *MainTable;
  const TField& empenho = linha.FieldByName("CODIGO_EMPENHO");
  if (!DBEdit3->Enabled() || empenho.IsNull()) return;
  // Runs first so that the check below receives the object filled or cleared for the new account,
  // not the one of the previous account.
  if (plano_contas_unificado == 1) verifica_conta_contabil(empenho.AsFloat());
  custos::Linha l{plano_contas_unificado, ObjetosDaConta(), empenho.Value(),
                  linha.FieldByName("CODIGO_OBJETO_CUSTO").Value(), Empresa()};
  if (!custos::EmpenhoPermitido(l))
    Recusa(DBEdit3, plano_contas_unificado != 0 ? kContaInvalida : kEmpenhoInvalido);
  const Variant descricao =
      BuscaCampo("ZUMAR_GER.Empenho", "DESCRICAO", "CODIGO_EMPENHO", "", empenho.Value());
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("DESCRICAO_EMPENHO").SetAsString(Descricao(empenho.Value(), descricao));
}

// Refuses nothing, and an empty code clears the description without a lookup. The history's ID is
// not touched here; it is worked out from the code before the line is posted.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(TObject*) {
  TQuery& linha = *MainTable;
  const TField& codigo = linha.FieldByName("CODIGO_HISTORICO");
  const Variant descricao = codigo.IsNull() ? Variant::Null()
                                            : BuscaCampo("ZUMAR_FIS.HISTORICO", "DESCRICAO",
                                                         "CODIGO_HISTORICO", "", codigo.Value());
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("DESCRICAO_HISTORICO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(TObject*) {
  TQuery& linha = *MainTable;
  const Variant empenho = linha.FieldByName("CODIGO_EMPENHO").Value();
  std::string sql = kSqlObjetosDoUsuario;
  ValoresCondicao valores;
  if (plano_contas_unificado == 1) {
    // The lookup takes a number, so 0 is passed when no account has been typed.
    verifica_conta_contabil(empenho.IsNullOrEmpty() ? 0 : empenho.AsFloat());
    // The account filter is added only for several linked objects. Otherwise the list holds the
    // user's active objects, and DBEdit2Exit checks the one chosen.
    if (ObjetosDaConta() > 1) {
      sql += kSqlObjetosDaConta;
      valores.emplace_back("conta", Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL").Value());
    }
  } else {
    sql += kSqlObjetosDoEmpenho;
    // The names must match the binds of the fragment just appended.
    valores = {{"empenho", empenho}, {"empresa", Empresa()}};
  }
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(sql, 2, 1, 0, pgStyle::pgWordSearch, valores);
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(escolha);
  // Setting the field by code does not leave the edit, so the exit handler is called directly to
  // check and describe the choice.
  DBEdit2Exit(DBEdit2);
}

// Both statements use :empresa as their only bind name, so one list of values serves whichever the
// flag selects.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(TObject*) {
  TQuery& linha = *MainTable;
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal2->Open(plano_contas_unificado != 0 ? kSqlContas : kSqlEmpenhos, 2, 1, 0,
                              pgStyle::pgWordSearch, {{"empresa", Empresa()}});
  // Returns before Edit(), so closing the search without a choice does not put the line into edit.
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("CODIGO_EMPENHO").SetValue(escolha);
  DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(TObject*) {
  TQuery& linha = *MainTable;
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(kSqlHistoricos, 1, 2, 0, pgStyle::pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("CODIGO_HISTORICO").SetValue(escolha);
  // ID_HISTORICO is what the cost table stores; the code is there for typing and display. The
  // rules before posting resolve it again, which covers codes typed by hand.
  linha.FieldByName("ID_HISTORICO")
      .SetValue(BuscaCampo("ZUMAR_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "", escolha));
  DBEdit4Exit(DBEdit4);
}

}  // namespace zumar
