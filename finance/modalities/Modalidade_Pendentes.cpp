// The routines the bar-code field grid, bar-code entry, PIX, reader, lookup
// and per-bank rule handlers fill; until then they leave the dialog as it is.
#include <string>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace zumar {

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreConsultasPagFor() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaBanrisul() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSafra() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSofisa() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSicoob() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaConsultas() {}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(TObject*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TObject*) {}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(TObject*) {}

}  // namespace zumar
