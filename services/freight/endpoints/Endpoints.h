#pragma once
// The four freight-management endpoints and their contract units: the
// interfaces ICargas, INFe, ICTe and IMDFe with their operations, and the
// units WSCargas, WSNFe, WSCTe and WSMDFe, each registering its interface and
// then every type its operations reach (with aliases and item elements).
//
// Constant data: nothing here runs at load or throws.

#include "platform/soap/ContractInfo.h"

namespace zumar::freight {

extern const soap::Interface ICargas;
extern const soap::Interface INFe;
extern const soap::Interface ICTe;
extern const soap::Interface IMDFe;

extern const soap::ContractUnit WSCargas;
extern const soap::ContractUnit WSNFe;
extern const soap::ContractUnit WSCTe;
extern const soap::ContractUnit WSMDFe;

}  // namespace zumar::freight
