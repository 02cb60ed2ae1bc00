#include "payorders/U_OrdemPagamentoDetalhe.h"

#include <string>
#include <string_view>
#include <type_traits>

#include "framework/Forms/BarraFerramentas.h"
#include "framework/U_ZUMAR.h"
#include "payorders/Codigos.h"
#include "payorders/Componentes.h"
#include "payorders/Instrucoes.h"
#include "payorders/InstrucoesVinculos.h"
#include "payorders/U_OrdemPagamento.h"
#include "payorders/U_OrdemPagamentoDetalheItem.h"
#include "payorders/U_OrdemPagamentoDetalheMovimento.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

namespace {

using namespace componentes;

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr int kAlturaDados = 172;

struct ColunaGrade {
  TcxGridColumn* TF_OrdemPagamentoDetalhe::*membro;
  const char* campo;
  const char* titulo;
  int largura;
  bool visivel;
};

constexpr ColunaGrade kColunasItem[] = {
    {&TF_OrdemPagamentoDetalhe::cxGridItemDBTVID_ORDEM_VENDA, "ID_ORDEM_VENDA", "Ordem de Venda",
     120, true},
    {&TF_OrdemPagamentoDetalhe::cxGridItemDBTVNUMERO_INVOICE, "NUMERO_INVOICE", "Invoice", 120,
     true},
    {&TF_OrdemPagamentoDetalhe::cxGridItemDBTVVALOR_VINCULADO, "VALOR_VINCULADO", "Valor Vinculado",
     130, true},
    {&TF_OrdemPagamentoDetalhe::cxGridItemDBTVDESCRICAO_TIPO, "DESCRICAO_TIPO", "Classe", 120,
     true},
};

using D = TF_OrdemPagamentoDetalhe;
constexpr ColunaGrade kColunasMovimento[] = {
    {&D::view_OrdemPagamentoMovimentoID_ORDEM_VENDA, "ID_ORDEM_VENDA", "Ordem de Venda", 111, true},
    {&D::view_OrdemPagamentoMovimentoNUMERO_INVOICE, "NUMERO_INVOICE", "Invoice", 84, true},
    {&D::view_OrdemPagamentoMovimentoVALOR, "VALOR", "Valor", 112, true},
    {&D::view_OrdemPagamentoMovimentoDESC_TIPO_ESPECIE, "DESC_TIPO_ESPECIE", "Tipo", 86, true},
    {&D::view_OrdemPagamentoMovimentoCODIGO_CONTA_CONTABIL, "CODIGO_CONTA_CONTABIL",
     "Conta Contábil", 110, true},
    {&D::view_OrdemPagamentoMovimentoDESCRICAO_CONTA_CONTABIL, "DESCRICAO_CONTA_CONTABIL",
     "Descrição", 140, true},
    {&D::view_OrdemPagamentoMovimentoCODIGO_HISTORICO, "CODIGO_HISTORICO", "Histórico", 85, true},
    {&D::view_OrdemPagamentoMovimentoDESCRICAO_HISTORICO, "DESCRICAO_HISTORICO", "Descrição", 191,
     true},
    {&D::view_OrdemPagamentoMovimentoID_ORDEM_PAGAMENTO_MOVIMENTO, "ID_ORDEM_PAGAMENTO_MOVIMENTO",
     "ID_ORDEM_PAGAMENTO_MOVIMENTO", 64, false},
    {&D::view_OrdemPagamentoMovimentoID_ORDEM_PAGAMENTO, "ID_ORDEM_PAGAMENTO", "ID_ORDEM_PAGAMENTO",
     64, false},
    {&D::view_OrdemPagamentoMovimentoID_INVOICE, "ID_INVOICE", "ID_INVOICE", 64, false},
    {&D::view_OrdemPagamentoMovimentoSEQUENCIAL_MOVIMENTO_BANCARIO, "SEQUENCIAL_MOVIMENTO_BANCARIO",
     "SEQUENCIAL_MOVIMENTO_BANCARIO", 64, false},
    {&D::view_OrdemPagamentoMovimentoTIPO, "TIPO", "TIPO", 64, false},
    {&D::view_OrdemPagamentoMovimentoDESCRICAO_ORDEM_VENDA, "DESCRICAO_ORDEM_VENDA",
     "DESCRICAO_ORDEM_VENDA", 64, false},
    {&D::view_OrdemPagamentoMovimentoTOTAL_VALOR, "TOTAL_VALOR", "TOTAL_VALOR", 64, false},
};

template <std::size_t N>
void CriaColunas(D& form, TcxGridDBTableView& visao, const std::string& prefixo,
                 const ColunaGrade (&colunas)[N]) {
  for (const ColunaGrade& c : colunas) {
    TcxGridColumn* coluna = visao.CreateColumn();
    coluna->SetName(prefixo + c.campo);
    coluna->FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->Width = c.largura;
    coluna->Visible = c.visivel;
    form.*c.membro = coluna;
  }
}

// The picture each kind of row button shows, by the start of its hint.
const char* IconeDoBotao(std::string_view dica) {
  if (dica.starts_with("Inclui")) return "list-add";
  if (dica.starts_with("Altera")) return "document-edit";
  return "edit-delete";
}

TSpeedButton* Botao(TComponent* dono, TWinControl* pai, const char* nome, const char* dica,
                    int top) {
  auto* b = Cria<TSpeedButton>(dono, pai, nome, 4, top, 23, 22);
  b->SetHint(dica);
  b->Glyph().LoadFromBytes(ThemeIcon(IconeDoBotao(dica)));
  b->SetShowHint(true);
  return b;
}

TF_OrdemPagamento& ListaDona(TComponent* owner) {
  auto* lista = dynamic_cast<TF_OrdemPagamento*>(owner);
  if (lista == nullptr)
    throw Exception("Os detalhes da Ordem de Pagamento pertencem a uma lista de ordens.");
  return *lista;
}

}  // namespace

struct TF_OrdemPagamentoDetalhe::Consultas {
  TQuery itens{kDataBase};
  TUpdateSQL updItens;
  TDataSource dsItens{&itens};
  TQuery movimentos{kDataBase};
  TUpdateSQL updMovimentos;
  TDataSource dsMovimentos{&movimentos};
  TQuery validaOrdemVenda{kDataBase};
};

TF_OrdemPagamentoDetalhe::TF_OrdemPagamentoDetalhe(TComponent* AOwner)
    : TF_DetailGrid5(AOwner), consultas_(std::make_unique<Consultas>()) {
  TF_OrdemPagamento& lista = ListaDona(AOwner);
  TDataSource* ordem = lista.DS_MainTable;
  SetName("F_OrdemPagamentoDetalhe");
  SetCaption("Detalhes Ordem de Pagamento");
  SetBounds(0, 0, 780, 480);

  Q_OrdemPagamentoItem = &consultas_->itens;
  Q_OrdemPagamentoItem->Name = "Q_OrdemPagamentoItem";
  UPD_OrdemPagamentoItem = &consultas_->updItens;
  DS_OrdemPagamentoItem = &consultas_->dsItens;
  Q_OrdemPagamentoItem->SQL.SetText(std::string(ordens::kItens));
  UPD_OrdemPagamentoItem->InsertSQL.SetText(std::string(ordens::kInsereItem));
  UPD_OrdemPagamentoItem->ModifySQL.SetText(std::string(ordens::kAlteraItem));
  UPD_OrdemPagamentoItem->DeleteSQL.SetText(std::string(ordens::kExcluiItem));
  Q_OrdemPagamentoItem->CachedUpdates = true;
  Q_OrdemPagamentoItem->UpdateObject = UPD_OrdemPagamentoItem;
  Q_OrdemPagamentoItem->AfterOpen = [this](TDataSet& d) { Q_OrdemPagamentoItemAfterOpen(d); };
  Q_OrdemPagamentoItem->AfterInsert = [this](TDataSet& d) { Q_OrdemPagamentoItemAfterInsert(d); };
  Q_OrdemPagamentoItem->BeforePost = [this](TDataSet& d) { Q_OrdemPagamentoItemBeforePost(d); };
  Q_OrdemPagamentoItem->AfterPost = [this](TDataSet& d) { Q_OrdemPagamentoItemAfterPost(d); };
  Q_OrdemPagamentoItem->BeforeDelete = [this](TDataSet& d) { Q_OrdemPagamentoItemBeforeDelete(d); };

  Q_OrdemPagamentoMovimento = &consultas_->movimentos;
  Q_OrdemPagamentoMovimento->Name = "Q_OrdemPagamentoMovimento";
  UPD_OrdemPagamentoMovimento = &consultas_->updMovimentos;
  DS_OrdemPagamentoMovimento = &consultas_->dsMovimentos;
  Q_OrdemPagamentoMovimento->SQL.SetText(std::string(ordens::kMovimentos));
  UPD_OrdemPagamentoMovimento->InsertSQL.SetText(std::string(ordens::kInsereMovimento));
  UPD_OrdemPagamentoMovimento->ModifySQL.SetText(std::string(ordens::kAlteraMovimento));
  UPD_OrdemPagamentoMovimento->DeleteSQL.SetText(std::string(ordens::kExcluiMovimento));
  Q_OrdemPagamentoMovimento->CachedUpdates = true;
  Q_OrdemPagamentoMovimento->UpdateObject = UPD_OrdemPagamentoMovimento;
  Q_OrdemPagamentoMovimento->AfterOpen = [this](TDataSet& d) {
    Q_OrdemPagamentoMovimentoAfterOpen(d);
  };
  Q_OrdemPagamentoMovimento->AfterInsert = [this](TDataSet& d) {
    Q_OrdemPagamentoMovimentoAfterInsert(d);
  };
  Q_OrdemPagamentoMovimento->BeforePost = [this](TDataSet& d) {
    Q_OrdemPagamentoMovimentoBeforePost(d);
  };

  Q_ValidaOrdemVenda = &consultas_->validaOrdemVenda;
  Q_ValidaOrdemVenda->Name = "Q_ValidaOrdemVenda";
  Q_ValidaOrdemVenda->SQL.SetText(std::string(ordens::kValidaOrdemVenda));

  // Header: number, date and bank on top, the account below, then currency
  // and value; the totals at the right.
  pnlDados = Painel(this, this, "pnlDados", alTop, kAlturaDados);
  pnlDadosRigth = Painel(this, pnlDados, "pnlDadosRigth", alRight, 220);
  pnlDadosGeral = Painel(this, pnlDados, "pnlDadosGeral", alClient, 0);
  pnlDadosTop = Painel(this, pnlDadosGeral, "pnlDadosTop", alTop, 90);
  lblNumero = Legenda(this, pnlDadosTop, "lblNumero", "Número", 8, 8);
  edtNumero =
      Campo<TDBEdit>(this, pnlDadosTop, ordem, "edtNumero", "NUMERO_ORDEM_PAGAMENTO", 8, 24, 100);
  edtNumero->SetTabOrder(0);
  lblData = Legenda(this, pnlDadosTop, "lblData", "Data", 116, 8);
  edtData = Campo<TDBDateEdit>(this, pnlDadosTop, ordem, "edtData", "DATA", 116, 24, 100);
  edtData->SetTabOrder(1);
  lblBancoRecebedor = Legenda(this, pnlDadosTop, "lblBancoRecebedor", "Banco Recebedor", 8, 48);
  edtBancoRecebedor = Pesquisavel<TDBEditCodigo>(
      this, pnlDadosTop, ordem, "edtBancoRecebedor", "CODIGO_BANCO", 8, 64, 60, btnBancoRecebedor,
      "btnBancoRecebedor", txtBancoRecebedor, "txtBancoRecebedor", "DESCRICAO_BANCO", 400);
  edtBancoRecebedor->SetTabOrder(2);

  pnlContaCorrente = Painel(this, pnlDadosGeral, "pnlContaCorrente", alTop, 25);
  pnlContaCorrente->SetTop(90);
  lblContaCorrente = Legenda(this, pnlContaCorrente, "lblContaCorrente", "Conta Corrente", 8, 6);
  edtContaCorente =
      Pesquisavel<TDBEdit>(this, pnlContaCorrente, ordem, "edtContaCorente", "NUMERO_CONTA", 88, 2,
                           100, btnContaCorrente, "btnContaCorrente", txtContaCorrente,
                           "txtContaCorrente", "NOME_CONTA_CORRENTE", 300);
  edtContaCorente->SetTabOrder(0);

  pnlDadosClient = Painel(this, pnlDadosGeral, "pnlDadosClient", alClient, 0);
  lblMoeda = Legenda(this, pnlDadosClient, "lblMoeda", "Moeda", 8, 4);
  edtMoeda = Pesquisavel<TDBEditCodigo>(this, pnlDadosClient, ordem, "edtMoeda", "CODIGO_INDICE", 8,
                                        20, 60, btnMoeda, "btnMoeda", txtMoeda, "txtMoeda",
                                        "DESCRICAO_INDICE", 250);
  edtMoeda->SetTabOrder(0);
  lblValor = Legenda(this, pnlDadosClient, "lblValor", "Valor", 360, 4);
  edtValor = Campo<TDBEdit>(this, pnlDadosClient, ordem, "edtValor", "VALOR", 360, 20, 120);
  edtValor->SetTabOrder(1);

  gbValores = Cria<TGroupBox>(this, pnlDadosRigth, "gbValores", 4, 4, 210, 110);
  gbValores->SetCaption(" Valores ");
  struct Valor {
    TLabel* D::*legenda;
    TDBText* D::*texto;
    const char* nomeLegenda;
    const char* nomeTexto;
    const char* titulo;
    const char* campo;
  };
  static constexpr Valor kValores[] = {
      {&D::lblTotal, &D::txtTotal, "lblTotal", "txtTotal", "Total", "VALOR"},
      {&D::lblVinculado, &D::txtVinculado, "lblVinculado", "txtVinculado", "Vinculado",
       "VALOR_VINCULADO"},
      {&D::lblSaldo, &D::txtSaldo, "lblSaldo", "txtSaldo", "Saldo", "VALOR_SALDO"},
  };
  int topo = 20;
  for (const Valor& v : kValores) {
    this->*v.legenda = Legenda(this, gbValores, v.nomeLegenda, v.titulo, 8, topo);
    TDBText* texto = Campo<TDBText>(this, gbValores, ordem, v.nomeTexto, v.campo, 80, topo, 120);
    texto->SetAlignment(taRightJustify);
    texto->SetAutoSize(false);
    this->*v.texto = texto;
    topo += 28;
  }

  // The two tabs.
  pgItensOrdemPagamento = Create<TPageControl>(this);
  pgItensOrdemPagamento->SetName("pgItensOrdemPagamento");
  pgItensOrdemPagamento->SetParent(this);
  pgItensOrdemPagamento->SetAlign(alClient);
  tabItensVinculados = Create<TTabSheet>(this);
  tabItensVinculados->SetName("tabItensVinculados");
  tabItensVinculados->SetCaption("Itens Vinculados");
  tabItensVinculados->SetPageControl(pgItensOrdemPagamento);
  auto* botoesItem = Painel(this, tabItensVinculados, "pnlBotoesItem", alLeft, 31);
  B_Adiciona = Botao(this, botoesItem, "B_Adiciona", "Inclui Itens Vinclulados", 4);
  B_Altera = Botao(this, botoesItem, "B_Altera", "Altera Itens Vinculados", 28);
  B_Exclui = Botao(this, botoesItem, "B_Exclui", "Exclui Itens Vinculados", 52);
  cxGridItem = Create<TcxGrid>(this);
  cxGridItem->SetName("cxGridItem");
  cxGridItem->SetParent(tabItensVinculados);
  cxGridItem->SetAlign(alClient);
  cxGridItem->SetPopupMenu(PopupMenu2);
  cxGridItemDBTV = Create<TcxGridDBTableView>(this);
  cxGridItemDBTV->SetName("cxGridItemDBTV");
  cxGridItemDBTV->DBDataController().SetDataSource(DS_OrdemPagamentoItem);
  cxGridItemDBTV->OptionsData = {.Editing = false, .Inserting = false, .Deleting = false};
  cxGridItemDBTV->OptionsView.Footer = true;
  cxGridItemDBTV->OptionsView.GroupByBox = false;
  CriaColunas(*this, *cxGridItemDBTV, "cxGridItemDBTV", kColunasItem);
  cxGridItemDBTVVALOR_VINCULADO->Properties.DisplayFormat = kFormatoValor;
  cxGridItemDBTVVALOR_VINCULADO->Summary = {.FooterKind = skSum, .FooterFormat = kFormatoValor};
  cxGridItemDBTV->DataController().FooterSummaryItems().push_back(
      {.Column = cxGridItemDBTVVALOR_VINCULADO, .Kind = skSum, .Format = kFormatoValor});
  AplicaEstilo(*cxGridItemDBTV, lista.Default);
  cxGridItem->AddLevel(cxGridItemDBTV);

  tabDespesasFinanceiras = Create<TTabSheet>(this);
  tabDespesasFinanceiras->SetName("tabDespesasFinanceiras");
  tabDespesasFinanceiras->SetCaption("Movimentação Financeira");
  tabDespesasFinanceiras->SetPageControl(pgItensOrdemPagamento);
  auto* botoesMovimento = Painel(this, tabDespesasFinanceiras, "pnlBotoesMovimento", alLeft, 31);
  B_Adiciona_Despesa =
      Botao(this, botoesMovimento, "B_Adiciona_Despesa", "Inclui Movimentação Financeira", 4);
  B_Altera_Despesa =
      Botao(this, botoesMovimento, "B_Altera_Despesa", "Altera Movimentação Financeira", 28);
  B_Exclui_Despesa =
      Botao(this, botoesMovimento, "B_Exclui_Despesa", "Exclui Movimentação Financeira", 52);
  pnlTotal = Painel(this, tabDespesasFinanceiras, "pnlTotal", alBottom, 30);
  lblCreditos = Legenda(this, pnlTotal, "lblCreditos", "Total Créditos", 8, 8);
  edtTotalCreditos = Campo<TDBEdit>(this, pnlTotal, ordem, "edtTotalCreditos",
                                    "TOTAL_MOVIMENTOS_CREDITOS", 130, 4, 120);
  lblDebitos = Legenda(this, pnlTotal, "lblDebitos", "Total Débitos", 270, 8);
  edtTotalDebitos = Campo<TDBEdit>(this, pnlTotal, ordem, "edtTotalDebitos",
                                   "TOTAL_MOVIMENTOS_DEBITOS", 390, 4, 120);
  for (TDBEdit* total : {edtTotalCreditos, edtTotalDebitos}) {
    total->SetReadOnly(true);
    total->SetTabStop(false);
    total->SetColor(clBtnFace);
  }
  grd_OrdemPagamentoMovimento = Create<TcxGrid>(this);
  grd_OrdemPagamentoMovimento->SetName("grd_OrdemPagamentoMovimento");
  grd_OrdemPagamentoMovimento->SetParent(tabDespesasFinanceiras);
  grd_OrdemPagamentoMovimento->SetAlign(alClient);
  // The movement grid has a menu of its own: the base's acts on items.
  PopupMenuMovimento = Create<TPopupMenu>(this);
  PopupMenuMovimento->SetName("PopupMenuMovimento");
  AdicionaMovimento1 =
      CriaItem(this, PopupMenuMovimento, "AdicionaMovimento1", "&Adiciona", "Insert");
  ModificaMovimento1 =
      CriaItem(this, PopupMenuMovimento, "ModificaMovimento1", "&Modifica", "Enter");
  ExcluiMovimento1 = CriaItem(this, PopupMenuMovimento, "ExcluiMovimento1", "&Exclui", "Ctrl+Del");
  grd_OrdemPagamentoMovimento->SetPopupMenu(PopupMenuMovimento);
  view_OrdemPagamentoMovimento = Create<TcxGridDBTableView>(this);
  view_OrdemPagamentoMovimento->SetName("view_OrdemPagamentoMovimento");
  view_OrdemPagamentoMovimento->DBDataController().SetDataSource(DS_OrdemPagamentoMovimento);
  view_OrdemPagamentoMovimento->OptionsData = {
      .Editing = false, .Inserting = false, .Deleting = false};
  view_OrdemPagamentoMovimento->OptionsView.Footer = true;
  view_OrdemPagamentoMovimento->OptionsView.GroupByBox = false;
  CriaColunas(*this, *view_OrdemPagamentoMovimento, "view_OrdemPagamentoMovimento",
              kColunasMovimento);
  view_OrdemPagamentoMovimentoVALOR->Properties.DisplayFormat = kFormatoValor;
  AplicaEstilo(*view_OrdemPagamentoMovimento, lista.Default);
  grd_OrdemPagamentoMovimento->AddLevel(view_OrdemPagamentoMovimento);
  pgItensOrdemPagamento->SetActivePage(tabItensVinculados);

  edtBancoRecebedor->OnExit = [this](TObject* s) { edtBancoRecebedorExit(s); };
  edtBancoRecebedor->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    edtBancoRecebedorKeyDown(s, k, sh);
  };
  btnBancoRecebedor->OnClick = [this](TObject* s) { btnBancoRecebedorClick(s); };
  edtMoeda->OnExit = [this](TObject* s) { edtMoedaExit(s); };
  btnMoeda->OnClick = [this](TObject* s) { btnMoedaClick(s); };
  edtValor->OnExit = [this](TObject* s) { edtValorExit(s); };
  edtContaCorente->OnChange = [this](TObject* s) { edtContaCorenteChange(s); };
  edtContaCorente->OnExit = [this](TObject* s) { edtContaCorenteExit(s); };
  edtContaCorente->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    edtContaCorenteKeyDown(s, k, sh);
  };
  btnContaCorrente->OnClick = [this](TObject* s) { btnContaCorrenteClick(s); };
  B_Adiciona->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  cxGridItemDBTV->OnDblClick = [this](TObject* s) { cxGridItemDBTVCellDblClick(s); };
  Adiciona1->OnClick = [this](TObject* s) { B_AdicionaClick(s); };
  Exclui1->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Adiciona_Despesa->OnClick = [this](TObject* s) { B_Adiciona_DespesaClick(s); };
  B_Altera_Despesa->OnClick = [this](TObject* s) { B_Altera_DespesaClick(s); };
  B_Exclui_Despesa->OnClick = [this](TObject* s) { B_Exclui_DespesaClick(s); };
  view_OrdemPagamentoMovimento->OnDblClick = [this](TObject* s) {
    view_OrdemPagamentoMovimentoCellDblClick(s);
  };
  AdicionaMovimento1->OnClick = [this](TObject* s) { B_Adiciona_DespesaClick(s); };
  ExcluiMovimento1->OnClick = [this](TObject* s) { B_Exclui_DespesaClick(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
  SetActiveControl(edtNumero);
}

TF_OrdemPagamentoDetalhe::~TF_OrdemPagamentoDetalhe() {
  // The queries go with the form: their handlers must not reach it any more.
  for (TQuery* q : {Q_OrdemPagamentoItem, Q_OrdemPagamentoMovimento}) {
    q->AfterOpen = nullptr;
    q->AfterInsert = nullptr;
    q->BeforePost = nullptr;
    q->AfterPost = nullptr;
    q->BeforeDelete = nullptr;
  }
}

TF_OrdemPagamento& TF_OrdemPagamentoDetalhe::Lista() const {
  return ListaDona(Owner());
}

TQuery& TF_OrdemPagamentoDetalhe::Ordem() const {
  return *Lista().MainTable;
}

double TF_OrdemPagamentoDetalhe::EmpresaSelecionada() const {
  TQuery& empresas = *Lista().Q_Empresa;
  if (!empresas.Active() || empresas.IsEmpty()) return 0;
  const TField& codigo = empresas.FieldByName("CODIGO_EMPRESA");
  return codigo.IsNull() ? 0 : codigo.AsFloat();
}

void TF_OrdemPagamentoDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  F_OrdemPagamentoDetalheItem = Create<TF_OrdemPagamentoDetalheItem>(this);
  F_OrdemPagamentoDetalheMovimento = Create<TF_OrdemPagamentoDetalheMovimento>(this);
}

void TF_OrdemPagamentoDetalhe::FormDestroy(TObject*) {
  Free(F_OrdemPagamentoDetalheItem);
  F_OrdemPagamentoDetalheItem = nullptr;
  Free(F_OrdemPagamentoDetalheMovimento);
  F_OrdemPagamentoDetalheMovimento = nullptr;
}

void TF_OrdemPagamentoDetalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // A showing that may save gives back what a read-only one disabled (the
  // item and movement buttons among them).
  if (!SaveObjectsNow) SavedObjects.Restaura();
  const double idOrdem = Ordem().FieldByName("ID_ORDEM_PAGAMENTO").AsFloat();
  Q_OrdemPagamentoItem->Close();
  Q_OrdemPagamentoItem->ParamByName("ID_ORDEM_PAGAMENTO").SetAsFloat(idOrdem);
  Q_OrdemPagamentoItem->Open();

  TQuery controle(kDataBase);
  controle.SQL.SetText(std::string(ordens::kControleFinanceiro));
  TQuery& empresas = *Lista().Q_Empresa;
  const Variant empresa = empresas.Active() && !empresas.IsEmpty()
                              ? empresas.FieldByName("CODIGO_EMPRESA").Value()
                              : Variant::Null();
  if (empresa.IsNullOrEmpty())
    controle.ParamByName("CODIGO_EMPRESA").Clear();
  else
    controle.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa.AsFloat());
  controle.Open();
  vAtivaControleFinanceiroNaOrdemPagamento =
      !controle.IsEmpty() && controle.Fields(0).AsInteger() == 1;

  pgItensOrdemPagamento->SetActivePageIndex(0);
  tabDespesasFinanceiras->SetTabVisible(vAtivaControleFinanceiroNaOrdemPagamento);
  PesquisarConta = false;

  const Variant local = GetConfiguracao("UTILIZA_EMPRESA_LOCAL");
  nUtilizaEmpresaLocal = local.IsNullOrEmpty() ? 0 : local.AsInteger();

  pnlContaCorrente->SetVisible(vAtivaControleFinanceiroNaOrdemPagamento);
  pnlDados->SetHeight(kAlturaDados);
  if (vAtivaControleFinanceiroNaOrdemPagamento) {
    Q_OrdemPagamentoMovimento->Close();
    Q_OrdemPagamentoMovimento->ParamByName("ID_ORDEM_PAGAMENTO").SetAsFloat(idOrdem);
    Q_OrdemPagamentoMovimento->Open();
  } else {
    pnlDados->SetHeight(pnlDados->Height() - pnlContaCorrente->Height());
  }
  AtualizaLegendas();
}

}  // namespace zumar
