#pragma once
// The engine of the compact certificates: one flow (edibility check, first
// row's values, lot stamping, body pages, observation, filling, lower
// blocks) driven by a constant layout per plant. The lower block is a list
// of items in print order, each at a line (an offset from the line the body
// reached, or a fixed line) and a column added to the layout's column base.
//
// Errors: as the routines that use it (CertificadosCompactos.h).

#include <span>
#include <string_view>

#include "printing/common/PassosImpressao.h"
#include "zumar/certificate_forms.h"

namespace zumar::compacto {

enum class ItemRodape {
  Notas,                // edit_notas, else NOTAS
  Serie,                // edSerie
  PesoPagina,           // the page's weight, ",0.000" in 15
  QuantidadePagina,     // the page's quantity, ",0.000" in 9
  Temperatura,          // edGrau1 + " " + edGrau2
  PontoEmbarque,        // transfer split: edtPontoEmbarque / PONTO_EMBARQUE
  Remetente,            // edtRemetente when split, else the sender
  Marca,                // transfer split: edtMarca / MARCA
  Consignatario,        // edit_consignatario, "DIVERSOS" or the first row's consignee
  Origem,               // edtEstabelecimentoOrigem when split, else the report's origin
  OrigemMetodoC,        // the same, the report's origin only under "METODO_C"
  Embarcador,           // edtEmbarcador when split, else the shipper
  MeioTransportePlaca,  // "RODOVIARIO - " + PLACA_VEICULO
  MeioTransporte,       // MEIO_TRANSPORTE
  Destino,              // edit_destino, "DIVERSOS" or DESTINO
  HoraLacre,            // seal time, only when not zero
  Lacre,                // NUMERO_LACRE
  Vias,                 // edVias "00", zero included
  ViasPositivas,        // edVias "00", only when above zero
  CidadeEmpresa,        // CIDADE of Q_Empresa + ",", right-aligned in 30
  CidadeRelatorio,      // CIDADE of Q_Relatorio, right-aligned in 24, font 16
  Data                  // day, month name and year in font 16
};

struct PosicaoRodape {
  ItemRodape item;
  int linha = 0;
  int coluna = 0;
  bool com_deslocamento = false;  // the edible shift E moves it with the numbers
  int coluna_mes = 0;             // Data only
  int coluna_ano = 0;             // Data only
};

struct Rodape {
  std::span<const PosicaoRodape> itens;
  bool linhas_fixas = false;  // item lines are page lines, not offsets
  int primeira_linha = 0;     // offset of the item lines from the line the body reached
  int avanco = 0;             // lines the block moves the current line down
};

struct Geometria {
  int linha_inicial = 0;  // S
  int linhas_corpo = 0;   // N
  int deslocamento = 0;   // E
  Rodape rodape;
};

struct ColunasCorpo {
  int descricao = 0;
  int peso = 0;
  int quantidade = 0;
  int natureza = 0;
  int largura_quantidade = 9;
};

struct LayoutCompacto {
  bool verifica_comestivel = false;
  std::string_view tag_comestivel;
  // The geometry of edible goods (edibility value 1) where the value chooses
  // it, and the one used otherwise.
  bool geometria_pelo_comestivel = false;
  Geometria comestivel;
  Geometria outra;
  // An edibility value of 0 moves the lower block one line down.
  bool rodape_abaixo_se_zero = false;
  int coluna_base = 0;  // C
  // Consignee, sender, shipper and issue date read once from the override
  // edits (else the first row and today); without, the sender and shipper
  // are the current row's and the date is today's.
  bool le_sobreposicoes = false;
  int corte_consignatario = 0;  // characters kept of the consignee; 0 all
  std::string_view tag_carimbo;
  ColunasCorpo corpo;
  bool linha_validade = false;  // production and expiry line under a row (CheckBox1)
  int coluna_continua = 0;
  // "CONTINUA..." of a break between rows on the last row's line instead of
  // the line the lower block left.
  bool continua_na_ultima_linha = false;
  JuncaoObservacao juncao = JuncaoObservacao::SemSeparador;
  int largura_observacao = 0;
  int coluna_observacao = 0;
  FormatoAno ano = FormatoAno::DoisDigitos;
};

void ImprimeCompacto(TF_CertificadoInspecao& form, const LayoutCompacto& layout);

}  // namespace zumar::compacto
