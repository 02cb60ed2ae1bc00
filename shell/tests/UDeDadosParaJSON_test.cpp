// The boleto registration field map as it stands after load.

#include "shell/finpatch/UDeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zumar {
namespace {

const TDeDadosParaJSON* Campo(const ListaCamposJSON& lista, const std::string& api) {
  for (const auto& [chave, campo] : lista) {
    if (campo->NomeColunaAPI == api || (campo->NomeColunaAPI.empty() && chave == api)) {
      return campo.get();
    }
  }
  return nullptr;
}

TEST(CamposJSON, EachListHoldsItsFieldsInOrder) {
  struct Caso {
    const char* name;
    const ListaCamposJSON& lista;
    std::size_t tamanho;
    const char* primeira;
    const char* ultima;
  };
  const Caso casos[] = {
      {"boleto", CamposBoleto(), 58, "LOCAL_PAGAMENTO", ""},
      {"print type", CamposTipoImpressao(), 1, "TIPO_IMPRESSAO_PLUGBOLETO",
       "TIPO_IMPRESSAO_PLUGBOLETO"},
      {"beneficiary", CamposCedente(), 11, "CedenteRazaoSocial", "CedenteEmail"},
      {"account", CamposConta(), 10, "ContaCodigoBanco", "ContaImpressaoAtualizada"},
      {"agreement", CamposConvenio(), 15, "ConvenioNumero", "ConvenioNossoNumeroBanco"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.lista.size(), c.tamanho);
    EXPECT_EQ(c.lista.front().first, c.primeira);
    EXPECT_EQ(c.lista.back().first, c.ultima);
  }
  EXPECT_EQ(CamposBoleto().back().second->NomeColunaAPI, "TituloTipoCobranca");
}

TEST(CamposJSON, KindsAndColumnsOfTheFields) {
  struct Caso {
    const char* name;
    const ListaCamposJSON& lista;
    const char* campo;
    const char* coluna;
    TJSONTipoCampo tipo;
  };
  const Caso casos[] = {
      {"amount", CamposBoleto(), "TituloValor", "VALOR", tpMoney},
      {"payer name", CamposBoleto(), "SacadoNome", "NOME_CLIENTE", tpString},
      {"no source column", CamposBoleto(), "TituloCodDesconto", "", tpString},
      {"print type", CamposTipoImpressao(), "TipoImpressao", "TIPO_IMPRESSAO_PLUGBOLETO",
       tpInteger},
      {"flag of the account", CamposConta(), "ContaValidacaoAtiva", "", tpBoolean},
      {"account number", CamposConvenio(), "Conta", "", tpInteger},
      {"van", CamposConvenio(), "ConvenioUtilizaVan", "", tpBoolean},
      {"beneficiary e-mail", CamposCedente(), "CedenteEmail", "", tpString},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto* campo = Campo(c.lista, c.campo);
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->NomeColunaDataSet, c.coluna);
    EXPECT_EQ(campo->TipoDoCampoJSON, c.tipo);
  }
}

TEST(CamposJSON, ListsKeyedByTheJsonFieldLeaveTheEntryNamesEmpty) {
  for (const auto* lista : {&CamposCedente(), &CamposConta(), &CamposConvenio()}) {
    for (const auto& [chave, campo] : *lista) {
      SCOPED_TRACE(chave);
      EXPECT_EQ(campo->NomeColunaDataSet, "");
      EXPECT_EQ(campo->NomeColunaAPI, "");
    }
  }
}

TEST(CamposJSON, AnUnknownFieldIsNotThere) {
  EXPECT_EQ(Campo(CamposBoleto(), "TituloInexistente"), nullptr);
  EXPECT_EQ(Campo(CamposConta(), "ConvenioNumero"), nullptr);
}

}  // namespace
}  // namespace zumar
