// Message types of the freight-management data contracts: service-side transport documents,
// manifests, invoices and occurrences. Fields stand in element order; every shape is told once and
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

// Namespace WebService.CTe

constexpr Field kCCeFields[] = {
    Fld("CampoCCe", ArrayOfCampoCCe, kOptional | kNillable, "CampoCCe"),
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoErroSefaz", FieldKind::Int, kOptional),
    Fld("CodigoIntegrador", FieldKind::Int, kOptional),
    Fld("DataEmissao", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataRetornoSefaz", FieldKind::DateTime, kOptional | kNillable),
    Fld("Log", FieldKind::String, kOptional | kNillable),
    Fld("MensagemRetornoSefaz", FieldKind::String, kOptional | kNillable),
    Fld("NumeroSequencialEvento", FieldKind::Int, kOptional),
    Fld("Protocolo", FieldKind::String, kOptional | kNillable),
    Fld("Status", StatusCCe, kOptional),
};
// The CampoCCe field is a list whose items are also called CampoCCe, so one corrected field sits
// two levels deep under the same name: the outer element is the list, the inner one an entry.
// Reading the outer element as an entry would find none of the entry's own fields.
constinit const MessageType CCe{"CCe2", "CCe", DataContract("WebService.CTe"), kCCeFields, "CCe"};

// Order is by character code, so capitals come before small letters: AliquotaISS precedes
// AliquotaIcmsDestinatario because 'S' is below 'c', and DataETA precedes DataEmbarque because 'T'
// is below 'm'. Every date in this table is a String, with no format fixed here. Among the names
// starting with Numero, only Numero and NumeroTitulo are Int. ValorFrete is a nested FreteValor,
// unlike the other Valor fields, which are Decimal. TipoOperacao is nillable, whereas TipoCTE,
// TipoModal, TipoServico and TipoTomador are not.
constexpr Field kWebService_CTe_CTeFields[] = {
    Fld("Afretamento", FieldKind::Boolean, kOptional),
    Fld("AliquotaCofins", FieldKind::Decimal, kOptional),
    Fld("AliquotaISS", FieldKind::Decimal, kOptional),
    Fld("AliquotaIcmsDestinatario", FieldKind::Decimal, kOptional),
    Fld("AliquotaIcmsPobreza", FieldKind::Decimal, kOptional),
    Fld("AliquotaIcmsRemetente", FieldKind::Decimal, kOptional),
    Fld("AliquotaPis", FieldKind::Decimal, kOptional),
    Fld("CFOP", FieldKind::Int, kOptional),
    Fld("CTeFaturadoExclusivamente", FieldKind::Boolean, kOptional),
    Fld("CentroResultado", Embarcador_ConfiguracaoContabil_CentroResultado, kOptional | kNillable),
    Fld("CentroResultadoDestinatario", Embarcador_ConfiguracaoContabil_CentroResultado,
        kOptional | kNillable),
    Fld("CentroResultadoEscrituracao", Embarcador_ConfiguracaoContabil_CentroResultado,
        kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTeVinculado", FieldKind::String, kOptional | kNillable),
    Fld("Containeres", ArrayOfContainer, kOptional | kNillable, "Container"),
    Fld("ContasContabeis", ArrayOfContaContabil, kOptional | kNillable, "ContaContabil"),
    Fld("DataAnulacao", FieldKind::String, kOptional | kNillable),
    Fld("DataAutorizacao", FieldKind::String, kOptional | kNillable),
    Fld("DataCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("DataColeta", FieldKind::String, kOptional | kNillable),
    Fld("DataETA", FieldKind::String, kOptional | kNillable),
    Fld("DataEmbarque", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoBoleto", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoFatura", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoMDFeVinculado", FieldKind::String, kOptional | kNillable),
    Fld("DataEntrega", FieldKind::String, kOptional | kNillable),
    Fld("DataPreviaVencimento", FieldKind::String, kOptional | kNillable),
    Fld("DataPrevisaoEntrega", FieldKind::String, kOptional | kNillable),
    Fld("Destinatario", Pessoa, kOptional | kNillable),
    Fld("DocumentoGlobalizado", FieldKind::Boolean, kOptional),
    Fld("Documentos", ArrayOfDocumentosCTe, kOptional | kNillable, "DocumentosCTe"),
    Fld("DocumentosAnterior", ArrayOfCTeAnterior, kOptional | kNillable, "CTeAnterior"),
    Fld("Expedidor", Pessoa, kOptional | kNillable),
    Fld("FlagDebitoIcms", FieldKind::Boolean, kOptional),
    Fld("FlagDebitoPisCofins", FieldKind::Boolean, kOptional),
    Fld("FlagIsendoContribuicoes", FieldKind::Boolean, kOptional),
    Fld("FlagIsentoIcms", FieldKind::Boolean, kOptional),
    Fld("FlagIsentoPisCofins", FieldKind::Boolean, kOptional),
    Fld("InticativoRetencaoIss", FieldKind::Boolean, kOptional),
    Fld("ItemServico", FieldKind::String, kOptional | kNillable),
    Fld("LocalidadeFimPrestacao", Localidade, kOptional | kNillable),
    Fld("LocalidadeInicioPrestacao", Localidade, kOptional | kNillable),
    Fld("Lotacao", FieldKind::Boolean, kOptional),
    Fld("MensagemRetornoSefaz", FieldKind::String, kOptional | kNillable),
    Fld("Modelo", FieldKind::String, kOptional | kNillable),
    Fld("MotivoCancelamento", FieldKind::String, kOptional | kNillable),
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("MunicipioColeta", FieldKind::String, kOptional | kNillable),
    Fld("MunicipioEntrega", FieldKind::String, kOptional | kNillable),
    Fld("MunicipioRemetente", FieldKind::String, kOptional | kNillable),
    Fld("NaturezaOperacao", FieldKind::String, kOptional | kNillable),
    Fld("NaturezaServico", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroBoleto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCEFEEDER", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCEMercante", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCTeAnulacao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCTeComplementar", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCTeDuplicado", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCTeOriginal", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCTeSubstituto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControle", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCTeAnulacao", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCTeComplementar", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCTeDuplicado", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCTeOriginal", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCTeSubstituto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroMDFeVinculado", FieldKind::String, kOptional | kNillable),
    Fld("NumeroManifesto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroManifestoFEEDER", FieldKind::String, kOptional | kNillable),
    Fld("NumeroManifestoTransbordo", FieldKind::String, kOptional | kNillable),
    Fld("NumeroNFSePrefeitura", FieldKind::String, kOptional | kNillable),
    Fld("NumeroProtocoloANTAQ", FieldKind::String, kOptional | kNillable),
    Fld("NumeroTitulo", FieldKind::Int, kOptional),
    Fld("ObservacoesContribuinte", CTe_ArrayOfObservacao, kOptional | kNillable, "Observacao"),
    Fld("OcorreuSinistroAvaria", FieldKind::Boolean, kOptional),
    Fld("PDF", FieldKind::String, kOptional | kNillable),
    Fld("PDFBoleto", FieldKind::String, kOptional | kNillable),
    Fld("PercentualIcmsDestinatario", FieldKind::Decimal, kOptional),
    Fld("PercentualIcmsRemetente", FieldKind::Decimal, kOptional),
    Fld("Peso", FieldKind::Decimal, kOptional),
    Fld("PesoCubado", FieldKind::Decimal, kOptional),
    Fld("PesoFaturado", FieldKind::Decimal, kOptional),
    Fld("PossuiCTeComplementar", FieldKind::Boolean, kOptional),
    Fld("PrazoPgtoCliente", FieldKind::String, kOptional | kNillable),
    Fld("PrazoPgtoSacado", FieldKind::String, kOptional | kNillable),
    Fld("ProdutoPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("ProtocoloAutorizacao", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCancelamentoInutilizacao", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
    Fld("ProtocolosDePedidos", ArrayOfint, kOptional | kNillable, "int"),
    Fld("Recebedor", Pessoa, kOptional | kNillable),
    Fld("Remetente", Pessoa, kOptional | kNillable),
    Fld("SFCSacado", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::Int, kOptional),
    Fld("SituacaoCTeSefaz", SituacaoCTeSefaz, kOptional),
    Fld("StatusMDFeVinculado", StatusMDFe, kOptional),
    Fld("TipoCTE", TipoCTE, kOptional),
    Fld("TipoDocumentoFiscal", FieldKind::String, kOptional | kNillable),
    Fld("TipoIcms", FieldKind::String, kOptional | kNillable),
    Fld("TipoModal", TipoModal, kOptional),
    Fld("TipoOperacao", TipoOperacao, kOptional | kNillable),
    Fld("TipoServico", TipoServico, kOptional),
    Fld("TipoTomador", TipoTomador, kOptional),
    Fld("Tomador", Pessoa, kOptional | kNillable),
    Fld("TransportadoraEmitente", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("ValorBaseIcms", FieldKind::Decimal, kOptional),
    Fld("ValorBaseIcmsDestinatario", FieldKind::Decimal, kOptional),
    Fld("ValorBaseIcmsPobreza", FieldKind::Decimal, kOptional),
    Fld("ValorBaseIcmsRemetente", FieldKind::Decimal, kOptional),
    Fld("ValorFrete", FreteValor, kOptional | kNillable),
    Fld("ValorIcmsDestinatario", FieldKind::Decimal, kOptional),
    Fld("ValorIcmsPobreza", FieldKind::Decimal, kOptional),
    Fld("ValorIcmsReduzido", FieldKind::Decimal, kOptional),
    Fld("ValorIcmsRemetente", FieldKind::Decimal, kOptional),
    Fld("ValorIss", FieldKind::Decimal, kOptional),
    Fld("ValorReducao", FieldKind::Decimal, kOptional),
    Fld("ValorTaxaFeeder", FieldKind::Decimal, kOptional),
    Fld("ValorTotalMercadoria", FieldKind::Decimal, kOptional),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
    Fld("VersaoCTE", FieldKind::String, kOptional | kNillable),
    Fld("XML", FieldKind::String, kOptional | kNillable),
    Fld("XMLAutorizacao", FieldKind::String, kOptional | kNillable),
    Fld("XMLCancelamento", FieldKind::String, kOptional | kNillable),
};
// CTeComplementar and Titulo below each embed this whole type in their CTe field, so a field added
// or changed here shows up in both of those messages as well. DadosCTes does not follow it: its
// list uses the Embarcador_CTe type, whose items are also called CTe.
constinit const MessageType WebService_CTe_CTe{"CTe4", "CTe", DataContract("WebService.CTe"),
                                               kWebService_CTe_CTeFields, "CTe"};

// Serie is a String here but an Int in the CTe type above, while Numero is an Int in both. Copying
// a Serie from this type into that one needs a parse that can fail on text which is not a number.
constexpr Field kCTeAnteriorFields[] = {
    Fld("CNPJCPF", FieldKind::String, kOptional | kNillable),
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("DataHoraEmissao", FieldKind::String, kOptional | kNillable),
    Fld("IERG", FieldKind::String, kOptional | kNillable),
    Fld("Notas", ArrayOfCTeAnteriorNota, kOptional | kNillable, "CTeAnteriorNota"),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("PesoTotal", FieldKind::Decimal, kOptional),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("TipoDocumento", FieldKind::String, kOptional | kNillable),
    Fld("ValorMercadoria", FieldKind::Decimal, kOptional),
    Fld("ValorTotal", FieldKind::Decimal, kOptional),
};
// The CTe type reaches this one through DocumentosAnterior, and this one leads on to
// CTeAnteriorNota through Notas. An earlier document's invoice is thus two lists down:
// DocumentosAnterior, CTeAnterior, Notas, CTeAnteriorNota.
constinit const MessageType CTeAnterior{"CTeAnterior2", "CTeAnterior",
                                        DataContract("WebService.CTe"), kCTeAnteriorFields,
                                        "CTeAnterior"};

// All seven fields are text, Numero and Serie included, so leading zeros survive. The parent
// CTeAnterior has Numero as an Int, and the two fields of that name must not share one numeric
// conversion.
constexpr Field kCTeAnteriorNotaFields[] = {
    Fld("ChaveNFe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoProduto", FieldKind::String, kOptional | kNillable),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("ReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CTeAnteriorNota{"CTeAnteriorNota2", "CTeAnteriorNota",
                                            DataContract("WebService.CTe"), kCTeAnteriorNotaFields,
                                            "CTeAnteriorNota"};

// The two XML fields are separate and independently nillable, so the table allows both, one or
// neither to be present. Nothing here ties them to a state, and a reader has to test each one on
// its own.
constexpr Field kCTeAverbacaoFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroControle", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("XMLAverbacaoDefinitiva", FieldKind::String, kOptional | kNillable),
    Fld("XMLAverbacaoProvisoria", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CTeAverbacao{"CTeAverbacao2", "CTeAverbacao",
                                         DataContract("WebService.CTe"), kCTeAverbacaoFields,
                                         "CTeAverbacao"};

// ProtocoloCTeComplementado is a plain Int beside the full CTe, so the complemented document is
// given by number only, while the complementary one is carried whole. With the nested CTe null,
// the number can still be present.
constexpr Field kWebService_CTe_CTeComplementarFields[] = {
    Fld("CTe", WebService_CTe_CTe, kOptional | kNillable),
    Fld("Ocorrencia", Ocorrencia, kOptional | kNillable),
    Fld("ProtocoloCTeComplementado", FieldKind::Int, kOptional),
};
// Ocorrencia is defined near the end of this unit, yet the table above already refers to it, so
// the header's declaration is what makes this compile. The strings "CTeComplementar4" and
// "CTeComplementar3" carry different numbers and must be copied as they are, not brought into
// line.
constinit const MessageType WebService_CTe_CTeComplementar{
    "CTeComplementar4", "CTeComplementar", DataContract("WebService.CTe"),
    kWebService_CTe_CTeComplementarFields, "CTeComplementar3"};

// This is the flat form: each entry holds the document and its invoice side by side.
// DataEmissaoFatura is a DateTime, whereas DataEmissao and DataVencimento are String. Each of the
// three also has a String twin ending in Formatado, and nothing here keeps a twin in agreement
// with its source, so code that fills one should fill both.
constexpr Field kCTeFaturaFields[] = {
    Fld("Banco", FieldKind::String, kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoFatura", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataEmissaoFaturaFormatado", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoFormatado", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimento", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimentoFormatado", FieldKind::String, kOptional | kNillable),
    Fld("Desconto", FieldKind::Decimal, kOptional),
    Fld("Empresa", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Favorecido", Pessoa, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroBoleto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControle", FieldKind::String, kOptional | kNillable),
    Fld("NumeroFaturaAgrupado", FieldKind::Int, kOptional),
    Fld("NumeroFaturaIndividual", FieldKind::Int, kOptional),
    Fld("PDFBoleto", FieldKind::String, kOptional | kNillable),
    Fld("PDFCTe", FieldKind::String, kOptional | kNillable),
    Fld("PDFFatura", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("SituacaoFatura", SituacaoFatura, kOptional | kNillable),
    Fld("ValorAgrupado", FieldKind::Decimal, kOptional),
    Fld("ValorIndividual", FieldKind::Decimal, kOptional),
    Fld("ValorTotal", FieldKind::Decimal, kOptional),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
// Faturas and FaturasCTe below split the same data in two. Six of the 25 fields here move into
// Faturas, the other 19 stay in FaturasCTe, and a list field joins them, giving 20 there. A field
// added to one form is likely to be needed in the other as well.
constinit const MessageType CTeFatura{"CTeFatura2", "CTeFatura", DataContract("WebService.CTe"),
                                      kCTeFaturaFields, "CTeFatura"};

// The new value travels in ValorAlterado as text whatever TipoCampo says, with the length and
// digit counts sent beside it as separate Ints. The table does not check the text against those
// counts; that is left to the code using it.
constexpr Field kCampoCCeFields[] = {
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("GrupoCampo", FieldKind::String, kOptional | kNillable),
    Fld("IndicadorRepeticao", FieldKind::Boolean, kOptional),
    Fld("NomeCampo", FieldKind::String, kOptional | kNillable),
    Fld("NumeroItemAlterado", FieldKind::Int, kOptional),
    Fld("QuantidadeCaracteres", FieldKind::Int, kOptional),
    Fld("QuantidadeDecimais", FieldKind::Int, kOptional),
    Fld("QuantidadeInteiros", FieldKind::Int, kOptional),
    Fld("TipoCampo", TipoCampoCCe, kOptional),
    Fld("ValorAlterado", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType CampoCCe{"CampoCCe2", "CampoCCe", DataContract("WebService.CTe"),
                                     kCampoCCeFields, "CampoCCe"};

// This type holds nothing but the list that CCe also has, under the same field name and with the
// same item name. Code that walks the entries can serve both, but the CCe type adds the document's
// own data around them.
constexpr Field kCamposCCeFields[] = {
    Fld("CampoCCe", ArrayOfCampoCCe, kOptional | kNillable, "CampoCCe"),
};
constinit const MessageType CamposCCe{"CamposCCe2", "CamposCCe", DataContract("WebService.CTe"),
                                      kCamposCCeFields, "CamposCCe"};

// The list type is Embarcador_CTe_ArrayOfCTe and not a list of the WebService.CTe type defined
// above. Both use the element name CTe, so the item name alone does not show which field table
// applies.
constexpr Field kDadosCTesFields[] = {
    Fld("ListaCte", Embarcador_CTe_ArrayOfCTe, kOptional | kNillable, "CTe"),
    Fld("ProtocoloDaCarga", FieldKind::Int, kOptional),
};
constinit const MessageType DadosCTes{"DadosCTes2", "DadosCTes", DataContract("WebService.CTe"),
                                      kDadosCTesFields, "DadosCTes"};

// The key is spelled ChaveCte here, while CCe, CTeAnterior and SituacaoCTe spell it ChaveCTe. XML
// names are case sensitive, so code that looks up the key by name needs the spelling of the type
// at hand.
constexpr Field kDadosDoMercanteFields[] = {
    Fld("ChaveCte", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCe", FieldKind::String, kOptional | kNillable),
    Fld("NumeroManifesto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroManifestoTransbordo", FieldKind::String, kOptional | kNillable),
};
constinit const MessageType DadosDoMercante{"DadosDoMercante2", "DadosDoMercante",
                                            DataContract("WebService.CTe"), kDadosDoMercanteFields,
                                            "DadosDoMercante"};

// Six names are shared with CTeAnteriorNota: ChaveNFe, CodigoProduto, NCMPredominante, Numero,
// PINSuframa and Serie. The EDI reference differs, being NumeroReferenciaEDI here and
// ReferenciaEDI there, so copying between the two by field name would lose it.
constexpr Field kDocumentosCTeFields[] = {
    Fld("ChaveNFe", FieldKind::String, kOptional | kNillable),
    Fld("CodigoProduto", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("NCMPredominante", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCanhoto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControleCliente", FieldKind::String, kOptional | kNillable),
    Fld("NumeroReferenciaEDI", FieldKind::String, kOptional | kNillable),
    Fld("PINSuframa", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
    Fld("XML", FieldKind::String, kOptional | kNillable),
};
// The type name is in the plural, but one object describes one document: the CTe type's Documentos
// field is a list, and each of its items is an element called DocumentosCTe.
constinit const MessageType DocumentosCTe{"DocumentosCTe2", "DocumentosCTe",
                                          DataContract("WebService.CTe"), kDocumentosCTeFields,
                                          "DocumentosCTe"};

// These are the six fields that CTeFatura carries inline, with the same kinds and flags.
// SituacaoFatura is nillable here, unlike StatusCCe or SituacaoDocumento in this unit, so a reader
// must accept an explicit null for it.
constexpr Field kFaturasFields[] = {
    Fld("DataEmissaoFatura", FieldKind::DateTime, kOptional | kNillable),
    Fld("DataEmissaoFaturaFormatado", FieldKind::String, kOptional | kNillable),
    Fld("NumeroFaturaAgrupado", FieldKind::Int, kOptional),
    Fld("PDFFatura", FieldKind::String, kOptional | kNillable),
    Fld("SituacaoFatura", SituacaoFatura, kOptional | kNillable),
    Fld("ValorAgrupado", FieldKind::Decimal, kOptional),
};
constinit const MessageType Faturas{"Faturas2", "Faturas", DataContract("WebService.CTe"),
                                    kFaturasFields, "Faturas"};

// The grouped invoice data sits in the Faturas list, so one document can have several grouped
// invoices, where CTeFatura has room for one. NumeroFaturaIndividual and ValorIndividual stay at
// this level, outside the list.
constexpr Field kFaturasCTeFields[] = {
    Fld("Banco", FieldKind::String, kOptional | kNillable),
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("DataEmissaoFormatado", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimento", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimentoFormatado", FieldKind::String, kOptional | kNillable),
    Fld("Desconto", FieldKind::Decimal, kOptional),
    Fld("Empresa", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("Faturas", ArrayOfFaturas, kOptional | kNillable, "Faturas"),
    Fld("Favorecido", Pessoa, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroBoleto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroControle", FieldKind::String, kOptional | kNillable),
    Fld("NumeroFaturaIndividual", FieldKind::Int, kOptional),
    Fld("PDFBoleto", FieldKind::String, kOptional | kNillable),
    Fld("PDFCTe", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("ValorIndividual", FieldKind::Decimal, kOptional),
    Fld("ValorTotal", FieldKind::Decimal, kOptional),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
// The field Faturas holds items that are also called Faturas, so the name appears twice in a row
// on the way down. Only the inner element has invoice fields such as NumeroFaturaAgrupado.
constinit const MessageType FaturasCTe{"FaturasCTe2", "FaturasCTe", DataContract("WebService.CTe"),
                                       kFaturasCTeFields, "FaturasCTe"};

// The document is named by its key and the cargo by an Int. All three fields are optional, so the
// table accepts a request with none of them; any rule that they must be present belongs to the
// code that sends or handles it.
constexpr Field kRequestAnulacaoGerencialFields[] = {
    Fld("ChaveCte", FieldKind::String, kOptional | kNillable),
    Fld("Motivo", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
constinit const MessageType RequestAnulacaoGerencial{
    "RequestAnulacaoGerencial2", "RequestAnulacaoGerencial", DataContract("WebService.CTe"),
    kRequestAnulacaoGerencialFields, "RequestAnulacaoGerencial"};

// The state uses the SituacaoDocumento type, not the SituacaoCTeSefaz type found in the CTe table,
// so the two values need a mapping and not a straight copy. The document is given both by key and
// by number, and each may be absent.
constexpr Field kSituacaoCTeFields[] = {
    Fld("ChaveCTe", FieldKind::String, kOptional | kNillable),
    Fld("ProtocoloCTe", FieldKind::Int, kOptional),
    Fld("SituacaoDocumento", SituacaoDocumento, kOptional),
};
constinit const MessageType SituacaoCTe{"SituacaoCTe2", "SituacaoCTe",
                                        DataContract("WebService.CTe"), kSituacaoCTeFields,
                                        "SituacaoCTe"};

// DataPagamento is nillable text and StatusPagamento is a separate field that cannot be null.
// Nothing here links them, so a reader should not take a missing date as the payment status.
constexpr Field kTituloFields[] = {
    Fld("CTe", WebService_CTe_CTe, kOptional | kNillable),
    Fld("DataPagamento", FieldKind::String, kOptional | kNillable),
    Fld("DataVencimento", FieldKind::String, kOptional | kNillable),
    Fld("StatusPagamento", StatusTitulo, kOptional),
    Fld("ValorTitulo", FieldKind::Decimal, kOptional),
};
constinit const MessageType Titulo{"Titulo2", "Titulo", DataContract("WebService.CTe"),
                                   kTituloFields, "Titulo"};

// Namespace MDFe

constexpr Field kCIOTFields[] = {
    Fld("CNPJCPFResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::String, kOptional | kNillable),
};
// The contract namespace is "MDFe", not the "WebService.MDFe" used by the types further down.
// MDFeManual lists these objects, so a single message mixes both namespaces, and matching on local
// names alone would hide that.
constinit const MessageType CIOT{"CIOT2", "CIOT", DataContract("MDFe"), kCIOTFields, "CIOT"};

// TipoCompra is nillable, although other fields with named types, such as StatusMDFe and
// TipoModalMDFe below, take kOptional alone. A reader therefore has to tell three cases apart:
// absent, null and a real value.
constexpr Field kMDFe_ValePedagioFields[] = {
    Fld("CNPJFornecedor", FieldKind::String, kOptional | kNillable),
    Fld("CNPJResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("CodigoAgendamentoPorto", FieldKind::String, kOptional | kNillable),
    Fld("NumeroComprovante", FieldKind::String, kOptional | kNillable),
    Fld("QuantidadeEixos", FieldKind::Int, kOptional),
    Fld("TipoCompra", TipoCompraValePedagio, kOptional | kNillable),
    Fld("ValorValePedagio", FieldKind::Decimal, kOptional),
};
// The prefix in the variable name marks the namespace, while the second string stays
// "ValePedagio". The first and last strings end in 4 and 3, so neither can be derived from the
// other.
constinit const MessageType MDFe_ValePedagio{"ValePedagio4", "ValePedagio", DataContract("MDFe"),
                                             kMDFe_ValePedagioFields, "ValePedagio3"};

// Namespace WebService.MDFe

constexpr Field kMDFeFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("ChavesDeCTe", ArrayOfstring, kOptional | kNillable, "string"),
    Fld("DataAutorizacao", FieldKind::DateTime, kOptional),
    Fld("DataEmissao", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("PDF", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("ProtocoloAutorizacao", FieldKind::String, kOptional | kNillable),
    Fld("ProtocolosDeCTe", ArrayOfint, kOptional | kNillable, "int"),
    Fld("Serie", FieldKind::Int, kOptional),
    Fld("StatusMDFe", StatusMDFe, kOptional),
    Fld("TransportadoraEmitente", Embarcador_Pessoas_Empresa, kOptional | kNillable),
    Fld("UFDestino", FieldKind::String, kOptional | kNillable),
    Fld("UFOrigem", FieldKind::String, kOptional | kNillable),
    Fld("XML", FieldKind::String, kOptional | kNillable),
    Fld("XMLAutorizacao", FieldKind::String, kOptional | kNillable),
};
// DataAutorizacao is the one DateTime in this unit without kNillable: a document with no
// authorisation date has to leave the element out, since null is not allowed for it. ChavesDeCTe
// and ProtocolosDeCTe are two independent lists, one of strings and one of ints. Nothing here
// makes them equal in length or matched by position, so pairing entry 0 of one with entry 0 of the
// other rests on a promise the table does not make.
constinit const MessageType MDFe{"MDFe2", "MDFe", DataContract("WebService.MDFe"), kMDFeFields,
                                 "MDFe"};

// TransportadoraEmitente uses ObjetosDeValor_Empresa here, but the field of the same name inside
// the nested MDFe uses Embarcador_Pessoas_Empresa. One message can therefore contain both shapes
// under one element name, and the parent element decides which table applies.
constexpr Field kMDFeAquaviarioFields[] = {
    Fld("Destino", Localidade, kOptional | kNillable),
    Fld("MDFe", MDFe, kOptional | kNillable),
    Fld("Origem", Localidade, kOptional | kNillable),
    Fld("PortoDesembarque", Porto, kOptional | kNillable),
    Fld("PortoEmbarque", Porto, kOptional | kNillable),
    Fld("TerminaisDestino", ArrayOfTerminalPorto, kOptional | kNillable, "TerminalPorto"),
    Fld("TerminaisOrigem", ArrayOfTerminalPorto, kOptional | kNillable, "TerminalPorto"),
    Fld("TipoModalMDFe", TipoModalMDFe, kOptional),
    Fld("TransportadoraEmitente", ObjetosDeValor_Empresa, kOptional | kNillable),
    Fld("UsarDadosCTe", FieldKind::Boolean, kOptional),
    Fld("UsarSeguroCTe", FieldKind::Boolean, kOptional),
    Fld("Viagem", Viagem, kOptional | kNillable),
};
// The MDFe object defined above is embedded whole, so its changes reach this message too.
// TerminaisOrigem and TerminaisDestino share a list type and item name, and only the outer element
// tells the two ends of the route apart.
constinit const MessageType MDFeAquaviario{"MDFeAquaviario2", "MDFeAquaviario",
                                           DataContract("WebService.MDFe"), kMDFeAquaviarioFields,
                                           "MDFeAquaviario"};

// The cargoes are given only by number, in a list whose items are called "int" after the primitive
// type. ListaCIOT and ListaValePedagio, in contrast, carry whole objects from the "MDFe"
// namespace.
constexpr Field kMDFeManualFields[] = {
    Fld("ListaCIOT", ArrayOfCIOT, kOptional | kNillable, "CIOT"),
    Fld("ListaValePedagio", MDFe_ArrayOfValePedagio, kOptional | kNillable, "ValePedagio"),
    Fld("Motoristas", Embarcador_Carga_ArrayOfMotorista, kOptional | kNillable, "Motorista"),
    Fld("ProtocolosDasCargas", ArrayOfint, kOptional | kNillable, "int"),
    Fld("Veiculo", Embarcador_Frota_Veiculo, kOptional | kNillable),
};
constinit const MessageType MDFeManual{"MDFeManual2", "MDFeManual", DataContract("WebService.MDFe"),
                                       kMDFeManualFields, "MDFeManual"};

// The field name starts with a small letter, unlike the other fields in this unit. Element names
// are matched by case, so capitalising it to suit the rest would make the value go unread on the
// other side.
constexpr Field kProtocoloMDFeManualFields[] = {
    Fld("protocoloMDFeManual", FieldKind::Int, kOptional),
};
constinit const MessageType ProtocoloMDFeManual{"ProtocoloMDFeManual2", "ProtocoloMDFeManual",
                                                DataContract("WebService.MDFe"),
                                                kProtocoloMDFeManualFields, "ProtocoloMDFeManual"};

// Namespace WebService.NFe

constexpr Field kDadosNotaFiscalFields[] = {
    Fld("Chave", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracaoDestinatario", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracaoEmitente", FieldKind::String, kOptional | kNillable),
    Fld("Numero", FieldKind::Int, kOptional),
    Fld("NumeroCarga", FieldKind::String, kOptional | kNillable),
    Fld("Serie", FieldKind::String, kOptional | kNillable),
};
// Numero is an Int while Serie is a String, the same split as in CTeAnterior. Sender and receiver
// are given only by integration codes in text form, with no nested Pessoa as in the CTe type.
constinit const MessageType DadosNotaFiscal{"DadosNotaFiscal2", "DadosNotaFiscal",
                                            DataContract("WebService.NFe"), kDadosNotaFiscalFields,
                                            "DadosNotaFiscal"};

// Namespace WebService.Ocorrencia

constexpr Field kOcorrenciaFields[] = {
    Fld("CPFResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("CodigoIntegracao", FieldKind::String, kOptional | kNillable),
    Fld("Descricao", FieldKind::String, kOptional | kNillable),
    Fld("NomeResponsavel", FieldKind::String, kOptional | kNillable),
    Fld("NumeroCargaEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("NumeroOcorrencia", FieldKind::Int, kOptional),
    Fld("Pedidos", WebService_Ocorrencia_ArrayOfPedido, kOptional | kNillable, "Pedido"),
    Fld("Protocolo", FieldKind::Int, kOptional),
    Fld("ProtocoloCarga", FieldKind::Int, kOptional),
};
// Two cargo references sit side by side, NumeroCargaEmbarcador as text and ProtocoloCarga as an
// Int, while the bare Protocolo is a third, separate number. Both numeric fields have the same
// kind, so swapping them would not be caught by the table.
constinit const MessageType Ocorrencia{"Ocorrencia2", "Ocorrencia",
                                       DataContract("WebService.Ocorrencia"), kOcorrenciaFields,
                                       "Ocorrencia"};

constexpr Field kWebService_Ocorrencia_PedidoFields[] = {
    Fld("NumeroEmbarcador", FieldKind::String, kOptional | kNillable),
    Fld("Protocolo", FieldKind::Int, kOptional),
};
// Its parent Ocorrencia lists these under Pedidos, using the list type with the
// WebService_Ocorrencia prefix. Other namespaces have their own type with the second string
// "Pedido" and different fields, so dropping the prefix from a reference could pick the wrong
// shape or none at all.
constinit const MessageType WebService_Ocorrencia_Pedido{
    "Pedido10", "Pedido", DataContract("WebService.Ocorrencia"),
    kWebService_Ocorrencia_PedidoFields, "Pedido9"};

}  // namespace zumar::freight
