#pragma once

// The occurrence types of payables as the occurrence dialog and the payable
// detail use them: what the catalogue says of one type and whether the
// connected user may use it (one query for the type edit's exit and for the
// save), the messages of a refusal, and what the complement edit becomes
// for each kind of complement.
//
// Thread use: the UI thread. Errors: database errors propagate.

#include <string>

#include "platform/base/Variant.h"
#include "platform/ui/Types.h"

namespace zumar::titulos {

struct TipoOcorrencia {
  bool existe = false;
  std::string tipo_complemento;
  Variant descricao;  // null when the type does not exist
  std::string campo_modificacao;
  bool tem_complemento = false;
  bool permitido = false;  // the connected user may use it
};

// The type `codigo` from ZUMAR_FIN.OCORRENCIA_PAGAR; an empty code or one
// that is no number gives a type that does not exist.
TipoOcorrencia LeTipoOcorrencia(const Variant& codigo);

// The refusal of a type the user may not use.
std::string MensagemSemPermissao(const std::string& usuario, const std::string& descricao);

// What the complement edit shows when the type is chosen.
enum class Proposta {
  Nenhuma,       // the edit keeps its text
  Ponto,         // "." in the edit
  NumeroTitulo,  // the title's number
  NumeroBanco,   // the title's number at the bank
};
struct RegraComplemento {
  bool com_complemento;
  const char* tipo_complemento;   // nullptr: any
  const char* campo_modificacao;  // nullptr: any
  const char* mascara;            // the edit's mask; nullptr: kept as it is
  Proposta proposta;
  bool ponto_no_campo;  // "." written straight into the row's complement
  bool habilitado;
  TColor cor;
};

// The first rule of the table that fits the type.
const RegraComplemento& RegraDoComplemento(const TipoOcorrencia& tipo);

// A complement typed as a date (kind "D") is stored as its digits, day,
// month and year: true when they make a real date.
bool ComplementoDataValido(const std::string& digitos);

}  // namespace zumar::titulos
