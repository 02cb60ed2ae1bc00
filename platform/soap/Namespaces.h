#pragma once
// Namespace URIs of the SOAP contracts. The hosts and bases are build-time
// settings (CMake cache variables ZUMAR_SOAP_*); the path parts are fixed.
// Nothing here throws.

#include <string>
#include <string_view>

#include "platform/soap/TypeInfo.h"

namespace zumar::soap {

// The settings the namespace URIs are built from.
struct NamespaceSettings {
  std::string_view service;          // freight-management service namespace, ends in "/"
  std::string_view data_contract;    // data-contract base, no trailing "/"
  std::string_view serialization;    // serialisation base of arrays and messages, no trailing "/"
  std::string_view trip_monitoring;  // trip-monitoring host, no trailing "/"
  std::string_view freight_payment;  // freight-payment host, no trailing "/"
  std::string_view traceability;     // traceability host, no trailing "/"
};

// The values this build was configured with.
const NamespaceSettings& BuildNamespaceSettings();

// The path of a data-contract key: "Dominio.ObjetosDeValor." + key, but
// "ObjetosDeValor" → "Dominio.ObjetosDeValor", and "Dominio.Enumeradores" and
// "RUD.WebService" are their own paths.
std::string DataContractPath(std::string_view key);

// The URI a namespace stands for under the given settings.
std::string NamespaceUri(const Namespace& ns, const NamespaceSettings& settings);
inline std::string NamespaceUri(const Namespace& ns) {
  return NamespaceUri(ns, BuildNamespaceSettings());
}

}  // namespace zumar::soap
