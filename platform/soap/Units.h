#pragma once
// Load-time registration of contract units.
//
// A ContractUnitInit is the initialisation and finalisation of one contract
// unit with its registration counter. Initialization() lowers the counter and
// registers the unit's interfaces and types only when the counter was zero
// before, so a second initialisation registers nothing; Finalization() only
// raises the counter. A library keeps one ContractUnitInit per unit as a
// constant-initialised static and runs them in its unit order at load
// (RunInitializations) and in reverse order at unload (RunFinalizations).
//
// Threads: run on the loading thread; the registries lock each call.
// Errors: nothing here throws (registration has no failure path).

#include <span>

#include "platform/soap/ContractInfo.h"
#include "platform/soap/Registry.h"

namespace zumar::soap {

class ContractUnitInit {
 public:
  constexpr explicit ContractUnitInit(const ContractUnit& unit) : unit_(&unit) {}
  ContractUnitInit(const ContractUnitInit&) = delete;
  ContractUnitInit& operator=(const ContractUnitInit&) = delete;

  void Initialization(Registries& registries);
  void Initialization() { Initialization(LibraryRegistries()); }
  void Finalization() { ++counter_; }

  const ContractUnit& unit() const { return *unit_; }
  int counter() const { return counter_; }

 private:
  const ContractUnit* unit_;
  int counter_ = 0;
};

void RunInitializations(std::span<ContractUnitInit* const> units, Registries& registries);
void RunFinalizations(std::span<ContractUnitInit* const> units);

// The registrations of one unit, without the counter: its interfaces, each
// with its default action, invoke options, operations and parameters, then
// its types with their item elements and aliases.
void RegisterUnit(const ContractUnit& unit, Registries& registries);

}  // namespace zumar::soap
