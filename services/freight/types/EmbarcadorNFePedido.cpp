// Message types of the freight-management data contracts: invoices, orders and products.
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
using soap::MessageType;

// Namespace Embarcador.NFe

constexpr Field kCanhotoFields[] = {
    Fld("ChaveAcesso", FieldKind::String, kOptional | kNillable),
    Fld("DataEntregaNota", FieldKind::String, kOptional | kNillable),
    Fld("DataEnvioCanhoto", FieldKind::String, kOptional | kNillable),
    Fld("ImagemCanhotoBase64", FieldKind::String, kOptional | kNillable),
    Fld("Latitude", FieldKind::String, kOptional | kNillable),
    Fld("Longitude", FieldKind::String, kOptional | kNillable),
    Fld("NomeImagemCanhoto", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("SituacaoCanhoto", SituacaoCanhoto, kOptional),
    Fld("SituacaoDigitalizacaoCanhoto", SituacaoDigitalizacaoCanhoto, kOptional),
    Fld("TipoCanhoto", TipoCanhoto, kOptional),
};
// The constinit keyword makes the compiler reject an initializer that would have to run at
// start-up. Field tables in any unit can therefore refer to this object without depending on which
// unit is initialized first. The invoice table further down does so through its own Canhoto field.
constinit const MessageType Canhoto{"Canhoto2", "Canhoto", DataContract("Embarcador.NFe"),
                                    kCanhotoFields, "Canhoto"};

// Strings and the nested Pessoa carry kNillable as well as kOptional, while Numero and
// SituacaoCanhoto carry kOptional alone. DataEmissao can thus be absent or present as nil, two
// cases a reader must handle, but SituacaoCanhoto without a value has to be left out. PDF is
// declared as String, so its content travels as text and not as a binary kind.
constexpr Field kCanhotoAvulsoFields[] = {
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("PDF", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoCanhoto", SituacaoCanhoto, kOptional),
};
// The first string has a trailing 2 that the second and the last do not. That pattern does not
// hold for each type below (see Embarcador_NFe_NotaFiscal and Embarcador_Pedido_Produto), so take
// the three strings as given and do not derive one from another.
constinit const MessageType CanhotoAvulso{"CanhotoAvulso2", "CanhotoAvulso",
                                          DataContract("Embarcador.NFe"), kCanhotoAvulsoFields,
                                          "CanhotoAvulso"};

// Both fields are optional and nillable, so a message with neither Arquivo nor Extensao still fits
// this table. Code that needs the pair has to check for both itself.
constexpr Field kCanhotoNotaFiscalFields[] = {
    Fld("Arquivo", FieldKind::String, kOptional | kNillable),
    Fld("Extensao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CanhotoNotaFiscal{"CanhotoNotaFiscal2", "CanhotoNotaFiscal",
                                              DataContract("Embarcador.NFe"),
                                              kCanhotoNotaFiscalFields, "CanhotoNotaFiscal"};

// DataFabricacao and DataValidade are the only DateTime fields in these tables; dates elsewhere,
// such as DataEmissao on the invoice, are String. A helper that formats dates as text for the
// invoice therefore does not fit here. QuantidadeLote is Decimal, so a lot may hold a fractional
// quantity such as 2.5.
constexpr Field kLoteFields[] = {
    Fld("DataFabricacao", FieldKind::DateTime, kOptional),
    Fld("DataValidade", FieldKind::DateTime, kOptional),
    Fld("NumeroLote", FieldKind::String, kOptional | kNillable),
    Fld("QuantidadeLote", FieldKind::Decimal, kOptional),
};
// The product table reaches this type through ArrayOfLote and repeats "Lote" there as the item
// name. That literal is separate from the strings here, so a rename in one place does not carry
// over to the other.
constinit const MessageType Lote{"Lote2", "Lote", DataContract("Embarcador.NFe"), kLoteFields,
                                 "Lote"};

// Names are sorted by character code, with capitals before small letters: "CFOPPredominante"
// precedes "Canhoto" because 'F' (70) is below 'a' (97), and "ValorCOFINS" precedes
// "ValorComponenteAdValorem" for the same reason. A new field belongs at its place in that sort,
// not at the end, since table order is element order. ClassificacaoNFe may be nil, unlike the
// other enumerations used here: ModalidadeFrete, SituacaoNFeSefaz and TipoOperacaoNotaFiscal can
// be absent but not nil.
constexpr Field kEmbarcador_NFe_NotaFiscalFields[] = {
    Fld("AliquotaICMS", FieldKind::Decimal, kOptional),
    Fld("BaseCalculoICMS", FieldKind::Decimal, kOptional),
    Fld("BaseCalculoST", FieldKind::Decimal, kOptional),
    Fld("CFOPPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Canhoto", Canhoto, kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("ClassificacaoNFe", ClassificacaoNFe, kOptional | kNillable),
    Fld("CodigoIntegracaoCliente", FieldKind::String, kOptional | kNillable),
    Fld("CodigoProduto", FieldKind::String, kOptional | kNillable),
    Fld("Contabilizacao", NotaFiscalContabilizacao, kOptional | kNillable),
    Fld("Containeres", ArrayOfContainer, kOptional | kNillable, "Container"),
    Fld("Cubagem", FieldKind::Decimal, kOptional),
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoDT", FieldKind::String, kOptional | kNillable),
    Fld("DataHoraCriacaoEmbrcador", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisao", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoMercadoria", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("DocumentoRecebidoViaNOTFIS", FieldKind::Boolean, kOptional),
    Fld("Emitente", Pessoa, kOptional | kNillable),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("GrauRisco", FieldKind::String, kOptional | kNillable),
    Fld("IBGEInicioPrestacao", FieldKind::String, kOptional | kNillable),
    Fld("InformacoesComplementares", FieldKind::String, kOptional | kNillable),
    Fld("KMRota", FieldKind::Decimal, kOptional),
    Fld("MasterBL", FieldKind::String, kOptional | kNillable),
    Fld("MetroCubico", FieldKind::Decimal, kOptional),
    Fld("ModalidadeFrete", ModalidadePagamentoFrete, kOptional),
    Fld("Modelo", FieldKind::String, kOptional | kNillable),
    Fld("ModeloVeicular", FieldKind::String, kOptional | kNillable),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("NaturezaOP", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroCanhoto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarregamento", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroDT", FieldKind::String, kOptional | kNillable),
    Fld("NumeroDocumentoEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOutroDocumento", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("NumeroReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("NumeroRomaneio", FieldKind::String, kOptional | kNillable),
    Fld("NumeroSolicitacao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroTransporte", FieldKind::String, kOptional | kNillable),
    Fld("ObsPlaca", FieldKind::String, kOptional | kNillable),
    Fld("ObsTransporte", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("PesoAferido", FieldKind::Decimal, kOptional),
    Fld("PesoBruto", FieldKind::Decimal, kOptional),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("PesoMiligrama", FieldKind::String, kOptional | kNillable),
    Fld("Produtos", Embarcador_Pedido_ArrayOfProduto, kOptional | kNillable, "Produto"),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("QuantidadePallets", FieldKind::Decimal, kOptional),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Rota", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoNFeSefaz", SituacaoNFeSefaz, kOptional),
    Fld("SubRota", FieldKind::String, kOptional | kNillable),
    Fld("TipoCarga", TipoCargaEmbarcador, kOptional | kNillable),
    Fld("TipoDeCarga", FieldKind::String, kOptional | kNillable),
    Fld("TipoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("TipoOperacao", FieldKind::String, kOptional | kNillable),
    Fld("TipoOperacaoNotaFiscal", TipoOperacaoNotaFiscal, kOptional),
    Fld("Tomador", Pessoa, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Ultimos7DigitosNumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
    Fld("ValorCOFINS", FieldKind::Decimal, kOptional),
    Fld("ValorComponenteAdValorem", FieldKind::Decimal, kOptional),
    Fld("ValorComponenteAdicionalEntrega", FieldKind::Decimal, kOptional),
    Fld("ValorComponenteDescarga", FieldKind::Decimal, kOptional),
    Fld("ValorComponenteFreteCrossDocking", FieldKind::Decimal, kOptional),
    Fld("ValorComponentePedagio", FieldKind::Decimal, kOptional),
    Fld("ValorDesconto", FieldKind::Decimal, kOptional),
    Fld("ValorFrete", FieldKind::Decimal, kOptional),
    Fld("ValorFreteLiquido", FieldKind::Decimal, kOptional),
    Fld("ValorICMS", FieldKind::Decimal, kOptional),
    Fld("ValorIPI", FieldKind::Decimal, kOptional),
    Fld("ValorImpostoImportacao", FieldKind::Decimal, kOptional),
    Fld("ValorOutros", FieldKind::Decimal, kOptional),
    Fld("ValorPIS", FieldKind::Decimal, kOptional),
    Fld("ValorST", FieldKind::Decimal, kOptional),
    Fld("ValorSeguro", FieldKind::Decimal, kOptional),
    Fld("ValorTotalProdutos", FieldKind::Decimal, kOptional),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("Volumes", ArrayOfVolume, kOptional | kNillable, "Volume"),
    Fld("VolumesTotal", FieldKind::Decimal, kOptional),
};
// Three different spellings meet here: "NotaFiscal5", "NotaFiscal" and "NotaFiscal2". The two
// numbers differ from each other, so neither can be worked out from the plain name, and swapping
// the first and last strings would still compile.
constinit const MessageType Embarcador_NFe_NotaFiscal{
    "NotaFiscal5", "NotaFiscal", DataContract("Embarcador.NFe"), kEmbarcador_NFe_NotaFiscalFields,
    "NotaFiscal2"};

// Status uses StatusNfe and not SituacaoNFeSefaz, which the full invoice uses. The two agree on
// index 1 but not on its text: it is written "Cancelado" here and "Cancelada" there.
// SituacaoNFeSefaz also has "Denegada" at index 2, which has no counterpart in this message.
// ChaveNFe itself is optional, so a reader cannot assume that the key is present.
constexpr Field kNotaFiscalChaveFields[] = {
    Fld("ChaveNFe", FieldKind::String, kOptional | kNillable),
    Fld("NumeroFatura", FieldKind::String, kOptional | kNillable),
    Fld("Status", StatusNfe, kOptional),
    Fld("TipoNotaFiscalIntegrada", TipoNotaFiscalIntegrada, kOptional),
};
constinit const MessageType NotaFiscalChave{"NotaFiscalChave2", "NotaFiscalChave",
                                            DataContract("Embarcador.NFe"), kNotaFiscalChaveFields,
                                            "NotaFiscalChave"};

// The dates are plain strings, so the table puts no check on their format. CodigoEmpresa and
// NumeroRecebimento are Int and cannot keep leading zeros: "007" becomes 7. Codes such as
// CodigoUnicoNF are String and do keep them. The two Boolean fields may be absent, which differs
// in the message from an explicit false.
constexpr Field kNotaFiscalContabilizacaoFields[] = {
    Fld("CFOPEntrada", FieldKind::String, kOptional | kNillable),
    Fld("CalcularPisCofins", FieldKind::Boolean, kOptional),
    Fld("CodigoEmpresa", FieldKind::Int, kOptional),
    Fld("CodigoTransacaoRecebimento", FieldKind::String, kOptional | kNillable),
    Fld("CodigoUnicoNF", FieldKind::String, kOptional | kNillable),
    Fld("ContaTransacao", FieldKind::String, kOptional | kNillable),
    Fld("DataContabilizacao", FieldKind::String, kOptional | kNillable),
    Fld("DataOrdemVenda", FieldKind::String, kOptional | kNillable),
    Fld("DataRecebimentoFisico", FieldKind::String, kOptional | kNillable),
    Fld("Especie", FieldKind::String, kOptional | kNillable),
    Fld("EstruturaVenda", FieldKind::String, kOptional | kNillable),
    Fld("ItemFrete", FieldKind::String, kOptional | kNillable),
    Fld("NomeEmpresa", FieldKind::String, kOptional | kNillable),
    Fld("NumeroRecebimento", FieldKind::Int, kOptional),
    Fld("OrdemVenda", FieldKind::String, kOptional | kNillable),
    Fld("ReversaoRecebimento", FieldKind::Boolean, kOptional),
    Fld("TransacaoRecebimento", FieldKind::String, kOptional | kNillable),
    Fld("UC", FieldKind::String, kOptional | kNillable),
};
// The invoice table names this object above its definition, so the declaration has to come from
// the header. That works inside a constexpr table because the table needs the object's address and
// not its contents. The header declaration also gives this const object external linkage. If the
// name here drifted from the declared one, the definition would be private to this unit and the
// invoice table would fail to link.
constinit const MessageType NotaFiscalContabilizacao{
    "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", DataContract("Embarcador.NFe"),
    kNotaFiscalContabilizacaoFields, "NotaFiscalContabilizacao"};

// Token is optional like the other two fields, so a message can arrive with an Averbacao and no
// token. TipoNotaFiscalIntegrada has no kNillable flag and must be omitted when there is nothing
// to say.
constexpr Field kTokenNFFields[] = {
    Fld("AverbacaoNF", Averbacao, kOptional | kNillable),
    Fld("TipoNotaFiscalIntegrada", TipoNotaFiscalIntegrada, kOptional),
    Fld("Token", FieldKind::String, kOptional | kNillable),
};
// TokenNF and NotaFiscalChave both carry TipoNotaFiscalIntegrada, so a name added to that
// enumeration becomes possible in both messages at once.
constinit const MessageType TokenNF{"TokenNF2", "TokenNF", DataContract("Embarcador.NFe"),
                                    kTokenNFFields, "TokenNF"};

// Numeracao and NumeroLacre are text and may hold letters or leading zeros, while Quantidade is an
// Int and takes whole units. The two weights also exist on the invoice under the same names.
// Nothing in these tables ties the sums together, so whoever fills them must keep them in step.
constexpr Field kVolumeFields[] = {
    Fld("Especie", FieldKind::String, kOptional | kNillable),
    Fld("MarcaVolume", FieldKind::String, kOptional | kNillable),
    Fld("Numeracao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroLacre", FieldKind::String, kOptional | kNillable),
    Fld("PesoBruto", FieldKind::Decimal, kOptional),
    Fld("PesoLiquido", FieldKind::Decimal, kOptional),
    Fld("Quantidade", FieldKind::Int, kOptional),
};
// The invoice reaches this type through its Volumes list. VolumesTotal beside that list is an
// independent Decimal: a list of three volumes with a VolumesTotal of 5 still fits both tables.
constinit const MessageType Volume{"Volume2", "Volume", DataContract("Embarcador.NFe"),
                                   kVolumeFields, "Volume"};

// Namespace Embarcador.Pedido

constexpr Field kBlocosPedidosCarregamentoFields[] = {
    Fld("BlocosCarregamento", Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento,
        kOptional | kNillable, "BlocoCarregamento"),
    Fld("ProtocoloPedido", FieldKind::Int, kOptional),
};
// The table above pairs one Int, ProtocoloPedido, with a list whose field is the plural
// "BlocosCarregamento" and whose item name is the singular "BlocoCarregamento". Both names have to
// be kept apart when editing. Either field may be missing, so blocks can arrive without the
// protocol they belong to.
constinit const MessageType BlocosPedidosCarregamento{
    "BlocosPedidosCarregamento2", "BlocosPedidosCarregamento", DataContract("Embarcador.Pedido"),
    kBlocosPedidosCarregamentoFields, "BlocosPedidosCarregamento"};

// The fields are the same three as in kCanalVendaFields, but the tables are independent, so a
// field added to one contract does not appear in the other.
constexpr Field kCanalEntregaFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
};
constinit const MessageType CanalEntrega{"CanalEntrega2", "CanalEntrega",
                                         DataContract("Embarcador.Pedido"), kCanalEntregaFields,
                                         "CanalEntrega"};

// Since this table equals the CanalEntrega one field for field, passing the wrong one to a
// MessageType would compile and work until either contract changes. Keep each table with the type
// defined right after it.
constexpr Field kCanalVendaFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
};
constinit const MessageType CanalVenda{"CanalVenda2", "CanalVenda",
                                       DataContract("Embarcador.Pedido"), kCanalVendaFields,
                                       "CanalVenda"};

// Neither field is mandatory, so a Deposito holding just a Descricao fits. Code that looks records
// up by CodigoIntegracao has to allow for its being absent or nil.
constexpr Field kDepositoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Deposito{"Deposito2", "Deposito", DataContract("Embarcador.Pedido"),
                                     kDepositoFields, "Deposito"};

// The credit and debit accounts share the type PlanoDeConta, so the compiler cannot notice if they
// are exchanged; the element name alone tells them apart. "Credito" comes first because the names
// are sorted, not because of any accounting order.
constexpr Field kFinalidadeProdutoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("PlanoContaCredito", PlanoDeConta, kOptional | kNillable),
    Fld("PlanoContaDebito", PlanoDeConta, kOptional | kNillable),
};
constinit const MessageType FinalidadeProduto{"FinalidadeProduto2", "FinalidadeProduto",
                                              DataContract("Embarcador.Pedido"),
                                              kFinalidadeProdutoFields, "FinalidadeProduto"};

// NivelPrioridade is an optional Int, so absent and 0 are different inputs and should not be
// folded together. The first four fields match those of EnderecoProduto; Roteiriza exists here
// alone.
constexpr Field kLinhaSeparacaoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("NivelPrioridade", FieldKind::Int, kOptional),
    Fld("Roteiriza", FieldKind::Boolean, kOptional),
};
constinit const MessageType LinhaSeparacao{"LinhaSeparacao2", "LinhaSeparacao",
                                           DataContract("Embarcador.Pedido"), kLinhaSeparacaoFields,
                                           "LinhaSeparacao"};

// The product table further down uses MarcaProduto twice in one line: quoted it is the element
// name, unquoted it is the object defined below.
constexpr Field kMarcaProdutoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType MarcaProduto{"MarcaProduto2", "MarcaProduto",
                                         DataContract("Embarcador.Pedido"), kMarcaProdutoFields,
                                         "MarcaProduto"};

// The sort by character code shows in two spots: "CSTICMS" precedes "Camada", and "CodigoProduto"
// precedes "CodigocEAN" because 'P' (80) is below 'c' (99). Quantities mix kinds: Quantidade is
// Decimal and can hold 2.5, while QuantidadeCaixa and QuantidadePorCaixa are Int and cannot. Imuno
// is the one Int here that may be nil, so it needs a state besides its number. Altura and AlturaCM
// are separate fields, as are the other CM pairs, and nothing here keeps them consistent.
constexpr Field kEmbarcador_Pedido_ProdutoFields[] = {
    Fld("Altura", FieldKind::Decimal, kOptional),
    Fld("AlturaCM", FieldKind::Decimal, kOptional),
    Fld("Atualizar", FieldKind::Boolean, kOptional),
    Fld("CSTICMS", FieldKind::String, kOptional | kNillable),
    Fld("Camada", FieldKind::Decimal, kOptional),
    Fld("Canal", FieldKind::String, kOptional | kNillable),
    Fld("CanalDistribuicao", FieldKind::String, kOptional | kNillable),
    Fld("ClasseLogistica", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDocumentacao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoEAN", FieldKind::String, kOptional | kNillable),
    Fld("CodigoGrupoProduto", FieldKind::String, kOptional | kNillable),
    Fld("CodigoNCM", FieldKind::String, kOptional | kNillable),
    Fld("CodigoNFCI", FieldKind::String, kOptional | kNillable),
    Fld("CodigoOrganizacao", FieldKind::String, kOptional | kNillable),
    Fld("CodigoProduto", FieldKind::String, kOptional | kNillable),
    Fld("CodigocEAN", FieldKind::String, kOptional | kNillable),
    Fld("Comprimento", FieldKind::Decimal, kOptional),
    Fld("ComprimentoCM", FieldKind::Decimal, kOptional),
    Fld("DescricaoGrupoProduto", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoProduto", FieldKind::String, kOptional | kNillable),
    Fld("EnderecoProduto", EnderecoProduto, kOptional | kNillable),
    Fld("Filiais", ArrayOfFiliais, kOptional | kNillable, "Filiais"),
    Fld("FinalidadeProduto", FinalidadeProduto, kOptional | kNillable),
    Fld("IdDemanda", FieldKind::String, kOptional | kNillable),
    Fld("Imuno", FieldKind::Int, kOptional | kNillable),
    Fld("InativarCadastro", FieldKind::Boolean, kOptional),
    Fld("Largura", FieldKind::Decimal, kOptional),
    Fld("LarguraCM", FieldKind::Decimal, kOptional),
    Fld("Lastro", FieldKind::Decimal, kOptional),
    Fld("LinhaSeparacao", LinhaSeparacao, kOptional | kNillable),
    Fld("MarcaProduto", MarcaProduto, kOptional | kNillable),
    Fld("MetroCubito", FieldKind::Decimal, kOptional),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("ObservacaoCarga", FieldKind::String, kOptional | kNillable),
    Fld("Organizacao", ArrayOfOrganizacao, kOptional | kNillable, "Organizacao"),
    Fld("OrigemMercadoria", FieldKind::String, kOptional | kNillable),
    Fld("PalletFechado", FieldKind::Boolean, kOptional),
    Fld("PesoLiquidoUnitario", FieldKind::Decimal, kOptional),
    Fld("PesoTotalEmbalagem", FieldKind::Decimal, kOptional),
    Fld("PesoUnitario", FieldKind::Decimal, kOptional),
    Fld("ProdutoDivisoesCapacidade", ArrayOfProdutoDivisaoCapacidade, kOptional | kNillable,
        "ProdutoDivisaoCapacidade"),
    Fld("ProdutoLotes", ArrayOfLote, kOptional | kNillable, "Lote"),
    Fld("QtdPalet", FieldKind::Decimal, kOptional),
    Fld("Quantidade", FieldKind::Decimal, kOptional),
    Fld("QuantidadeCaixa", FieldKind::Int, kOptional),
    Fld("QuantidadeCaixaPorPallet", FieldKind::Int, kOptional),
    Fld("QuantidadeCaixasVazias", FieldKind::Int, kOptional),
    Fld("QuantidadeCaixasVaziasPlanejadas", FieldKind::Int, kOptional),
    Fld("QuantidadeEmbalagem", FieldKind::Decimal, kOptional),
    Fld("QuantidadePallet", FieldKind::Decimal, kOptional),
    Fld("QuantidadePlanejada", FieldKind::Decimal, kOptional),
    Fld("QuantidadePorCaixa", FieldKind::Int, kOptional),
    Fld("Setor", FieldKind::String, kOptional | kNillable),
    Fld("SetorLogistica", FieldKind::String, kOptional | kNillable),
    Fld("SiglaModalidade", FieldKind::String, kOptional | kNillable),
    Fld("SiglaUnidade", FieldKind::String, kOptional | kNillable),
    Fld("TemperaturaTransporte", FieldKind::String, kOptional | kNillable),
    Fld("TipoEmbalagem", TipoEmbalagem, kOptional | kNillable),
    Fld("UnidadeMedida", FieldKind::String, kOptional | kNillable),
    Fld("ValorDesconto", FieldKind::Decimal, kOptional),
    Fld("ValorTotal", FieldKind::Decimal, kOptional),
    Fld("ValorUnitario", FieldKind::Decimal, kOptional),
};
// The first string ends in 3 while the last is plain "Produto", unlike the neighbouring types,
// whose first string ends in 2. The C++ name carries the namespace as a prefix, and the invoice's
// Produtos field uses the same prefix on its array type.
constinit const MessageType Embarcador_Pedido_Produto{"Produto3", "Produto",
                                                      DataContract("Embarcador.Pedido"),
                                                      kEmbarcador_Pedido_ProdutoFields, "Produto"};

// Coluna and Piso may be nil, so a position that is not given can be told from position 0. Reading
// them into a bare integer would lose that difference. Capacidade and the two quantities have no
// nil form and are simply left out when unknown.
constexpr Field kProdutoDivisaoCapacidadeFields[] = {
    Fld("Capacidade", FieldKind::Decimal, kOptional),
    Fld("Coluna", FieldKind::Int, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Piso", FieldKind::Int, kOptional | kNillable),
    Fld("Quantidade", FieldKind::Decimal, kOptional),
    Fld("QuantidadePlanejada", FieldKind::Decimal, kOptional),
    Fld("UnidadeDeMedida", UnidadeDeMedida, kOptional | kNillable),
};
constinit const MessageType ProdutoDivisaoCapacidade{
    "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade", DataContract("Embarcador.Pedido"),
    kProdutoDivisaoCapacidadeFields, "ProdutoDivisaoCapacidade"};

// The four ValorRateado amounts are independent optional Decimals. No rule here says that the
// parts add up to ValorRateado, so a reader should not compute a missing one from the others.
// NumeroCarga and NumeroPedido are text, not Int.
constexpr Field kRateioFreteProdutoFields[] = {
    Fld("ChaveNFe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoProduto", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoProduto", FieldKind::String, kOptional | kNillable),
    Fld("ListaRateioComponentes", ArrayOfRateioFreteProdutoComponentes, kOptional | kNillable,
        "RateioFreteProdutoComponentes"),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("ValorRateado", FieldKind::Decimal, kOptional),
    Fld("ValorRateadoFreteLiquido", FieldKind::Decimal, kOptional),
    Fld("ValorRateadoICMS", FieldKind::Decimal, kOptional),
    Fld("ValorRateadoValePedagio", FieldKind::Decimal, kOptional),
};
constinit const MessageType RateioFreteProduto{"RateioFreteProduto2", "RateioFreteProduto",
                                               DataContract("Embarcador.Pedido"),
                                               kRateioFreteProdutoFields, "RateioFreteProduto"};

// The element is spelled "ValorRateadoComponete", with no "n" before the "t". The quoted text is
// the element name, so respelling it would change the message and not just the source.
constexpr Field kRateioFreteProdutoComponentesFields[] = {
    Fld("CodigoIntegracaoComponente", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoComponente", FieldKind::String, kOptional | kNillable),
    Fld("ValorRateadoComponete", FieldKind::Decimal, kOptional),
};
constinit const MessageType RateioFreteProdutoComponentes{
    "RateioFreteProdutoComponentes2", "RateioFreteProdutoComponentes",
    DataContract("Embarcador.Pedido"), kRateioFreteProdutoComponentesFields,
    "RateioFreteProdutoComponentes"};

// The pair of fields equals that of Deposito and MarcaProduto, yet each type has its own table, so
// extending one leaves the others alone.
constexpr Field kTipoEmbalagemFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TipoEmbalagem{"TipoEmbalagem2", "TipoEmbalagem",
                                          DataContract("Embarcador.Pedido"), kTipoEmbalagemFields,
                                          "TipoEmbalagem"};

// Namespace Embarcador.Produtos

constexpr Field kEnderecoProdutoFields[] = {
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Filial", Embarcador_Filial_Filial, kOptional | kNillable),
    Fld("NivelPrioridade", FieldKind::Int, kOptional),
};
// This type sits in the namespace Embarcador.Produtos, while the product type that refers to it
// sits in Embarcador.Pedido. One product message therefore spans both namespaces, and aligning
// this string with its neighbours above would change the contract.
constinit const MessageType EnderecoProduto{"EnderecoProduto2", "EnderecoProduto",
                                            DataContract("Embarcador.Produtos"),
                                            kEnderecoProdutoFields, "EnderecoProduto"};

}  // namespace zumar::freight
