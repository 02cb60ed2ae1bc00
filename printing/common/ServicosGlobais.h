#pragma once
// The global routines of the plug-in framework that the print routines use,
// on the library's connection "Data_Base": the configuration read, the
// IN-list table, and the joining of a text's lines.
//
// They live here, in their own namespace, until the framework's global
// routines unit carries them; the behaviour is the framework's.
//
// Errors: database failures throw EDatabaseError (the dataset layer);
// InsereClausulaIn throws Exception("Tipo de dado inválido!") for a value
// that is neither a number, a date nor a text, before anything is written.
// Nothing commits.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Variant.h"

namespace zumar::impressao {

// The name of the library's connection.
inline constexpr std::string_view kDataBase = "Data_Base";

// "SELECT <coluna> FROM ZUMAR.CONFIG_ZUMAR": that column of the first row,
// Null when the table is empty. The column name is the caller's constant.
Variant GetConfiguracao(std::string_view coluna);

// True when the configuration column "calculo_faturamento" holds "METODO_C";
// read again at every call, as each decision of the billing method does.
bool MetodoC();

// Each line trimmed and followed by one blank, the whole trimmed.
std::string JuntaLinhas(std::string_view texto);

// "DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = :Chave".
void LimpaClausulaIn(std::int32_t chave);

// One row of ZUMAR.CLAUSULA_IN: NUMERO for numbers, DATA for dates,
// CARACTER for texts.
void InsereClausulaIn(std::int32_t chave, const Variant& valor);

}  // namespace zumar::impressao
