#pragma once
// Helpers of the older guides' tests: the writes of a page as one line each
// ("line,column,font:text"), invoices with chosen product lines, and the
// plant's data set for one test.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/HostForms.h"
#include "platform/db/TDatabase.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

inline std::string W(int linha, int coluna, const std::string& texto, int fonte = 64) {
  return std::to_string(linha) + "," + std::to_string(coluna) + "," + std::to_string(fonte) + ":" +
         texto;
}

inline std::vector<std::string> Escritas(const AmbienteImpressao& a, int pagina) {
  std::vector<std::string> escritas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina) escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
  }
  return escritas;
}

// The writes of a page on the lines from `de` to `ate`.
inline std::vector<std::string> EscritasEntre(const AmbienteImpressao& a, int pagina, int de,
                                              int ate) {
  std::vector<std::string> escritas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina && e.linha >= de && e.linha <= ate) {
      escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
    }
  }
  return escritas;
}

inline int Paginas(const AmbienteImpressao& a) {
  return a.form->relatorio.Paginas();
}

inline std::string Repete(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

// Invoice 701 of order 601 gets `linhas` product lines of its own in place
// of its two: product 100 + i, code 9000 + i, "PRODUTO i", quantity i and
// weight 100 * i, each its own product so that the rows come in this order.
inline void NotaComLinhas(AmbienteImpressao& a, int linhas, int nota = 701,
                          const std::string& prefixo = "PRODUTO ") {
  a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = " +
                 std::to_string(nota));
  for (int i = 1; i <= linhas; ++i) {
    const int produto = (nota - 700) * 1000 + 100 + i;
    a.fixture.Insert("ZUMAR_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", produto},
                                           {"CODIGO_PRODUTO", std::to_string(90000 + produto)},
                                           {"COMESTIVEL", "1"},
                                           {"DESCRICAO_CERTIFICADO", prefixo + std::to_string(i)},
                                           {"ESPECIE_VOLUME", "CAIXAS"},
                                           {"SIF", "1234"}});
    a.fixture.Insert("ZUMAR_VEN.ITEM_SAIDA_PRODUTO", {{"SEQUENCIAL_NOTA_SAIDA", nota},
                                                      {"SEQUENCIAL_PRODUTO", produto},
                                                      {"QUANTIDADE", i},
                                                      {"PESO", 100 * i}});
  }
}

// The host's own report rows: order 604 with `linhas` order lines (product
// 200 + i, "ITEM i", quantity i, weight 10 * i), the form prepared on it.
inline void PedidoHostComLinhas(AmbienteImpressao& a, int linhas) {
  a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 604");
  for (int i = 1; i <= linhas; ++i) {
    a.fixture.Insert("ZUMAR_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 200 + i},
                                           {"CODIGO_PRODUTO", std::to_string(80000 + i)},
                                           {"COMESTIVEL", "1"},
                                           {"DESCRICAO_CERTIFICADO", "ITEM " + std::to_string(i)},
                                           {"ESPECIE_VOLUME", "CAIXAS"}});
    a.fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 200 + i},
                                               {"SEQUENCIAL_PEDIDO", 604},
                                               {"SEQUENCIAL_PRODUTO", 200 + i},
                                               {"QUANTIDADE", i},
                                               {"PESO", 10 * i}});
  }
  host::EscolhaImpressao escolha;
  escolha.pedidos = {604};
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
}

// The Minduro plant's town and legal name for one test.
class DadosMinduroTeste {
 public:
  DadosMinduroTeste(const char* cidade, const char* razao_social) {
    ::setenv("ZUMAR_MINDURO_CIDADE", cidade, 1);
    ::setenv("ZUMAR_MINDURO_RAZAO_SOCIAL", razao_social, 1);
  }
  ~DadosMinduroTeste() {
    ::unsetenv("ZUMAR_MINDURO_CIDADE");
    ::unsetenv("ZUMAR_MINDURO_RAZAO_SOCIAL");
  }
};

// The host's stand-alone form on the demo database with `itens` typed items
// ("ITEM i", weight 10 * i, i volumes).
class AmbienteAvulso {
 public:
  explicit AmbienteAvulso(int itens) : fixture(erp::Fixture::Data::Demo) {
    host.SetHandle(fixture.db());
    biblioteca.SetHandle(fixture.db());
    DefineRelogioImpressao([] { return kHoje; });
    fixture.Exec("DELETE FROM ZUMAR_VEN__TEMP_CERTIFICADO_AVULSA");
    for (int i = 1; i <= itens; ++i) {
      fixture.Insert("ZUMAR_VEN.TEMP_CERTIFICADO_AVULSA",
                     {{"DESCRICAO", "ITEM " + std::to_string(i)},
                      {"PESO", 10 * i},
                      {"VOLUME", i},
                      {"NATUREZA", "CAIXAS"}});
    }
    form = std::make_unique<host::CertificadoInspecaoAvulsaHost>("Host_Base");
    form->rdprint1.OnErro = [this](const std::string& m) { erros.push_back(m); };
    host::PreparaCertificadoAvulso(*form, host::EscolhaImpressao{});
  }
  ~AmbienteAvulso() { DefineRelogioImpressao({}); }

  std::string Em(int pagina, int linha, int coluna) const {
    std::string texto;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina && e.linha == linha && e.coluna == coluna) texto = e.texto;
    }
    return texto;
  }
  std::vector<std::string> Escritas(int pagina) const {
    std::vector<std::string> escritas;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina) escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
    }
    return escritas;
  }
  int Paginas() const { return form->relatorio.Paginas(); }

  erp::Fixture fixture;
  TDatabase host{"Host_Base"};
  TDatabase biblioteca{"Data_Base"};
  std::vector<std::string> erros;
  std::unique_ptr<host::CertificadoInspecaoAvulsaHost> form;
};

}  // namespace zumar::teste
