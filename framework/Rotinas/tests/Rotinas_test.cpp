#include "framework/Rotinas/Rotinas.h"

#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

TEST(Rotinas, BlanksAreTrimmed) {
  struct Case {
    const char* name;
    const char* texto;
    const char* ambos;
    const char* esquerda;
    const char* direita;
  };
  const Case cases[] = {
      {"three leading two trailing", "   abc  ", "abc", "abc  ", "   abc"},
      {"inner blanks stay", " a b ", "a b", "a b ", " a b"},
      {"only blanks", "    ", "", "", ""},
      {"empty", "", "", "", ""},
      {"tabs are not blanks", "\tabc\t", "\tabc\t", "\tabc\t", "\tabc\t"},
      {"accented", "  ação ", "ação", "ação ", "  ação"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TiraBrancos(c.texto), c.ambos);
    EXPECT_EQ(TiraBrancosEsquerda(c.texto), c.esquerda);
    EXPECT_EQ(TiraBrancosDireita(c.texto), c.direita);
  }
}

TEST(Rotinas, RepeteCaractere) {
  EXPECT_EQ(RepeteCaractere('*', 5), "*****");
  EXPECT_EQ(RepeteCaractere('*', 0), "");
  EXPECT_EQ(RepeteCaractere('*', -3), "");
}

TEST(Rotinas, CompletaZeros) {
  struct Case {
    const char* name;
    const char* texto;
    int tamanho;
    const char* expected;
  };
  const Case cases[] = {
      {"pads a short number", "123", 7, "0000123"},
      {"empty gives all zeros", "", 7, "0000000"},
      {"longer text unchanged", "123456789", 7, "123456789"},
      {"exact length unchanged", "1234567", 7, "1234567"},
      {"blanks counted before trimming", " 12 ", 7, "00012"},
      {"counts characters not bytes", "çç", 4, "00çç"},
      {"zero width", "5", 0, "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompletaZeros(c.texto, c.tamanho), c.expected);
  }
}

TEST(Rotinas, ValidaCodigoBarras) {
  struct Case {
    const char* name;
    const char* codigo;
    bool expected;
  };
  const Case cases[] = {
      {"Bradesco valid", "23796987600000123451234567890123456789012345", true},
      {"Banco do Brasil valid", "00193100000000000010000001234567800000000017", true},
      {"check digit changed by one", "23797987600000123451234567890123456789012345", false},
      {"other digit changed", "23796987600000123451234567890123456789012346", false},
      {"remainder 0 gives 1", "00191100000000100000000000000000000000000006", true},
      {"remainder 1 gives 1", "00191100000000100000000000000000000000000001", true},
      {"remainder 10 gives 1", "00191100000000100000000000000000000000000000", true},
      {"remainder 10 refuses 0", "00190100000000100000000000000000000000000000", false},
      {"too short to hold the digit", "0019", false},
      {"empty", "", false},
      {"longer than 44", "237969876000001234512345678901234567890123450", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValidaCodigoBarras(c.codigo), c.expected);
  }
}

TEST(Rotinas, CheckDigitRoutinesRefuseNonDigits) {
  const char* cases[] = {"2379698760000012345123456789012345678901234 ",
                         "23796.98760 0000123451234567890123456789012345", "abc"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ValidaCodigoBarras(text), EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel(text), EConvertError);
  }
  EXPECT_THROW(DigitoAgenciaConta("12a4"), EConvertError);
  EXPECT_THROW(DigitoAgenciaConta("12 4"), EConvertError);
}

TEST(Rotinas, ValidaLinhaDigitavel) {
  struct Case {
    const char* name;
    const char* linha;
    bool expected;
  };
  const Case cases[] = {
      {"Bradesco valid", "23791234546789012345767890123457698760000012345", true},
      {"Banco do Brasil valid", "00190000090123456780600000000174310000000000001", true},
      {"field sum 30 has digit 0", "23790000901234567890312345678903898760000012345", true},
      {"general digit 33 not checked", "23790000901234567890312345678903198760000012345", true},
      {"value not checked", "23790000901234567890312345678903899999999999999", true},
      {"field 1 digit wrong", "23791234556789012345767890123457698760000012345", false},
      {"field 2 digit wrong", "23791234546789012345867890123457698760000012345", false},
      {"field 3 digit wrong", "23791234546789012345767890123458698760000012345", false},
      {"only up to the third digit", "23791234546789012345767890123457", true},
      {"too short for the third field", "2379123454678901234576789012345", false},
      {"longer than 47", "237912345467890123457678901234576987600000123450", false},
      {"empty", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValidaLinhaDigitavel(c.linha), c.expected);
  }
}

TEST(Rotinas, DigitoAgenciaConta) {
  struct Case {
    const char* name;
    const char* numero;
    const char* expected;
  };
  const Case cases[] = {
      // 0001234: 0*2+0*7+0*6+1*5+2*4+3*3+4*2 = 30, r = 8, digit 3
      {"four-digit agency", "1234", "3"},
      {"same agency padded", "0001234", "3"},
      // 0000006: 6*2 = 12, r = 1 → 0
      {"remainder 1 gives 0", "6", "0"},
      // 0000011: 1*3 + 1*2 = 5, r = 5 → 6
      {"plain", "11", "6"},
      {"zero", "0", "0"},
      {"empty pads to zeros", "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DigitoAgenciaConta(c.numero), c.expected);
  }
  EXPECT_THROW(DigitoAgenciaConta("12345678"), EConvertError);
}

TEST(Rotinas, DigitoModulo) {
  struct Case {
    const char* name;
    const char* numero;
    int modulo;
    int expected;
  };
  const Case cases[] = {
      // 7 weighs 2 → 14 → 1+4 = 5: 10 - 5
      {"mod 10 adds both digits of a product", "7", 10, 5},
      {"mod 10 typed-line field", "237900009", 10, 0},
      {"mod 10 with separators", "2379.00009", 10, 0},
      {"mod 10 plain", "0019000009", 10, 1},
      // 1*2 + 2*3 + 3*4 = 20, r = 9 → 2
      {"mod 11", "321", 11, 2},
      {"mod 11 with separators", "3-2.1", 11, 2},
      // 5*2 = 10, r = 10 → 1
      {"mod 11 remainder 10 gives 1", "5", 11, 1},
      // 6*2 = 12, r = 1 → 0
      {"mod 11 remainder 1 gives 0", "6", 11, 0},
      {"mod 11 remainder 0", "0", 11, 0},
      {"mod 7 is always 0", "123456", 7, 0},
      {"mod 7 empty", "", 7, 0},
      {"no digits", "abc", 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DigitoModulo(c.numero, c.modulo), c.expected);
  }
  EXPECT_EQ(DigitoModulo("1234.5678-9", 10), DigitoModulo("123456789", 10));
  EXPECT_EQ(DigitoModulo("1234.5678-9", 11), DigitoModulo("123456789", 11));
}

TEST(Rotinas, ArredondaDecimais) {
  struct Case {
    const char* name;
    int decimais;
    double valor;
    double expected;
  };
  const Case cases[] = {
      {"tie to even down", 2, 0.125, 0.12}, {"tie to even up", 2, 0.375, 0.38},
      {"just below a tie", 2, 1.015, 1.01}, {"plain", 2, 2.345678, 2.35},
      {"negative tie", 2, -0.125, -0.12},   {"no decimals", 0, 2.5, 2},
      {"no decimals odd", 0, 3.5, 4},       {"three decimals", 3, 1.23456, 1.235},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ArredondaDecimais(c.decimais, c.valor), c.expected);
  }
}

}  // namespace
}  // namespace zumar
