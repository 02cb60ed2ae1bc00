#include "platform/soap/ContractWords.h"

#include <utility>

namespace zumar::soap {
namespace {

constexpr std::pair<std::uint16_t, std::string_view> kFlagWords[] = {
    {kOptional, "optional"},       {kRepeated, "repeated"},        {kNillable, "nillable"},
    {kUnqualified, "unqualified"}, {kByReference, "by reference"},
};

std::string ListItemWords(const ListType& list) {
  switch (list.item_kind) {
    case FieldKind::Message:
      return std::string(list.item_message->name);
    case FieldKind::Enumeration:
      return std::string(list.item_enumeration->name);
    default:
      return std::string(KindWord(list.item_kind));
  }
}

std::string ListWords(const ListType& list) {
  return "list " + NamedType(list.name, list.xml_name, list.ns) + " of " + ListItemWords(list);
}

std::string MessageWords(const MessageType& type) {
  return "message " + NamedType(type.name, type.xml_name, type.ns);
}

std::string EnumerationWords(const EnumType& type) {
  return "enumeration " + NamedType(type.name, type.xml_name, type.ns);
}

}  // namespace

std::string FlagWords(std::uint16_t flags) {
  if (flags == 0) return "none";
  std::string words;
  const auto add = [&words](std::string_view word) {
    if (!words.empty()) words += ", ";
    words += word;
  };
  std::uint16_t named = 0;
  for (const auto& [bit, word] : kFlagWords) {
    named |= bit;
    if ((flags & bit) != 0) add(word);
  }
  for (unsigned bit = 0; bit < 16; ++bit) {
    const auto value = static_cast<std::uint16_t>(1u << bit);
    if ((flags & value) != 0 && (named & value) == 0) add("bit " + std::to_string(value));
  }
  return words;
}

std::string_view NamespaceWord(const Namespace& ns) {
  switch (ns.base) {
    case NamespaceBase::None:
      return "(none)";
    case NamespaceBase::Literal:
    case NamespaceBase::DataContract:
      return ns.key;
    case NamespaceBase::Arrays:
      return "(arrays)";
    case NamespaceBase::Message:
      return "(message)";
    case NamespaceBase::Service:
      return "(service)";
    case NamespaceBase::TripMonitoring:
      return "(trip monitoring)";
    case NamespaceBase::FreightPayment:
      return "(freight payment)";
    case NamespaceBase::Traceability:
      return "(traceability)";
  }
  return "?";
}

std::string NamedType(std::string_view name, std::string_view xml_name, const Namespace& ns) {
  std::string words(name);
  if (xml_name != name) words += " (XML " + std::string(xml_name) + ")";
  return words + " in " + std::string(NamespaceWord(ns));
}

std::string FieldTypeWords(const Field& field) {
  if (field.message != nullptr) return MessageWords(*field.message);
  if (field.enumeration != nullptr) return EnumerationWords(*field.enumeration);
  if (field.list != nullptr) {
    std::string words = ListWords(*field.list);
    if (!field.item_element.empty()) words += ", item element " + std::string(field.item_element);
    return words;
  }
  return std::string(KindWord(field.kind));
}

std::string TypeRefWords(const TypeRef& type) {
  if (type.simple != nullptr) {
    return "simple " + NamedType(type.simple->name, type.simple->xml_name, type.simple->ns) + ", " +
           std::string(KindWord(type.simple->kind));
  }
  if (type.message != nullptr) {
    if (type.alias) {
      return "alias " + std::string(type.message->alias) + " of " + MessageWords(*type.message);
    }
    return MessageWords(*type.message);
  }
  if (type.enumeration != nullptr) return EnumerationWords(*type.enumeration);
  if (type.list != nullptr) return ListWords(*type.list);
  return std::string(KindWord(type.kind));
}

std::string_view ParamModeWord(ParamMode mode) {
  switch (mode) {
    case ParamMode::In:
      return "in";
    case ParamMode::InOut:
      return "in-out";
    case ParamMode::Out:
      return "out";
  }
  return "?";
}

}  // namespace zumar::soap

namespace zumar::soap {

std::string MessageTypeLines(const MessageType& type) {
  std::string lines = "type " + NamedType(type.name, type.xml_name, type.ns);
  if (!type.alias.empty()) lines += ", alias " + std::string(type.alias);
  lines += ": " + std::to_string(type.fields.size()) + " fields\n";
  for (const auto& field : type.fields) {
    lines += "  " + std::string(type.name) + '.' + std::string(field.name) + ": " +
             FieldTypeWords(field) + "; " + FlagWords(field.flags) + '\n';
  }
  return lines;
}

std::string EnumerationLines(const EnumType& type) {
  std::string lines = "enumeration " + NamedType(type.name, type.xml_name, type.ns) + ": " +
                      std::to_string(type.values.size()) + " values\n";
  for (std::size_t i = 0; i < type.values.size(); ++i) {
    lines += "  " + std::string(type.name) + ' ' + std::to_string(i) + ' ' +
             std::string(type.values[i]) + '\n';
  }
  return lines;
}

std::string UnitTypeLines(std::span<const ContractUnit* const> units) {
  std::string lines;
  for (const auto* unit : units) {
    std::string body;
    std::size_t messages = 0;
    std::size_t enumerations = 0;
    for (const auto& entry : unit->types) {
      if (entry.message != nullptr) {
        body += MessageTypeLines(*entry.message);
        ++messages;
      } else if (entry.enumeration != nullptr) {
        body += EnumerationLines(*entry.enumeration);
        ++enumerations;
      }
    }
    lines += "unit " + std::string(unit->name) + ": " + std::to_string(messages) +
             " message types, " + std::to_string(enumerations) + " enumerations\n" + body;
  }
  return lines;
}

}  // namespace zumar::soap
