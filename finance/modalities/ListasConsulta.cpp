#include "finance/modalities/ListasConsulta.h"

namespace zumar::modalidades {
namespace {

// Document type: 1 DEBCAD, 2 reference, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP, 8 NB,
// 9 collection title number.
constexpr CodigoGps kGps[] = {
    {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1104, "Contribuinte Individual - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1120, "Contribuinte Individual - Recolhimento Mensal com dedução de 45% - NIT/PIS/PASEP", "7"},
    {1147, "Contribuinte Individual - Recolhimento Trimestral com dedução de 45% - NIT/PIS/PASEP",
     "7"},
    {1201, "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {1406, "Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1457, "Segurado Facultativo - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1503, "Segurado Especial - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1554, "Segurado Especial - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1600, "Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP", "7"},
    {1651, "Empregado Doméstico - Recolhimento Trimestral - NIT/PIS/PASEP", "7"},
    {1708, "Recolhimento após Óbito do Segurado - NIT/PIS/PASEP", "7"},
    {2003, "Simples - CNPJ", "3"},
    {2011, "Simples - Recolhimento em Juízo - CNPJ", "3"},
    {2020, "Simples - Órgão do Poder Público - CNPJ", "3"},
    {2100, "Empresas em Geral CNPJ", "3"},
    {2119, "Empresas em Geral - Recolhimento Exclusivo para Outras Entidades - CNPJ", "3"},
    {2208, "Empresas em Geral CEI", "6"},
    {2216, "Empresas em Geral - Recolhimento Exclusivo para Outras Entidades - CEI", "6"},
    {2305, "Entidades Filantrópicas com Isenção Total ou Parcial - CNPJ", "3"},
    {2321, "Entidades Filantrópicas com Isenção Total ou Parcial - CEI", "6"},
    {2402, "Órgão do Poder Público - CNPJ", "3"},
    {2429, "Órgão do Poder Público - CEI", "6"},
    {2437, "Órgão do Poder Público - Aquisição de Produção Rural de Pessoa Física - CNPJ", "3"},
    {2445, "Órgão do Poder Público - Contratação de Transportador Autônomo - CNPJ", "3"},
    {2500, "Receita Bruta de Espetáculos Desportivos - CNPJ", "3"},
    {2607, "Comercialização da Produção Rural - CNPJ", "3"},
    {2615,
     "Comercialização da Produção Rural - Recolhimento Exclusivo para Outras Entidades - CNPJ",
     "3"},
    {2631, "Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ", "3"},
    {2640,
     "Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - Órgão do Poder Público - "
     "CNPJ",
     "3"},
    {2658, "Contribuição Retida sobre NF/Fatura da Empresa Prestadora de Serviço - CEI", "6"},
    {2682,
     "Contribuição Retida sobre NF/Fatura da Prestadora de Serviço - Órgão do Poder Público - "
     "CEI",
     "6"},
    {2704, "Comercialização da Produção Rural - Pessoa Física - CEI", "6"},
    {2712,
     "Comercialização da Produção Rural - Pessoa Física - Recolhimento Exclusivo para Outras "
     "Entidades - CEI",
     "6"},
    {2801, "Reclamatória Trabalhista - CEI", "6"},
    {2810, "Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades - CEI", "6"},
    {2909, "Reclamatória Trabalhista - CNPJ", "3"},
    {2917, "Reclamatória Trabalhista - Recolhimento Exclusivo para Outras Entidades - CNPJ", "3"},
    {3000, "ACAL - CNPJ", "3"},
    {3107, "ACAL - CEI", "6"},
    {3204, "GRC Empresa - DEBCAD (Preenchimento exclusivo pelo INSS)", "1"},
    {4006, "Pagamento de Parcelamento - DEBCAD", "1"},
    {4103, "Pagamento de Parcelamento - CNPJ", "3"},
    {4200,
     "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo "
     "pelo INSS)",
     "9"},
    {4308,
     "Pagamento de Débito Administrativo - Órgão do Poder Público - Número do Título de Cobrança "
     "(Preenchimento exclusivo pelo INSS)",
     "9"},
    {4316, "Parcelamento - Órgão do Poder Público - CNPJ", "3"},
    {5037, "Contribuição Social Rural - Outras Entidades - CNPJ", "3"},
    {5045, "Contribuição sobre Serviço de Cooperativa de Trabalho - CNPJ", "3"},
    {5053, "Contribuição sobre Receita de Associação Desportiva - CNPJ", "3"},
    {5061, "Contribuição sobre Patrocínio de Associação Desportiva - CNPJ", "3"},
    {5088, "Contribuição da Agroindústria sobre a Receita Bruta - CNPJ", "3"},
    {5096, "Contribuição da Agroindústria - Recolhimento Exclusivo para Outras Entidades - CNPJ",
     "3"},
    {5100, "Contribuição do Produtor Rural Pessoa Jurídica - CNPJ", "3"},
    {5118, "Contribuição do Produtor Rural Pessoa Jurídica - Outras Entidades - CNPJ", "3"},
    {5126, "Contribuição do Consórcio Simplificado de Produtores Rurais - CNPJ", "3"},
    {5134, "Contribuição sobre Receita Bruta de Empresa - CNPJ", "3"},
    {6009, "Débito Declarado - Referência", "2"},
    {6106, "Débito Confessado - Referência", "2"},
    {6203, "Débito Lançado - Referência", "2"},
    {6300, "Débito Ajuizado - Referência", "2"},
    {6408, "Depósito Recursal - CNPJ", "3"},
    {6432, "Depósito Recursal - CEI", "6"},
    {6440, "Depósito Recursal - DEBCAD", "1"},
    {6459, "Depósito Recursal - NB", "8"},
    {6467, "Depósito Recursal - NIT/PIS/PASEP", "7"},
    {8001, "Parcelamento - Referência", "2"},
    {8109, "Parcelamento Especial - Referência", "2"},
    {8133, "Parcelamento de Órgão do Poder Público - Referência", "2"},
    {8141, "Reparcelamento - Referência", "2"},
    {8150, "Parcelamento de Débito Ajuizado - Referência", "2"},
    {8168, "Parcelamento Simplificado - Referência", "2"},
    {8176, "Parcelamento de Entidade Filantrópica - Referência", "2"},
    {8206, "Amortização de Débito - Referência", "2"},
    {8257, "Amortização de Débito Ajuizado - Referência", "2"},
    {9008, "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)", "8"},
    {9016, "Devolução de Benefício Pago Indevidamente NB (Preenchimento exclusivo pelo INSS)", "8"},
};

constexpr FilialCitibank kFiliais[] = {
    {"001", "SÃO PAULO"},      {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},
    {"006", "RECIFE"},         {"007", "SALVADOR"},       {"008", "BRASILIA"},
    {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},       {"011", "PORTO ALEGRE"},
    {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"},
};

std::string Texto(std::string_view valor) {
  return "'" + std::string(valor) + "'";
}

}  // namespace

std::span<const CodigoGps> CodigosGps() {
  return kGps;
}

std::span<const FilialCitibank> FiliaisCitibank() {
  return kFiliais;
}

std::string SqlTipoDocUnb() {
  std::string sql;
  for (const CodigoGps& g : kGps) {
    sql += sql.empty() ? "SELECT /*PRG #6018 */ " : "\n UNION ALL SELECT ";
    sql += std::to_string(g.codigo) + " \"Código\", " + Texto(g.descricao) + " \"Descrição\", " +
           Texto(g.tipoDocumento) + " \"Tipo documento\" FROM DUAL";
  }
  return sql + "\n ORDER BY \"Tipo documento\"";
}

std::string SqlFilialCitiBank() {
  std::string sql;
  for (const FilialCitibank& f : kFiliais) {
    sql += sql.empty() ? "SELECT /*PRG #6018 */ " : "\n UNION ALL SELECT ";
    sql += Texto(f.codigo) + " \"Código\", " + Texto(f.filial) + " \"Filial\" FROM DUAL";
  }
  return sql;
}

}  // namespace zumar::modalidades
