#pragma once
// The contract units of a plug-in library in their unit order: postal codes,
// trip monitoring, traceability, cargo, invoices, transport documents, cargo
// manifests, invoice custody, received invoices, routing, freight-payment
// cards, cargo insurance.
//
// Linked into a library (target zumar_contract_units, an object library),
// this file runs every unit's initialisation when the library loads, before
// the library's own start-up code, and the finalisations in reverse order when
// it unloads. Registration goes to the library's own registries
// (soap::LibraryRegistries()).
// Threads: the loading thread. Errors: none; registration cannot fail.

#include <span>

#include "platform/soap/Units.h"

namespace zumar::partners {

// The units with their registration counters, in unit order.
std::span<soap::ContractUnitInit* const> LibraryUnits();

}  // namespace zumar::partners
