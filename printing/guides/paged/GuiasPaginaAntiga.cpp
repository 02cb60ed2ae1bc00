/*
 * Prints the transit guides of four plants on RDprint2 by handing the shared page engine a layout,
 * a list of report columns and a callback for the lower block. An entry point first guards the
 * page settings and the memo, then moves Q_Relatorio to its first row and reads the consignee and
 * the order's observation there, because the engine afterwards walks the query to its end. The
 * callback runs once per page and mixes values fixed before the walk, the last printed row and the
 * form's edits. Line numbers in a layout and in its lower block depend on each other and must
 * change together.
 */
#include <string>

#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "printing/common/DadosPlantas.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/guides/paged/EstadoGuia.h"
#include "printing/guides/paged/GuiasTransito.h"
#include "printing/guides/paged/PaginaAntiga.h"

namespace zumar {
namespace {

using namespace guias;

constexpr std::uint8_t kS17cpp = 3;   // seventeen characters per inch
constexpr std::uint8_t kOitoLpp = 1;  // eight lines per inch

// The plants' fixed brand and inspection texts; the inspection numbers are
// the plants' own and come from the deployment's settings.
constexpr const char* kMarcaGrovetta = "GROVETTA";
// A function rather than a constant like kMarcaGrovetta, because the inspection number is read at
// run time.
std::string MarcaLustrano() {
  return "LUSTRANO - S.I.F.: " + LeSifLustrano();
}
std::string OrigemGrovetta() {
  return "S.I.F.: " + LeSifGrovetta();
}

constexpr LayoutPaginaAntiga kPaginaLustrano{.linha_inicial = 14,
                                             .linhas_corpo = 10,
                                             .coluna_descricao = 6,
                                             .coluna_peso = 70,
                                             .coluna_quantidade = 90,
                                             .coluna_natureza = 110,
                                             .asteriscos = 74,
                                             .coluna_fechamento = 6,
                                             .fonte_fechamento = forms::kFonteExpandida,
                                             .coluna_rotulo = 6,
                                             .fonte_rotulo = forms::kFonteNormal,
                                             .coluna_observacao = 12,
                                             .fonte_observacao = forms::kFonteNormal,
                                             .largura_observacao = 72,
                                             .justifica = false};

constexpr LayoutPaginaAntiga kPaginaZembra{.linha_inicial = 15,
                                           .linhas_corpo = 10,
                                           .coluna_descricao = 6,
                                           .coluna_peso = 70,
                                           .coluna_quantidade = 90,
                                           .coluna_natureza = 110,
                                           .asteriscos = 74,
                                           .coluna_fechamento = 6,
                                           .fonte_fechamento = forms::kFonteExpandida,
                                           .coluna_rotulo = 6,
                                           .fonte_rotulo = forms::kFonteNormal,
                                           .coluna_observacao = 12,
                                           .fonte_observacao = forms::kFonteNormal,
                                           .largura_observacao = 72,
                                           .justifica = true};

constexpr LayoutPaginaAntiga kPaginaZembraPara{.linha_inicial = 15,
                                               .linhas_corpo = 14,
                                               .coluna_descricao = 4,
                                               .coluna_peso = 66,
                                               .coluna_quantidade = 85,
                                               .coluna_natureza = 108,
                                               .asteriscos = 74,
                                               .coluna_fechamento = 4,
                                               .fonte_fechamento = forms::kFonteExpandida,
                                               .coluna_rotulo = 4,
                                               .fonte_rotulo = forms::kFonteExpandida,
                                               .coluna_observacao = 10,
                                               .fonte_observacao = forms::kFonteExpandida,
                                               .largura_observacao = 72,
                                               .justifica = true};

constexpr LayoutPaginaAntiga kPaginaGrovetta{.linha_inicial = 19,
                                             .linhas_corpo = 19,
                                             .coluna_descricao = 4,
                                             .coluna_peso = 73,
                                             .coluna_quantidade = 95,
                                             .coluna_natureza = 115,
                                             .campo_quantidade = "NUMERO_VOLUMES",
                                             .campo_natureza = "EMBALAGEM",
                                             .asteriscos = 78,
                                             .coluna_fechamento = 2,
                                             .fonte_fechamento = forms::kFonteExpandida,
                                             .coluna_rotulo = 4,
                                             .fonte_rotulo = forms::kFonteNormal,
                                             .coluna_observacao = 8,
                                             .fonte_observacao = forms::kFonteNormal,
                                             .largura_observacao = 74,
                                             .justifica = true};

// How the order's observation joins the memo's text.
enum class JuncaoMemo { MemoAparado, MemoComoEsta };

// The order's observation of the first row after the memo's text, for the
// observation lines; the memo guard puts the typed text back.
void AcrescentaObservacao(TF_CertificadoInspecao& form, JuncaoMemo juncao) {
  // Reads the row the query stands on, so callers must have gone to the first row and not yet
  // started the page engine. An empty or blank observation returns early and leaves the memo
  // exactly as typed, untrimmed.
  const auto pedido = Coluna(*form.Q_Relatorio, "OBSERVACAO_CERTIFICADO");
  if (Trim(pedido).empty()) return;
  auto memo = Texto(*form.Memo1);
  // The outer ends are trimmed below in both modes, so the mode matters just for blanks between
  // the two texts. A memo of "ABC" plus two blanks joined with "XYZ" gives "ABC XYZ" when trimmed
  // first, and three blanks in between when taken as it is. With an empty memo the joining blank
  // is trimmed away and the observation stands alone.
  if (juncao == JuncaoMemo::MemoAparado) memo = Trim(memo);
  form.Memo1->SetText(Trim(memo + " " + pedido).c_str());
}

std::string Temperatura(const TF_CertificadoInspecao& form) {
  return "Temp.: " + TemperaturaImpressa(form);
}

// The separator and "S.I.F" are part of the result even when the seal number is empty; a caller
// that wants nothing printed in that case must test the number itself, as RodapeGrovetta does.
std::string Lacre(const ColunasLinha& linha) {
  return linha["NUMERO_LACRE"] + " / S.I.F " + linha["SIF"];
}

// Prints the sums the engine has gathered in the page while printing its rows. The columns are
// passed in because they must match the body columns of the plant's layout; the quantity width is
// 9 or 10 depending on the lower block.
void Totais(forms::TRDprint& rd, int linha, int coluna_peso, int coluna_quantidade,
            int largura_quantidade, const PaginaImpressao& pagina) {
  ImpF(rd, linha, coluna_peso, FormataPeso(pagina.peso, 15));
  ImpF(rd, linha, coluna_quantidade, FormataQuantidade(pagina.quantidade, largura_quantidade));
}

void HoraLacre(TF_CertificadoInspecao& form, int linha, int coluna, forms::TFonte fonte) {
  // The seal time is optional: without a value nothing is written, and the place on the form stays
  // blank.
  if (const auto hora = HoraLacreLongaImpressa(form))
    ImpF(*form.RDprint2, linha, coluna, *hora, fonte);
}

// ---- Lustrano ---------------------------------------------------------------

struct ValoresLustrano {
  // Values settled before the rows are walked, so they are the same on all pages, unlike those the
  // lower block takes from the last printed row.
  std::string consignatario;
  TDateTime data;
};

// The transfer-split edit's text when the box is ticked and the edit holds a
// text, else the value of the report.
std::string DesdobramentoPreenchido(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                                    const std::string& valor) {
  auto texto = Texto(edit);
  // An empty edit falls back to the report's value even with the box ticked. Desdobra, used by the
  // Zembra guides, differs here: it prints the empty text.
  return form.CheckBox2->Checked() && !texto.empty() ? texto : valor;
}

// Called by the engine for each page's lower block. The consignee comes from the first row through
// v, while sender, shipper, destination and seal come from the last row printed so far and may
// therefore differ from page to page.
void RodapeLustrano(TF_CertificadoInspecao& form, const PaginaRodapeAntigo& p,
                    const ValoresLustrano& v) {
  auto& rd = *form.RDprint2;
  const auto& linha = p.linha;
  ImpF(rd, 24, 25, linha["NOTAS"]);
  ImpF(rd, 24, 52, Texto(*form.edSerie));
  Totais(rd, 24, 70, 90, 9, p.pagina);
  ImpF(rd, 24, 110, Temperatura(form));
  // The cut to 21 is applied after the choice, so it limits a typed shipping point as well as the
  // report's.
  ImpF(
      rd, 27, 31,
      Utf8Left(DesdobramentoPreenchido(form, *form.edtPontoEmbarque, linha["PONTO_EMBARQUE"]), 21));
  ImpF(rd, 27, 90, DesdobramentoPreenchido(form, *form.edtRemetente, linha["REMETENTE"]));
  ImpF(rd, 28, 25, DesdobramentoPreenchido(form, *form.edtMarca, MarcaLustrano()));
  ImpF(rd, 28, 90, v.consignatario);
  ImpF(rd, 29, 35,
       DesdobramentoPreenchido(form, *form.edtEstabelecimentoOrigem,
                               linha["ESTABELECIMENTO_ORIGEM"]));
  ImpF(rd, 29, 90, DesdobramentoPreenchido(form, *form.edtEmbarcador, linha["EMBARCADOR"]));
  ImpF(rd, 30, 50, linha["PLACA_VEICULO"]);
  ImpF(rd, 30, 90, linha["DESTINO"]);
  HoraLacre(form, 31, 39, forms::kFonteNormal);
  ImpF(rd, 31, 90, Lacre(linha));
  // Text() may give a null pointer, which must not reach a std::string; an empty text takes its
  // place.
  ImpF(rd, 32, 80, form.edVias->Text() ? form.edVias->Text() : "");
  // The town is the company's, read from Q_Empresa, and so is missing on purpose from the columns
  // kept of the report row.
  ImpF(rd, 35, 33, CompletaBrancos(Coluna(*form.Q_Empresa, "CIDADE"), 30), forms::kFonteExpandida);
  ImprimeDataExtenso(rd, v.data, {35, 88, 35, 99, 35, 126}, FormatoAno::DoisDigitos,
                     forms::kFonteExpandida);
}

// ---- Zembra and Zembra Para -------------------------------------------------

struct ValoresZembra {
  // Shared by both Zembra guides and Grovetta; like ValoresLustrano, fixed before the walk.
  std::string consignatario, remetente, embarcador;
  TDateTime data;
};

// Must run while the query stands on the first row, as the report columns are the alternative to
// the edits. The date is left unset because the plants take it from different sources; the caller
// fills it before printing.
ValoresZembra ValoresPrimeiraLinha(TF_CertificadoInspecao& form) {
  return {EditPreenchidoOuColuna(form, *form.edit_consignatario, "CONSIGNATARIO"),
          EditPreenchidoOuColuna(form, *form.edit_remetente, "REMETENTE"),
          EditPreenchidoOuColuna(form, *form.edit_embarcador, "EMBARCADOR"), TDateTime()};
}

// The transfer-split edit's text (even empty) when the box is ticked.
std::string Desdobra(TF_CertificadoInspecao& form, const forms::TEdit& edit,
                     const std::string& valor) {
  // The typed text replaces the whole value, including any prefix the caller has put together, and
  // an emptied edit is a way to leave the place blank.
  return form.CheckBox2->Checked() ? Texto(edit) : valor;
}

void RodapeZembra(TF_CertificadoInspecao& form, const PaginaRodapeAntigo& p,
                  const ValoresZembra& v) {
  auto& rd = *form.RDprint2;
  const auto& linha = p.linha;
  // The company's inspection number comes from the last printed row, whereas the names it is put
  // in front of come from the first row through v.
  const auto& sif_empresa = linha["SIF_EMPRESA"];
  ImpF(rd, 25, 22, linha["NOTAS"]);
  ImpF(rd, 25, 52, Texto(*form.edSerie));
  Totais(rd, 25, 70, 90, 9, p.pagina);
  ImpF(rd, 25, 110, Temperatura(form));
  // With SIF_EMPRESA "12" and sender "ABC" this prints "12 - ABC"; with the box ticked the edit's
  // text is printed without the number.
  ImpF(rd, 27, 90, Desdobra(form, *form.edtRemetente, sif_empresa + " - " + v.remetente));
  ImpF(rd, 28, 25,
       Desdobra(form, *form.edtMarca, linha["NOME_FANTASIA"] + " - S.I.F.: " + sif_empresa));
  ImpF(rd, 28, 90, v.consignatario);
  ImpF(rd, 29, 35, Desdobra(form, *form.edtEstabelecimentoOrigem, linha["ESTABELECIMENTO_ORIGEM"]));
  ImpF(rd, 29, 90, Desdobra(form, *form.edtEmbarcador, sif_empresa + " - " + v.embarcador));
  ImpF(rd, 30, 50, linha["PLACA_VEICULO"]);
  ImpF(rd, 30, 90, linha["DESTINO"]);
  HoraLacre(form, 31, 35, forms::kFonteNormal);
  ImpF(rd, 31, 90, Lacre(linha));
  // Cut after the choice, so that a long typed text is limited to 21 too and keeps clear of the
  // date, which starts at column 91 on the same line.
  ImpF(rd, 35, 54, Utf8Left(Desdobra(form, *form.edtPontoEmbarque, linha["PONTO_EMBARQUE"]), 21),
       forms::kFonteExpandida);
  ImprimeDataExtenso(rd, v.data, {35, 91, 35, 103, 35, 132}, FormatoAno::DoisDigitos,
                     forms::kFonteExpandida);
}

// A shorter block than RodapeZembra's: brand, origin and shipping point are not printed, so their
// edits have no effect on this guide.
void RodapeZembraPara(TF_CertificadoInspecao& form, const PaginaRodapeAntigo& p,
                      const ValoresZembra& v) {
  auto& rd = *form.RDprint2;
  const auto& linha = p.linha;
  const auto& sif_empresa = linha["SIF_EMPRESA"];
  // The block under a page full of observation lines sits notes and series
  // apart from the others, as the pre-printed form of that page expects.
  const bool cheia = p.ocasiao == OcasiaoRodapeAntigo::ObservacaoCheia;
  // Just the ObservacaoCheia page uses columns 27 and 50. A last page takes 23 and 53 even when it
  // ends in observation lines, as does a page broken among the rows.
  ImpF(rd, 30, cheia ? 27 : 23, linha["NOTAS"]);
  ImpF(rd, 30, cheia ? 50 : 53, Texto(*form.edSerie));
  ImpF(rd, 30, 108, Temperatura(form));
  Totais(rd, 30, 66, 85, 10, p.pagina);
  ImpF(rd, 32, 88, Desdobra(form, *form.edtRemetente, sif_empresa + " - " + v.remetente));
  ImpF(rd, 33, 88, v.consignatario);
  ImpF(rd, 34, 90, Desdobra(form, *form.edtEmbarcador, sif_empresa + " - " + v.embarcador));
  ImpF(rd, 35, 50, linha["PLACA_VEICULO"]);
  ImpF(rd, 35, 88, linha["DESTINO"]);
  HoraLacre(form, 36, 35, forms::kFonteNormal);
  ImpF(rd, 36, 88, Lacre(linha));
  ImprimeDataExtenso(rd, v.data, {40, 75, 40, 98, 40, 125}, FormatoAno::Completo,
                     forms::kFonteExpandida);
}

// ---- Grovetta ---------------------------------------------------------------

void RodapeGrovetta(TF_CertificadoInspecao& form, const PaginaRodapeAntigo& p,
                    const ValoresZembra& v) {
  // This block does not look at CheckBox2, so the transfer-split edits have no influence on it;
  // names come from v and the remaining texts from the last printed row or the fixed brand.
  auto& rd = *form.RDprint2;
  const auto& linha = p.linha;
  constexpr auto c = forms::kFonteComprimida;
  ImpF(rd, 39, 19, linha["NOTAS"]);
  ImpF(rd, 39, 56, Texto(*form.edSerie));
  Totais(rd, 39, 73, 95, 10, p.pagina);
  ImpF(rd, 42, 23, linha["PONTO_EMBARQUE"], c);
  ImpF(rd, 42, 84, v.remetente, c);
  ImpF(rd, 44, 23, kMarcaGrovetta, c);
  // ImprimeDiversos is read from the form whenever a block is printed. The engine calls
  // VerificaDiversos after each row, so the flag must not be copied into v before the walk. It
  // replaces both the consignee and, below, the destination.
  ImpF(rd, 44, 88, form.ImprimeDiversos ? std::string("DIVERSOS") : v.consignatario, c);
  ImpF(rd, 46, 33, OrigemGrovetta(), c);
  ImpF(rd, 46, 88, v.embarcador, c);
  ImpF(rd, 48, 26, linha["MEIO_TRANSPORTE"], c);
  ImpF(rd, 48, 84, form.ImprimeDiversos ? std::string("DIVERSOS") : linha["DESTINO"], c);
  HoraLacre(form, 50, 23, c);
  // Without this test a row with no seal number would still print Lacre's separator and inspection
  // number.
  if (!linha["NUMERO_LACRE"].empty()) ImpF(rd, 50, 84, Lacre(linha), c);
  ImpF(rd, 51, 71, ViasImpressas(form));
  // The town comes from the report row here, not from Q_Empresa as for Lustrano, which is why
  // CIDADE is in this guide's column list.
  ImpF(rd, 54, 66, Utf8Left(linha["CIDADE"], 20));
  ImprimeDataExtenso(rd, v.data, {54, 97, 54, 107, 54, 127}, FormatoAno::Completo,
                     forms::kFonteNormal);
}

}  // namespace

void ImprimeGuiaTransitoLustrano(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  // Created before the font size is changed, so that the earlier settings are put back on any way
  // out, an exception included.
  RestauraPaginaRDprint pagina(*form.RDprint2);
  form.RDprint2->SetFonteTamanhoPadrao(kS17cpp);
  form.Q_Relatorio->First();
  ValoresLustrano v{Coluna(*form.Q_Relatorio, "CONSIGNATARIO"), TDateTime()};
  // Must be created before the observation is added: otherwise the joined text would count as the
  // typed one, and the next print would add the observation again. It must also live until the
  // engine returns, since the engine reads the memo after the last row.
  RestauraMemo memo(*form.Memo1);
  AcrescentaObservacao(form, JuncaoMemo::MemoAparado);
  v.data = DataFaturamento(form);
  // The list has to name each column RodapeLustrano reads through linha; extend both together. The
  // lambda holds form and v by reference, which is fine because the engine calls it before
  // returning.
  ImprimePaginasAntigas(form, kPaginaLustrano,
                        {"NOTAS", "PLACA_VEICULO", "DESTINO", "NUMERO_LACRE", "SIF",
                         "ESTABELECIMENTO_ORIGEM", "PONTO_EMBARQUE", "REMETENTE", "EMBARCADOR"},
                        [&](const PaginaRodapeAntigo& p) { RodapeLustrano(form, p, v); });
}

void ImprimeGuiaTransitoZembra(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  RestauraPaginaRDprint pagina(*form.RDprint2);
  form.RDprint2->SetFonteTamanhoPadrao(kS17cpp);
  form.Q_Relatorio->First();
  // Taken before the engine moves the query. For this reason CONSIGNATARIO, REMETENTE and
  // EMBARCADOR do not appear in the column list below.
  auto v = ValoresPrimeiraLinha(form);
  RestauraMemo memo(*form.Memo1);
  AcrescentaObservacao(form, JuncaoMemo::MemoAparado);
  v.data = DataEmissaoOuRelatorio(form);
  ImprimePaginasAntigas(
      form, kPaginaZembra,
      {"NOTAS", "PLACA_VEICULO", "DESTINO", "NUMERO_LACRE", "SIF", "ESTABELECIMENTO_ORIGEM",
       "PONTO_EMBARQUE", "SIF_EMPRESA", "NOME_FANTASIA"},
      [&](const PaginaRodapeAntigo& p) { RodapeZembra(form, p, v); });
}

void ImprimeGuiaTransitoZembraPara(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  RestauraPaginaRDprint pagina(*form.RDprint2);
  form.RDprint2->SetFonteTamanhoPadrao(kS17cpp);
  form.Q_Relatorio->First();
  RestauraMemo memo(*form.Memo1);
  AcrescentaObservacao(form, JuncaoMemo::MemoAparado);
  // The query still stands on the first row, as adding the observation changes the memo but does
  // not move the query.
  auto v = ValoresPrimeiraLinha(form);
  v.data = DataEmissaoOuRelatorio(form);
  ImprimePaginasAntigas(form, kPaginaZembraPara,
                        {"NOTAS", "SIF_EMPRESA", "PLACA_VEICULO", "DESTINO", "NUMERO_LACRE", "SIF"},
                        [&](const PaginaRodapeAntigo& p) { RodapeZembraPara(form, p, v); });
}

void ImprimeGuiaTransitoGrovetta(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  RestauraPaginaRDprint pagina(*form.RDprint2);
  form.RDprint2->SetFonteTamanhoPadrao(kS17cpp);
  form.RDprint2->SetTamanhoQteLPP(kOitoLpp);
  // 68 lines at eight per inch make a page of 8.5 inches. The guard above puts the page settings
  // back afterwards.
  form.RDprint2->SetTamanhoQteLinhas(68);
  form.Q_Relatorio->First();
  auto v = ValoresPrimeiraLinha(form);
  RestauraMemo memo(*form.Memo1);
  // Blanks typed at the end of the memo are kept before the observation on this guide; the other
  // three trim them.
  AcrescentaObservacao(form, JuncaoMemo::MemoComoEsta);
  v.data = DataEmissaoOuFaturamento(form);
  ImprimePaginasAntigas(
      form, kPaginaGrovetta,
      {"NOTAS", "PONTO_EMBARQUE", "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE", "SIF", "CIDADE"},
      [&](const PaginaRodapeAntigo& p) { RodapeGrovetta(form, p, v); });
  // A following print takes a fresh "DIVERSOS" decision.
  form.DiversosDefinido = false;
  // Cleared after the engine has returned, because the last page's lower block still reads it.
  form.ImprimeDiversos = false;
}

}  // namespace zumar
