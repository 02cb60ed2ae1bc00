// Message types of the freight-management data contracts: parties, places, branches, fleet,
// accounting, tax and freight details. Fields stand in element order; every shape is told once and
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

// Namespace Embarcador.ConfiguracaoContabil

constexpr Field kEmbarcador_ConfiguracaoContabil_CentroResultadoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
// Two shapes share the contract name CentroResultado, this one under
// Embarcador.ConfiguracaoContabil and one under Embarcador.Financeiro, so the name alone does not
// identify a type; name and namespace must go together. The first and last strings also keep them
// apart: CentroResultado4 and CentroResultado2 here, CentroResultado3 and CentroResultado there.
// Swapping the strings would pair a decimal Valor with the contract that expects an Int Codigo.
constinit const MessageType Embarcador_ConfiguracaoContabil_CentroResultado{
    "CentroResultado4", "CentroResultado", DataContract("Embarcador.ConfiguracaoContabil"),
    kEmbarcador_ConfiguracaoContabil_CentroResultadoFields, "CentroResultado2"};

// Strings carry both flags, joined with |, because they may be left out altogether or be present
// as nil. Dropping one bit narrows what the contract admits, so a reader has to cope with both
// cases.
constexpr Field kContaContabilFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
};
// constinit makes the compiler reject this definition unless it can be initialized at compile
// time. The descriptor therefore exists before any dynamic initializer runs, and other units may
// refer to it without depending on start-up order. The same holds for every descriptor below.
constinit const MessageType ContaContabil{"ContaContabil2", "ContaContabil",
                                          DataContract("Embarcador.ConfiguracaoContabil"),
                                          kContaContabilFields, "ContaContabil"};

// Namespace Embarcador.Documentos

constexpr Field kDocumentacaoFields[] = {
    Fld("CPFOperadorCarga", FieldKind::String, kOptional | kNillable),
    Fld("CargaIMO", FieldKind::Boolean, kOptional),
    Fld("DataGeracao", FieldKind::String, kOptional | kNillable),
    Fld("EmailOperadorCarga", FieldKind::String, kOptional | kNillable),
    Fld("EmailOperadorTrakingDocumentacao", FieldKind::String, kOptional | kNillable),
    Fld("NomeOperadorCarga", FieldKind::String, kOptional | kNillable),
    Fld("PortoDestino", Porto, kOptional | kNillable),
    Fld("PortoOrigem", Porto, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Long, kOptional),
    Fld("SituacaoTrackingDocumentacao", SituacaoTrackingDocumentacao, kOptional),
    Fld("TipoIMO", TipoIMO, kOptional),
    Fld("TipoTrackingDocumentacao", TipoTrackingDocumentacao, kOptional),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
// SituacaoTrackingDocumentacao, TipoIMO and TipoTrackingDocumentacao name a type yet carry
// kOptional alone, so they may be missing but not nil, whereas Porto and Viagem may be either.
// DataGeracao is declared as String, not DateTime, so its text reaches the caller without a date
// format being fixed by this table. PortoDestino and PortoOrigem share the one type Porto and
// differ only by element name.
constinit const MessageType Documentacao{"Documentacao2", "Documentacao",
                                         DataContract("Embarcador.Documentos"), kDocumentacaoFields,
                                         "Documentacao"};

// Despite the plural message name this holds a single Long, not a list: the row has no fourth
// argument, which list rows such as Anexos in Veiculo use for the item name.
constexpr Field kEmbarcador_Documentos_ProtocolosFields[] = {
    Fld("Protocolo", FieldKind::Long, kOptional),
};
// Here the first string ends in 3 while the last has no number. The numbers are not derived from
// each other, so copy them as they stand when moving or cloning a descriptor.
constinit const MessageType Embarcador_Documentos_Protocolos{
    "Protocolos3", "Protocolos", DataContract("Embarcador.Documentos"),
    kEmbarcador_Documentos_ProtocolosFields, "Protocolos"};

// Namespace Embarcador.Escrituracao

constexpr Field kRetornoIntegracaoPagamentoFields[] = {
    Fld("MensagemRetorno", FieldKind::String, kOptional | kNillable),
    Fld("ProcessadoSucesso", FieldKind::Boolean, kOptional),
    Fld("ProtolocoIntegracao", FieldKind::Int, kOptional),
};
// Since ProcessadoSucesso is optional, a reply without it is a different case from one that sends
// false, and code that reads it must choose how to treat the gap. ProtocoloIntegracao is an Int,
// so it tops out at 2,147,483,647, while Protocolo in Documentacao and Protocolos is a Long; do
// not assume that a value from one fits the other.
constinit const MessageType RetornoIntegracaoPagamento{
    "RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento",
    DataContract("Embarcador.Escrituracao"), kRetornoIntegracaoPagamentoFields,
    "RetornoIntegracaoPagamento"};

// Namespace Embarcador.Filial

constexpr Field kEmbarcador_Filial_FilialFields[] = {
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CNPJ", FieldKind::String, kOptional | kNillable),
    Fld("CodigoAtividade", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", Endereco, kOptional | kNillable),
    Fld("TipoFilial", TipoFilial, kOptional),
};
// Endereco is used in the table above although its definition comes much further down. That works
// because it is already declared extern through the header and because a constexpr table can only
// take the address of such a descriptor, not read its contents. Definitions can thus follow
// namespace order rather than dependency order.
constinit const MessageType Embarcador_Filial_Filial{"Filial4", "Filial",
                                                     DataContract("Embarcador.Filial"),
                                                     kEmbarcador_Filial_FilialFields, "Filial2"};

// Namespace Embarcador.Financeiro

constexpr Field kEmbarcador_Financeiro_CentroResultadoFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// Equipamento and Veiculo both refer to this descriptor for their CentroResultado element, so a
// change to its two fields alters both messages. The prefixed identifier matters at those places:
// picking the ConfiguracaoContabil one would still compile but describe other elements.
constinit const MessageType Embarcador_Financeiro_CentroResultado{
    "CentroResultado3", "CentroResultado", DataContract("Embarcador.Financeiro"),
    kEmbarcador_Financeiro_CentroResultadoFields, "CentroResultado"};

// The second element is spelt CodigoIntegradao, unlike CodigoIntegracao in PlanoDeConta and
// elsewhere. These strings are element names, so a lookup has to use the spelling of the table it
// reads.
constexpr Field kJustificativaFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegradao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// Only Codigo lacks kNillable, which follows the pattern of most tables here: numbers are absent
// or carry a value, while text can also be nil.
constinit const MessageType Justificativa{"Justificativa2", "Justificativa",
                                          DataContract("Embarcador.Financeiro"),
                                          kJustificativaFields, "Justificativa"};

// The table is declared before the descriptor because the initializer below names it. It is passed
// without a count, so adding a row needs no second edit here, but the row must go in its proper
// place in the element order.
constexpr Field kPlanoDeContaFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Plano", FieldKind::String, kOptional | kNillable),
};
// Plano is plain text rather than a reference to another message, so no nested descriptor is
// reached from here and a walk through the contract ends at this type.
constinit const MessageType PlanoDeConta{"PlanoDeConta2", "PlanoDeConta",
                                         DataContract("Embarcador.Financeiro"), kPlanoDeContaFields,
                                         "PlanoDeConta"};

// Namespace Embarcador.Frete

constexpr Field kComponenteFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("TipoComponenteFrete", TipoComponenteFrete, kOptional),
};
// This is the innermost step of a chain: FreteValor lists ComponenteAdicional items, and each of
// those nests one Componente.
constinit const MessageType Componente{
    "Componente2", "Componente", DataContract("Embarcador.Frete"), kComponenteFields, "Componente"};

// Componente may be absent or nil while ValorComponente is present, so the amount can arrive
// without the description of what it is for. The two Boolean rows are optional too, and absent is
// not the same as false.
constexpr Field kComponenteAdicionalFields[] = {
    Fld("Componente", Componente, kOptional | kNillable),
    Fld("DescontarValorTotalAReceber", FieldKind::Boolean, kOptional),
    Fld("IncluirBaseCalculoICMS", FieldKind::Boolean, kOptional),
    Fld("ValorComponente", FieldKind::Decimal, kOptional),
};
// FreteValor reaches this type through ArrayOfComponenteAdicional, whose row repeats the name
// ComponenteAdicional as its item name. Renaming the contract name here means checking that fourth
// argument as well.
constinit const MessageType ComponenteAdicional{"ComponenteAdicional2", "ComponenteAdicional",
                                                DataContract("Embarcador.Frete"),
                                                kComponenteAdicionalFields, "ComponenteAdicional"};

// The rows follow byte order, in which capitals sort before small letters: ValorPedagio therefore
// precedes rotaSemFrete, situacao and tabelas, although r and s come before V in a dictionary.
// Sorting this table without regard to case would change the element order.
constexpr Field kFreteRotaFields[] = {
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoDestinos", FieldKind::String, kOptional | kNillable),
    Fld("Destino", FieldKind::String, kOptional | kNillable),
    Fld("ModeloVeicularCarga", FieldKind::String, kOptional | kNillable),
    Fld("Origem", FieldKind::String, kOptional | kNillable),
    Fld("Tabela", FieldKind::String, kOptional | kNillable),
    Fld("TipoCarga", FieldKind::String, kOptional | kNillable),
    Fld("ValorFrete", FieldKind::Decimal, kOptional),
    Fld("ValorFreteAPagar", FieldKind::Decimal, kOptional),
    Fld("ValorFreteLeilao", FieldKind::Decimal, kOptional),
    Fld("ValorFreteOperador", FieldKind::Decimal, kOptional),
    Fld("ValorFreteTabelaFrete", FieldKind::Decimal, kOptional),
    Fld("ValorPedagio", FieldKind::Decimal, kOptional),
    Fld("rotaSemFrete", FieldKind::Variant, kOptional | kNillable),
    Fld("situacao", SituacaoRetornoFreteRota, kOptional),
    Fld("tabelas", FieldKind::Variant, kOptional | kNillable),
};
// Codigo is a String here, while Justificativa, PlanoDeConta and Veiculo use Int for the element
// of the same name. The two Variant rows, rotaSemFrete and tabelas, name no message type, so the
// table gives a reader no shape to check their content against.
constinit const MessageType FreteRota{"FreteRota2", "FreteRota", DataContract("Embarcador.Frete"),
                                      kFreteRotaFields, "FreteRota"};

// ComponentesAdicionais is a list: its type is the array descriptor and the fourth argument names
// one item, ComponenteAdicional. The element name is plural and the item name singular, and both
// must match the contract.
constexpr Field kFreteValorFields[] = {
    Fld("ComponentesAdicionais", ArrayOfComponenteAdicional, kOptional | kNillable,
        "ComponenteAdicional"),
    Fld("FreteFilialEmissora", FieldKind::Decimal, kOptional),
    Fld("FreteProprio", FieldKind::Decimal, kOptional),
    Fld("ICMS", ICMS, kOptional | kNillable),
    Fld("ISS", ISS, kOptional | kNillable),
    Fld("ValorAReceberSemImpostoIncluso", FieldKind::Decimal, kOptional),
    Fld("ValorPrestacaoServico", FieldKind::Decimal, kOptional),
    Fld("ValorTotalAReceber", FieldKind::Decimal, kOptional),
};
// ICMS and ISS are nested as separate optional messages, so either, both or neither may be
// present. The totals beside them are independent Decimal elements; nothing in the descriptor ties
// ValorTotalAReceber to the sum of the other rows.
constinit const MessageType FreteValor{
    "FreteValor2", "FreteValor", DataContract("Embarcador.Frete"), kFreteValorFields, "FreteValor"};

// Namespace Embarcador.Frota

constexpr Field kEquipamentoFields[] = {
    Fld("AnoFabricacao", FieldKind::Int, kOptional),
    Fld("AnoModelo", FieldKind::Int, kOptional),
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CapacidadeTanque", FieldKind::Decimal, kOptional),
    Fld("CentroResultado", Embarcador_Financeiro_CentroResultado, kOptional | kNillable),
    Fld("Chassi", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Cor", FieldKind::String, kOptional | kNillable),
    Fld("DataAquisicao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Hodometro", FieldKind::Decimal, kOptional),
    Fld("Horimetro", FieldKind::Decimal, kOptional),
    Fld("Marca", FieldKind::String, kOptional | kNillable),
    Fld("Modelo", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Renavan", FieldKind::String, kOptional | kNillable),
    Fld("Segmento", FieldKind::String, kOptional | kNillable),
};
// Marca, Modelo and Segmento are plain strings in this message, unlike Veiculo, where Modelo and
// SegmentoVeiculo are nested messages. The element is also spelt Renavan here but Renavam in
// Veiculo, so code that handles both types cannot share one key for it.
constinit const MessageType Equipamento{"Equipamento2", "Equipamento",
                                        DataContract("Embarcador.Frota"), kEquipamentoFields,
                                        "Equipamento"};

constexpr Field kMarcaFields[] = {
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("TipoVeiculo", TipoVeiculo, kOptional),
};
// Marca is reached from Modelo, and so from a Veiculo in two steps: Veiculo to Modelo to Marca.
// Its TipoVeiculo type is the same one that Veiculo uses directly, so both places take the same
// set of values.
constinit const MessageType Marca{"Marca2", "Marca", DataContract("Embarcador.Frota"), kMarcaFields,
                                  "Marca"};

// The Marca row names the descriptor defined just above, so the brand travels as a full message
// with its own Ativo flag, separate from the Ativo of the model.
constexpr Field kModeloFields[] = {
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CodigoFIPE", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Marca", Marca, kOptional | kNillable),
    Fld("NumeroEixos", FieldKind::Int, kOptional),
    Fld("PossuiArla32", FieldKind::Boolean, kOptional),
};
// Veiculo has both a Modelo row and a ModeloVeicular row. They refer to different descriptors, and
// this one serves only the first.
constinit const MessageType Modelo{"Modelo2", "Modelo", DataContract("Embarcador.Frota"),
                                   kModeloFields, "Modelo"};

// FornecedorValePedagio and ResponsavelValePedagio share the type Pessoa, while
// TransportadorTerceiro uses Empresa, which has other fields. In TipoTACVeiculo the element name
// and the type name differ: the first argument is what appears in the message, the second,
// TipoProprietarioVeiculo, says how to read it.
constexpr Field kProprietarioFields[] = {
    Fld("CIOT", FieldKind::String, kOptional | kNillable),
    Fld("FornecedorValePedagio", Pessoa, kOptional | kNillable),
    Fld("NumeroCompraValePedagio", FieldKind::String, kOptional | kNillable),
    Fld("ResponsavelValePedagio", Pessoa, kOptional | kNillable),
    Fld("TipoTACVeiculo", TipoProprietarioVeiculo, kOptional),
    Fld("TransportadorTerceiro", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("ValorValePedagio", FieldKind::Decimal, kOptional),
};
// Through its Pessoa rows this type leads into a loop, because Pessoa holds DadosBancarios, whose
// PortadorConta is a Pessoa again. A walk that starts at a vehicle's owner therefore needs its own
// stopping rule.
constinit const MessageType Proprietario{"Proprietario2", "Proprietario",
                                         DataContract("Embarcador.Frota"), kProprietarioFields,
                                         "Proprietario"};

constexpr Field kSegmentoVeiculoFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// With only Codigo and Descricao this matches the Financeiro CentroResultado field for field. They
// remain separate descriptors since namespace and contract name differ, so one cannot stand in for
// the other.
constinit const MessageType SegmentoVeiculo{"SegmentoVeiculo2", "SegmentoVeiculo",
                                            DataContract("Embarcador.Frota"),
                                            kSegmentoVeiculoFields, "SegmentoVeiculo"};

constexpr Field kTecnologiaRastreadorFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoInterno", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// CodigoInterno is an Int that cannot be nil, next to a textual CodigoIntegracao that can. A
// reader should keep them as two different codes, since either may be present without the other.
constinit const MessageType TecnologiaRastreador{
    "TecnologiaRastreador2", "TecnologiaRastreador", DataContract("Embarcador.Frota"),
    kTecnologiaRastreadorFields, "TecnologiaRastreador"};

constexpr Field kTipoComunicacaoRastreadorFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
// Veiculo refers to this type and to TecnologiaRastreador in separate rows, each of which may be
// nil. PossuiRastreador is a third, independent element, so a true value there does not guarantee
// that either message is filled.
constinit const MessageType TipoComunicacaoRastreador{
    "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador", DataContract("Embarcador.Frota"),
    kTipoComunicacaoRastreadorFields, "TipoComunicacaoRastreador"};

// Digits sort before small letters, which is why CapacidadeM3 precedes CapacidadeMaximaTanque, and
// capitals sort before small letters, which puts RNTC ahead of Reboques. Insert a new row by the
// same byte comparison. Of the Boolean rows only PossuiTagValePedagio also has kNillable, so it
// can be true, false, nil or absent, while Ativo and PossuiRastreador have no nil case.
constexpr Field kEmbarcador_Frota_VeiculoFields[] = {
    Fld("Anexos", ArrayOfAnexo, kOptional | kNillable, "Anexo"),
    Fld("AnoFabricacao", FieldKind::Int, kOptional),
    Fld("AnoModelo", FieldKind::Int, kOptional),
    Fld("Ativo", FieldKind::Boolean, kOptional),
    Fld("CapacidadeKG", FieldKind::Int, kOptional),
    Fld("CapacidadeM3", FieldKind::Int, kOptional),
    Fld("CapacidadeMaximaTanque", FieldKind::Decimal, kOptional),
    Fld("CentroResultado", Embarcador_Financeiro_CentroResultado, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Cor", FieldKind::String, kOptional | kNillable),
    Fld("DataAquisicao", FieldKind::String, kOptional | kNillable),
    Fld("DataRetiradaCtrn", FieldKind::String, kOptional | kNillable),
    Fld("DataSuspensaoFim", FieldKind::String, kOptional | kNillable),
    Fld("DataSuspensaoInicio", FieldKind::String, kOptional | kNillable),
    Fld("DataValidadeGR", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoMarcaVeiculo", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoModeloVeiculo", FieldKind::String, kOptional | kNillable),
    Fld("Equipamentos", ArrayOfEquipamento, kOptional | kNillable, "Equipamento"),
    Fld("GrupoPessoaSegmento", GrupoPessoa, kOptional | kNillable),
    Fld("KilometragemAtual", FieldKind::Int, kOptional),
    Fld("MaxGross", FieldKind::Int, kOptional),
    Fld("Modelo", Modelo, kOptional | kNillable),
    Fld("ModeloVeicular", ModeloVeicular, kOptional | kNillable),
    Fld("MotivoBloqueio", FieldKind::String, kOptional | kNillable),
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("NumeroCartaoValePedagio", FieldKind::String, kOptional | kNillable),
    Fld("NumeroChassi", FieldKind::String, kOptional | kNillable),
    Fld("NumeroContainer", FieldKind::String, kOptional | kNillable),
    Fld("NumeroEquipamentoRastreador", FieldKind::String, kOptional | kNillable),
    Fld("NumeroFrota", FieldKind::String, kOptional | kNillable),
    Fld("NumeroMotor", FieldKind::String, kOptional | kNillable),
    Fld("OrdemReboque", FieldKind::Int, kOptional),
    Fld("Placa", FieldKind::String, kOptional | kNillable),
    Fld("PossuiRastreador", FieldKind::Boolean, kOptional),
    Fld("PossuiTagValePedagio", FieldKind::Boolean, kOptional | kNillable),
    Fld("Proprietario", Proprietario, kOptional | kNillable),
    Fld("RNTC", FieldKind::String, kOptional | kNillable),
    Fld("Reboques", Embarcador_Frota_ArrayOfVeiculo, kOptional | kNillable, "Veiculo"),
    Fld("Renavam", FieldKind::String, kOptional | kNillable),
    Fld("SegmentoVeiculo", SegmentoVeiculo, kOptional | kNillable),
    Fld("Tara", FieldKind::Int, kOptional),
    Fld("TaraContainer", FieldKind::Int, kOptional),
    Fld("TecnologiaRastreador", TecnologiaRastreador, kOptional | kNillable),
    Fld("TipoCarroceria", TipoCarroceria, kOptional),
    Fld("TipoComunicacaoRastreador", TipoComunicacaoRastreador, kOptional | kNillable),
    Fld("TipoPropriedadeVeiculo", TipoPropriedadeVeiculo, kOptional),
    Fld("TipoRodado", TipoRodado, kOptional),
    Fld("TipoTagValePedagio", ModoCompraValePedagioTarget, kOptional | kNillable),
    Fld("TipoVeiculo", TipoVeiculo, kOptional),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("UF", FieldKind::String, kOptional | kNillable),
    Fld("ValorContainerAverbacao", FieldKind::Decimal, kOptional),
    Fld("XCampo", FieldKind::String, kOptional | kNillable),
    Fld("XTexto", FieldKind::String, kOptional | kNillable),
};
// Reboques lists items named Veiculo, using the Frota array type, so a vehicle can contain
// vehicles and the depth is set by the data, not by this table. Its item name is the contract name
// Veiculo, not Veiculo4 or Veiculo2, which appear only in this descriptor. DataAquisicao,
// DataValidadeGR and the other date rows are Strings, so any parsing is left to the caller.
constinit const MessageType Embarcador_Frota_Veiculo{"Veiculo4", "Veiculo",
                                                     DataContract("Embarcador.Frota"),
                                                     kEmbarcador_Frota_VeiculoFields, "Veiculo2"};

// Namespace Embarcador.ICMS

constexpr Field kICMSFields[] = {
    Fld("Aliquota", FieldKind::Decimal, kOptional),
    Fld("CST", FieldKind::String, kOptional | kNillable),
    Fld("ExibirNaDacte", FieldKind::Boolean, kOptional),
    Fld("IncluirICMSBC", FieldKind::Boolean, kOptional),
    Fld("ObservacaoCTe", FieldKind::String, kOptional | kNillable),
    Fld("PercentualInclusaoBC", FieldKind::Decimal, kOptional),
    Fld("PercentualReducaoBC", FieldKind::Decimal, kOptional),
    Fld("SimplesNacional", FieldKind::Boolean, kOptional),
    Fld("ValorBaseCalculoICMS", FieldKind::Decimal, kOptional),
    Fld("ValorCreditoPresumido", FieldKind::Decimal, kOptional),
    Fld("ValorICMS", FieldKind::Decimal, kOptional),
    Fld("ValorTotalTributos", FieldKind::Decimal, kOptional),
};
// SimplesNacional also appears in Empresa. The two are separate optional elements, so they may
// disagree, and the contract does not say which one prevails.
constinit const MessageType ICMS{"ICMS2", "ICMS", DataContract("Embarcador.ICMS"), kICMSFields,
                                 "ICMS"};

// Namespace Embarcador.ISS

constexpr Field kISSFields[] = {
    Fld("Aliquota", FieldKind::Decimal, kOptional),
    Fld("IncluirISSBaseCalculo", FieldKind::Boolean, kOptional),
    Fld("PercentualRetencao", FieldKind::Decimal, kOptional),
    Fld("ValorBaseCalculoISS", FieldKind::Decimal, kOptional),
    Fld("ValorISS", FieldKind::Decimal, kOptional),
    Fld("ValorRetencaoISS", FieldKind::Decimal, kOptional),
};
// Unlike ICMS, this message has no String rows, so nothing in it can be nil: each element either
// carries a value or is left out. A missing ValorISS should not be mistaken for a zero that was
// sent.
constinit const MessageType ISS{"ISS2", "ISS", DataContract("Embarcador.ISS"), kISSFields, "ISS"};

// Namespace Embarcador.Localidade

constexpr Field kEnderecoFields[] = {
    Fld("Bairro", FieldKind::String, kOptional | kNillable),
    Fld("CEP", FieldKind::String, kOptional | kNillable),
    Fld("CEPSemFormato", FieldKind::String, kOptional | kNillable),
    Fld("Cidade", Localidade, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoTelefonicoPais", FieldKind::String, kOptional | kNillable),
    Fld("Complemento", FieldKind::String, kOptional | kNillable),
    Fld("DDDTelefone", FieldKind::String, kOptional | kNillable),
    Fld("DadosComplementares", EnderecoDadosComplementares, kOptional | kNillable),
    Fld("EnderecoConcatenado", FieldKind::String, kOptional | kNillable),
    Fld("InscricaoEstadual", FieldKind::String, kOptional | kNillable),
    Fld("Latitude", FieldKind::String, kOptional | kNillable),
    Fld("Logradouro", FieldKind::String, kOptional | kNillable),
    Fld("Longitude", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Telefone", FieldKind::String, kOptional | kNillable),
    Fld("Telefone2", FieldKind::String, kOptional | kNillable),
    Fld("UF", FieldKind::String, kOptional | kNillable),
};
// Filial, Empresa and Pessoa all nest this one descriptor, so a new row here changes all three
// messages. Cidade is the element name but Localidade its type. Latitude and Longitude are
// Strings, which means that separator and precision are whatever the sender wrote, and a caller
// has to parse them.
constinit const MessageType Endereco{"Endereco2", "Endereco", DataContract("Embarcador.Localidade"),
                                     kEnderecoFields, "Endereco"};

constexpr Field kEnderecoDadosComplementaresFields[] = {
    Fld("Bairro", FieldKind::String, kOptional | kNillable),
    Fld("Complemento", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLote", FieldKind::String, kOptional | kNillable),
};
// Bairro and Complemento exist here and in Endereco itself, so the same name can hold two values
// at two levels. Its own Endereco row is plain text and does not refer back to the Endereco
// message, so no loop arises.
constinit const MessageType EnderecoDadosComplementares{
    "EnderecoDadosComplementares2", "EnderecoDadosComplementares",
    DataContract("Embarcador.Localidade"), kEnderecoDadosComplementaresFields,
    "EnderecoDadosComplementares"};

constexpr Field kPaisFields[] = {
    Fld("CodigoPais", FieldKind::Int, kOptional),
    Fld("NomePais", FieldKind::String, kOptional | kNillable),
    Fld("SiglaPais", FieldKind::String, kOptional | kNillable),
};
// CodigoPais is an Int, so a code written with leading zeros would lose them: 0055 becomes 55.
// SiglaPais and NomePais are text and keep their form.
constinit const MessageType Pais{"Pais2", "Pais", DataContract("Embarcador.Localidade"),
                                 kPaisFields, "Pais"};

constexpr Field kRegiaoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracaoLocalidadePolo", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("IBGELocalidadePolo", FieldKind::Int, kOptional),
};
// IBGELocalidadePolo is numeric and CodigoIntegracaoLocalidadePolo textual, and both are optional,
// so code that looks up the place must cope with having just one of them, or neither.
constinit const MessageType Regiao{"Regiao2", "Regiao", DataContract("Embarcador.Localidade"),
                                   kRegiaoFields, "Regiao"};

// Namespace Embarcador.Logistica

constexpr Field kFronteiraFields[] = {
    Fld("CodigoFronteiraEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("FronteiraOutroLado", Fronteira, kOptional | kNillable),
    Fld("Localidade", Localidade, kOptional | kNillable),
};
// Two crossings may point at each other in the data, so code that follows FronteiraOutroLado
// should stop after one step or remember what it has visited. The chain ends where the element is
// absent or nil.
constinit const MessageType Fronteira{
    "Fronteira2", "Fronteira", DataContract("Embarcador.Logistica"), kFronteiraFields, "Fronteira"};

// CodigoCliente is a Double, unlike the Int and String codes elsewhere. A double holds whole
// numbers exactly up to 9,007,199,254,740,992, so a code of up to 15 digits survives, but it has
// to be formatted without exponent or fraction when turned into text.
constexpr Field kSubareaClienteFields[] = {
    Fld("Area", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoCliente", FieldKind::Double, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("TipoSubarea", TipoTipoSubareaCliente, kOptional),
};
constinit const MessageType SubareaCliente{"SubareaCliente2", "SubareaCliente",
                                           DataContract("Embarcador.Logistica"),
                                           kSubareaClienteFields, "SubareaCliente"};

// Namespace Embarcador.Pessoas

constexpr Field kBancoFields[] = {
    Fld("CodigoBanco", FieldKind::String, kOptional | kNillable),
    Fld("NomeBanco", FieldKind::String, kOptional | kNillable),
};
// CodigoBanco is a String, which preserves leading zeros: 001 stays 001 and does not turn into 1.
constinit const MessageType Banco{"Banco2", "Banco", DataContract("Embarcador.Pessoas"),
                                  kBancoFields, "Banco"};

// DataFim and DataInicio are real DateTime elements, in contrast to the String dates in Veiculo
// and Documentacao, so the two kinds need different handling. Byte order also puts the end before
// the start; do not reorder them by time.
constexpr Field kCertificadoFields[] = {
    Fld("CertificadoAtivo", FieldKind::Boolean, kOptional),
    Fld("DataFim", FieldKind::DateTime, kOptional),
    Fld("DataInicio", FieldKind::DateTime, kOptional),
};
constinit const MessageType Certificado{"Certificado2", "Certificado",
                                        DataContract("Embarcador.Pessoas"), kCertificadoFields,
                                        "Certificado"};

// PortadorConta closes a loop, since Pessoa has a DadosBancarios row of its own. Any code that
// expands nested types from the descriptors alone needs a depth limit or a record of types already
// seen, or it will not finish.
constexpr Field kDadosBancariosFields[] = {
    Fld("Agencia", FieldKind::String, kOptional | kNillable),
    Fld("Banco", Banco, kOptional | kNillable),
    Fld("DigitoAgencia", FieldKind::String, kOptional | kNillable),
    Fld("NumeroConta", FieldKind::String, kOptional | kNillable),
    Fld("PortadorConta", Pessoa, kOptional | kNillable),
    Fld("TipoContaBanco", TipoContaBanco, kOptional),
};
// Both Empresa and Pessoa nest this message. From Empresa the loop is entered one step later:
// Empresa, DadosBancarios, Pessoa, then DadosBancarios again.
constinit const MessageType DadosBancarios{"DadosBancarios2", "DadosBancarios",
                                           DataContract("Embarcador.Pessoas"),
                                           kDadosBancariosFields, "DadosBancarios"};

// Ativo is nillable here but not in Filial or Veiculo, so only for a company can the flag arrive
// as an explicit nil. Treating nil as false would merge two cases that the contract keeps apart.
// The other Boolean rows in this table are merely optional.
constexpr Field kEmbarcador_Pessoas_EmpresaFields[] = {
    Fld("Atividade", FieldKind::Int, kOptional),
    Fld("Ativo", FieldKind::Boolean, kOptional | kNillable),
    Fld("CNPJ", FieldKind::String, kOptional | kNillable),
    Fld("Certificado", Certificado, kOptional | kNillable),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("DadosBancarios", DadosBancarios, kOptional | kNillable),
    Fld("Emails", FieldKind::String, kOptional | kNillable),
    Fld("EmissaoDocumentosForaDoSistema", FieldKind::Boolean, kOptional),
    Fld("Endereco", Endereco, kOptional | kNillable),
    Fld("IE", FieldKind::String, kOptional | kNillable),
    Fld("InscricaoMunicipal", FieldKind::String, kOptional | kNillable),
    Fld("InscricaoST", FieldKind::String, kOptional | kNillable),
    Fld("LiberacaoParaPagamentoAutomatico", FieldKind::Boolean, kOptional),
    Fld("NomeFantasia", FieldKind::String, kOptional | kNillable),
    Fld("RNTRC", FieldKind::String, kOptional | kNillable),
    Fld("RazaoSocial", FieldKind::String, kOptional | kNillable),
    Fld("RegimeTributario", RegimeTributario, kOptional),
    Fld("SimplesNacional", FieldKind::Boolean, kOptional),
};
// The identifier carries the Embarcador_Pessoas prefix while the contract name is just Empresa.
// Proprietario uses it for TransportadorTerceiro and Veiculo for Transportador, so a change to its
// fields reaches vehicles along two paths.
constinit const MessageType Embarcador_Pessoas_Empresa{
    "Empresa3", "Empresa", DataContract("Embarcador.Pessoas"), kEmbarcador_Pessoas_EmpresaFields,
    "Empresa"};

// Both lists name their item in the fourth argument, in the singular. The element name
// TiposOperacaoes is part of the contract as spelt, while its items are called TipoOperacao.
constexpr Field kGrupoPessoaFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("ModelosVeiculares", ArrayOfModeloVeicular, kOptional | kNillable, "ModeloVeicular"),
    Fld("TiposOperacaoes", ArrayOfTipoOperacao, kOptional | kNillable, "TipoOperacao"),
};
// Pessoa refers to this type as GrupoPessoa and Veiculo as GrupoPessoaSegmento. The descriptor is
// the same; only the element name in the referring table differs.
constinit const MessageType GrupoPessoa{"GrupoPessoa2", "GrupoPessoa",
                                        DataContract("Embarcador.Pessoas"), kGrupoPessoaFields,
                                        "GrupoPessoa"};

// Nil support varies row by row and has to be checked for each one. ExigeAgendamento and GerarCIOT
// are nillable Booleans, while Cliente and Fornecedor are not; TipoFavorecidoCIOT and
// TipoPagamentoCIOT may be nil, while TipoPessoa and RegimeTributario may only be absent. Copying
// flags from a neighbouring row can thus change the contract. In byte order
// NaoEObrigatorioInformarNfeNaColeta precedes NaoEnviarParaDocsys, as capital O sorts before small
// n.
constexpr Field kPessoaFields[] = {
    Fld("AdicionarComoOutroEndereco", FieldKind::Boolean, kOptional),
    Fld("AtualizarEnderecoPessoa", FieldKind::Boolean, kOptional),
    Fld("CNAE", FieldKind::String, kOptional | kNillable),
    Fld("CPFCNPJ", FieldKind::String, kOptional | kNillable),
    Fld("Cliente", FieldKind::Boolean, kOptional),
    Fld("ClienteExterior", FieldKind::Boolean, kOptional),
    Fld("Codigo", FieldKind::String, kOptional | kNillable),
    Fld("CodigoAtividade", FieldKind::Int, kOptional),
    Fld("CodigoCategoria", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentoFornecedor", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("DadosBancarios", DadosBancarios, kOptional | kNillable),
    Fld("Email", FieldKind::String, kOptional | kNillable),
    Fld("EmailFatura", FieldKind::String, kOptional | kNillable),
    Fld("Endereco", Endereco, kOptional | kNillable),
    Fld("ExigeAgendamento", FieldKind::Boolean, kOptional | kNillable),
    Fld("ExigirNumeroControleCliente", FieldKind::Boolean, kOptional),
    Fld("ExigirNumeroNumeroReferenciaCliente", FieldKind::Boolean, kOptional),
    Fld("Fornecedor", FieldKind::Boolean, kOptional),
    Fld("GerarCIOT", FieldKind::Boolean, kOptional | kNillable),
    Fld("GrupoPessoa", GrupoPessoa, kOptional | kNillable),
    Fld("IM", FieldKind::String, kOptional | kNillable),
    Fld("InativarCliente", FieldKind::Boolean, kOptional),
    Fld("IndicadorIE", IndicadorIE, kOptional | kNillable),
    Fld("MesoRegiao", MesoRegiao, kOptional | kNillable),
    Fld("NaoEObrigatorioInformarNfeNaColeta", FieldKind::Boolean, kOptional | kNillable),
    Fld("NaoEnviarParaDocsys", FieldKind::Boolean, kOptional),
    Fld("NaoExigePreenchimentoDeChecklistEntrega", FieldKind::Boolean, kOptional | kNillable),
    Fld("NomeFantasia", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCUITRUIT", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCartaoCIOT", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("ParametroRateioFormulaExclusivo", ParametroRateioFormula, kOptional),
    Fld("RGIE", FieldKind::String, kOptional | kNillable),
    Fld("RNTRC", FieldKind::String, kOptional | kNillable),
    Fld("RaioEmMetros", FieldKind::Int, kOptional),
    Fld("RazaoSocial", FieldKind::String, kOptional | kNillable),
    Fld("RegimeTributario", RegimeTributario, kOptional),
    Fld("TipoEmissaoCTeDocumentosExclusivo", TipoEmissaoCTeDocumentos, kOptional),
    Fld("TipoFavorecidoCIOT", TipoFavorecidoCIOT, kOptional | kNillable),
    Fld("TipoPagamentoCIOT", TipoPagamentoCIOT, kOptional | kNillable),
    Fld("TipoPessoa", TipoPessoa, kOptional),
};
// CPFCNPJ is one text element for either kind of number, with TipoPessoa as a separate optional
// row, so a message may carry the number without the type. Codigo is text here, whereas
// CodigoAtividade beside it is an Int.
constinit const MessageType Pessoa{"Pessoa2", "Pessoa", DataContract("Embarcador.Pessoas"),
                                   kPessoaFields, "Pessoa"};

// Namespace Embarcador.Usuarios

constexpr Field kPerfilAcessoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("HorarioFinalAcesso", FieldKind::String, kOptional | kNillable),
    Fld("HorarioInicioAcesso", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("Situacao", FieldKind::String, kOptional | kNillable),
};
// HorarioInicioAcesso and HorarioFinalAcesso are Strings, so the table fixes no time format and
// does not ensure that the start precedes the end. Protocolo is an Int here but a Long in
// Documentacao, so the same element name needs a different width by message.
constinit const MessageType PerfilAcesso{"PerfilAcesso2", "PerfilAcesso",
                                         DataContract("Embarcador.Usuarios"), kPerfilAcessoFields,
                                         "PerfilAcesso"};

}  // namespace zumar::freight
