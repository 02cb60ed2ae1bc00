#pragma once
// The database handle the host hands to DBSync: a small descriptor of the
// host's open connection, naming its engine and carrying the engine's own
// handle. The host owns both the connection and the descriptor; the library
// reads the descriptor during the call and keeps using the connection until
// LibExit, never closing it.

#include <cstdint>

extern "C" {

enum ZumarEngine : std::int32_t {
  ZumarSQLite = 1,      // handle: sqlite3*
  ZumarPostgreSQL = 2,  // handle: PGconn*
};

struct ZumarConnection {
  std::int32_t engine;  // a ZumarEngine
  void* handle;
};
}
