#pragma once
// Helpers of the certificate tests: the writes of a page as one line each
// ("line,column,font:text"), rows added to an order before the form is
// prepared again, and a report column replaced in the host's query.

#include <cstdint>
#include <string>
#include <vector>

#include "host/certificate/HostForms.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

inline std::string W(int linha, int coluna, const std::string& texto, int fonte = 64) {
  return std::to_string(linha) + "," + std::to_string(coluna) + "," + std::to_string(fonte) + ":" +
         texto;
}

// Every write of a page, in the order made.
inline std::vector<std::string> Escritas(const AmbienteImpressao& a, int pagina) {
  std::vector<std::string> escritas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina) escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
  }
  return escritas;
}

// The writes of a page on one line.
inline std::vector<std::string> EscritasNaLinha(const AmbienteImpressao& a, int pagina, int linha) {
  std::vector<std::string> escritas;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina && e.linha == linha)
      escritas.push_back(W(e.linha, e.coluna, e.texto, e.fonte));
  }
  return escritas;
}

inline int Paginas(const AmbienteImpressao& a) {
  return a.form->relatorio.Paginas();
}

// Prepares the host's form again on `pedidos` (after rows were added).
inline void Prepara(AmbienteImpressao& a, std::vector<std::int64_t> pedidos, int documento = 1) {
  host::EscolhaImpressao escolha;
  escolha.pedidos = std::move(pedidos);
  escolha.documento = documento;
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
}

// Order 604 (edible goods, no observation, one client) with `linhas` report
// rows: product 100 + i, "PRODUTO i", quantity i, weight 100 * i, each its
// own product so that the rows come in this order. Prepares the form on it.
inline void PedidoComLinhas(AmbienteImpressao& a, int linhas) {
  a.fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 604");
  for (int i = 1; i <= linhas; ++i) {
    const auto n = std::to_string(i);
    a.fixture.Insert("ZUMAR_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 100 + i},
                                           {"CODIGO_PRODUTO", "9" + n},
                                           {"COMESTIVEL", "1"},
                                           {"DESCRICAO_CERTIFICADO", "PRODUTO " + n},
                                           {"ESPECIE_VOLUME", "CAIXAS"}});
    a.fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 100 + i},
                                               {"SEQUENCIAL_PEDIDO", 604},
                                               {"SEQUENCIAL_PRODUTO", 100 + i},
                                               {"QUANTIDADE", i},
                                               {"PESO", 100 * i}});
  }
  Prepara(a, {604});
}

// Replaces `de` by `para` in the SQL of the form's report query and reopens it.
inline void TrocaNoRelatorio(AmbienteImpressao& a, const std::string& de, const std::string& para) {
  auto& q = *a.Form().Q_Relatorio;
  std::vector<std::string> linhas;
  for (int i = 0; i < q.SQLCount(); ++i) linhas.emplace_back(q.SQLLine(i));
  q.Close();
  q.SQLClear();
  for (auto& linha : linhas) {
    const auto p = linha.find(de);
    if (p != std::string::npos) linha.replace(p, de.size(), para);
    q.SQLAdd(linha.c_str());
  }
  q.Open();
  q.First();
}

// TIPO_DOCUMENTO and NUMERO_DOCUMENTO of lots 1 to 4 ("-" unstamped).
inline std::string Lotes(AmbienteImpressao& a) {
  std::string lotes;
  for (int id = 1; id <= 4; ++id) {
    lotes += a.fixture
                 .Text(
                     "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                     "WHERE ID_LOTE_ENTRADA = " +
                     std::to_string(id))
                 .value_or("-");
    if (id < 4) lotes += ' ';
  }
  return lotes;
}

inline std::string Estrelas(int n) {
  return std::string(static_cast<std::size_t>(n), '*');
}

}  // namespace zumar::teste
