// The routing contract (unit U_RoterizacaoVisilogWS): routes of a batch of
// orders and the deletion of a batch's orders.

#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

// Takes one date, as text; kGetRotasPerParams has dateI and dateF in its place and keeps the same
// four leading entries.
constexpr Param kGetRotasParams[] = {
    {"SeacAut", Ref(FieldKind::String)}, {"Lote", Ref(FieldKind::String)},
    {"status", Ref(FieldKind::String)},  {"codRota", Ref(FieldKind::String)},
    {"date", Ref(FieldKind::String)},
};
constexpr Param kDeletePedidosLoteParams[] = {
    {"SeacAut", Ref(FieldKind::String)},
    {"Lote", Ref(FieldKind::String)},
    {"Justificativa", Ref(FieldKind::String)},
};
constexpr Param kGetRotasPerParams[] = {
    {"SeacAut", Ref(FieldKind::String)}, {"Lote", Ref(FieldKind::String)},
    {"status", Ref(FieldKind::String)},  {"codRota", Ref(FieldKind::String)},
    {"dateI", Ref(FieldKind::String)},   {"dateF", Ref(FieldKind::String)},
};
// The flag is true in all three rows, so each operation hands back a string, deletePedidosLote
// included.
constexpr Method kMethods[] = {
    {"getRotas", kGetRotasParams, true, Ref(FieldKind::String)},
    {"deletePedidosLote", kDeletePedidosLoteParams, true, Ref(FieldKind::String)},
    {"getRotasPer", kGetRotasPerParams, true, Ref(FieldKind::String)},
};

}  // namespace

// The action template is the bare placeholder, so getRotas gives just getRotas, without the # that
// the insurance contract puts before it. kDocumentStyle stands where that contract passes 0, so
// its row is no template for this one.
constinit const Interface VisiLog_Rotas_PRO_WSSoap{"VisiLog_Rotas_PRO_WSSoap",
                                                   "{9077118E-58D1-808B-0617-66BCB229FBDB}",
                                                   kServiceNamespace,
                                                   "utf-8",
                                                   true,
                                                   kServiceNamespace,
                                                   "%operationName%",
                                                   kDocumentStyle,
                                                   kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&VisiLog_Rotas_PRO_WSSoap};
}  // namespace

// With only string parameters and results there is no type to hand over, hence the empty last
// argument.
constinit const ContractUnit U_RoterizacaoVisilogWS{"U_RoterizacaoVisilogWS", kInterfaces, {}};

}  // namespace zumar::partners
