#pragma once
// The host's own statements on the ERP database (the hand-over rows, a
// user's companies, the reader's settings, the sql command), on whichever
// engine holds it: written in the Oracle dialect and run through the dataset
// layer bound to the connection's descriptor, as the libraries run theirs.
//
// Ownership: binds the connection without owning it; the connection must
// outlive this object. Errors: EDatabaseError (platform/db) with the
// engine's message. Threads: one thread.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Variant.h"

struct ZumarConnection;

namespace zumar {
class TDatabase;
class TQuery;
}  // namespace zumar

namespace zumar::host {

// Values bound by name (":NOME"), never pasted.
using Valores = std::vector<std::pair<std::string, Variant>>;

class HostConnection {
 public:
  explicit HostConnection(const ZumarConnection& connection);
  ~HostConnection();
  HostConnection(const HostConnection&) = delete;
  HostConnection& operator=(const HostConnection&) = delete;

  // Runs a statement that returns no rows.
  void Executa(std::string_view sql, const Valores& valores = {});
  // The first column of the first row, as text; nothing when there is no
  // row or the value is NULL.
  std::optional<std::string> Valor(std::string_view sql, const Valores& valores = {});
  // Whether the statement is a read that returns rows (a SELECT), as the
  // engine translates it.
  bool RetornaLinhas(std::string_view sql);
  // A query on this connection with the statement set (not yet opened).
  std::unique_ptr<TQuery> Consulta(std::string_view sql);

  // The session's user and clock (SYSDATE = local clock + days), which USER
  // and SYSDATE answer from on the connection, for the host and the library.
  void AjustaSessao(const std::string& usuario, double dias_relogio);

 private:
  std::unique_ptr<TDatabase> banco_;
};

}  // namespace zumar::host
