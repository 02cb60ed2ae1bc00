// The payable detail's values: every exit of the value, currency, date and
// charge edits keeps the record consistent (a percentage becomes an amount,
// exclusive charges clear each other, the discount limit stays before the
// due date) and recomputes the net value; a title in a foreign currency keeps
// its exchange-closing fields and the rate of the day.

#include <cmath>
#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/ValorLiquido.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The database works out the updated value for its own current day. A title not yet stored matches
// no row, which Calcula_Valor_Liquido turns into 0.
constexpr std::string_view kValorAtualizado =
    "select /* PRG #4044 */ ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
    "TRUNC(SYSDATE) )  valor_atualizado\n"
    "  from zumar_fin.titulo_pagar t\n"
    "where t.sequencial_titulo_pagar = :sequencial_titulo_pagar";

// With ORIGEM 'T' the rate already in the record comes back unchanged; with any other origin it is
// looked up. HOJE is bound to the issue date in Q_CotacaoBeforeOpen, so both columns refer to that
// day and not to the current one.
constexpr std::string_view kCotacao =
    "SELECT DECODE(:ORIGEM, 'T', :VALOR, ZUMAR_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) "
    "VALOR_CAMBIO,\n"
    "       ZUMAR_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE\n"
    "  FROM DUAL";

constexpr std::string_view kMensagemDataDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
    "Título!";

// Guards the field writes below: a dataset accepts new values only while inserting or editing. A
// null dataset counts as not being edited.
bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

// Giving the focus to a hidden or disabled control raises an error, so such a request is dropped
// silently. Callers therefore enable a control before calling this.
void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// A date field as a number of days; empty is the zero date.
double DiaOuZero(const TField& campo) {
  // The floor drops the time of day, so two moments of the same day compare as equal: 45000.75 and
  // 45000.25 both give 45000.
  return campo.IsNull() ? 0 : std::floor(campo.AsDateTime().value);
}

// Sets the text only when the query has none, so a statement already present stays in force. It
// has to come before ParamByName, because the parameters are taken from the text.
void PreparaTexto(TQuery& q, std::string_view texto) {
  if (q.SQL.Text().empty()) q.SQL.SetText(std::string(texto));
}

}  // namespace

double Detalhe::ValorLiquidoTitulo() {
  return titulos::ValorLiquidoTitulo(titulos::ValoresDoRegistro(*MainTable),
                                     DateOf(GetDataServidor()));
}

// The common last step of most exits here. The query runs for a record that is only being viewed
// too, but the two fields are written only during an insert or edit.
void Detalhe::Calcula_Valor_Liquido() {
  if (MainTable == nullptr) return;
  TQuery& q = *Q_ValorAtualizado;
  PreparaTexto(q, kValorAtualizado);
  // Opening a query that is already open does nothing, so it is closed first to make the new
  // parameter count.
  q.Close();
  q.ParamByName("sequencial_titulo_pagar")
      .SetAsFloat(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  q.Open();
  if (!EmEdicao(MainTable)) return;
  MainTable->FieldByName("VALOR_ATUALIZADO")
      .SetAsFloat(q.IsEmpty() ? 0 : q.FieldByName("valor_atualizado").AsFloat());
  // Comes last because the net value is computed from the record as it stands at this moment;
  // every field changed by an exit must be written before it.
  MainTable->FieldByName("VALOR_LIQUIDO").SetAsFloat(ValorLiquidoTitulo());
}

double Detalhe::ArredondaValor(int Decimais, double Valor) {
  // The processor's default rounding: a tie goes to the even neighbour.
  return std::nearbyint(Valor * std::pow(10.0, Decimais)) / 100;
}

// Returns an empty string for an unknown code. The query is local, so the form's own queries keep
// their position and parameters.
std::string Detalhe::BuscaCifraMoeda(double Codigo) {
  TQuery q(kDataBase);
  q.SQL.SetText("SELECT CIFRA FROM ZUMAR_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_MOEDA");
  q.ParamByName("CODIGO_MOEDA").SetAsFloat(Codigo);
  q.Open();
  return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
}

double Detalhe::BuscaValorIndice(double Codigo) {
  TQuery q(kDataBase);
  q.SQL.SetText("SELECT ZUMAR_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL");
  q.ParamByName("INDICE").SetAsFloat(Codigo);
  q.ParamByName("DATA").SetAsDateTime(DateOf(GetDataServidor()));
  q.Open();
  // A rate the database does not know counts as 1.
  if (q.IsEmpty() || q.Fields(0).IsNull()) return 1;
  return q.Fields(0).AsFloat();
}

// Binds the parameters from the current record and ignores its argument. DBEdit7Exit also calls it
// directly between Close and Open.
void Detalhe::Q_CotacaoBeforeOpen(TDataSet&) {
  TQuery& q = *Q_Cotacao;
  PreparaTexto(q, kCotacao);
  const TDataSet& t = *MainTable;
  q.ParamByName("ORIGEM").SetAsString(t.FieldByName("ORIGEM").AsString());
  q.ParamByName("VALOR").SetAsFloat(t.FieldByName("VALOR_CAMBIO").AsFloat());
  q.ParamByName("HOJE").SetAsDateTime(DateOf(t.FieldByName("DATA_EMISSAO").AsDateTime()));
  q.ParamByName("CODIGO_INDICE").SetAsFloat(t.FieldByName("CODIGO_INDICE").AsFloat());
}

void Detalhe::AtualizaFechamentoCambio() {
  bool visivel = false;
  try {
    TQuery q(kDataBase);
    q.SQL.SetText("SELECT /*PRG #4044*/ moeda_nacional FROM zumar.config_zumar");
    q.Open();
    if (!q.IsEmpty())
      visivel = MainTable != nullptr && MainTable->FieldByName("CODIGO_INDICE").AsFloat() !=
                                            q.FieldByName("moeda_nacional").AsFloat();
  } catch (const Exception&) {
    visivel = false;
  }
  // The panel is hidden even when there is no record; only the clearing below needs one.
  pnlFechamentoCambio->SetVisible(visivel);
  if (visivel || MainTable == nullptr) return;
  // A title in the national currency never keeps closing data.
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("DATA_FECHAMENTO_CAMBIO").Clear();
  MainTable->FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
}

void Detalhe::dbMultaPercExit(TObject*) {
  if (EmEdicao(MainTable)) {
    TDataSet& t = *MainTable;
    const double percentual = t.FieldByName("JUROS_MULTA").AsFloat();
    // A fine of 2 on a value of 1500 gives 30. A percentage of 0 is skipped, so an amount typed by
    // hand survives.
    if (percentual > 0)
      t.FieldByName("MULTA").SetAsFloat(percentual * t.FieldByName("VALOR").AsFloat() / 100);
  }
  Calcula_Valor_Liquido();
}

void Detalhe::DBEdit8Exit(TObject*) {
  TDataSet& t = *MainTable;
  const double vencimento = DiaOuZero(t.FieldByName("DATA_VENCIMENTO"));
  const double limite = DiaOuZero(t.FieldByName("DATA_DESCONTO"));
  // An empty limit counts as day 0 and passes. An empty due date also counts as 0, so any limit
  // entered without a due date is refused and cleared.
  if (vencimento < limite) {
    MessageDlg(std::string(kMensagemDataDesconto), mtInformation, mbOK);
    if (EmEdicao(MainTable)) t.FieldByName("DATA_DESCONTO").Clear();
    Foca(DBDateEdit4);
  }
  Calcula_Valor_Liquido();
}

void Detalhe::dbMoraPercExit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  const double percentual = t.FieldByName("JUROS_MORA").AsFloat();
  if (percentual > 0)
    t.FieldByName("MORA_DIARIA").SetAsFloat(percentual * t.FieldByName("VALOR").AsFloat() / 100);
  // Daily interest and a fixed interest amount exclude each other. Here the daily one wins;
  // DBEdit12Exit settles the same conflict the other way, so the field left last decides.
  if (t.FieldByName("MORA_DIARIA").AsFloat() != 0 && t.FieldByName("VALOR_JUROS").AsFloat() != 0)
    t.FieldByName("VALOR_JUROS").SetAsFloat(0);
  Calcula_Valor_Liquido();
}

void Detalhe::DBEdit9Exit(TObject*) {
  Calcula_Valor_Liquido();
}

void Detalhe::DBEdit12Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  if (t.FieldByName("VALOR_JUROS").AsFloat() != 0 && t.FieldByName("MORA_DIARIA").AsFloat() != 0) {
    t.FieldByName("MORA_DIARIA").SetAsFloat(0);
    // The percentage has to go along with the daily amount. If it stayed, the next dbMoraPercExit,
    // which DBEdit7Exit also calls, would rebuild the daily amount and wipe the fixed interest
    // just entered.
    t.FieldByName("JUROS_MORA").SetAsFloat(0);
  }
  Calcula_Valor_Liquido();
}

void Detalhe::DBEdit16Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  // The daily discount wins here and takes the limit date of the single discount with it.
  // AdrockDBCalcEdit4Exit and DBComboBox1Exit clear the daily discount instead when a single one
  // is present.
  if (t.FieldByName("DESCONTO_DIARIO").AsFloat() > 0 && t.FieldByName("DESCONTO").AsFloat() > 0) {
    t.FieldByName("DESCONTO").SetAsFloat(0);
    t.FieldByName("DATA_DESCONTO").Clear();
  }
  Calcula_Valor_Liquido();
}

void Detalhe::AdrockDBCalcEdit4Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  if (t.FieldByName("DESCONTO").AsFloat() != 0) {
    // The controls are enabled before Foca, which skips a disabled one. The focus goes first to
    // the combo box, and its own exit passes it on to the limit date.
    DBDateEdit4->SetEnabled(true);
    DBComboBox1->SetEnabled(true);
    DBComboBox1->SetColor(clWindow);
    Foca(DBComboBox1);
    if (t.FieldByName("DESCONTO_DIARIO").AsFloat() != 0)
      t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
  } else {
    // Without a discount a limit date has no meaning, so it is cleared and its controls are
    // locked. The focus moves on to DBEdit16, whose exit handles the daily discount.
    t.FieldByName("DATA_DESCONTO").Clear();
    DBDateEdit4->SetEnabled(false);
    DBComboBox1->SetEnabled(false);
    DBComboBox1->SetColor(clMenu);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void Detalhe::DBComboBox1Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  TDataSet& t = *MainTable;
  if (t.FieldByName("DESCONTO").AsFloat() != 0) {
    DBDateEdit4->SetEnabled(true);
    Foca(DBDateEdit4);
    if (t.FieldByName("DESCONTO_DIARIO").AsFloat() != 0)
      t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
  } else {
    t.FieldByName("DATA_DESCONTO").Clear();
    DBDateEdit4->SetEnabled(false);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void Detalhe::dbEdtTaxaBoletoExit(TObject*) {
  if (EmEdicao(MainTable) && MainTable->FieldByName("TAXA_BOLETO").AsFloat() != 0)
    Calcula_Valor_Liquido();
}

void Detalhe::DBDateEdit2Exit(TObject*) {
  TDataSet& t = *MainTable;
  // The original due date is only a default: it is copied when the due date is empty and its
  // control can take the focus, and a date already filled in is left alone.
  if (!DBDateEdit3->CanFocus() || !t.FieldByName("DATA_VENCIMENTO").IsNull()) return;
  const TField& original = t.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  if (original.IsNull() || !EmEdicao(MainTable)) return;
  t.FieldByName("DATA_VENCIMENTO").SetAsDateTime(original.AsDateTime());
}

void Detalhe::DBDateEdit3Exit(TObject*) {
  TDataSet& t = *MainTable;
  if (t.FieldByName("DATA_VENCIMENTO").IsNull()) {
    // The focus is set before Abort, because nothing after Abort runs.
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, mbOK);
    Foca(DBDateEdit3);
    Abort();
  }
  const TField& limite = t.FieldByName("DATA_DESCONTO");
  // The due date is known to be filled here, and an empty limit is skipped, so only two real dates
  // are compared, by whole days.
  if (!limite.IsNull() && DiaOuZero(t.FieldByName("DATA_VENCIMENTO")) < DiaOuZero(limite)) {
    MessageDlg(std::string(kMensagemDataDesconto), mtInformation, mbOK);
    if (EmEdicao(MainTable)) t.FieldByName("DATA_DESCONTO").Clear();
    Foca(DBDateEdit4);
  }
}

// The history's summary: the legend and the national column always; the
// quotation and foreign columns only for a title in a foreign currency.
void Detalhe::MostraPaineisMoeda(bool Estrangeira) {
  pLegenda->SetVisible(true);
  pMoedaNacional->SetVisible(true);
  pCotacao->SetVisible(Estrangeira);
  pMoedaEstrangeira->SetVisible(Estrangeira);
  pLegenda->SetLeft(0);
  pMoedaNacional->SetLeft(185);
  // The widths follow from the places. With the foreign panels the national one ends at 185 + 409
  // = 594, just before the quotation at 602; without them it stretches to 185 + 608 = 793.
  if (Estrangeira) {
    pCotacao->SetLeft(602);
    pMoedaEstrangeira->SetLeft(680);
    pMoedaNacional->SetWidth(409);
  } else {
    pMoedaNacional->SetWidth(608);
  }
}

void Detalhe::DBEdit4Exit(TObject*) {
  TDataSet& t = *MainTable;
  // Remembers the refusal so that Abort comes only at the end, after the panels have been brought
  // in line with the currency.
  bool recusada = false;
  if (EmEdicao(MainTable)) {
    const std::string codigo = DBEdit4->Text();
    const Variant descricao = codigo.empty()
                                  ? Variant::Null()
                                  : BuscaCampo("ZUMAR_FIN.indice", "Descricao", "Codigo_indice", "",
                                               t.FieldByName("CODIGO_INDICE").Value());
    if (!codigo.empty()) t.FieldByName("DESCRICAO_INDICE").SetAsString(descricao.AsString());
    // An empty or unknown currency: the other steps still run, then the
    // focus stays in the currency (the post refuses an unknown one).
    if (descricao.IsNull()) {
      MessageDlg("Moeda Inválida", mtWarning, mbOK);
      recusada = true;
    }
    const std::string formato = t.FieldByName("VALOR").DisplayFormat;
    for (const char* campo : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
      t.FieldByName(campo).DisplayFormat = formato;
  }

  const TField& indice = t.FieldByName("CODIGO_INDICE");
  const double nacional = GetConfiguracao("MOEDA_NACIONAL").AsFloat();
  const double estrangeira = GetConfiguracao("MOEDA_ESTRANGEIRA1").AsFloat();
  // True only for a filled currency that is neither of the two configured ones. This is narrower
  // than estrangeiro below, which also covers the configured foreign currency.
  const bool outra =
      !indice.IsNull() && indice.AsFloat() != nacional && indice.AsFloat() != estrangeira;
  if (outra) {
    TQuery q(kDataBase);
    // The database builds the whole text, date and rate. The format always shows three decimals,
    // so a rate of 5.4 appears as 5.400 with the session's decimal sign.
    q.SQL.SetText(
        "SELECT /*PRG #4044*/ trunc(sysdate) || ' - ' || "
        "TO_CHAR(zumar_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia "
        "From dual");
    q.ParamByName("codigo_indice").SetAsFloat(indice.AsFloat());
    q.Open();
    if (EmEdicao(MainTable))
      t.FieldByName("COTACAO_DIA").SetAsString(q.FieldByName("Cotacao_Dia").AsString());
  }
  Label45->SetVisible(outra);
  DBText28->SetVisible(outra);

  AtualizaFechamentoCambio();

  // Decides the caption and the summary panels, while outra governs only the rate of the day.
  const bool estrangeiro = t.FieldByName("CODIGO_INDICE").AsFloat() != nacional;
  if (estrangeiro) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice.AsFloat()));
  MostraPaineisMoeda(estrangeiro);
  if (recusada) {
    Foca(DBEdit4);
    Abort();
  }
}

void Detalhe::DBEdit7Exit(TObject*) {
  GeraCustoTituloPagar();
  // The fine and the daily interest are percentages of VALOR, so a new value means working both
  // out again. The handlers ignore their sender, hence the nullptr.
  dbMultaPercExit(nullptr);
  dbMoraPercExit(nullptr);
  // The totals below are starting values for a new title; changing the value of a stored one
  // leaves them alone.
  if (MainTable->State() != dsInsert) return;
  TDataSet& t = *MainTable;
  TQuery& cotacao = *Q_Cotacao;
  cotacao.Close();
  // Runs while VALOR_CAMBIO still holds the record's own rate, because the query may hand that
  // rate back; the field is overwritten only further down.
  Q_CotacaoBeforeOpen(cotacao);
  cotacao.Open();
  const double taxa = BuscaValorIndice(t.FieldByName("CODIGO_INDICE").AsFloat());
  const double valor = t.FieldByName("VALOR").AsFloat();
  // With a value of 100 and a rate of 5, code 1 gives VALOR_TOTAL 500 and VALOR_TITULO 100; any
  // other code gives 100 and 500. VALOR_ATUALIZADO is 500 and VALOR_ABERTO 100 in both cases.
  if (t.FieldByName("CODIGO_INDICE").AsFloat() != 1) {
    t.FieldByName("VALOR_TOTAL").SetAsFloat(valor);
    t.FieldByName("VALOR_TITULO").SetAsFloat(valor * taxa);
  } else {
    t.FieldByName("VALOR_TOTAL").SetAsFloat(valor * taxa);
    t.FieldByName("VALOR_TITULO").SetAsFloat(valor);
  }
  t.FieldByName("VALOR_ATUALIZADO").SetAsFloat(valor * taxa);
  t.FieldByName("VALOR_ABERTO").SetAsFloat(valor);
  t.FieldByName("VALOR_CAMBIO").SetAsFloat(cotacao.FieldByName("VALOR_CAMBIO").AsFloat());
  t.FieldByName("COTACAO_HOJE").SetAsFloat(cotacao.FieldByName("COTACAO_HOJE").AsFloat());
}

double Detalhe::TotalPagoSemModalidade() {
  // Before the history's statement is loaded there is no payment to count.
  if (sql_baixa.empty()) return 0;
  TQuery& q = *Q_Baixa;
  q.Close();
  // Starts from the stored statement each time, so the marker is there to be replaced again on the
  // next call.
  q.SQL.SetText(sql_baixa);
  // Only the ordinary payments' branch carries the marker: payments made
  // through a modality row leave, the other branches stay whole.
  SubstituiNoSQL(q, "/*FILTRO*/", "AND pagamento_titulo.id_titulo_pagar_modalidade is null");
  q.ParamByName("sequencial")
      .SetAsFloat(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  q.ParamByName("HOJE").SetAsDateTime(DateOf(GetDataServidor()));
  q.Open();
  // Leaves before the controls are disabled, so DisableControls and EnableControls stay paired.
  if (q.IsEmpty()) return 0;
  double total = 0;
  const TBookmark posicao = q.GetBookmark();
  q.DisableControls();
  for (q.First(); !q.Eof(); q.Next()) {
    const double bruto = q.FieldByName("VALOR_BRUTO").AsFloat();
    // A row with a nonzero ESTORNO is subtracted: payments of 100 and 50 and a reversal of 50 add
    // up to 100. The sum uses gross amounts, before additions and discounts.
    total += q.FieldByName("ESTORNO").AsFloat() == 0 ? bruto : -bruto;
  }
  // The cursor goes back before the controls are switched on again, so the screen does not show
  // the walk through the rows.
  q.GotoBookmark(posicao);
  q.EnableControls();
  return total;
}

}  // namespace zumar
