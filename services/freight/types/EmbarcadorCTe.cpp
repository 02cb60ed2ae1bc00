// Message types of the freight-management data contracts: transport documents as the shipper side
// exchanges them. Fields stand in element order; every shape is told once and shared by every
// contract unit that reaches it.

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::Field;
using soap::FieldKind;
using soap::Fld;
using soap::kNillable;
using soap::kOptional;
using soap::MessageType;

// Namespace CTe

constexpr Field kCTe_ObservacaoFields[] = {
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("Identificador", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CTe_Observacao{"Observacao4", "Observacao", DataContract("CTe"),
                                           kCTe_ObservacaoFields, "Observacao"};

// Namespace Embarcador.CTe

constexpr Field kApoliceSeguroFields[] = {
    Fld("DataUltimoAlerta", FieldKind::DateTime, kOptional | kNillable),
    Fld("Empresa", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("FimVigencia", FieldKind::DateTime, kOptional),
    Fld("GrupoPessoa", GrupoPessoa, kOptional | kNillable),
    Fld("InicioVigencia", FieldKind::DateTime, kOptional),
    Fld("NumeroApolice", FieldKind::String, kOptional | kNillable),
    Fld("NumeroAverbacao", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
    Fld("Pessoa", Pessoa, kOptional | kNillable),
    Fld("Responsavel", ResponsavelSeguro, kOptional),
    Fld("Seguradora", Seguradora, kOptional | kNillable),
    Fld("SeguradoraAverbacao", SeguradoraAverbacao, kOptional),
    Fld("ValorLimiteApolice", FieldKind::Decimal, kOptional),
};
constinit const MessageType ApoliceSeguro{"ApoliceSeguro2", "ApoliceSeguro",
                                          DataContract("Embarcador.CTe"), kApoliceSeguroFields,
                                          "ApoliceSeguro"};

constexpr Field kEmbarcador_CTe_CTeFields[] = {
    Fld("CFOP", FieldKind::Int, kOptional),
    Fld("CTeAnulacao", CTeAnulacao, kOptional | kNillable),
    Fld("CTeComplementar", Embarcador_CTe_CTeComplementar, kOptional | kNillable),
    Fld("CTeSubstituicao", CTeSubstituicao, kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTEReferenciado", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTeComplementado", FieldKind::String, kOptional | kNillable),
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("CodigoDuplicado", FieldKind::Int, kOptional),
    Fld("Containers", ArrayOfModalAquaviarioContainer, kOptional | kNillable,
        "ModalAquaviarioContainer"),
    Fld("DataCancelamento", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("DetalhesRetira", FieldKind::String, kOptional | kNillable),
    Fld("DocumentosAnteriores", ArrayOfDocumentoAnterior, kOptional | kNillable,
        "DocumentoAnterior"),
    Fld("DocumentosAnterioresDePapel", ArrayOfDocumentoAnteriorPapel, kOptional | kNillable,
        "DocumentoAnteriorPapel"),
    Fld("Duplicata", Duplicata, kOptional | kNillable),
    Fld("Emitente", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("IndicadorGlobalizado", OpcaoSimNao, kOptional),
    Fld("IndicadorIETomador", IndicadorIE, kOptional | kNillable),
    Fld("InformacaoAdicionalContribuinte", FieldKind::String, kOptional | kNillable),
    Fld("InformacaoAdicionalFisco", FieldKind::String, kOptional | kNillable),
    Fld("InformacaoCarga", InformacaoCarga, kOptional | kNillable),
    Fld("InformacaoModal", InformacaoModal, kOptional | kNillable),
    Fld("LocalidadeFimPrestacao", Localidade, kOptional | kNillable),
    Fld("LocalidadeInicioPrestacao", Localidade, kOptional | kNillable),
    Fld("MensagemRetornoSefaz", FieldKind::String, kOptional | kNillable),
    Fld("ModalAereo", ModalAereo, kOptional | kNillable),
    Fld("ModalAquaviario", ModalAquaviario, kOptional | kNillable),
    Fld("ModalDutoviario", ModalDutoviario, kOptional | kNillable),
    Fld("ModalFerroviario", ModalFerroviario, kOptional | kNillable),
    Fld("ModalMultimodal", ModalMultimodal, kOptional | kNillable),
    Fld("ModalRodoviario", ModalRodoviario, kOptional | kNillable),
    Fld("NFEs", ArrayOfNFe, kOptional | kNillable, "NFe"),
    Fld("NaturezaOP", FieldKind::String, kOptional | kNillable),
    Fld("NotasFiscais", Embarcador_CTe_ArrayOfNotaFiscal, kOptional | kNillable, "NotaFiscal"),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("NumeroRomaneio", FieldKind::String, kOptional | kNillable),
    Fld("NumeroViagem", FieldKind::String, kOptional | kNillable),
    Fld("ObservacoesContribuinte", Embarcador_CTe_ArrayOfObservacao, kOptional | kNillable,
        "Observacao"),
    Fld("ObservacoesFisco", Embarcador_CTe_ArrayOfObservacao, kOptional | kNillable, "Observacao"),
    Fld("ObservacoesGeral", Embarcador_CTe_Observacao, kOptional | kNillable),
    Fld("OutrosDocumentos", ArrayOfOutroDocumento, kOptional | kNillable, "OutroDocumento"),
    Fld("PesoTotal", FieldKind::Decimal, kOptional),
    Fld("ProdutosPerigosos", ArrayOfProdutoPerigoso, kOptional | kNillable, "ProdutoPerigoso"),
    Fld("Protocolo", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCancelamentoInutilizacao", FieldKind::String, kOptional | kNillable),
    Fld("QuantidadesCarga", ArrayOfQuantidadeCarga, kOptional | kNillable, "QuantidadeCarga"),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("Retira", FieldKind::Boolean, kOptional),
    Fld("Seguros", ArrayOfSeguro, kOptional | kNillable, "Seguro"),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoCTeSefaz", SituacaoCTeSefaz, kOptional),
    Fld("TipoAmbiente", TipoAmbiente, kOptional),
    Fld("TipoCTE", TipoCTE, kOptional),
    Fld("TipoImpressao", TipoImpressao, kOptional),
    Fld("TipoModal", TipoModal, kOptional),
    Fld("TipoPagamento", TipoPagamento, kOptional),
    Fld("TipoServico", TipoServico, kOptional),
    Fld("TipoTomador", TipoTomador, kOptional),
    Fld("Tomador", Pessoa, kOptional | kNillable),
    Fld("ValorFrete", FreteValor, kOptional | kNillable),
    Fld("Versao", FieldKind::String, kOptional | kNillable),
    Fld("Xml", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Embarcador_CTe_CTe{"CTe3", "CTe", DataContract("Embarcador.CTe"),
                                               kEmbarcador_CTe_CTeFields, "CTe2"};

constexpr Field kCTeAnulacaoFields[] = {
    Fld("ChaveCTeAnulado", FieldKind::String, kOptional | kNillable),
    Fld("DataAnulacao", FieldKind::DateTime, kOptional),
};
constinit const MessageType CTeAnulacao{"CTeAnulacao2", "CTeAnulacao",
                                        DataContract("Embarcador.CTe"), kCTeAnulacaoFields,
                                        "CTeAnulacao"};

constexpr Field kEmbarcador_CTe_CTeComplementarFields[] = {
    Fld("ChaveCTeComplementado", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Embarcador_CTe_CTeComplementar{
    "CTeComplementar2", "CTeComplementar", DataContract("Embarcador.CTe"),
    kEmbarcador_CTe_CTeComplementarFields, "CTeComplementar"};

constexpr Field kCTeSubstituicaoFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTeSubstituido", FieldKind::String, kOptional | kNillable),
    Fld("ContribuinteICMS", OpcaoSimNao, kOptional),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("Emitente", FieldKind::Double, kOptional),
    Fld("ModeloDocumentoFiscal", FieldKind::Int, kOptional),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("Subserie", FieldKind::String, kOptional | kNillable),
    Fld("Tipo", TipoDocumentoAnulacao, kOptional),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
constinit const MessageType CTeSubstituicao{"CTeSubstituicao2", "CTeSubstituicao",
                                            DataContract("Embarcador.CTe"), kCTeSubstituicaoFields,
                                            "CTeSubstituicao"};

constexpr Field kDadosAverbacaoFields[] = {
    Fld("Adicional", FieldKind::Decimal, kOptional),
    Fld("ApoliceSeguroAverbacao", ApoliceSeguro, kOptional | kNillable),
    Fld("Averbacao", FieldKind::String, kOptional | kNillable),
    Fld("CTe", Embarcador_CTe_CTe, kOptional | kNillable),
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("ChaveNFe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::Int, kOptional),
    Fld("CodigoRetorno", FieldKind::String, kOptional | kNillable),
    Fld("DataRetorno", FieldKind::DateTime, kOptional | kNillable),
    Fld("Desconto", FieldKind::Decimal, kOptional),
    Fld("Forma", FormaAverbacaoCTE, kOptional),
    Fld("IOF", FieldKind::Decimal, kOptional),
    Fld("MensagemRetorno", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOS", FieldKind::String, kOptional | kNillable),
    Fld("NummeroBooking", FieldKind::String, kOptional | kNillable),
    Fld("Percentual", FieldKind::Decimal, kOptional | kNillable),
    Fld("Protocolo", FieldKind::String, kOptional | kNillable),
    Fld("SeguradoraAverbacao", IntegradoraAverbacao, kOptional),
    Fld("SituacaoFechamento", SituacaoAverbacaoFechamento, kOptional),
    Fld("Status", StatusAverbacaoCTe, kOptional),
    Fld("Tipo", TipoAverbacaoCTe, kOptional),
    Fld("tentativasIntegracao", FieldKind::Int, kOptional),
};
constinit const MessageType DadosAverbacao{"DadosAverbacao2", "DadosAverbacao",
                                           DataContract("Embarcador.CTe"), kDadosAverbacaoFields,
                                           "DadosAverbacao"};

constexpr Field kDocumentoAnteriorFields[] = {
    Fld("ChaveAcesso", FieldKind::String, kOptional | kNillable),
    Fld("Emitente", Pessoa, kOptional | kNillable),
};
constinit const MessageType DocumentoAnterior{"DocumentoAnterior2", "DocumentoAnterior",
                                              DataContract("Embarcador.CTe"),
                                              kDocumentoAnteriorFields, "DocumentoAnterior"};

constexpr Field kDocumentoAnteriorPapelFields[] = {
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("Emitente", Pessoa, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("TipoDocumentoTransportaAnteriorPapel", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType DocumentoAnteriorPapel{
    "DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", DataContract("Embarcador.CTe"),
    kDocumentoAnteriorPapelFields, "DocumentoAnteriorPapel"};

constexpr Field kDuplicataFields[] = {
    Fld("DataDuplicata", FieldKind::DateTime, kOptional),
    Fld("Parcela", FieldKind::Int, kOptional),
    Fld("ValorDuplicata", FieldKind::Decimal, kOptional),
};
constinit const MessageType Duplicata{"Duplicata2", "Duplicata", DataContract("Embarcador.CTe"),
                                      kDuplicataFields, "Duplicata"};

constexpr Field kInformacaoCargaFields[] = {
    Fld("CaracteristicaServico", FieldKind::String, kOptional | kNillable),
    Fld("CaracteristicaTransporte", FieldKind::String, kOptional | kNillable),
    Fld("Container", FieldKind::String, kOptional | kNillable),
    Fld("DataEntregaContainer", FieldKind::DateTime, kOptional),
    Fld("NumeroLacreContainer", FieldKind::String, kOptional | kNillable),
    Fld("OutrasCaracteristicas", FieldKind::String, kOptional | kNillable),
    Fld("ProdutoPredominante", FieldKind::String, kOptional | kNillable),
    Fld("ValorCargaAverbacao", FieldKind::Decimal, kOptional),
    Fld("ValorTotalCarga", FieldKind::Decimal, kOptional),
};
constinit const MessageType InformacaoCarga{"InformacaoCarga2", "InformacaoCarga",
                                            DataContract("Embarcador.CTe"), kInformacaoCargaFields,
                                            "InformacaoCarga"};

constexpr Field kInformacaoModalFields[] = {
    Fld("CodigoDocumentacaoPortoDestino", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoOrigem", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoPassagemCinco", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoPassagemDois", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoPassagemQuatro", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoPassagemTres", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoPortoPassagemUm", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoTerminalDestino", FieldKind::String, kOptional | kNillable),
    Fld("CodigoDocumentacaoTerminalOrigem", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoCarrier", FieldKind::String, kOptional | kNillable),
    Fld("DescricaoViagem", FieldKind::String, kOptional | kNillable),
    Fld("NumeroBooking", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControle", FieldKind::String, kOptional | kNillable),
    Fld("OcorreuSinistroAvaria", FieldKind::Boolean, kOptional),
    Fld("PortoDestino", FieldKind::Int, kOptional),
    Fld("PortoOrigem", FieldKind::Int, kOptional),
    Fld("PortoPassagemCinco", FieldKind::Int, kOptional),
    Fld("PortoPassagemDois", FieldKind::Int, kOptional),
    Fld("PortoPassagemQuatro", FieldKind::Int, kOptional),
    Fld("PortoPassagemTres", FieldKind::Int, kOptional),
    Fld("PortoPassagemUm", FieldKind::Int, kOptional),
    Fld("TerminalDestino", FieldKind::Int, kOptional),
    Fld("TerminalOrigem", FieldKind::Int, kOptional),
    Fld("TipoPropostaFeeder", TipoPropostaFeeder, kOptional),
    Fld("Viagem", FieldKind::Int, kOptional),
};
constinit const MessageType InformacaoModal{"InformacaoModal2", "InformacaoModal",
                                            DataContract("Embarcador.CTe"), kInformacaoModalFields,
                                            "InformacaoModal"};

constexpr Field kModalAereoFields[] = {
    Fld("ClasseTarifa", FieldKind::String, kOptional | kNillable),
    Fld("CodigoTarifa", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevistaEntrega", FieldKind::DateTime, kOptional),
    Fld("Dimensao", FieldKind::String, kOptional | kNillable),
    Fld("Manuseios", ArrayOfModalAereoManuseio, kOptional | kNillable, "ModalAereoManuseio"),
    Fld("NumeroMinuta", FieldKind::Long, kOptional | kNillable),
    Fld("NumeroOperacionalConhecimentoAereo", FieldKind::Long, kOptional | kNillable),
    Fld("ValorTarifa", FieldKind::Decimal, kOptional | kNillable),
};
constinit const MessageType ModalAereo{"ModalAereo2", "ModalAereo", DataContract("Embarcador.CTe"),
                                       kModalAereoFields, "ModalAereo"};

constexpr Field kModalAereoManuseioFields[] = {
    Fld("InformacaoManuseio", InformacaoManuseio, kOptional),
};
constinit const MessageType ModalAereoManuseio{"ModalAereoManuseio2", "ModalAereoManuseio",
                                               DataContract("Embarcador.CTe"),
                                               kModalAereoManuseioFields, "ModalAereoManuseio"};

constexpr Field kModalAquaviarioFields[] = {
    Fld("Balsas", ArrayOfModalAquaviarioBalsa, kOptional | kNillable, "ModalAquaviarioBalsa"),
    Fld("Direcao", FieldKind::String, kOptional | kNillable),
    Fld("Navio", FieldKind::Int, kOptional),
    Fld("NumeroViagem", FieldKind::String, kOptional | kNillable),
    Fld("ValorAdicionalAfrmm", FieldKind::Decimal, kOptional | kNillable),
    Fld("ValorPrestacaoAfrmm", FieldKind::Decimal, kOptional | kNillable),
};
constinit const MessageType ModalAquaviario{"ModalAquaviario2", "ModalAquaviario",
                                            DataContract("Embarcador.CTe"), kModalAquaviarioFields,
                                            "ModalAquaviario"};

constexpr Field kModalAquaviarioBalsaFields[] = {
    Fld("Balsa", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ModalAquaviarioBalsa{
    "ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", DataContract("Embarcador.CTe"),
    kModalAquaviarioBalsaFields, "ModalAquaviarioBalsa"};

constexpr Field kModalAquaviarioContainerFields[] = {
    Fld("Container", FieldKind::Int, kOptional),
    Fld("Documentos", ArrayOfModalAquaviarioContainerDocumento, kOptional | kNillable,
        "ModalAquaviarioContainerDocumento"),
    Fld("Lacre1", FieldKind::String, kOptional | kNillable),
    Fld("Lacre2", FieldKind::String, kOptional | kNillable),
    Fld("Lacre3", FieldKind::String, kOptional | kNillable),
    Fld("NumeroContainer", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ModalAquaviarioContainer{
    "ModalAquaviarioContainer2", "ModalAquaviarioContainer", DataContract("Embarcador.CTe"),
    kModalAquaviarioContainerFields, "ModalAquaviarioContainer"};

constexpr Field kModalAquaviarioContainerDocumentoFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("TipoDocumento", TipoDocumentoCTe, kOptional),
    Fld("UnidadeMedidaRateada", FieldKind::Decimal, kOptional),
};
constinit const MessageType ModalAquaviarioContainerDocumento{
    "ModalAquaviarioContainerDocumento2", "ModalAquaviarioContainerDocumento",
    DataContract("Embarcador.CTe"), kModalAquaviarioContainerDocumentoFields,
    "ModalAquaviarioContainerDocumento"};

constexpr Field kModalDutoviarioFields[] = {
    Fld("DataFimPrestacaoServico", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataInicioPrestacaoServico", FieldKind::DateTime, kOptional | kNillable),
    Fld("ValorTarifa", FieldKind::Decimal, kOptional | kNillable),
};
constinit const MessageType ModalDutoviario{"ModalDutoviario2", "ModalDutoviario",
                                            DataContract("Embarcador.CTe"), kModalDutoviarioFields,
                                            "ModalDutoviario"};

constexpr Field kModalFerroviarioFields[] = {
    Fld("ChaveCTeFerroviaOrigem", FieldKind::String, kOptional | kNillable),
    Fld("FerroviaEmitente", FerroviaResponsavel, kOptional | kNillable),
    Fld("Ferrovias", ArrayOfModalFerroviarioFerrovia, kOptional | kNillable,
        "ModalFerroviarioFerrovia"),
    Fld("NumeroFluxoFerroviario", FieldKind::String, kOptional | kNillable),
    Fld("ResponsavelFaturamento", FerroviaResponsavel, kOptional | kNillable),
    Fld("TipoTrafego", TipoTrafego, kOptional),
    Fld("ValorFrete", FieldKind::Decimal, kOptional),
};
constinit const MessageType ModalFerroviario{"ModalFerroviario2", "ModalFerroviario",
                                             DataContract("Embarcador.CTe"),
                                             kModalFerroviarioFields, "ModalFerroviario"};

constexpr Field kModalFerroviarioFerroviaFields[] = {
    Fld("Ferrovia", FieldKind::Double, kOptional),
};
constinit const MessageType ModalFerroviarioFerrovia{
    "ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", DataContract("Embarcador.CTe"),
    kModalFerroviarioFerroviaFields, "ModalFerroviarioFerrovia"};

constexpr Field kModalMultimodalFields[] = {
    Fld("Containers", ArrayOfModalMultimodalContainer, kOptional | kNillable,
        "ModalMultimodalContainer"),
    Fld("IndicadorNegociavel", OpcaoSimNao, kOptional | kNillable),
    Fld("NumeroCOTM", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ModalMultimodal{"ModalMultimodal2", "ModalMultimodal",
                                            DataContract("Embarcador.CTe"), kModalMultimodalFields,
                                            "ModalMultimodal"};

constexpr Field kModalMultimodalContainerFields[] = {
    Fld("Container", FieldKind::Int, kOptional),
    Fld("Documentos", ArrayOfModalMultimodalContainerDocumento, kOptional | kNillable,
        "ModalMultimodalContainerDocumento"),
    Fld("Lacre1", FieldKind::String, kOptional | kNillable),
    Fld("Lacre2", FieldKind::String, kOptional | kNillable),
    Fld("Lacre3", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ModalMultimodalContainer{
    "ModalMultimodalContainer2", "ModalMultimodalContainer", DataContract("Embarcador.CTe"),
    kModalMultimodalContainerFields, "ModalMultimodalContainer"};

constexpr Field kModalMultimodalContainerDocumentoFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("TipoDocumento", TipoDocumentoCTe, kOptional),
    Fld("UnidadeMedidaRateada", FieldKind::Decimal, kOptional),
};
constinit const MessageType ModalMultimodalContainerDocumento{
    "ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento",
    DataContract("Embarcador.CTe"), kModalMultimodalContainerDocumentoFields,
    "ModalMultimodalContainerDocumento"};

constexpr Field kModalRodoviarioFields[] = {
    Fld("CIOT", FieldKind::String, kOptional | kNillable),
    Fld("DataEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Lotacao", FieldKind::Boolean, kOptional),
    Fld("Motoristas", ObjetosDeValor_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("RNTRC", FieldKind::String, kOptional | kNillable),
    Fld("Veiculos", Embarcador_Frota_ArrayOfVeiculo, kOptional | kNillable, "Veiculo"),
};
constinit const MessageType ModalRodoviario{"ModalRodoviario2", "ModalRodoviario",
                                            DataContract("Embarcador.CTe"), kModalRodoviarioFields,
                                            "ModalRodoviario"};

constexpr Field kNFeFields[] = {
    Fld("CFOP", FieldKind::String, kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroControleCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroPedido", FieldKind::String, kOptional | kNillable),
    Fld("NumeroReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("NumeroRomaneio", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("PesoCubado", FieldKind::Decimal, kOptional),
    Fld("Protocolo", FieldKind::String, kOptional | kNillable),
    Fld("Transportador", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
    Fld("Volumes", FieldKind::Decimal, kOptional),
};
constinit const MessageType NFe{"NFe2", "NFe", DataContract("Embarcador.CTe"), kNFeFields, "NFe"};

constexpr Field kEmbarcador_CTe_NotaFiscalFields[] = {
    Fld("BaseCalculoICMS", FieldKind::Decimal, kOptional),
    Fld("BaseCalculoICMSST", FieldKind::Decimal, kOptional),
    Fld("CFOP", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("ModeloNotaFiscal", ModeloNotaFiscal, kOptional),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("PIN", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
    Fld("ValorICMS", FieldKind::Decimal, kOptional),
    Fld("ValorICMSST", FieldKind::Decimal, kOptional),
    Fld("ValorProdutos", FieldKind::Decimal, kOptional),
};
constinit const MessageType Embarcador_CTe_NotaFiscal{
    "NotaFiscal6", "NotaFiscal", DataContract("Embarcador.CTe"), kEmbarcador_CTe_NotaFiscalFields,
    "NotaFiscal3"};

constexpr Field kEmbarcador_CTe_ObservacaoFields[] = {
    Fld("Campo", FieldKind::String, kOptional | kNillable),
    Fld("Texto", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Embarcador_CTe_Observacao{
    "Observacao3", "Observacao", DataContract("Embarcador.CTe"), kEmbarcador_CTe_ObservacaoFields,
    "Observacao2"};

constexpr Field kOutroDocumentoFields[] = {
    Fld("CFOP", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::DateTime, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("Tipo", TipoOutroDocumento, kOptional),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
constinit const MessageType OutroDocumento{"OutroDocumento2", "OutroDocumento",
                                           DataContract("Embarcador.CTe"), kOutroDocumentoFields,
                                           "OutroDocumento"};

constexpr Field kProdutoPerigosoFields[] = {
    Fld("ClasseRisco", FieldKind::String, kOptional | kNillable),
    Fld("Grupo", FieldKind::String, kOptional | kNillable),
    Fld("NomeApropriado", FieldKind::String, kOptional | kNillable),
    Fld("NumeroONU", FieldKind::Int, kOptional),
    Fld("PontoFulgor", FieldKind::String, kOptional | kNillable),
    Fld("Quantidade", FieldKind::String, kOptional | kNillable),
    Fld("QuantidadeTotal", FieldKind::Decimal, kOptional | kNillable),
    Fld("UnidadeDeMedida", UnidadeDeMedidaCTeAereo, kOptional | kNillable),
    Fld("Volumes", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType ProdutoPerigoso{"ProdutoPerigoso2", "ProdutoPerigoso",
                                            DataContract("Embarcador.CTe"), kProdutoPerigosoFields,
                                            "ProdutoPerigoso"};

constexpr Field kQuantidadeCargaFields[] = {
    Fld("Medida", FieldKind::String, kOptional | kNillable),
    Fld("Quantidade", FieldKind::Decimal, kOptional),
    Fld("Unidade", Dominio_Enumeradores_UnidadeMedida, kOptional),
    Fld("UnidadeMedida", Embarcador_CTe_UnidadeMedida, kOptional | kNillable),
};
constinit const MessageType QuantidadeCarga{"QuantidadeCarga2", "QuantidadeCarga",
                                            DataContract("Embarcador.CTe"), kQuantidadeCargaFields,
                                            "QuantidadeCarga"};

constexpr Field kSeguradoraFields[] = {
    Fld("ClienteSeguradora", Pessoa, kOptional | kNillable),
    Fld("Nome", FieldKind::String, kOptional | kNillable),
    Fld("Observacao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Seguradora{"Seguradora2", "Seguradora", DataContract("Embarcador.CTe"),
                                       kSeguradoraFields, "Seguradora"};

constexpr Field kSeguroFields[] = {
    Fld("Apolice", FieldKind::String, kOptional | kNillable),
    Fld("Averbacao", FieldKind::String, kOptional | kNillable),
    Fld("CNPJSeguradora", FieldKind::String, kOptional | kNillable),
    Fld("ResponsavelSeguro", TipoSeguro, kOptional),
    Fld("Seguradora", FieldKind::String, kOptional | kNillable),
    Fld("Valor", FieldKind::Decimal, kOptional),
};
constinit const MessageType Seguro{"Seguro2", "Seguro", DataContract("Embarcador.CTe"),
                                   kSeguroFields, "Seguro"};

constexpr Field kTokenCteFields[] = {
    Fld("Token", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType TokenCte{"TokenCte2", "TokenCte", DataContract("Embarcador.CTe"),
                                     kTokenCteFields, "TokenCte"};

constexpr Field kEmbarcador_CTe_UnidadeMedidaFields[] = {
    Fld("Codigo", FieldKind::Int, kOptional),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType Embarcador_CTe_UnidadeMedida{
    "UnidadeMedida3", "UnidadeMedida", DataContract("Embarcador.CTe"),
    kEmbarcador_CTe_UnidadeMedidaFields, "UnidadeMedida"};

}  // namespace zumar::freight
