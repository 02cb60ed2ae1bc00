// The rendered pages of every routine of this folder: each text written
// stands whole on its page, at its column, with no later write over it.
// The pre-printed forms leave short fields for the kind of volume (three to
// five columns before "CONTINUA...") and for the origin establishment of the
// form's lower block; the data here keep to them, as the plants' data do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/certificate/TextReport.h"
#include "printing/certificates/compact/CertificadoMinduro.h"
#include "printing/certificates/compact/CertificadosCompactos.h"
#include "printing/certificates/compact/tests/ApoioTeste.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;
using Rotina = void (*)(TF_CertificadoInspecao*&);

// Writes whose text does not stand whole in the rendered page.
std::vector<std::string> Sobrepostas(const AmbienteImpressao& a) {
  std::vector<std::string> sobrepostas;
  const auto& relatorio = a.form->relatorio;
  for (int pagina = 1; pagina <= relatorio.Paginas(); ++pagina) {
    const auto linhas = host::RenderizaPagina(relatorio, pagina);
    for (const auto& e : relatorio.Escritas()) {
      if (e.pagina != pagina) continue;
      const auto impresso = host::TextoImpresso(e.texto, e.acentos);
      auto linha = linhas[static_cast<std::size_t>(e.linha - 1)];
      linha.resize(std::max(linha.size(), static_cast<std::size_t>(e.coluna - 1) + impresso.size()),
                   ' ');
      if (linha.compare(static_cast<std::size_t>(e.coluna - 1), impresso.size(), impresso) != 0) {
        sobrepostas.push_back(std::to_string(pagina) + ":" + teste::W(e.linha, e.coluna, e.texto));
      }
    }
  }
  return sobrepostas;
}

struct Cenario {
  const char* name;
  int linhas;  // rows of order 604; 0 keeps the demo's orders 601 and 602
  const char* memo;
  const char* metodo;
};

const Cenario kCenarios[] = {
    {"demo orders", 0, "", "METODO_A"},
    {"demo orders, METODO_C", 0, "", "METODO_C"},
    {"a page and a row, long memo", 23, "OBSERVAÇÃO DO CORPO DO CERTIFICADO", "METODO_A"},
};

const std::pair<const char*, Rotina> kRotinas[] = {
    {"Halcorde", &ImprimeCertificadoSanitarioHalcorde},
    {"Tessapec", &ImprimeCertificadoSanitarioTessapec},
    {"Quintela", &ImprimeCertificadoSanitarioQuintelaAlimentos},
    {"Dresmont", &ImprimeCertificadoSanitarioDresmont},
    {"Omarivo", &ImprimeCertificadoSanitarioOmarivo},
    {"Minduro", &ImprimeCertificadoSanitarioMinduro},
};

TEST(PaginaRenderizada, NoWriteOverprintsAnother) {
  for (const auto& [nome, rotina] : kRotinas) {
    for (const auto& c : kCenarios) {
      SCOPED_TRACE(std::string(nome) + ", " + c.name);
      AmbienteImpressao a({601, 602});
      if (c.linhas > 0) teste::PedidoComLinhas(a, c.linhas);
      a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET ESPECIE_VOLUME = 'CX'");
      a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = 'MATRIZ'");
      teste::Prepara(
          a, c.linhas > 0 ? std::vector<std::int64_t>{604} : std::vector<std::int64_t>{601, 602});
      a.Configura(c.metodo);
      a.form->observacoes.SetText(c.memo);
      a.form->hora_lacre.hora = 0.5;
      TF_CertificadoInspecao* variavel = &a.Form();
      rotina(variavel);
      EXPECT_EQ(Sobrepostas(a), std::vector<std::string>{});
      EXPECT_TRUE(a.erros.empty());
    }
  }
}

}  // namespace
}  // namespace zumar
