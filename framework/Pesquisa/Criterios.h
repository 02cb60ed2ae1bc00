#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Variant.h"
#include "platform/db/DBTypes.h"

// The criteria of the list filter: rows of connector, column, operator and
// values turned into WHERE lines of the list's statement. Every value travels
// as a bound parameter of its own (VALOR1_<row>, VALOR2_<row>, and for an IN
// list VALOR1_<row>_<element>); only the column name, quoted, becomes text.
//
// Errors: EDataInvalida for a value of a date column that is no date (its
// message is the one the user sees); ECriterioInvalido for a connector or
// operator the lists do not offer, or a value of a numeric column that is no
// number in the Brazilian form ("1.234,5").

namespace zumar::pesquisa {

class EDataInvalida : public Exception {
 public:
  EDataInvalida();
};

class ECriterioInvalido : public Exception {
 public:
  using Exception::Exception;
};

struct TCriterio {
  std::string Conector;  // "E", "OU"
  std::string Campo;
  std::string Operador;  // "CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", …
  std::string Valor1;
  std::string Valor2;
};

// One bound value: a text, a float or a date (TDateTime with ftDateTime).
struct TVinculo {
  std::string Nome;
  Variant Valor;
  TFieldType Tipo = ftString;
  bool operator==(const TVinculo&) const = default;
};

struct TFiltroMontado {
  std::vector<std::string> Linhas;  // the statement up to and with the criteria
  std::vector<std::string> Ordem;   // the lines from the ORDER BY marker on
  std::vector<TVinculo> Vinculos;
};

// A number in the Brazilian form, as the criteria read it: points between
// thousands and a decimal comma ("4.275,50"), or a lone decimal point
// ("4275.50"). False, and `numero` untouched or partial, for anything else.
bool LeNumeroBrasileiro(std::string_view texto, double& numero);

// The operator list of the criteria, as the column shows it (sorted).
const std::vector<std::string>& OperadoresCriterio();

// The type of a column of the filtered statement (ftUnknown when it has none).
using TTipoCampo = std::function<TFieldType(std::string_view campo)>;

// Rebuilds `linhas`: the order part (from the last ORDER BY marker after the
// first line) is set aside, the lines from the last WHERE marker on are
// dropped, and the criteria are added in order.
TFiltroMontado MontaFiltro(const std::vector<std::string>& linhas,
                           const std::vector<TCriterio>& criterios, const TTipoCampo& tipo);

// The test statement: the criteria lines followed by "AND 1 = 0" (or
// "WHERE 1 = 0" without criteria), which the database checks without rows.
std::vector<std::string> LinhasTeste(const TFiltroMontado& filtro, bool temCriterios);

}  // namespace zumar::pesquisa
