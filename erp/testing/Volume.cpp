/*
 * Fills the demo database with n exchange contracts, their orders and links, and ten payables per
 * contract, some of them paid. AddVolume translates each statement once, then runs two loops
 * inside one transaction: contracts first, because payables refer to them, then payables with
 * their payments. Every value is computed from the loop counter, with no randomness, so the same n
 * gives the same rows on both engines. Remainders of the counter choose banks, suppliers, states
 * and currencies, so changing one constant can shift which combinations occur.
 */
#include "erp/testing/Volume.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "erp/ErpError.h"
#include "platform/db/Engine.h"

namespace zumar::erp::testing {

namespace {

using db::SqlValue;

// One statement translated once and run for every row.
class Insercao {
 public:
  // sql_ is declared before translated_ and so is initialized first; swapping the two members
  // would translate a string that is not yet constructed.
  Insercao(db::Engine& engine, std::string sql)
      : engine_(engine), sql_(std::move(sql)), translated_(engine.Translate(sql_)) {}
  // Values go by position, in the order the parameter names appear in the statement's text. A
  // change to a statement's parameters needs the same change in its calls below.
  void operator()(const std::vector<SqlValue>& values) {
    engine_.Execute(*translated_, values, sql_);
  }

 private:
  db::Engine& engine_;
  std::string sql_;
  std::shared_ptr<const db::Translated> translated_;
};

// Days from 2025-01-01 written as the engines keep dates; the volume's
// documents are issued over the two years before the demo's day (2026-12-17).
std::string Dia(std::int64_t desde_inicio) {
  // Takes whole months off the day count until the rest falls inside one. Day 699 leaves 334 after
  // 2025, and January to November 2026 use those up, giving 2026-12-01. The count must not be
  // negative.
  static constexpr std::array<int, 12> kDias = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int ano = 2025;
  std::int64_t resto = desde_inicio;
  for (;;) {
    for (int mes = 0; mes < 12; ++mes) {
      // February gains a day in years divisible by four, a rule that holds for the calendar until
      // 2100.
      const int dias = kDias[mes] + (mes == 1 && ano % 4 == 0 ? 1 : 0);
      if (resto < dias) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "%04d-%02d-%02d 00:00:00", ano, mes + 1,
                      static_cast<int>(resto) + 1);
        return texto;
      }
      resto -= dias;
    }
    ++ano;
  }
}
constexpr std::int64_t kDiasDeEmissao = 700;    // 2025-01-01 to 2026-12-01
constexpr std::int64_t kUltimoPagamento = 714;  // 2026-12-16

// Pads to at least seven digits, so prefix V with 12 gives V0000012 and prefix 9 gives 90000012;
// equal lengths keep text order the same as numeric order.
std::string Numero(const char* prefixo, std::int64_t n) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%07lld", prefixo, static_cast<long long>(n));
  return texto;
}

// The demo's banks with an account of company 1 at each.
struct Banco {
  std::int64_t codigo, conta;
};
// Picked by the parity of the contract for contracts and orders, and by the parity of the payable
// for payments.
constexpr Banco kBancos[] = {{1, 7}, {41, 5}};
struct Custo {
  std::int64_t empenho, objeto;
};
// Picked by t % 3. Payables are paid only when t % 3 is 0, so every paid one carries the first
// pair.
constexpr Custo kCustos[] = {{3101, 10}, {3102, 30}, {3103, 20}};
// This list, kBancosTitulo and kSituacoes are all indexed by t % 4, so they move together:
// supplier 101 comes with bank 1 and state A, supplier 102 with 237 and N. Each of the three needs
// at least four entries.
constexpr std::int64_t kFornecedores[] = {101, 102, 103, 104};
constexpr std::int64_t kBancosTitulo[] = {1, 237, 341, 41};
constexpr const char* kSituacoes[] = {"A", "N", "V", "A"};
constexpr std::int64_t kInvoices[] = {801, 802, 803};

// The TO_DATE masks here and in the statements below match the text Dia writes, time included.
constexpr const char* kContrato =
    "INSERT INTO ZUMAR_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, NUMERO_CONTRATO,"
    " OPERACAO, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, MOEDA, VALOR_TOTAL, VALOR_CAMBIO,"
    " DATA_CONTRATO, DATA_VALIDADE, OBSERVACAO, ID_PRODUTO_FINANCEIRO, CODIGO_HISTORICO,"
    " DATA_CREDITO, VALOR_DESAGIO, SEQUENCIAL_TITULO_PAGAR) VALUES (:ID, 1, :NUMERO, :OPERACAO,"
    " :BANCO, :CONTA, 2, :VALOR, 5.3, TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'),"
    " TO_DATE(:VALIDADE, 'YYYY-MM-DD HH24:MI:SS'), 'CONTRATO DE VOLUME', :PRODUTO, 40,"
    " TO_DATE(:CREDITO, 'YYYY-MM-DD HH24:MI:SS'), 0, NULL)";
// The contract and its automatic payable name each other: the contract is
// stored first and points at its payable once that is stored.
constexpr const char* kTituloDoContrato =
    "UPDATE ZUMAR_FIN.CONTRATO_CAMBIO SET SEQUENCIAL_TITULO_PAGAR = :TITULO"
    " WHERE ID_CONTRATO_CAMBIO = :ID";
constexpr const char* kDespesa =
    "INSERT INTO ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO (ID_CONTRATO_CAMBIO_MOVIMENTO,"
    " ID_CONTRATO_CAMBIO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPENHO, CODIGO_HISTORICO, DATA, VALOR,"
    " TIPO) VALUES (:ID, :CONTRATO, :CONTA, 3104, :HISTORICO,"
    " TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'), :VALOR, :TIPO)";
constexpr const char* kVinculo =
    "INSERT INTO ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO (ID_MOVIMENTO_CONTRATO_CAMBIO,"
    " ID_CONTRATO_CAMBIO, ID_INVOICE, CODIGO_EMPRESA, DATA_MOVIMENTO, DATA_CRIACAO, "
    "USUARIO_CRIACAO,"
    " VALOR, ADIANTAMENTO) VALUES (:ID, :CONTRATO, :INVOICE, 1,"
    " TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'), TO_DATE(:CRIACAO, 'YYYY-MM-DD HH24:MI:SS'),"
    " 'ZUMAR', :VALOR, 0)";
// BAIXA and CONTRATO may be bound as NULL, for a payable that is unpaid or has no contract.
constexpr const char* kTitulo =
    "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
    " CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, SEQUENCIAL_ESPECIE_TITULO, NUMERO_TITULO, ORIGEM,"
    " DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, CODIGO_INDICE, MULTA,"
    " MORA_DIARIA, JUROS_MULTA, JUROS_MORA, DESCONTO, DESCONTO_DIARIO, ABATIMENTO, DESPESAS,"
    " VALOR_JUROS, TAXA_BOLETO, DATA_BAIXA, VALOR_PAGO, CODIGO_BANCO, SITUACAO_APROVACAO,"
    " USUARIO_CRIACAO, DATA_CRIACAO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ID_CONTRATO_CAMBIO,"
    " OBSERVACAO, CODIGO_USUARIO, EXCLUIR_FLUXO_CAIXA, PEDIDO_CHEQUE, VALOR_FECHAMENTO_CAMBIO)"
    " VALUES (:ID, :EMPRESA, :EMPRESA_LOCAL, :FORNECEDOR, :ESPECIE, :NUMERO, 'D',"
    " TO_DATE(:EMISSAO, 'YYYY-MM-DD HH24:MI:SS'), TO_DATE(:VENCIMENTO, 'YYYY-MM-DD HH24:MI:SS'),"
    " TO_DATE(:VENCIMENTO2, 'YYYY-MM-DD HH24:MI:SS'), :VALOR, :INDICE, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
    " 0, TO_DATE(:BAIXA, 'YYYY-MM-DD HH24:MI:SS'), :PAGO, :BANCO, :SITUACAO, 'ZUMAR',"
    " TO_DATE(:CRIACAO, 'YYYY-MM-DD HH24:MI:SS'), :EMPENHO, :OBJETO, :CONTRATO, 'TÍTULO DE VOLUME',"
    " 1, 0, 0, 0)";
constexpr const char* kModalidade =
    "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE,"
    " SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE,"
    " CODIGO_BANCO_MODALIDADE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO,"
    " CNPJ_CPF_FAVORECIDO, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR,"
    " DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_CONTA,"
    " CODIGO_INDICE, CODIGO_BANCO) VALUES (:ID, :TITULO, :VALOR, '01',"
    " 'CRÉDITO EM CONTA CORRENTE', 1, 'AGROPECUÁRIA BOA VISTA LTDA', 'J', '11222333000181', 1,"
    " 1234, '5', 11223, '4', '1', :INDICE, 1)";
constexpr const char* kLinhaCusto =
    "INSERT INTO ZUMAR_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
    " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM, ID_HISTORICO) VALUES (:ID, :TITULO,"
    " :EMPENHO, :OBJETO, :VALOR, 'M', 1)";
constexpr const char* kMovimento =
    "INSERT INTO ZUMAR_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"
    " SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO,"
    " CODIGO_HISTORICO_BANCARIO, DATA, VALOR, DOCUMENTO, USUARIO_CRIACAO, DATA_CRIACAO) VALUES"
    " (:ID, :CONTA, 1, 2, 20, TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'), :VALOR, :DOCUMENTO,"
    " 'ZUMAR', TO_DATE(:CRIACAO, 'YYYY-MM-DD HH24:MI:SS'))";
constexpr const char* kPagamento =
    "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, SEQUENCIAL_TITULO_PAGAR,"
    " SEQUENCIAL_MOVIMENTO_BANCARIO, ID_TITULO_PAGAR_MODALIDADE, DATA_PAGAMENTO, VALOR, JUROS,"
    " MULTA, DESCONTO, VALOR_LIQUIDO, MOEDA_PAGAMENTO, USUARIO_CRIACAO, DATA_CRIACAO,"
    " CODIGO_TIPO_PAGAMENTO) VALUES (:ID, :TITULO, :MOVIMENTO, :MODALIDADE,"
    " TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'), :VALOR, 0, 0, 0, :LIQUIDO, :MOEDA, 'ZUMAR',"
    " TO_DATE(:CRIACAO, 'YYYY-MM-DD HH24:MI:SS'), 3)";
constexpr const char* kOrdem =
    "INSERT INTO ZUMAR_FIN.ORDEM_PAGAMENTO (ID_ORDEM_PAGAMENTO, NUMERO_ORDEM_PAGAMENTO,"
    " CODIGO_EMPRESA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, DATA, VALOR) VALUES"
    " (:ID, :NUMERO, 1, :BANCO, :CONTA, 2, TO_DATE(:DATA, 'YYYY-MM-DD HH24:MI:SS'), :VALOR)";
constexpr const char* kItemOrdem =
    "INSERT INTO ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, ID_ORDEM_PAGAMENTO,"
    " ID_ORDEM_VENDA, ID_INVOICE, TIPO, VALOR_VINCULADO) VALUES (:ID, :ORDEM, :VENDA, :INVOICE,"
    " :TIPO, :VALOR)";

// Everything added in one transaction, rolled back whole on a failure.
class Transacao {
 public:
  // An exception between construction and Commit reaches the destructor, which rolls back.
  explicit Transacao(db::Engine& engine) : engine_(engine) { engine_.ExecDirect("BEGIN"); }
  ~Transacao() {
    if (!feita_) engine_.ExecDirect("ROLLBACK");
  }
  void Commit() {
    engine_.ExecDirect("COMMIT");
    // Set only after COMMIT returns, so a refused COMMIT still leads to a ROLLBACK.
    feita_ = true;
  }

 private:
  db::Engine& engine_;
  bool feita_ = false;
};

}  // namespace

// With n of zero or less nothing is touched and an empty Volume comes back. Keys start at
// kVolumeFirstKey on every call, so a second call on the same database would generate the same
// keys again.
Volume AddVolume(ErpDatabase& database, int n) {
  if (n <= 0) return {};
  db::Engine& engine = database.Engine();
  Volume feito;
  try {
    // Opened before the plan setting below, since SET LOCAL lasts only until the current
    // transaction ends.
    Transacao transacao(engine);
    // The server checks each foreign key with a plan it keeps for the
    // session, made at the first checks, when the referenced tables (the
    // payables, the bank movements) were the demo's few rows: a scan of the
    // whole table, which then grows inside this transaction to the volume's
    // size, so that every row added read all those before it. Planned for
    // each check, the server finds the referenced row by its key.
    if (database.OnServer()) engine.ExecDirect("SET LOCAL plan_cache_mode = force_custom_plan");
    Insercao contrato(engine, kContrato), despesa(engine, kDespesa), vinculo(engine, kVinculo),
        titulo(engine, kTitulo), modalidade(engine, kModalidade), custo(engine, kLinhaCusto),
        movimento(engine, kMovimento), pagamento(engine, kPagamento), ordem(engine, kOrdem),
        item(engine, kItemOrdem), tituloDoContrato(engine, kTituloDoContrato);
    // The same base serves every table; rows that come two to a contract use base + 2c and base +
    // 2c + 1 to stay distinct.
    const std::int64_t base = kVolumeFirstKey;
    const std::int64_t titulos = 10LL * n;
    for (std::int64_t c = 0; c < n; ++c) {
      // Every other contract is an ACC whose first payable is its automatic one.
      const bool acc = c % 2 == 1;
      const Banco& banco = kBancos[c % 2];
      // Spreads the contracts evenly over the issue period: with n = 5000, contract 2500 falls on
      // day 350. Multiplying before dividing keeps the fraction, and the result stays below 700.
      const std::int64_t dia = c * kDiasDeEmissao / n;
      const std::string numero = Numero("9", c);
      // The total runs from 10000 to 59000 in steps of 1000 and repeats every 50 contracts;
      // contract 53 gets 13000.
      contrato({base + c, numero, std::string(acc ? "C" : "P"), banco.codigo, banco.conta,
                10000.0 + static_cast<double>(c % 50) * 1000, Dia(dia), Dia(dia + 60),
                std::int64_t{acc ? 1 : 3}, Dia(dia)});
      despesa({base + 2 * c, base + c, banco.conta, std::int64_t{30}, Dia(dia), 350.0,
               std::string("D")});
      // The M row repeats the contract's total, so the two expressions must change together, while
      // the D row above is a fixed 350.
      despesa({base + 2 * c + 1, base + c, banco.conta, std::int64_t{40}, Dia(dia),
               10000.0 + static_cast<double>(c % 50) * 1000, std::string("M")});
      vinculo({base + c, base + c, kInvoices[c % 3], Dia(dia + 20), Dia(dia + 20), 1000.0});
      // The order's 2000 equals the sum of its two items of 1000 below.
      ordem({base + c, base + c, banco.codigo, banco.conta, Dia(dia + 25), 2000.0});
      item(
          {base + 2 * c, base + c, std::int64_t{402}, std::int64_t{802}, std::string("A"), 1000.0});
      item({base + 2 * c + 1, base + c, std::int64_t{403}, std::int64_t{803}, std::string("S"),
            1000.0});
    }
    for (std::int64_t t = 0; t < titulos; ++t) {
      // Ten consecutive payables map to one contract, but only the first two store its key.
      // Payables 130 and 131 belong to contract 13; 132 to 139 are ordinary ones.
      const std::int64_t contratoDoTitulo = t / 10;
      const std::int64_t ordemNoContrato = t % 10;
      const bool doContrato = ordemNoContrato < 2;
      // Must agree with acc in the first loop: only odd contracts have an automatic payable.
      // Payable 130 is automatic for contract 13, while 120, of contract 12, is not.
      const bool automatico = doContrato && ordemNoContrato == 0 && contratoDoTitulo % 2 == 1;
      // Payable 10c gets exactly its contract's day, because both factors of ten cancel out; the
      // other nine fall on that day or later.
      const std::int64_t dia = t * kDiasDeEmissao / titulos;
      // Contract payables stay open, so 8 of every 30 payables are paid rather than 10: in the
      // first 30, numbers 0 and 21 are left out.
      const bool pago = t % 3 == 0 && !doContrato;
      const bool filial = t % 10 == 9;
      const std::int64_t empresa = filial ? 2 : 1;
      const bool dolar = t % 10 == 7;
      // Values run from 1000 to 4600 and repeat every 97 payables; payable 100 gets 1112.5.
      // Multiples of 37.5 are exact in a double, so sums do not pick up rounding differences.
      const double valor = 1000.0 + static_cast<double>(t % 97) * 37.5;
      const Custo& linha = kCustos[t % 3];
      // Paid by its due day, and never after the demo's day.
      const std::string pagamentoEm = Dia(std::min<std::int64_t>(dia + 30, kUltimoPagamento));
      // An automatic payable takes its contract's own number, as in 90000013. Other contract
      // payables add their position, as in 90000012-0 and 90000012-1, and the rest use the V
      // series.
      std::string numero = Numero("V", t);
      if (automatico)
        numero = Numero("9", contratoDoTitulo);
      else if (doContrato)
        numero = Numero("9", contratoDoTitulo) + "-" + std::to_string(ordemNoContrato);
      const SqlValue nulo;
      // Contract payables have kind 6 and the others cycle through 1 to 4, so the kind alone tells
      // them apart within the volume.
      titulo({base + t, empresa, empresa, kFornecedores[t % 4],
              std::int64_t{doContrato ? 6 : 1 + t % 4}, numero, Dia(dia), Dia(dia + 30),
              Dia(dia + 30), valor, std::int64_t{dolar ? 2 : 1},
              pago ? SqlValue(pagamentoEm) : nulo, pago ? valor : 0.0, kBancosTitulo[t % 4],
              std::string(kSituacoes[t % 4]), Dia(dia), linha.empenho, linha.objeto,
              doContrato ? SqlValue(base + contratoDoTitulo) : nulo});
      // The payable's key comes first and the contract's second, following the UPDATE's text. It
      // also runs after the payable's insert, so the key it stores already exists.
      if (automatico) tituloDoContrato({base + t, base + contratoDoTitulo});
      // One row per payable under the payable's own key, which lets the payment below name it
      // without a lookup.
      modalidade({base + t, base + t, valor, std::int64_t{dolar ? 2 : 1}});
      custo({base + t, base + t, linha.empenho, linha.objeto, valor});
      if (pago) {
        const std::int64_t conta = kBancos[t % 2].conta;
        // The bank movement goes in before the payment that refers to it.
        movimento({base + t, conta, pagamentoEm, valor, numero, pagamentoEm});
        // The four equal keys are the payment's own, the payable's, the movement's and the payment
        // method's. The value is given twice because interest, fine and discount are zero, making
        // net equal to gross.
        pagamento({base + t, base + t, base + t, base + t, pagamentoEm, valor, valor,
                   std::int64_t{dolar ? 2 : 1}, pagamentoEm});
      }
    }
    transacao.Commit();
    // Filled only after the commit, so the counts describe stored rows.
    feito = {n, titulos, n};
  } catch (const ErpError&) {
    // Unwinding has already run the rollback by this point. An ErpError passes on with its text
    // unchanged; other exceptions are turned into one below, so callers handle a single type.
    throw;
  } catch (const std::exception& e) {
    throw ErpError(std::string("Volume não gravado: ") + e.what());
  }
  return feito;
}

}  // namespace zumar::erp::testing
