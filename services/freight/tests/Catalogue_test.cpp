#include "services/freight/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/freight/FreightTypes.h"

namespace zumar::freight {
namespace {

using soap::EnumType;
using soap::Field;
using soap::FieldKind;
using soap::ListType;
using soap::MessageType;

// The booking types of the cargo contract keep the service's own element
// order and declare required fields; every other type is optional throughout
// and sorted by the character codes of its field names.
bool IsBookingType(const MessageType& type) {
  static const std::set<const MessageType*> booking = {&Booking,
                                                       &BookingContainer,
                                                       &BookingContainerDetails,
                                                       &BookingPortage,
                                                       &BookingPortageCargoDetails,
                                                       &BookingPortageFreight,
                                                       &BookingPortageRoutingInformation,
                                                       &BookingStatus,
                                                       &BookingStatusAir,
                                                       &BookingStatusMaritme};
  return booking.count(&type) != 0;
}

std::string_view NamespaceLabel(const soap::Namespace& ns) {
  if (ns.base == soap::NamespaceBase::Arrays) return "(arrays)";
  if (ns.base == soap::NamespaceBase::Message) return "(message)";
  return ns.key;
}

// The checks, written so that a broken table can be fed to them too. Each
// returns what is wrong, empty when nothing is.

std::vector<std::string> OrderErrors(const MessageType& type) {
  std::vector<std::string> errors;
  // std::string_view compares bytes; on UTF-8 that is code-point order.
  for (std::size_t i = 1; i < type.fields.size(); ++i)
    if (!(type.fields[i - 1].name < type.fields[i].name))
      errors.push_back(std::string(type.fields[i - 1].name) + " before " +
                       std::string(type.fields[i].name));
  return errors;
}

std::vector<std::string> FlagErrors(const MessageType& type, bool booking) {
  std::vector<std::string> errors;
  for (const Field& field : type.fields) {
    const bool allowed = booking
                             ? (field.flags == soap::kRequired || field.flags == soap::kNillable)
                             : (field.flags == soap::kOptional ||
                                field.flags == (soap::kOptional | soap::kNillable));
    if (!allowed) errors.push_back(std::string(field.name) + " " + std::to_string(field.flags));
  }
  return errors;
}

std::vector<std::string> DuplicateValues(const EnumType& type) {
  std::vector<std::string> errors;
  std::set<std::string_view> seen;
  for (std::string_view value : type.values)
    if (!seen.insert(value).second) errors.emplace_back(value);
  return errors;
}

std::string_view ItemXmlName(const ListType& list) {
  switch (list.item_kind) {
    case FieldKind::Message:
      return list.item_message->xml_name;
    case FieldKind::Enumeration:
      return list.item_enumeration->xml_name;
    case FieldKind::String:
      return "string";
    case FieldKind::Int:
      return "int";
    case FieldKind::Variant:
      return "anyType";
    default:
      return {};
  }
}

struct Catalogue {
  std::set<const MessageType*> messages{MessageTypes().begin(), MessageTypes().end()};
  std::set<const EnumType*> enums{Enumerations().begin(), Enumerations().end()};
  std::set<const ListType*> lists{ListTypes().begin(), ListTypes().end()};
};

std::vector<std::string> ReferenceErrors(const MessageType& type, const Catalogue& all) {
  std::vector<std::string> errors;
  for (const Field& field : type.fields) {
    const std::string where(field.name);
    switch (field.kind) {
      case FieldKind::Message:
        if (!all.messages.count(field.message)) errors.push_back(where + ": message type");
        break;
      case FieldKind::Enumeration:
        if (!all.enums.count(field.enumeration)) errors.push_back(where + ": enumeration");
        break;
      case FieldKind::List:
        if (!all.lists.count(field.list)) {
          errors.push_back(where + ": list type");
        } else if (field.item_element != ItemXmlName(*field.list)) {
          errors.push_back(where + ": item element " + std::string(field.item_element));
        }
        break;
      default:
        if (field.message || field.enumeration || field.list || !field.item_element.empty())
          errors.push_back(where + ": simple field refers to a type");
    }
  }
  return errors;
}

TEST(FreightCatalogue, TotalsAreThoseOfTheContracts) {
  std::size_t fields = 0;
  for (const auto* type : MessageTypes()) fields += type->fields.size();
  std::size_t values = 0;
  for (const auto* type : Enumerations()) values += type->values.size();
  EXPECT_EQ(MessageTypes().size(), 295u);
  EXPECT_EQ(fields, 2539u);
  EXPECT_EQ(Enumerations().size(), 105u);
  EXPECT_EQ(values, 739u);
  EXPECT_EQ(ListTypes().size(), 109u);
}

TEST(FreightCatalogue, MessageTypesAndFieldsPerNamespace) {
  struct Case {
    std::string_view ns;
    std::size_t types;
    std::size_t fields;
  };
  const Case cases[] = {
      {"CTe", 1, 2},
      {"Embarcador.CTe", 34, 289},
      {"Embarcador.Carga", 33, 234},
      {"Embarcador.Carga.MontagemCarga", 1, 2},
      {"Embarcador.ConfiguracaoContabil", 2, 3},
      {"Embarcador.Documentos", 2, 14},
      {"Embarcador.Escrituracao", 1, 3},
      {"Embarcador.Filial", 1, 7},
      {"Embarcador.Financeiro", 3, 9},
      {"Embarcador.Frete", 4, 31},
      {"Embarcador.Frota", 8, 96},
      {"Embarcador.ICMS", 1, 12},
      {"Embarcador.ISS", 1, 6},
      {"Embarcador.Localidade", 4, 29},
      {"Embarcador.Logistica", 2, 10},
      {"Embarcador.NFe", 9, 145},
      {"Embarcador.Pedido", 12, 106},
      {"Embarcador.Pessoas", 6, 77},
      {"Embarcador.Produtos", 1, 4},
      {"Embarcador.Usuarios", 1, 6},
      {"MDFe", 2, 9},
      {"ObjetosDeValor", 5, 101},
      {"RUD.WebService", 68, 283},
      {"WebService", 5, 9},
      {"WebService.CTe", 17, 255},
      {"WebService.Carga", 40, 581},
      {"WebService.Carga.Agrupamento", 3, 24},
      {"WebService.Carga.Resumo", 3, 12},
      {"WebService.CargaCancelamento", 5, 41},
      {"WebService.Carregamento.EncaixeRetira", 3, 16},
      {"WebService.GestaoPatio", 1, 3},
      {"WebService.MDFe", 4, 34},
      {"WebService.NFe", 1, 6},
      {"WebService.Ocorrencia", 2, 11},
      {"WebService.Pedido", 4, 30},
      {"WebService.Rest", 3, 22},
      {"WebService.Rest.Unilever", 2, 17},
  };
  std::map<std::string_view, std::pair<std::size_t, std::size_t>> counted;
  for (const auto* type : MessageTypes()) {
    auto& [types, fields] = counted[NamespaceLabel(type->ns)];
    ++types;
    fields += type->fields.size();
  }
  EXPECT_EQ(counted.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ns);
    EXPECT_EQ(counted[c.ns].first, c.types);
    EXPECT_EQ(counted[c.ns].second, c.fields);
  }
}

TEST(FreightCatalogue, EnumerationsAndValuesPerNamespace) {
  struct Case {
    std::string_view ns;
    std::size_t enums;
    std::size_t values;
  };
  const Case cases[] = {
      {"Dominio.Enumeradores", 24, 109},
      {"Embarcador.Enumeradores", 80, 613},
      {"Enumerador", 1, 17},
  };
  std::map<std::string_view, std::pair<std::size_t, std::size_t>> counted;
  for (const auto* type : Enumerations()) {
    auto& [enums, values] = counted[NamespaceLabel(type->ns)];
    ++enums;
    values += type->values.size();
  }
  EXPECT_EQ(counted.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ns);
    EXPECT_EQ(counted[c.ns].first, c.enums);
    EXPECT_EQ(counted[c.ns].second, c.values);
  }
}

TEST(FreightCatalogue, ListTypesPerNamespace) {
  struct Case {
    std::string_view ns;
    std::size_t lists;
  };
  const Case cases[] = {
      {"CTe", 1},
      {"Embarcador.CTe", 19},
      {"Embarcador.Carga", 17},
      {"Embarcador.Carga.MontagemCarga", 1},
      {"Embarcador.ConfiguracaoContabil", 1},
      {"Embarcador.Documentos", 2},
      {"Embarcador.Enumeradores", 1},
      {"Embarcador.Frete", 1},
      {"Embarcador.Frota", 2},
      {"Embarcador.Logistica", 1},
      {"Embarcador.NFe", 7},
      {"Embarcador.Pedido", 5},
      {"Embarcador.Pessoas", 1},
      {"MDFe", 2},
      {"ObjetosDeValor", 1},
      {"WebService.CTe", 11},
      {"WebService.Carga", 12},
      {"WebService.Carga.Agrupamento", 2},
      {"WebService.Carga.Resumo", 2},
      {"WebService.CargaCancelamento", 3},
      {"WebService.Carregamento.EncaixeRetira", 2},
      {"WebService.GestaoPatio", 1},
      {"WebService.MDFe", 1},
      {"WebService.NFe", 1},
      {"WebService.Ocorrencia", 1},
      {"WebService.Pedido", 3},
      {"WebService.Rest", 2},
      {"WebService.Rest.Unilever", 2},
      {"(arrays)", 3},
      {"(message)", 1},
  };
  std::map<std::string_view, std::size_t> counted;
  for (const auto* type : ListTypes()) ++counted[NamespaceLabel(type->ns)];
  EXPECT_EQ(counted.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ns);
    EXPECT_EQ(counted[c.ns], c.lists);
  }
}

TEST(FreightCatalogue, DumpShowsNamespaceCountsAndItemElements) {
  const std::string dump = DumpCatalogue();
  const std::string_view expected[] = {
      "namespace Embarcador.CTe: 34 message types, 289 fields\n",
      "namespace WebService.Carga: 40 message types, 581 fields\n",
      "  CargaIntegracao.BlocosCarregamento: ArrayOfBlocoCarregamento, item element "
      "BlocoCarregamento\n",
      "  Cliente.Cidades: ArrayOfanyType, item element anyType\n",
      "  PaginacaoOfint.Itens: ArrayOfint, item element int\n",
      "message types: 295, fields: 2539\n",
      "enumerations: 105, values: 739\n",
      "list types: 109\n",
  };
  for (std::string_view line : expected) {
    SCOPED_TRACE(line);
    EXPECT_NE(dump.find(line), std::string::npos);
  }
}

TEST(FreightInvariants, FieldsStandInCodePointOrderButInTheBookingTypes) {
  for (const auto* type : MessageTypes()) {
    if (IsBookingType(*type)) continue;
    SCOPED_TRACE(type->name);
    EXPECT_EQ(OrderErrors(*type), std::vector<std::string>{});
  }
}

TEST(FreightInvariants, BookingTypesKeepTheServiceOrder) {
  // Not sorted: the order is the service's, as the contract gives it.
  const std::vector<std::string_view> expected = {"Freight", "RoutingInformation", "CargoDetails"};
  std::vector<std::string_view> names;
  for (const Field& field : BookingPortage.fields) names.push_back(field.name);
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(OrderErrors(BookingPortage).empty());
}

TEST(FreightInvariants, OccurrenceFlagsAreInTheAllowedSets) {
  for (const auto* type : MessageTypes()) {
    SCOPED_TRACE(type->name);
    EXPECT_EQ(FlagErrors(*type, IsBookingType(*type)), std::vector<std::string>{});
  }
}

TEST(FreightInvariants, EnumerationValuesAreUnique) {
  for (const auto* type : Enumerations()) {
    SCOPED_TRACE(type->name);
    EXPECT_FALSE(type->values.empty());
    EXPECT_EQ(DuplicateValues(*type), std::vector<std::string>{});
  }
}

TEST(FreightInvariants, EveryReferencedTypeIsInTheCatalogue) {
  const Catalogue all;
  for (const auto* type : MessageTypes()) {
    SCOPED_TRACE(type->name);
    EXPECT_EQ(ReferenceErrors(*type, all), std::vector<std::string>{});
  }
  for (const auto* list : ListTypes()) {
    SCOPED_TRACE(list->name);
    if (list->item_kind == FieldKind::Message) {
      EXPECT_TRUE(all.messages.count(list->item_message));
    }
    if (list->item_kind == FieldKind::Enumeration) {
      EXPECT_TRUE(all.enums.count(list->item_enumeration));
    }
  }
}

TEST(FreightInvariants, ListTypesAreNamedAfterTheirItems) {
  for (const auto* list : ListTypes()) {
    SCOPED_TRACE(list->name);
    if (list == &StreamBody) {
      EXPECT_EQ(list->item_kind, FieldKind::UnsignedByte);
      EXPECT_EQ(list->ns, soap::kMessageNamespace);
      continue;
    }
    EXPECT_EQ(list->xml_name, "ArrayOf" + std::string(ItemXmlName(*list)));
  }
}

TEST(FreightInvariants, InternalNamesAreDistinct) {
  std::map<std::string_view, int> names;
  for (const auto* type : MessageTypes()) {
    ++names[type->name];
    ++names[type->alias];
    EXPECT_NE(type->name, type->alias);
  }
  for (const auto* type : Enumerations()) ++names[type->name];
  for (const auto* type : ListTypes()) ++names[type->name];
  for (const auto& [name, count] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(count, 1);
  }
}

TEST(FreightInvariants, XmlIdentitiesAreDistinct) {
  std::set<std::pair<std::string_view, std::string_view>> types;
  for (const auto* type : MessageTypes())
    EXPECT_TRUE(types.insert({type->ns.key, type->xml_name}).second) << type->name;
  std::set<std::pair<std::string_view, std::string_view>> simple;
  for (const auto* type : Enumerations())
    EXPECT_TRUE(simple.insert({type->ns.key, type->xml_name}).second) << type->name;
  for (const auto* type : ListTypes())
    EXPECT_TRUE(simple.insert({NamespaceLabel(type->ns), type->xml_name}).second) << type->name;
}

// The checks themselves must catch a broken table.
constexpr Field kUnsortedFields[] = {
    soap::Fld("Nome", FieldKind::String, soap::kOptional),
    soap::Fld("CPF", FieldKind::String, soap::kOptional),
};
constexpr Field kTwiceFields[] = {
    soap::Fld("CPF", FieldKind::String, soap::kOptional),
    soap::Fld("CPF", FieldKind::String, soap::kOptional),
};
constexpr Field kRequiredFields[] = {
    soap::Fld("CPF", FieldKind::String, soap::kRequired),
    soap::Fld("Nome", FieldKind::String, soap::kOptional | soap::kRepeated),
};
constexpr std::string_view kTwiceValues[] = {"Sim", "Nao", "Sim"};
extern const MessageType kOutsider;
constexpr Field kDanglingFields[] = {
    soap::Fld("Outro", kOutsider, soap::kOptional),
    soap::Fld("Lista", ArrayOfstring, soap::kOptional, "str"),
};
constinit const MessageType kOutsider{"Outsider2", "Outsider", soap::DataContract("WebService"),
                                      kDanglingFields, "Outsider"};

TEST(FreightInvariants, ChecksRejectBrokenTables) {
  const Catalogue all;
  const MessageType unsorted{"A2", "A", soap::DataContract("WebService"), kUnsortedFields, "A"};
  const MessageType twice{"B2", "B", soap::DataContract("WebService"), kTwiceFields, "B"};
  const MessageType required{"C2", "C", soap::DataContract("WebService"), kRequiredFields, "C"};
  const EnumType repeated{"D", "D", soap::DataContract("Embarcador.Enumeradores"), kTwiceValues};
  EXPECT_EQ(OrderErrors(unsorted), std::vector<std::string>{"Nome before CPF"});
  EXPECT_EQ(OrderErrors(twice), std::vector<std::string>{"CPF before CPF"});
  EXPECT_EQ(FlagErrors(required, false), (std::vector<std::string>{"CPF 0", "Nome 3"}));
  EXPECT_EQ(FlagErrors(required, true), (std::vector<std::string>{"Nome 3"}));
  EXPECT_EQ(DuplicateValues(repeated), std::vector<std::string>{"Sim"});
  EXPECT_EQ(ReferenceErrors(kOutsider, all),
            (std::vector<std::string>{"Outro: message type", "Lista: item element str"}));
}

TEST(FreightCatalogue, IntegrationRecordFieldsByKind) {
  std::map<FieldKind, std::size_t> kinds;
  std::vector<std::string_view> nillable_scalars;
  std::vector<std::string_view> plain_enumerations;
  for (const Field& field : CargaIntegracao.fields) {
    ++kinds[field.kind];
    const bool scalar = field.kind == FieldKind::Int || field.kind == FieldKind::Long ||
                        field.kind == FieldKind::Boolean || field.kind == FieldKind::Decimal;
    if (scalar && field.nillable()) nillable_scalars.push_back(field.name);
    if (field.kind == FieldKind::Enumeration && !field.nillable())
      plain_enumerations.push_back(field.name);
  }
  const std::map<FieldKind, std::size_t> expected = {
      {FieldKind::String, 106}, {FieldKind::Int, 21},     {FieldKind::Long, 1},
      {FieldKind::Boolean, 29}, {FieldKind::Decimal, 24}, {FieldKind::Enumeration, 16},
      {FieldKind::Message, 61}, {FieldKind::List, 11},
  };
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(nillable_scalars, std::vector<std::string_view>{"ExecaoCab"});
  EXPECT_EQ(plain_enumerations,
            (std::vector<std::string_view>{"IndicativoColetaEntrega", "SituacaoCarga",
                                           "TipoPagamento", "TipoRateioProdutos", "TipoTomador"}));
}

TEST(FreightNames, SpelledLetterForLetter) {
  struct Case {
    const char* name;
    const MessageType& type;
    std::string_view field;
    bool present;
  };
  const Case cases[] = {
      {"ExecaoCab of the integration record", CargaIntegracao, "ExecaoCab", true},
      {"no ExecaoCap in the integration record", CargaIntegracao, "ExecaoCap", false},
      {"ExecaoCap of the service order", WebService_Carga_Pedido, "ExecaoCap", true},
      {"ChaveCte of the merchant data", DadosDoMercante, "ChaveCte", true},
      {"no ChaveCTe in the merchant data", DadosDoMercante, "ChaveCTe", false},
      {"ChaveCTe of the endorsement data", DadosAverbacao, "ChaveCTe", true},
      {"NummeroBooking of the endorsement data", DadosAverbacao, "NummeroBooking", true},
      {"no NumeroBooking in the endorsement data", DadosAverbacao, "NumeroBooking", false},
      {"InticativoRetencaoIss of the service CT-e", WebService_CTe_CTe, "InticativoRetencaoIss",
       true},
      {"ValorRateadoComponete", RateioFreteProdutoComponentes, "ValorRateadoComponete", true},
      {"CodigoIntegradao", Justificativa, "CodigoIntegradao", true},
      {"PortOfoadingLocation", BookingPortageRoutingInformation, "PortOfoadingLocation", true},
      {"lower-case protocol", WebService_Carga_Protocolos, "protocoloIntegracaoCarga", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const bool found = std::any_of(c.type.fields.begin(), c.type.fields.end(),
                                   [&](const Field& f) { return f.name == c.field; });
    EXPECT_EQ(found, c.present);
  }
}

TEST(FreightNames, EnumerationValuesKeepTheirPositionsAndAccents) {
  struct Case {
    const char* name;
    const EnumType& type;
    std::size_t position;
    std::string_view value;
  };
  const Case cases[] = {
      {"Poupança with cedilla", TipoContaBanco, 2, "Poupança"},
      {"LançamentoDeLinhas with cedilla", TipoEmbarcacao, 50, "LançamentoDeLinhas"},
      {"Todos first of StatusMDFe", StatusMDFe, 0, "Todos"},
      {"Todos second of TipoModeloVeicularCarga", TipoModeloVeicularCarga, 1, "Todos"},
      {"lower-case todos", ParametroRateioFormula, 0, "todos"},
      {"ValorMercadoria", ParametroRateioFormula, 4, "ValorMercadoria"},
      {"Todas of SituacaoCarga", SituacaoCarga, 15, "Todas"},
      {"TAkePayCabotagem", TipoPropostaMultimodal, 6, "TAkePayCabotagem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LT(c.position, c.type.values.size());
    EXPECT_EQ(c.type.values[c.position], c.value);
  }
  EXPECT_EQ(TipoIntegracao.values.size(), 117u);
  EXPECT_EQ(SituacaoCarga.values.size(), 17u);
  const auto& values = TipoContaBanco.values;
  EXPECT_EQ(std::find(values.begin(), values.end(), "Poupanca"), values.end());
  EXPECT_EQ(std::find(ParametroRateioFormula.values.begin(), ParametroRateioFormula.values.end(),
                      "Todos"),
            ParametroRateioFormula.values.end());
}

TEST(FreightNames, SharedXmlNamesAreToldApartByNamespace) {
  struct Case {
    const char* name;
    const MessageType& type;
    std::string_view xml_name;
    std::string_view ns;
  };
  const Case cases[] = {
      {"shipper CT-e", Embarcador_CTe_CTe, "CTe", "Embarcador.CTe"},
      {"service CT-e", WebService_CTe_CTe, "CTe", "WebService.CTe"},
      {"fleet vehicle", Embarcador_Frota_Veiculo, "Veiculo", "Embarcador.Frota"},
      {"REST vehicle", WebService_Rest_Veiculo, "Veiculo", "WebService.Rest"},
      {"unit of measure record", Embarcador_CTe_UnidadeMedida, "UnidadeMedida", "Embarcador.CTe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.xml_name, c.xml_name);
    EXPECT_EQ(c.type.ns, soap::DataContract(c.ns));
  }
  EXPECT_EQ(Dominio_Enumeradores_UnidadeMedida.xml_name, "UnidadeMedida");
  EXPECT_EQ(Dominio_Enumeradores_UnidadeMedida.ns, soap::DataContract("Dominio.Enumeradores"));
}

TEST(FreightNames, TypeClassesAndAliasesBearTheCargoUnitNames) {
  struct Case {
    const char* name;
    const MessageType& type;
    std::string_view class_name;
    std::string_view alias;
  };
  const Case cases[] = {
      {"one namespace", Certificado, "Certificado2", "Certificado"},
      {"REST vehicle", WebService_Rest_Veiculo, "Veiculo3", "Veiculo"},
      {"fleet vehicle", Embarcador_Frota_Veiculo, "Veiculo4", "Veiculo2"},
      {"document protocols", Embarcador_Documentos_Protocolos, "Protocolos3", "Protocolos"},
      {"cargo protocols", WebService_Carga_Protocolos, "Protocolos4", "Protocolos2"},
      {"service order", WebService_Carga_Pedido, "Pedido7", "Pedido3"},
      {"envelope", RetornoOfCargapqvO6z3K, "RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.type.name, c.class_name);
    EXPECT_EQ(c.type.alias, c.alias);
  }
}

TEST(FreightNames, EnvelopesDeclareObjetoAsTheirCarriedKindWants) {
  struct Case {
    const char* name;
    const MessageType& type;
    std::uint16_t flags;
  };
  const Case cases[] = {
      {"int", RetornoOfint, soap::kOptional},
      {"boolean", RetornoOfboolean, soap::kOptional},
      {"enumeration", RetornoOfStatusMDFeCgwIm_SdB, soap::kOptional},
      {"string", RetornoOfstring, soap::kOptional | soap::kNillable},
      {"record", RetornoOfCTe_S2VakUsz, soap::kOptional | soap::kNillable},
      {"page", RetornoOfPaginacaoOfint51p1vPsU, soap::kOptional | soap::kNillable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.type.fields.size(), 5u);
    EXPECT_EQ(c.type.fields[3].name, "Objeto");
    EXPECT_EQ(c.type.fields[3].flags, c.flags);
    EXPECT_EQ(c.type.fields[1].kind, FieldKind::String);  // DataRetorno is text
  }
}

}  // namespace
}  // namespace zumar::freight
