/*
 * Holds constant tables that tell the paged guide engine where a plant's form takes its rows,
 * texts and lower block, so a plant differs by data and not by code. The rodape entries are
 * positional: their order is the one labelled in the first table, and the later tables repeat it
 * without labels, so an entry inserted or swapped moves a different item. The excecoes entries
 * give an item another place on a certain occasion, and quantas_excecoes must match the number
 * filled in.
 */
#pragma once
// The plants printed by the paged guide engine: their body geometry and the
// place of every lower-block item.

#include <array>

#include "printing/guides/paged/GuiaPaginada.h"

namespace zumar::guias {

inline constexpr LayoutGuiaPaginada kGuiaPemboral{
    .planta = "Pemboral",
    .linha_inicial = 17,
    .linhas_corpo_inedivel = 17,
    .linhas_corpo_comestivel = 18,
    .largura_observacao = 120,
    .coluna_descricao = 8,
    .coluna_peso = 80,
    .coluna_quantidade = 103,
    .coluna_natureza = 122,
    .coluna_texto = 8,
    .coluna_placa = "PLACAS",
    .data_vazia = DataEmissaoVazia::Hoje,
    .tag_sql = {},
    .rodape = {{
        Em(35, 36, 30),        // notes
        Em(35, 36, 60),        // series
        Em(35, 36, 80),        // page weight
        Em(35, 36, 103),       // page quantity
        Em(35, 36, 122),       // temperature
        Em(37, 38, 37),        // shipping point
        Em(37, 38, 107),       // sender
        Em(39, 40, 37),        // brand
        Em(39, 40, 107),       // consignee
        Em(42, 49),            // origin
        Em(42, 107),           // shipper
        {{44, 36}, {44, 37}},  // "ROD: " and plate
        Em(44, 107),           // destination
        Em(46, 47, 49),        // seal time
        Em(46, 47, 107),       // seal number
        Em(48, 49, 104),       // copies
        Em(50, 51, 64),        // town
        Em(50, 51, 101),       // day
        Em(50, 51, 115),       // month
        Em(50, 51, 150),       // year
    }},
    .coluna_ano_dados_certificado = 148,
};

inline constexpr LayoutGuiaPaginada kGuiaPemboralBracunha{
    .planta = "Pemboral Bracunha",
    .linha_inicial = 17,
    .linhas_corpo_inedivel = 12,
    .linhas_corpo_comestivel = 12,
    .largura_observacao = 120,
    .coluna_descricao = 8,
    .coluna_peso = 85,
    .coluna_quantidade = 106,
    .coluna_natureza = 130,
    .coluna_texto = 8,
    .coluna_placa = "PLACA_VEICULO",
    .data_vazia = DataEmissaoVazia::Hoje,
    .tag_sql = {},
    .rodape = {{
        Em(29, 30),  Em(29, 60),           Em(29, 85),  Em(29, 106), Em(29, 132),
        Em(33, 37),  Em(33, 107),          Em(35, 37),  Em(35, 107), Em(37, 40),
        Em(37, 107), {{39, 37}, {39, 34}}, Em(39, 107), Em(41, 49),  Em(41, 107),
        Em(43, 85),  Em(47, 64),           Em(47, 101), Em(47, 117), Em(47, 150),
    }},
    .excecoes = {{
        {ItemRodape::Placa, OcasiaoRodape::ObservacaoContinua, false, {39, 34}},
    }},
    .quantas_excecoes = 1,
    .coluna_ano_dados_certificado = 148,
};

inline constexpr LayoutGuiaPaginada kGuiaPemboralVendil{
    .planta = "Pemboral Vendil",
    .linha_inicial = 16,
    .linhas_corpo_inedivel = 18,
    .linhas_corpo_comestivel = 18,
    .largura_observacao = 120,
    .coluna_descricao = 8,
    .coluna_peso = 80,
    .coluna_quantidade = 103,
    .coluna_natureza = 122,
    .coluna_texto = 8,
    .coluna_placa = "PLACAS",
    .data_vazia = DataEmissaoVazia::Hoje,
    .tag_sql = "/*PRG# 8273*/",
    .rodape = {{
        Em(35, 30),  Em(35, 60),  Em(35, 80), Em(35, 103), Em(35, 122), Em(37, 37),  Em(37, 106),
        Em(39, 37),  Em(39, 106), Em(41, 49), Em(41, 106), Em(43, 36),  Em(43, 106), Em(45, 49),
        Em(45, 106), Em(47, 99),  Em(50, 64), Em(50, 101), Em(50, 115), Em(50, 150),
    }},
    .excecoes = {{
        {ItemRodape::Cidade, OcasiaoRodape::ObservacaoContinua, true, {51, 64}},
        {ItemRodape::Dia, OcasiaoRodape::ObservacaoContinua, true, {51, 101}},
        {ItemRodape::Mes, OcasiaoRodape::ObservacaoContinua, true, {51, 115}},
        {ItemRodape::Ano, OcasiaoRodape::ObservacaoContinua, true, {51, 150}},
    }},
    .quantas_excecoes = 4,
    .coluna_ano_dados_certificado = 148,
};

// Every Nivestra column is its form's column moved 7 to the left.
inline constexpr LayoutGuiaPaginada kGuiaNivestra{
    .planta = "Nivestra",
    .linha_inicial = 17,
    .linhas_corpo_inedivel = 14,
    .linhas_corpo_comestivel = 14,
    .largura_observacao = 131,
    .coluna_descricao = 1,
    .coluna_peso = 68,
    .coluna_quantidade = 86,
    .coluna_natureza = 108,
    .coluna_texto = 1,
    .coluna_placa = "PLACAS",
    .data_vazia = DataEmissaoVazia::DataEmissaoPrimeiraLinha,
    .tag_sql = {},
    .rodape = {{
        Em(33, 18), Em(33, 41), Em(33, 68), Em(33, 86), Em(33, 115), Em(36, 22),  Em(36, 83),
        Em(38, 22), Em(38, 83), Em(40, 32), Em(40, 83), Em(42, 25),  Em(42, 83),  Em(44, 42),
        Em(44, 83), Em(46, 81), Em(49, 33), Em(49, 73), Em(49, 83),  Em(49, 123),
    }},
    .coluna_ano_dados_certificado = 0,
    .pagina = {true, 48, 136, 1, 3},
};

// Holds pointers, so the tables are not copied. A new plant needs its pointer here and a higher
// count: a fifth entry with the count left at 4 does not compile, while a count too high leaves
// null pointers at the end.
inline constexpr std::array<const LayoutGuiaPaginada*, 4> kLayoutsGuiaPaginada{
    &kGuiaPemboral, &kGuiaPemboralBracunha, &kGuiaPemboralVendil, &kGuiaNivestra};

}  // namespace zumar::guias
