// The postal-code contract (unit WS_CEP): ISDMCep and the address record.

#include "services/partners/AppServerOperations.h"
#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

// These arrays sit in an unnamed namespace because sibling units define the same names, such as
// kMethods and kTypes, within zumar::partners. Declaring cep as a string keeps leading zeros:
// "01001000" would shrink to 1001000 as an integer.
constexpr Field kCepStructFields[] = {
    Fld("cod_munic", FieldKind::String, kRequired),  Fld("cep", FieldKind::String, kRequired),
    Fld("endereco", FieldKind::String, kRequired),   Fld("uf", FieldKind::String, kRequired),
    Fld("nome_munic", FieldKind::String, kRequired), Fld("bairro", FieldKind::String, kRequired),
};

constexpr Param kConsultaCepParams[] = {
    {"pHashAut", Ref(FieldKind::String)},
    {"cep", Ref(FieldKind::String)},
    {"pInfo", Ref(FieldKind::String)},
};
constexpr Param kConsultaEnderecoParams[] = {
    {"pHashAut", Ref(FieldKind::String)}, {"endereco", Ref(FieldKind::String)},
    {"bairro", Ref(FieldKind::String)},   {"nome_munic", Ref(FieldKind::String)},
    {"uf", Ref(FieldKind::String)},       {"limit", Ref(FieldKind::Int)},
    {"pInfo", Ref(FieldKind::String)},
};

// CepStructArray is defined further down, so Ref can only bind to its address here. Reading its
// contents in this constant expression would not compile.
constexpr auto kMethods = AppServerMethods(
    Method{"ConsultaCep", kConsultaCepParams, true, Ref(CepStructArray)},
    Method{"ConsultaEndereco", kConsultaEnderecoParams, true, Ref(CepStructArray)});

// The record and its array are qualified by this namespace, while the interface uses the one
// below. Swapping them changes the qualified names in the messages.
constexpr Namespace kActionWebService = LiteralNamespace("urn:ActionWebService");
constexpr Namespace kInterfaceNamespace = LiteralNamespace("urn:U_SDM-ISDMCep");

}  // namespace

constinit const MessageType CepStruct{"CepStruct", "CepStruct", kActionWebService,
                                      kCepStructFields};
constinit const ListType CepStructArray =
    ListOf("CepStructArray", "CepStructArray", kActionWebService, CepStruct);

// The action is a pattern filled per operation, so ConsultaCep ends in "#ConsultaCep". The 0
// leaves kDocumentStyle unset, unlike the traceability and card contracts.
constinit const Interface ISDMCep{"ISDMCep",
                                  "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
                                  kInterfaceNamespace,
                                  "utf-8",
                                  true,
                                  kInterfaceNamespace,
                                  "#%operationName%",
                                  0,
                                  kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&ISDMCep};
// A new record type needs an entry here as well as its definition above.
constexpr UnitType kTypes[] = {Reg(CepStruct), Reg(CepStructArray)};
}  // namespace

constinit const ContractUnit WS_CEP{"WS_CEP", kInterfaces, kTypes};

}  // namespace zumar::partners
