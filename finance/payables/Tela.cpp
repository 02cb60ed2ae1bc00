// The payable list as a screen: the search panel, the toolbar's New, Alter
// and Delete, and the grid coloured by the titles' state.

#include <chrono>
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Forms/Detalhe.h"
#include "framework/Forms/RegraEnter.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

// One grid column: `campo` is the field it shows and `titulo` its heading. The headings are
// display text, while the fields have to exist in the list's query.
struct Coluna {
  const char* campo;
  const char* titulo;
};
// The order here is the order of the grid's columns, counted from 0. Inserting or moving a row
// above RETORNO shifts the PagFor column, so kColunaPagFor has to move with it.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Empresa"},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
    {"CODIGO_ESPECIE", "Espécie"},
    {"NUMERO_TITULO", "Número"},
    {"CODIGO_FORNECEDOR", "Fornecedor"},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido"},
    {"DATA_VENCIMENTO", "Vencimento"},
    {"CIFRA", "Moeda"},
    {"VALOR", "Valor"},
    {"SITUACAO", "Situação"},
    {"RETORNO", "PagFor"},
    {"VALOR_ATUALIZADO", "Valor Atualizado"},
    {"VALOR_PAGO", "Valor Pago"},
    {"NUMERO_TITULO_BANCO", "Nº Título Banco"},
    {"DATA_VENCIMENTO_ORIGINAL", "Vencto Original"},
    {"DATA_BAIXA", "Liquidação"},
    {"CODIGO_TIPO_BAIXA", "Tipo Baixa"},
    {"DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento"},
    {"CODIGO_BANCO_PAGAMENTO", "Banco Pagamento"},
    {"CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento"},
    {"NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento"},
    {"DOCUMENTO_PAGAMENTO", "Documento Pagamento"},
};
// Index of RETORNO in kColunas: CODIGO_EMPRESA is 0, SITUACAO is 9 and RETORNO 10. LigaTela, the
// cell drawing and the width reset all find the picture column by this number.
constexpr int kColunaPagFor = 10;
constexpr int kLarguraPagFor = 40;

// Key, dates and value are compared, never searched as text.
constexpr const char* kOperadoresComparacao[] = {"=", "<", "<=", ">", ">=", "<>"};
// The first entry is the one ComboBox1Change selects, so text fields start on "Contendo" and
// compared fields on "=".
constexpr const char* kOperadoresTexto[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                            "<=",       ">",        ">=",         "<>"};
// The index is ComboBox1's own position, not a column of kColunas, so a reordered combo needs
// these numbers changed too. Positions 1 and 6 to 9 get the comparison operators; 5, or -1 for no
// selection, gets the text ones.
bool CampoComparado(int campo) {
  return campo == 1 || (campo >= 6 && campo <= 9);
}

// Turns a check box into the S or N that the query's flag parameters are given.
std::string SN(const TCheckBox* caixa) {
  return caixa->Checked() ? "S" : "N";
}

// A null amount gives empty text while a stored zero still prints its digits, so the log line
// keeps the two apart.
std::string Valor(const TField& f) {
  return f.IsNull() ? std::string() : FormatFloat("###,###,##0.00", f.AsFloat());
}

// Whether the detail's save or delete went through to the database: the
// detail reports it while the transaction is still open and the commit
// follows; a failed commit leaves the action with its error.
class Confirmacao {
 public:
  // Takes over the detail's OnCommit for as long as this object lives, so it must be created
  // before the detail is asked to save or delete. The handler already there is kept and still runs
  // first.
  explicit Confirmacao(TF_Titulo_Pagar_Detalhe& detalhe)
      : detalhe_(detalhe), anterior_(detalhe.OnCommit) {
    detalhe_.OnCommit = [this](int tipo) {
      if (anterior_) anterior_(tipo);
      feita_ = true;
    };
  }
  // Gives the detail its earlier handler back, on an exception as well. Without this the detail
  // would keep a lambda pointing at a destroyed object.
  ~Confirmacao() { detalhe_.OnCommit = anterior_; }
  // The lambda holds this object's address, and a copy's destructor would put the old handler back
  // too early, so copying is ruled out.
  Confirmacao(const Confirmacao&) = delete;
  Confirmacao& operator=(const Confirmacao&) = delete;
  bool Feita() const { return feita_; }

 private:
  TF_Titulo_Pagar_Detalhe& detalhe_;
  TOnCommit anterior_;
  bool feita_ = false;
};

}  // namespace

// Prepares the grid and ties the controls' events to the methods below. The columns must be added
// before the PagFor one is fetched by its index.
void TF_Titulo_Pagar::LigaTela() {
  DBGrid1->SetReadOnly(true);
  // Adds multiple selection to the options the grid already has instead of replacing them.
  DBGrid1->SetOptions(DBGrid1->Options() | dgMultiSelect);
  for (const Coluna& c : kColunas) DBGrid1->AddColumn(c.campo)->Title.Caption = c.titulo;
  TColumn* pagFor = DBGrid1->Columns(kColunaPagFor);
  pagFor->Alignment = taCenter;
  pagFor->Title.Alignment = taCenter;
  pagFor->Width = kLarguraPagFor;
  B_Print->SetEnabled(true);
  CriaListagem();

  OnShow = [this](TObject* s) { FormShow(s); };
  OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { FormKeyDown(s, k, sh); };
  OnKeyPress = [this](TObject* s, TChar& k) { FormKeyPress(s, k); };
  B_Pesquisa->OnClick = [this](TObject* s) { B_PesquisaClick(s); };
  Combo_Empresa->OnCloseUp = [this](TObject* s) { Combo_EmpresaCloseUp(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  CheckBox2->OnClick = [this](TObject* s) { CheckBox2Click(s); };
  CheckBox4->OnClick = [this](TObject* s) { CheckBox4Click(s); };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_AlteraClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_ExcluiClick(s); };
  B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
  B_Recibo->OnClick = [this](TObject* s) { B_ReciboClick(s); };
  // A double click goes through the Alter button, so a row can't be opened this way while that
  // button is disabled.
  DBGrid1->OnDblClick = [this](TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
  };
  // The inherited title click runs first, then the PagFor width is put back, as it is after a
  // click on a cell.
  DBGrid1->OnTitleClick = [this](TColumn* c) {
    OnCliqueTitulo(c);
    DBGrid1MouseUp(DBGrid1);
  };
  DBGrid1->OnCellClick = [this](TColumn*) { DBGrid1MouseUp(DBGrid1); };
  DBGrid1->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c,
                                     TGridDrawState st) {
    DBGrid1DrawColumnCell(s, r, col, c, st);
  };
}

// Reloads the companies, sets the panel to its starting state and runs a first search, so the list
// is filled as soon as the screen appears.
void TF_Titulo_Pagar::FormShow(TObject* Sender) {
  Q_Empresa->Close();
  Q_Empresa->Open();
  Combo_Empresa->SetKeyValue(Variant(0));
  ComboBox1->SetItemIndex(0);
  // Called directly so that ComboBox2 has its operators and a selected one before the search on
  // the next line opens the query.
  ComboBox1Change(ComboBox1);
  B_PesquisaClick(B_Pesquisa);
  // The receipt button shows when the setting is exactly 1; a null setting or another number hides
  // it.
  const Variant recibo = GetConfiguracao("Recibo_Titulo_Pagar");
  B_Recibo->SetVisible(!recibo.IsNull() && recibo.AsFloat() == 1);
  titulo = false;
  utiliza_devolucao = 0;
  v_CadastroContrato = false;
  v_origem = "T";
  TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F9) B_Pesquisa->Click();
}

void TF_Titulo_Pagar::FormKeyPress(TObject*, TChar& Key) {
  AplicaRegraEnter(*this, Key, {.colunaNaGrade = true, .linhaNoMemo = false});
}

// The query's parameters from the panel, then the open; the search text and
// its operator are read by the query's BeforeOpen.
void TF_Titulo_Pagar::AbreTitulos(bool restauraTexto) {
  TQuery& q = *Q_TituloPagar;
  // The query is closed before its text and parameters change, and the open at the end reads the
  // rows with the new values.
  q.Close();
  dia_cores_ = 0;  // a new search reads the day again
  // The text may have been changed since the last search. It is put back only if it differs, and
  // the values are copied out first and assigned again, so parameters not set below keep what they
  // had.
  if (restauraTexto && q.SQL.Text() != sql_titulo_pagar) {
    const TParams valores = q.Params();
    q.SQL.SetText(sql_titulo_pagar);
    q.Params().AssignValues(valores);
  }
  // With no company chosen the parameter gets 0, the same value FormShow selects.
  const Variant empresa = Combo_Empresa->KeyValue();
  q.ParamByName("EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
  q.ParamByName("Usuario").SetAsString(GetUsuario());
  q.ParamByName("Chave").SetAsFloat(0);
  q.ParamByName("aberto").SetAsString(SN(CheckBox1));
  q.ParamByName("liquidado").SetAsString(SN(CheckBox2));
  q.ParamByName("vencido").SetAsString(SN(CheckBox3));
  // Set only along with the standard text. After a company change the parameter keeps the value of
  // the last full search.
  if (restauraTexto) q.ParamByName("RETORNO_PAGFOR").SetAsFloat(CheckBox4->Checked() ? 1 : 0);
  q.Open();
}

void TF_Titulo_Pagar::B_PesquisaClick(TObject*) {
  TWaitCursor espera;
  AbreTitulos(true);
}

// Choosing a company reopens the query with whatever text it holds now; the search button is what
// brings the standard text back.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject*) {
  AbreTitulos(false);
}

// Rebuilds the operator list for the chosen field and selects its first entry, since an operator
// picked for the previous field may not exist in the new list.
void TF_Titulo_Pagar::ComboBox1Change(TObject*) {
  TStrings& itens = ComboBox2->Items();
  itens.Clear();
  if (CampoComparado(ComboBox1->ItemIndex()))
    for (const char* o : kOperadoresComparacao) itens.Add(o);
  else
    for (const char* o : kOperadoresTexto) itens.Add(o);
  ComboBox2->SetItemIndex(0);
}

// Ticking CheckBox4 forces the other three: 1 and 3 on, 2 off. Unticking it leaves them alone.
// CheckBox2Click does nothing for an unticked box, so the two handlers can't keep triggering each
// other.
void TF_Titulo_Pagar::CheckBox4Click(TObject*) {
  if (!CheckBox4->Checked()) return;
  CheckBox1->SetChecked(true);
  CheckBox3->SetChecked(true);
  CheckBox2->SetChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click(TObject*) {
  if (CheckBox2->Checked()) CheckBox4->SetChecked(false);
}

// A painting asks for every cell of the rows shown, and the server's clock
// is a round trip away; the day read stays good for the cells painted in the
// next second, so each painting still sees the day as it is then.
double TF_Titulo_Pagar::DiaDasCores() {
  // The steady clock only measures elapsed time, so a change to the workstation's clock neither
  // prolongs nor shortens the one second.
  const auto agora = std::chrono::steady_clock::now();
  // A zero day means that none has been read yet; AbreTitulos sets it to force a new reading.
  if (dia_cores_ == 0 || agora - dia_cores_lido_ > std::chrono::seconds(1)) {
    // The time of day is cut off because titles are compared with the start of the day.
    dia_cores_ = DateOf(GetDataServidor()).value;
    dia_cores_lido_ = agora;
  }
  return dia_cores_;
}

void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol,
                                            TColumn* Column, TGridDrawState State) {
  TGridCanvas& canvas = DBGrid1->Canvas();
  const TQuery& q = *Q_TituloPagar;
  // White is used while the grid has the focus; without it a selected row falls through to the
  // colours by state.
  if (State.Selected && DBGrid1->Focused()) {
    canvas.Font.Color = clWhite;
  } else if (q.FieldByName("DATA_BAIXA").IsNull()) {
    // Strictly less than today: with the server on 10/05, a title due 09/05 is red and one due
    // 10/05 is still blue. A settled title skips this branch and keeps the canvas's colour.
    const bool vencido = q.FieldByName("DATA_VENCIMENTO").AsDateTime().value < DiaDasCores();
    canvas.Font.Color = vencido ? clRed : clBlue;
  }
  // Draws with the colour chosen above, so it has to come after it, and before the picture that
  // replaces the PagFor text.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  if (Column != nullptr && Column->Index() == kColunaPagFor) {
    // Looked up with FindField, so a query without this column shows Image1. Null and 0 show
    // Image1 too, and any other number Image2.
    const TField* retorno = q.FindField("RETORNO");
    const bool enviado = retorno != nullptr && !retorno->IsNull() && retorno->AsFloat() != 0;
    // The picture stands in the cell, 14 pixels from its left and 2 from its
    // top, in place of the 0 or 1.
    canvas.Text.clear();
    canvas.Draw(14, 2, enviado ? *Image2 : *Image1);
  }
}

// Undoes a resizing of the PagFor column, whose picture is drawn at a fixed place in the cell.
void TF_Titulo_Pagar::DBGrid1MouseUp(TObject*) {
  DBGrid1->Columns(kColunaPagFor)->Width = kLarguraPagFor;
}

void TF_Titulo_Pagar::B_NovoClick(TObject*) {
  F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
  // The detail form is shared with Alter, which disables this button, so it has to be enabled
  // again for a new title.
  F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
  F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

// Opens the current row for editing or just for viewing, depending on `livre`, then refreshes the
// detail's totals. A closed or empty list does nothing.
void TF_Titulo_Pagar::B_AlteraClick(TObject* Sender) {
  TQuery& q = *Q_TituloPagar;
  if (!q.Active() || q.IsEmpty()) return;
  TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
  // A row with neither approval nor visa is free at once. Otherwise the company's own query
  // decides: a first field other than 0 still allows the edit, while no row, null or 0 leaves it
  // view-only.
  auto livre = [&] {
    if (q.FieldByName("EXISTE_APROVACAO").AsInteger() == 0 &&
        q.FieldByName("EXISTE_VISTO").AsInteger() == 0)
      return true;
    TQuery& bloqueia = *Q_BloqueiaAlteracaoTitulo;
    bloqueia.Close();
    bloqueia.ParamByName("CODIGO_EMPRESA").SetAsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
    bloqueia.Open();
    return !bloqueia.IsEmpty() && !bloqueia.Fields(0).IsNull() && bloqueia.Fields(0).AsFloat() != 0;
  };
  if (livre()) {
    detalhe.AtivaOuDesativa = true;
    // Built before the detail opens, so the log records the values as they were before the change.
    Log_Zumar = "Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
                "; Emissao: " + q.FieldByName("DATA_EMISSAO").DisplayText() +
                "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").DisplayText() +
                "; Valor: " + Valor(q.FieldByName("VALOR")) +
                "; Baixa: " + q.FieldByName("DATA_BAIXA").DisplayText() +
                "; Valor Pago: " + Valor(q.FieldByName("VALOR_PAGO")) +
                "; Local de cobrança: " + q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
    TF_EntryGrid2::B_AlteraClick(Sender);
    detalhe.b_parcela->SetEnabled(false);
    // Created just before the edit, so that only a commit reported during AlteraRegistro leads to
    // a log entry; a cancelled edit writes none.
    Confirmacao gravou(detalhe);
    detalhe.AlteraRegistro(q);
    if (gravou.Feita()) Registra_Log_Zumar(Log_Zumar, "ALTERACAO", Name());
  } else {
    // Approved or visaed titles are only looked at.
    detalhe.AtivaOuDesativa = false;
    detalhe.ConsultaRegistro(q);
  }
  // The detail's advance totals follow the row (the query is read only once
  // the detail has given it its text).
  TQuery& total = *detalhe.Q_Total;
  // The list is tested again because the detail has worked on this same query in the meantime.
  if (!q.Active() || q.IsEmpty() || total.SQL.Text().empty()) return;
  total.Close();
  total.ParamByName("CHAVE").SetAsFloat(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  total.Open();
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject* Sender) {
  TQuery& q = *Q_TituloPagar;
  TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
  detalhe.AtivaOuDesativa = true;
  // The text is collected before the deletion, while the row can still be read.
  if (q.Active() && !q.IsEmpty())
    Log_Zumar = "Número: " + q.FieldByName("NUMERO_TITULO").AsString() +
                "; Emissao: " + q.FieldByName("DATA_EMISSAO").DisplayText() +
                "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").DisplayText() +
                "; Valor: " + Valor(q.FieldByName("VALOR")) +
                "; Baixa: " + q.FieldByName("DATA_BAIXA").DisplayText() +
                "; Valor Pago: " + Valor(q.FieldByName("VALOR_PAGO"));
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // As in Alter, the log entry is written only if the detail reported the deletion while this
  // object was listening.
  Confirmacao excluiu(detalhe);
  detalhe.ExcluiRegistro(q);
  if (excluiu.Feita()) Registra_Log_Zumar(Log_Zumar, "EXCLUSAO", Name());
}

}  // namespace zumar
