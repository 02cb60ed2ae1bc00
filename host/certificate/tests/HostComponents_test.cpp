#include "host/certificate/HostComponents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zumar::host {
namespace {

TEST(QuebraLinhas, MemoLinesWrapAtTheWidth) {
  struct Caso {
    const char* name;
    const char* texto;
    int largura;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"short line", "UM DOIS", 10, {"UM DOIS"}},
      {"wrap at the last blank", "UM DOIS TRES", 8, {"UM DOIS", "TRES"}},
      {"long word cut", "ABCDEFGHIJ", 4, {"ABCD", "EFGH", "IJ"}},
      {"CR LF and LF", "A\r\nB\nC", 10, {"A", "B", "C"}},
      {"empty line kept", "A\r\n\r\nB", 10, {"A", "", "B"}},
      {"empty text", "", 10, {}},
      {"accented letters count once", "ÇÃO ÇÃO", 3, {"ÇÃO", "ÇÃO"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuebraLinhas(c.texto, c.largura), c.linhas);
  }
}

TEST(MemoHost, TextAndLines) {
  MemoHost memo(5);
  memo.SetText("ABC DEF");
  EXPECT_STREQ(memo.Text(), "ABC DEF");
  ASSERT_EQ(memo.LineCount(), 2);
  EXPECT_STREQ(memo.Line(1), "DEF");
  EXPECT_THROW(memo.Line(2), std::out_of_range);
}

}  // namespace
}  // namespace zumar::host
