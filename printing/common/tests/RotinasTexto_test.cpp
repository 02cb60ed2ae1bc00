#include "printing/common/RotinasTexto.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/FormatFloat.h"

namespace zumar {
namespace {

TEST(RotinasTexto, CompletaBrancos) {
  struct Case {
    const char* name;
    std::string texto;
    int tamanho;
    std::string expected;
  };
  const Case cases[] = {
      {"nine characters in fifteen", "12.345,678", 15, "     12.345,678"},
      {"formatted weight", FormatFloat(",0.000", 1234.5), 15, "      1.234,500"},
      {"longer than the width", "12345678901234567890", 15, "12345678901234567890"},
      {"leading blanks counted before trimming", "  abc", 10, "     abc"},
      {"accented town", "São José", 10, "  São José"},
      {"empty", "", 3, "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CompletaBrancos(c.texto, c.tamanho), c.expected);
  }
}

TEST(RotinasTexto, RepeteTexto) {
  EXPECT_EQ(RepeteTexto("X", 0), "");
  EXPECT_EQ(RepeteTexto("X", -2), "");
  EXPECT_EQ(RepeteTexto(" X", 3), " X X X");
  EXPECT_EQ(RepeteTexto("*", 4), "****");
}

TEST(RotinasTexto, NomeMes) {
  EXPECT_EQ(NomeMes(1), "Janeiro");
  EXPECT_EQ(NomeMes(3), "Março");
  EXPECT_EQ(NomeMes(12), "Dezembro");
  EXPECT_THROW(NomeMes(0), std::out_of_range);
  EXPECT_THROW(NomeMes(13), std::out_of_range);
}

TEST(RotinasTexto, DecompoeDataHora) {
  TDataHoraPartes partes;
  DecompoeDataHora(partes, EncodeDate(2023, 12, 31) + EncodeTime(23, 59, 59, 999).value);
  EXPECT_EQ(partes, (TDataHoraPartes{2023, 12, 31, 23, 59, 59, 999}));
  DecompoeDataHora(partes, EncodeDate(2024, 2, 29));
  EXPECT_EQ(partes, (TDataHoraPartes{2024, 2, 29, 0, 0, 0, 0}));
}

TEST(RotinasTexto, JustificaTexto) {
  struct Case {
    const char* name;
    const char* texto;
    int largura;
    const char* expected;
  };
  const Case cases[] = {
      {"three words four short", "aa bb cc", 12, "aa  bb    cc"},
      {"one short", "aa bb cc", 9, "aa  bb cc"},
      {"two short", "aa bb cc", 10, "aa  bb  cc"},
      {"no blank stays short", "abcdef", 10, "abcdef"},
      {"longer is cut", "abc def ghi", 7, "abc def"},
      {"exact width unchanged", "abc def", 7, "abc def"},
      {"ending in a blank appends", "ab ", 6, "ab    "},
      {"accented counted by characters", "ação é", 8, "ação   é"},
      {"zero width", "abc", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JustificaTexto(c.texto, c.largura), c.expected);
  }
}

}  // namespace
}  // namespace zumar
