#pragma once
// The registration defaults shared by the four freight-management endpoints:
// every operation registers its method information (no external name, the
// result element "<operation>Result", optional and nillable), its bracketed
// parameters and its result element (nillable, in RUD.WebService); every
// interface is registered under the service namespace with "utf-8", its
// default SOAP action "<service namespace><interface>/%operationName%" and
// document style.

#include <span>
#include <string_view>

#include "platform/soap/ContractInfo.h"

namespace zumar::freight {

constexpr soap::Method Operation(std::string_view name, std::string_view result_name,
                                 std::span<const soap::Param> params, soap::TypeRef result) {
  soap::Method method{};
  method.name = name;
  method.params = params;
  method.has_result = true;
  method.result = result;
  method.registered = true;
  method.return_name = result_name;
  method.flags = soap::kOptional | soap::kNillable;
  method.result_registered = true;
  method.result_name = result_name;
  method.result_registration = {{}, soap::DataContract("RUD.WebService"), {}, soap::kNillable};
  return method;
}

constexpr soap::Interface FreightEndpoint(std::string_view name, std::string_view guid,
                                          std::string_view action_suffix,
                                          std::span<const soap::Method> methods) {
  soap::Interface info{};
  info.name = name;
  info.guid = guid;
  info.ns = soap::kServiceNamespace;
  info.encoding = "utf-8";
  info.has_default_action = true;
  info.action_ns = soap::kServiceNamespace;
  info.action_suffix = action_suffix;
  info.options = soap::kDocumentStyle;
  info.methods = methods;
  return info;
}

}  // namespace zumar::freight
