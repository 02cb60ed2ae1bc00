#pragma once
// The server's own SQL run through the engine with bound values ($1, $2…),
// for what the ERP layer writes for the server itself (its schema, its
// checks); statements in Oracle's dialect go through Engine::Translate.
// Internal to the ERP layer. Errors: EDatabaseError with the server's message.

#include <string>
#include <vector>

#include "platform/db/DBTypes.h"

namespace zumar::db {
class Engine;
}

namespace zumar::erp {

void RunServer(db::Engine& server, const std::string& sql,
               const std::vector<db::SqlValue>& values = {});
std::vector<std::vector<db::SqlValue>> ServerRows(db::Engine& server, const std::string& sql,
                                                  const std::vector<db::SqlValue>& values = {});

}  // namespace zumar::erp
