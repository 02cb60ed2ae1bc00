// The trip-monitoring contract (unit WSIntegracaoRavex): its message types,
// list types and the three bindings SiviraFullWebServiceSoap,
// SiviraFullWebServiceHttpGet and SiviraFullWebServiceHttpPost. The names
// belong to this contract alone; the freight-management types of the same
// names are other types.

#include "services/partners/Partners.h"

namespace zumar::partners {

namespace ravex {

using namespace soap;

// These declarations come first because the tables below refer to each other across their order:
// kAnomaliaFields names ArrayOfItemAnomalia, whose definition stands far below and in turn needs
// ItemAnomalia. A reference to an object with static storage is a constant expression even before
// its definition, so the constexpr tables can use them. The word extern is needed: without it a
// const object would need its initialiser here and would have internal linkage.
extern const MessageType Anomalia;
extern const MessageType Cliente;
extern const MessageType CoordenadaRoteiro;
extern const MessageType DestinatarioProgramacao;
extern const MessageType Entrega;
extern const MessageType EntregaPlanejada;
extern const MessageType Indicadores;
extern const MessageType Item;
extern const MessageType ItemAnomalia;
extern const MessageType ItemDevolucao;
extern const MessageType Motorista;
extern const MessageType NotaEntregue;
extern const MessageType NotaFiscal;
extern const MessageType Pessoa;
extern const MessageType Produto;
extern const MessageType programacao;
extern const MessageType Retorno;
extern const MessageType RetornoDevolucao;
extern const MessageType ReturnDataset;
extern const MessageType RoteiroViagem;
extern const MessageType sgrAdicionarProgramacaoResult;
extern const MessageType sgrCancelaProgramacaoResult;
extern const MessageType sgrEditarProgramacaoResult;
extern const MessageType sgrRetornaReservasCliente;
extern const MessageType sgrRetornaReservasClienteResult;
extern const MessageType StatusVeiculo;
extern const MessageType Table1;
extern const MessageType Transportadora;
extern const MessageType Viagem;
extern const MessageType ViagemPlanejada;
// Second type for the XML name ReturnDataset; it serves sgrEditarProgramacaoResult, while
// ReturnDataset serves sgrAdicionarProgramacaoResult.
extern const MessageType ReturnDataset2;
// A pair of lists for one XML name: the one ending in 2 is the SOAP result, the plain one the
// result of the HTTP bindings. ArrayOfNotaEntregue and ArrayOfRetornoDevolucao are paired the same
// way.
extern const ListType ArrayOfAnomalia2;
extern const ListType ArrayOfAnomalia;
extern const ListType ArrayOfCoordenadaRoteiro;
extern const ListType ArrayOfDestinatarioProgramacao;
extern const ListType ArrayOfEntrega;
extern const ListType ArrayOfEntregaPlanejada;
extern const ListType ArrayOfIndicadores;
extern const ListType ArrayOfItem;
extern const ListType ArrayOfItemAnomalia;
extern const ListType ArrayOfItemDevolucao;
extern const ListType ArrayOfNotaEntregue2;
extern const ListType ArrayOfNotaEntregue;
extern const ListType ArrayOfNotaFiscal;
extern const ListType ArrayOfRetornoDevolucao2;
extern const ListType ArrayOfRetornoDevolucao;
extern const ListType ArrayOfTable1;

namespace {

// Flags follow one pattern in this contract: strings, lists and nested messages are kOptional,
// Booleans are kRequired, and numbers and dates are kRequired or kNillable. For ItensDevolvidos
// the fourth argument names the element type of the list, so it goes together with
// ArrayOfItemAnomalia if that list ever carries another type.
constexpr Field kAnomaliaFields[] = {
    Fld("TipoRetorno", FieldKind::Int, kRequired),
    Fld("SenhaControle", FieldKind::String, kOptional),
    Fld("CodigoMotivo", FieldKind::String, kOptional),
    Fld("Motivo", FieldKind::String, kOptional),
    Fld("IdSetor", FieldKind::Int, kRequired),
    Fld("Setor", FieldKind::String, kOptional),
    Fld("IdArea", FieldKind::Int, kRequired),
    Fld("Area", FieldKind::String, kOptional),
    Fld("Observacao", FieldKind::String, kOptional),
    Fld("IdUsuario", FieldKind::Int, kRequired),
    Fld("IdOperador", FieldKind::Int, kRequired),
    Fld("LoginUsuario", FieldKind::String, kOptional),
    Fld("Operador", FieldKind::String, kOptional),
    Fld("NumeroViagem", FieldKind::String, kOptional),
    Fld("CNPJUnidade", FieldKind::String, kOptional),
    Fld("NumeroNF", FieldKind::String, kOptional),
    Fld("SerieNF", FieldKind::String, kOptional),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("IdViagem", FieldKind::Int, kRequired),
    Fld("DevolucaoContabil", FieldKind::Boolean, kRequired),
    Fld("ItensDevolvidos", ArrayOfItemAnomalia, kOptional, "ItemAnomalia"),
};
// Coordinates are kRequired here but kNillable in kEntregaFields. A customer record has to bring
// both values; a delivery may leave them nil, which matters because 0, 0 is a real point on the
// map.
constexpr Field kClienteFields[] = {
    Fld("Latitude", FieldKind::Decimal, kRequired), Fld("Longitude", FieldKind::Decimal, kRequired),
    Fld("Nome", FieldKind::String, kOptional),      Fld("Cidade", FieldKind::String, kOptional),
    Fld("Codigo", FieldKind::String, kOptional),    Fld("Endereco", FieldKind::String, kOptional),
    Fld("Email", FieldKind::String, kOptional),     Fld("Telefone", FieldKind::String, kOptional),
    Fld("Cep", FieldKind::String, kOptional),       Fld("Bairro", FieldKind::String, kOptional),
};
// Field names are contract text, so the letters of Orderm have to stay as they are; the compiler
// checks none of them.
constexpr Field kCoordenadaRoteiroFields[] = {
    Fld("Latitude", FieldKind::Decimal, kRequired),
    Fld("Longitude", FieldKind::Decimal, kRequired),
    Fld("Orderm", FieldKind::Int, kRequired),
};
constexpr Field kDestinatarioProgramacaoFields[] = {
    Fld("nrCGCCPFLocalDescarga", FieldKind::String, kOptional),
    Fld("dsCliDestino", FieldKind::String, kOptional),
    Fld("cdCidDestino", FieldKind::String, kOptional),
    Fld("dtPrevChegada", FieldKind::DateTime, kRequired),
    Fld("cdProdutoDestinatario", FieldKind::String, kOptional),
    Fld("vlProdutoDestinatario", FieldKind::Decimal, kNillable),
    Fld("nrControleProgramacao1", FieldKind::String, kOptional),
    Fld("Observacao", FieldKind::String, kOptional),
    Fld("flTrocaNota", FieldKind::String, kOptional),
};
// Sequencia is a Short and ends at 32767, while the planned delivery numbers with an Int. Weight,
// volume and value are kNillable, so nil can say unknown and 0 can say zero. An imported trip
// nests through this table: Viagem holds Entrega, Entrega holds NotaFiscal, NotaFiscal holds Item.
// Unlike ItensDevolvidos above, the list NotasFiscais is given without an element name.
constexpr Field kEntregaFields[] = {
    Fld("Sequencia", FieldKind::Short, kRequired),
    Fld("Codigo", FieldKind::String, kOptional),
    Fld("Referencia", FieldKind::String, kOptional),
    Fld("Latitude", FieldKind::Decimal, kNillable),
    Fld("Longitude", FieldKind::Decimal, kNillable),
    Fld("EstimativaInicio", FieldKind::DateTime, kRequired),
    Fld("EstimativaFim", FieldKind::DateTime, kRequired),
    Fld("Peso", FieldKind::Decimal, kNillable),
    Fld("Cubagem", FieldKind::Decimal, kNillable),
    Fld("Valor", FieldKind::Decimal, kNillable),
    Fld("Endereco", FieldKind::String, kOptional),
    Fld("Bairro", FieldKind::String, kOptional),
    Fld("Cidade", FieldKind::String, kOptional),
    Fld("TipoCliente", FieldKind::String, kOptional),
    Fld("NotasFiscais", ArrayOfNotaFiscal, kOptional),
    Fld("QtdCaixas", FieldKind::Int, kRequired),
    Fld("TempoEntrega", FieldKind::Int, kNillable),
    Fld("IniRecebManha", FieldKind::String, kOptional),
    Fld("FimRecebManha", FieldKind::String, kOptional),
    Fld("IniRecebTarde", FieldKind::String, kOptional),
    Fld("FimRecebTarde", FieldKind::String, kOptional),
};
// Totals are kRequired here, where kEntregaFields allows nil, and the table has no list: a planned
// delivery brings its sums ready made, with no invoices to add them up from.
constexpr Field kEntregaPlanejadaFields[] = {
    Fld("Id", FieldKind::Int, kRequired),
    Fld("DataCriacao", FieldKind::DateTime, kRequired),
    Fld("CodigoCliente", FieldKind::String, kOptional),
    Fld("IdReferencia", FieldKind::Int, kRequired),
    Fld("PesoTotal", FieldKind::Decimal, kRequired),
    Fld("PesoLiquidoTotal", FieldKind::Decimal, kRequired),
    Fld("CubagemTotal", FieldKind::Decimal, kRequired),
    Fld("ValorTotal", FieldKind::Decimal, kRequired),
    Fld("QtdCaixas", FieldKind::Int, kRequired),
    Fld("Sequencia", FieldKind::Int, kRequired),
    Fld("Observacoes", FieldKind::String, kOptional),
    Fld("Status", FieldKind::Int, kRequired),
    Fld("EstimativaInicio", FieldKind::DateTime, kRequired),
    Fld("EstimativaFim", FieldKind::DateTime, kRequired),
};
// One row of the ConsultaIndicadores answer. Its six figures are kRequired Decimals, so a missing
// figure cannot be shown as nil.
constexpr Field kIndicadoresFields[] = {
    Fld("TripId", FieldKind::Int, kRequired),
    Fld("EfetividadeNF", FieldKind::Decimal, kRequired),
    Fld("Devolucao", FieldKind::Decimal, kRequired),
    Fld("Reentrega", FieldKind::Decimal, kRequired),
    Fld("ViagensAprovadasFrio", FieldKind::Decimal, kRequired),
    Fld("Homologacao", FieldKind::Decimal, kRequired),
    Fld("Largada", FieldKind::Decimal, kRequired),
    Fld("Motivo", FieldKind::String, kOptional),
};
// Sequencia is an UnsignedByte with the range 0 to 255: item 255 still fits, 256 does not, so code
// that numbers items from a wider counter has to watch this limit. ValidoAte and FabricadoEm may
// be nil, but DiasValidade has to carry a number even when both dates are unknown.
constexpr Field kItemFields[] = {
    Fld("Sequencia", FieldKind::UnsignedByte, kRequired),
    Fld("Codigo", FieldKind::String, kOptional),
    Fld("Descricao", FieldKind::String, kOptional),
    Fld("Unidade", FieldKind::String, kOptional),
    Fld("Quantidade", FieldKind::Decimal, kRequired),
    Fld("ValorUnitario", FieldKind::Decimal, kRequired),
    Fld("PesoUnitario", FieldKind::Decimal, kRequired),
    Fld("PesoTotalBruto", FieldKind::Decimal, kRequired),
    Fld("PesoTotalLiquido", FieldKind::Decimal, kRequired),
    Fld("PesoLiquidoUnitario", FieldKind::Decimal, kRequired),
    Fld("CubagemUnitaria", FieldKind::Decimal, kRequired),
    Fld("Lote", FieldKind::String, kOptional),
    Fld("ValidoAte", FieldKind::DateTime, kNillable),
    Fld("FabricadoEm", FieldKind::DateTime, kNillable),
    Fld("DiasValidade", FieldKind::Int, kRequired),
};
// Shares its code, quantity, weights and return invoice with kItemDevolucaoFields, and adds
// reason, sector and area. The parent Anomalia has the same six reason, sector and area fields at
// its own level, so an item can give a reason that differs from its parent's.
constexpr Field kItemAnomaliaFields[] = {
    Fld("Codigo", FieldKind::String, kOptional),
    Fld("QtdeDevolvida", FieldKind::Decimal, kNillable),
    Fld("PesoBrutoDevolvido", FieldKind::Decimal, kNillable),
    Fld("PesoLiquidoDevolvido", FieldKind::Decimal, kNillable),
    Fld("NFDevolucao", FieldKind::String, kOptional),
    Fld("SerieNFDevolucao", FieldKind::String, kOptional),
    Fld("CodigoMotivo", FieldKind::String, kOptional),
    Fld("Motivo", FieldKind::String, kOptional),
    Fld("IdSetor", FieldKind::Int, kRequired),
    Fld("Setor", FieldKind::String, kOptional),
    Fld("IdArea", FieldKind::Int, kRequired),
    Fld("Area", FieldKind::String, kOptional),
};
// Adds ValorDevolvido and CubagemDevolida to the part shared with ItemAnomalia and carries no
// reason. The returned amounts are all kNillable, so an amount that was not given stays apart from
// a real 0.
constexpr Field kItemDevolucaoFields[] = {
    Fld("Codigo", FieldKind::String, kOptional),
    Fld("QtdeDevolvida", FieldKind::Decimal, kNillable),
    Fld("ValorDevolvido", FieldKind::Decimal, kNillable),
    Fld("PesoBrutoDevolvido", FieldKind::Decimal, kNillable),
    Fld("PesoLiquidoDevolvido", FieldKind::Decimal, kNillable),
    Fld("CubagemDevolida", FieldKind::Decimal, kNillable),
    Fld("NFDevolucao", FieldKind::String, kOptional),
    Fld("SerieNFDevolucao", FieldKind::String, kOptional),
};
// All five dates may be nil, which leaves room for a driver with no DataDemissao. Ativo is a
// separate kRequired Boolean; nothing here derives it from that date, so the caller has to keep
// the two in step.
constexpr Field kMotoristaFields[] = {
    Fld("Apelido", FieldKind::String, kOptional),
    Fld("Nome", FieldKind::String, kOptional),
    Fld("Endereco", FieldKind::String, kOptional),
    Fld("Complemento", FieldKind::String, kOptional),
    Fld("Cep", FieldKind::String, kOptional),
    Fld("Cidade", FieldKind::String, kOptional),
    Fld("Estado", FieldKind::String, kOptional),
    Fld("RG", FieldKind::String, kOptional),
    Fld("CPF", FieldKind::String, kOptional),
    Fld("CNH", FieldKind::String, kOptional),
    Fld("Categoria", FieldKind::String, kOptional),
    Fld("TelefoneCasa", FieldKind::String, kOptional),
    Fld("Celular", FieldKind::String, kOptional),
    Fld("Email", FieldKind::String, kOptional),
    Fld("DataAdmissao", FieldKind::DateTime, kNillable),
    Fld("DataDemissao", FieldKind::DateTime, kNillable),
    Fld("Ativo", FieldKind::Boolean, kRequired),
    Fld("LicencaMotoristaVencimento", FieldKind::DateTime, kNillable),
    Fld("DataLicenca", FieldKind::DateTime, kNillable),
    Fld("NomePai", FieldKind::String, kOptional),
    Fld("NomeMae", FieldKind::String, kOptional),
    Fld("TempoServico", FieldKind::Int, kRequired),
    Fld("DataValidadeCNH", FieldKind::DateTime, kNillable),
    Fld("TelefoneTrabalho", FieldKind::String, kOptional),
};
// The field NotaFiscal is a String here, not the message type of that name. Serie is a kRequired
// Int, in kNotaFiscalFields a kNillable Int and in kAnomaliaFields the String SerieNF, so matching
// invoices across the three types needs a conversion first.
constexpr Field kNotaEntregueFields[] = {
    Fld("Identificador", FieldKind::String, kOptional),
    Fld("IdViagem", FieldKind::Int, kRequired),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("NotaFiscal", FieldKind::String, kOptional),
    Fld("Serie", FieldKind::Int, kRequired),
    Fld("InicioEntrega", FieldKind::DateTime, kRequired),
    Fld("ConclusaoEntrega", FieldKind::DateTime, kRequired),
    Fld("EntregaManual", FieldKind::Boolean, kRequired),
    Fld("IdOperador", FieldKind::Int, kRequired),
    Fld("Operador", FieldKind::String, kOptional),
};
// Sales staff are flat string fields, not Pessoa records: seller, promoter and manager have a
// code, id, name, phone and mail, the supervisor the same without an id. NumeroPedido is a
// kNillable Int and so ends at 2147483647, while NumeroOrdem is text and can hold letters or
// leading zeros.
constexpr Field kNotaFiscalFields[] = {
    Fld("Sequencia", FieldKind::Short, kRequired),
    Fld("Numero", FieldKind::String, kOptional),
    Fld("Serie", FieldKind::Int, kNillable),
    Fld("TipoOperacao", FieldKind::String, kOptional),
    Fld("Referencia", FieldKind::String, kOptional),
    Fld("EstimativaInicio", FieldKind::DateTime, kRequired),
    Fld("EstimativaFim", FieldKind::DateTime, kRequired),
    Fld("Peso", FieldKind::Decimal, kNillable),
    Fld("PesoLiquido", FieldKind::Decimal, kNillable),
    Fld("Cubagem", FieldKind::Decimal, kNillable),
    Fld("Valor", FieldKind::Decimal, kNillable),
    Fld("Observacoes", FieldKind::String, kOptional),
    Fld("CodigoVendedor", FieldKind::String, kOptional),
    Fld("CodigoPromotor", FieldKind::String, kOptional),
    Fld("CodigoSupervisor", FieldKind::String, kOptional),
    Fld("CodigoGerente", FieldKind::String, kOptional),
    Fld("IdVendedor", FieldKind::String, kOptional),
    Fld("NomeVendedor", FieldKind::String, kOptional),
    Fld("FoneVendedor", FieldKind::String, kOptional),
    Fld("EmailVendedor", FieldKind::String, kOptional),
    Fld("NomeSupervisor", FieldKind::String, kOptional),
    Fld("FoneSupervisor", FieldKind::String, kOptional),
    Fld("EmailSupervisor", FieldKind::String, kOptional),
    Fld("IdPromotor", FieldKind::String, kOptional),
    Fld("NomePromotor", FieldKind::String, kOptional),
    Fld("FonePromotor", FieldKind::String, kOptional),
    Fld("EmailPromotor", FieldKind::String, kOptional),
    Fld("IdGerente", FieldKind::String, kOptional),
    Fld("NomeGerente", FieldKind::String, kOptional),
    Fld("FoneGerente", FieldKind::String, kOptional),
    Fld("EmailGerente", FieldKind::String, kOptional),
    Fld("Itens", ArrayOfItem, kOptional),
    Fld("DivisaoEmpresarial", FieldKind::Int, kNillable),
    Fld("NumeroOrdem", FieldKind::String, kOptional),
    Fld("QtdCaixas", FieldKind::Int, kRequired),
    Fld("OrdemEspecial", FieldKind::Boolean, kRequired),
    Fld("NumeroPedido", FieldKind::Int, kNillable),
};
// One record serves four imports: seller, manager, supervisor and promoter. Apart from the free
// text Cargo no field tells which is meant, so the role follows from the operation called.
constexpr Field kPessoaFields[] = {
    Fld("Cargo", FieldKind::String, kOptional),  Fld("Celular", FieldKind::String, kOptional),
    Fld("Codigo", FieldKind::String, kOptional), Fld("Email", FieldKind::String, kOptional),
    Fld("Fone", FieldKind::String, kOptional),   Fld("Nome", FieldKind::String, kOptional),
};
constexpr Field kProdutoFields[] = {
    Fld("Codigo", FieldKind::String, kOptional), Fld("Descricao", FieldKind::String, kOptional),
    Fld("Peso", FieldKind::Decimal, kNillable),  Fld("Cubagem", FieldKind::Decimal, kNillable),
    Fld("Valor", FieldKind::Decimal, kNillable), Fld("Unidade", FieldKind::String, kOptional),
    Fld("Status", FieldKind::Int, kRequired),
};
// The same record goes into the import, add and edit operations, so a field added here changes all
// three calls. dtConfirmacao is kRequired like the two loading dates, so it has to be set in each
// of them.
constexpr Field kprogramacaoFields[] = {
    Fld("nrProgramacao", FieldKind::String, kOptional),
    Fld("cdProduto", FieldKind::String, kOptional),
    Fld("vlPeso", FieldKind::Decimal, kNillable),
    Fld("cdTipoCarga", FieldKind::String, kOptional),
    Fld("nrCGCCPFLocalCarregamento", FieldKind::String, kOptional),
    Fld("dtPrevIniCarreg", FieldKind::DateTime, kRequired),
    Fld("dtPrevFimCarreg", FieldKind::DateTime, kRequired),
    Fld("dtConfirmacao", FieldKind::DateTime, kRequired),
    Fld("destinatarios", ArrayOfDestinatarioProgramacao, kOptional, "DestinatarioProgramacao"),
};
// Common answer of 15 SOAP and 3 HTTP operations, so a change here reaches 18 rows of the two
// method tables.
constexpr Field kRetornoFields[] = {
    Fld("Id", FieldKind::Int, kRequired),
    Fld("Mensagem", FieldKind::String, kOptional),
    Fld("Identificador", FieldKind::String, kOptional),
};
// Each of its field names also appears in kAnomaliaFields, but ItensDevolvidos is a list of
// ItemDevolucao here and of ItemAnomalia there, so the two answers cannot share code that reads
// their items.
constexpr Field kRetornoDevolucaoFields[] = {
    Fld("TipoRetorno", FieldKind::Int, kRequired),
    Fld("SenhaControle", FieldKind::String, kOptional),
    Fld("CodigoMotivo", FieldKind::String, kOptional),
    Fld("Motivo", FieldKind::String, kOptional),
    Fld("NumeroViagem", FieldKind::String, kOptional),
    Fld("CNPJUnidade", FieldKind::String, kOptional),
    Fld("NumeroNF", FieldKind::String, kOptional),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("IdViagem", FieldKind::Int, kRequired),
    Fld("ItensDevolvidos", ArrayOfItemDevolucao, kOptional, "ItemDevolucao"),
};
// One table serves both ReturnDataset and ReturnDataset2, which keeps the two types equal in
// content. schema is the only field of this contract kept as an XML document and flagged
// kByReference; its content is not broken down into further fields.
constexpr Field kReturnDatasetFields[] = {
    Fld("schema", FieldKind::XmlDocument, kByReference),
};
constexpr Field kRoteiroViagemFields[] = {
    Fld("Identificador", FieldKind::String, kOptional),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("Coordenadas", ArrayOfCoordenadaRoteiro, kOptional, "CoordenadaRoteiro"),
    Fld("Observacoes", FieldKind::String, kOptional),
};
// Import and add both answer with this type. The nested dataset is kOptional, so a reader has to
// allow for a ReturnID that comes without a ReturnDataset.
constexpr Field ksgrAdicionarProgramacaoResultFields[] = {
    Fld("ReturnID", FieldKind::Int, kRequired),
    Fld("ReturnDescription", FieldKind::String, kOptional),
    Fld("ReturnDataset", ReturnDataset, kOptional),
};
// Code and text are called Codigo and Mensagem here, not ReturnID and ReturnDescription as in the
// add and edit answers, so a reader written for those does not fit.
constexpr Field ksgrCancelaProgramacaoResultFields[] = {
    Fld("Codigo", FieldKind::Int, kRequired),
    Fld("Mensagem", FieldKind::String, kOptional),
};
// Same three names as the add answer, but the last field has the type ReturnDataset2. Both types
// share the XML name ReturnDataset, so only the registered type differs.
constexpr Field ksgrEditarProgramacaoResultFields[] = {
    Fld("ReturnID", FieldKind::Int, kRequired),
    Fld("ReturnDescription", FieldKind::String, kOptional),
    Fld("ReturnDataset", ReturnDataset2, kOptional),
};
// The rows of a reservation answer lie at the end of a chain: sgrRetornaReservasClienteResult,
// sgrRetornaReservasCliente, Table, then each Table1. The two fields on the way are kOptional, so
// a reader must allow for a gap at either step before it reaches the rows.
constexpr Field ksgrRetornaReservasClienteFields[] = {
    Fld("Table", ArrayOfTable1, kOptional, "Table1"),
};
constexpr Field ksgrRetornaReservasClienteResultFields[] = {
    Fld("sgrRetornaReservasCliente", sgrRetornaReservasCliente, kOptional),
};
// The status comes twice, as optional text and as a kRequired Int, so only the number can be
// counted on to be present.
constexpr Field kStatusVeiculoFields[] = {
    Fld("Placa", FieldKind::String, kOptional),
    Fld("Status", FieldKind::String, kOptional),
    Fld("CodigoStatus", FieldKind::Int, kRequired),
};
// The control numbers run 1 to 4 and then 6, so a loop that builds these names from 1 to 6 would
// ask for a fifth that the table does not have. Names are upper case throughout, unlike the rest
// of the contract, and XML names are case-sensitive. All four dates are kRequired.
constexpr Field kTable1Fields[] = {
    Fld("CDMONIT", FieldKind::String, kOptional),
    Fld("CDPROGRAMACAO", FieldKind::String, kOptional),
    Fld("NRPLACA", FieldKind::String, kOptional),
    Fld("CARRETA1", FieldKind::String, kOptional),
    Fld("NRCPFMOT", FieldKind::String, kOptional),
    Fld("DSMOT", FieldKind::String, kOptional),
    Fld("FLSITUACAO", FieldKind::String, kOptional),
    Fld("DSFLSITUACAO", FieldKind::String, kOptional),
    Fld("CDCIDORIG", FieldKind::String, kOptional),
    Fld("DSNOMECIDORIG", FieldKind::String, kOptional),
    Fld("CDCIDDEST", FieldKind::String, kOptional),
    Fld("DSNOMECIDDEST", FieldKind::String, kOptional),
    Fld("NRCONTROLEPROGRAMACAO1", FieldKind::String, kOptional),
    Fld("NRCONTROLEPROGRAMACAO2", FieldKind::String, kOptional),
    Fld("NRCONTROLEPROGRAMACAO3", FieldKind::String, kOptional),
    Fld("NRCONTROLEPROGRAMACAO4", FieldKind::String, kOptional),
    Fld("NRCONTROLEPROGRAMACAO6", FieldKind::String, kOptional),
    Fld("DTINCL", FieldKind::DateTime, kRequired),
    Fld("CARACTERISTICAVEICULO", FieldKind::String, kOptional),
    Fld("DSNOMEDESTINATARIO", FieldKind::String, kOptional),
    Fld("DTPREVORIG", FieldKind::DateTime, kRequired),
    Fld("DTPREVCHEGADA", FieldKind::DateTime, kRequired),
    Fld("DTULTPOS", FieldKind::DateTime, kRequired),
    Fld("PROGRAMADORINCLUSAO", FieldKind::String, kOptional),
};
// Everything is text but the two Booleans Unidade and Cooperativa, which have to be set either
// way. Unidade is a String in kItemFields and kProdutoFields, so the shared name does not mean a
// shared type.
constexpr Field kTransportadoraFields[] = {
    Fld("Nome", FieldKind::String, kOptional),
    Fld("NomeFantasia", FieldKind::String, kOptional),
    Fld("CNPJ", FieldKind::String, kOptional),
    Fld("Endereco", FieldKind::String, kOptional),
    Fld("Complemento", FieldKind::String, kOptional),
    Fld("CEP", FieldKind::String, kOptional),
    Fld("Cidade", FieldKind::String, kOptional),
    Fld("Estado", FieldKind::String, kOptional),
    Fld("Fone", FieldKind::String, kOptional),
    Fld("Fax", FieldKind::String, kOptional),
    Fld("Celular", FieldKind::String, kOptional),
    Fld("Fone2", FieldKind::String, kOptional),
    Fld("Email", FieldKind::String, kOptional),
    Fld("Skype", FieldKind::String, kOptional),
    Fld("Email2", FieldKind::String, kOptional),
    Fld("EmailsPanico", FieldKind::String, kOptional),
    Fld("Observacoes", FieldKind::String, kOptional),
    Fld("Website", FieldKind::String, kOptional),
    Fld("Unidade", FieldKind::Boolean, kRequired),
    Fld("Cooperativa", FieldKind::Boolean, kRequired),
};
// IdUnidade is a kNillable Int with CNPJUnidade as optional text beside it, so a caller may give
// either. Both temperatures are kNillable Ints: 0 is a real temperature and must not stand for
// none, and a limit of 2.5 cannot be carried. ViagemPrioritaria is an Int, though
// PossuiOrdemEspecial is a Boolean. Motorista is a plain string, not the message type of that
// name.
constexpr Field kViagemFields[] = {
    Fld("Identificador", FieldKind::String, kOptional),
    Fld("EstimativaInicio", FieldKind::DateTime, kRequired),
    Fld("EstimativaFim", FieldKind::DateTime, kRequired),
    Fld("IdCliente", FieldKind::Int, kNillable),
    Fld("IdEmbarcador", FieldKind::Int, kNillable),
    Fld("IdUnidade", FieldKind::Int, kNillable),
    Fld("CNPJUnidade", FieldKind::String, kOptional),
    Fld("IdCooperativa", FieldKind::Int, kNillable),
    Fld("IdTransportadora", FieldKind::Int, kNillable),
    Fld("CodigoOrigem", FieldKind::String, kOptional),
    Fld("Origem", FieldKind::String, kOptional),
    Fld("CodigoDestino", FieldKind::String, kOptional),
    Fld("Destino", FieldKind::String, kOptional),
    Fld("TemperaturaMinima", FieldKind::Int, kNillable),
    Fld("TemperaturaMaxima", FieldKind::Int, kNillable),
    Fld("Produto", FieldKind::String, kOptional),
    Fld("Observacoes", FieldKind::String, kOptional),
    Fld("Motorista", FieldKind::String, kOptional),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("FoneMotorista", FieldKind::String, kOptional),
    Fld("Tipo", FieldKind::String, kOptional),
    Fld("Peso", FieldKind::Decimal, kNillable),
    Fld("Valor", FieldKind::Decimal, kNillable),
    Fld("Cubagem", FieldKind::Decimal, kNillable),
    Fld("ViagemPrioritaria", FieldKind::Int, kRequired),
    Fld("Entregas", ArrayOfEntrega, kOptional),
    Fld("NumeroOrdemCarregamento", FieldKind::String, kOptional),
    Fld("QtdCaixas", FieldKind::Int, kRequired),
    Fld("PossuiOrdemEspecial", FieldKind::Boolean, kRequired),
    Fld("InicioCarregamento", FieldKind::DateTime, kNillable),
    Fld("FimCarregamento", FieldKind::DateTime, kNillable),
    Fld("InicioPreFrio", FieldKind::DateTime, kNillable),
};
// Deliveries are counted by QtdEntregas and also listed in Entregas; nothing here compares the
// two, so with three list entries the caller has to send 3 itself. Of the three dates only
// DataConfirmacao may be nil. IdVeiculo is kRequired, while Placa is optional.
constexpr Field kViagemPlanejadaFields[] = {
    Fld("Id", FieldKind::Int, kRequired),
    Fld("Identificador", FieldKind::String, kOptional),
    Fld("DataCriacao", FieldKind::DateTime, kRequired),
    Fld("DataEstimada", FieldKind::DateTime, kRequired),
    Fld("CodigoRota", FieldKind::String, kOptional),
    Fld("IdVeiculo", FieldKind::Int, kRequired),
    Fld("PesoTotal", FieldKind::Decimal, kRequired),
    Fld("PesoLiquidoTotal", FieldKind::Decimal, kRequired),
    Fld("CubagemTotal", FieldKind::Decimal, kRequired),
    Fld("ValorTotal", FieldKind::Decimal, kRequired),
    Fld("QtdCaixas", FieldKind::Int, kRequired),
    Fld("QtdEntregas", FieldKind::Int, kRequired),
    Fld("DataConfirmacao", FieldKind::DateTime, kNillable),
    Fld("Observacoes", FieldKind::String, kOptional),
    Fld("IdEmbarcador", FieldKind::Int, kNillable),
    Fld("IdUnidade", FieldKind::Int, kNillable),
    Fld("IdCooperativa", FieldKind::Int, kNillable),
    Fld("IdTransportadora", FieldKind::Int, kNillable),
    Fld("Status", FieldKind::Int, kRequired),
    Fld("Placa", FieldKind::String, kOptional),
    Fld("CNPJUnidade", FieldKind::String, kOptional),
    Fld("OrdemEmbarque", FieldKind::String, kOptional),
    Fld("Doca", FieldKind::String, kOptional),
    Fld("Entregas", ArrayOfEntregaPlanejada, kOptional, "EntregaPlanejada"),
};

}  // namespace

// constinit makes the compiler reject an initialiser it cannot work out at build time, so these
// descriptors are complete before any run-time initialisation starts. The order of definition is
// then free: no descriptor can meet another that is still unset. The arguments are the type's own
// name, its XML name, the namespace and the field table; the first two are equal unless one XML
// name has two entries.
constinit const MessageType Anomalia{"Anomalia", "Anomalia", kTripMonitoringNamespace,
                                     kAnomaliaFields};
constinit const MessageType Cliente{"Cliente", "Cliente", kTripMonitoringNamespace, kClienteFields};
constinit const MessageType CoordenadaRoteiro{"CoordenadaRoteiro", "CoordenadaRoteiro",
                                              kTripMonitoringNamespace, kCoordenadaRoteiroFields};
constinit const MessageType DestinatarioProgramacao{
    "DestinatarioProgramacao", "DestinatarioProgramacao", kTripMonitoringNamespace,
    kDestinatarioProgramacaoFields};
constinit const MessageType Entrega{"Entrega", "Entrega", kTripMonitoringNamespace, kEntregaFields};
constinit const MessageType EntregaPlanejada{"EntregaPlanejada", "EntregaPlanejada",
                                             kTripMonitoringNamespace, kEntregaPlanejadaFields};
constinit const MessageType Indicadores{"Indicadores", "Indicadores", kTripMonitoringNamespace,
                                        kIndicadoresFields};
constinit const MessageType Item{"Item", "Item", kTripMonitoringNamespace, kItemFields};
constinit const MessageType ItemAnomalia{"ItemAnomalia", "ItemAnomalia", kTripMonitoringNamespace,
                                         kItemAnomaliaFields};
constinit const MessageType ItemDevolucao{"ItemDevolucao", "ItemDevolucao",
                                          kTripMonitoringNamespace, kItemDevolucaoFields};
constinit const MessageType Motorista{"Motorista", "Motorista", kTripMonitoringNamespace,
                                      kMotoristaFields};
constinit const MessageType NotaEntregue{"NotaEntregue", "NotaEntregue", kTripMonitoringNamespace,
                                         kNotaEntregueFields};
constinit const MessageType NotaFiscal{"NotaFiscal", "NotaFiscal", kTripMonitoringNamespace,
                                       kNotaFiscalFields};
constinit const MessageType Pessoa{"Pessoa", "Pessoa", kTripMonitoringNamespace, kPessoaFields};
constinit const MessageType Produto{"Produto", "Produto", kTripMonitoringNamespace, kProdutoFields};
constinit const MessageType programacao{"programacao", "programacao", kTripMonitoringNamespace,
                                        kprogramacaoFields};
// The own name is Retorno2, and the last argument adds the alias Retorno, equal to the XML name.
// SOAP rows of the method tables reach this type with Ref, HTTP rows with AliasRef. kTypes enters
// it once with RegTypeOnly and once with RegAlias, so this argument, those two entries and the
// AliasRef rows have to change together. Three more types below are built the same way.
constinit const MessageType Retorno{"Retorno2", "Retorno", kTripMonitoringNamespace, kRetornoFields,
                                    "Retorno"};
constinit const MessageType RetornoDevolucao{"RetornoDevolucao", "RetornoDevolucao",
                                             kTripMonitoringNamespace, kRetornoDevolucaoFields};
constinit const MessageType ReturnDataset{"ReturnDataset", "ReturnDataset",
                                          kTripMonitoringNamespace, kReturnDatasetFields};
// The own names keep the two dataset entries apart, while the second argument gives both the same
// XML name. These are two types over one field table, not an alias: neither has a fifth argument,
// and kTypes enters each with a plain Reg.
constinit const MessageType ReturnDataset2{"ReturnDataset2", "ReturnDataset",
                                           kTripMonitoringNamespace, kReturnDatasetFields};
constinit const MessageType RoteiroViagem{"RoteiroViagem", "RoteiroViagem",
                                          kTripMonitoringNamespace, kRoteiroViagemFields};
constinit const MessageType sgrAdicionarProgramacaoResult{
    "sgrAdicionarProgramacaoResult", "sgrAdicionarProgramacaoResult", kTripMonitoringNamespace,
    ksgrAdicionarProgramacaoResultFields};
// Has an alias because the cancel operation stands in both the SOAP and the HTTP table; the add
// and edit answers, used by SOAP alone, have none.
constinit const MessageType sgrCancelaProgramacaoResult{
    "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult", kTripMonitoringNamespace,
    ksgrCancelaProgramacaoResultFields, "sgrCancelaProgramacaoResult"};
constinit const MessageType sgrEditarProgramacaoResult{
    "sgrEditarProgramacaoResult", "sgrEditarProgramacaoResult", kTripMonitoringNamespace,
    ksgrEditarProgramacaoResultFields};
constinit const MessageType sgrRetornaReservasCliente{
    "sgrRetornaReservasCliente", "sgrRetornaReservasCliente", kTripMonitoringNamespace,
    ksgrRetornaReservasClienteFields};
constinit const MessageType sgrRetornaReservasClienteResult{
    "sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult", kTripMonitoringNamespace,
    ksgrRetornaReservasClienteResultFields, "sgrRetornaReservasClienteResult"};
// Four method rows use this type, two with Ref and two with AliasRef; the vehicle queries of the
// HTTP bindings depend on the alias.
constinit const MessageType StatusVeiculo{"StatusVeiculo2", "StatusVeiculo",
                                          kTripMonitoringNamespace, kStatusVeiculoFields,
                                          "StatusVeiculo"};
constinit const MessageType Table1{"Table1", "Table1", kTripMonitoringNamespace, kTable1Fields};
constinit const MessageType Transportadora{"Transportadora", "Transportadora",
                                           kTripMonitoringNamespace, kTransportadoraFields};
constinit const MessageType Viagem{"Viagem", "Viagem", kTripMonitoringNamespace, kViagemFields};
constinit const MessageType ViagemPlanejada{"ViagemPlanejada", "ViagemPlanejada",
                                            kTripMonitoringNamespace, kViagemPlanejadaFields};

// ListOf takes the own name, the XML name, the namespace and the element type. Lists returned by
// both kinds of binding are doubled as whole objects, not given an alias as Retorno is. The two
// differ in the first string alone, so XML name and element type have to be kept equal by hand.
constinit const ListType ArrayOfAnomalia2 =
    ListOf("ArrayOfAnomalia2", "ArrayOfAnomalia", kTripMonitoringNamespace, Anomalia);
constinit const ListType ArrayOfAnomalia =
    ListOf("ArrayOfAnomalia", "ArrayOfAnomalia", kTripMonitoringNamespace, Anomalia);
constinit const ListType ArrayOfCoordenadaRoteiro =
    ListOf("ArrayOfCoordenadaRoteiro", "ArrayOfCoordenadaRoteiro", kTripMonitoringNamespace,
           CoordenadaRoteiro);
constinit const ListType ArrayOfDestinatarioProgramacao =
    ListOf("ArrayOfDestinatarioProgramacao", "ArrayOfDestinatarioProgramacao",
           kTripMonitoringNamespace, DestinatarioProgramacao);
// Lists that appear only as a field need one entry, so this one and the others like it have no
// partner ending in 2.
constinit const ListType ArrayOfEntrega =
    ListOf("ArrayOfEntrega", "ArrayOfEntrega", kTripMonitoringNamespace, Entrega);
constinit const ListType ArrayOfEntregaPlanejada =
    ListOf("ArrayOfEntregaPlanejada", "ArrayOfEntregaPlanejada", kTripMonitoringNamespace,
           EntregaPlanejada);
// Returned by ConsultaIndicadores, which only the SOAP table has, so one list is enough.
constinit const ListType ArrayOfIndicadores =
    ListOf("ArrayOfIndicadores", "ArrayOfIndicadores", kTripMonitoringNamespace, Indicadores);
constinit const ListType ArrayOfItem =
    ListOf("ArrayOfItem", "ArrayOfItem", kTripMonitoringNamespace, Item);
constinit const ListType ArrayOfItemAnomalia =
    ListOf("ArrayOfItemAnomalia", "ArrayOfItemAnomalia", kTripMonitoringNamespace, ItemAnomalia);
constinit const ListType ArrayOfItemDevolucao =
    ListOf("ArrayOfItemDevolucao", "ArrayOfItemDevolucao", kTripMonitoringNamespace, ItemDevolucao);
constinit const ListType ArrayOfNotaEntregue2 =
    ListOf("ArrayOfNotaEntregue2", "ArrayOfNotaEntregue", kTripMonitoringNamespace, NotaEntregue);
constinit const ListType ArrayOfNotaEntregue =
    ListOf("ArrayOfNotaEntregue", "ArrayOfNotaEntregue", kTripMonitoringNamespace, NotaEntregue);
constinit const ListType ArrayOfNotaFiscal =
    ListOf("ArrayOfNotaFiscal", "ArrayOfNotaFiscal", kTripMonitoringNamespace, NotaFiscal);
// The SOAP row of RetornarViagemDevolucao names this list, the HTTP row the next one. Both have
// the same element type.
constinit const ListType ArrayOfRetornoDevolucao2 =
    ListOf("ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao", kTripMonitoringNamespace,
           RetornoDevolucao);
constinit const ListType ArrayOfRetornoDevolucao =
    ListOf("ArrayOfRetornoDevolucao", "ArrayOfRetornoDevolucao", kTripMonitoringNamespace,
           RetornoDevolucao);
// The 1 is part of the element name Table1; unlike the lists ending in 2, this one has no partner.
constinit const ListType ArrayOfTable1 =
    ListOf("ArrayOfTable1", "ArrayOfTable1", kTripMonitoringNamespace, Table1);

}  // namespace ravex

namespace {

using namespace soap;
using namespace ravex;

// Login and Senha lead every operation in both method tables, so each call brings them itself,
// also after Autenticar. programacao goes in as one message with its recipients nested in it.
constexpr Param kSoapsgrImportarProgramacaoParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)}, {"IdUnidade", Ref(FieldKind::Int)},
    {"programacao", Ref(programacao)},
};
// Matches the import table entry for entry, and both operations share the answer type; only the
// operation name tells them apart.
constexpr Param kSoapsgrAdicionarProgramacaoParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)}, {"IdUnidade", Ref(FieldKind::Int)},
    {"programacao", Ref(programacao)},
};
// Only simple values go in, so this operation can also be offered over HTTP. The schedule is named
// by cdProgramacao, not sent as a programacao message.
constexpr Param kSoapsgrCancelaProgramacaoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)},
    {"IdUnidade", Ref(FieldKind::Int)},
    {"cdProgramacao", Ref(FieldKind::String)},
    {"cdMotivoCancelaProg", Ref(FieldKind::String)},
    {"dsDetalhamentoCancela", Ref(FieldKind::String)},
    {"dsEmail", Ref(FieldKind::String)},
};
// No separate schedule number is passed: the record to edit has to be told by what programacao
// itself holds, such as nrProgramacao.
constexpr Param kSoapsgrEditarProgramacaoParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)}, {"IdUnidade", Ref(FieldKind::Int)},
    {"programacao", Ref(programacao)},
};
// The period is given by two DateTime values; nothing here checks that dtInicial comes before
// dtFinal, so the caller has to.
constexpr Param kSoapsgrRetornaReservasClienteParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)}, {"IdUnidade", Ref(FieldKind::Int)},
    {"dtInicial", Ref(FieldKind::DateTime)}, {"dtFinal", Ref(FieldKind::DateTime)},
};
constexpr Param kSoapAutenticarParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
};
// The trip goes in whole, with deliveries, invoices and items nested three lists deep, so the
// caller has to build the full tree before this call.
constexpr Param kSoapImportarViagemParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Viagem", Ref(Viagem)},
};
// First of four tables that differ only in the name of the Pessoa parameter. Each has to stay with
// its own operation: giving ImportarVendedor the table of another role would compile without
// complaint.
constexpr Param kSoapImportarVendedorParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Vendedor", Ref(Pessoa)},
};
constexpr Param kSoapImportarGerenteParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Gerente", Ref(Pessoa)},
};
constexpr Param kSoapImportarSupervisorParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Supervisor", Ref(Pessoa)},
};
constexpr Param kSoapImportarPromotorParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Promotor", Ref(Pessoa)},
};
constexpr Param kSoapImportarMotoristaParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Motorista", Ref(Motorista)},
};
constexpr Param kSoapGravarLogParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Texto", Ref(FieldKind::String)},
    {"Arquivo", Ref(FieldKind::String)},
};
constexpr Param kSoapImportarClienteParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Cliente", Ref(Cliente)},
};
constexpr Param kSoapImportarTransportadoraParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Transportadora", Ref(Transportadora)},
};
constexpr Param kSoapImportarProdutoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Produto", Ref(Produto)},
};
// The names viagemFechadas and viagensCanceladas differ in form, and each has to be kept as
// written. periodoHoras is an Int, so it takes whole numbers only.
constexpr Param kSoapRetornarViagemDevolucaoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},
    {"viagemFechadas", Ref(FieldKind::Boolean)},
    {"viagensCanceladas", Ref(FieldKind::Boolean)},
    {"periodoHoras", Ref(FieldKind::Int)},
};
// Anomalia is a String here, not the message type of that name. Parameters carry no flag such as
// kRequired or kNillable, unlike fields, so nothing in this table says whether IdViagem or
// Identificador may be left out.
constexpr Param kSoapCancelarViagemParams[] = {
    {"Login", Ref(FieldKind::String)}, {"Senha", Ref(FieldKind::String)},
    {"IdViagem", Ref(FieldKind::Int)}, {"Identificador", Ref(FieldKind::String)},
    {"Cnpj", Ref(FieldKind::String)},  {"Anomalia", Ref(FieldKind::String)},
};
// Has no HTTP twin, though all its values are simple. TipoRetorno is text here, while the field of
// the same name in kAnomaliaFields is an Int.
constexpr Param kSoapConsultaIndicadoresParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"IdUnidade", Ref(FieldKind::Int)},
    {"TipoRetorno", Ref(FieldKind::String)},
    {"CNPJTransportadora", Ref(FieldKind::String)},
    {"InicioPeriodo", Ref(FieldKind::DateTime)},
    {"FimPeriodo", Ref(FieldKind::DateTime)},
};
constexpr Param kSoapImportarRoteiroViagemParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Roteiro", Ref(RoteiroViagem)},
};
// Same entries as kSoapRetornarViagemDevolucaoParams; what differs is the answer, which gives
// reasons for each item as well.
constexpr Param kSoapRetornarAnomaliasParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},
    {"viagemFechadas", Ref(FieldKind::Boolean)},
    {"viagensCanceladas", Ref(FieldKind::Boolean)},
    {"periodoHoras", Ref(FieldKind::Int)},
};
// Lacks viagensCanceladas, so code shared with the returns and anomalies queries must leave that
// entry out here.
constexpr Param kSoapRetornarNFsEntreguesParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)}, {"viagemFechadas", Ref(FieldKind::Boolean)},
    {"periodoHoras", Ref(FieldKind::Int)},
};
constexpr Param kSoapRetornarStatusVeiculoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Placa", Ref(FieldKind::String)},
};
constexpr Param kSoapConsultarPlacaDisponivelParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Placa", Ref(FieldKind::String)},
};
// Takes the same Viagem type as ImportarViagem, so the types give no hint to a caller who picks
// the wrong one of the two operations.
constexpr Param kSoapImportarViagemFaturadaParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Viagem", Ref(Viagem)},
};
constexpr Param kSoapImportarViagemPlanejadaParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"ViagemPlanejada", Ref(ViagemPlanejada)},
};
// The same as kSoapCancelarViagemParams but without Cnpj.
constexpr Param kSoapCancelarViagemPlanejadaParams[] = {
    {"Login", Ref(FieldKind::String)},    {"Senha", Ref(FieldKind::String)},
    {"IdViagem", Ref(FieldKind::Int)},    {"Identificador", Ref(FieldKind::String)},
    {"Anomalia", Ref(FieldKind::String)},
};
// The third value of a row says whether a result follows: among the 27 operations only GravarLog
// has false and an empty reference, so its caller gets no result to tell whether the text was
// stored. The paired lists are taken in the form ending in 2, and types with an alias are taken
// with Ref. A new operation needs its parameter table above and a row here, and any new type an
// entry in kTypes.
constexpr Method kSoapMethods[] = {
    {"sgrImportarProgramacao", kSoapsgrImportarProgramacaoParams, true,
     Ref(sgrAdicionarProgramacaoResult)},
    {"sgrAdicionarProgramacao", kSoapsgrAdicionarProgramacaoParams, true,
     Ref(sgrAdicionarProgramacaoResult)},
    {"sgrCancelaProgramacao", kSoapsgrCancelaProgramacaoParams, true,
     Ref(sgrCancelaProgramacaoResult)},
    {"sgrEditarProgramacao", kSoapsgrEditarProgramacaoParams, true,
     Ref(sgrEditarProgramacaoResult)},
    {"sgrRetornaReservasCliente", kSoapsgrRetornaReservasClienteParams, true,
     Ref(sgrRetornaReservasClienteResult)},
    {"Autenticar", kSoapAutenticarParams, true, Ref(Retorno)},
    {"ImportarViagem", kSoapImportarViagemParams, true, Ref(Retorno)},
    {"ImportarVendedor", kSoapImportarVendedorParams, true, Ref(Retorno)},
    {"ImportarGerente", kSoapImportarGerenteParams, true, Ref(Retorno)},
    {"ImportarSupervisor", kSoapImportarSupervisorParams, true, Ref(Retorno)},
    {"ImportarPromotor", kSoapImportarPromotorParams, true, Ref(Retorno)},
    {"ImportarMotorista", kSoapImportarMotoristaParams, true, Ref(Retorno)},
    {"GravarLog", kSoapGravarLogParams, false, {}},
    {"ImportarCliente", kSoapImportarClienteParams, true, Ref(Retorno)},
    {"ImportarTransportadora", kSoapImportarTransportadoraParams, true, Ref(Retorno)},
    {"ImportarProduto", kSoapImportarProdutoParams, true, Ref(Retorno)},
    {"RetornarViagemDevolucao", kSoapRetornarViagemDevolucaoParams, true,
     Ref(ArrayOfRetornoDevolucao2)},
    {"CancelarViagem", kSoapCancelarViagemParams, true, Ref(Retorno)},
    {"ConsultaIndicadores", kSoapConsultaIndicadoresParams, true, Ref(ArrayOfIndicadores)},
    {"ImportarRoteiroViagem", kSoapImportarRoteiroViagemParams, true, Ref(Retorno)},
    {"RetornarAnomalias", kSoapRetornarAnomaliasParams, true, Ref(ArrayOfAnomalia2)},
    {"RetornarNFsEntregues", kSoapRetornarNFsEntreguesParams, true, Ref(ArrayOfNotaEntregue2)},
    {"RetornarStatusVeiculo", kSoapRetornarStatusVeiculoParams, true, Ref(StatusVeiculo)},
    {"ConsultarPlacaDisponivel", kSoapConsultarPlacaDisponivelParams, true, Ref(StatusVeiculo)},
    {"ImportarViagemFaturada", kSoapImportarViagemFaturadaParams, true, Ref(Retorno)},
    {"ImportarViagemPlanejada", kSoapImportarViagemPlanejadaParams, true, Ref(Retorno)},
    {"CancelarViagemPlanejada", kSoapCancelarViagemPlanejadaParams, true, Ref(Retorno)},
};
// In the HTTP tables every parameter is a String, since a GET or form request carries its values
// as text. IdUnidade, an Int for SOAP, becomes the text of a number: 42 is sent as the two
// characters 4 and 2. The entry names are the same as in the SOAP table.
constexpr Param kHttpsgrCancelaProgramacaoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)},
    {"IdUnidade", Ref(FieldKind::String)},
    {"cdProgramacao", Ref(FieldKind::String)},
    {"cdMotivoCancelaProg", Ref(FieldKind::String)},
    {"dsDetalhamentoCancela", Ref(FieldKind::String)},
    {"dsEmail", Ref(FieldKind::String)},
};
// dtInicial and dtFinal are text here, so the caller has to write out the dates itself; the table
// names no format.
constexpr Param kHttpsgrRetornaReservasClienteParams[] = {
    {"Login", Ref(FieldKind::String)},       {"Senha", Ref(FieldKind::String)},
    {"CNPJUnidade", Ref(FieldKind::String)}, {"IdUnidade", Ref(FieldKind::String)},
    {"dtInicial", Ref(FieldKind::String)},   {"dtFinal", Ref(FieldKind::String)},
};
constexpr Param kHttpAutenticarParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
};
constexpr Param kHttpGravarLogParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Texto", Ref(FieldKind::String)},
    {"Arquivo", Ref(FieldKind::String)},
};
// Two Booleans and an Int of the SOAP twin are text here, so a caller with typed values has to
// convert three of the six entries.
constexpr Param kHttpRetornarViagemDevolucaoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},
    {"viagemFechadas", Ref(FieldKind::String)},
    {"viagensCanceladas", Ref(FieldKind::String)},
    {"periodoHoras", Ref(FieldKind::String)},
};
// Only IdViagem differs in type from the SOAP twin; the other five entries are Strings in both.
constexpr Param kHttpCancelarViagemParams[] = {
    {"Login", Ref(FieldKind::String)},    {"Senha", Ref(FieldKind::String)},
    {"IdViagem", Ref(FieldKind::String)}, {"Identificador", Ref(FieldKind::String)},
    {"Cnpj", Ref(FieldKind::String)},     {"Anomalia", Ref(FieldKind::String)},
};
constexpr Param kHttpRetornarAnomaliasParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},
    {"viagemFechadas", Ref(FieldKind::String)},
    {"viagensCanceladas", Ref(FieldKind::String)},
    {"periodoHoras", Ref(FieldKind::String)},
};
constexpr Param kHttpRetornarNFsEntreguesParams[] = {
    {"Login", Ref(FieldKind::String)},        {"Senha", Ref(FieldKind::String)},
    {"CNPJEmissor", Ref(FieldKind::String)},  {"viagemFechadas", Ref(FieldKind::String)},
    {"periodoHoras", Ref(FieldKind::String)},
};
// Equal to the SOAP twin, whose entries are Strings already. The tables are still separate, so a
// change made for SOAP does not reach HTTP by itself.
constexpr Param kHttpRetornarStatusVeiculoParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Placa", Ref(FieldKind::String)},
};
constexpr Param kHttpConsultarPlacaDisponivelParams[] = {
    {"Login", Ref(FieldKind::String)},
    {"Senha", Ref(FieldKind::String)},
    {"Placa", Ref(FieldKind::String)},
};
constexpr Param kHttpCancelarViagemPlanejadaParams[] = {
    {"Login", Ref(FieldKind::String)},    {"Senha", Ref(FieldKind::String)},
    {"IdViagem", Ref(FieldKind::String)}, {"Identificador", Ref(FieldKind::String)},
    {"Anomalia", Ref(FieldKind::String)},
};
// The GET and the POST interface share these 11 operations, so one edit changes both. They take
// simple values only; operations that take a message such as Viagem are left to SOAP, and so is
// ConsultaIndicadores. Results are chosen to match the binding: AliasRef where the type has an
// alias, and the list without the 2 where there is a pair. A row copied from kSoapMethods
// therefore needs its result changed as well as its parameter table.
constexpr Method kHttpMethods[] = {
    {"sgrCancelaProgramacao", kHttpsgrCancelaProgramacaoParams, true,
     AliasRef(sgrCancelaProgramacaoResult)},
    {"sgrRetornaReservasCliente", kHttpsgrRetornaReservasClienteParams, true,
     AliasRef(sgrRetornaReservasClienteResult)},
    {"Autenticar", kHttpAutenticarParams, true, AliasRef(Retorno)},
    {"GravarLog", kHttpGravarLogParams, false, {}},
    {"RetornarViagemDevolucao", kHttpRetornarViagemDevolucaoParams, true,
     Ref(ArrayOfRetornoDevolucao)},
    {"CancelarViagem", kHttpCancelarViagemParams, true, AliasRef(Retorno)},
    {"RetornarAnomalias", kHttpRetornarAnomaliasParams, true, Ref(ArrayOfAnomalia)},
    {"RetornarNFsEntregues", kHttpRetornarNFsEntreguesParams, true, Ref(ArrayOfNotaEntregue)},
    {"RetornarStatusVeiculo", kHttpRetornarStatusVeiculoParams, true, AliasRef(StatusVeiculo)},
    {"ConsultarPlacaDisponivel", kHttpConsultarPlacaDisponivelParams, true,
     AliasRef(StatusVeiculo)},
    {"CancelarViagemPlanejada", kHttpCancelarViagemPlanejadaParams, true, AliasRef(Retorno)},
};

}  // namespace

// The leading slash belongs to the action template: ImportarViagem gives /ImportarViagem.
// kTripMonitoringNamespace is passed in two places; the two HTTP interfaces keep the first and
// pass kNoNamespace in the second.
constinit const Interface SiviraFullWebServiceSoap{"SiviraFullWebServiceSoap",
                                                   "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}",
                                                   kTripMonitoringNamespace,
                                                   "utf-8",
                                                   true,
                                                   kTripMonitoringNamespace,
                                                   "/%operationName%",
                                                   kDocumentStyle,
                                                   kSoapMethods};
// Passes 0 where the SOAP interface has kDocumentStyle. Because it takes kHttpMethods, a caller
// that moves here from SOAP loses 16 of the 27 operations and has to supply text for numbers,
// dates and Booleans.
constinit const Interface SiviraFullWebServiceHttpGet{"SiviraFullWebServiceHttpGet",
                                                      "{B967EE7D-5068-8102-A688-E873E4CF59D9}",
                                                      kTripMonitoringNamespace,
                                                      "utf-8",
                                                      true,
                                                      kNoNamespace,
                                                      "",
                                                      0,
                                                      kHttpMethods};
// Equal to the GET interface but for the name and the braced identifier, so a change to one of the
// two has to be repeated here if they are to stay alike.
constinit const Interface SiviraFullWebServiceHttpPost{"SiviraFullWebServiceHttpPost",
                                                       "{6C49A10C-1583-6431-6EDC-3E776CC236E0}",
                                                       kTripMonitoringNamespace,
                                                       "utf-8",
                                                       true,
                                                       kNoNamespace,
                                                       "",
                                                       0,
                                                       kHttpMethods};

namespace {

// Holds pointers, not copies; the static storage of the three interfaces makes their addresses
// constant. A new interface has to be added here too, or the unit does not list it.
constexpr const Interface* kInterfaces[] = {&SiviraFullWebServiceSoap, &SiviraFullWebServiceHttpGet,
                                            &SiviraFullWebServiceHttpPost};

// Every type of namespace ravex has an entry: 31 message types and 16 lists make 47, and the four
// types with an alias take a second one, so the table has 51 rows. Such a type uses RegTypeOnly
// and RegAlias in place of Reg, with RegTypeOnly first in each pair. The two rows need not be
// neighbours: five others stand between those of sgrRetornaReservasClienteResult. Nor does the
// order follow nesting, as ArrayOfEntrega comes long before Entrega. The compiler does not report
// a type left out.
constexpr UnitType kTypes[] = {
    RegTypeOnly(sgrRetornaReservasClienteResult),
    Reg(ReturnDataset),
    Reg(ReturnDataset2),
    Reg(ArrayOfEntrega),
    Reg(ArrayOfTable1),
    Reg(sgrRetornaReservasCliente),
    RegAlias(sgrRetornaReservasClienteResult),
    Reg(ArrayOfDestinatarioProgramacao),
    Reg(sgrAdicionarProgramacaoResult),
    RegTypeOnly(Retorno),
    RegAlias(Retorno),
    Reg(Table1),
    RegTypeOnly(sgrCancelaProgramacaoResult),
    RegAlias(sgrCancelaProgramacaoResult),
    Reg(sgrEditarProgramacaoResult),
    Reg(programacao),
    Reg(DestinatarioProgramacao),
    Reg(Viagem),
    Reg(ArrayOfAnomalia2),
    Reg(ArrayOfAnomalia),
    Reg(ArrayOfItemAnomalia),
    Reg(Anomalia),
    Reg(CoordenadaRoteiro),
    Reg(Indicadores),
    Reg(ArrayOfCoordenadaRoteiro),
    Reg(RoteiroViagem),
    Reg(ArrayOfEntregaPlanejada),
    Reg(ViagemPlanejada),
    Reg(EntregaPlanejada),
    RegTypeOnly(StatusVeiculo),
    RegAlias(StatusVeiculo),
    Reg(ItemAnomalia),
    Reg(ArrayOfNotaEntregue2),
    Reg(ArrayOfNotaEntregue),
    Reg(NotaEntregue),
    Reg(ArrayOfIndicadores),
    Reg(Pessoa),
    Reg(Motorista),
    Reg(Item),
    Reg(ArrayOfNotaFiscal),
    Reg(Entrega),
    Reg(ArrayOfItem),
    Reg(NotaFiscal),
    Reg(ArrayOfItemDevolucao),
    Reg(RetornoDevolucao),
    Reg(ItemDevolucao),
    Reg(ArrayOfRetornoDevolucao2),
    Reg(ArrayOfRetornoDevolucao),
    Reg(Cliente),
    Reg(Transportadora),
    Reg(Produto),
};

}  // namespace

// Hands over a type table, which the insurance and routing units leave empty, since these
// operations carry messages and lists. The extern declaration in Partners.h gives this const
// object external linkage; the tables behind it stay private to this file.
constinit const ContractUnit WSIntegracaoRavex{"WSIntegracaoRavex", kInterfaces, kTypes};

}  // namespace zumar::partners
