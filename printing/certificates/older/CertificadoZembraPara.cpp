/*
 * Prints the report rows, a star line, up to three observation lines and the temperature, with a
 * lower block closing every page. The block takes its weight and quantity from the page state and
 * its shipment data from the row kept last. Its shipper is handed in by the caller, because one
 * particular break names the issuing company instead of the usual shipper. Parties and date are
 * settled from the edits and the first row before the cursor moves.
 */
#include "printing/certificates/older/CertificadoZembraPara.h"

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/PassosAntigos.h"

namespace zumar::impressao {
namespace {

constexpr ColunasProduto kCorpo{.descricao = 4, .peso = 66, .quantidade = 85, .natureza = 108};
constexpr int kColuna = 4;

struct Partes {
  std::string remetente, consignatario, embarcador;
  TDateTime emissao;
};

// Blanks alone count as nothing typed and give way to the report's value; other text keeps its
// outer blanks.
std::string EditOuColuna(const forms::TEdit& edit, const std::string& coluna) {
  auto texto = Texto(edit);
  return Trim(texto).empty() ? coluna : texto;
}

// The report columns of the lower block, kept from the row printed last.
ColunasLinha LinhaRodape() {
  // SIF_EMPRESA is not read by Rodape but by the break before the third observation line, which
  // builds the shipper's text from it.
  return ColunasLinha({"NOTAS", "ESTABELECIMENTO_ORIGEM", "PLACA_VEICULO", "DESTINO",
                       "NUMERO_LACRE", "SIF_EMPRESA"});
}

// `embarcador` is the shipper this block prints when there is no transfer split.
void Rodape(TF_CertificadoInspecao& form, const Partes& partes, const ColunasLinha& linha,
            const std::string& embarcador, const PaginaImpressao& pagina) {
  auto& rd = *form.RDprint2;
  const bool transferencia = form.CheckBox2->Checked();
  ImpF(rd, 30, 23, linha["NOTAS"]);
  ImpF(rd, 30, 53, Texto(*form.edSerie));
  // Weight and quantity are the page's own, so this block has to run before the page state starts
  // over for the next page.
  ImpF(rd, 30, 66, FormataPeso(pagina.peso, 15));
  ImpF(rd, 30, 85, FormataQuantidade(pagina.quantidade, 10));
  ImpF(*form.RDprint1, 32, 88, transferencia ? Texto(*form.edtRemetente) : partes.remetente);
  ImpF(rd, 33, 88, partes.consignatario);
  ImpF(rd, 34, 36,
       transferencia ? Texto(*form.edtEstabelecimentoOrigem) : linha["ESTABELECIMENTO_ORIGEM"]);
  ImpF(rd, 34, 88, transferencia ? Texto(*form.edtEmbarcador) : embarcador);
  ImpF(rd, 35, 50, linha["PLACA_VEICULO"]);
  ImpF(rd, 35, 88, linha["DESTINO"]);
  if (auto hora = HoraLacreLongaImpressa(form)) ImpF(rd, 36, 35, *hora);
  ImpF(rd, 36, 88, linha["NUMERO_LACRE"]);
  ImprimeDataExtenso(rd, partes.emissao, {40, 75, 40, 98, 40, 125}, FormatoAno::Completo);
}

}  // namespace

void ImprimeCertificadoSanitarioZembraPara(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint2;
  auto& r = *form.Q_Relatorio;

  // Created before the pitch is changed, since it is what restores the earlier setting on return.
  ConfiguracaoPaginaTemporaria configuracao(rd);
  rd.SetFonteTamanhoPadrao(3);

  PaginaImpressao pagina{15, 14, 15};
  r.First();
  const auto observacao = ObservacaoMemoPedido(form);
  const auto sif = Coluna(r, "SIF_EMPRESA");
  Partes partes;
  partes.remetente = sif + " - " + EditOuColuna(*form.edit_remetente, Coluna(r, "REMETENTE"));
  // A typed consignee is trimmed and carries no inspection number, unlike the sender and the
  // shipper around it.
  const auto consignatario = Trim(Texto(*form.edit_consignatario));
  partes.consignatario = consignatario.empty() ? Coluna(r, "CONSIGNATARIO") : consignatario;
  partes.embarcador = sif + " - " + EditOuColuna(*form.edit_embarcador, Coluna(r, "REMETENTE"));
  const double data_edit = form.edit_data_emissao->Date();
  partes.emissao = data_edit > 0 ? TDateTime(data_edit) : ColunaData(r, "data_emissao");

  int linha_ultima = pagina.linha_inicial;
  auto ultima = LinhaRodape();
  // The shipper is a parameter, while `ultima`, `pagina` and `linha_ultima` are captured by
  // reference and read when the break happens.
  const auto quebra_com = [&](const std::string& embarcador) {
    QuebraPagina(
        rd, pagina, [&] { Rodape(form, partes, ultima, embarcador, pagina); },
        PosicaoContinua{122, linha_ultima, forms::kFonteNormal});
  };
  const auto quebra = [&] { quebra_com(partes.embarcador); };

  while (!r.Eof()) {
    // Checked before printing, so fourteen rows leave the loop without a break and the fifteenth
    // causes one.
    if (pagina.Cheia()) quebra();
    ImprimeLinhaProduto(rd, r, pagina, kCorpo);
    // Stored before Next, because the break in the next pass still describes the row printed here
    // and not the one the cursor has reached.
    ultima.Guarda(r);
    r.Next();
    linha_ultima = pagina.linha_atual;
    ++pagina.linha_atual;
    VerificaDiversos(form);
  }

  LinhaEstrelasAntiga(rd, pagina, !observacao.empty(), kColuna, RepeteCaractere('*', 73),
                      forms::kFonteExpandida, quebra);
  const auto fatias = FatiasObservacaoAntiga(observacao, 126, 3);
  for (std::size_t i = 0; i < fatias.size(); ++i) {
    if (pagina.Cheia()) {
      // The block that breaks the page before the third line names the
      // issuing company as shipper.
      if (i == 2) {
        // Has an effect only without a transfer split: with one, Rodape prints the typed shipper
        // and ignores this text.
        quebra_com(ultima["SIF_EMPRESA"] + " - " + Coluna(*form.Q_Empresa, "NOME_EMPRESA"));
      } else {
        quebra();
      }
    }
    ImpF(rd, pagina.linha_atual, kColuna, fatias[i]);
    ++pagina.linha_atual;
    if (i == 2) {
      ImpF(rd, pagina.linha_atual, kColuna, TemperaturaImpressa(form));
      ++pagina.linha_atual;
    }
  }
  ImpF(rd, pagina.linha_atual, kColuna, "Temp.: " + TemperaturaImpressa(form));
  // The breaks close the earlier pages only, so the last page gets its block here, also when there
  // were no rows.
  Rodape(form, partes, ultima, partes.embarcador, pagina);
}

}  // namespace zumar::impressao
