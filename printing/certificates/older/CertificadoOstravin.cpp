#include "printing/certificates/older/CertificadoOstravin.h"

#include "framework/Rotinas/Rotinas.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "printing/certificates/older/CertificadoPorNota.h"
#include "printing/common/VerificaPedidos.h"

namespace zumar::impressao {
namespace {

constexpr LayoutRodapePorNota kRodapeOstravin{.coluna_quantidade = 96};

// The order list under key 0: the orders selected in the grid, nothing when
// none is.
void GravaPedidosSelecionados(TF_CertificadoInspecao& form) {
  LimpaClausulaIn(0);
  for (int i = 0; i < form.DBGrid2->SelectedCount(); ++i) {
    form.DBGrid2->GotoSelected(i);
    InsereClausulaIn(0, Variant(ColunaFloat(*form.Q_Pedidos, "SEQUENCIAL_PEDIDO")));
  }
}

}  // namespace

void ImprimeCertificadoSanitarioOstravin(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  GravaPedidosSelecionados(form);
  VerificaRomaneios();
  AbreConsultaPorNota(r, ConsultaPorNota::Simples);

  PaginaImpressao pagina{kPrimeiraLinhaPorNota, kLinhasCorpoPorNota, kPrimeiraLinhaPorNota};
  r.First();
  double nota_atual = ColunaFloat(r, "NOTAS");
  int ultima_linha_produto = pagina.linha_inicial;
  // The invoice of the rows printed last: a page closed by the change of
  // invoice carries its data, not those of the next invoice's first row.
  DadosNota nota_impressa = LeDadosNota(r);

  const auto rodape = [&](const DadosNota& nota) {
    const auto empresa = Coluna(*form.Q_Empresa, "NOME_EMPRESA");
    ImprimeRodapePorNota(form, kRodapeOstravin, nota,
                         {nota.remetente, nota.consignatario, empresa, Hoje()}, pagina);
  };
  const auto quebra_com = [&](const std::function<void()>& extra) {
    QuebraPagina(
        rd, pagina,
        [&] {
          rodape(LeDadosNota(r));
          if (extra) extra();
        },
        PosicaoContinua{124, ultima_linha_produto, forms::kFonteNormal});
  };
  const auto quebra = [&] { quebra_com({}); };

  while (!r.Eof()) {
    const double nota = ColunaFloat(r, "NOTAS");
    if (nota != nota_atual) {
      auto fechada = nota_impressa;
      fechada.nota = FloatToStr(nota_atual);
      QuebraPagina(
          rd, pagina, [&] { rodape(fechada); }, std::nullopt);
      nota_atual = nota;
    }
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, kCorpoPorNota);
    nota_impressa = LeDadosNota(r);
    r.Next();
    ultima_linha_produto = pagina.linha_atual;
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  // The page break before the star line also names the company beside the shipper.
  LinhaEstrelasAntiga(
      rd, pagina, LinhasMemo(*form.Memo1) > 0, 9, RepeteCaractere('*', 73), forms::kFonteExpandida,
      [&] { quebra_com([&] { ImpF(rd, 28, 30, Coluna(*form.Q_Empresa, "NOME_EMPRESA")); }); });
  ImprimeObservacaoMemo(rd, pagina, Texto(*form.Memo1), 9, 252, quebra);
  rodape(LeDadosNota(r));
}

}  // namespace zumar::impressao
