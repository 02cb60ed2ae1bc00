/*
 * Fills a record's columns by cutting a bar code at the positions a bank's layout gives, and
 * formats values for the field grid. SetarCodBarraBoleto does its checks first: a refused column
 * or a text too short returns a message with the record untouched. After that it clears the target
 * columns and writes the slices in order.
 */
#include "finance/modalities/LayoutBoleto.h"

#include "finance/modalities/CamposCodigoBarras.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Convert.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"

namespace zumar {

// The result is never empty: a missing number gives "0" and an empty text one blank.
std::string TextoCampoGrid(const Variant& valor, bool numerico) {
  if (numerico) return valor.IsNullOrEmpty() ? "0" : FormatFloat("0.##", valor.AsFloat());
  const std::string texto = valor.AsString();
  return texto.empty() ? " " : texto;
}

Verificacao SetarCodBarraBoleto(std::string_view texto, std::vector<CampoLayout> layout,
                                CamposRegistro& registro) {
  // Nothing to cut counts as success and leaves the old values.
  if (texto.empty() || texto == "!" || layout.empty()) return std::nullopt;
  // A stored layout naming a column outside the bar-code data is refused
  // before anything is written.
  for (const auto& campo : layout)
    if (!CampoCodigoBarrasPermitido(campo.nome_campo))
      return Mensagem{"Atenção! O campo " + campo.nome_campo +
                          " não pode ser preenchido pelo código de barras. Verifique a "
                          "configuração do banco!",
                      Icone::Erro, "", ""};
  std::stable_sort(layout.begin(), layout.end(),
                   [](const CampoLayout& a, const CampoLayout& b) { return a.ordem < b.ordem; });

  int posicao_maxima = 0;
  for (const auto& campo : layout) {
    // Positions count from 1: a field at 10 with size 5 ends at 14.
    posicao_maxima = std::max(posicao_maxima, campo.posicao + campo.tamanho - 1);
  }
  const auto tamanho = static_cast<int>(Utf8Length(texto));
  if (tamanho < posicao_maxima) {
    return Mensagem{
        "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
        "parametrização desse banco!\rExistem campos parametrizados que vão até a "
        "posição " +
            std::to_string(posicao_maxima) + " e o código de barras informado possui apenas " +
            std::to_string(tamanho) + " posições.",
        Icone::Erro, "", ""};
  }

  // Clearing first lets a null mean that no slice is written yet, so old contents are never joined
  // to new ones.
  for (const auto& campo : layout) registro.Define(campo.nome_campo, Variant::Null());
  for (const auto& campo : layout) {
    const std::string fatia = Utf8Copy(texto, campo.posicao, campo.tamanho);
    const Variant atual = registro.Valor(campo.nome_campo);
    // The first slice is stored directly; for VALOR_DOCUMENTO "0000012345" becomes 123.45.
    if (atual.IsNull()) {
      if (campo.nome_campo == "VALOR_DOCUMENTO") {
        // Ten digits of cents overflow a 32-bit integer from 21.474.836,48 on.
        registro.Define(campo.nome_campo, Variant(static_cast<double>(StrToInt64(fatia)) / 100.0));
      } else {
        registro.Define(campo.nome_campo, Variant(fatia));
      }
    } else {
      // A column named by several layout rows gets their slices joined by ordem: "12" then "345"
      // gives "12345".
      const std::string anterior = registro.Numerico(campo.nome_campo)
                                       ? FormatFloat("0.##", atual.AsFloat())
                                       : atual.AsString();
      registro.Define(campo.nome_campo, Variant(anterior + fatia));
    }
  }
  return std::nullopt;
}

}  // namespace zumar
