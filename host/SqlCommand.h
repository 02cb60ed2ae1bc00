#pragma once
// zumar-host sql [--db FILE] "STATEMENT": runs one statement in the Oracle
// dialect and prints its rows, one per line, columns separated by a tab, NULL
// as an empty field, dates as DD/MM/YYYY HH24:MI:SS. Errors go to standard
// error and make the exit code non-zero.

#include <cstdio>
#include <string>
#include <vector>

namespace zumar::host {

int RunSql(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

}  // namespace zumar::host
