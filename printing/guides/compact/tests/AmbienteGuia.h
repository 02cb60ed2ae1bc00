#pragma once
// A compact guide print on the demo database with a chosen number of report
// rows: order 602 keeps its own product line (20.000 kg, 1.000 boxes, the lot
// the stamping finds) and gets `linhas - 1` more lines of 10 kg and 1 unit;
// no line at all for 0. Helpers read back what the routine wrote.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/certificate/HostForms.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

class AmbienteGuia : public AmbienteImpressao {
 public:
  explicit AmbienteGuia(int linhas = 1, std::int32_t documento = 1)
      : AmbienteImpressao({602}, documento) {
    if (linhas == 0) {
      fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 602");
    }
    for (int i = 1; i < linhas; ++i) {
      fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 100 + i},
                                               {"SEQUENCIAL_PEDIDO", 602},
                                               {"SEQUENCIAL_PRODUTO", 3},
                                               {"QUANTIDADE", 1},
                                               {"PESO", 10}});
    }
    Prepara(documento);
  }

  // Prepares the form again, as the host does before the call (after the
  // test changed the data).
  void Prepara(std::int32_t documento = 1) {
    host::EscolhaImpressao escolha;
    escolha.pedidos = {602};
    escolha.documento = documento;
    escolha.numero_certificado = 4711;
    host::PreparaCertificado(*form, escolha);
  }

  // Order 602 without its certificate observation (DBMemo1 empty).
  void SemObservacaoPedido() {
    fixture.Exec(
        "UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = NULL WHERE SEQUENCIAL_PEDIDO = 602");
    Prepara(form->documentos.indice);
  }

  // Gives each report row a production and expiry text (an SQL expression
  // over the row) in place of the host's empty one, and reopens the rows.
  void DefineValidade(const std::string& expressao) {
    auto& q = form->relatorio_linhas;
    std::vector<std::string> linhas;
    for (int i = 0; i < q.SQLCount(); ++i) linhas.emplace_back(q.SQLLine(i));
    q.Close();
    q.SQLClear();
    for (auto linha : linhas) {
      const auto pos = linha.find("'' PRODUCAO_VALIDADE_PRODUTO");
      if (pos != std::string::npos) {
        linha = linha.substr(0, pos) + expressao + " PRODUCAO_VALIDADE_PRODUTO";
      }
      q.SQLAdd(linha.c_str());
    }
    q.Open();
  }

  // A second inspection number on order 602's lots, then the host's
  // preparation again.
  void SegundoSif() {
    fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO_LOTE",
                   {{"ID_ITEM_PEDIDO_LOTE", 5}, {"SEQUENCIAL_ITEM_PEDIDO", 3}});
    fixture.Insert("ZUMAR_PCP.LOTE_ENTRADA",
                   {{"ID_LOTE_ENTRADA", 5}, {"CODIGO_SIF", "4321"}, {"ID_ITEM_PEDIDO_LOTE", 5}});
    Prepara(form->documentos.indice);
  }

  // The company's print parameters as the host would read them.
  void ParametrosImpressao(int imprime_dados, int soma_frete) {
    auto& q = form->verifica_imprime_dados;
    q.Close();
    q.SQLClear();
    q.SQLAdd(("SELECT " + std::to_string(imprime_dados) + " IMPRIME_DADOS_CERTIFICADO, " +
              std::to_string(soma_frete) + " SOMA_FRETE_NOTA FROM DUAL")
                 .c_str());
    q.Open();
  }

  int Paginas() const { return form->relatorio.Paginas(); }

  // Every write of a page as "line,column:text" in the order made.
  std::vector<std::string> Escritas(int pagina) const {
    std::vector<std::string> lista;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina) {
        lista.push_back(std::to_string(e.linha) + "," + std::to_string(e.coluna) + ":" + e.texto);
      }
    }
    return lista;
  }

  // The font of the write at (linha, coluna) of the page; 0 when none.
  int Fonte(int pagina, int linha, int coluna) const {
    int fonte = 0;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina && e.linha == linha && e.coluna == coluna) fonte = e.fonte;
    }
    return fonte;
  }

  // The report's lots: "TIPO NUMERO" of lot `id`, "-" when not stamped.
  std::string Lote(int id) {
    return fixture
        .Text(
            "SELECT TIPO_DOCUMENTO || ' ' || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
            "WHERE ID_LOTE_ENTRADA = " +
            std::to_string(id))
        .value_or("-");
  }

  void Imprime(void (*rotina)(TF_CertificadoInspecao*&)) {
    TF_CertificadoInspecao* variavel = form.get();
    rotina(variavel);
  }
};

inline std::string Asteriscos(int n) {
  return std::string(static_cast<std::size_t>(n), '*');
}

}  // namespace zumar::teste
