#include "shell/certpatch/RotinasImpressao.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"

namespace zumar::certpatch {
namespace {

struct Contrato {
  std::string exportacao;
  bool avulsa;
};

std::vector<Contrato> ExportsDoContrato() {
  std::vector<Contrato> contrato;
#define ZUMAR_CONTRATO(name, form_class, routine) \
  contrato.push_back({#name, std::string(#form_class) == "TF_CertificadoInspecaoAvulsa"});
  ZUMAR_PRINT_EXPORTS(ZUMAR_CONTRATO)
#undef ZUMAR_CONTRATO
  return contrato;
}

TEST(RotinasImpressao, FollowTheContractsExportsInOrder) {
  const auto contrato = ExportsDoContrato();
  const auto rotinas = RotinasImpressao();
  ASSERT_EQ(rotinas.size(), contrato.size());
  for (std::size_t i = 0; i < contrato.size(); ++i) {
    SCOPED_TRACE(contrato[i].exportacao);
    EXPECT_EQ(rotinas[i].exportacao, contrato[i].exportacao);
  }
}

TEST(RotinasImpressao, ExportNamesAreUnique) {
  std::set<std::string_view> nomes;
  for (const auto& rotina : RotinasImpressao()) {
    EXPECT_TRUE(nomes.insert(rotina.exportacao).second) << rotina.exportacao;
  }
}

// A routine is plugged in with the pointer of its form class only.
TEST(RotinasImpressao, RoutinesMatchTheFormOfTheirExport) {
  for (const auto& c : ExportsDoContrato()) {
    SCOPED_TRACE(c.exportacao);
    const auto* rotina = BuscaRotina(c.exportacao);
    ASSERT_NE(rotina, nullptr);
    if (c.avulsa) {
      EXPECT_EQ(rotina->certificado, nullptr);
    } else {
      EXPECT_EQ(rotina->avulsa, nullptr);
    }
  }
}

TEST(RotinasImpressao, UnknownNameHasNoRow) {
  EXPECT_EQ(BuscaRotina("ex_impressao_guia_transito_calvora"), nullptr);
  EXPECT_EQ(BuscaRotina(""), nullptr);
}

// Every export of the contract prints: none may fall back to the refusal.
TEST(RotinasImpressao, EveryExportHasItsRoutine) {
  for (const auto& c : ExportsDoContrato()) {
    SCOPED_TRACE(c.exportacao);
    const auto* rotina = BuscaRotina(c.exportacao);
    ASSERT_NE(rotina, nullptr);
    EXPECT_TRUE(c.avulsa ? rotina->avulsa != nullptr : rotina->certificado != nullptr);
  }
}

TEST(RotinasImpressao, WrongFormClassIsRefused) {
  TF_CertificadoInspecaoAvulsa* avulsa = nullptr;
  EXPECT_THROW(Imprime("ex_impressao_certificado_sanitario_pemboral", avulsa), Exception);
  TF_CertificadoInspecao* form = nullptr;
  EXPECT_THROW(Imprime("ex_impressao_certificado_sanitario_avulso_calvora", form), Exception);
}

}  // namespace
}  // namespace zumar::certpatch
