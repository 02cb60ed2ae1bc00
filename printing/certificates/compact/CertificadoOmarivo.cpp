#include <optional>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "printing/certificates/compact/CertificadosCompactos.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RodapesFormulario.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar {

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

  r.First();
  const auto consignatario = Coluna(r, "CONSIGNATARIO");
  const auto destino = Coluna(r, "DESTINO");
  CarimbaLotes(form, SelecaoLotes::TodaSelecao, TipoDocumento(form),
               TagsCarimbo{"/*PRG# 6111*/", {}});

  // "FINALIZADO" marks the end of the products; a page break right after it
  // would print "CONTINUA..." over it, so there the mark stands alone.
  int pagina_atual = 1;
  int pagina_finalizado = 0;
  const auto rodape = [&] { ImprimeRodapeCertificadoOmarivo(form, ultima); };
  const auto quebra = [&] {
    std::optional<PosicaoContinua> continua = PosicaoContinua{c + 140, ultima_linha};
    if (pagina_finalizado == pagina_atual) continua.reset();
    QuebraPagina(rd, pagina, rodape, continua);
    ++pagina_atual;
  };

  while (!r.Eof()) {
    if (pagina.Cheia()) quebra();
    const int l = pagina.linha_atual;
    ImprimeLinhaProduto(rd, r, pagina, ColunasProduto{c + 20, c + 98, c + 117, c + 137, 12});
    ultima.Guarda(r);
    r.Next();
    ultima_linha = l;
    ++pagina.linha_atual;
    ++linhas_impressas;
    GuardaValoresLinha(form, consignatario, destino, pagina);
  }

  if (linhas_impressas >= 10) {
    ImpF(rd, ultima_linha, c + 140, "FINALIZADO   ");
    pagina_finalizado = pagina_atual;
  }

  if (LinhasMemo(*form.Memo1) > 0 || !pagina.Cheia()) {
    if (pagina.Cheia()) quebra();
    if (pagina.linha_atual != pagina.linha_inicial) {
      ImpF(rd, pagina.linha_atual, c + 15, RepeteCaractere('*', 89), forms::kFonteExpandida);
      ++pagina.linha_atual;
    }
  }

  ImprimeObservacaoMemo(rd, pagina, Texto(*form.Memo1), c + 15, 253, quebra);
  rodape();
}

}  // namespace zumar
