#include "platform/base/Variant.h"

#include <cmath>
#include <limits>

#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"

namespace zumar {

Currency Currency::FromDouble(double value) {
  const double scaled = std::nearbyint(value * 10000.0);
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
    throw EConvertError("Valor fora da faixa de moeda");
  }
  return Currency{static_cast<std::int64_t>(scaled)};
}

Variant Variant::Null() {
  Variant v;
  v.value_ = NullTag{};
  return v;
}

std::string_view Variant::TypeName(VarType type) {
  static constexpr std::string_view kNames[] = {"Empty",  "Null",     "Boolean", "Integer", "Int64",
                                                "Double", "Currency", "Date",    "String"};
  return kNames[static_cast<int>(type)];
}

void Variant::CannotConvert(VarType to) const {
  throw EConvertError("Não foi possível converter variante do tipo (" +
                      std::string(TypeName(type())) + ") para o tipo (" +
                      std::string(TypeName(to)) + ")");
}

bool Variant::IsNumeric() const {
  switch (type()) {
    case VarType::Integer:
    case VarType::Int64:
    case VarType::Double:
    case VarType::Currency:
      return true;
    default:
      return false;
  }
}

double Variant::AsFloat() const {
  switch (type()) {
    case VarType::Empty:
      return 0.0;
    case VarType::Null:
      CannotConvert(VarType::Double);
    case VarType::Boolean:
      return std::get<bool>(value_) ? -1.0 : 0.0;  // the runtime's True is -1
    case VarType::Integer:
      return std::get<std::int32_t>(value_);
    case VarType::Int64:
      return static_cast<double>(std::get<std::int64_t>(value_));
    case VarType::Double:
      return std::get<double>(value_);
    case VarType::Currency:
      return std::get<Currency>(value_).ToDouble();
    case VarType::Date:
      return std::get<TDateTime>(value_).value;
    case VarType::String: {
      double result = 0;
      if (!TryStrToFloat(std::get<std::string>(value_), result)) CannotConvert(VarType::Double);
      return result;
    }
  }
  CannotConvert(VarType::Double);
}

std::int64_t Variant::AsInt64() const {
  switch (type()) {
    case VarType::Empty:
      return 0;
    case VarType::Null:
      CannotConvert(VarType::Int64);
    case VarType::Boolean:
      return std::get<bool>(value_) ? -1 : 0;
    case VarType::Integer:
      return std::get<std::int32_t>(value_);
    case VarType::Int64:
      return std::get<std::int64_t>(value_);
    case VarType::String: {
      std::int64_t result = 0;
      if (TryStrToInt64(std::get<std::string>(value_), result)) return result;
      double real = 0;
      if (!TryStrToFloat(std::get<std::string>(value_), real)) CannotConvert(VarType::Int64);
      [[fallthrough]];
    }
    default: {
      const double rounded = std::nearbyint(AsFloat());
      if (!(std::fabs(rounded) < 9.2e18)) CannotConvert(VarType::Int64);
      return static_cast<std::int64_t>(rounded);
    }
  }
}

int Variant::AsInteger() const {
  const std::int64_t wide = AsInt64();
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
    CannotConvert(VarType::Integer);
  }
  return static_cast<int>(wide);
}

bool Variant::AsBoolean() const {
  switch (type()) {
    case VarType::Empty:
      return false;
    case VarType::Null:
      CannotConvert(VarType::Boolean);
    case VarType::Boolean:
      return std::get<bool>(value_);
    case VarType::String: {
      const std::string& text = std::get<std::string>(value_);
      if (text == "True" || text == "true" || text == "TRUE") return true;
      if (text == "False" || text == "false" || text == "FALSE") return false;
      double number = 0;
      if (!TryStrToFloat(text, number)) CannotConvert(VarType::Boolean);
      return number != 0;
    }
    default:
      return AsFloat() != 0;
  }
}

Currency Variant::AsCurrency() const {
  if (type() == VarType::Currency) return std::get<Currency>(value_);
  return Currency::FromDouble(AsFloat());
}

TDateTime Variant::AsDateTime() const {
  switch (type()) {
    case VarType::Date:
      return std::get<TDateTime>(value_);
    case VarType::String: {
      TDateTime result;
      if (!TryStrToDateTime(std::get<std::string>(value_), result) &&
          !TryFromIsoText(std::get<std::string>(value_), result)) {
        CannotConvert(VarType::Date);
      }
      return result;
    }
    case VarType::Null:
      CannotConvert(VarType::Date);
    default:
      return TDateTime(AsFloat());
  }
}

std::string Variant::AsString(const FormatSettings& settings) const {
  switch (type()) {
    case VarType::Empty:
    case VarType::Null:
      return "";
    case VarType::Boolean:
      return std::get<bool>(value_) ? "True" : "False";
    case VarType::Integer:
      return std::to_string(std::get<std::int32_t>(value_));
    case VarType::Int64:
      return std::to_string(std::get<std::int64_t>(value_));
    case VarType::Double:
      return FloatToStr(std::get<double>(value_), settings);
    case VarType::Currency:
      return FloatToStr(std::get<Currency>(value_).ToDouble(), settings);
    case VarType::Date:
      return DateTimeToStr(std::get<TDateTime>(value_), settings);
    case VarType::String:
      return std::get<std::string>(value_);
  }
  return "";
}

}  // namespace zumar
