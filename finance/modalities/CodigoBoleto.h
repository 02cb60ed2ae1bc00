#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "finance/modalities/Mensagem.h"
#include "platform/base/TDateTime.h"

// The boleto (collection title) in its two written forms: the 44-digit bar
// code and the 47-digit typed line, and the checks that leaving a bank's
// bar-code edit makes, per paying bank and launch form.
//
// Errors: a character that is not a digit in a text that reaches the check
// digits throws EConvertError (framework/Rotinas/Rotinas.h), which the caller
// shows; every other refusal is returned as a Mensagem.

namespace zumar {

// The bar code of a typed line: characters 1-3, 4, 33, 34-47, 5-9, 11-20 and
// 22-31. Checks nothing; a shorter line gives a shorter result.
std::string ConverteLinhaDigitavel(std::string_view linha);

// The typed line of a 44-digit bar code, each field followed by its modulo-10
// digit; the reverse of ConverteLinhaDigitavel. Anything but 44 digits gives "".
std::string MontaLinhaDigitavel(std::string_view codigo_barras);

// The value of a 44-digit bar code: positions 10-19 as cents. Nothing when
// the text is not 44 digits.
std::optional<double> ValorCodigoBarrasBoleto(std::string_view codigo_barras);

// The due date of a 44-digit bar code from its factor (positions 6-9, days
// since 07/10/1997, restarting at 1000 after 9999). A factor of 0000 means no
// due date. Because the factor repeats every 9000 days, the date nearest to
// `referencia` (normally today) is taken.
std::optional<TDateTime> VencimentoCodigoBarrasBoleto(std::string_view codigo_barras,
                                                      TDateTime referencia);

enum class TipoLayout { CodigoBarra = 0, LinhaDigitavel = 1 };

// Which launch forms of a paying bank have their bar code checked when its
// bar-code edit is left, and the edits involved.
struct RegraCodigoBarrasBanco {
  int banco;
  // Bradesco has two tabs chosen by the bank's electronic-payment layout; the
  // rule applies to the one named ("" for every other bank).
  std::string_view leiaute;                     // "" any, "ANTIGO" not "CNAB 240", "CNAB 240"
  std::array<std::string_view, 5> modalidades;  // codes checked, exactly
  std::string_view modalidades_texto;           // or: codes found inside this text
  std::string_view edit_codigo;                 // the bar-code edit that keeps the focus
  std::string_view edit_banco_fornecedor;       // guard: required supplier bank ("" none)
};

// The rule of a paying bank (Bradesco by its layout), or nullptr for a bank
// without a collection-title tab, where the exit checks nothing.
const RegraCodigoBarrasBanco* RegraCodigoBarras(int banco, std::string_view leiaute_pagfor);

struct EntradaCodigoBarras {
  int banco = 0;
  std::string leiaute_pagfor;
  std::string modalidade;  // MODALIDADE_PAGAMENTO
  TipoLayout tipo = TipoLayout::CodigoBarra;
  std::string texto;                   // the bar-code edit
  std::string banco_fornecedor_texto;  // the supplier-bank edit (guarded tabs)
};

struct SaidaCodigoBarras {
  Verificacao mensagem;
  // Santander keeps the bar code of what was typed in CODIGO_BARRA_BOLETO.
  std::optional<std::string> codigo_barra_boleto;
  // A typed line is decoded as soon as the edit is left.
  bool decodificar = false;
};

// Leaving a bank's bar-code edit. A text of the wrong length is refused
// ("Quantidade de dígitos … Incorreta!"), shorter ones included: the check
// digits of a short text prove nothing. A typed line whose field digits pass
// is refused with the bar code's message when the bar code it converts into
// has a wrong general check digit.
SaidaCodigoBarras VerificaSaidaCodigoBarras(const EntradaCodigoBarras& entrada);

// Whether a launch form of the bank pays by a collection bar code: the forms
// whose bar-code edit is checked when it is left.
bool ExigeCodigoBarras(const RegraCodigoBarrasBanco& regra, std::string_view modalidade);

// A typed line or bar code as printed or pasted ("23790.33406 90000…"): its
// blanks, dots and hyphens dropped.
std::string SemSeparadores(std::string_view texto);

// Whether Enter in a bar-code edit decodes its text: not empty and not "!".
bool DeveDecodificar(std::string_view texto);

// The messages of the bar-code exits.
inline constexpr std::string_view kM1 =
    "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
inline constexpr std::string_view kM2 =
    "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
inline constexpr std::string_view kM3 =
    "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
inline constexpr std::string_view kM4 =
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
inline constexpr std::string_view kInformeBancoFornecedor =
    "Informe o banco do fornecedor/pagamento para continuar!";

}  // namespace zumar
