#pragma once
// Constant descriptions of the SOAP data contracts: message types with their
// fields, enumerations, list types and named simple types.
//
// A contract is data, not code: every type is one constant object of the
// shapes below, defined once (in a .cpp, with constant initialisation) and
// referred to by address from the fields, lists, operations and contract units
// that use it. Nothing here allocates or runs at load; the runtime
// (Message.h, Registry.h, Xml.h) is driven by these tables.
//
// How a table is written (a sketch):
//
//   extern const zumar::soap::MessageType Veiculo;            // in a header
//   extern const zumar::soap::EnumType TipoVeiculo;
//   extern const zumar::soap::ListType ArrayOfMotorista;
//
//   namespace { using namespace zumar::soap;
//   constexpr Field kVeiculoFields[] = {                         // in the .cpp
//       Fld("Ativo", FieldKind::Boolean, kOptional),
//       Fld("Motoristas", ArrayOfMotorista, kOptional | kNillable, "Motorista"),
//       Fld("Placa", FieldKind::String, kOptional | kNillable),
//       Fld("Tipo", TipoVeiculo, kOptional),
//   };
//   }
//   constinit const MessageType Veiculo{"Veiculo2", "Veiculo",
//       DataContract("Embarcador.Frota"), kVeiculoFields, "Veiculo"};
//
// Names. `name` is the internal name a type is registered under; it must be
// distinct within every contract unit that registers the type (an element
// alias's name counts too). `xml_name` is the name on the wire. Where the two
// are equal and the type has no alias, the registration carries no external
// name; otherwise the XML name is registered as the external name.
//
// Errors: nothing here throws; the descriptors are plain constant data.

#include <cstdint>
#include <span>
#include <string_view>

namespace zumar::soap {

// What a field, list item, operation parameter or result holds.
enum class FieldKind : std::uint8_t {
  String,        // Unicode text (UTF-8 in memory)
  Int,           // 32-bit signed
  Long,          // 64-bit signed
  Short,         // 16-bit signed
  UnsignedByte,  // 8-bit unsigned; also the byte of a stream body
  Double,
  Boolean,
  Enumeration,  // position in an EnumType; written as the value's name
  DateTime,     // owned, nullable TXSDateTime
  Decimal,      // owned, nullable TXSDecimal
  Variant,      // any scalar value; XML type anyType
  Message,      // owned, nullable message object of a MessageType
  List,         // sequence described by a ListType
  XmlDocument,  // shared, counted reference to a parsed XML document
};

// Occurrence flags of a field, parameter or result: the XML Schema facets of
// its element. Combine with |.
inline constexpr std::uint16_t kRequired = 0;
inline constexpr std::uint16_t kOptional = 1;       // minOccurs 0; has a specified flag
inline constexpr std::uint16_t kRepeated = 2;       // maxOccurs unbounded
inline constexpr std::uint16_t kNillable = 4;       // may be present and nil
inline constexpr std::uint16_t kUnqualified = 8;    // name not qualified by a namespace
inline constexpr std::uint16_t kByReference = 128;  // refers to a global element of the schema

// Where a namespace URI comes from. The hosts and bases are build-time
// settings (Namespaces.h); the fixed path parts are added by NamespaceUri().
enum class NamespaceBase : std::uint8_t {
  None,            // no namespace: the empty text
  Literal,         // `key` is the whole URI ("urn:ATMWebSvr")
  DataContract,    // data-contract base + "/2004/07/" + the path of `key`
  Arrays,          // serialisation base + "/2003/10/Serialization/Arrays"
  Message,         // serialisation base + "/Message"
  Service,         // the freight-management service namespace (ends in "/")
  TripMonitoring,  // trip-monitoring host + "/sivirafull/Service.asmx"
  FreightPayment,  // freight-payment host, no path
  Traceability,    // traceability host + "/"
};

// A namespace by key; see NamespaceUri() for the URI it stands for.
struct Namespace {
  NamespaceBase base = NamespaceBase::None;
  std::string_view key = {};  // data-contract key ("Embarcador.Frota") or literal URI

  friend constexpr bool operator==(const Namespace&, const Namespace&) = default;
};

// Data-contract namespace by key: "ObjetosDeValor", "Dominio.Enumeradores",
// "RUD.WebService" or any key that follows "Dominio.ObjetosDeValor.".
constexpr Namespace DataContract(std::string_view key) {
  return {NamespaceBase::DataContract, key};
}
constexpr Namespace LiteralNamespace(std::string_view uri) {
  return {NamespaceBase::Literal, uri};
}
inline constexpr Namespace kNoNamespace{NamespaceBase::None, {}};
inline constexpr Namespace kArraysNamespace{NamespaceBase::Arrays, {}};
inline constexpr Namespace kMessageNamespace{NamespaceBase::Message, {}};
inline constexpr Namespace kServiceNamespace{NamespaceBase::Service, {}};
inline constexpr Namespace kTripMonitoringNamespace{NamespaceBase::TripMonitoring, {}};
inline constexpr Namespace kFreightPaymentNamespace{NamespaceBase::FreightPayment, {}};
inline constexpr Namespace kTraceabilityNamespace{NamespaceBase::Traceability, {}};

struct MessageType;
struct EnumType;
struct ListType;

// One field of a message type, in declaration (= element) order. The element
// name is the field's name; its value lives in "F" + name, its specified flag
// (optional fields only) in "F" + name + "_Specified".
struct Field {
  std::string_view name;
  FieldKind kind = FieldKind::String;
  std::uint16_t flags = kRequired;
  const MessageType* message = nullptr;   // kind Message: the referenced type
  const EnumType* enumeration = nullptr;  // kind Enumeration
  const ListType* list = nullptr;         // kind List
  std::string_view item_element = {};     // kind List: the registered item element ("" = none)

  constexpr bool optional() const { return (flags & kOptional) != 0; }
  constexpr bool nillable() const { return (flags & kNillable) != 0; }
};

// A closed list of names, held as the position (0 = first) and written as the
// name letter for letter.
struct EnumType {
  std::string_view name;  // internal name ("Dominio.Enumeradores.UnidadeMedida")
  std::string_view xml_name;
  Namespace ns;
  std::span<const std::string_view> values;
};

// A sequence of one kind of item: message objects of one type, values of one
// enumeration, or simple values (String, Int, Variant; UnsignedByte for the
// stream body).
struct ListType {
  std::string_view name;  // internal name ("Embarcador.CTe.ArrayOfNotaFiscal", "ArrayOfAnomalia2")
  std::string_view xml_name;
  Namespace ns;
  FieldKind item_kind = FieldKind::String;
  const MessageType* item_message = nullptr;
  const EnumType* item_enumeration = nullptr;
};

// A message type (data contract): its fields in element order and, where the
// contract declares one, its element alias (a second class of the same XML
// name and namespace that adds nothing and exists only as a registration).
struct MessageType {
  std::string_view name;  // internal name of the type class
  std::string_view xml_name;
  Namespace ns;
  std::span<const Field> fields;
  std::string_view alias = {};  // internal name of the element alias; "" = no alias
};

// A named simple type: an XML type that is a plain string (or another simple
// kind) under a name of its own ("ObterDadosNFeResult").
struct SimpleType {
  std::string_view name;
  std::string_view xml_name;
  Namespace ns;
  FieldKind kind = FieldKind::String;
};

// Terse constructors for field tables.
constexpr Field Fld(std::string_view name, FieldKind kind, std::uint16_t flags) {
  return Field{name, kind, flags, nullptr, nullptr, nullptr, {}};
}
constexpr Field Fld(std::string_view name, const MessageType& type, std::uint16_t flags) {
  return Field{name, FieldKind::Message, flags, &type, nullptr, nullptr, {}};
}
constexpr Field Fld(std::string_view name, const EnumType& type, std::uint16_t flags) {
  return Field{name, FieldKind::Enumeration, flags, nullptr, &type, nullptr, {}};
}
constexpr Field Fld(std::string_view name, const ListType& type, std::uint16_t flags,
                    std::string_view item_element = {}) {
  return Field{name, FieldKind::List, flags, nullptr, nullptr, &type, item_element};
}

// Terse constructors for list tables.
constexpr ListType ListOf(std::string_view name, std::string_view xml_name, Namespace ns,
                          const MessageType& item) {
  return ListType{name, xml_name, ns, FieldKind::Message, &item, nullptr};
}
constexpr ListType ListOf(std::string_view name, std::string_view xml_name, Namespace ns,
                          const EnumType& item) {
  return ListType{name, xml_name, ns, FieldKind::Enumeration, nullptr, &item};
}
constexpr ListType ListOf(std::string_view name, std::string_view xml_name, Namespace ns,
                          FieldKind item) {
  return ListType{name, xml_name, ns, item, nullptr, nullptr};
}

// The word a type table uses for a kind ("string", "int", "dateTime"…).
std::string_view KindWord(FieldKind kind);

}  // namespace zumar::soap
