/*
 * Checks the interest that the contract detail computes for each linked invoice on its tab
 * "Deságio". Most tests alter the demo with SQL, open contract 2 on that tab, and compare the
 * grid's texts and the messages the scripted user met; choosing the tab sets the calculation
 * going, so the data must be ready before it. Others look at the workbook file the calculation
 * leaves in the temporary folder. The last group calls the routine directly on a single row
 * selected from DUAL, with a workbook the test can inspect afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "finance/contracts/JurosPlanilha.h"
#include "finance/contracts/tests/Contratos.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/tests/XlsxReader.h"
#include "platform/ui/ComCtrls.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Textos;

// What the tab shows for a link: "Invoice", "Período", "Juros", "Juros (R$)".
using Linha = std::vector<std::string>;

class DesagioContrato : public Contratos {
 protected:
  // Contract 2 opened for a change, the tab "Deságio" chosen.
  void NoDesagio(int id, const std::function<void(TF_ContratoCambioDetalhe&)>& passo) {
    auto* lista = Lista(1);
    Vai(lista, id);
    NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
      // Entering the tab calculates every row, so whatever a test wants seen at the first
      // calculation must be in the database before this.
      user::SelectPage(d.PageControl1, d.tabDesagio);
      passo(d);
      d.MainTable->Cancel();
    });
  }
  // Columns are found by caption and kept in the order written here, whatever their order in the
  // grid. A caption that is missing gives shorter rows, which then fail the comparison.
  static std::vector<Linha> Linhas(TF_ContratoCambioDetalhe& d) {
    TcxGridDBTableView& v = *d.grdDesagioDBTV;
    std::vector<int> colunas;
    for (const char* caption : {"Invoice", "Período", "Juros", "Juros (R$)"})
      for (int c = 0; c < v.ColumnCount(); ++c)
        if (v.Columns(c)->Caption == caption) colunas.push_back(c);
    std::vector<Linha> linhas;
    for (int r = 0; r < v.DataController().RecordCount(); ++r) {
      Linha linha;
      for (int c : colunas) linha.push_back(v.DisplayText(r, c));
      linhas.push_back(linha);
    }
    return linhas;
  }
  // Today as the database's clock gives it.
  static std::string Hoje() {
    TQuery q(kDataBase);
    q.SQL.SetText("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') HOJE FROM DUAL");
    q.Open();
    return q.FieldByName("HOJE").AsString();
  }
};

// Only this beginning of the message is compared; the detail after it is cut off before the
// comparison.
constexpr const char* kFalha = "Falha ao Calcular os Juros -> ";
// Stands for the message naming today's date.
constexpr const char* kIndiceHoje = "<índice de hoje>";

struct Situacao {
  // Also the name of the generated test, so it may hold only letters, digits and underscores.
  std::string name;
  std::string preparo;  // SQLite run on the demo before the contract opens
  std::vector<Linha> linhas;
  Textos mensagens;
};

// The text goes between single quotes as it is, so a formula passed here must contain none.
std::string Formula(const std::string& f) {
  return "UPDATE ZUMAR_FIN__ROTINA_CALCULO SET FORMULA = '" + f + "' WHERE ID_ROTINA_CALCULO = 1;";
}

// The contract's rate is 5,325, so 20,00 of interest shows as 106,50 in reais. The links are worth
// 100.000 over 0 days and 150.000 over 51. `VALOR/DIAS_ANTECIPACAO` thus divides by zero on the
// first row only, giving one message, and yields 2.941,18 on the second. In the case of empty
// variables each COUNTA gives 0, leaving 100 and 150; a filled cell would add 10. With the
// contract's rate at 0, the two links use 5,3625 and 5,35.
std::vector<Situacao> Situacoes() {
  // Replaces any value already stored for today, so the case does not depend on the day it runs.
  // The 20 is what `VALOR_CDI` then returns on both rows.
  const std::string indiceHoje =
      "INSERT OR REPLACE INTO ZUMAR_FIN__MOVIMENTO_INDICE (CODIGO_INDICE, DATA, VALOR) "
      "VALUES (4, date('now', 'localtime') || ' 00:00:00', 20);";
  // Without this date the period shows 0 for both links and the index is looked up for today.
  const std::string semLiberacao =
      "UPDATE ZUMAR_FIN__CONTRATO_CAMBIO SET DATA_CREDITO = NULL WHERE ID_CONTRATO_CAMBIO = 2;";
  return {
      {"ValidRoutineOnTwoLinesOneLinkSettledAndOneNot",
       "",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "3.400,00", "18.105,00"}},
       {}},
      {"InvalidRoutineWithAFormulaOnTheFirstRowKeepsTheProvisionalValues",
       "UPDATE ZUMAR_FIN__ROTINA_CALCULO SET FORMULA_VALIDA = 'N' WHERE ID_ROTINA_CALCULO = 1;",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "106,25", "565,78"}},
       {"Fórmula 1 - JUROS ACC/ACE está com erros. Por favor, acessar o cadastro de fórmulas e "
        "corrigir o problema"}},
      {"RoutineFlaggedNWithoutFormula",
       "UPDATE ZUMAR_FIN__ROTINA_CALCULO SET FORMULA_VALIDA = 'N', FORMULA = NULL;",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {}},
      {"RoutineWithAnEmptyFlagAndABlankFormula",
       "UPDATE ZUMAR_FIN__ROTINA_CALCULO SET FORMULA_VALIDA = NULL, FORMULA = ' ';",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {}},
      {"NoIndexValueOnTheReleaseDate",
       "DELETE FROM ZUMAR_FIN__MOVIMENTO_INDICE WHERE CODIGO_INDICE = 4 "
       "AND DATA = '2026-10-20 00:00:00';",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {"É Necessário informar a movimentação do indice na data (20/10/2026)"}},
      {"NoReleaseDateTakesTodaysIndexValue",
       semLiberacao + indiceHoje + Formula("VALOR_CDI"),
       {{"ZU-1002", "0", "20,00", "106,50"}, {"ZU-1004", "0", "20,00", "106,50"}},
       {}},
      {"NoReleaseDateAndNoIndexValueToday",
       semLiberacao + "DELETE FROM ZUMAR_FIN__MOVIMENTO_INDICE WHERE CODIGO_INDICE = 4 "
                      "AND DATA = date('now', 'localtime') || ' 00:00:00';",
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "0", "0,00", "0,00"}},
       {kIndiceHoje}},
      {"VariablesMatchingNoFieldOrANullFieldStayEmpty",
       "UPDATE ZUMAR_FIN__PRODUTO_FINANCEIRO SET SPREAD = NULL WHERE ID_PRODUTO_FINANCEIRO = 1;" +
           Formula("(COUNTA(TAXA_JUROS)+COUNTA(SPREAD))*10+VALOR/1000+SPREAD"),
       {{"ZU-1002", "0", "100,00", "532,50"}, {"ZU-1004", "51", "150,00", "798,75"}},
       {}},
      {"AFormulaTheWorkbookCannotRead",
       Formula("VALOR*("),
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {kFalha, kFalha}},
      {"AnErrorValueOnOneRowAndTheNextRowGoesOn",
       Formula("VALOR/DIAS_ANTECIPACAO"),
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "2.941,18", "15.661,76"}},
       {kFalha}},
      {"AnArrayFormulaOverTheWholeSheetReadsItsFilledCellsAndMeetsItself",
       Formula("SUMPRODUCT(A1:XFD1048576,A1:XFD1048576)"),
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {}},
      {"ArrayArithmeticOverTheWholeSheetIsRefused",
       Formula("SUMPRODUCT(A1:XFD1048576*2)"),
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {kFalha, kFalha}},
      {"ACircularFormulaReadsZero",
       Formula("RESULTADO_FORMULA+1"),
       {{"ZU-1002", "0", "0,00", "0,00"}, {"ZU-1004", "51", "0,00", "0,00"}},
       {}},
      {"WithoutTheContractsRateTheReceivablesClosingRateElseTheCurrencysIndex",
       "UPDATE ZUMAR_FIN__CONTRATO_CAMBIO SET VALOR_CAMBIO = 0 WHERE ID_CONTRATO_CAMBIO = 2;" +
           Formula("VALOR/1000"),
       {{"ZU-1002", "0", "100,00", "536,25"}, {"ZU-1004", "51", "150,00", "802,50"}},
       {}},
  };
}

// Without it the test framework would print the whole structure in a failure; it is found because
// it stands in the same namespace as `Situacao`.
void PrintTo(const Situacao& s, std::ostream* os) {
  *os << s.name;
}

// The base is already a test fixture, so only the parameter interface is added; `TestWithParam`
// would bring in a second `Test` base.
class DesagioPorSituacao : public DesagioContrato,
                           public ::testing::WithParamInterface<Situacao> {};

TEST_P(DesagioPorSituacao, EachLinkShowsItsPeriodAndInterest) {
  const Situacao& caso = GetParam();
  if (!caso.preparo.empty()) fixture.Exec(caso.preparo);
  NoDesagio(2, [&](TF_ContratoCambioDetalhe& d) {
    EXPECT_EQ(Linhas(d), caso.linhas);
    // Today's message is put together here because `Hoje()` needs the database, which does not
    // exist yet when `Situacoes()` is called to generate the tests.
    Textos esperadas;
    for (const std::string& m : caso.mensagens)
      esperadas.push_back(m == kIndiceHoje
                              ? "É Necessário informar a movimentação do indice na data (" +
                                    Hoje() + ")"
                              : m);
    Textos mensagens;
    // Failure messages shrink to their common beginning; the others must match to the letter.
    // Number and order count: an unreadable formula gives two, one for each link.
    for (const std::string& m : usuario.MessageTexts())
      mensagens.push_back(m.rfind(kFalha, 0) == 0 ? kFalha : m);
    EXPECT_EQ(mensagens, esperadas);
  });
}

INSTANTIATE_TEST_SUITE_P(Situacoes, DesagioPorSituacao, ::testing::ValuesIn(Situacoes()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DesagioContrato, ReenteringTheTabRecomputesEveryRow) {
  NoDesagio(2, [&](TF_ContratoCambioDetalhe& d) {
    // The tab has already calculated with the demo's formula by now, so the new values can come
    // only from entering it again.
    fixture.Exec(Formula("VALOR/1000"));
    user::SelectPage(d.PageControl1, d.TabGeral);
    user::SelectPage(d.PageControl1, d.tabDesagio);
    EXPECT_EQ(Linhas(d), (std::vector<Linha>{{"ZU-1002", "0", "100,00", "532,50"},
                                             {"ZU-1004", "51", "150,00", "798,75"}}));
  });
}

TEST_F(DesagioContrato, TheMissingIndexWarningComesOncePerActivation) {
  fixture.Exec(
      "DELETE FROM ZUMAR_FIN__MOVIMENTO_INDICE WHERE CODIGO_INDICE = 4 "
      "AND DATA = '2026-10-20 00:00:00';");
  NoDesagio(2, [&](TF_ContratoCambioDetalhe& d) {
    user::SelectPage(d.PageControl1, d.TabGeral);
    user::SelectPage(d.PageControl1, d.tabDesagio);
  });
  const std::string aviso = "É Necessário informar a movimentação do indice na data (20/10/2026)";
  // Two activations with two links each give two warnings, not four.
  EXPECT_EQ(usuario.MessageTexts(), (Textos{aviso, aviso}));
}

TEST_F(DesagioContrato, InterestInReaisIsTheInterestTimesTheRateWithAllDecimals) {
  fixture.Exec(Formula("VALOR/7"));
  NoDesagio(2, [&](TF_ContratoCambioDetalhe& d) {
    TQuery& q = *d.Q_Desagio;
    // Moves the query to the link of 150.000, whose fields are read below.
    ASSERT_TRUE(q.Locate("INVOICE", Variant("ZU-1004")));
    EXPECT_DOUBLE_EQ(q.FieldByName("JUROS_MOEDA").AsFloat(), 150000.0 / 7);
    // Exact on purpose. Rounding the interest to 21.428,57 first would give 114.107,13525, which
    // still displays as 114.107,14, so the shown text alone could not reveal the rounding.
    EXPECT_EQ(q.FieldByName("JUROS_REAIS").AsFloat(), (150000.0 / 7) * 5.325);
    EXPECT_EQ(q.FieldByName("JUROS_REAIS").DisplayText(), "114.107,14");
  });
}

TEST_F(DesagioContrato, TheWorkbookFileHoldsTheLastCalculatedLink) {
  // The empty step is enough: opening the tab calculates the rows and writes the file.
  NoDesagio(2, [&](TF_ContratoCambioDetalhe&) {});
  const std::filesystem::path arquivo = GetDiretorioTemp() + "calculos_juros_ACC_ACE.xls";
  // Despite the extension .xls, the content is read as an XLSX package, by the names of its
  // entries.
  sheet::testing::XlsxReader leitor(arquivo);
  const std::string nomes = leitor.Entry("xl/workbook.xml");
  for (const char* nome : {"RESULTADO_FORMULA", "VALOR", "DIAS_ANTECIPACAO", "VALOR_CDI",
                           "PERCENTUAL_CDI", "SPREAD", "TAXA_JUROS"}) {
    SCOPED_TRACE(nome);
    EXPECT_NE(nomes.find(std::string("name=\"") + nome + "\""), std::string::npos);
  }
  // The values are searched for anywhere in the sheet, not in given cells. They agree with each
  // other: 13,65 + 2,35 is 16% a year, and 150.000 × 16% × 51/360 is 3.400.
  const std::string folha = leitor.Entry("xl/worksheets/sheet1.xml");
  // ZU-1004, the last link: 150.000,00 over 51 days at 13,65 × 100% + 2,35.
  for (const char* valor :
       {"<v>3400</v>", "<v>150000</v>", "<v>51</v>", "<v>13.65</v>", "<v>100</v>", "<v>2.35</v>"}) {
    SCOPED_TRACE(valor);
    EXPECT_NE(folha.find(valor), std::string::npos);
  }
}

TEST_F(DesagioContrato, ALinkPlantedUnderTheWorkbookNameIsReplacedNotFollowed) {
  const std::filesystem::path pasta = GetDiretorioTemp();
  const std::filesystem::path alvo = pasta / "alvo.txt";
  const std::filesystem::path arquivo = pasta / "calculos_juros_ACC_ACE.xls";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // link is used.
  std::ofstream(alvo) << "intocado";
  // Creating the link fails if the name is taken, so a file from an earlier calculation is removed
  // first.
  std::filesystem::remove(arquivo);
  std::filesystem::create_symlink(alvo, arquivo);
  NoDesagio(2, [&](TF_ContratoCambioDetalhe&) {});
  std::ifstream lido(alvo);
  // Writing through the link would have changed this file. The two checks after it show that the
  // name now holds a regular workbook in the link's place.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lido), {}), "intocado");
  EXPECT_FALSE(std::filesystem::is_symlink(arquivo));
  EXPECT_NE(sheet::testing::XlsxReader(arquivo).Entry("xl/workbook.xml").find("RESULTADO_FORMULA"),
            std::string::npos);
  // Nothing of the writing is left beside the copy.
  for (const auto& entrada : std::filesystem::directory_iterator(pasta))
    EXPECT_NE(entrada.path().filename().string().rfind(".juros_", 0), 0u) << entrada.path();
}

// A row of values as the discount query would hand it, for the routine alone.
class JurosDaLinha : public Contratos {
 protected:
  // `colunas` is the select list of a one-row query and must include the formula under the name
  // FORMULA. The tests call this once each, as the query is left open.
  double Calcula(const std::string& colunas, const std::vector<std::string>& variaveis) {
    linha.SQL.SetText("SELECT " + colunas + " FROM DUAL");
    linha.Open();
    return contratos::CalculaJurosDaLinha(planilha, variaveis, linha, arquivo);
  }
  TQuery linha{kDataBase};
  sheet::Workbook planilha;
  // A test may point this elsewhere before calling `Calcula`.
  std::filesystem::path arquivo = GetDiretorioTemp() + "juros_teste.xls";
};

TEST_F(JurosDaLinha, VariablesTakeTheFieldsOfTheirNameDatesAsSerialsTextsSkipped) {
  const double juros = Calcula(
      "150000 VALOR, TO_DATE('10/12/2026', 'DD/MM/YYYY') DATA_LIQUIDACAO, 'ZU-1004' INVOICE, "
      "'DATA_LIQUIDACAO-46000+VALOR/1000' FORMULA",
      {"VALOR", "DATA_LIQUIDACAO", "INVOICE", "TAXA_JUROS"});
  // 10/12/2026 is the serial 46366 in the spreadsheet's calendar.
  EXPECT_EQ(juros, 366 + 150);
  // The column follows the variable's place in the list. INVOICE exists in the row but holds text,
  // and TAXA_JUROS is no column of it; both cells stay empty, and neither counts as an error.
  EXPECT_TRUE(planilha.GetSheet(0).Value(1, 3).IsEmpty());  // INVOICE
  EXPECT_TRUE(planilha.GetSheet(0).Value(1, 4).IsEmpty());  // TAXA_JUROS
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

// A Brazilian user's formula: INT of a product of tenths keeps its whole
// unit, and a mask written the Brazilian way groups and rounds as the
// spreadsheet does (7,999… is 8; 3.333,33… is "3.333,33").
TEST_F(JurosDaLinha, IntAndBrazilianTextMasksCalculateAsTheSpreadsheetDoes) {
  const double juros = Calcula(
      "10 VALOR, 'INT((0.1+0.7)*VALOR)+VALUE(TEXT(VALOR*1000/3,\"#.##0,00\"))' FORMULA", {"VALOR"});
  // In binary, (0.1+0.7)*10 falls just under 8; a plain truncation would give 7 and a total of
  // 3.340,33 instead of 3.341,33.
  EXPECT_DOUBLE_EQ(juros, 8 + 3333.33);
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

TEST_F(JurosDaLinha, AFileThatCannotBeWrittenIsIgnored) {
  // The folder does not exist, so the save fails; the result, 2 × 3, still comes back and no
  // message is shown.
  arquivo = "/nao/existe/calculos.xls";
  EXPECT_EQ(Calcula("2 VALOR, 'VALOR*3' FORMULA", {"VALOR"}), 6);
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

}  // namespace
}  // namespace zumar
