// The Minduro guide: fifteen product lines per page from line 12 on RDprint2,
// the lower block of lines 27 to 39, and an observation led by a line of
// asterisks and filled out with "X". The last N body lines of a page that
// reaches 15 - N products take the observation (N its slices), which prints
// again after the last products of a later page.

#include <string>

#include "framework/Rotinas/Rotinas.h"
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

using guias::kColunaObservacao;
using guias::kLarguraObservacao;

// What the guide fixes before its first product line.
struct Partes {
  std::string consignatario;
  std::string remetente;
  std::string embarcador;
  TDateTime emissao;
};

Partes LePartes(TF_CertificadoInspecao& form) {
  auto& r = *form.Q_Relatorio;
  Partes p;
  p.consignatario = EditPreenchidoOuColuna(form, *form.edit_consignatario, "CONSIGNATARIO");
  const double data = form.edit_data_emissao->Date();
  p.emissao = data > 0 ? TDateTime(data) : Hoje();
  if (const auto planta = PartesCidadeMinduro(Coluna(r, "REMETENTE"))) {
    p.remetente = planta->remetente;
    p.embarcador = planta->embarcador;
  } else {
    p.remetente = EditPreenchidoOuColuna(form, *form.edit_remetente, "REMETENTE");
    p.embarcador = EditPreenchidoOuColuna(form, *form.edit_embarcador, "EMBARCADOR");
  }
  return p;
}

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  return ColunasLinha({"SIF", "ESTABELECIMENTO_ORIGEM", "NOTAS", "PONTO_EMBARQUE",
                       "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE", "CIDADE"});
}

void ImprimeRodape(TF_CertificadoInspecao& form, const PaginaImpressao& pagina,
                   const Partes& partes, const ColunasLinha& linha) {
  const bool desdobramento = form.CheckBox2->Checked();
  const auto sif = linha["SIF"];
  auto origem = linha["ESTABELECIMENTO_ORIGEM"];
  if (origem.empty()) origem = "S.I.F " + sif;
  guias::RodapeAntigo rodape;
  rodape.notas = linha["NOTAS"];
  rodape.serie = Texto(*form.edSerie);
  rodape.temperatura = TemperaturaImpressa(form);
  rodape.peso = pagina.peso;
  rodape.quantidade = pagina.quantidade;
  rodape.ponto_embarque = Desdobramento(form, *form.edtPontoEmbarque, linha, "PONTO_EMBARQUE");
  rodape.remetente = desdobramento ? Texto(*form.edtRemetente) : partes.remetente;
  rodape.consignatario = partes.consignatario;
  rodape.origem = desdobramento ? Texto(*form.edtEstabelecimentoOrigem) : origem;
  rodape.embarcador = desdobramento ? Texto(*form.edtEmbarcador) : partes.embarcador;
  rodape.meio_transporte = linha["MEIO_TRANSPORTE"];
  rodape.destino = linha["DESTINO"];
  rodape.hora_lacre = TimeToStr(TDateTime(form.AdrockDateTimeEdit3->Time()));
  rodape.lacre = linha["NUMERO_LACRE"] + " / S.I.F " + sif;
  if (form.edVias->Value() > 0) rodape.vias = ViasImpressas(form);
  rodape.cidade = linha["CIDADE"];
  rodape.data = partes.emissao;
  guias::ImprimeRodapeAntigo(*form.RDprint2, rodape);
}

}  // namespace

void RecarregaRelatorioGuiaMinduro(forms::TQuery& Consulta) {
  std::string sql;
  for (const auto& clausula : guias::ClausulasRelatorio(guias::ConsultaGuia::Minduro)) {
    if (!sql.empty()) sql += ' ';
    sql += clausula;
  }
  Consulta.Close();
  Consulta.SQLClear();
  Consulta.SQLAdd(sql.c_str());
  Consulta.Open();
}

void ImprimeGuiaTransitoMinduro(TF_CertificadoInspecao*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;
  VerificaRomaneios();

  // The observation: a line of asterisks, the label and the memo's text, in
  // slices of 126; N slices when the memo says something.
  const auto memo = Trim(Texto(*form.Memo1));
  const auto nova_observacao = [&] { return RepeteTexto("*", kLarguraObservacao) + "Obs:" + memo; };
  auto observacao = nova_observacao();
  const int tamanho = static_cast<int>(Utf8Length(observacao));
  const int fatias = memo.empty() ? 0 : (tamanho + kLarguraObservacao - 1) / kLarguraObservacao;

  RecarregaRelatorioGuiaMinduro(r);
  r.First();
  const auto partes = LePartes(form);

  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  // The observation stands whole on the current page.
  bool observacao_na_pagina = false;
  auto ultima = LinhaRodape();
  const auto rodape = [&] { ImprimeRodape(form, pagina, partes, ultima); };
  const auto quebra = [&] {
    QuebraPagina(rd, pagina, rodape, std::nullopt);
    observacao_na_pagina = false;
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, guias::kColunasCorpo);
    ultima.Guarda(r);
    ++pagina.linha_atual;
    if (fatias > 0 && pagina.linha_atual - kLinhaInicial == kLinhasCorpo - fatias) {
      // Every slice, the last one filled out with "X": its last character
      // is text the user typed.
      while (!observacao.empty()) {
        ImprimeFatiaPreenchida(rd, pagina, observacao, kLarguraObservacao, kColunaObservacao);
      }
      observacao = nova_observacao();
      observacao_na_pagina = true;
    }
    r.Next();
    VerificaDiversos(form);
  }

  if (memo.empty() && pagina.linha_atual != kLinhaInicial && !pagina.Cheia()) {
    ImpF(rd, pagina.linha_atual, kColunaObservacao, RepeteCaractere('*', 74),
         forms::kFonteExpandida);
    ++pagina.linha_atual;
  }
  if (Utf8Length(memo) >= 2 && !observacao_na_pagina) {
    // An observation longer than the body left goes on on a new page rather
    // than lose its end; then lines of "X" fill the body.
    while (!observacao.empty()) {
      if (pagina.Cheia()) quebra();
      ImprimeFatiaPreenchida(rd, pagina, observacao, kLarguraObservacao, kColunaObservacao);
    }
    while (!pagina.Cheia()) {
      ImprimeFatiaPreenchida(rd, pagina, observacao, kLarguraObservacao, kColunaObservacao);
    }
  }
  rodape();
}

}  // namespace zumar
