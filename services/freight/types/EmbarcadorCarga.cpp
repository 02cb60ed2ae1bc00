// Message types of the freight-management data contracts: cargo, vehicles, drivers, ports and
// voyages. Fields stand in element order; every shape is told once and shared by every contract
// unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::MessageType;

// Namespace Embarcador.Carga

constexpr Field kAgrupamentoCargaFields[] = {
    Fld("ProtocoloCargaAgrupadora", FieldKind::Int, kOptional),
    Fld("ProtocoloCargasAgrupadas", ArrayOfint, kOptional | kNillable, "int"),
};
// constinit makes the compiler reject this descriptor unless it can be initialized at compile
// time, so code that runs during static initialization can refer to it whatever order the
// translation units start in. The field array has to stand above it because the initializer names
// it. No element count is passed, so a new row needs no second edit here.
constinit const MessageType AgrupamentoCarga{"AgrupamentoCarga2", "AgrupamentoCarga",
                                             DataContract("Embarcador.Carga"),
                                             kAgrupamentoCargaFields, "AgrupamentoCarga"};

// Strings carry both flags: the element may be left out, or sent and marked nil. Arquivo is typed
// as plain text, not as a binary kind, so the table itself says nothing about how the content is
// encoded.
constexpr Field kAnexoFields[] = {
    Fld("Arquivo", FieldKind::String, kOptional | kNillable),
    Fld("Extensao", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
};
// The second string and the namespace give the contract name, while the first and last strings are
// labels of their own and may differ from it, as Anexo2 does. They are all string literals, so two
// swapped arguments are easy to miss.
constinit const MessageType Anexo{"Anexo2", "Anexo", DataContract("Embarcador.Carga"), kAnexoFields,
                                  "Anexo"};

// The CNPJ members are text because a CNPJ has 14 characters, more than a 32-bit integer can hold,
// and its leading zeros must survive.
constexpr Field kAverbacaoFields[] = {
    Fld("CNPJResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("CNPJSeguradora", FieldKind::String, kOptional | kNillable),
    Fld("NomeSeguradora", FieldKind::String, kOptional | kNillable),
    Fld("NumeroApolice", FieldKind::String, kOptional | kNillable),
    Fld("NumeroAverbacao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Averbacao{"Averbacao2", "Averbacao", DataContract("Embarcador.Carga"),
                                      kAverbacaoFields, "Averbacao"};

// Two shapes called BlocoCarregamento live in this one C++ namespace, so the identifiers carry
// their contract namespace as a prefix. This one holds CodigoIntegracao and Descricao; the
// MontagemCarga one holds Bloco and Codigo, so they cannot stand in for each other.
constexpr Field kEmbarcador_Carga_BlocoCarregamentoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// The contract name is the same as in the MontagemCarga shape, so in XML only the namespace tells
// the two apart. The labels differ as well: BlocoCarregamento4 and BlocoCarregamento2 here,
// BlocoCarregamento3 and BlocoCarregamento there.
constinit const MessageType Embarcador_Carga_BlocoCarregamento{
    "BlocoCarregamento4", "BlocoCarregamento", DataContract("Embarcador.Carga"),
    kEmbarcador_Carga_BlocoCarregamentoFields, "BlocoCarregamento2"};

// The decimals carry kOptional alone, so a missing amount is expressed by leaving the element out,
// not by nil. The rows record type and presence only: nothing here ties Valor to Quantidade times
// ValorUnitario, so code that fills the message has to keep such figures consistent.
constexpr Field kCargaPedidoProdutoFields[] = {
    Fld("NumeroLotePedidoProdutoLote", FieldKind::String, kOptional | kNillable),
    Fld("PesoTotalEmbalagem", FieldKind::Decimal, kOptional),
    Fld("PesoUnitario", FieldKind::Decimal, kOptional),
    Fld("Produto", FieldKind::String, kOptional | kNillable),
    Fld("Quantidade", FieldKind::Decimal, kOptional),
    Fld("QuantidadePlanejada", FieldKind::Decimal, kOptional),
    Fld("Valor", FieldKind::Decimal, kOptional),
    Fld("ValorUnitario", FieldKind::Decimal, kOptional),
};
constinit const MessageType CargaPedidoProduto{"CargaPedidoProduto2", "CargaPedidoProduto",
                                               DataContract("Embarcador.Carga"),
                                               kCargaPedidoProdutoFields, "CargaPedidoProduto"};

// Embarcador_Carga_Motorista is used here well before its definition further down. That works
// because it has already been declared and a constant expression may take the address of such an
// object; reading its contents at this point would not compile. The extra last argument on array
// rows repeats the item name that follows ArrayOf, as in ArrayOfint with "int".
constexpr Field kEmbarcador_Carga_CarregamentoFields[] = {
    Fld("BlocosPedidosCarregamento", ArrayOfBlocosPedidosCarregamento, kOptional | kNillable,
        "BlocosPedidosCarregamento"),
    Fld("CodigoIntegracaoFilial", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracaoTipoCarga", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracaoTipoOperacao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoModeloVeicular", FieldKind::String, kOptional | kNillable),
    Fld("Motorista", Embarcador_Carga_Motorista, kOptional | kNillable),
    Fld("NumeroCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarregamento", FieldKind::Int, kOptional),
    Fld("ProtocoloIntegracaoCarga", FieldKind::Int, kOptional),
    Fld("ProtocoloPreCarga", FieldKind::String, kOptional | kNillable),
    Fld("ProtocolosPedidos", ArrayOfint, kOptional | kNillable, "int"),
    Fld("Reboque1", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
// Veiculo and Reboque1 share the Embarcador_Frota_Veiculo shape, so an edit to that shape reaches
// both elements. The protocol members are not uniform: ProtocoloCarregamento is an Int,
// ProtocolosPedidos a list of int and ProtocoloPreCarga text, so a value moved from the last to
// the others has to be parsed first.
constinit const MessageType Embarcador_Carga_Carregamento{
    "Carregamento3", "Carregamento", DataContract("Embarcador.Carga"),
    kEmbarcador_Carga_CarregamentoFields, "Carregamento2"};

// Drivers travel as a list here, whereas Embarcador_Carga_Carregamento has room for a single
// Motorista. The list wraps the same driver contract, and its items are named Motorista although
// the outer element is Motoristas.
constexpr Field kCarregamentoPreCargaFields[] = {
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NumeroPreCarga", FieldKind::String, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
constinit const MessageType CarregamentoPreCarga{
    "CarregamentoPreCarga2", "CarregamentoPreCarga", DataContract("Embarcador.Carga"),
    kCarregamentoPreCargaFields, "CarregamentoPreCarga"};

// CentroCusto has the same two rows as several other shapes in this namespace, such as
// FaixaTemperatura and TipoDetalhe. They stay separate because each descriptor carries its own
// contract name, which one shared descriptor could not do.
constexpr Field kCentroCustoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CentroCusto{"CentroCusto2", "CentroCusto",
                                        DataContract("Embarcador.Carga"), kCentroCustoFields,
                                        "CentroCusto"};

// Numeric types are not uniform between related shapes. Tara is an Int here but a Decimal in
// TipoContainer, so a tare of 2200.5 fits there and has no exact form here. CodigoIntegracao is
// also an Int in this shape, while Doca and CentroCusto declare it as text.
constexpr Field kContainerFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("DencidadeProduto", FieldKind::Decimal, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("Lacre1", FieldKind::String, kOptional | kNillable),
    Fld("Lacre2", FieldKind::String, kOptional | kNillable),
    Fld("Lacre3", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("Tara", FieldKind::Int, kOptional),
    Fld("TipoContainer", TipoContainer, kOptional | kNillable),
    Fld("TipoPropriedade", TipoPropriedadeContainer, kOptional),
    Fld("Volume", FieldKind::Decimal, kOptional),
};
constinit const MessageType Container{"Container2", "Container", DataContract("Embarcador.Carga"),
                                      kContainerFields, "Container"};

// The rows are all nested messages, so this shape has no scalar data of its own. Each may be
// absent or nil, and code that reads one has to check for that before going into, say, the
// CodigoIntegracao inside TipoOperacao.
constexpr Field kDistribuicaoFields[] = {
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("TransportadorDistribuidor", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
constinit const MessageType Distribuicao{"Distribuicao2", "Distribuicao",
                                         DataContract("Embarcador.Carga"), kDistribuicaoFields,
                                         "Distribuicao"};

// Coluna and Piso are nillable integers, unlike Codigo. They can be absent, nil or a number, which
// keeps 0 usable as a real position instead of a marker for "not set". Dropping kNillable would
// remove the explicit nil form.
constexpr Field kDivisaoCapacidadeModeloVeicularFields[] = {
    Fld("Capacidade", FieldKind::Decimal, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Coluna", FieldKind::Int, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Piso", FieldKind::Int, kOptional | kNillable),
    Fld("UnidadeDeMedida", UnidadeDeMedida, kOptional | kNillable),
};
// ModeloVeicular reaches this shape through ArrayOfDivisaoCapacidadeModeloVeicular and repeats the
// contract name as the item name, so a rename here has to be matched in that row.
constinit const MessageType DivisaoCapacidadeModeloVeicular{
    "DivisaoCapacidadeModeloVeicular2", "DivisaoCapacidadeModeloVeicular",
    DataContract("Embarcador.Carga"), kDivisaoCapacidadeModeloVeicularFields,
    "DivisaoCapacidadeModeloVeicular"};

// Even with a single member this is a full message: the code sits in a CodigoIntegracao element
// nested inside the parent's element, not directly as its text.
constexpr Field kDocaFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Doca{"Doca2", "Doca", DataContract("Embarcador.Carga"), kDocaFields,
                                 "Doca"};

// The creation date is declared as a String, so the table enforces no date format, and a malformed
// value would still match the declared type. EDI is text inside XML, so characters such as & and <
// in it have to be escaped when the message is written.
constexpr Field kEDINotfisFields[] = {
    Fld("DataCriacaoEDI", FieldKind::String, kOptional | kNillable),
    Fld("EDI", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
constinit const MessageType EDINotfis{"EDINotfis2", "EDINotfis", DataContract("Embarcador.Carga"),
                                      kEDINotfisFields, "EDINotfis"};

// CodigoIntegracao is text here, so a code such as 007 keeps its zeros and letters are allowed.
constexpr Field kEmpresaResponsavelFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType EmpresaResponsavel{"EmpresaResponsavel2", "EmpresaResponsavel",
                                               DataContract("Embarcador.Carga"),
                                               kEmpresaResponsavelFields, "EmpresaResponsavel"};

constexpr Field kFaixaTemperaturaFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType FaixaTemperatura{"FaixaTemperatura2", "FaixaTemperatura",
                                             DataContract("Embarcador.Carga"),
                                             kFaixaTemperaturaFields, "FaixaTemperatura"};

// An absent Aprovadores, a nil one and a present list with no items are three different forms in
// XML, and code that reads the list should be ready for each. CPFOperador is text because a CPF
// has 11 digits, too many for a 32-bit integer, and may begin with zero.
constexpr Field kFreteNegociadoFields[] = {
    Fld("Aprovadores", ArrayOfFreteNegociadoAprovador, kOptional | kNillable,
        "FreteNegociadoAprovador"),
    Fld("CPFOperador", FieldKind::String, kOptional | kNillable),
    Fld("NomeOperador", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType FreteNegociado{"FreteNegociado2", "FreteNegociado",
                                           DataContract("Embarcador.Carga"), kFreteNegociadoFields,
                                           "FreteNegociado"};

constexpr Field kFreteNegociadoAprovadorFields[] = {
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType FreteNegociadoAprovador{
    "FreteNegociadoAprovador2", "FreteNegociadoAprovador", DataContract("Embarcador.Carga"),
    kFreteNegociadoAprovadorFields, "FreteNegociadoAprovador"};

// The rows are sorted by character code, not alphabetically without regard to case. CNPJ and CPF
// come before CodigoIntegracao because capital N and P rank below lowercase o; a case-blind sort
// would put CodigoIntegracao between them. A new row has to follow the same rule to keep the
// element order.
constexpr Field kFuncionarioFields[] = {
    Fld("CNPJ", FieldKind::String, kOptional | kNillable),
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Email", FieldKind::String, kOptional | kNillable),
    Fld("Login", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("PerfilAcesso", PerfilAcesso, kOptional | kNillable),
    Fld("RG", FieldKind::String, kOptional | kNillable),
    Fld("Telefone", FieldKind::String, kOptional | kNillable),
    Fld("TipoComercial", TipoComercial, kOptional),
};
// PerfilAcesso may be nil but TipoComercial may not, so the absence of a TipoComercial value can
// be shown only by leaving the element out.
constinit const MessageType Funcionario{"Funcionario2", "Funcionario",
                                        DataContract("Embarcador.Carga"), kFuncionarioFields,
                                        "Funcionario"};

// The quoted name and the C++ descriptor are independent: the element is TipoModeloVeicular while
// its type is TipoModeloVeicularCarga, and DivisaoCapacidade holds items named
// DivisaoCapacidadeModeloVeicular. Renaming a C++ identifier leaves the XML alone, but changing a
// quoted name changes the message.
constexpr Field kModeloVeicularFields[] = {
    Fld("CodigoAgrupamentoCarga", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoInterno", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("DivisaoCapacidade", ArrayOfDivisaoCapacidadeModeloVeicular, kOptional | kNillable,
        "DivisaoCapacidadeModeloVeicular"),
    Fld("QuantidadeExtraExcedenteTolerado", FieldKind::Decimal, kOptional),
    Fld("TipoModeloVeicular", TipoModeloVeicularCarga, kOptional),
};
constinit const MessageType ModeloVeicular{"ModeloVeicular2", "ModeloVeicular",
                                           DataContract("Embarcador.Carga"), kModeloVeicularFields,
                                           "ModeloVeicular"};

// Ativo is a nillable Boolean, so "unknown" can be told from false. The date members are strings,
// which leaves their format to the code that fills them. Bank details occur twice, once as a
// single DadosBancarios and once as a list, and nothing in the table keeps the two in step.
// tipoMotorista comes last because a lowercase t sorts after the capitals.
constexpr Field kEmbarcador_Carga_MotoristaFields[] = {
    Fld("Ativo", FieldKind::Boolean, kOptional | kNillable),
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("CategoriaCNH", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("DadosBancarios", DadosBancarios, kOptional | kNillable),
    Fld("DataAdmissao", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoRG", FieldKind::String, kOptional | kNillable),
    Fld("DataHabilitacao", FieldKind::String, kOptional | kNillable),
    Fld("DataNascimento", FieldKind::String, kOptional | kNillable),
    Fld("DataSuspensaoFim", FieldKind::String, kOptional | kNillable),
    Fld("DataSuspensaoInicio", FieldKind::String, kOptional | kNillable),
    Fld("DataValidadeGR", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimentoHabilitacao", FieldKind::String, kOptional | kNillable),
    Fld("Email", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", Endereco, kOptional | kNillable),
    Fld("Escolaridade", Escolaridade, kOptional | kNillable),
    Fld("EstadoCivil", EstadoCivil, kOptional | kNillable),
    Fld("EstadoRG", FieldKind::String, kOptional | kNillable),
    Fld("ListaContatos", ArrayOfMotoristaContato, kOptional | kNillable, "MotoristaContato"),
    Fld("ListaDadosBancarios", ArrayOfDadosBancarios, kOptional | kNillable, "DadosBancarios"),
    Fld("MotivoBloqueio", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCartao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroHabilitacao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPISPASEP", FieldKind::String, kOptional | kNillable),
    Fld("OrgaoEmissorRG", OrgaoEmissorRG, kOptional | kNillable),
    Fld("RG", FieldKind::String, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("tipoMotorista", TipoMotorista, kOptional),
};
// Both the single Motorista in Embarcador_Carga_Carregamento and the list in CarregamentoPreCarga
// depend on this contract, so a row added above appears in both messages. The labels Motorista6
// and Motorista3 differ from the contract name Motorista, which is the one that goes with the
// namespace.
constinit const MessageType Embarcador_Carga_Motorista{
    "Motorista6", "Motorista", DataContract("Embarcador.Carga"), kEmbarcador_Carga_MotoristaFields,
    "Motorista3"};

// TipoParentesco is the one row without kNillable: a contact whose relationship is not known has
// to omit the element, while the text members may also be sent as nil.
constexpr Field kMotoristaContatoFields[] = {
    Fld("CPF", FieldKind::String, kOptional | kNillable),
    Fld("DataNascimento", FieldKind::String, kOptional | kNillable),
    Fld("Email", FieldKind::String, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("Telefone", FieldKind::String, kOptional | kNillable),
    Fld("TipoParentesco", TipoParentesco, kOptional),
};
constinit const MessageType MotoristaContato{"MotoristaContato2", "MotoristaContato",
                                             DataContract("Embarcador.Carga"),
                                             kMotoristaContatoFields, "MotoristaContato"};

// Character-code order matters here too: CodigoIMO and CodigoIRIN precede CodigoIntegracao because
// capital M and R rank below lowercase n. Ignoring case would move CodigoIntegracao between them.
constexpr Field kNavioFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoEmbarcacao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIMO", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIRIN", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("TipoEmbarcacao", TipoEmbarcacao, kOptional),
};
constinit const MessageType Navio{"Navio2", "Navio", DataContract("Embarcador.Carga"), kNavioFields,
                                  "Navio"};

// Of the two lead-time integers, DiasAntesDoPodParaEnvioDaDocumentacao may be nil and
// QuantidadeHorasFaturamentoAutomatico may not, so "no value" needs different handling for each.
// Localidade reuses the Endereco shape under another element name.
constexpr Field kPortoFields[] = {
    Fld("AtivarDespachanteComoConsignatario", FieldKind::Boolean, kOptional),
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIATA", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("CodigoMercante", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("DiasAntesDoPodParaEnvioDaDocumentacao", FieldKind::Int, kOptional | kNillable),
    Fld("Empresa", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("Localidade", Endereco, kOptional | kNillable),
    Fld("QuantidadeHorasFaturamentoAutomatico", FieldKind::Int, kOptional),
};
// Schedule, TerminalPorto, Transbordo and Viagem all nest this descriptor, so a change to its rows
// alters each of those messages.
constinit const MessageType Porto{"Porto2", "Porto", DataContract("Embarcador.Carga"), kPortoFields,
                                  "Porto"};

// Unlike the look-alike pairs of code and description, this one types CodigoIntegracao as an Int:
// it cannot be nil, cannot hold letters, and 007 would be the same value as 7.
constexpr Field kPropostaComercialFields[] = {
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType PropostaComercial{"PropostaComercial2", "PropostaComercial",
                                              DataContract("Embarcador.Carga"),
                                              kPropostaComercialFields, "PropostaComercial"};

// A schedule can name a port twice, directly in PortoAtracacao and again in the Porto inside
// TerminalAtracacao. The table does not require them to agree, so code that fills one should fill
// the other from the same source.
constexpr Field kScheduleFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("DataDeadLine", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoChegadaNavio", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoSaidaNavio", FieldKind::String, kOptional | kNillable),
    Fld("ETAConfirmado", FieldKind::Boolean, kOptional),
    Fld("ETSConfirmado", FieldKind::Boolean, kOptional),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("PortoAtracacao", Porto, kOptional | kNillable),
    Fld("TerminalAtracacao", TerminalPorto, kOptional | kNillable),
};
constinit const MessageType Schedule{"Schedule2", "Schedule", DataContract("Embarcador.Carga"),
                                     kScheduleFields, "Schedule"};

// The terminal points to its port, and Porto has no row naming TerminalPorto in return, so the
// link is direct in one direction only. Terminal is a nested Pessoa, not a name or a code.
constexpr Field kTerminalPortoFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("CodigoMercante", FieldKind::String, kOptional | kNillable),
    Fld("CodigoObservacaoContribuinte", FieldKind::String, kOptional | kNillable),
    Fld("CodigoTerminal", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("Porto", Porto, kOptional | kNillable),
    Fld("QuantidadeDiasEnvioDocumentacao", FieldKind::Int, kOptional),
    Fld("Terminal", Pessoa, kOptional | kNillable),
};
constinit const MessageType TerminalPorto{"TerminalPorto2", "TerminalPorto",
                                          DataContract("Embarcador.Carga"), kTerminalPortoFields,
                                          "TerminalPorto"};

// For a list of plain text the item name is the type name "string", as it is "int" for the
// protocol lists. The ONU members are text, including SequenciaONU, so none of them can be treated
// as a number without parsing.
constexpr Field kTipoCargaEmbarcadorFields[] = {
    Fld("CNPJsDoTipoCargaNoEmbarcador", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("ClasseONU", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoPSNONU", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoONU", FieldKind::String, kOptional | kNillable),
    Fld("SequenciaONU", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TipoCargaEmbarcador{"TipoCargaEmbarcador2", "TipoCargaEmbarcador",
                                                DataContract("Embarcador.Carga"),
                                                kTipoCargaEmbarcadorFields, "TipoCargaEmbarcador"};

// FFE and TEU are text although the weights and the volume beside them are decimals, so arithmetic
// on them needs a conversion that can fail. PesoLiquido also exists in Container, which nests this
// shape, and the two values are independent.
constexpr Field kTipoContainerFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("FFE", FieldKind::String, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("MetrosCubicos", FieldKind::Decimal, kOptional),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("PesoMaximo", FieldKind::Decimal, kOptional),
    Fld("TEU", FieldKind::String, kOptional | kNillable),
    Fld("Tara", FieldKind::Decimal, kOptional),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
constinit const MessageType TipoContainer{"TipoContainer2", "TipoContainer",
                                          DataContract("Embarcador.Carga"), kTipoContainerFields,
                                          "TipoContainer"};

// The flags on both rows allow this message to arrive with no content at all, so a present
// TipoDetalhe element does not guarantee a code.
constexpr Field kTipoDetalheFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TipoDetalhe{"TipoDetalhe2", "TipoDetalhe",
                                        DataContract("Embarcador.Carga"), kTipoDetalheFields,
                                        "TipoDetalhe"};

// Two rows share ArrayOfstring and the item name "string", so only the outer element tells the
// operation's own CNPJs from the recipients that are not authorized. Mixing up the two names would
// still compile and would reverse the meaning of the list.
constexpr Field kTipoOperacaoFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("BloquearEmissaoDeEntidadeSemCadastro", FieldKind::Boolean, kOptional),
    Fld("BloquearEmissaoDosDestinatario", FieldKind::Boolean, kOptional),
    Fld("CNPJsDaOperacao", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("CNPJsDestinatariosNaoAutorizados", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("ModalPropostaMultimodal", ModalPropostaMultimodal, kOptional),
    Fld("TipoCobrancaMultimodal", TipoCobrancaMultimodal, kOptional),
    Fld("TipoPropostaMultimodal", TipoPropostaMultimodal, kOptional),
    Fld("TipoServicoMultimodal", TipoServicoMultimodal, kOptional),
};
constinit const MessageType TipoOperacao{"TipoOperacao2", "TipoOperacao",
                                         DataContract("Embarcador.Carga"), kTipoOperacaoFields,
                                         "TipoOperacao"};

// Navio, Porto and Terminal stand beside a Viagem that can carry its own ship, port and terminal,
// so the same fact may appear at two levels. The deepest path shown runs from Viagem to Schedules,
// then a Schedule, its TerminalAtracacao and that terminal's Porto. Sequencia is an explicit
// number, and the table does not keep it unique.
constexpr Field kTransbordoFields[] = {
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("Navio", Navio, kOptional | kNillable),
    Fld("Porto", Porto, kOptional | kNillable),
    Fld("Sequencia", FieldKind::Int, kOptional),
    Fld("Terminal", TerminalPorto, kOptional | kNillable),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
constinit const MessageType Transbordo{
    "Transbordo2", "Transbordo", DataContract("Embarcador.Carga"), kTransbordoFields, "Transbordo"};

// The UnidadeMedida row uses the prefixed Dominio_Enumeradores_UnidadeMedida, not this
// UnidadeDeMedida message. The two names differ by a single "De", so take care when editing.
constexpr Field kUnidadeDeMedidaFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("UnidadeMedida", Dominio_Enumeradores_UnidadeMedida, kOptional),
};
constinit const MessageType UnidadeDeMedida{"UnidadeDeMedida2", "UnidadeDeMedida",
                                            DataContract("Embarcador.Carga"),
                                            kUnidadeDeMedidaFields, "UnidadeDeMedida"};

// The dates, confirmation flags, PortoAtracacao and TerminalAtracacao repeat rows of Schedule, so
// a voyage can hold one set for itself and another in each entry of Schedules. Nothing here says
// which set wins when they differ. As in Schedule, the dates are text and the ETA and ETS flags
// cannot be nil.
constexpr Field kViagemFields[] = {
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("DataDeadLine", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoChegadaNavio", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoSaidaNavio", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Direcao", DirecaoViagemMultimodal, kOptional),
    Fld("ETAConfirmado", FieldKind::Boolean, kOptional),
    Fld("ETSConfirmado", FieldKind::Boolean, kOptional),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("Navio", Navio, kOptional | kNillable),
    Fld("NumeroViagem", FieldKind::Int, kOptional),
    Fld("PortoAtracacao", Porto, kOptional | kNillable),
    Fld("Schedules", ArrayOfSchedule, kOptional | kNillable, "Schedule"),
    Fld("TerminalAtracacao", TerminalPorto, kOptional | kNillable),
};
// Transbordo refers to this object before the point where it is defined, so its earlier
// declaration and this definition must keep the same name, type and namespace.
constinit const MessageType Viagem{"Viagem2", "Viagem", DataContract("Embarcador.Carga"),
                                   kViagemFields, "Viagem"};

// Namespace Embarcador.Carga.MontagemCarga

constexpr Field kEmbarcador_Carga_MontagemCarga_BlocoCarregamentoFields[] = {
    Fld("Bloco", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
};
// Only the namespace argument keeps this contract apart from the other BlocoCarregamento in XML.
// With DataContract("Embarcador.Carga") copied here, two different sets of rows would claim the
// same qualified name.
constinit const MessageType Embarcador_Carga_MontagemCarga_BlocoCarregamento{
    "BlocoCarregamento3", "BlocoCarregamento", DataContract("Embarcador.Carga.MontagemCarga"),
    kEmbarcador_Carga_MontagemCarga_BlocoCarregamentoFields, "BlocoCarregamento"};

}  // namespace zumar::freight
