/*
 * Accepts or refuses the writes of a report component and passes the accepted ones to a shared
 * TextReport. AbreRelatorio must come first, since ImpF and NovaPagina refuse to work on a closed
 * report. Each accepted write carries the component's name, accent rule and column pitch, so
 * components with different settings can share one report.
 */
#include "host/certificate/RDprintHost.h"

#include <cstdio>
#include <utility>

namespace zumar::host {
namespace {

constexpr std::int32_t kPosicaoMaxima = 999;
// The size bits of a font set. Bit 8, bold, is left out, so bold alone does not change the pitch.
constexpr forms::TFonte kBitsPasso = 16 | 32 | 64 | 128 | 256;

// Pitch of a font set's size bits; 0 when none is set.
double CpiDaFonte(forms::TFonte fonte) {
  // The lowest size bit wins when several are set: 16 | 64 gives 10 cpi.
  if (fonte & 16) return 10.0;
  if (fonte & 32) return 12.0;
  if (fonte & 64) return 17.0;
  if (fonte & 128) return 20.0;
  if (fonte & 256) return 5.0;  // double width
  return 0.0;
}

}  // namespace

ProjetoRDprint ProjetoRDprint1() {
  return {44, 136, 0, 3, Acentos::Remove};
}
ProjetoRDprint ProjetoRDprint2() {
  return {50, 92, 0, 1, Acentos::Translitera};
}

double CpiFontePadrao(std::uint8_t fonte_padrao) {
  switch (fonte_padrao) {
    case 1:
      return 10.0;
    case 2:
      return 12.0;
    case 4:
      return 20.0;
    // Covers 3 and also values outside the known range, so the pitch is never zero.
    default:
      return 17.0;
  }
}

double LpiDoLpp(std::uint8_t lpp) {
  return lpp == 1 ? 8.0 : 6.0;
}

RDprintHost::RDprintHost(std::string nome, TextReport& relatorio, const ProjetoRDprint& projeto)
    : nome_(std::move(nome)), relatorio_(relatorio), projeto_(projeto) {}

void RDprintHost::AbreRelatorio() {
  // The settings are copied now; changing the line count or pitch later does not alter the open
  // report's geometry.
  relatorio_.Abre({projeto_.linhas, projeto_.colunas, LpiDoLpp(projeto_.lpp),
                   CpiFontePadrao(projeto_.fonte_padrao)});
}

void RDprintHost::Reporta(const std::string& mensagem, bool tambem_caixa) {
  // The component's own event takes the place of the error box; the two are never both called.
  if (OnErro) {
    OnErro(mensagem);
  } else if (tambem_caixa && CaixaErro) {
    CaixaErro(mensagem);
  }
}

bool RDprintHost::ImpF(std::int32_t Linha, std::int32_t Coluna, const char* Texto,
                       forms::TFonte Fonte, forms::TColor) {
  if (!relatorio_.Aberto()) {
    Reporta("Erro #06 - (IMP/IMPF) Relatório não foi aberto...", true);
    return false;
  }
  if (Linha < 1 || Linha > kPosicaoMaxima || Coluna < 1 || Coluna > kPosicaoMaxima ||
      Coluna > projeto_.colunas) {
    char mensagem[96];
    std::snprintf(mensagem, sizeof mensagem, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha %d, Coluna %d",
                  static_cast<int>(Linha), static_cast<int>(Coluna));
    // Without an OnErro handler this refusal shows only in the false result.
    Reporta(mensagem, false);
    return false;
  }
  const double cpi_padrao = CpiFontePadrao(projeto_.fonte_padrao);
  EscritaRelatorio escrita;
  escrita.linha = Linha;
  escrita.coluna = Coluna;
  // A std::string cannot be built from a null pointer, so null is recorded as an empty text.
  escrita.texto = Texto == nullptr ? "" : Texto;
  escrita.fonte = Fonte;
  escrita.componente = nome_;
  escrita.acentos = projeto_.acentos;
  escrita.cpi_colunas = cpi_padrao;
  // Font set 0 and a set without size bits take the component's default pitch.
  escrita.cpi = (Fonte & kBitsPasso) != 0 ? CpiDaFonte(Fonte) : cpi_padrao;
  escrita.negrito = (Fonte & 8) != 0;
  relatorio_.Escreve(std::move(escrita));
  return true;
}

bool RDprintHost::Imp(std::int32_t Linha, std::int32_t Coluna, const char* Texto,
                      forms::TColor Cor) {
  return ImpF(Linha, Coluna, Texto, 0, Cor);
}

std::int32_t RDprintHost::NovaPagina() {
  if (!relatorio_.Aberto()) {
    Reporta("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...", true);
    return -1;
  }
  const int pagina = relatorio_.NovaPagina();
  // Called after the page has advanced, so a heading written by the handler lands on the new page.
  if (OnNewPage) OnNewPage(pagina);
  return pagina;
}

}  // namespace zumar::host
