// Every statement the system runs, as it writes them, must parse and
// translate; the ERP database's tests then prepare each one on the full schema.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/db/oracle/Oracle.h"
#include "platform/db/oracle/tests/TestDb.h"

namespace zumar::oracle {
namespace {

// Statements are separated by a line holding only "/".
std::vector<std::string> ReadCorpus() {
  std::ifstream in(ORACLE_CORPUS);
  std::vector<std::string> out;
  std::string line, current;
  while (std::getline(in, line)) {
    if (line == "/") {
      out.push_back(current);
      current.clear();
    } else {
      current += (current.empty() ? "" : "\n") + line;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

TEST(Corpus, EveryStatementTranslates) {
  auto corpus = ReadCorpus();
  ASSERT_GT(corpus.size(), 100u);
  testing::TestDb db;
  for (const auto& statement : corpus) {
    SCOPED_TRACE(statement);
    EXPECT_NO_THROW(Translate(db.get(), statement));
  }
}

}  // namespace
}  // namespace zumar::oracle
