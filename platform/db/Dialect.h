#pragma once
// What both engines share of the dialect layer: its translation seen as the
// layer's Translated, and its errors as EDatabaseError. Internal to the engines.

#include <memory>
#include <string_view>
#include <utility>

#include "platform/db/EDatabaseError.h"
#include "platform/db/Engine.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::db {

std::shared_ptr<const Translated> FromDialect(std::shared_ptr<const oracle::Translation> native);
const oracle::Translation& DialectOf(const Translated& statement);

// Runs `work`, giving the dialect's errors the layer's form with the statement.
template <typename Work>
decltype(auto) InDialect(std::string_view sql, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const oracle::TranslationError& e) {
    throw EDatabaseError(e.what(), 0, std::string(sql));
  } catch (const oracle::DatabaseError& e) {
    throw EDatabaseError(e.what(), e.code(), std::string(sql));
  }
}

}  // namespace zumar::db
