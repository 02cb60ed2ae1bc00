#pragma once
// Constant descriptions of SOAP contract interfaces and contract units: an
// interface with its operations and parameters, what each registers, and the
// unit that registers interfaces and types when a library loads.
//
// Like the type tables (TypeInfo.h) these are constant data defined once and
// referred to by address; the unit-order driver (Units.h) turns them into
// registry calls. Nothing here throws.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/soap/TypeInfo.h"

namespace zumar::soap {

// The invoke options an interface may carry, in the platform's order; an
// interface keeps a set of them (bit 1 << position).
enum class InvokeOption : std::uint8_t {
  ioDefault,
  ioDocument,
  ioLiteral,
  ioHasDefaultSOAPAction,
  ioHasReturnParamNames,
  ioHasNamespace,
  ioIsAppServerSOAP,
  ioHasUDDIInfo,
  ioHasAllSOAPActions,
  ioSOAP12,
};
using InvokeOptions = std::uint16_t;
constexpr InvokeOptions OptionBit(InvokeOption option) {
  return static_cast<InvokeOptions>(1u << static_cast<unsigned>(option));
}
inline constexpr InvokeOptions kDocumentStyle = OptionBit(InvokeOption::ioDocument);

// The multi-reference option of a class registration, in the platform's order.
enum class MultiRefOption : std::uint8_t { ocDefault, ocMultiRef, ocNoMultiRef };

// What a parameter or result carries: a simple kind, or a kind with its type.
struct TypeRef {
  FieldKind kind = FieldKind::String;
  const MessageType* message = nullptr;   // kind Message
  const EnumType* enumeration = nullptr;  // kind Enumeration
  const ListType* list = nullptr;         // kind List (the stream body too)
  const SimpleType* simple = nullptr;     // a named simple type (kind is its kind)
  bool alias = false;                     // kind Message: the type's element alias stands here
};
constexpr TypeRef Ref(FieldKind kind) {
  return TypeRef{kind, nullptr, nullptr, nullptr, nullptr, false};
}
constexpr TypeRef Ref(const MessageType& type) {
  return TypeRef{FieldKind::Message, &type, nullptr, nullptr, nullptr, false};
}
constexpr TypeRef AliasRef(const MessageType& type) {
  return TypeRef{FieldKind::Message, &type, nullptr, nullptr, nullptr, true};
}
constexpr TypeRef Ref(const EnumType& type) {
  return TypeRef{FieldKind::Enumeration, nullptr, &type, nullptr, nullptr, false};
}
constexpr TypeRef Ref(const ListType& type) {
  return TypeRef{FieldKind::List, nullptr, nullptr, &type, nullptr, false};
}
constexpr TypeRef Ref(const SimpleType& type) {
  return TypeRef{type.kind, nullptr, nullptr, nullptr, &type, false};
}

// One RegisterParamInfo call: the option text is built from `ns` ("Namespace")
// and `item_element` ("ArrayItemName"); both empty means no setting.
struct ParamRegistration {
  std::string_view external_name = {};
  Namespace ns = {};
  std::string_view item_element = {};
  std::uint16_t flags = kRequired;
};

enum class ParamMode : std::uint8_t { In, InOut, Out };

struct Param {
  std::string_view name;
  TypeRef type;
  ParamMode mode = ParamMode::In;
  bool registered = false;  // whether the unit registers it (then `registration` holds)
  ParamRegistration registration = {};
};

// One operation. When `registered`, the unit calls RegisterMethodInfo (with
// `external_name`, the option text "ReturnName" = `return_name` unless empty,
// and `flags`), then its registered parameters in order, then the result
// element under `result_name` with `result_registration` when
// `result_registered`.
struct Method {
  std::string_view name;
  std::span<const Param> params = {};
  bool has_result = true;
  TypeRef result = {};
  bool registered = false;
  std::string_view external_name = {};
  std::string_view return_name = {};
  std::uint16_t flags = kRequired;
  bool result_registered = false;
  std::string_view result_name = {};
  ParamRegistration result_registration = {};
};

// An invokable interface. The default SOAP action, when registered, is the
// URI of `action_ns` followed by `action_suffix` ("ICargas/%operationName%").
struct Interface {
  std::string_view name;
  std::string_view guid;  // "{84AE44A1-D31A-3469-0250-07F89224BC94}"
  Namespace ns;
  std::string_view encoding = {};  // "" = none registered, the registry's default applies
  bool has_default_action = false;
  Namespace action_ns = {};
  std::string_view action_suffix = {};
  InvokeOptions options = 0;  // registered with one call when not empty
  std::span<const Method> methods = {};
};

// One type registration of a unit, in the unit's order: exactly one pointer
// is set. A message type registers itself, then the item elements of its list
// fields in field order, then its alias when it has one; a unit that places
// an alias elsewhere lists the type with RegTypeOnly() and the alias with
// RegAlias() at its own place, after the type.
struct UnitType {
  const MessageType* message = nullptr;
  const ListType* list = nullptr;
  const EnumType* enumeration = nullptr;
  const SimpleType* simple = nullptr;
  const MessageType* alias = nullptr;  // the element alias of this type alone
  bool without_alias = false;          // `message` without its alias
};
constexpr UnitType Reg(const MessageType& type) {
  return UnitType{&type, nullptr, nullptr, nullptr};
}
constexpr UnitType Reg(const ListType& type) {
  return UnitType{nullptr, &type, nullptr, nullptr};
}
constexpr UnitType Reg(const EnumType& type) {
  return UnitType{nullptr, nullptr, &type, nullptr};
}
constexpr UnitType Reg(const SimpleType& type) {
  return UnitType{nullptr, nullptr, nullptr, &type};
}
constexpr UnitType RegTypeOnly(const MessageType& type) {
  return UnitType{&type, nullptr, nullptr, nullptr, nullptr, true};
}
constexpr UnitType RegAlias(const MessageType& type) {
  return UnitType{nullptr, nullptr, nullptr, nullptr, &type, false};
}

// A contract unit: its interfaces (registered first, each with its action,
// options and operations) and then its types.
struct ContractUnit {
  std::string_view name;  // "WSCargas"
  std::span<const Interface* const> interfaces;
  std::span<const UnitType> types;
};

}  // namespace zumar::soap
