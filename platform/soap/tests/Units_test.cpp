#include "platform/soap/Units.h"

#include <gtest/gtest.h>

#include "platform/soap/Namespaces.h"
#include "platform/soap/tests/TestTypes.h"

namespace zumar::soap {
namespace {

TEST(ContractUnitInit, OnlyTheFirstInitialisationRegisters) {
  Registries registries;
  ContractUnitInit unit(test::UnitPessoas);
  unit.Initialization(registries);
  EXPECT_EQ(unit.counter(), -1);
  const auto first = registries.Tallies().at("WSPessoas").total();
  unit.Initialization(registries);
  EXPECT_EQ(unit.counter(), -2);
  EXPECT_EQ(registries.Tallies().at("WSPessoas").total(), first);
  unit.Finalization();
  unit.Finalization();
  EXPECT_EQ(unit.counter(), 0);
}

TEST(ContractUnitInit, RegistersAgainOnceFinalisationsBringTheCounterToZero) {
  Registries registries;
  ContractUnitInit unit(test::UnitPessoas);
  unit.Initialization(registries);
  const auto first = registries.Tallies().at("WSPessoas").total();
  unit.Finalization();
  unit.Initialization(registries);
  EXPECT_EQ(registries.Tallies().at("WSPessoas").total(), 2 * first);
  // The registries keep the first registrations.
  EXPECT_EQ(registries.invocation().Interfaces().size(), 1u);
}

TEST(RegisterUnit, CallsEveryRegistryOperationAsTheTablesSay) {
  Registries registries;
  RegisterUnit(test::UnitPessoas, registries);
  const auto tally = registries.Tallies().at("WSPessoas");
  EXPECT_EQ(tally[RegistryCall::RegisterInterface], 1u);
  EXPECT_EQ(tally[RegistryCall::RegisterDefaultSOAPAction], 1u);
  EXPECT_EQ(tally[RegistryCall::RegisterInvokeOptions], 1u);
  EXPECT_EQ(tally[RegistryCall::RegisterMethodInfo], 1u);
  EXPECT_EQ(tally[RegistryCall::RegisterParamInfo], 4u);  // three parameters and the result
  EXPECT_EQ(tally[RegistryCall::RegisterXSInfo], 6u);
  EXPECT_EQ(tally[RegistryCall::RegisterXSClass], 8u);  // four with aliases, two without
  EXPECT_EQ(tally[RegistryCall::RegisterExternalPropName], 6u);
}

TEST(RegisterUnit, InterfaceCarriesNamespaceEncodingActionAndDocumentStyle) {
  Registries registries;
  RegisterUnit(test::UnitPessoas, registries);
  const auto* entry = registries.invocation().FindInterface(test::IPessoas.guid);
  ASSERT_NE(entry, nullptr);
  const auto service = NamespaceUri(kServiceNamespace);
  EXPECT_EQ(entry->ns, service);
  EXPECT_EQ(entry->wsdl_encoding, "utf-8");
  EXPECT_TRUE(entry->HasOption(InvokeOption::ioDocument));
  EXPECT_EQ(registries.invocation().SOAPAction(test::IPessoas.guid, "Buscar"),
            service + "IPessoas/Buscar");
  const auto* method = entry->FindMethod("Buscar");
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->return_name, "[ReturnName=\"BuscarResult\"]");
  EXPECT_EQ(method->flags, kOptional | kNillable);
}

TEST(RegisterUnit, ParametersCarryTheirOptionTextsAndFlags) {
  Registries registries;
  RegisterUnit(test::UnitPessoas, registries);
  const auto* entry = registries.invocation().FindInterface(test::IPessoas.guid);
  struct Case {
    const char* name;
    const char* param;
    std::string options;
    std::uint16_t flags;
  };
  const Case cases[] = {
      {"string: nillable, no namespace", "nome", "", kNillable},
      {"message type", "pessoa", "[Namespace=\"" + NamespaceUri(DataContract("Teste")) + "\"]",
       kNillable},
      {"list with item element", "numeros",
       "[Namespace=\"" + NamespaceUri(kArraysNamespace) + "\", ArrayItemName=\"int\"]", kNillable},
      {"result element", "BuscarResult",
       "[Namespace=\"" + NamespaceUri(DataContract("RUD.WebService")) + "\"]", kNillable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* param = entry->FindParam("Buscar", c.param);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->options, c.options);
    EXPECT_EQ(param->flags, c.flags);
    EXPECT_EQ(param->external_name, "");
  }
  EXPECT_EQ(entry->FindParam("Buscar", "limite"), nullptr);  // int parameters are not registered
}

TEST(RegisterUnit, TypesCarryNamesExternalNamesAndTheirAliasAfterThem) {
  Registries registries;
  RegisterUnit(test::UnitPessoas, registries);
  const auto& types = registries.types();
  const auto uri = NamespaceUri(DataContract("Teste"));
  const auto* type = types.Find(ClassOf(test::Pessoa));
  const auto* alias = types.Find(AliasOf(test::Pessoa));
  ASSERT_NE(type, nullptr);
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(type->name, "Pessoa2");
  EXPECT_EQ(type->ext_name, "Pessoa");
  EXPECT_FALSE(type->is_scalar);
  EXPECT_EQ(type->multi_ref, MultiRefOption::ocDefault);
  EXPECT_EQ(alias->name, "Pessoa");
  EXPECT_EQ(alias->ext_name, "");
  EXPECT_EQ(types.FindByXmlName(uri, "Pessoa"), type);
  EXPECT_EQ(type->ExternalPropName("Enderecos"), "[ArrayItemName=\"Endereco\"]");
  // An alias named apart from its XML name carries the XML name as external name.
  EXPECT_EQ(types.Find(AliasOf(test::Outro))->ext_name, "Pessoa");
  // A type without alias whose name is its XML name has no external name.
  EXPECT_EQ(types.Find(ClassOf(test::Obrigatorio))->ext_name, "");
  EXPECT_EQ(types.Find(InfoOf(test::Estado))->ext_name, "");
}

TEST(RegisterUnit, AnAliasListedApartIsRegisteredAtItsOwnPlace) {
  static constexpr UnitType kTypes[] = {RegTypeOnly(test::Endereco), Reg(test::Estado),
                                        RegAlias(test::Endereco)};
  static constexpr ContractUnit kUnit{"Ordem", {}, kTypes};
  Registries registries;
  RegisterUnit(kUnit, registries);
  const auto entries = registries.types().Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0]->handle, ClassOf(test::Endereco, &kUnit));
  EXPECT_EQ(entries[1]->handle, InfoOf(test::Estado, &kUnit));
  EXPECT_EQ(entries[2]->handle, AliasOf(test::Endereco, &kUnit));
}

TEST(RegisterUnit, EachUnitRegistersItsOwnCopyOfASharedTable) {
  static constexpr UnitType kTypes[] = {Reg(test::Endereco)};
  static constexpr ContractUnit kFirst{"Primeira", {}, kTypes};
  static constexpr ContractUnit kSecond{"Segunda", {}, kTypes};
  Registries registries;
  RegisterUnit(kFirst, registries);
  RegisterUnit(kSecond, registries);
  EXPECT_EQ(registries.types().Entries().size(), 4u);
  const auto uri = NamespaceUri(DataContract("Teste"));
  EXPECT_EQ(registries.types().FindByXmlName(uri, "Endereco")->unit, "Primeira");
  EXPECT_EQ(registries.types().Find(ClassOf(test::Endereco))->unit, "Primeira");
}

TEST(RunUnits, InitialisesInOrderAndFinalisesInReverse) {
  Registries registries;
  static constexpr ContractUnit kEmpty{"Vazia", {}, {}};
  ContractUnitInit first(test::UnitPessoas);
  ContractUnitInit second(kEmpty);
  ContractUnitInit* order[] = {&first, &second};
  RunInitializations(order, registries);
  EXPECT_EQ(first.counter(), -1);
  EXPECT_EQ(second.counter(), -1);
  EXPECT_EQ(registries.UnitsInOrder(), (std::vector<std::string>{"WSPessoas"}));
  RunFinalizations(order);
  EXPECT_EQ(first.counter(), 0);
  EXPECT_EQ(second.counter(), 0);
}

}  // namespace
}  // namespace zumar::soap
