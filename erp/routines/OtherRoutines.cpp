// The other schemas: accounting accounts and inconsistencies (ZUMAR_FIS), cost
// distribution (ZUMAR_GER, ZUMAR_MAT), suppliers and purchase orders
// (ZUMAR_MAT), sales (ZUMAR_VEN), fleet (ZUMAR_FRO), and the occurrence-type
// permission and commitment account of ZUMAR_FIN.

#include <array>
#include <vector>

#include "erp/ErpError.h"
#include "erp/Session.h"
#include "erp/routines/Registry.h"
#include "platform/db/oracle/Oracle.h"

namespace zumar::erp::routines {

namespace {

using sql::Value;

std::int64_t NextValue(sqlite3* db, const char* sequence) {
  const auto translation =
      oracle::Translate(db, std::string("SELECT ") + sequence + ".NEXTVAL FROM DUAL");
  sql::Statement q(db, translation->sqlite_sql);
  if (!q.Step()) throw ErpError(std::string("Sequência sem valor: ") + sequence);
  return q.Int(0);
}

// 1 when another account of the same company sits below this one in the
// chart (its CONTA starts with this CONTA and a dot); 0 for a leaf or an
// unknown account.
void PossuiFilhos(Call& call) {
  const auto found =
      sql::QueryReal(call.db(),
                     "SELECT 1 FROM ZUMAR_FIS__CONTA_CONTABIL P, ZUMAR_FIS__CONTA_CONTABIL F "
                     "WHERE P.CODIGO_CONTA_CONTABIL = ? AND F.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                     "AND F.CODIGO_CONTA_CONTABIL <> P.CODIGO_CONTA_CONTABIL "
                     "AND substr(F.CONTA, 1, length(P.CONTA) + 1) = P.CONTA || '.' LIMIT 1",
                     {call.Value(0)});
  call.Return(found ? 1.0 : 0.0);
}

void GravaInconsistencia(Call& call) {
  for (const auto& i : Session(call.db()).inconsistencias_pendentes) {
    sql::ExecKept(call.db(),
                  "INSERT INTO ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, "
                  "CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (?, ?, ?, ?, ?, ?)",
                  {i.codigo_empresa, i.data, i.chave, i.especie, i.documento, i.descricao_erro});
  }
  call.ReturnNull();
}

void ZeraInconsistencia(Call& call) {
  Session(call.db()).inconsistencias_pendentes.clear();
  call.ReturnNull();
}

// The ledger account of a commitment: the company's commitment account for
// that cost object (or for any cost object), else the company's account whose
// CONTA is the commitment code (a unified chart), also through its head company;
// of two such accounts the one with the lower code, so every engine answers alike.
void ProcuraContaEmpenho(Call& call) {
  auto account = sql::QueryReal(call.db(),
                                "SELECT CODIGO_CONTA_CONTABIL FROM ZUMAR_GER__EMPENHO_CONTA "
                                "WHERE CODIGO_EMPENHO = ?1 AND CODIGO_EMPRESA = ?2 "
                                "AND (CODIGO_OBJETO_CUSTO = ?3 OR CODIGO_OBJETO_CUSTO IS NULL) "
                                "AND CODIGO_CONTA_CONTABIL IS NOT NULL "
                                "ORDER BY CODIGO_OBJETO_CUSTO IS NULL, ID_EMPENHO_CONTA LIMIT 1",
                                {call.Value(0), call.Value(1), call.Value(2)});
  if (!account) {
    account = sql::QueryReal(
        call.db(),
        "SELECT C.CODIGO_CONTA_CONTABIL FROM ZUMAR_FIS__CONTA_CONTABIL C "
        "WHERE C.CONTA = CAST(?1 AS TEXT) AND (C.CODIGO_EMPRESA = ?2 OR C.CODIGO_EMPRESA IN "
        "(SELECT CODIGO_EMPRESA FROM ZUMAR_FIS__FILIAL WHERE CODIGO_EMPRESA_FILIAL = ?2)) "
        "ORDER BY C.CODIGO_EMPRESA <> ?2, C.CODIGO_CONTA_CONTABIL LIMIT 1",
        {call.Value(0), call.Value(1)});
  }
  call.Return(account);
}

// 1 when the connected user may use the occurrence type: a type without
// registered users is open to everyone, otherwise only to the users listed.
void PermissaoUsuarioOcorrencia(Call& call) {
  sqlite3* db = call.db();
  if (!sql::QueryReal(db, "SELECT 1 FROM ZUMAR_FIN__OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = ?",
                      {call.Value(0)})) {
    return call.Return(0.0);
  }
  const auto restricted = sql::QueryReal(
      db, "SELECT 1 FROM ZUMAR_FIN__OCORRENCIA_PAGAR_USUARIO WHERE ID_OCORRENCIA_PAGAR = ? LIMIT 1",
      {call.Value(0)});
  if (!restricted) return call.Return(1.0);
  const auto granted = sql::QueryReal(db,
                                      "SELECT 1 FROM ZUMAR_FIN__OCORRENCIA_PAGAR_USUARIO "
                                      "WHERE ID_OCORRENCIA_PAGAR = ? AND UPPER(USUARIO) = UPPER(?)",
                                      {call.Value(0), SessionUser(db)});
  call.Return(granted ? 1.0 : 0.0);
}

struct CostShare {
  Value empenho, objeto;
  double weight;
};

// Replaces the cost lines of a title by its value split in proportion to the
// weights; each line is rounded to cents and the last one takes the remainder,
// so the lines add up to the title's value.
void WriteCostLines(sqlite3* db, const Value& title, const std::vector<CostShare>& shares,
                    const char* origem) {
  const auto valor = sql::QueryReal(
      db, "SELECT IFNULL(VALOR,0) FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?",
      {title});
  if (!valor) throw ErpError("Título a pagar não encontrado.");
  double total_weight = 0;
  for (const auto& s : shares) total_weight += s.weight;
  sql::ExecKept(db, "DELETE FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?",
                {title});
  if (shares.empty() || total_weight == 0) return;
  double rest = *valor;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const double line = i + 1 == shares.size()
                            ? sql::RoundCents(rest)
                            : sql::RoundCents(*valor * shares[i].weight / total_weight);
    rest -= line;
    sql::ExecKept(db,
                  "INSERT INTO ZUMAR_FIN__CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, "
                  "SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM) "
                  "VALUES (?, ?, ?, ?, ?, ?)",
                  {NextValue(db, "ZUMAR_FIN.SQ_CUSTO_TITULO_PAGAR"), title, shares[i].empenho,
                   shares[i].objeto, line, std::string(origem)});
  }
}

// incluir_custo_titulo_pagar(table, title): the title's distribution becomes
// that of the apportionment table (its items' percentages).
void IncluirCustoTituloPagar(Call& call) {
  std::vector<CostShare> shares;
  sql::Statement q(call.db(),
                   "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, IFNULL(PERCENTUAL,0) "
                   "FROM ZUMAR_GER__TABELA_RATEIO_ITEM WHERE ID_TABELA_RATEIO = ? "
                   "ORDER BY ID_TABELA_RATEIO_ITEM");
  q.Bind(1, call.Value(0));
  while (q.Step()) {
    shares.push_back({q.IsNull(0) ? Value{} : Value(q.Int(0)),
                      q.IsNull(1) ? Value{} : Value(q.Int(1)), q.Real(2)});
  }
  if (shares.empty()) throw ErpError("Tabela de rateio sem itens.");
  WriteCostLines(call.db(), call.Value(1), shares, "M");
  call.ReturnNull();
}

// GERA_CUSTO_TITULO_PAGAR(note, title, due date): the title's distribution
// follows the cost of its entry note; the lines are marked automatic ('A').
void GeraCustoTituloPagar(Call& call) {
  std::vector<CostShare> shares;
  sql::Statement q(call.db(),
                   "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, IFNULL(VALOR,0) "
                   "FROM ZUMAR_MAT__NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = ? "
                   "ORDER BY ID_NOTA_ENTRADA_CUSTO");
  q.Bind(1, call.Value(0));
  while (q.Step()) {
    shares.push_back({q.IsNull(0) ? Value{} : Value(q.Int(0)),
                      q.IsNull(1) ? Value{} : Value(q.Int(1)), q.Real(2)});
  }
  WriteCostLines(call.db(), call.Value(1), shares, "A");
  call.ReturnNull();
}

// The purchase orders an entry note delivered, joined by ", "; an order
// without a number has nothing to show and is left out.
void ConcatenaOrdemCompra(Call& call) {
  sql::Statement q(call.db(),
                   "SELECT NUMERO_ORDEM_COMPRA FROM ZUMAR_MAT__ORDEM_COMPRA_ENTREGUE "
                   "WHERE SEQUENCIAL_NOTA_ENTRADA = ? AND NUMERO_ORDEM_COMPRA <> '' "
                   "ORDER BY NUMERO_ORDEM_COMPRA");
  q.Bind(1, call.Value(0));
  std::string text;
  while (q.Step()) {
    if (!text.empty()) text += ", ";
    text += q.Text(0);
  }
  call.Return(text.empty() ? std::nullopt : std::optional<std::string>(text));
}

void SituacaoFornecedor(Call& call) {
  call.Return(sql::QueryText(
      call.db(), "SELECT SITUACAO FROM ZUMAR_MAT__FORNECEDOR WHERE CODIGO_FORNECEDOR = ?",
      {call.Value(0)}));
}

// The company's billing date: the day of its last issued invoice note, else
// the server's today.
void DataFaturamento(Call& call) {
  auto day =
      sql::QueryText(call.db(),
                     "SELECT substr(MAX(DATA_EMISSAO), 1, 10) || ' 00:00:00' "
                     "FROM ZUMAR_MAT__NOTA_SAIDA WHERE CODIGO_EMPRESA = ? AND SITUACAO = 'I'",
                     {call.Value(0)});
  call.Return(day ? day : std::optional<std::string>(ServerToday(call.db())));
}

// The pre-payment billing control of the sales order's company; 0 when unset.
void ValidaPrePagtoFaturamento(Call& call) {
  const auto flag =
      sql::QueryReal(call.db(),
                     "SELECT P.VALIDA_PRE_PAGTO_FATURAMENTO FROM ZUMAR_VEN__ORDEM_VENDA O, "
                     "ZUMAR_VEN__PARAMETRO_EXPORTACAO P "
                     "WHERE O.ID_ORDEM_VENDA = ? AND P.CODIGO_EMPRESA = O.CODIGO_EMPRESA",
                     {call.Value(0)});
  call.Return(flag.value_or(0.0));
}

void DescricaoEquipamento(Call& call) {
  call.Return(sql::QueryText(
      call.db(), "SELECT DESCRICAO FROM ZUMAR_FRO__EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ?",
      {call.Value(0)}));
}

constexpr std::array kRoutines{
    Routine{"ZUMAR_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", 1, 1, PossuiFilhos},
    Routine{"ZUMAR_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, 0,
            GravaInconsistencia},
    Routine{"ZUMAR_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, 0,
            ZeraInconsistencia},
    Routine{"ZUMAR_FIN__PROCURA_CONTA_EMPENHO", 2, 3, ProcuraContaEmpenho},
    Routine{"ZUMAR_FIN__PKG_OCORRENCIA_PAGAR__PERMISSAO_USUARIO", 1, 1, PermissaoUsuarioOcorrencia},
    Routine{"ZUMAR_GER__PKG_TABELA_RATEIO_ITEM__INCLUIR_CUSTO_TITULO_PAGAR", 2, 2,
            IncluirCustoTituloPagar},
    Routine{"ZUMAR_MAT__PKG_NOTA_ENTRADA_CUSTO__GERA_CUSTO_TITULO_PAGAR", 2, 3,
            GeraCustoTituloPagar},
    Routine{"ZUMAR_MAT__PKG_ORDEM_COMPRA_ENTREGUE__CONCATENA_ORDEM_COMPRA", 1, 1,
            ConcatenaOrdemCompra},
    Routine{"ZUMAR_MAT__SITUACAO_FORNECEDOR", 1, 1, SituacaoFornecedor},
    Routine{"ZUMAR_VEN__PKG_NOTA_SAIDA__DATA_FATURAMENTO", 1, 1, DataFaturamento},
    Routine{"ZUMAR_VEN__PKG_ORDEM_VENDA__VALIDA_PRE_PAGTO_FATURAMENTO", 1, 1,
            ValidaPrePagtoFaturamento},
    Routine{"ZUMAR_FRO__DESCRICAO_EQUIPAMENTO", 1, 1, DescricaoEquipamento},
};

}  // namespace

std::span<const Routine> OtherRoutines() {
  return kRoutines;
}

}  // namespace zumar::erp::routines
