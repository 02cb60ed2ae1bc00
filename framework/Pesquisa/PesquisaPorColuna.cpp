#include "framework/Pesquisa/PesquisaPorColuna.h"

#include "framework/Pesquisa/Componentes.h"
#include "framework/Pesquisa/Disposicao.h"
#include "platform/base/Strings.h"
#include "platform/db/TParams.h"
#include "platform/ui/Application.h"
#include "platform/ui/ShortCuts.h"

namespace zumar::pesquisa {

namespace {

bool EhRowid(std::string_view nome) {
  return UpperCase(nome) == "ROWID";
}

}  // namespace

TPesquisaPorColuna::TPesquisaPorColuna(TComponent* AOwner, TVariante variante,
                                       std::string_view nomeBotao)
    : TForm(AOwner),
      consulta_(std::make_unique<TQuery>("Data_Base")),
      variante_(std::move(variante)) {
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 640, 420);
  SetKeyPreview(true);

  ToolBar1 = Cria<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  B_OK = Cria<TToolButton>(this, ToolBar1, "B_OK");
  B_OK->SetCaption("&OK");
  B_Cancela = Cria<TToolButton>(this, ToolBar1, "B_Cancela");
  B_Cancela->SetCaption("&Cancela");
  B_Tabela = Cria<TToolButton>(this, ToolBar1, "B_Tabela");
  B_Tabela->SetCaption("&Tabela");
  B_Tabela->SetVisible(false);

  Panel1 = Cria<TPanel>(this, this, "Panel1");
  Panel1->SetAlign(alTop);
  Panel1->SetCaption("");
  ComboBox1 = Cria<TComboBox>(this, Panel1, "ComboBox1");
  ComboBox1->SetStyle(csDropDownList);
  ComboBox2 = Cria<TComboBox>(this, Panel1, "ComboBox2");
  ComboBox2->SetStyle(csDropDownList);
  for (const std::string& op : variante_.Operadores) ComboBox2->Items().Add(op);
  Word_Search = Cria<TEdit>(this, Panel1, "Word_Search");
  RadioMaiuscula = Cria<TRadioButton>(this, Panel1, "RadioMaiuscula");
  RadioMaiuscula->SetCaption("&Maiúsculas");
  RadioMinuscula = Cria<TRadioButton>(this, Panel1, "RadioMinuscula");
  RadioMinuscula->SetCaption("Mi&núsculas");
  RadioIdentico = Cria<TRadioButton>(this, Panel1, "RadioIdentico");
  RadioIdentico->SetCaption("&Idêntico");
  RadioMaiuscula->SetChecked(true);

  if (variante_.BotaoNaBarra) {
    auto* botao = Cria<TToolButton>(this, ToolBar1, nomeBotao);
    botao->SetCaption("&Localizar");
    botao->SetHint("Localiza um registro");
    botao->SetEnabled(false);
    botao_ = botao;
  } else {
    auto* botao = Cria<TButton>(this, Panel1, nomeBotao);
    botao->SetCaption("&Pesquisar");
    botao_ = botao;
  }

  DispoeBarra(*ToolBar1);
  DispoePainel(*Panel1,
               {ComboBox1,
                ComboBox2,
                Word_Search,
                variante_.BotaoNaBarra ? nullptr : botao_,
                {RadioMaiuscula, RadioMinuscula, RadioIdentico}},
               Width());

  DataSource1.SetDataSet(consulta_.get());
  DBGrid1 = Cria<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(&DataSource1);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs);

  PopupMenu1 = Cria<TPopupMenu>(this, nullptr, "PopupMenu1");
  Pesquisar1 =
      ItemMenu(this, PopupMenu1, "Pesquisar1", variante_.BotaoNaBarra ? "&Localizar" : "&Pesquisar",
               ShortCut(VK_F3), [this](TObject* s) { Pesquisar1Click(s); });
  OK1 = ItemMenu(this, PopupMenu1, "OK1", "OK", ShortCut(VK_RETURN),
                 [this](TObject* s) { B_OKClick(s); });
  Cancela1 = ItemMenu(this, PopupMenu1, "Cancela1", "Cancela", ShortCut(VK_ESCAPE),
                      [this](TObject* s) { B_CancelaClick(s); });
  PopupMenu2 = Cria<TPopupMenu>(this, nullptr, "PopupMenu2");
  Localizar1 = ItemMenu(this, PopupMenu2, "Localizar1", "&Localizar", ShortCut(VK_RETURN),
                        [this](TObject* s) { Localizar1Click(s); });
  SetPopupMenu(PopupMenu1);
  DBGrid1->SetPopupMenu(PopupMenu1);
  Word_Search->SetPopupMenu(PopupMenu2);

  OnShow = [this](TObject* s) { FormShow(s); };
  Word_Search->OnChange = [this](TObject* s) { Word_SearchChange(s); };
  Word_Search->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) {
    Word_SearchKeyDown(s, k, sh);
  };
  botao_->OnClick = [this](TObject*) { Pesquisa(); };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { DBGrid1DblClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { DBGrid1TitleClick(c); };
  consulta_->AfterOpen = [this](TDataSet&) { QueryAfterOpen(); };
}

TPesquisaPorColuna::~TPesquisaPorColuna() {
  DataSource1.SetDataSet(nullptr);
}

TCaixa TPesquisaPorColuna::Caixa() const {
  if (RadioMinuscula->Checked()) return TCaixa::Minusculas;
  if (RadioIdentico->Checked()) return TCaixa::Identico;
  return TCaixa::Maiusculas;
}

Variant TPesquisaPorColuna::Abre(std::string_view SQL, int ResultField, int DefaultField,
                                 int DefaultOperator, pgStyle Style, std::string_view OrderField,
                                 const ValoresCondicao& Valores) {
  consulta_->Close();
  std::vector<std::string> linhas = {"SELECT * FROM (", std::string(SQL), ")",
                                     std::string(kMarcadorWhere), std::string(kMarcadorOrderBy)};
  const std::string ordem = Trim(OrderField);
  if (!ordem.empty()) linhas.push_back("ORDER BY " + NomeEntreAspas(ordem));
  consulta_->SQL.SetLines(std::move(linhas));
  VinculaValores(*consulta_, Valores);
  consulta_->Open();

  if (Style == pgWordSearch) {
    botao_->SetVisible(true);
    Panel1->SetVisible(true);
    Pesquisar1->SetEnabled(true);
    ComboBox1->Items().Assign(consulta_->FieldNames());
    if (variante_.SemRowid) {
      // The default column counts the caller's columns, ROWID included: the
      // entry is chosen by name once ROWID is gone from the list.
      const int escolhida = DefaultField - 1;
      const std::string nome = escolhida >= 0 && escolhida < ComboBox1->Items().Count()
                                   ? ComboBox1->Items()[escolhida]
                                   : std::string();
      for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
        if (EhRowid(ComboBox1->Items()[i])) ComboBox1->Items().Delete(i);
      const int indice = nome.empty() || EhRowid(nome) ? 0 : ComboBox1->Items().IndexOf(nome);
      ComboBox1->SetItemIndex(ComboBox1->Items().Count() > 0 ? indice : -1);
    } else if (DefaultField >= 1 && DefaultField <= ComboBox1->Items().Count()) {
      ComboBox1->SetItemIndex(DefaultField - 1);
    }
    if (DefaultOperator >= 1 && DefaultOperator <= ComboBox2->Items().Count())
      ComboBox2->SetItemIndex(DefaultOperator - 1);
    SetTag(1);
  } else {
    botao_->SetVisible(false);
    Panel1->SetVisible(false);
    Pesquisar1->SetEnabled(false);
    SetTag(0);
  }

  struct Fecha {
    TQuery& q;
    ~Fecha() { q.Close(); }
  } fecha{*consulta_};
  if (ShowModal() != mrOk) return Variant::Null();
  return consulta_->Fields(ResultField - 1).Value();
}

void TPesquisaPorColuna::FormShow(TObject*) {
  if (Tag() == 1) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  } else {
    DBGrid1->SetFocus();
  }
}

void TPesquisaPorColuna::Word_SearchChange(TObject*) {
  if (variante_.BotaoNaBarra) botao_->SetEnabled(!Word_Search->Text().empty());
}

void TPesquisaPorColuna::Word_SearchKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_RETURN && botao_->Enabled() && botao_->Visible()) botao_->Click();
}

void TPesquisaPorColuna::Localizar1Click(TObject*) {
  if (!botao_->Enabled() || !botao_->Visible()) return;
  botao_->Click();
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TPesquisaPorColuna::Pesquisar1Click(TObject*) {
  if (botao_->Enabled() && botao_->Visible()) botao_->Click();
}

void TPesquisaPorColuna::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TPesquisaPorColuna::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

void TPesquisaPorColuna::DBGrid1DblClick(TObject*) {
  SetModalResult(mrOk);
}

void TPesquisaPorColuna::Reabre(const std::vector<std::string>& linhas) {
  const TParams guardados = consulta_->Params();
  consulta_->SQL.SetLines(linhas);
  consulta_->Params().AssignValues(guardados);
}

void TPesquisaPorColuna::Pesquisa() {
  TWaitCursor espera;
  const TPredicado linha =
      LinhaPesquisa(ComboBox1->Text(), Caixa(), ComboBox2->Text(), Word_Search->Text());
  std::vector<std::string> linhas = consulta_->SQL.Lines();
  ColocaCondicao(linhas, linha.Texto);
  Reabre(linhas);
  consulta_->ParamByName(kParametroPalavra).SetAsString(linha.Valor);
  consulta_->Open();
  if (!variante_.FechaComUmaLinha) return;
  const int linhasAchadas = consulta_->RecordCount();
  if (linhasAchadas == 1)
    B_OK->Click();
  else if (linhasAchadas > 1)
    consulta_->First();
}

void TPesquisaPorColuna::DBGrid1TitleClick(TColumn* Column) {
  if (Column == nullptr) return;
  TWaitCursor espera;
  std::vector<std::string> linhas = consulta_->SQL.Lines();
  OrdenaPorCampo(linhas, Column->FieldName);
  Reabre(linhas);
  consulta_->Open();
}

void TPesquisaPorColuna::QueryAfterOpen() {
  if (!variante_.SemRowid) return;
  DBGrid1->ClearColumns();
  for (const std::string& nome : consulta_->FieldNames()) {
    TColumn* coluna = DBGrid1->AddColumn(nome);
    coluna->Title.Caption = nome;
    coluna->Visible = !EhRowid(nome);
  }
}

}  // namespace zumar::pesquisa
