// The stand-alone Calvora guide: the typed items on the older layout of
// fifteen lines from line 12 on the stand-alone form's RDprint1, the lower
// block of lines 27 to 39 from the form's edits, then the observation and
// lines of "X" up to line 25.

#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/guides/standalone/GuiaAntiga.h"
#include "printing/guides/standalone/GuiasAvulsas.h"

namespace zumar {
namespace {

constexpr int kLinhaInicial = 12;
constexpr int kLinhasCorpo = 15;
// During the observation a page takes fourteen body lines.
constexpr int kLinhasCorpoObservacao = 14;

using guias::kColunaObservacao;
using guias::kLarguraObservacao;

struct Partes {
  std::string consignatario;
  std::string destino;
  std::string remetente;
  std::string embarcador;
};

void ImprimeRodape(TF_CertificadoInspecaoAvulsa& form, const PaginaImpressao& pagina,
                   const Partes& partes, bool com_cidade) {
  guias::RodapeAntigo rodape;
  rodape.notas = Texto(*form.Edit8);
  rodape.serie = Texto(*form.Edit9);
  rodape.temperatura = Texto(*form.Edit10) + " " + Texto(*form.Edit11);
  rodape.peso = pagina.peso;
  rodape.quantidade = pagina.quantidade;
  rodape.ponto_embarque = Texto(*form.Edit12);
  rodape.remetente = partes.remetente;
  rodape.consignatario = partes.consignatario;
  rodape.origem = Texto(*form.Edit14);
  rodape.embarcador = partes.embarcador;
  rodape.meio_transporte = Texto(*form.Edit3);
  rodape.destino = partes.destino;
  rodape.hora_lacre = Texto(*form.Edit5);
  rodape.lacre = Texto(*form.Edit6) + " / " + Texto(*form.Edit14);
  rodape.vias = Texto(*form.Edit7);
  if (com_cidade) rodape.cidade = Coluna(*form.Q_Empresa, "DESCRICAO_CIDADE");
  rodape.data = Hoje();
  guias::ImprimeRodapeAntigo(*form.RDprint1, rodape);
}

}  // namespace

void ImprimeGuiaTransitoAvulsoCalvora(TF_CertificadoInspecaoAvulsa*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint1;
  auto& itens = *form.Q_Certificado_Avulsa;

  itens.First();
  const Partes partes{Texto(*form.Edit2), Texto(*form.Edit4), Texto(*form.Edit13),
                      Texto(*form.Edit15)};
  PaginaImpressao pagina{kLinhaInicial, kLinhasCorpo, kLinhaInicial};
  const auto quebra = [&](bool com_cidade) {
    QuebraPagina(
        rd, pagina, [&] { ImprimeRodape(form, pagina, partes, com_cidade); }, std::nullopt);
  };

  while (!itens.Eof()) {
    if (pagina.Cheia()) quebra(true);
    ImprimeLinhaProduto(rd, itens, pagina, guias::kColunasCorpo,
                        NomesProduto{"DESCRICAO", "PESO", "VOLUME", "NATUREZA"});
    itens.Next();
    ++pagina.linha_atual;
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra(false);
    if (pagina.linha_atual != kLinhaInicial) {
      ImpF(rd, pagina.linha_atual, kColunaObservacao, RepeteCaractere('*', 74),
           forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  auto observacao = Trim(Texto(*form.Memo1));
  if (!observacao.empty()) observacao = "OBS:" + observacao;
  const auto usadas = [&] { return pagina.linha_atual - kLinhaInicial; };
  // An observation that finds the body's fourteen lines used goes on the
  // next page rather than be left out.
  if (usadas() < kLinhasCorpoObservacao || !observacao.empty()) {
    do {
      if (usadas() >= kLinhasCorpoObservacao) quebra(true);
      ImprimeFatiaPreenchida(rd, pagina, observacao, kLarguraObservacao, kColunaObservacao);
    } while (!observacao.empty() || usadas() < kLinhasCorpoObservacao);
  }
  ImprimeRodape(form, pagina, partes, true);
}

}  // namespace zumar
