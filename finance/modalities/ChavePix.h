#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "finance/modalities/Mensagem.h"

// PIX keys of the modality record: the key types with their stored codes and
// lengths, the rules applied while a key is typed and when its memo is left,
// and the Banrisul PIX checks of the dialog's save. Nothing here throws.

namespace zumar {

struct TipoChavePix {
  int indice;                // item of the key-type group
  std::string_view legenda;  // caption
  std::string_view codigo;   // TIPO_CHAVE
  int tamanho_maximo;        // memo length while typing
};

inline constexpr TipoChavePix kTiposChavePix[] = {
    {0, "Telefone", "01", 14},        {1, "E-mail", "02", 77},          {2, "CPF/CNPJ", "03", 14},
    {3, "Chave Aleatória", "04", 36}, {4, "Dados Bancários", "05", 36},  // Banrisul only
};

// The type of an item index or of a stored code; nullptr when none.
const TipoChavePix* TipoChavePorIndice(int indice);
const TipoChavePix* TipoChavePorCodigo(std::string_view codigo);

// Maximum key length for a type; 36 when no type is chosen (index -1).
int TamanhoMaximoChavePix(int indice);

// A key press in the key memo. Telefone (0) and CPF/CNPJ (2) accept only the
// digits and backspace (character 8); Telefone also a "+" that starts the
// key. For Telefone, a memo holding exactly one digit becomes "+55" and that
// digit before the key acts, so the number typed with its area code ends up
// as "+55" and eleven digits; a "5" followed by "5" is the country code being
// typed and is left alone, so "55" or "+55" typed by the person is kept once.
struct TeclaChavePix {
  bool aceita = true;  // false: the key is discarded
  std::string texto;   // the memo's text before the key acts
};
TeclaChavePix TeclaChave(int indice, std::string_view texto_atual, char tecla);

// Leaving the key memo: an e-mail key without "@" or not of the form
// name@domain.tld, a CPF/CNPJ key of other than 11 or 14 characters (blanks
// around not counted) and one of 11 or 14 whose CPF or CNPJ check digits are
// wrong, a telephone that is not "+55" with the area code and 8 or 9 digits,
// a random key that is not a UUID and any key longer than its type allows are
// refused, never cut; an empty key passes. The key to keep is returned in
// upper case in `chave`, a telephone in its "+55…" form.
Verificacao VerificaSaidaChavePix(int indice, std::string& chave);
// The same by the stored code of TIPO_CHAVE ("02", "03"…), as the save uses it.
Verificacao VerificaSaidaChavePixPorCodigo(std::string_view tipo_chave, std::string& chave);

inline constexpr std::string_view kChaveEmailIncorreta =
    "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
inline constexpr std::string_view kChaveCpfCnpjTamanho =
    "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
inline constexpr std::string_view kChaveTelefoneInvalida =
    "Chave PIX do tipo Telefone inválida! Informe +55, o DDD e o número.";
inline constexpr std::string_view kChaveCpfCnpjDigito =
    "Tipo Chave CPF/CNPJ com dígito verificador inválido!\r\nFavor verificar.";

// The key of a CPF/CNPJ key type: refused when it has not 11 or 14
// characters (blanks around not counted) or when its check digits are wrong
// (11 characters as a CPF, 14 as a CNPJ). An empty key passes; the callers
// decide whether one is required.
Verificacao VerificaChaveCpfCnpj(std::string_view chave);

// "Chave PIX do tipo <caption> inválida!"
std::string ChavePixInvalida(const TipoChavePix& tipo);

// A telephone key as stored: "+55", the area code and the number (10 or 11
// digits), from what was typed with or without the country code; nothing
// when it is no Brazilian telephone.
std::optional<std::string> TelefonePix(std::string_view chave);

// An e-mail key: one "@", a name before it and a domain with a dot after it,
// no blanks.
bool EmailPix(std::string_view chave);

// A random key: a UUID in its 36-character form (8-4-4-4-12 hexadecimal
// digits).
bool ChaveAleatoriaPix(std::string_view chave);

// Banrisul's checks before its modality is saved. `camara_pix` is whether the
// clearing-chamber group has "PIX" (009) chosen; `indice_tipo` the chosen key
// type (-1 for none); `chave` the key memo's text.
Verificacao VerificaPixBanrisul(int banco, std::string_view modalidade, bool camara_pix,
                                int indice_tipo, std::string_view chave);

}  // namespace zumar
