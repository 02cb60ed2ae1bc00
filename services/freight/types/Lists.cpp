// List types of the freight-management data contracts: "ArrayOf" and the
// item type's XML name, and the stream body of the file-sending operations.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::FieldKind;
using soap::kArraysNamespace;
using soap::kMessageNamespace;
using soap::ListOf;
using soap::ListType;

// Namespace CTe

constinit const ListType CTe_ArrayOfObservacao =
    ListOf("CTe.ArrayOfObservacao", "ArrayOfObservacao", DataContract("CTe"), CTe_Observacao);

// Namespace Embarcador.CTe

constinit const ListType Embarcador_CTe_ArrayOfCTe = ListOf(
    "Embarcador.CTe.ArrayOfCTe", "ArrayOfCTe", DataContract("Embarcador.CTe"), Embarcador_CTe_CTe);
// constinit makes the compiler reject this definition unless its initializer is a constant
// expression, so the list is ready before any dynamic initialization runs, whatever the order of
// the source files. ListOf and DataContract must therefore stay usable at compile time.
constinit const ListType ArrayOfDadosAverbacao =
    ListOf("ArrayOfDadosAverbacao", "ArrayOfDadosAverbacao", DataContract("Embarcador.CTe"),
           DadosAverbacao);
// A const object at namespace scope has internal linkage unless an extern declaration came first.
// When a list is added here, such a declaration has to be visible as well, or other source files
// that name the list will not link.
constinit const ListType ArrayOfDocumentoAnterior =
    ListOf("ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", DataContract("Embarcador.CTe"),
           DocumentoAnterior);
// The item is a type of its own, not the DocumentoAnterior used above. An entry copied from its
// neighbour needs four edits: the identifier, both strings and the item type.
constinit const ListType ArrayOfDocumentoAnteriorPapel =
    ListOf("ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel",
           DataContract("Embarcador.CTe"), DocumentoAnteriorPapel);
// The arguments are the full name, the XML name, the namespace and the item type, in that order.
// The first two strings are equal when the XML name occurs only once among these lists, as here.
constinit const ListType ArrayOfModalAereoManuseio =
    ListOf("ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", DataContract("Embarcador.CTe"),
           ModalAereoManuseio);
constinit const ListType ArrayOfModalAquaviarioBalsa =
    ListOf("ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa",
           DataContract("Embarcador.CTe"), ModalAquaviarioBalsa);
constinit const ListType ArrayOfModalAquaviarioContainer =
    ListOf("ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer",
           DataContract("Embarcador.CTe"), ModalAquaviarioContainer);
// This name extends ArrayOfModalAquaviarioContainer, whose items are the containers themselves.
// The two must be told apart by the complete name, since a comparison by prefix would take one for
// the other.
constinit const ListType ArrayOfModalAquaviarioContainerDocumento =
    ListOf("ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento",
           DataContract("Embarcador.CTe"), ModalAquaviarioContainerDocumento);
constinit const ListType ArrayOfModalFerroviarioFerrovia =
    ListOf("ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia",
           DataContract("Embarcador.CTe"), ModalFerroviarioFerrovia);
// This is not interchangeable with ArrayOfModalAquaviarioContainer or with ArrayOfContainer of
// Embarcador.Carga, because each of the three has a different item type.
constinit const ListType ArrayOfModalMultimodalContainer =
    ListOf("ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer",
           DataContract("Embarcador.CTe"), ModalMultimodalContainer);
constinit const ListType ArrayOfModalMultimodalContainerDocumento =
    ListOf("ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento",
           DataContract("Embarcador.CTe"), ModalMultimodalContainerDocumento);
// The list belongs to the Embarcador.CTe namespace even though its item is called NFe. The
// namespace is part of an XML qualified name, so moving the entry to the Embarcador.NFe group and
// adopting that namespace would make it a different name in the messages.
constinit const ListType ArrayOfNFe =
    ListOf("ArrayOfNFe", "ArrayOfNFe", DataContract("Embarcador.CTe"), NFe);
// ArrayOfNotaFiscal occurs in three namespaces: Embarcador.CTe, Embarcador.NFe and
// WebService.Carga. The full name therefore carries the namespace,
// Embarcador.CTe.ArrayOfNotaFiscal, and the identifier is the same text with underscores for dots.
// The XML name stays ArrayOfNotaFiscal, as the namespace argument already separates the three in
// XML.
constinit const ListType Embarcador_CTe_ArrayOfNotaFiscal =
    ListOf("Embarcador.CTe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", DataContract("Embarcador.CTe"),
           Embarcador_CTe_NotaFiscal);
// The prefix is the whole namespace, not its last part. CTe.ArrayOfObservacao and
// Embarcador.CTe.ArrayOfObservacao are separate lists, with CTe_Observacao and
// Embarcador_CTe_Observacao as their items.
constinit const ListType Embarcador_CTe_ArrayOfObservacao =
    ListOf("Embarcador.CTe.ArrayOfObservacao", "ArrayOfObservacao", DataContract("Embarcador.CTe"),
           Embarcador_CTe_Observacao);
constinit const ListType ArrayOfOutroDocumento =
    ListOf("ArrayOfOutroDocumento", "ArrayOfOutroDocumento", DataContract("Embarcador.CTe"),
           OutroDocumento);
constinit const ListType ArrayOfProdutoPerigoso =
    ListOf("ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", DataContract("Embarcador.CTe"),
           ProdutoPerigoso);
constinit const ListType ArrayOfQuantidadeCarga =
    ListOf("ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", DataContract("Embarcador.CTe"),
           QuantidadeCarga);
constinit const ListType ArrayOfSeguro =
    ListOf("ArrayOfSeguro", "ArrayOfSeguro", DataContract("Embarcador.CTe"), Seguro);
// The last letters are "Cte" here, not "CTe" as in the neighbouring names. XML names are
// case-sensitive, so evening out the spelling in the second string would change the element type's
// name.
constinit const ListType ArrayOfTokenCte =
    ListOf("ArrayOfTokenCte", "ArrayOfTokenCte", DataContract("Embarcador.CTe"), TokenCte);

// Namespace Embarcador.Carga

constinit const ListType ArrayOfAnexo =
    ListOf("ArrayOfAnexo", "ArrayOfAnexo", DataContract("Embarcador.Carga"), Anexo);
// Embarcador.Carga.MontagemCarga has a list with the same XML name. Although that namespace
// extends this one as text, the two are unrelated in XML, and each list must keep the item type of
// its own namespace.
constinit const ListType Embarcador_Carga_ArrayOfBlocoCarregamento =
    ListOf("Embarcador.Carga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento",
           DataContract("Embarcador.Carga"), Embarcador_Carga_BlocoCarregamento);
constinit const ListType ArrayOfCargaPedidoProduto =
    ListOf("ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto",
           DataContract("Embarcador.Carga"), CargaPedidoProduto);
// Only the item type carries a namespace prefix. The list needs none, because no second
// ArrayOfCarregamento is defined here, so list and item are qualified independently of each other.
constinit const ListType ArrayOfCarregamento =
    ListOf("ArrayOfCarregamento", "ArrayOfCarregamento", DataContract("Embarcador.Carga"),
           Embarcador_Carga_Carregamento);
constinit const ListType ArrayOfContainer =
    ListOf("ArrayOfContainer", "ArrayOfContainer", DataContract("Embarcador.Carga"), Container);
constinit const ListType ArrayOfDistribuicao = ListOf(
    "ArrayOfDistribuicao", "ArrayOfDistribuicao", DataContract("Embarcador.Carga"), Distribuicao);
// The items are DivisaoCapacidadeModeloVeicular entries, not the ModeloVeicular items of
// ArrayOfModeloVeicular below, although both names end alike.
constinit const ListType ArrayOfDivisaoCapacidadeModeloVeicular =
    ListOf("ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular",
           DataContract("Embarcador.Carga"), DivisaoCapacidadeModeloVeicular);
// The spelling "Notfis" appears in the identifier, both strings and the item type. A change to the
// XML name alone would no longer match peers that use this contract.
constinit const ListType ArrayOfEDINotfis =
    ListOf("ArrayOfEDINotfis", "ArrayOfEDINotfis", DataContract("Embarcador.Carga"), EDINotfis);
constinit const ListType ArrayOfFreteNegociadoAprovador =
    ListOf("ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador",
           DataContract("Embarcador.Carga"), FreteNegociadoAprovador);
constinit const ListType ArrayOfModeloVeicular =
    ListOf("ArrayOfModeloVeicular", "ArrayOfModeloVeicular", DataContract("Embarcador.Carga"),
           ModeloVeicular);
// This is one of three ArrayOfMotorista lists; the others are in ObjetosDeValor and
// WebService.Rest. The item type has to come from the same namespace as the list, or the elements
// would be described by another contract's Motorista.
constinit const ListType Embarcador_Carga_ArrayOfMotorista =
    ListOf("Embarcador.Carga.ArrayOfMotorista", "ArrayOfMotorista",
           DataContract("Embarcador.Carga"), Embarcador_Carga_Motorista);
// No prefix is needed, since MotoristaContato gives a list name that occurs once, even though
// Motorista itself is shared by several namespaces.
constinit const ListType ArrayOfMotoristaContato =
    ListOf("ArrayOfMotoristaContato", "ArrayOfMotoristaContato", DataContract("Embarcador.Carga"),
           MotoristaContato);
constinit const ListType ArrayOfSchedule =
    ListOf("ArrayOfSchedule", "ArrayOfSchedule", DataContract("Embarcador.Carga"), Schedule);
constinit const ListType ArrayOfTerminalPorto =
    ListOf("ArrayOfTerminalPorto", "ArrayOfTerminalPorto", DataContract("Embarcador.Carga"),
           TerminalPorto);
// "Embarcador" at the end belongs to the item's own name and is not a namespace qualifier, which
// would stand in front and be set off by a dot or, in the identifier, an underscore.
constinit const ListType ArrayOfTipoCargaEmbarcador =
    ListOf("ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador",
           DataContract("Embarcador.Carga"), TipoCargaEmbarcador);
constinit const ListType ArrayOfTipoOperacao = ListOf(
    "ArrayOfTipoOperacao", "ArrayOfTipoOperacao", DataContract("Embarcador.Carga"), TipoOperacao);
constinit const ListType ArrayOfTransbordo =
    ListOf("ArrayOfTransbordo", "ArrayOfTransbordo", DataContract("Embarcador.Carga"), Transbordo);

// Namespace Embarcador.Carga.MontagemCarga

constinit const ListType Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento =
    ListOf("Embarcador.Carga.MontagemCarga.ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento",
           DataContract("Embarcador.Carga.MontagemCarga"),
           Embarcador_Carga_MontagemCarga_BlocoCarregamento);

// Namespace Embarcador.ConfiguracaoContabil

constinit const ListType ArrayOfContaContabil =
    ListOf("ArrayOfContaContabil", "ArrayOfContaContabil",
           DataContract("Embarcador.ConfiguracaoContabil"), ContaContabil);

// Namespace Embarcador.Documentos

constinit const ListType ArrayOfDocumentacao =
    ListOf("ArrayOfDocumentacao", "ArrayOfDocumentacao", DataContract("Embarcador.Documentos"),
           Documentacao);
// WebService.Carga also has an ArrayOfProtocolos, hence the prefix. The item type is itself named
// in the plural, and "ArrayOf" is put before that name unchanged.
constinit const ListType Embarcador_Documentos_ArrayOfProtocolos =
    ListOf("Embarcador.Documentos.ArrayOfProtocolos", "ArrayOfProtocolos",
           DataContract("Embarcador.Documentos"), Embarcador_Documentos_Protocolos);

// Namespace Embarcador.Enumeradores

constinit const ListType ArrayOfDiaSemana = ListOf(
    "ArrayOfDiaSemana", "ArrayOfDiaSemana", DataContract("Embarcador.Enumeradores"), DiaSemana);

// Namespace Embarcador.Frete

constinit const ListType ArrayOfComponenteAdicional =
    ListOf("ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional",
           DataContract("Embarcador.Frete"), ComponenteAdicional);

// Namespace Embarcador.Frota

constinit const ListType ArrayOfEquipamento = ListOf("ArrayOfEquipamento", "ArrayOfEquipamento",
                                                     DataContract("Embarcador.Frota"), Equipamento);
// The prefix separates this list from the ArrayOfVeiculo of WebService.Rest, whose items are
// WebService_Rest_Veiculo.
constinit const ListType Embarcador_Frota_ArrayOfVeiculo =
    ListOf("Embarcador.Frota.ArrayOfVeiculo", "ArrayOfVeiculo", DataContract("Embarcador.Frota"),
           Embarcador_Frota_Veiculo);

// Namespace Embarcador.Logistica

constinit const ListType ArrayOfSubareaCliente =
    ListOf("ArrayOfSubareaCliente", "ArrayOfSubareaCliente", DataContract("Embarcador.Logistica"),
           SubareaCliente);

// Namespace Embarcador.NFe

constinit const ListType ArrayOfCanhoto =
    ListOf("ArrayOfCanhoto", "ArrayOfCanhoto", DataContract("Embarcador.NFe"), Canhoto);
constinit const ListType ArrayOfCanhotoAvulso = ListOf(
    "ArrayOfCanhotoAvulso", "ArrayOfCanhotoAvulso", DataContract("Embarcador.NFe"), CanhotoAvulso);
// A short name like this one stays bare only while it is unique. A second ArrayOfLote in another
// namespace would clash as a C++ identifier, so it would need a prefixed identifier and full name,
// while its XML name could remain ArrayOfLote.
constinit const ListType ArrayOfLote =
    ListOf("ArrayOfLote", "ArrayOfLote", DataContract("Embarcador.NFe"), Lote);
constinit const ListType Embarcador_NFe_ArrayOfNotaFiscal =
    ListOf("Embarcador.NFe.ArrayOfNotaFiscal", "ArrayOfNotaFiscal", DataContract("Embarcador.NFe"),
           Embarcador_NFe_NotaFiscal);
// NotaFiscalChave is a separate item type, so this list cannot stand in for ArrayOfNotaFiscal in
// the same namespace.
constinit const ListType ArrayOfNotaFiscalChave =
    ListOf("ArrayOfNotaFiscalChave", "ArrayOfNotaFiscalChave", DataContract("Embarcador.NFe"),
           NotaFiscalChave);
constinit const ListType ArrayOfTokenNF =
    ListOf("ArrayOfTokenNF", "ArrayOfTokenNF", DataContract("Embarcador.NFe"), TokenNF);
constinit const ListType ArrayOfVolume =
    ListOf("ArrayOfVolume", "ArrayOfVolume", DataContract("Embarcador.NFe"), Volume);

// Namespace Embarcador.Pedido

constinit const ListType ArrayOfBlocosPedidosCarregamento =
    ListOf("ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento",
           DataContract("Embarcador.Pedido"), BlocosPedidosCarregamento);
// WebService.Carregamento.EncaixeRetira has the other ArrayOfProduto. The prefix on the item type
// matters as much as the one on the list, since the two Produto types are distinct descriptors.
constinit const ListType Embarcador_Pedido_ArrayOfProduto =
    ListOf("Embarcador.Pedido.ArrayOfProduto", "ArrayOfProduto", DataContract("Embarcador.Pedido"),
           Embarcador_Pedido_Produto);
constinit const ListType ArrayOfProdutoDivisaoCapacidade =
    ListOf("ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade",
           DataContract("Embarcador.Pedido"), ProdutoDivisaoCapacidade);
constinit const ListType ArrayOfRateioFreteProduto =
    ListOf("ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto",
           DataContract("Embarcador.Pedido"), RateioFreteProduto);
// The name adds "Componentes" to that of the list above, and the item type changes with it. Both
// lists share a namespace, so the full local name is all that separates them in XML.
constinit const ListType ArrayOfRateioFreteProdutoComponentes =
    ListOf("ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes",
           DataContract("Embarcador.Pedido"), RateioFreteProdutoComponentes);

// Namespace Embarcador.Pessoas

constinit const ListType ArrayOfDadosBancarios =
    ListOf("ArrayOfDadosBancarios", "ArrayOfDadosBancarios", DataContract("Embarcador.Pessoas"),
           DadosBancarios);

// Namespace MDFe

constinit const ListType ArrayOfCIOT =
    ListOf("ArrayOfCIOT", "ArrayOfCIOT", DataContract("MDFe"), CIOT);
// The prefix MDFe_ stands for the namespace MDFe. It is unrelated to the plain MDFe type, which is
// the item of ArrayOfMDFe in WebService.MDFe.
constinit const ListType MDFe_ArrayOfValePedagio =
    ListOf("MDFe.ArrayOfValePedagio", "ArrayOfValePedagio", DataContract("MDFe"), MDFe_ValePedagio);

// Namespace ObjetosDeValor

constinit const ListType ObjetosDeValor_ArrayOfMotorista =
    ListOf("ObjetosDeValor.ArrayOfMotorista", "ArrayOfMotorista", DataContract("ObjetosDeValor"),
           ObjetosDeValor_Motorista);

// Namespace WebService.CTe

constinit const ListType ArrayOfCampoCCe =
    ListOf("ArrayOfCampoCCe", "ArrayOfCampoCCe", DataContract("WebService.CTe"), CampoCCe);
// The counterpart of Embarcador_CTe_ArrayOfCTe. Both have the XML name ArrayOfCTe, but the
// namespace and the item type differ, so code that picks the wrong identifier still compiles while
// describing another contract.
constinit const ListType WebService_CTe_ArrayOfCTe = ListOf(
    "WebService.CTe.ArrayOfCTe", "ArrayOfCTe", DataContract("WebService.CTe"), WebService_CTe_CTe);
constinit const ListType ArrayOfCTeAnterior =
    ListOf("ArrayOfCTeAnterior", "ArrayOfCTeAnterior", DataContract("WebService.CTe"), CTeAnterior);
// The items are CTeAnteriorNota, not the CTeAnterior of the list above.
constinit const ListType ArrayOfCTeAnteriorNota =
    ListOf("ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", DataContract("WebService.CTe"),
           CTeAnteriorNota);
constinit const ListType ArrayOfCTeAverbacao = ListOf("ArrayOfCTeAverbacao", "ArrayOfCTeAverbacao",
                                                      DataContract("WebService.CTe"), CTeAverbacao);
// The item type is written with its namespace while the list is not, because
// ArrayOfCTeComplementar occurs once here. The prefix in the C++ name of an item never enters the
// list's XML name.
constinit const ListType ArrayOfCTeComplementar =
    ListOf("ArrayOfCTeComplementar", "ArrayOfCTeComplementar", DataContract("WebService.CTe"),
           WebService_CTe_CTeComplementar);
constinit const ListType ArrayOfCTeFatura =
    ListOf("ArrayOfCTeFatura", "ArrayOfCTeFatura", DataContract("WebService.CTe"), CTeFatura);
constinit const ListType ArrayOfDocumentosCTe = ListOf(
    "ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", DataContract("WebService.CTe"), DocumentosCTe);
// The list name follows the item type, which is already the plural Faturas. ArrayOfCTeFatura above
// is a different list with CTeFatura items.
constinit const ListType ArrayOfFaturas =
    ListOf("ArrayOfFaturas", "ArrayOfFaturas", DataContract("WebService.CTe"), Faturas);
// The word order differs from ArrayOfCargaSituacao in WebService.Carga. Both follow their item
// types, SituacaoCTe and CargaSituacao, so neither should be rearranged to match the other.
constinit const ListType ArrayOfSituacaoCTe =
    ListOf("ArrayOfSituacaoCTe", "ArrayOfSituacaoCTe", DataContract("WebService.CTe"), SituacaoCTe);
constinit const ListType ArrayOfTitulo =
    ListOf("ArrayOfTitulo", "ArrayOfTitulo", DataContract("WebService.CTe"), Titulo);

// Namespace WebService.Carga

constinit const ListType ArrayOfCarga = ListOf(
    "ArrayOfCarga", "ArrayOfCarga", DataContract("WebService.Carga"), WebService_Carga_Carga);
constinit const ListType ArrayOfCargaAgrupadaAguardandoIntegracao =
    ListOf("ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao",
           DataContract("WebService.Carga"), CargaAgrupadaAguardandoIntegracao);
// This differs from the list above only in "Filha" against "Agrupada", in the same namespace, so
// the item type must be checked against the name when either entry is edited.
constinit const ListType ArrayOfCargaFilhaAguardandoIntegracao =
    ListOf("ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao",
           DataContract("WebService.Carga"), CargaFilhaAguardandoIntegracao);
constinit const ListType ArrayOfCargaIntegracao =
    ListOf("ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", DataContract("WebService.Carga"),
           CargaIntegracao);
constinit const ListType ArrayOfCargaPreCalculoFreteDadosPedido =
    ListOf("ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido",
           DataContract("WebService.Carga"), CargaPreCalculoFreteDadosPedido);
constinit const ListType ArrayOfCargaSituacao =
    ListOf("ArrayOfCargaSituacao", "ArrayOfCargaSituacao", DataContract("WebService.Carga"),
           CargaSituacao);
// The third ArrayOfNotaFiscal, with WebService_Carga_NotaFiscal items.
constinit const ListType WebService_Carga_ArrayOfNotaFiscal =
    ListOf("WebService.Carga.ArrayOfNotaFiscal", "ArrayOfNotaFiscal",
           DataContract("WebService.Carga"), WebService_Carga_NotaFiscal);
// ArrayOfPedido is the most repeated XML name here, with five lists under WebService: in Carga,
// Carga.Resumo, Carregamento.EncaixeRetira, Ocorrencia and a namespace below Rest. Each pairs its
// own namespace with its own Pedido type.
constinit const ListType WebService_Carga_ArrayOfPedido =
    ListOf("WebService.Carga.ArrayOfPedido", "ArrayOfPedido", DataContract("WebService.Carga"),
           WebService_Carga_Pedido);
constinit const ListType ArrayOfPostagemCorreios =
    ListOf("ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", DataContract("WebService.Carga"),
           PostagemCorreios);
// The items are PracaValePedagio. The ValePedagio items of this namespace have their own list
// further down.
constinit const ListType ArrayOfPracaValePedagio =
    ListOf("ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", DataContract("WebService.Carga"),
           PracaValePedagio);
constinit const ListType WebService_Carga_ArrayOfProtocolos =
    ListOf("WebService.Carga.ArrayOfProtocolos", "ArrayOfProtocolos",
           DataContract("WebService.Carga"), WebService_Carga_Protocolos);
// The prefix is required because the MDFe namespace defines ArrayOfValePedagio too, with
// MDFe_ValePedagio items.
constinit const ListType WebService_Carga_ArrayOfValePedagio =
    ListOf("WebService.Carga.ArrayOfValePedagio", "ArrayOfValePedagio",
           DataContract("WebService.Carga"), WebService_Carga_ValePedagio);

// Namespace WebService.Carga.Agrupamento

constinit const ListType ArrayOfPedidoAgrupamento =
    ListOf("ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento",
           DataContract("WebService.Carga.Agrupamento"), PedidoAgrupamento);
// The namespace is WebService.Carga.Agrupamento in full. Shortening it to WebService.Carga would
// yield another qualified name, since XML namespaces are compared as whole strings and have no
// parent and child relation.
constinit const ListType ArrayOfRoteirizacao =
    ListOf("ArrayOfRoteirizacao", "ArrayOfRoteirizacao",
           DataContract("WebService.Carga.Agrupamento"), Roteirizacao);

// Namespace WebService.Carga.Resumo

constinit const ListType ArrayOfDocumento = ListOf(
    "ArrayOfDocumento", "ArrayOfDocumento", DataContract("WebService.Carga.Resumo"), Documento);
// Of the two lists in this namespace only this one is prefixed, as ArrayOfDocumento has no
// namesake.
constinit const ListType WebService_Carga_Resumo_ArrayOfPedido =
    ListOf("WebService.Carga.Resumo.ArrayOfPedido", "ArrayOfPedido",
           DataContract("WebService.Carga.Resumo"), WebService_Carga_Resumo_Pedido);

// Namespace WebService.CargaCancelamento

constinit const ListType ArrayOfCargaCancelamento = ListOf(
    "ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento",
    DataContract("WebService.CargaCancelamento"), WebService_CargaCancelamento_CargaCancelamento);
constinit const ListType ArrayOfEnvioCancelamentoAverbacaoCTe =
    ListOf("ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe",
           DataContract("WebService.CargaCancelamento"), EnvioCancelamentoAverbacaoCTe);
// The CTe cancellation entries have their own item type, apart from the
// EnvioCancelamentoAverbacaoCTe items of the list above.
constinit const ListType ArrayOfEnvioCancelamentoCTe =
    ListOf("ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe",
           DataContract("WebService.CargaCancelamento"), EnvioCancelamentoCTe);

// Namespace WebService.Carregamento.EncaixeRetira

constinit const ListType WebService_Carregamento_EncaixeRetira_ArrayOfPedido =
    ListOf("WebService.Carregamento.EncaixeRetira.ArrayOfPedido", "ArrayOfPedido",
           DataContract("WebService.Carregamento.EncaixeRetira"),
           WebService_Carregamento_EncaixeRetira_Pedido);
constinit const ListType WebService_Carregamento_EncaixeRetira_ArrayOfProduto =
    ListOf("WebService.Carregamento.EncaixeRetira.ArrayOfProduto", "ArrayOfProduto",
           DataContract("WebService.Carregamento.EncaixeRetira"),
           WebService_Carregamento_EncaixeRetira_Produto);

// Namespace WebService.GestaoPatio

constinit const ListType ArrayOfAtualizacaoStatusEtapa =
    ListOf("ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa",
           DataContract("WebService.GestaoPatio"), AtualizacaoStatusEtapa);

// Namespace WebService.MDFe

constinit const ListType ArrayOfMDFe =
    ListOf("ArrayOfMDFe", "ArrayOfMDFe", DataContract("WebService.MDFe"), MDFe);

// Namespace WebService.NFe

constinit const ListType ArrayOfDadosNotaFiscal =
    ListOf("ArrayOfDadosNotaFiscal", "ArrayOfDadosNotaFiscal", DataContract("WebService.NFe"),
           DadosNotaFiscal);

// Namespace WebService.Ocorrencia

constinit const ListType WebService_Ocorrencia_ArrayOfPedido =
    ListOf("WebService.Ocorrencia.ArrayOfPedido", "ArrayOfPedido",
           DataContract("WebService.Ocorrencia"), WebService_Ocorrencia_Pedido);

// Namespace WebService.Pedido

constinit const ListType ArrayOfFiliais =
    ListOf("ArrayOfFiliais", "ArrayOfFiliais", DataContract("WebService.Pedido"), Filiais);
constinit const ListType ArrayOfOrganizacao = ListOf(
    "ArrayOfOrganizacao", "ArrayOfOrganizacao", DataContract("WebService.Pedido"), Organizacao);
constinit const ListType ArrayOfRetornoAlteracaoPedido =
    ListOf("ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido",
           DataContract("WebService.Pedido"), RetornoAlteracaoPedido);

// Namespace WebService.Rest

constinit const ListType WebService_Rest_ArrayOfMotorista =
    ListOf("WebService.Rest.ArrayOfMotorista", "ArrayOfMotorista", DataContract("WebService.Rest"),
           WebService_Rest_Motorista);
// Like ArrayOfMotorista above it, this name also exists under the Embarcador namespaces, so list
// and item both carry WebService_Rest_.
constinit const ListType WebService_Rest_ArrayOfVeiculo =
    ListOf("WebService.Rest.ArrayOfVeiculo", "ArrayOfVeiculo", DataContract("WebService.Rest"),
           WebService_Rest_Veiculo);

// Namespace WebService.Rest.Unilever

constinit const ListType WebService_Rest_Unilever_ArrayOfPedido =
    ListOf("WebService.Rest.Unilever.ArrayOfPedido", "ArrayOfPedido",
           DataContract("WebService.Rest.Unilever"), WebService_Rest_Unilever_Pedido);
// This list stays bare although its neighbour in the same namespace is prefixed. Qualification is
// decided name by name, not for a namespace as a whole.
constinit const ListType ArrayOfStage =
    ListOf("ArrayOfStage", "ArrayOfStage", DataContract("WebService.Rest.Unilever"), Stage);

// The arrays namespace

constinit const ListType ArrayOfanyType =
    ListOf("ArrayOfanyType", "ArrayOfanyType", kArraysNamespace, FieldKind::Variant);
// The item is a scalar FieldKind instead of a described type, and the namespace is passed as a
// ready constant, not built by DataContract. The lower-case "int" is the XML Schema spelling of
// the type, so the usual capital after "ArrayOf" would give a wrong name.
constinit const ListType ArrayOfint =
    ListOf("ArrayOfint", "ArrayOfint", kArraysNamespace, FieldKind::Int);
// "string" is lower-case for the same reason, while the item kind is written FieldKind::String on
// the C++ side.
constinit const ListType ArrayOfstring =
    ListOf("ArrayOfstring", "ArrayOfstring", kArraysNamespace, FieldKind::String);

// The message namespace

constinit const ListType StreamBody =
    ListOf("StreamBody", "StreamBody", kMessageNamespace, FieldKind::UnsignedByte);

}  // namespace zumar::freight
