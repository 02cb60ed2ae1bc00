// The freight-payment-card contract (unit WS_PamCard): one generic
// transaction carrying a context and a list of key-value fields. Every field,
// the parameter and the return element travel unqualified.

#include "services/partners/Partners.h"

namespace zumar::partners {

namespace {

using namespace soap;

constexpr Field kRequestTOFields[] = {
    Fld("context", FieldKind::String, kOptional | kUnqualified),
    Fld("fields", responseTO, kOptional | kRepeated | kNillable | kUnqualified, "fields"),
};
constexpr Field kFieldTOFields[] = {
    Fld("key", FieldKind::String, kOptional | kUnqualified),
    Fld("value", FieldKind::String, kOptional | kUnqualified),
};

constexpr Param kExecuteParams[] = {
    {"arg0", Ref(requestTO), ParamMode::In, true, {{}, kNoNamespace, {}, kUnqualified}},
};

constexpr Method MakeExecute() {
  Method method{};
  method.name = "execute";
  method.params = kExecuteParams;
  method.has_result = true;
  method.result = Ref(responseTO);
  method.registered = true;
  method.return_name = "return";
  method.flags = kOptional | kUnqualified;
  method.result_registered = true;
  method.result_name = "return";
  method.result_registration = {{}, kNoNamespace, "fields", kUnqualified};
  return method;
}
constexpr Method kMethods[] = {MakeExecute()};

}  // namespace

constinit const MessageType requestTO{"requestTO", "requestTO", kFreightPaymentNamespace,
                                      kRequestTOFields};
constinit const MessageType fieldTO{"fieldTO", "fieldTO", kFreightPaymentNamespace, kFieldTOFields};
constinit const ListType responseTO =
    ListOf("responseTO", "responseTO", kFreightPaymentNamespace, fieldTO);

// No encoding is registered (the registry's default applies) and the default
// action is registered empty.
constinit const Interface WSTransacional{"WSTransacional",
                                         "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
                                         kFreightPaymentNamespace,
                                         "",
                                         true,
                                         kNoNamespace,
                                         "",
                                         kDocumentStyle,
                                         kMethods};

namespace {
constexpr const Interface* kInterfaces[] = {&WSTransacional};
constexpr UnitType kTypes[] = {Reg(responseTO), Reg(requestTO), Reg(fieldTO)};
}  // namespace

constinit const ContractUnit WS_PamCard{"WS_PamCard", kInterfaces, kTypes};

}  // namespace zumar::partners
