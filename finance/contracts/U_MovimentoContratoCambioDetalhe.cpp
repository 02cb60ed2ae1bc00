#include "finance/contracts/U_MovimentoContratoCambioDetalhe.h"

#include <optional>
#include <string>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/U_MovimentoContratoCambio.h"
#include "framework/Forms/Direitos.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using contratos::Cria;
using contratos::Foca;
using contratos::Legenda;
using Dialogo = TF_MovimentoContratoCambioDetalhe;

namespace {

constexpr int kContendo = 3;

constexpr const char* kSqlTotal =
    "SELECT ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE_FINANC(\n"
    "         :ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_INVOICE, :DATA_MOVIMENTO) "
    "VALOR_SALDO_FINANCEIRO,\n"
    "       ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(\n"
    "         :ID_MOVIMENTO_CONTRATO_CAMBIO, :ID_CONTRATO_CAMBIO) VALOR_SALDO_CONTRATO,\n"
    "       ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_APLICACAO(\n"
    "         :ID_INVOICE, :ID_MOVIMENTO_CONTRATO_CAMBIO) VALOR_SALDO_APLICACAO\n"
    "  FROM DUAL";
constexpr const char* kSqlInvoice =
    "SELECT I.NUMERO_INVOICE,\n"
    "       DECODE(:CADASTRO_INVOICE, 1, 1,\n"
    "              ROUND(ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_INVOICE(\n"
    "                      :ID_MOVIMENTO_CONTRATO_CAMBIO, I.ID_INVOICE, :DATA, :OPERCAO), 2)) "
    "SALDO\n"
    "  FROM ZUMAR_VEN.INVOICE I\n"
    " WHERE I.ID_INVOICE = :ID_INVOICE\n"
    "   AND I.ID_ORDEM_VENDA IS NOT NULL";
constexpr const char* kSqlParametro =
    "SELECT utiliza_integracao_osgt, OSGT_PERMITE_EDITAR_CONTRATO\n"
    "  FROM zumar_ven.parametro_exportacao\n"
    " WHERE codigo_empresa = :codigo_empresa";
constexpr const char* kSqlCotacao =
    "SELECT ZUMAR_FIN.VALOR_INDICE(:INDICE, :DATA_LIQUIDACAO) VALOR FROM DUAL";

constexpr const char* kSqlPesquisaContrato =
    "SELECT /*PRG# 7549*/ C.ID_CONTRATO_CAMBIO \"Código\",\n"
    "       DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' || "
    "C.NUMERO_CONTRATO\n"
    "         \"Contrato\",\n"
    "       TO_CHAR(TRUNC(ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(\n"
    "                       :ID_MOVIMENTO_CONTRATO_CAMBIO, C.ID_CONTRATO_CAMBIO), 2),\n"
    "               'FM9999999999999990.00') \"Saldo\"\n"
    "  FROM ZUMAR_FIN.CONTRATO_CAMBIO C\n"
    " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ZUMAR_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO(\n"
    "         :ID_MOVIMENTO_CONTRATO_CAMBIO, C.ID_CONTRATO_CAMBIO) > 0";
constexpr const char* kSqlLeContrato =
    "SELECT /*PRG# 7549*/ DECODE(C.OPERACAO, 'P', 'Pronto', 'C', 'ACC', 'E', 'ACE') || ' - ' ||\n"
    "         C.NUMERO_CONTRATO NUMERO_CONTRATO, I.CIFRA, I.CODIGO_INDICE\n"
    "  FROM ZUMAR_FIN.CONTRATO_CAMBIO C, ZUMAR_FIN.INDICE I\n"
    " WHERE I.CODIGO_INDICE(+) = C.MOEDA\n"
    "   AND C.ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO\n"
    "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA";
constexpr const char* kSqlPesquisaInvoice =
    "SELECT /*PRG# 7549*/ I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Invoice\"\n"
    "  FROM ZUMAR_VEN.INVOICE I, ZUMAR_VEN.ORDEM_VENDA OV\n"
    " WHERE OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
    "   AND OV.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY I.NUMERO_INVOICE";

// The issued notes of the invoice's orders and of the orders re-billed in
// their place; `colunas` names what is read, `condicao` narrows both.
std::string SqlNotas(const char* colunas, const char* condicao) {
  const std::string c = colunas;
  const std::string w = condicao;
  return "SELECT " + c +
         "\n  FROM ZUMAR_MAT.NOTA_SAIDA NS, ZUMAR_VEN.PEDIDO P, ZUMAR_VEN.CONTAINER CT\n"
         " WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
         "   AND CT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
         "   AND NS.SITUACAO = 'I'\n"
         "   AND CT.ID_INVOICE = :ID_INVOICE" +
         w + "\nUNION\nSELECT " + c +
         "\n  FROM ZUMAR_MAT.NOTA_SAIDA NS, ZUMAR_VEN.BOLETIM_OCORRENCIA_DEV B,\n"
         "       ZUMAR_VEN.BOLETIM_PEDIDO_REFATURADO R, ZUMAR_VEN.CONTAINER CT\n"
         " WHERE B.SEQUENCIAL_PEDIDO = CT.SEQUENCIAL_PEDIDO\n"
         "   AND R.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
         "   AND NS.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO_REFATURADO\n"
         "   AND NS.SITUACAO = 'I'\n"
         "   AND CT.ID_INVOICE = :ID_INVOICE" +
         w;
}
constexpr const char* kColunasPesquisaNota =
    "NS.NOTA_SAIDA \"Número\", NS.SERIE \"Série\", NS.VALOR_TOTAL \"Valor Nota\",\n"
    "       CT.VALOR_TAXA_CAMBIO \"Valor Taxa Cambio\"";
constexpr const char* kColunasNota =
    "NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.SERIE, NS.VALOR_TOTAL,\n"
    "       TO_CHAR(NS.VALOR_TOTAL, 'fm9G999G999G999D99') VALOR_FORMATADO";

constexpr const char* kInvoiceNecessaria = "Invoice Precisa ser Informada. Por favor verifique!";

// What showing a link does to a control: read-only or editable, enabled or
// disabled, or leaves it as it is.
struct Estado {
  std::optional<bool> somenteLeitura;
  std::optional<bool> habilitado;
};
constexpr Estado X{};
constexpr Estado E{false, std::nullopt};
constexpr Estado L{true, std::nullopt};
constexpr Estado H{std::nullopt, true};
constexpr Estado D{std::nullopt, false};
constexpr Estado LD{true, false};
constexpr Estado EH{false, true};

struct EstadoControle {
  TControl* (*controle)(const Dialogo&);
  Estado inserindo;
  Estado aberto;
  Estado liquidado;
};
template <auto membro>
TControl* C(const Dialogo& d) {
  return d.*membro;
}
constexpr EstadoControle kEstados[] = {
    {C<&Dialogo::DBEdit1>, L, L, L},
    {C<&Dialogo::DBEdit2>, E, L, L},
    {C<&Dialogo::cxDBDateEdit1>, E, L, L},
    {C<&Dialogo::DBEdit3>, E, E, L},
    {C<&Dialogo::cxDBDateEdit2>, L, E, L},
    {C<&Dialogo::edtCotacao>, X, EH, LD},
    {C<&Dialogo::SpeedButton1>, X, D, D},
    {C<&Dialogo::SpeedButton2>, H, D, D},
    {C<&Dialogo::DBCheckBox1>, H, D, D},
    {C<&Dialogo::B_Grava>, H, H, D},
    {C<&Dialogo::B_DesfazLiquidacao>, D, D, H},
};

// What the integration switch enables or disables.
constexpr TControl* (*kIntegracao[])(const Dialogo&) = {
    C<&Dialogo::DBEdit1>,       C<&Dialogo::DBEdit2>,       C<&Dialogo::DBEdit3>,
    C<&Dialogo::cxDBDateEdit1>, C<&Dialogo::cxDBDateEdit2>, C<&Dialogo::SpeedButton1>,
    C<&Dialogo::SpeedButton2>,  C<&Dialogo::DBCheckBox1>,   C<&Dialogo::B_Novo>,
    C<&Dialogo::B_Grava>,       C<&Dialogo::edtCotacao>,
};

void Aplica(TControl* controle, const Estado& e) {
  if (e.somenteLeitura) {
    if (auto* edit = dynamic_cast<TCustomEdit*>(controle))
      edit->SetReadOnly(*e.somenteLeitura);
    else if (auto* cx = dynamic_cast<TcxCustomEdit*>(controle))
      cx->EditProperties().ReadOnly = *e.somenteLeitura;
  }
  if (e.habilitado) controle->SetEnabled(*e.habilitado);
}

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo, TWinControl* foco) {
  MessageDlg(mensagem, tipo, mbOK);
  if (foco != nullptr) Foca(foco);
  Abort();
}

}  // namespace

struct Dialogo::Dados {
  TQuery total{kDataBase};
  TDataSource dsTotal{&total};
  TQuery invoice{kDataBase};
  TQuery parametro{kDataBase};
  TQuery cotacao{kDataBase};
};

Dialogo::TF_MovimentoContratoCambioDetalhe(TComponent* AOwner)
    : TF_DetailGrid5(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_MovimentoContratoCambioDetalhe");
  SetCaption("Detalhes Movimento de Contratos de Câmbio");
  SetBounds(0, 0, 600, 360);
  Q_Total = &dados_->total;
  Q_Total->Name = "Q_Total";
  Q_Total->SQL.SetText(kSqlTotal);
  Q_Invoice = &dados_->invoice;
  Q_Invoice->Name = "Q_Invoice";
  Q_Invoice->SQL.SetText(kSqlInvoice);
  Q_Parametro = &dados_->parametro;
  Q_Parametro->Name = "Q_Parametro";
  Q_Parametro->SQL.SetText(kSqlParametro);
  Q_Cotacao = &dados_->cotacao;
  Q_Cotacao->Name = "Q_Cotacao";
  Q_Cotacao->SQL.SetText(kSqlCotacao);

  // Wide enough for its whole caption.
  B_DesfazLiquidacao = Cria<TSpeedButton>(this, ToolBar1, "B_DesfazLiquidacao", 0, 0, 120, 26);
  B_DesfazLiquidacao->SetCaption("&Desfaz Liquidação");
  B_DesfazLiquidacao->SetHint("Desfazer a Liquidação");

  auto edit = [this](const char* nome, const char* campo, int left, int top, int width) {
    TDBEdit* e = Cria<TDBEdit>(this, this, nome, left, top, width, 21);
    e->SetDataField(campo);
    return e;
  };
  auto texto = [this](const char* nome, const char* campo, int left, int top) {
    TDBText* t = Cria<TDBText>(this, this, nome, left, top, 300, 17);
    t->SetDataField(campo);
    return t;
  };
  auto botao = [this](const char* nome, int left, int top) {
    return Cria<TSpeedButton>(this, this, nome, left, top, 21, 21);
  };
  LabelCodigo = Legenda(this, this, "LabelCodigo", "Código", 8, 40);
  DBTextID_MOVIMENTO_CONTRATO_CAMBIO =
      texto("DBTextID_MOVIMENTO_CONTRATO_CAMBIO", "ID_MOVIMENTO_CONTRATO_CAMBIO", 8, 56);
  LabelEmpresa = Legenda(this, this, "LabelEmpresa", "Empresa", 120, 40);
  DBTextEMPRESA = texto("DBTextEMPRESA", "RAZAO_SOCIAL", 120, 56);
  LabelContrato = Legenda(this, this, "LabelContrato", "Contrato Cambio", 8, 80);
  DBEdit1 = edit("DBEdit1", "ID_CONTRATO_CAMBIO", 8, 96, 90);
  SpeedButton1 = botao("SpeedButton1", 100, 96);
  DBTextNUMERO_CONTRATO = texto("DBTextNUMERO_CONTRATO", "NUMERO_CONTRATO", 126, 100);
  LabelInvoice = Legenda(this, this, "LabelInvoice", "Invoice", 8, 122);
  DBEdit2 = edit("DBEdit2", "ID_INVOICE", 8, 138, 90);
  SpeedButton2 = botao("SpeedButton2", 100, 138);
  DBTextNUMERO_INVOICE = texto("DBTextNUMERO_INVOICE", "NUMERO_INVOICE", 126, 142);
  LabelDataVinculacao = Legenda(this, this, "LabelDataVinculacao", "Data Vinculação", 8, 164);
  cxDBDateEdit1 = Cria<TcxDBDateEdit>(this, this, "cxDBDateEdit1", 8, 180, 100, 21);
  cxDBDateEdit1->Properties.ShowTime = false;
  cxDBDateEdit1->DataBinding.SetDataField("DATA_MOVIMENTO");
  Label6 = Legenda(this, this, "Label6", "Valor", 120, 164);
  DBEdit3 = edit("DBEdit3", "VALOR", 120, 180, 120);
  DBCheckBox1 = Cria<TDBCheckBox>(this, this, "DBCheckBox1", 250, 180, 110, 21);
  DBCheckBox1->SetCaption("Adiantamento");
  DBCheckBox1->SetDataField("ADIANTAMENTO");
  DBCheckBox1->ValueChecked = "1";
  DBCheckBox1->ValueUnchecked = "0";
  LabelDataLiquidacao = Legenda(this, this, "LabelDataLiquidacao", "Data Liquidação", 8, 206);
  cxDBDateEdit2 = Cria<TcxDBDateEdit>(this, this, "cxDBDateEdit2", 8, 222, 100, 21);
  cxDBDateEdit2->Properties.ShowTime = false;
  cxDBDateEdit2->DataBinding.SetDataField("DATA_LIQUIDACAO");
  LabelCotacao = Legenda(this, this, "LabelCotacao", "Cotação", 120, 206);
  edtCotacao = edit("edtCotacao", "TAXA_CONVERSAO", 120, 222, 120);
  LabelNotaFiscal = Legenda(this, this, "LabelNotaFiscal", "Nota Fiscal", 8, 248);
  edtNotaFiscal = edit("edtNotaFiscal", "NOTA_SAIDA", 8, 264, 90);
  btnNotaFiscal = botao("btnNotaFiscal", 100, 264);
  DBTextDESC_NOTA_SAIDA = texto("DBTextDESC_NOTA_SAIDA", "DESC_NOTA_SAIDA", 126, 268);
  LabelSaldoContrato = Legenda(this, this, "LabelSaldoContrato", "Saldo a Vincular", 8, 292);
  DBTextVALOR_SALDO_CONTRATO = texto("DBTextVALOR_SALDO_CONTRATO", "VALOR_SALDO_CONTRATO", 8, 308);
  DBTextVALOR_SALDO_CONTRATO->SetDataSource(&dados_->dsTotal);
  LabelSaldoAplicacao =
      Legenda(this, this, "LabelSaldoAplicacao", "Saldo Financeiro Invoice", 200, 292);
  DBTextVALOR_SALDO_APLICACAO =
      texto("DBTextVALOR_SALDO_APLICACAO", "VALOR_SALDO_APLICACAO", 200, 308);
  DBTextVALOR_SALDO_APLICACAO->SetDataSource(&dados_->dsTotal);
  int ordem = 0;
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{DBEdit1, DBEdit2, cxDBDateEdit1, DBEdit3, DBCheckBox1,
                                           cxDBDateEdit2, edtCotacao, edtNotaFiscal})
    c->SetTabOrder(ordem++);
  SetActiveControl(DBEdit2);

  OnShow = [this](TObject* s) { FormShow(s); };
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  cxDBDateEdit1->OnExit = [this](TObject* s) { cxDBDateEdit1Exit(s); };
  cxDBDateEdit2->OnEnter = [this](TObject* s) { cxDBDateEdit2Enter(s); };
  cxDBDateEdit2->OnExit = [this](TObject* s) { cxDBDateEdit2Exit(s); };
  edtNotaFiscal->OnExit = [this](TObject* s) { edtNotaFiscalExit(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  btnNotaFiscal->OnClick = [this](TObject* s) { btnNotaFiscalClick(s); };
  SetButtonIcons(*this, {{"SpeedButton1", "edit-find"},
                         {"SpeedButton2", "edit-find"},
                         {"btnNotaFiscal", "edit-find"}});
  B_DesfazLiquidacao->OnClick = [this](TObject* s) { B_DesfazLiquidacaoClick(s); };
  for (TDBEdit* e : {DBEdit1, DBEdit2, edtNotaFiscal})
    e->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { EditKeyDown(s, k, sh); };
  Q_Total->AfterOpen = [](TDataSet& q) {
    for (const char* campo :
         {"VALOR_SALDO_FINANCEIRO", "VALOR_SALDO_CONTRATO", "VALOR_SALDO_APLICACAO"})
      q.FieldByName(campo).DisplayFormat = "##,###,##0.00";
    q.DataEvent(TDataEvent::deDataSetChange, nullptr, 0);
  };
}

Dialogo::~TF_MovimentoContratoCambioDetalhe() = default;

void Dialogo::LigaCarregador(TF_MovimentoContratoCambio& carregador) {
  carregador_ = &carregador;
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, edtCotacao, edtNotaFiscal})
    e->SetDataSource(carregador.DS_MainTable);
  for (TDBText* t : {DBTextID_MOVIMENTO_CONTRATO_CAMBIO, DBTextNUMERO_CONTRATO,
                     DBTextNUMERO_INVOICE, DBTextDESC_NOTA_SAIDA})
    t->SetDataSource(carregador.DS_MainTable);
  DBTextEMPRESA->SetDataSource(carregador.DS_Empresa);
  DBCheckBox1->SetDataSource(carregador.DS_MainTable);
  cxDBDateEdit1->DataBinding.SetDataSource(carregador.DS_MainTable);
  cxDBDateEdit2->DataBinding.SetDataSource(carregador.DS_MainTable);
}

TField& Dialogo::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

void Dialogo::Escreve(const char* nome, const Variant& valor) {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName(nome).SetValue(valor);
}

void Dialogo::ValorPeloCifra(const std::string& cifra) {
  Label6->SetCaption(cifra.empty() ? "Valor" : "Valor (" + cifra + ")");
}

void Dialogo::ReabreTotal() {
  TQuery& q = *Q_Total;
  q.Close();
  const TField& data = Campo("DATA_MOVIMENTO");
  const TDateTime dia =
      data.IsNull() || data.AsDateTime().value <= 0 ? GetDataServidor() : data.AsDateTime();
  q.ParamByName("ID_MOVIMENTO_CONTRATO_CAMBIO")
      .SetValue(Campo("ID_MOVIMENTO_CONTRATO_CAMBIO").Value());
  q.ParamByName("ID_INVOICE").SetValue(Campo("ID_INVOICE").Value());
  q.ParamByName("ID_CONTRATO_CAMBIO").SetValue(Campo("ID_CONTRATO_CAMBIO").Value());
  q.ParamByName("DATA_MOVIMENTO").DataType = ftDate;
  q.ParamByName("DATA_MOVIMENTO").SetValue(Variant(DateOf(dia)));
  q.Open();
}

void Dialogo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_Parametro->Close();
  Q_Parametro->ParamByName("codigo_empresa").SetValue(Campo("CODIGO_EMPRESA").Value());
  Q_Parametro->Open();
  const TField& liquidacao = Campo("DATA_LIQUIDACAO");
  oldDataLiquidacao = newDataLiquidacao =
      liquidacao.IsNull() ? TDateTime() : liquidacao.AsDateTime();
  ValorPeloCifra(Campo("CIFRA").AsString());
  // The rate of a settlement typed while changing a link is the contract
  // currency's: the contract's edit, which also reads it, stays closed then.
  codigo_indice = Campo("CODIGO_INDICE").AsFloat();

  const bool inserindo = MainTable->State() == dsInsert;
  const bool liquidado = !liquidacao.IsNull();
  if (inserindo) DBEdit1Exit(DBEdit1);
  for (const EstadoControle& e : kEstados)
    Aplica(e.controle(*this), inserindo ? e.inserindo : liquidado ? e.liquidado : e.aberto);

  ReabreTotal();

  bool permite = true;
  if (!Q_Parametro->IsEmpty() &&
      Q_Parametro->FieldByName("utiliza_integracao_osgt").AsInteger() != 0)
    permite = Q_Parametro->FieldByName("OSGT_PERMITE_EDITAR_CONTRATO").AsInteger() == 1;
  for (auto controle : kIntegracao) controle(*this)->SetEnabled(permite);
  Novo1->SetEnabled(permite);
  Grava1->SetEnabled(permite);
  if (permite) {
    const bool aberto = liquidacao.IsNull();
    for (TcxDBDateEdit* data : {cxDBDateEdit1, cxDBDateEdit2}) {
      data->SetEnabled(aberto);
      if (aberto) data->Properties.ReadOnly = false;
    }
  }
  // Undoing writes at once: it needs the right to change links.
  if (NO_Update) B_DesfazLiquidacao->SetEnabled(false);
}

void Dialogo::EditKeyDown(TObject* Sender, TKey& Key, TShiftState) {
  if (Key != VK_F3) return;
  const std::pair<TDBEdit*, TSpeedButton*> pares[] = {
      {DBEdit1, SpeedButton1}, {DBEdit2, SpeedButton2}, {edtNotaFiscal, btnNotaFiscal}};
  for (const auto& [edit, botao] : pares)
    if (edit == Sender && botao->Enabled()) botao->Click();
}

void Dialogo::PropoeValor(const char* saldoInvoice) {
  if (MainTable->State() != dsInsert) return;
  const TField& valor = Campo("VALOR");
  if (!valor.IsNull() && valor.AsFloat() != 0) return;
  const TField& invoice = Q_Total->FieldByName(saldoInvoice);
  const TField& contrato = Q_Total->FieldByName("VALOR_SALDO_CONTRATO");
  if (invoice.IsNull() || contrato.IsNull() || invoice.AsFloat() <= 0 || contrato.AsFloat() <= 0)
    return;
  Escreve("VALOR",
          Variant(contrato.AsFloat() > invoice.AsFloat() ? invoice.AsFloat() : contrato.AsFloat()));
}

void Dialogo::SpeedButton1Click(TObject*) {
  Foca(DBEdit1);
  const Variant escolha = F_PesquisaGlobal5->Open(
      kSqlPesquisaContrato, 1, 2, kContendo, pgWordSearch, "",
      {{"ID_MOVIMENTO_CONTRATO_CAMBIO", Campo("ID_MOVIMENTO_CONTRATO_CAMBIO").Value()},
       {"CODIGO_EMPRESA", carregador_->Q_Empresa->FieldByName("CODIGO_EMPRESA").Value()}});
  if (escolha.IsNullOrEmpty()) return;
  Escreve("ID_CONTRATO_CAMBIO", escolha);
  DBEdit1Exit(SpeedButton1);
}

void Dialogo::DBEdit1Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  if (!Campo("ID_CONTRATO_CAMBIO").IsNull()) {
    TQuery contrato(kDataBase);
    contrato.SQL.SetText(kSqlLeContrato);
    contrato.ParamByName("ID_CONTRATO_CAMBIO").SetValue(Campo("ID_CONTRATO_CAMBIO").Value());
    contrato.ParamByName("CODIGO_EMPRESA")
        .SetValue(carregador_->Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
    contrato.Open();
    if (contrato.IsEmpty()) {
      Escreve("NUMERO_CONTRATO", Variant::Null());
      ValorPeloCifra("");
      Recusa("Contrato Câmbio não localizado. Por favor verifique.", mtWarning, DBEdit1);
    }
    Escreve("NUMERO_CONTRATO", contrato.FieldByName("NUMERO_CONTRATO").Value());
    ValorPeloCifra(contrato.FieldByName("CIFRA").AsString());
    codigo_indice = contrato.FieldByName("CODIGO_INDICE").AsFloat();
  }
  ReabreTotal();
  PropoeValor("VALOR_SALDO_FINANCEIRO");
}

void Dialogo::SpeedButton2Click(TObject*) {
  Foca(DBEdit2);
  const Variant escolha = F_PesquisaGlobal5->Open(
      kSqlPesquisaInvoice, 1, 2, kContendo, pgWordSearch, "",
      {{"CODIGO_EMPRESA", carregador_->Q_Empresa->FieldByName("CODIGO_EMPRESA").Value()}});
  if (escolha.IsNullOrEmpty()) return;
  Escreve("ID_INVOICE", escolha);
  DBEdit2Exit(SpeedButton2);
}

void Dialogo::DBEdit2Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  TQuery& q = *Q_Invoice;
  q.Close();
  const TField& data = Campo("DATA_MOVIMENTO");
  q.ParamByName("ID_INVOICE").SetValue(Campo("ID_INVOICE").Value());
  q.ParamByName("ID_MOVIMENTO_CONTRATO_CAMBIO")
      .SetValue(Campo("ID_MOVIMENTO_CONTRATO_CAMBIO").Value());
  q.ParamByName("DATA").DataType = ftDate;
  q.ParamByName("DATA").SetValue(
      Variant(DateOf(data.IsNull() ? GetDataServidor() : data.AsDateTime())));
  q.ParamByName("OPERCAO").SetAsString(carregador_->OperacaoContrato);
  q.ParamByName("CADASTRO_INVOICE").SetAsInteger(0);
  q.Open();
  if (!q.IsEmpty() && q.FieldByName("SALDO").AsFloat() <= 0) {
    Escreve("NUMERO_INVOICE", Variant::Null());
    Recusa("A Invoice informada não possui saldo. Por favor verifique.", mtWarning, DBEdit2);
  }
  if (!Campo("ID_INVOICE").IsNull())
    Escreve("NUMERO_INVOICE",
            q.IsEmpty() ? Variant::Null() : q.FieldByName("NUMERO_INVOICE").Value());
  ReabreTotal();
  PropoeValor("VALOR_SALDO_APLICACAO");
}

void Dialogo::cxDBDateEdit1Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  ReabreTotal();
}

void Dialogo::cxDBDateEdit2Enter(TObject*) {
  const TField& data = Campo("DATA_LIQUIDACAO");
  oldDataLiquidacao = data.IsNull() ? TDateTime() : DateOf(data.AsDateTime());
}

void Dialogo::cxDBDateEdit2Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  const TField& data = Campo("DATA_LIQUIDACAO");
  newDataLiquidacao = data.IsNull() ? TDateTime() : DateOf(data.AsDateTime());
  const std::string texto = cxDBDateEdit2->Text();
  if (texto.empty() || texto == "00/00/0000" || texto == "31/12/2000" || data.IsNull()) return;
  TQuery& q = *Q_Cotacao;
  q.Close();
  q.ParamByName("INDICE").SetAsFloat(codigo_indice);
  q.ParamByName("DATA_LIQUIDACAO").DataType = ftDate;
  q.ParamByName("DATA_LIQUIDACAO").SetValue(Variant(newDataLiquidacao));
  q.Open();
  if (!q.IsEmpty()) Escreve("TAXA_CONVERSAO", q.FieldByName("VALOR").Value());
}

void Dialogo::btnNotaFiscalClick(TObject*) {
  if (!Campo("ID_INVOICE").IsNull() && Campo("ID_INVOICE").AsFloat() != 0) {
    Foca(edtNotaFiscal);
    const Variant escolha =
        F_PesquisaGlobal5->Open(SqlNotas(kColunasPesquisaNota, ""), 1, 2, kContendo, pgWordSearch,
                                "", {{"ID_INVOICE", Campo("ID_INVOICE").Value()}});
    if (escolha.IsNullOrEmpty()) return;
    Escreve("NOTA_SAIDA", escolha);
    edtNotaFiscalExit(btnNotaFiscal);
    return;
  }
  MessageDlg(kInvoiceNecessaria, mtWarning, mbOK);
  Escreve("NOTA_SAIDA", Variant::Null());
  Escreve("DESC_NOTA_SAIDA", Variant::Null());
}

bool Dialogo::LeNotaFiscal(bool valorFormatado) {
  TQuery nota(kDataBase);
  nota.SQL.SetText(SqlNotas(kColunasNota, "\n   AND NS.NOTA_SAIDA = :NOTA_SAIDA"));
  nota.ParamByName("ID_INVOICE").SetValue(Campo("ID_INVOICE").Value());
  nota.ParamByName("NOTA_SAIDA").SetValue(Campo("NOTA_SAIDA").Value());
  nota.Open();
  if (nota.IsEmpty()) return false;
  const std::string valor = valorFormatado ? nota.FieldByName("VALOR_FORMATADO").AsString()
                                           : nota.FieldByName("VALOR_TOTAL").AsString();
  Escreve("SEQUENCIAL_NOTA_SAIDA", nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  Escreve("DESC_NOTA_SAIDA",
          Variant("NF: " + nota.FieldByName("NOTA_SAIDA").AsString() +
                  " Serie: " + nota.FieldByName("SERIE").AsString() + " Valor: " + valor));
  return true;
}

void Dialogo::edtNotaFiscalExit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  if (Campo("ID_INVOICE").IsNull() || Campo("ID_INVOICE").AsFloat() == 0) {
    if (Campo("NOTA_SAIDA").IsNull()) return;
    MessageDlg(kInvoiceNecessaria, mtWarning, mbOK);
    Escreve("NOTA_SAIDA", Variant::Null());
    Escreve("DESC_NOTA_SAIDA", Variant::Null());
    return;
  }
  if (Campo("NOTA_SAIDA").IsNull()) {
    Escreve("DESC_NOTA_SAIDA", Variant::Null());
    return;
  }
  if (LeNotaFiscal(true)) return;
  MessageDlg("Nota Fiscal não localizada. Por favor verifique.", mtWarning, mbOK);
  Escreve("NOTA_SAIDA", Variant::Null());
  Escreve("DESC_NOTA_SAIDA", Variant::Null());
}

void Dialogo::B_DesfazLiquidacaoClick(TObject*) {
  if (B_DesfazLiquidacao->Enabled()) DesfazLiquidacao();
}

void Dialogo::DesfazLiquidacao() {
  ExigeDireito(NO_Update, kSemDireitoAlterar);
  if (MessageDlg("Deseja Desfazer a Liquidação do Movimento de Contrato de Câmbio?", mtConfirmation,
                 mbYesNo) != mrYes)
    return;
  TQuery& m = *MainTable;
  try {
    if (m.State() == dsBrowse) m.Edit();
    m.FieldByName("DATA_LIQUIDACAO").Clear();
    m.FieldByName("TAXA_CONVERSAO").Clear();
    m.Post();
    m.ApplyUpdates();
    m.CommitUpdates();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    // The link stays as stored: the settlement shows again and can still be undone.
    if (m.State() != dsBrowse) m.Cancel();
    m.CancelUpdates();
    B_DesfazLiquidacao->SetEnabled(true);
    MessageDlg(std::string("Falha ao Desfazer a Liquidação! ") + "\n" + "Erro: " + e.Message(),
               mtError, mbOK);
    return;
  }
  m.Edit();
  oldDataLiquidacao = newDataLiquidacao = TDateTime();
  for (TcxDBDateEdit* data : {cxDBDateEdit1, cxDBDateEdit2}) {
    data->SetEnabled(true);
    data->Properties.ReadOnly = false;
  }
  DBEdit3->SetReadOnly(false);
  edtCotacao->SetReadOnly(false);
  edtCotacao->SetEnabled(true);
  B_DesfazLiquidacao->SetEnabled(false);
}

}  // namespace zumar
