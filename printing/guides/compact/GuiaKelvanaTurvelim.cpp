#include <string>

#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/ServicosGlobais.h"
#include "printing/guides/compact/GuiaCompacta.h"
#include "printing/guides/compact/GuiasCompactas.h"

namespace zumar {
namespace {

using impressao::GuiaCompacta;
using impressao::MetodoC;

// The line of the origin and the inspection numbers.
constexpr int kLinhaSif = 28;
constexpr int kColunaOrigem = 22;
constexpr int kColunaRotuloSif = 28;  // under "METODO_C"
constexpr int kColunaListaSif = 47;   // otherwise

// The inspection numbers of Q_SIF on line 28, five columns apart whatever
// their length; under "METODO_C" led by the label "S.I.F.".
void ImprimeListaSif(GuiaCompacta& g) {
  auto& rd = *g.form.RDprint1;
  auto& sif = *g.form.Q_SIF;
  const bool metodo_c = MetodoC();
  if (metodo_c) ImpF(rd, kLinhaSif, kColunaRotuloSif, "S.I.F.");
  if (sif.IsEmpty()) return;
  int k = 0;
  for (sif.First(); !sif.Eof(); sif.Next(), ++k) {
    const auto numero = Coluna(sif, "SIF");
    if (metodo_c) {
      ImpF(rd, kLinhaSif, 33 + 5 * k, " " + numero);
    } else {
      ImpF(rd, kLinhaSif, kColunaListaSif + 5 * k, "," + numero);
    }
  }
}

// The order's certificate observation in two slices of 82 characters; what
// follows the second is not printed.
void ImprimeObservacaoPedido(GuiaCompacta& g) {
  auto& rd = *g.form.RDprint1;
  auto texto = g.linha["OBSERVACAO_CERTIFICADO"];
  if (Trim(texto).empty()) return;
  ImpF(rd, 32, 10, TrocaQuebrasLinha(Trim(RetiraFatia(texto, 82))));
  if (!Trim(texto).empty()) ImpF(rd, 33, 10, TrocaQuebrasLinha(Trim(RetiraFatia(texto, 82))));
}

// Fixed lines 24 to 36. The billing method is read again at each decision,
// as the configuration may say.
void ImprimeRodapeGuiaKelvanaTurvelim(GuiaCompacta& g) {
  auto& form = g.form;
  auto& rd = *form.RDprint1;
  if (MetodoC()) {
    g.pagina.quantidade = form.QuantidadeAcumulada;
    g.pagina.peso = form.PesoAcumulado;
  }
  ImpF(rd, 24, 20, NotasImpressas(form, g.linha));
  ImpF(rd, 24, 50, Texto(*form.edSerie));
  ImpF(rd, 24, 68, impressao::PesoRodape(g));
  ImpF(rd, 24, 91, impressao::QuantidadeRodape(g, ",0.00"));
  ImpF(rd, 24, 107, TemperaturaImpressa(form));
  ImpF(rd, 26, 21, Desdobramento(form, *form.edtPontoEmbarque, g.linha, "PONTO_EMBARQUE"));
  ImpF(rd, 26, 84, impressao::RemetenteRodape(g));
  ImpF(rd, 27, 20, Desdobramento(form, *form.edtMarca, g.linha, "MARCA"));
  ImpF(rd, 27, 85, impressao::ConsignatarioRodape(g));
  impressao::ReabreSif(g);
  if (form.CheckBox2->Checked() || !MetodoC()) {
    // The list of numbers, or under "METODO_C" its label, follows the origin
    // on its line: the origin is cut before it rather than printed under it.
    auto origem = impressao::OrigemRodape(g);
    if (MetodoC()) {
      origem = CortaAntes(origem, kColunaOrigem, kColunaRotuloSif);
    } else if (!form.Q_SIF->IsEmpty()) {
      origem = CortaAntes(origem, kColunaOrigem, kColunaListaSif);
    }
    ImpF(rd, kLinhaSif, kColunaOrigem, origem);
  }
  ImprimeListaSif(g);
  ImpF(rd, 28, 84, impressao::EmbarcadorRodape(g));
  ImpF(rd, 29, 20, g.linha["MEIO_TRANSPORTE"]);
  ImpF(rd, 29, 79, impressao::DestinoRodape(g));
  ImpF(rd, 30, 83, g.linha["NUMERO_LACRE"]);
  impressao::ImprimeHoraLacre(g, 30, 31);
  if (form.edVias->Value() > 0) ImpF(rd, 31, MetodoC() ? 55 : 59, ViasImpressas(form));
  if (MetodoC()) ImprimeObservacaoPedido(g);
  const auto cidade = impressao::CidadeRodape(g.linha["CIDADE"]);
  if (MetodoC()) {
    ImpF(rd, 34, 20, cidade, forms::kFonteExpandida);
    ImprimeDataExtenso(rd, g.data_emissao, {34, 70, 34, 90, 34, 115}, FormatoAno::DoisDigitos);
  } else {
    ImpF(rd, 35, 40, cidade, forms::kFonteExpandida);
    ImprimeDataExtenso(rd, g.data_emissao, {35, 81, 35, 91, 36, 120}, FormatoAno::Completo);
  }
}

constexpr impressao::LayoutGuiaCompacta kKelvanaTurvelim{
    .nome = "Kelvana Turvelim",
    .linha_inicial = 11,
    .linhas_corpo = 12,
    .quebra_linhas = 12,
    .coluna_descricao = 2,
    .coluna_peso = 68,
    .coluna_quantidade = 92,
    .coluna_natureza = 108,
    .consignatario = impressao::RegraConsignatario::EditPreenchido,
    .remetente_embarcador_data = true,
    .estilo = impressao::EstiloObservacao::LinhasMemo,
    .largura_observacao = 76,
    .coluna_asteriscos = 2,
    .limite_asteriscos = 12,
    .coluna_linhas_memo = 6,
    .coluna_continua = 0,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &ImprimeRodapeGuiaKelvanaTurvelim,
};

}  // namespace

void ImprimeGuiaTransitoKelvanaTurvelim(TF_CertificadoInspecao*& form) {
  impressao::ImprimeGuiaCompacta(*form, kKelvanaTurvelim);
}

}  // namespace zumar
