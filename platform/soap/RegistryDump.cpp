#include "platform/soap/RegistryDump.h"

#include <map>
#include <sstream>
#include <tuple>

namespace zumar::soap {

namespace {

using EntryKind = TRemotableClassRegistry::EntryKind;

void Tally(std::ostringstream& out, const std::string& label, const CallTally& tally) {
  out << "  " << label << ": " << tally.total() << " calls";
  for (std::size_t i = 0; i < kRegistryCallCount; ++i) {
    if (tally.calls[i] == 0) continue;
    out << ", " << CallName(static_cast<RegistryCall>(i)) << " " << tally.calls[i];
  }
  out << "\n";
}

}  // namespace

std::string_view EntryKindWord(EntryKind kind) {
  switch (kind) {
    case EntryKind::Class:
      return "class";
    case EntryKind::Alias:
      return "alias";
    case EntryKind::List:
      return "list";
    case EntryKind::Enumeration:
      return "enumeration";
    case EntryKind::Simple:
      return "simple";
  }
  return "?";
}

std::string DumpRegistries(const Registries& registries) {
  std::ostringstream out;
  const auto tallies = registries.Tallies();
  CallTally all;
  out << "Registration calls per unit, in unit order\n";
  for (const auto& unit : registries.UnitsInOrder()) {
    const auto& tally = tallies.at(unit);
    Tally(out, unit.empty() ? "(no unit)" : unit, tally);
    for (std::size_t i = 0; i < kRegistryCallCount; ++i) all.calls[i] += tally.calls[i];
  }
  Tally(out, "all units", all);

  const auto& invocation = registries.invocation();
  const auto& types = registries.types();
  const auto interfaces = invocation.Interfaces();
  const auto entries = types.Entries();
  out << "Totals: " << interfaces.size() << " interfaces, " << invocation.MethodCount()
      << " methods, " << invocation.ParamCount() << " parameters, " << entries.size()
      << " type entries, " << types.ItemElementCount() << " item elements\n";

  out << "Interfaces\n";
  for (const auto* entry : interfaces) {
    out << "  " << entry->unit << "  " << entry->name << " " << entry->guid << "  namespace \""
        << entry->ns << "\"  encoding \"" << entry->wsdl_encoding << "\"  action "
        << (entry->has_default_action ? "\"" + std::string(entry->default_action) + "\"" : "(none)")
        << (entry->HasOption(InvokeOption::ioDocument) ? "  document" : "") << "  "
        << entry->methods.size() << " methods, " << entry->params.size() << " parameters\n";
  }

  out << "Type entries per unit, namespace and kind\n";
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> counts;
  for (const auto* entry : entries) {
    ++counts[{std::string(entry->unit), std::string(entry->uri),
              std::string(EntryKindWord(entry->kind))}];
  }
  for (const auto& [key, count] : counts) {
    out << "  " << std::get<0>(key) << "  " << std::get<1>(key) << "  " << std::get<2>(key) << " "
        << count << "\n";
  }

  out << "Type entries in registration order\n";
  for (const auto* entry : entries) {
    out << "  " << entry->unit << "  " << EntryKindWord(entry->kind) << "  " << entry->uri << "  "
        << entry->name;
    if (!entry->ext_name.empty()) out << " (" << entry->ext_name << ")";
    for (const auto& [field, option] : entry->prop_names) out << "  " << field << " " << option;
    out << "\n";
  }
  return out.str();
}

}  // namespace zumar::soap
