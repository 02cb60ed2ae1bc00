#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace zumar::erp {

// An accounting inconsistency the online accounting found during the current
// operation; PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA writes the pending
// ones into ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO and ZERA_INCONSISTENCIA forgets them.
struct Inconsistencia {
  std::int64_t codigo_empresa = 0;
  std::string data;  // ISO "YYYY-MM-DD HH:MM:SS"
  std::int64_t chave = 0;
  std::string especie;
  std::string documento;
  std::string descricao_erro;
};

// What the ERP's packages keep per database session besides what the Oracle
// layer keeps (user, uid and clock live in zumar::oracle::Session(db)).
// Owned by the connection: created by RegisterRoutines, freed when the
// connection closes. Used from the connection's thread only.
struct ErpSession {
  std::optional<std::int64_t> empresa;  // ZUMAR.PKG_ZUMAR.GET_EMPRESA; unset until SET_EMPRESA
  std::vector<Inconsistencia> inconsistencias_pendentes;
};

// The ERP session of a connection. Throws ErpError when RegisterRoutines was
// not run on it.
ErpSession& Session(sqlite3* db);

// The connected user and the server date as the routines see them (from the
// Oracle session of the connection): user name, and today's date as ISO text
// at midnight.
std::string SessionUser(sqlite3* db);
std::string ServerToday(sqlite3* db);

namespace detail {
// Attaches a fresh ErpSession to the connection; false when it has one already.
bool AttachSession(sqlite3* db);
}  // namespace detail

}  // namespace zumar::erp
