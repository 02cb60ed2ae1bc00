#pragma once
// zumar-host sql [--db FILE | --pg CONNINFO] "STATEMENT": runs one statement
// in the Oracle dialect, on the database file or on the PostgreSQL server's
// database the libpq connection string names, and prints its rows, one per
// line, columns separated by a tab, NULL as an empty field, dates as
// DD/MM/YYYY HH24:MI:SS. Errors go to standard error and make the exit code
// non-zero.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace zumar::host {

class HostConnection;

// Runs one statement on the host's connection, handing each row as a line in
// the form above. Throws EDatabaseError when it fails; a statement with
// parameters is refused.
// Runs one statement; a read hands each row to `row`, its values apart by
// tabs, after the column names to `header` when one is given.
void RunStatement(HostConnection& connection, const std::string& statement,
                  const std::function<void(const std::string&)>& row,
                  const std::function<void(const std::string&)>& header = {});

int RunSql(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

}  // namespace zumar::host
