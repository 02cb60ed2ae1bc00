// What a multi-page print leaves on paper: no selected order left out
// without a word, the paged Vendil guide's totals page by page, and lower
// blocks whose texts stand side by side rather than over each other. The
// demo's orders 901 to 925 each travel on their own truck with one product
// line (order 900 + i weighs i * 10 + 0,5 and holds i volumes); order 970's
// fourteen products name a load that does not exist, order 971 has two
// products on load 1971.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/certificate/TextReport.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/base/Strings.h"
#include "printing/common/tests/AmbienteImpressao.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar::host {
namespace {

std::vector<std::int64_t> Pedidos(int primeiro, int ultimo) {
  std::vector<std::int64_t> pedidos;
  for (int pedido = primeiro; pedido <= ultimo; ++pedido) pedidos.push_back(pedido);
  return pedidos;
}

// The four routines that join the orders to their loads in a report query of
// their own refuse the print, naming the order, before anything is written.
TEST(PaginasImpressas, AnOrderWithoutALoadIsRefusedByName) {
  for (const auto* exportacao :
       {"ex_impressao_certificado_sanitario_ostravin", "ex_impressao_certificado_sanitario_calvora",
        "ex_impressao_guia_transito_minduro", "ex_impressao_guia_transito_calvorana"}) {
    SCOPED_TRACE(exportacao);
    const auto recusada = teste::ImprimePeloHost(ZUMAR_BIN_DIR, exportacao, "--orders 970,971");
    EXPECT_EQ(recusada.status, 1) << recusada.mensagens;
    EXPECT_NE(recusada.mensagens.find("O pedido 970 não possui romaneio."), std::string::npos)
        << recusada.mensagens;
    EXPECT_EQ(recusada.paginas, "");  // no page file
    // The order on its load alone prints, selected twice or not.
    const auto impressa = teste::ImprimePeloHost(ZUMAR_BIN_DIR, exportacao, "--orders 971,971");
    EXPECT_EQ(impressa.status, 0) << impressa.mensagens;
    EXPECT_NE(impressa.paginas.find("500,000"), std::string::npos) << impressa.paginas;
  }
}

// The Vendil guide pages at twelve rows: 901 to 912, 913 to 924, then 925.
// Each page's block carries that page's own weight and volumes.
TEST(PaginasImpressas, PagedVendilGuideCarriesEachPagesOwnTotals) {
  const struct {
    int pagina;
    const char* peso;
    const char* quantidade;
  } esperadas[] = {{1, "        786,000", "    78,00"},
                   {2, "      2.226,000", "   222,00"},
                   {3, "        250,500", "    25,00"}};
  for (const bool metodo_c : {false, true}) {
    SCOPED_TRACE(metodo_c ? "METODO_C" : "other billing method");
    teste::ImpressaoNoProcesso host;
    if (metodo_c) {
      host.fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET CALCULO_FATURAMENTO = 'METODO_C'");
    }
    const auto* rotina = certpatch::BuscaRotina("ex_impressao_guia_transito_vendil");
    const auto impressa = host.Imprime("ex_impressao_guia_transito_vendil",
                                       {rotina->certificado, nullptr}, 31, Pedidos(901, 925));
    ASSERT_EQ(impressa.paginas, 3);
    for (const auto& e : esperadas) {
      SCOPED_TRACE(e.pagina);
      const auto linha = impressa.Linha(e.pagina, 27);
      ASSERT_GE(linha.size(), 109u) << linha;
      EXPECT_EQ(linha.substr(79, 15), e.peso) << linha;
      EXPECT_EQ(linha.substr(100, 9), e.quantidade) << linha;
    }
  }
}

// Writes of a page's lines from `primeira_linha` on whose printed characters
// (blanks at either end aside) land on the same cells, as "line: a | b".
std::vector<std::string> Sobreposicoes(const TextReport& relatorio, int pagina,
                                       int primeira_linha) {
  struct Trecho {
    int linha, inicio, fim;
    std::string texto;
  };
  std::vector<Trecho> trechos;
  for (const auto& e : relatorio.Escritas()) {
    if (e.pagina != pagina || e.linha < primeira_linha) continue;
    const auto texto = TextoImpresso(e.texto, e.acentos);
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) continue;
    const auto fim = texto.find_last_not_of(' ');
    trechos.push_back(
        {e.linha, e.coluna + static_cast<int>(inicio), e.coluna + static_cast<int>(fim), texto});
  }
  std::vector<std::string> sobrepostas;
  for (std::size_t i = 0; i < trechos.size(); ++i) {
    for (std::size_t j = i + 1; j < trechos.size(); ++j) {
      const auto& a = trechos[i];
      const auto& b = trechos[j];
      if (a.linha == b.linha && a.inicio <= b.fim && b.inicio <= a.fim) {
        sobrepostas.push_back(std::to_string(a.linha) + ": " + a.texto + " | " + b.texto);
      }
    }
  }
  return sobrepostas;
}

// Q_Verifica_Imprime_Dados with the certificate data block switched on.
void ImprimeDadosCertificado(teste::AmbienteImpressao& a) {
  auto& q = *a.Form().Q_Verifica_Imprime_Dados;
  q.Close();
  q.SQLClear();
  q.SQLAdd("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  q.Open();
}

TEST(PaginasImpressas, NoTextOfTheLowerBlockPrintsOverAnother) {
  struct Caso {
    const char* name;
    const char* exportacao;
    int documento;  // 0 guide, 1 certificate
    bool metodo_c;
    bool dados_certificado;
    int primeira_linha;  // the lines checked: the lower block's, or the whole page
  };
  const Caso casos[] = {
      {"Kelvana guide", "ex_ImpressaoGuiaTransitoKelvana", 0, true, false, 23},
      {"Omarivo guide", "ex_impressao_guia_transito_omarivo", 0, true, false, 23},
      {"Omarivo certificate", "ex_impressao_certificado_sanitario_omarivo", 1, false, false, 1},
      {"Omarivo certificate, METODO_C", "ex_impressao_certificado_sanitario_omarivo", 1, true,
       false, 1},
      {"Omarivo certificate, certificate data", "ex_impressao_certificado_sanitario_omarivo", 1,
       false, true, 1},
      {"Omarivo certificate, METODO_C and certificate data",
       "ex_impressao_certificado_sanitario_omarivo", 1, true, true, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    teste::AmbienteImpressao a(Pedidos(901, 925), c.documento);
    if (c.metodo_c) a.Configura("METODO_C");
    if (c.dados_certificado) ImprimeDadosCertificado(a);
    auto* form = &a.Form();
    certpatch::BuscaRotina(c.exportacao)->certificado(form);
    const int paginas = a.form->relatorio.Paginas();
    ASSERT_GE(paginas, 3);
    for (int p = 1; p <= paginas; ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(Sobreposicoes(a.form->relatorio, p, c.primeira_linha), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace zumar::host
