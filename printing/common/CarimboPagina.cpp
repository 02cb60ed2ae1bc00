#include "printing/common/CarimboPagina.h"

#include <algorithm>

#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "printing/common/FormularioCertificado.h"

namespace zumar {
namespace {

std::string ComTag(std::string_view palavra, const std::string& tag, std::string_view resto) {
  std::string linha(palavra);
  linha += ' ';
  if (!tag.empty()) linha += tag + ' ';
  linha += resto;
  return linha;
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
  TQuery q(kDataBase);
  q.SQL.Add(ComTag("UPDATE", tag_update_, "ZUMAR_PCP.LOTE_ENTRADA"));
  q.SQL.Add("   SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,");
  q.SQL.Add("       NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO");
  q.SQL.Add(ComTag(" WHERE ID_LOTE_ENTRADA IN (SELECT", tag_select_, "LE.ID_LOTE_ENTRADA"));
  q.SQL.Add("              FROM ZUMAR_FIS.EMPRESA E,");
  q.SQL.Add("                   ZUMAR_VEN.PEDIDO P,");
  q.SQL.Add("                   ZUMAR_VEN.ITEM_PEDIDO IP,");
  q.SQL.Add("                   ZUMAR_VEN.ITEM_PEDIDO_LOTE IPL,");
  q.SQL.Add("                   ZUMAR_PCP.LOTE_ENTRADA LE");
  q.SQL.Add("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA");
  q.SQL.Add("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO");
  q.SQL.Add("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO");
  q.SQL.Add("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE");
  q.SQL.Add("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF");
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
