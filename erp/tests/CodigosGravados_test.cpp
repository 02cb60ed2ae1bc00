#include "erp/CodigosGravados.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "erp/testing/ErpDb.h"
#include "platform/db/Engine.h"

namespace zumar::erp {
namespace {

struct Caso {
  const char* name;
  const char* sql;   // the row that goes in, in SQLite's names
  const char* nome;  // the table and column the refusal names; empty when accepted
};

TEST(CodigosGravados, UnknownCodesAreRefusedNamingTableAndColumn) {
  const std::vector<Caso> casos = {
      {"bar-code type flag", "INSERT INTO ZUMAR_FIN__TIPO_CODBAR VALUES (1, 1, 1, 'X')", ""},
      {"sample bar code in the flag",
       "INSERT INTO ZUMAR_FIN__TIPO_CODBAR VALUES (1, 1, "
       "'00190000090123456789012345678901234567890123', 'X')",
       "ZUMAR_FIN.TIPO_CODBAR.CODIGO_BARRA_PADRAO"},
      {"layout kind as radio index",
       "INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, TIPO) VALUES (1, 1)", ""},
      {"old layout letter",
       "INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, TIPO) VALUES (1, 'B')",
       "ZUMAR_FIN.CONFIG_BOLETO.TIPO"},
      {"statement rule search form",
       "INSERT INTO ZUMAR_FIN__HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, "
       "FORMA_BUSCA_HIST_BANCARIO) VALUES (1, 'I')",
       "ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO.FORMA_BUSCA_HIST_BANCARIO"},
      {"order item kind",
       "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_ITEM (ID_ORDEM_PAGAMENTO_ITEM, TIPO) VALUES (1, "
       "'X')",
       "ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM.TIPO"},
      {"order movement kind",
       "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_MOVIMENTO (ID_ORDEM_PAGAMENTO_MOVIMENTO, TIPO) "
       "VALUES (1, 'M')",
       ""},
      {"receipt flag holding a layout",
       "INSERT INTO ZUMAR__CONFIG_ZUMAR (RECIBO_TITULO_PAGAR) VALUES ('LAYOUT_A')",
       "ZUMAR.CONFIG_ZUMAR.RECIBO_TITULO_PAGAR"},
      {"reader port as a device file",
       "INSERT INTO ZUMAR_PCP__PARAMETRO_BALANCA (PORTA_LEITOR) VALUES ('/dev/ttyS0')",
       "ZUMAR_PCP.PARAMETRO_BALANCA.PORTA_LEITOR"},
      {"reader port", "INSERT INTO ZUMAR_PCP__PARAMETRO_BALANCA (PORTA_LEITOR) VALUES ('COM2')",
       ""},
      {"reader flow letter",
       "INSERT INTO ZUMAR_PCP__PARAMETRO_BALANCA (CONTROLE_FLUXO_LEITOR) VALUES ('N')",
       "ZUMAR_PCP.PARAMETRO_BALANCA.CONTROLE_FLUXO_LEITOR"},
      {"Safra numeric launch form",
       "INSERT INTO ZUMAR_FIN__DOMINIO_PAGAMENTO (DOMINIO, CODIGO_BANCO, CODIGO) "
       "VALUES ('MODALIDADE', 422, '01')",
       "ZUMAR_FIN.DOMINIO_PAGAMENTO.CODIGO"},
      {"another bank's numeric launch form",
       "INSERT INTO ZUMAR_FIN__DOMINIO_PAGAMENTO (DOMINIO, CODIGO_BANCO, CODIGO) "
       "VALUES ('MODALIDADE', 41, '01')",
       ""},
      {"no code at all",
       "INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO) VALUES (1)", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.Exec(c.sql);
    if (std::string(c.nome).empty()) {
      EXPECT_NO_THROW(VerificaCodigosGravados(f.db()));
      continue;
    }
    try {
      VerificaCodigosGravados(f.db());
      ADD_FAILURE() << "accepted";
    } catch (const ErpError& e) {
      EXPECT_NE(std::string(e.what()).find(c.nome), std::string::npos) << e.what();
    }
  }
}

TEST(CodigosGravados, OpeningADatabaseWithAnOldCodeIsRefused) {
  Fixture f(Fixture::Data::SchemaOnly, Fixture::Storage::TempFile);
  f.Exec("INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, TIPO) VALUES (1, 'L')");
  EXPECT_THROW(ErpDatabase::Open(f.path()), ErpError);
}

TEST(CodigosGravados, EachColumnIsCheckedOncePerRowSet) {
  std::set<std::string> vistos;
  for (const auto& c : CodigosGravados()) {
    const std::string chave =
        std::string(c.tabela) + "." + std::string(c.coluna) + "|" + std::string(c.condicao);
    EXPECT_TRUE(vistos.insert(chave).second) << chave;
    EXPECT_NE(c.valores.empty(), c.padrao.empty()) << chave;
  }
}

// The same check through either engine, on the demo rows with one code changed.
class CodigosGravadosNosMotores : public ::testing::TestWithParam<testing::EngineKind> {};

INSTANTIATE_TEST_SUITE_P(Both, CodigosGravadosNosMotores,
                         ::testing::Values(testing::EngineKind::SQLite,
                                           testing::EngineKind::PostgreSQL),
                         testing::EngineNamer());

TEST_P(CodigosGravadosNosMotores, UnknownCodesAreRefusedNamingTheValue) {
  std::string reason;
  if (!testing::ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
  const struct {
    const char* name;
    std::vector<const char*> oracle;  // the changes, in Oracle's dialect
    const char* refusal;              // empty when accepted
  } casos[] = {
      {"demo rows as they are", {"UPDATE ZUMAR.DUAL SET DUMMY = 'X'"}, ""},
      {"order item kind",
       {"UPDATE ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM SET TIPO = 'X'"},
       "Código desconhecido em ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM.TIPO: \"X\" (esperado: 'A', 'S')"},
      {"layout kind out of the radio",
       {"UPDATE ZUMAR_FIN.CONFIG_BOLETO SET TIPO = 7"},
       "Código desconhecido em ZUMAR_FIN.CONFIG_BOLETO.TIPO: \"7\" (esperado: 0, 1)"},
      {"two unknown codes: the first of the table of codes is named",
       {"UPDATE ZUMAR_FIN.ORDEM_PAGAMENTO_ITEM SET TIPO = 'X'",
        "UPDATE ZUMAR_FIN.CONFIG_BOLETO SET TIPO = 7"},
       "Código desconhecido em ZUMAR_FIN.CONFIG_BOLETO.TIPO: \"7\" (esperado: 0, 1)"},
      {"reader port as a device file",
       {"UPDATE ZUMAR_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = '/dev/ttyS0'"},
       "Código desconhecido em ZUMAR_PCP.PARAMETRO_BALANCA.PORTA_LEITOR: \"/dev/ttyS0\" "
       "(esperado: COM[1-9]*)"},
      {"reader port", {"UPDATE ZUMAR_PCP.PARAMETRO_BALANCA SET PORTA_LEITOR = 'COM2'"}, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    testing::ErpDb db(GetParam());
    for (const char* change : c.oracle) db.Exec(change);
    std::string refusal;
    try {
      VerificaCodigosGravados(db.Database().Engine());
    } catch (const ErpError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal);
  }
}

}  // namespace
}  // namespace zumar::erp
