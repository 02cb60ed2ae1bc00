#include "finance/modalities/Valores.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(Valores, ArredondaValorTiesToEvenCents) {
  struct Caso {
    double valor;
    double esperado;
  };
  const Caso casos[] = {{0.125, 0.12},  {0.375, 0.38},   {1.015, 1.01},
                        {800.004, 800}, {-0.125, -0.12}, {99999999.995, 100000000}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    EXPECT_EQ(ArredondaValor(2, c.valor), c.esperado);
  }
  EXPECT_EQ(ArredondaValor(3, 1.0005), 1.0);  // scales by 10^3, not by 100
  EXPECT_EQ(ArredondaValor(0, 2.5), 2.0);
}

TEST(Valores, ArredondaComoTexto) {
  EXPECT_EQ(ArredondaComoTexto(1234.567), 1234.57);
  EXPECT_EQ(ArredondaComoTexto(0.125), 0.12);
  EXPECT_EQ(ArredondaComoTexto(0), 0.0);
}

}  // namespace
}  // namespace zumar
