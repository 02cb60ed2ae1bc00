#pragma once
// A plant's volume added to a demo database, on either engine, for the
// benchmarks that measure what a screen or a save costs as the tables grow:
// N exchange contracts with their expenses and invoice links, 10·N payables
// (a modality row and a cost line each, a third of them paid through a bank
// movement, two of every ten linked to a contract, the first of those the
// automatic payable of an ACC contract) and N payment orders with two items
// each. Suppliers, banks, accounts, currencies, species and cost objects are
// the demo's; dates spread over the two years before the demo's day.
//
//   erp::ErpDatabase db = erp::ErpDatabase::InMemory(true, erp::kDemoDay);
//   erp::testing::AddVolume(db, 1000);  // 1,000 contracts, 10,000 payables
//
// Keys start at kVolumeFirstKey, far above the demo's and its sequences', so
// the program's own numbering keeps working on the enlarged database.
// Errors: throws ErpError what the engine refuses; everything is added in one
// transaction, so a failure adds nothing.

#include <cstdint>

#include "erp/ErpDatabase.h"

namespace zumar::erp::testing {

inline constexpr std::int64_t kVolumeFirstKey = 1000000;

struct Volume {
  std::int64_t contratos = 0;
  std::int64_t titulos = 0;
  std::int64_t ordens = 0;
};

Volume AddVolume(ErpDatabase& database, int n);

}  // namespace zumar::erp::testing
