/*
 * Builds one layout constant per plant at compile time out of page geometries, which each layout
 * copies by value. The engine takes one layout and picks comestivel or outros by the edibility of
 * the first order, so both are filled even where a plant has a single sheet. Fields left out keep
 * the defaults of CertificadoPaginaCheia.h, and designated initializers must follow the
 * declaration order there. In each geometry the last body line, linha_inicial + linhas_corpo - 1,
 * must stay above the line of notas, where the lower block begins: the base edible sheet ends its
 * body on 33 and starts the block on 35.
 */
#pragma once
// The full-page certificate layout of each plant: where each value goes on
// the plant's pre-printed sheet, for edible and for other goods, and the few
// rules in which the plants differ.

#include <array>

#include "printing/certificates/fullpage/CertificadoPaginaCheia.h"

namespace zumar::pagina_cheia {

// The base sheet: edible goods from line 16, 18 lines a page; other goods
// from line 19, 14 lines a page.
inline constexpr GeometriaPaginaCheia kPemboralComestivel{
    .linha_inicial = 16,
    .linhas_corpo = 18,
    .coluna_descricao = 8,
    .coluna_peso = 80,
    .coluna_quantidade = 103,
    .coluna_natureza = 122,
    .coluna_observacao = 8,
    .notas = {35, 30},
    .serie = {35, 60},
    .peso = {35, 80},
    .quantidade = {35, 103},
    .temperatura = {35, 122},
    .ponto_embarque = {37, 37},
    .remetente = {37, 106},
    .marca = {39, 37},
    .consignatario = {39, 106},
    .estabelecimento = {41, 49},
    .embarcador = {41, 106},
    .placas = {43, 36},
    .destino = {43, 106},
    .hora_lacre = {45, 49},
    .numero_lacre = {45, 106},
    .vias = {47, 99},
    .cidade = {50, 64},
    .dia = {50, 101},
    .mes = {50, 115},
    .ano = {50, 150},
};

inline constexpr GeometriaPaginaCheia kPemboralOutros{
    .linha_inicial = 19,
    .linhas_corpo = 14,
    .coluna_descricao = 8,
    .coluna_peso = 78,
    .coluna_quantidade = 100,
    .coluna_natureza = 119,
    .coluna_observacao = 8,
    .notas = {34, 30},
    .serie = {34, 60},
    .peso = {34, 78},
    .quantidade = {34, 100},
    .temperatura = {34, 120},
    .ponto_embarque = {36, 37},
    .remetente = {36, 106},
    .marca = {38, 37},
    .consignatario = {38, 106},
    .estabelecimento = {40, 49},
    .embarcador = {40, 106},
    .placas = {42, 36},
    .destino = {42, 106},
    .hora_lacre = {45, 49},
    .numero_lacre = {45, 106},
    .vias = {47, 95},
    .cidade = {49, 62},
    .dia = {49, 101},
    .mes = {49, 115},
    .ano = {49, 150},
};

// Sets only the geometries and the tags, so every other rule is the default. kPemboralComestivel
// also serves as both sheets of kPemboralVendil, so moving a field there moves it for that plant
// too.
inline constexpr LayoutPaginaCheia kPemboral{
    .planta = "Pemboral",
    .comestivel = kPemboralComestivel,
    .outros = kPemboralOutros,
    .tags = {"/*PRG# 6111*/", {}},
};

// One sheet for all goods; only the place moves with the edibility.
inline constexpr GeometriaPaginaCheia kBracunhaComestivel{
    .linha_inicial = 17,
    .linhas_corpo = 12,
    .coluna_descricao = 8,
    .coluna_peso = 85,
    .coluna_quantidade = 106,
    .coluna_natureza = 130,
    .coluna_observacao = 8,
    .notas = {29, 30},
    .serie = {29, 60},
    .peso = {29, 85},
    .quantidade = {29, 106},
    .temperatura = {29, 132},
    .ponto_embarque = {33, 37},
    .remetente = {33, 106},
    .marca = {35, 37},
    .consignatario = {35, 106},
    .estabelecimento = {37, 40},
    .embarcador = {37, 106},
    .placas = {39, 34},
    .destino = {39, 106},
    .hora_lacre = {41, 49},
    .numero_lacre = {41, 106},
    .vias = {43, 85},
    .cidade = {47, 64},
    .dia = {47, 101},
    .mes = {47, 117},
    .ano = {47, 150},
};

// Must stay defined above kPemboralBracunha, whose constant initializer calls it.
inline constexpr GeometriaPaginaCheia BracunhaOutros() {
  // Plain auto drops the const of the source and makes a copy that can be changed, so the edible
  // sheet keeps its own city column of 64.
  auto g = kBracunhaComestivel;
  g.cidade.coluna = 62;
  return g;
}

// coluna_placas holds the name of a data column, unlike the coluna_ fields of the geometries,
// which are positions on the page.
inline constexpr LayoutPaginaCheia kPemboralBracunha{
    .planta = "Pemboral Bracunha",
    .comestivel = kBracunhaComestivel,
    .outros = BracunhaOutros(),
    .tags = {"/*PRG# 6111*/", {}},
    .recuo_emissao = RecuoEmissao::Hoje,
    .coluna_placas = "PLACA_VEICULO",
};

// Body from line 20, 16 lines a page for all goods; a few columns of the
// lower block move with the edibility and with the place of the block.
inline constexpr GeometriaPaginaCheia kEstorvilComestivel{
    .linha_inicial = 20,
    .linhas_corpo = 16,
    .coluna_descricao = 8,
    .coluna_peso = 77,
    .coluna_quantidade = 100,
    .coluna_natureza = 130,
    .coluna_observacao = 8,
    .notas = {38, 30},
    .serie = {38, 60},
    .peso = {38, 77},
    .quantidade = {38, 100},
    .temperatura = {38, 132},
    .ponto_embarque = {40, 37},
    .remetente = {40, 110},
    .marca = {42, 37},
    .consignatario = {42, 112},
    .estabelecimento = {44, 40},
    .embarcador = {44, 112},
    .placas = {46, 34},
    .destino = {46, 112},
    .hora_lacre = {48, 49},
    .numero_lacre = {48, 112},
    .vias = {50, 90},
    .cidade = {53, 64},
    .dia = {53, 101},
    .mes = {53, 117},
    .ano = {53, 150},
    .coluna_lacre_final = 115,
    .coluna_destino_final = 115,
};

// Starts from the edible sheet, so a change to kEstorvilComestivel reaches the other goods as
// well, except in the fields set again here.
inline constexpr GeometriaPaginaCheia EstorvilOutros() {
  auto g = kEstorvilComestivel;
  g.temperatura.coluna = 130;
  g.cidade.coluna = 62;
  // The copy brings along the edible sheet's 115 for the last block. Setting 0 here and on the
  // next line cancels both moves, so the seal and the destination stay at column 112 there.
  g.coluna_lacre_final = 0;
  g.coluna_destino_final = 0;
  g.coluna_lacre_quebra_corpo = 115;
  g.coluna_consignatario_final = 115;
  return g;
}

// The limit of 36 characters ends a consignee that starts at column 112 on column 147, and one
// moved to 115 in the last block on column 150.
inline constexpr LayoutPaginaCheia kPemboralEstorvil{
    .planta = "Pemboral Estorvil",
    .comestivel = kEstorvilComestivel,
    .outros = EstorvilOutros(),
    .tags = {"/*PRG# 6111*/", {}},
    .recuo_emissao = RecuoEmissao::Hoje,
    .largura_consignatario = 36,
    .lacre_vazio = "XXXXXX",
    .ano = FormatoAno::DoisDigitos,
};

// The base sheet for edible goods, whatever the goods.
inline constexpr LayoutPaginaCheia kPemboralVendil{
    .planta = "Pemboral Vendil",
    .comestivel = kPemboralComestivel,
    .outros = kPemboralComestivel,
    .tags = {"/*PRG# 8274*/", "/*PRG# 8274*/"},
    .recuo_emissao = RecuoEmissao::Hoje,
};

// Both sheets from line 18, every column 4 to the right of the base sheet;
// the place-and-date line of edible goods one line higher.
inline constexpr GeometriaPaginaCheia kOrlequimComestivel{
    .linha_inicial = 18,
    .linhas_corpo = 16,
    .coluna_descricao = 12,
    .coluna_peso = 84,
    .coluna_quantidade = 107,
    .coluna_natureza = 126,
    .coluna_observacao = 12,
    .notas = {35, 34},
    .serie = {35, 64},
    .peso = {35, 84},
    .quantidade = {35, 107},
    .temperatura = {35, 126},
    .ponto_embarque = {37, 41},
    .remetente = {37, 110},
    .marca = {39, 41},
    .consignatario = {39, 110},
    .estabelecimento = {41, 53},
    .embarcador = {41, 110},
    .placas = {43, 40},
    .destino = {43, 110},
    .hora_lacre = {45, 53},
    .numero_lacre = {45, 110},
    .vias = {47, 103},
    .cidade = {49, 57},
    .dia = {49, 96},
    .mes = {49, 112},
    .ano = {49, 146},
    .data_quebra = DataRodape::HojeSemDadosCertificado,
    .data_final = DataRodape::HojeSemDadosCertificado,
};

// Every column, those of the place-and-date line included, is 4 more than in kPemboralOutros; on
// the edible sheet that line has columns of its own. The body starts one line higher than the base
// but keeps 14 lines, so it ends on 31 while the totals stay on 34. embarcador_da_empresa works
// together with the company list that kOrlequim supplies.
inline constexpr GeometriaPaginaCheia kOrlequimOutros{
    .linha_inicial = 18,
    .linhas_corpo = 14,
    .coluna_descricao = 12,
    .coluna_peso = 82,
    .coluna_quantidade = 104,
    .coluna_natureza = 123,
    .coluna_observacao = 12,
    .notas = {34, 34},
    .serie = {34, 64},
    .peso = {34, 82},
    .quantidade = {34, 104},
    .temperatura = {34, 124},
    .ponto_embarque = {36, 41},
    .remetente = {36, 110},
    .marca = {38, 41},
    .consignatario = {38, 110},
    .estabelecimento = {40, 53},
    .embarcador = {40, 110},
    .placas = {42, 40},
    .destino = {42, 110},
    .hora_lacre = {45, 53},
    .numero_lacre = {45, 110},
    .vias = {47, 99},
    .cidade = {49, 66},
    .dia = {49, 105},
    .mes = {49, 119},
    .ano = {49, 154},
    .data_quebra = DataRodape::HojeSemDadosCertificado,
    .data_final = DataRodape::HojeSemDadosCertificado,
    .embarcador_da_empresa = true,
};

// Companies whose non-edible certificates carry their own legal name as the
// shipper.
inline constexpr std::array<EmbarcadorEmpresa, 2> kEmbarcadoresOrlequim{{
    {2, "FRIGORIFICO VARDENA S/A"},
    {6, "IND. COM. ALIM. TOLIVERA LTDA"},
}};

// embarcadores is a span that points at kEmbarcadoresOrlequim without copying it, so that array
// must keep static storage. With MemoObservacao::Inteiro, blanks at the edges of the memo can
// survive inside the joined observation.
inline constexpr LayoutPaginaCheia kOrlequim{
    .planta = "Orlequim",
    .comestivel = kOrlequimComestivel,
    .outros = kOrlequimOutros,
    .tags = {"/*PRG# 8159*/", {}},
    .memo = MemoObservacao::Inteiro,
    .embarcadores = kEmbarcadoresOrlequim,
};

// A longer and wider page at 20 characters per inch; edible goods from line
// 20, 16 lines a page, other goods from line 24, 11 lines a page.
inline constexpr GeometriaPaginaCheia kSapirolComestivel{
    .linha_inicial = 20,
    .linhas_corpo = 16,
    .coluna_descricao = 8,
    .coluna_peso = 80,
    .coluna_quantidade = 103,
    .coluna_natureza = 122,
    .coluna_observacao = 8,
    .notas = {37, 30},
    .serie = {37, 60},
    .peso = {37, 80},
    .quantidade = {37, 103},
    .temperatura = {37, 122},
    .ponto_embarque = {40, 37},
    .remetente = {40, 106},
    .marca = {41, 37},
    .consignatario = {41, 110},
    .estabelecimento = {43, 49},
    .embarcador = {43, 110},
    .placas = {44, 36},
    .destino = {44, 106},
    .hora_lacre = {44, 49},
    .numero_lacre = {45, 106},
    .vias = {47, 88},
    .cidade = {53, 64},
    .dia = {53, 101},
    .mes = {53, 115},
    .ano = {53, 150},
    .data_quebra = DataRodape::HojeSemDadosCertificado,
    .data_final = DataRodape::Emissao,
};

inline constexpr GeometriaPaginaCheia kSapirolOutros{
    .linha_inicial = 24,
    .linhas_corpo = 11,
    .coluna_descricao = 8,
    .coluna_peso = 78,
    .coluna_quantidade = 100,
    .coluna_natureza = 119,
    .coluna_observacao = 8,
    .notas = {36, 30},
    .serie = {36, 60},
    .peso = {36, 78},
    .quantidade = {36, 100},
    .temperatura = {39, 120},
    .ponto_embarque = {39, 37},
    .remetente = {39, 106},
    .marca = {41, 37},
    .consignatario = {41, 106},
    .estabelecimento = {43, 49},
    .embarcador = {43, 106},
    .placas = {45, 36},
    .destino = {45, 106},
    .hora_lacre = {45, 49},
    .numero_lacre = {47, 110},
    .vias = {50, 88},
    .cidade = {53, 52},
    .dia = {53, 86},
    .mes = {53, 105},
    .ano = {53, 140},
};

inline constexpr LayoutPaginaCheia kSapirol{
    .planta = "Sapirol",
    .comestivel = kSapirolComestivel,
    .outros = kSapirolOutros,
    .tags = {"/*PRG# 8165*/", {}},
    .memo = MemoObservacao::Inteiro,
    .coluna_placas = "PLACA_VEICULO",
    .remetente_fixo = "FRIGORIFICO SAPIROL LTDA",
    .origem_pelo_edit_sif = false,
    .relatorio = ConfiguracaoRelatorio{57, 155, 1, 4},
};

// Holds the addresses of the constants, not copies. The count must match the list: a pointer too
// many does not compile, but a count raised without a new entry leaves a null pointer at the end.
// The print functions name their layouts directly, so adding one here does not give it an entry
// point.
inline constexpr std::array<const LayoutPaginaCheia*, 6> kLayoutsPaginaCheia{
    &kPemboral, &kPemboralBracunha, &kPemboralEstorvil, &kPemboralVendil, &kOrlequim, &kSapirol};

}  // namespace zumar::pagina_cheia
