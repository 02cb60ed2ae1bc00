#pragma once
// The trip-monitoring contract and the partner contracts: their interfaces,
// the few types their operations carry, and one contract unit each.
//
// Constant data: nothing here runs at load or throws.

#include "platform/soap/ContractInfo.h"

namespace zumar::partners {

// Trip monitoring (WSIntegracaoRavex); its types are in namespace ravex.
extern const soap::Interface SiviraFullWebServiceSoap;
extern const soap::Interface SiviraFullWebServiceHttpGet;
extern const soap::Interface SiviraFullWebServiceHttpPost;

extern const soap::Interface ISDMCep;                   // WS_CEP
extern const soap::Interface ISDM;                      // WS_MDE
extern const soap::Interface LeitorCarnesWS;            // WSIntegracaoSafeTrace
extern const soap::Interface VisiLog_Rotas_PRO_WSSoap;  // U_RoterizacaoVisilogWS
extern const soap::Interface InvoiceCareServicesSoap;   // InvoiceCareServices1
extern const soap::Interface WSTransacional;            // WS_PamCard
extern const soap::Interface ATMWebSvrPortType;         // U_AverbacaoSeguroATM

extern const soap::MessageType CepStruct;
extern const soap::ListType CepStructArray;
extern const soap::MessageType NFeStruct;
extern const soap::ListType NFeStructArray;
extern const soap::SimpleType ObterDadosNFeResult;
extern const soap::SimpleType ObterListagemNFeResult;
extern const soap::MessageType requestTO;
extern const soap::MessageType fieldTO;
extern const soap::ListType responseTO;

extern const soap::ContractUnit WS_CEP;
extern const soap::ContractUnit WSIntegracaoRavex;
extern const soap::ContractUnit WSIntegracaoSafeTrace;
extern const soap::ContractUnit InvoiceCareServices1;
extern const soap::ContractUnit WS_MDE;
extern const soap::ContractUnit U_RoterizacaoVisilogWS;
extern const soap::ContractUnit WS_PamCard;
extern const soap::ContractUnit U_AverbacaoSeguroATM;

}  // namespace zumar::partners
