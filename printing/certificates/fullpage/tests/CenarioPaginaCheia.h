#pragma once
// A full-page certificate print on the demo database, shaped for a test: the
// number of report rows of order 601, the edibility of its invoiced goods, the
// order's observation and the memo; the host's form prepared again on it.
//
// Rows: 1 and 2 are the demo's items (24.000 kg / 1.200 and 16.000 kg / 800);
// every further row i is "ITEM ii" with 10 kg and 1 volume.

#include <cstdio>
#include <string>
#include <vector>

#include "host/certificate/HostForms.h"
#include "printing/certificates/fullpage/CertificadoPaginaCheia.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

struct Cenario {
  int linhas = 2;
  bool comestivel = true;
  int observacao = 0;  // characters of the order's observation ("0123456789" repeated)
  std::string memo;
  int documento = 1;
};

inline std::string TextoRepetido(int comprimento) {
  std::string texto;
  for (int i = 0; i < comprimento; ++i) texto += static_cast<char>('0' + i % 10);
  return texto;
}

inline double PesoLinha(int linha) {
  return linha == 1 ? 24000 : linha == 2 ? 16000 : 10;
}
inline double QuantidadeLinha(int linha) {
  return linha == 1 ? 1200 : linha == 2 ? 800 : 1;
}

// Sum of weight and quantity of rows [primeira, ultima].
inline double PesoLinhas(int primeira, int ultima) {
  double total = 0;
  for (int i = primeira; i <= ultima; ++i) total += PesoLinha(i);
  return total;
}
inline double QuantidadeLinhas(int primeira, int ultima) {
  double total = 0;
  for (int i = primeira; i <= ultima; ++i) total += QuantidadeLinha(i);
  return total;
}

inline void PreparaCenario(AmbienteImpressao& a, const Cenario& c) {
  auto& f = a.fixture;
  if (c.linhas < 2) f.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 2");
  for (int i = 3; i <= c.linhas; ++i) {
    char descricao[16];
    std::snprintf(descricao, sizeof descricao, "ITEM %02d", i);
    f.Insert("ZUMAR_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 100 + i},
                                   {"CODIGO_PRODUTO", std::to_string(900 + i)},
                                   {"COMESTIVEL", "1"},
                                   {"DESCRICAO_CERTIFICADO", descricao},
                                   {"DESCRICAO_FATURAMENTO", descricao},
                                   {"ESPECIE_VOLUME", "CAIXAS"},
                                   {"UNIDADE", "KG"},
                                   {"SIF", "1234"}});
    f.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 100 + i},
                                       {"SEQUENCIAL_PEDIDO", 601},
                                       {"SEQUENCIAL_PRODUTO", 100 + i},
                                       {"QUANTIDADE", 1},
                                       {"PESO", 10}});
  }
  if (!c.comestivel) {
    f.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '0' WHERE SEQUENCIAL_PRODUTO IN (1, 2)");
  }
  f.Exec(c.observacao == 0
             ? std::string("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = NULL")
             : "UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = '" +
                   TextoRepetido(c.observacao) + "'");
  a.form->observacoes.SetText(c.memo.c_str());
  host::EscolhaImpressao escolha;
  escolha.pedidos = {601};
  escolha.documento = c.documento;
  escolha.numero_certificado = 4711;
  host::PreparaCertificado(*a.form, escolha);
}

// The body lines of a page, one letter a line from the first body line:
// 'B' a product, 'x' a filling line, 'O' an observation line, '.' nothing.
inline std::string Corpo(const AmbienteImpressao& a, int pagina, const GeometriaPaginaCheia& g) {
  std::string mapa;
  for (int linha = g.linha_inicial; linha < g.linha_inicial + g.linhas_corpo; ++linha) {
    char letra = '.';
    const auto texto = a.Em(pagina, linha, g.coluna_observacao);
    if (!a.Em(pagina, linha, g.coluna_peso).empty()) {
      letra = 'B';
    } else if (texto == std::string(120, 'x')) {
      letra = 'x';
    } else if (!texto.empty()) {
      letra = 'O';
    }
    mapa += letra;
  }
  return mapa;
}

// "B16 O2" style: a letter and its count, in order.
inline std::string Mapa(std::initializer_list<std::pair<char, int>> partes) {
  std::string mapa;
  for (const auto& [letra, vezes] : partes) mapa += std::string(vezes, letra);
  return mapa;
}

}  // namespace zumar::teste
