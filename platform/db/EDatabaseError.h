#pragma once
// EDatabaseError: the one error type of the dataset layer.
//
// Raised for engine failures (the message is the engine's, e.g. the text of a
// RAISE_APPLICATION_ERROR, with ErrorCode the engine's code), for statements
// the dialect layer cannot translate (ErrorCode 0, the message names the
// construct), for "Update failed" when an applied change does not touch
// exactly one row, and for misuse of a dataset (a missing field or parameter,
// editing a closed dataset…). SQL holds the statement concerned, when there is
// one. Before events may also let EAbort (platform/base) pass; it is never
// wrapped.

#include <string>

#include "platform/base/Exceptions.h"

namespace zumar {

class EDatabaseError : public Exception {
 public:
  explicit EDatabaseError(const std::string& message, int error_code = 0, std::string sql = {})
      : Exception(message), ErrorCode(error_code), SQL(std::move(sql)) {}
  int ErrorCode = 0;
  std::string SQL;
};

}  // namespace zumar
