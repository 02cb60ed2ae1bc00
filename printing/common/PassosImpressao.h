#pragma once
// The steps every certificate and transit-guide routine is made of, each
// with its variants as parameters: edibility check, lot stamping, page break
// and "CONTINUA...", observation block, body filling, date in words, company
// name and billing date lookups, the "DIVERSOS" rule, the shared values of a
// lower block, and the number formats.
//
// Every statement runs on the library's connection "Data_Base" in the host's
// transaction; nothing here commits. Report writes go through the component
// the caller names.
//
// Errors:
//   - VerificaComestivel: no product → error box "Não há produtos para
//     imprimir!" and EAbort;
//   - DataFaturamento: Exception naming the company when the billing date
//     cannot be read (the print stops rather than show a guessed date);
//   - everything else lets the database's and the datasets' errors through.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "printing/common/ColunasLinha.h"
#include "printing/common/FormularioCertificado.h"
#include "zumar/certificate_forms.h"

namespace zumar {

class TQuery;

// ---- Today -----------------------------------------------------------------

// The workstation's date (no time) as the routines print it.
TDateTime Hoje();
// Replaces the clock that Hoje reads (tests); an empty function restores the
// local clock.
void DefineRelogioImpressao(std::function<TDateTime()> relogio);

// ---- Edibility check -------------------------------------------------------

enum class SelecaoComestivel {
  TodaSelecao,    // the orders of ZUMAR.CLAUSULA_IN key 0
  PrimeiroPedido  // SEQUENCIAL_PEDIDO of Q_Relatorio's current row
};

// Runs the edibility query (the tag, e.g. "/*PRG#8641*/", right after
// SELECT) and returns COMESTIVEL of its first row (1 edible).
int VerificaComestivel(TF_CertificadoInspecao& form, SelecaoComestivel selecao,
                       std::string_view tag = {});

// ---- Lot stamping ----------------------------------------------------------

// "<palavra> <tag> <resto>": the program tag stands right after the keyword
// and changes nothing in what the statement does.
std::string ComTag(std::string_view palavra, std::string_view tag, std::string_view resto);

// The FROM and WHERE lines every stamping statement shares: the orders'
// items and the entry lots they took from an establishment (SIF) of the
// order's own company.
void JuncaoLotesEntrada(TQuery& q);

// "G" when AdrockRadioGroup1 is on "Guia de Trânsito" (item 0), else "C".
std::string TipoDocumento(const TF_CertificadoInspecao& form);

enum class SelecaoLotes {
  TodaSelecao,  // every order of ZUMAR.CLAUSULA_IN key 0; nothing when Q_Relatorio is empty
  LinhaAtual    // the order and product of Q_Relatorio's current row
};

// Tags of the stamping block: `select` right after the cursor's SELECT,
// `update` right after UPDATE (e.g. "/*PRG# 8273*/"); empty for none.
struct TagsCarimbo {
  std::string_view select;
  std::string_view update;
};

// Stamps TIPO_DOCUMENTO and NUMERO_DOCUMENTO (the form's NumeroCertificado)
// on the entry lots that the selected orders' items took from an
// establishment of the order's own company.
void CarimbaLotes(TF_CertificadoInspecao& form, SelecaoLotes selecao,
                  std::string_view tipo_documento, TagsCarimbo tags = {});

// ---- Page state and page break ---------------------------------------------

// The body of a page: start line S, body lines N, current line L and the
// page's running totals.
struct PaginaImpressao {
  int linha_inicial = 1;
  int linhas_corpo = 1;
  int linha_atual = 1;
  double quantidade = 0;
  double peso = 0;

  // The body is full: L - S has reached N.
  bool Cheia() const { return linha_atual - linha_inicial >= linhas_corpo; }
  void Soma(double qtd, double pes) {
    quantidade += qtd;
    peso += pes;
  }
};

// Where "CONTINUA..." goes: `coluna`, on `linha` or, without one, on the
// current line as the lower block left it; in `fonte` (the body font 64
// unless a layout writes it in the component's default set).
struct PosicaoContinua {
  int coluna = 0;
  std::optional<int> linha;
  FonteEscrita fonte = forms::kFonteNormal;
};

// A page break: the page's lower block, "CONTINUA..." when a
// position is given, L back to S, NovaPagina, page totals cleared.
void QuebraPagina(forms::TRDprint& rd, PaginaImpressao& pagina, const std::function<void()>& rodape,
                  std::optional<PosicaoContinua> continua);

// ---- Product line ------------------------------------------------------------

// Where the four items of a product line go, the widths of its quantity and
// weight, how much of the description fits (0: all of it), and their fonts
// (some older layouts write the figures in the component's default set).
struct ColunasProduto {
  int descricao = 0;
  int peso = 0;
  int quantidade = 0;
  int natureza = 0;
  int largura_quantidade = 10;
  int largura_peso = 15;
  int largura_descricao = 0;
  FonteEscrita fonte_descricao = forms::kFonteNormal;
  FonteEscrita fonte_valores = forms::kFonteNormal;  // weight, quantity and kind
  int largura_natureza = 0;                          // how much of the kind fits (0: all of it)
};

// The dataset columns of a product line: the report's, or the stand-alone
// form's typed items.
struct NomesProduto {
  const char* descricao = "DESCRICAO";
  const char* peso = "PESO";
  const char* quantidade = "QUANTIDADE";
  const char* natureza = "NATUREZA_VOLUME";
};

// Writes the current row's description and kind of volume as read, its
// weight (",0.000") and quantity (",0.00") right-aligned, on the current
// line, and adds quantity and weight to the page's totals.
void ImprimeLinhaProduto(forms::TRDprint& rd, forms::TQuery& linhas, PaginaImpressao& pagina,
                         const ColunasProduto& colunas, const NomesProduto& nomes = {});

// ---- Observation block -----------------------------------------------------

enum class JuncaoObservacao {
  SemSeparador,  // edObsGeral, Memo1, DBMemo1 with nothing in between
  ComBranco,     // the three with one blank in between
  SoMemo         // Memo1 alone
};

// The observation sources, each trimmed, joined as asked, through
// JuntaLinhas, prefixed with "OBS: " when not empty.
std::string ObservacaoCompacta(TF_CertificadoInspecao& form, JuncaoObservacao juncao);

// The first `largura` characters of `texto`, removed from it.
std::string RetiraFatia(std::string& texto, int largura);

// Prints `observacao` one slice of `largura` characters per body line at
// `coluna` (font 64), the last one padded with `preenchimento` to the width
// (none when it is '\0'); before each slice, `quebra` when the body is full.
void ImprimeObservacao(forms::TRDprint& rd, PaginaImpressao& pagina, std::string observacao,
                       int largura, int coluna, char preenchimento,
                       const std::function<void()>& quebra);

// The memo's text in at most three slices of 126 characters, cut from the
// untrimmed text: the first when the trimmed text is longer than 1
// character, the second when longer than 126, the third when longer than
// `limiar_terceira` (252 in most layouts). Each slice is trimmed, its line
// breaks become blanks (TrocaQuebrasLinha) and it is written at `coluna`
// (font 64), one per body line, after `quebra` when the body is full.
void ImprimeObservacaoMemo(forms::TRDprint& rd, PaginaImpressao& pagina, std::string_view texto,
                           int coluna, int limiar_terceira, const std::function<void()>& quebra);

// One slice of an observation that ends in a filler of "X": `texto` is first
// padded with "X" to `largura` characters, its first `largura` characters are
// removed from it and written trimmed, line breaks as blanks
// (TrocaQuebrasLinha), at `coluna` of the current line (font 64); the line
// advances. An empty `texto` gives a line of `largura` "X".
void ImprimeFatiaPreenchida(forms::TRDprint& rd, PaginaImpressao& pagina, std::string& texto,
                            int largura, int coluna);

// ---- Body filling ----------------------------------------------------------

// Writes `linha` at `coluna` on every body line left (while L - S < N).
void PreencheCorpo(forms::TRDprint& rd, PaginaImpressao& pagina, int coluna, std::string_view linha,
                   forms::TFonte fonte = forms::kFonteNormal);

// ---- Date in words ---------------------------------------------------------

enum class FormatoAno {
  Completo,    // "YYYY"
  DoisDigitos  // "YY": the last two digits, "05" for 2005
};

struct PosicoesData {
  int linha_dia = 0, coluna_dia = 0;
  int linha_mes = 0, coluna_mes = 0;
  int linha_ano = 0, coluna_ano = 0;
};

// Day "DD", month name (NomeMes) and year, three writes; nothing for a date
// of 0 or less (no date).
void ImprimeDataExtenso(forms::TRDprint& rd, TDateTime data, const PosicoesData& posicoes,
                        FormatoAno ano, FonteEscrita fonte = forms::kFonteExpandida);

// ---- Company name and billing date lookups ---------------------------------

// The legal name of company 3 (column Razao_Social of the first row; "" when none).
std::string RazaoSocialEmpresaFixa();

// The Minduro layouts' sender rule: when the report's sender is the plant's
// town (DadosPlantas.h; never when that is not set), the sender printed is
// the legal name of company 3 and the shipper the firm's legal name; nothing
// otherwise.
struct RemetenteEmbarcador {
  std::string remetente;
  std::string embarcador;
};
std::optional<RemetenteEmbarcador> PartesCidadeMinduro(std::string_view remetente);

// ZUMAR_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO of the company of Q_Relatorio's
// current row (CODIGO_EMPRESA, bound as a parameter).
TDateTime DataFaturamento(TF_CertificadoInspecao& form);

// edit_data_emissao when above zero, else DataFaturamento.
TDateTime DataEmissaoOuFaturamento(TF_CertificadoInspecao& form);

// edit_data_emissao when above zero, else DATA_EMISSAO of Q_Relatorio's
// current row.
TDateTime DataEmissaoOuRelatorio(TF_CertificadoInspecao& form);

// ---- The "DIVERSOS" rule and the shared values of a lower block ------------

// edit_consignatario when not empty; else "DIVERSOS" when ImprimeDiversos;
// else `sem_diversos` (the reference value or the report's column).
std::string ConsignatarioImpresso(TF_CertificadoInspecao& form, std::string_view sem_diversos);
std::string DestinoImpresso(TF_CertificadoInspecao& form, std::string_view sem_diversos);

// The values the compact routines hand over after each printed row, then
// VerificaDiversos.
void GuardaValoresLinha(TF_CertificadoInspecao& form, std::string_view consignatario,
                        std::string_view destino, const PaginaImpressao& pagina);

// The transfer split: the edit's text when CheckBox2 is checked, else the
// report column (of the current row, or of the row printed last).
std::string Desdobramento(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                          const char* coluna);
std::string Desdobramento(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                          const ColunasLinha& linha, const char* coluna);

// ESTABELECIMENTO_ORIGEM of the current report row (or of the row printed
// last) when not empty, else `marca` + " - S.I.F " + SIF.
std::string OrigemRelatorio(TF_CertificadoInspecao& form, std::string_view marca);
std::string OrigemRelatorio(const ColunasLinha& linha, std::string_view marca);

// The edit's text as typed when, trimmed, it is not empty; else the column
// of Q_Relatorio's current row (consignee, sender and shipper of a guide).
std::string EditPreenchidoOuColuna(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                                   const char* coluna);

// edit_notas when not empty, else NOTAS (of the current row, or of the row
// printed last).
std::string NotasImpressas(TF_CertificadoInspecao& form);
std::string NotasImpressas(TF_CertificadoInspecao& form, const ColunasLinha& linha);
// edGrau1 + " " + edGrau2.
std::string TemperaturaImpressa(const TF_CertificadoInspecao& form);
// The seal time in the short time format; nothing when it is zero.
std::optional<std::string> HoraLacreImpressa(const TF_CertificadoInspecao& form);
// The seal time in the long time format; nothing when it is zero.
std::optional<std::string> HoraLacreLongaImpressa(const TF_CertificadoInspecao& form);
// edVias formatted "00".
std::string ViasImpressas(const TF_CertificadoInspecao& form);

// ---- Number formats ---------------------------------------------------------

// ",0.000" right-aligned to `largura` (CompletaBrancos).
std::string FormataPeso(double peso, int largura);
// ",0.00" right-aligned to `largura`.
std::string FormataQuantidade(double quantidade, int largura);
// Any mask right-aligned to `largura`.
std::string FormataAlinhado(std::string_view mascara, double valor, int largura);

// ---- Items sharing a line ---------------------------------------------------

// `texto`, written at `coluna`, cut so that it ends a blank before `proxima`,
// where the next item of its line begins: text printed over text cannot be
// read.
std::string CortaAntes(std::string_view texto, int coluna, int proxima);

}  // namespace zumar
