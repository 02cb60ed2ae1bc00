// Oracle's built-in functions as SQLite application functions (ORA_…): the
// emitter calls them where SQLite's own functions mean something else.

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/oracle/Connection.h"
#include "platform/db/oracle/Formats.h"

namespace zumar::oracle {
namespace {

using Args = sqlite3_value**;

bool IsNull(sqlite3_value* v) {
  return sqlite3_value_type(v) == SQLITE_NULL;
}

std::string Text(sqlite3_value* v) {
  const unsigned char* s = sqlite3_value_text(v);
  return s ? std::string(reinterpret_cast<const char*>(s),
                         static_cast<std::size_t>(sqlite3_value_bytes(v)))
           : std::string();
}

// A value as Oracle turns it into text: numbers with the session's decimal character.
std::string AsText(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return std::to_string(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return FormatNumber(sqlite3_value_double(v), "");
    default:
      return Text(v);
  }
}

double AsNumber(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
      return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return sqlite3_value_double(v);
    default:
      return ParseNumber(Text(v), "");
  }
}

DateParts AsDate(sqlite3_value* v) {
  std::string t = Text(v);
  if (auto d = ParseIso(t)) return *d;
  return ParseDate(t, kSessionDateFormat);
}

void ResultText(sqlite3_context* cx, const std::string& s) {
  // Oracle has no empty text: it is NULL.
  if (s.empty()) {
    sqlite3_result_null(cx);
  } else {
    sqlite3_result_text(cx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

void ResultNumber(sqlite3_context* cx, double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15) {
    sqlite3_result_int64(cx, static_cast<sqlite3_int64>(v));
  } else {
    sqlite3_result_double(cx, v);
  }
}

// ---- UTF-8 ----

std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

std::string Encode(const std::vector<char32_t>& cps, std::size_t from = 0,
                   std::size_t to = std::string::npos) {
  std::string out;
  to = std::min(to, cps.size());
  for (std::size_t i = from; i < to; ++i) {
    char32_t c = cps[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Latin letters with and without accents (ASCII, Latin-1, Latin Extended-A).
char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c >= 0x100 && c <= 0x17F && (c & 1) && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
    return c - 1;
  return c;
}

char32_t ToLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x100 && c <= 0x17F && !(c & 1) && c != 0x130 && c != 0x138) return c + 1;
  return c;
}

bool IsLetterOrDigit(char32_t c) {
  return (c >= '0' && c <= '9') || ToUpper(c) != c || ToLower(c) != c;
}

// ---- registration ----

using Body = std::function<void(sqlite3_context*, int, Args)>;

struct Function {
  const char* name;
  int args;  // -1 for any
  bool deterministic;
  Body body;
};

void Call(sqlite3_context* cx, int argc, sqlite3_value** argv) {
  auto* f = static_cast<Function*>(sqlite3_user_data(cx));
  try {
    f->body(cx, argc, argv);
  } catch (const std::exception& error) {
    sqlite3_result_error(cx, error.what(), -1);
  }
}

ConnectionState& State(sqlite3_context* cx) {
  return StateOf(sqlite3_context_db_handle(cx));
}

// Text/number helpers shared by the pad, substring and search functions.
constexpr std::size_t kMaxSqlText = 4000;

void Pad(sqlite3_context* cx, int argc, Args a, bool left) {
  if (IsNull(a[0]) || IsNull(a[1]) || (argc > 2 && IsNull(a[2]))) return sqlite3_result_null(cx);
  auto s = Decode(AsText(a[0]));
  double nd = AsNumber(a[1]);
  if (!(nd >= 1)) return sqlite3_result_null(cx);
  // A text of SQL is at most 4000 characters long: a longer length is cut
  // to it before anything is built, as Oracle's SQL does.
  auto n = static_cast<std::size_t>(std::min(nd, static_cast<double>(kMaxSqlText)));
  auto pad = Decode(argc > 2 ? AsText(a[2]) : std::string(" "));
  if (pad.empty()) return sqlite3_result_null(cx);
  if (s.size() >= n) return ResultText(cx, Encode(s, 0, n));
  std::vector<char32_t> fill;
  while (fill.size() < n - s.size()) fill.push_back(pad[fill.size() % pad.size()]);
  std::vector<char32_t> out = left ? fill : s;
  const auto& tail = left ? s : fill;
  out.insert(out.end(), tail.begin(), tail.end());
  ResultText(cx, Encode(out));
}

void TruncOrRound(sqlite3_context* cx, int argc, Args a, bool round,
                  int kind /*0 any, 1 date, 2 number*/) {
  if (IsNull(a[0]) || (argc > 1 && IsNull(a[1]))) return sqlite3_result_null(cx);
  bool is_date = kind == 1;
  if (kind == 0 && sqlite3_value_type(a[0]) == SQLITE_TEXT)
    is_date = ParseIso(Text(a[0])).has_value();
  if (is_date) {
    std::string fmt = argc > 1 ? Text(a[1]) : "";
    DateParts d = AsDate(a[0]);
    return ResultText(cx, ToIso(round ? RoundDate(d, fmt) : TruncDate(d, fmt)));
  }
  int digits = argc > 1 ? static_cast<int>(AsNumber(a[1])) : 0;
  double v = AsNumber(a[0]);
  double r = round ? RoundNumber(v, digits) : TruncNumber(v, digits);
  if (digits <= 0) return ResultNumber(cx, r);
  sqlite3_result_double(cx, r);
}

// The NLS settings of a conversion: its third argument over the session's.
NlsSettings Nls(int argc, Args a, int at) {
  return argc > at ? ParseNls(Text(a[at])) : NlsSettings{};
}

bool AnyNull(int argc, Args a) {
  for (int i = 0; i < argc; ++i) {
    if (IsNull(a[i])) return true;
  }
  return false;
}

void ToChar(sqlite3_context* cx, int argc, Args a, int kind /*0 any, 1 date, 2 number*/) {
  if (AnyNull(argc, a)) return sqlite3_result_null(cx);
  std::string mask = argc > 1 ? Text(a[1]) : "";
  const NlsSettings nls = Nls(argc, a, 2);
  int type = sqlite3_value_type(a[0]);
  if (type == SQLITE_BLOB) throw FormatError("TO_CHAR de um BLOB");
  bool number = kind == 2 || (kind == 0 && (type == SQLITE_INTEGER || type == SQLITE_FLOAT));
  if (number) {
    if (type == SQLITE_INTEGER && mask.empty())
      return ResultText(cx, std::to_string(sqlite3_value_int64(a[0])));
    return ResultText(cx, FormatNumber(AsNumber(a[0]), mask, nls));
  }
  std::string t = Text(a[0]);
  if (kind == 1 || ParseIso(t)) {
    auto d = ParseIso(t);
    if (!d) return ResultText(cx, t);
    return ResultText(cx, FormatDate(*d, mask, nls));
  }
  if (!mask.empty()) return ResultText(cx, FormatNumber(ParseNumber(t, ""), mask, nls));
  ResultText(cx, t);
}

std::optional<DateParts> DateValue(sqlite3_value* v) {
  if (sqlite3_value_type(v) != SQLITE_TEXT) return std::nullopt;
  return ParseIso(Text(v));
}

// + and - on operands whose types are only known from their values:
// date − date in days, date ± n in days, otherwise numbers.
void AddOrSubtract(sqlite3_context* cx, Args a, bool subtract) {
  if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
  auto left = DateValue(a[0]);
  auto right = DateValue(a[1]);
  if (left && right) {
    if (!subtract) throw FormatError("Não é possível somar duas datas");
    return sqlite3_result_double(cx, DayNumber(*left) - DayNumber(*right));
  }
  if (left)
    return ResultText(
        cx, ToIso(FromDayNumber(DayNumber(*left) + (subtract ? -1 : 1) * AsNumber(a[1]))));
  if (right) {
    if (subtract) throw FormatError("Não é possível subtrair uma data de um número");
    return ResultText(cx, ToIso(FromDayNumber(DayNumber(*right) + AsNumber(a[0]))));
  }
  int t0 = sqlite3_value_type(a[0]), t1 = sqlite3_value_type(a[1]);
  if (t0 == SQLITE_INTEGER && t1 == SQLITE_INTEGER) {
    sqlite3_int64 x = sqlite3_value_int64(a[0]), y = sqlite3_value_int64(a[1]);
    return sqlite3_result_int64(cx, subtract ? x - y : x + y);
  }
  double x = AsNumber(a[0]), y = AsNumber(a[1]);
  sqlite3_result_double(cx, subtract ? x - y : x + y);
}

std::vector<Function>& Functions() {
  static std::vector<Function> functions = {
      {"ORA_SYSDATE", 0, false,
       [](sqlite3_context* cx, int, Args) {
         double offset = State(cx).session.clock_offset_days;
         std::time_t now =
             std::time(nullptr) + static_cast<std::time_t>(std::llround(offset * 86400.0));
         std::tm tm{};
         localtime_r(&now, &tm);
         DateParts d{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                     tm.tm_hour,        tm.tm_min,     tm.tm_sec};
         ResultText(cx, ToIso(d));
       }},
      {"ORA_USER", 0, false,
       [](sqlite3_context* cx, int, Args) { ResultText(cx, State(cx).session.user); }},
      {"ORA_UID", 0, false,
       [](sqlite3_context* cx, int, Args) { sqlite3_result_int64(cx, State(cx).session.uid); }},
      {"ORA_NEXTVAL", 1, false,
       [](sqlite3_context* cx, int, Args a) {
         sqlite3_result_int64(cx, NextValue(State(cx), Text(a[0])));
       }},
      {"ORA_CURRVAL", 1, false,
       [](sqlite3_context* cx, int, Args a) {
         sqlite3_result_int64(cx, CurrentValue(State(cx), Text(a[0])));
       }},
      {"ORA_TO_CHAR", -1, true, [](sqlite3_context* cx, int n, Args a) { ToChar(cx, n, a, 0); }},
      {"ORA_TO_CHAR_DATE", -1, true,
       [](sqlite3_context* cx, int n, Args a) { ToChar(cx, n, a, 1); }},
      {"ORA_TO_CHAR_NUMBER", -1, true,
       [](sqlite3_context* cx, int n, Args a) { ToChar(cx, n, a, 2); }},
      {"ORA_TO_DATE", -1, true,
       [](sqlite3_context* cx, int n, Args a) {
         if (AnyNull(n, a)) return sqlite3_result_null(cx);
         std::string mask = n > 1 ? Text(a[1]) : std::string(kSessionDateFormat);
         const NlsSettings nls = Nls(n, a, 2);
         std::string t = AsText(a[0]);
         if (auto iso = ParseIso(t)) {
           // A date given where text is expected: Oracle writes it with the
           // mask and reads it back.
           return ResultText(cx, ToIso(ParseDate(FormatDate(*iso, mask, nls), mask, nls)));
         }
         ResultText(cx, ToIso(ParseDate(t, mask, nls)));
       }},
      {"ORA_TO_NUMBER", -1, true,
       [](sqlite3_context* cx, int n, Args a) {
         if (AnyNull(n, a)) return sqlite3_result_null(cx);
         int type = sqlite3_value_type(a[0]);
         if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_result_value(cx, a[0]);
         ResultNumber(cx, ParseNumber(Text(a[0]), n > 1 ? Text(a[1]) : "", Nls(n, a, 2)));
       }},
      // A text compared with a bind: read as a number when the bound value is
      // one, as Oracle converts the text side; kept as text otherwise.
      {"ORA_TEXT_TO_MEET", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         int other = sqlite3_value_type(a[1]);
         if (IsNull(a[0]) || (other != SQLITE_INTEGER && other != SQLITE_FLOAT))
           return sqlite3_result_value(cx, a[0]);
         int type = sqlite3_value_type(a[0]);
         if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_result_value(cx, a[0]);
         ResultNumber(cx, ParseNumber(Text(a[0]), ""));
       }},
      {"ORA_TRUNC", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, false, 0); }},
      {"ORA_TRUNC_DATE", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, false, 1); }},
      {"ORA_TRUNC_NUMBER", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, false, 2); }},
      {"ORA_ROUND", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, true, 0); }},
      {"ORA_ROUND_DATE", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, true, 1); }},
      {"ORA_ROUND_NUMBER", -1, true,
       [](sqlite3_context* cx, int n, Args a) { TruncOrRound(cx, n, a, true, 2); }},
      {"ORA_ADD_MONTHS", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
         ResultText(cx, ToIso(AddMonths(AsDate(a[0]), static_cast<long long>(AsNumber(a[1])))));
       }},
      {"ORA_LAST_DAY", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         DateParts d = AsDate(a[0]);
         d.day = DaysInMonth(d.year, d.month);
         ResultText(cx, ToIso(d));
       }},
      {"ORA_MONTHS_BETWEEN", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
         ResultNumber(cx, MonthsBetween(AsDate(a[0]), AsDate(a[1])));
       }},
      {"ORA_SUBSTR", -1, true,
       [](sqlite3_context* cx, int n, Args a) {
         for (int i = 0; i < n; ++i) {
           if (IsNull(a[i])) return sqlite3_result_null(cx);
         }
         auto s = Decode(AsText(a[0]));
         auto len = static_cast<long long>(s.size());
         auto pos = static_cast<long long>(AsNumber(a[1]));
         if (pos == 0) pos = 1;  // Oracle reads position 0 as 1
         if (pos < 0) pos = len + pos + 1;
         if (pos < 1 || pos > len) return sqlite3_result_null(cx);
         long long count = n > 2 ? static_cast<long long>(AsNumber(a[2])) : len;
         if (count < 1) return sqlite3_result_null(cx);
         auto from = static_cast<std::size_t>(pos - 1);
         ResultText(cx, Encode(s, from, from + static_cast<std::size_t>(count)));
       }},
      {"ORA_INSTR", -1, true,
       [](sqlite3_context* cx, int n, Args a) {
         for (int i = 0; i < n; ++i) {
           if (IsNull(a[i])) return sqlite3_result_null(cx);
         }
         auto s = Decode(AsText(a[0]));
         auto sub = Decode(AsText(a[1]));
         long long pos = n > 2 ? static_cast<long long>(AsNumber(a[2])) : 1;
         long long occurrence = n > 3 ? static_cast<long long>(AsNumber(a[3])) : 1;
         if (pos == 0 || occurrence < 1) return sqlite3_result_int64(cx, 0);
         auto len = static_cast<long long>(s.size()), sl = static_cast<long long>(sub.size());
         auto match = [&](long long at) {
           for (long long k = 0; k < sl; ++k) {
             if (s[static_cast<std::size_t>(at + k)] != sub[static_cast<std::size_t>(k)])
               return false;
           }
           return true;
         };
         if (pos > 0) {
           for (long long at = pos - 1; at + sl <= len; ++at) {
             if (match(at) && --occurrence == 0) return sqlite3_result_int64(cx, at + 1);
           }
         } else {
           for (long long at = len + pos - sl + 1; at >= 0; --at) {
             if (at + sl <= len && match(at) && --occurrence == 0)
               return sqlite3_result_int64(cx, at + 1);
           }
         }
         sqlite3_result_int64(cx, 0);
       }},
      {"ORA_UPPER", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         auto s = Decode(AsText(a[0]));
         for (auto& c : s) c = ToUpper(c);
         ResultText(cx, Encode(s));
       }},
      {"ORA_LOWER", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         auto s = Decode(AsText(a[0]));
         for (auto& c : s) c = ToLower(c);
         ResultText(cx, Encode(s));
       }},
      {"ORA_INITCAP", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         auto s = Decode(AsText(a[0]));
         bool start = true;
         for (auto& c : s) {
           c = start ? ToUpper(c) : ToLower(c);
           start = !IsLetterOrDigit(c);
         }
         ResultText(cx, Encode(s));
       }},
      {"ORA_REPLACE", -1, true,
       [](sqlite3_context* cx, int n, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         std::string s = AsText(a[0]);
         if (IsNull(a[1])) return ResultText(cx, s);
         std::string from = AsText(a[1]);
         std::string to = n > 2 && !IsNull(a[2]) ? AsText(a[2]) : "";
         std::string out;
         for (std::size_t i = 0; i < s.size();) {
           if (s.compare(i, from.size(), from) == 0) {
             out += to;
             i += from.size();
           } else {
             out += s[i++];
           }
         }
         ResultText(cx, out);
       }},
      {"ORA_TRANSLATE", 3, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1]) || IsNull(a[2])) return sqlite3_result_null(cx);
         auto s = Decode(AsText(a[0]));
         auto from = Decode(AsText(a[1]));
         auto to = Decode(AsText(a[2]));
         std::vector<char32_t> out;
         for (char32_t c : s) {
           std::size_t i = 0;
           while (i < from.size() && from[i] != c) ++i;
           if (i == from.size()) {
             out.push_back(c);
           } else if (i < to.size()) {
             out.push_back(to[i]);
           }
         }
         ResultText(cx, Encode(out));
       }},
      // A text fitted to a length: 0 pads a value stored into CHAR(n), 1 cuts
      // as CAST AS VARCHAR2(n), 2 cuts and pads as CAST AS CHAR(n).
      {"ORA_FIT_TEXT", 3, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         auto s = Decode(AsText(a[0]));
         const auto n = static_cast<std::size_t>(AsNumber(a[1]));
         const auto mode = static_cast<int>(AsNumber(a[2]));
         if (mode != 0 && s.size() > n) s.resize(n);
         if (mode != 1 && s.size() < n) s.resize(n, U' ');
         ResultText(cx, Encode(s));
       }},
      {"ORA_LPAD", -1, true, [](sqlite3_context* cx, int n, Args a) { Pad(cx, n, a, true); }},
      {"ORA_RPAD", -1, true, [](sqlite3_context* cx, int n, Args a) { Pad(cx, n, a, false); }},
      {"ORA_CHR", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         auto c = static_cast<char32_t>(AsNumber(a[0]));
         ResultText(cx, Encode({c}));
       }},
      {"ORA_MOD", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
         double x = AsNumber(a[0]), y = AsNumber(a[1]);
         if (y == 0) return ResultNumber(cx, x);
         ResultNumber(cx, x - y * std::trunc(x / y));
       }},
      {"ORA_FLOOR", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         ResultNumber(cx, std::floor(AsNumber(a[0])));
       }},
      {"ORA_CEIL", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         ResultNumber(cx, std::ceil(AsNumber(a[0])));
       }},
      {"ORA_POWER", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
         ResultNumber(cx, std::pow(AsNumber(a[0]), AsNumber(a[1])));
       }},
      {"ORA_SQRT", 1, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0])) return sqlite3_result_null(cx);
         double v = AsNumber(a[0]);
         if (v < 0) throw FormatError("Raiz quadrada de número negativo");
         sqlite3_result_double(cx, std::sqrt(v));
       }},
      {"ORA_ADD", 2, true, [](sqlite3_context* cx, int, Args a) { AddOrSubtract(cx, a, false); }},
      {"ORA_SUB", 2, true, [](sqlite3_context* cx, int, Args a) { AddOrSubtract(cx, a, true); }},
      {"ORA_DIV", 2, true,
       [](sqlite3_context* cx, int, Args a) {
         if (IsNull(a[0]) || IsNull(a[1])) return sqlite3_result_null(cx);
         double y = AsNumber(a[1]);
         if (y == 0) throw FormatError("Divisor igual a zero");
         sqlite3_result_double(cx, AsNumber(a[0]) / y);
       }},
  };
  return functions;
}

// Blank-padded comparison: the shorter text compares as if filled with blanks.
int PaddedCompare(void*, int la, const void* a, int lb, const void* b) {
  const auto* x = static_cast<const unsigned char*>(a);
  const auto* y = static_cast<const unsigned char*>(b);
  for (int i = 0; i < std::max(la, lb); ++i) {
    const unsigned char cx = i < la ? x[i] : ' ';
    const unsigned char cy = i < lb ? y[i] : ' ';
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return 0;
}

}  // namespace

void RegisterBuiltins(sqlite3* db, ConnectionState*) {
  if (int rc =
          sqlite3_create_collation_v2(db, "ORA_PAD", SQLITE_UTF8, nullptr, PaddedCompare, nullptr);
      rc != SQLITE_OK)
    ThrowEngineError(db, rc, "ORA_PAD");
  for (auto& f : Functions()) {
    int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
    int rc =
        sqlite3_create_function_v2(db, f.name, f.args, flags, &f, Call, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowEngineError(db, rc, f.name);
  }
}

}  // namespace zumar::oracle
