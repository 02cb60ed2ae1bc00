#include "printing/guides/paged/GuiaPaginada.h"

#include <optional>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/CarimboPagina.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RotinasTexto.h"
#include "printing/guides/paged/EstadoGuia.h"
#include "printing/guides/paged/GuiasTransito.h"
#include "printing/guides/paged/LayoutsGuiaPaginada.h"

namespace zumar::guias {
namespace {

class GuiaPaginada {
 public:
  GuiaPaginada(TF_CertificadoInspecao& form, const LayoutGuiaPaginada& layout)
      : form_(form),
        layout_(layout),
        rd_(*form.RDprint1),
        r_(*form.Q_Relatorio),
        carimbo_(form, TipoDocumento(form), {layout.tag_sql, layout.tag_sql}),
        ultima_({"NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF",
                 layout.coluna_placa, "DESTINO", "NUMERO_LACRE", "OBSERVACAO_CERTIFICADO"}) {}

  void Imprime() {
    comestivel_ =
        VerificaComestivel(form_, SelecaoComestivel::PrimeiroPedido, layout_.tag_sql) == 1;
    const int n = layout_.LinhasCorpo(comestivel_);
    pagina_ = PaginaImpressao{layout_.linha_inicial, n, layout_.linha_inicial};
    r_.First();
    ValoresFixos();
    Linhas();
    ObservacaoUltimaPagina();
    Preenche();
    Rodape(OcasiaoRodape::UltimaPagina);
  }

 private:
  void ValoresFixos() {
    consignatario_ = EditPreenchidoOuColuna(form_, *form_.edit_consignatario, "CONSIGNATARIO");
    remetente_ = EditPreenchidoOuColuna(form_, *form_.edit_remetente, "REMETENTE");
    embarcador_ = EditPreenchidoOuColuna(form_, *form_.edit_embarcador, "EMBARCADOR");
    emissao_ =
        layout_.data_vazia == DataEmissaoVazia::DataEmissaoPrimeiraLinha
            ? DataEmissaoOuRelatorio(form_)
            : (form_.edit_data_emissao->Date() > 0 ? TDateTime(form_.edit_data_emissao->Date())
                                                   : Hoje());
    observacao_ = Observacao(Coluna(r_, "OBSERVACAO_CERTIFICADO"));
    DimensionaObservacao();
  }

  // The lines kept at the foot of the body for the observation text still to
  // print, and the last line left above them.
  void DimensionaObservacao() {
    linhas_obs_ = LinhasObservacaoPaginada(Utf8Length(observacao_), layout_.largura_observacao);
    ultima_linha_produto_ = layout_.linha_inicial + pagina_.linhas_corpo - 1 - linhas_obs_;
  }

  std::string Observacao(const std::string& do_pedido) const {
    return Trim(Trim(Texto(*form_.Memo1)) + " " + do_pedido);
  }

  void Linhas() {
    const int n = pagina_.linhas_corpo;
    while (!r_.Eof()) {
      ++linhas_impressas_;
      if (linhas_impressas_ + linhas_obs_ > n && pagina_.Cheia())
        Quebra(OcasiaoRodape::PaginaCheia);
      // Every printed row's lots record the document that covers them, a
      // page's lots in one statement.
      carimbo_.Linha();
      const int l = pagina_.linha_atual;
      const double peso = ColunaFloat(r_, "PESO");
      const double quantidade = ColunaFloat(r_, "QUANTIDADE");
      ImpF(rd_, l, layout_.coluna_descricao, Coluna(r_, "DESCRICAO"));
      ImpF(rd_, l, layout_.coluna_peso, FormataPeso(peso, 15));
      ImpF(rd_, l, layout_.coluna_quantidade, FormataQuantidade(quantidade, 10));
      ImpF(rd_, l, layout_.coluna_natureza, Coluna(r_, "NATUREZA_VOLUME"));
      pagina_.Soma(quantidade, peso);
      ultima_.Guarda(r_);
      r_.Next();
      ++pagina_.linha_atual;
      VerificaDiversos(form_);
      if (!observacao_.empty() && linhas_impressas_ == n - linhas_obs_) {
        for (int i = 0; i < linhas_obs_; ++i) LinhaObservacao();
        observacao_impressa_ = true;
      }
    }
    carimbo_.Carimba();
  }

  // The observation is printed once: at the foot of the first page when the
  // rows reach the lines kept for it (what a longer text leaves follows on
  // the next page), else at the foot of the last page, rebuilt from the last
  // row's order and given the lines it needs. So no page is added to repeat
  // it under zero totals.
  void ObservacaoUltimaPagina() {
    if (!observacao_impressa_) observacao_ = Observacao(ultima_["OBSERVACAO_CERTIFICADO"]);
    DimensionaObservacao();
  }

  void Preenche() {
    const auto enchimento = RepeteCaractere('x', layout_.largura_observacao);
    while (!observacao_.empty() || !pagina_.Cheia()) {
      if (pagina_.Cheia()) {
        Quebra(OcasiaoRodape::ObservacaoContinua);
        DimensionaObservacao();
      }
      if (!pagina_.Cheia() && pagina_.linha_atual <= ultima_linha_produto_) {
        ImpF(rd_, pagina_.linha_atual, layout_.coluna_texto, enchimento);
        ++pagina_.linha_atual;
      }
      if (!pagina_.Cheia() && pagina_.linha_atual > ultima_linha_produto_) LinhaObservacao();
    }
  }

  // The next W characters of the observation, trimmed, line breaks made
  // blanks; an empty line once the text is used up.
  void LinhaObservacao() {
    if (!observacao_.empty()) {
      const auto fatia = RetiraFatia(observacao_, layout_.largura_observacao);
      ImpF(rd_, pagina_.linha_atual, layout_.coluna_texto, TrocaQuebrasLinha(Trim(fatia)));
    }
    ++pagina_.linha_atual;
  }

  void Quebra(OcasiaoRodape ocasiao) {
    carimbo_.Carimba();
    QuebraPagina(
        rd_, pagina_, [&] { Rodape(ocasiao); }, std::nullopt);
  }

  void Escreve(ItemRodape item, OcasiaoRodape ocasiao, std::string_view texto) {
    const auto p = PosicaoItem(layout_, item, comestivel_, ocasiao);
    ImpF(rd_, p.linha, p.coluna, texto);
  }

  std::string Origem() const {
    if (form_.CheckBox2->Checked()) return Texto(*form_.edtEstabelecimentoOrigem);
    const auto& origem = ultima_["ESTABELECIMENTO_ORIGEM"];
    if (!origem.empty()) return origem;
    const auto sif = Texto(*form_.EdtSIF);
    return "SIF - " + (Trim(sif).empty() ? ultima_["SIF"] : sif);
  }

  void Rodape(OcasiaoRodape oc) {
    const bool desdobra = form_.CheckBox2->Checked();
    Escreve(ItemRodape::Notas, oc, NotasImpressas(form_, ultima_));
    Escreve(ItemRodape::Serie, oc, Texto(*form_.edSerie));
    Escreve(ItemRodape::PesoPagina, oc, FormataPeso(pagina_.peso, 15));
    Escreve(ItemRodape::QuantidadePagina, oc, FormataQuantidade(pagina_.quantidade, 10));
    if (Texto(*form_.edGrau1) != "0") {
      Escreve(ItemRodape::Temperatura, oc, TemperaturaImpressa(form_));
    }
    Escreve(ItemRodape::PontoEmbarque, oc,
            Desdobramento(form_, *form_.edtPontoEmbarque, ultima_, "PONTO_EMBARQUE"));
    Escreve(ItemRodape::Remetente, oc, desdobra ? Texto(*form_.edtRemetente) : remetente_);
    Escreve(ItemRodape::Marca, oc, Desdobramento(form_, *form_.edtMarca, ultima_, "MARCA"));
    Escreve(ItemRodape::Consignatario, oc, ConsignatarioImpresso(form_, consignatario_));
    Escreve(ItemRodape::Origem, oc, Origem());
    Escreve(ItemRodape::Embarcador, oc, desdobra ? Texto(*form_.edtEmbarcador) : embarcador_);
    Escreve(ItemRodape::Placa, oc, "ROD: " + ultima_[layout_.coluna_placa]);
    Escreve(ItemRodape::Destino, oc, DestinoImpresso(form_, ultima_["DESTINO"]));
    if (const auto hora = HoraLacreLongaImpressa(form_)) Escreve(ItemRodape::HoraLacre, oc, *hora);
    Escreve(ItemRodape::NumeroLacre, oc, ultima_["NUMERO_LACRE"]);
    if (form_.edVias->Value() > 0) Escreve(ItemRodape::Vias, oc, ViasImpressas(form_));
    Escreve(ItemRodape::Cidade, oc, CompletaBrancos(Coluna(*form_.Q_Empresa, "CIDADE"), 30));
    const bool dados_certificado =
        ColunaFloat(*form_.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO") == 1;
    const auto dia = PosicaoItem(layout_, ItemRodape::Dia, comestivel_, oc);
    const auto mes = PosicaoItem(layout_, ItemRodape::Mes, comestivel_, oc);
    auto ano = PosicaoItem(layout_, ItemRodape::Ano, comestivel_, oc);
    if (oc == OcasiaoRodape::UltimaPagina && comestivel_ && dados_certificado &&
        layout_.coluna_ano_dados_certificado != 0) {
      ano.coluna = layout_.coluna_ano_dados_certificado;
    }
    ImprimeDataExtenso(rd_, emissao_,
                       {dia.linha, dia.coluna, mes.linha, mes.coluna, ano.linha, ano.coluna},
                       FormatoAno::Completo, forms::kFonteNormal);
  }

  TF_CertificadoInspecao& form_;
  const LayoutGuiaPaginada& layout_;
  forms::TRDprint& rd_;
  forms::TQuery& r_;
  CarimboPagina carimbo_;  // the lots of the page's rows
  ColunasLinha ultima_;    // the last printed row: the lower block's row values
  bool comestivel_ = false;
  PaginaImpressao pagina_;
  int linhas_impressas_ = 0;
  int linhas_obs_ = 0;
  int ultima_linha_produto_ = 0;
  std::string observacao_;
  bool observacao_impressa_ = false;
  std::string consignatario_, remetente_, embarcador_;
  TDateTime emissao_;
};

}  // namespace

Posicao PosicaoItem(const LayoutGuiaPaginada& layout, ItemRodape item, bool comestivel,
                    OcasiaoRodape ocasiao) {
  for (std::size_t i = 0; i < layout.quantas_excecoes; ++i) {
    const auto& e = layout.excecoes[i];
    if (e.item == item && e.ocasiao == ocasiao && e.comestivel == comestivel) return e.posicao;
  }
  const auto& p = layout.rodape[static_cast<std::size_t>(item)];
  return comestivel ? p.comestivel : p.inedivel;
}

int LinhasObservacaoPaginada(std::size_t caracteres, int largura) {
  const auto linhas =
      (caracteres + static_cast<std::size_t>(largura) - 1) / static_cast<std::size_t>(largura);
  return linhas > kMaxLinhasObservacao ? kMaxLinhasObservacao : static_cast<int>(linhas);
}

void ImprimeGuiaTransitoPaginada(TF_CertificadoInspecao& form, const LayoutGuiaPaginada& layout) {
  std::optional<RestauraPaginaRDprint> restaura;
  if (layout.pagina.define) {
    auto& rd = *form.RDprint1;
    restaura.emplace(rd);
    rd.SetTamanhoQteLinhas(layout.pagina.linhas);
    rd.SetTamanhoQteColunas(layout.pagina.colunas);
    rd.SetTamanhoQteLPP(layout.pagina.lpp);
    rd.SetFonteTamanhoPadrao(layout.pagina.fonte_padrao);
  }
  GuiaPaginada(form, layout).Imprime();
}

}  // namespace zumar::guias

namespace zumar {

using guias::ImprimeGuiaTransitoPaginada;
using guias::kGuiaNivestra;
using guias::kGuiaPemboral;
using guias::kGuiaPemboralBracunha;
using guias::kGuiaPemboralVendil;

void ImprimeGuiaTransitoPemboral(TF_CertificadoInspecao*& form) {
  ImprimeGuiaTransitoPaginada(*form, kGuiaPemboral);
}
void ImprimeGuiaTransitoPemboralBracunha(TF_CertificadoInspecao*& form) {
  ImprimeGuiaTransitoPaginada(*form, kGuiaPemboralBracunha);
}
void ImprimeGuiaTransitoPemboralVendil(TF_CertificadoInspecao*& form) {
  ImprimeGuiaTransitoPaginada(*form, kGuiaPemboralVendil);
}
void ImprimeGuiaTransitoNivestra(TF_CertificadoInspecao*& form) {
  ImprimeGuiaTransitoPaginada(*form, kGuiaNivestra);
}

}  // namespace zumar
