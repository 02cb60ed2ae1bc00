// The payable detail's cost lines: the lines of the title on the tab
// "Distribuição Financeira", the lines generated from the title's entry
// invoice, and the check that the lines add up to the title's value.

#include <string>

#include "finance/payables/RegrasCusto.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/Forms/Componentes.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Rounding.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

// Object and history are outer joined, so lines without them still appear; the commitment is not,
// so a line needs an existing one to be listed. DECODE keeps the object's text null where there is
// no object, instead of an empty pair of brackets.
constexpr const char* kSqlCustos =
    "SELECT /*PRG #4044*/ C.SEQUENCIAL_TITULO_PAGAR, C.ID_CUSTO_TITULO_PAGAR,\n"
    "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM, C.OBSERVACAO,\n"
    "       C.ID_HISTORICO,\n"
    "       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL,\n"
    "              '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO) DESCRICAO_OBJETO_CUSTO,\n"
    "       '(' || C.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
    "  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C, ZUMAR_GER.OBJETO_CUSTO O, ZUMAR_GER.EMPENHO E,\n"
    "       ZUMAR_FIS.HISTORICO H\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
    "   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO\n"
    " ORDER BY C.CODIGO_OBJETO_CUSTO";

// The binds carry the dataset's field names and must follow them. A null value is stored as 0, and
// ORIGEM is not in the list, so the table decides what a new line gets.
constexpr const char* kSqlInsereCusto =
    "INSERT /*PRG #4044*/ INTO ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "  (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR,\n"
    "   ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)\n"
    "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0),\n"
    "   :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO)";
// The OLD_ bind takes the key as it was read, so the row is found by its stored key. ORIGEM is
// left as it is.
constexpr const char* kSqlAlteraCusto =
    "UPDATE /*PRG #4044*/ ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
    "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
    "       VALOR = NVL(:VALOR, 0), OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";
constexpr const char* kSqlExcluiCusto =
    "DELETE /*PRG #4044*/ FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";

// No row at all for a title without lines.
constexpr const char* kSqlTotalCusto =
    "SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO,\n"
    "       MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR\n"
    "  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C, ZUMAR_FIN.TITULO_PAGAR T\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
    " GROUP BY C.SEQUENCIAL_TITULO_PAGAR";

// An aggregate without GROUP BY, so a title without lines gives one row with a null TOTAL, whereas
// the totals query above gives no row.
constexpr const char* kSqlSomaCusto =
    "SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR \n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ";

// What the generation of the invoice's lines compares: the stored lines and
// the stored value of the title.
constexpr const char* kSqlCustoGravado =
    "SELECT (SELECT COUNT(*) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "         WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL) LINHAS,\n"
    "       (SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR\n"
    "         WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL) VALOR\n"
    "  FROM DUAL";

constexpr const char* kSqlGravaValor =
    "UPDATE ZUMAR_FIN.TITULO_PAGAR SET VALOR = :VALOR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL";

// The package's block commits when it runs alone; inside the save's open
// transaction it runs without the COMMIT, so the save's own commit or
// rollback covers the lines it writes.
constexpr const char* kSqlGeraCusto =
    "BEGIN \n"
    "  ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
    ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); \n"
    "  COMMIT; \n"
    "END; ";
constexpr const char* kSqlGeraCustoNaTransacao =
    "BEGIN \n"
    "  ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
    ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); \n"
    "END; ";

// Not just display: Verifica_Rateio compares two amounts as text in this mask, so its two decimals
// are the precision of that check.
constexpr const char* kMascaraRateio = "##,###,###,##0.00";
constexpr const char* kMascaraValor = "##,###,##0.00";

using Detalhe = TF_Titulo_Pagar_Detalhe;

TMsgDlgType TipoDialogo(custos::Tipo tipo) {
  switch (tipo) {
    case custos::Tipo::Aviso:
      return mtWarning;
    case custos::Tipo::Erro:
      return mtError;
    case custos::Tipo::Informacao:
      return mtInformation;
  }
  // Reached only by a value outside the enumeration, which is then shown as an error.
  return mtError;
}

// An empty optional means the rule accepted the line, so rules can be called one after another.
// The first refusal shows its message, and Abort() stops both the later rules and the operation
// under way.
void Recusa(const std::optional<custos::Recusa>& recusa) {
  if (!recusa) return;
  MessageDlg(recusa->mensagem, TipoDialogo(recusa->tipo), mbOK);
  Abort();
}

// A missing date stays distinguishable from a real one, which a plain conversion of a null field
// would not allow.
std::optional<TDateTime> Data(const TField& f) {
  if (f.IsNull()) return std::nullopt;
  return f.AsDateTime();
}

// The grid's columns: field and title.
struct Coluna {
  const char* campo;
  const char* titulo;
};
// The array order is the column order, and the names must be fields returned by kSqlCustos.
constexpr Coluna kColunas[] = {{"VALOR", "Valor"},
                               {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"},
                               {"DESCRICAO_EMPENHO", "Empenho"}};

bool Editando(const TDataSet& d) {
  return d.State() == dsEdit || d.State() == dsInsert;
}

// Whether the title's value on the screen differs from the stored one.
bool ValorAlterado(const TQuery& titulo) {
  const TField& valor = titulo.FieldByName("VALOR");
  return valor.Value() != valor.OldValue();
}

}  // namespace

// The statements, the totals panel, the grid, the buttons and menu, and the
// dataset rules.
void TF_Titulo_Pagar_Detalhe::LigaCustos() {
  // Only the texts are set here; ReabreCustoTitulo binds the title's key and opens the lines.
  Q_Custo_Titulo_Pagar->SQL.SetText(kSqlCustos);
  Upd_Custo_Titulo_Pagar->InsertSQL.SetText(kSqlInsereCusto);
  Upd_Custo_Titulo_Pagar->ModifySQL.SetText(kSqlAlteraCusto);
  Upd_Custo_Titulo_Pagar->DeleteSQL.SetText(kSqlExcluiCusto);
  Q_Total_Custo->SQL.SetText(kSqlTotalCusto);

  using componentes::Cria;
  using componentes::Legenda;
  Legenda(this, TabSheet2, "Label_Valor_Titulo", "Valor Título", 8, 290);
  DBTextValorTitulo = Cria<TDBText>(this, TabSheet2, "DBTextValorTitulo", 90, 290, 100, 13);
  DBTextValorTitulo->SetDataField("VALOR");
  Legenda(this, TabSheet2, "Label_Distribuido", "Distribuído", 220, 290);
  DBTextDistribuido = Cria<TDBText>(this, TabSheet2, "DBTextDistribuido", 300, 290, 100, 13);
  DBTextDistribuido->SetDataSource(DS_Total_Custo);
  DBTextDistribuido->SetDataField("VALOR_DISTRIBUIDO");
  Legenda(this, TabSheet2, "Label_A_Distribuir", "A Distribuir", 430, 290);
  LabelADistribuir = Legenda(this, TabSheet2, "LabelADistribuir", "", 510, 290);
  for (const Coluna& c : kColunas) DBGrid2->AddColumn(c.campo)->Title.Caption = c.titulo;

  b_adiciona->OnClick = [this](TObject* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TObject* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TObject* s) { b_excluiClick(s); };
  DBGrid2->OnDblClick = [this](TObject* s) { b_modificaClick(s); };
  // The menu items press the buttons, so a change to a button's handler covers the menu as well.
  Adiciona1->OnClick = [this](TObject*) { b_adiciona->Click(); };
  Modifica1->OnClick = [this](TObject*) { b_modifica->Click(); };
  Exclui1->OnClick = [this](TObject*) { b_exclui->Click(); };

  // Opening the lines or moving between them reruns the totals through AfterScroll; posting runs
  // the rules first and the invoice generation after.
  TQuery& custos = *Q_Custo_Titulo_Pagar;
  custos.AfterOpen = [this](TDataSet& d) { Q_Custo_Titulo_PagarAfterOpen(d); };
  custos.AfterInsert = [this](TDataSet& d) { Q_Custo_Titulo_PagarAfterInsert(d); };
  custos.BeforePost = [this](TDataSet& d) { Q_Custo_Titulo_PagarBeforePost(d); };
  custos.AfterPost = [this](TDataSet& d) { Q_Custo_Titulo_PagarAfterPost(d); };
  custos.BeforeDelete = [this](TDataSet& d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
  custos.AfterScroll = [this](TDataSet& d) { Q_Custo_Titulo_PagarAfterScroll(d); };
  // Whoever reopens the totals, this handler updates the undistributed amount, so callers need not
  // touch the labels.
  Q_Total_Custo->AfterOpen = [this](TDataSet& d) { Q_Total_CustoAfterOpen(d); };
}

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TObject*) {
  // The argument tells the action: 0 to add, 1 to change, 2 to delete.
  VerificaPermissaoDistribuicao(0);
  TQuery& titulo = *MainTable;
  if (titulo.State() == dsInsert || titulo.State() == dsEdit || ValorAlterado(titulo)) {
    // The title is saved before a line is made for it, because the line carries the title's key
    // and the totals query takes the title's value from the stored row.
    Gravar(titulo);
    if (!Editando(titulo)) titulo.Edit();
    // The lines may still be closed for a title saved just now; this binds its key before the
    // dialog adds to them.
    if (!Q_Custo_Titulo_Pagar->Active()) ReabreCustoTitulo();
    F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(*Q_Custo_Titulo_Pagar);
  }
  if (!Editando(titulo)) titulo.Edit();
  desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TObject*) {
  VerificaPermissaoDistribuicao(1);
  // The grid's double-click arrives here without passing through the button, so a disabled button
  // has to be honoured by this test.
  if (!b_modifica->Enabled()) return;
  TQuery& titulo = *MainTable;
  TQuery& custos = *Q_Custo_Titulo_Pagar;
  // Changing a line of a title without lines would make a new one.
  if (!custos.Active() || custos.IsEmpty()) return;
  // A title that is merely in edit with the same value needs no save here. A new title or a
  // changed value does, since the undistributed amount is worked out from the stored value.
  if (titulo.State() == dsInsert || ValorAlterado(titulo)) {
    Gravar(titulo);
    custos.Edit();
  }
  F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(custos);
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TObject*) {
  VerificaPermissaoDistribuicao(2);
  TQuery& custos = *Q_Custo_Titulo_Pagar;
  // Nothing to delete on a closed or empty list, so the dialog is not involved.
  if (!custos.Active() || custos.IsEmpty()) return;
  F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(custos);
  TQuery& total = *Q_Total_Custo;
  total.Close();
  // The total is bound to the title again and reopened, so the warning below is worked out from
  // the lines that remain.
  total.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  total.Open();
  // No warning when aprovacao is set without altera_distribuicao; Verifica_Rateio lets the same
  // case pass.
  if (aprovacao && !altera_distribuicao) return;
  // With no line left the totals query has no row, so the whole title value is missing. A title of
  // 100.00 with lines of 30.00 and 70.00 warns of 70.00 after the second is deleted. Zero or a
  // negative rest gives no message.
  double falta = 0;
  if (custos.IsEmpty())
    falta = MainTable->FieldByName("VALOR").AsFloat();
  else if (!total.IsEmpty())
    falta = RoundHalfEven(total.FieldByName("A_DISTRIBUIR").AsFloat(), 2);
  if (falta > 0)
    MessageDlg("Atenção! Faltam " + FormatFloat(kMascaraValor, falta) +
                   " a serem distribuídos na apuração dos custos!!!",
               mtWarning, mbOK);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(TDataSet& DataSet) {
  // Affects how the amount is shown, not the value kept in the field.
  DataSet.FieldByName("VALOR").DisplayFormat = kMascaraValor;
}

// The total belongs to the title and not to the current line. It is closed before the tests, so
// without an open title it stays closed instead of keeping the sum of an earlier one.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(TDataSet&) {
  TQuery& total = *Q_Total_Custo;
  total.Close();
  if (MainTable == nullptr || !MainTable->Active()) return;
  total.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  total.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(TDataSet& DataSet) {
  // The key is taken at insert, not at post, so the line has it from the start.
  DataSet.FieldByName("ID_CUSTO_TITULO_PAGAR")
      .SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_CUSTO_TITULO_PAGAR"));
  const TQuery& titulo = *MainTable;
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  // Called directly so that the total is current before the value below is proposed from it.
  Q_Custo_Titulo_PagarAfterScroll(DataSet);
  const TQuery& total = *Q_Total_Custo;
  // Proposes what is still missing: a title of 1000.00 with lines adding up to 600.00 proposes
  // 400.00, and the first line, with no total row, proposes the full 1000.00. Rounding to two
  // places drops the residue of binary fractions. Lines that already exceed the title give a
  // negative proposal.
  DataSet.FieldByName("VALOR").SetAsFloat(
      total.IsEmpty() ? titulo.FieldByName("VALOR").AsFloat()
                      : RoundHalfEven(total.FieldByName("A_DISTRIBUIR").AsFloat(), 2));
}

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(TDataSet& DataSet) {
  // No row means no lines, so the full title value is still to be distributed; the same reading is
  // used when a new line's value is proposed.
  const double falta = DataSet.IsEmpty()
                           ? MainTable->FieldByName("VALOR").AsFloat()
                           : RoundHalfEven(DataSet.FieldByName("A_DISTRIBUIR").AsFloat(), 2);
  // FindField gives null where FieldByName would raise, so a title query without MASCARA falls
  // back to the default mask, as does an empty one.
  const TField* mascara = MainTable->FindField("MASCARA");
  const std::string formato =
      mascara != nullptr && !mascara->AsString().empty() ? mascara->AsString() : kMascaraValor;
  if (!DataSet.IsEmpty()) {
    DataSet.FieldByName("VALOR_DISTRIBUIDO").DisplayFormat = formato;
    DataSet.FieldByName("A_DISTRIBUIR").DisplayFormat = formato;
  }
  const std::string texto = FormatFloat(formato, falta);
  LabelADistribuir->SetCaption(texto);
  // The totals can open while the dialog does not exist, so its label is updated only when there
  // is one.
  if (F_Titulo_Pagar_Detalhe_Custo != nullptr)
    F_Titulo_Pagar_Detalhe_Custo->Label_A_Distribuir->SetCaption(texto);
}

// Each refusal aborts the post, so the order of the rules decides which message appears when
// several fail. The dialog is used for its flag and its account lookup, so it must exist whenever
// a line is posted.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(TDataSet& DataSet) {
  const TQuery& titulo = *MainTable;
  TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
  TField& objeto = DataSet.FieldByName("CODIGO_OBJETO_CUSTO");
  const TField& empenho = DataSet.FieldByName("CODIGO_EMPENHO");
  // Builds the rule input anew at each call. The account lookup below can change both the object
  // and the count of linked objects, and the rules after it have to see those changes.
  auto linha = [&] {
    return custos::Linha{dialogo.plano_contas_unificado, dialogo.ObjetosDaConta(), empenho.Value(),
                         objeto.Value(), titulo.FieldByName("CODIGO_EMPRESA").Value()};
  };
  // The two checks tied to the user are skipped under this setting; the rules that follow apply in
  // either case.
  if (GetConfiguracao("calculo_faturamento").AsString() != "METODO_C") {
    Recusa(custos::EmpenhoDoUsuario(linha()));
    Recusa(custos::ObjetoDoUsuario(linha()));
  }
  Recusa(custos::EmpenhoDoObjeto(linha()));
  Recusa(custos::ObjetoDoEmpenho(linha()));
  Recusa(custos::GrupoDoEmpenho(linha()));
  const custos::Titulo t{titulo.FieldByName("CODIGO_EMPRESA").Value(),
                         titulo.FieldByName("CODIGO_EMPRESA_LOCAL").Value(),
                         titulo.FieldByName("CODIGO_FORNECEDOR").Value(),
                         titulo.FieldByName("NUMERO_TITULO").AsString(),
                         Data(titulo.FieldByName("DATA_EMISSAO")),
                         Data(titulo.FieldByName("DATA_VENCIMENTO"))};
  Recusa(custos::PrazoMinimo(linha(), t, GetUsuario()));
  if (dialogo.plano_contas_unificado == 1) {
    // Must run before linha() is evaluated again, because ContaDoObjeto depends on the object
    // count of this account. It can also fill or clear the line's object.
    dialogo.verifica_conta_contabil(empenho.AsFloat());
    const custos::ContaContabil conta = custos::ContaDoObjeto(linha());
    // The object is cleared before the refusal is tested, so it stays cleared in the line even
    // when the post is then aborted.
    if (conta.limpaObjeto) {
      objeto.Clear();
      DataSet.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    }
    Recusa(conta.recusa);
  }
  // Changing just the value, observation or history of an existing line does not count as a new
  // destination. The comparison comes after the account lookup, so an object that the lookup
  // filled in or cleared does count.
  const bool mudouDestino = DataSet.State() == dsInsert || empenho.Value() != empenho.OldValue() ||
                            objeto.Value() != objeto.OldValue();
  if (mudouDestino &&
      custos::CustoDaNotaEntrada(titulo.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value(),
                                 titulo.FieldByName("ORIGEM").AsString()))
    Recusa(custos::Recusa{custos::kCustoDaNota, custos::Tipo::Erro});
  const TField& historico = DataSet.FieldByName("CODIGO_HISTORICO");
  // The table stores the ID while the user types the code, so it is resolved here at the last
  // moment; an empty code stores no history.
  DataSet.FieldByName("ID_HISTORICO")
      .SetValue(historico.IsNull() ? Variant::Null()
                                   : BuscaCampo("ZUMAR_FIS.HISTORICO", "ID_HISTORICO",
                                                "CODIGO_HISTORICO", "", historico.Value()));
}

// Posting a line leads into the invoice generation, which returns early for a title without an
// entry invoice, and also when lines exist and the stored value equals the one on the screen.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(TDataSet&) {
  GeraCustoTituloPagar();
}

// A deletion has no old and new destination to compare, so the invoice rule, where it holds for
// the title, blocks the removal of whichever line is current.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(TDataSet&) {
  const TQuery& titulo = *MainTable;
  if (custos::CustoDaNotaEntrada(titulo.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value(),
                                 titulo.FieldByName("ORIGEM").AsString()))
    Recusa(custos::Recusa{custos::kCustoDaNota, custos::Tipo::Erro});
}

// Closes before testing the title, so the lines of an earlier title do not remain on the grid when
// none is open. The new key takes effect only through this close, bind and open.
void TF_Titulo_Pagar_Detalhe::ReabreCustoTitulo() {
  TQuery& custos = *Q_Custo_Titulo_Pagar;
  custos.Close();
  if (MainTable == nullptr || !MainTable->Active()) return;
  custos.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  custos.Open();
}

// Has the package generate the title's cost lines from its entry invoice. It does nothing without
// an open title, an invoice, a configured start date and an issue date on or after it, or when the
// stored lines already match the value.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  // A data-bound edit hands its text to the dataset when it loses the focus, so the focus is moved
  // before the fields below are read.
  if (ActiveControl() == DBEdit7 && DBEdit8->CanFocus()) DBEdit8->SetFocus();
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  TQuery& titulo = *MainTable;
  const Variant nota = titulo.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  if (nota.IsNullOrEmpty()) return;
  // Whole days are compared and only a later start returns: a start at 10:00 and an issue at 08:00
  // of the same day still go on to the generation.
  const Variant inicio = GetConfiguracao("Data_Sistema_Custo_NE");
  const TField& emissao = titulo.FieldByName("DATA_EMISSAO");
  if (inicio.IsNullOrEmpty() || emissao.IsNull() ||
      DateOf(inicio.AsDateTime()).value > DateOf(emissao.AsDateTime()).value)
    return;

  const Variant chave = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  const TField& valor = titulo.FieldByName("VALOR");
  {
    // The inner block ends this query's life before the statements that write.
    TQuery gravado(kDataBase);
    gravado.SQL.SetText(kSqlCustoGravado);
    gravado.ParamByName("SEQUENCIAL").SetValue(chave);
    gravado.Open();
    const bool temLinhas = gravado.FieldByName("LINHAS").AsInteger() > 0;
    const TField& valorGravado = gravado.FieldByName("VALOR");
    // With stored lines and a stored value of 500.00, a title still showing 500.00 stops here,
    // while 550.00 goes on. A null stored value counts as a difference. This is also what keeps
    // each posted line from starting another generation.
    if (temLinhas && !valorGravado.IsNull() && valorGravado.AsFloat() == valor.AsFloat()) return;
  }

  if (titulo.State() == dsEdit) {
    // The package gets the keys and the due date but not the value, so the new value is put into
    // the title's row and the title saved before the block runs.
    TQuery grava(kDataBase);
    grava.SQL.SetText(kSqlGravaValor);
    grava.ParamByName("VALOR").SetValue(valor.Value());
    grava.ParamByName("SEQUENCIAL").SetValue(chave);
    grava.ExecSQL();
    Gravar(titulo);
  }

  TQuery bloco(kDataBase);
  bloco.SQL.SetText(bloco.Database().InTransaction() ? kSqlGeraCustoNaTransacao : kSqlGeraCusto);
  bloco.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  bloco.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  bloco.ParamByName("DATA_VENCIMENTO").SetValue(titulo.FieldByName("DATA_VENCIMENTO").Value());
  bloco.ExecSQL();
  // The package writes to the table and not through the dataset, so the lines must be read again
  // to appear.
  ReabreCustoTitulo();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  // Returning silently means the title passes. That covers a title of value 0, a kind of title
  // that does not demand distribution, and an approval without the right to change it.
  if (!AtivaOuDesativa || MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty())
    return;
  TQuery& titulo = *MainTable;
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  if (valor == 0) return;
  const Variant obrigatorio = BuscaCampo(
      "ZUMAR_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR", "SEQUENCIAL_ESPECIE_TITULO", "",
      titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
  if (obrigatorio.IsNullOrEmpty() || obrigatorio.AsFloat() != 1) return;
  if (aprovacao && !altera_distribuicao) return;

  // Adds up the stored lines, not those of the dataset, so a line still being edited does not
  // count.
  TQuery soma(kDataBase);
  soma.SQL.SetText(kSqlSomaCusto);
  soma.ParamByName("sequencial_titulo")
      .SetValue(titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  soma.Open();
  const double total = soma.IsEmpty() ? 0 : soma.FieldByName("TOTAL").AsFloat();
  // Comparing the formatted texts ignores differences below the second decimal: three lines of
  // 33.33 give 99.99 and are refused against 100.00, while a binary residue far below a cent is
  // not seen.
  const std::string textoTotal = FormatFloat(kMascaraRateio, total);
  const std::string textoValor = FormatFloat(kMascaraRateio, valor);
  if (textoTotal == textoValor) return;

  // This reset and the change to edit below must come before Abort(), since nothing after it runs.
  // The title is left in edit, ready to be corrected once the message is closed.
  if (F_GerarParcelasContasPagar != nullptr) F_GerarParcelasContasPagar->v_new_sequencial = 0;
  if (!Editando(titulo)) titulo.Edit();
  MessageDlg("O total do rateio custo ( " + textoTotal + " ) não confere com o \n" +
                 "valor do título ( " + textoValor + " ) !",
             mtError, mbOK);
  Abort();
}

}  // namespace zumar
