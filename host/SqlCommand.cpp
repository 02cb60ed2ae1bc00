#include "host/SqlCommand.h"

#include <sqlite3.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "erp/ErpDatabase.h"
#include "erp/SchemaVersion.h"
#include "host/HostConnection.h"
#include "host/ServerConnection.h"
#include "host/Uso.h"
#include "platform/base/FormatDateTime.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/Postgres.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Formats.h"
#include "zumar/connection.h"

namespace zumar::host {
namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// A value as Oracle's client shows it: numbers as 14 and 3,5, not 14.0;
// dates as DD/MM/YYYY HH24:MI:SS; NULL as nothing.
std::string Shown(const TField& field) {
  if (field.IsNull()) return {};
  switch (field.DataType()) {
    case ftFloat:
    case ftCurrency:
      return oracle::FormatNumber(field.AsFloat(), "");
    case ftDate:
    case ftDateTime:
      return FormatDateTime("dd/mm/yyyy hh:nn:ss", field.AsDateTime());
    default:
      return field.AsString();
  }
}

bool IdentifierChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The engine names a table SCHEMA__TABLE; the message names it as the
// statement wrote it (ZUMAR_FIN.TITULO_PAGAR), or dotted when the statement
// does not hold that name.
std::string OracleNames(const std::string& message, const std::string& statement) {
  std::string out;
  std::size_t i = 0;
  const std::string upper_statement = Upper(statement);
  while (i < message.size()) {
    if (!IdentifierChar(message[i])) {
      out += message[i++];
      continue;
    }
    std::size_t end = i;
    while (end < message.size() && IdentifierChar(message[end])) ++end;
    std::string word = message.substr(i, end - i);
    const auto split = word.find("__");
    if (split != std::string::npos && split > 0 && split + 2 < word.size()) {
      const std::string dotted = word.substr(0, split) + "." + word.substr(split + 2);
      const auto at = upper_statement.find(Upper(dotted));
      word = at == std::string::npos ? dotted : statement.substr(at, dotted.size());
    }
    out += word;
    i = end;
  }
  return out;
}

}  // namespace

void RunStatement(HostConnection& connection, const std::string& statement,
                  const std::function<void(const std::string&)>& row,
                  const std::function<void(const std::string&)>& header) {
  const auto query = connection.Consulta(statement);
  try {
    if (query->ParamCount() > 0)
      throw EDatabaseError("o comando tem parâmetros, que esta linha de comando não preenche");
    if (!connection.RetornaLinhas(statement)) {
      query->ExecSQL();
      return;
    }
    query->Open();
  } catch (const EDatabaseError& error) {
    throw EDatabaseError(OracleNames(error.what(), statement), error.ErrorCode, error.SQL);
  }
  if (header) {
    std::string names;
    for (int c = 0; c < query->FieldCount(); ++c) {
      if (c) names += '\t';
      names += query->Fields(c).FieldName();
    }
    header(names);
  }
  for (; !query->Eof(); query->Next()) {
    std::string line;
    for (int c = 0; c < query->FieldCount(); ++c) {
      if (c) line += '\t';
      line += Shown(query->Fields(c));
    }
    row(line);
  }
}

int RunSql(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
  BancoNomeado banco;
  std::optional<std::string> statement;
  try {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      const auto& a = arguments[i];
      if (banco.Le(arguments, i)) continue;
      if (statement || a.starts_with("--")) throw ErroDeUso(OpcaoDesconhecida(a));
      statement = a;
    }
  } catch (const ErroDeUso& error) {
    return RecusaUso(err, "sql", error.what());
  }
  const auto& file = banco.arquivo;
  const auto& server = banco.servidor;
  if (!file && !server)
    return RecusaUso(err, "sql", "nenhum banco foi nomeado: use --db ARQUIVO ou --pg CONEXÃO");
  if (!statement || statement->empty()) return RecusaUso(err, "sql", "falta o comando SQL");
  // Only init-db makes a database: a mistyped path is refused, never created.
  if (file && !std::filesystem::exists(*file)) {
    std::fprintf(err, "zumar-host: %s\n", BancoNaoEncontrado(*file).c_str());
    return 2;
  }
  const auto print = [out](const std::string& line) { std::fprintf(out, "%s\n", line.c_str()); };
  try {
    if (server) {
      const ServerConnection connection(*server);
      NomeiaSessao(connection.handle(), "sql");
      erp::CheckErpSchema(*db::StartPostgres(connection.handle()));
      const ZumarConnection descriptor{ZumarPostgreSQL, connection.handle()};
      HostConnection host(descriptor);
      RunStatement(host, *statement, print, print);
      return 0;
    }
    // Any SQLite file will do: the dialect and the ERP's routines are
    // registered on the connection, and a table the file lacks is the
    // engine's refusal.
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file->c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (rc != SQLITE_OK) {
      std::fprintf(err, "zumar-host: não foi possível abrir o banco de dados %s: %s\n",
                   file->c_str(), raw ? sqlite3_errmsg(raw) : "sem memória");
      return 1;
    }
    sqlite3_busy_timeout(db.get(), db::kSqliteBusyTimeoutMs);
    erp::RegisterRoutines(db.get());
    erp::CheckErpSchema(db.get());
    const ZumarConnection descriptor{ZumarSQLite, db.get()};
    HostConnection host(descriptor);
    RunStatement(host, *statement, print, print);
  } catch (const EDatabaseError& error) {
    std::fprintf(err, "zumar-host: o banco de dados recusou o comando: %s\n", error.what());
    return 1;
  } catch (const std::exception& error) {
    std::fprintf(err, "zumar-host: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace zumar::host
