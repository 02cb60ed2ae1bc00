#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/Mensagem.h"
#include "finance/modalities/Registro.h"
#include "platform/base/TDateTime.h"

// Bills and taxes paid by bar code (FEBRABAN collection layout): the 44-digit
// code, its typed line of four blocks of 12 digits, the value and the due
// date it carries. The third digit (value identifier) chooses the modulus of
// every check digit: 6 or 7 modulo 10, anything else modulo 11.
//
// Refusals come back as Mensagem; nothing here throws.

namespace zumar {

struct TCodBarFEBRABAN {
  std::string codigoBarra;
  std::string linhaDigitavelBloco1;
  std::string linhaDigitavelBloco2;
  std::string linhaDigitavelBloco3;
  std::string linhaDigitavelBloco4;
  TDateTime DataVencimento;  // 0 when the code carries none
  double Valor = 0.0;

  std::string LinhaDigitavel() const {
    return linhaDigitavelBloco1 + linhaDigitavelBloco2 + linhaDigitavelBloco3 +
           linhaDigitavelBloco4;
  }
};

// 10 or 11 by the third character of a code (or of block 1), the value
// identifier: 6 and 7 are modulo 10, 8 and 9 modulo 11; 0 for any other.
int ModuloCodigoFebraban(std::string_view codigo);

// The due date in the free field (characters 20-27, or 24-31 for segment 6)
// when it is a real date not earlier than the payable's issue date.
std::optional<TDateTime> VencimentoFebraban(std::string_view codigo, TDateTime data_emissao);

// True when a 44-character code carries a usable due date.
bool CodBarTemVencimento(std::string_view codigo, TDateTime data_emissao);

// Fills `dados` from a 44-digit code. Refuses a code that is not 44
// characters long ("Atenção! Quantidade de dígitos do Código de Barra
// Incorreta!"), one of 44 characters with a character other than a digit (the
// integer conversion's message naming the first such character, "'X' não é um
// valor inteiro válido") and a wrong general check digit ("Atenção! Dígito
// Verificador não confere!"); `dados` is then left empty.
Verificacao DecodificaCodBarFEBRABAN(std::string_view codigo, TDateTime data_emissao,
                                     TCodBarFEBRABAN& dados);

// The bills-and-taxes tab of a paying bank: its edits, and where the focus
// goes after each block message.
struct TabFebraban {
  int banco;
  std::string_view edit_codigo;
  std::array<std::string_view, 4> edits_blocos;
  std::string_view edit_vencimento;
  // Banrisul and Sofisa send the focus to the bar-code edit ("block 1 first")
  // and to block 1 (check digit); the others keep it in the block left.
  bool foco_nos_primeiros;
};

// The tab of a paying bank, or nullptr for a bank without one.
const TabFebraban* TabCodigoFebraban(int banco);

struct SaidaFebraban {
  Verificacao mensagem;
  // Present when the code was read: everything the record receives.
  std::optional<TCodBarFEBRABAN> dados;
  // The due-date edit is read-only exactly when the code gave a due date.
  bool vencimento_somente_leitura = false;
};

// Leaving the bar-code edit of a bills-and-taxes tab: nothing for an empty
// text; otherwise the decoding (or its refusal).
SaidaFebraban SaidaCodigoFebraban(std::string_view codigo, TDateTime data_emissao);

struct EntradaBlocoFebraban {
  int banco = 0;
  TipoLayout tipo = TipoLayout::LinhaDigitavel;
  std::array<std::string, 4> blocos;
  int indice = 0;  // the block being left, 0..3
  TDateTime data_emissao;
};

// Leaving a block edit in typed-line mode: checks the block and, once the four
// blocks are complete, joins them into the bar code and decodes it. The joined
// code reaches the record only when the decoding accepts it.
SaidaFebraban SaidaBlocoFebraban(const EntradaBlocoFebraban& entrada);

// Writes a decoded code into the modality record: CODIGO_BARRA_BOLETO,
// LINHA_DIGITAVEL_BLOCO1..4, LINHA_DIGITAVEL_BOLETO, VALOR (and VALOR_DOCUMENTO
// for Santander) and DATA_VENCIMENTO_BOLETO when the code gave a due date.
void AplicaCodBarFEBRABAN(const TCodBarFEBRABAN& dados, int banco, CamposRegistro& registro);

}  // namespace zumar
