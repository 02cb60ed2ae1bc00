/*
 * Turns tables of routines into SQLite functions on a connection. Every function shares one
 * callback, which finds its table entry through the user-data pointer, so the tables must live as
 * long as the connection does.
 */
#include "erp/routines/Registry.h"

#include <exception>

#include "erp/ErpError.h"

namespace zumar::erp::routines {

namespace {

void Trampoline(sqlite3_context* context, int argc, sqlite3_value** argv) {
  const auto* routine = static_cast<const Routine*>(sqlite3_user_data(context));
  try {
    Call call(context, argc, argv);
    routine->body(call);
  } catch (const std::exception& error) {
    // SQLite calls this from C, so the exception must end here; with -1 SQLite measures and copies
    // the message itself.
    sqlite3_result_error(context, error.what(), -1);
  }
}

void RegisterList(sqlite3* db, std::span<const Routine> routines) {
  for (const auto& routine : routines) {
    // SQLite tells functions apart by argument count too: limits of 1 and 3 give three
    // registrations.
    for (int args = routine.min_args; args <= routine.max_args; ++args) {
      if (sqlite3_create_function_v2(db, routine.name, args, SQLITE_UTF8,
                                     const_cast<Routine*>(&routine), Trampoline, nullptr, nullptr,
                                     nullptr) != SQLITE_OK) {
        throw ErpError(std::string(routine.name) + ": " + sqlite3_errmsg(db));
      }
    }
  }
}

}  // namespace

void RegisterAll(sqlite3* db) {
  RegisterList(db, ZumarRoutines());
  RegisterList(db, PayableRoutines());
  RegisterList(db, ExchangeRoutines());
  RegisterList(db, OtherRoutines());
}

}  // namespace zumar::erp::routines
