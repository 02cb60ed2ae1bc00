// Message types of the freight-management data contracts: cargo grouping, summaries, cancellations,
// fit-in loadings and yard stages. Fields stand in element order; every shape is told once and
// shared by every contract unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::MessageType;

// Namespace WebService.Carga.Agrupamento

constexpr Field kAgrupadorFields[] = {
    Fld("CodigoAgrupador", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoInicioViagem", FieldKind::String, kOptional | kNillable),
    Fld("Pedidos", ArrayOfPedidoAgrupamento, kOptional | kNillable, "PedidoAgrupamento"),
    Fld("Roteirizacao", ArrayOfRoteirizacao, kOptional | kNillable, "Roteirizacao"),
    Fld("TipoViagem", FieldKind::String, kOptional | kNillable),
    Fld("Transportadora", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
// `constinit` makes the build fail unless the object can be initialised at compile time, so a type
// is ready before any dynamic initialiser in another unit runs. The initialiser names
// kAgrupadorFields, which is why the table has to stand above it. The second string stays the
// plain type name, while the first carries a number.
constinit const MessageType Agrupador{"Agrupador2", "Agrupador",
                                      DataContract("WebService.Carga.Agrupamento"),
                                      kAgrupadorFields, "Agrupador"};

// Int and Boolean fields take kOptional alone, while strings, nested types and lists add
// kNillable. Every element here may be left out, but only the second group can also be sent as an
// explicit null. A list field has a fourth argument, the name of one item: NotasFiscal holds
// entries called NotaFiscal.
constexpr Field kPedidoAgrupamentoFields[] = {
    Fld("DataCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("IDIntegracao", FieldKind::Int, kOptional),
    Fld("NotasFiscal", Embarcador_NFe_ArrayOfNotaFiscal, kOptional | kNillable, "NotaFiscal"),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("PedidoDeEncaixe", FieldKind::Boolean, kOptional),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Reentrega", FieldKind::Boolean, kOptional),
};
// A const object at namespace scope has internal linkage unless an earlier declaration makes it
// extern. Renaming the variable therefore means renaming its declaration too, or other units lose
// the definition they refer to.
constinit const MessageType PedidoAgrupamento{"PedidoAgrupamento2", "PedidoAgrupamento",
                                              DataContract("WebService.Carga.Agrupamento"),
                                              kPedidoAgrupamentoFields, "PedidoAgrupamento"};

// The two dates and JanelaDeRecebimento are String, so the table fixes no date or time format and
// both ends must agree on one elsewhere. Only Sequencia and TempoDescarregamentoMinutos are
// numeric, and neither can be sent as null.
constexpr Field kRoteirizacaoFields[] = {
    Fld("DataInicioDescarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoChegada", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("IdEntrega", FieldKind::String, kOptional | kNillable),
    Fld("JanelaDeRecebimento", FieldKind::String, kOptional | kNillable),
    Fld("Sequencia", FieldKind::Int, kOptional),
    Fld("TempoDescarregamentoMinutos", FieldKind::Int, kOptional),
};
constinit const MessageType Roteirizacao{"Roteirizacao2", "Roteirizacao",
                                         DataContract("WebService.Carga.Agrupamento"),
                                         kRoteirizacaoFields, "Roteirizacao"};

// Namespace WebService.Carga.Resumo

constexpr Field kWebService_Carga_Resumo_CargaFields[] = {
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("Pedidos", WebService_Carga_Resumo_ArrayOfPedido, kOptional | kNillable, "Pedido"),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("Situacao", FieldKind::String, kOptional | kNillable),
};
// The variable name carries the namespace, while the second string is the bare "Carga" and the
// first is "Carga3". The three are separate keys, so changing one does not call for the same
// change in the others.
constinit const MessageType WebService_Carga_Resumo_Carga{
    "Carga3", "Carga", DataContract("WebService.Carga.Resumo"),
    kWebService_Carga_Resumo_CargaFields, "Carga"};

// This one shape serves both lists of the Resumo Pedido below, so an entry under NFSe also has its
// key in an element called ChaveCTe. Renaming or dropping a field changes both lists at once.
constexpr Field kDocumentoFields[] = {
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoMensagem", FieldKind::String, kOptional | kNillable),
    Fld("Mensagem", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Documento{"Documento2", "Documento",
                                      DataContract("WebService.Carga.Resumo"), kDocumentoFields,
                                      "Documento"};

// CTe and NFSe share the list type and the item name Documento. A Documento under CTe looks
// exactly like one under NFSe, so code reading them must keep track of the outer element to know
// which kind it holds.
constexpr Field kWebService_Carga_Resumo_PedidoFields[] = {
    Fld("CTe", ArrayOfDocumento, kOptional | kNillable, "Documento"),
    Fld("NFSe", ArrayOfDocumento, kOptional | kNillable, "Documento"),
    Fld("NumeroPedidoEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
};
// The numbers in the first and last strings do not run in step: here they are "Pedido6" and
// "Pedido2", and the EncaixeRetira type with the same second string has "Pedido8" and "Pedido4".
// Neither can be worked out from the other, so copy both exactly.
constinit const MessageType WebService_Carga_Resumo_Pedido{
    "Pedido6", "Pedido", DataContract("WebService.Carga.Resumo"),
    kWebService_Carga_Resumo_PedidoFields, "Pedido2"};

// Namespace WebService.CargaCancelamento

constexpr Field kWebService_CargaCancelamento_CargaCancelamentoFields[] = {
    Fld("DataCancelamento", FieldKind::DateTime, kOptional | kNillable),
    Fld("MotivoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("PossuiDocumentoCancelado", FieldKind::Boolean, kOptional),
    Fld("ProtocoloCancelamento", FieldKind::Int, kOptional),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
constinit const MessageType WebService_CargaCancelamento_CargaCancelamento{
    "CargaCancelamento3", "CargaCancelamento", DataContract("WebService.CargaCancelamento"),
    kWebService_CargaCancelamento_CargaCancelamentoFields, "CargaCancelamento"};

// Protocolo is text here, although the Resumo types above declare a field of that name as Int.
// Status and Tipo refer to named types yet take kOptional alone, so they can be omitted but not
// sent as null.
constexpr Field kEnvioCancelamentoAverbacaoCTeFields[] = {
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("CodigoRetorno", FieldKind::String, kOptional | kNillable),
    Fld("DataRetorno", FieldKind::DateTime, kOptional | kNillable),
    Fld("MensagemRetorno", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::String, kOptional | kNillable),
    Fld("Status", StatusAverbacaoCTe, kOptional),
    Fld("Tipo", TipoAverbacaoCTe, kOptional),
};
constinit const MessageType EnvioCancelamentoAverbacaoCTe{
    "EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe",
    DataContract("WebService.CargaCancelamento"), kEnvioCancelamentoAverbacaoCTeFields,
    "EnvioCancelamentoAverbacaoCTe"};

// Cancelado is a String and not a Boolean, so the table does not limit it to true or false. The
// three dates are real DateTime values and nillable, which lets a missing date be sent as null
// instead of a made-up one.
constexpr Field kEnvioCancelamentoCTeFields[] = {
    Fld("Cancelado", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("DataAnulacao", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataCancelamento", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataRetornoSefaz", FieldKind::DateTime, kOptional | kNillable),
    Fld("MensagemRetornoSefaz", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCancelamentoInutilizacao", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType EnvioCancelamentoCTe{
    "EnvioCancelamentoCTe2", "EnvioCancelamentoCTe", DataContract("WebService.CargaCancelamento"),
    kEnvioCancelamentoCTeFields, "EnvioCancelamentoCTe"};

// Names are ordered by character code, with capitals before small letters: "CTes" comes before
// "CancelarDocumentosEmitidosNoEmbarcador" because 'T' (0x54) is below 'a' (0x61). Place a new
// field by the same rule, not by dictionary order, since a DataContract reader can pass over an
// element that arrives out of sequence.
constexpr Field kEnvioCancelamentoCargaFields[] = {
    Fld("AverbacaoCTes", ArrayOfEnvioCancelamentoAverbacaoCTe, kOptional | kNillable,
        "EnvioCancelamentoAverbacaoCTe"),
    Fld("CTes", ArrayOfEnvioCancelamentoCTe, kOptional | kNillable, "EnvioCancelamentoCTe"),
    Fld("CancelarDocumentosEmitidosNoEmbarcador", FieldKind::Boolean, kOptional),
    Fld("DataCancelamento", FieldKind::DateTime, kOptional | kNillable),
    Fld("DuplicarCarga", FieldKind::Boolean, kOptional),
    Fld("EnviouAverbacoesCTesParaCancelamento", FieldKind::Boolean, kOptional),
    Fld("Justificativa", Justificativa, kOptional | kNillable),
    Fld("JustificativaCancelamento", JustificativaCancelamento, kOptional | kNillable),
    Fld("LiberarPedidosParaMontagemCarga", FieldKind::Boolean, kOptional),
    Fld("MotivoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("OperadorResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("Situacao", SituacaoCancelamentoCarga, kOptional),
    Fld("SituacaoCargaNoCancelamento", SituacaoCarga, kOptional),
    Fld("Tipo", TipoCancelamentoCarga, kOptional),
    Fld("Usuario", FieldKind::String, kOptional | kNillable),
};
// Similar names here lead to different types. Justificativa and JustificativaCancelamento are two
// separate shapes, and Situacao uses SituacaoCancelamentoCarga while SituacaoCargaNoCancelamento
// uses SituacaoCarga, so values of one pair member do not fit the other.
constinit const MessageType EnvioCancelamentoCarga{
    "EnvioCancelamentoCarga2", "EnvioCancelamentoCarga",
    DataContract("WebService.CargaCancelamento"), kEnvioCancelamentoCargaFields,
    "EnvioCancelamentoCarga"};

constexpr Field kJustificativaCancelamentoFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegradao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// The EnvioCancelamentoCarga table above already refers to this object before its definition. That
// compiles only because the included header declares it, so the declaration there must stay when
// these blocks are moved or reordered.
constinit const MessageType JustificativaCancelamento{
    "JustificativaCancelamento2", "JustificativaCancelamento",
    DataContract("WebService.CargaCancelamento"), kJustificativaCancelamentoFields,
    "JustificativaCancelamento"};

// Namespace WebService.Carregamento.EncaixeRetira

constexpr Field kWebService_Carregamento_EncaixeRetira_CarregamentoFields[] = {
    Fld("DataHoraEncaixe", FieldKind::String, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("ModeloVeicular", ModeloVeicular, kOptional | kNillable),
    Fld("Motorista", Embarcador_Carga_Motorista, kOptional | kNillable),
    Fld("Pedidos", WebService_Carregamento_EncaixeRetira_ArrayOfPedido, kOptional | kNillable,
        "Pedido"),
    Fld("TipoCarga", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
// TipoCarga and TipoOperacao are nillable here, unlike the Tipo field of EnvioCancelamentoCarga,
// which takes kOptional alone. A name that starts with Tipo therefore does not settle the flags;
// look at the type it refers to.
constinit const MessageType WebService_Carregamento_EncaixeRetira_Carregamento{
    "Carregamento4", "Carregamento", DataContract("WebService.Carregamento.EncaixeRetira"),
    kWebService_Carregamento_EncaixeRetira_CarregamentoFields, "Carregamento"};

// CodigoIntegracao is an Int at this level but a String in the Produto entries nested under
// Produtos. Code that handles both levels cannot share one conversion for the field.
constexpr Field kWebService_Carregamento_EncaixeRetira_PedidoFields[] = {
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("IdLote", FieldKind::Int, kOptional),
    Fld("IdProposta", FieldKind::Int, kOptional),
    Fld("Produtos", WebService_Carregamento_EncaixeRetira_ArrayOfProduto, kOptional | kNillable,
        "Produto"),
};
constinit const MessageType WebService_Carregamento_EncaixeRetira_Pedido{
    "Pedido8", "Pedido", DataContract("WebService.Carregamento.EncaixeRetira"),
    kWebService_Carregamento_EncaixeRetira_PedidoFields, "Pedido4"};

// Peso and Quantidade are Decimal, so fractional amounts are representable. Neither is nillable:
// an unknown amount can be left out but not sent as null.
constexpr Field kWebService_Carregamento_EncaixeRetira_ProdutoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("Quantidade", FieldKind::Decimal, kOptional),
};
constinit const MessageType WebService_Carregamento_EncaixeRetira_Produto{
    "Produto4", "Produto", DataContract("WebService.Carregamento.EncaixeRetira"),
    kWebService_Carregamento_EncaixeRetira_ProdutoFields, "Produto2"};

// Namespace WebService.GestaoPatio

constexpr Field kAtualizacaoStatusEtapaFields[] = {
    Fld("Data", FieldKind::String, kOptional | kNillable),
    Fld("Hora", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::String, kOptional | kNillable),
};
// Data and Hora travel as two separate strings, so a full timestamp has to be put together from
// both, and either may be absent or null on its own.
constinit const MessageType AtualizacaoStatusEtapa{
    "AtualizacaoStatusEtapa2", "AtualizacaoStatusEtapa", DataContract("WebService.GestaoPatio"),
    kAtualizacaoStatusEtapaFields, "AtualizacaoStatusEtapa"};

}  // namespace zumar::freight
