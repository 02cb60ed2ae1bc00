/*
 * Describes four plants' certificates as constant data and hands each to the same engine. A layout
 * joins the body geometry, the columns and the text rules with a table of lower-block items, which
 * the engine walks in the order written here. Columns are given before the layout's column base is
 * added, and item lines count from the line the body reached unless the block is marked as fixed.
 * A change of paper position is therefore a change of numbers here, with geometry, body columns
 * and lower-block table kept in step.
 */
#include "printing/certificates/compact/CertificadosCompactos.h"

#include "printing/certificates/compact/MotorCompacto.h"

namespace zumar {
namespace {

using compacto::Geometria;
using compacto::ItemRodape;
using compacto::LayoutCompacto;
using compacto::PosicaoRodape;
using compacto::Rodape;
using I = ItemRodape;

// Halcorde writes the first line, then (edible goods only) the left column
// of shipping data, then the right column, copies and the date line.
constexpr PosicaoRodape kRodapeHalcordeComestivel[] = {
    {I::Notas, 0, 23},
    {I::Serie, 0, 56},
    {I::PesoPagina, 0, 77, true},
    {I::QuantidadePagina, 0, 97, true},
    {I::Temperatura, 0, 114, true},
    {I::PontoEmbarque, 2, 34},
    {I::Marca, 3, 34},
    {I::Origem, 4, 34},
    {I::MeioTransportePlaca, 5, 34},
    {I::HoraLacre, 6, 34},
    {I::Lacre, 6, 90},
    {I::Remetente, 2, 90},
    {I::Consignatario, 3, 90},
    {I::Embarcador, 4, 90},
    {I::Destino, 5, 90},
    {I::Vias, 8, 72},
    {I::CidadeEmpresa, 10, 63},
    {I::Data, 10, 95, false, 108, 131},
};

constexpr PosicaoRodape kRodapeHalcordeOutro[] = {
    {I::Notas, 0, 23},
    {I::Serie, 0, 56},
    {I::PesoPagina, 0, 77, true},
    {I::QuantidadePagina, 0, 97, true},
    {I::Temperatura, 0, 114, true},
    {I::HoraLacre, 6, 34},
    {I::Lacre, 6, 90},
    {I::Remetente, 2, 90},
    {I::Consignatario, 3, 90},
    {I::Embarcador, 4, 90},
    {I::Destino, 5, 90},
    {I::Data, 10, 76, false, 104, 122},
};

constexpr PosicaoRodape kRodapeTessapec[] = {
    {I::Notas, 0, 20},
    {I::Serie, 0, 54},
    {I::PesoPagina, 0, 78},
    {I::QuantidadePagina, 0, 95},
    {I::Temperatura, 0, 111},
    {I::PontoEmbarque, 2, 25},
    {I::Remetente, 2, 93},
    {I::Marca, 3, 24},
    {I::Consignatario, 3, 94},
    {I::Origem, 4, 28},
    {I::Embarcador, 4, 93},
    {I::MeioTransportePlaca, 5, 25},
    {I::Destino, 5, 92},
    {I::HoraLacre, 6, 29},
    {I::Lacre, 6, 93},
    {I::ViasPositivas, 7, 61},
    {I::Data, 9, 95, false, 105, 134},
};

// Offsets from the line after the body: Quintela moves one line down before
// its first line.
constexpr PosicaoRodape kRodapeQuintela[] = {
    {I::Notas, 0, 25},
    {I::Serie, 0, 55},
    {I::PesoPagina, 0, 75},
    {I::QuantidadePagina, 0, 95},
    {I::Temperatura, 0, 120},
    {I::PontoEmbarque, 2, 25},
    {I::Remetente, 2, 87},
    {I::Marca, 3, 23},
    {I::Consignatario, 3, 89},
    {I::Origem, 4, 32},
    {I::Embarcador, 4, 88},
    {I::MeioTransportePlaca, 5, 25},
    {I::Destino, 5, 84},
    {I::HoraLacre, 6, 32},
    {I::Lacre, 6, 87},
    {I::ViasPositivas, 7, 64},
    {I::Data, 10, 87, false, 95, 132},
};

// Fixed lines at the foot of the page; the seal time is written after the
// seal number on the line above it.
constexpr PosicaoRodape kRodapeDresmont[] = {
    {I::Notas, 38, 25},
    {I::Serie, 38, 83},
    {I::PesoPagina, 38, 98},
    {I::Temperatura, 38, 135},
    {I::PontoEmbarque, 41, 34},
    {I::Remetente, 41, 101},
    {I::Marca, 42, 33},
    {I::Consignatario, 42, 103},
    {I::OrigemMetodoC, 43, 40},
    {I::Embarcador, 43, 100},
    {I::MeioTransporte, 44, 33},
    {I::Destino, 44, 98},
    {I::Lacre, 46, 30},
    {I::HoraLacre, 45, 48},
    {I::ViasPositivas, 47, 99},
    {I::CidadeRelatorio, 51, 72},
    {I::Data, 51, 120, false, 129, 157},
};

// Every member is given, in declaration order.
constexpr LayoutCompacto kHalcorde{
    .verifica_comestivel = true,
    .tag_comestivel = "/*PRG#8641*/",
    .geometria_pelo_comestivel = true,
    .comestivel = Geometria{15, 10, -4, Rodape{kRodapeHalcordeComestivel, false, 0, 0}},
    .outra = Geometria{12, 12, 0, Rodape{kRodapeHalcordeOutro, false, 0, 0}},
    .rodape_abaixo_se_zero = true,
    .coluna_base = -1,
    .le_sobreposicoes = false,
    .corte_consignatario = 0,
    .tag_carimbo = {},
    .corpo = {5, 77, 97, 114, 9},
    .linha_validade = false,
    .coluna_continua = 125,
    .continua_na_ultima_linha = false,
    .juncao = JuncaoObservacao::SemSeparador,
    .largura_observacao = 132,
    .coluna_observacao = 5,
    .ano = FormatoAno::DoisDigitos,
};

// The edibility check runs, and may stop the print, but its value changes nothing in the geometry.
// The block's advance of 1 leaves the current line on 25 after a full page, so "CONTINUA..." falls
// between the first items on 24 and the next ones on 26.
constexpr LayoutCompacto kTessapec{
    .verifica_comestivel = true,
    .tag_comestivel = "/*PRG#8936*/",
    .geometria_pelo_comestivel = false,
    .comestivel = {},
    .outra = Geometria{14, 10, 0, Rodape{kRodapeTessapec, false, 0, 1}},
    .rodape_abaixo_se_zero = false,
    .coluna_base = 0,
    .le_sobreposicoes = true,
    .corte_consignatario = 0,
    .tag_carimbo = {},
    .corpo = {5, 78, 95, 111, 9},
    .linha_validade = false,
    .coluna_continua = 125,
    .continua_na_ultima_linha = false,
    .juncao = JuncaoObservacao::ComBranco,
    .largura_observacao = 132,
    .coluna_observacao = 5,
    .ano = FormatoAno::DoisDigitos,
};

constexpr LayoutCompacto kQuintela{
    .verifica_comestivel = true,
    .tag_comestivel = "/*PRG#8992*/",
    .geometria_pelo_comestivel = false,
    .comestivel = {},
    .outra = Geometria{12, 11, 0, Rodape{kRodapeQuintela, false, 1, 2}},
    .rodape_abaixo_se_zero = false,
    .coluna_base = 0,
    .le_sobreposicoes = true,
    .corte_consignatario = 34,
    .tag_carimbo = {},
    .corpo = {7, 75, 95, 120, 9},
    .linha_validade = false,
    .coluna_continua = 125,
    .continua_na_ultima_linha = false,
    .juncao = JuncaoObservacao::ComBranco,
    .largura_observacao = 130,
    .coluna_observacao = 7,
    .ano = FormatoAno::DoisDigitos,
};

constexpr LayoutCompacto kDresmont{
    .verifica_comestivel = false,
    .tag_comestivel = {},
    .geometria_pelo_comestivel = false,
    .comestivel = {},
    .outra = Geometria{15, 22, 0, Rodape{kRodapeDresmont, true, 0, 0}},
    .rodape_abaixo_se_zero = false,
    .coluna_base = -5,
    .le_sobreposicoes = true,
    .corte_consignatario = 0,
    .tag_carimbo = "/*PRG# 6111*/",
    .corpo = {12, 98, 118, 135, 12},
    .linha_validade = true,
    .coluna_continua = 140,
    .continua_na_ultima_linha = true,
    .juncao = JuncaoObservacao::SoMemo,
    .largura_observacao = 150,
    .coluna_observacao = 12,
    .ano = FormatoAno::Completo,
};

}  // namespace

// Form must point to a live form, as it is dereferenced at once. This is the only layout here
// whose edibility value selects the geometry: 1 takes the ten-line body and moves the number
// columns four to the left.
void ImprimeCertificadoSanitarioHalcorde(TF_CertificadoInspecao*& Form) {
  compacto::ImprimeCompacto(*Form, kHalcorde);
}

void ImprimeCertificadoSanitarioTessapec(TF_CertificadoInspecao*& Form) {
  compacto::ImprimeCompacto(*Form, kTessapec);
}

void ImprimeCertificadoSanitarioQuintelaAlimentos(TF_CertificadoInspecao*& Form) {
  compacto::ImprimeCompacto(*Form, kQuintela);
}

// No edibility check runs for this plant, so the abort that check raises for an empty selection
// cannot come from here.
void ImprimeCertificadoSanitarioDresmont(TF_CertificadoInspecao*& Form) {
  compacto::ImprimeCompacto(*Form, kDresmont);
}

}  // namespace zumar
