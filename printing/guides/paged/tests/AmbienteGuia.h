#pragma once
// A guide print on the demo database with the rows, observation and edits a
// case needs, and a reading of the printed pages line by line.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Strings.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar::teste {

class AmbienteGuia : public AmbienteImpressao {
 public:
  explicit AmbienteGuia(std::vector<std::int64_t> pedidos = {601}, std::int32_t documento = 0)
      : AmbienteImpressao(pedidos, documento),
        pedidos_(std::move(pedidos)),
        documento_(documento) {}

  // Order 601 with `linhas` items of product 1, the i-th weighing i kg, and
  // the given observation on the order; then the host's preparation again.
  void Linhas(int linhas, const char* observacao_pedido = nullptr) {
    fixture.Exec("DELETE FROM ZUMAR_VEN__ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 601");
    for (int i = 1; i <= linhas; ++i) {
      fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 1000 + i},
                                               {"SEQUENCIAL_PEDIDO", 601},
                                               {"SEQUENCIAL_PRODUTO", 1},
                                               {"QUANTIDADE", 1},
                                               {"PESO", i}});
    }
    ObservacaoPedido(601, observacao_pedido);
  }
  void ObservacaoPedido(int pedido, const char* observacao) {
    fixture.Exec(std::string("UPDATE ZUMAR_VEN__PEDIDO SET OBSERVACAO_CERTIFICADO = ") +
                 (observacao ? "'" + std::string(observacao) + "'" : "NULL") +
                 " WHERE SEQUENCIAL_PEDIDO = " + std::to_string(pedido));
    Prepara();
  }
  void Comestivel(bool comestivel) {
    fixture.Exec(std::string("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '") +
                 (comestivel ? "1" : "0") + "'");
  }
  void Prepara() {
    host::EscolhaImpressao escolha;
    escolha.pedidos = pedidos_;
    escolha.documento = documento_;
    escolha.numero_certificado = 4711;
    host::PreparaCertificado(*form, escolha);
  }
  void Memo(const std::string& texto) { form->observacoes.SetText(texto.c_str()); }

  int Paginas() const { return form->relatorio.PaginaAtual(); }

  // Every write at a column of one page, by line.
  std::map<int, std::string> Coluna(int pagina, int coluna) const {
    std::map<int, std::string> textos;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina && e.coluna == coluna) textos[e.linha] = e.texto;
    }
    return textos;
  }

  // The body lines of a page as tokens: "R<kg>" a row (its weight at
  // `coluna_peso`), "F" a filler line, "O" an observation line, "-" nothing.
  std::string Corpo(int pagina, int inicio, int linhas, int coluna_peso, int coluna_texto) const {
    const auto pesos = Coluna(pagina, coluna_peso);
    const auto textos = Coluna(pagina, coluna_texto);
    std::string corpo;
    for (int l = inicio; l < inicio + linhas; ++l) {
      if (!corpo.empty()) corpo += ' ';
      if (auto p = pesos.find(l); p != pesos.end()) {
        const auto peso = Trim(p->second);
        corpo += "R" + peso.substr(0, peso.find(','));
      } else if (auto t = textos.find(l); t == textos.end()) {
        corpo += "-";
      } else if (t->second.find("xxxxxxxxxx") == 0) {
        corpo += "F";
      } else {
        corpo += "O";
      }
    }
    return corpo;
  }

 private:
  std::vector<std::int64_t> pedidos_;
  std::int32_t documento_;
};

// "R1-15 F3 O2 -1" → "R1 R2 … R15 F F F O O -".
inline std::string Tokens(const std::string& resumo) {
  std::string saida;
  std::size_t i = 0;
  while (i < resumo.size()) {
    const auto fim = resumo.find(' ', i);
    const auto parte = resumo.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
    i = fim == std::string::npos ? resumo.size() : fim + 1;
    const char tipo = parte[0];
    auto adiciona = [&](const std::string& t) { saida += (saida.empty() ? "" : " ") + t; };
    if (tipo == 'R') {
      const auto traco = parte.find('-');
      const int de = std::stoi(parte.substr(1, traco - 1));
      const int ate = traco == std::string::npos ? de : std::stoi(parte.substr(traco + 1));
      for (int r = de; r <= ate; ++r) adiciona("R" + std::to_string(r));
    } else {
      for (int k = 0; k < std::stoi(parte.substr(1)); ++k) adiciona(std::string(1, tipo));
    }
  }
  return saida;
}

}  // namespace zumar::teste
