#pragma once
// The date-time and decimal values that message fields own: TXSDateTime (an
// xs:dateTime: date, time of day with its fraction of a second, and an
// optional offset from UTC) and TXSDecimal (an xs:decimal kept as its exact
// text, so no digit is lost to binary floating point).
//
// Ownership: held by a message field through std::unique_ptr (DateTimePtr,
// DecimalPtr); null stands for no value.
// Threads: one thread at a time.
// Errors: XSToNative() throws ESOAPError when the text is not of the XML
// Schema type, and leaves the value as it was.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "platform/soap/TRemotable.h"

namespace zumar::soap {

class TXSDateTime : public TRemotable {
 public:
  TXSDateTime() = default;
  TXSDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int millisecond = 0, std::optional<int> utc_offset_minutes = std::nullopt);

  // The moment of a TDateTime (no offset from UTC), to the millisecond.
  static TXSDateTime FromDateTime(TDateTime moment);
  // The date and time of day as a TDateTime; the offset is not applied.
  TDateTime AsDateTime() const;

  // Reads "YYYY-MM-DDThh:mm:ss[.f…][Z|±hh:mm]".
  void XSToNative(std::string_view text);
  // The xs:dateTime text; the fraction only when it is not empty.
  std::string NativeToXS() const;

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Millisecond() const;  // the first three digits of the fraction
  const std::string& Fraction() const { return fraction_; }  // digits after the point
  const std::optional<int>& UtcOffsetMinutes() const { return offset_; }

  friend bool operator==(const TXSDateTime& a, const TXSDateTime& b) {
    return a.NativeToXS() == b.NativeToXS();
  }

 private:
  int year_ = 1899, month_ = 12, day_ = 30, hour_ = 0, minute_ = 0, second_ = 0;
  std::string fraction_;
  std::optional<int> offset_;
};

class TXSDecimal : public TRemotable {
 public:
  TXSDecimal() = default;
  explicit TXSDecimal(std::string_view text) { XSToNative(text); }

  // Reads an xs:decimal: optional sign, digits, optional point and digits.
  void XSToNative(std::string_view text);
  // The text exactly as it was given.
  const std::string& NativeToXS() const { return text_; }
  const std::string& DecimalString() const { return text_; }
  double AsDouble() const;

  friend bool operator==(const TXSDecimal& a, const TXSDecimal& b) { return a.text_ == b.text_; }

 private:
  std::string text_ = "0";
};

using DateTimePtr = std::unique_ptr<TXSDateTime>;
using DecimalPtr = std::unique_ptr<TXSDecimal>;

}  // namespace zumar::soap
