// The meat-traceability contract (unit WSIntegracaoSafeTrace): one operation
// that hands over an XML document as text.

#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

constexpr Param kXmlParams[] = {
    {"xml", Ref(FieldKind::String)},
    {"codigoEmpresa", Ref(FieldKind::String)},
    {"senha", Ref(FieldKind::String)},
};
constexpr Method kMethods[] = {{"xml", kXmlParams, true, Ref(FieldKind::String)}};

}  // namespace

// The default action is registered empty, so every operation travels with an
// empty SOAP action.
constinit const Interface LeitorCarnesWS{"LeitorCarnesWS",
                                         "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}",
                                         kTraceabilityNamespace,
                                         "UTF-8",
                                         true,
                                         kNoNamespace,
                                         "",
                                         kDocumentStyle,
                                         kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&LeitorCarnesWS};
}  // namespace

constinit const ContractUnit WSIntegracaoSafeTrace{"WSIntegracaoSafeTrace", kInterfaces, {}};

}  // namespace zumar::partners
