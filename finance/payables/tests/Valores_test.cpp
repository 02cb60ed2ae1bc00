// The payable detail's value exits on demo title 3 (CT-4410, reais, 18,000.00
// with a fee of 3.50) opened from the list and put into edit, or on a new
// title; the server's date is 17/12/2026.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::testing {
namespace {

constexpr const char* kDataDesconto =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
    "Título!";

// Tests change fields through Campo and call the exit handlers themselves, mostly with a null
// sender, so no focus has to move. Title 3 brings its due date of 20/11 and its fee of 3.50 into
// each test, which is why some expected net values include 3.5.
class Valores : public Titulos {
 protected:
  // Title 3 in edit, its value 1,000.00, as the detail shows it.
  TF_Titulo_Pagar_Detalhe& Edita() {
    TF_Titulo_Pagar& l = Abre(3);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    // The detail works on the list's own query, so MainTable must point to it before Edit puts the
    // row in edit.
    d.MainTable = l.Q_TituloPagar;
    d.MainTable->Edit();
    // A round 1,000.00 replaces the title's 18,000.00 in the edited row, so 2% reads as 20 and 1%
    // as 10.
    Campo("VALOR").SetAsFloat(1000);
    return d;
  }
};

TEST_F(Valores, TheFinePercentageOfTheValueBecomesTheFine) {
  struct Caso {
    const char* name;
    double percentual;
    double multa;
  };
  const Caso casos[] = {{"2% of 1000", 2, 20}, {"0 leaves the amount typed", 0, 7}};
  TF_Titulo_Pagar_Detalhe& d = Edita();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The 7 is typed again before each case. With 2% it must give way to 1000 * 2 / 100 = 20; with
    // 0% it must survive, which a handler that simply wrote 0 would fail.
    Campo("MULTA").SetAsFloat(7);
    Campo("JUROS_MULTA").SetAsFloat(c.percentual);
    d.dbMultaPercExit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("MULTA").AsFloat(), c.multa);
  }
}

TEST_F(Valores, LeavingTheFinePercentageRunsItsExit) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("JUROS_MULTA").SetAsFloat(2);
  // This goes through the control's event rather than the method, so it also proves that the exit
  // is wired to the edit. The net value follows in the same step: 1000 + 20 + 3.5 = 1023.5.
  d.dbMultaPerc->OnExit(d.dbMultaPerc);
  EXPECT_DOUBLE_EQ(Campo("MULTA").AsFloat(), 20);
  // Due on 20/11, so the fine counts; the fee is 3.50.
  EXPECT_DOUBLE_EQ(Campo("VALOR_LIQUIDO").AsFloat(), 1000 + 20 + 3.5);
}

TEST_F(Valores, DailyAndFixedInterestClearEachOther) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  {
    SCOPED_TRACE("daily interest typed after a fixed interest");
    Campo("VALOR_JUROS").SetAsFloat(50);
    Campo("JUROS_MORA").SetAsFloat(1);
    // 1% of 1000 gives a daily amount of 10, and the fixed 50 typed before is zeroed.
    d.dbMoraPercExit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("MORA_DIARIA").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Campo("VALOR_JUROS").AsFloat(), 0);
  }
  {
    SCOPED_TRACE("fixed interest typed after a daily interest");
    // This block starts from what the one above left, a daily 10 at 1%. The zeros below therefore
    // show a real clearing, while the 30 just typed stays.
    Campo("VALOR_JUROS").SetAsFloat(30);
    d.DBEdit12Exit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("MORA_DIARIA").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Campo("JUROS_MORA").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Campo("VALOR_JUROS").AsFloat(), 30);
  }
}

TEST_F(Valores, TheDiscountAndTheDailyDiscountClearEachOther) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  {
    SCOPED_TRACE("daily discount typed after a discount");
    Campo("DESCONTO").SetAsFloat(10);
    // The limit date is filled so that the null check below proves that the daily discount removes
    // it together with the discount.
    Campo("DATA_DESCONTO").SetAsDateTime(Dia(15, 11));
    Campo("DESCONTO_DIARIO").SetAsFloat(2);
    d.DBEdit16Exit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO").AsFloat(), 0);
    EXPECT_TRUE(Campo("DATA_DESCONTO").IsNull());
  }
  {
    SCOPED_TRACE("discount typed after a daily discount");
    // The daily discount of 2 is still there from the first block, so the order of the blocks
    // matters. A discount other than zero also leaves the limit date and the combo enabled, the
    // state the last block then turns off.
    Campo("DESCONTO").SetAsFloat(10);
    d.AdrockDBCalcEdit4Exit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("DESCONTO_DIARIO").AsFloat(), 0);
    EXPECT_TRUE(d.DBDateEdit4->Enabled());
    EXPECT_TRUE(d.DBComboBox1->Enabled());
  }
  {
    SCOPED_TRACE("no discount: limit date cleared and disabled");
    Campo("DATA_DESCONTO").SetAsDateTime(Dia(15, 11));
    Campo("DESCONTO").SetAsFloat(0);
    d.AdrockDBCalcEdit4Exit(nullptr);
    EXPECT_TRUE(Campo("DATA_DESCONTO").IsNull());
    EXPECT_FALSE(d.DBDateEdit4->Enabled());
    EXPECT_FALSE(d.DBComboBox1->Enabled());
  }
}

TEST_F(Valores, ADiscountLimitAfterTheDueDateIsClearedWithItsMessage) {
  struct Caso {
    const char* name;
    TDateTime limite;
    bool recusado;
  };
  // Title 3 is due on 20/11, and only a limit later than that is refused: the 21st is cleared,
  // while the 20th itself is still accepted.
  const Caso casos[] = {{"after the due date", Dia(21, 11), true},
                        {"on the due date", Dia(20, 11), false},
                        {"before it", Dia(10, 11), false}};
  TF_Titulo_Pagar_Detalhe& d = Edita();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Without this, the message of the first case would still be counted in the next two, which
    // expect none.
    usuario.ClearMessages();
    Campo("DATA_DESCONTO").SetAsDateTime(c.limite);
    d.DBEdit8Exit(nullptr);
    // The refusal here is a cleared field and a message. Unlike the empty due date below, it
    // throws nothing, so the call needs no EXPECT_THROW.
    EXPECT_EQ(Campo("DATA_DESCONTO").IsNull(), c.recusado);
    EXPECT_EQ(usuario.MessageTexts(),
              c.recusado ? std::vector<std::string>{kDataDesconto} : std::vector<std::string>{});
  }
}

TEST_F(Valores, AnEmptyDueDateIsRefused) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("DATA_VENCIMENTO").Clear();
  // EAbort is the silent exception: the user has already read the message, and the exception only
  // stops the exit.
  EXPECT_THROW(d.DBDateEdit3Exit(nullptr), EAbort);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! Informe a data de vencimento! "});
}

TEST_F(Valores, TheOriginalDueDateFillsAnEmptyDueDate) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  d.SetVisible(true);
  d.PageControl1->SetActivePage(d.TabSheet1);
  // The due date starts null, so the 05/01/2027 found afterwards can only come from the original
  // due date.
  Campo("DATA_VENCIMENTO").Clear();
  Campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(Dia(5, 1, 2027));
  d.DBDateEdit2Exit(nullptr);
  EXPECT_EQ(Campo("DATA_VENCIMENTO").AsDateTime().value, Dia(5, 1, 2027).value);
  d.SetVisible(false);
}

TEST_F(Valores, AnEmptyCurrencyWarnsAfterTheOtherStepsAndKeepsTheFocus) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("CODIGO_INDICE").Clear();
  EXPECT_THROW(d.DBEdit4Exit(nullptr), EAbort);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{"Moeda Inválida"});
  // The description still reads REAL after the exception, although the currency code is null.
  EXPECT_EQ(Campo("DESCRICAO_INDICE").AsString(), "REAL");
}

TEST_F(Valores, AForeignCurrencyShowsTheClosingAndItsPanels) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  Campo("CODIGO_INDICE").SetAsFloat(3);
  d.DBEdit4Exit(nullptr);
  EXPECT_EQ(Campo("DESCRICAO_INDICE").AsString(), "EURO");
  EXPECT_TRUE(d.pnlFechamentoCambio->Visible());
  EXPECT_TRUE(d.Label45->Visible());
  EXPECT_EQ(d.lbMoedaEstrangeira->Caption(), "€");
  EXPECT_TRUE(d.pMoedaEstrangeira->Visible());
}

TEST_F(Valores, ANationalCurrencyKeepsNoClosingData) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // A closing value is planted first, so the 0 below shows that choosing the national currency
  // wipes it and does not merely hide the panel.
  Campo("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(123);
  Campo("CODIGO_INDICE").SetAsFloat(1);
  d.DBEdit4Exit(nullptr);
  EXPECT_FALSE(d.pnlFechamentoCambio->Visible());
  EXPECT_DOUBLE_EQ(Campo("VALOR_FECHAMENTO_CAMBIO").AsFloat(), 0);
  EXPECT_FALSE(d.pMoedaEstrangeira->Visible());
}

TEST_F(Valores, TheFeeRecomputesTheNetValue) {
  TF_Titulo_Pagar_Detalhe& d = Edita();
  // The new fee takes the place of the title's 3.50, and with no fine typed the net value is 1000
  // + 2.5.
  Campo("TAXA_BOLETO").SetAsFloat(2.5);
  d.dbEdtTaxaBoletoExit(nullptr);
  EXPECT_DOUBLE_EQ(Campo("VALOR_LIQUIDO").AsFloat(), 1002.5);
}

TEST_F(Valores, ANewTitleConvertsItsValueByItsIndex) {
  struct Caso {
    const char* name;
    double indice;
    double total;
    double titulo;
  };
  // The dollar's rate of 17/12/2026 in the demo is 5.30; the real's is 1.
  const Caso casos[] = {{"national index 1", 1, 1000, 1000}, {"dollar", 2, 1000, 5300}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Abre(3);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    d.MainTable->Insert();
    Campo("ORIGEM").SetAsString("D");
    // The issue date is the day for which the demo holds the 5.30 rate.
    Campo("DATA_EMISSAO").SetAsDateTime(Dia(17, 12));
    Campo("CODIGO_INDICE").SetAsFloat(c.indice);
    Campo("VALOR").SetAsFloat(1000);
    d.DBEdit7Exit(nullptr);
    EXPECT_DOUBLE_EQ(Campo("VALOR_TOTAL").AsFloat(), c.total);
    // Only the title value is converted: 1000 at 5.30 gives 5300, while the total and the open
    // value keep the 1000 typed.
    EXPECT_DOUBLE_EQ(Campo("VALOR_TITULO").AsFloat(), c.titulo);
    EXPECT_DOUBLE_EQ(Campo("VALOR_ABERTO").AsFloat(), 1000);
    // Dropping the inserted row unposted lets the next case open title 3 again with no insert
    // pending.
    d.MainTable->Cancel();
  }
}

TEST_F(Valores, RoundingToCentsTakesTheEvenCentOnATie) {
  struct Caso {
    const char* name;
    double valor;
    double arredondado;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 cents goes to the even 12 and
  // 37.5 to the even 38. Rounding halves up would give 0.13 for the first. 1.234 is no tie and
  // just loses its third decimal.
  const Caso casos[] = {
      {"0.125 down", 0.125, 0.12}, {"0.375 up", 0.375, 0.38}, {"1.234", 1.234, 1.23}};
  Cria();
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(d.ArredondaValor(2, c.valor), c.arredondado);
  }
}

}  // namespace
}  // namespace zumar::testing
