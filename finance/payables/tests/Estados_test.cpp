// Which controls the payable detail lets the user use, as the screen stands
// when it is shown: one row per situation (mode, origin, approval, the
// opener's flag, configuration, payments, tax posting, the list on screen)
// with the states it must show. Demo: approval of payments is on; title 3
// (other expenses, approved, paid in reais), title 4 (other expenses, seen,
// in dollars, unpaid), title 1 (entry note, approved).

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::testing {
namespace {

// Drives the payable detail through a table of situations and compares the state of named controls
// with the expected one. Each row of kCasos prepares the demo data, opens a title, sets the state
// of the list's dataset and shows the detail modally. While the form is up, Le turns each
// expectation into one integer; the comparison waits until the form has closed. The builders from
// On to Origem store the expected value in the same integer form, so one equality check serves
// flags and colours alike.
enum class Aspecto { Habilitado, SomenteLeitura, Cor, AbaVisivel, BotaoOrigem };
// Decides what the test does to the list's dataset before the detail is shown: Insert, Edit, or
// nothing at all for Consulta.
enum class Modo { Inclusao, Edicao, Consulta };

// Le reads indice just for BotaoOrigem; the other builders leave it at its default of 0.
struct Esperado {
  Aspecto aspecto;
  const char* controle;
  int valor;       // 1/0, or a colour
  int indice = 0;  // the origin button
};

// The opener's flag ativa is given apart from modo because the form takes both: the dataset's
// state and its own AtivaOuDesativa. The statements in preparo run in order, so a later one may
// build on an earlier one.
struct Caso {
  const char* name;
  std::vector<std::string> preparo;  // statements on the demo before opening
  int chave;                         // 0: a new title
  Modo modo;
  bool ativa;
  bool lista;  // the payable list is on screen
  std::vector<Esperado> esperados;
};

Esperado On(const char* c) {
  return {Aspecto::Habilitado, c, 1};
}
Esperado Off(const char* c) {
  return {Aspecto::Habilitado, c, 0};
}
// Enabled and ReadOnly are separate properties, so a control may need both expectations: the
// payroll row wants edmObservacaoPagEletronico enabled and also not read-only.
Esperado SoLeitura(const char* c, bool v) {
  return {Aspecto::SomenteLeitura, c, v ? 1 : 0};
}
// The cast mirrors the one in Le, which lets a colour travel in the same field as the flags.
Esperado Cor(const char* c, TColor cor) {
  return {Aspecto::Cor, c, static_cast<int>(cor)};
}
Esperado Aba(const char* c, bool v) {
  return {Aspecto::AbaVisivel, c, v ? 1 : 0};
}
// Buttons count from 0. The control's name is fixed because Le looks a control up for each aspect
// and the failure trace prints it.
Esperado Origem(int indice, bool v) {
  return {Aspecto::BotaoOrigem, "RG_Origem", v ? 1 : 0, indice};
}

int Le(TF_Titulo_Pagar_Detalhe& d, const Esperado& e) {
  TControl* c = d.Find<TControl>(e.controle);
  switch (e.aspecto) {
    case Aspecto::Habilitado:
      return c->Enabled() ? 1 : 0;
    case Aspecto::SomenteLeitura:
      // ReadOnly is asked of the concrete class, not of TControl, so the kinds are tried in turn.
      // A SoLeitura row must name an edit, a memo or a radio group.
      if (auto* edit = dynamic_cast<TDBEdit*>(c)) return edit->ReadOnly() ? 1 : 0;
      if (auto* memo = dynamic_cast<TDBMemo*>(c)) return memo->ReadOnly() ? 1 : 0;
      return dynamic_cast<TDBRadioGroup*>(c)->ReadOnly() ? 1 : 0;
    case Aspecto::Cor:
      return static_cast<int>(c->Color());
    case Aspecto::AbaVisivel:
      return dynamic_cast<TTabSheet*>(c)->TabVisible() ? 1 : 0;
    case Aspecto::BotaoOrigem:
      return d.RG_Origem->Buttons(e.indice).Enabled ? 1 : 0;
  }
  return -1;
}

// Rows that set APROVACAO_PAGAMENTO to 0 keep the approval lock out of the way, so that another
// rule shows alone: the paid title 3 loses DBEdit4 but keeps DBEdit7, which approval locks in the
// first row. The two academic rows pin a shift of the origin buttons: without that origin 5 and 6
// are disabled; with it 5 is enabled and the disabled pair sits at 6 and 7. A new rule needs its
// own row, preferably differing from an existing one in a single setting.
const Caso kCasos[] = {
    {"ApprovedExpenseFromTheContractPathKeepsNumberChargesAndCurrency",
     {"UPDATE ZUMAR_FIN__TITULO_PAGAR SET SITUACAO_APROVACAO = 'A' WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 4"},
     4,
     Modo::Edicao,
     true,
     false,
     {Off("DBEdit15"), Off("DBEdit2"), Off("DBDateEdit1"), Off("DBDateEdit2"), Off("DBDateEdit3"),
      Off("DBEdit7"), On("DBEdit1"), On("dbMultaPerc"), On("DBEdit8"), On("DBEdit4"),
      Cor("DBEdit4", clWindow), Cor("DBEdit15", clBtnFace), Aba("TabSheet6", true)}},
    {"ApprovedForecastKeepsItsDocumentAndHidesTheEntryNoteTab",
     {"UPDATE ZUMAR_FIN__TITULO_PAGAR SET SITUACAO_APROVACAO = 'A', ORIGEM = 'P' WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 4"},
     4,
     Modo::Edicao,
     true,
     false,
     {On("DBEdit15"), On("DBEdit1"), On("DBDateEdit2"), On("DBDateEdit3"), On("DBEdit4"),
      On("DBEdit7"), Aba("TabSheet6", false), Origem(0, true), Origem(1, true)}},
    {"SeenForecastBeingEditedMayOnlyBecomeAnExpense",
     {"UPDATE ZUMAR_FIN__TITULO_PAGAR SET ORIGEM = 'P' WHERE SEQUENCIAL_TITULO_PAGAR = 4"},
     4,
     Modo::Edicao,
     true,
     false,
     {Origem(0, false), Origem(1, false), Origem(2, false), Origem(3, true), Origem(4, false),
      On("DBEdit15"), Cor("DBEdit15", clWindow), On("DBEdit7")}},
    {"PaidTitleCannotChangeItsCurrency",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = 0"},
     3,
     Modo::Edicao,
     true,
     false,
     {Off("DBEdit4"), Off("b_indice"), Cor("DBEdit4", clBtnFace), On("DBEdit7")}},
    {"UnpaidTitleMayChangeItsCurrency",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = 0"},
     4,
     Modo::Edicao,
     true,
     false,
     {On("DBEdit4"), On("b_indice"), Cor("DBEdit4", clWindow)}},
    {"PayrollTitleLocksAllButTheElectronicPaymentNote",
     {"UPDATE ZUMAR_FIN__TITULO_PAGAR SET ORIGEM = 'L' WHERE SEQUENCIAL_TITULO_PAGAR = 4"},
     4,
     Modo::Edicao,
     true,
     false,
     {Off("DBEdit1"), Off("DBEdit7"), Off("DBEdit8"), Off("dbEdtTaxaBoleto"), Off("DBDateEdit4"),
      Off("AdrockDBCalcEdit4"), Off("RG_Origem"), Off("edmObservacao"), Off("b_Banco"),
      On("edmObservacaoPagEletronico"), SoLeitura("edmObservacaoPagEletronico", false)}},
    {"TaxPostingTitleKeepsModalitiesCostModifyOccurrencesAndNotes",
     {"UPDATE ZUMAR_FIN__TITULO_PAGAR SET SEQUENCIAL_TRIBUTACAO_ENTRADA = 1 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 4"},
     4,
     Modo::Edicao,
     true,
     false,
     {SoLeitura("DBEdit1", true), SoLeitura("DBEdit20", true), SoLeitura("DBEdit7", true),
      Off("b_adiciona"), Off("b_exclui"), Off("b_parcela"), On("b_modifica"), On("SpeedButton2"),
      On("SpeedButton3"), On("b_add_ocorrencia"), On("b_del_ocorrencia"), On("edmObservacao"),
      On("TabSheet5")}},
    {"ReplicatedDataLockTheCompanyOfAnExistingTitle",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_REPLICACAO_DADOS = 1"},
     4,
     Modo::Edicao,
     true,
     false,
     {Off("DBEdit20"), Off("b_Empresa"), SoLeitura("DBEdit20", true), Cor("DBEdit20", clBtnFace)}},
    {"ReplicatedDataLetANewTitleChooseItsCompany",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_REPLICACAO_DADOS = 1"},
     0,
     Modo::Inclusao,
     true,
     false,
     {On("DBEdit20"), On("b_Empresa"), SoLeitura("DBEdit20", false), Cor("DBEdit20", clWindow)}},
    {"WithoutTheAcademicOriginConversionAndPayrollAreTheFifthAndSixth",
     {},
     0,
     Modo::Inclusao,
     true,
     false,
     {Origem(5, false), Origem(6, false), Origem(3, true), Origem(2, false)}},
    {"WithTheAcademicOriginConversionAndPayrollMoveOne",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_ACADEMICO = 1"},
     0,
     Modo::Inclusao,
     true,
     false,
     {Origem(5, true), Origem(6, false), Origem(7, false)}},
    {"ReadOnlyViewWhereTheCompanyForbidsChanges",
     {"UPDATE ZUMAR_FIN__PARAMETROS SET ALTERA_TITULO_PAGAR = 0"},
     4,
     Modo::Consulta,
     false,
     false,
     {Off("DBEdit13"), Off("DBEdit7"), Off("DBEdit15"), Off("DBEdit4"), Off("DBEdit8"),
      Off("B_Novo"), SoLeitura("RG_Origem", true), SoLeitura("edmObservacao", true),
      SoLeitura("edmObservacaoPagEletronico", true), Cor("DBComboBox1", clMenu)}},
    {"ReadOnlyViewWhereTheCompanyAllowsChanges",
     {},
     4,
     Modo::Consulta,
     false,
     false,
     {Off("DBEdit13"), Off("DBEdit4"), On("DBEdit7"), On("DBEdit1"),
      SoLeitura("edmObservacao", false), SoLeitura("edmObservacaoPagEletronico", true),
      Cor("DBComboBox1", clWindow)}},
    {"ChangedFromTheShownListKeepsItsIdentity",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = 0"},
     4,
     Modo::Edicao,
     true,
     true,
     {Off("DBEdit20"), Off("DBEdit15"), Off("DBEdit2"), Off("DBEdit4"), Off("DBEdit1"),
      Off("DBEdit7"), Off("DBEdit11"), Off("RG_Origem"), Off("AdrockDBCalcEdit4"), On("DBEdit8"),
      Origem(3, true), Origem(0, false)}},
    {"EntryNoteTitleKeepsCompanyAndSupplier",
     {"UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = 0"},
     1,
     Modo::Edicao,
     true,
     false,
     {Off("DBEdit20"), Off("b_Empresa"), Off("DBEdit2"), Off("b_Fornecedor"),
      Cor("DBEdit2", clBtnFace), Aba("TabSheet6", true)}},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of a dump of its bytes.
void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.name;
}

class Estados : public Titulos, public ::testing::WithParamInterface<Caso> {};

TEST_P(Estados, ShowsTheControlsItsRulesAllow) {
  const Caso& c = GetParam();
  // The statements come before the forms are created, so the screen meets the row's data and
  // configuration from the start.
  for (const std::string& sql : c.preparo) fixture.Exec(sql);
  TF_Titulo_Pagar& l = Cria();
  // Having the list on screen changes the result: title 4 edited with approval off has DBEdit4
  // enabled while the list is hidden and disabled once it is shown.
  if (c.lista) l.Show();
  Abre(c.chave);
  TQuery& q = *l.Q_TituloPagar;
  // New titles get their origin here, so the rows with chave 0 all start from the same one.
  if (c.modo == Modo::Inclusao) {
    q.Insert();
    q.FieldByName("ORIGEM").SetAsString("D");
  } else if (c.modo == Modo::Edicao) {
    q.Edit();
  }
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.AtivaOuDesativa = c.ativa;
  std::vector<int> lidos;
  // The states are read inside the modal handler because they are wanted as the shown form has
  // them. It must be registered before ShowModal, which returns once the form has closed.
  usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
    for (const Esperado& e : c.esperados) lidos.push_back(Le(d, e));
  });
  usuario.Answer(mrNo);
  d.ShowModal();
  // Had the handler not run, lidos would be empty and the test would stop here; equal sizes also
  // keep the indexes of the loop below valid.
  ASSERT_EQ(lidos.size(), c.esperados.size());
  for (std::size_t i = 0; i < lidos.size(); ++i) {
    // The position tells apart two expectations on one control: in the first row DBEdit4 is #9 for
    // Enabled and #10 for its colour.
    SCOPED_TRACE(std::string(c.esperados[i].controle) + " #" + std::to_string(i));
    EXPECT_EQ(lidos[i], c.esperados[i].valor);
  }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Detalhe, Estados, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return i.param.name; });

}  // namespace
}  // namespace zumar::testing
