// The Ostravin guide: twelve product lines per page from line 11 on RDprint2
// as the host's report rows come, its own lower block on lines 24 to 34, and
// an observation of up to eight memo lines filled out with " X" pairs.

#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/FormatDateTime.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/guides/standalone/GuiaAntiga.h"
#include "printing/guides/standalone/GuiasAvulsas.h"

namespace zumar {
namespace {

constexpr int kLinhaInicial = 11;
constexpr int kLinhasCorpo = 12;
constexpr int kColunaCorpo = 9;
constexpr int kLinhasObservacao = 8;
constexpr int kLarguraObservacao = 74;
// The label stands left of the observation line so that both stay legible.
constexpr int kColunaRotulo = 5;

// Where a page's origin establishment goes: a page closed among the products
// or one closed after them.
constexpr int kOrigemEntreProdutos = 24;
constexpr int kOrigemAposProdutos = 30;

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  return ColunasLinha({"ESTABELECIMENTO_ORIGEM", "NOTAS", "REMETENTE", "EMBARCADOR",
                       "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE", "SIF"});
}

void ImprimeRodape(TF_CertificadoInspecao& form, const PaginaImpressao& pagina,
                   const std::string& consignatario, const ColunasLinha& linha, int coluna_origem) {
  auto& rd = *form.RDprint2;
  const auto origem = linha["ESTABELECIMENTO_ORIGEM"];
  std::optional<guias::Escrita> linha_origem;
  if (!origem.empty()) linha_origem = guias::Escrita{28, coluna_origem, origem};
  guias::ImprimeEscritas(
      rd,
      {guias::Escrita{24, 22, linha["NOTAS"]}, guias::Escrita{24, 52, Texto(*form.edSerie)},
       guias::Escrita{24, 116, TemperaturaImpressa(form)},
       guias::Escrita{24, 76, FormataPeso(pagina.peso, 15)},
       guias::Escrita{24, 96, FormataQuantidade(pagina.quantidade, 10)},
       guias::Escrita{26, 86, linha["REMETENTE"]}, guias::Escrita{27, 86, consignatario},
       linha_origem, guias::Escrita{28, 86, linha["EMBARCADOR"]},
       guias::Escrita{29, 28, linha["MEIO_TRANSPORTE"]}, guias::Escrita{29, 86, linha["DESTINO"]},
       guias::Escrita{30, 30, TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time()))},
       guias::Escrita{30, 86, linha["NUMERO_LACRE"] + " / S.I.F " + linha["SIF"]},
       guias::Escrita{31, 61, ViasImpressas(form)}});
  ImprimeDataExtenso(rd, Hoje(), PosicoesData{34, 78, 34, 88, 34, 128}, FormatoAno::DoisDigitos);
}

}  // namespace

void ImprimeGuiaTransitoOstravin(TF_CertificadoInspecao*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  r.First();
  const auto consignatario = Coluna(r, "CONSIGNATARIO");
  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  auto ultima = LinhaRodape();
  const auto quebra = [&](int coluna_origem) {
    QuebraPagina(
        rd, pagina, [&] { ImprimeRodape(form, pagina, consignatario, ultima, coluna_origem); },
        std::nullopt);
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra(kOrigemEntreProdutos);
    ImprimeLinhaProduto(rd, r, pagina, ColunasProduto{kColunaCorpo, 76, 97, 110, 9});
    ultima.Guarda(r);
    r.Next();
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra(kOrigemAposProdutos);
    if (pagina.linha_atual != kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, kColunaCorpo, RepeteCaractere('*', 74), forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  // The memo's first eight lines once its text is filled out with " X"
  // pairs, as the memo's own word wrap makes them; the memo gets back the
  // text the user typed, so that a second print gives the same guide.
  const guias::MemoPreenchido memo(*form.Memo1, Trim(Texto(*form.Memo1)) + RepeteTexto(" X", 584));
  bool primeira = true;
  for (const auto& linha : memo.Linhas(kLinhasObservacao)) {
    if (pagina.Cheia()) quebra(kOrigemAposProdutos);
    if (primeira || pagina.linha_atual == kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, kColunaRotulo, "OBS:", forms::kFonteExpandida);
    }
    ImpF(rd, pagina.linha_atual, kColunaCorpo, " " + JustificaTexto(linha, kLarguraObservacao),
         forms::kFonteExpandida);
    ++pagina.linha_atual;
    primeira = false;
  }
  ImprimeRodape(form, pagina, consignatario, ultima, kOrigemAposProdutos);
}

}  // namespace zumar
