#pragma once
// The billing-method decision the print routines share, on the library's
// connection "Data_Base". The other global routines they use (configuration,
// IN-list, joined lines) are the framework's own, in framework/U_ZUMAR.h.
//
// Errors: database failures throw EDatabaseError (the dataset layer).

#include <optional>

namespace zumar::impressao {

// True when the configuration column "calculo_faturamento" holds "METODO_C";
// read again at every call, as each decision of the billing method does,
// except while a print holds a MetodoDaImpressao.
bool MetodoC();

// While one lives (a print runs), MetodoC reads the configuration once: the
// print changes no configuration, and a print of many rows would otherwise
// read it once a row.
class MetodoDaImpressao {
 public:
  MetodoDaImpressao();
  ~MetodoDaImpressao();
  MetodoDaImpressao(const MetodoDaImpressao&) = delete;
  MetodoDaImpressao& operator=(const MetodoDaImpressao&) = delete;

 private:
  bool externa_;  // another print's scope was already open
};

}  // namespace zumar::impressao
