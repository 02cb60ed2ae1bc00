#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sheet/Formula.h"
#include "platform/sheet/SheetError.h"

namespace zumar::sheet {
namespace {

struct RefusedCase {
  std::string name;
  std::string formula;
  std::string message;  // the whole message Parse gives
};

TEST(FormulaParserTest, RefusesWhatItCannotParseNamingThePlace) {
  const std::vector<RefusedCase> cases = {
      {"empty", "", "Fórmula inválida na posição 1, perto de \"fim da fórmula\": fórmula vazia"},
      {"only the equals sign", "=",
       "Fórmula inválida na posição 2, perto de \"fim da fórmula\": fórmula vazia"},
      {"operator without operand", "=1+",
       "Fórmula inválida na posição 4, perto de \"fim da fórmula\": operando esperado"},
      {"unclosed parenthesis", "=(1+2",
       "Fórmula inválida na posição 6, perto de \"fim da fórmula\": \")\" esperado"},
      {"unclosed call", "=SUM(1,2",
       "Fórmula inválida na posição 9, perto de \"fim da fórmula\": \")\" esperado"},
      {"unclosed text", "=\"abc",
       "Fórmula inválida na posição 2, perto de \"\"abc\": texto sem aspas de fechamento"},
      {"two operands", "=1 2",
       "Fórmula inválida na posição 4, perto de \"2\": fim da fórmula esperado"},
      {"number glued to a name", "=2A",
       "Fórmula inválida na posição 2, perto de \"2A\": número inválido"},
      {"range without end", "=A1:",
       "Fórmula inválida na posição 5, perto de \"fim da fórmula\": referência de célula esperada "
       "após \":\""},
      {"sheet without cell", "=Sheet1!",
       "Fórmula inválida na posição 9, perto de \"fim da fórmula\": referência de célula esperada"},
      {"sheet with a name", "=Sheet1!TAXA",
       "Fórmula inválida na posição 9, perto de \"TAXA\": referência de célula inválida"},
      {"unknown error literal", "=#FOO!",
       "Fórmula inválida na posição 2, perto de \"#FOO!\": valor de erro desconhecido"},
      {"unexpected character", "=1 @ 2",
       "Fórmula inválida na posição 4, perto de \"@ 2\": caractere inesperado"},
      {"dollar without a cell", "=$B",
       "Fórmula inválida na posição 2, perto de \"$B\": referência de célula inválida"},
      {"closing parenthesis alone", "=)",
       "Fórmula inválida na posição 2, perto de \")\": operando esperado"},
      {"too few arguments", "=ROUND(1)",
       "Fórmula inválida na posição 2: número de argumentos inválido para ROUND"},
      {"too many arguments", "=1+IF(1,2,3,4)",
       "Fórmula inválida na posição 4: número de argumentos inválido para IF"},
      {"positions count characters", "=\"é\" +",
       "Fórmula inválida na posição 7, perto de \"fim da fórmula\": operando esperado"},
      {"intersection of two ranges", "=SUM(A1:A2 A2:A3)",
       "Fórmula inválida na posição 12, perto de \"A2:A3)\": o operador de interseção de "
       "referências (espaço entre referências) não é suportado"},
      {"intersection of two cells", "=A1 B1",
       "Fórmula inválida na posição 5, perto de \"B1\": o operador de interseção de referências "
       "(espaço entre referências) não é suportado"},
      {"union in brackets", "=SUM((A1,A2))",
       "Fórmula inválida na posição 9, perto de \",A2))\": o operador de união de referências "
       "(\",\" entre parênteses) não é suportado"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Formula::Parse(c.formula);
      ADD_FAILURE() << "accepted " << c.formula;
    } catch (const SheetError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

struct TextCase {
  std::string name;
  std::string formula;
  std::string text;
};

TEST(FormulaParserTest, StoresTheCanonicalText) {
  const std::vector<TextCase> cases = {
      {"blanks and case", "= round( A1 ;2 )", "ROUND(A1,2)"},
      {"lines joined", "VALOR\n * TAXA", "VALOR*TAXA"},
      {"unary minus", "=-2^2", "-2^2"},
      {"quotes doubled", "=\"a\"\"b\"&x", "\"a\"\"b\"&x"},
      {"quoted sheet and range", "='My Sheet'!$A$1:B2", "'My Sheet'!$A$1:B2"},
      {"missing argument", "=IF(A1,,2)", "IF(A1,,2)"},
      {"percent and parentheses", "=(1+2)*50%", "(1+2)*50%"},
      {"comparison", "=A1<>B$2", "A1<>B$2"},
      {"booleans and errors", "=IF(true,#n/a)", "IF(TRUE,#N/A)"},
      {"function name that looks like a cell", "=LOG10(100)", "LOG10(100)"},
      {"function newer than the file format", "=xor(A1,1)", "_xlfn.XOR(A1,1)"},
      {"newer function read with its prefix", "=_xlfn.XOR(A1,1)", "_xlfn.XOR(A1,1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Formula::Parse(c.formula).Text(), c.text);
  }
}

}  // namespace
}  // namespace zumar::sheet
