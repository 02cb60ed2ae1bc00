#include "finance/modalities/AnaliseCodigo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "finance/modalities/CodigoBoleto.h"

namespace zumar {
namespace {

PedidoAnalise Pedido(const char* texto) {
  PedidoAnalise p;
  p.texto = texto;
  p.hoje = EncodeDate(2024, 10, 1);
  return p;
}

TEST(AnaliseCodigo, BoletoTypedLineWithSeparators) {
  const auto a = AnalisaCodigo(Pedido("23791.23454 67890.123457 67890.123457 6 98760000012345"));
  EXPECT_EQ(a.tipo, TipoCodigo::Boleto);
  EXPECT_EQ(a.codigo_barras, "23796987600000123451234567890123456789012345");
  EXPECT_EQ(a.linha_digitavel, "23791234546789012345767890123457698760000012345");
  EXPECT_EQ(a.valor, 123.45);
  EXPECT_EQ(a.vencimento, EncodeDate(2024, 10, 21));
  EXPECT_FALSE(a.mensagem.has_value());
}

TEST(AnaliseCodigo, BoletoBarCodeWithAWrongDigit) {
  const auto a = AnalisaCodigo(Pedido("23797987600000123451234567890123456789012345"));
  ASSERT_TRUE(a.mensagem.has_value());
  EXPECT_EQ(a.mensagem->texto, kM4);
}

TEST(AnaliseCodigo, ShortCodesAreRefused) {
  for (const char* texto : {"12345", "00000000000000000000000000000000"}) {
    SCOPED_TRACE(texto);
    const auto a = AnalisaCodigo(Pedido(texto));
    ASSERT_TRUE(a.mensagem.has_value());
    EXPECT_EQ(a.mensagem->texto, kM3);
  }
}

TEST(AnaliseCodigo, LettersAreTheConversionError) {
  const auto a = AnalisaCodigo(Pedido("2379698760000012345123456789012345678901234X"));
  ASSERT_TRUE(a.mensagem.has_value());
  EXPECT_EQ(a.mensagem->texto, "'X' não é um valor inteiro válido");
}

TEST(AnaliseCodigo, BankRuleDecidesWhetherTheFormIsChecked) {
  auto p = Pedido("23797987600000123451234567890123456789012345");
  p.banco = 1;
  p.modalidade = "01";
  EXPECT_FALSE(AnalisaCodigo(p).mensagem.has_value());
  p.modalidade = "30";
  EXPECT_TRUE(AnalisaCodigo(p).mensagem.has_value());
}

TEST(AnaliseCodigo, BillByBarCodeAndByTypedLine) {
  for (const char* texto : {"82640000001234500012024123112345678901234567",
                            "826400000012 234500012021 412311234568 789012345672"}) {
    SCOPED_TRACE(texto);
    const auto a = AnalisaCodigo(Pedido(texto));
    EXPECT_EQ(a.tipo, TipoCodigo::ContaTributo);
    EXPECT_FALSE(a.mensagem.has_value());
    EXPECT_EQ(a.codigo_barras, "82640000001234500012024123112345678901234567");
    EXPECT_EQ(a.linha_digitavel, "826400000012234500012021412311234568789012345672");
    EXPECT_EQ(a.valor, 123.45);
    EXPECT_EQ(a.vencimento, EncodeDate(2024, 12, 31));
  }
}

TEST(AnaliseCodigo, BillWithAWrongBlockDigit) {
  const auto a = AnalisaCodigo(Pedido("826400000013234500012021412311234568789012345672"));
  ASSERT_TRUE(a.mensagem.has_value());
  EXPECT_EQ(a.mensagem->texto, "Atenção! Dígito Verificardo não confere!");
}

// What a careless paste or a forged code looks like, and what the analysis
// answers: the refusal it shows, or nothing when the code is accepted.
TEST(AnaliseCodigo, HostileCodes) {
  constexpr std::string_view kBlocoNaoConfere = "Atenção! Dígito Verificardo não confere!";
  struct Case {
    const char* name;
    const char* texto;
    std::optional<std::string_view> mensagem;
  } cases[] = {
      {"typed line with its general digit", "10492205837915890627562230128910671160035854175",
       std::nullopt},
      {"typed line with a wrong general digit", "10492205837915890627562230128910771160035854175",
       kM4},
      {"bill line with a wrong digit in block 2",
       "826400000012234500012022412311234568789012345672", kBlocoNaoConfere},
      {"bill line with a wrong digit in block 3",
       "826400000012234500012021412311234569789012345672", kBlocoNaoConfere},
      {"bill line with a wrong digit in block 4",
       "826400000012234500012021412311234568789012345673", kBlocoNaoConfere},
      {"bill line whose code and block 2 are both wrong: the block is named first",
       "858300000122000002702129701101234565789012345675", kBlocoNaoConfere},
      {"tax line with a wrong block digit", "888095422050879158906271622301289166143361436459",
       kBlocoNaoConfere},
      {"tax line with a letter in a check-digit place",
       "81651905468742747278048X196151702822164943833545", "'X' não é um valor inteiro válido"},
      {"bill code with value identifier 1", "81123668078591680971462144438722918710747881",
       "Atenção! Dígito Verificador não confere!"},
      {"nothing", "", kM3},
      {"only dots", "...", kM3},
      {"only a hyphen and blanks", " - ", kM3},
      {"a digit of another script",
       "2379\xef\xbc\x95"
       "234546789012345767890123457698760000012345",
       "'\xef\xbc\x95' não é um valor inteiro válido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = AnalisaCodigo(Pedido(c.texto));
    if (c.mensagem) {
      ASSERT_TRUE(a.mensagem.has_value());
      EXPECT_EQ(a.mensagem->texto, *c.mensagem);
    } else {
      EXPECT_FALSE(a.mensagem.has_value()) << a.mensagem->texto;
    }
  }
}

TEST(AnaliseCodigo, BillLineIsShownAsTyped) {
  const auto a = AnalisaCodigo(Pedido("826400000012 234500012022 412311234568 789012345672"));
  EXPECT_EQ(a.linha_digitavel, "826400000012234500012022412311234568789012345672");
}

}  // namespace
}  // namespace zumar
