#include "host/testing/ScriptedRun.h"

#include <fstream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "host/OpenCommand.h"

namespace zumar::host {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::string ReadAll(std::FILE* f) {
  std::rewind(f);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  return text;
}

}  // namespace

ScriptedRun CaptureRun(const std::function<int(std::FILE* out, std::FILE* err)>& command) {
  File out(std::tmpfile());
  File err(std::tmpfile());
  ScriptedRun run;
  run.code = command(out.get(), err.get());
  run.out = ReadAll(out.get());
  run.err = ReadAll(err.get());
  return run;
}

ScriptedRun RunScript(std::vector<std::string> arguments, const std::string& script) {
  arguments.insert(arguments.end(), {"--script", "-"});
  std::istringstream input(script);
  return CaptureRun(
      [&](std::FILE* out, std::FILE* err) { return ComandoAbre(arguments, out, err, input); });
}

ScriptedRun RunScript(std::vector<std::string> arguments, const std::string& script,
                      const std::string& server) {
  if (!server.empty()) {
    arguments.insert(arguments.end(), {"--pg", server});
    if (std::find(arguments.begin(), arguments.end(), "--as-of") == arguments.end())
      arguments.insert(arguments.end(), {"--as-of", "17/12/2026"});
  }
  return RunScript(std::move(arguments), script);
}

std::filesystem::path TextFileThatIsNoDatabase(const std::filesystem::path& folder) {
  const auto path = folder / "notadb.txt";
  std::ofstream(path) << "isto não é um banco de dados, só um texto comprido o bastante para o "
                         "SQLite ler um cabeçalho de cem bytes e recusá-lo como banco\n";
  return path;
}

}  // namespace zumar::host
