#include "framework/Pesquisa/U_FiltroGlobal.h"

#include <algorithm>

#include "framework/Pesquisa/Clausulas.h"
#include "framework/Pesquisa/Componentes.h"
#include "framework/Pesquisa/Condicao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

using pesquisa::Cria;

namespace {

TSpeedButton* Botao(TF_FiltroGlobal* form, TWinControl* pai, const char* nome,
                    const char* legenda) {
  TSpeedButton* b = Cria<TSpeedButton>(form, pai, nome);
  b->SetCaption(legenda);
  return b;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* AOwner)
    : TForm(AOwner), Query1(*new TQuery("Data_Base")), teste_(&Query1) {
  SetCaption("Filtro");
  SetBounds(0, 0, 600, 400);

  ToolBar1 = Cria<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  B_OK = Cria<TToolButton>(this, ToolBar1, "B_OK");
  B_OK->SetCaption("&OK");
  B_Cancela = Cria<TToolButton>(this, ToolBar1, "B_Cancela");
  B_Cancela->SetCaption("&Cancela");

  PageControl1 = Cria<TPageControl>(this, this, "PageControl1");
  PageControl1->SetAlign(alClient);
  TabSheet1 = Cria<TTabSheet>(this, nullptr, "TabSheet1");
  TabSheet1->SetPageControl(PageControl1);
  TabSheet1->SetCaption("Critério de Seleção");
  TabSheet2 = Cria<TTabSheet>(this, nullptr, "TabSheet2");
  TabSheet2->SetPageControl(PageControl1);
  TabSheet2->SetCaption("Classificação");
  PageControl1->SetActivePage(TabSheet1);

  ListFieldWhere = Cria<TListBox>(this, TabSheet1, "ListFieldWhere");
  ListFieldWhere->SetHint("Campos disponíveis");
  MemoWhere = Cria<TMemo>(this, TabSheet1, "MemoWhere");
  MemoWhere->SetHint("Critério");
  SpeedButton1 = Botao(this, TabSheet1, "SpeedButton1", "&Limpar");
  SpeedButton2 = Botao(this, TabSheet1, "SpeedButton2", "&Restaurar");
  GroupBox1 = Cria<TGroupBox>(this, TabSheet1, "GroupBox1");
  GroupBox1->SetCaption("Operadores");
  SpeedButton3 = Botao(this, GroupBox1, "SpeedButton3", "=");
  SpeedButton6 = Botao(this, GroupBox1, "SpeedButton6", "<>");
  SpeedButton14 = Botao(this, GroupBox1, "SpeedButton14", "<");
  SpeedButton16 = Botao(this, GroupBox1, "SpeedButton16", ">");
  SpeedButton13 = Botao(this, GroupBox1, "SpeedButton13", "<=");
  SpeedButton15 = Botao(this, GroupBox1, "SpeedButton15", ">=");
  SpeedButton4 = Botao(this, GroupBox1, "SpeedButton4", "(");
  SpeedButton5 = Botao(this, GroupBox1, "SpeedButton5", ")");
  SpeedButton9 = Botao(this, GroupBox1, "SpeedButton9", "E");
  SpeedButton8 = Botao(this, GroupBox1, "SpeedButton8", "OU");
  SpeedButton7 = Botao(this, GroupBox1, "SpeedButton7", "Iniciado por");
  SpeedButton11 = Botao(this, GroupBox1, "SpeedButton11", "Contendo");
  SpeedButton10 = Botao(this, GroupBox1, "SpeedButton10", "Finalizado por");
  SpeedButton12 = Botao(this, GroupBox1, "SpeedButton12", "Período");

  ListFieldOrder = Cria<TListBox>(this, TabSheet2, "ListFieldOrder");
  ListFieldOrder->SetHint("Campos disponíveis");
  ListFieldOrder->SetSorted(true);
  ListFieldOrderSelect = Cria<TListBox>(this, TabSheet2, "ListFieldOrderSelect");
  ListFieldOrderSelect->SetHint("Classificar por");
  B_adiciona = Cria<TButton>(this, TabSheet2, "B_adiciona");
  B_adiciona->SetCaption("&Adiciona >>");
  B_Remove = Cria<TButton>(this, TabSheet2, "B_Remove");
  B_Remove->SetCaption("<< &Remove");
  ckDesc = Cria<TCheckBox>(this, TabSheet2, "ckDesc");
  ckDesc->SetCaption("Decrescente");

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  SpeedButton1->OnClick = [this](TObject*) { MemoWhere->SetText(""); };
  SpeedButton2->OnClick = [this](TObject*) { MemoWhere->SetText(StrWhere); };
  SpeedButton3->OnClick = [this](TObject*) { Comparacao("Valor igual a", "="); };
  SpeedButton6->OnClick = [this](TObject*) { Comparacao("Diferente de", "<>"); };
  SpeedButton14->OnClick = [this](TObject*) { Comparacao("Menor que", "<"); };
  SpeedButton16->OnClick = [this](TObject*) { Comparacao("Maior que", ">"); };
  SpeedButton13->OnClick = [this](TObject*) { Comparacao("Menor ou igual a", "<="); };
  SpeedButton15->OnClick = [this](TObject*) { Comparacao("Maior ou igual a", ">="); };
  SpeedButton4->OnClick = [this](TObject*) { Acrescenta(" ( "); };
  SpeedButton5->OnClick = [this](TObject*) { Acrescenta(" ) "); };
  SpeedButton9->OnClick = [this](TObject*) { Acrescenta(" AND "); };
  SpeedButton8->OnClick = [this](TObject*) { Acrescenta(" OR "); };
  SpeedButton7->OnClick = [this](TObject*) { Semelhanca("Iniciado por", false, true); };
  SpeedButton11->OnClick = [this](TObject*) { Semelhanca("Contendo", true, true); };
  SpeedButton10->OnClick = [this](TObject*) { Semelhanca("Finalizado por", true, false); };
  SpeedButton12->OnClick = [this](TObject*) { Periodo(); };
  B_adiciona->OnClick = [this](TObject* s) { B_adicionaClick(s); };
  ListFieldOrder->OnDblClick = B_adiciona->OnClick;
  B_Remove->OnClick = [this](TObject* s) { B_RemoveClick(s); };
  ListFieldOrderSelect->OnDblClick = B_Remove->OnClick;
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

std::string TF_FiltroGlobal::Filtro(TQuery& MainTable, bool Oculto) {
  MTable = &MainTable;
  ParametersValues.clear();
  for (int i = 0; i < MainTable.ParamCount(); ++i) {
    const TParam& p = MainTable.Params()[i];
    ParametersValues.push_back({p.Value(), p.Name, p.DataType});
  }
  ParametersCount = static_cast<int>(ParametersValues.size());

  const std::vector<std::string> campos = MainTable.FieldNames();
  ListFieldWhere->Items().Assign(campos);
  std::vector<std::string> escolhidos;
  for (const std::string& item : ListFieldOrderSelect->Items().Items())
    escolhidos.push_back(UpperCase(pesquisa::CampoDoItem(item)));
  ListFieldOrder->Items().Clear();
  for (const std::string& campo : campos)
    if (std::find(escolhidos.begin(), escolhidos.end(), UpperCase(campo)) == escolhidos.end())
      ListFieldOrder->Items().Add(campo);
  StrWhere = MemoWhere->Text();

  if (Oculto) {
    B_OKClick(this);
    return ResultCommand;
  }
  if (ShowModal() == mrOk) return ResultCommand;
  return MainTable.SQL.Text();
}

void TF_FiltroGlobal::B_OKClick(TObject*) {
  const std::string memo = MemoWhere->Text();
  const std::string condicao = pesquisa::Condicao(memo, CONDICAO_EXTRA);
  const std::string ordem = pesquisa::Ordenacao(ListFieldOrderSelect->Items().Items());
  ResultCommand = pesquisa::Comando(SQL_MAINTABLE, condicao, ordem);
  try {
    pesquisa::VerificaCondicao(memo);
    Query1.Close();
    Query1.SQL.SetText(pesquisa::Comando(SQL_MAINTABLE, condicao, ordem, true));
    for (const TParametroFiltro& p : ParametersValues) {
      if (TParam* destino = Query1.Params().FindParam(p.Nome)) {
        destino->SetValue(p.Valor);
        destino->DataType = p.Tipo;
      }
    }
    Query1.Open();
    Query1.Close();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Query1.Close();
    MessageDlg(
        std::string("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
            e.what(),
        mtError, mbOK);
    Abort();
  }
  SetModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

std::string TF_FiltroGlobal::CampoSelecionado() const {
  const int i = ListFieldWhere->ItemIndex();
  return i >= 0 ? ListFieldWhere->Items()[i] : std::string();
}

TFieldType TF_FiltroGlobal::TipoDoCampo(const std::string& campo) const {
  const TField* f = MTable != nullptr ? MTable->FindField(campo) : nullptr;
  return f != nullptr ? f->DataType() : ftUnknown;
}

std::string TF_FiltroGlobal::Formata(const std::string& valor, const std::string& campo) const {
  try {
    return pesquisa::ValorFormatado(valor, TipoDoCampo(campo));
  } catch (const pesquisa::ETextoNaoEData& e) {
    MessageDlg(e.Message(), mtError, mbOK);
    Abort();
  }
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) {
  MemoWhere->SetText(MemoWhere->Text() + texto);
}

void TF_FiltroGlobal::Comparacao(const char* legenda, const char* operador) {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, mbOK);
    return;
  }
  const std::string valor = InputBox(legenda, campo, "");
  if (valor.empty()) return;
  Acrescenta(" " + pesquisa::NomeEntreAspas(campo) + " " + operador + " " + Formata(valor, campo));
}

void TF_FiltroGlobal::Semelhanca(const char* legenda, bool antes, bool depois) {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) throw Exception("Nenhum campo foi selecionado !");
  std::string valor;
  if (!InputQuery(legenda, campo, valor)) return;
  if (antes) valor = "%" + valor;
  if (depois) valor += "%";
  Acrescenta(" " + pesquisa::NomeEntreAspas(campo) + " like " +
             pesquisa::TextoEntreApostrofos(valor));
}

void TF_FiltroGlobal::Periodo() {
  const std::string campo = CampoSelecionado();
  if (campo.empty()) {
    MessageDlg("Selecione um campo disponível!", mtError, mbOK);
    return;
  }
  const std::string inicial = InputBox("Valor Inicial", campo, "");
  const std::string final = InputBox("Valor Final", campo, "");
  Acrescenta(" " + pesquisa::NomeEntreAspas(campo) + " BETWEEN " + Formata(inicial, campo) +
             " AND " + Formata(final, campo));
}

void TF_FiltroGlobal::B_adicionaClick(TObject*) {
  const int i = ListFieldOrder->ItemIndex();
  if (i < 0) return;
  const std::string campo = ListFieldOrder->Items()[i];
  ListFieldOrderSelect->Items().Add(ckDesc->Checked() ? campo + " desc" : campo);
  ListFieldOrder->Items().Delete(i);
}

void TF_FiltroGlobal::B_RemoveClick(TObject*) {
  const int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0) return;
  ListFieldOrder->Items().Add(pesquisa::CampoDoItem(ListFieldOrderSelect->Items()[i]));
  ListFieldOrderSelect->Items().Delete(i);
}

}  // namespace zumar
