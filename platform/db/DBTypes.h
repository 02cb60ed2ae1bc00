#pragma once
// Small vocabulary shared by every class of the dataset layer.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zumar {

// What a field or a parameter holds. Numbers read from the database are
// ftFloat whatever their scale, as the original driver reported them; keys are
// therefore floats too.
enum class TFieldType {
  ftUnknown,
  ftString,
  ftInteger,
  ftFloat,
  ftCurrency,
  ftBoolean,
  ftDate,
  ftDateTime,
  ftBlob,
  ftMemo
};
using enum TFieldType;

// fkData: a column of the statement; fkCalculated: filled by OnCalcFields.
enum class TFieldKind { fkData, fkCalculated };
using enum TFieldKind;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
using enum TDataSetState;

// The state of a row in the cache of a dataset with cached updates.
enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
using enum TUpdateStatus;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput };
using enum TParamType;

// Locate options; combine with |.
enum TLocateOption : unsigned { loNone = 0, loCaseInsensitive = 1, loPartialKey = 2 };
inline TLocateOption operator|(TLocateOption a, TLocateOption b) {
  return static_cast<TLocateOption>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

namespace db {
// A value as the engine stores it: NULL, integer, real, text (UTF-8, dates as
// ISO text "YYYY-MM-DD HH:MM:SS") or bytes. The same alternatives, in the same
// order, as the dialect layer's SqlValue, so the two are one type.
using Blob = std::vector<std::uint8_t>;
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;
}  // namespace db

}  // namespace zumar
