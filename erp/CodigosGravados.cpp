#include "erp/CodigosGravados.h"

#include <fnmatch.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "erp/ErpError.h"
#include "erp/routines/Sql.h"
#include "platform/db/Engine.h"

namespace zumar::erp {

namespace {

constexpr std::array<CodigoGravado, 9> kCodigos{{
    {"ZUMAR_FIN.TIPO_CODBAR", "CODIGO_BARRA_PADRAO", "0, 1", "", ""},
    {"ZUMAR_FIN.CONFIG_BOLETO", "TIPO", "0, 1", "", ""},
    {"ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO", "FORMA_BUSCA_HIST_BANCARIO", "0, 1", "", ""},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM", "TIPO", "'A', 'S'", "", ""},
    {"ZUMAR_FIN.ORDEM_PAGAMENTO_MOVIMENTO", "TIPO", "'D', 'M'", "", ""},
    {"ZUMAR.CONFIG_ZUMAR", "RECIBO_TITULO_PAGAR", "0, 1", "", ""},
    {"ZUMAR_PCP.PARAMETRO_BALANCA", "CONTROLE_FLUXO_LEITOR", "'Nenhum', 'Hardware', 'Software'", "",
     ""},
    {"ZUMAR_PCP.PARAMETRO_BALANCA", "PORTA_LEITOR", "", "COM[1-9]*", ""},
    {"ZUMAR_FIN.DOMINIO_PAGAMENTO", "CODIGO", "'CC', 'DOC', 'TED', 'CHQ', 'CAB', 'COB'", "",
     "DOMINIO = 'MODALIDADE' AND CODIGO_BANCO = 422"},
}};

std::string NomeSqlite(std::string_view tabela) {
  std::string nome(tabela);
  const auto ponto = nome.find('.');
  if (ponto != std::string::npos) nome.replace(ponto, 1, "__");
  return nome;
}

[[noreturn]] void Desconhecido(const CodigoGravado& c, const std::string& achado) {
  const std::string_view esperado = c.valores.empty() ? c.padrao : c.valores;
  throw ErpError("Código desconhecido em " + std::string(c.tabela) + "." + std::string(c.coluna) +
                 ": \"" + achado + "\" (esperado: " + std::string(esperado) + ")");
}

}  // namespace

std::span<const CodigoGravado> CodigosGravados() {
  return kCodigos;
}

void VerificaCodigosGravados(sqlite3* db) {
  for (const CodigoGravado& c : kCodigos) {
    const std::string coluna(c.coluna);
    std::string sql = "SELECT CAST(" + coluna + " AS TEXT) FROM " + NomeSqlite(c.tabela) +
                      " WHERE " + coluna + " IS NOT NULL";
    if (!c.valores.empty()) sql += " AND " + coluna + " NOT IN (" + std::string(c.valores) + ")";
    if (!c.padrao.empty()) sql += " AND " + coluna + " NOT GLOB '" + std::string(c.padrao) + "'";
    if (!c.condicao.empty()) sql += " AND (" + std::string(c.condicao) + ")";
    const auto achado = sql::QueryText(db, sql + " LIMIT 1");
    if (!achado) continue;
    Desconhecido(c, *achado);
  }
}

// One statement for every code, each read by its place in the table of codes:
// a workstation's start on the server runs it once, not once per code. The
// first code of the table with an unknown value is the one named.
void VerificaCodigosGravados(db::Engine& engine) {
  std::string sql;
  for (std::size_t i = 0; i < kCodigos.size(); ++i) {
    const CodigoGravado& c = kCodigos[i];
    const std::string coluna(c.coluna);
    if (!sql.empty()) sql += " UNION ALL ";
    sql += "SELECT DISTINCT " + std::to_string(i) + " AS CODIGO, TO_CHAR(" + coluna +
           ") AS VALOR FROM " + std::string(c.tabela) + " WHERE " + coluna + " IS NOT NULL";
    if (!c.valores.empty()) sql += " AND " + coluna + " NOT IN (" + std::string(c.valores) + ")";
    if (!c.condicao.empty()) sql += " AND (" + std::string(c.condicao) + ")";
  }
  const auto statement = engine.Translate(sql);
  const auto cursor = engine.Open(*statement, {}, sql);
  std::optional<std::pair<std::size_t, std::string>> primeiro;
  db::SqlValue codigo, valor;
  while (cursor->Step()) {
    cursor->Read(0, codigo);
    cursor->Read(1, valor);
    const auto i =
        static_cast<std::size_t>(std::holds_alternative<std::int64_t>(codigo)
                                     ? std::get<std::int64_t>(codigo)
                                     : static_cast<std::int64_t>(std::get<double>(codigo)));
    const CodigoGravado& c = kCodigos.at(i);
    const auto* texto = std::get_if<std::string>(&valor);
    const std::string achado = texto ? *texto : "";
    // The pattern is GLOB's, which fnmatch reads alike for these codes.
    if (!c.padrao.empty() && fnmatch(std::string(c.padrao).c_str(), achado.c_str(), 0) == 0)
      continue;
    if (!primeiro || i < primeiro->first) primeiro.emplace(i, achado);
  }
  if (primeiro) Desconhecido(kCodigos[primeiro->first], primeiro->second);
}

}  // namespace zumar::erp
