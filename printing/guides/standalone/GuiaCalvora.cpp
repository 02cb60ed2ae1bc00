// The Calvora guide: the orders selected in the grid become key 0 of the
// IN-list, the report query gives one row per product of each invoice, and
// every invoice starts a page of its own; the older layout of fifteen product
// lines from line 12 on RDprint2 with the lower block of lines 27 to 39, and
// an invoice's page closed by the block of lines 24 to 34.

#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/common/VerificaPedidos.h"
#include "printing/guides/standalone/GuiaAntiga.h"
#include "printing/guides/standalone/GuiasAvulsas.h"

namespace zumar {
namespace {

constexpr int kLinhaInicial = 12;
constexpr int kLinhasCorpo = 15;
// During the observation a page takes twelve body lines.
constexpr int kLinhasCorpoObservacao = 12;
constexpr int kLinhasMemo = 10;
// Five slices of 126 characters at most: P = 1, 127, 253, 379, 505.
constexpr int kFimObservacao = 631;

using guias::kColunaObservacao;
using guias::kLarguraObservacao;

struct Partes {
  std::string consignatario;
  std::string remetente;
  std::string embarcador;
};

// The report columns of the lower blocks, kept from the row printed last:
// a page's block prints its own rows, never the next page's or invoice's
// first.
ColunasLinha LinhaRodape() {
  return ColunasLinha({"SIF", "ESTABELECIMENTO_ORIGEM", "NOTAS", "PONTO_EMBARQUE",
                       "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE"});
}

void MontaClausulaIn(TF_CertificadoInspecao& form) {
  LimpaClausulaIn(0);
  auto& grade = *form.DBGrid2;
  for (int i = 0; i < grade.SelectedCount(); ++i) {
    grade.GotoSelected(i);
    InsereClausulaIn(0, Variant(ColunaFloat(*form.Q_Pedidos, "SEQUENCIAL_PEDIDO")));
  }
}

void RecarregaRelatorio(forms::TQuery& r) {
  r.Close();
  r.SQLClear();
  for (const auto& clausula : guias::ClausulasRelatorio(guias::ConsultaGuia::Calvora)) {
    r.SQLAdd(clausula.c_str());
  }
  r.Open();
}

void ImprimeRodape(TF_CertificadoInspecao& form, const PaginaImpressao& pagina,
                   const Partes& partes, const ColunasLinha& linha) {
  const auto sif = linha["SIF"];
  auto origem = linha["ESTABELECIMENTO_ORIGEM"];
  if (origem.empty()) origem = "S.I.F " + sif;
  guias::RodapeAntigo rodape;
  rodape.notas = linha["NOTAS"];
  rodape.serie = Texto(*form.edSerie);
  rodape.temperatura = TemperaturaImpressa(form);
  rodape.peso = pagina.peso;
  rodape.quantidade = pagina.quantidade;
  rodape.ponto_embarque = linha["PONTO_EMBARQUE"];
  rodape.remetente = partes.remetente;
  rodape.consignatario = partes.consignatario;
  rodape.origem = origem;
  rodape.embarcador = partes.embarcador;
  rodape.meio_transporte = linha["MEIO_TRANSPORTE"];
  rodape.destino = linha["DESTINO"];
  rodape.hora_lacre = TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time()));
  rodape.lacre = linha["NUMERO_LACRE"] + " / S.I.F " + sif;
  rodape.vias = ViasImpressas(form);
  rodape.data = Hoje();
  guias::ImprimeRodapeAntigo(*form.RDprint2, rodape);
}

void ImprimeRodapeNota(TF_CertificadoInspecao& form, const PaginaImpressao& pagina,
                       const Partes& partes, double nota, const ColunasLinha& linha) {
  auto& rd = *form.RDprint2;
  guias::ImprimeEscritas(
      rd,
      {guias::Escrita{24, 22, FloatToStr(nota)}, guias::Escrita{24, 52, Texto(*form.edSerie)},
       guias::Escrita{24, 76, FormataPeso(pagina.peso, 15)},
       guias::Escrita{24, 97, FormataQuantidade(pagina.quantidade, 10)},
       guias::Escrita{24, 116, TemperaturaImpressa(form)}, guias::Escrita{26, 86, partes.remetente},
       guias::Escrita{27, 86, partes.consignatario}, guias::Escrita{28, 86, partes.embarcador},
       guias::Escrita{29, 29, linha["MEIO_TRANSPORTE"]}, guias::Escrita{29, 86, linha["DESTINO"]},
       guias::Escrita{30, 30, TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time()))},
       guias::Escrita{30, 86, linha["NUMERO_LACRE"]}, guias::Escrita{31, 61, ViasImpressas(form)}});
  ImprimeDataExtenso(rd, Hoje(), PosicoesData{34, 76, 34, 86, 34, 126}, FormatoAno::DoisDigitos);
}

}  // namespace

void ImprimeGuiaTransitoCalvora(TF_CertificadoInspecao*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  MontaClausulaIn(form);
  VerificaRomaneios();
  RecarregaRelatorio(r);
  r.First();

  Partes partes{Coluna(r, "CONSIGNATARIO"), Coluna(r, "REMETENTE"), Coluna(r, "EMBARCADOR")};
  if (const auto planta = PartesCidadeMinduro(partes.remetente)) {
    partes.remetente = planta->remetente;
    partes.embarcador = planta->embarcador;
  }
  double nota = ColunaFloat(r, "NOTAS");
  auto ultima = LinhaRodape();

  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  const auto rodape = [&] { ImprimeRodape(form, pagina, partes, ultima); };
  const auto quebra = [&] { QuebraPagina(rd, pagina, rodape, std::nullopt); };

  while (!r.Eof()) {
    const double nota_linha = ColunaFloat(r, "NOTAS");
    if (nota_linha != nota) {
      QuebraPagina(
          rd, pagina, [&] { ImprimeRodapeNota(form, pagina, partes, nota, ultima); }, std::nullopt);
      nota = nota_linha;
    }
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, guias::kColunasCorpo);
    ultima.Guarda(r);
    r.Next();
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra();
    if (pagina.linha_atual != kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, kColunaObservacao, RepeteCaractere('*', 74),
           forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  // The memo's first ten lines once its text is filled out with " X" pairs;
  // the memo gets back the text the user typed, so that a second print gives
  // the same guide.
  std::optional<guias::MemoPreenchido> memo;
  std::string texto;
  int linhas = LinhasMemo(*form.Memo1);
  if (!Texto(*form.Memo1).empty()) {
    memo.emplace(*form.Memo1, Trim(Texto(*form.Memo1)) + RepeteTexto(" X", 2016));
    linhas = static_cast<int>(memo->Linhas(kLinhasMemo).size());
    texto = memo->TextoAte(kLinhasMemo);
  }
  int posicao = 1;
  for (int i = 0; i < linhas; ++i) {
    // A page whose body already went past the observation's twelve lines is
    // closed too, rather than print over its lower block.
    if (pagina.linha_atual - kLinhaInicial >= kLinhasCorpoObservacao) quebra();
    if (i == 0 || pagina.linha_atual == kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, kColunaObservacao, "OBS:");
    }
    if (posicao < kFimObservacao) {
      ImpF(rd, pagina.linha_atual, 9,
           TrocaQuebrasLinha(Trim(Utf8Copy(texto, posicao, kLarguraObservacao))),
           forms::kFonteExpandida);
    }
    posicao += kLarguraObservacao;
    ++pagina.linha_atual;
  }
  rodape();
}

}  // namespace zumar
