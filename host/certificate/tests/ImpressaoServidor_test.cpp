// Every print export printed on the ERP's demo database on a PostgreSQL
// server gives the page text it gives on SQLite, and stamps the same lots.
// The server's demo database is made once for the program; each export
// prints on a copy of its own.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ErpDb.h"
#include "host/certificate/PrintCommand.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/db/TDatabase.h"
#include "platform/db/tests/EngineDb.h"
#include "platform/ui/ScriptedUser.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar::certpatch {
// Names an export in the test's messages instead of the row's bytes.
void PrintTo(const RotinaImpressao& rotina, std::ostream* saida) {
  *saida << rotina.exportacao;
}
}  // namespace zumar::certpatch

namespace zumar::host {
namespace {

// What a print leaves for the user to see: its pages, the boxes it showed
// and the document stamped on each entry lot.
struct Resultado {
  int paginas = 0;
  std::string texto;
  std::vector<std::string> mensagens;
  std::string lotes;
  std::string falha;  // what it threw, when it did
};

Resultado Imprime(const certpatch::RotinaImpressao& rotina, erp::ErpDatabase& banco,
                  std::vector<std::int64_t> pedidos = {}) {
  const auto conexao = banco.Descriptor();
  TDatabase biblioteca{"Data_Base"};
  biblioteca.SetConnection(&conexao);
  ScriptedUser usuario;
  Resultado resultado;
  const std::string exportacao(rotina.exportacao);
  PedidoImpressao pedido{
      exportacao, std::move(pedidos),
      std::filesystem::temp_directory_path() /
          ("zumar_print_servidor_" + std::to_string(::getpid()) + "_" + exportacao),
      1};
  try {
    const auto impressa =
        ExecutaImpressao(conexao, pedido, {rotina.certificado, rotina.avulsa},
                         [&](const std::string& m) { resultado.mensagens.push_back(m); });
    resultado.paginas = impressa.paginas;
    resultado.texto = teste::LeArquivo(impressa.texto);
    std::filesystem::remove(impressa.texto);
    std::filesystem::remove(impressa.pdf);
  } catch (const std::exception& erro) {
    resultado.falha = erro.what();
  }
  for (const auto& m : usuario.MessageTexts()) resultado.mensagens.push_back(m);
  for (const auto& linha :
       banco.Rows("SELECT ID_LOTE_ENTRADA || ':' || TIPO_DOCUMENTO || NUMERO_DOCUMENTO "
                  "FROM ZUMAR_PCP.LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA")) {
    resultado.lotes += zumar::testing::ValueText(linha.at(0)) + ' ';
  }
  return resultado;
}

class ImpressaoServidor : public ::testing::TestWithParam<certpatch::RotinaImpressao> {};

using erp::testing::ErpDb;
using zumar::testing::EngineKind;

// The reason the server cannot run here, empty when it can.
std::string SemServidor() {
  std::string motivo;
  return ErpDb::Available(EngineKind::PostgreSQL, motivo) ? std::string() : motivo;
}

// The plant's demo orders, then the 25 orders on trucks of their own (whose
// pages break between loads and whose products print their composition
// lines), one after the other on the same two databases.
TEST_P(ImpressaoServidor, PrintsTheSamePagesAsOnSqlite) {
  if (const auto motivo = SemServidor(); !motivo.empty()) GTEST_SKIP() << motivo;
  ErpDb embarcado(EngineKind::SQLite);
  ErpDb servidor(EngineKind::PostgreSQL);
  std::vector<std::vector<std::int64_t>> selecoes{{}};
  if (GetParam().certificado != nullptr) {
    std::vector<std::int64_t> caminhoes;
    for (int pedido = 901; pedido <= 925; ++pedido) caminhoes.push_back(pedido);
    selecoes.push_back(caminhoes);
  }
  for (const auto& pedidos : selecoes) {
    SCOPED_TRACE(pedidos.empty() ? "demo orders" : "orders 901 to 925");
    const auto esperado = Imprime(GetParam(), embarcado.Database(), pedidos);
    const auto obtido = Imprime(GetParam(), servidor.Database(), pedidos);
    EXPECT_EQ(obtido.falha, esperado.falha);
    EXPECT_EQ(obtido.paginas, esperado.paginas);
    EXPECT_EQ(obtido.texto, esperado.texto);
    EXPECT_EQ(obtido.mensagens, esperado.mensagens);
    EXPECT_EQ(obtido.lotes, esperado.lotes);
    // A print that shows nothing proves nothing.
    EXPECT_GT(esperado.paginas, 0) << esperado.falha;
  }
}

INSTANTIATE_TEST_SUITE_P(TodasAsExportacoes, ImpressaoServidor,
                         ::testing::ValuesIn(certpatch::RotinasImpressao().begin(),
                                             certpatch::RotinasImpressao().end()),
                         [](const auto& info) { return std::string(info.param.exportacao); });

// Orders 901 to 925 each on a truck of their own: the Kelvana guide's first
// page closes with order 912 and its block shows 912's seal, on the server
// as on SQLite.
TEST(ImpressaoServidorRepro, EachPageShowsItsOwnLoad) {
  if (const auto motivo = SemServidor(); !motivo.empty()) GTEST_SKIP() << motivo;
  std::vector<std::int64_t> pedidos;
  for (int pedido = 901; pedido <= 925; ++pedido) pedidos.push_back(pedido);
  const auto* rotina = certpatch::BuscaRotina("ex_ImpressaoGuiaTransitoKelvana");
  ErpDb embarcado(EngineKind::SQLite);
  const auto esperado = Imprime(*rotina, embarcado.Database(), pedidos);
  ErpDb servidor(EngineKind::PostgreSQL);
  const auto obtido = Imprime(*rotina, servidor.Database(), pedidos);
  EXPECT_EQ(obtido.falha, esperado.falha);
  EXPECT_EQ(obtido.texto, esperado.texto);
  const auto primeira = obtido.texto.substr(0, obtido.texto.find('\f'));
  EXPECT_NE(primeira.find("LACRE-912"), std::string::npos) << primeira;
  EXPECT_EQ(primeira.find("LACRE-913"), std::string::npos) << primeira;
}

// The print mends of multi-page selections, on the server as on SQLite: an
// order without a load refused by name, the paged Vendil guide's page
// totals, and the Omarivo certificate's "CONTINUA..." beside the kind of
// volume rather than over it.
TEST(ImpressaoServidorRepro, MultiPageMendsPrintAlike) {
  if (const auto motivo = SemServidor(); !motivo.empty()) GTEST_SKIP() << motivo;
  std::vector<std::int64_t> repro;
  for (int pedido = 901; pedido <= 925; ++pedido) repro.push_back(pedido);
  const struct {
    const char* exportacao;
    std::vector<std::int64_t> pedidos;
    const char* configuracao;  // CALCULO_FATURAMENTO
    const char* esperado;      // in the pages or the messages
  } casos[] = {
      {"ex_impressao_certificado_sanitario_ostravin",
       {970, 971},
       "METODO_A",
       "O pedido 970 não possui romaneio."},
      {"ex_impressao_guia_transito_vendil", repro, "METODO_A", "786,000"},
      {"ex_impressao_certificado_sanitario_omarivo", repro, "METODO_C", "TA CONTINUA..."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    const auto* rotina = certpatch::BuscaRotina(c.exportacao);
    const std::string configura =
        std::string("UPDATE ZUMAR.CONFIG_ZUMAR SET CALCULO_FATURAMENTO = '") + c.configuracao + "'";
    ErpDb embarcado(EngineKind::SQLite);
    embarcado.Exec(configura);
    const auto esperado = Imprime(*rotina, embarcado.Database(), c.pedidos);
    ErpDb servidor(EngineKind::PostgreSQL);
    servidor.Exec(configura);
    const auto obtido = Imprime(*rotina, servidor.Database(), c.pedidos);
    EXPECT_EQ(obtido.falha, esperado.falha);
    EXPECT_EQ(obtido.texto, esperado.texto);
    EXPECT_EQ(obtido.mensagens, esperado.mensagens);
    EXPECT_EQ(obtido.lotes, esperado.lotes);
    std::string visto = obtido.texto;
    for (const auto& m : obtido.mensagens) visto += m + "\n";
    EXPECT_NE(visto.find(c.esperado), std::string::npos) << visto;
  }
}

// `zumar-host print --pg` as a user runs it on a copy of the server's demo
// database gives the pages it gives on the demo database in memory.
TEST(ZumarHostPrintPg, PrintsOnTheServerAsOnTheDemoDatabase) {
  if (const auto motivo = SemServidor(); !motivo.empty()) GTEST_SKIP() << motivo;
  const auto* rotina = certpatch::BuscaRotina("ex_impressao_certificado_sanitario_omarivo");
  ErpDb embarcado(EngineKind::SQLite);
  const auto esperado = Imprime(*rotina, embarcado.Database());
  ErpDb servidor(EngineKind::PostgreSQL);
  const auto no_servidor = teste::ImprimePeloHost(ZUMAR_BIN_DIR, rotina->exportacao,
                                                  "--pg '" + servidor.ConnectionString() + "'");
  EXPECT_EQ(no_servidor.status, 0) << no_servidor.mensagens;
  EXPECT_EQ(no_servidor.paginas, esperado.texto);
  EXPECT_NE(no_servidor.paginas.find("ALCATRA"), std::string::npos) << no_servidor.mensagens;
}

// An empty connection string leaves the server to libpq's environment.
TEST(ZumarHostPrintPg, AnEmptyConnectionStringReadsLibpqsEnvironment) {
  if (const auto motivo = SemServidor(); !motivo.empty()) GTEST_SKIP() << motivo;
  ErpDb servidor(EngineKind::PostgreSQL);
  // The cluster's connection strings are "host=… user=… dbname=…".
  std::vector<std::string> variaveis;
  std::istringstream campos(servidor.ConnectionString());
  for (std::string campo; campos >> campo;) {
    const auto igual = campo.find('=');
    std::string nome = campo.substr(0, igual);
    for (auto& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    variaveis.push_back("PG" + (nome == "DBNAME" ? std::string("DATABASE") : nome));
    ::setenv(variaveis.back().c_str(), campo.substr(igual + 1).c_str(), 1);
  }
  const auto impressao = teste::ImprimePeloHost(
      ZUMAR_BIN_DIR, "ex_impressao_certificado_sanitario_omarivo", "--pg ''");
  for (const auto& variavel : variaveis) ::unsetenv(variavel.c_str());
  EXPECT_EQ(impressao.status, 0) << impressao.mensagens;
  EXPECT_NE(impressao.paginas.find("ALCATRA"), std::string::npos) << impressao.mensagens;
}

}  // namespace
}  // namespace zumar::host
