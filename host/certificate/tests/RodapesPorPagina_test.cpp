// Demo orders 901 to 925 each travel on their own truck (plate PLC9nn, seal
// LACRE-9nn, brand MARCA-9nn, observation "OBS PEDIDO 9nn"); odd orders carry
// product 1 (SIF 1234), even ones product 3 (SIF 4321), and order 900 + i
// weighs i * 10 + 0,5. Printed as one document, every closed page's lower
// block shows the load of the last row printed on that page, never that of
// the row opening the next page.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "shell/certpatch/RotinasImpressao.h"

namespace zumar::host {
namespace {

std::vector<std::int64_t> Pedidos(int primeiro, int ultimo) {
  std::vector<std::int64_t> pedidos;
  for (int pedido = primeiro; pedido <= ultimo; ++pedido) pedidos.push_back(pedido);
  return pedidos;
}

// How the company and the configuration print.
enum class Ajuste {
  Nenhum,
  MetodoC,           // CALCULO_FATURAMENTO = "METODO_C"
  DadosCertificado,  // IMPRIME_DADOS_CERTIFICADO 1, SOMA_FRETE_NOTA 0
};

void Ajusta(teste::ImpressaoNoProcesso& host, Ajuste ajuste) {
  if (ajuste == Ajuste::MetodoC) {
    host.fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET CALCULO_FATURAMENTO = 'METODO_C'");
  } else if (ajuste == Ajuste::DadosCertificado) {
    host.fixture.Exec(
        "UPDATE ZUMAR_VEN__PARAMETRO_CERTIFICADO SET IMPRIME_DADOS_CERTIFICADO = 1, "
        "SOMA_FRETE_NOTA = 0 WHERE CODIGO_EMPRESA = 1");
  }
}

teste::ImpressaoNoProcesso::Impressa Imprime(teste::ImpressaoNoProcesso& host,
                                             const std::string& exportacao,
                                             std::vector<std::int64_t> pedidos) {
  const auto* rotina = certpatch::BuscaRotina(exportacao);
  if (rotina == nullptr) throw std::runtime_error("exportação desconhecida: " + exportacao);
  return host.Imprime(exportacao, {rotina->certificado, rotina->avulsa}, 31, std::move(pedidos));
}

std::string N(int pedido) {
  return std::to_string(pedido);
}

// The body line of order 900 + i shows its weight, i * 10 + 0,5.
std::string Peso(int pedido) {
  return " " + N((pedido - 900) * 10) + ",500 ";
}

struct PaginaFechada {
  int pagina;
  int ultimo;  // the order of the page's last row
  // What its lower block shows of that row besides "LACRE-<ultimo>".
  std::vector<std::string> mostra;
};

struct Caso {
  const char* name;
  const char* exportacao;
  Ajuste ajuste;
  std::vector<PaginaFechada> paginas;
  bool linhas_por_peso = true;  // every body line shows its order's weight
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos{
      {"Kelvana guide",
       "ex_ImpressaoGuiaTransitoKelvana",
       Ajuste::Nenhum,
       {{1, 912, {"MARCA-912"}}, {2, 924, {"MARCA-924"}}}},
      {"Kelvana guide, billing method C",
       "ex_ImpressaoGuiaTransitoKelvana",
       Ajuste::MetodoC,
       {{1, 912, {"MARCA-912", "OBS PEDIDO 912"}}, {2, 924, {"OBS PEDIDO 924"}}}},
      // The fixed-brand block starts a line higher than the plant's own: the
      // body ends above it, a row earlier.
      {"Kelvana guide, fixed brand",
       "ex_ImpressaoGuiaTransitoKelvana",
       Ajuste::DadosCertificado,
       {{1, 911, {"LACRE-911 / S.I.F 1234"}}, {2, 922, {"LACRE-922 / S.I.F 4321"}}}},
      {"Omarivo guide",
       "ex_impressao_guia_transito_omarivo",
       Ajuste::Nenhum,
       {{1, 909, {"MARCA-909"}}, {2, 918, {"MARCA-918"}}}},
      {"Omarivo guide, billing method C",
       "ex_impressao_guia_transito_omarivo",
       Ajuste::MetodoC,
       {{1, 909, {"OBS PEDIDO 909"}}}},
      {"Vendil guide",
       "ex_impressao_guia_transito_vendil",
       Ajuste::Nenhum,
       {{1, 912, {"MARCA-912", "LACRE-912 / S.I.F 4321"}}}},
      {"Omarivo certificate",
       "ex_impressao_certificado_sanitario_omarivo",
       Ajuste::Nenhum,
       {{1, 910, {"MARCA-910"}}, {2, 920, {"MARCA-920"}}}},
      {"Omarivo certificate, certificate data",
       "ex_impressao_certificado_sanitario_omarivo",
       Ajuste::DadosCertificado,
       {{1, 910, {"S.I.F. 4321"}}}},
      {"Omarivo certificate, billing method C",
       "ex_impressao_certificado_sanitario_omarivo",
       Ajuste::MetodoC,
       {{1, 910, {"OBS PEDIDO 910"}}}},
      {"Minduro certificate",
       "ex_impressao_certificado_sanitario_minduro",
       Ajuste::Nenhum,
       {{1, 912, {}}}},
      {"Pemboral certificate",
       "ex_impressao_certificado_sanitario_pemboral",
       Ajuste::Nenhum,
       {{1, 917, {"MARCA-917", "ROD: PLC917"}}}},
      {"Pemboral Vendil certificate",
       "ex_ImpressaoCertificadoSanitarioPemboralVendil",
       Ajuste::Nenhum,
       {{1, 917, {"MARCA-917", "ROD: PLC917"}}}},
      {"Pemboral Bracunha certificate",
       "ex_impressao_certificado_sanitario_pemboral_bracunha",
       Ajuste::Nenhum,
       {{1, 911, {"MARCA-911"}}, {2, 923, {"MARCA-923"}}}},
      {"Estorvil certificate",
       "ex_impressao_certificado_sanitario_pemboral_estorvil",
       Ajuste::Nenhum,
       {{1, 915, {"MARCA-915"}}}},
      {"Orlequim certificate",
       "ex_impressao_certificado_sanitario_orlequim",
       Ajuste::Nenhum,
       {{1, 915, {"MARCA-915"}}}},
      {"Sapirol certificate",
       "ex_impressao_certificado_sanitario_sapirol",
       Ajuste::Nenhum,
       {{1, 915, {"MARCA-915"}}}},
      {"Zembra certificate",
       "ex_impressao_certificado_sanitario_zembra",
       Ajuste::Nenhum,
       {{1, 910, {"PLC910"}}, {2, 920, {"PLC920"}}}},
      {"Zembra Para certificate",
       "ex_impressao_certificado_sanitario_zembra_para",
       Ajuste::Nenhum,
       {{1, 914, {"PLC914"}}}},
      {"Pradeval certificate",
       "ex_impressao_certificado_sanitario_pradeval",
       Ajuste::Nenhum,
       {{1, 910, {"PLC910", "- SIF 4321"}}}},
      // The guide prints each product's composition: order 902's two lines
      // close page 1.
      {"Minduro guide",
       "ex_impressao_guia_transito_minduro",
       Ajuste::Nenhum,
       {{1, 902, {"PLACA: PLC902"}}},
       false},
      {"Ostravin guide",
       "ex_impressao_guia_transito_ostravin",
       Ajuste::Nenhum,
       {{1, 912, {"LACRE-912 / S.I.F 4321"}}}},
  };
  return casos;
}

TEST(RodapesPorPagina, EveryClosedPageShowsTheLoadOfItsLastRow) {
  for (const auto& c : Casos()) {
    SCOPED_TRACE(c.name);
    teste::ImpressaoNoProcesso host;
    Ajusta(host, c.ajuste);
    const auto impressa = Imprime(host, c.exportacao, Pedidos(901, 925));
    EXPECT_TRUE(host.caixas.empty());
    for (const auto& p : c.paginas) {
      SCOPED_TRACE("page " + N(p.pagina));
      ASSERT_LT(p.pagina, impressa.paginas);
      const auto pagina = impressa.Pagina(p.pagina);
      const int proximo = p.ultimo + 1;
      if (c.linhas_por_peso) {
        // The page ends with order `ultimo`; the next order opens the next page.
        EXPECT_NE(pagina.find(Peso(p.ultimo)), std::string::npos) << pagina;
        EXPECT_EQ(pagina.find(Peso(proximo)), std::string::npos) << pagina;
        EXPECT_NE(impressa.Pagina(p.pagina + 1).find(Peso(proximo)), std::string::npos);
      }
      EXPECT_NE(pagina.find("LACRE-" + N(p.ultimo)), std::string::npos) << pagina;
      for (const auto& texto : p.mostra) {
        EXPECT_NE(pagina.find(texto), std::string::npos) << texto << "\n" << pagina;
      }
      for (const std::string outro : {"LACRE-", "PLC", "MARCA-", "OBS PEDIDO "}) {
        EXPECT_EQ(pagina.find(outro + N(proximo)), std::string::npos) << outro << "\n" << pagina;
      }
    }
  }
}

// Order 970 names a load that does not exist: its rows close pages 1 and 2
// of the Kelvana guide (orders 901 to 911, then its 14 products, then 971 on
// load LACRE-971), whose blocks show no seal rather than a neighbour's.
TEST(RodapesPorPagina, ARowWithoutALoadPrintsNoSeal) {
  teste::ImpressaoNoProcesso host;
  auto pedidos = Pedidos(901, 911);
  pedidos.push_back(970);
  pedidos.push_back(971);
  const auto impressa = Imprime(host, "ex_ImpressaoGuiaTransitoKelvana", pedidos);
  ASSERT_EQ(impressa.paginas, 3);
  for (const int p : {1, 2}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(impressa.Pagina(p).find("LACRE-"), std::string::npos) << impressa.Pagina(p);
  }
  EXPECT_NE(impressa.Pagina(3).find("LACRE-971"), std::string::npos);
}

// `zumar-host print` on the repro orders, as a user runs it.
TEST(RodapesPorPagina, ZumarHostPrintShowsEachPagesOwnSeal) {
  std::string pedidos;
  for (const auto pedido : Pedidos(901, 925)) {
    pedidos += (pedidos.empty() ? "" : ",") + std::to_string(pedido);
  }
  const struct {
    const char* exportacao;
    const char* lacre;
  } casos[] = {{"ex_ImpressaoGuiaTransitoKelvana", "LACRE-912"},
               {"ex_impressao_certificado_sanitario_pemboral", "LACRE-917"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.exportacao);
    const auto impressao =
        teste::ImprimePeloHost(ZUMAR_BIN_DIR, c.exportacao, "--orders " + pedidos);
    ASSERT_EQ(impressao.status, 0) << impressao.mensagens;
    const auto primeira = impressao.paginas.substr(0, impressao.paginas.find('\f'));
    EXPECT_NE(primeira.find(c.lacre), std::string::npos) << primeira;
  }
}

}  // namespace
}  // namespace zumar::host
