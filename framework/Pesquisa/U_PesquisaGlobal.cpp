#include "framework/Pesquisa/U_PesquisaGlobal.h"

#include "framework/Pesquisa/Clausulas.h"
#include "framework/Pesquisa/Componentes.h"
#include "framework/Pesquisa/Disposicao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TParams.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/ShortCuts.h"

namespace zumar {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

using pesquisa::Cria;
using pesquisa::ItemMenu;

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* AOwner)
    : TForm(AOwner), Query(*new TQuery("Data_Base")), consulta_(&Query) {
  SetName("F_PesquisaGlobal");
  SetCaption("Pesquisa ");
  SetBounds(0, 0, 640, 420);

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
  Word_Search = Cria<TEdit>(this, Panel1, "Word_Search");
  B_Pesquisa = Cria<TButton>(this, Panel1, "B_Pesquisa");
  B_Pesquisa->SetCaption("&Pesquisar");
  RadioButton1 = Cria<TRadioButton>(this, Panel1, "RadioButton1");
  RadioButton1->SetCaption("Conteúdo");
  RadioButton2 = Cria<TRadioButton>(this, Panel1, "RadioButton2");
  RadioButton2->SetCaption("Iniciado por");
  RadioButton3 = Cria<TRadioButton>(this, Panel1, "RadioButton3");
  RadioButton3->SetCaption("Finalizado por");
  RadioButton1->SetChecked(true);
  pesquisa::DispoeBarra(*ToolBar1);
  pesquisa::DispoePainel(
      *Panel1,
      {nullptr, nullptr, Word_Search, B_Pesquisa, {RadioButton1, RadioButton2, RadioButton3}},
      Width());

  DataSource1.SetDataSet(consulta_.get());
  DBGrid1 = Cria<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(&DataSource1);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs);

  PopupMenu1 = Cria<TPopupMenu>(this, nullptr, "PopupMenu1");
  Pesquisar1 =
      ItemMenu(this, PopupMenu1, "Pesquisar1", "&Pesquisar", ShortCut(VK_F3), [this](TObject* s) {
        if (WordSearch) B_PesquisaClick(s);
      });
  OK1 = ItemMenu(this, PopupMenu1, "OK1", "OK", ShortCut(VK_RETURN),
                 [this](TObject* s) { B_OKClick(s); });
  Cancela1 = ItemMenu(this, PopupMenu1, "Cancela1", "Cancela", ShortCut(VK_ESCAPE),
                      [this](TObject* s) { B_CancelaClick(s); });
  PopupMenu2 = Cria<TPopupMenu>(this, nullptr, "PopupMenu2");
  Pesquisar2 = ItemMenu(this, PopupMenu2, "Pesquisar2", "&Localizar", ShortCut(VK_RETURN),
                        [this](TObject* s) { Pesquisar2Click(s); });
  DBGrid1->SetPopupMenu(PopupMenu1);
  Word_Search->SetPopupMenu(PopupMenu2);

  OnShow = [this](TObject* s) { FormShow(s); };
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  DBGrid1->OnDblClick = [this](TObject* s) { B_OKClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTituloPesquisa(*DBGrid1, c); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() {
  if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
  DataSource1.SetDataSet(nullptr);
}

void TF_PesquisaGlobal::VinculaPalavra() {
  const std::string palavra = UpperCase(Trim(Word_Search->Text()));
  std::string valor = "%" + palavra + "%";
  if (RadioButton2->Checked()) valor = palavra + "%";
  if (RadioButton3->Checked()) valor = "%" + palavra;
  Query.ParamByName(pesquisa::kParametroPalavra).SetAsString(valor);
}

void TF_PesquisaGlobal::FormShow(TObject*) {
  Pesquisar1->SetEnabled(WordSearch);
  Word_Search->SetText("");
  pesquisa::VinculaValores(Query, Valores);
  if (WordSearch) {
    Panel1->SetVisible(true);
    Word_Search->SetFocus();
    VinculaPalavra();
  } else {
    Panel1->SetVisible(false);
  }
  Query.Close();
  Query.Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TObject*) {
  VinculaPalavra();
  Query.Close();
  Query.Open();
}

void TF_PesquisaGlobal::Pesquisar2Click(TObject* Sender) {
  B_PesquisaClick(Sender);
  if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TF_PesquisaGlobal::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

Variant TF_PesquisaGlobal::Open() {
  struct Fecha {
    TF_PesquisaGlobal& d;
    ~Fecha() {
      d.Query.Close();
      d.Valores.clear();
    }
  } fecha{*this};
  Results.clear();
  if (ShowModal() != mrOk) return Variant::Null();
  for (int i = 0; i < Query.FieldCount(); ++i) Results.push_back(Query.Fields(i).Value());
  return GetResults(ResultField);
}

Variant TF_PesquisaGlobal::GetResults(int index) const {
  if (index < 1 || index > static_cast<int>(Results.size()))
    throw EInvalidOperation("Coluna " + std::to_string(index) + " fora do resultado da pesquisa");
  return Results[static_cast<std::size_t>(index - 1)];
}

void CliqueTituloPesquisa(TDBGrid& Grid, TColumn* Column) {
  auto* query = dynamic_cast<TQuery*>(Grid.DataSet());
  if (query == nullptr || Column == nullptr) return;
  const TParams parametros = query->Params();
  const std::string anterior = query->SQL.Text();
  query->SQL.SetText(pesquisa::AlternaOrdenacao(anterior, Column->FieldName));
  query->Params().AssignValues(parametros);
  try {
    query->Open();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    MessageDlg("Erro no filtro!", mtError, mbOK);
    query->SQL.SetText(anterior);
    query->Params().AssignValues(parametros);
    query->Open();
    Abort();
  }
}

}  // namespace zumar
