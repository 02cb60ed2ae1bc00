// What the orders chosen for a print make of the document: each product line
// once whatever the invoices an order had (order 975's first invoice was
// cancelled and reissued), no order left out for want of a load, a valid
// invoice or products (973 not invoiced yet, 974's invoice cancelled), one
// company per document (601 is company 1's, 603 company 2's), an order
// chosen twice printed once, and copies that a page can say.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "erp/testing/PedidosImpressao.h"
#include "host/certificate/CamposFormulario.h"
#include "host/certificate/HostForms.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/base/Exceptions.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar::host {
namespace {

// The export the next call of ViaExportacao runs: the print as the library's
// entry point makes it, with the checks it runs before the plant's routine.
std::string& ExportacaoAtual() {
  static std::string exportacao;
  return exportacao;
}

void ViaExportacao(TF_CertificadoInspecao*& form) {
  certpatch::Imprime(ExportacaoAtual(), form);
}

RotinaHost PelaExportacao(std::string_view exportacao) {
  ExportacaoAtual() = std::string(exportacao);
  return {&ViaExportacao, nullptr};
}

std::size_t Vezes(const std::string& texto, const std::string& trecho) {
  std::size_t vezes = 0;
  for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1))
    ++vezes;
  return vezes;
}

TEST(SelecaoPedidos, TheHostsRowsAreOnePerProductLineOfTheValidInvoices) {
  teste::ImpressaoNoProcesso host;
  erp::testing::AcrescentaPedidoNotaReemitida(host.fixture);
  for (const auto& pedidos :
       {std::vector<std::int64_t>{975}, std::vector<std::int64_t>{975, 975}}) {
    SCOPED_TRACE(pedidos.size());
    CertificadoInspecaoHost form("Data_Base");
    EscolhaImpressao escolha;
    escolha.pedidos = pedidos;
    PreparaCertificado(form, escolha);
    auto& linhas = form.relatorio_linhas.Dataset();
    EXPECT_EQ(linhas.RecordCount(), 3);
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
      EXPECT_EQ(linhas.FieldByName("NOTAS").AsString(), "20976");
      EXPECT_EQ(linhas.FieldByName("MARCA").AsString(), "MARCA-975");
    }
    EXPECT_DOUBLE_EQ(form.PesoTotal, 601.5);
    EXPECT_DOUBLE_EQ(form.QuantidadeTotal, 60);
    EXPECT_EQ(form.ContadorDiversos, 1);
    form.relatorio.Fecha();
  }
}

// Every export prints each of order 975's lines once, and never the number
// of the cancelled invoice.
TEST(SelecaoPedidos, AReissuedInvoicePrintsEachProductLineOnce) {
  teste::ImpressaoNoProcesso host;
  erp::testing::AcrescentaPedidoNotaReemitida(host.fixture);
  for (const auto& rotina : certpatch::RotinasImpressao()) {
    if (rotina.certificado == nullptr) continue;
    SCOPED_TRACE(rotina.exportacao);
    const auto impressa =
        host.Imprime(std::string(rotina.exportacao), {rotina.certificado, nullptr}, 31, {975});
    EXPECT_TRUE(host.caixas.empty());
    EXPECT_EQ(impressa.texto.find("20975"), std::string::npos) << impressa.texto;
    EXPECT_EQ(impressa.texto.find("1.203,000"), std::string::npos) << impressa.texto;
    EXPECT_EQ(impressa.texto.find("120,00"), std::string::npos) << impressa.texto;
    for (const char* peso : {"100,500", "200,500", "300,500"}) {
      EXPECT_LE(Vezes(impressa.texto, peso), 1u) << peso << "\n" << impressa.texto;
    }
  }
}

// The documents the reader looked at: the three lines, their totals
// and the one valid invoice.
TEST(SelecaoPedidos, AReissuedInvoiceCountsOnce) {
  const struct {
    const char* exportacao;
    const char* notas;
  } casos[] = {{"ex_ImpressaoGuiaTransitoKelvana", "20976"},
               {"ex_impressao_certificado_sanitario_pemboral", "20976"},
               {"ex_impressao_certificado_sanitario_halcorde", "20976"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    teste::ImpressaoNoProcesso host;
    erp::testing::AcrescentaPedidoNotaReemitida(host.fixture);
    const auto* rotina = certpatch::BuscaRotina(c.exportacao);
    const auto impressa = host.Imprime(c.exportacao, {rotina->certificado, nullptr}, 31, {975});
    for (const char* peso : {"100,500", "200,500", "300,500"}) {
      EXPECT_EQ(Vezes(impressa.texto, peso), 1u) << peso << "\n" << impressa.texto;
    }
    EXPECT_NE(impressa.texto.find("601,500"), std::string::npos) << impressa.texto;
    EXPECT_NE(impressa.texto.find("60,00"), std::string::npos) << impressa.texto;
    EXPECT_NE(impressa.texto.find(c.notas), std::string::npos) << impressa.texto;
  }
}

struct Recusa {
  const char* name;
  std::vector<std::int64_t> pedidos;
  const char* mensagem;
};

const Recusa kRecusas[] = {
    {"not invoiced yet", {971, 973, 974}, "O pedido 973 não possui nota fiscal válida."},
    {"invoice cancelled", {971, 974}, "O pedido 974 não possui nota fiscal válida."},
    {"no load", {970, 971}, "O pedido 970 não possui romaneio."},
    {"two companies",
     {601, 603},
     "Os pedidos são de mais de uma empresa: 601 (empresa 1), 603 (empresa 2). Imprima um "
     "documento para cada empresa."},
};

// Lots of the orders refused, stamped by nobody.
constexpr auto kLotesNaoCarimbados = "- - - - - - - -";

// A refused print is undone whole, so one database serves every case.
TEST(SelecaoPedidos, EveryExportRefusesASelectionThatCannotMakeOneDocument) {
  teste::ImpressaoNoProcesso host;
  erp::testing::AcrescentaPedidosSemNotaValida(host.fixture);
  for (const auto& rotina : certpatch::RotinasImpressao()) {
    if (rotina.certificado == nullptr) continue;
    for (const auto& r : kRecusas) {
      SCOPED_TRACE(std::string(rotina.exportacao) + ", " + r.name);
      host.usuario.ClearMessages();
      EXPECT_THROW(host.Imprime(std::string(rotina.exportacao), PelaExportacao(rotina.exportacao),
                                31, r.pedidos),
                   EAbort);
      EXPECT_EQ(host.usuario.MessageTexts(), std::vector<std::string>{r.mensagem});
      EXPECT_EQ(host.Lotes({1, 2, 3, 4, 9731, 9732, 9741, 9742}), kLotesNaoCarimbados);
    }
  }
}

// `zumar-host print` as a user runs it on a database file: the refusal is
// said, no page is written and no lot is stamped.
TEST(SelecaoPedidos, ZumarHostPrintRefusesAndStampsNothing) {
  erp::Fixture fixture(erp::Fixture::Data::Demo, erp::Fixture::Storage::TempFile);
  erp::testing::AcrescentaPedidosSemNotaValida(fixture);
  const struct {
    const char* exportacao;
    const char* pedidos;
    const char* mensagem;
  } casos[] = {
      {"ex_impressao_certificado_sanitario_ostravin", "971,973,974",
       "O pedido 973 não possui nota fiscal válida."},
      {"ex_ImpressaoGuiaTransitoKelvana", "601,603", "601 (empresa 1), 603 (empresa 2)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    const auto impressao = teste::ImprimePeloHost(
        ZUMAR_BIN_DIR, c.exportacao,
        std::string("--orders ") + c.pedidos + " --db '" + fixture.path().string() + "'");
    EXPECT_EQ(impressao.status, 1) << impressao.mensagens;
    EXPECT_NE(impressao.mensagens.find(c.mensagem), std::string::npos) << impressao.mensagens;
    EXPECT_EQ(impressao.paginas, "");
  }
  EXPECT_EQ(fixture.Text("SELECT COUNT(*) FROM ZUMAR_PCP__LOTE_ENTRADA WHERE TIPO_DOCUMENTO IS "
                         "NOT NULL AND ID_LOTE_ENTRADA IN (1, 2, 3, 4, 9731, 9732, 9741, 9742)"),
            "0");
}

TEST(SelecaoPedidos, AnOrderChosenTwiceIsPrintedOnce) {
  teste::ImpressaoNoProcesso host;
  const auto* rotina = certpatch::BuscaRotina("ex_ImpressaoGuiaTransitoKelvana");
  const auto uma =
      host.Imprime("ex_ImpressaoGuiaTransitoKelvana", {rotina->certificado, nullptr}, 31, {901});
  const auto duas = host.Imprime("ex_ImpressaoGuiaTransitoKelvana", {rotina->certificado, nullptr},
                                 31, {901, 901});
  EXPECT_EQ(duas.texto, uma.texto);
}

TEST(SelecaoPedidos, CopiesArePrintableCounts) {
  for (const auto* definicao : {"edVias=-03", "edVias=0", "edVias=100"}) {
    SCOPED_TRACE(definicao);
    EXPECT_THROW(LeCampo(definicao, false), std::invalid_argument);
  }
  for (const auto* definicao : {"Edit7=-03", "Edit7=0", "Edit7=três"}) {
    SCOPED_TRACE(definicao);
    EXPECT_THROW(LeCampo(definicao, true), std::invalid_argument);
  }
  EXPECT_EQ(LeCampo("edVias=03", false).valor, "03");
  EXPECT_EQ(LeCampo("Edit7=02", true).valor, "02");
  const auto recusada = teste::ImprimePeloHost(ZUMAR_BIN_DIR, "ex_ImpressaoGuiaTransitoKelvana",
                                               "--orders 901 --set edVias=-03");
  EXPECT_EQ(recusada.status, 2) << recusada.mensagens;
  EXPECT_NE(recusada.mensagens.find("valor inválido para edVias"), std::string::npos)
      << recusada.mensagens;
  EXPECT_EQ(recusada.paginas, "");
}

}  // namespace
}  // namespace zumar::host
