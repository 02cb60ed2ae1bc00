#pragma once
// For tests of the screens that play one script on both engines with the same
// expected output: on SQLite on a fresh in-memory demo database, on
// PostgreSQL on a copy of the demo database made on the private cluster for
// each test, dated for the demo's day with the server's clock on it. A test
// including this links zumar_host_script_testing and zumar_erp_testing.
//
//   class RoteiroX : public host::ScriptedOnBothEngines {};
//   INSTANTIATE_TEST_SUITE_P(Both, RoteiroX, host::kBothEngines, erp::testing::EngineNamer());
//   TEST_P(RoteiroX, Y) { const auto r = Run({"certpatch"}, "click B_Sair\n"); … }

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "host/testing/ScriptedRun.h"

namespace zumar::host {

class ScriptedOnBothEngines : public ::testing::TestWithParam<erp::testing::EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!erp::testing::ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == erp::testing::EngineKind::PostgreSQL)
      demo_ = std::make_unique<erp::testing::ErpDb>(GetParam());
  }

  // `zumar-host open` with `arguments` (the library first) and the script.
  ScriptedRun Run(std::vector<std::string> arguments, const std::string& script) const {
    return RunScript(std::move(arguments), script, demo_ ? demo_->ConnectionString() : "");
  }

 private:
  std::unique_ptr<erp::testing::ErpDb> demo_;
};

inline const auto kBothEngines =
    ::testing::Values(erp::testing::EngineKind::SQLite, erp::testing::EngineKind::PostgreSQL);

}  // namespace zumar::host
