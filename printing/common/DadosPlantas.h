#pragma once
// Data of one customer's plant that a layout compares or prints and that is
// not the system's to fix: read from the host process's environment at each
// call, empty when not set.
//
//   ZUMAR_MINDURO_CIDADE         the Minduro plant's town, as the sender
//                                column holds it (upper case)
//   ZUMAR_MINDURO_RAZAO_SOCIAL   the Minduro firm's legal name, printed as
//                                the shipper
//   ZUMAR_LUSTRANO_SIF           the Lustrano plant's inspection number,
//                                printed in its fixed brand text
//   ZUMAR_GROVETTA_SIF           the Grovetta plant's inspection number,
//                                printed in its fixed origin text
//   ZUMAR_PRADEVAL_NOME          the Pradeval plant's name, printed before its
//                                inspection number
//
// Nothing here throws.

#include <string>

namespace zumar {

struct DadosMinduro {
  std::string cidade;
  std::string razao_social;
};

DadosMinduro LeDadosMinduro();

std::string LeSifLustrano();
std::string LeSifGrovetta();
std::string LeNomePradeval();

}  // namespace zumar
