#include "finance/modalities/ChavePix.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/CheckDocument.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

constexpr int kTelefone = 0;
constexpr int kEmail = 1;
constexpr int kCpfCnpj = 2;
constexpr int kDadosBancarios = 4;
constexpr char kBackspace = 8;

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

Mensagem Indisponivel(std::string texto) {
  return Mensagem{std::move(texto), Icone::Informacao, ".:: Opção Não Disponível ::.", ""};
}

}  // namespace

const TipoChavePix* TipoChavePorIndice(int indice) {
  for (const auto& tipo : kTiposChavePix) {
    if (tipo.indice == indice) return &tipo;
  }
  return nullptr;
}

const TipoChavePix* TipoChavePorCodigo(std::string_view codigo) {
  for (const auto& tipo : kTiposChavePix) {
    if (tipo.codigo == codigo) return &tipo;
  }
  return nullptr;
}

int TamanhoMaximoChavePix(int indice) {
  const TipoChavePix* tipo = TipoChavePorIndice(indice);
  return tipo == nullptr ? 36 : tipo->tamanho_maximo;
}

TeclaChavePix TeclaChave(int indice, std::string_view texto_atual, char tecla) {
  TeclaChavePix resultado;
  resultado.texto = std::string(texto_atual);
  if ((indice == kTelefone || indice == kCpfCnpj) && !Digito(tecla) && tecla != kBackspace) {
    resultado.aceita = false;
  }
  // Runs also for a discarded key and for backspace.
  if (indice == kTelefone && texto_atual.size() == 1 && Digito(texto_atual[0])) {
    resultado.texto = "+55" + std::string(texto_atual);
  }
  return resultado;
}

Verificacao VerificaSaidaChavePix(int indice, std::string& chave) {
  const std::string aparada = Trim(chave);
  if (indice == kEmail && !aparada.empty() && chave.find('@') == std::string::npos) {
    return Mensagem{std::string(kChaveEmailIncorreta), Icone::Erro, "", ""};
  }
  if (indice == kCpfCnpj) {
    if (Verificacao recusa = VerificaChaveCpfCnpj(aparada)) return recusa;
  }
  chave = UpperCase(chave);
  return std::nullopt;
}

Verificacao VerificaChaveCpfCnpj(std::string_view chave) {
  const std::string aparada = Trim(chave);
  if (aparada.empty()) return std::nullopt;
  const std::size_t tamanho = Utf8Length(aparada);
  if (tamanho != 11 && tamanho != 14) {
    return Mensagem{std::string(kChaveCpfCnpjTamanho), Icone::Erro, "", ""};
  }
  // A key of the right length that is no CPF or CNPJ would be refused by the
  // bank when the payment is sent, long after the payable was closed.
  if (tamanho == 11 ? !ValidaCPF(aparada) : !ValidaCNPJ(aparada)) {
    return Mensagem{std::string(kChaveCpfCnpjDigito), Icone::Erro, "", ""};
  }
  return std::nullopt;
}

Verificacao VerificaSaidaChavePixPorCodigo(std::string_view tipo_chave, std::string& chave) {
  const TipoChavePix* tipo = TipoChavePorCodigo(tipo_chave);
  return VerificaSaidaChavePix(tipo == nullptr ? -1 : tipo->indice, chave);
}

Verificacao VerificaPixBanrisul(int banco, std::string_view modalidade, bool camara_pix,
                                int indice_tipo, std::string_view chave) {
  if (banco != 41) return std::nullopt;
  if (camara_pix && modalidade != "45") {
    return Indisponivel(
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
  }
  if (modalidade == "45" && TipoChavePorIndice(indice_tipo) == nullptr) {
    return Indisponivel(
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"Tipo PIX\" prenchido! Por favor verifique");
  }
  if (modalidade == "45" && indice_tipo != kDadosBancarios && Trim(chave).empty()) {
    return Indisponivel(
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"CHAVE PIX\" prenchido! Por favor verifique");
  }
  return std::nullopt;
}

}  // namespace zumar
