#include "printing/guides/compact/GuiaCompacta.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "framework/Rotinas/Rotinas.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/RotinasTexto.h"

namespace zumar::impressao {
namespace {

std::string ConsignatarioInicial(TF_CertificadoInspecao& form, RegraConsignatario regra) {
  auto& r = *form.Q_Relatorio;
  switch (regra) {
    case RegraConsignatario::PrimeiraLinha:
      return Coluna(r, "CONSIGNATARIO");
    case RegraConsignatario::EditPreenchido:
      return EditPreenchidoOuColuna(form, *form.edit_consignatario, "CONSIGNATARIO");
    case RegraConsignatario::EditAparado: {
      auto aparado = Trim(Texto(*form.edit_consignatario));
      return aparado.empty() ? Coluna(r, "CONSIGNATARIO") : aparado;
    }
  }
  return {};
}

void FixaValoresIniciais(GuiaCompacta& g) {
  auto& form = g.form;
  form.Q_Relatorio->First();
  g.consignatario = ConsignatarioInicial(form, g.layout.consignatario);
  g.destino = Coluna(*form.Q_Relatorio, "DESTINO");
  if (!g.layout.remetente_embarcador_data) return;
  g.remetente = EditPreenchidoOuColuna(form, *form.edit_remetente, "REMETENTE");
  g.embarcador = EditPreenchidoOuColuna(form, *form.edit_embarcador, "EMBARCADOR");
  const double emissao = form.edit_data_emissao->Date();
  g.data_emissao = emissao > 0 ? TDateTime(emissao) : Hoje();
}

class MotorGuia {
 public:
  explicit MotorGuia(GuiaCompacta& guia)
      : g_(guia), rd_(*guia.form.RDprint1), r_(*guia.form.Q_Relatorio) {}

  void Imprime() {
    const auto& l = g_.layout;
    CarimbaLotes(g_.form, SelecaoLotes::TodaSelecao, TipoDocumento(g_.form));
    int linhas_corpo = l.linhas_corpo;
    quebra_linhas_ = l.quebra_linhas;
    if (l.primeira_linha_rodape != nullptr) {
      const int livres = l.primeira_linha_rodape(g_.form) - l.linha_inicial;
      linhas_corpo = std::min(linhas_corpo, livres);
      quebra_linhas_ = std::min(quebra_linhas_, livres);
    }
    g_.pagina = PaginaImpressao{l.linha_inicial, linhas_corpo, l.linha_inicial};
    Corpo();
    if (l.estilo == EstiloObservacao::Juntada) {
      ObservacaoJuntada();
    } else {
      ObservacaoLinhasMemo();
    }
    l.rodape(g_);
  }

 private:
  int Usadas() const { return g_.pagina.linha_atual - g_.pagina.linha_inicial; }

  void Quebra() {
    const auto& l = g_.layout;
    std::optional<PosicaoContinua> continua;
    if (l.coluna_continua > 0) continua = PosicaoContinua{l.coluna_continua, std::nullopt};
    ++g_.quebras;
    g_.pagina_continua = continua.has_value();
    QuebraPagina(
        rd_, g_.pagina, [this] { g_.layout.rodape(g_); }, continua);
    g_.pagina_continua = false;
  }

  void Corpo() {
    const auto& l = g_.layout;
    auto& p = g_.pagina;
    while (!r_.Eof()) {
      if (Usadas() >= quebra_linhas_) Quebra();
      ImprimeLinhaProduto(
          rd_, r_, p,
          {l.coluna_descricao, l.coluna_peso, l.coluna_quantidade, l.coluna_natureza, 9});
      if (l.linha_validade) LinhaValidade();
      g_.linha.Guarda(r_);
      r_.Next();
      ++p.linha_atual;
      GuardaValoresLinha(g_.form, g_.consignatario, g_.destino, p);
    }
  }

  // The row's production and expiry dates on the next body line, padded
  // with asterisks to the observation width.
  void LinhaValidade() {
    const auto validade = Trim(Coluna(r_, "producao_validade_produto"));
    if (validade.empty() || !g_.form.CheckBox1->Checked()) return;
    const int largura = g_.layout.largura_observacao;
    ++g_.pagina.linha_atual;
    ImpF(rd_, g_.pagina.linha_atual, g_.layout.coluna_descricao,
         validade + RepeteCaractere('*', largura - static_cast<int>(Utf8Length(validade))));
  }

  std::string TextoObservacao() {
    return ObservacaoCompacta(g_.form, g_.layout.observacao_so_memo
                                           ? JuncaoObservacao::SoMemo
                                           : JuncaoObservacao::SemSeparador);
  }

  void ObservacaoJuntada() {
    const auto& l = g_.layout;
    ImprimeObservacao(rd_, g_.pagina, TextoObservacao(), l.largura_observacao, l.coluna_descricao,
                      '*', [this] { Quebra(); });
    PreencheCorpo(rd_, g_.pagina, l.coluna_descricao, RepeteCaractere('*', l.largura_observacao));
  }

  void ObservacaoLinhasMemo() {
    const auto& l = g_.layout;
    auto& p = g_.pagina;
    const auto& memo = *g_.form.Memo1;
    const int linhas = LinhasMemo(memo);
    if (linhas > 0 || Usadas() < l.limite_asteriscos) {
      if (p.Cheia()) Quebra();
      if (p.linha_atual != p.linha_inicial) {
        ImpF(rd_, p.linha_atual, l.coluna_asteriscos, RepeteCaractere('*', l.largura_observacao),
             forms::kFonteExpandida);
        ++p.linha_atual;
      }
    }
    for (int i = 0; i < linhas; ++i) {
      if (p.Cheia()) Quebra();
      const bool rotulo = i == 0 || p.linha_atual == p.linha_inicial;
      // The line goes first and the label over its six leading blanks, so
      // that "OBS : " stays visible where later writes win.
      ImpF(rd_, p.linha_atual, l.coluna_linhas_memo, RepeteCaractere(' ', 6) + LinhaMemo(memo, i),
           forms::kFonteExpandida);
      if (rotulo) ImpF(rd_, p.linha_atual, l.coluna_linhas_memo, "OBS : ", forms::kFonteExpandida);
      ++p.linha_atual;
    }
  }

  GuiaCompacta& g_;
  forms::TRDprint& rd_;
  forms::TQuery& r_;
  int quebra_linhas_ = 0;
};

}  // namespace

void ImprimeGuiaCompacta(TF_CertificadoInspecao& form, const LayoutGuiaCompacta& layout) {
  GuiaCompacta guia{form, layout, {}, {}, {}, {}, {}, Hoje()};
  FixaValoresIniciais(guia);
  MotorGuia(guia).Imprime();
}

std::string RemetenteRodape(const GuiaCompacta& g) {
  return g.form.CheckBox2->Checked() ? Texto(*g.form.edtRemetente) : g.remetente;
}

std::string EmbarcadorRodape(const GuiaCompacta& g) {
  return g.form.CheckBox2->Checked() ? Texto(*g.form.edtEmbarcador) : g.embarcador;
}

std::string ConsignatarioRodape(const GuiaCompacta& g) {
  auto edit = Texto(*g.form.edit_consignatario);
  return edit.empty() ? g.consignatario : edit;
}

std::string DestinoRodape(const GuiaCompacta& g) {
  auto edit = Texto(*g.form.edit_destino);
  return edit.empty() ? g.linha["DESTINO"] : edit;
}

std::string OrigemRodape(const GuiaCompacta& g) {
  auto& form = g.form;
  if (form.CheckBox2->Checked()) return Texto(*form.edtEstabelecimentoOrigem);
  return OrigemRelatorio(g.linha, g.linha["MARCA"]);
}

std::string TransporteRodape(const GuiaCompacta& g) {
  return "RODOVIARIO - " + g.linha["PLACA_VEICULO"];
}

std::string PesoRodape(const GuiaCompacta& g) {
  return FormataPeso(g.pagina.peso, 15);
}

std::string QuantidadeRodape(const GuiaCompacta& g, std::string_view mascara) {
  return FormataAlinhado(mascara, g.pagina.quantidade, 9);
}

std::string CidadeRodape(std::string_view cidade) {
  return CompletaBrancos(cidade, 24);
}

void ImprimeHoraLacre(const GuiaCompacta& g, int linha, int coluna) {
  if (const auto hora = HoraLacreLongaImpressa(g.form))
    ImpF(*g.form.RDprint1, linha, coluna, *hora);
}

void ReabreSif(GuiaCompacta& g) {
  g.form.Q_SIF->Close();
  g.form.Q_SIF->Open();
}

}  // namespace zumar::impressao
