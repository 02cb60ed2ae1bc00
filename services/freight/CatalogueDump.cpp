#include <map>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/soap/ContractWords.h"
#include "services/freight/Catalogue.h"

namespace zumar::freight {
namespace {

// Namespaces print in the order of their names' character codes, so that the
// dump reads the same on every build.
std::string_view NamespaceLabel(const soap::Namespace& ns) {
  return soap::NamespaceWord(ns);
}

void DumpMessageTypes(std::ostream& out) {
  std::map<std::string_view, std::vector<const soap::MessageType*>> by_ns;
  for (const auto* type : MessageTypes()) by_ns[NamespaceLabel(type->ns)].push_back(type);
  std::size_t types = 0;
  std::size_t fields = 0;
  for (const auto& [ns, list] : by_ns) {
    std::size_t ns_fields = 0;
    for (const auto* type : list) ns_fields += type->fields.size();
    out << "namespace " << ns << ": " << list.size() << " message types, " << ns_fields
        << " fields\n";
    for (const auto* type : list) {
      for (const auto& field : type->fields) {
        if (field.kind != soap::FieldKind::List) continue;
        out << "  " << type->xml_name << '.' << field.name << ": " << field.list->xml_name
            << ", item element " << field.item_element << '\n';
      }
    }
    types += list.size();
    fields += ns_fields;
  }
  out << "message types: " << types << ", fields: " << fields << '\n';
}

void DumpEnumerations(std::ostream& out) {
  std::map<std::string_view, std::pair<std::size_t, std::size_t>> by_ns;
  std::size_t values = 0;
  for (const auto* type : Enumerations()) {
    auto& [count, ns_values] = by_ns[NamespaceLabel(type->ns)];
    ++count;
    ns_values += type->values.size();
    values += type->values.size();
  }
  for (const auto& [ns, counts] : by_ns)
    out << "namespace " << ns << ": " << counts.first << " enumerations, " << counts.second
        << " values\n";
  out << "enumerations: " << Enumerations().size() << ", values: " << values << '\n';
}

void DumpListTypes(std::ostream& out) {
  std::map<std::string_view, std::size_t> by_ns;
  for (const auto* type : ListTypes()) ++by_ns[NamespaceLabel(type->ns)];
  for (const auto& [ns, count] : by_ns)
    out << "namespace " << ns << ": " << count << " list types\n";
  out << "list types: " << ListTypes().size() << '\n';
}

void DumpFields(std::ostream& out) {
  out << "Message types, fields in declaration order\n";
  for (const auto* type : MessageTypes()) out << soap::MessageTypeLines(*type);
}

void DumpValues(std::ostream& out) {
  out << "Enumerations, values in order\n";
  for (const auto* type : Enumerations()) out << soap::EnumerationLines(*type);
}

}  // namespace

std::string DumpCatalogueFields() {
  std::ostringstream out;
  DumpFields(out);
  DumpValues(out);
  return out.str();
}

std::string DumpCatalogue() {
  std::ostringstream out;
  DumpMessageTypes(out);
  DumpEnumerations(out);
  DumpListTypes(out);
  return out.str();
}

}  // namespace zumar::freight
