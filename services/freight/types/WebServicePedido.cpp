// Message types of the freight-management data contracts: value objects, orders, transport
// documents of the REST side. Fields stand in element order; every shape is told once and shared by
// every contract unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::MessageType;

// Namespace ObjetosDeValor

constexpr Field kClienteFields[] = {
    Fld("Area", FieldKind::String, kOptional | kNillable),
    Fld("Bairro", FieldKind::String, kOptional | kNillable),
    Fld("CEP", FieldKind::String, kOptional | kNillable),
    Fld("CPFCNPJ", FieldKind::String, kOptional | kNillable),
    Fld("Cidade", FieldKind::String, kOptional | kNillable),
    Fld("Cidades", ArrayOfanyType, kOptional | kNillable, "anyType"),
    Fld("ClassificacaoPessoaCor", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Double, kOptional),
    Fld("CodigoAtividade", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoPais", FieldKind::Int, kOptional),
    Fld("Complemento", FieldKind::String, kOptional | kNillable),
    Fld("DataCadastro", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoAtividade", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoPais", FieldKind::String, kOptional | kNillable),
    Fld("Emails", FieldKind::String, kOptional | kNillable),
    Fld("EmailsContador", FieldKind::String, kOptional | kNillable),
    Fld("EmailsContato", FieldKind::String, kOptional | kNillable),
    Fld("EmailsTransportador", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", FieldKind::String, kOptional | kNillable),
    Fld("Exportacao", FieldKind::Boolean, kOptional),
    Fld("IM", FieldKind::String, kOptional | kNillable),
    Fld("InscricaoSuframa", FieldKind::String, kOptional | kNillable),
    Fld("Latitude", FieldKind::Double, kOptional),
    Fld("Localidade", FieldKind::Int, kOptional),
    Fld("Longitude", FieldKind::Double, kOptional),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("NomeFantasia", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("NumeroDocumentoExportacao", FieldKind::String, kOptional | kNillable),
    Fld("PontoTransbordo", FieldKind::Boolean, kOptional),
    Fld("RGIE", FieldKind::String, kOptional | kNillable),
    Fld("Raio", FieldKind::Int, kOptional),
    Fld("RazaoSocial", FieldKind::String, kOptional | kNillable),
    Fld("SalvarEndereco", FieldKind::Boolean, kOptional),
    Fld("SiglaPais", FieldKind::String, kOptional | kNillable),
    Fld("StatusEmails", FieldKind::Boolean, kOptional),
    Fld("StatusEmailsContador", FieldKind::Boolean, kOptional),
    Fld("StatusEmailsContato", FieldKind::Boolean, kOptional),
    Fld("StatusEmailsTransportador", FieldKind::Boolean, kOptional),
    Fld("Subareas", ArrayOfSubareaCliente, kOptional | kNillable, "SubareaCliente"),
    Fld("Telefone1", FieldKind::String, kOptional | kNillable),
    Fld("Telefone2", FieldKind::String, kOptional | kNillable),
    Fld("Tipo", FieldKind::String, kOptional | kNillable),
    Fld("TipoArea", TipoArea, kOptional),
    Fld("UF", FieldKind::String, kOptional | kNillable),
};
// constinit makes the compiler reject this definition unless the whole descriptor can be built at
// compile time. That matters because the library registers its contract units from a priority 101
// constructor, ahead of ordinary dynamic initialisation, and a descriptor filled in at run time
// could still be blank by then. Whatever is passed here must stay a constant expression. Codigo
// above is a Double, unlike the Int codes of the other types; a double holds whole numbers exactly
// up to 2^53 (9,007,199,254,740,992), so a 14-digit code survives unchanged.
constinit const MessageType Cliente{"Cliente2", "Cliente", DataContract("ObjetosDeValor"),
                                    kClienteFields, "Cliente"};

// Fields run in ordinal order, by character code and not by dictionary: InscricaoEstadual comes
// before Inscricao_ST because 'E' (69) is lower than '_' (95). Data-contract readers expect
// elements in sequence and can pass over one that arrives out of place, so a new field goes into
// its ordinal position, not at the end. OptanteSimplesNacional is the one Boolean in these tables
// that is also nillable, which gives it a third state beside true and false; dropping the flag
// would lose it.
constexpr Field kObjetosDeValor_EmpresaFields[] = {
    Fld("ANTT", FieldKind::String, kOptional | kNillable),
    Fld("Bairro", FieldKind::String, kOptional | kNillable),
    Fld("CEP", FieldKind::String, kOptional | kNillable),
    Fld("CNAE", FieldKind::String, kOptional | kNillable),
    Fld("CNPJ", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIBGECidade", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Complemento", FieldKind::String, kOptional | kNillable),
    Fld("Contato", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoANTT", FieldKind::String, kOptional | kNillable),
    Fld("DataFinalCertificado", FieldKind::String, kOptional | kNillable),
    Fld("DataInicialCertificado", FieldKind::String, kOptional | kNillable),
    Fld("DataValidadeANTT", FieldKind::String, kOptional | kNillable),
    Fld("Email", FieldKind::String, kOptional | kNillable),
    Fld("EmailAdministrativo", FieldKind::String, kOptional | kNillable),
    Fld("EmailContador", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", FieldKind::String, kOptional | kNillable),
    Fld("Fax", FieldKind::String, kOptional | kNillable),
    Fld("InscricaoEstadual", FieldKind::String, kOptional | kNillable),
    Fld("Inscricao_ST", FieldKind::String, kOptional | kNillable),
    Fld("NomeContador", FieldKind::String, kOptional | kNillable),
    Fld("NomeFantasia", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("OptanteSimplesNacional", FieldKind::Boolean, kOptional | kNillable),
    Fld("RazaoSocial", FieldKind::String, kOptional | kNillable),
    Fld("Responsavel", FieldKind::String, kOptional | kNillable),
    Fld("SenhaCertificado", FieldKind::String, kOptional | kNillable),
    Fld("SerieCertificado", FieldKind::String, kOptional | kNillable),
    Fld("Status", FieldKind::String, kOptional | kNillable),
    Fld("StatusEmail", FieldKind::Boolean, kOptional),
    Fld("StatusEmailAdministrativo", FieldKind::Boolean, kOptional),
    Fld("StatusEmailContador", FieldKind::Boolean, kOptional),
    Fld("Suframa", FieldKind::String, kOptional | kNillable),
    Fld("Telefone", FieldKind::String, kOptional | kNillable),
    Fld("TelefoneContador", FieldKind::String, kOptional | kNillable),
    Fld("TelefoneContato", FieldKind::String, kOptional | kNillable),
    Fld("TipoInclusaoPedagioBaseCalculoICMS", TipoInclusaoPedagioBaseCalculoICMS, kOptional),
};
// This is not the company type of the transport document: DocumentoTransporte takes
// Embarcador_Pessoas_Empresa for its TransportadoraEmitente. The two are separate descriptors, so
// a field added here does not show up there.
constinit const MessageType ObjetosDeValor_Empresa{"Empresa4", "Empresa",
                                                   DataContract("ObjetosDeValor"),
                                                   kObjetosDeValor_EmpresaFields, "Empresa2"};

// Codigo may be left out but not sent as nil, while the three strings may be either. For those
// strings a missing element, a nil element and an empty element are three different messages, and
// code that fills or reads them should not fold them together unawares.
constexpr Field kObjetosDeValor_FilialFields[] = {
    Fld("CNPJ", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("NomeFantasia", FieldKind::String, kOptional | kNillable),
    Fld("RazaoSocial", FieldKind::String, kOptional | kNillable),
};
// DocumentoTransporte refers to this same object for its Filial field, so a change to these four
// fields also changes the REST transport document, although the type belongs to another namespace.
constinit const MessageType ObjetosDeValor_Filial{
    "Filial3", "Filial", DataContract("ObjetosDeValor"), kObjetosDeValor_FilialFields, "Filial"};

// Codigo and IBGE are numbers, but CodigoDocumento and CodigoIntegracao are text and keep their
// exact spelling: "0042" stays "0042", where an Int would reduce it to 42. Pais and Regiao are
// nested messages, so each can be absent, nil, or present with its own fields.
constexpr Field kLocalidadeFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("IBGE", FieldKind::Int, kOptional),
    Fld("Pais", Pais, kOptional | kNillable),
    Fld("Regiao", Regiao, kOptional | kNillable),
    Fld("SiglaUF", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Localidade{"Localidade2", "Localidade", DataContract("ObjetosDeValor"),
                                       kLocalidadeFields, "Localidade"};

// CPF is text because its eleven digits may begin with zero. It stands before Codigo since 'P'
// (80) sorts below 'o' (111). Leaving out Ativo or Excluir is not neutral: a .NET data-contract
// reader gives a missing Boolean member its default, which is false unless the contract sets
// another.
constexpr Field kObjetosDeValor_MotoristaFields[] = {
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Excluir", FieldKind::Boolean, kOptional),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
};
// WebService_Rest_Motorista below also has "Motorista" as its second string, so the namespace is
// what separates the two there. The first strings (Motorista5 and Motorista4) and the last ones
// (Motorista2 and Motorista) differ as well; keep them distinct when copying either definition.
constinit const MessageType ObjetosDeValor_Motorista{"Motorista5", "Motorista",
                                                     DataContract("ObjetosDeValor"),
                                                     kObjetosDeValor_MotoristaFields, "Motorista2"};

// Namespace WebService

constexpr Field kInformacoesAdicionaisFields[] = {
    Fld("GlobalStatus", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType InformacoesAdicionais{
    "InformacoesAdicionais2", "InformacoesAdicionais", DataContract("WebService"),
    kInformacoesAdicionaisFields, "InformacoesAdicionais"};

// TipoDT and UnidadeNegocio have exactly these two fields too, but they are not interchangeable
// with this type: each has its own type name and descriptor, and a field refers to one particular
// descriptor. A field added to one of them leaves the others as they are.
constexpr Field kMesoRegiaoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType MesoRegiao{"MesoRegiao2", "MesoRegiao", DataContract("WebService"),
                                       kMesoRegiaoFields, "MesoRegiao"};

constexpr Field kTipoDTFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TipoDT{"TipoDT2", "TipoDT", DataContract("WebService"), kTipoDTFields,
                                   "TipoDT"};

// This type is keyed by a numeric Codigo, where MesoRegiao, TipoDT and UnidadeNegocio carry a
// textual CodigoIntegracao. Code that fills those three by a common routine cannot treat this one
// the same way.
constexpr Field kTipoPercursoFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TipoPercurso{"TipoPercurso2", "TipoPercurso",
                                         DataContract("WebService"), kTipoPercursoFields,
                                         "TipoPercurso"};

constexpr Field kUnidadeNegocioFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType UnidadeNegocio{"UnidadeNegocio2", "UnidadeNegocio",
                                           DataContract("WebService"), kUnidadeNegocioFields,
                                           "UnidadeNegocio"};

// Namespace WebService.Pedido

constexpr Field kAlteracaoPedidoFields[] = {
    Fld("Companhia", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("ETA", FieldKind::String, kOptional | kNillable),
    Fld("Navio", FieldKind::String, kOptional | kNillable),
    Fld("Ordem", FieldKind::String, kOptional | kNillable),
    Fld("PesoBrutoTotal", FieldKind::Decimal, kOptional),
    Fld("PortoChegada", FieldKind::String, kOptional | kNillable),
    Fld("PortoSaida", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloIntegracaoPedido", FieldKind::Int, kOptional),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("Reserva", FieldKind::String, kOptional | kNillable),
    Fld("Resumo", FieldKind::String, kOptional | kNillable),
    Fld("Temperatura", FieldKind::String, kOptional | kNillable),
    Fld("TipoEmbarque", FieldKind::String, kOptional | kNillable),
    Fld("Vendedor", FieldKind::String, kOptional | kNillable),
};
// Destinatario, Recebedor and Remetente share the one Pessoa descriptor, so the element name alone
// tells the roles apart. DataPrevisaoEntrega and ETA are strings, which means the table imposes no
// date format and both sides must agree on one. PesoBrutoTotal is a Decimal and can be omitted but
// not nil.
constinit const MessageType AlteracaoPedido{"AlteracaoPedido2", "AlteracaoPedido",
                                            DataContract("WebService.Pedido"),
                                            kAlteracaoPedidoFields, "AlteracaoPedido"};

// Despite the plural name this describes a single record: none of its fields is an array. Situacao
// and UsoMaterial refer to types of their own, yet carry no nillable flag, as with the plain
// numbers elsewhere.
constexpr Field kFiliaisFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("NCM", FieldKind::String, kOptional | kNillable),
    Fld("Situacao", SituacaoFilial, kOptional),
    Fld("UsoMaterial", UsoMaterial, kOptional),
};
constinit const MessageType Filiais{"Filiais2", "Filiais", DataContract("WebService.Pedido"),
                                    kFiliaisFields, "Filiais"};

// Nivel is text like the other five fields, so comparing levels as they arrive gives string order,
// in which "10" comes before "2".
constexpr Field kOrganizacaoFields[] = {
    Fld("Canal", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoHierarquia", FieldKind::String, kOptional | kNillable),
    Fld("Hierarquia", FieldKind::String, kOptional | kNillable),
    Fld("Nivel", FieldKind::String, kOptional | kNillable),
    Fld("Setor", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Organizacao{"Organizacao2", "Organizacao",
                                        DataContract("WebService.Pedido"), kOrganizacaoFields,
                                        "Organizacao"};

// ProtocoloIntegracaoPedido has the same name and kind as in AlteracaoPedido, so the two values
// compare directly; change both together. The table cannot tie MotivoRejeicao to a value of
// Situacao, so a reader must cope with a rejection that brings no reason.
constexpr Field kRetornoAlteracaoPedidoFields[] = {
    Fld("MotivoRejeicao", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloIntegracaoPedido", FieldKind::Int, kOptional),
    Fld("Situacao", SituacaoAlteracaoPedido, kOptional),
};
constinit const MessageType RetornoAlteracaoPedido{
    "RetornoAlteracaoPedido2", "RetornoAlteracaoPedido", DataContract("WebService.Pedido"),
    kRetornoAlteracaoPedidoFields, "RetornoAlteracaoPedido"};

// Namespace WebService.Rest

constexpr Field kDocumentoTransporteFields[] = {
    Fld("DataCriacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("DataInicioCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DataTerminoCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("DocumentoGlobalizado", FieldKind::Boolean, kOptional),
    Fld("ExternalID1", FieldKind::String, kOptional | kNillable),
    Fld("ExternalID2", FieldKind::String, kOptional | kNillable),
    Fld("Filial", ObjetosDeValor_Filial, kOptional | kNillable),
    Fld("InformacoesAdicionais", InformacoesAdicionais, kOptional | kNillable),
    Fld("Lacres", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("Motoristas", WebService_Rest_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("Pedido", WebService_Rest_Unilever_ArrayOfPedido, kOptional | kNillable, "Pedido"),
    Fld("TipoCargaEmbarcador", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("TipoDT", TipoDT, kOptional | kNillable),
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("TransportadoraEmitente", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("UnidadeNegocio", UnidadeNegocio, kOptional | kNillable),
    Fld("Veiculo", WebService_Rest_Veiculo, kOptional | kNillable),
};
// Pedido is an array in spite of its singular name, and its items are called Pedido too, so the
// element nests inside one of the same name. Lacres, Motoristas and Pedido pass an item name as
// the extra argument; the single nested messages do not.
constinit const MessageType DocumentoTransporte{"DocumentoTransporte2", "DocumentoTransporte",
                                                DataContract("WebService.Rest"),
                                                kDocumentoTransporteFields, "DocumentoTransporte"};

// Only two of the fields of ObjetosDeValor_Motorista exist here. Ativo, Codigo and Excluir have no
// place in a transport document's driver.
constexpr Field kWebService_Rest_MotoristaFields[] = {
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType WebService_Rest_Motorista{
    "Motorista4", "Motorista", DataContract("WebService.Rest"), kWebService_Rest_MotoristaFields,
    "Motorista"};

constexpr Field kWebService_Rest_VeiculoFields[] = {
    Fld("Placa", FieldKind::String, kOptional | kNillable),
    Fld("Reboques", WebService_Rest_ArrayOfVeiculo, kOptional | kNillable, "Veiculo"),
};
// DocumentoTransporte refers to this object before this point. That works because the header
// declares it and a field table needs only its address, not its contents; the same holds for
// Reboques, whose array type is not defined here.
constinit const MessageType WebService_Rest_Veiculo{"Veiculo3", "Veiculo",
                                                    DataContract("WebService.Rest"),
                                                    kWebService_Rest_VeiculoFields, "Veiculo"};

// Namespace WebService.Rest.Unilever

constexpr Field kWebService_Rest_Unilever_PedidoFields[] = {
    Fld("ProtocoloPedido", FieldKind::String, kOptional | kNillable),
    Fld("Stage", ArrayOfStage, kOptional | kNillable, "Stage"),
    Fld("TipoPercurso", TipoPercurso, kOptional | kNillable),
};
// ProtocoloPedido is a string, whereas ProtocoloIntegracaoPedido in the order-change messages is
// an Int. Matching one to the other needs a conversion, and "007" and "7" would then become equal.
constinit const MessageType WebService_Rest_Unilever_Pedido{
    "Pedido5", "Pedido", DataContract("WebService.Rest.Unilever"),
    kWebService_Rest_Unilever_PedidoFields, "Pedido"};

// TipoPercurso here has the type Vazio and no nillable flag, while the field of the same name in
// WebService_Rest_Unilever_Pedido is the nillable message TipoPercurso. The shared name does not
// make the values exchangeable.
constexpr Field kStageFields[] = {
    Fld("Agrupamento", FieldKind::String, kOptional | kNillable),
    Fld("CanalEntrega", CanalEntrega, kOptional | kNillable),
    Fld("CanalVenda", CanalVenda, kOptional | kNillable),
    Fld("Distancia", FieldKind::Decimal, kOptional),
    Fld("Expedidor", Cliente, kOptional | kNillable),
    Fld("ModeloVeicular", ModeloVeicular, kOptional | kNillable),
    Fld("NaoPossuiValePedagio", FieldKind::Boolean, kOptional),
    Fld("NumeroStage", FieldKind::String, kOptional | kNillable),
    Fld("NumeroVeiculo", FieldKind::Int, kOptional),
    Fld("OrdemEntrega", FieldKind::Int, kOptional),
    Fld("Recebedor", Cliente, kOptional | kNillable),
    Fld("RelevanciaCusto", FieldKind::Boolean, kOptional),
    Fld("TipoModal", TipoModal, kOptional),
    Fld("TipoPercurso", Vazio, kOptional),
};
// Expedidor and Recebedor both use the Cliente descriptor, which belongs to ObjetosDeValor, so
// their inner elements follow that contract's namespace and not this one. Recebedor is a Pessoa in
// AlteracaoPedido, so a recipient has to be mapped field by field between the two messages.
constinit const MessageType Stage{"Stage2", "Stage", DataContract("WebService.Rest.Unilever"),
                                  kStageFields, "Stage"};

}  // namespace zumar::freight
