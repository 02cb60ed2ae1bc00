#pragma once
// The full-page sanitary certificate: one engine for every plant that prints
// its certificate on a whole pre-printed sheet, driven by the plant's
// constant layout (LayoutsPaginaCheia.h).
//
// The engine checks the edibility of the first order (which picks the page
// geometry), prints one body line per report row, stamping that row's entry
// lots first, a lower block with the page totals on every page, the
// observation in slices of 120 characters at the foot of the body and lines
// of 120 "x" on the unused body lines. Everything goes to RDprint1 with the
// font set 64.
//
// The observation is printed once per certificate: at the foot of the first
// page when that page runs into the space kept for it, else at the foot of
// the last page, where it is rebuilt from the last row (the order printed
// last) and its space sized again from the rebuilt text.
//
// Errors: no product on the first order → error box "Não há produtos para
// imprimir!" and EAbort, before anything is printed or stamped; database
// and dataset errors pass through unchanged (lots already stamped stay
// stamped, the host's transaction decides). Report page settings that a
// layout sets are put back when the print ends, also on an error.
// Threads: the host's interface thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "printing/common/PassosImpressao.h"
#include "zumar/certificate_forms.h"

namespace zumar {

// A fixed place on the page: 1-based line and column.
struct PosicaoFixa {
  int linha = 0;
  int coluna = 0;
};

// Which date the place-and-date line shows.
enum class DataRodape {
  Emissao,                 // the certificate's issue date
  HojeSemDadosCertificado  // today, unless the company prints its certificate data (1)
};

// One page geometry: the body, the filling and observation column, and every
// write of the lower block (notes … year), in the order they are printed.
struct GeometriaPaginaCheia {
  int linha_inicial = 0;  // first body line
  int linhas_corpo = 0;   // body lines per page
  int coluna_descricao = 0, coluna_peso = 0, coluna_quantidade = 0, coluna_natureza = 0;
  int coluna_observacao = 0;  // filling and observation lines

  PosicaoFixa notas, serie, peso, quantidade, temperatura, ponto_embarque, remetente, marca,
      consignatario, estabelecimento, embarcador, placas, destino, hora_lacre, numero_lacre, vias,
      cidade, dia, mes, ano;

  DataRodape data_quebra = DataRodape::Emissao;  // lower blocks of a page break
  DataRodape data_final = DataRodape::Emissao;   // the last lower block

  // Non-edible sheets of some plants print a fixed shipper per company.
  bool embarcador_da_empresa = false;

  // Columns that move in one place only (0: the column above). The
  // consignee and destination move only when they are not the user's text.
  int coluna_lacre_quebra_corpo = 0;
  int coluna_lacre_final = 0;
  int coluna_destino_final = 0;
  int coluna_consignatario_final = 0;
};

// The issue date when "Data Emissão" is empty.
enum class RecuoEmissao { ColunaDataEmissao, Hoje };

// How the memo "Observações Corpo" enters the observation.
enum class MemoObservacao {
  Aparado,  // trimmed before it is joined
  Inteiro   // as typed; only the joined text is trimmed
};

// The shipper a company prints on non-edible goods.
struct EmbarcadorEmpresa {
  int codigo_empresa = 0;
  std::string_view nome;
};

// Page settings the layout gives the report component before it prints.
struct ConfiguracaoRelatorio {
  std::int32_t linhas = 0;
  std::int32_t colunas = 0;
  std::uint8_t lpp = 0;
  std::uint8_t fonte_padrao = 0;
};

struct LayoutPaginaCheia {
  std::string_view planta;
  GeometriaPaginaCheia comestivel;  // edible goods
  GeometriaPaginaCheia outros;      // any other goods
  TagsCarimbo tags;                 // of the per-row lot stamping
  RecuoEmissao recuo_emissao = RecuoEmissao::ColunaDataEmissao;
  MemoObservacao memo = MemoObservacao::Aparado;
  const char* coluna_placas = "PLACAS";
  std::string_view remetente_fixo;   // empty: the certificate's sender
  bool origem_pelo_edit_sif = true;  // "SIF - " + EdtSIF before the row's SIF
  int largura_consignatario = 0;     // 0: printed whole
  std::string_view lacre_vazio;      // printed for a zero seal time; empty: nothing
  FormatoAno ano = FormatoAno::Completo;
  std::span<const EmbarcadorEmpresa> embarcadores;
  std::optional<ConfiguracaoRelatorio> relatorio;
};

// Observation lines the text needs (120 characters a line, at most 8) and the
// last body line left for filling: S + P - 1 - lines.
struct EspacoObservacao {
  int linhas = 0;
  int linha_inicio = 0;
};
EspacoObservacao DimensionaObservacao(std::string_view observacao, int linha_inicial,
                                      int linhas_corpo);

// Prints the certificate of `layout` on the form's RDprint1.
void ImprimeCertificadoPaginaCheia(TF_CertificadoInspecao& form, const LayoutPaginaCheia& layout);

}  // namespace zumar
