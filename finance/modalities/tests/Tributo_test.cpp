#include "finance/modalities/Tributo.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(Tributo, PatternOfThePeriodLabel) {
  EXPECT_EQ(PadraoExercicio("Exercício (DDMMAAAA)"), "DDMMAAAA");
  EXPECT_EQ(PadraoExercicio("Exercício (\"MMAAAA\")"), "MMAAAA");
  EXPECT_EQ(PadraoExercicio("Exercício (MMAAAA) / N° Parcela"), "MMAAAA");
  EXPECT_EQ(PadraoExercicio("Exercício (AAAAMMDD)"), "AAAAMMDD");
  EXPECT_EQ(PadraoExercicio("Exercício"), "");
}

TEST(Tributo, PeriodAgainstItsPattern) {
  struct Caso {
    const char* name;
    const char* padrao;
    const char* exercicio;
    bool aceito;
  };
  const Caso casos[] = {
      {"day, month and year", "DDMMAAAA", "31122026", true},
      {"month 13", "DDMMAAAA", "31132026", false},
      {"31 of a 30-day month", "DDMMAAAA", "31112026", false},
      {"29 February of a leap year", "DDMMAAAA", "29022028", true},
      {"29 February of another year", "DDMMAAAA", "29022026", false},
      {"month and year", "MMAAAA", "122026", true},
      {"month 00", "MMAAAA", "002026", false},
      {"too long for its pattern", "MMAAAA", "31122026", false},
      {"a letter", "MMAAAA", "12202x", false},
      {"year alone", "AAAA", "2026", true},
      {"year before 1900", "AAAA", "0026", false},
      {"year first", "AAAAMMDD", "20261231", true},
      {"empty passes", "MMAAAA", "", true},
      {"no pattern passes", "", "anything", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto m = VerificaExercicio(c.padrao, c.exercicio);
    EXPECT_EQ(!m.has_value(), c.aceito);
    if (m) {
      EXPECT_EQ(m->texto,
                std::string("Exercício inválido! Informe o período no formato ") + c.padrao + ".");
    }
  }
}

TEST(Tributo, ContributorIsACpfOrACnpj) {
  struct Caso {
    const char* name;
    const char* tipo;
    const char* id;
    bool aceito;
  };
  const Caso casos[] = {
      {"CNPJ of kind 2", "2", "11222333000181", true},
      {"CPF of kind 1", "1", "11144477735", true},
      {"three digits of kind 2", "2", "123", false},
      {"three digits without a kind", "", "123", false},
      {"CNPJ with a wrong digit", "1", "11222333000182", false},
      {"empty passes", "2", "", true},
      {"another kind is not checked", "3", "123", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto m = VerificaContribuinte(c.tipo, c.id);
    EXPECT_EQ(!m.has_value(), c.aceito);
    if (m) {
      EXPECT_EQ(m->texto, kContribuinteInvalido);
    }
  }
}

}  // namespace
}  // namespace zumar
