#include "payorders/U_OrdemPagamento.h"

#include <string>

#include "framework/Forms/NomeLivre.h"
#include "framework/Forms/ReleLinha.h"
#include "framework/U_ZUMAR.h"
#include "payorders/Instrucoes.h"
#include "payorders/U_OrdemPagamentoDetalhe.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

constexpr const char* kFormatoValor = "##,###,##0.00";
constexpr const char* kSemEmpresa =
    "Atenção! Selecione a Empresa da Ordem de Pagamento. Por favor verifique";
constexpr const char* kOrdemComVinculos =
    "Registro relacionado a outros cadastros. Operação não permitida.";

struct Coluna {
  TcxGridColumn* TF_OrdemPagamento::*membro;
  const char* campo;
  const char* titulo;
  int banda;
  int largura;
};

constexpr Coluna kColunas[] = {
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVDATA, "DATA", "Data", 0, 82},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVNUMERO_ORDEM_PAGAMENTO, "NUMERO_ORDEM_PAGAMENTO",
     "Número", 0, 86},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVCODIGO_BANCO, "CODIGO_BANCO", "Banco Recebedor", 0,
     142},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVDESCRICAO_BANCO, "DESCRICAO_BANCO", "Nome", 0, 274},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVDESCRICAO_INDICE, "DESCRICAO_INDICE", "Moeda", 0, 132},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVVALOR, "VALOR", "Total", 1, 70},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVVALOR_VINCULADO, "VALOR_VINCULADO", "Vinculado", 1,
     71},
    {&TF_OrdemPagamento::cxGridPrincipalDBBTVVALOR_SALDO, "VALOR_SALDO", "Saldo", 1, 70},
};

constexpr const char* kCamposValor[] = {"VALOR", "VALOR_VINCULADO", "VALOR_SALDO",
                                        "TOTAL_MOVIMENTOS_CREDITOS", "TOTAL_MOVIMENTOS_DEBITOS"};

}  // namespace

struct TF_OrdemPagamento::Componentes {
  TQuery empresas{kDataBase};
  TDataSource dsEmpresas{&empresas};
};

TF_OrdemPagamento::TF_OrdemPagamento(TComponent* AOwner)
    : TF_EntryGrid5(AOwner), componentes_(std::make_unique<Componentes>()) {
  // A second list beside the first takes the next free name.
  SetName(NomeLivre(AOwner, "F_OrdemPagamento"));
  SetCaption("Ordem de Pagamento");
  SetBounds(0, 0, 900, 500);

  MainTable->SQL.SetText(std::string(ordens::kOrdens));
  UPD_MainTable->InsertSQL.SetText(std::string(ordens::kInsereOrdem));
  UPD_MainTable->ModifySQL.SetText(std::string(ordens::kAlteraOrdem));
  UPD_MainTable->DeleteSQL.SetText(std::string(ordens::kExcluiOrdem));
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(0);
  MainTable->ParamByName("CODIGO_EMPRESA").Clear();
  MainTable->AfterOpen = [this](TDataSet&) { MainTableAfterOpen(this); };
  MainTable->AfterInsert = [this](TDataSet& d) { MainTableAfterInsert(d); };
  MainTable->BeforePost = [this](TDataSet& d) { MainTableBeforePost(d); };

  Q_Empresa = &componentes_->empresas;
  Q_Empresa->Name = "Q_Empresa";
  Q_Empresa->SQL.SetText(std::string(ordens::kEmpresas));
  Q_Empresa->AfterScroll = [this](TDataSet& d) { Q_EmpresaAfterScroll(d); };
  DS_Empresa = &componentes_->dsEmpresas;

  pnlFiltro = Create<TPanel>(this);
  pnlFiltro->SetName("pnlFiltro");
  pnlFiltro->SetParent(this);
  pnlFiltro->SetAlign(alTop);
  pnlFiltro->SetHeight(33);
  pnlFiltro->SetCaption("");
  lblEmpresa = Create<TLabel>(this);
  lblEmpresa->SetName("lblEmpresa");
  lblEmpresa->SetParent(pnlFiltro);
  lblEmpresa->SetBounds(8, 9, 41, 13);
  lblEmpresa->SetCaption("Empresa");
  cmbEmpresa = Create<TDBLookupComboBox>(this);
  cmbEmpresa->SetName("cmbEmpresa");
  cmbEmpresa->SetParent(pnlFiltro);
  cmbEmpresa->SetBounds(56, 5, 400, 21);
  cmbEmpresa->KeyField = "CODIGO_EMPRESA";
  cmbEmpresa->ListField = "RAZAO_SOCIAL";
  cmbEmpresa->SetListSource(DS_Empresa);
  lblEmpresa->SetFocusControl(cmbEmpresa);

  cxGridPrincipal = Create<TcxGrid>(this);
  cxGridPrincipal->SetName("cxGridPrincipal");
  cxGridPrincipal->SetParent(this);
  cxGridPrincipal->SetAlign(alClient);
  cxGridPrincipal->SetPopupMenu(PopupMenu1);
  cxGridPrincipalDBBTV = Create<TcxGridDBBandedTableView>(this);
  cxGridPrincipalDBBTV->SetName("cxGridPrincipalDBBTV");
  cxGridPrincipalDBBTV->DBDataController().SetDataSource(DS_MainTable);
  cxGridPrincipalDBBTV->OptionsData = {.Editing = false, .Inserting = false, .Deleting = false};
  cxGridPrincipalDBBTV->OptionsView.ColumnAutoWidth = true;
  cxGridPrincipalDBBTV->OptionsView.GroupByBox = false;
  cxGridPrincipalDBBTV->Bands = {{.Caption = ""}, {.Caption = "Valores"}};
  for (const Coluna& c : kColunas) {
    TcxGridColumn* coluna = cxGridPrincipalDBBTV->CreateColumn();
    coluna->SetName(std::string("cxGridPrincipalDBBTV") + c.campo);
    coluna->FieldName = c.campo;
    coluna->Caption = c.titulo;
    coluna->BandIndex = c.banda;
    coluna->Width = c.largura;
    coluna->HeaderAlignment = taCenter;
    if (c.banda == 1) coluna->Properties.DisplayFormat = kFormatoValor;
    this->*c.membro = coluna;
  }
  cxGridPrincipalDBBTV->OnDblClick = [this](TObject*) {
    cxGridPrincipalDBBTVCellDblClick(cxGridPrincipalDBBTV);
  };
  AplicaEstilo(*cxGridPrincipalDBBTV, Default2);
  cxGridPrincipal->AddLevel(cxGridPrincipalDBBTV);

  // The criteria filter stays on the menu (Ctrl+F) without its button.
  B_Filtro->SetVisible(false);

  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnDestroy = [this](TObject* s) { FormDestroy(s); };
}

TF_OrdemPagamento::~TF_OrdemPagamento() {
  MainTable->AfterInsert = MainTable->BeforePost = nullptr;
  Q_Empresa->AfterScroll = nullptr;
}

void TF_OrdemPagamento::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_OrdemPagamentoDetalhe = Create<TF_OrdemPagamentoDetalhe>(this);
}

void TF_OrdemPagamento::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  Free(F_OrdemPagamentoDetalhe);
  F_OrdemPagamentoDetalhe = nullptr;
}

void TF_OrdemPagamento::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Q_Empresa->Close();
  Q_Empresa->Open();
  if (!Q_Empresa->IsEmpty())
    cmbEmpresa->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value());
}

void TF_OrdemPagamento::Q_EmpresaAfterScroll(TDataSet&) {
  B_LocalizaClick(nullptr);
}

void TF_OrdemPagamento::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  const Variant empresa = cmbEmpresa->KeyValue();
  TParam& parametro = MainTable->ParamByName("CODIGO_EMPRESA");
  if (empresa.IsNullOrEmpty())
    parametro.Clear();
  else
    parametro.SetAsFloat(empresa.AsFloat());
  MainTable->Open();
}

// Without a company there is nothing to create the order under.
void TF_OrdemPagamento::B_NovoClick(TObject*) {
  if (cmbEmpresa->KeyValue().IsNullOrEmpty()) {
    MessageDlg(kSemEmpresa, mtError, mbOK);
    Abort();
  }
  F_OrdemPagamentoDetalhe->NovoRegistro(*MainTable);
  ReleLinhaAtual(*MainTable, "ID_ORDEM_PAGAMENTO");
}

void TF_OrdemPagamento::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_OrdemPagamentoDetalhe->AlteraRegistro(*MainTable);
  // The detail saves its expenses, links and items on their own: the row
  // shows their totals only once read again.
  ReleLinhaAtual(*MainTable, "ID_ORDEM_PAGAMENTO");
}

// An order that still has items or movements is not deleted: its items'
// settlements are committed and exchange contracts point at them. The items
// are removed first, each by its own rules.
void TF_OrdemPagamento::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  if (MainTable->Active() && !MainTable->IsEmpty()) {
    TQuery vinculos(kDataBase);
    vinculos.SQL.SetText(std::string(ordens::kVinculosOrdem));
    vinculos.ParamByName("ID_ORDEM_PAGAMENTO")
        .SetAsFloat(MainTable->FieldByName("ID_ORDEM_PAGAMENTO").AsFloat());
    vinculos.Open();
    if (vinculos.FieldByName("QUANTIDADE").AsInteger() > 0) {
      MessageDlg(kOrdemComVinculos, mtError, mbOK);
      Abort();
    }
  }
  F_OrdemPagamentoDetalhe->ExcluiRegistro(*MainTable, true, mrNone);
}

void TF_OrdemPagamento::B_PrintClick(TObject* Sender) {
  cxGridBandTV = cxGridPrincipalDBBTV;
  TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_OrdemPagamento::cxGridPrincipalDBBTVCellDblClick(TcxCustomGridTableView*) {
  if (B_Altera->Enabled()) B_Altera->Click();
}

void TF_OrdemPagamento::MainTableAfterOpen(TObject* Sender) {
  TF_EntryGrid5::MainTableAfterOpen(Sender);
  for (const char* campo : kCamposValor)
    MainTable->FieldByName(campo).DisplayFormat = kFormatoValor;
}

void TF_OrdemPagamento::MainTableAfterInsert(TDataSet& DataSet) {
  const double id = ProximoSequencial("ZUMAR_FIN.SQ_ORDEM_PAGAMENTO");
  DataSet.FieldByName("ID_ORDEM_PAGAMENTO").SetAsFloat(id);
  DataSet.FieldByName("NUMERO_ORDEM_PAGAMENTO").SetAsFloat(id);
  DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(cmbEmpresa->KeyValue().AsFloat());
  DataSet.FieldByName("DATA").SetAsDateTime(DateOf(GetDataServidor()));
  for (const char* campo : {"VALOR", "VALOR_VINCULADO", "VALOR_SALDO"})
    DataSet.FieldByName(campo).SetAsFloat(0);
}

}  // namespace zumar
