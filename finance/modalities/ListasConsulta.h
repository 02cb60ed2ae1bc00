#pragma once

#include <span>
#include <string>
#include <string_view>

// The two fixed lists the modality dialog offers in its searches, as SQL
// over DUAL: the payment codes of the social-security collection guide (GPS)
// with their document type, and the Citibank branches.

namespace zumar::modalidades {

struct CodigoGps {
  int codigo;
  std::string_view descricao;
  std::string_view tipoDocumento;  // the identifier the guide carries, one digit
};

struct FilialCitibank {
  std::string_view codigo;
  std::string_view filial;
};

std::span<const CodigoGps> CodigosGps();
std::span<const FilialCitibank> FiliaisCitibank();

// "Código", "Descrição" and "Tipo documento", ordered by the document type.
std::string SqlTipoDocUnb();
// "Código" and "Filial", both text.
std::string SqlFilialCitiBank();

}  // namespace zumar::modalidades
