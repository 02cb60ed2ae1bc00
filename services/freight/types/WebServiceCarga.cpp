// Message types of the freight-management data contracts: the service-side cargo records.
// Fields stand in element order; every shape is told once and shared by
// every contract unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::kRequired;
using soap::MessageType;

// Namespace WebService.Carga

constexpr Field kAjusteDatasPedidoFields[] = {
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("DataValidade", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloPedido", FieldKind::Int, kOptional),
};
// The pattern used by the records below: a constexpr Field table, then a MessageType that refers
// to it. constinit makes the compiler reject an initialiser that would need code at startup, so no
// static-initialisation order has to be respected between these objects. The table is passed
// without a separate count, so adding a row means editing the table alone. Both dates here are
// String fields that may be left out or sent as nil, while ProtocoloPedido may be left out but not
// sent as nil.
constinit const MessageType AjusteDatasPedido{"AjusteDatasPedido2", "AjusteDatasPedido",
                                              DataContract("WebService.Carga"),
                                              kAjusteDatasPedidoFields, "AjusteDatasPedido"};

// The Booking family follows a different convention from the Portuguese-named records: Int and
// DateTime members are kRequired, while strings and nested records are kNillable without
// kOptional. In schema terms a nillable element without the optional flag is still expected in the
// message and shows a missing value through nil. Copying the usual kOptional | kNillable pair into
// these tables would change that contract.
constexpr Field kBookingFields[] = {
    Fld("ProtocolReferenceIntegration", FieldKind::String, kNillable),
    Fld("ClientReference", FieldKind::String, kNillable),
    Fld("Reference", FieldKind::String, kNillable),
    Fld("ModeOfTransport", FieldKind::Int, kRequired),
    Fld("TypeOfTransport", FieldKind::Int, kRequired),
    Fld("Status", BookingStatus, kNillable),
    Fld("Portage", BookingPortage, kNillable),
    Fld("Container", BookingContainer, kNillable),
};
// Root of the booking tree: Status leads to the air and maritime status records, Portage to
// freight, routing and cargo details, and Container to the container details. The nested
// MessageTypes are defined further down, which works because their names are already declared and
// a constant table can hold their addresses before the definitions are reached. Moving these
// blocks around therefore has no effect on initialisation.
constinit const MessageType Booking{"Booking2", "Booking", DataContract("WebService.Carga"),
                                    kBookingFields, "Booking"};

// A wrapper with a single nested record, not a list. ContainerDetails has no item-name argument,
// unlike the ArrayOf fields in this unit, so one Booking describes at most one set of container
// details through this path. The extra level is part of the message and can't be collapsed into
// Booking without changing the nesting of the XML.
constexpr Field kBookingContainerFields[] = {
    Fld("ContainerDetails", BookingContainerDetails, kNillable),
};
constinit const MessageType BookingContainer{"BookingContainer2", "BookingContainer",
                                             DataContract("WebService.Carga"),
                                             kBookingContainerFields, "BookingContainer"};

// The three DateTime members are kRequired, so they have no nil form to express a date that is not
// yet known; ContainerNumber and the other strings do have one. The rows are not alphabetical:
// EmptyGateInDestination comes last although EmptyGate comes first. Keep the sequence as it is,
// because XML sequence order matters to a reader that expects it.
constexpr Field kBookingContainerDetailsFields[] = {
    Fld("EmptyGate", FieldKind::DateTime, kRequired),
    Fld("TerminalName", FieldKind::String, kNillable),
    Fld("ContainerAtCY", FieldKind::DateTime, kRequired),
    Fld("ContainerNumber", FieldKind::String, kNillable),
    Fld("SealNumber", FieldKind::String, kNillable),
    Fld("EmptyGateInDestination", FieldKind::DateTime, kRequired),
};
constinit const MessageType BookingContainerDetails{
    "BookingContainerDetails2", "BookingContainerDetails", DataContract("WebService.Carga"),
    kBookingContainerDetailsFields, "BookingContainerDetails"};

// Groups the transport side of a booking into three nested records. A nil on one of them drops
// that whole branch, including the members that are kRequired inside it: with RoutingInformation
// nil, for example, RoutingCode isn't needed, but once RoutingInformation has content RoutingCode
// is.
constexpr Field kBookingPortageFields[] = {
    Fld("Freight", BookingPortageFreight, kNillable),
    Fld("RoutingInformation", BookingPortageRoutingInformation, kNillable),
    Fld("CargoDetails", BookingPortageCargoDetails, kNillable),
};
constinit const MessageType BookingPortage{"BookingPortage2", "BookingPortage",
                                           DataContract("WebService.Carga"), kBookingPortageFields,
                                           "BookingPortage"};

// The single member is kRequired, so the record can't stand for an unknown package count by
// itself. That case has to be expressed one level up, where BookingPortage marks CargoDetails as
// kNillable.
constexpr Field kBookingPortageCargoDetailsFields[] = {
    Fld("TotalNumberOfPackages", FieldKind::Int, kRequired),
};
constinit const MessageType BookingPortageCargoDetails{
    "BookingPortageCargoDetails2", "BookingPortageCargoDetails", DataContract("WebService.Carga"),
    kBookingPortageCargoDetailsFields, "BookingPortageCargoDetails"};

// Dates dominate this table, and the DateTime rows are kRequired, as are BookingNumber and
// ShipmentMovement; the strings are kNillable. BookingNumber is an Int here, whereas the
// NumeroBooking fields of CargaIntegracao and Pedido are strings, so a value can't be moved
// between the two contracts without conversion. Despachante is likewise a plain string in this
// record, although CargaIntegracao has a field of that name holding a nested record.
constexpr Field kBookingPortageFreightFields[] = {
    Fld("BookingDate", FieldKind::DateTime, kRequired),
    Fld("BookingNumber", FieldKind::Int, kRequired),
    Fld("Despachante", FieldKind::String, kNillable),
    Fld("PortOfLoading", FieldKind::String, kNillable),
    Fld("PortOfLoadingETS", FieldKind::DateTime, kRequired),
    Fld("PortOfDischargeETA", FieldKind::DateTime, kRequired),
    Fld("RevisionOfDeparture", FieldKind::DateTime, kRequired),
    Fld("Departure", FieldKind::DateTime, kRequired),
    Fld("RevisionArrival", FieldKind::DateTime, kRequired),
    Fld("FinalArrival", FieldKind::DateTime, kRequired),
    Fld("GateOutDestination", FieldKind::DateTime, kRequired),
    Fld("ShippingLineSCACCode", FieldKind::String, kNillable),
    Fld("OceanBLNo", FieldKind::String, kNillable),
    Fld("VoyageNo", FieldKind::String, kNillable),
    Fld("VesselName", FieldKind::String, kNillable),
    Fld("ShipmentMovement", FieldKind::Int, kRequired),
    Fld("CargoDeadline", FieldKind::DateTime, kRequired),
    Fld("DraftDeadline", FieldKind::DateTime, kRequired),
};
constinit const MessageType BookingPortageFreight{
    "BookingPortageFreight2", "BookingPortageFreight", DataContract("WebService.Carga"),
    kBookingPortageFreightFields, "BookingPortageFreight"};

// Similar names carry different kinds here than in BookingPortageFreight. PortOfLoading is a
// DateTime in this table and a String there, and VoyageNo is an Int here and a String there. The
// place names of this record travel in the two Location fields instead. Code that copies between
// the records by name would mix kinds, so match the fields by kind as well. The element names are
// contract text and must stay spelled exactly as written.
constexpr Field kBookingPortageRoutingInformationFields[] = {
    Fld("RoutingCode", FieldKind::Int, kRequired),
    Fld("VoyageNo", FieldKind::Int, kRequired),
    Fld("VesselName", FieldKind::String, kNillable),
    Fld("PortOfoadingLocation", FieldKind::String, kNillable),
    Fld("PortOfLoading", FieldKind::DateTime, kRequired),
    Fld("PortOfDischargLocation", FieldKind::String, kNillable),
    Fld("PortOfDischarge", FieldKind::DateTime, kRequired),
};
constinit const MessageType BookingPortageRoutingInformation{
    "BookingPortageRoutingInformation2", "BookingPortageRoutingInformation",
    DataContract("WebService.Carga"), kBookingPortageRoutingInformationFields,
    "BookingPortageRoutingInformation"};

// ShipmentStatus is required, while the air and maritime branches are two independent nillable
// records. The table doesn't express a choice between them: both, one or neither may be filled as
// far as these flags go, so exclusivity has to be decided by the code that fills or reads the
// message.
constexpr Field kBookingStatusFields[] = {
    Fld("ShipmentStatus", FieldKind::Int, kRequired),
    Fld("StatusMaritme", BookingStatusMaritme, kNillable),
    Fld("StatusAir", BookingStatusAir, kNillable),
};
constinit const MessageType BookingStatus{"BookingStatus2", "BookingStatus",
                                          DataContract("WebService.Carga"), kBookingStatusFields,
                                          "BookingStatus"};

// StatusDateTime is a required DateTime and UTCTimeDifference travels beside it as text. The two
// are separate fields with no link in the table, so code that needs an absolute instant has to
// combine them itself and cope with a nil offset.
constexpr Field kBookingStatusAirFields[] = {
    Fld("StatusCode", FieldKind::String, kNillable),
    Fld("StatusDateTime", FieldKind::DateTime, kRequired),
    Fld("UTCTimeDifference", FieldKind::String, kNillable),
    Fld("StatusLocation", FieldKind::String, kNillable),
};
constinit const MessageType BookingStatusAir{"BookingStatusAir2", "BookingStatusAir",
                                             DataContract("WebService.Carga"),
                                             kBookingStatusAirFields, "BookingStatusAir"};

// Has the same first four rows as kBookingStatusAirFields, plus StatusRemarks at the end. The two
// stay separate tables behind separate MessageTypes, so a change to the shared rows has to be made
// in both places if it is meant for both kinds of status.
constexpr Field kBookingStatusMaritmeFields[] = {
    Fld("StatusCode", FieldKind::String, kNillable),
    Fld("StatusDateTime", FieldKind::DateTime, kRequired),
    Fld("UTCTimeDifference", FieldKind::String, kNillable),
    Fld("StatusLocation", FieldKind::String, kNillable),
    Fld("StatusRemarks", FieldKind::String, kNillable),
};
constinit const MessageType BookingStatusMaritme{
    "BookingStatusMaritme2", "BookingStatusMaritme", DataContract("WebService.Carga"),
    kBookingStatusMaritmeFields, "BookingStatusMaritme"};

// From the plain data-contract records on, rows follow ordinal name order, the default member
// order of .NET data contracts: capitals sort before lower case. A new member belongs at its
// ordinal position, not at the end. Motoristas and Pedidos are array types, and their extra last
// argument names the element that wraps one item, so a Motoristas list with two drivers holds two
// Motorista elements.
constexpr Field kWebService_Carga_CargaFields[] = {
    Fld("CargaDePreCarga", FieldKind::Boolean, kOptional),
    Fld("DataCriacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Destino", FieldKind::String, kOptional | kNillable),
    Fld("FilialOrigem", FieldKind::String, kOptional | kNillable),
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("Origem", FieldKind::String, kOptional | kNillable),
    Fld("Pedidos", WebService_Carga_ArrayOfPedido, kOptional | kNillable, "Pedido"),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("TipoCarga", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
// The C++ symbol has a WebService_Carga_ prefix and the strings have numbers, while the second
// string stays the bare contract name Carga. The first and last strings differ too, Carga4 against
// Carga2, so they are separate identifiers and one can't be derived from the other. Keep the three
// in their positions when copying this block as a template.
constinit const MessageType WebService_Carga_Carga{
    "Carga4", "Carga", DataContract("WebService.Carga"), kWebService_Carga_CargaFields, "Carga2"};

// Models a grouped load as one parent protocol plus a list of children. With a parent 10 grouping
// loads 11 and 12, ProtocoloCarga is 10 and CargasFilhas holds two CargaFilhaAguardandoIntegracao
// items carrying 11 and 12. The list may be absent or nil, so a reader has to treat both as
// possible, besides an empty list.
constexpr Field kCargaAgrupadaAguardandoIntegracaoFields[] = {
    Fld("CargasFilhas", ArrayOfCargaFilhaAguardandoIntegracao, kOptional | kNillable,
        "CargaFilhaAguardandoIntegracao"),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
constinit const MessageType CargaAgrupadaAguardandoIntegracao{
    "CargaAgrupadaAguardandoIntegracao2", "CargaAgrupadaAguardandoIntegracao",
    DataContract("WebService.Carga"), kCargaAgrupadaAguardandoIntegracaoFields,
    "CargaAgrupadaAguardandoIntegracao"};

// Origin and destination reuse the same shapes: both ports are Porto and both terminals are
// TerminalPorto, so a change to either shape reaches both ends. The seals are named Lacre1 to
// Lacre3 here but NumeroLacre1 to NumeroLacre3 in CargaIntegracao and Pedido; the names are not
// interchangeable on the wire. Transbordo is a list in this record, with Transbordo also serving
// as the item name.
constexpr Field kCargaAtualizacaoRolagemFields[] = {
    Fld("Container", Container, kOptional | kNillable),
    Fld("Lacre1", FieldKind::String, kOptional | kNillable),
    Fld("Lacre2", FieldKind::String, kOptional | kNillable),
    Fld("Lacre3", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("PortoDestino", Porto, kOptional | kNillable),
    Fld("PortoOrigem", Porto, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("TerminalPortoDestino", TerminalPorto, kOptional | kNillable),
    Fld("TerminalPortoOrigem", TerminalPorto, kOptional | kNillable),
    Fld("Transbordo", ArrayOfTransbordo, kOptional | kNillable, "Transbordo"),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
constinit const MessageType CargaAtualizacaoRolagem{
    "CargaAtualizacaoRolagem2", "CargaAtualizacaoRolagem", DataContract("WebService.Carga"),
    kCargaAtualizacaoRolagemFields, "CargaAtualizacaoRolagem"};

// SituacaoCancelamento refers to a named type but carries kOptional alone, the flags this unit
// gives to plain Int, Decimal and most Boolean members. It can be left out, but has no nil form.
// The text members next to it have both flags, so for them absence and nil are both legal ways to
// send no value.
constexpr Field kWebService_Carga_CargaCancelamentoFields[] = {
    Fld("DataCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("MotivoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("MotivoRejeicaoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoCancelamento", RetornoSolicitacaoCancelamento, kOptional),
    Fld("UsuarioERP", FieldKind::String, kOptional | kNillable),
    Fld("UsuarioVededorevedud", FieldKind::String, kOptional | kNillable),
};
// Another record whose first and last strings carry different numbers, CargaCancelamento4 and
// CargaCancelamento2, around an unnumbered contract name. The prefixed C++ symbol is what other
// tables would refer to; the strings don't have to follow it.
constinit const MessageType WebService_Carga_CargaCancelamento{
    "CargaCancelamento4", "CargaCancelamento", DataContract("WebService.Carga"),
    kWebService_Carga_CargaCancelamentoFields, "CargaCancelamento2"};

// ValorFrete is a plain Decimal in this record, next to separate Decimals for the payable, shipper
// and net amounts. CargaIntegracao and Pedido use the same element name for a nested FreteValor,
// so a handler can't be shared on the name alone. Being kOptional without kNillable, the amounts
// signal no value by being left out, which a reader should keep apart from an explicit 0.
constexpr Field kCargaDocumentosFields[] = {
    Fld("Conhecimentos", WebService_CTe_ArrayOfCTe, kOptional | kNillable, "CTe"),
    Fld("PesoBruto", FieldKind::Decimal, kOptional),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("ValorFrete", FieldKind::Decimal, kOptional),
    Fld("ValorFreteAPagar", FieldKind::Decimal, kOptional),
    Fld("ValorFreteEmbarcador", FieldKind::Decimal, kOptional),
    Fld("ValorFreteLiquido", FieldKind::Decimal, kOptional),
    Fld("ValorICMS", FieldKind::Decimal, kOptional),
};
constinit const MessageType CargaDocumentos{"CargaDocumentos2", "CargaDocumentos",
                                            DataContract("WebService.Carga"),
                                            kCargaDocumentosFields, "CargaDocumentos"};

// One member is enough for the child, because the grouping is expressed by its position inside
// CargasFilhas of CargaAgrupadaAguardandoIntegracao. The element name ProtocoloCarga is the same
// on parent and child, so a reader must go by nesting level: a search by name through the whole
// message would find the parent's value and the children's together.
constexpr Field kCargaFilhaAguardandoIntegracaoFields[] = {
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
constinit const MessageType CargaFilhaAguardandoIntegracao{
    "CargaFilhaAguardandoIntegracao2", "CargaFilhaAguardandoIntegracao",
    DataContract("WebService.Carga"), kCargaFilhaAguardandoIntegracaoFields,
    "CargaFilhaAguardandoIntegracao"};

// The widest record in this unit: load, order, parties, route, sea leg, documents and prices side
// by side, nearly all of it in ordinal name order so that CFOP, CNPJsDestinatariosNaoAutorizados
// and CTes come before CanalEntrega. No row is kRequired, so the schema accepts a sparse message
// and rules about which members must be present together belong to the code that handles it. Dates
// and times are strings here, so their format isn't checked by the field kind. ValorFreteCalculado
// is a Boolean flag despite sitting among the Decimal amounts.
constexpr Field kCargaIntegracaoFields[] = {
    Fld("AcondicionamentoCarga", AcondicionamentoCarga, kOptional | kNillable),
    Fld("Adicional1", FieldKind::String, kOptional | kNillable),
    Fld("Adicional2", FieldKind::String, kOptional | kNillable),
    Fld("Adicional3", FieldKind::String, kOptional | kNillable),
    Fld("Adicional4", FieldKind::String, kOptional | kNillable),
    Fld("Adicional5", FieldKind::String, kOptional | kNillable),
    Fld("Adicional6", FieldKind::String, kOptional | kNillable),
    Fld("Adicional7", FieldKind::String, kOptional | kNillable),
    Fld("AntecipacaoICMS", FieldKind::Boolean, kOptional),
    Fld("Averbacao", Averbacao, kOptional | kNillable),
    Fld("BlocosCarregamento", Embarcador_Carga_ArrayOfBlocoCarregamento, kOptional | kNillable,
        "BlocoCarregamento"),
    Fld("CFOP", FieldKind::Int, kOptional),
    Fld("CNPJsDestinatariosNaoAutorizados", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("CTes", Embarcador_CTe_ArrayOfCTe, kOptional | kNillable, "CTe"),
    Fld("CanalEntrega", CanalEntrega, kOptional | kNillable),
    Fld("CanalVenda", CanalVenda, kOptional | kNillable),
    Fld("CargaDePreCarga", FieldKind::Boolean, kOptional),
    Fld("CargaPaletizada", FieldKind::Boolean, kOptional),
    Fld("CargaRefrigeradaPrecisaEnergia", FieldKind::Boolean, kOptional),
    Fld("CentroCusto", CentroCusto, kOptional | kNillable),
    Fld("ChavesCTes", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("ClienteAdicional", Pessoa, kOptional | kNillable),
    Fld("ClienteDonoContainer", Pessoa, kOptional | kNillable),
    Fld("ClientePropostaComercial", Pessoa, kOptional | kNillable),
    Fld("ClusterRota", FieldKind::String, kOptional | kNillable),
    Fld("CodigoAgrupamento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoAgrupamentoCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoBooking", FieldKind::Int, kOptional),
    Fld("CodigoIntegracaoRota", FieldKind::String, kOptional | kNillable),
    Fld("CodigoOrdemServico", FieldKind::Int, kOptional),
    Fld("CodigoPedidoCliente", FieldKind::String, kOptional | kNillable),
    Fld("Companhia", FieldKind::String, kOptional | kNillable),
    Fld("CondicaoExpedicao", FieldKind::String, kOptional | kNillable),
    Fld("Container", Container, kOptional | kNillable),
    Fld("ContainerADefinir", FieldKind::Boolean, kOptional),
    Fld("ContemCargaPerigosa", FieldKind::Boolean, kOptional),
    Fld("ContemCargaRefrigerada", FieldKind::Boolean, kOptional),
    Fld("CubagemTotal", FieldKind::Decimal, kOptional),
    Fld("DadosTransporteMaritimo", DadosTransporteMaritimo, kOptional | kNillable),
    Fld("DataAgendamento", FieldKind::String, kOptional | kNillable),
    Fld("DataAnulacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataCancelamentoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataColeta", FieldKind::String, kOptional | kNillable),
    Fld("DataCriacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataCriacaoRemessa", FieldKind::String, kOptional | kNillable),
    Fld("DataCriacaoVenda", FieldKind::String, kOptional | kNillable),
    Fld("DataEstufagem", FieldKind::String, kOptional | kNillable),
    Fld("DataFinalAcerto", FieldKind::String, kOptional | kNillable),
    Fld("DataFinalCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataInclusaoBooking", FieldKind::String, kOptional | kNillable),
    Fld("DataInclusaoPCP", FieldKind::String, kOptional | kNillable),
    Fld("DataInicialAcerto", FieldKind::String, kOptional | kNillable),
    Fld("DataInicioCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataInicioViagem", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoChegadaDestinatario", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoInicioViagem", FieldKind::String, kOptional | kNillable),
    Fld("DataSeparacaoMercadoria", FieldKind::String, kOptional | kNillable),
    Fld("DataTerminoCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataUltimaLiberacao", FieldKind::String, kOptional | kNillable),
    Fld("DataValidade", FieldKind::String, kOptional | kNillable),
    Fld("DeliveryTerm", FieldKind::String, kOptional | kNillable),
    Fld("Deposito", Deposito, kOptional | kNillable),
    Fld("DescricaoCarrierNavioViagem", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoRota", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoTipoPropostaFeeder", FieldKind::String, kOptional | kNillable),
    Fld("Despachante", Despachante, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("Destino", Endereco, kOptional | kNillable),
    Fld("DetalheEntrega", TipoDetalhe, kOptional | kNillable),
    Fld("DiasItinerario", FieldKind::Int, kOptional),
    Fld("DiasRestricaoEntrega", ArrayOfDiaSemana, kOptional | kNillable, "DiaSemana"),
    Fld("DiasUteisPrazoTransportador", FieldKind::Int, kOptional),
    Fld("Distancia", FieldKind::Decimal, kOptional),
    Fld("Distribuicoes", ArrayOfDistribuicao, kOptional | kNillable, "Distribuicao"),
    Fld("Doca", Doca, kOptional | kNillable),
    Fld("ETA", FieldKind::String, kOptional | kNillable),
    Fld("ETS", FieldKind::String, kOptional | kNillable),
    Fld("Embarcador", Pessoa, kOptional | kNillable),
    Fld("Embarque", FieldKind::String, kOptional | kNillable),
    Fld("EmpresaResponsavel", EmpresaResponsavel, kOptional | kNillable),
    Fld("EntregaAgendada", FieldKind::Boolean, kOptional),
    Fld("Especie", Especie, kOptional | kNillable),
    Fld("ExecaoCab", FieldKind::Boolean, kOptional | kNillable),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("FaixaTemperatura", FaixaTemperatura, kOptional | kNillable),
    Fld("FecharCargaAutomaticamente", FieldKind::Boolean, kOptional),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("FilialVenda", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("FormaAverbacaoCTE", FormaAverbacaoCTE, kOptional | kNillable),
    Fld("FreeDeten", FieldKind::Int, kOptional),
    Fld("FreteNegociado", FreteNegociado, kOptional | kNillable),
    Fld("FreteRota", FreteRota, kOptional | kNillable),
    Fld("Fronteira", Fronteira, kOptional | kNillable),
    Fld("FuncionarioGerente", Funcionario, kOptional | kNillable),
    Fld("FuncionarioSupervisor", Funcionario, kOptional | kNillable),
    Fld("FuncionarioVendedor", Funcionario, kOptional | kNillable),
    Fld("GrupoFreteMaterial", FieldKind::String, kOptional | kNillable),
    Fld("HoraPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("HorarioEntrega", TipoDetalhe, kOptional | kNillable),
    Fld("IDLoteTrizy", FieldKind::Int, kOptional),
    Fld("IDPropostaTrizy", FieldKind::Int, kOptional),
    Fld("IMOClasse", FieldKind::String, kOptional | kNillable),
    Fld("IMOSequencia", FieldKind::String, kOptional | kNillable),
    Fld("IMOUnidade", FieldKind::String, kOptional | kNillable),
    Fld("IdAutorizacao", FieldKind::String, kOptional | kNillable),
    Fld("IdentificacaoAdicional", FieldKind::String, kOptional | kNillable),
    Fld("ImpressoraNumero", FieldKind::String, kOptional | kNillable),
    Fld("InLand", InLand, kOptional | kNillable),
    Fld("IndicadorPOF", FieldKind::String, kOptional | kNillable),
    Fld("IndicativoColetaEntrega", IndicativoColetaEntrega, kOptional),
    Fld("KMAsfaltoAteDestino", FieldKind::Decimal, kOptional),
    Fld("KMChaoAteDestino", FieldKind::Decimal, kOptional),
    Fld("Lacres", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("MasterBL", FieldKind::String, kOptional | kNillable),
    Fld("ModeloVeicular", ModeloVeicular, kOptional | kNillable),
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NaoAtualizarDadosDoPedido", FieldKind::Boolean, kOptional),
    Fld("NaoGlobalizarPedido", FieldKind::Boolean, kOptional),
    Fld("Navio", FieldKind::String, kOptional | kNillable),
    Fld("NavioViagem", NavioViagem, kOptional | kNillable),
    Fld("NecessarioAjudante", FieldKind::Boolean, kOptional),
    Fld("NecessitaAverbacao", FieldKind::Boolean, kOptional),
    Fld("NotasFiscais", Embarcador_NFe_ArrayOfNotaFiscal, kOptional | kNillable, "NotaFiscal"),
    Fld("NumeroAcerto", FieldKind::Int, kOptional),
    Fld("NumeroAutorizacaoColetaEntrega", FieldKind::String, kOptional | kNillable),
    Fld("NumeroBL", FieldKind::String, kOptional | kNillable),
    Fld("NumeroBooking", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCE", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCIOT", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCombis", FieldKind::Decimal, kOptional),
    Fld("NumeroCombisPagas", FieldKind::Decimal, kOptional),
    Fld("NumeroControlePedido", FieldKind::String, kOptional | kNillable),
    Fld("NumeroDIEmbarque", FieldKind::String, kOptional | kNillable),
    Fld("NumeroEXP", FieldKind::String, kOptional | kNillable),
    Fld("NumeroEntregasFinais", FieldKind::Int, kOptional),
    Fld("NumeroLacre1", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre2", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre3", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOSMae", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOrdem", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOrdemServico", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPager", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPaletes", FieldKind::Int, kOptional),
    Fld("NumeroPaletesFracionado", FieldKind::Decimal, kOptional),
    Fld("NumeroPaletesPagos", FieldKind::Decimal, kOptional),
    Fld("NumeroPedidoCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoDevolucao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoICT", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoProvisorio", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoTrocaNota", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPreCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroRastreioCorreios", FieldKind::String, kOptional | kNillable),
    Fld("NumeroSemiPaletes", FieldKind::Decimal, kOptional),
    Fld("NumeroSemiPaletesPagos", FieldKind::Decimal, kOptional),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoCTe", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoInterna", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoLocalEntrega", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoProposta", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoTransportador", FieldKind::String, kOptional | kNillable),
    Fld("Onda", FieldKind::String, kOptional | kNillable),
    Fld("OperadorCargaCPF", FieldKind::String, kOptional | kNillable),
    Fld("OperadorCargaEmail", FieldKind::String, kOptional | kNillable),
    Fld("OperadorCargaNome", FieldKind::String, kOptional | kNillable),
    Fld("Ordem", FieldKind::String, kOptional | kNillable),
    Fld("OrdemColeta", FieldKind::Int, kOptional),
    Fld("OrdemColetaProgramada", FieldKind::Int, kOptional),
    Fld("OrdemEntrega", FieldKind::Int, kOptional),
    Fld("Origem", Endereco, kOptional | kNillable),
    Fld("PagamentoMaritimo", PagamentoMaritimo, kOptional | kNillable),
    Fld("ParametroIdentificacaoCliente", FieldKind::String, kOptional | kNillable),
    Fld("PedidoDeDevolucao", FieldKind::Boolean, kOptional),
    Fld("PedidoDeSVMTerceiro", FieldKind::Boolean, kOptional),
    Fld("PedidoPallet", FieldKind::Boolean, kOptional),
    Fld("PedidoTrocaNota", FieldKind::Boolean, kOptional),
    Fld("PercentualADValorem", FieldKind::Decimal, kOptional),
    Fld("PeriodoEntrega", TipoDetalhe, kOptional | kNillable),
    Fld("PermiteQuebraPedidoMultiplosCarregamentos", FieldKind::Boolean, kOptional),
    Fld("PesoBruto", FieldKind::Decimal, kOptional),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("PesoTotalPaletes", FieldKind::Decimal, kOptional),
    Fld("PontoPartida", Pessoa, kOptional | kNillable),
    Fld("PortoChegada", FieldKind::String, kOptional | kNillable),
    Fld("PortoDestino", Porto, kOptional | kNillable),
    Fld("PortoOrigem", Porto, kOptional | kNillable),
    Fld("PortoSaida", FieldKind::String, kOptional | kNillable),
    Fld("PortoViagemDestino", PortoViagem, kOptional | kNillable),
    Fld("PortoViagemOrigem", PortoViagem, kOptional | kNillable),
    Fld("PossuiGenset", FieldKind::Boolean, kOptional),
    Fld("PossuiPendenciaRoteirizacao", FieldKind::Boolean, kOptional),
    Fld("PrevisaoEntregaTransportador", FieldKind::String, kOptional | kNillable),
    Fld("ProcessamentoEspecial", TipoDetalhe, kOptional | kNillable),
    Fld("ProdutoPredominante", Embarcador_Pedido_Produto, kOptional | kNillable),
    Fld("ProdutoVolumoso", FieldKind::Boolean, kOptional),
    Fld("Produtos", Embarcador_Pedido_ArrayOfProduto, kOptional | kNillable, "Produto"),
    Fld("PropostaComercial", PropostaComercial, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("ProtocoloCotacao", FieldKind::Long, kOptional),
    Fld("ProtocoloPedido", FieldKind::Int, kOptional),
    Fld("ProvedorOS", Pessoa, kOptional | kNillable),
    Fld("QuantidadeConhecimentosTaxaDocumentacao", FieldKind::Int, kOptional),
    Fld("QuantidadeContainerBooking", FieldKind::Int, kOptional),
    Fld("QuantidadeTipoContainerReserva", FieldKind::Int, kOptional),
    Fld("QuantidadeVolumes", FieldKind::Int, kOptional),
    Fld("RealizarCobrancaTaxaDocumentacao", FieldKind::Boolean, kOptional),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("RefEXPTransferencia", FieldKind::String, kOptional | kNillable),
    Fld("RegiaoDestino", Regiao, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("Reserva", FieldKind::String, kOptional | kNillable),
    Fld("RestricaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Resumo", FieldKind::String, kOptional | kNillable),
    Fld("RotaEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("SenhaAgendamentoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoCarga", SituacaoCarga, kOptional),
    Fld("StatusEXP", StatusEXP, kOptional | kNillable),
    Fld("StatusPedidoEmbarcador", StatusPedidoEmbarcador, kOptional | kNillable),
    Fld("TaraContainer", FieldKind::Int, kOptional),
    Fld("Temperatura", FieldKind::String, kOptional | kNillable),
    Fld("TemperaturaObservacao", FieldKind::String, kOptional | kNillable),
    Fld("TerminalPortoDestino", TerminalPorto, kOptional | kNillable),
    Fld("TerminalPortoOrigem", TerminalPorto, kOptional | kNillable),
    Fld("TipoCalculoCargaFracionada", TipoCalculoCargaFracionada, kOptional | kNillable),
    Fld("TipoCargaEmbarcador", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("TipoContainerReserva", TipoContainer, kOptional | kNillable),
    Fld("TipoDocumentoAverbacao", TipoDocumentoAverbacao, kOptional | kNillable),
    Fld("TipoEmbarque", FieldKind::String, kOptional | kNillable),
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("TipoPagamento", TipoPagamento, kOptional),
    Fld("TipoPedido", TipoPedido, kOptional | kNillable),
    Fld("TipoProbe", TipoProbe, kOptional | kNillable),
    Fld("TipoPropostaFeeder", TipoPropostaFeeder, kOptional | kNillable),
    Fld("TipoRateioProdutos", TipoRateioProdutos, kOptional),
    Fld("TipoSeguro", FieldKind::String, kOptional | kNillable),
    Fld("TipoServico", FieldKind::String, kOptional | kNillable),
    Fld("TipoServicoCarga", TipoServicoCarga, kOptional | kNillable),
    Fld("TipoTomador", TipoTomador, kOptional),
    Fld("Tomador", Pessoa, kOptional | kNillable),
    Fld("Transbordo", ArrayOfTransbordo, kOptional | kNillable, "Transbordo"),
    Fld("TransportadoraEmitente", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("UsarOutroEnderecoDestino", FieldKind::Boolean, kOptional),
    Fld("UsarOutroEnderecoOrigem", FieldKind::Boolean, kOptional),
    Fld("UsuarioCriacaoRemessa", FieldKind::String, kOptional | kNillable),
    Fld("UtilizarTipoTomadorInformado", FieldKind::Boolean, kOptional),
    Fld("ValidarNumeroContainer", FieldKind::Boolean, kOptional),
    Fld("ValorCusteioSVM", FieldKind::Decimal, kOptional),
    Fld("ValorCustoFrete", FieldKind::Decimal, kOptional),
    Fld("ValorDescarga", FieldKind::Decimal, kOptional),
    Fld("ValorFrete", FreteValor, kOptional | kNillable),
    Fld("ValorFreteCalculado", FieldKind::Boolean, kOptional),
    Fld("ValorFreteCobradoCliente", FieldKind::Decimal, kOptional),
    Fld("ValorFreteFilialEmissora", FreteValor, kOptional | kNillable),
    Fld("ValorFreteInformativo", FieldKind::Decimal, kOptional),
    Fld("ValorPedagio", FieldKind::Decimal, kOptional),
    Fld("ValorTaxaDocumento", FieldKind::Decimal, kOptional),
    Fld("ValorTaxaFeeder", FieldKind::Decimal, kOptional),
    Fld("ValorTotalPaletes", FieldKind::Decimal, kOptional),
    Fld("ValorTotalPedido", FieldKind::Decimal, kOptional),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("VeiculoDaNota", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("Vendedor", FieldKind::String, kOptional | kNillable),
    Fld("ViaTransporte", ViaTransporte, kOptional | kNillable),
    Fld("Viagem", Viagem, kOptional | kNillable),
    Fld("ViagemJaFoiFinalizada", FieldKind::Boolean, kOptional),
    Fld("ViagemLongoCurso", Viagem, kOptional | kNillable),
    Fld("ZonaTransporte", TipoDetalhe, kOptional | kNillable),
};
// Many rows of the table point to the same shared shapes: Pessoa serves the sender, recipient,
// carrier-side and payer parties, TipoDetalhe serves DetalheEntrega, HorarioEntrega,
// PeriodoEntrega, ProcessamentoEspecial and ZonaTransporte, and Embarcador_Frota_Veiculo serves
// Veiculo and VeiculoDaNota. Editing one of those shapes changes several branches of this message
// at once, so check the other users before adding a member for the sake of one field.
constinit const MessageType CargaIntegracao{"CargaIntegracao2", "CargaIntegracao",
                                            DataContract("WebService.Carga"),
                                            kCargaIntegracaoFields, "CargaIntegracao"};

// Holds load-level data once and puts the orders in a Pedidos list, whereas CargaIntegracao lays
// order and load members out in a single flat record. FecharCargaAutomaticamente is kOptional |
// kNillable here but only kOptional in CargaIntegracao, so this contract accepts a nil Boolean
// where the other does not. Code that holds the value needs a third state besides true and false.
constexpr Field kCargaIntegracaoCompletaFields[] = {
    Fld("DataCriacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("FecharCargaAutomaticamente", FieldKind::Boolean, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPreCarga", FieldKind::String, kOptional | kNillable),
    Fld("Pedidos", WebService_Carga_ArrayOfPedido, kOptional | kNillable, "Pedido"),
};
// The list shape used by Pedidos is the one WebService_Carga_Carga also uses, so a change to the
// order record affects both the returned load and this integration request shape. DataCriacaoCarga
// and NumeroCarga also appear in both, as strings with the same flags.
constinit const MessageType CargaIntegracaoCompleta{
    "CargaIntegracaoCompleta2", "CargaIntegracaoCompleta", DataContract("WebService.Carga"),
    kCargaIntegracaoCompletaFields, "CargaIntegracaoCompleta"};

// One load protocol with a list of per-order entries. The item name is the full
// CargaPreCalculoFreteDadosPedido, not a shortened form of the field name DadosPedidos.
// ProtocoloTipoOperacao is a String although ProtocoloCarga next to it is an Int, so the two
// protocols need different handling when they are read or filled.
constexpr Field kCargaPreCalculoFreteFields[] = {
    Fld("DadosPedidos", ArrayOfCargaPreCalculoFreteDadosPedido, kOptional | kNillable,
        "CargaPreCalculoFreteDadosPedido"),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("ProtocoloTipoOperacao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CargaPreCalculoFrete{
    "CargaPreCalculoFrete2", "CargaPreCalculoFrete", DataContract("WebService.Carga"),
    kCargaPreCalculoFreteFields, "CargaPreCalculoFrete"};

// Pairs an order protocol with a Decimal weight. For a load of two orders weighing 100.5 and 200,
// DadosPedidos carries two items, one per weight, and the parent record has no total field: a
// consumer that needs 300.5 has to add the items itself. Both members can be left out but have no
// nil form.
constexpr Field kCargaPreCalculoFreteDadosPedidoFields[] = {
    Fld("PesoCargaPedido", FieldKind::Decimal, kOptional),
    Fld("ProtocoloPedido", FieldKind::Int, kOptional),
};
constinit const MessageType CargaPreCalculoFreteDadosPedido{
    "CargaPreCalculoFreteDadosPedido2", "CargaPreCalculoFreteDadosPedido",
    DataContract("WebService.Carga"), kCargaPreCalculoFreteDadosPedidoFields,
    "CargaPreCalculoFreteDadosPedido"};

// Polilinha is one string holding the route geometry, so at this level the table says nothing
// about its encoding. TempoViagemMinutos is an Int, so a travel time of two and a half hours is
// sent as 150, and fractions of a minute can't be expressed. The last-point type is nillable as
// well as optional, unlike the SituacaoCarga reference in CargaSituacao.
constexpr Field kCargaRotaFreteFields[] = {
    Fld("Polilinha", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("TempoViagemMinutos", FieldKind::Int, kOptional),
    Fld("TipoUltimoPontoRoteirizacao", TipoUltimoPontoRoteirizacao, kOptional | kNillable),
};
constinit const MessageType CargaRotaFrete{"CargaRotaFrete2", "CargaRotaFrete",
                                           DataContract("WebService.Carga"), kCargaRotaFreteFields,
                                           "CargaRotaFrete"};

// Identifies the load twice, by the text NumeroCarga and by the Int ProtocoloCarga, both optional,
// so a reader can't count on a given one being present. SituacaoCarga uses the same type and the
// same kOptional flag as in CargaIntegracao, which lets the status be handled the same way in both
// messages.
constexpr Field kCargaSituacaoFields[] = {
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("SituacaoCarga", SituacaoCarga, kOptional),
};
constinit const MessageType CargaSituacao{"CargaSituacao2", "CargaSituacao",
                                          DataContract("WebService.Carga"), kCargaSituacaoFields,
                                          "CargaSituacao"};

// Three text keys that may each be left out or nil. The table doesn't say which combination is
// enough to find a record, so that decision is left to the code that consumes it. NumeroCarga and
// NumeroPedidoEmbarcador match the element names and String kind used in CargaIntegracao.
constexpr Field kCodigosIntegracaoFields[] = {
    Fld("CodigoIntegracaoFilial", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoEmbarcador", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CodigosIntegracao{"CodigosIntegracao2", "CodigosIntegracao",
                                              DataContract("WebService.Carga"),
                                              kCodigosIntegracaoFields, "CodigosIntegracao"};

// The tractor and the two trailers are separate named fields of the same Embarcador_Frota_Veiculo
// shape, not a list: a combination with one trailer leaves Reboque2 out or nil, and a third
// trailer has no place in this record. Drivers, by contrast, are a list with Motorista as the item
// name, so their number isn't fixed here.
constexpr Field kDadosTransporteFields[] = {
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("Reboque1", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("Reboque2", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
constinit const MessageType DadosTransporte{"DadosTransporte2", "DadosTransporte",
                                            DataContract("WebService.Carga"),
                                            kDadosTransporteFields, "DadosTransporte"};

// Almost entirely strings, including dates, ETA and ETS values and MetragemCarga, so parsing and
// validation happen outside the field table. FretePrepaid is the exception: it refers to a named
// type and is kOptional without kNillable. Transbordo is a String in this record, while
// CargaIntegracao and Pedido have a list under that same element name; the enclosing element
// decides which one is meant.
constexpr Field kDadosTransporteMaritimoFields[] = {
    Fld("CodigoContratoFOB", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIdentificacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("CodigoNCM", FieldKind::String, kOptional | kNillable),
    Fld("CodigoPortoCarregamentoTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("CodigoPortoDestinoTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("CodigoRota", FieldKind::String, kOptional | kNillable),
    Fld("CodigoViagem", FieldKind::String, kOptional | kNillable),
    Fld("DataBooking", FieldKind::String, kOptional | kNillable),
    Fld("DataDepositoContainer", FieldKind::String, kOptional | kNillable),
    Fld("DataETADestino", FieldKind::String, kOptional | kNillable),
    Fld("DataETADestinoFinal", FieldKind::String, kOptional | kNillable),
    Fld("DataETASegundaOrigem", FieldKind::String, kOptional | kNillable),
    Fld("DataETASegundoDestino", FieldKind::String, kOptional | kNillable),
    Fld("DataETATransbordo", FieldKind::String, kOptional | kNillable),
    Fld("DataETSTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("DataRetiradaContainerDestino", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoIdentificacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoPortoCarregamentoTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoPortoDestinoTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("FretePrepaid", FretePrepaid, kOptional),
    Fld("Halal", FieldKind::String, kOptional | kNillable),
    Fld("Incoterm", FieldKind::String, kOptional | kNillable),
    Fld("MensagemTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("MetragemCarga", FieldKind::String, kOptional | kNillable),
    Fld("NomeNavioTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("NumeroBL", FieldKind::String, kOptional | kNillable),
    Fld("NumeroViagem", FieldKind::String, kOptional | kNillable),
    Fld("NumeroViagemTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("SegundaDataDeadLineCarga", FieldKind::String, kOptional | kNillable),
    Fld("SegundaDataDeadLineDraf", FieldKind::String, kOptional | kNillable),
    Fld("TipoEnvio", FieldKind::String, kOptional | kNillable),
    Fld("Transbordo", FieldKind::String, kOptional | kNillable),
};
// Reached through the DadosTransporteMaritimo field of CargaIntegracao, where the whole record may
// be left out or nil. NumeroBL occurs both there and inside this record, so one message can carry
// two values under that name; a reader must keep the path, not just the element name.
constinit const MessageType DadosTransporteMaritimo{
    "DadosTransporteMaritimo2", "DadosTransporteMaritimo", DataContract("WebService.Carga"),
    kDadosTransporteMaritimoFields, "DadosTransporteMaritimo"};

// Codigo plus Descricao, the same two rows as Especie, InLand and ViaTransporte. The tables aren't
// merged because each MessageType stands for its own contract name, and keeping them apart lets
// one gain a member without altering the rest.
constexpr Field kDespachanteFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Despachante{"Despachante2", "Despachante",
                                        DataContract("WebService.Carga"), kDespachanteFields,
                                        "Despachante"};

// The container is identified by a text integration code rather than by a nested Container record
// as in CargaIntegracao, so nothing else about the container comes with it. DataEmbarque is a
// String and may be nil, so a consumer has to handle both a missing date and a date in text form.
constexpr Field kEmbarqueContainerFields[] = {
    Fld("CodigoIntegracaoContainer", FieldKind::String, kOptional | kNillable),
    Fld("DataEmbarque", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType EmbarqueContainer{"EmbarqueContainer2", "EmbarqueContainer",
                                              DataContract("WebService.Carga"),
                                              kEmbarqueContainerFields, "EmbarqueContainer"};

constexpr Field kEspecieFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// This MessageType and the field that uses it share the word Especie, but they play different
// parts in the Fld call: the quoted text is the element name and the bare identifier is the C++
// object giving its shape. The same reading applies to rows such as Container, Doca and Viagem.
constinit const MessageType Especie{"Especie2", "Especie", DataContract("WebService.Carga"),
                                    kEspecieFields, "Especie"};

// Both members are nillable strings, so an InLand element can be present while saying nothing. A
// consumer that needs the code should test Codigo itself and not just whether the element was
// sent.
constexpr Field kInLandFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType InLand{"InLand2", "InLand", DataContract("WebService.Carga"),
                                   kInLandFields, "InLand"};

// Ordinal order puts DataDeadLCarga before DataDeadLine, since a capital C sorts before a
// lower-case i; a case-insensitive sort would give the same result here, but not in tables such as
// CargaIntegracao. In that record NavioViagem stands beside a plain string Navio and a nested
// Viagem, three different elements with their own shapes.
constexpr Field kNavioViagemFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("DataDeadLCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataDeadLine", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType NavioViagem{"NavioViagem2", "NavioViagem",
                                        DataContract("WebService.Carga"), kNavioViagemFields,
                                        "NavioViagem"};

// DataEmissao is a real DateTime here, in contrast to the string dates of the load and order
// records, and it is kOptional without kNillable, so an unknown date is expressed by leaving it
// out. Emitente and Destinatario share the Pessoa shape. ValorFrete is a Decimal as in
// CargaDocumentos, not the nested FreteValor of the order that contains the note.
constexpr Field kWebService_Carga_NotaFiscalFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("Emitente", Pessoa, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("PossuiCTe", FieldKind::Boolean, kOptional),
    Fld("PossuiNFS", FieldKind::Boolean, kOptional),
    Fld("PossuiNFSManual", FieldKind::Boolean, kOptional),
    Fld("Produtos", Embarcador_Pedido_ArrayOfProduto, kOptional | kNillable, "Produto"),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("TipoOperacaoNotaFiscal", TipoOperacaoNotaFiscal, kOptional),
    Fld("Valor", FieldKind::Decimal, kOptional),
    Fld("ValorFrete", FieldKind::Decimal, kOptional),
    Fld("Volumes", FieldKind::Int, kOptional),
};
// Here the first string has a number and the last one doesn't, NotaFiscal4 against NotaFiscal,
// while Carga has numbers in both. That shows the two follow separate numbering, so a new record
// can't take its last string by trimming or copying the first. The C++ symbol is prefixed because
// the order table and CargaIntegracao use note lists from different families under the same item
// name.
constinit const MessageType WebService_Carga_NotaFiscal{
    "NotaFiscal4", "NotaFiscal", DataContract("WebService.Carga"),
    kWebService_Carga_NotaFiscalFields, "NotaFiscal"};

// Overlaps heavily with CargaIntegracao but isn't a subset of it, and shared names can differ in
// type or flags. EmpresaResponsavel and TransportadoraEmitente use ObjetosDeValor_Empresa here,
// while TransportadoraEmitentePedido keeps the Embarcador_Pessoas_Empresa shape.
// FormaAverbacaoCTE, TipoDocumentoAverbacao and TipoPropostaFeeder lose kNillable compared with
// CargaIntegracao. There are two product lists: Produtos holds CargaPedidoProduto items,
// ProdutosPedido holds Produto items. Compare row by row before copying a field between the
// tables, and keep the ordinal order when inserting one.
constexpr Field kWebService_Carga_PedidoFields[] = {
    Fld("CNPJsDestinatariosNaoAutorizados", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("CargaRefrigeradaPrecisaEnergia", FieldKind::Boolean, kOptional),
    Fld("CentroCusto", CentroCusto, kOptional | kNillable),
    Fld("CodigoBooking", FieldKind::Int, kOptional),
    Fld("CodigoOrdemServico", FieldKind::Int, kOptional),
    Fld("Container", Container, kOptional | kNillable),
    Fld("ContainerADefinir", FieldKind::Boolean, kOptional),
    Fld("ContemCargaPerigosa", FieldKind::Boolean, kOptional),
    Fld("ContemCargaRefrigerada", FieldKind::Boolean, kOptional),
    Fld("CubagemTotal", FieldKind::Decimal, kOptional),
    Fld("DataFinalCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataInicioCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoCarrierNavioViagem", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoTipoPropostaFeeder", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("Destino", Endereco, kOptional | kNillable),
    Fld("Embarcador", Pessoa, kOptional | kNillable),
    Fld("EmpresaResponsavel", ObjetosDeValor_Empresa, kOptional | kNillable),
    Fld("ExecaoCap", FieldKind::Boolean, kOptional | kNillable),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("FormaAverbacaoCTE", FormaAverbacaoCTE, kOptional),
    Fld("NecessitaAverbacao", FieldKind::Boolean, kOptional),
    Fld("NotasFiscais", WebService_Carga_ArrayOfNotaFiscal, kOptional | kNillable, "NotaFiscal"),
    Fld("NumeroBL", FieldKind::String, kOptional | kNillable),
    Fld("NumeroBooking", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre1", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre2", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre3", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOrdemServico", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoLocalEntrega", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoProposta", FieldKind::String, kOptional | kNillable),
    Fld("Ordem", FieldKind::String, kOptional | kNillable),
    Fld("Origem", Endereco, kOptional | kNillable),
    Fld("PalletAgrupamento", FieldKind::String, kOptional | kNillable),
    Fld("PedidoCancelado", FieldKind::Boolean, kOptional),
    Fld("PercentualADValorem", FieldKind::Decimal, kOptional),
    Fld("PesoBruto", FieldKind::Decimal, kOptional),
    Fld("PortoDestino", Porto, kOptional | kNillable),
    Fld("PortoOrigem", Porto, kOptional | kNillable),
    Fld("PossuiCTe", FieldKind::Boolean, kOptional),
    Fld("PossuiNFS", FieldKind::Boolean, kOptional),
    Fld("PossuiNFSManual", FieldKind::Boolean, kOptional),
    Fld("Produtos", ArrayOfCargaPedidoProduto, kOptional | kNillable, "CargaPedidoProduto"),
    Fld("ProdutosPedido", Embarcador_Pedido_ArrayOfProduto, kOptional | kNillable, "Produto"),
    Fld("PropostaComercial", PropostaComercial, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("ProvedorOS", Pessoa, kOptional | kNillable),
    Fld("QuantidadeConhecimentosTaxaDocumentacao", FieldKind::Int, kOptional),
    Fld("QuantidadeContainerBooking", FieldKind::Int, kOptional),
    Fld("QuantidadeTipoContainerReserva", FieldKind::Int, kOptional),
    Fld("QuantidadeVolumes", FieldKind::Int, kOptional),
    Fld("RealizarCobrancaTaxaDocumentacao", FieldKind::Boolean, kOptional),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("TaraContainer", FieldKind::Int, kOptional),
    Fld("Temperatura", FieldKind::String, kOptional | kNillable),
    Fld("TemperaturaObservacao", FieldKind::String, kOptional | kNillable),
    Fld("TerminalPortoDestino", TerminalPorto, kOptional | kNillable),
    Fld("TerminalPortoOrigem", TerminalPorto, kOptional | kNillable),
    Fld("TipoCargaEmbarcador", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("TipoContainerReserva", TipoContainer, kOptional | kNillable),
    Fld("TipoDocumentoAverbacao", TipoDocumentoAverbacao, kOptional),
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("TipoPagamento", TipoPagamento, kOptional),
    Fld("TipoPropostaFeeder", TipoPropostaFeeder, kOptional),
    Fld("TipoRateio", TipoEmissaoCTeDocumentos, kOptional),
    Fld("TipoServicoCarga", TipoServicoCarga, kOptional | kNillable),
    Fld("TipoTomador", TipoTomador, kOptional),
    Fld("Tomador", Pessoa, kOptional | kNillable),
    Fld("Transbordo", ArrayOfTransbordo, kOptional | kNillable, "Transbordo"),
    Fld("TransportadoraEmitente", ObjetosDeValor_Empresa, kOptional | kNillable),
    Fld("TransportadoraEmitentePedido", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("UsarOutroEnderecoDestino", FieldKind::Boolean, kOptional),
    Fld("UsarOutroEnderecoOrigem", FieldKind::Boolean, kOptional),
    Fld("ValidarNumeroContainer", FieldKind::Boolean, kOptional),
    Fld("ValorDescarga", FieldKind::Decimal, kOptional),
    Fld("ValorFrete", FreteValor, kOptional | kNillable),
    Fld("ValorFreteCalculado", FieldKind::Boolean, kOptional),
    Fld("ValorPedagio", FieldKind::Decimal, kOptional),
    Fld("ValorTaxaDocumento", FieldKind::Decimal, kOptional),
    Fld("ValorTotalPaletes", FieldKind::Decimal, kOptional),
    Fld("Viagem", Viagem, kOptional | kNillable),
    Fld("ViagemJaFoiFinalizada", FieldKind::Boolean, kOptional),
    Fld("ViagemLongoCurso", Viagem, kOptional | kNillable),
};
// The widest gap between the identifiers in this unit: Pedido7 first, Pedido3 last and the bare
// Pedido between them. The contract name stays unnumbered because the numbers keep same-named
// shapes apart on the program's side. The load number isn't a member here; the order gets its load
// from the record whose Pedidos list contains it.
constinit const MessageType WebService_Carga_Pedido{"Pedido7", "Pedido",
                                                    DataContract("WebService.Carga"),
                                                    kWebService_Carga_PedidoFields, "Pedido3"};

// Used twice by CargaIntegracao, for PortoViagemOrigem and PortoViagemDestino. That record also
// has PortoOrigem and PortoDestino of the Porto shape, and PortoSaida and PortoChegada as plain
// strings, so three sets of port elements can travel together. Pais and SiglaPais are separate
// strings, and the table doesn't require them to agree or to be sent together.
constexpr Field kPortoViagemFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Pais", FieldKind::String, kOptional | kNillable),
    Fld("SiglaPais", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType PortoViagem{"PortoViagem2", "PortoViagem",
                                        DataContract("WebService.Carga"), kPortoViagemFields,
                                        "PortoViagem"};

// Ties a label and a PLP value to an order through the text NumeroPedidoEmbarcador, the key that
// CargaIntegracao, Pedido and CodigosIntegracao also carry as a String. There is no numeric
// protocol in this record, so matching has to work on the text, and the key itself may be missing
// or nil.
constexpr Field kPostagemCorreiosFields[] = {
    Fld("NumeroEtiqueta", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedidoEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("PLP", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType PostagemCorreios{"PostagemCorreios2", "PostagemCorreios",
                                             DataContract("WebService.Carga"),
                                             kPostagemCorreiosFields, "PostagemCorreios"};

// One toll plaza entry. CodigoPraca and ConcessionariaCodigo are Int, so leading zeros in a code
// would not survive. Valor belongs to the single plaza; the amount for the whole voucher is a
// field of the parent record.
constexpr Field kPracaValePedagioFields[] = {
    Fld("CodigoPraca", FieldKind::Int, kOptional),
    Fld("ConcessionariaCodigo", FieldKind::Int, kOptional),
    Fld("ConcessionariaNome", FieldKind::String, kOptional | kNillable),
    Fld("NomePraca", FieldKind::String, kOptional | kNillable),
    Fld("NomeRodovia", FieldKind::String, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
constinit const MessageType PracaValePedagio{"PracaValePedagio2", "PracaValePedagio",
                                             DataContract("WebService.Carga"),
                                             kPracaValePedagioFields, "PracaValePedagio"};

// The two protocolo members start with a lower-case p and therefore sort after Remetente, in line
// with ordinal order. XML names are case-sensitive, so capitalising them to match ProtocoloCarga
// elsewhere would produce different elements. Both are optional Ints, which lets a message
// identify a load, an order or both; which of these is acceptable is up to the receiving
// operation.
constexpr Field kWebService_Carga_ProtocolosFields[] = {
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("ParametroIdentificacaoCliente", FieldKind::String, kOptional | kNillable),
    Fld("RastreamentoPedido", FieldKind::String, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("protocoloIntegracaoCarga", FieldKind::Int, kOptional),
    Fld("protocoloIntegracaoPedido", FieldKind::Int, kOptional),
};
// Numbered like Carga and CargaCancelamento, with 4 in the first string and 2 in the last. The
// bare Protocolos in the middle is the contract name and should stay free of a suffix when the
// other two change.
constinit const MessageType WebService_Carga_Protocolos{
    "Protocolos4", "Protocolos", DataContract("WebService.Carga"),
    kWebService_Carga_ProtocolosFields, "Protocolos2"};

// Reply shape for the booking side, yet it follows the optional-flag convention and not the
// kRequired one of the Booking tables. Status is a Boolean here, while in Booking the element of
// that name is a nested BookingStatus. Since Status and CodigoMensagem may be left out, a reader
// should tell a missing Status from an explicit false before treating a reply as a refusal.
constexpr Field kRetornoBookingFields[] = {
    Fld("CodigoMensagem", FieldKind::Int, kOptional),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloReferencia", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::Boolean, kOptional),
};
constinit const MessageType RetornoBooking{"RetornoBooking2", "RetornoBooking",
                                           DataContract("WebService.Carga"), kRetornoBookingFields,
                                           "RetornoBooking"};

// Carries the voucher total and its plaza list as independent data: plazas with Valor 12.50 and
// 7.50 go into PracasValePedagio as two items, and 20.00 goes separately into
// ValorTotalValePedagio. The table does no adding, so whoever fills the message has to keep the
// two in step. The element TipoIntegradora is typed by TipoIntegracao; the element name and the
// type name differ on purpose of the contract and shouldn't be aligned.
constexpr Field kWebService_Carga_ValePedagioFields[] = {
    Fld("CompraComEixosSuspensos", FieldKind::Boolean, kOptional),
    Fld("NumeroValePedagio", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("PracasValePedagio", ArrayOfPracaValePedagio, kOptional | kNillable, "PracaValePedagio"),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("QuantidadeEixos", FieldKind::Int, kOptional),
    Fld("TipoIntegradora", TipoIntegracao, kOptional),
    Fld("ValorTotalValePedagio", FieldKind::Decimal, kOptional),
};
// The C++ symbol is prefixed but the strings follow the simple pattern, ValePedagio2 and then
// ValePedagio twice. A prefix on the symbol therefore doesn't imply a numbered last string, as it
// does for Carga, CargaCancelamento, Pedido and Protocolos.
constinit const MessageType WebService_Carga_ValePedagio{
    "ValePedagio2", "ValePedagio", DataContract("WebService.Carga"),
    kWebService_Carga_ValePedagioFields, "ValePedagio"};

// Reached from CargaIntegracao through a field of the same name that may be left out or nil. With
// both rows nillable as well, there are three levels of no value to handle: no element, a nil
// element, and an element whose Codigo is missing or nil.
constexpr Field kViaTransporteFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ViaTransporte{"ViaTransporte2", "ViaTransporte",
                                          DataContract("WebService.Carga"), kViaTransporteFields,
                                          "ViaTransporte"};

}  // namespace zumar::freight
