#pragma once

#include <stdexcept>
#include <string>

namespace zumar::erp {

// The one exception of the ERP database layer: a statement of the schema, the
// demo data or a routine failed. The message carries SQLite's text and, when
// there is one, the statement.
class ErpError : public std::runtime_error {
 public:
  explicit ErpError(const std::string& message, int code = 0)
      : std::runtime_error(message), code_(code) {}
  int code() const noexcept { return code_; }

 private:
  int code_;
};

}  // namespace zumar::erp
