#pragma once
// The ERP's views as erp/sql/views.sql writes them once in Oracle's dialect:
// each engine creates them from its own translation of the SELECT.
// Internal to the ERP layer.

#include <string>
#include <vector>

namespace zumar::erp {

struct ViewDef {
  std::string schema;  // "ZUMAR_FIN"
  std::string name;    // "V_TITULO_PAGAR"
  std::string select;  // the SELECT, in Oracle's dialect
};

// Throws ErpError when a statement of the file is not "CREATE VIEW S.N AS SELECT …".
const std::vector<ViewDef>& ErpViews();

}  // namespace zumar::erp
