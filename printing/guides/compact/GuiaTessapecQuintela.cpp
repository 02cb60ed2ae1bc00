#include "platform/base/Strings.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/guides/compact/GuiaCompacta.h"
#include "printing/guides/compact/GuiasCompactas.h"

namespace zumar {
namespace {

using impressao::GuiaCompacta;

// Lines of the place and date of a block.
PosicoesData DataNaLinha(int linha, int dia, int mes, int ano) {
  return {linha, dia, linha, mes, linha, ano};
}

// The city followed by a comma, right-aligned in 24 columns.
std::string CidadeComVirgula(const GuiaCompacta& g) {
  return impressao::CidadeRodape(g.linha["CIDADE"] + ",");
}

void ImprimeVias(GuiaCompacta& g, int linha, int coluna) {
  if (g.form.edVias->Value() > 0) ImpF(*g.form.RDprint1, linha, coluna, ViasImpressas(g.form));
}

// Nine-line layout: one line below the body for the totals, then the rest
// below the next one (lines 25 and 26 to 35).
void ImprimeRodapeGuiaTessapec(GuiaCompacta& g) {
  auto& form = g.form;
  auto& rd = *form.RDprint1;
  const int l1 = ++g.pagina.linha_atual;
  ImpF(rd, l1, 25, NotasImpressas(form, g.linha));
  ImpF(rd, l1, 57, Texto(*form.edSerie));
  ImpF(rd, l1, 70, impressao::PesoRodape(g));
  ImpF(rd, l1, 90, impressao::QuantidadeRodape(g, ",0.000"));
  ImpF(rd, l1, 110, TemperaturaImpressa(form));
  const int l = ++g.pagina.linha_atual;
  ImpF(rd, l + 1, 32, Desdobramento(form, *form.edtPontoEmbarque, g.linha, "PONTO_EMBARQUE"));
  ImpF(rd, l + 1, 92, impressao::RemetenteRodape(g));
  ImpF(rd, l + 2, 30, Desdobramento(form, *form.edtMarca, g.linha, "MARCA"));
  ImpF(rd, l + 2, 97, impressao::ConsignatarioRodape(g));
  ImpF(rd, l + 3, 37, impressao::OrigemRodape(g));
  ImpF(rd, l + 3, 95, Desdobramento(form, *form.edtEmbarcador, g.linha, "EMBARCADOR"));
  ImpF(rd, l + 4, 30, "RODOVIARIO");
  ImpF(rd, l + 4, 55, g.embarcador);
  ImpF(rd, l + 4, 90, impressao::DestinoRodape(g));
  impressao::ImprimeHoraLacre(g, l + 5, 39);
  ImpF(rd, l + 5, 92, g.linha["NUMERO_LACRE"]);
  ImprimeVias(g, l + 7, 78);
  ImpF(rd, l + 9, 50, CidadeComVirgula(g), forms::kFonteExpandida);
  ImprimeDataExtenso(rd, g.data_emissao, DataNaLinha(l + 9, 95, 108, 134), FormatoAno::DoisDigitos);
}

// Twelve-line layout: totals on line 29, the rest from line 31 to 49.
void ImprimeRodapeGuiaTessapecDozeLinhas(GuiaCompacta& g) {
  auto& form = g.form;
  auto& rd = *form.RDprint1;
  const int l1 = ++g.pagina.linha_atual;
  ImpF(rd, l1, 32, NotasImpressas(form, g.linha));
  ImpF(rd, l1, 63, Texto(*form.edSerie));
  ImpF(rd, l1, 70, impressao::PesoRodape(g));
  ImpF(rd, l1, 90, impressao::QuantidadeRodape(g, ",0.000"));
  ImpF(rd, l1, 114, TemperaturaImpressa(form));
  const int l = ++g.pagina.linha_atual;
  ImpF(rd, l + 1, 27, Desdobramento(form, *form.edtPontoEmbarque, g.linha, "PONTO_EMBARQUE"));
  ImpF(rd, l + 1, 98, impressao::RemetenteRodape(g));
  ImpF(rd, l + 3, 26, Desdobramento(form, *form.edtMarca, g.linha, "MARCA"));
  ImpF(rd, l + 3, 103, impressao::ConsignatarioRodape(g));
  ImpF(rd, l + 5, 35, impressao::OrigemRodape(g));
  ImpF(rd, l + 5, 102, impressao::EmbarcadorRodape(g));
  ImpF(rd, l + 7, 28, impressao::TransporteRodape(g));
  ImpF(rd, l + 7, 97, impressao::DestinoRodape(g));
  impressao::ImprimeHoraLacre(g, l + 9, 36);
  ImpF(rd, l + 9, 100, g.linha["NUMERO_LACRE"]);
  ImprimeVias(g, l + 11, 75);
  ImpF(rd, l + 19, 50, CidadeComVirgula(g), forms::kFonteExpandida);
  ImprimeDataExtenso(rd, g.data_emissao, DataNaLinha(l + 19, 92, 103, 134),
                     FormatoAno::DoisDigitos);
}

// Both Quintela layouts share this block, on the line right below the body
// (24 to 33); the current line is left where the body ended.
void ImprimeRodapeGuiaQuintelaAlimentos(GuiaCompacta& g) {
  auto& form = g.form;
  auto& rd = *form.RDprint1;
  const int l = g.pagina.linha_atual;
  ImpF(rd, l, 33, NotasImpressas(form, g.linha));
  ImpF(rd, l, 64, Texto(*form.edSerie));
  ImpF(rd, l, 75, impressao::PesoRodape(g));
  ImpF(rd, l, 95, impressao::QuantidadeRodape(g, ",0.000"));
  // "CONTINUA..." closes a page that the next one continues on this line, at
  // the temperature's end: the temperature is cut before it (the last page
  // shows it whole).
  auto temperatura = TemperaturaImpressa(form);
  if (g.pagina_continua) temperatura = CortaAntes(temperatura, 119, g.layout.coluna_continua);
  ImpF(rd, l, 119, temperatura);
  ImpF(rd, l + 1, 36, Desdobramento(form, *form.edtPontoEmbarque, g.linha, "PONTO_EMBARQUE"));
  ImpF(rd, l + 1, 100, impressao::RemetenteRodape(g));
  ImpF(rd, l + 2, form.CheckBox2->Checked() ? 30 : 34,
       Desdobramento(form, *form.edtMarca, g.linha, "MARCA"));
  // A consignee typed on the form is cut to the field's 34 characters.
  const auto consignatario = Texto(*form.edit_consignatario);
  ImpF(rd, l + 2, 104, consignatario.empty() ? g.consignatario : Utf8Left(consignatario, 34));
  ImpF(rd, l + 3, 44, impressao::OrigemRodape(g));
  ImpF(rd, l + 3, 102, impressao::EmbarcadorRodape(g));
  ImpF(rd, l + 4, 36, impressao::TransporteRodape(g));
  ImpF(rd, l + 4, 97, impressao::DestinoRodape(g));
  impressao::ImprimeHoraLacre(g, l + 5, 45);
  ImpF(rd, l + 5, 101, g.linha["NUMERO_LACRE"]);
  ImprimeVias(g, l + 6, 87);
  ImpF(rd, l + 9, 38, CidadeComVirgula(g), forms::kFonteExpandida);
  ImprimeDataExtenso(rd, g.data_emissao, DataNaLinha(l + 9, 84, 95, 132), FormatoAno::DoisDigitos);
}

constexpr impressao::LayoutGuiaCompacta kTessapecDozeLinhas{
    .nome = "Tessapec, doze linhas",
    .linha_inicial = 16,
    .linhas_corpo = 12,
    .quebra_linhas = 12,
    .coluna_descricao = 8,
    .coluna_peso = 70,
    .coluna_quantidade = 90,
    .coluna_natureza = 114,
    .consignatario = impressao::RegraConsignatario::EditPreenchido,
    .remetente_embarcador_data = true,
    .estilo = impressao::EstiloObservacao::Juntada,
    .largura_observacao = 128,
    .coluna_asteriscos = 0,
    .limite_asteriscos = 0,
    .coluna_linhas_memo = 0,
    .coluna_continua = 125,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &ImprimeRodapeGuiaTessapecDozeLinhas,
};

constexpr impressao::LayoutGuiaCompacta kTessapecNoveLinhas{
    .nome = "Tessapec, nove linhas",
    .linha_inicial = 15,
    .linhas_corpo = 9,
    .quebra_linhas = 9,
    .coluna_descricao = 8,
    .coluna_peso = 70,
    .coluna_quantidade = 90,
    .coluna_natureza = 110,
    .consignatario = impressao::RegraConsignatario::EditPreenchido,
    .remetente_embarcador_data = true,
    .estilo = impressao::EstiloObservacao::Juntada,
    .largura_observacao = 128,
    .coluna_asteriscos = 0,
    .limite_asteriscos = 0,
    .coluna_linhas_memo = 0,
    .coluna_continua = 125,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &ImprimeRodapeGuiaTessapec,
};

// The Quintela plant prints the same page whichever layout the host chose.
constexpr impressao::LayoutGuiaCompacta kQuintela{
    .nome = "Quintela",
    .linha_inicial = 12,
    .linhas_corpo = 12,
    .quebra_linhas = 12,
    .coluna_descricao = 13,
    .coluna_peso = 75,
    .coluna_quantidade = 95,
    .coluna_natureza = 119,
    .consignatario = impressao::RegraConsignatario::EditPreenchido,
    .remetente_embarcador_data = true,
    .estilo = impressao::EstiloObservacao::Juntada,
    .largura_observacao = 125,
    .coluna_asteriscos = 0,
    .limite_asteriscos = 0,
    .coluna_linhas_memo = 0,
    .coluna_continua = 125,
    .observacao_so_memo = false,
    .linha_validade = false,
    .rodape = &ImprimeRodapeGuiaQuintelaAlimentos,
};

}  // namespace

void ImprimeGuiaTransitoTessapec(TF_CertificadoInspecao*& form) {
  impressao::ImprimeGuiaCompacta(
      *form, form->LayoutDozeLinhas != 0 ? kTessapecDozeLinhas : kTessapecNoveLinhas);
}

void ImprimeGuiaTransitoQuintelaAlimentos(TF_CertificadoInspecao*& form) {
  impressao::ImprimeGuiaCompacta(*form, kQuintela);
}

}  // namespace zumar
