#include "platform/soap/Units.h"

#include <deque>
#include <string>
#include <utility>

#include "platform/soap/Namespaces.h"
#include "platform/soap/OptionText.h"

namespace zumar::soap {

namespace {

// The namespace URIs one unit's registrations use, each built once: a unit
// names few namespaces but registers many types and parameters in them.
class UriCache {
 public:
  const std::string& operator()(const Namespace& ns) {
    for (const auto& [known, uri] : uris_) {
      if (known == ns) return uri;
    }
    return uris_.emplace_back(ns, NamespaceUri(ns)).second;
  }

 private:
  std::deque<std::pair<Namespace, std::string>> uris_;  // stable references
};

// What one unit's registrations share: the namespace URIs and a buffer for
// the option texts, which the registries copy.
struct UnitScratch {
  UriCache uris;
  std::string options;
};

std::string_view ParamOptions(const ParamRegistration& registration, UnitScratch& scratch) {
  SetOptionText(scratch.options, {{"Namespace", scratch.uris(registration.ns)},
                                  {"ArrayItemName", registration.item_element}});
  return scratch.options;
}

void RegisterInterfaceWithOperations(const Interface& info, TInvokableClassRegistry& registry,
                                     UnitScratch& scratch) {
  auto& uris = scratch.uris;
  registry.RegisterInterface(info, uris(info.ns), info.encoding);
  if (info.has_default_action) {
    registry.RegisterDefaultSOAPAction(info,
                                       uris(info.action_ns) + std::string(info.action_suffix));
  }
  if (info.options != 0) registry.RegisterInvokeOptions(info, info.options);
  for (const auto& method : info.methods) {
    if (!method.registered) continue;
    SetOptionText(scratch.options, {{"ReturnName", method.return_name}});
    registry.RegisterMethodInfo(info, method.name, method.external_name, scratch.options,
                                method.flags);
    for (const auto& param : method.params) {
      if (!param.registered) continue;
      registry.RegisterParamInfo(info, method.name, param.name, param.registration.external_name,
                                 ParamOptions(param.registration, scratch),
                                 param.registration.flags);
    }
    if (method.result_registered) {
      registry.RegisterParamInfo(
          info, method.name, method.result_name, method.result_registration.external_name,
          ParamOptions(method.result_registration, scratch), method.result_registration.flags);
    }
  }
}

// The external name of a registration: the XML name wherever the internal
// name differs from it or the type has an alias of the same XML name.
std::string_view ExtName(std::string_view name, std::string_view xml_name, bool always) {
  return (always || name != xml_name) ? xml_name : std::string_view();
}

void RegisterAlias(const MessageType& type, const ContractUnit* unit,
                   TRemotableClassRegistry& registry, UnitScratch& scratch) {
  registry.RegisterXSClass(AliasOf(type, unit), scratch.uris(type.ns), type.alias,
                           ExtName(type.alias, type.xml_name, false));
}

void RegisterMessageType(const MessageType& type, bool with_alias, const ContractUnit* unit,
                         TRemotableClassRegistry& registry, UnitScratch& scratch) {
  const auto& uri = scratch.uris(type.ns);
  registry.RegisterXSClass(ClassOf(type, unit), uri, type.name,
                           ExtName(type.name, type.xml_name, !type.alias.empty()));
  for (const auto& field : type.fields) {
    if (field.kind != FieldKind::List || field.item_element.empty()) continue;
    SetOptionText(scratch.options, {{"ArrayItemName", field.item_element}});
    registry.RegisterExternalPropName(ClassOf(type, unit), field.name, scratch.options);
  }
  if (with_alias && !type.alias.empty()) RegisterAlias(type, unit, registry, scratch);
}

void RegisterType(const UnitType& type, const ContractUnit* unit, TRemotableClassRegistry& registry,
                  UnitScratch& scratch) {
  auto& uris = scratch.uris;
  if (type.message != nullptr) {
    RegisterMessageType(*type.message, !type.without_alias, unit, registry, scratch);
  } else if (type.alias != nullptr) {
    if (!type.alias->alias.empty()) RegisterAlias(*type.alias, unit, registry, scratch);
  } else if (const auto* list = type.list) {
    registry.RegisterXSInfo(InfoOf(*list, unit), uris(list->ns), list->name,
                            ExtName(list->name, list->xml_name, false));
  } else if (const auto* enumeration = type.enumeration) {
    registry.RegisterXSInfo(InfoOf(*enumeration, unit), uris(enumeration->ns), enumeration->name,
                            ExtName(enumeration->name, enumeration->xml_name, false));
  } else if (const auto* simple = type.simple) {
    registry.RegisterXSInfo(InfoOf(*simple, unit), uris(simple->ns), simple->name,
                            ExtName(simple->name, simple->xml_name, false));
  }
}

}  // namespace

void RegisterUnit(const ContractUnit& unit, Registries& registries) {
  UnitScratch scratch;
  registries.BeginUnit(unit.name);
  for (const auto* info : unit.interfaces) {
    RegisterInterfaceWithOperations(*info, registries.invocation(), scratch);
  }
  for (const auto& type : unit.types) RegisterType(type, &unit, registries.types(), scratch);
  registries.BeginUnit({});
}

void ContractUnitInit::Initialization(Registries& registries) {
  if (counter_-- != 0) return;
  RegisterUnit(*unit_, registries);
}

void RunInitializations(std::span<ContractUnitInit* const> units, Registries& registries) {
  std::size_t types = 0;  // a message type may register an alias beside itself
  for (const auto* unit : units) types += 2 * unit->unit().types.size();
  registries.types().Reserve(types);
  for (auto* unit : units) unit->Initialization(registries);
}

void RunFinalizations(std::span<ContractUnitInit* const> units) {
  for (auto it = units.rbegin(); it != units.rend(); ++it) (*it)->Finalization();
}

}  // namespace zumar::soap
