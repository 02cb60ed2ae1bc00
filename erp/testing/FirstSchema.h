#pragma once
// An ERP database of schema version 1, the first released, on either engine,
// loaded from the dumps kept in erp/tests/data (what that program's init-db
// made, demo rows as of kDemoDay): the start of the upgrade tests.
//
// Errors: throw ErpError with the engine's text; the server's needs the
// private cluster (platform/db/tests/PgCluster.h).

#include <filesystem>
#include <string>

namespace zumar::erp::testing {

// Writes the database to a new file at `path`.
void FirstSchemaFile(const std::filesystem::path& path);

// A new database of the private cluster holding it; its connection string.
std::string FirstSchemaOnServer();

}  // namespace zumar::erp::testing
