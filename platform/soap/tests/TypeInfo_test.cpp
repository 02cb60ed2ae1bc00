#include "platform/soap/TypeInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/soap/ContractInfo.h"
#include "platform/soap/Namespaces.h"

namespace zumar::soap {
namespace {

// Tables written the way contract tables are: declared, then defined with
// constant initialisation, referring to each other by address.
extern const MessageType kPessoa;
extern const EnumType kTipoPessoa;
extern const ListType kArrayOfPessoa;

constexpr std::string_view kTipoPessoaValues[] = {"Fisica", "Juridica"};
constinit const EnumType kTipoPessoa{"TipoPessoa", "TipoPessoa",
                                     DataContract("Dominio.Enumeradores"), kTipoPessoaValues};
constexpr Field kPessoaFields[] = {
    Fld("Dependentes", kArrayOfPessoa, kOptional | kNillable, "Pessoa"),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("Tipo", kTipoPessoa, kOptional),
};
constinit const MessageType kPessoa{"Pessoa2", "Pessoa", DataContract("Embarcador.Pessoas"),
                                    kPessoaFields, "Pessoa"};
constinit const ListType kArrayOfPessoa =
    ListOf("ArrayOfPessoa", "ArrayOfPessoa", DataContract("Embarcador.Pessoas"), kPessoa);

TEST(TypeInfo, TablesReferToEachOtherByAddress) {
  EXPECT_EQ(kPessoa.fields[0].list, &kArrayOfPessoa);
  EXPECT_EQ(kArrayOfPessoa.item_message, &kPessoa);
  EXPECT_EQ(kPessoa.fields[2].enumeration, &kTipoPessoa);
  EXPECT_EQ(kPessoa.fields[0].item_element, "Pessoa");
  EXPECT_TRUE(kPessoa.fields[1].optional());
  EXPECT_TRUE(kPessoa.fields[1].nillable());
  EXPECT_FALSE(kPessoa.fields[2].nillable());
}

TEST(Namespaces, UrisFromKeysAndSettings) {
  const NamespaceSettings settings{"http://svc/", "http://dc",  "http://ser",
                                   "http://trip", "http://pay", "http://trace"};
  struct Case {
    const char* name;
    Namespace ns;
    std::string uri;
  };
  const Case cases[] = {
      {"plain key", DataContract("Embarcador.Frota"),
       "http://dc/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota"},
      {"value objects root", DataContract("ObjetosDeValor"),
       "http://dc/2004/07/Dominio.ObjetosDeValor"},
      {"enumerators", DataContract("Dominio.Enumeradores"),
       "http://dc/2004/07/Dominio.Enumeradores"},
      {"web service", DataContract("RUD.WebService"), "http://dc/2004/07/RUD.WebService"},
      {"arrays", kArraysNamespace, "http://ser/2003/10/Serialization/Arrays"},
      {"message", kMessageNamespace, "http://ser/Message"},
      {"service", kServiceNamespace, "http://svc/"},
      {"trip monitoring", kTripMonitoringNamespace, "http://trip/sivirafull/Service.asmx"},
      {"freight payment", kFreightPaymentNamespace, "http://pay"},
      {"traceability", kTraceabilityNamespace, "http://trace/"},
      {"literal", LiteralNamespace("urn:ATMWebSvr"), "urn:ATMWebSvr"},
      {"none", kNoNamespace, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamespaceUri(c.ns, settings), c.uri);
  }
}

TEST(Namespaces, BuildSettingsEndTheServiceNamespaceWithASlash) {
  EXPECT_EQ(BuildNamespaceSettings().service.back(), '/');
}

}  // namespace
}  // namespace zumar::soap
