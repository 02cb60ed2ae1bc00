/*
 * Checks a tribute's period against the pattern of its label and its contributor against the CPF
 * and CNPJ check digits. PadraoExercicio supplies the pattern that VerificaExercicio works with.
 * Both checks return nullopt to accept and a Mensagem to refuse, and leave it to the caller to
 * name the control that gets the focus.
 */
#include "finance/modalities/Tributo.h"

#include "platform/base/CheckDocument.h"
#include "platform/base/Strings.h"
#include "platform/base/TDateTime.h"

namespace zumar {
namespace {

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

// The number made of the characters of `valor` where `padrao` holds `letra`;
// -1 when the pattern has no such letter.
int Parte(std::string_view padrao, std::string_view valor, char letra) {
  // Starts at -1 so that a missing letter differs from a part worth 0. With "MMAAAA" and "022024"
  // the letter M gives 0, then 2, and A ends at 2024. valor must be all digits and as long as
  // padrao.
  int numero = -1;
  for (std::size_t i = 0; i < padrao.size(); ++i) {
    if (padrao[i] != letra) continue;
    numero = (numero < 0 ? 0 : numero * 10) + (valor[i] - '0');
  }
  return numero;
}

}  // namespace

std::string PadraoExercicio(std::string_view rotulo) {
  const std::size_t abre = rotulo.find('(');
  if (abre == std::string_view::npos) return {};
  const std::size_t fecha = rotulo.find(')', abre);
  if (fecha == std::string_view::npos) return {};
  std::string padrao;
  for (const char c : rotulo.substr(abre + 1, fecha - abre - 1)) {
    // Any other character, as in "(R$)", means the parentheses hold no pattern.
    if (c == 'D' || c == 'M' || c == 'A')
      padrao += c;
    else if (c != '"' && c != ' ')
      return {};
  }
  return padrao;
}

Verificacao VerificaExercicio(std::string_view padrao, std::string_view exercicio) {
  const std::string valor = Trim(exercicio);
  if (padrao.empty() || valor.empty()) return std::nullopt;
  bool confere = valor.size() == padrao.size();
  for (std::size_t i = 0; confere && i < valor.size(); ++i) confere = Digito(valor[i]);
  if (confere) {
    const int dia = Parte(padrao, valor, 'D');
    const int mes = Parte(padrao, valor, 'M');
    const int ano = Parte(padrao, valor, 'A');
    if (ano >= 0 && (ano < 1900 || ano > 2999)) confere = false;
    if (mes >= 0 && (mes < 1 || mes > 12)) confere = false;
    // Without a year a 29 February is let through; without a month, 31 days.
    if (confere && dia >= 0) {
      // The month is absent or known to be 1 to 12 by now. 2000 stands in for a missing year
      // because it is a leap year: "2902" under "DDMM" gets 29 days and passes.
      const int dias = mes < 0 ? 31 : DaysInAMonth(ano < 0 ? 2000 : ano, mes);
      confere = dia >= 1 && dia <= dias;
    }
  }
  if (confere) return std::nullopt;
  return Mensagem{"Exercício inválido! Informe o período no formato " + std::string(padrao) + ".",
                  Icone::Erro, "", ""};
}

Verificacao VerificaContribuinte(std::string_view tipo, std::string_view identificacao) {
  const std::string id = Trim(identificacao);
  const std::string t = Trim(tipo);
  if (id.empty() || !(t.empty() || t == "1" || t == "2")) return std::nullopt;
  if ((id.size() == 11 && ValidaCPF(id)) || (id.size() == 14 && ValidaCNPJ(id)))
    return std::nullopt;
  return Mensagem{std::string(kContribuinteInvalido), Icone::Erro, "", ""};
}

}  // namespace zumar
