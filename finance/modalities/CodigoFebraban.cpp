/*
 * Reads the 44-digit bar code of bills and taxes, checks it, and writes its contents into the
 * modality record. The code arrives whole from the bar-code edit, or as four typed blocks that are
 * checked one at a time as each is left and joined once all are complete. Both paths end in
 * DecodificaCodBarFEBRABAN, which yields either a message or a filled TCodBarFEBRABAN.
 * AplicaCodBarFEBRABAN is a separate step that takes such a decoded result.
 */
#include "finance/modalities/CodigoFebraban.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Convert.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

constexpr TabFebraban kTabs[] = {
    {33,
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     false},
    {237,
     "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra",
     false},
    {756,
     "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     false},
    {637,
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     true},
    {41,
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     true},
};

constexpr std::string_view kQuantidadeIncorreta =
    "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
constexpr std::string_view kDigitoNaoConfere = "Atenção! Dígito Verificador não confere!";
// The text the system shows, misspelling included.
constexpr std::string_view kDigitoBlocoNaoConfere = "Atenção! Dígito Verificardo não confere!";
constexpr std::string_view kBloco12 =
    "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
constexpr std::string_view kBloco1Primeiro =
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor "
    "verifique.";

std::string DigitoBloco(std::string_view onze, int modulo) {
  return std::to_string(DigitoModulo(onze, modulo));
}

// The first character that is not a digit, as a whole UTF-8 character.
std::optional<std::string> PrimeiroNaoDigito(std::string_view codigo) {
  const auto tamanho = static_cast<std::ptrdiff_t>(Utf8Length(codigo));
  for (std::ptrdiff_t i = 1; i <= tamanho; ++i) {
    std::string caractere = Utf8Copy(codigo, i, 1);
    if (!IsAllDigits(caractere)) return caractere;
  }
  return std::nullopt;
}

}  // namespace

// Zero means that no modulus exists, and also covers a text too short to have a third character.
// Callers test for it before calling DigitoModulo.
int ModuloCodigoFebraban(std::string_view codigo) {
  if (codigo.size() < 3) return 0;
  switch (codigo[2]) {
    case '6':
    case '7':
      return 10;
    case '8':
    case '9':
      return 11;
    default:
      return 0;
  }
}

std::optional<TDateTime> VencimentoFebraban(std::string_view codigo, TDateTime data_emissao) {
  // The index into codigo counts from 0 but inicio counts from 1, as Utf8Copy does: a second
  // character of '6' moves the date four places on.
  const int inicio = codigo.size() >= 2 && codigo[1] == '6' ? 24 : 20;
  const std::string data = Utf8Copy(codigo, inicio, 8);
  // A code too short to hold the field gives fewer than eight characters and ends here. Having no
  // date is an ordinary result, not a refusal.
  if (data.size() != 8 || !IsAllDigits(data)) return std::nullopt;
  TDateTime vencimento;
  // The field is year, month, day and is turned round for the conversion: "20250310" becomes
  // "10/03/2025".
  if (!TryStrToDate(data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4),
                    vencimento)) {
    return std::nullopt;
  }
  // DateOf drops the time of day, so a bill due on the day of issue still counts.
  if (vencimento < DateOf(data_emissao)) return std::nullopt;
  return vencimento;
}

// Looks at length and date only. The check digit is not verified, so true does not mean that
// DecodificaCodBarFEBRABAN would accept the code.
bool CodBarTemVencimento(std::string_view codigo, TDateTime data_emissao) {
  return Utf8Length(codigo) == 44 && VencimentoFebraban(codigo, data_emissao).has_value();
}

Verificacao DecodificaCodBarFEBRABAN(std::string_view codigo, TDateTime data_emissao,
                                     TCodBarFEBRABAN& dados) {
  // Cleared before any check, so a refusal cannot leave the previous code's data in place. The new
  // values are gathered in `lido` and copied over only at the end.
  dados = TCodBarFEBRABAN{};
  // A code of any other length has no positions to read; short codes are
  // refused as well as long ones. Length counts characters, so that a letter
  // of two bytes is not taken for a wrong length.
  if (Utf8Length(codigo) != 44) {
    return Mensagem{std::string(kQuantidadeIncorreta), Icone::Erro, "", ""};
  }
  // A code of the right length with a letter in it is no counting mistake:
  // it is refused as the digit conversion refuses that character.
  if (const auto caractere = PrimeiroNaoDigito(codigo)) {
    return Mensagem{InvalidIntegerMessage(*caractere), Icone::Erro, "", ""};
  }
  // Only the identifiers with a modulus exist; another cannot be verified.
  const int modulo = ModuloCodigoFebraban(codigo);
  // The general check digit is the fourth character and is computed over the other 43. By now all
  // 44 characters are known to be digits, so byte offsets and character positions agree.
  const std::string sem_digito = std::string(codigo.substr(0, 3)) + std::string(codigo.substr(4));
  if (modulo == 0 || DigitoModulo(sem_digito, modulo) != codigo[3] - '0') {
    return Mensagem{std::string(kDigitoNaoConfere), Icone::Erro, "", ""};
  }
  TCodBarFEBRABAN lido;
  lido.codigoBarra = std::string(codigo);
  // Characters 5-15 hold the value in cents: "00000012345" gives 123.45. Eleven digits do not fit
  // a 32-bit integer.
  lido.Valor = static_cast<double>(StrToInt64Def(codigo.substr(4, 11), 0)) / 100.0;
  lido.DataVencimento = VencimentoFebraban(codigo, data_emissao).value_or(TDateTime(0));
  std::string* blocos[] = {&lido.linhaDigitavelBloco1, &lido.linhaDigitavelBloco2,
                           &lido.linhaDigitavelBloco3, &lido.linhaDigitavelBloco4};
  for (std::size_t i = 0; i < 4; ++i) {
    // The four blocks cut the code into consecutive runs of 11 digits, so block 3 takes characters
    // 23-33. The general digit stays inside block 1, and each block gains a twelfth character, its
    // own digit.
    const std::string onze(codigo.substr(i * 11, 11));
    *blocos[i] = onze + DigitoBloco(onze, modulo);
  }
  dados = lido;
  return std::nullopt;
}

const TabFebraban* TabCodigoFebraban(int banco) {
  for (const auto& tab : kTabs) {
    if (tab.banco == banco) return &tab;
  }
  return nullptr;
}

SaidaFebraban SaidaCodigoFebraban(std::string_view codigo, TDateTime data_emissao) {
  SaidaFebraban saida;
  if (codigo.empty()) return saida;
  TCodBarFEBRABAN dados;
  saida.mensagem = DecodificaCodBarFEBRABAN(codigo, data_emissao, dados);
  if (saida.mensagem) return saida;
  // DecodificaCodBarFEBRABAN stores 0 for a missing or unusable date, which leaves the due-date
  // edit open for typing.
  saida.vencimento_somente_leitura = dados.DataVencimento.value > 0;
  saida.dados = dados;
  return saida;
}

// The checks run from the block's own length, through block 1 and the last character, to the check
// digit; the first that fails sets the message and ends the exit. A result with neither message
// nor data means the block was accepted or ignored and there is nothing to decode yet.
SaidaFebraban SaidaBlocoFebraban(const EntradaBlocoFebraban& entrada) {
  SaidaFebraban saida;
  if (entrada.tipo != TipoLayout::LinhaDigitavel) return saida;
  // Keeps the index within the four blocks before it is used on the arrays below.
  if (entrada.indice < 0 || entrada.indice > 3) return saida;
  const auto indice = static_cast<std::size_t>(entrada.indice);
  const std::string& bloco = entrada.blocos[indice];
  if (bloco.empty()) return saida;

  const TabFebraban* tab = TabCodigoFebraban(entrada.banco);
  // Picks the edit that takes the focus: the one passed in for tabs with foco_nos_primeiros,
  // otherwise the block just left. The argument is evaluated before the call, so callers must test
  // tab for null themselves.
  auto foco = [&](std::string_view primeiros) -> std::string {
    if (tab == nullptr) return {};
    return std::string(tab->foco_nos_primeiros ? primeiros : tab->edits_blocos[indice]);
  };
  const std::string deixado = tab == nullptr ? "" : std::string(tab->edits_blocos[indice]);

  if (Utf8Length(bloco) != 12) {
    saida.mensagem = Mensagem{std::string(kBloco12), Icone::Aviso, "", deixado};
    return saida;
  }
  const std::string& bloco1 = entrada.blocos[0];
  // Every block's digit depends on the modulus chosen by block 1, so no other block can be checked
  // until block 1 has its 12 characters.
  if (Utf8Length(bloco1) < 12) {
    saida.mensagem = Mensagem{std::string(kBloco1Primeiro), Icone::Aviso, "",
                              foco(tab == nullptr ? "" : tab->edit_codigo)};
    return saida;
  }
  // The check digit is read as a number: anything else in its place is
  // refused as the digit conversion refuses it.
  const std::string ultimo = Utf8Copy(bloco, 12, 1);
  if (!IsAllDigits(ultimo)) {
    saida.mensagem = Mensagem{InvalidIntegerMessage(ultimo), Icone::Erro, "", deixado};
    return saida;
  }
  // Block 1's third character is the value identifier; one without a modulus
  // leaves no digit that could agree.
  const int modulo = ModuloCodigoFebraban(bloco1);
  // The zero test comes first and short-circuits, so DigitoModulo is never called without a
  // modulus. The digit is computed over the first 11 characters and compared with the twelfth.
  if (modulo == 0 || DigitoModulo(bloco.substr(0, 11), modulo) != ultimo[0] - '0') {
    saida.mensagem = Mensagem{std::string(kDigitoBlocoNaoConfere), Icone::Erro, "",
                              foco(tab == nullptr ? "" : tab->edits_blocos[0])};
    return saida;
  }
  std::size_t total = 0;
  for (const auto& b : entrada.blocos) total += Utf8Length(b);
  // Until the lengths add up to 4 × 12 = 48, the exit ends quietly and waits for the other blocks.
  if (total != 48) return saida;

  std::string codigo;
  // Dropping each block's twelfth character leaves 4 × 11 = 44 digits, the bar code itself.
  for (const auto& b : entrada.blocos) codigo += b.substr(0, 11);
  // Replaces the whole result, so a refusal of the joined code reaches the caller as this exit's
  // message. This is where the general check digit is tested; the block digits do not replace it.
  saida = SaidaCodigoFebraban(codigo, entrada.data_emissao);
  return saida;
}

void AplicaCodBarFEBRABAN(const TCodBarFEBRABAN& dados, int banco, CamposRegistro& registro) {
  registro.Define("CODIGO_BARRA_BOLETO", Variant(dados.codigoBarra));
  // Without a due date in the code the field is not written, so a date already in the record
  // stays.
  if (dados.DataVencimento.value > 0) {
    registro.Define("DATA_VENCIMENTO_BOLETO", Variant(dados.DataVencimento));
  }
  registro.Define("LINHA_DIGITAVEL_BLOCO1", Variant(dados.linhaDigitavelBloco1));
  registro.Define("LINHA_DIGITAVEL_BLOCO2", Variant(dados.linhaDigitavelBloco2));
  registro.Define("LINHA_DIGITAVEL_BLOCO3", Variant(dados.linhaDigitavelBloco3));
  registro.Define("LINHA_DIGITAVEL_BLOCO4", Variant(dados.linhaDigitavelBloco4));
  registro.Define("LINHA_DIGITAVEL_BOLETO", Variant(dados.LinhaDigitavel()));
  registro.Define("VALOR", Variant(dados.Valor));
  if (banco == 33) registro.Define("VALOR_DOCUMENTO", Variant(dados.Valor));
}

}  // namespace zumar
