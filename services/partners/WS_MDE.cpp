// The received-invoice contract (unit WS_MDE): ISDM and the invoice record.

#include "services/partners/AppServerOperations.h"
#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

// The dates are plain strings, so this contract neither checks nor converts their format. nnf and
// codnf are integers and lose leading zeros, so "000123" becomes 123, whereas chave stays text
// because its long digit string would overflow an integer.
constexpr Field kNFeStructFields[] = {
    Fld("chave", FieldKind::String, kRequired),
    Fld("situacao", FieldKind::String, kRequired),
    Fld("serie", FieldKind::String, kRequired),
    Fld("dtautorizacao", FieldKind::String, kRequired),
    Fld("dtemissao", FieldKind::String, kRequired),
    Fld("dtcancelamento", FieldKind::String, kRequired),
    Fld("docdestinatario", FieldKind::String, kRequired),
    Fld("nomedestinatario", FieldKind::String, kRequired),
    Fld("cnpj", FieldKind::String, kRequired),
    Fld("nnf", FieldKind::Int, kRequired),
    Fld("codnf", FieldKind::Int, kRequired),
    Fld("xmldestinatario", FieldKind::String, kRequired),
    Fld("eventos", FieldKind::Int, kRequired),
    Fld("email", FieldKind::String, kRequired),
};

constexpr Param kXmlArmazenadoParams[] = {
    {"grupo", Ref(FieldKind::String)},
    {"chave", Ref(FieldKind::String)},
};
constexpr Param kConsultaNotasDestinadasParams[] = {
    {"grupo", Ref(FieldKind::String)},       {"cnpj", Ref(FieldKind::String)},
    {"datainicial", Ref(FieldKind::String)}, {"datafinal", Ref(FieldKind::String)},
    {"limit", Ref(FieldKind::Int)},          {"customwhere", Ref(FieldKind::String)},
};

// XmlArmazenado is declared to return a single unsigned byte, 0 to 255, not a list or text. Only
// ConsultaNotasDestinadas yields invoice records, whose xmldestinatario field is a string.
constexpr auto kMethods = AppServerMethods(
    Method{"XmlArmazenado", kXmlArmazenadoParams, true, Ref(FieldKind::UnsignedByte)},
    Method{"ConsultaNotasDestinadas", kConsultaNotasDestinadasParams, true, Ref(NFeStructArray)});

// This is a prefix of the interface namespace below, yet XML compares namespaces as whole strings,
// so the two are unrelated and not interchangeable.
constexpr Namespace kTypesNamespace = LiteralNamespace("urn:U_SDM");
constexpr Namespace kInterfaceNamespace = LiteralNamespace("urn:U_SDM-ISDM");

}  // namespace

constinit const MessageType NFeStruct{"NFeStruct", "NFeStruct", kTypesNamespace, kNFeStructFields};
// The list refers to NFeStruct as its element type, so a change to the record's fields reaches
// ConsultaNotasDestinadas without touching this line.
constinit const ListType NFeStructArray =
    ListOf("NFeStructArray", "NFeStructArray", kTypesNamespace, NFeStruct);

constinit const Interface ISDM{"ISDM",
                               "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
                               kInterfaceNamespace,
                               "utf-8",
                               true,
                               kInterfaceNamespace,
                               "#%operationName%",
                               0,
                               kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&ISDM};
constexpr UnitType kTypes[] = {Reg(NFeStruct), Reg(NFeStructArray)};
}  // namespace

// constinit forces initialisation at compile time, so code running during another file's static
// start-up already sees the complete unit.
constinit const ContractUnit WS_MDE{"WS_MDE", kInterfaces, kTypes};

}  // namespace zumar::partners
