/*
 * Fills pages from three stages that share one page state: the report rows, the closing asterisks,
 * then the memo's lines. A full page is broken just before something more has to be printed, so
 * the last lower block is always left to the final call.
 */
#include "printing/guides/paged/PaginaAntiga.h"

#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/RotinasTexto.h"

namespace zumar::guias {

std::string LinhaObservacaoAntiga(const LayoutPaginaAntiga& layout, std::string_view linha) {
  return " " + (layout.justifica ? JustificaTexto(linha, layout.largura_observacao)
                                 : Utf8Left(linha, layout.largura_observacao));
}

void ImprimePaginasAntigas(TF_CertificadoInspecao& form, const LayoutPaginaAntiga& layout,
                           std::initializer_list<const char*> colunas_rodape,
                           const RodapeAntigo& rodape) {
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;
  PaginaImpressao pagina{layout.linha_inicial, layout.linhas_corpo, layout.linha_inicial};
  ColunasLinha ultima(colunas_rodape);
  const auto quebra = [&](OcasiaoRodapeAntigo ocasiao) {
    QuebraPagina(
        rd, pagina,
        [&] {
          rodape({ocasiao, pagina, ultima});
        },
        std::nullopt);
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra(OcasiaoRodapeAntigo::QuebraPagina);
    const int l = pagina.linha_atual;
    const double peso = ColunaFloat(r, "PESO");
    const double quantidade = ColunaFloat(r, layout.campo_quantidade);
    ImpF(rd, l, layout.coluna_descricao, Coluna(r, "DESCRICAO"));
    ImpF(rd, l, layout.coluna_peso, FormataPeso(peso, 15));
    ImpF(rd, l, layout.coluna_quantidade, FormataQuantidade(quantidade, 9));
    ImpF(rd, l, layout.coluna_natureza, Coluna(r, layout.campo_natureza));
    pagina.Soma(quantidade, peso);
    // Must come before Next(), so that the lower block sees the row just printed and not the one
    // after it.
    ultima.Guarda(r);
    r.Next();
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  const auto linhas = LinhasObservacao(*form.Memo1, layout.largura_observacao);
  if (!linhas.empty() || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra(OcasiaoRodapeAntigo::QuebraPagina);
    // At the first body line there are no rows above to close off, as after a break or with an
    // empty report.
    if (pagina.linha_atual != pagina.linha_inicial) {
      ImpF(rd, pagina.linha_atual, layout.coluna_fechamento,
           RepeteCaractere('*', layout.asteriscos), layout.fonte_fechamento);
      ++pagina.linha_atual;
    }
  }

  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (pagina.Cheia()) quebra(OcasiaoRodapeAntigo::ObservacaoCheia);
    // The label is repeated at the top of each further page.
    if (i == 0 || pagina.linha_atual == pagina.linha_inicial) {
      ImpF(rd, pagina.linha_atual, layout.coluna_rotulo, "OBS:", layout.fonte_rotulo);
    }
    ImpF(rd, pagina.linha_atual, layout.coluna_observacao, LinhaObservacaoAntiga(layout, linhas[i]),
         layout.fonte_observacao);
    ++pagina.linha_atual;
  }

  rodape({OcasiaoRodapeAntigo::UltimaPagina, pagina, ultima});
}

}  // namespace zumar::guias
