/*
 * Checks one edited column against a two-entry table of digit-only fields and returns either
 * nothing or an error message naming the field.
 */
#include "finance/modalities/ContaFornecedor.h"

#include <string>

#include "platform/base/Strings.h"

namespace zumar {
namespace {

struct CampoNumerico {
  std::string_view coluna;
  std::string_view nome;
};

constexpr CampoNumerico kCampos[] = {
    {"CODIGO_AGENCIA_FORNECEDOR", "Agência"},
    {"CONTA_CORRENTE_FORNECEDOR", "Conta Corrente"},
};

}  // namespace

Verificacao VerificaNumeroConta(std::string_view coluna, std::string_view texto,
                                std::string_view edit) {
  for (const CampoNumerico& c : kCampos) {
    if (c.coluna != coluna) continue;
    const std::string aparado = Trim(texto);
    // Blanks are trimmed in a copy before the test, so " 123 " passes and "12-3" is refused; the
    // caller's text is not changed.
    if (aparado.empty() || IsAllDigits(aparado)) return std::nullopt;
    return Mensagem{"Atenção! O campo " + std::string(c.nome) +
                        " do favorecido aceita somente números. Verifique!",
                    Icone::Erro, "", std::string(edit)};
  }
  return std::nullopt;
}

}  // namespace zumar
