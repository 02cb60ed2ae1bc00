#pragma once
// The billing-method decision the print routines share, on the library's
// connection "Data_Base". The other global routines they use (configuration,
// IN-list, joined lines) are the framework's own, in framework/U_ZUMAR.h.
//
// Errors: database failures throw EDatabaseError (the dataset layer).

namespace zumar::impressao {

// True when the configuration column "calculo_faturamento" holds "METODO_C";
// read again at every call, as each decision of the billing method does.
bool MetodoC();

}  // namespace zumar::impressao
