#include "framework/Pesquisa/U_PesquisaGlobal5Report.h"

#include "framework/Pesquisa/Clausulas.h"
#include "framework/Pesquisa/Componentes.h"
#include "framework/Pesquisa/Disposicao.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/base/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

using pesquisa::Cria;
using pesquisa::ItemMenu;

namespace {

constexpr TColor kFundoSelecionado = 6956042;
constexpr std::string_view kColunaMarca = "SEL";

bool MesmoNome(std::string_view a, std::string_view b) {
  return UpperCase(a) == UpperCase(b);
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* AOwner)
    : TForm(AOwner), Query(*new TQuery("Data_Base")), consulta_(&Query) {
  SetName("F_PesquisaGlobal5Report");
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 720, 460);
  SetKeyPreview(true);

  ToolBar1 = Cria<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  B_OK = Cria<TToolButton>(this, ToolBar1, "B_OK");
  B_OK->SetCaption("&OK");
  B_Cancela = Cria<TToolButton>(this, ToolBar1, "B_Cancela");
  B_Cancela->SetCaption("&Cancela");
  B_Localiza = Cria<TToolButton>(this, ToolBar1, "B_Localiza");
  B_Localiza->SetCaption("&Localizar");
  B_Localiza->SetHint("Localiza um registro");
  B_Localiza->SetEnabled(false);

  Panel1 = Cria<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetCaption("");
  ComboBox1 = Cria<TComboBox>(this, Panel1, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox2 = Cria<TComboBox>(this, Panel1, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  for (const std::string& op : OperadoresPesquisa5()) ComboBox2->Items().Add(op);
  Word_Search = Cria<TEdit>(this, Panel1, "Word_Search");
  RadioMaiuscula = Cria<TRadioButton>(this, Panel1, "RadioMaiuscula");
  RadioMaiuscula->SetCaption("&Maiúsculas");
  RadioMinuscula = Cria<TRadioButton>(this, Panel1, "RadioMinuscula");
  RadioMinuscula->SetCaption("Mi&núsculas");
  RadioIdentico = Cria<TRadioButton>(this, Panel1, "RadioIdentico");
  RadioIdentico->SetCaption("&Idêntico");
  RadioMaiuscula->SetChecked(true);

  pnlAtivo = Cria<TPanel>(this, Panel1, "pnlAtivo");
  pnlAtivo->SetCaption("");
  chkAtivos = Cria<TCheckBox>(this, pnlAtivo, "chkAtivos");
  chkAtivos->SetCaption("Ativos");
  chkAtivos->SetChecked(true);
  chkInativos = Cria<TCheckBox>(this, pnlAtivo, "chkInativos");
  chkInativos->SetCaption("Inativos");
  pesquisa::DispoeBarra(*ToolBar1);
  pesquisa::DispoePainel(
      *Panel1,
      {ComboBox1, ComboBox2, Word_Search, nullptr, {RadioMaiuscula, RadioMinuscula, RadioIdentico}},
      Width());
  // The choice of active and inactive rows ends the row of case choices.
  pnlAtivo->SetBounds(360, 30, 180, 25);
  chkAtivos->SetBounds(4, 4, 80, 17);
  chkInativos->SetBounds(90, 4, 86, 17);

  pnlMultiplasSelecao = Cria<TPanel>(this, this, "pnlMultiplasSelecao");
  pnlMultiplasSelecao->SetCaption("");
  b_SelecionarTodos = Cria<TSpeedButton>(this, pnlMultiplasSelecao, "b_SelecionarTodos");
  b_SelecionarTodos->SetHint("Selecionar Todos");
  b_DesmarcarTodos = Cria<TSpeedButton>(this, pnlMultiplasSelecao, "b_DesmarcarTodos");
  b_DesmarcarTodos->SetHint("Desmarcar Todos");
  b_InverterSelecao = Cria<TSpeedButton>(this, pnlMultiplasSelecao, "b_InverterSelecao");
  b_InverterSelecao->SetHint("Inverter Seleção");
  SetButtonIcons(*this, {{"b_SelecionarTodos", "edit-select-all"},
                         {"b_DesmarcarTodos", "edit-select-none"},
                         {"b_InverterSelecao", "edit-select-invert"}});
  pnlMultiplasSelecao->SetAlign(alTop);
  pnlMultiplasSelecao->SetHeight(32);
  pnlMultiplasSelecao->SetShowHint(true);
  b_SelecionarTodos->SetBounds(8, 3, 26, 26);
  b_DesmarcarTodos->SetBounds(38, 3, 26, 26);
  b_InverterSelecao->SetBounds(68, 3, 26, 26);

  consulta_->CachedUpdates = true;
  consulta_->UpdateObject = &atualizacao_;
  DataSource1.SetDataSet(consulta_.get());
  cxGrid1 = Cria<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = Cria<TcxGridDBTableView>(this, nullptr, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DBDataController().SetDataSource(&DataSource1);
  cxGrid1DBTableView1->OptionsData.Editing = false;
  cxGrid1DBTableView1->OptionsData.Inserting = false;
  cxGrid1DBTableView1->OptionsData.Deleting = false;
  cxGrid1DBTableView1->OptionsView.GroupByBox = false;
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  grdColunSelecionado = cxGrid1DBTableView1->CreateColumn();
  grdColunSelecionado->SetName("grdColunSelecionado");
  grdColunSelecionado->Properties.CheckBox = true;
  grdColunSelecionado->Properties.ValueChecked = Variant("1");
  grdColunSelecionado->Properties.ValueUnchecked = Variant("0");
  for (int i = 1; i <= kColunasGerais; ++i) {
    TcxGridDBColumn* coluna = cxGrid1DBTableView1->CreateColumn();
    coluna->SetName("grdColuna" + std::to_string(i));
    coluna->Editing = false;
    grdColunas.push_back(coluna);
  }
  grdAtivo = cxGrid1DBTableView1->CreateColumn();
  grdAtivo->SetName("grdAtivo");
  grdAtivo->Visible = false;

  PopupMenu1 = Cria<TPopupMenu>(this, nullptr, "PopupMenu1");
  Pesquisar1 =
      ItemMenu(this, PopupMenu1, "Pesquisar1", "&Localizar", ShortCut(VK_F3), [this](TObject* s) {
        if (B_Localiza->Enabled()) B_LocalizaClick(s);
      });
  OK1 = ItemMenu(this, PopupMenu1, "OK1", "OK", ShortCut(VK_RETURN),
                 [this](TObject* s) { B_OKClick(s); });
  Cancela1 = ItemMenu(this, PopupMenu1, "Cancela1", "Cancela", ShortCut(VK_ESCAPE),
                      [this](TObject* s) { B_CancelaClick(s); });
  PopupMenu2 = Cria<TPopupMenu>(this, nullptr, "PopupMenu2");
  Localizar1 = ItemMenu(this, PopupMenu2, "Localizar1", "&Localizar", ShortCut(VK_RETURN),
                        [this](TObject* s) {
                          if (!B_Localiza->Enabled()) return;
                          B_LocalizaClick(s);
                          if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
                        });
  SetPopupMenu(PopupMenu1);
  cxGrid1->SetPopupMenu(PopupMenu1);
  Word_Search->SetPopupMenu(PopupMenu2);

  OnShow = [this](TObject* s) { FormShow(s); };
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  chkAtivos->OnClick = [this](TObject* s) {
    if (!mostrando_) B_LocalizaClick(s);
  };
  chkInativos->OnClick = chkAtivos->OnClick;
  b_SelecionarTodos->OnClick = [this](TObject* s) { b_SelecionarTodosClick(s); };
  b_DesmarcarTodos->OnClick = [this](TObject* s) { b_DesmarcarTodosClick(s); };
  b_InverterSelecao->OnClick = [this](TObject* s) { b_InverterSelecaoClick(s); };
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { cxGrid1DBTableView1DblClick(s); };
  cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView* v, TcxCanvas& c,
                                                 TcxGridTableDataCellViewInfo& i, bool& d) {
    cxGrid1DBTableView1CustomDrawCell(v, c, i, d);
  };
  ResetaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
  if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
  // The grid's view, an owned component, is gone by now and took its link
  // to the data source with it.
  DataSource1.SetDataSet(nullptr);
}

void TF_PesquisaGlobal5Report::ResetaParametros() {
  parametrosPesquisa = TParametrosPesquisa{};
}

pesquisa::TCaixa TF_PesquisaGlobal5Report::Caixa() const {
  if (RadioMinuscula->Checked()) return pesquisa::TCaixa::Minusculas;
  if (RadioIdentico->Checked()) return pesquisa::TCaixa::Identico;
  return pesquisa::TCaixa::Maiusculas;
}

void TF_PesquisaGlobal5Report::MontaConsulta(std::string_view linhaWhere) {
  consulta_->Close();
  std::vector<std::string> linhas = {"SELECT T.*  FROM (", parametrosPesquisa.Sql, ") T ",
                                     std::string(pesquisa::kMarcadorWhere),
                                     std::string(pesquisa::kMarcadorOrderBy)};
  if (!linhaWhere.empty()) {
    pesquisa::ColocaCondicao(linhas, linhaWhere);
    const bool filtraAtivo = pnlAtivo->Visible();
    const std::string& ativo = parametrosPesquisa.nomeCampoAtivo;
    if (filtraAtivo && chkAtivos->Checked() != chkInativos->Checked())
      linhas.push_back(" AND " + ativo + (chkAtivos->Checked() ? " = 1 " : " = 0 "));
  }
  consulta_->SQL.SetLines(std::move(linhas));
  pesquisa::VinculaValores(*consulta_, parametrosPesquisa.Valores);
}

std::unique_ptr<TStrings> TF_PesquisaGlobal5Report::Open() {
  std::unique_ptr<TStrings> resultado;
  try {
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool marcando = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->SetVisible(marcando);
    grdColunSelecionado->Visible = marcando;
    if (p.nomeCampoAtivo.empty() && UpperCase(p.Sql).find("ATIVO") != std::string::npos)
      p.nomeCampoAtivo = "ATIVO";
    pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
    grdAtivo->FieldName = p.nomeCampoAtivo;
    MontaConsulta();
    consulta_->Open();
    LigaColunas();
    if (ShowModal() == mrOk) resultado = Resultado();
  } catch (...) {
    ResetaParametros();
    consulta_->Close();
    Application().HandleCurrentException(this);
    return nullptr;
  }
  ResetaParametros();
  consulta_->Close();
  return resultado;
}

void TF_PesquisaGlobal5Report::LigaColunas() {
  const TParametrosPesquisa& p = parametrosPesquisa;
  const bool marcando = p.utilizaMultiplasSelecao;
  const std::vector<std::string> campos = consulta_->FieldNames();
  std::vector<TcxGridDBColumn*> colunas;
  if (marcando) colunas.push_back(grdColunSelecionado);
  colunas.insert(colunas.end(), grdColunas.begin(), grdColunas.end());
  for (std::size_t i = 0; i < colunas.size(); ++i) {
    const bool ligada = i < campos.size();
    colunas[i]->FieldName = ligada ? campos[i] : std::string();
    colunas[i]->Caption = ligada ? campos[i] : std::string();
    colunas[i]->Visible = ligada;
  }
  if (marcando) grdColunSelecionado->Caption.clear();

  ComboBox1->Items().Clear();
  for (const std::string& campo : campos)
    if (!MesmoNome(campo, p.nomeCampoAtivo) && !MesmoNome(campo, kColunaMarca))
      ComboBox1->Items().Add(campo);
  cxGrid1DBTableView1->OptionsView.ColumnAutoWidth = ComboBox1->Items().Count() <= 3;
  const int campo = p.DefaultField.AsInteger() - 1;
  ComboBox1->SetItemIndex(campo >= 0 && campo < ComboBox1->Items().Count() ? campo : -1);
  const int operador = p.DefaultOperator.AsInteger() - 1;
  ComboBox2->SetItemIndex(operador >= 0 && operador < ComboBox2->Items().Count() ? operador : -1);
}

void TF_PesquisaGlobal5Report::FormShow(TObject* Sender) {
  mostrando_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{mostrando_};
  Word_Search->SetFocus();
  Word_Search->SelectAll();
  chkAtivos->SetChecked(true);
  chkInativos->SetChecked(false);
  mostrando_ = false;
  B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::Word_SearchChange(TObject*) {
  B_Localiza->SetEnabled(!Word_Search->Text().empty());
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(TObject*) {
  TWaitCursor espera;
  const bool filtraAtivo = pnlAtivo->Visible();
  if (filtraAtivo && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, mbOK);
    return;
  }
  const pesquisa::TPredicado linha =
      pesquisa::LinhaPesquisa(ComboBox1->Text(), Caixa(), ComboBox2->Text(), Word_Search->Text());
  MontaConsulta(linha.Texto);
  consulta_->ParamByName(pesquisa::kParametroPalavra).SetAsString(linha.Valor);
  consulta_->Open();
  const int achadas = consulta_->RecordCount();
  if (achadas == 1)
    B_OK->Click();
  else if (achadas > 1)
    consulta_->First();
}

void TF_PesquisaGlobal5Report::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TF_PesquisaGlobal5Report::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(TObject* Sender) {
  if (parametrosPesquisa.utilizaMultiplasSelecao && !consulta_->IsEmpty()) {
    consulta_->Edit();
    consulta_->FieldByName(kColunaMarca).SetAsInteger(1);
    consulta_->Post();
  }
  B_OKClick(Sender);
}

void TF_PesquisaGlobal5Report::Marca(int (*novo)(int atual)) {
  if (consulta_->IsEmpty()) return;
  TField& marca = consulta_->FieldByName(kColunaMarca);
  const TBookmark volta = consulta_->GetBookmark();
  consulta_->DisableControls();
  struct Reativa {
    TQuery& q;
    ~Reativa() { q.EnableControls(); }
  } reativa{*consulta_};
  for (consulta_->First(); !consulta_->Eof(); consulta_->Next()) {
    consulta_->Edit();
    marca.SetAsInteger(novo(marca.AsInteger()));
    consulta_->Post();
  }
  consulta_->GotoBookmark(volta);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TObject*) {
  Marca([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TObject*) {
  Marca([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TObject*) {
  Marca([](int atual) { return atual == 1 ? 0 : 1; });
}

std::unique_ptr<TStrings> TF_PesquisaGlobal5Report::Resultado() {
  auto lista = std::make_unique<TStrings>();
  const int coluna = parametrosPesquisa.ResultField.AsInteger();
  if (!parametrosPesquisa.utilizaMultiplasSelecao) {
    lista->Add(consulta_->Fields(coluna - 1).AsString());
    return lista;
  }
  // The result column is counted after the mark column.
  TField& valor = consulta_->Fields(coluna);
  if (consulta_->RecordCount() == 1) {
    consulta_->First();
    lista->Add(valor.AsString());
    return lista;
  }
  TField& marca = consulta_->FieldByName(kColunaMarca);
  for (consulta_->First(); !consulta_->Eof(); consulta_->Next())
    if (marca.AsInteger() == 1) lista->Add(valor.AsString());
  return lista;
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(
    TcxCustomGridTableView* Sender, TcxCanvas& ACanvas, TcxGridTableDataCellViewInfo& AViewInfo,
    bool&) {
  if (AViewInfo.Selected) {
    ACanvas.BrushColor = kFundoSelecionado;
    ACanvas.Font.Color = clWhite;
    return;
  }
  ACanvas.Font.Color = clBlack;
  if (pnlAtivo->Visible() && !grdAtivo->FieldName.empty()) {
    const Variant ativo = Sender->DataController().Value(AViewInfo.RecordIndex, grdAtivo->Index());
    if (ativo.IsNull() || ativo.AsString() != "1") ACanvas.Font.Color = clRed;
  }
}

}  // namespace zumar
