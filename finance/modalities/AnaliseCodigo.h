#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "finance/modalities/Mensagem.h"
#include "platform/base/TDateTime.h"

// One typed line or bar code run through the modality routines, as the
// reference host's "codigo" command shows it: what kind of code it is, both
// of its written forms, the value and due date it carries, and whether the
// checks accept it. Nothing here throws: a conversion error (a letter in a
// bar code) comes back as the refusal.

namespace zumar {

enum class TipoCodigo { Boleto, ContaTributo };

struct AnaliseCodigo {
  TipoCodigo tipo = TipoCodigo::Boleto;
  std::string codigo_barras;    // 44 digits when it could be worked out
  std::string linha_digitavel;  // 47 (boleto) or 48 (bill/tax) digits
  std::optional<double> valor;
  std::optional<TDateTime> vencimento;
  Verificacao mensagem;  // nothing when the checks accept the code
};

struct PedidoAnalise {
  std::string texto;
  std::optional<int> banco;  // paying bank: its bar-code rule applies
  std::string modalidade;    // launch form; with a bank, only its listed forms are checked
  std::string leiaute_pagfor;
  TDateTime hoje;  // reference for the boleto due-date factor
};

// Blanks, dots and hyphens of a pasted typed line are dropped first. A code
// starting with 8 of 44 or 48 digits is a bill or tax; anything else a boleto
// (47 digits: typed line; otherwise: bar code). Without a bank (or without a
// launch form) the plain checks run: the length and every check digit.
AnaliseCodigo AnalisaCodigo(const PedidoAnalise& pedido);

}  // namespace zumar
