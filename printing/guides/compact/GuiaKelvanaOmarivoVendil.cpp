#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/RodapesFormulario.h"
#include "printing/guides/compact/GuiaCompacta.h"
#include "printing/guides/compact/GuiasCompactas.h"

namespace zumar {
namespace {

using impressao::GuiaCompacta;

// The plant's own block, or the fixed-brand block when the company prints
// the certificate data and does not add the freight to the invoice; decided
// again at every block from the company's print parameters.
bool RodapeMarcaFixa(TF_CertificadoInspecao& form) {
  auto& parametros = *form.Q_Verifica_Imprime_Dados;
  return ColunaFloat(parametros, "IMPRIME_DADOS_CERTIFICADO") == 1 &&
         ColunaFloat(parametros, "SOMA_FRETE_NOTA") == 0;
}

// The first line of the block that closes a Kelvana or Omarivo page.
int PrimeiraLinhaRodape(TF_CertificadoInspecao& form) {
  return RodapeMarcaFixa(form) ? kPrimeiraLinhaRodapeMarcaFixa : kPrimeiraLinhaRodapeGuia;
}

void RodapeKelvana(GuiaCompacta& g) {
  if (RodapeMarcaFixa(g.form)) {
    ImprimeRodapeGuiaMarcaFixa(g.form, g.linha);
  } else {
    ImprimeRodapeGuiaKelvana(g.form, g.linha);
  }
}

void RodapeOmarivo(GuiaCompacta& g) {
  if (RodapeMarcaFixa(g.form)) {
    ImprimeRodapeGuiaMarcaFixa(g.form, g.linha);
  } else {
    ImprimeRodapeGuiaOmarivo(g.form, g.linha);
  }
}

// The plant's form holds the guide on one page, whose block carries the
// selection's totals. Once the guide runs over several pages each page's
// block carries that page's own totals, as every other line of the block
// is that page's.
void RodapeVendil(GuiaCompacta& g) {
  if (g.quebras > 0) {
    g.form.PesoTotal = g.pagina.peso;
    g.form.QuantidadeTotal = g.pagina.quantidade;
  }
  ImprimeRodapeGuiaVendil(g.form, g.linha);
}

constexpr impressao::LayoutGuiaCompacta kKelvana{
    .nome = "Kelvana",
    .linha_inicial = 11,
    .linhas_corpo = 12,
    .quebra_linhas = 12,
    .coluna_descricao = 10,
    .coluna_peso = 68,
    .coluna_quantidade = 92,
    .coluna_natureza = 108,
    .consignatario = impressao::RegraConsignatario::PrimeiraLinha,
    .remetente_embarcador_data = false,
    .estilo = impressao::EstiloObservacao::LinhasMemo,
    .largura_observacao = 73,
    .coluna_asteriscos = 8,
    .limite_asteriscos = 12,
    .coluna_linhas_memo = 6,
    .coluna_continua = 0,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &RodapeKelvana,
    .primeira_linha_rodape = &PrimeiraLinhaRodape,
};

constexpr impressao::LayoutGuiaCompacta kOmarivo{
    .nome = "Omarivo",
    .linha_inicial = 13,
    .linhas_corpo = 9,
    .quebra_linhas = 9,
    .coluna_descricao = 10,
    .coluna_peso = 71,
    .coluna_quantidade = 92,
    .coluna_natureza = 108,
    .consignatario = impressao::RegraConsignatario::EditPreenchido,
    .remetente_embarcador_data = false,
    .estilo = impressao::EstiloObservacao::LinhasMemo,
    .largura_observacao = 73,
    .coluna_asteriscos = 8,
    .limite_asteriscos = 9,
    .coluna_linhas_memo = 6,
    .coluna_continua = 0,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &RodapeOmarivo,
    .primeira_linha_rodape = &PrimeiraLinhaRodape,
};

// The form's block starts on line 27, so the body has lines 15 to 26: a
// row or observation line beyond them goes to the next page instead of over
// the block.
constexpr impressao::LayoutGuiaCompacta kVendil{
    .nome = "Vendil",
    .linha_inicial = 15,
    .linhas_corpo = 12,
    .quebra_linhas = 12,
    .coluna_descricao = 7,
    .coluna_peso = 80,
    .coluna_quantidade = 101,
    .coluna_natureza = 117,
    .consignatario = impressao::RegraConsignatario::EditAparado,
    .remetente_embarcador_data = false,
    .estilo = impressao::EstiloObservacao::LinhasMemo,
    .largura_observacao = 73,
    .coluna_asteriscos = 6,
    .limite_asteriscos = 9,
    .coluna_linhas_memo = 6,
    .coluna_continua = 0,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &RodapeVendil,
};

// For the time of the print Memo1 also carries the order's certificate
// observation. Afterwards it holds its own text with the lines joined, also
// when the print fails.
class ObservacaoPedidoNoMemo {
 public:
  explicit ObservacaoPedidoNoMemo(TF_CertificadoInspecao& form)
      : memo_(*form.Memo1), original_(JuntaLinhas(Texto(*form.Memo1))) {
    form.Q_Relatorio->First();
    const auto observacao = Coluna(*form.Q_Relatorio, "OBSERVACAO_CERTIFICADO");
    if (!Trim(observacao).empty()) {
      const auto texto = Trim(Trim(Texto(memo_)) + " " + observacao);
      memo_.SetText(texto.c_str());
    }
  }
  ~ObservacaoPedidoNoMemo() { memo_.SetText(JuntaLinhas(original_).c_str()); }
  ObservacaoPedidoNoMemo(const ObservacaoPedidoNoMemo&) = delete;
  ObservacaoPedidoNoMemo& operator=(const ObservacaoPedidoNoMemo&) = delete;

 private:
  forms::TMemo& memo_;
  std::string original_;
};

}  // namespace

void ImprimeGuiaTransitoKelvana(TF_CertificadoInspecao*& form) {
  impressao::ImprimeGuiaCompacta(*form, kKelvana);
}

void ImprimeGuiaTransitoOmarivo(TF_CertificadoInspecao*& form) {
  impressao::ImprimeGuiaCompacta(*form, kOmarivo);
}

void ImprimeGuiaTransitoVendil(TF_CertificadoInspecao*& form) {
  const ObservacaoPedidoNoMemo memo(*form);
  impressao::ImprimeGuiaCompacta(*form, kVendil);
}

}  // namespace zumar
