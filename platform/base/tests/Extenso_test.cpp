/*
 * Checks amounts written out in Portuguese words, as on a cheque, including the joining words,
 * singular and plural, and the limits of what can be written. The currency names are public fields
 * of the writer, so a caller sets them before calling Extenso.
 */
#include "platform/base/Extenso.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(Extenso, AmountsInWords) {
  struct Case {
    double valor;
    const char* expected;
  };
  // The rows fix the grammar. "de" comes only when nothing follows the millions: 1000000 takes it
  // and 1000001 does not. The last group is joined with "e" when it is below 100 or a round
  // hundred, so 1100 is "mil e cem" but 1234 is "mil duzentos e trinta e quatro".
  const Case cases[] = {
      {1, "um real"},
      {2, "dois reais"},
      {100, "cem reais"},
      {101, "cento e um reais"},
      {110, "cento e dez reais"},
      {1000, "mil reais"},
      {1001, "mil e um reais"},
      {1100, "mil e cem reais"},
      {1234.78, "mil duzentos e trinta e quatro reais e setenta e oito centavos"},
      {2000, "dois mil reais"},
      {15017, "quinze mil e dezessete reais"},
      {1000000, "um milhão de reais"},
      {2000000, "dois milhões de reais"},
      {1200000, "um milhão e duzentos mil reais"},
      {1000001, "um milhão e um reais"},
      {1000000.5, "um milhão de reais e cinquenta centavos"},
      {3000000000, "três bilhões de reais"},
      {0.01, "um centavo"},
      {0.99, "noventa e nove centavos"},
      {1.01, "um real e um centavo"},
      {0, "zero reais"},
      {999999999999.99,
       "novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e "
       "noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
      {-5, "menos cinco reais"},
  };
  const TExtenso extenso;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(extenso.Extenso(c.valor), c.expected);
  }
}

TEST(Extenso, CurrencyNamesAreSettable) {
  TExtenso extenso;
  extenso.moeda_singular = "dólar";
  extenso.moeda_plural = "dólares";
  // Only the whole part takes the new names; the cents keep theirs.
  EXPECT_EQ(extenso.Extenso(2.5), "dois dólares e cinquenta centavos");
}

TEST(Extenso, RefusesWhatCannotBeWritten) {
  const TExtenso extenso;
  EXPECT_THROW(extenso.Extenso(1e15), EConvertError);
  EXPECT_THROW(extenso.Extenso(std::numeric_limits<double>::quiet_NaN()), EConvertError);
}

}  // namespace
}  // namespace zumar
