// The invoice-custody contract (unit InvoiceCareServices1): the data of one
// NF-e by its access key and the list of a month's NF-e, each answered as a
// named string type.

#include "services/partners/Partners.h"

namespace zumar::partners {

using namespace soap;

// Defined first, and as constants: the method table reads their kind while
// it is built.
constexpr SimpleType ObterDadosNFeResult{"ObterDadosNFeResult", "ObterDadosNFeResult",
                                         kServiceNamespace, FieldKind::String};
constexpr SimpleType ObterListagemNFeResult{"ObterListagemNFeResult", "ObterListagemNFeResult",
                                            kServiceNamespace, FieldKind::String};

namespace {

constexpr Param kObterDadosNFeParams[] = {
    {"userName", Ref(FieldKind::String)},
    {"Password", Ref(FieldKind::String)},
    {"chaveNFe", Ref(FieldKind::String)},
};
constexpr Param kObterListagemNFeParams[] = {
    {"userName", Ref(FieldKind::String)},
    {"Password", Ref(FieldKind::String)},
    {"tipoNfe", Ref(FieldKind::Int)},
    {"PeriodoMesAno", Ref(FieldKind::String)},
};
constexpr Method kMethods[] = {
    {"ObterDadosNFe", kObterDadosNFeParams, true, Ref(ObterDadosNFeResult)},
    {"ObterListagemNFe", kObterListagemNFeParams, true, Ref(ObterListagemNFeResult)},
};

}  // namespace

constinit const Interface InvoiceCareServicesSoap{"InvoiceCareServicesSoap",
                                                  "{FD8528D2-28B5-6B58-DB7B-2B480F856475}",
                                                  kServiceNamespace,
                                                  "utf-8",
                                                  true,
                                                  kServiceNamespace,
                                                  "%operationName%",
                                                  kDocumentStyle,
                                                  kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&InvoiceCareServicesSoap};
constexpr UnitType kTypes[] = {Reg(ObterDadosNFeResult), Reg(ObterListagemNFeResult)};
}  // namespace

constinit const ContractUnit InvoiceCareServices1{"InvoiceCareServices1", kInterfaces, kTypes};

}  // namespace zumar::partners
