#pragma once
// For tests of the screens: `zumar-host open LIBRARY --script -` run in the
// test's process on a fresh in-memory demo database, the script given as
// text. The libraries are loaded from beside the test binary, so a test that
// uses this depends on the targets finpatch and certpatch.
//
//   const auto r = RunScript({"certpatch"}, "select cxGridPrincipal 1\nshow\nclick B_Sair\n");
//   EXPECT_EQ(r.code, 0) << r.err;
//   EXPECT_NE(r.out.find("> 14/12/2026 | 1003"), std::string::npos);

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zumar::host {

struct ScriptedRun {
  int code = 0;     // 0, 1 (the run stopped) or 2 (a line is no action)
  std::string out;  // windows, message boxes and answers, rows
  std::string err;  // why the run stopped, naming the script line
};

// Any of the host's commands run with its output and its errors written to
// temporary files, read back as text once it returns:
//   const auto r = CaptureRun(
//       [&](std::FILE* out, std::FILE* err) { return RunSql(args, out, err); });
ScriptedRun CaptureRun(const std::function<int(std::FILE* out, std::FILE* err)>& command);

// `arguments` are those of `zumar-host open` before --script (the library
// first, then --modeless, --db, --user… as needed).
ScriptedRun RunScript(std::vector<std::string> arguments, const std::string& script);

// The same run on a PostgreSQL server when `server` is a connection string
// (erp/testing/ErpDb.h's copy of the demo database, dated for the demo's
// day): the run opens it with --pg and, unless the arguments name another
// day, the server's clock runs on the demo's day, as on a fresh SQLite demo
// made that day. An empty `server` runs on SQLite as above.
ScriptedRun RunScript(std::vector<std::string> arguments, const std::string& script,
                      const std::string& server);

// A text file in `folder` long enough for SQLite to read its header and
// refuse it as a database; its path.
std::filesystem::path TextFileThatIsNoDatabase(const std::filesystem::path& folder);

}  // namespace zumar::host
