#include "printing/certificates/fullpage/CertificadoPaginaCheia.h"

#include <algorithm>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "platform/base/TDateTime.h"
#include "printing/common/CarimboPagina.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/RotinasTexto.h"

namespace zumar {
namespace {

constexpr int kLarguraObservacao = 120;
constexpr int kMaximoLinhasObservacao = 8;

// Where a lower block is printed: some layouts move a column or take another
// date in one of these places.
enum class LocalRodape {
  QuebraCorpo,  // page break between two rows
  QuebraFinal,  // page break while filling and printing the observation
  Final         // the last page
};

// Gives RDprint1 the layout's page settings for this print and puts the
// host's back when the print ends, so the next print on the same form starts
// from the host's own settings.
class ConfiguracaoTemporaria {
 public:
  ConfiguracaoTemporaria(forms::TRDprint& rd, const std::optional<ConfiguracaoRelatorio>& nova)
      : rd_(rd), ativa_(nova.has_value()) {
    if (!ativa_) return;
    anterior_ = {rd.TamanhoQteLinhas(), rd.TamanhoQteColunas(), rd.TamanhoQteLPP(),
                 rd.FonteTamanhoPadrao()};
    rd.SetTamanhoQteLinhas(nova->linhas);
    rd.SetTamanhoQteColunas(nova->colunas);
    rd.SetTamanhoQteLPP(nova->lpp);
    rd.SetFonteTamanhoPadrao(nova->fonte_padrao);
  }
  ~ConfiguracaoTemporaria() {
    if (!ativa_) return;
    rd_.SetTamanhoQteLinhas(anterior_.linhas);
    rd_.SetTamanhoQteColunas(anterior_.colunas);
    rd_.SetTamanhoQteLPP(anterior_.lpp);
    rd_.SetFonteTamanhoPadrao(anterior_.fonte_padrao);
  }
  ConfiguracaoTemporaria(const ConfiguracaoTemporaria&) = delete;
  ConfiguracaoTemporaria& operator=(const ConfiguracaoTemporaria&) = delete;

 private:
  forms::TRDprint& rd_;
  bool ativa_;
  ConfiguracaoRelatorio anterior_;
};

// What the certificate takes once from its first row.
struct ValoresDocumento {
  std::string consignatario;
  std::string embarcador;
  std::string remetente;
  TDateTime emissao;
};

class ImpressaoPaginaCheia {
 public:
  ImpressaoPaginaCheia(TF_CertificadoInspecao& form, const LayoutPaginaCheia& layout,
                       const GeometriaPaginaCheia& geometria)
      : form_(form),
        rd_(*form.RDprint1),
        relatorio_(*form.Q_Relatorio),
        layout_(layout),
        g_(geometria),
        carimbo_(form, TipoDocumento(form), layout.tags),
        fim_corpo_(geometria.linha_inicial + geometria.linhas_corpo),
        ultima_({"NOTAS", "PONTO_EMBARQUE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF", "DESTINO",
                 "NUMERO_LACRE", layout.coluna_placas}) {
    pagina_.linha_inicial = g_.linha_inicial;
    pagina_.linhas_corpo = g_.linhas_corpo;
    pagina_.linha_atual = g_.linha_inicial;
  }

  void Executa() {
    relatorio_.First();
    documento_ = LeDocumento();
    observacao_ = Observacao();
    espaco_ = DimensionaObservacao(observacao_, g_.linha_inicial, g_.linhas_corpo);
    ImprimeLinhas();
    // Printed at the foot of the first page, the observation is not repeated;
    // otherwise it is that of the row printed last.
    if (!observacao_impressa_) observacao_ = Observacao();
    espaco_ = DimensionaObservacao(observacao_, g_.linha_inicial, g_.linhas_corpo);
    PreencheRestante();
    Rodape(LocalRodape::Final);
  }

 private:
  ValoresDocumento LeDocumento() {
    ValoresDocumento doc;
    doc.consignatario = EditPreenchidoOuColuna(form_, *form_.edit_consignatario, "CONSIGNATARIO");
    doc.embarcador = Embarcador();
    if (layout_.remetente_fixo.empty()) {
      doc.remetente = EditPreenchidoOuColuna(form_, *form_.edit_remetente, "REMETENTE");
    }
    if (layout_.recuo_emissao == RecuoEmissao::Hoje) {
      const double emissao = form_.edit_data_emissao->Date();
      doc.emissao = emissao > 0 ? TDateTime(emissao) : zumar::Hoje();
    } else {
      doc.emissao = DataEmissaoOuRelatorio(form_);
    }
    return doc;
  }

  std::string Embarcador() {
    if (g_.embarcador_da_empresa) {
      const int empresa = ColunaInteger(relatorio_, "CODIGO_EMPRESA");
      for (const auto& fixo : layout_.embarcadores) {
        if (fixo.codigo_empresa == empresa) return std::string(fixo.nome);
      }
    }
    return EditPreenchidoOuColuna(form_, *form_.edit_embarcador, "EMBARCADOR");
  }

  // The memo, a blank and the current row's order observation, trimmed.
  std::string Observacao() {
    auto memo = Texto(*form_.Memo1);
    if (layout_.memo == MemoObservacao::Aparado) memo = Trim(memo);
    return Trim(memo + " " + Coluna(relatorio_, "OBSERVACAO_CERTIFICADO"));
  }

  void ImprimeLinhas() {
    int linhas_contadas = 0;
    while (!relatorio_.Eof()) {
      ++linhas_contadas;
      if (linhas_contadas + espaco_.linhas > g_.linhas_corpo && pagina_.linha_atual == fim_corpo_) {
        Quebra(LocalRodape::QuebraCorpo);
      }
      carimbo_.Linha();
      LinhaCorpo();
      ultima_.Guarda(relatorio_);
      relatorio_.Next();
      ++pagina_.linha_atual;
      VerificaDiversos(form_);
      // The first page keeps its last lines for the observation.
      while (!observacao_.empty() && linhas_contadas == g_.linhas_corpo - espaco_.linhas &&
             pagina_.linha_atual > espaco_.linha_inicio && pagina_.linha_atual < fim_corpo_) {
        LinhaObservacao();
        observacao_impressa_ = true;
      }
    }
    carimbo_.Carimba();
  }

  // The unused body lines of the last page: "x" lines down to the space of
  // the observation, then the observation, on further pages when it needs
  // more lines than are left.
  void PreencheRestante() {
    while (!(observacao_.empty() && pagina_.linha_atual >= fim_corpo_)) {
      if (pagina_.linha_atual >= fim_corpo_) {
        Quebra(LocalRodape::QuebraFinal);
        espaco_ = DimensionaObservacao(observacao_, g_.linha_inicial, g_.linhas_corpo);
      }
      if (pagina_.linha_atual <= espaco_.linha_inicio) {
        ImpF(rd_, pagina_.linha_atual, g_.coluna_observacao,
             RepeteCaractere('x', kLarguraObservacao));
        ++pagina_.linha_atual;
      } else {
        LinhaObservacao();
      }
    }
  }

  void LinhaCorpo() {
    ImprimeLinhaProduto(
        rd_, relatorio_, pagina_,
        {g_.coluna_descricao, g_.coluna_peso, g_.coluna_quantidade, g_.coluna_natureza, 10});
  }

  // The next slice of the observation on the current line.
  void LinhaObservacao() {
    if (!observacao_.empty()) {
      const auto fatia = RetiraFatia(observacao_, kLarguraObservacao);
      ImpF(rd_, pagina_.linha_atual, g_.coluna_observacao, TrocaQuebrasLinha(Trim(fatia)));
    }
    ++pagina_.linha_atual;
  }

  void Quebra(LocalRodape local) {
    carimbo_.Carimba();
    QuebraPagina(
        rd_, pagina_, [&] { Rodape(local); }, std::nullopt);
  }

  void Escreve(PosicaoFixa posicao, std::string_view texto) {
    ImpF(rd_, posicao.linha, posicao.coluna, texto);
  }

  static PosicaoFixa Move(PosicaoFixa posicao, int coluna) {
    if (coluna != 0) posicao.coluna = coluna;
    return posicao;
  }

  // The lower block's values of the report are those of the row printed
  // last: at a page break the report has already moved on to the row that
  // opens the next page, whose load may be another vehicle's.
  void Rodape(LocalRodape local) {
    const bool final = local == LocalRodape::Final;
    const bool desdobramento = form_.CheckBox2->Checked();

    Escreve(g_.notas, NotasImpressas(form_, ultima_));
    Escreve(g_.serie, Texto(*form_.edSerie));
    Escreve(g_.peso, FormataPeso(pagina_.peso, 15));
    Escreve(g_.quantidade, FormataQuantidade(pagina_.quantidade, 10));
    if (Texto(*form_.edGrau1) != "0") Escreve(g_.temperatura, TemperaturaImpressa(form_));
    Escreve(g_.ponto_embarque,
            Desdobramento(form_, *form_.edtPontoEmbarque, ultima_, "PONTO_EMBARQUE"));
    if (desdobramento) {
      Escreve(g_.remetente, Texto(*form_.edtRemetente));
    } else {
      Escreve(g_.remetente, layout_.remetente_fixo.empty() ? documento_.remetente
                                                           : std::string(layout_.remetente_fixo));
    }
    Escreve(g_.marca, Desdobramento(form_, *form_.edtMarca, ultima_, "MARCA"));

    const bool consignatario_do_usuario = !Texto(*form_.edit_consignatario).empty();
    auto consignatario = ConsignatarioImpresso(form_, documento_.consignatario);
    if (layout_.largura_consignatario > 0) {
      consignatario = Utf8Left(consignatario, layout_.largura_consignatario);
    }
    Escreve(final && !consignatario_do_usuario
                ? Move(g_.consignatario, g_.coluna_consignatario_final)
                : g_.consignatario,
            consignatario);

    Escreve(g_.estabelecimento, Origem(desdobramento));
    Escreve(g_.embarcador, desdobramento ? Texto(*form_.edtEmbarcador) : documento_.embarcador);
    Escreve(g_.placas, "ROD: " + ultima_[layout_.coluna_placas]);

    const bool destino_do_usuario = !Texto(*form_.edit_destino).empty();
    Escreve(final && !destino_do_usuario ? Move(g_.destino, g_.coluna_destino_final) : g_.destino,
            DestinoImpresso(form_, ultima_["DESTINO"]));

    if (const auto hora = HoraLacreLongaImpressa(form_)) {
      Escreve(g_.hora_lacre, *hora);
    } else if (!layout_.lacre_vazio.empty()) {
      Escreve(g_.hora_lacre, layout_.lacre_vazio);
    }
    auto lacre = g_.numero_lacre;
    if (local == LocalRodape::QuebraCorpo) lacre = Move(lacre, g_.coluna_lacre_quebra_corpo);
    if (final) lacre = Move(lacre, g_.coluna_lacre_final);
    Escreve(lacre, ultima_["NUMERO_LACRE"]);

    if (form_.edVias->Value() > 0) Escreve(g_.vias, ViasImpressas(form_));

    Escreve(g_.cidade, CompletaBrancos(Coluna(*form_.Q_Empresa, "CIDADE"), 30));
    const int imprime_dados =
        ColunaInteger(*form_.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO");
    const auto regra = final ? g_.data_final : g_.data_quebra;
    const TDateTime data = regra == DataRodape::HojeSemDadosCertificado && imprime_dados != 1
                               ? zumar::Hoje()
                               : documento_.emissao;
    ImprimeDataExtenso(
        rd_, data,
        {g_.dia.linha, g_.dia.coluna, g_.mes.linha, g_.mes.coluna, g_.ano.linha, g_.ano.coluna},
        layout_.ano, forms::kFonteNormal);
  }

  std::string Origem(bool desdobramento) {
    if (desdobramento) return Texto(*form_.edtEstabelecimentoOrigem);
    auto origem = ultima_["ESTABELECIMENTO_ORIGEM"];
    if (!origem.empty()) return origem;
    if (layout_.origem_pelo_edit_sif) {
      const auto sif = Texto(*form_.EdtSIF);
      if (!Trim(sif).empty()) return "SIF - " + sif;
    }
    return "SIF - " + ultima_["SIF"];
  }

  TF_CertificadoInspecao& form_;
  forms::TRDprint& rd_;
  forms::TQuery& relatorio_;
  const LayoutPaginaCheia& layout_;
  const GeometriaPaginaCheia& g_;
  CarimboPagina carimbo_;  // the lots of the page's rows
  const int fim_corpo_;    // the line after the last body line
  ColunasLinha ultima_;    // the row printed last
  PaginaImpressao pagina_;
  ValoresDocumento documento_;
  std::string observacao_;
  EspacoObservacao espaco_;
  bool observacao_impressa_ = false;
};

}  // namespace

EspacoObservacao DimensionaObservacao(std::string_view observacao, int linha_inicial,
                                      int linhas_corpo) {
  const auto comprimento = static_cast<int>(Utf8Length(observacao));
  // A longer text goes on below the area, on the lines and pages that follow.
  const int linhas = std::min((comprimento + kLarguraObservacao - 1) / kLarguraObservacao,
                              kMaximoLinhasObservacao);
  return {linhas, linha_inicial + linhas_corpo - 1 - linhas};
}

void ImprimeCertificadoPaginaCheia(TF_CertificadoInspecao& form, const LayoutPaginaCheia& layout) {
  const bool comestivel = VerificaComestivel(form, SelecaoComestivel::PrimeiroPedido) == 1;
  ConfiguracaoTemporaria configuracao(*form.RDprint1, layout.relatorio);
  ImpressaoPaginaCheia(form, layout, comestivel ? layout.comestivel : layout.outros).Executa();
}

}  // namespace zumar
