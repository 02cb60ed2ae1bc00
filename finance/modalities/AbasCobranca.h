#pragma once

#include <span>
#include <string_view>

// The collection-title tab of each paying bank ("Liquidação de Títulos em
// Carteira de Cobrança"; "Título de Terceiro" on the older Bradesco tab): the
// controls its bar-code, bar-code type and bank handlers work on, by name.
// The checks made when the bar-code edit is left are the core's
// RegraCodigoBarras of the same bank and layout.

namespace zumar {
class TComponent;
}  // namespace zumar

namespace zumar::modalidades {

// When F3 in a code field clicks its search button.
enum class CondicaoF3 {
  Sempre,
  CampoHabilitado,  // the code field itself is enabled
  BotaoHabilitado,
  BotaoVisivel,
  Nunca,  // the field has no key handler
};

// Whether F3 in the field `campo` of `dono` clicks its search button `botao`.
bool AtendeF3(const TComponent& dono, CondicaoF3 condicao, std::string_view campo,
              std::string_view botao);

struct AbaCobranca {
  int banco;
  // Bradesco's two tabs: "ANTIGO" (any layout but "CNAB 240") or "CNAB 240".
  std::string_view leiaute;
  std::string_view codigo;        // bar-code edit (unbound)
  std::string_view tipoLayout;    // " Tipo Lay-Out " group
  std::string_view grade;         // bar-code field grid
  std::string_view valorGrade;    // the grid's value edit
  std::string_view limpa;         // clears the bar-code edit
  std::string_view tipoCodBar;    // ID_TIPO_CODBAR
  std::string_view pesquisaTipo;  // its search button
  std::string_view rotuloTipo;    // the type's description
  CondicaoF3 f3Tipo;
  std::string_view bancoFornecedor;  // CODIGO_BANCO_FORNECEDOR: the bank of the title
  std::string_view pesquisaBanco;
  std::string_view rotuloBanco;    // the bank's name
  std::string_view cadastroBanco;  // "Cadastrar Bancos"
  CondicaoF3 f3Banco;
  // The newer tabs (Banrisul, Safra, Sofisa, Sicoob): bank-name and type
  // errors reach the error form instead of being ignored.
  bool nova;
};

std::span<const AbaCobranca> AbasCobranca();

// The tab of a paying bank under the bank's electronic-payment layout, or
// nullptr for a bank without one.
const AbaCobranca* AbaCobrancaDoBanco(int banco, std::string_view leiaute_pagfor);

}  // namespace zumar::modalidades
