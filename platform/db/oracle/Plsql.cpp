#include "platform/db/oracle/Plsql.h"

namespace zumar::oracle {

struct Block {};

std::shared_ptr<const Block> ParseBlock(Parser& parser, sqlite3*, std::vector<std::string>&,
                                        bool&) {
  parser.Unsupported("bloco PL/SQL", parser.Peek());
}

std::int64_t RunBlock(sqlite3*, const Block&, std::span<const SqlValue>) {
  return 0;
}

}  // namespace zumar::oracle
