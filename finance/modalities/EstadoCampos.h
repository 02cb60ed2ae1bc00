#pragma once

#include <span>
#include <string_view>

#include "finance/modalities/AbasBanco.h"

// What the payment modality dialog shows, enables and writes for a paying
// bank and launch-form code, as data. Controls are named by their component
// names; lists of names or codes are separated by blanks. A code list may
// hold "vazio", which stands for an empty code.

namespace zumar::modalidades {

// The favoured block of a row: name and person data, name only, none, or as
// it was.
enum class Favorecido { Ambos, SoNome, Nenhum, Inalterado };

// Steps of a row besides its sheet and panels.
enum Passo : unsigned {
  kNada = 0,
  kMontaGrid = 1u << 0,          // the bar-code field grid is rebuilt
  kFgts = 1u << 1,               // the FGTS bill: tribute tab and FGTS panel by PAGAMENTO_FGTS
  kCodigoBarraB = 1u << 2,       // the bar-code entry takes the bar-code mode
  kFinalidade98 = 1u << 3,       // FINALIDADE_DOC := "98"
  kMantemCredito = 1u << 4,      // the credit page's tab keeps its visibility
  kLegenda = 1u << 5,            // the sheet's caption := the launch-form text
  kLegendaTributo = 1u << 6,     // the sheet's caption := the tribute text
  kTipoDoc05 = 1u << 7,          // on insert TIPO_DOCUMENTO := "05"
  kCampoLivreC = 1u << 8,        // on insert CAMPO_LIVRE := "C"
  kPainelDDA = 1u << 9,          // the DDA panel shown for a favoured account at another bank
  kSaidaBancoTitulo = 1u << 10,  // a stored title's bank is looked up as if its edit were left
  kCliqueTipoDocTed = 1u << 11,  // the DOC/TED type group's click handler runs
};

struct Forma {
  std::string_view codigos;
  std::string_view folha;  // the page shown and made active; empty: none
  Favorecido favorecido;
  unsigned passos = kNada;
  std::string_view mostra = {};
  std::string_view esconde = {};
  std::string_view habilita = {};
  std::string_view desabilita = {};
  std::string_view legenda = {};    // a fixed caption of the sheet
  std::string_view seleciona = {};  // "group index": the item a group selects
};

// The tribute panels of a bank per code: one V or - per panel.
enum class Referencia { Inalterada, Habilitada, Desabilitada };
struct LinhaTributo {
  std::string_view codigos;
  std::string_view visiveis;
  std::string_view rotulo;  // empty: unchanged
  Referencia referencia = Referencia::Inalterada;
};
struct Tributos {
  std::string_view paineis;
  std::string_view rotulo;
  std::string_view referencia;  // the reference label and edit
  std::span<const LinhaTributo> linhas;
};

// A control enabled or shown exactly when the code is (or is not) in a set.
enum class Regra { Habilita, Mostra };
struct Comum {
  Regra regra;
  std::string_view controles;
  std::string_view codigos;
  bool quando_contem;
  bool sem_favorecido = false;  // also requires a payable without favoured party
};

// Buttons primeiro..ultimo (from 0) of a radio group enabled exactly when the
// code is (or is not) in a set.
struct Botoes {
  std::string_view grupo;
  int primeiro;
  int ultimo;
  std::string_view codigos;
  bool quando_contem = true;
};

struct EstadoBanco {
  int banco;
  Leiaute leiaute;
  std::string_view paginas;  // the bank's launch-form pages
  std::string_view favorecido;
  std::string_view dados;
  std::string_view folhaTributo;  // the tribute page an FGTS bill shows too
  std::string_view painelFgts;
  std::span<const Forma> formas;
  const Tributos* tributos;
  std::span<const Comum> comuns;
  std::span<const Botoes> botoes;
  bool ativaAba = false;  // the bank's tab becomes the active one
};

std::span<const EstadoBanco> EstadosBanco();
// The state of a bank and layout; null when the bank has none.
const EstadoBanco* EstadoDoBanco(int banco, std::string_view leiaute_pagfor);

// The page state the show sequence sets, for the stored code, on the two tabs
// whose launch-form handlers do not use the field-state routine (older
// Bradesco, HSBC). Editable edits are writable with the window colour,
// read-only ones take the menu colour; groups are enabled or not.
struct PaginaMostrada {
  std::string_view codigos;
  std::string_view folha;
  std::string_view legenda = {};
  std::string_view mostra = {};
  std::string_view esconde = {};
  std::string_view editaveis = {};
  std::string_view somenteLeitura = {};
  std::string_view esvazia = {};
  unsigned passos = kNada;
};
struct PaginasMostradas {
  std::string_view aba;
  std::string_view paginas;  // the pages the table shows and hides
  std::span<const PaginaMostrada> linhas;
};
std::span<const PaginasMostradas> PaginasNaExibicao();

// Whether a blank-separated list holds the code ("vazio" for an empty code).
bool Contem(std::string_view lista, std::string_view codigo);

// Calls f for each blank-separated name of a list.
template <class F>
void ParaCada(std::string_view lista, F&& f) {
  while (!lista.empty()) {
    const auto inicio = lista.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return;
    lista.remove_prefix(inicio);
    const auto fim = lista.find(' ');
    f(lista.substr(0, fim));
    if (fim == std::string_view::npos) return;
    lista.remove_prefix(fim);
  }
}

}  // namespace zumar::modalidades
