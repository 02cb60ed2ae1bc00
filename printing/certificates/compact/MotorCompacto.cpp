/*
 * Runs one compact certificate from a constant layout. The geometry is settled first, then the
 * first row's values are read and the lots stamped, and only then are rows printed, with the
 * observation, the filling and the last lower block after them. The current page line is the
 * shared state: rows push it down, the page break tests it, and the lower block takes its position
 * from it. Each printed row is copied before the report moves on, because the lower block is
 * written when the report already stands further ahead.
 */
#include "printing/certificates/compact/MotorCompacto.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/Rotinas/Rotinas.h"
#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/RotinasTexto.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar::compacto {
namespace {

// One run of a compact certificate: the page state and the values read
// before the rows, shared with the lower block.
class Impressao {
 public:
  // Only binds references, so form and layout must outlive the object. The names listed are the
  // report columns kept for the lower block; an item that needs another column must have it added
  // here.
  Impressao(TF_CertificadoInspecao& form, const LayoutCompacto& layout)
      : form_(form),
        layout_(layout),
        rd_(*form.RDprint1),
        r_(*form.Q_Relatorio),
        ultima_({"NOTAS", "PONTO_EMBARQUE", "REMETENTE", "MARCA", "ESTABELECIMENTO_ORIGEM", "SIF",
                 "EMBARCADOR", "placa_veiculo", "MEIO_TRANSPORTE", "DESTINO", "NUMERO_LACRE",
                 "CIDADE"}) {}

  void Executa() {
    // Runs before any stamping or printing, so an abort here leaves no page behind. A layout
    // without the check also gets 0, which is why the shift below tests verifica_comestivel again.
    const int comestivel =
        layout_.verifica_comestivel
            ? VerificaComestivel(form_, SelecaoComestivel::TodaSelecao, layout_.tag_comestivel)
            : 0;
    const bool geometria_comestivel = layout_.geometria_pelo_comestivel && comestivel == 1;
    const Geometria& geometria = geometria_comestivel ? layout_.comestivel : layout_.outra;
    // A copy, since the lines below may shift it and the layout is constant; the item list itself
    // is still the layout's own table.
    rodape_ = geometria.rodape;
    if (layout_.rodape_abaixo_se_zero && layout_.verifica_comestivel && comestivel == 0) {
      ++rodape_.primeira_linha;
      ++rodape_.avanco;
    }
    e_ = geometria.deslocamento;
    pagina_ =
        PaginaImpressao{geometria.linha_inicial, geometria.linhas_corpo, geometria.linha_inicial};

    r_.First();
    // Must run with the report on its first row: consignee and destination are read once and serve
    // the whole print.
    LePrimeiraLinha();
    CarimbaLotes(form_, SelecaoLotes::TodaSelecao, TipoDocumento(form_),
                 TagsCarimbo{layout_.tag_carimbo, {}});

    const auto rodape = [this] { ImprimeRodape(); };
    const int coluna_continua = C(layout_.coluna_continua);
    const auto quebra_linhas = [&] {
      PosicaoContinua continua{coluna_continua, std::nullopt};
      // Read when the break happens, so it is the line of the row printed last. Left unset, the
      // mark goes on the line where the lower block leaves the page.
      if (layout_.continua_na_ultima_linha) continua.linha = ultima_linha_;
      QuebraPagina(rd_, pagina_, rodape, continua);
    };
    // An observation break does not follow a row, so the mark never goes back to the last
    // product's line.
    const auto quebra_observacao = [&] {
      QuebraPagina(rd_, pagina_, rodape, PosicaoContinua{coluna_continua, std::nullopt});
    };

    // Counting rewinds the report, so the loop starts on the first row wherever the steps before
    // left it. With 3 rows the counter reads 2, 1, 0 as they print, and only the last row is told
    // that none follows.
    int restantes = ContaLinhas();
    while (!r_.Eof()) {
      // The page is broken only when another row needs room, so rows that exactly fill a page do
      // not open an empty one.
      if (pagina_.Cheia()) quebra_linhas();
      --restantes;
      ImprimeLinha(restantes > 0);
      ultima_.Guarda(r_);
      r_.Next();
      // Taken after printing, because a production and expiry line moves the current line one
      // further; the mark belongs on the row's last line.
      ultima_linha_ = pagina_.linha_atual;
      ++pagina_.linha_atual;
      GuardaValoresLinha(form_, consignatario_, destino_, pagina_);
    }

    const int largura = layout_.largura_observacao;
    const int coluna = C(layout_.coluna_observacao);
    ImprimeObservacao(rd_, pagina_, ObservacaoCompacta(form_, layout_.juncao), largura, coluna, '*',
                      quebra_observacao);
    // The filling comes before the lower block, whose offset lines count from the line the body
    // reached; on a short page the block would otherwise print too high.
    PreencheCorpo(rd_, pagina_, coluna, RepeteCaractere('*', largura));
    rodape();
  }

 private:
  int C(int coluna) const { return layout_.coluna_base + coluna; }

  void LePrimeiraLinha() {
    if (layout_.le_sobreposicoes) {
      consignatario_ = Sobreposicao(*form_.edit_consignatario, "CONSIGNATARIO");
      remetente_ = Sobreposicao(*form_.edit_remetente, "REMETENTE");
      embarcador_ = Sobreposicao(*form_.edit_embarcador, "EMBARCADOR");
      // A date of zero in the edit means none was given, and today's is printed.
      const double emissao = form_.edit_data_emissao->Date();
      data_ = emissao > 0 ? TDateTime(emissao) : Hoje();
    } else {
      // Sender and shipper stay empty on this path; Parte takes them from the row printed last
      // instead.
      consignatario_ = Coluna(r_, "CONSIGNATARIO");
      data_ = Hoje();
    }
    consignatario_ = Cortado(consignatario_);
    destino_ = Coluna(r_, "DESTINO");
  }

  // The edit's text when it holds more than blanks, else the report's column.
  std::string Sobreposicao(const forms::TEdit& edit, const char* coluna) {
    // Blanks only decide whether the edit counts; its text is returned untrimmed.
    auto texto = Texto(edit);
    return Trim(texto).empty() ? Coluna(r_, coluna) : texto;
  }

  std::string Cortado(const std::string& texto) const {
    return layout_.corte_consignatario > 0 ? Utf8Left(texto, layout_.corte_consignatario) : texto;
  }

  // The rows of the report; the report is left on its first row.
  int ContaLinhas() {
    int linhas = 0;
    for (r_.First(); !r_.Eof(); r_.Next()) ++linhas;
    r_.First();
    return linhas;
  }

  // Prints the current row. When it fills the page and `outra_linha` follows,
  // the break puts "CONTINUA..." on the row's last line: what the row prints
  // there is cut before it rather than printed under it.
  void ImprimeLinha(bool outra_linha) {
    const auto& c = layout_.corpo;
    std::string validade;
    if (layout_.linha_validade && form_.CheckBox1->Checked()) {
      validade = Trim(Coluna(r_, "producao_validade_produto"));
    }
    const int linhas = validade.empty() ? 1 : 2;
    const int continua = C(layout_.coluna_continua);
    const bool continua_segue =
        outra_linha && layout_.continua_na_ultima_linha && layout_.coluna_continua > 0 &&
        pagina_.linha_atual + linhas - pagina_.linha_inicial >= pagina_.linhas_corpo;
    ColunasProduto colunas{C(c.descricao), C(c.peso + e_), C(c.quantidade + e_), C(c.natureza + e_),
                           c.largura_quantidade};
    // For Dresmont the kind starts at column 130 and the mark at 135, which leaves 4 characters
    // and a blank. With a second line the mark falls on that one, so the kind keeps its width.
    if (continua_segue && linhas == 1)
      colunas.largura_natureza = std::max(1, continua - colunas.natureza - 1);
    ImprimeLinhaProduto(rd_, r_, pagina_, colunas);
    if (!validade.empty()) {
      ++pagina_.linha_atual;
      const int largura = layout_.largura_observacao;
      const int coluna = C(layout_.coluna_observacao);
      // Stars fill the line to the observation width: 30 characters of text in a width of 150 take
      // 120 stars.
      auto texto =
          validade + RepeteCaractere('*', largura - static_cast<int>(Utf8Length(validade)));
      if (continua_segue) texto = CortaAntes(texto, coluna, continua);
      ImpF(rd_, pagina_.linha_atual, coluna, texto);
    }
  }

  // A party the split edits may replace: the edit when CheckBox2 is checked,
  // else the value read before the rows or the column of the row printed last.
  std::string Parte(const forms::TEdit& edit, const std::string& lido, const char* coluna) {
    if (form_.CheckBox2->Checked()) return Texto(edit);
    return layout_.le_sobreposicoes ? lido : ultima_[coluna];
  }

  // The lower block's values of the report are those of the row printed
  // last: at a page break the report has already moved on to the row that
  // opens the next page, whose load may be another vehicle's.

  std::optional<std::string> Conteudo(ItemRodape item) {
    // An empty optional skips the item, while an empty string still goes to the printer at its
    // position.
    switch (item) {
      case ItemRodape::Notas:
        return NotasImpressas(form_, ultima_);
      case ItemRodape::Serie:
        return Texto(*form_.edSerie);
      case ItemRodape::PesoPagina:
        return FormataPeso(pagina_.peso, 15);
      case ItemRodape::QuantidadePagina:
        return FormataAlinhado(",0.000", pagina_.quantidade, 9);
      case ItemRodape::Temperatura:
        return TemperaturaImpressa(form_);
      case ItemRodape::PontoEmbarque:
        return Desdobramento(form_, *form_.edtPontoEmbarque, ultima_, "PONTO_EMBARQUE");
      case ItemRodape::Remetente:
        return Parte(*form_.edtRemetente, remetente_, "REMETENTE");
      case ItemRodape::Marca:
        return Desdobramento(form_, *form_.edtMarca, ultima_, "MARCA");
      case ItemRodape::Consignatario:
        // Cut again although the stored value is already cut, because the form may supply another
        // text here.
        return Cortado(ConsignatarioImpresso(form_, consignatario_));
      case ItemRodape::Origem:
      case ItemRodape::OrigemMetodoC:
        // The split edit comes first, so it prints even for an OrigemMetodoC item outside
        // "METODO_C".
        if (form_.CheckBox2->Checked()) return Texto(*form_.edtEstabelecimentoOrigem);
        if (item == ItemRodape::OrigemMetodoC && !impressao::MetodoC()) return std::nullopt;
        return OrigemRelatorio(ultima_, ultima_["MARCA"]);
      case ItemRodape::Embarcador:
        return Parte(*form_.edtEmbarcador, embarcador_, "EMBARCADOR");
      case ItemRodape::MeioTransportePlaca:
        return "RODOVIARIO - " + ultima_["placa_veiculo"];
      case ItemRodape::MeioTransporte:
        return ultima_["MEIO_TRANSPORTE"];
      case ItemRodape::Destino:
        return DestinoImpresso(form_, ultima_["DESTINO"]);
      case ItemRodape::HoraLacre:
        return HoraLacreImpressa(form_);
      case ItemRodape::Lacre:
        return ultima_["NUMERO_LACRE"];
      case ItemRodape::Vias:
        return ViasImpressas(form_);
      case ItemRodape::ViasPositivas:
        if (form_.edVias->Value() > 0) return ViasImpressas(form_);
        return std::nullopt;
      case ItemRodape::CidadeEmpresa:
        return CompletaBrancos(Coluna(*form_.Q_Empresa, "CIDADE") + ",", 30);
      case ItemRodape::CidadeRelatorio:
        return CompletaBrancos(ultima_["CIDADE"], 24);
      // ImprimeRodape prints the date itself, as it takes three columns and not one text.
      case ItemRodape::Data:
        return std::nullopt;
    }
    return std::nullopt;
  }

  void ImprimeRodape() {
    const int l0 = pagina_.linha_atual;
    for (const auto& p : rodape_.itens) {
      const int linha = rodape_.linhas_fixas ? p.linha : l0 + rodape_.primeira_linha + p.linha;
      // The shift applies only to marked items, keeping the totals under the body's number
      // columns. Halcorde's edible weight is 77 - 4 - 1 = column 72 in both places.
      const int coluna = C(p.coluna + (p.com_deslocamento ? e_ : 0));
      if (p.item == ItemRodape::Data) {
        ImprimeDataExtenso(
            rd_, data_, PosicoesData{linha, coluna, linha, C(p.coluna_mes), linha, C(p.coluna_ano)},
            layout_.ano);
        continue;
      }
      const auto texto = Conteudo(p.item);
      if (!texto) continue;
      ImpF(rd_, linha, coluna, *texto,
           p.item == ItemRodape::CidadeRelatorio ? forms::kFonteExpandida : forms::kFonteNormal);
    }
    // Fixed blocks leave the current line where the body ended; their advance is not used.
    if (!rodape_.linhas_fixas) pagina_.linha_atual = l0 + rodape_.avanco;
  }

  TF_CertificadoInspecao& form_;
  const LayoutCompacto& layout_;
  forms::TRDprint& rd_;
  forms::TQuery& r_;
  ColunasLinha ultima_;  // the row printed last
  Rodape rodape_;
  int e_ = 0;
  PaginaImpressao pagina_;
  int ultima_linha_ = 0;
  // The last two are filled only when the layout reads the override edits.
  std::string consignatario_, destino_, remetente_, embarcador_;
  TDateTime data_;
};

}  // namespace

// The object lives for this call alone, so totals, lines and kept values never pass from one
// certificate to the next.
void ImprimeCompacto(TF_CertificadoInspecao& form, const LayoutCompacto& layout) {
  Impressao(form, layout).Executa();
}

}  // namespace zumar::compacto
