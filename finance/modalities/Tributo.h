#pragma once

#include <string>
#include <string_view>

#include "finance/modalities/Mensagem.h"

// The data of a tribute paid through a modality: its fiscal period in the
// pattern that the period's label names ("Exercício (MMAAAA)" …) and the
// contributor's identification. Nothing here throws.

namespace zumar {

// The pattern a period label names: "Exercício (\"DDMMAAAA\")" gives
// "DDMMAAAA", "Exercício (MMAAAA) / N° Parcela" gives "MMAAAA"; "" when the
// label names none.
std::string PadraoExercicio(std::string_view rotulo);

// A period that does not fit its pattern (D day, M month, A year: as many
// digits as letters, a real day of a real month, a year from 1900 on) is
// refused naming the pattern. An empty period, or no pattern, passes.
Verificacao VerificaExercicio(std::string_view padrao, std::string_view exercicio);

// The contributor of kinds 1 and 2 (or of no kind) is a CPF or a CNPJ: an
// identification that is neither, by its check digits, is refused. An empty
// identification passes; other kinds are not checked.
Verificacao VerificaContribuinte(std::string_view tipo, std::string_view identificacao);

inline constexpr std::string_view kContribuinteInvalido =
    "Identificação do Contribuinte inválida! Informe um CPF ou CNPJ válido.";

}  // namespace zumar
