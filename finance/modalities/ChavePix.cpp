#include "finance/modalities/ChavePix.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/CheckDocument.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

constexpr int kTelefone = 0;
constexpr int kEmail = 1;
constexpr int kCpfCnpj = 2;
constexpr int kAleatoria = 3;
constexpr int kDadosBancarios = 4;
constexpr char kBackspace = 8;

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

bool Hexadecimal(char c) {
  return Digito(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

Mensagem ErroChave(std::string_view texto) {
  return Mensagem{std::string(texto), Icone::Erro, "", ""};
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
  const bool mais = indice == kTelefone && tecla == '+' && texto_atual.empty();
  if ((indice == kTelefone || indice == kCpfCnpj) && !Digito(tecla) && tecla != kBackspace &&
      !mais) {
    resultado.aceita = false;
  }
  // Runs also for a discarded key and for backspace. A "55" typed by the
  // person is the country code itself: prefixing it would make the number
  // someone else's.
  const bool codigo_pais = texto_atual == "5" && tecla == '5';
  if (indice == kTelefone && texto_atual.size() == 1 && Digito(texto_atual[0]) && !codigo_pais) {
    resultado.texto = "+55" + std::string(texto_atual);
  }
  return resultado;
}

std::string ChavePixInvalida(const TipoChavePix& tipo) {
  return "Chave PIX do tipo " + std::string(tipo.legenda) + " inválida!";
}

std::optional<std::string> TelefonePix(std::string_view chave) {
  const std::string aparada = Trim(chave);
  const bool mais = !aparada.empty() && aparada[0] == '+';
  std::string digitos;
  for (std::size_t i = mais ? 1 : 0; i < aparada.size(); ++i) {
    const char c = aparada[i];
    if (Digito(c)) {
      digitos += c;
    } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
      return std::nullopt;
    }
  }
  // Without the country code: the area code and the number.
  if (!mais && (digitos.size() == 10 || digitos.size() == 11)) digitos = "55" + digitos;
  if ((digitos.size() != 12 && digitos.size() != 13) || digitos.rfind("55", 0) != 0 ||
      digitos[2] == '0') {
    return std::nullopt;
  }
  return "+" + digitos;
}

bool EmailPix(std::string_view chave) {
  const std::string aparada = Trim(chave);
  const std::size_t arroba = aparada.find('@');
  if (arroba == std::string::npos || arroba == 0 ||
      aparada.find('@', arroba + 1) != std::string::npos ||
      aparada.find(' ') != std::string::npos) {
    return false;
  }
  const std::string dominio = aparada.substr(arroba + 1);
  const std::size_t ponto = dominio.find('.');
  return ponto != std::string::npos && ponto > 0 && dominio.back() != '.' &&
         dominio.find("..") == std::string::npos;
}

bool ChaveAleatoriaPix(std::string_view chave) {
  const std::string aparada = Trim(chave);
  if (aparada.size() != 36) return false;
  for (std::size_t i = 0; i < aparada.size(); ++i) {
    const bool hifen = i == 8 || i == 13 || i == 18 || i == 23;
    if (hifen ? aparada[i] != '-' : !Hexadecimal(aparada[i])) return false;
  }
  return true;
}

Verificacao VerificaSaidaChavePix(int indice, std::string& chave) {
  const std::string aparada = Trim(chave);
  if (indice == kEmail && !aparada.empty() && chave.find('@') == std::string::npos) {
    return ErroChave(kChaveEmailIncorreta);
  }
  if (indice == kCpfCnpj) {
    if (Verificacao recusa = VerificaChaveCpfCnpj(aparada)) return recusa;
  }
  const TipoChavePix* tipo = TipoChavePorIndice(indice);
  if (tipo != nullptr && !aparada.empty()) {
    // A key is paid as it is: one that is cut, or not of its type's form,
    // pays nobody or somebody else.
    std::string inteira = aparada;
    if (indice == kTelefone) {
      const auto telefone = TelefonePix(aparada);
      if (!telefone) return ErroChave(kChaveTelefoneInvalida);
      inteira = *telefone;
    }
    const bool forma = indice == kEmail       ? EmailPix(aparada)
                       : indice == kAleatoria ? ChaveAleatoriaPix(aparada)
                                              : true;
    if (!forma || static_cast<int>(Utf8Length(inteira)) > tipo->tamanho_maximo)
      return ErroChave(ChavePixInvalida(*tipo));
    if (indice == kTelefone) chave = inteira;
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
