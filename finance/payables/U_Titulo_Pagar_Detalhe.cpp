// The payable detail's life: creation, the showing in its eighteen steps
// (each step one member, in order), the save, a new title from the screen,
// the store other handlers call before they write rows that refer to the
// title, and the closing with its question and due-date rule.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

constexpr std::string_view kPedidoCheque =
    "SELECT /*PRG #4044*/ pedido_cheque FROM ZUMAR_FIN.TITULO_PAGAR \n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ";

constexpr std::string_view kPrazoVencimento =
    "select /*PRG #4044*/ dias_vencimento_futuro_pagar, \n"
    "       dias_minimo_vencimento, \n"
    "       (trunc(:data_vencimento) - trunc(:data_emissao)) dias \n"
    " from zumar_fin.parametros \n"
    " where codigo_empresa = :empresa ";

constexpr std::string_view kPrazoEmpenho =
    "select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento from "
    "zumar_fin.custo_titulo_pagar c, zumar_fin.parametros_empenho e, zumar_fin.parametros p, "
    "zumar_fin.titulo_pagar t \n"
    " where t.sequencial_titulo_pagar = :sequencial \n"
    "   and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar \n"
    "   and p.codigo_empresa = t.codigo_empresa \n"
    "   and p.id_parametro = e.id_parametro \n"
    "   and c.codigo_empenho = e.codigo_empenho ";

constexpr std::string_view kConversao =
    "SELECT /*PRG #4044*/ t.*\n"
    "  FROM zumar_fin.item_conversao_pagar t\n"
    " WHERE t.sequencial_titulo_destino = :sequencial_titulo_pagar";

// The values that take the display format of VALOR (the currency's mask).
constexpr const char* kCamposValor[] = {
    "MULTA",      "MORA_DIARIA",   "DESPESAS", "ABATIMENTO",
    "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO",
};

bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

bool PodeFocar(const TWinControl* c) {
  return c != nullptr && c->Enabled();
}

double Chave(const TDataSet& t) {
  return t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
}

// The title has changes not yet stored: cached updates pending or a changed row.
bool TemAlteracoes(const TQuery* t) {
  return t != nullptr && t->CachedUpdates && (t->UpdatesPending() || RegistroAlterado(t));
}

bool EhInteiro(std::string_view texto) {
  return !texto.empty() &&
         std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

[[noreturn]] void Recusa(const char* mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, mbOK);
  Abort();
}

[[noreturn]] void RecusaEmpresa(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
  throw Exception("Empresa não permitida!");
}

// Closing enables the header and document controls again, so each showing
// starts from enabled controls and its own rules.
void ReabilitaControles(Detalhe& d) {
  for (TControl* c : std::initializer_list<TControl*>{
           d.DBEdit1,     d.DBEdit2,           d.DBEdit13,      d.DBEdit15,
           d.DBEdit18,    d.DBEdit20,          d.DBEdit4,       d.DBEdit7,
           d.dbMultaPerc, d.dbMoraPerc,        d.DBEdit12,      d.DBEdit8,
           d.DBEdit9,     d.DBEdit14,          d.DBEdit11,      d.DBEdit16,
           d.DBEdit10,    d.dbEdtTaxaBoleto,   d.dbdtDocumento, d.B_Local,
           d.b_Empresa,   d.B_Especie,         d.b_Fornecedor,  d.B_Contrato,
           d.b_Matricula, d.b_indice,          d.b_Banco,       d.DBDateEdit2,
           d.DBDateEdit3, d.DBDateEdit4,       d.edmObservacao, d.edmObservacaoPagEletronico,
           d.DBComboBox1, d.AdrockDBCalcEdit4, d.RG_Origem})
    c->SetEnabled(true);
}

// A title with unsaved changes whose due date comes sooner than its billing
// place (or the commitment of its cost lines) allows may not be left; a
// title that results from a conversion is exempt.
void ConfereVencimentoMinimo(Detalhe& d) {
  TQuery& t = *d.MainTable;
  if (!TemAlteracoes(&t)) return;
  double minimo = 0;
  double dias = 0;
  {
    TQuery q(kDataBase);
    q.SQL.SetText(std::string(kPrazoVencimento));
    q.ParamByName("data_vencimento").SetValue(t.FieldByName("DATA_VENCIMENTO").Value());
    q.ParamByName("data_emissao").SetValue(t.FieldByName("DATA_EMISSAO").Value());
    q.ParamByName("empresa").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
    q.Open();
    if (!q.IsEmpty()) {
      minimo = q.FieldByName("dias_minimo_vencimento").AsFloat();
      dias = q.FieldByName("dias").AsFloat();
    }
  }
  {
    TQuery q(kDataBase);
    q.SQL.SetText(std::string(kPrazoEmpenho));
    q.ParamByName("sequencial").SetAsFloat(Chave(t));
    q.Open();
    if (!q.IsEmpty() && q.Fields(0).AsFloat() >= 0) minimo = q.Fields(0).AsFloat();
  }
  if (minimo <= 0 || dias >= minimo) return;
  TQuery& conversao = *d.Q_Conversao;
  if (conversao.SQL.Text().empty()) conversao.SQL.SetText(std::string(kConversao));
  conversao.Close();
  conversao.ParamByName("sequencial_titulo_pagar").SetAsFloat(Chave(t));
  conversao.Open();
  if (!conversao.IsEmpty()) return;
  MessageDlg("O prazo de vencimento deve ser maior que " +
                 std::to_string(static_cast<long long>(minimo)) + " dias!",
             mtInformation, mbOK);
  d.PageControl1->SetActivePage(d.TabSheet1);
  if (d.DBDateEdit2->CanFocus()) d.DBDateEdit2->SetFocus();
  Abort();
}

}  // namespace

// The dialogs this screen opens live as long as it does, each in its unit's
// global; the modality dialog is made with the modality rows.
void Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  if (F_GerarParcelasContasPagar == nullptr)
    F_GerarParcelasContasPagar = Create<TF_GerarParcelasContasPagar>(&Application());
  if (F_Titulo_Pagar_Detalhe_Custo == nullptr) {
    F_Titulo_Pagar_Detalhe_Custo = Create<TF_Titulo_Pagar_Detalhe_Custo>(&Application());
    F_Titulo_Pagar_Detalhe_Custo->LigaCustos(*DS_Custo_Titulo_Pagar, *DS_Total_Custo);
  }
  CriaOrigens();
  // "Adiantamento" is offered only when advances may be chosen here.
  RG_Origem->Buttons(2).SetEnabled(AdiantamentoFornecedorDetalhe());
}

void Detalhe::FormDestroy(TObject*) {
  // Each dialog's destructor clears its global.
  if (F_GerarParcelasContasPagar != nullptr) Free(F_GerarParcelasContasPagar);
  if (F_Titulo_Pagar_Detalhe_Custo != nullptr) Free(F_Titulo_Pagar_Detalhe_Custo);
}

// ---- Showing.

void Detalhe::FormShow(TObject* Sender) {
  MostraObservacao();
  LayoutNotaEntrada();
  GuardaSqlBaixa();
  RotuloMovimento();
  PrimeiroCampo(Sender);
  LePlanoContasUnificado();
  LigaRegistro();
  FormatosValores();
  PaineisMoeda();
  mostrando_ = true;
  try {
    ReabreConsultas();
  } catch (...) {
    mostrando_ = false;
    throw;
  }
  mostrando_ = false;
  OrigemPadrao();
  AvisaPedidoCheque();
  EstadosIniciais();
  PainelRateio();
  EstadosOrigem();
  AbasConversaoAdiantamento();
  EstadosFinais();
  ReabreHistoricoCancelamento();
}

void Detalhe::MostraObservacao() {
  pgcObservacao->SetActivePage(tbsObservacao);
}

void Detalhe::RotuloMovimento() {
  if (GetConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C")
    Label6->SetCaption("Movimento");
}

void Detalhe::PrimeiroCampo(TObject* Sender) {
  FirstTabField = PodeFocar(RG_Origem)  ? static_cast<TWinControl*>(RG_Origem)
                  : PodeFocar(DBEdit13) ? DBEdit13
                  : PodeFocar(DBEdit20) ? DBEdit20
                                        : DBEdit15;
  TF_DetailGrid2::FormShow(Sender);
}

void Detalhe::LePlanoContasUnificado() {
  const Variant valor = GetConfiguracao("plano_contas_unificado");
  plano_contas_unificado = valor.IsNull() ? 0 : valor.AsInteger();
}

// A code edit holding what is no whole number gets its lookup's own refusal,
// keeps the typed text and the focus, and the record keeps its code.
void Detalhe::LigaRegistro() {
  if (F_Titulo_Pagar != nullptr) MainTable = F_Titulo_Pagar->Q_TituloPagar;
  PageControl1->SetActivePage(TabSheet1);
  const std::pair<const char*, std::function<void()>> codigos[] = {
      {"CODIGO_EMPRESA", [this] { RecusaEmpresa(DBEdit20); }},
      {"CODIGO_EMPRESA_LOCAL", [this] { RecusaEmpresa(DBEdit13); }},
      {"CODIGO_INDICE", [] { Recusa("Moeda Inválida", mtWarning); }},
      {"CODIGO_BANCO", [] { Recusa("Banco inválido!", mtWarning); }},
  };
  for (const auto& [nome, recusa] : codigos) {
    TField* campo = MainTable->FindField(nome);
    if (campo == nullptr) continue;
    campo->OnSetText = [recusa = recusa](TField& f, std::string_view texto) {
      const std::string codigo = Trim(texto);
      if (!codigo.empty() && !EhInteiro(codigo)) recusa();
      f.SetAsString(codigo);
    };
  }
}

void Detalhe::FormatosValores() {
  const std::string formato = MainTable->FieldByName("VALOR").DisplayFormat;
  for (const char* campo : kCamposValor) {
    if (TField* f = MainTable->FindField(campo)) f->DisplayFormat = formato;
  }
}

// The "Cotação Dia" of a title in a currency that is neither the national nor
// the first foreign one; the summary captions of the history follow.
void Detalhe::PaineisMoeda() {
  const TField& indice = MainTable->FieldByName("CODIGO_INDICE");
  const double codigo = indice.AsFloat();
  const bool outra = !indice.IsNull() && codigo != GetConfiguracao("MOEDA_NACIONAL").AsFloat() &&
                     codigo != GetConfiguracao("MOEDA_ESTRANGEIRA1").AsFloat();
  Label45->SetVisible(outra);
  DBText28->SetVisible(outra);
  LegendasMoeda();
}

// Every tab's dataset for the title on the screen, in this order; a dataset
// whose statement its tab has not given yet has nothing to show.
void Detalhe::ReabreConsultas() {
  const double chave = Chave(*MainTable);
  const TDateTime hoje = DateOf(GetDataServidor());
  auto reabre = [&](TQuery* q) {
    q->Close();
    if (q->SQL.Text().empty()) return false;
    for (const char* nome : {"sequencial", "sequencial_titulo_pagar", "sequencial_titulo", "CHAVE"})
      if (TParam* p = q->Params().FindParam(nome)) p->SetAsFloat(chave);
    if (TParam* p = q->Params().FindParam("HOJE")) p->SetAsDateTime(hoje);
    q->Open();
    return true;
  };
  Q_Baixa->Close();
  Q_Baixa->SQL.SetText(sql_baixa);
  reabre(Q_Baixa);
  b_imprimir->SetEnabled(Q_Baixa->Active() && !Q_Baixa->IsEmpty());
  reabre(Q_ConfigZumar);
  Q_Resumo->Close();
  if (!Q_Resumo->SQL.Text().empty() && Q_ConfigZumar->Active()) {
    for (const char* moeda : {"moeda_internacional1", "moeda_internacional2"}) {
      TParam* p = Q_Resumo->Params().FindParam(moeda);
      TField* f = Q_ConfigZumar->FindField(moeda);
      if (p != nullptr && f != nullptr) p->SetValue(f->Value());
    }
  }
  reabre(Q_Resumo);
  Q_Cotacao->Close();
  Q_CotacaoBeforeOpen(*Q_Cotacao);
  Q_Cotacao->Open();
  for (TQuery* q : {Q_Custo_Titulo_Pagar, Q_Titulo_Modalidade, Q_Total_Modalidade,
                    Q_HistoricoOcorrencia, Q_TituloPagarAnexos})
    reabre(q);
  TabSheet7->SetTabVisible(reabre(Q_HistoricoCancelamentoPagFor) &&
                           !Q_HistoricoCancelamentoPagFor->IsEmpty());
  reabre(Q_NotaEntrada);
  reabre(Q_TipoBaixa);
}

void Detalhe::OrigemPadrao() {
  if (EmEdicao(MainTable) && MainTable->FieldByName("ORIGEM").AsString().empty())
    MainTable->FieldByName("ORIGEM").SetAsString("M");
}

void Detalhe::AvisaPedidoCheque() {
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(kPedidoCheque));
  q.ParamByName("sequencial_titulo").SetAsFloat(Chave(*MainTable));
  q.Open();
  if (!q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation,
               mbOK);
}

// ---- Saving.

void Detalhe::Gravar(TDataSet& Titulo) {
  TQuery& titulo = *MainTable;
  // One transaction from the post to the save's own COMMIT: what the post
  // locks (a contract's numbering) stays locked until the title is stored,
  // and a failure leaves nothing behind. Inside a caller's transaction the
  // save joins it.
  TDatabase& database = titulo.Database();
  const bool propria = !database.InTransaction();
  try {
    if (propria) database.StartTransaction();
    if (Titulo.State() == dsEdit || Titulo.State() == dsInsert) Titulo.Post();
    titulo.ApplyUpdates();
    if (propria) database.Commit();
    titulo.CommitUpdates();
    Titulo.Edit();
  } catch (...) {
    if (propria && database.InTransaction()) {
      try {
        database.Rollback();
      } catch (...) {
        // The original error is the one worth reporting.
      }
    }
    // The user's input stays on the screen to be mended.
    try {
      if (Titulo.State() == dsBrowse) Titulo.Edit();
    } catch (...) {
    }
    throw;
  }
}

void Detalhe::B_GravaClick(TObject* Sender) {
  TDataSet& t = *MainTable;
  // What the edits still hold is checked, not the field as it was before
  // the typing; a number or species of only blanks is as empty as none.
  if (EmEdicao(&t)) t.UpdateRecord();
  if (Trim(t.FieldByName("NUMERO_TITULO").AsString()).empty()) {
    MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, mbOK);
    Abort();
  }
  if (Trim(t.FieldByName("CODIGO_ESPECIE").AsString()).empty()) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError,
               mbOK);
    Abort();
  }
  if (!EmEdicao(&t)) t.Edit();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void Detalhe::B_NovoClick(TObject* Sender) {
  GeraCustoTituloPagar();
  Verifica_Rateio();
  if (!EmEdicao(MainTable)) MainTable->Edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->SetEnabled(true);
  if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
  DBEdit20->SetEnabled(true);
  DBEdit20->SetReadOnly(false);
  DBEdit20->SetColor(clWindow);
  for (TControl* c : std::initializer_list<TControl*>{b_Empresa, AdrockDBCalcEdit4, DBDateEdit4,
                                                      edmObservacao, edmObservacaoPagEletronico})
    c->SetEnabled(true);
}

// ---- Closing.

void Detalhe::FormClose(TObject*, TCloseAction& Action) {
  if (MainTable != nullptr && !NO_Update && TemAlteracoes(MainTable)) {
    const TModalResult resposta =
        MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, mbYesNoCancel);
    if (resposta == mrCancel || resposta == mrNone) {
      Action = caNone;
      Abort();
    }
    if (resposta == mrYes) {
      Grava();
    } else {
      Cancela();
      nao_gravou = true;
    }
  }
  if (AtivaOuDesativa) {
    Verifica_Rateio();
    if (gerou_parcela == 1) PesquisaListaNovamente();
    ConfereVencimentoMinimo(*this);
  }
  for (TLabel* rotulo : {LbNacional, LbEstrangeira1, LbEstrangeira2})
    rotulo->SetCaption("Liquidado");
  lbMoedaNacional->SetCaption("Moeda Nacional");
  ReabilitaControles(*this);
  if (EmEdicao(MainTable)) MainTable->Cancel();
}

}  // namespace zumar
