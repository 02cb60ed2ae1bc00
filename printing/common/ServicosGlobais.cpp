#include "printing/common/ServicosGlobais.h"

#include "framework/U_ZUMAR.h"

namespace zumar::impressao {

bool MetodoC() {
  const auto valor = GetConfiguracao("calculo_faturamento");
  return !valor.IsNullOrEmpty() && valor.AsString() == "METODO_C";
}

}  // namespace zumar::impressao
