#pragma once
// TUpdateSQL: the three statements that send a cached row of a query.
//
// InsertSQL, ModifySQL and DeleteSQL refer to the row's fields as ":NAME"
// (the value being sent) and ":OLD_NAME" (the value as fetched); they can be
// read and replaced at run time. A statement that is empty or holds only
// comments sends nothing: a query over "… where 1 = 0" with such an update
// object is a table that lives in memory only. Every other statement must
// touch exactly one row, or the apply fails with "Update failed".
//
// Owned by the form that declares it; a query only points at it.

#include <string_view>

#include "platform/db/TSQLLines.h"

namespace zumar {

class TUpdateSQL {
 public:
  TUpdateSQL() = default;
  TUpdateSQL(const TUpdateSQL&) = delete;
  TUpdateSQL& operator=(const TUpdateSQL&) = delete;

  TSQLLines InsertSQL;
  TSQLLines ModifySQL;
  TSQLLines DeleteSQL;
};

// True when the text holds nothing but blanks and comments.
bool IsCommentOnly(std::string_view sql);

}  // namespace zumar
