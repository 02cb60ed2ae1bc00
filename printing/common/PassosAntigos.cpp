/*
 * Supplies the older layouts with text and line-writing steps that share one PaginaImpressao. An
 * observation is joined, cut into slices and then written line by line, and each write moves
 * linha_atual down. Page breaks are left to the caller's quebra, which must bring linha_atual back
 * to the top of the body.
 */
#include "printing/common/PassosAntigos.h"

#include "platform/base/Strings.h"

namespace zumar {

std::string ObservacaoMemoPedido(TF_CertificadoInspecao& form) {
  return Trim(Texto(*form.Memo1) + " " + Coluna(*form.Q_Pedidos, "OBSERVACAO_CERTIFICADO"));
}

std::vector<std::string> FatiasObservacaoAntiga(std::string_view texto, int largura, int maximo,
                                                int limiar_terceira) {
  const auto tamanho = static_cast<int>(Utf8Length(Trim(texto)));
  std::vector<std::string> fatias;
  for (int i = 0; i < maximo; ++i) {
    // With largura 126 and limiar_terceira 252, a trimmed length of 130 passes 1 and 126 but not
    // 252, so two slices result.
    const int limiar = i == 0 ? 1 : i == 2 && limiar_terceira > 0 ? limiar_terceira : i * largura;
    if (tamanho <= limiar) break;
    fatias.push_back(TrocaQuebrasLinha(Trim(Utf8Copy(texto, i * largura + 1, largura))));
  }
  return fatias;
}

void LinhaEstrelasAntiga(forms::TRDprint& rd, PaginaImpressao& pagina, bool ha_observacao,
                         int coluna, std::string_view estrelas, FonteEscrita fonte,
                         const std::function<void()>& quebra) {
  if (!ha_observacao && pagina.Cheia()) return;
  if (pagina.Cheia()) quebra();
  // A break just made leaves linha_atual at linha_inicial, so a new page never opens with stars.
  if (pagina.linha_atual == pagina.linha_inicial) return;
  Escreve(rd, pagina.linha_atual, coluna, estrelas, fonte);
  ++pagina.linha_atual;
}

void ImprimeLinhasObservacao(forms::TRDprint& rd, PaginaImpressao& pagina,
                             const std::vector<std::string>& linhas, int coluna, FonteEscrita fonte,
                             const std::function<void()>& quebra) {
  for (const auto& linha : linhas) {
    if (pagina.Cheia() && quebra) quebra();
    Escreve(rd, pagina.linha_atual, coluna, linha, fonte);
    ++pagina.linha_atual;
  }
}

// Must be constructed before the routine changes any setting, because these values are what the
// destructor restores.
ConfiguracaoPaginaTemporaria::ConfiguracaoPaginaTemporaria(forms::TRDprint& rd)
    : rd_(rd),
      linhas_(rd.TamanhoQteLinhas()),
      colunas_(rd.TamanhoQteColunas()),
      lpp_(rd.TamanhoQteLPP()),
      fonte_(rd.FonteTamanhoPadrao()) {}

ConfiguracaoPaginaTemporaria::~ConfiguracaoPaginaTemporaria() {
  rd_.SetTamanhoQteLinhas(linhas_);
  rd_.SetTamanhoQteColunas(colunas_);
  rd_.SetTamanhoQteLPP(lpp_);
  rd_.SetFonteTamanhoPadrao(fonte_);
}

}  // namespace zumar
