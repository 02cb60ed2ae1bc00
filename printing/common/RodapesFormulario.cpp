/*
 * Prints the foot of the certificate and guide forms as short texts at fixed lines and columns of
 * RDprint1, keeping no state of its own. The caller takes an empty row copy from
 * LinhaRodapeFormulario, fills it and passes it to one of five blocks; two of them share
 * RodapeGuia and differ only in their position table. Values come from the form's edits, the row
 * copy or a dataset. Texts go out through Escreve, except the certificate's date, which uses
 * ImprimeDataExtenso. Totals must be copied before they are printed, and Q_SIF must be reopened
 * before ListaSif walks it.
 */
#include "printing/common/RodapesFormulario.h"

#include <algorithm>
#include <string>

#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar {
namespace {

// The same width is cut for printing and then removed from the text, so the second line starts
// where the first ended.
constexpr int kFatiaObservacao = 82;

// A place on the page before the shift: linha is absolute, coluna is relative to
// DeslocamentoColuna.
struct Pos {
  int linha;
  int coluna;
};

// Writes at (linha, D + coluna).
void Escreve(TF_CertificadoInspecao& form, Pos p, const std::string& texto,
             forms::TFonte fonte = forms::kFonteNormal) {
  ImpF(*form.RDprint1, p.linha, form.DeslocamentoColuna + p.coluna, texto, fonte);
}

// Must run before the weight and quantity are written, because the blocks print QuantidadeTotal
// and PesoTotal. Without METODO_C the callers skip it and print both as they stand.
void CopiaTotaisDaPagina(TF_CertificadoInspecao& form) {
  form.QuantidadeTotal = form.QuantidadeAcumulada;
  form.PesoTotal = form.PesoAcumulado;
}

// Closes and reopens Q_SIF; whether it has numbers to list.
bool ReabreSif(TF_CertificadoInspecao& form) {
  // Closed first so that Open runs the query again instead of keeping the rows of an earlier call.
  form.Q_SIF->Close();
  form.Q_SIF->Open();
  return !form.Q_SIF->IsEmpty();
}

// Q_SIF (reopened by the caller); each number, after its prefix, 5 columns to
// the right of the one before; D back as it was.
void ListaSif(TF_CertificadoInspecao& form, Pos p, const std::string& prefixo) {
  auto& sif = *form.Q_SIF;
  if (sif.IsEmpty()) return;
  // The loop moves the form's own offset, which every Escreve reads, so it must be put back or the
  // rest of the block would print too far right. With an offset of 2, p.coluna 58 and three
  // numbers, they start at columns 60, 65 and 70, and the offset is 2 again afterwards.
  const int deslocamento = form.DeslocamentoColuna;
  for (sif.First(); !sif.Eof(); sif.Next()) {
    Escreve(form, p, prefixo + Coluna(sif, "SIF"));
    form.DeslocamentoColuna += 5;
  }
  form.DeslocamentoColuna = deslocamento;
}

// OBSERVACAO_CERTIFICADO of the row in two slices of 82 characters.
void ObservacaoDuasLinhas(TF_CertificadoInspecao& form, const ColunasLinha& linha, Pos primeira,
                          Pos segunda) {
  auto texto = Trim(linha["OBSERVACAO_CERTIFICADO"]);
  // A text of blanks alone counts as empty after the trim, and neither line is written.
  if (texto.empty()) return;
  Escreve(form, primeira, TrocaQuebrasLinha(Trim(Utf8Left(texto, kFatiaObservacao))));
  // A text of 100 characters with no blank at the cut leaves 18 for the second line. What is left
  // after the second slice is not printed.
  RetiraFatia(texto, kFatiaObservacao);
  texto = Trim(texto);
  if (!texto.empty()) {
    Escreve(form, segunda, TrocaQuebrasLinha(Trim(Utf8Left(texto, kFatiaObservacao))));
  }
}

// The blanks go in front, so the city is right-aligned: a name of 6 letters gets 18 blanks and
// ends at the 24th character. A name longer than 24 is not cut.
std::string Cidade24(const ColunasLinha& linha) {
  return CompletaBrancos(linha["CIDADE"], 24);
}

// A date in 2007 gives "07". RodapeGuia prints the four-digit year instead.
std::string DoisDigitosAno(TDateTime data) {
  return FormatDateTime("YY", data);
}

// Positions of the Kelvana and Omarivo guide blocks, which share items,
// conditions and order.
struct LayoutGuia {
  // The two tables below fill these fields by position, and all are of type Pos, so the compiler
  // would accept two swapped entries. A field added or moved here must be added or moved at the
  // same place in both tables. Fields ending in metodo_c and outro are alternatives, of which a
  // block prints one set.
  Pos notas, serie, peso, quantidade, temperatura;
  Pos ponto_embarque, remetente, marca, consignatario;
  Pos origem, sif_metodo_c, rotulo_sif, sif_outro;
  Pos embarcador, meio_transporte, destino, lacre, hora_lacre;
  Pos vias_metodo_c, vias_outro, obs1, obs2;
  Pos cidade_metodo_c, dia_metodo_c, mes_metodo_c, ano_metodo_c;
  Pos cidade_outro, dia_outro, mes_outro, ano_outro;
};

constexpr LayoutGuia kGuiaKelvana{{23, 25}, {23, 55},  {23, 71}, {23, 92}, {23, 107}, {24, 31},
                                  {24, 95}, {25, 28},  {25, 98}, {26, 39}, {26, 52},  {26, 45},
                                  {26, 50}, {26, 97},  {27, 30}, {27, 92}, {28, 96},  {28, 40},
                                  {29, 80}, {29, 75},  {30, 15}, {31, 15}, {32, 25},  {32, 77},
                                  {32, 95}, {32, 126}, {33, 45}, {33, 86}, {33, 96},  {34, 125}};

// The label and the METODO_C list both start at column 52 here, so the origin has the same room
// under either method. The other list starts at 58, right after the six characters of "S.I.F.".
constexpr LayoutGuia kGuiaOmarivo{{23, 25},  {23, 49},  {23, 71}, {23, 92}, {23, 107}, {26, 31},
                                  {26, 95},  {27, 28},  {27, 98}, {28, 39}, {28, 52},  {28, 52},
                                  {28, 58},  {28, 97},  {29, 30}, {29, 92}, {30, 96},  {31, 40},
                                  {31, 80},  {32, 75},  {32, 15}, {33, 15}, {34, 45},  {34, 90},
                                  {34, 100}, {34, 130}, {33, 45}, {33, 86}, {33, 96},  {34, 125}};

// MetodoC is asked again at each decision rather than kept in a local. While the caller holds a
// MetodoDaImpressao the answer cannot change halfway through the block.
void RodapeGuia(TF_CertificadoInspecao& form, const ColunasLinha& linha, const LayoutGuia& l) {
  using impressao::MetodoC;
  if (MetodoC()) CopiaTotaisDaPagina(form);
  Escreve(form, l.notas, NotasImpressas(form, linha));
  Escreve(form, l.serie, Texto(*form.edSerie));
  Escreve(form, l.peso, FormataPeso(form.PesoTotal, 15));
  Escreve(form, l.quantidade, FormataQuantidade(form.QuantidadeTotal, 9));
  Escreve(form, l.temperatura, TemperaturaImpressa(form));
  Escreve(form, l.ponto_embarque,
          Desdobramento(form, *form.edtPontoEmbarque, linha, "PONTO_EMBARQUE"));
  Escreve(form, l.remetente, Desdobramento(form, *form.edtRemetente, linha, "REMETENTE"));
  Escreve(form, l.marca, Desdobramento(form, *form.edtMarca, linha, "MARCA"));
  Escreve(form, l.consignatario, ConsignatarioImpresso(form, Texto(*form.ConsignatarioReferencia)));
  // The list of numbers (under "METODO_C") or the label "S.I.F." that leads
  // it (otherwise) follows the origin on its line: the origin is cut before
  // it rather than printed under it.
  const bool ha_sif = ReabreSif(form);
  std::string origem;
  if (form.CheckBox2->Checked()) {
    origem = Texto(*form.edtEstabelecimentoOrigem);
  } else if (MetodoC()) {
    origem = OrigemRelatorio(linha, linha["MARCA"]);
  }
  const Pos seguinte = MetodoC() ? l.sif_metodo_c : l.rotulo_sif;
  // Under METODO_C an empty Q_SIF prints nothing after the origin, so no cut is needed; the label
  // of the other methods is printed even without numbers. In kGuiaKelvana the origin starts at 39:
  // before the list at 52 it keeps 12 characters and the blank at 51, before the label at 45 it
  // keeps 5.
  if ((ha_sif || !MetodoC()) && seguinte.linha == l.origem.linha)
    origem = CortaAntes(origem, l.origem.coluna, seguinte.coluna);
  // The same two cases that fill origem above. In the remaining one, box off and another method,
  // it is still empty and is not written.
  if (form.CheckBox2->Checked() || MetodoC()) Escreve(form, l.origem, origem);
  if (MetodoC()) {
    // The prefix goes before the first number too, so the comma separates the list from the
    // origin.
    ListaSif(form, l.sif_metodo_c, ",");
  } else {
    Escreve(form, l.rotulo_sif, "S.I.F.");
    ListaSif(form, l.sif_outro, " ");
  }
  Escreve(form, l.embarcador, Desdobramento(form, *form.edtEmbarcador, linha, "EMBARCADOR"));
  Escreve(form, l.meio_transporte, linha["MEIO_TRANSPORTE"]);
  Escreve(form, l.destino, DestinoImpresso(form, linha["DESTINO"]));
  Escreve(form, l.lacre, linha["NUMERO_LACRE"]);
  // Without a value nothing is written and the space on the form stays blank.
  if (auto hora = HoraLacreImpressa(form)) Escreve(form, l.hora_lacre, *hora);
  Escreve(form, MetodoC() ? l.vias_metodo_c : l.vias_outro, ViasImpressas(form));
  // Read once, so that day, month and year belong to the same date even if midnight passes while
  // the block prints.
  const TDateTime hoje = Hoje();
  const auto f16 = forms::kFonteExpandida;
  if (MetodoC()) {
    ObservacaoDuasLinhas(form, linha, l.obs1, l.obs2);
    Escreve(form, l.cidade_metodo_c, Cidade24(linha), f16);
    Escreve(form, l.dia_metodo_c, FormatDateTime("DD", hoje), f16);
    Escreve(form, l.mes_metodo_c, NomeMes(DecodeDate(hoje).month), f16);
    Escreve(form, l.ano_metodo_c, FormatDateTime("YYYY", hoje), f16);
  } else {
    Escreve(form, l.cidade_outro, Cidade24(linha), f16);
    Escreve(form, l.dia_outro, FormatDateTime("DD", hoje), f16);
    Escreve(form, l.mes_outro, NomeMes(DecodeDate(hoje).month), f16);
    Escreve(form, l.ano_outro, FormatDateTime("YYYY", hoje), f16);
  }
}

}  // namespace

ColunasLinha LinhaRodapeFormulario() {
  // A column that a block reads from linha must be listed in kColunasRodapeFormulario, since this
  // copy is built from that list alone.
  return ColunasLinha(std::data(kColunasRodapeFormulario), std::size(kColunasRodapeFormulario));
}

void ImprimeRodapeGuiaKelvana(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  RodapeGuia(form, linha, kGuiaKelvana);
}

void ImprimeRodapeGuiaOmarivo(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  RodapeGuia(form, linha, kGuiaOmarivo);
}

// Positions are chosen in place instead of from a LayoutGuia, because they depend on two
// conditions: the billing method and p.
void ImprimeRodapeCertificadoOmarivo(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  using impressao::MetodoC;
  // Only the exact value 1 turns p on. It decides whether the company's name and the row's S.I.F.
  // are printed, which line takes the city and, under METODO_C, where the date goes.
  const bool p = ColunaFloat(*form.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO") == 1;
  const double emissao = form.edit_data_emissao->Date();
  // A date set on the form wins; zero or less counts as not set, and the row's DATA_EMISSAO is
  // used. The guide blocks print today's date instead.
  const TDateTime data = emissao > 0 ? TDateTime(emissao) : linha.Data("DATA_EMISSAO");
  const auto f16 = forms::kFonteExpandida;

  if (MetodoC()) CopiaTotaisDaPagina(form);
  if (MetodoC()) Escreve(form, {22, 80}, "Totais");
  Escreve(form, MetodoC() ? Pos{22, 88} : Pos{23, 77}, FormataPeso(form.PesoTotal, 15));
  if (MetodoC()) {
    Escreve(form, {22, 107}, FormataQuantidade(form.QuantidadeTotal, 12));
  } else {
    Escreve(form, {23, 97}, FormataQuantidade(form.QuantidadeTotal, 10));
  }
  Escreve(form, MetodoC() ? Pos{23, 25} : Pos{23, 30}, NotasImpressas(form, linha));
  Escreve(form, MetodoC() ? Pos{23, 75} : Pos{23, 60}, Texto(*form.edSerie));
  Escreve(form, MetodoC() ? Pos{23, 129} : Pos{23, 113}, TemperaturaImpressa(form));
  Escreve(form, MetodoC() ? Pos{24, 5} : Pos{25, 15}, Texto(*form.edObsGeral),
          forms::kFonteNegrito);
  if (MetodoC()) {
    Escreve(form, {25, 28}, Desdobramento(form, *form.edtPontoEmbarque, linha, "PONTO_EMBARQUE"));
    std::string remetente;
    // With the box checked, edtRemetente is printed even when empty. With it unchecked,
    // edit_remetente comes first and the row's REMETENTE fills in only when that edit is empty.
    if (form.CheckBox2->Checked()) {
      remetente = Texto(*form.edtRemetente);
    } else {
      remetente = Texto(*form.edit_remetente);
      if (remetente.empty()) remetente = linha["REMETENTE"];
    }
    Escreve(form, {25, 92}, remetente);
  }
  if (p) Escreve(form, {26, 37}, Coluna(*form.Q_Empresa, "CIDADE"));
  if (p && !MetodoC()) Escreve(form, {26, 103}, Coluna(*form.Q_Empresa, "NOME_EMPRESA"));
  if (MetodoC()) {
    // Under METODO_C the row's MARCA is not used. The fixed text takes columns 27 to 33, clear of
    // the city that p puts at 37 on the same line.
    Escreve(form, {26, 27}, form.CheckBox2->Checked() ? Texto(*form.edtMarca) : kMarcaFixa);
  } else {
    Escreve(form, {27, 33}, Desdobramento(form, *form.edtMarca, linha, "MARCA"));
  }
  Escreve(form, MetodoC() ? Pos{26, 96} : Pos{27, 103},
          ConsignatarioImpresso(form, Texto(*form.ConsignatarioReferencia)));
  // The label at column 52 is written below whether or not there are numbers, so the origin is cut
  // in every case: from 36 it keeps 15 characters, up to column 50, and a blank at 51.
  if (MetodoC()) {
    // "S.I.F." follows the origin on its line.
    Escreve(form, {27, 36},
            CortaAntes(Desdobramento(form, *form.edtEstabelecimentoOrigem, linha,
                                     "ESTABELECIMENTO_ORIGEM"),
                       36, 52));
    Escreve(form, {27, 93}, Desdobramento(form, *form.edtEmbarcador, linha, "EMBARCADOR"));
  }
  // The certificate data's "S.I.F. <number>" stands where the list of the
  // other billing methods would start: the list then follows the label on
  // the same line, so that neither text is written over the other.
  Pos lista = MetodoC() ? Pos{27, 58} : Pos{28, 52};
  if (p) {
    const auto rotulo = "S.I.F. " + linha["SIF"];
    Escreve(form, {28, 47}, rotulo);
    if (!MetodoC())
      lista.coluna = std::max(lista.coluna, 47 + static_cast<int>(Utf8Length(rotulo)));
  }
  if (p && !MetodoC()) Escreve(form, {28, 103}, Coluna(*form.Q_Empresa, "NOME_EMPRESA"));
  if (MetodoC()) Escreve(form, {27, 52}, "S.I.F.");
  // The result is not needed, as ListaSif returns at once on an empty query, but the list does
  // rely on this reopening.
  ReabreSif(form);
  ListaSif(form, lista, " ");
  if (MetodoC()) {
    Escreve(form, {28, 27}, linha["MEIO_TRANSPORTE"]);
  } else if (p) {
    Escreve(form, {29, 39}, "Rodoviário - " + linha["MEIO_TRANSPORTE"]);
  } else {
    Escreve(form, {29, 35}, linha["MEIO_TRANSPORTE"]);
  }
  Escreve(form, MetodoC() ? Pos{28, 88} : Pos{29, 96}, DestinoImpresso(form, linha["DESTINO"]));
  if (MetodoC()) ObservacaoDuasLinhas(form, linha, {29, 74}, {30, 74});
  if (auto hora = HoraLacreImpressa(form)) {
    Escreve(form, MetodoC() ? Pos{29, 39} : Pos{30, 47}, *hora);
  }
  Escreve(form, MetodoC() ? Pos{30, 20} : Pos{30, 100}, linha["NUMERO_LACRE"]);
  // Zero copies leaves the space blank; the guide blocks write this item without such a test.
  if (form.edVias->Value() > 0) {
    Escreve(form, MetodoC() ? Pos{31, 93} : Pos{31, 87}, ViasImpressas(form));
  }
  if (!p)
    Escreve(form, MetodoC() ? Pos{33, 71} : Pos{34, 55}, Coluna(*form.Q_Empresa, "CIDADE"), f16);
  // Line and column of day, month and year, in that order. Without METODO_C p makes no difference.
  // In each case the month starts 12 columns after the day and the year 29 after the month, so the
  // three should be moved together.
  PosicoesData d;
  if (!MetodoC()) {
    d = {34, 94, 34, 106, 34, 135};
  } else if (p) {
    d = {34, 84, 34, 96, 34, 125};
  } else {
    d = {33, 109, 33, 121, 33, 150};
  }
  // ImprimeDataExtenso receives the printer and not the form, so the shift Escreve normally adds
  // has to be added here: with a shift of 3, a day at 94 prints at 97.
  const int c = form.DeslocamentoColuna;
  ImprimeDataExtenso(
      *form.RDprint1, data,
      {d.linha_dia, c + d.coluna_dia, d.linha_mes, c + d.coluna_mes, d.linha_ano, c + d.coluna_ano},
      FormatoAno::Completo, f16);
}

// Has no METODO_C branch and does not copy the running totals: QuantidadeTotal and PesoTotal must
// already hold what is to be printed. Boarding point, sender and shipper come straight from the
// row.
void ImprimeRodapeGuiaMarcaFixa(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  const auto f16 = forms::kFonteExpandida;
  Escreve(form, {22, 25}, NotasImpressas(form, linha));
  Escreve(form, {22, 49}, Texto(*form.edSerie));
  Escreve(form, {22, 71}, FormataPeso(form.PesoTotal, 15));
  Escreve(form, {22, 92}, FormataQuantidade(form.QuantidadeTotal, 9));
  Escreve(form, {22, 107}, TemperaturaImpressa(form));
  Escreve(form, {25, 31}, linha["PONTO_EMBARQUE"]);
  Escreve(form, {25, 95}, linha["REMETENTE"]);
  Escreve(form, {26, 31}, kMarcaFixa);
  Escreve(form, {26, 95}, ConsignatarioImpresso(form, Texto(*form.ConsignatarioReferencia)));
  Escreve(form, {28, 31}, OrigemRelatorio(linha, kMarcaFixa));
  Escreve(form, {28, 95}, linha["EMBARCADOR"]);
  Escreve(form, {29, 30}, linha["MEIO_TRANSPORTE"]);
  Escreve(form, {29, 95}, DestinoImpresso(form, linha["DESTINO"]));
  // The report's seal time and the one typed on the form have separate lines here and may both
  // appear, unlike in ImprimeRodapeGuiaVendil.
  Escreve(form, {30, 40}, linha["HORA_LACRE"]);
  if (auto hora = HoraLacreImpressa(form)) Escreve(form, {31, 40}, *hora);
  Escreve(form, {31, 96}, linha["NUMERO_LACRE"] + " / S.I.F " + linha["SIF"]);
  Escreve(form, {33, 71}, ViasImpressas(form));
  const TDateTime hoje = Hoje();
  Escreve(form, {36, 48}, Cidade24(linha), f16);
  Escreve(form, {36, 92}, FormatDateTime("DD", hoje), f16);
  Escreve(form, {36, 104}, NomeMes(DecodeDate(hoje).month), f16);
  Escreve(form, {36, 134}, DoisDigitosAno(hoje), f16);
}

void ImprimeRodapeGuiaVendil(TF_CertificadoInspecao& form, const ColunasLinha& linha) {
  const auto f16 = forms::kFonteExpandida;
  Escreve(form, {27, 26}, NotasImpressas(form, linha));
  Escreve(form, {27, 53}, Texto(*form.edSerie));
  Escreve(form, {27, 80}, FormataPeso(form.PesoTotal, 15));
  Escreve(form, {27, 101}, FormataQuantidade(form.QuantidadeTotal, 9));
  Escreve(form, {27, 116}, TemperaturaImpressa(form));
  Escreve(form, {29, 40}, linha["PONTO_EMBARQUE"]);
  Escreve(form, {29, 104}, linha["REMETENTE"]);
  Escreve(form, {30, 40}, Desdobramento(form, *form.edtMarca, linha, "MARCA"));
  Escreve(form, {30, 104}, ConsignatarioImpresso(form, Texto(*form.ConsignatarioReferencia)));
  Escreve(form, {31, 40}, OrigemRelatorio(linha, ""));
  Escreve(form, {31, 104}, linha["EMBARCADOR"]);
  Escreve(form, {32, 39}, linha["MEIO_TRANSPORTE"]);
  Escreve(form, {32, 104}, DestinoImpresso(form, linha["DESTINO"]));
  // A seal time typed on the form stands in the place of the report's.
  const auto hora = HoraLacreImpressa(form);
  Escreve(form, {33, 49}, hora ? *hora : linha["HORA_LACRE"]);
  // Only the row's own number is printed; this block does not read Q_SIF. The label appears even
  // when a value is empty.
  Escreve(form, {33, 105}, linha["NUMERO_LACRE"] + " / S.I.F " + linha["SIF"]);
  Escreve(form, {34, 89}, ViasImpressas(form));
  const TDateTime hoje = Hoje();
  Escreve(form, {40, 49}, Cidade24(linha), f16);
  Escreve(form, {40, 99}, FormatDateTime("DD", hoje), f16);
  Escreve(form, {40, 113}, NomeMes(DecodeDate(hoje).month), f16);
  Escreve(form, {40, 143}, DoisDigitosAno(hoje), f16);
}

}  // namespace zumar
