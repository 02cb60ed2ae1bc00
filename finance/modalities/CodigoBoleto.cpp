/*
 * Turns a boleto's 47-digit typed line into its 44-digit bar code and back, reads value and due
 * date from the bar code, and decides what happens when a bank's bar-code edit is left. The exit
 * strips separators, looks up the bank's row in kRegras, and checks the text only for launch forms
 * that row lists. A typed line is first checked by its own digits and then converted, so that both
 * written forms end at the same bar-code check. The functions share no state beyond the constant
 * rule table.
 */
#include "finance/modalities/CodigoBoleto.h"

#include <cmath>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

using M = std::array<std::string_view, 5>;

// One row per paying bank with a collection-title tab.
constexpr RegraCodigoBarrasBanco kRegras[] = {
    {1, "", M{"30", "31"}, "", "edtCodBarBB", ""},
    {33, "", M{"11", "30", "31"}, "", "edtCodBarSantander", ""},
    {41, "", M{}, "30, 31", "edtBanrisulCodBarraTT", "edtBanrisulBancoFornecedorTT"},
    {237, "ANTIGO", M{"31"}, "", "ed_Codigo_Barra", ""},
    {237, "CNAB 240", M{"19", "30", "31"}, "", "edtCodBarBradesco", ""},
    {341, "", M{"13", "19", "28", "30", "31"}, "", "edtCodBarItau", ""},
    {356, "", M{"30", "31"}, "", "edtCodBarReal", ""},
    {399, "", M{"31"}, "", "edtCodBarHSBC", ""},
    {409, "", M{"30", "31"}, "", "edtCodBarUnb", ""},
    {422, "", M{}, "CAB, COB", "edtSafraCodBarraTT", "edtSafraBancoFornecedorTT"},
    {637, "", M{}, "30, 31", "edtSofisaCodBarraTT", "edtSofisaBancoFornecedorTT"},
    {745, "", M{"081"}, "", "edtCodBarCtb", ""},
    {756, "", M{}, "30, 31", "EdtCodBarraSicoob", "DBEdtCodBancoFornSicoob"},
};

// A row with modalidades_texto is matched by substring search, the others by exact comparison. The
// empty modality is ruled out first because find("") succeeds at position 0 and would match such a
// row.
bool ModalidadeVerificada(const RegraCodigoBarrasBanco& regra, std::string_view modalidade) {
  if (!regra.modalidades_texto.empty()) {
    return !modalidade.empty() &&
           regra.modalidades_texto.find(modalidade) != std::string_view::npos;
  }
  for (const auto codigo : regra.modalidades) {
    // Unused places of the five-item array are empty views; without the empty test, a record with
    // no modality would match them.
    if (!codigo.empty() && codigo == modalidade) return true;
  }
  return false;
}

bool SoDigitos(std::string_view texto, std::size_t tamanho) {
  return texto.size() == tamanho && IsAllDigits(texto);
}

// FEBRABAN's factor base, and the cycle after which the factor restarts.
constexpr int kCicloFator = 9000;

}  // namespace

// Utf8Copy counts from 1. Characters 10, 21 and 32, the digits closing the three fields, are left
// out, and character 33 moves up to fifth place: 3+1+1+14+5+10+10 = 44.
std::string ConverteLinhaDigitavel(std::string_view linha) {
  return Utf8Copy(linha, 1, 3) + Utf8Copy(linha, 4, 1) + Utf8Copy(linha, 33, 1) +
         Utf8Copy(linha, 34, 14) + Utf8Copy(linha, 5, 5) + Utf8Copy(linha, 11, 10) +
         Utf8Copy(linha, 22, 10);
}

std::string MontaLinhaDigitavel(std::string_view codigo_barras) {
  if (!SoDigitos(codigo_barras, 44)) return {};
  const std::string c(codigo_barras);
  // The first field skips from offset 4 to 19: the general digit and the 14 digits of factor and
  // value go to the end of the line. With the three digits added, the lengths are 10+11+11+1+14 =
  // 47.
  const std::string campo1 = c.substr(0, 4) + c.substr(19, 5);
  const std::string campo2 = c.substr(24, 10);
  const std::string campo3 = c.substr(34, 10);
  auto dv = [](const std::string& campo) { return std::to_string(DigitoModulo(campo, 10)); };
  return campo1 + dv(campo1) + campo2 + dv(campo2) + campo3 + dv(campo3) + c.substr(4, 1) +
         c.substr(5, 14);
}

std::optional<double> ValorCodigoBarrasBoleto(std::string_view codigo_barras) {
  if (!SoDigitos(codigo_barras, 44)) return std::nullopt;
  // Ten digits can exceed a 32-bit int, hence stoll. "0000012345" gives 123.45.
  return static_cast<double>(std::stoll(std::string(codigo_barras.substr(9, 10)))) / 100.0;
}

std::optional<TDateTime> VencimentoCodigoBarrasBoleto(std::string_view codigo_barras,
                                                      TDateTime referencia) {
  if (!SoDigitos(codigo_barras, 44)) return std::nullopt;
  const int fator = std::stoi(std::string(codigo_barras.substr(5, 4)));
  if (fator == 0) return std::nullopt;
  const TDateTime base = EncodeDate(1997, 10, 7);
  // Candidates base + fator + k·9000; the one nearest the reference wins.
  const double dias_ref = DateOf(referencia) - base;
  // Factor 1000 with a reference of 01/06/2025, 10099 days after the base: (10099-1000)/9000
  // rounds to 1, giving day 10000, 22/02/2025. The max below keeps an early reference from
  // yielding a date before base + factor.
  const double k = std::round((dias_ref - fator) / kCicloFator);
  const double dias = fator + std::max(0.0, k) * kCicloFator;
  return base + dias;
}

const RegraCodigoBarrasBanco* RegraCodigoBarras(int banco, std::string_view leiaute_pagfor) {
  for (const auto& regra : kRegras) {
    if (regra.banco != banco) continue;
    if (regra.leiaute.empty()) return &regra;
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    // Both sides are booleans, so any layout other than "CNAB 240", an empty one included, selects
    // the "ANTIGO" row.
    if ((regra.leiaute == "CNAB 240") == cnab240) return &regra;
  }
  return nullptr;
}

bool ExigeCodigoBarras(const RegraCodigoBarrasBanco& regra, std::string_view modalidade) {
  return ModalidadeVerificada(regra, modalidade);
}

std::string SemSeparadores(std::string_view texto) {
  std::string limpo;
  for (const char c : texto)
    if (c != ' ' && c != '.' && c != '-' && c != '\t' && c != '\r' && c != '\n') limpo += c;
  return limpo;
}

bool DeveDecodificar(std::string_view texto) {
  return !texto.empty() && texto != "!";
}

SaidaCodigoBarras VerificaSaidaCodigoBarras(const EntradaCodigoBarras& entrada_digitada) {
  SaidaCodigoBarras saida;
  // The printed line's separators are no part of the code.
  EntradaCodigoBarras entrada = entrada_digitada;
  // Must precede every length count: "23790.33406" has 11 characters but only 10 digits.
  entrada.texto = SemSeparadores(entrada.texto);
  const RegraCodigoBarrasBanco* regra = RegraCodigoBarras(entrada.banco, entrada.leiaute_pagfor);
  if (regra == nullptr) return saida;

  // This guard comes before the modality test, so on tabs with a supplier-bank edit it applies to
  // every launch form, though only once a code was typed.
  if (!regra->edit_banco_fornecedor.empty() &&
      TiraBrancos(entrada.banco_fornecedor_texto).empty() && !TiraBrancos(entrada.texto).empty()) {
    saida.mensagem = Mensagem{std::string(kInformeBancoFornecedor), Icone::Aviso,
                              ".:: Advertência ::.", std::string(regra->edit_banco_fornecedor)};
    return saida;
  }

  if (ModalidadeVerificada(*regra, entrada.modalidade) && !entrada.texto.empty()) {
    const std::size_t tamanho = Utf8Length(entrada.texto);
    std::string_view erro;
    if (entrada.tipo == TipoLayout::LinhaDigitavel) {
      // Length is tested first, so the digit checks and the conversion only see a text of full
      // length.
      if (tamanho != 47) {
        erro = kM1;
      } else if (!ValidaLinhaDigitavel(entrada.texto)) {
        erro = kM2;
      } else if (!ValidaCodigoBarras(ConverteLinhaDigitavel(entrada.texto))) {
        // The line's own digits leave the general digit and the value
        // unchecked: a line whose value was retyped passes them, so the bar
        // code it stands for is checked as a scanned one would be.
        erro = kM4;
      }
    } else {
      if (tamanho != 44) {
        erro = kM3;
      } else if (!ValidaCodigoBarras(entrada.texto)) {
        erro = kM4;
      }
    }
    if (!erro.empty()) {
      saida.mensagem =
          Mensagem{std::string(erro), Icone::Erro, "", std::string(regra->edit_codigo)};
      return saida;
    }
    // Reached only after the checks above passed; otherwise codigo_barra_boleto stays without a
    // value. Either written form ends up stored as a bar code.
    if (entrada.banco == 33) {
      saida.codigo_barra_boleto = entrada.tipo == TipoLayout::LinhaDigitavel
                                      ? ConverteLinhaDigitavel(entrada.texto)
                                      : entrada.texto;
    }
  }
  // The Citibank edit trims its text before deciding.
  const std::string texto = entrada.banco == 745 ? TiraBrancos(entrada.texto) : entrada.texto;
  // Does not depend on the modality: a typed line in a launch form the rule does not list asks for
  // decoding too.
  saida.decodificar = entrada.tipo == TipoLayout::LinhaDigitavel && DeveDecodificar(texto);
  return saida;
}

}  // namespace zumar
