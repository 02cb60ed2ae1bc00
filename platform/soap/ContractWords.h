#pragma once
// The words the review dumps write for the parts of a contract: occurrence
// flags, namespaces, and what a field, parameter or result carries. The type
// tables of the contracts use the same words, so that a dump line can be read
// against them: "optional, nillable", "list ArrayOfint in (arrays) of int".
// Throws nothing but std::bad_alloc.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/soap/ContractInfo.h"
#include "platform/soap/TypeInfo.h"

namespace zumar::soap {

// The occurrence flags in bit order ("optional, repeated, nillable,
// unqualified, by reference"); "none" for no flag. A bit without a word of
// its own is written as "bit N".
std::string FlagWords(std::uint16_t flags);

// A namespace by its key: the data-contract key or the literal URI as given;
// the others by their part in parentheses ("(arrays)", "(service)"…).
std::string_view NamespaceWord(const Namespace& ns);

// A named type: "Name in NS", or "Name (XML XmlName) in NS" when the two names
// differ.
std::string NamedType(std::string_view name, std::string_view xml_name, const Namespace& ns);

// What a field holds, with the item element of a list field:
// "string", "message Pessoa2 (XML Pessoa) in WebService",
// "list ArrayOfint in (arrays) of int, item element int".
std::string FieldTypeWords(const Field& field);

// What a parameter or result carries, in the same words.
std::string TypeRefWords(const TypeRef& type);

// A message type with one line per field in declaration order:
// "type Name (XML X) in NS, alias A: N fields" then "  Name.Field: what it
// holds; flags" for each field.
std::string MessageTypeLines(const MessageType& type);

// An enumeration with one line per value in order: "enumeration Name in NS:
// N values" then "  Name I Value".
std::string EnumerationLines(const EnumType& type);

// The message types and enumerations a set of contract units registers, unit
// after unit in the order given and each in its unit's order, as the lines
// above under "unit Name: N message types, M enumerations"; an element alias
// registered on its own is its type's and adds nothing.
std::string UnitTypeLines(std::span<const ContractUnit* const> units);

// "in", "in-out" or "out".
std::string_view ParamModeWord(ParamMode mode);

}  // namespace zumar::soap
