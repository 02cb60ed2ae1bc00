#pragma once
// The seven application-server operations that ISDMCep and ISDM both declare
// in their own bodies, first in each: they apply changes to the server's data
// providers, fetch records, exchange data and parameters and run commands.

#include <array>

#include "platform/soap/ContractInfo.h"

namespace zumar::partners {

using soap::FieldKind;
using soap::Param;
using soap::ParamMode;
using soap::Ref;

inline constexpr Param kAS_ApplyUpdatesParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"Delta", Ref(FieldKind::Variant)},
    {"MaxErrors", Ref(FieldKind::Int)},
    {"OwnerData", Ref(FieldKind::Variant), ParamMode::InOut},
    {"ErrorCount", Ref(FieldKind::Int), ParamMode::Out},
};
inline constexpr Param kAS_GetRecordsParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"Count", Ref(FieldKind::Int)},
    {"Options", Ref(FieldKind::Int)},
    {"CommandText", Ref(FieldKind::String)},
    {"Params", Ref(FieldKind::Variant), ParamMode::InOut},
    {"OwnerData", Ref(FieldKind::Variant), ParamMode::InOut},
    {"RecsOut", Ref(FieldKind::Int), ParamMode::Out},
};
inline constexpr Param kAS_DataRequestParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"Data", Ref(FieldKind::Variant)},
};
inline constexpr Param kAS_GetParamsParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"OwnerData", Ref(FieldKind::Variant), ParamMode::InOut},
};
inline constexpr Param kAS_RowRequestParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"Row", Ref(FieldKind::Variant)},
    {"RequestType", Ref(FieldKind::Int)},
    {"OwnerData", Ref(FieldKind::Variant), ParamMode::InOut},
};
inline constexpr Param kAS_ExecuteParams[] = {
    {"ProviderName", Ref(FieldKind::String)},
    {"CommandText", Ref(FieldKind::String)},
    {"Params", Ref(FieldKind::Variant), ParamMode::InOut},
    {"OwnerData", Ref(FieldKind::Variant), ParamMode::InOut},
};

// The method table of an application-server interface: the seven, in
// declaration order, then the interface's own two operations.
constexpr std::array<soap::Method, 9> AppServerMethods(const soap::Method& eighth,
                                                       const soap::Method& ninth) {
  using soap::Method;
  return {{
      Method{"AS_ApplyUpdates", kAS_ApplyUpdatesParams, true, Ref(FieldKind::Variant)},
      Method{"AS_GetRecords", kAS_GetRecordsParams, true, Ref(FieldKind::Variant)},
      Method{"AS_DataRequest", kAS_DataRequestParams, true, Ref(FieldKind::Variant)},
      Method{"AS_GetProviderNames", {}, true, Ref(FieldKind::Variant)},
      Method{"AS_GetParams", kAS_GetParamsParams, true, Ref(FieldKind::Variant)},
      Method{"AS_RowRequest", kAS_RowRequestParams, true, Ref(FieldKind::Variant)},
      Method{"AS_Execute", kAS_ExecuteParams, false, {}},
      eighth,
      ninth,
  }};
}

}  // namespace zumar::partners
