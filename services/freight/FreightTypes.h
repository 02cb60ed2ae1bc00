#pragma once
// The freight-management data contracts as constant tables: every message
// type, enumeration and list type that the cargo, invoice, transport-document
// and cargo-manifest contract units declare. Each shape is one object,
// defined once and shared by every unit that reaches it; a name that occurs
// in several namespaces carries the namespace key in front, dots written as
// underscores (Embarcador_Frota_Veiculo for Embarcador.Frota.Veiculo).
//
// Registration names: a type class bears its XML name with a number
// (Certificado2) and its element alias the XML name itself (Certificado);
// where one XML name occurs in several namespaces the numbers go on
// (Veiculo3 with alias Veiculo, Veiculo4 with alias Veiculo2). These names
// are distinct across all the tables, so any set of them registers in one
// unit without a clash.
//
// Constant data: nothing here runs at load or throws.

#include "platform/soap/TypeInfo.h"

namespace zumar::freight {

// Message types, by namespace.

// RUD.WebService
extern const soap::MessageType PaginacaoOfCTeAverbacaopIzbOyUQ;
extern const soap::MessageType PaginacaoOfCTeComplementarpIzbOyUQ;
extern const soap::MessageType PaginacaoOfCTeFaturapIzbOyUQ;
extern const soap::MessageType PaginacaoOfCTepIzbOyUQ;
extern const soap::MessageType PaginacaoOfCanhoto6G1AQy_Sx;
extern const soap::MessageType PaginacaoOfCanhotoAvulso6G1AQy_Sx;
extern const soap::MessageType PaginacaoOfCarregamentoYCIsJlsP;
extern const soap::MessageType PaginacaoOfDadosNotaFiscalgj5B5PAD;
extern const soap::MessageType PaginacaoOfMDFeUBGeyIFJ;
extern const soap::MessageType PaginacaoOfModeloVeicularYCIsJlsP;
extern const soap::MessageType PaginacaoOfNotaFiscal6G1AQy_Sx;
extern const soap::MessageType PaginacaoOfProtocolosVQbIXuKl;
extern const soap::MessageType PaginacaoOfProtocolosoGuvdyq5;
extern const soap::MessageType PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
extern const soap::MessageType PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
extern const soap::MessageType PaginacaoOfTipoOperacaoYCIsJlsP;
extern const soap::MessageType PaginacaoOfTitulopIzbOyUQ;
extern const soap::MessageType PaginacaoOfValePedagioVQbIXuKl;
extern const soap::MessageType PaginacaoOfint;
extern const soap::MessageType RetornoOfAgrupamentoCargaYCIsJlsP;
extern const soap::MessageType RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl;
extern const soap::MessageType RetornoOfArrayOfCargaCancelamentog6I2ue_Sm;
extern const soap::MessageType RetornoOfArrayOfCargaIntegracaoVQbIXuKl;
extern const soap::MessageType RetornoOfArrayOfCargaSituacaoVQbIXuKl;
extern const soap::MessageType RetornoOfArrayOfCargaVQbIXuKl;
extern const soap::MessageType RetornoOfArrayOfDadosAverbacao_S2VakUsz;
extern const soap::MessageType RetornoOfArrayOfDocumentacaooGuvdyq5;
extern const soap::MessageType RetornoOfArrayOfEDINotfisYCIsJlsP;
extern const soap::MessageType RetornoOfArrayOfProtocolosVQbIXuKl;
extern const soap::MessageType RetornoOfArrayOfRateioFreteProdutoknUzgH84;
extern const soap::MessageType RetornoOfArrayOfSituacaoCTepIzbOyUQ;
extern const soap::MessageType RetornoOfArrayOfstringuHEDJ7Dj;
extern const soap::MessageType RetornoOfCTe_S2VakUsz;
extern const soap::MessageType RetornoOfCTepIzbOyUQ;
extern const soap::MessageType RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
extern const soap::MessageType RetornoOfCargaCancelamentoVQbIXuKl;
extern const soap::MessageType RetornoOfCargaVQbIXuKl;
extern const soap::MessageType RetornoOfCargapqvO6z3K;
extern const soap::MessageType RetornoOfCarregamentoPreCargaYCIsJlsP;
extern const soap::MessageType RetornoOfDocumentosCTepIzbOyUQ;
extern const soap::MessageType RetornoOfFaturasCTepIzbOyUQ;
extern const soap::MessageType RetornoOfMDFeUBGeyIFJ;
extern const soap::MessageType RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU;
extern const soap::MessageType RetornoOfPaginacaoOfint51p1vPsU;
extern const soap::MessageType RetornoOfProtocoloMDFeManualUBGeyIFJ;
extern const soap::MessageType RetornoOfProtocolosVQbIXuKl;
extern const soap::MessageType RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
extern const soap::MessageType RetornoOfStatusMDFeCgwIm_SdB;
extern const soap::MessageType RetornoOfboolean;
extern const soap::MessageType RetornoOfint;
extern const soap::MessageType RetornoOfstring;

// CTe
extern const soap::MessageType CTe_Observacao;

// Embarcador.CTe
extern const soap::MessageType ApoliceSeguro;
extern const soap::MessageType Embarcador_CTe_CTe;
extern const soap::MessageType CTeAnulacao;
extern const soap::MessageType Embarcador_CTe_CTeComplementar;
extern const soap::MessageType CTeSubstituicao;
extern const soap::MessageType DadosAverbacao;
extern const soap::MessageType DocumentoAnterior;
extern const soap::MessageType DocumentoAnteriorPapel;
extern const soap::MessageType Duplicata;
extern const soap::MessageType InformacaoCarga;
extern const soap::MessageType InformacaoModal;
extern const soap::MessageType ModalAereo;
extern const soap::MessageType ModalAereoManuseio;
extern const soap::MessageType ModalAquaviario;
extern const soap::MessageType ModalAquaviarioBalsa;
extern const soap::MessageType ModalAquaviarioContainer;
extern const soap::MessageType ModalAquaviarioContainerDocumento;
extern const soap::MessageType ModalDutoviario;
extern const soap::MessageType ModalFerroviario;
extern const soap::MessageType ModalFerroviarioFerrovia;
extern const soap::MessageType ModalMultimodal;
extern const soap::MessageType ModalMultimodalContainer;
extern const soap::MessageType ModalMultimodalContainerDocumento;
extern const soap::MessageType ModalRodoviario;
extern const soap::MessageType NFe;
extern const soap::MessageType Embarcador_CTe_NotaFiscal;
extern const soap::MessageType Embarcador_CTe_Observacao;
extern const soap::MessageType OutroDocumento;
extern const soap::MessageType ProdutoPerigoso;
extern const soap::MessageType QuantidadeCarga;
extern const soap::MessageType Seguradora;
extern const soap::MessageType Seguro;
extern const soap::MessageType TokenCte;
extern const soap::MessageType Embarcador_CTe_UnidadeMedida;

// Embarcador.Carga
extern const soap::MessageType AgrupamentoCarga;
extern const soap::MessageType Anexo;
extern const soap::MessageType Averbacao;
extern const soap::MessageType Embarcador_Carga_BlocoCarregamento;
extern const soap::MessageType CargaPedidoProduto;
extern const soap::MessageType Embarcador_Carga_Carregamento;
extern const soap::MessageType CarregamentoPreCarga;
extern const soap::MessageType CentroCusto;
extern const soap::MessageType Container;
extern const soap::MessageType Distribuicao;
extern const soap::MessageType DivisaoCapacidadeModeloVeicular;
extern const soap::MessageType Doca;
extern const soap::MessageType EDINotfis;
extern const soap::MessageType EmpresaResponsavel;
extern const soap::MessageType FaixaTemperatura;
extern const soap::MessageType FreteNegociado;
extern const soap::MessageType FreteNegociadoAprovador;
extern const soap::MessageType Funcionario;
extern const soap::MessageType ModeloVeicular;
extern const soap::MessageType Embarcador_Carga_Motorista;
extern const soap::MessageType MotoristaContato;
extern const soap::MessageType Navio;
extern const soap::MessageType Porto;
extern const soap::MessageType PropostaComercial;
extern const soap::MessageType Schedule;
extern const soap::MessageType TerminalPorto;
extern const soap::MessageType TipoCargaEmbarcador;
extern const soap::MessageType TipoContainer;
extern const soap::MessageType TipoDetalhe;
extern const soap::MessageType TipoOperacao;
extern const soap::MessageType Transbordo;
extern const soap::MessageType UnidadeDeMedida;
extern const soap::MessageType Viagem;

// Embarcador.Carga.MontagemCarga
extern const soap::MessageType Embarcador_Carga_MontagemCarga_BlocoCarregamento;

// Embarcador.NFe
extern const soap::MessageType Canhoto;
extern const soap::MessageType CanhotoAvulso;
extern const soap::MessageType CanhotoNotaFiscal;
extern const soap::MessageType Lote;
extern const soap::MessageType Embarcador_NFe_NotaFiscal;
extern const soap::MessageType NotaFiscalChave;
extern const soap::MessageType NotaFiscalContabilizacao;
extern const soap::MessageType TokenNF;
extern const soap::MessageType Volume;

// Embarcador.Pedido
extern const soap::MessageType BlocosPedidosCarregamento;
extern const soap::MessageType CanalEntrega;
extern const soap::MessageType CanalVenda;
extern const soap::MessageType Deposito;
extern const soap::MessageType FinalidadeProduto;
extern const soap::MessageType LinhaSeparacao;
extern const soap::MessageType MarcaProduto;
extern const soap::MessageType Embarcador_Pedido_Produto;
extern const soap::MessageType ProdutoDivisaoCapacidade;
extern const soap::MessageType RateioFreteProduto;
extern const soap::MessageType RateioFreteProdutoComponentes;
extern const soap::MessageType TipoEmbalagem;

// Embarcador.Produtos
extern const soap::MessageType EnderecoProduto;

// Embarcador.ConfiguracaoContabil
extern const soap::MessageType Embarcador_ConfiguracaoContabil_CentroResultado;
extern const soap::MessageType ContaContabil;

// Embarcador.Documentos
extern const soap::MessageType Documentacao;
extern const soap::MessageType Embarcador_Documentos_Protocolos;

// Embarcador.Escrituracao
extern const soap::MessageType RetornoIntegracaoPagamento;

// Embarcador.Filial
extern const soap::MessageType Embarcador_Filial_Filial;

// Embarcador.Financeiro
extern const soap::MessageType Embarcador_Financeiro_CentroResultado;
extern const soap::MessageType Justificativa;
extern const soap::MessageType PlanoDeConta;

// Embarcador.Frete
extern const soap::MessageType Componente;
extern const soap::MessageType ComponenteAdicional;
extern const soap::MessageType FreteRota;
extern const soap::MessageType FreteValor;

// Embarcador.Frota
extern const soap::MessageType Equipamento;
extern const soap::MessageType Marca;
extern const soap::MessageType Modelo;
extern const soap::MessageType Proprietario;
extern const soap::MessageType SegmentoVeiculo;
extern const soap::MessageType TecnologiaRastreador;
extern const soap::MessageType TipoComunicacaoRastreador;
extern const soap::MessageType Embarcador_Frota_Veiculo;

// Embarcador.ICMS
extern const soap::MessageType ICMS;

// Embarcador.ISS
extern const soap::MessageType ISS;

// Embarcador.Localidade
extern const soap::MessageType Endereco;
extern const soap::MessageType EnderecoDadosComplementares;
extern const soap::MessageType Pais;
extern const soap::MessageType Regiao;

// Embarcador.Logistica
extern const soap::MessageType Fronteira;
extern const soap::MessageType SubareaCliente;

// Embarcador.Pessoas
extern const soap::MessageType Banco;
extern const soap::MessageType Certificado;
extern const soap::MessageType DadosBancarios;
extern const soap::MessageType Embarcador_Pessoas_Empresa;
extern const soap::MessageType GrupoPessoa;
extern const soap::MessageType Pessoa;

// Embarcador.Usuarios
extern const soap::MessageType PerfilAcesso;

// WebService.Carga
extern const soap::MessageType AjusteDatasPedido;
extern const soap::MessageType Booking;
extern const soap::MessageType BookingContainer;
extern const soap::MessageType BookingContainerDetails;
extern const soap::MessageType BookingPortage;
extern const soap::MessageType BookingPortageCargoDetails;
extern const soap::MessageType BookingPortageFreight;
extern const soap::MessageType BookingPortageRoutingInformation;
extern const soap::MessageType BookingStatus;
extern const soap::MessageType BookingStatusAir;
extern const soap::MessageType BookingStatusMaritme;
extern const soap::MessageType WebService_Carga_Carga;
extern const soap::MessageType CargaAgrupadaAguardandoIntegracao;
extern const soap::MessageType CargaAtualizacaoRolagem;
extern const soap::MessageType WebService_Carga_CargaCancelamento;
extern const soap::MessageType CargaDocumentos;
extern const soap::MessageType CargaFilhaAguardandoIntegracao;
extern const soap::MessageType CargaIntegracao;
extern const soap::MessageType CargaIntegracaoCompleta;
extern const soap::MessageType CargaPreCalculoFrete;
extern const soap::MessageType CargaPreCalculoFreteDadosPedido;
extern const soap::MessageType CargaRotaFrete;
extern const soap::MessageType CargaSituacao;
extern const soap::MessageType CodigosIntegracao;
extern const soap::MessageType DadosTransporte;
extern const soap::MessageType DadosTransporteMaritimo;
extern const soap::MessageType Despachante;
extern const soap::MessageType EmbarqueContainer;
extern const soap::MessageType Especie;
extern const soap::MessageType InLand;
extern const soap::MessageType NavioViagem;
extern const soap::MessageType WebService_Carga_NotaFiscal;
extern const soap::MessageType WebService_Carga_Pedido;
extern const soap::MessageType PortoViagem;
extern const soap::MessageType PostagemCorreios;
extern const soap::MessageType PracaValePedagio;
extern const soap::MessageType WebService_Carga_Protocolos;
extern const soap::MessageType RetornoBooking;
extern const soap::MessageType WebService_Carga_ValePedagio;
extern const soap::MessageType ViaTransporte;

// WebService.Carga.Agrupamento
extern const soap::MessageType Agrupador;
extern const soap::MessageType PedidoAgrupamento;
extern const soap::MessageType Roteirizacao;

// WebService.Carga.Resumo
extern const soap::MessageType WebService_Carga_Resumo_Carga;
extern const soap::MessageType Documento;
extern const soap::MessageType WebService_Carga_Resumo_Pedido;

// WebService.CargaCancelamento
extern const soap::MessageType WebService_CargaCancelamento_CargaCancelamento;
extern const soap::MessageType EnvioCancelamentoAverbacaoCTe;
extern const soap::MessageType EnvioCancelamentoCTe;
extern const soap::MessageType EnvioCancelamentoCarga;
extern const soap::MessageType JustificativaCancelamento;

// WebService.Carregamento.EncaixeRetira
extern const soap::MessageType WebService_Carregamento_EncaixeRetira_Carregamento;
extern const soap::MessageType WebService_Carregamento_EncaixeRetira_Pedido;
extern const soap::MessageType WebService_Carregamento_EncaixeRetira_Produto;

// WebService.GestaoPatio
extern const soap::MessageType AtualizacaoStatusEtapa;

// WebService.CTe
extern const soap::MessageType CCe;
extern const soap::MessageType WebService_CTe_CTe;
extern const soap::MessageType CTeAnterior;
extern const soap::MessageType CTeAnteriorNota;
extern const soap::MessageType CTeAverbacao;
extern const soap::MessageType WebService_CTe_CTeComplementar;
extern const soap::MessageType CTeFatura;
extern const soap::MessageType CampoCCe;
extern const soap::MessageType CamposCCe;
extern const soap::MessageType DadosCTes;
extern const soap::MessageType DadosDoMercante;
extern const soap::MessageType DocumentosCTe;
extern const soap::MessageType Faturas;
extern const soap::MessageType FaturasCTe;
extern const soap::MessageType RequestAnulacaoGerencial;
extern const soap::MessageType SituacaoCTe;
extern const soap::MessageType Titulo;

// MDFe
extern const soap::MessageType CIOT;
extern const soap::MessageType MDFe_ValePedagio;

// WebService.MDFe
extern const soap::MessageType MDFe;
extern const soap::MessageType MDFeAquaviario;
extern const soap::MessageType MDFeManual;
extern const soap::MessageType ProtocoloMDFeManual;

// WebService.NFe
extern const soap::MessageType DadosNotaFiscal;

// WebService.Ocorrencia
extern const soap::MessageType Ocorrencia;
extern const soap::MessageType WebService_Ocorrencia_Pedido;

// ObjetosDeValor
extern const soap::MessageType Cliente;
extern const soap::MessageType ObjetosDeValor_Empresa;
extern const soap::MessageType ObjetosDeValor_Filial;
extern const soap::MessageType Localidade;
extern const soap::MessageType ObjetosDeValor_Motorista;

// WebService
extern const soap::MessageType InformacoesAdicionais;
extern const soap::MessageType MesoRegiao;
extern const soap::MessageType TipoDT;
extern const soap::MessageType TipoPercurso;
extern const soap::MessageType UnidadeNegocio;

// WebService.Pedido
extern const soap::MessageType AlteracaoPedido;
extern const soap::MessageType Filiais;
extern const soap::MessageType Organizacao;
extern const soap::MessageType RetornoAlteracaoPedido;

// WebService.Rest
extern const soap::MessageType DocumentoTransporte;
extern const soap::MessageType WebService_Rest_Motorista;
extern const soap::MessageType WebService_Rest_Veiculo;

// WebService.Rest.Unilever
extern const soap::MessageType WebService_Rest_Unilever_Pedido;
extern const soap::MessageType Stage;

// Enumerations, by namespace.

// Dominio.Enumeradores
extern const soap::EnumType FormaAverbacaoCTE;
extern const soap::EnumType IntegradoraAverbacao;
extern const soap::EnumType OpcaoSimNao;
extern const soap::EnumType StatusAverbacaoCTe;
extern const soap::EnumType StatusCCe;
extern const soap::EnumType StatusMDFe;
extern const soap::EnumType TipoAmbiente;
extern const soap::EnumType TipoAverbacaoCTe;
extern const soap::EnumType TipoCTE;
extern const soap::EnumType TipoCampoCCe;
extern const soap::EnumType TipoCompraValePedagio;
extern const soap::EnumType TipoDocumentoAnulacao;
extern const soap::EnumType TipoDocumentoAverbacao;
extern const soap::EnumType TipoDocumentoCTe;
extern const soap::EnumType TipoImpressao;
extern const soap::EnumType TipoPagamento;
extern const soap::EnumType TipoPessoa;
extern const soap::EnumType TipoPropostaFeeder;
extern const soap::EnumType TipoProprietarioVeiculo;
extern const soap::EnumType TipoRateioProdutos;
extern const soap::EnumType TipoSeguro;
extern const soap::EnumType TipoServico;
extern const soap::EnumType TipoTomador;
extern const soap::EnumType Dominio_Enumeradores_UnidadeMedida;

// Embarcador.Enumeradores
extern const soap::EnumType AcondicionamentoCarga;
extern const soap::EnumType ClassificacaoNFe;
extern const soap::EnumType DiaSemana;
extern const soap::EnumType DirecaoViagemMultimodal;
extern const soap::EnumType Escolaridade;
extern const soap::EnumType EstadoCivil;
extern const soap::EnumType FerroviaResponsavel;
extern const soap::EnumType FretePrepaid;
extern const soap::EnumType IndicadorIE;
extern const soap::EnumType IndicativoColetaEntrega;
extern const soap::EnumType InformacaoManuseio;
extern const soap::EnumType ModalPropostaMultimodal;
extern const soap::EnumType ModalidadePagamentoFrete;
extern const soap::EnumType ModeloNotaFiscal;
extern const soap::EnumType ModoCompraValePedagioTarget;
extern const soap::EnumType PagamentoMaritimo;
extern const soap::EnumType ParametroRateioFormula;
extern const soap::EnumType RegimeTributario;
extern const soap::EnumType ResponsavelSeguro;
extern const soap::EnumType RetornoSolicitacaoCancelamento;
extern const soap::EnumType SeguradoraAverbacao;
extern const soap::EnumType SituacaoAlteracaoPedido;
extern const soap::EnumType SituacaoAverbacaoFechamento;
extern const soap::EnumType SituacaoCTeSefaz;
extern const soap::EnumType SituacaoCancelamentoCarga;
extern const soap::EnumType SituacaoCanhoto;
extern const soap::EnumType SituacaoCarga;
extern const soap::EnumType SituacaoDigitalizacaoCanhoto;
extern const soap::EnumType SituacaoDocumento;
extern const soap::EnumType SituacaoFatura;
extern const soap::EnumType SituacaoFilial;
extern const soap::EnumType SituacaoNFeSefaz;
extern const soap::EnumType SituacaoRetornoFreteRota;
extern const soap::EnumType SituacaoTrackingDocumentacao;
extern const soap::EnumType StatusEXP;
extern const soap::EnumType StatusNfe;
extern const soap::EnumType StatusPedidoEmbarcador;
extern const soap::EnumType StatusTitulo;
extern const soap::EnumType TipoArea;
extern const soap::EnumType TipoCalculoCargaFracionada;
extern const soap::EnumType TipoCancelamentoCarga;
extern const soap::EnumType TipoCanhoto;
extern const soap::EnumType TipoCarroceria;
extern const soap::EnumType TipoCobrancaMultimodal;
extern const soap::EnumType TipoComercial;
extern const soap::EnumType TipoComponenteFrete;
extern const soap::EnumType TipoContaBanco;
extern const soap::EnumType TipoDocumentoRetorno;
extern const soap::EnumType TipoEmbarcacao;
extern const soap::EnumType TipoEmissaoCTeDocumentos;
extern const soap::EnumType TipoFavorecidoCIOT;
extern const soap::EnumType TipoFilial;
extern const soap::EnumType TipoIMO;
extern const soap::EnumType TipoInclusaoPedagioBaseCalculoICMS;
extern const soap::EnumType TipoIntegracao;
extern const soap::EnumType TipoModal;
extern const soap::EnumType TipoModalMDFe;
extern const soap::EnumType TipoModeloVeicularCarga;
extern const soap::EnumType TipoMotorista;
extern const soap::EnumType TipoNotaFiscalIntegrada;
extern const soap::EnumType TipoOperacaoNotaFiscal;
extern const soap::EnumType TipoOutroDocumento;
extern const soap::EnumType TipoPagamentoCIOT;
extern const soap::EnumType TipoParentesco;
extern const soap::EnumType TipoPedido;
extern const soap::EnumType TipoProbe;
extern const soap::EnumType TipoPropostaMultimodal;
extern const soap::EnumType TipoPropriedadeContainer;
extern const soap::EnumType TipoPropriedadeVeiculo;
extern const soap::EnumType TipoRodado;
extern const soap::EnumType TipoServicoCarga;
extern const soap::EnumType TipoServicoMultimodal;
extern const soap::EnumType TipoTipoSubareaCliente;
extern const soap::EnumType TipoTrackingDocumentacao;
extern const soap::EnumType TipoTrafego;
extern const soap::EnumType TipoUltimoPontoRoteirizacao;
extern const soap::EnumType TipoVeiculo;
extern const soap::EnumType UnidadeDeMedidaCTeAereo;
extern const soap::EnumType UsoMaterial;
extern const soap::EnumType Vazio;

// Enumerador
extern const soap::EnumType OrgaoEmissorRG;

// List types, by namespace.

// CTe
extern const soap::ListType CTe_ArrayOfObservacao;

// Embarcador.CTe
extern const soap::ListType Embarcador_CTe_ArrayOfCTe;
extern const soap::ListType ArrayOfDadosAverbacao;
extern const soap::ListType ArrayOfDocumentoAnterior;
extern const soap::ListType ArrayOfDocumentoAnteriorPapel;
extern const soap::ListType ArrayOfModalAereoManuseio;
extern const soap::ListType ArrayOfModalAquaviarioBalsa;
extern const soap::ListType ArrayOfModalAquaviarioContainer;
extern const soap::ListType ArrayOfModalAquaviarioContainerDocumento;
extern const soap::ListType ArrayOfModalFerroviarioFerrovia;
extern const soap::ListType ArrayOfModalMultimodalContainer;
extern const soap::ListType ArrayOfModalMultimodalContainerDocumento;
extern const soap::ListType ArrayOfNFe;
extern const soap::ListType Embarcador_CTe_ArrayOfNotaFiscal;
extern const soap::ListType Embarcador_CTe_ArrayOfObservacao;
extern const soap::ListType ArrayOfOutroDocumento;
extern const soap::ListType ArrayOfProdutoPerigoso;
extern const soap::ListType ArrayOfQuantidadeCarga;
extern const soap::ListType ArrayOfSeguro;
extern const soap::ListType ArrayOfTokenCte;

// Embarcador.Carga
extern const soap::ListType ArrayOfAnexo;
extern const soap::ListType Embarcador_Carga_ArrayOfBlocoCarregamento;
extern const soap::ListType ArrayOfCargaPedidoProduto;
extern const soap::ListType ArrayOfCarregamento;
extern const soap::ListType ArrayOfContainer;
extern const soap::ListType ArrayOfDistribuicao;
extern const soap::ListType ArrayOfDivisaoCapacidadeModeloVeicular;
extern const soap::ListType ArrayOfEDINotfis;
extern const soap::ListType ArrayOfFreteNegociadoAprovador;
extern const soap::ListType ArrayOfModeloVeicular;
extern const soap::ListType Embarcador_Carga_ArrayOfMotorista;
extern const soap::ListType ArrayOfMotoristaContato;
extern const soap::ListType ArrayOfSchedule;
extern const soap::ListType ArrayOfTerminalPorto;
extern const soap::ListType ArrayOfTipoCargaEmbarcador;
extern const soap::ListType ArrayOfTipoOperacao;
extern const soap::ListType ArrayOfTransbordo;

// Embarcador.Carga.MontagemCarga
extern const soap::ListType Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento;

// Embarcador.ConfiguracaoContabil
extern const soap::ListType ArrayOfContaContabil;

// Embarcador.Documentos
extern const soap::ListType ArrayOfDocumentacao;
extern const soap::ListType Embarcador_Documentos_ArrayOfProtocolos;

// Embarcador.Enumeradores
extern const soap::ListType ArrayOfDiaSemana;

// Embarcador.Frete
extern const soap::ListType ArrayOfComponenteAdicional;

// Embarcador.Frota
extern const soap::ListType ArrayOfEquipamento;
extern const soap::ListType Embarcador_Frota_ArrayOfVeiculo;

// Embarcador.Logistica
extern const soap::ListType ArrayOfSubareaCliente;

// Embarcador.NFe
extern const soap::ListType ArrayOfCanhoto;
extern const soap::ListType ArrayOfCanhotoAvulso;
extern const soap::ListType ArrayOfLote;
extern const soap::ListType Embarcador_NFe_ArrayOfNotaFiscal;
extern const soap::ListType ArrayOfNotaFiscalChave;
extern const soap::ListType ArrayOfTokenNF;
extern const soap::ListType ArrayOfVolume;

// Embarcador.Pedido
extern const soap::ListType ArrayOfBlocosPedidosCarregamento;
extern const soap::ListType Embarcador_Pedido_ArrayOfProduto;
extern const soap::ListType ArrayOfProdutoDivisaoCapacidade;
extern const soap::ListType ArrayOfRateioFreteProduto;
extern const soap::ListType ArrayOfRateioFreteProdutoComponentes;

// Embarcador.Pessoas
extern const soap::ListType ArrayOfDadosBancarios;

// MDFe
extern const soap::ListType ArrayOfCIOT;
extern const soap::ListType MDFe_ArrayOfValePedagio;

// ObjetosDeValor
extern const soap::ListType ObjetosDeValor_ArrayOfMotorista;

// WebService.CTe
extern const soap::ListType ArrayOfCampoCCe;
extern const soap::ListType WebService_CTe_ArrayOfCTe;
extern const soap::ListType ArrayOfCTeAnterior;
extern const soap::ListType ArrayOfCTeAnteriorNota;
extern const soap::ListType ArrayOfCTeAverbacao;
extern const soap::ListType ArrayOfCTeComplementar;
extern const soap::ListType ArrayOfCTeFatura;
extern const soap::ListType ArrayOfDocumentosCTe;
extern const soap::ListType ArrayOfFaturas;
extern const soap::ListType ArrayOfSituacaoCTe;
extern const soap::ListType ArrayOfTitulo;

// WebService.Carga
extern const soap::ListType ArrayOfCarga;
extern const soap::ListType ArrayOfCargaAgrupadaAguardandoIntegracao;
extern const soap::ListType ArrayOfCargaFilhaAguardandoIntegracao;
extern const soap::ListType ArrayOfCargaIntegracao;
extern const soap::ListType ArrayOfCargaPreCalculoFreteDadosPedido;
extern const soap::ListType ArrayOfCargaSituacao;
extern const soap::ListType WebService_Carga_ArrayOfNotaFiscal;
extern const soap::ListType WebService_Carga_ArrayOfPedido;
extern const soap::ListType ArrayOfPostagemCorreios;
extern const soap::ListType ArrayOfPracaValePedagio;
extern const soap::ListType WebService_Carga_ArrayOfProtocolos;
extern const soap::ListType WebService_Carga_ArrayOfValePedagio;

// WebService.Carga.Agrupamento
extern const soap::ListType ArrayOfPedidoAgrupamento;
extern const soap::ListType ArrayOfRoteirizacao;

// WebService.Carga.Resumo
extern const soap::ListType ArrayOfDocumento;
extern const soap::ListType WebService_Carga_Resumo_ArrayOfPedido;

// WebService.CargaCancelamento
extern const soap::ListType ArrayOfCargaCancelamento;
extern const soap::ListType ArrayOfEnvioCancelamentoAverbacaoCTe;
extern const soap::ListType ArrayOfEnvioCancelamentoCTe;

// WebService.Carregamento.EncaixeRetira
extern const soap::ListType WebService_Carregamento_EncaixeRetira_ArrayOfPedido;
extern const soap::ListType WebService_Carregamento_EncaixeRetira_ArrayOfProduto;

// WebService.GestaoPatio
extern const soap::ListType ArrayOfAtualizacaoStatusEtapa;

// WebService.MDFe
extern const soap::ListType ArrayOfMDFe;

// WebService.NFe
extern const soap::ListType ArrayOfDadosNotaFiscal;

// WebService.Ocorrencia
extern const soap::ListType WebService_Ocorrencia_ArrayOfPedido;

// WebService.Pedido
extern const soap::ListType ArrayOfFiliais;
extern const soap::ListType ArrayOfOrganizacao;
extern const soap::ListType ArrayOfRetornoAlteracaoPedido;

// WebService.Rest
extern const soap::ListType WebService_Rest_ArrayOfMotorista;
extern const soap::ListType WebService_Rest_ArrayOfVeiculo;

// WebService.Rest.Unilever
extern const soap::ListType WebService_Rest_Unilever_ArrayOfPedido;
extern const soap::ListType ArrayOfStage;

// the arrays namespace
extern const soap::ListType ArrayOfanyType;
extern const soap::ListType ArrayOfint;
extern const soap::ListType ArrayOfstring;

// the message namespace
extern const soap::ListType StreamBody;

}  // namespace zumar::freight
