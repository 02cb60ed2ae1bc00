#include "finance/payables/Colunas.h"

#include "framework/Pesquisa/Criterios.h"
#include "platform/base/Convert.h"
#include "platform/db/TUpdateSQL.h"

namespace zumar::titulos {

namespace {

// How a column's value is stored.
enum class Valor {
  Direto,
  Dia,         // truncated to the day
  Zero,        // 0 for a null
  Ponto,       // '.' for a null
  ZeroInsert,  // 0 for a null on insert only
  ZeroUpdate,  // 0 for a null on update only
};

struct Coluna {
  const char* nome;
  Valor valor = Valor::Direto;
  bool soInsert = false;
};

// Every stored column the screens edit or default; settlement, approval,
// electronic-payment and integration columns are written by their own
// processes, never by this record. The electronic-payment note is the
// exception: the detail lets the user type it, so the record keeps it.
constexpr Coluna kColunas[] = {
    {"SEQUENCIAL_TITULO_PAGAR"},
    {"CODIGO_OBJETO_CUSTO"},
    {"CODIGO_EMPENHO"},
    {"CODIGO_FORNECEDOR"},
    {"DATA_EMISSAO", Valor::Dia},
    {"DATA_VENCIMENTO_ORIGINAL", Valor::Dia},
    {"DATA_VENCIMENTO", Valor::Dia},
    {"VALOR"},
    {"NUMERO_TITULO"},
    {"MULTA", Valor::Zero},
    {"MORA_DIARIA", Valor::Zero},
    {"DESCONTO"},
    {"DATA_DESCONTO", Valor::Dia},
    {"SEQUENCIAL_ESPECIE_TITULO"},
    {"ORIGEM"},
    {"JUSTIFICATIVA"},
    {"ABATIMENTO", Valor::Zero},
    {"DESPESAS", Valor::Zero},
    {"CODIGO_EMPRESA"},
    {"CODIGO_INDICE"},
    {"NUMERO_TITULO_BANCO", Valor::Ponto},
    {"CODIGO_USUARIO", Valor::Direto, true},
    {"CODIGO_BANCO"},
    {"DESCONTO_DIARIO", Valor::Zero},
    {"SEQUENCIAL_NOTA_ENTRADA", Valor::Direto, true},
    {"JUROS_MULTA", Valor::Zero},
    {"JUROS_MORA", Valor::Zero},
    {"FINALIDADE_CHEQUE"},
    {"OBSERVACAO"},
    {"FINALIDADE_TITULO"},
    {"CODIGO_REPRESENTANTE"},
    {"CODIGO_CLIENTE"},
    {"CODIGO_BANCO_FORNECEDOR"},
    {"CODIGO_AGENCIA_FORNECEDOR"},
    {"DIGITO_AGENCIA_FORNECEDOR"},
    {"CONTA_CORRENTE_FORNECEDOR"},
    {"DIGITO_CONTA_FORNECEDOR"},
    {"CARTEIRA"},
    {"VALOR_DOCUMENTO", Valor::ZeroInsert},
    {"FATOR_VENCIMENTO"},
    {"MODALIDADE_PAGAMENTO"},
    {"CAMPO_LIVRE"},
    {"FINALIDADE_DOC"},
    {"DIGITO_CODIGO_BARRA"},
    {"TIPO_DOCUMENTO"},
    {"INSTRUCAO"},
    {"ID_CONTRATO"},
    {"VALOR_JUROS", Valor::Zero},
    {"DOCUMENTO"},
    {"USUARIO_CRIACAO"},
    {"CODIGO_EMPRESA_LOCAL"},
    {"TIPO_CONTA"},
    {"DATA_CRIACAO"},
    {"RAZAO_SOCIAL_FAVORECIDO"},
    {"TIPO_PESSOA_FAVORECIDO"},
    {"CNPJ_CPF_FAVORECIDO"},
    {"VALOR_CARTEIRA"},
    {"EXCLUIR_FLUXO_CAIXA"},
    {"TAXA_BOLETO"},
    {"TIPO_DESCONTO"},
    {"DATA_FECHAMENTO_CAMBIO"},
    {"VALOR_FECHAMENTO_CAMBIO", Valor::ZeroUpdate},
    {"CODIGO_FAVORECIDO"},
    {"ID_ADIANTAMENTO_FORNECEDOR", Valor::Direto, true},
    {"SEQUENCIAL_ROMANEIO", Valor::Direto, true},
    {"ID_CONTA_CORRENTE_ENTIDADE"},
    {"ID_CONTRATO_CAMBIO"},
    {"OBSERVACAO_PAGFOR"},
};
static_assert(std::size(kColunas) == 68);

std::string Expressao(const Coluna& c, bool insert) {
  const std::string p = std::string(":") + c.nome;
  switch (c.valor) {
    case Valor::Dia:
      return "TRUNC(" + p + ")";
    case Valor::Zero:
      return "NVL(" + p + ", 0)";
    case Valor::Ponto:
      return "NVL(" + p + ", '.')";
    case Valor::ZeroInsert:
      return insert ? "NVL(" + p + ", 0)" : p;
    case Valor::ZeroUpdate:
      return insert ? p : "NVL(" + p + ", 0)";
    case Valor::Direto:
      break;
  }
  return p;
}

}  // namespace

std::string ColunasInsert() {
  std::string colunas;
  for (const Coluna& c : kColunas) colunas += (colunas.empty() ? "" : ", ") + std::string(c.nome);
  return colunas;
}

void PreencheUpdateSQL(TUpdateSQL& update) {
  std::string valores, sets;
  for (const Coluna& c : kColunas) {
    valores += (valores.empty() ? "" : ", ") + Expressao(c, true);
    if (!c.soInsert)
      sets +=
          (sets.empty() ? "" : ",\n       ") + std::string(c.nome) + " = " + Expressao(c, false);
  }
  update.InsertSQL.SetText("INSERT /*PRG #4043*/ INTO ZUMAR_FIN.TITULO_PAGAR (" + ColunasInsert() +
                           ")\nVALUES (" + valores + ")");
  update.ModifySQL.SetText("UPDATE /*PRG #4043*/ ZUMAR_FIN.TITULO_PAGAR\n   SET " + sets +
                           "\n WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  update.DeleteSQL.SetText(
      "DELETE /*PRG #4043*/ FROM ZUMAR_FIN.TITULO_PAGAR\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
}

std::optional<double> LeNumero(std::string_view texto) {
  double valor = 0;
  if (!pesquisa::LeNumeroBrasileiro(texto, valor)) return std::nullopt;
  return valor;
}

std::optional<TDateTime> LeData(std::string_view texto) {
  TDateTime data;
  if (!TryStrToDate(texto, data)) return std::nullopt;
  return data;
}

}  // namespace zumar::titulos
