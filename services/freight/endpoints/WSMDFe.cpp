// The WSMDFe endpoint of the freight-management service: the interface
// IMDFe with its operations, parameters and what each registers.

#include "services/freight/endpoints/Endpoints.h"

#include "services/freight/FreightTypes.h"
#include "services/freight/endpoints/FreightOperation.h"

namespace zumar::freight {

namespace {

using namespace soap;

constexpr Param kBuscarMDFesParams[] = {
    {"protocoloIntegracaoCarga", Ref(FieldKind::Int)},
    {"tipoDocumentoRetorno",
     Ref(TipoDocumentoRetorno),
     ParamMode::In,
     true,
     {{}, DataContract("Embarcador.Enumeradores"), {}, kRequired}},
    {"inicio", Ref(FieldKind::Int)},
    {"limite", Ref(FieldKind::Int)},
};
constexpr Param kBuscarMDFesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", Ref(FieldKind::Int)},
    {"tipoDocumentoRetorno",
     Ref(TipoDocumentoRetorno),
     ParamMode::In,
     true,
     {{}, DataContract("Embarcador.Enumeradores"), {}, kRequired}},
    {"inicio", Ref(FieldKind::Int)},
    {"limite", Ref(FieldKind::Int)},
};
constexpr Param kBuscarMDFesPorPeriodoParams[] = {
    {"dataInicial", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
    {"dataFinal", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
    {"tipoDocumentoRetorno",
     Ref(TipoDocumentoRetorno),
     ParamMode::In,
     true,
     {{}, DataContract("Embarcador.Enumeradores"), {}, kRequired}},
    {"inicio", Ref(FieldKind::Int)},
    {"limite", Ref(FieldKind::Int)},
};
constexpr Param kBuscarMDFePorProtocoloParams[] = {
    {"protocoloMDFe", Ref(FieldKind::Int)},
    {"tipoDocumentoRetorno",
     Ref(TipoDocumentoRetorno),
     ParamMode::In,
     true,
     {{}, DataContract("Embarcador.Enumeradores"), {}, kRequired}},
};
constexpr Param kSolicitarEncerramentoMDFePorChaveCTeParams[] = {
    {"chaveCTe", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
};
constexpr Param kEnviarArquivoXMLMDFeParams[] = {
    {"arquivo", Ref(StreamBody), ParamMode::In, true, {{}, kMessageNamespace, {}, kRequired}},
};
constexpr Param kConsultaStatusMDFePorChaveCTeParams[] = {
    {"chaveCTe", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
};
constexpr Param kSolicitarEmissaoMDFeParams[] = {
    {"mdfeManual",
     Ref(MDFeManual),
     ParamMode::In,
     true,
     {{}, DataContract("WebService.MDFe"), {}, kNillable}},
};
constexpr Param kBuscarMDFesPorMDFeManualParams[] = {
    {"protocoloIntegracaoMDFeManual", Ref(FieldKind::Int)},
    {"tipoDocumentoRetorno",
     Ref(TipoDocumentoRetorno),
     ParamMode::In,
     true,
     {{}, DataContract("Embarcador.Enumeradores"), {}, kRequired}},
    {"inicio", Ref(FieldKind::Int)},
    {"limite", Ref(FieldKind::Int)},
};
constexpr Param kEnviarMDFeAquaviarioParams[] = {
    {"mdfeAquaviario",
     Ref(MDFeAquaviario),
     ParamMode::In,
     true,
     {{}, DataContract("WebService.MDFe"), {}, kNillable}},
};
constexpr Param kAtualizarSituacaoMDFeAquaviarioParams[] = {
    {"chaveMDFe", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
    {"statusMDFe",
     Ref(StatusMDFe),
     ParamMode::In,
     true,
     {{}, DataContract("Dominio.Enumeradores"), {}, kRequired}},
    {"protocolo", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
    {"dataEvento", Ref(FieldKind::DateTime)},
    {"mensagemRetornoSefaz",
     Ref(FieldKind::String),
     ParamMode::In,
     true,
     {{}, kNoNamespace, {}, kNillable}},
    {"motivo", Ref(FieldKind::String), ParamMode::In, true, {{}, kNoNamespace, {}, kNillable}},
};

constexpr Method kMethods[] = {
    Operation("BuscarMDFes", "BuscarMDFesResult", kBuscarMDFesParams,
              Ref(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)),
    Operation("BuscarMDFesPorCarga", "BuscarMDFesPorCargaResult", kBuscarMDFesPorCargaParams,
              Ref(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)),
    Operation("BuscarMDFesPorPeriodo", "BuscarMDFesPorPeriodoResult", kBuscarMDFesPorPeriodoParams,
              Ref(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)),
    Operation("BuscarMDFePorProtocolo", "BuscarMDFePorProtocoloResult",
              kBuscarMDFePorProtocoloParams, Ref(RetornoOfMDFeUBGeyIFJ)),
    Operation("SolicitarEncerramentoMDFePorChaveCTe", "SolicitarEncerramentoMDFePorChaveCTeResult",
              kSolicitarEncerramentoMDFePorChaveCTeParams, Ref(RetornoOfboolean)),
    Operation("EnviarArquivoXMLMDFe", "EnviarArquivoXMLMDFeResult", kEnviarArquivoXMLMDFeParams,
              Ref(RetornoOfstring)),
    Operation("ConsultaStatusMDFePorChaveCTe", "ConsultaStatusMDFePorChaveCTeResult",
              kConsultaStatusMDFePorChaveCTeParams, Ref(RetornoOfStatusMDFeCgwIm_SdB)),
    Operation("SolicitarEmissaoMDFe", "SolicitarEmissaoMDFeResult", kSolicitarEmissaoMDFeParams,
              Ref(RetornoOfProtocoloMDFeManualUBGeyIFJ)),
    Operation("BuscarMDFesPorMDFeManual", "BuscarMDFesPorMDFeManualResult",
              kBuscarMDFesPorMDFeManualParams, Ref(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU)),
    Operation("EnviarMDFeAquaviario", "EnviarMDFeAquaviarioResult", kEnviarMDFeAquaviarioParams,
              Ref(RetornoOfboolean)),
    Operation("AtualizarSituacaoMDFeAquaviario", "AtualizarSituacaoMDFeAquaviarioResult",
              kAtualizarSituacaoMDFeAquaviarioParams, Ref(RetornoOfboolean)),
};

}  // namespace

constinit const Interface IMDFe = FreightEndpoint("IMDFe", "{5C66A51F-2581-396D-29FE-2EF0CA825275}",
                                                  "IMDFe/%operationName%", kMethods);

namespace {

constexpr const Interface* kInterfaces[] = {&IMDFe};

// Every enumeration, list type and message type that the operations reach.
constexpr UnitType kTypes[] = {
    Reg(StatusMDFe),
    Reg(TipoCompraValePedagio),
    Reg(TipoPessoa),
    Reg(TipoProprietarioVeiculo),
    Reg(Dominio_Enumeradores_UnidadeMedida),
    Reg(DirecaoViagemMultimodal),
    Reg(Escolaridade),
    Reg(EstadoCivil),
    Reg(IndicadorIE),
    Reg(ModalPropostaMultimodal),
    Reg(ModoCompraValePedagioTarget),
    Reg(ParametroRateioFormula),
    Reg(RegimeTributario),
    Reg(TipoCarroceria),
    Reg(TipoCobrancaMultimodal),
    Reg(TipoContaBanco),
    Reg(TipoDocumentoRetorno),
    Reg(TipoEmbarcacao),
    Reg(TipoEmissaoCTeDocumentos),
    Reg(TipoFavorecidoCIOT),
    Reg(TipoInclusaoPedagioBaseCalculoICMS),
    Reg(TipoModalMDFe),
    Reg(TipoModeloVeicularCarga),
    Reg(TipoMotorista),
    Reg(TipoPagamentoCIOT),
    Reg(TipoParentesco),
    Reg(TipoPropostaMultimodal),
    Reg(TipoPropriedadeVeiculo),
    Reg(TipoRodado),
    Reg(TipoServicoMultimodal),
    Reg(TipoVeiculo),
    Reg(OrgaoEmissorRG),
    Reg(ArrayOfAnexo),
    Reg(ArrayOfDivisaoCapacidadeModeloVeicular),
    Reg(ArrayOfModeloVeicular),
    Reg(Embarcador_Carga_ArrayOfMotorista),
    Reg(ArrayOfMotoristaContato),
    Reg(ArrayOfSchedule),
    Reg(ArrayOfTerminalPorto),
    Reg(ArrayOfTipoOperacao),
    Reg(ArrayOfEquipamento),
    Reg(Embarcador_Frota_ArrayOfVeiculo),
    Reg(ArrayOfDadosBancarios),
    Reg(ArrayOfCIOT),
    Reg(MDFe_ArrayOfValePedagio),
    Reg(ArrayOfMDFe),
    Reg(ArrayOfint),
    Reg(ArrayOfstring),
    Reg(StreamBody),
    Reg(PaginacaoOfMDFeUBGeyIFJ),
    Reg(RetornoOfMDFeUBGeyIFJ),
    Reg(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU),
    Reg(RetornoOfProtocoloMDFeManualUBGeyIFJ),
    Reg(RetornoOfStatusMDFeCgwIm_SdB),
    Reg(RetornoOfboolean),
    Reg(RetornoOfstring),
    Reg(Anexo),
    Reg(DivisaoCapacidadeModeloVeicular),
    Reg(ModeloVeicular),
    Reg(Embarcador_Carga_Motorista),
    Reg(MotoristaContato),
    Reg(Navio),
    Reg(Porto),
    Reg(Schedule),
    Reg(TerminalPorto),
    Reg(TipoOperacao),
    Reg(UnidadeDeMedida),
    Reg(Viagem),
    Reg(Embarcador_Financeiro_CentroResultado),
    Reg(Equipamento),
    Reg(Marca),
    Reg(Modelo),
    Reg(Proprietario),
    Reg(SegmentoVeiculo),
    Reg(TecnologiaRastreador),
    Reg(TipoComunicacaoRastreador),
    Reg(Embarcador_Frota_Veiculo),
    Reg(Endereco),
    Reg(EnderecoDadosComplementares),
    Reg(Pais),
    Reg(Regiao),
    Reg(Banco),
    Reg(Certificado),
    Reg(DadosBancarios),
    Reg(Embarcador_Pessoas_Empresa),
    Reg(GrupoPessoa),
    Reg(Pessoa),
    Reg(CIOT),
    Reg(MDFe_ValePedagio),
    Reg(MDFe),
    Reg(MDFeAquaviario),
    Reg(MDFeManual),
    Reg(ProtocoloMDFeManual),
    Reg(ObjetosDeValor_Empresa),
    Reg(Localidade),
    Reg(MesoRegiao),
};

}  // namespace

constinit const ContractUnit WSMDFe{"WSMDFe", kInterfaces, kTypes};

}  // namespace zumar::freight
