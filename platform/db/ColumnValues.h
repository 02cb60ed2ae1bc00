#pragma once
// What a column of the schema holds, applied to a value before it is stored,
// the same on either engine: a NUMBER(p,s) keeps the value rounded to its
// scale, as Oracle stores it, and a DATE holds a day a ledger can carry.
// Nothing here throws.

#include <string>
#include <string_view>

namespace zumar::db {

// The value rounded to `scale` decimals as Oracle rounds on storing it: half
// away from zero on the value's decimal digits (1,005 → 1,01, -0,125 → -0,13),
// not on its binary fraction. A scale outside 0..15 leaves the value alone.
double RoundToScale(double value, int scale);

// The first and last days a date column may hold: 01/01/1900 and 31/12/9999.
inline constexpr std::string_view kFirstLedgerDay = "01/01/1900";
inline constexpr std::string_view kLastLedgerDay = "31/12/9999";

// Whether a stored date ("YYYY-MM-DD HH:MM:SS") may be stored: a day of
// 01/01/1900–31/12/9999, or day 0 (30/12/1899), where a time edit keeps a
// bare time of day.
bool StorableDate(std::string_view iso_date);

// The refusal of a date outside that range for the named field or parameter.
std::string OutOfLedgerRange(std::string_view name, std::string_view iso_date);

}  // namespace zumar::db
