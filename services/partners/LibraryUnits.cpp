#include "services/partners/LibraryUnits.h"

#include <string>
#include <vector>

#include "platform/soap/ContractWords.h"
#include "platform/soap/RegistryDump.h"
#include "services/freight/endpoints/Endpoints.h"
#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using soap::ContractUnitInit;

constinit ContractUnitInit cep(WS_CEP);
constinit ContractUnitInit ravex(WSIntegracaoRavex);
constinit ContractUnitInit safe_trace(WSIntegracaoSafeTrace);
constinit ContractUnitInit cargas(freight::WSCargas);
constinit ContractUnitInit nfe(freight::WSNFe);
constinit ContractUnitInit cte(freight::WSCTe);
constinit ContractUnitInit mdfe(freight::WSMDFe);
constinit ContractUnitInit invoice_care(InvoiceCareServices1);
constinit ContractUnitInit mde(WS_MDE);
constinit ContractUnitInit visilog(U_RoterizacaoVisilogWS);
constinit ContractUnitInit pamcard(WS_PamCard);
constinit ContractUnitInit atm(U_AverbacaoSeguroATM);

ContractUnitInit* const kOrder[] = {&cep,  &ravex,        &safe_trace, &cargas,  &nfe,     &cte,
                                    &mdfe, &invoice_care, &mde,        &visilog, &pamcard, &atm};

// Runs before the constructors of default priority, so the units are
// registered before any start-up code of the library.
__attribute__((constructor(101))) void InitializeContractUnits() {
  soap::RunInitializations(kOrder, soap::LibraryRegistries());
}

__attribute__((destructor(101))) void FinalizeContractUnits() {
  soap::RunFinalizations(kOrder);
}

}  // namespace

std::span<ContractUnitInit* const> LibraryUnits() {
  return kOrder;
}

}  // namespace zumar::partners

namespace {

// Hands a dump to a review tool's sink line by line.
void SendLines(const std::string& text, void (*sink)(const char* line, void* context),
               void* context) {
  std::string::size_type start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    sink(text.substr(start, end - start).c_str(), context);
    start = end + 1;
  }
}

}  // namespace

// For review tools only: the text dumps of this library's registries, line by
// line. They are not exported (the libraries export their contract names
// only); zumar-host finds them in the library's symbol table.
extern "C" void zumar_soap_registry_dump(void (*sink)(const char* line, void* context),
                                         void* context) {
  SendLines(zumar::soap::DumpRegistries(zumar::soap::LibraryRegistries()), sink, context);
}

extern "C" void zumar_soap_method_dump(void (*sink)(const char* line, void* context),
                                       void* context) {
  SendLines(zumar::soap::DumpMethods(zumar::soap::LibraryRegistries()), sink, context);
}

// The message types and enumerations of the library's units, field by field.
extern "C" void zumar_soap_field_dump(void (*sink)(const char* line, void* context),
                                      void* context) {
  std::vector<const zumar::soap::ContractUnit*> units;
  for (const auto* unit : zumar::partners::LibraryUnits()) units.push_back(&unit->unit());
  SendLines(zumar::soap::UnitTypeLines(units), sink, context);
}
