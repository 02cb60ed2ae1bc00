// Enumerations of the freight-management data contracts. A value is held as
// its position and written as its name, letter for letter (the service's
// own spellings included).

#include "services/freight/FreightTypes.h"

namespace zumar::freight {

using soap::DataContract;
using soap::EnumType;

// Namespace Dominio.Enumeradores

constexpr std::string_view kFormaAverbacaoCTEValues[] = {"Definitiva", "Provisoria"};
// Both entries are real choices: index 0 is "Definitiva" and index 1 "Provisoria", with no neutral
// name. Because the position is the value, a name inserted in front would turn each held 1 into a
// different word with no compile error; new names go at the end.
constinit const EnumType FormaAverbacaoCTE{"FormaAverbacaoCTE", "FormaAverbacaoCTE",
                                           DataContract("Dominio.Enumeradores"),
                                           kFormaAverbacaoCTEValues};

// SeguradoraAverbacao has the same names at the same indexes except at index 2. An index carried
// from one enumeration to the other would look right in most cases and be wrong for that one, so
// convert by name.
constexpr std::string_view kIntegradoraAverbacaoValues[] = {"NaoDefinido", "ATM", "Quorum",
                                                            "PortoSeguro", "ELT", "Senig"};
constinit const EnumType IntegradoraAverbacao{"IntegradoraAverbacao", "IntegradoraAverbacao",
                                              DataContract("Dominio.Enumeradores"),
                                              kIntegradoraAverbacaoValues};

constexpr std::string_view kOpcaoSimNaoValues[] = {"Nao", "Sim", "Todos"};
constinit const EnumType OpcaoSimNao{"OpcaoSimNao", "OpcaoSimNao",
                                     DataContract("Dominio.Enumeradores"), kOpcaoSimNaoValues};

constexpr std::string_view kStatusAverbacaoCTeValues[] = {"Pendente", "Sucesso",   "Cancelado",
                                                          "Enviado",  "AgEmissao", "AgCancelamento",
                                                          "Rejeicao", "Todos"};
constinit const EnumType StatusAverbacaoCTe{"StatusAverbacaoCTe", "StatusAverbacaoCTe",
                                            DataContract("Dominio.Enumeradores"),
                                            kStatusAverbacaoCTeValues};

// The same words sit elsewhere in StatusMDFe: "Pendente" is 1 here and 2 there, and "Rejeicao" is
// 4 here and 9 there. An index is meaningful only together with its own enumeration.
constexpr std::string_view kStatusCCeValues[] = {"EmDigitacao", "Pendente", "Enviado", "Autorizado",
                                                 "Rejeicao"};
constinit const EnumType StatusCCe{"StatusCCe", "StatusCCe", DataContract("Dominio.Enumeradores"),
                                   kStatusCCeValues};

constexpr std::string_view kStatusMDFeValues[] = {"Todos",
                                                  "EmDigitacao",
                                                  "Pendente",
                                                  "Enviado",
                                                  "Autorizado",
                                                  "EmEncerramento",
                                                  "Encerrado",
                                                  "EmCancelamento",
                                                  "Cancelado",
                                                  "Rejeicao",
                                                  "EmitidoContingencia",
                                                  "AguardandoCompraValePedagio",
                                                  "EventoInclusaoMotoristaEnviado"};
constinit const EnumType StatusMDFe{"StatusMDFe", "StatusMDFe",
                                    DataContract("Dominio.Enumeradores"), kStatusMDFeValues};

// Index 0 is "Nenhum", which names no environment, so a value that was not filled in can be told
// from "Producao" at 1. Exchanging the last two names would make production read as "Homologacao"
// with no error from the compiler.
constexpr std::string_view kTipoAmbienteValues[] = {"Nenhum", "Producao", "Homologacao"};
constinit const EnumType TipoAmbiente{"TipoAmbiente", "TipoAmbiente",
                                      DataContract("Dominio.Enumeradores"), kTipoAmbienteValues};

// With "Autorizacao" at 0 and no neutral entry, a missing value has to be represented outside the
// enumeration, or it will pass for an authorization.
constexpr std::string_view kTipoAverbacaoCTeValues[] = {"Autorizacao", "Cancelamento"};
constinit const EnumType TipoAverbacaoCTe{"TipoAverbacaoCTe", "TipoAverbacaoCTe",
                                          DataContract("Dominio.Enumeradores"),
                                          kTipoAverbacaoCTeValues};

constexpr std::string_view kTipoCTEValues[] = {"Todos", "Normal", "Complemento", "Anulacao",
                                               "Substituto"};
constinit const EnumType TipoCTE{"TipoCTE", "TipoCTE", DataContract("Dominio.Enumeradores"),
                                 kTipoCTEValues};

// The name "Decimal" here is just text at index 2 and has no link to FieldKind::Decimal, which
// describes how a message field is encoded.
constexpr std::string_view kTipoCampoCCeValues[] = {"Texto", "Inteiro", "Decimal", "Selecao",
                                                    "Data"};
constinit const EnumType TipoCampoCCe{"TipoCampoCCe", "TipoCampoCCe",
                                      DataContract("Dominio.Enumeradores"), kTipoCampoCCeValues};

// "Nenhum" at 0 states that there is no purchase type, which is different from a field that is
// absent from its message.
constexpr std::string_view kTipoCompraValePedagioValues[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
constinit const EnumType TipoCompraValePedagio{"TipoCompraValePedagio", "TipoCompraValePedagio",
                                               DataContract("Dominio.Enumeradores"),
                                               kTipoCompraValePedagioValues};

// Index 0 is "NFe" here and in TipoDocumentoCTe, but the lists then part: index 1 is "CTe" here
// and "NF" there, and index 2 is "CTouNF" against "Outros". A mix-up would go unnoticed in a test
// that uses just the first value.
constexpr std::string_view kTipoDocumentoAnulacaoValues[] = {"NFe", "CTe", "CTouNF"};
constinit const EnumType TipoDocumentoAnulacao{"TipoDocumentoAnulacao", "TipoDocumentoAnulacao",
                                               DataContract("Dominio.Enumeradores"),
                                               kTipoDocumentoAnulacaoValues};

// Two entries and no neutral one, so index 0 already means "Conhecimento". A default must be
// chosen on purpose.
constexpr std::string_view kTipoDocumentoAverbacaoValues[] = {"Conhecimento", "OrdemServico"};
constinit const EnumType TipoDocumentoAverbacao{"TipoDocumentoAverbacao", "TipoDocumentoAverbacao",
                                                DataContract("Dominio.Enumeradores"),
                                                kTipoDocumentoAverbacaoValues};

// "Outros" at index 2 closes the list. A name added later would follow it, so do not rely on
// "Outros" being the last entry.
constexpr std::string_view kTipoDocumentoCTeValues[] = {"NFe", "NF", "Outros"};
constinit const EnumType TipoDocumentoCTe{"TipoDocumentoCTe", "TipoDocumentoCTe",
                                          DataContract("Dominio.Enumeradores"),
                                          kTipoDocumentoCTeValues};

// "Retrato" is 0 and "Paisagem" is 1; a zero default therefore selects portrait and does not mean
// that no choice was made.
constexpr std::string_view kTipoImpressaoValues[] = {"Retrato", "Paisagem"};
constinit const EnumType TipoImpressao{"TipoImpressao", "TipoImpressao",
                                       DataContract("Dominio.Enumeradores"), kTipoImpressaoValues};

// The three names open ModalidadePagamentoFrete in the same order, but that list goes on with
// "NaoDefinido" at 3, an index that has no name here. The underscore in "A_Pagar" is part of the
// written text.
constexpr std::string_view kTipoPagamentoValues[] = {"Pago", "A_Pagar", "Outros"};
constinit const EnumType TipoPagamento{"TipoPagamento", "TipoPagamento",
                                       DataContract("Dominio.Enumeradores"), kTipoPagamentoValues};

// Index 0 is "Fisica", a full answer in itself, so an unknown kind of person cannot be expressed
// by this list.
constexpr std::string_view kTipoPessoaValues[] = {"Fisica", "Juridica"};
constinit const EnumType TipoPessoa{"TipoPessoa", "TipoPessoa",
                                    DataContract("Dominio.Enumeradores"), kTipoPessoaValues};

// Index 0 is already a specific option, and "Outros" is at 3. Falling back to 0 for an unknown
// value would therefore name one party instead of leaving the matter open.
constexpr std::string_view kTipoPropostaFeederValues[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
constinit const EnumType TipoPropostaFeeder{"TipoPropostaFeeder", "TipoPropostaFeeder",
                                            DataContract("Dominio.Enumeradores"),
                                            kTipoPropostaFeederValues};

// "TACAgregado" and "TACIndependente" are two separate answers, at 0 and 1. A test for either has
// to cover both indexes, and a nonzero test would wrongly add "Outros" at 2.
constexpr std::string_view kTipoProprietarioVeiculoValues[] = {"TACAgregado", "TACIndependente",
                                                               "Outros"};
constinit const EnumType TipoProprietarioVeiculo{
    "TipoProprietarioVeiculo", "TipoProprietarioVeiculo", DataContract("Dominio.Enumeradores"),
    kTipoProprietarioVeiculoValues};

// Weight has index 1 here and in ParametroRateioFormula, but it is written "Peso" here and "peso"
// there. The text has to come from the table of the right enumeration.
constexpr std::string_view kTipoRateioProdutosValues[] = {"Nenhum", "Peso", "Valor"};
constinit const EnumType TipoRateioProdutos{"TipoRateioProdutos", "TipoRateioProdutos",
                                            DataContract("Dominio.Enumeradores"),
                                            kTipoRateioProdutosValues};

// These parties are numbered one lower than in TipoTomador, which starts with "NaoInformado":
// "Remetente" is 0 here and 1 there, "Destinatario" is 3 here and 4 there. The underscored last
// two names are specific to this list.
constexpr std::string_view kTipoSeguroValues[] = {
    "Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE", "Tomador_Servico"};
constinit const EnumType TipoSeguro{"TipoSeguro", "TipoSeguro",
                                    DataContract("Dominio.Enumeradores"), kTipoSeguroValues};

// Three enumerations describe service types with different numbering. "Redespacho" is 2 here, 3 in
// TipoServicoCarga and 6 in TipoServicoMultimodal. The spellings differ as well:
// "RedIntermediario" here is "RedespachoIntermediario" in the other two.
constexpr std::string_view kTipoServicoValues[] = {"Normal",
                                                   "SubContratacao",
                                                   "Redespacho",
                                                   "RedIntermediario",
                                                   "ServVinculadoMultimodal",
                                                   "TransporteDePessoas",
                                                   "TransporteDeValores",
                                                   "ExcessoDeBagagem"};
constinit const EnumType TipoServico{"TipoServico", "TipoServico",
                                     DataContract("Dominio.Enumeradores"), kTipoServicoValues};

// Having "NaoInformado" at 0 lets an unset value stay distinct from "Outros" at 6, which says that
// the party is known but not listed.
constexpr std::string_view kTipoTomadorValues[] = {"NaoInformado", "Remetente",    "Expedidor",
                                                   "Recebedor",    "Destinatario", "Intermediario",
                                                   "Outros"};
constinit const EnumType TipoTomador{"TipoTomador", "TipoTomador",
                                     DataContract("Dominio.Enumeradores"), kTipoTomadorValues};

// "M3" at 0 and "M3_ST" at 6 are separate units that share a prefix, so a lookup has to compare
// the whole name.
constexpr std::string_view kDominio_Enumeradores_UnidadeMedidaValues[] = {
    "M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
// This is the one enumeration here whose first two strings differ: the first is qualified with its
// namespace and the second is the bare "UnidadeMedida". The C++ name carries the same prefix with
// underscores. Shortening the first string to match its neighbours would change the name it is
// given under.
constinit const EnumType Dominio_Enumeradores_UnidadeMedida{
    "Dominio.Enumeradores.UnidadeMedida", "UnidadeMedida", DataContract("Dominio.Enumeradores"),
    kDominio_Enumeradores_UnidadeMedidaValues};

// Namespace Embarcador.Enumeradores

constexpr std::string_view kAcondicionamentoCargaValues[] = {
    "NaoDefinido", "Paletizado", "Estivado", "Pendurado", "Granel", "Outros"};
// "NaoDefinido" at 0 and "Outros" at 5 are not synonyms: the first says nothing was stated, the
// second that it was something off the list.
constinit const EnumType AcondicionamentoCarga{"AcondicionamentoCarga", "AcondicionamentoCarga",
                                               DataContract("Embarcador.Enumeradores"),
                                               kAcondicionamentoCargaValues};

constexpr std::string_view kClassificacaoNFeValues[] = {
    "Todos",          "SemClassificacao", "Revenda", "NaoRevenda", "NFEletronicos",
    "GrandesVolumes", "MateriaPrima",     "Retira",  "VM"};
constinit const EnumType ClassificacaoNFe{"ClassificacaoNFe", "ClassificacaoNFe",
                                          DataContract("Embarcador.Enumeradores"),
                                          kClassificacaoNFeValues};

// Counting starts with Sunday, so "Domingo" is 0 and "Sabado" is 6, the same as tm_wday in the C
// library. A calendar that numbers Monday 1 to Sunday 7 needs its value taken modulo 7: Sunday
// gives 7 % 7 = 0 and Saturday stays 6.
constexpr std::string_view kDiaSemanaValues[] = {"Domingo", "Segunda", "Terca", "Quarta",
                                                 "Quinta",  "Sexta",   "Sabado"};
constinit const EnumType DiaSemana{"DiaSemana", "DiaSemana",
                                   DataContract("Embarcador.Enumeradores"), kDiaSemanaValues};

// The directions run from 1 to 4 in the order north, south, east, west. That is not a clockwise
// order, so a turn or an opposite cannot be computed by adding a fixed step around a circle.
constexpr std::string_view kDirecaoViagemMultimodalValues[] = {"Todos", "Norte", "Sul", "Leste",
                                                               "Oeste"};
constinit const EnumType DirecaoViagemMultimodal{
    "DirecaoViagemMultimodal", "DirecaoViagemMultimodal", DataContract("Embarcador.Enumeradores"),
    kDirecaoViagemMultimodalValues};

// The index rises with the level of schooling, from 0 for "SemInstrucaoFormal" to 6 for
// "Doutorado". A level appended later would break that rise, so comparing indexes to rank people
// is fragile.
constexpr std::string_view kEscolaridadeValues[] = {
    "SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio", "EnsinoSuperior",
    "PosGraduacao",       "Mestrado",          "Doutorado"};
constinit const EnumType Escolaridade{"Escolaridade", "Escolaridade",
                                      DataContract("Embarcador.Enumeradores"), kEscolaridadeValues};

// "Outros" is at index 0 in this list, while TipoPagamento, TipoRodado and several others have it
// at the end. A test written as "last entry means other" would hit "Viuvo" at 5.
constexpr std::string_view kEstadoCivilValues[] = {"Outros",     "Solteiro",   "Casado",
                                                   "Divorciado", "Desquitado", "Viuvo"};
constinit const EnumType EstadoCivil{"EstadoCivil", "EstadoCivil",
                                     DataContract("Embarcador.Enumeradores"), kEstadoCivilValues};

// The choice is between origin (0) and destination (1), with nothing for undecided; leave an
// optional field out if the answer is not known.
constexpr std::string_view kFerroviaResponsavelValues[] = {"FerroviaOrigem", "FerroviaDestino"};
constinit const EnumType FerroviaResponsavel{"FerroviaResponsavel", "FerroviaResponsavel",
                                             DataContract("Embarcador.Enumeradores"),
                                             kFerroviaResponsavelValues};

// PagamentoMaritimo has the same three terms but starts with "NaoDefinido", so each index there is
// one higher. A "Prepaid" of 1 taken from here would read as "Collect" there.
constexpr std::string_view kFretePrepaidValues[] = {"Collect", "Prepaid", "PrepaidAbroad"};
constinit const EnumType FretePrepaid{"FretePrepaid", "FretePrepaid",
                                      DataContract("Embarcador.Enumeradores"), kFretePrepaidValues};

// "ContribuinteIsento" at 1 and "NaoContribuinte" at 2 are distinct answers. Reducing this to a
// yes or no on index 0 would merge them.
constexpr std::string_view kIndicadorIEValues[] = {"ContribuinteICMS", "ContribuinteIsento",
                                                   "NaoContribuinte"};
constinit const EnumType IndicadorIE{"IndicadorIE", "IndicadorIE",
                                     DataContract("Embarcador.Enumeradores"), kIndicadorIEValues};

// "Coleta" is 1 here and in TipoPedido, but "Entrega" is 2 here and 0 there. An index copied
// across would keep pickups right and turn each delivery into "Reentrega".
constexpr std::string_view kIndicativoColetaEntregaValues[] = {"NaoInformado", "Coleta", "Entrega"};
constinit const EnumType IndicativoColetaEntrega{
    "IndicativoColetaEntrega", "IndicativoColetaEntrega", DataContract("Embarcador.Enumeradores"),
    kIndicativoColetaEntregaValues};

// From "Im01" to "Im15" the index is the number in the name minus one, so "Im07" is at 6. The last
// entry breaks the rule: "Im99" is at 15, not 98. Go through the table to convert a number, and do
// not subtract one.
constexpr std::string_view kInformacaoManuseioValues[] = {
    "Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07", "Im08",
    "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
constinit const EnumType InformacaoManuseio{"InformacaoManuseio", "InformacaoManuseio",
                                            DataContract("Embarcador.Enumeradores"),
                                            kInformacaoManuseioValues};

// The four routes differ by a single letter or by word order: "PortoPorta" is 1, "PortaPorto" 2,
// "PortaPorta" 3 and "PortoPorto" 4. Check edits here letter by letter, because an exchanged pair
// still compiles.
constexpr std::string_view kModalPropostaMultimodalValues[] = {"Nenhum", "PortoPorta", "PortaPorto",
                                                               "PortaPorta", "PortoPorto"};
constinit const EnumType ModalPropostaMultimodal{
    "ModalPropostaMultimodal", "ModalPropostaMultimodal", DataContract("Embarcador.Enumeradores"),
    kModalPropostaMultimodalValues};

// The undefined entry is at the end, at index 3, so 0 means "Pago" and not unknown. The invoice
// field ModalidadeFrete uses this type without kNillable, so its sender either omits the element
// or picks a name.
constexpr std::string_view kModalidadePagamentoFreteValues[] = {"Pago", "A_Pagar", "Outros",
                                                                "NaoDefinido"};
constinit const EnumType ModalidadePagamentoFrete{
    "ModalidadePagamentoFrete", "ModalidadePagamentoFrete", DataContract("Embarcador.Enumeradores"),
    kModalidadePagamentoFreteValues};

// The "01" in "NFModelo01Avulsa" belongs to the name. Its index is 0, and "Produtor" is 1.
constexpr std::string_view kModeloNotaFiscalValues[] = {"NFModelo01Avulsa", "Produtor"};
constinit const EnumType ModeloNotaFiscal{"ModeloNotaFiscal", "ModeloNotaFiscal",
                                          DataContract("Embarcador.Enumeradores"),
                                          kModeloNotaFiscalValues};

// The card option is at 0 and the three tag options follow at 1 to 3, so no entry stands for
// undecided. TipoCompraValePedagio numbers card as 1 and tag as 2, and its values cannot be used
// here.
constexpr std::string_view kModoCompraValePedagioTargetValues[] = {
    "CartaoTarget", "PedagioTagViaFacil", "PedagioTagVeloe", "PedagioTagMoveMais"};
constinit const EnumType ModoCompraValePedagioTarget{
    "ModoCompraValePedagioTarget", "ModoCompraValePedagioTarget",
    DataContract("Embarcador.Enumeradores"), kModoCompraValePedagioTargetValues};

// "NaoDefinido" leads, which puts "Collect" at 1, "Prepaid" at 2 and "PrepaidAbroad" at 3.
// Subtracting one gives the FretePrepaid index for these three, but 0 would become -1 and needs
// its own branch.
constexpr std::string_view kPagamentoMaritimoValues[] = {"NaoDefinido", "Collect", "Prepaid",
                                                         "PrepaidAbroad"};
constinit const EnumType PagamentoMaritimo{"PagamentoMaritimo", "PagamentoMaritimo",
                                           DataContract("Embarcador.Enumeradores"),
                                           kPagamentoMaritimoValues};

// Capital and small initials are mixed: "peso" at 1 and "PesoLiquido" at 10, "distancia" at 2 and
// "Volume" at 11. Names are written exactly as they stand, so tidying the case would change what
// goes out, and a case-sensitive search for "Peso" does not find the entry at 1.
constexpr std::string_view kParametroRateioFormulaValues[] = {"todos",
                                                              "peso",
                                                              "distancia",
                                                              "porNotaFiscal",
                                                              "ValorMercadoria",
                                                              "porCTe",
                                                              "porValorCTe",
                                                              "MetroCubico",
                                                              "porFracionadaTonelada",
                                                              "porFracionadaMetroCubico",
                                                              "PesoLiquido",
                                                              "Volume"};
constinit const EnumType ParametroRateioFormula{"ParametroRateioFormula", "ParametroRateioFormula",
                                                DataContract("Embarcador.Enumeradores"),
                                                kParametroRateioFormulaValues};

// "NaoInformado" at 0 keeps an unset value apart from the three real regimes at 1 to 3.
// "LucroReal" comes before "LucroPresumido", so the list is not alphabetical and should not be
// sorted.
constexpr std::string_view kRegimeTributarioValues[] = {"NaoInformado", "SimplesNacional",
                                                        "LucroReal", "LucroPresumido"};
constinit const EnumType RegimeTributario{"RegimeTributario", "RegimeTributario",
                                          DataContract("Embarcador.Enumeradores"),
                                          kRegimeTributarioValues};

// "Transportador" is 0 and "Embarcador" is 1. TipoFavorecidoCIOT also starts with "Transportador",
// but its index 1 is "Motorista", so the two agree on the first value and nothing more.
constexpr std::string_view kResponsavelSeguroValues[] = {"Transportador", "Embarcador"};
constinit const EnumType ResponsavelSeguro{"ResponsavelSeguro", "ResponsavelSeguro",
                                           DataContract("Embarcador.Enumeradores"),
                                           kResponsavelSeguroValues};

// Index 0 is "Cancelada", a finished result. A reply whose value was left at zero would thus look
// like a completed cancellation; test that the field was present before trusting it.
constexpr std::string_view kRetornoSolicitacaoCancelamentoValues[] = {
    "Cancelada", "EmCancelamento", "CancelamentoRejeitado", "AguardandoAprovacao"};
constinit const EnumType RetornoSolicitacaoCancelamento{
    "RetornoSolicitacaoCancelamento", "RetornoSolicitacaoCancelamento",
    DataContract("Embarcador.Enumeradores"), kRetornoSolicitacaoCancelamentoValues};

// The position of each name equals that in IntegradoraAverbacao except for index 2, where the two
// lists name different parties. They remain separate types in separate namespaces.
constexpr std::string_view kSeguradoraAverbacaoValues[] = {"NaoDefinido", "ATM", "Bradesco",
                                                           "PortoSeguro", "ELT", "Senig"};
constinit const EnumType SeguradoraAverbacao{"SeguradoraAverbacao", "SeguradoraAverbacao",
                                             DataContract("Embarcador.Enumeradores"),
                                             kSeguradoraAverbacaoValues};

// Two waiting states come first, at 0 and 1, and the two outcomes follow at 2 and 3. A check for
// pending changes has to accept both waiting names, since the second one waits for the carrier.
constexpr std::string_view kSituacaoAlteracaoPedidoValues[] = {
    "AguardandoAprovacao", "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
constinit const EnumType SituacaoAlteracaoPedido{
    "SituacaoAlteracaoPedido", "SituacaoAlteracaoPedido", DataContract("Embarcador.Enumeradores"),
    kSituacaoAlteracaoPedidoValues};

constexpr std::string_view kSituacaoAverbacaoFechamentoValues[] = {"Todas", "EmAberto",
                                                                   "EmFechamento", "Finalizada"};
constinit const EnumType SituacaoAverbacaoFechamento{
    "SituacaoAverbacaoFechamento", "SituacaoAverbacaoFechamento",
    DataContract("Embarcador.Enumeradores"), kSituacaoAverbacaoFechamentoValues};

// The first three names and indexes equal those of SituacaoNFeSefaz, but from "Rejeitada" at 3
// onward there is no counterpart there. "Anulado" at 10 and "AnuladoGerencialmente" at 17 are
// separate states far apart, as are the three signature waits at 11 to 13, so group states by name
// and not by a numeric range.
constexpr std::string_view kSituacaoCTeSefazValues[] = {"Autorizada",
                                                        "Cancelada",
                                                        "Denegada",
                                                        "Rejeitada",
                                                        "Pendente",
                                                        "Enviada",
                                                        "Inutilizada",
                                                        "EmDigitacao",
                                                        "EmCancelamento",
                                                        "EmInutilizacao",
                                                        "Anulado",
                                                        "AguardandoAssinatura",
                                                        "AguardandoAssinaturaCancelamento",
                                                        "AguardandoAssinaturaInutilizacao",
                                                        "AguardandoEmissaoEmail",
                                                        "AguardandoNFSe",
                                                        "ContingenciaFSDA",
                                                        "AnuladoGerencialmente"};
constinit const EnumType SituacaoCTeSefaz{"SituacaoCTeSefaz", "SituacaoCTeSefaz",
                                          DataContract("Embarcador.Enumeradores"),
                                          kSituacaoCTeSefazValues};

// Finished and waiting states are interleaved: "Cancelada" is 2, "Anulada" 4, while the waits for
// individual documents run from 6 to 9 and "FinalizandoCancelamento" is 11. A comparison such as
// "greater than Cancelada" would therefore not mean finished. "Reprovada" at 5 and
// "SolicitacaoReprovada" at 13 are also distinct.
constexpr std::string_view kSituacaoCancelamentoCargaValues[] = {"AgConfirmacao",
                                                                 "EmCancelamento",
                                                                 "Cancelada",
                                                                 "RejeicaoCancelamento",
                                                                 "Anulada",
                                                                 "Reprovada",
                                                                 "AgCancelamentoMDFe",
                                                                 "AgCancelamentoAverbacaoMDFe",
                                                                 "AgCancelamentoCTe",
                                                                 "AgCancelamentoAverbacaoCTe",
                                                                 "AgIntegracao",
                                                                 "FinalizandoCancelamento",
                                                                 "AgAprovacaoSolicitacao",
                                                                 "SolicitacaoReprovada"};
constinit const EnumType SituacaoCancelamentoCarga{
    "SituacaoCancelamentoCarga", "SituacaoCancelamentoCarga",
    DataContract("Embarcador.Enumeradores"), kSituacaoCancelamentoCargaValues};

// Both Canhoto and CanhotoAvulso use this list, so a change affects the two messages.
// "RecebidoFisicamente" at 3 and "RecebidoCliente" at 7 are different receipts; a test for
// received has to say which one it means.
constexpr std::string_view kSituacaoCanhotoValues[] = {
    "Todas",      "Pendente",          "Justificado",    "RecebidoFisicamente",
    "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente",
    "Cancelado"};
constinit const EnumType SituacaoCanhoto{"SituacaoCanhoto", "SituacaoCanhoto",
                                         DataContract("Embarcador.Enumeradores"),
                                         kSituacaoCanhotoValues};

// The index does not measure progress: "EmTransporte" is 8 and "Encerrada" 10, but "EmTransbordo"
// is 13 and "PermiteCTeManual" 16. The catch-all "Todas" is next to last, at 15, so it is found
// neither at 0 nor at the end. "PendeciaDocumentos" is the text that is written and has to be
// matched in that spelling.
constexpr std::string_view kSituacaoCargaValues[] = {"NaLogistica",
                                                     "Nova",
                                                     "CalculoFrete",
                                                     "AgTransportador",
                                                     "AgNFe",
                                                     "PendeciaDocumentos",
                                                     "AgImpressaoDocumentos",
                                                     "ProntoTransporte",
                                                     "EmTransporte",
                                                     "LiberadoPagamento",
                                                     "Encerrada",
                                                     "Cancelada",
                                                     "AgIntegracao",
                                                     "EmTransbordo",
                                                     "Anulada",
                                                     "Todas",
                                                     "PermiteCTeManual"};
constinit const EnumType SituacaoCarga{"SituacaoCarga", "SituacaoCarga",
                                       DataContract("Embarcador.Enumeradores"),
                                       kSituacaoCargaValues};

// This state is separate from SituacaoCanhoto, and the Canhoto message carries both. The two
// differ in numbering: "Cancelada" is 5 here, while "Cancelado" is 8 there. The name at index 2 is
// written "AgAprovocao", and a lookup must use that form.
constexpr std::string_view kSituacaoDigitalizacaoCanhotoValues[] = {
    "Todas",        "PendenteDigitalizacao",  "AgAprovocao",
    "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
constinit const EnumType SituacaoDigitalizacaoCanhoto{
    "SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto",
    DataContract("Embarcador.Enumeradores"), kSituacaoDigitalizacaoCanhotoValues};

// "NaoLocalizado" is at 0 and "Aprovado" at 1, so a nonzero test does not mean approval: it also
// lets "Rejeitado" (2) and "Inconsistente" (3) through.
constexpr std::string_view kSituacaoDocumentoValues[] = {"NaoLocalizado", "Aprovado", "Rejeitado",
                                                         "Inconsistente"};
constinit const EnumType SituacaoDocumento{"SituacaoDocumento", "SituacaoDocumento",
                                           DataContract("Embarcador.Enumeradores"),
                                           kSituacaoDocumentoValues};

// Each action in progress is far from its result: "Fechado" is 1 and "EmFechamento" 4, "Cancelado"
// is 2 and "EmCancelamento" 5. The first entry is written "EmAntamento", which is the text to
// match.
constexpr std::string_view kSituacaoFaturaValues[] = {
    "EmAntamento",       "Fechado",        "Cancelado",         "Liquidado",
    "EmFechamento",      "EmCancelamento", "SemRegraAprovacao", "AguardandoAprovacao",
    "AprovacaoRejeitada"};
constinit const EnumType SituacaoFatura{"SituacaoFatura", "SituacaoFatura",
                                        DataContract("Embarcador.Enumeradores"),
                                        kSituacaoFaturaValues};

// Index 0 is spelled "SemSitaucao" and index 1 "RecibidoDeMRDR"; both are written out as they
// stand. The end of life has several steps, from "IntencaoDescontinuar" at 5 to "Descontinuado" at
// 7, and "DesativadoCriadoComErro" at 8 is a case of its own.
constexpr std::string_view kSituacaoFilialValues[] = {
    "SemSitaucao",         "RecibidoDeMRDR",      "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar",
    "EmDescontinuacao",    "Descontinuado",       "DesativadoCriadoComErro"};
constinit const EnumType SituacaoFilial{"SituacaoFilial", "SituacaoFilial",
                                        DataContract("Embarcador.Enumeradores"),
                                        kSituacaoFilialValues};

// There is no entry for pending or unknown: index 0 already says "Autorizada". The invoice field
// of this type is optional, so absence has to be kept apart from 0, or an invoice without a status
// would appear authorized.
constexpr std::string_view kSituacaoNFeSefazValues[] = {"Autorizada", "Cancelada", "Denegada"};
constinit const EnumType SituacaoNFeSefaz{"SituacaoNFeSefaz", "SituacaoNFeSefaz",
                                          DataContract("Embarcador.Enumeradores"),
                                          kSituacaoNFeSefazValues};

constexpr std::string_view kSituacaoRetornoFreteRotaValues[] = {"Todos",
                                                                "FreteValido",
                                                                "TabelaNaoEncontrada",
                                                                "NaoEncontrouTipoCarga",
                                                                "NaoEncontrouModeloVeicularCarga",
                                                                "MaisQueUmaTabelaParaRota"};
constinit const EnumType SituacaoRetornoFreteRota{
    "SituacaoRetornoFreteRota", "SituacaoRetornoFreteRota", DataContract("Embarcador.Enumeradores"),
    kSituacaoRetornoFreteRotaValues};

constexpr std::string_view kSituacaoTrackingDocumentacaoValues[] = {"Todos", "SemRegistros",
                                                                    "TodosRegistros"};
constinit const EnumType SituacaoTrackingDocumentacao{
    "SituacaoTrackingDocumentacao", "SituacaoTrackingDocumentacao",
    DataContract("Embarcador.Enumeradores"), kSituacaoTrackingDocumentacaoValues};

// Partial and full steps do not follow each other: "PEGerado" is 2 and "PEParcialGerado" 4,
// "EXPEXPParcialDistrib" is 5 and "Distrib" 6. The doubled "EXP" in the name at index 5 is part of
// the written text.
constexpr std::string_view kStatusEXPValues[] = {
    "NaoDefinido",     "AguardandoDistrib",    "PEGerado", "EXPCancelada",
    "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib",  "PVGerado"};
constinit const EnumType StatusEXP{"StatusEXP", "StatusEXP",
                                   DataContract("Embarcador.Enumeradores"), kStatusEXPValues};

// The type name has a small "f", "StatusNfe", while SituacaoNFeSefaz and ClassificacaoNFe use
// "NFe". Both C++ and the quoted type name are case-sensitive, so the spelling matters in either
// place.
constexpr std::string_view kStatusNfeValues[] = {"Autorizado", "Cancelado"};
constinit const EnumType StatusNfe{"StatusNfe", "StatusNfe",
                                   DataContract("Embarcador.Enumeradores"), kStatusNfeValues};

constexpr std::string_view kStatusPedidoEmbarcadorValues[] = {"Todos",
                                                              "NaoDefinido",
                                                              "Aberto",
                                                              "BloqueadoPorRegra",
                                                              "BloqueadoPorVerba",
                                                              "AguardandoSalesForce",
                                                              "Liberado",
                                                              "Encerrado"};
constinit const EnumType StatusPedidoEmbarcador{"StatusPedidoEmbarcador", "StatusPedidoEmbarcador",
                                                DataContract("Embarcador.Enumeradores"),
                                                kStatusPedidoEmbarcadorValues};

// The gender of the words varies within the list: "Quitada" at 3 but "Cancelado" at 4. "Atrazada"
// at 2 is written with a z. A name built by a rule from another one would not match, so copy it
// from the table.
constexpr std::string_view kStatusTituloValues[] = {
    "Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"};
constinit const EnumType StatusTitulo{"StatusTitulo", "StatusTitulo",
                                      DataContract("Embarcador.Enumeradores"), kStatusTituloValues};

// "Raio" is 0, "Poligono" 1 and "Ponto" 2. With no neutral entry, a zero default claims that the
// area is given by a radius.
constexpr std::string_view kTipoAreaValues[] = {"Raio", "Poligono", "Ponto"};
constinit const EnumType TipoArea{"TipoArea", "TipoArea", DataContract("Embarcador.Enumeradores"),
                                  kTipoAreaValues};

// The volume entry is written "MetroCubito" here, at index 2, but "MetroCubico" in
// ParametroRateioFormula, at index 7. Neither text nor index can be shared between the two.
constexpr std::string_view kTipoCalculoCargaFracionadaValues[] = {"Nenhum", "Tonelada",
                                                                  "MetroCubito"};
constinit const EnumType TipoCalculoCargaFracionada{
    "TipoCalculoCargaFracionada", "TipoCalculoCargaFracionada",
    DataContract("Embarcador.Enumeradores"), kTipoCalculoCargaFracionadaValues};

// "Cancelamento" is 0 here and 1 in TipoAverbacaoCTe, so the same word needs a different index in
// each.
constexpr std::string_view kTipoCancelamentoCargaValues[] = {"Cancelamento", "Anulacao"};
constinit const EnumType TipoCancelamentoCarga{"TipoCancelamentoCarga", "TipoCancelamentoCarga",
                                               DataContract("Embarcador.Enumeradores"),
                                               kTipoCancelamentoCargaValues};

// "CTeSubcontratacao" at 3 precedes the shorter "CTe" at 4. A search that accepts a prefix would
// stop at 3 when asked for "CTe", so the comparison must cover the full text.
constexpr std::string_view kTipoCanhotoValues[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao",
                                                   "CTe"};
constinit const EnumType TipoCanhoto{"TipoCanhoto", "TipoCanhoto",
                                     DataContract("Embarcador.Enumeradores"), kTipoCanhotoValues};

constexpr std::string_view kTipoCarroceriaValues[] = {
    "NaoAplicavel",   "Aberta",     "FechadaBau", "Graneleira",
    "PortaContainer", "Utilitario", "Sider",      "Todos"};
constinit const EnumType TipoCarroceria{"TipoCarroceria", "TipoCarroceria",
                                        DataContract("Embarcador.Enumeradores"),
                                        kTipoCarroceriaValues};

// Capital letters differ within the list: "CTeRodoviario" and "CTeMultimodal" at 3 and 4, but
// "CTEAquaviario" at 5. A filter for names that start with "CTe" would leave out the last one.
constexpr std::string_view kTipoCobrancaMultimodalValues[] = {
    "Nenhum",        "BLLongoCurso",  "NotaFiscalServico",
    "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
constinit const EnumType TipoCobrancaMultimodal{"TipoCobrancaMultimodal", "TipoCobrancaMultimodal",
                                                DataContract("Embarcador.Enumeradores"),
                                                kTipoCobrancaMultimodalValues};

// The index is no rank: "Gerente" is 2 and "Supervisor" 3, while "GerenteNacional" is 4 and
// "Promotor" 7. Managers are spread over 2, 4, 5 and 6, so selecting them takes those four names.
constexpr std::string_view kTipoComercialValues[] = {
    "NaoComercial", "Vendedor",    "Gerente",  "Supervisor",      "GerenteNacional",
    "GerenteRede",  "GerenteArea", "Promotor", "SupervisorDanone"};
constinit const EnumType TipoComercial{"TipoComercial", "TipoComercial",
                                       DataContract("Embarcador.Enumeradores"),
                                       kTipoComercialValues};

// Most names are in capitals, but "ValorKM" at 8 and "ValorKMExcedente" at 9 are in mixed case.
// Converting input to upper case before a lookup would lose those two. "PISCONFIS" at 11 is
// likewise matched as it stands.
constexpr std::string_view kTipoComponenteFreteValues[] = {
    "TODOS",  "ICMS",    "PEDAGIO",          "DESCARGA", "FRETE",     "ADVALOREM",    "ISS",
    "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE",  "PISCONFIS", "INCONSISTENTE"};
constinit const EnumType TipoComponenteFrete{"TipoComponenteFrete", "TipoComponenteFrete",
                                             DataContract("Embarcador.Enumeradores"),
                                             kTipoComponenteFreteValues};

// "Poupança" contains a letter outside ASCII. In UTF-8 the "ç" takes two bytes, so the view is 9
// bytes long for 8 letters. The source encoding must survive editing, because a file saved in
// another encoding would change the bytes that are compared and written.
constexpr std::string_view kTipoContaBancoValues[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
constinit const EnumType TipoContaBanco{"TipoContaBanco", "TipoContaBanco",
                                        DataContract("Embarcador.Enumeradores"),
                                        kTipoContaBancoValues};

constexpr std::string_view kTipoDocumentoRetornoValues[] = {"Nenhum", "PDF", "XML", "Todos"};
constinit const EnumType TipoDocumentoRetorno{"TipoDocumentoRetorno", "TipoDocumentoRetorno",
                                              DataContract("Embarcador.Enumeradores"),
                                              kTipoDocumentoRetornoValues};

// The 56 names run from "Nenhum" at 0 to "Psv" at 55 and are not sorted: "CabreaGuindaste" follows
// "Flutuante", and "Outros" is in the middle at 38. A binary search by name would therefore fail,
// and sorting the list would renumber it. "LançamentoDeLinhas" at 50 holds a non-ASCII letter, so
// its byte length is greater than its letter count.
constexpr std::string_view kTipoEmbarcacaoValues[] = {"Nenhum",
                                                      "Alvarenga",
                                                      "Barcaca",
                                                      "BarcacaPropulsada",
                                                      "Cargueiro",
                                                      "CatamaraMisto",
                                                      "CatamaraPassageiros",
                                                      "ChataCargueira",
                                                      "ChataGraneleira",
                                                      "ChataMista",
                                                      "ChataTanque",
                                                      "Empurrador",
                                                      "Estimulacao",
                                                      "FerryBoat",
                                                      "Flotel",
                                                      "Flutuante",
                                                      "CabreaGuindaste",
                                                      "LanchaMista",
                                                      "LanchaPassageiros",
                                                      "LanchaPratico",
                                                      "ManuseioDeEspias",
                                                      "Pesquisa",
                                                      "Rebocador",
                                                      "Suprimento",
                                                      "Transbordador",
                                                      "CargaPesada",
                                                      "Frigorifico",
                                                      "Glp",
                                                      "Graneleiro",
                                                      "MineroPetroleiro",
                                                      "MultiProposito",
                                                      "NavioCisterna",
                                                      "Passageiros",
                                                      "Petroleiro",
                                                      "PortaConteiner",
                                                      "TanqueQuimico",
                                                      "RoRo",
                                                      "Draga",
                                                      "Outros",
                                                      "Balsa",
                                                      "Dsv",
                                                      "Swath",
                                                      "Rov",
                                                      "Ahts",
                                                      "Ut4000",
                                                      "Ut750",
                                                      "Rsv",
                                                      "TanqueGlp",
                                                      "PatrolVessel",
                                                      "TanqueGnl",
                                                      "LançamentoDeLinhas",
                                                      "BarcoAMotor",
                                                      "BalsaMotorizada",
                                                      "Mpsv",
                                                      "Pesqueiro",
                                                      "Psv"};
constinit const EnumType TipoEmbarcacao{"TipoEmbarcacao", "TipoEmbarcacao",
                                        DataContract("Embarcador.Enumeradores"),
                                        kTipoEmbarcacaoValues};

// Grouped and individual modes alternate between orders and invoices: by order they are 1 and 4,
// by invoice 2 and 3. The last one, at 5, groups invoices across orders and is different from the
// plain grouping at 2.
constexpr std::string_view kTipoEmissaoCTeDocumentosValues[] = {
    "NaoInformado",
    "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada",
    "EmitePorNotaFiscalIndividual",
    "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos"};
constinit const EnumType TipoEmissaoCTeDocumentos{
    "TipoEmissaoCTeDocumentos", "TipoEmissaoCTeDocumentos", DataContract("Embarcador.Enumeradores"),
    kTipoEmissaoCTeDocumentosValues};

// Index 0 already names a payee, "Transportador". Where nobody has been chosen yet, that has to be
// shown by leaving the value out.
constexpr std::string_view kTipoFavorecidoCIOTValues[] = {"Transportador", "Motorista"};
constinit const EnumType TipoFavorecidoCIOT{"TipoFavorecidoCIOT", "TipoFavorecidoCIOT",
                                            DataContract("Embarcador.Enumeradores"),
                                            kTipoFavorecidoCIOTValues};

// "Filial" is 0 and "Matriz" is 1, so the head office is not the zero value. The entry "Filial" is
// a word in this list and is unrelated to the message type Embarcador_Filial_Filial.
constexpr std::string_view kTipoFilialValues[] = {"Filial", "Matriz", "Agencia"};
constinit const EnumType TipoFilial{"TipoFilial", "TipoFilial",
                                    DataContract("Embarcador.Enumeradores"), kTipoFilialValues};

constexpr std::string_view kTipoIMOValues[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
constinit const EnumType TipoIMO{"TipoIMO", "TipoIMO", DataContract("Embarcador.Enumeradores"),
                                 kTipoIMOValues};

// There are three answers, so a bool cannot hold them: 0 defers to a default, 1 is "SempreIncluir"
// and 2 is "NuncaIncluir". Beware of a truth test, which would treat 2 as yes although it means
// the opposite.
constexpr std::string_view kTipoInclusaoPedagioBaseCalculoICMSValues[] = {
    "UsarPadrao", "SempreIncluir", "NuncaIncluir"};
constinit const EnumType TipoInclusaoPedagioBaseCalculoICMS{
    "TipoInclusaoPedagioBaseCalculoICMS", "TipoInclusaoPedagioBaseCalculoICMS",
    DataContract("Embarcador.Enumeradores"), kTipoInclusaoPedagioBaseCalculoICMSValues};

// The list has 117 names, at indexes 0 to 116, in no alphabetical order. "NaoInformada" at 0 and
// "NaoPossuiIntegracao" at 1 differ: the first gives no answer, the second says that there is no
// integration. Several names begin with the whole of another entry, so a lookup must compare full
// text and not a prefix. In a list this long a name inserted in the middle would shift everything
// after it without any sign at compile time.
constexpr std::string_view kTipoIntegracaoValues[] = {"NaoInformada",
                                                      "NaoPossuiIntegracao",
                                                      "Avior",
                                                      "FTP",
                                                      "Email",
                                                      "Avon",
                                                      "Natura",
                                                      "OpenTech",
                                                      "AngelLira",
                                                      "SemParar",
                                                      "BrasilRisk",
                                                      "Buonny",
                                                      "NOX",
                                                      "Carrefour",
                                                      "GoldenService",
                                                      "GPA",
                                                      "CIOT",
                                                      "BuonnyRNTRC",
                                                      "Ortec",
                                                      "APIGoogle",
                                                      "ZivavIvovizirodCIOT",
                                                      "Magalog",
                                                      "MundialRisk",
                                                      "DiariaMotoristaProprio",
                                                      "Piracanjuba",
                                                      "OnixSat",
                                                      "Trafegus",
                                                      "Marfrig",
                                                      "Minerva",
                                                      "Sascar",
                                                      "Logiun",
                                                      "InteliPost",
                                                      "GPAMDFe",
                                                      "Target",
                                                      "Raster",
                                                      "GPAEscrituracaoCTe",
                                                      "ZivavIvovizirod",
                                                      "MagalogMDFe",
                                                      "Omnilink",
                                                      "Autotrac",
                                                      "UnileverFourKites",
                                                      "Digibee",
                                                      "Sighra",
                                                      "Telerisco",
                                                      "Krona",
                                                      "CargoX",
                                                      "BrasilRiskGestao",
                                                      "PH",
                                                      "Infolog",
                                                      "Ravex",
                                                      "SmartTracking",
                                                      "MagalogEscrituracao",
                                                      "Riachuelo",
                                                      "Boticario",
                                                      "MercadoLivre",
                                                      "Repom",
                                                      "MixTelematics",
                                                      "SaintGobain",
                                                      "Toledo",
                                                      "A52",
                                                      "Intercement",
                                                      "Adagio",
                                                      "PagBem",
                                                      "Trizy",
                                                      "ANTT",
                                                      "Qbit",
                                                      "AX",
                                                      "Sefaz",
                                                      "Positron",
                                                      "Ultragaz",
                                                      "GVSAT",
                                                      "Kaboo",
                                                      "SAD",
                                                      "Correios",
                                                      "SystemSat",
                                                      "Getrak",
                                                      "Michelin",
                                                      "KuehneNagel",
                                                      "Dansales",
                                                      "DBTrans",
                                                      "Emillenium",
                                                      "DTe",
                                                      "MicDta",
                                                      "VTEX",
                                                      "TelhaNorte",
                                                      "Vtrack",
                                                      "QualP",
                                                      "CadastrosMulti",
                                                      "Totvs",
                                                      "Gadle",
                                                      "Cobasi",
                                                      "A2",
                                                      "Pamcard",
                                                      "Onetrust",
                                                      "MarfrigOrdemEmbarque",
                                                      "InforDoc",
                                                      "Sintegra",
                                                      "Isis",
                                                      "Magalu",
                                                      "GSW",
                                                      "DPA",
                                                      "DPACiot",
                                                      "CTASmart",
                                                      "Havan",
                                                      "Frota162",
                                                      "Dexco",
                                                      "Spytruck",
                                                      "Intercab",
                                                      "Link",
                                                      "RastreamentoCSX",
                                                      "Traffilog",
                                                      "Protheus",
                                                      "Unilever",
                                                      "NSTech",
                                                      "Simonetti",
                                                      "Marisa",
                                                      "Deca"};
constinit const EnumType TipoIntegracao{"TipoIntegracao", "TipoIntegracao",
                                        DataContract("Embarcador.Enumeradores"),
                                        kTipoIntegracaoValues};

// The road entry is 1 here and in TipoModalMDFe, but "Aquaviario" is 3 here and 2 there. A
// waterway value taken from that list would read as "Aereo" in this one.
constexpr std::string_view kTipoModalValues[] = {
    "Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario", "Dutoviario", "Multimodal"};
constinit const EnumType TipoModal{"TipoModal", "TipoModal",
                                   DataContract("Embarcador.Enumeradores"), kTipoModalValues};

// This shorter list closes the gap left by air transport, so "Aquaviario" moves to index 2.
// Convert to TipoModal by name.
constexpr std::string_view kTipoModalMDFeValues[] = {"Todos", "Rodoviario", "Aquaviario"};
constinit const EnumType TipoModalMDFe{"TipoModalMDFe", "TipoModalMDFe",
                                       DataContract("Embarcador.Enumeradores"),
                                       kTipoModalMDFeValues};

constexpr std::string_view kTipoModeloVeicularCargaValues[] = {"SemModeloVeicular", "Todos",
                                                               "Geral", "Reboque", "Tracao"};
constinit const EnumType TipoModeloVeicularCarga{
    "TipoModeloVeicularCarga", "TipoModeloVeicularCarga", DataContract("Embarcador.Enumeradores"),
    kTipoModeloVeicularCargaValues};

// The word "Proprio" is 1 here and 0 in TipoPropriedadeVeiculo. The other side is singular here,
// "Terceiro", and plural there, "Terceiros", so the text does not carry over either.
constexpr std::string_view kTipoMotoristaValues[] = {"Todos", "Proprio", "Terceiro"};
constinit const EnumType TipoMotorista{"TipoMotorista", "TipoMotorista",
                                       DataContract("Embarcador.Enumeradores"),
                                       kTipoMotoristaValues};

// NotaFiscalChave and TokenNF both use this list in a field that may be absent. Index 0 is
// "Faturamento", so treating absence as 0 would declare a billing invoice that the sender did not
// state.
constexpr std::string_view kTipoNotaFiscalIntegradaValues[] = {"Faturamento", "RemessaPallet"};
constinit const EnumType TipoNotaFiscalIntegrada{
    "TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", DataContract("Embarcador.Enumeradores"),
    kTipoNotaFiscalIntegradaValues};

// "Entrada" is 0 and "Saida" is 1. The invoice field of this type is optional and not nillable, so
// an unknown direction is shown by omitting the element.
constexpr std::string_view kTipoOperacaoNotaFiscalValues[] = {"Entrada", "Saida"};
constinit const EnumType TipoOperacaoNotaFiscal{"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal",
                                                DataContract("Embarcador.Enumeradores"),
                                                kTipoOperacaoNotaFiscalValues};

// "Dutoviario" is a document kind at index 1 here and a transport mode at index 5 in TipoModal;
// the equal spelling links nothing.
constexpr std::string_view kTipoOutroDocumentoValues[] = {"Declaracao", "Dutoviario", "Outros"};
constinit const EnumType TipoOutroDocumento{"TipoOutroDocumento", "TipoOutroDocumento",
                                            DataContract("Embarcador.Enumeradores"),
                                            kTipoOutroDocumentoValues};

// "SemPgto" at 0 is an explicit statement that there is no payment. The name "Deposito" at 2 is
// plain text and does not refer to the message type Deposito, which has the same spelling in C++.
constexpr std::string_view kTipoPagamentoCIOTValues[] = {"SemPgto", "Cartao", "Deposito",
                                                         "Transferencia"};
constinit const EnumType TipoPagamentoCIOT{"TipoPagamentoCIOT", "TipoPagamentoCIOT",
                                           DataContract("Embarcador.Enumeradores"),
                                           kTipoPagamentoCIOTValues};

// "Nenhum" at 0 and "Outro" at 1 stand ahead of the actual relations, which begin with "Pai" at 2.
// Forms vary, with "Filhos" in the plural and "Irmao" in the singular, and "Neto" at 7 is also the
// ending of "Bisneto" and "SobrinhoNeto", so match complete names.
constexpr std::string_view kTipoParentescoValues[] = {
    "Nenhum", "Outro",   "Pai",     "Mae",      "Filhos",       "Irmao",
    "Avo",    "Neto",    "Tio",     "Sobrinho", "Bisavo",       "Bisneto",
    "Primo",  "Trisavo", "Trineto", "TioAvo",   "SobrinhoNeto", "Esposo"};
constinit const EnumType TipoParentesco{"TipoParentesco", "TipoParentesco",
                                        DataContract("Embarcador.Enumeradores"),
                                        kTipoParentescoValues};

// "Entrega" is 0 and "Reentrega" 2. Since the second contains the first apart from the capital
// letter, a search that ignores case and accepts partial matches would confuse a repeated delivery
// with a first one.
constexpr std::string_view kTipoPedidoValues[] = {"Entrega", "Coleta", "Reentrega"};
constinit const EnumType TipoPedido{"TipoPedido", "TipoPedido",
                                    DataContract("Embarcador.Enumeradores"), kTipoPedidoValues};

// The entry "Probe" at index 1 is one kind within TipoProbe and not a general word for both
// devices; "Termografo" is a separate value at 2.
constexpr std::string_view kTipoProbeValues[] = {"NaoDefinido", "Probe", "Termografo"};
constinit const EnumType TipoProbe{"TipoProbe", "TipoProbe",
                                   DataContract("Embarcador.Enumeradores"), kTipoProbeValues};

// Capitals are uneven: "TakePayFeeder" at 5 but "TAkePayCabotagem" at 6. Both are written as they
// stand, so a name assembled from "TakePay" plus a suffix would fail for the second.
constexpr std::string_view kTipoPropostaMultimodalValues[] = {"Nenhum",
                                                              "CargaFechada",
                                                              "CargaFracionada",
                                                              "Feeder",
                                                              "VAS",
                                                              "TakePayFeeder",
                                                              "TAkePayCabotagem",
                                                              "NoShowCabotagem",
                                                              "FaturamentoContabilidade"};
constinit const EnumType TipoPropostaMultimodal{"TipoPropostaMultimodal", "TipoPropostaMultimodal",
                                                DataContract("Embarcador.Enumeradores"),
                                                kTipoPropostaMultimodalValues};

// "Nenhum" at 0 moves "Proprio" to 1, whereas in TipoPropriedadeVeiculo it is 0. Ownership of a
// container and of a vehicle therefore cannot share an index.
constexpr std::string_view kTipoPropriedadeContainerValues[] = {"Nenhum", "Proprio", "Soc"};
constinit const EnumType TipoPropriedadeContainer{
    "TipoPropriedadeContainer", "TipoPropriedadeContainer", DataContract("Embarcador.Enumeradores"),
    kTipoPropriedadeContainerValues};

// With two entries and no neutral one, a zero default claims that the vehicle is "Proprio". Record
// an unknown owner outside this value.
constexpr std::string_view kTipoPropriedadeVeiculoValues[] = {"Proprio", "Terceiros"};
constinit const EnumType TipoPropriedadeVeiculo{"TipoPropriedadeVeiculo", "TipoPropriedadeVeiculo",
                                                DataContract("Embarcador.Enumeradores"),
                                                kTipoPropriedadeVeiculoValues};

// "Utilitario" is at 5 here and in TipoCarroceria, which is a coincidence: index 1 is "Truck" here
// and "Aberta" there. "VAN" is in capitals, unlike its neighbours.
constexpr std::string_view kTipoRodadoValues[] = {
    "NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN", "Utilitario", "Outros"};
constinit const EnumType TipoRodado{"TipoRodado", "TipoRodado",
                                    DataContract("Embarcador.Enumeradores"), kTipoRodadoValues};

// The unset entry is last, "NaoInformado" at 8, and 0 is "Normal". "NormalESubContratada" at 2 is
// a combined case with an index of its own, so a test for subcontracted cargo needs both 1 and 2.
constexpr std::string_view kTipoServicoCargaValues[] = {"Normal",
                                                        "SubContratada",
                                                        "NormalESubContratada",
                                                        "Redespacho",
                                                        "RedespachoIntermediario",
                                                        "SVMProprio",
                                                        "SVMTerceiro",
                                                        "Feeder",
                                                        "NaoInformado"};
constinit const EnumType TipoServicoCarga{"TipoServicoCarga", "TipoServicoCarga",
                                          DataContract("Embarcador.Enumeradores"),
                                          kTipoServicoCargaValues};

// Own and third-party links are in the opposite order to TipoServicoCarga: third party is 4 and
// own 5 here, while there own is 5 and third party 6. "Subcontratacao" has a small "c" here but a
// capital one in TipoServico.
constexpr std::string_view kTipoServicoMultimodalValues[] = {"Nenhum",
                                                             "Normal",
                                                             "Subcontratacao",
                                                             "RedespachoIntermediario",
                                                             "VinculadoMultimodalTerceiro",
                                                             "VinculadoMultimodalProprio",
                                                             "Redespacho"};
constinit const EnumType TipoServicoMultimodal{"TipoServicoMultimodal", "TipoServicoMultimodal",
                                               DataContract("Embarcador.Enumeradores"),
                                               kTipoServicoMultimodalValues};

// The doubled "Tipo" stands in the type's quoted names as well as in the C++ name. Dropping one in
// the strings would alter the contract, and dropping one in C++ would break the match with the
// header.
constexpr std::string_view kTipoTipoSubareaClienteValues[] = {
    "Portaria", "Patio", "Estacionamento", "Balanca", "Carregamento", "Descarregamento"};
constinit const EnumType TipoTipoSubareaCliente{"TipoTipoSubareaCliente", "TipoTipoSubareaCliente",
                                                DataContract("Embarcador.Enumeradores"),
                                                kTipoTipoSubareaClienteValues};

// "Cabotagem" is 1 and "Feeder" 2. TipoPropostaMultimodal also has a "Feeder", at index 3, so the
// value must be carried over by name.
constexpr std::string_view kTipoTrackingDocumentacaoValues[] = {"Todos", "Cabotagem", "Feeder"};
constinit const EnumType TipoTrackingDocumentacao{
    "TipoTrackingDocumentacao", "TipoTrackingDocumentacao", DataContract("Embarcador.Enumeradores"),
    kTipoTrackingDocumentacaoValues};

// "Rodoferroviario" at 2 and "Rodoviario" at 3 look alike and stand side by side; exchanging them
// would compile and reverse their meaning.
constexpr std::string_view kTipoTrafegoValues[] = {"Proprio", "Mutuo", "Rodoferroviario",
                                                   "Rodoviario"};
constinit const EnumType TipoTrafego{"TipoTrafego", "TipoTrafego",
                                     DataContract("Embarcador.Enumeradores"), kTipoTrafegoValues};

// "Retornando" at 1 and "AteOrigem" at 2 are separate options. Code that checks for a route ending
// has to name the exact one and not group them by resemblance.
constexpr std::string_view kTipoUltimoPontoRoteirizacaoValues[] = {
    "Todos", "Retornando", "AteOrigem", "PontoMaisDistante"};
constinit const EnumType TipoUltimoPontoRoteirizacao{
    "TipoUltimoPontoRoteirizacao", "TipoUltimoPontoRoteirizacao",
    DataContract("Embarcador.Enumeradores"), kTipoUltimoPontoRoteirizacaoValues};

// Tractor comes first here, at 0, and trailer second, at 1. In TipoModeloVeicularCarga the trailer
// is 3 and the tractor 4, so adding a constant does not convert one to the other.
constexpr std::string_view kTipoVeiculoValues[] = {"Tracao", "Reboque"};
constinit const EnumType TipoVeiculo{"TipoVeiculo", "TipoVeiculo",
                                     DataContract("Embarcador.Enumeradores"), kTipoVeiculoValues};

// Units are spelled out here and abbreviated in Dominio_Enumeradores_UnidadeMedida: kilogram is
// "Quilograma" at 0 here and "KG" at 1 there. Gross kilogram, at 1, has no entry of its own there,
// so a conversion needs an explicit mapping and a decision for that case.
constexpr std::string_view kUnidadeDeMedidaCTeAereoValues[] = {"Quilograma", "QuilogramaBruto",
                                                               "Litros", "TI", "Unidades"};
constinit const EnumType UnidadeDeMedidaCTeAereo{
    "UnidadeDeMedidaCTeAereo", "UnidadeDeMedidaCTeAereo", DataContract("Embarcador.Enumeradores"),
    kUnidadeDeMedidaCTeAereoValues};

// "Revenda" is 0 here and 2 in ClassificacaoNFe. There is no entry for an unstated use, so zero
// already says that the material is for resale.
constexpr std::string_view kUsoMaterialValues[] = {"Revenda", "ContinuacaoProcessamento", "Consumo",
                                                   "Imobilizado"};
constinit const EnumType UsoMaterial{"UsoMaterial", "UsoMaterial",
                                     DataContract("Embarcador.Enumeradores"), kUsoMaterialValues};

constexpr std::string_view kVazioValues[] = {"Todos", "Ida", "Volta"};
constinit const EnumType Vazio{"Vazio", "Vazio", DataContract("Embarcador.Enumeradores"),
                               kVazioValues};

// Namespace Enumerador

constexpr std::string_view kOrgaoEmissorRGValues[] = {
    "Nenhum", "SSP", "CNH", "MMA", "DIC", "POF",  "IFP",  "POM",   "IPF",
    "SES",    "MAE", "MEX", "SJS", "SJ",  "SPTC", "SECC", "SEJUSP"};
// The namespace here is the bare "Enumerador", in the singular and with no prefix, unlike the two
// groups above, so it must not be aligned with them. Several codes differ slightly: "IFP" is 6 and
// "IPF" is 8, and "SJS" at 12 begins with the whole of "SJ" at 13. Lookups need an exact
// comparison of the full code.
constinit const EnumType OrgaoEmissorRG{"OrgaoEmissorRG", "OrgaoEmissorRG",
                                        DataContract("Enumerador"), kOrgaoEmissorRGValues};

}  // namespace zumar::freight
