/*
 * Splits the embedded view script into schema, name and SELECT, once per process, and keeps the
 * script's order for callers that create the views.
 */
#include "erp/Views.h"

#include <regex>

#include "erp/ErpError.h"

namespace zumar::erp {

namespace sql {
extern const char k_views_sql[];
}  // namespace sql

namespace {

// The script without its comment lines.
std::string WithoutComments(const std::string& script) {
  std::string out;
  std::size_t at = 0;
  while (at < script.size()) {
    std::size_t end = script.find('\n', at);
    if (end == std::string::npos) end = script.size();
    const std::string line = script.substr(at, end - at);
    const auto first = line.find_first_not_of(" \t");
    // Only lines that begin with -- are dropped; a comment after code stays in the statement.
    if (first == std::string::npos || line.compare(first, 2, "--") != 0) out += line + "\n";
    at = end + 1;
  }
  return out;
}

std::vector<ViewDef> Parse(const std::string& script) {
  // [\s\S] is used because a dot would stop at line breaks; the final \S trims trailing space from
  // the SELECT.
  static const std::regex kView(R"(^\s*CREATE\s+VIEW\s+(\w+)\.(\w+)\s+AS\s+([\s\S]*\S)\s*$)",
                                std::regex::icase);
  std::vector<ViewDef> views;
  const std::string text = WithoutComments(script);
  std::size_t at = 0;
  while (at < text.size()) {
    // A semicolon ends a statement only at the end of its line. For a last piece without one, at
    // moves past the size and the loop stops.
    std::size_t end = text.find(";\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string statement = text.substr(at, end - at);
    at = end + 2;
    if (statement.find_first_not_of(" \t\n") == std::string::npos) continue;
    std::smatch match;
    if (!std::regex_match(statement, match, kView))
      throw ErpError("Visão ilegível no esquema do ERP: " + statement);
    views.push_back({match[1], match[2], match[3]});
  }
  return views;
}

}  // namespace

const std::vector<ViewDef>& ErpViews() {
  static const std::vector<ViewDef> views = Parse(sql::k_views_sql);
  return views;
}

}  // namespace zumar::erp
