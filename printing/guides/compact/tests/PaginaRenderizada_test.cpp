// The rendered pages of every compact guide: each text written stands whole
// on its page at its column. The one composition by design is a memo line
// whose six leading blanks carry the "OBS : " label. The pre-printed forms
// leave a short field for the origin establishment (the data here keep to
// it, as the plants' data do); the overlaps the layouts themselves make are
// listed with each plant.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/certificate/TextReport.h"
#include "printing/guides/compact/GuiasCompactas.h"
#include "printing/guides/compact/tests/AmbienteGuia.h"

namespace zumar {
namespace {

using teste::AmbienteGuia;
using Rotina = void (*)(TF_CertificadoInspecao*&);

std::vector<std::string> Sobrepostas(const AmbienteGuia& a) {
  std::vector<std::string> sobrepostas;
  const auto& relatorio = a.form->relatorio;
  for (int pagina = 1; pagina <= relatorio.Paginas(); ++pagina) {
    const auto linhas = host::RenderizaPagina(relatorio, pagina);
    for (const auto& e : relatorio.Escritas()) {
      if (e.pagina != pagina) continue;
      auto impresso = host::TextoImpresso(e.texto, e.acentos);
      auto coluna = static_cast<std::size_t>(e.coluna - 1);
      if (impresso.starts_with("      ") && e.fonte == 16) {  // a memo line under its label
        impresso.erase(0, 6);
        coluna += 6;
      }
      auto linha = linhas[static_cast<std::size_t>(e.linha - 1)];
      linha.resize(std::max(linha.size(), coluna + impresso.size()), ' ');
      if (linha.compare(coluna, impresso.size(), impresso) != 0) {
        sobrepostas.push_back(std::to_string(pagina) + ":" + std::to_string(e.linha) + "," +
                              std::to_string(e.coluna) + ":" + e.texto);
      }
    }
  }
  return sobrepostas;
}

struct Cenario {
  const char* name;
  int linhas;
  const char* memo;
  const char* metodo;
};

const Cenario kCenarios[] = {
    {"one row", 1, "", "METODO_A"},
    {"one row, METODO_C", 1, "", "METODO_C"},
    {"two pages and a memo", 23, "OBSERVAÇÃO DO CORPO\r\nSEGUNDA LINHA", "METODO_A"},
};

// The overlaps a plant's layout makes on each page, by billing method.
struct Plano {
  const char* nome;
  Rotina rotina;
  std::vector<std::string> metodo_c;  // "line,column:text" on every page
  std::vector<std::string> outros_metodos;
  std::vector<std::string> paginas_com_sequencia;  // on every page but the last
};

// Where a label "S.I.F." is followed five columns on by the first number and
// its leading blank, the blank lands on the label's period (the Kelvana
// Turvelim block under METODO_C, the form's Kelvana block otherwise).
// Quintela's "CONTINUA..." goes right after a six-column temperature field:
// on a page that continues, the temperature is cut before it.
const Plano kPlanos[] = {
    {"Halcorde", &ImprimeGuiaTransitoHalcorde, {}, {}, {}},
    {"Tessapec", &ImprimeGuiaTransitoTessapec, {}, {}, {}},
    {"Quintela", &ImprimeGuiaTransitoQuintelaAlimentos, {}, {}, {}},
    {"Dresmont", &ImprimeGuiaTransitoDresmont, {}, {}, {}},
    {"Kelvana Turvelim", &ImprimeGuiaTransitoKelvanaTurvelim, {"28,28:S.I.F."}, {}, {}},
    {"Kelvana", &ImprimeGuiaTransitoKelvana, {}, {"26,45:S.I.F."}, {}},
    {"Omarivo", &ImprimeGuiaTransitoOmarivo, {}, {}, {}},
    {"Vendil", &ImprimeGuiaTransitoVendil, {}, {}, {}},
};

std::vector<std::string> Esperadas(const Plano& plano, const Cenario& c, int paginas) {
  std::vector<std::string> esperadas;
  const auto& por_metodo =
      std::string(c.metodo) == "METODO_C" ? plano.metodo_c : plano.outros_metodos;
  for (int p = 1; p <= paginas; ++p) {
    for (const auto& s : plano.paginas_com_sequencia) {
      if (p < paginas) esperadas.push_back(std::to_string(p) + ":" + s);
    }
    for (const auto& s : por_metodo) esperadas.push_back(std::to_string(p) + ":" + s);
  }
  std::sort(esperadas.begin(), esperadas.end());
  return esperadas;
}

TEST(GuiaCompactaRenderizada, EveryTextStandsWhole) {
  for (const auto& plano : kPlanos) {
    for (const auto& c : kCenarios) {
      SCOPED_TRACE(std::string(plano.nome) + ", " + c.name);
      AmbienteGuia a(c.linhas);
      a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = 'MATRIZ'");
      a.Prepara();
      a.Configura(c.metodo);
      a.form->observacoes.SetText(c.memo);
      a.Imprime(plano.rotina);
      auto sobrepostas = Sobrepostas(a);
      std::sort(sobrepostas.begin(), sobrepostas.end());
      EXPECT_EQ(sobrepostas, Esperadas(plano, c, a.Paginas()));
    }
  }
}

}  // namespace
}  // namespace zumar
