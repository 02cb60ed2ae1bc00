#include "shell/finpatch/UDeDadosParaJSON.h"

#include <span>

namespace zumar {
namespace {

struct Campo {
  const char* coluna;  // dataset column ("" when none)
  const char* api;     // JSON field
  TJSONTipoCampo tipo = tpString;
};

constexpr Campo kBoleto[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
    {"EMAIL_FINANCEIRO", "SacadoEmail"},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
    {"BAIRRO", "SacadoEnderecoBairro"},
    {"CEP", "SacadoEnderecoCep"},
    {"CIDADE", "SacadoEnderecoCidade"},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
    {"ENDERECO", "SacadoEnderecoLogradouro"},
    {"SacadoEnderecoPais", "SacadoEnderecoPais"},
    {"UF", "SacadoEnderecoUf"},
    {"NOME_CLIENTE", "SacadoNome"},
    {"SacadoTelefone", "SacadoTelefone"},
    {"SacadoCelular", "SacadoCelular"},
    {"DATA_EMISSAO", "TituloDataEmissao"},
    {"DATA_VENCIMENTO", "TituloDataVencimento"},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
    {"NUMERO_TITULO", "TituloNumeroDocumento"},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite"},
    {"TituloDocEspecie", "TituloDocEspecie"},
    {"", "TituloCodDesconto"},
    {"DATA_DESCONTO", "TituloDataDesconto"},
    {"DESCONTO", "TituloValorDescontoTaxa"},
    {"", "TituloCodDesconto2"},
    {"", "TituloDataDesconto2"},
    {"", "TituloValorDescontoTaxa2"},
    {"", "TituloCodigoJuros"},
    {"", "TituloDataJuros"},
    {"", "TituloValorJuros"},
    {"TituloCodigoMulta", "TituloCodigoMulta"},
    {"TituloDataMulta", "TituloDataMulta"},
    {"MULTA", "TituloValorMultaTaxa"},
    {"TituloCodProtesto", "TituloCodProtesto"},
    {"DIAS_PROTESTO", "TituloPrazoProtesto"},
    {"", "TituloCodBaixaDevolucao"},
    {"", "TituloPrazoBaixa"},
    {"", "TituloSacadorAvalista"},
    {"", "TituloSacadorAvalistaEndereco"},
    {"", "TituloSacadorAvalistaCidade"},
    {"", "TituloSacadorAvalistaCEP"},
    {"", "TituloSacadorAvalistaUF"},
    {"", "TituloInscricaoSacadorAvalista"},
    {"", "TituloEmissaoBoleto"},
    {"", "TituloCategoria"},
    {"", "TituloPostagemBoleto"},
    {"", "TituloCodEmissaoBloqueto"},
    {"", "TituloOutrosAcrescimos"},
    {"", "TituloInformacoesAdicionais"},
    {"", "TituloInstrucoes"},
    {"", "TituloParcela"},
    {"", "TituloVariacaoCarteira"},
    {"", "TituloCodigoReferencia"},
    {"", "TituloTipoCobranca"},
};

constexpr Campo kTipoImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// Lists keyed by the JSON field: the entry's column and field stay empty.
constexpr Campo kCedente[] = {
    {"", "CedenteRazaoSocial"},
    {"", "CedenteNomeFantasia"},
    {"", "CedenteCPFCNPJ"},
    {"", "CedenteEnderecoLogradouro"},
    {"", "CedenteEnderecoNumero"},
    {"", "CedenteEnderecoComplemento"},
    {"", "CedenteEnderecoBairro"},
    {"", "CedenteEnderecoCEP"},
    {"", "CedenteEnderecoCidadeIBGE"},
    {"", "CedenteTelefone"},
    {"", "CedenteEmail"},
};

constexpr Campo kConta[] = {
    {"", "ContaCodigoBanco"},
    {"", "ContaAgencia"},
    {"", "ContaAgenciaDV"},
    {"", "ContaNumero"},
    {"", "ContaNumeroDV"},
    {"", "ContaTipo"},
    {"", "ContaCodigoBeneficiario"},
    {"", "ContaCodigoEmpresa"},
    {"", "ContaValidacaoAtiva", tpBoolean},
    {"", "ContaImpressaoAtualizada", tpBoolean},
};

constexpr Campo kConvenio[] = {
    {"", "ConvenioNumero"},
    {"", "ConvenioDescricao"},
    {"", "ConvenioCarteira"},
    {"", "ConvenioEspecie"},
    {"", "ConvenioPadraoCNAB"},
    {"", "ConvenioReiniciarDiariamente", tpBoolean},
    {"", "ConvenioNumeroRemessa"},
    {"", "ConvenioUtilizaVan", tpBoolean},
    {"", "Conta", tpInteger},
    {"", "ConvenioDensidaDeRemessa", tpInteger},
    {"", "ConvenioApiId"},
    {"", "ConvenioApiKey"},
    {"", "ConvenioApiSecret"},
    {"", "ConvenioEstacao"},
    {"", "ConvenioNossoNumeroBanco", tpBoolean},
};

enum class Chave { Coluna, CampoJSON };

ListaCamposJSON Monta(std::span<const Campo> campos, Chave chave) {
  ListaCamposJSON lista;
  lista.reserve(campos.size());
  for (const auto& c : campos) {
    if (chave == Chave::Coluna) {
      lista.emplace_back(c.coluna, std::make_unique<TDeDadosParaJSON>(c.coluna, c.api, c.tipo));
    } else {
      lista.emplace_back(c.api, std::make_unique<TDeDadosParaJSON>("", "", c.tipo));
    }
  }
  return lista;
}

// Built by the library's load-time code, before its start-up; freed at unload.
struct Listas {
  ListaCamposJSON boleto = Monta(kBoleto, Chave::Coluna);
  ListaCamposJSON tipo_impressao = Monta(kTipoImpressao, Chave::Coluna);
  ListaCamposJSON cedente = Monta(kCedente, Chave::CampoJSON);
  ListaCamposJSON conta = Monta(kConta, Chave::CampoJSON);
  ListaCamposJSON convenio = Monta(kConvenio, Chave::CampoJSON);
};
const Listas listas;

}  // namespace

const ListaCamposJSON& CamposBoleto() {
  return listas.boleto;
}
const ListaCamposJSON& CamposTipoImpressao() {
  return listas.tipo_impressao;
}
const ListaCamposJSON& CamposCedente() {
  return listas.cedente;
}
const ListaCamposJSON& CamposConta() {
  return listas.conta;
}
const ListaCamposJSON& CamposConvenio() {
  return listas.convenio;
}

}  // namespace zumar
