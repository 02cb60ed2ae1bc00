#include "platform/soap/Namespaces.h"

namespace zumar::soap {

const NamespaceSettings& BuildNamespaceSettings() {
  static constexpr NamespaceSettings settings{
      ZUMAR_SOAP_SERVICE_NAMESPACE,    ZUMAR_SOAP_DATA_CONTRACT_BASE,
      ZUMAR_SOAP_SERIALIZATION_BASE,   ZUMAR_SOAP_TRIP_MONITORING_HOST,
      ZUMAR_SOAP_FREIGHT_PAYMENT_HOST, ZUMAR_SOAP_TRACEABILITY_HOST,
  };
  return settings;
}

std::string DataContractPath(std::string_view key) {
  if (key == "ObjetosDeValor") return "Dominio.ObjetosDeValor";
  if (key == "Dominio.Enumeradores" || key == "RUD.WebService") return std::string(key);
  return "Dominio.ObjetosDeValor." + std::string(key);
}

std::string NamespaceUri(const Namespace& ns, const NamespaceSettings& settings) {
  switch (ns.base) {
    case NamespaceBase::None:
      return {};
    case NamespaceBase::Literal:
      return std::string(ns.key);
    case NamespaceBase::DataContract:
      return std::string(settings.data_contract) + "/2004/07/" + DataContractPath(ns.key);
    case NamespaceBase::Arrays:
      return std::string(settings.serialization) + "/2003/10/Serialization/Arrays";
    case NamespaceBase::Message:
      return std::string(settings.serialization) + "/Message";
    case NamespaceBase::Service:
      return std::string(settings.service);
    case NamespaceBase::TripMonitoring:
      return std::string(settings.trip_monitoring) + "/sivirafull/Service.asmx";
    case NamespaceBase::FreightPayment:
      return std::string(settings.freight_payment);
    case NamespaceBase::Traceability:
      return std::string(settings.traceability) + "/";
  }
  return {};
}

}  // namespace zumar::soap
