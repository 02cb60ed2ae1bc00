#include "printing/common/CarimboPagina.h"

#include <algorithm>
#include <map>

#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"

namespace zumar {
namespace {

// An order's products are listed in slots of this many, the last product
// repeated in the free ones: pages of 14 or 18 rows, and the short last page,
// give a handful of texts, each prepared once, not one text per page.
constexpr std::size_t kProdutosPorBloco = 8;

std::size_t Vagas(std::size_t produtos) {
  return (produtos + kProdutosPorBloco - 1) / kProdutosPorBloco * kProdutosPorBloco;
}

}  // namespace

CarimboPagina::CarimboPagina(TF_CertificadoInspecao& form, std::string_view tipo_documento,
                             TagsCarimbo tags)
    : form_(form),
      tipo_documento_(tipo_documento),
      tag_select_(tags.select),
      tag_update_(tags.update) {}

void CarimboPagina::Linha() {
  const std::pair<int, int> linha{ColunaInteger(*form_.Q_Relatorio, "SEQUENCIAL_PEDIDO"),
                                  ColunaInteger(*form_.Q_Relatorio, "SEQUENCIAL_PRODUTO")};
  if (std::find(linhas_.begin(), linhas_.end(), linha) == linhas_.end()) linhas_.push_back(linha);
}

void CarimboPagina::Carimba() {
  if (linhas_.empty()) return;
  // The page's products by order: a list of products per order is planned
  // and run as an index look-up per value, where one condition per row made
  // the engine plan each row apart.
  std::map<int, std::vector<int>> produtos_do_pedido;
  for (const auto& [pedido, produto] : linhas_) produtos_do_pedido[pedido].push_back(produto);

  TQuery q(kDataBase);
  q.SQL.Add(ComTag("UPDATE", tag_update_, "ZUMAR_PCP.LOTE_ENTRADA"));
  q.SQL.Add("   SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,");
  q.SQL.Add("       NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO");
  q.SQL.Add(ComTag(" WHERE ID_LOTE_ENTRADA IN (SELECT", tag_select_, "LE.ID_LOTE_ENTRADA"));
  JuncaoLotesEntrada(q);
  std::size_t i = 0;
  for (const auto& [pedido, produtos] : produtos_do_pedido) {
    const auto n = std::to_string(i);
    std::string lista;
    for (std::size_t p = 0; p < Vagas(produtos.size()); ++p)
      lista += (p == 0 ? ":PRODUTO_" : ", :PRODUTO_") + n + "_" + std::to_string(p);
    q.SQL.Add(std::string(i == 0 ? "               AND (" : "                 OR ") +
              "(IP.SEQUENCIAL_PEDIDO = :PEDIDO_" + n + " AND IP.SEQUENCIAL_PRODUTO IN (" + lista +
              "))" + (i + 1 == produtos_do_pedido.size() ? "))" : ""));
    ++i;
  }
  q.ParamByName("TIPO_DOCUMENTO").SetAsString(tipo_documento_);
  q.ParamByName("NUMERO_DOCUMENTO").SetAsInteger(form_.NumeroCertificado);
  i = 0;
  for (const auto& [pedido, produtos] : produtos_do_pedido) {
    const auto n = std::to_string(i);
    q.ParamByName("PEDIDO_" + n).SetAsInteger(pedido);
    for (std::size_t p = 0; p < Vagas(produtos.size()); ++p)
      q.ParamByName("PRODUTO_" + n + "_" + std::to_string(p))
          .SetAsInteger(produtos[std::min(p, produtos.size() - 1)]);
    ++i;
  }
  q.ExecSQL();
  linhas_.clear();
}

}  // namespace zumar
