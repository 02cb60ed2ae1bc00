#include <optional>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/certificates/compact/CertificadosCompactos.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosAntigos.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RodapesFormulario.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar {
namespace {

constexpr int kColunaNatureza = 137;
constexpr int kColunaMarca = 140;  // "CONTINUA..." and "FINALIZADO"
constexpr int kLimiarTerceira = 253;

int ContaLinhas(forms::TQuery& r) {
  int linhas = 0;
  for (r.First(); !r.Eof(); r.Next()) ++linhas;
  r.First();
  return linhas;
}

}  // namespace

// The compact certificate whose lower block is the form's own: the body
// follows the billing method (ten columns to the left under "METODO_C"), a
// print of ten rows or more is marked "FINALIZADO" on its last row, and the
// memo follows a closing line of stars in at most three slices.
void ImprimeCertificadoSanitarioOmarivo(TF_CertificadoInspecao*& Form) {
  auto& form = *Form;
  auto& rd = *form.RDprint1;
  auto& r = *form.Q_Relatorio;
  const int c = impressao::MetodoC() ? -10 : 0;
  PaginaImpressao pagina{12, 10, 12};
  int ultima_linha = 0;
  int linhas_impressas = 0;
  auto ultima = LinhaRodapeFormulario();  // the row printed last

  const int total = ContaLinhas(r);
  const auto consignatario = Coluna(r, "CONSIGNATARIO");
  const auto destino = Coluna(r, "DESTINO");
  CarimbaLotes(form, SelecaoLotes::TodaSelecao, TipoDocumento(form),
               TagsCarimbo{"/*PRG# 6111*/", {}});
  const auto memo = Texto(*form.Memo1);
  const auto fatias_memo =
      static_cast<int>(FatiasObservacaoAntiga(memo, 126, 3, kLimiarTerceira).size());

  // "FINALIZADO" marks the end of the products; a page break right after it
  // would print "CONTINUA..." over it, so there the mark stands alone.
  int pagina_atual = 1;
  int pagina_finalizado = 0;
  const auto rodape = [&] { ImprimeRodapeCertificadoOmarivo(form, ultima); };
  const auto quebra = [&] {
    std::optional<PosicaoContinua> continua = PosicaoContinua{c + kColunaMarca, ultima_linha};
    if (pagina_finalizado == pagina_atual) continua.reset();
    QuebraPagina(rd, pagina, rodape, continua);
    ++pagina_atual;
  };

  // Whether the row about to be printed gets a mark on its line: the last
  // row of a full page that another row follows ("CONTINUA..."), the last row
  // of ten or more ("FINALIZADO"), or a last row whose star line and memo
  // slices overflow its page ("CONTINUA..." of the observation's break).
  const auto marcada = [&](int indice) {
    const int usadas = pagina.linha_atual + 1 - pagina.linha_inicial;
    if (indice < total) return usadas >= pagina.linhas_corpo;
    if (total >= 10) return true;
    return usadas + 1 + fatias_memo > pagina.linhas_corpo;
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra();
    const int l = pagina.linha_atual;
    ColunasProduto colunas{c + 20, c + 98, c + 117, c + kColunaNatureza, 12};
    // The kind of volume stops a blank before the mark on its line.
    if (marcada(linhas_impressas + 1))
      colunas.largura_natureza = kColunaMarca - kColunaNatureza - 1;
    ImprimeLinhaProduto(rd, r, pagina, colunas);
    ultima.Guarda(r);
    r.Next();
    ultima_linha = l;
    ++pagina.linha_atual;
    ++linhas_impressas;
    GuardaValoresLinha(form, consignatario, destino, pagina);
  }

  if (linhas_impressas >= 10) {
    ImpF(rd, ultima_linha, c + kColunaMarca, "FINALIZADO   ");
    pagina_finalizado = pagina_atual;
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra();
    if (pagina.linha_atual != pagina.linha_inicial) {
      ImpF(rd, pagina.linha_atual, c + 15, RepeteCaractere('*', 89), forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  ImprimeObservacaoMemo(rd, pagina, memo, c + 15, kLimiarTerceira, quebra);
  rodape();
}

}  // namespace zumar
