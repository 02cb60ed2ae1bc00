#include "printing/common/CarimboPagina.h"

#include <algorithm>

#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"

namespace zumar {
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
  TQuery q(kDataBase);
  q.SQL.Add(ComTag("UPDATE", tag_update_, "ZUMAR_PCP.LOTE_ENTRADA"));
  q.SQL.Add("   SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,");
  q.SQL.Add("       NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO");
  q.SQL.Add(ComTag(" WHERE ID_LOTE_ENTRADA IN (SELECT", tag_select_, "LE.ID_LOTE_ENTRADA"));
  JuncaoLotesEntrada(q);
  // One condition per gathered row.
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    const auto n = std::to_string(i);
    q.SQL.Add(std::string(i == 0 ? "               AND (" : "                 OR ") +
              "(IP.SEQUENCIAL_PEDIDO = :PEDIDO_" + n + " AND IP.SEQUENCIAL_PRODUTO = :PRODUTO_" +
              n + ")" + (i + 1 == linhas_.size() ? "))" : ""));
  }
  q.ParamByName("TIPO_DOCUMENTO").SetAsString(tipo_documento_);
  q.ParamByName("NUMERO_DOCUMENTO").SetAsInteger(form_.NumeroCertificado);
  for (std::size_t i = 0; i < linhas_.size(); ++i) {
    const auto n = std::to_string(i);
    q.ParamByName("PEDIDO_" + n).SetAsInteger(linhas_[i].first);
    q.ParamByName("PRODUTO_" + n).SetAsInteger(linhas_[i].second);
  }
  q.ExecSQL();
  linhas_.clear();
}

}  // namespace zumar
