/*
 * Decides whether a statement has anything to send by skipping blanks, comments and semicolons
 * until some other character turns up.
 */
#include "platform/db/TUpdateSQL.h"

namespace zumar {

bool IsCommentOnly(std::string_view sql) {
  size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
      ++i;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const size_t end = sql.find('\n', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const size_t end = sql.find("*/", i + 2);
      // An unclosed block comment runs to the end, so the text still counts as empty.
      i = end == std::string_view::npos ? sql.size() : end + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace zumar
