#pragma once
// Helpers of the older certificates' tests: rows added to the demo database
// around the page boundaries, the form prepared again on them, and the
// routine run with the host's form variable as the export hands it on.

#include <cstdint>
#include <string>
#include <vector>

#include "host/certificate/HostForms.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

using Rotina = void (*)(TF_CertificadoInspecao*&);

inline void Roda(AmbienteImpressao& a, Rotina rotina) {
  TF_CertificadoInspecao* form = &a.Form();
  rotina(form);
}

// The host's preparation again, after the test changed the database.
inline void Prepara(AmbienteImpressao& a, std::vector<std::int64_t> pedidos) {
  host::EscolhaImpressao escolha;
  escolha.pedidos = std::move(pedidos);
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
}

// `n` more items of product 1 in `pedido`: rows of the host's report query.
inline void AcrescentaItensPedido(AmbienteImpressao& a, std::int64_t pedido, int n) {
  for (int i = 0; i < n; ++i) {
    a.fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO",
                     {{"SEQUENCIAL_ITEM_PEDIDO", 1000 + i},
                      {"SEQUENCIAL_PEDIDO", static_cast<long long>(pedido)},
                      {"SEQUENCIAL_PRODUTO", 1},
                      {"QUANTIDADE", 1},
                      {"PESO", 10}});
  }
}

// `n` more products on the invoice `nota_saida` (its SEQUENCIAL_NOTA_SAIDA):
// rows of the per-invoice report query, after the invoice's own products.
inline void AcrescentaProdutosNota(AmbienteImpressao& a, std::int64_t nota_saida, int n,
                                   int primeiro = 100) {
  for (int i = 0; i < n; ++i) {
    const int produto = primeiro + i;
    a.fixture.Insert("ZUMAR_VEN.PRODUTO",
                     {{"SEQUENCIAL_PRODUTO", produto},
                      {"CODIGO_PRODUTO", "3" + std::to_string(produto)},
                      {"COMESTIVEL", "1"},
                      {"DESCRICAO_CERTIFICADO", "PRODUTO " + std::to_string(produto)},
                      {"ESPECIE_VOLUME", "CAIXAS"},
                      {"SIF", "1234"}});
    a.fixture.Insert("ZUMAR_VEN.ITEM_SAIDA_PRODUTO",
                     {{"SEQUENCIAL_NOTA_SAIDA", static_cast<long long>(nota_saida)},
                      {"SEQUENCIAL_PRODUTO", produto},
                      {"PESO", 10},
                      {"QUANTIDADE", 1}});
  }
}

// Every order without a certificate observation.
inline void SemObservacaoPedidos(AmbienteImpressao& a) {
  a.fixture.Exec("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = NULL");
}

// How many writes of `texto` the report holds on `pagina` (0: every page).
inline int Conta(const AmbienteImpressao& a, const std::string& texto, int pagina = 0) {
  int n = 0;
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.texto == texto && (pagina == 0 || e.pagina == pagina)) ++n;
  }
  return n;
}

// The line of the write of `texto` at `coluna` on `pagina`; 0 when none.
inline int LinhaDe(const AmbienteImpressao& a, int pagina, int coluna, const std::string& texto) {
  for (const auto& e : a.form->relatorio.Escritas()) {
    if (e.pagina == pagina && e.coluna == coluna && e.texto == texto) return e.linha;
  }
  return 0;
}

inline int Paginas(const AmbienteImpressao& a) {
  return a.form->relatorio.Paginas();
}

}  // namespace zumar::teste
