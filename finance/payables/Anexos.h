#pragma once

// The stored files attached to payables and to entry notes, opened as a
// person opens a file: a copy is written into the user's private folder and
// handed to the desktop.
//
// The stored name may come from any user or module and may hold a path of
// another system: the copy takes only its last component, the copy is
// written without following a link planted under that name and never made
// executable, an earlier copy of the same name is replaced, and a program or
// launcher is kept but not handed on.
//
// Thread use: the UI thread. Errors: a copy that cannot be written raises
// Exception with its message; database errors propagate.

#include <filesystem>
#include <string>
#include <string_view>

namespace zumar::titulos {

// The name of the copy: the stored name's last component (split at "/" and
// "\", a drive prefix dropped); "anexo_<chave>" when nothing usable is left
// ("", ".", "..", control characters).
std::string NomeCopiaAnexo(std::string_view nome, std::string_view chave);

// Whether the file is a program or a launcher, by its name's extension
// (trailing blanks and dots dropped) or by its content: "#!", ELF or MZ at
// the start, or a desktop entry's "[Desktop Entry]" line.
bool ArquivoDePrograma(std::string_view nome, std::string_view conteudo);

// Reads NOME_ARQUIVO and ARQUIVO by `sql` (one parameter, `parametro`, bound
// to `chave` as a float), writes the copy and hands it to the desktop unless
// it is a program, which is told to the user instead. The copy's path; empty
// when the statement found no row.
std::filesystem::path AbreAnexo(std::string_view sql, std::string_view parametro, double chave);

}  // namespace zumar::titulos
