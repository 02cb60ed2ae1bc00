/*
 * Prints the report rows, a star line, the whole observation and a temperature line, with a lower
 * block closing every page. The block receives the form of its page: a break among the rows, a
 * later break, or the end. That form decides whether totals are printed and which shipping point
 * is named. Row values, running totals and the last line used are shared by reference between the
 * row loop and the break lambda, so a block shows the state reached when its page filled up.
 */
#include "printing/certificates/older/CertificadoZembra.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "printing/common/PassosAntigos.h"

namespace zumar::impressao {
namespace {

constexpr ColunasProduto kCorpo{.descricao = 6, .peso = 68, .quantidade = 92, .natureza = 110};
constexpr int kLarguraObservacao = 126;
constexpr int kColuna = 6;

// The lower block printed at a page break inside the rows takes the shipping
// point of a transfer split; the others the report's.
enum class FormaRodape { QuebraLinhas, Quebra, Final };

struct Partes {
  std::string remetente, consignatario, embarcador;
  TDateTime emissao;
};

// A text of blanks alone counts as not typed; any other text is returned as typed, outer blanks
// included.
std::string EditOuColuna(const forms::TEdit& edit, const std::string& coluna) {
  auto texto = Texto(edit);
  return Trim(texto).empty() ? coluna : texto;
}

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  // Lists all the columns that Rodape reads through `linha`; a field added to the block needs its
  // column here as well.
  return ColunasLinha({"NOTAS", "NOME_FANTASIA", "SIF_EMPRESA", "ESTABELECIMENTO_ORIGEM",
                       "PLACA_VEICULO", "DESTINO", "NUMERO_LACRE", "PONTO_EMBARQUE"});
}

void Rodape(TF_CertificadoInspecao& form, const Partes& partes, const ColunasLinha& linha,
            FormaRodape forma, double quantidade_total, double peso_total) {
  auto& rd = *form.RDprint1;
  // With the box checked, the typed transfer fields replace sender, brand, origin and shipper,
  // even when they are empty: there is no fallback to the report here.
  const bool transferencia = form.CheckBox2->Checked();
  ImpF(rd, 25, 22, linha["NOTAS"]);
  ImpF(rd, 25, 52, Texto(*form.edSerie));
  if (forma == FormaRodape::Final) {
    ImpF(rd, 25, 68, FormataPeso(peso_total, 15));
    ImpF(rd, 25, 92, FormataQuantidade(quantidade_total, 10));
  }
  ImpF(rd, 27, 90, transferencia ? Texto(*form.edtRemetente) : partes.remetente);
  ImpF(rd, 28, 90, partes.consignatario);
  ImpF(rd, 28, 28,
       transferencia ? Texto(*form.edtMarca)
                     : linha["NOME_FANTASIA"] + " - S.I.F.: " + linha["SIF_EMPRESA"]);
  ImpF(rd, 29, 35,
       transferencia ? Texto(*form.edtEstabelecimentoOrigem) : linha["ESTABELECIMENTO_ORIGEM"]);
  if (transferencia) {
    ImpF(*form.RDprint2, 29, 90, Texto(*form.edtEmbarcador));
  } else {
    ImpF(rd, 29, 90, partes.embarcador);
  }
  ImpF(rd, 30, 52, linha["PLACA_VEICULO"]);
  ImpF(rd, 30, 90, linha["DESTINO"]);
  if (auto hora = HoraLacreLongaImpressa(form)) ImpF(rd, 31, 35, *hora);
  ImpF(rd, 31, 90, linha["NUMERO_LACRE"]);
  if (form.edVias->Value() > 0) Escreve(rd, 33, 71, ViasImpressas(form), kFontePadrao);
  // In a transfer split, a break among the rows prints the typed shipping point, while a break in
  // the memo and the final block print the report's.
  const auto ponto = forma == FormaRodape::QuebraLinhas && transferencia
                         ? Texto(*form.edtPontoEmbarque)
                         : linha["PONTO_EMBARQUE"];
  ImpF(rd, 35, 54, Utf8Left(ponto, 21), forms::kFonteExpandida);
  ImprimeDataExtenso(rd, partes.emissao, {35, 92, 35, 102, 35, 132}, FormatoAno::DoisDigitos);
}

}  // namespace

void ImprimeCertificadoSanitarioZembra(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint1;
  auto& r = *form.Q_Relatorio;

  ConfiguracaoPaginaTemporaria configuracao(*form.RDprint2);
  form.RDprint2->SetFonteTamanhoPadrao(3);

  PaginaImpressao pagina{15, 10, 15};
  r.First();
  const auto sif = Coluna(r, "SIF_EMPRESA");
  Partes partes;
  // The inspection number is put before typed names too, so the user enters the name without it.
  partes.remetente = sif + " - " + EditOuColuna(*form.edit_remetente, Coluna(r, "REMETENTE"));
  const auto consignatario = Trim(Texto(*form.edit_consignatario));
  partes.consignatario = consignatario.empty() ? Coluna(r, "CONSIGNATARIO") : consignatario;
  // The shipper falls back to the sender's column, so with both edits blank sender and shipper
  // print the same text.
  partes.embarcador = sif + " - " + EditOuColuna(*form.edit_embarcador, Coluna(r, "REMETENTE"));
  // A date of zero or less means none was entered; the first row's date is then used, which is why
  // this runs before the loop.
  const double data_edit = form.edit_data_emissao->Date();
  partes.emissao = data_edit > 0 ? TDateTime(data_edit) : ColunaData(r, "data_emissao");

  // The totals of the last block cover every row of the certificate: the
  // earlier blocks print none.
  double quantidade_total = 0, peso_total = 0;
  int linha_ultima = pagina.linha_inicial;
  auto ultima = LinhaRodape();
  const auto quebra_em = [&](FormaRodape forma) {
    QuebraPagina(
        rd, pagina, [&] { Rodape(form, partes, ultima, forma, quantidade_total, peso_total); },
        PosicaoContinua{124, linha_ultima, forms::kFonteNormal});
  };
  // Break without an argument, the shape the star line step calls; it serves everything printed
  // after the rows.
  const auto quebra = [&] { quebra_em(FormaRodape::Quebra); };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra_em(FormaRodape::QuebraLinhas);
    ImprimeLinhaProduto(rd, r, pagina, kCorpo);
    // Kept apart from the page state so that breaks do not touch them. With 12 rows, the block
    // after row 10 prints no totals and the last one prints the sum of all 12.
    quantidade_total += ColunaFloat(r, "QUANTIDADE");
    peso_total += ColunaFloat(r, "PESO");
    ultima.Guarda(r);
    r.Next();
    linha_ultima = pagina.linha_atual;
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  LinhaEstrelasAntiga(rd, pagina, LinhasMemo(*form.Memo1) > 0, kColuna, RepeteCaractere('*', 73),
                      forms::kFonteExpandida, quebra);
  auto observacao = ObservacaoMemoPedido(form);
  // Each pass takes up to 126 characters off the front of the text, so the loop ends when nothing
  // but blanks is left: 300 characters give lines of 126, 126 and 48.
  while (!Trim(observacao).empty()) {
    if (pagina.Cheia()) quebra();
    ImpF(rd, pagina.linha_atual, kColuna,
         TrocaQuebrasLinha(Trim(RetiraFatia(observacao, kLarguraObservacao))));
    ++pagina.linha_atual;
  }
  ImpF(rd, pagina.linha_atual, kColuna, "Temp.: " + TemperaturaImpressa(form));
  Rodape(form, partes, ultima, FormaRodape::Final, quantidade_total, peso_total);
}

}  // namespace zumar::impressao
