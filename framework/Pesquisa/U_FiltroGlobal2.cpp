#include "framework/Pesquisa/U_FiltroGlobal2.h"

#include "framework/Pesquisa/Componentes.h"
#include "platform/base/Strings.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

using pesquisa::Cria;

namespace {

constexpr const char* kSqlCriterio =
    "select rpad(' ',2) conector, rpad(' ',30) campo, rpad(' ',15) operador, "
    "rpad(' ',40) valor1, rpad(' ',40) valor2 from dual where 1 = 0";

TDBComboBox* Combo(TF_FiltroGlobal2* form, TWinControl* pai, const char* nome, const char* campo) {
  TDBComboBox* c = Cria<TDBComboBox>(form, pai, nome);
  c->SetDataSource(&form->DS_Criterio);
  c->SetDataField(campo);
  return c;
}

TDBEdit* Edit(TF_FiltroGlobal2* form, TWinControl* pai, const char* nome, const char* campo) {
  TDBEdit* e = Cria<TDBEdit>(form, pai, nome);
  e->SetDataSource(&form->DS_Criterio);
  e->SetDataField(campo);
  return e;
}

// A parameter takes another's value and type, keeping its own name.
void Copia(TParam& destino, const TParam& origem) {
  if (!origem.Bound()) return;
  destino.SetValue(origem.Value());
  destino.DataType = origem.DataType;
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* AOwner)
    : TForm(AOwner),
      Q_Criterio(*new TQuery("Data_base")),
      QryTeste(*new TQuery("Data_Base")),
      criterio_(&Q_Criterio),
      teste_(&QryTeste) {
  SetCaption("Filtro");
  SetBounds(0, 0, 600, 340);

  ToolBar1 = Cria<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  B_OK = Cria<TToolButton>(this, ToolBar1, "B_OK");
  B_OK->SetCaption("&OK");
  B_Cancela = Cria<TToolButton>(this, ToolBar1, "B_Cancela");
  B_Cancela->SetCaption("&Cancela");

  Label1 = Cria<TLabel>(this, this, "Label1");
  Label1->SetCaption("Critério de Seleção");
  Label2 = Cria<TLabel>(this, this, "Label2");
  Label2->SetCaption("Campo");
  Label3 = Cria<TLabel>(this, this, "Label3");
  Label3->SetCaption("Operador");
  Label4 = Cria<TLabel>(this, this, "Label4");
  Label4->SetCaption("Valor");

  Q_Criterio.SQL.SetText(kSqlCriterio);
  Q_Criterio.CachedUpdates = true;
  Upd_Criterio.ModifySQL.SetText("/* inserido para permitir alterar */");
  Upd_Criterio.InsertSQL.SetText("/* inserido para permitir inserir */");
  Upd_Criterio.DeleteSQL.SetText("/* inserido para permitir excluir */");
  Q_Criterio.UpdateObject = &Upd_Criterio;
  Q_Criterio.AfterInsert = [this](TDataSet& d) { Q_CriterioAfterInsert(d); };
  DS_Criterio.SetDataSet(&Q_Criterio);

  DBCtrlGrid1 = Cria<TDBCtrlGrid>(this, this, "DBCtrlGrid1");
  DBCtrlGrid1->SetDataSource(&DS_Criterio);
  DBCtrlGrid1->RowCount = 8;
  DBCtrlGrid1->PanelHeight = 29;
  DBComboBox3 = Combo(this, DBCtrlGrid1, "DBComboBox3", "CONECTOR");
  DBComboBox3->Items().Assign({"E", "OU"});
  DBComboBox1 = Combo(this, DBCtrlGrid1, "DBComboBox1", "CAMPO");
  DBComboBox2 = Combo(this, DBCtrlGrid1, "DBComboBox2", "OPERADOR");
  DBComboBox2->SetSorted(true);
  for (const std::string& op : pesquisa::OperadoresCriterio()) DBComboBox2->Items().Add(op);
  DBEdit1 = Edit(this, DBCtrlGrid1, "DBEdit1", "VALOR1");
  DBEdit2 = Edit(this, DBCtrlGrid1, "DBEdit2", "VALOR2");
  DBNavigator1 = Cria<TDBNavigator>(this, this, "DBNavigator1");
  DBNavigator1->SetDataSource(&DS_Criterio);
  DBNavigator1->ConfirmDelete = false;

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  DBComboBox2->OnChange = [this](TObject* s) { DBComboBox2Change(s); };
  DBEdit1->OnClick = [this](TObject* s) { DBEdit1Click(s); };
  DBEdit1->OnEnter = DBEdit1->OnClick;
  DBEdit2->OnClick = [this](TObject* s) { DBEdit2Click(s); };
  DBEdit2->OnDblClick = DBEdit2->OnClick;
  DBEdit2->OnEnter = DBEdit2->OnClick;
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
  DS_Criterio.SetDataSet(nullptr);
}

void TF_FiltroGlobal2::B_OKClick(TObject*) {
  SetModalResult(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(TObject*) {
  SetModalResult(mrCancel);
}

std::string TF_FiltroGlobal2::Operador() const {
  return UpperCase(Trim(DBComboBox2->Text()));
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("CONECTOR").SetAsString("E");
  DataSet.FieldByName("OPERADOR").SetAsString("IGUAL");
  if (Trim(DataSet.FieldByName("CAMPO").AsString()).empty())
    DataSet.FieldByName("CAMPO").SetAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(TObject*) {
  if (!Q_Criterio.Active() || Q_Criterio.IsEmpty()) return;
  const std::string op = Operador();
  if (op == "ENTRE") return;
  if (Q_Criterio.State() == dsBrowse) Q_Criterio.Edit();
  if (op == "NULO") Q_Criterio.FieldByName("VALOR1").SetAsString("");
  Q_Criterio.FieldByName("VALOR2").SetAsString("");
}

void TF_FiltroGlobal2::DBEdit1Click(TObject*) {
  const bool nulo = Operador() == "NULO";
  DBEdit1->SetReadOnly(nulo);
  DBEdit1->SetCursor(nulo ? crNo : crDefault);
}

void TF_FiltroGlobal2::DBEdit2Click(TObject*) {
  const bool entre = Operador() == "ENTRE";
  DBEdit2->SetReadOnly(!entre);
  DBEdit2->SetCursor(entre ? crDefault : crNo);
}

std::vector<pesquisa::TCriterio> TF_FiltroGlobal2::Criterios() {
  std::vector<pesquisa::TCriterio> r;
  if (!Q_Criterio.Active()) return r;
  Q_Criterio.CheckBrowseMode();
  const TBookmark volta = Q_Criterio.GetBookmark();
  for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next())
    r.push_back(
        {Q_Criterio.FieldByName("CONECTOR").AsString(), Q_Criterio.FieldByName("CAMPO").AsString(),
         Q_Criterio.FieldByName("OPERADOR").AsString(), Q_Criterio.FieldByName("VALOR1").AsString(),
         Q_Criterio.FieldByName("VALOR2").AsString()});
  if (!Q_Criterio.IsEmpty()) Q_Criterio.GotoBookmark(volta);
  return r;
}

void TF_FiltroGlobal2::Vincula(TQuery& query, const pesquisa::TFiltroMontado& filtro) const {
  const int n = std::min(ParametersValues.Count(), query.ParamCount());
  for (int i = 0; i < n; ++i) Copia(query.Params()[i], ParametersValues[i]);
  for (const pesquisa::TVinculo& v : filtro.Vinculos) {
    TParam& p = query.ParamByName(v.Nome);
    switch (v.Tipo) {
      case ftDate:
      case ftDateTime:
        p.SetAsDateTime(v.Valor.AsDateTime());
        break;
      case ftFloat:
        p.SetAsFloat(v.Valor.AsFloat());
        break;
      default:
        p.SetAsString(v.Valor.AsString());
        break;
    }
  }
}

bool TF_FiltroGlobal2::Testa(const pesquisa::TFiltroMontado& filtro, bool temCriterios) {
  try {
    QryTeste.Close();
    QryTeste.SQL.SetLines(pesquisa::LinhasTeste(filtro, temCriterios));
    Vincula(QryTeste, filtro);
    QryTeste.Open();
    QryTeste.Close();
    return true;
  } catch (const std::exception&) {
    QryTeste.Close();
    return false;
  }
}

void TF_FiltroGlobal2::Filtro(TQuery& MTable) {
  filtrada_ = &MTable;
  DBComboBox1->Items().Assign(MTable.FieldNames());
  CampoDefault = MTable.FieldCount() > 0 ? MTable.Fields(0).FieldName() : std::string();
  ParametersValues = MTable.Params();
  const std::vector<std::string> linhas = MTable.SQL.Lines();
  struct Limpa {
    TF_FiltroGlobal2& f;
    ~Limpa() {
      f.ParametersValues.Clear();
      f.filtrada_ = nullptr;
    }
  } limpa{*this};
  if (!Q_Criterio.Active()) Q_Criterio.Open();
  Q_Criterio.First();
  OK = false;
  if (ShowModal() != mrOk) return;

  const std::vector<pesquisa::TCriterio> criterios = Criterios();
  pesquisa::TFiltroMontado filtro;
  try {
    filtro = pesquisa::MontaFiltro(linhas, criterios, [&](std::string_view campo) {
      const TField* f = MTable.FindField(campo);
      return f != nullptr ? f->DataType() : ftUnknown;
    });
  } catch (const pesquisa::EDataInvalida& e) {
    MessageDlg(e.Message(), mtError, mbOK);
    Abort();
  } catch (const pesquisa::ECriterioInvalido&) {
    MessageDlg("Erro no Critério de Seleção!", mtError, mbOK);
    return;
  }
  if (!Testa(filtro, !criterios.empty())) {
    MessageDlg("Erro no Critério de Seleção!", mtError, mbOK);
    return;
  }
  std::vector<std::string> novas = filtro.Linhas;
  novas.insert(novas.end(), filtro.Ordem.begin(), filtro.Ordem.end());
  MTable.Close();
  MTable.SQL.SetLines(std::move(novas));
  Vincula(MTable, filtro);
  MTable.Open();
  OK = true;
}

}  // namespace zumar
