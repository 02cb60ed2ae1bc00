/*
 * Checks that a supplier's agency and account are refused when they hold anything but digits,
 * while blanks around the digits and an empty field pass.
 */
#include "finance/modalities/ContaFornecedor.h"

#include <gtest/gtest.h>

namespace zumar {
namespace {

TEST(ContaFornecedor, AgencyAndAccountTakeDigitsOnly) {
  struct Caso {
    const char* name;
    const char* coluna;
    const char* texto;
    const char* mensagem;  // "" when accepted
  };
  const Caso casos[] = {
      {"agency of digits", "CODIGO_AGENCIA_FORNECEDOR", "1234", ""},
      {"empty agency", "CODIGO_AGENCIA_FORNECEDOR", "  ", ""},
      {"blanks around digits", "CONTA_CORRENTE_FORNECEDOR", " 98765 ", ""},
      {"letter in the agency", "CODIGO_AGENCIA_FORNECEDOR", "12a4",
       "Atenção! O campo Agência do favorecido aceita somente números. Verifique!"},
      {"hyphen in the account", "CONTA_CORRENTE_FORNECEDOR", "1234-5",
       "Atenção! O campo Conta Corrente do favorecido aceita somente números. Verifique!"},
      {"a digit column takes letters", "DIGITO_CONTA_FORNECEDOR", "X", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    // The third argument is the edit to return to; it comes back unchanged as the focus of a
    // refusal. The column name decides whether the rule applies, so an X passes in the digit
    // column.
    const Verificacao v = VerificaNumeroConta(c.coluna, c.texto, "dbAgFornItau");
    if (*c.mensagem == '\0') {
      EXPECT_FALSE(v.has_value());
    } else {
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(v->texto, c.mensagem);
      EXPECT_EQ(v->foco, "dbAgFornItau");
      EXPECT_EQ(v->icone, Icone::Erro);
    }
  }
}

}  // namespace
}  // namespace zumar
