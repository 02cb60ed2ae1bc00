// The routines the bar-code field grid, bar-code entry, PIX, reader and
// lookup handlers fill; until then they leave the dialog as it is.
#include <string>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace zumar {

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaConsultas() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(TObject*) {}

}  // namespace zumar
