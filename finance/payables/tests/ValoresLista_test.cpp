// The values the payable list shows for a title on today (settled, open and
// updated with its charges, and the index rate) are those the payable routines
// give it, on both engines, whatever charges the title carries and whether
// today is before or after its due date; and what it shows of a title's other
// rows (approvals, bank payments, modalities, contracts, electronic payments)
// is what those rows say of that title alone.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::EngineNamer;
using erp::testing::ErpDb;

class ValoresLista : public ::testing::TestWithParam<EngineKind> {
 protected:
  void SetUp() override {
    std::string reason;
    if (!ErpDb::Available(GetParam(), reason)) GTEST_SKIP() << reason;
    db = std::make_unique<ErpDb>(GetParam());
    descritor = db->Database().Descriptor();
    database.SetConnection(&descritor);
  }
  void TearDown() override {
    if (lista != nullptr) Free(lista);
    Application().Reset();
    database.SetConnection(nullptr);
  }

  TQuery& AbreLista() {
    if (lista == nullptr) {
      lista = Create<TF_Titulo_Pagar>(&Application());
      F_Titulo_Pagar = lista;
      lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
      lista->Q_Empresa->Open();
    }
    TQuery& q = *lista->Q_TituloPagar;
    q.Close();
    q.ParamByName("chave").SetAsFloat(0);
    q.ParamByName("empresa").SetAsFloat(0);
    q.ParamByName("Usuario").SetAsString(GetUsuario());
    q.ParamByName("aberto").SetAsString("S");
    q.ParamByName("liquidado").SetAsString("S");
    q.ParamByName("vencido").SetAsString("S");
    q.Open();
    return q;
  }

  // A routine's value for the current title on the list's today (the
  // server's date), as the list shows a number.
  std::string Rotina(std::string chamada, TQuery& q) {
    const std::pair<const char*, std::string> valores[] = {
        {":1", q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString()},
        {":2", "TRUNC(SYSDATE)"},
        {":3", q.FieldByName("CODIGO_INDICE").AsString()},
    };
    for (const auto& [nome, valor] : valores)
      for (auto at = chamada.find(nome); at != std::string::npos; at = chamada.find(nome))
        chamada.replace(at, 2, valor);
    return db->Value("SELECT " + chamada + " FROM DUAL");
  }

  // Rows the demo's titles lack: an invoice settling title 1 before and after
  // the demo's day, a reversal of title 12's payment; a visa of title 4 at the
  // same moment as its latest (the greater user shows), an older one and
  // approvals, one without a date; a second modality of title 1 and one of
  // title 2 described as its first; title 3 paid through a second bank, title
  // 12 through an account without an agency and title 2 without a bank
  // movement; a second contract of the contract's title; electronic payments
  // waiting for the bank's return on an open and on a settled title, and one
  // returned.
  void OutrasLinhas() {
    const char* linhas[] = {
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
        "DATA, VALOR) VALUES (901, 1, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 1000.1)",
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, "
        "DATA, VALOR) VALUES (902, 1, TO_DATE('20/01/2027', 'DD/MM/YYYY'), 50.05)",
        "INSERT INTO ZUMAR_FIN.ESTORNO_PAGAMENTO (ID_ESTORNO_PAGAMENTO, DATA) "
        "VALUES (901, TO_DATE('05/12/2026', 'DD/MM/YYYY'))",
        "INSERT INTO ZUMAR_FIN.ESTORNO_PAGAMENTO_TITULO (ID_ESTORNO_PAGAMENTO_TITULO, "
        "ID_ESTORNO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_PAGAMENTO_TITULO, VALOR) "
        "VALUES (901, 901, 12, 5, 1500)",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, "
        "SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES "
        "(901, 4, 'V', 'ANA', TO_DATE('16/11/2026 08:45', 'DD/MM/YYYY HH24:MI'))",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, "
        "SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES "
        "(902, 4, 'V', 'ZZ', TO_DATE('10/11/2026', 'DD/MM/YYYY'))",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, "
        "SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES "
        "(903, 4, 'A', 'BIA', TO_DATE('17/11/2026 09:00', 'DD/MM/YYYY HH24:MI'))",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_APROVACAO (ID_TITULO_PAGAR_APROVACAO, "
        "SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA) VALUES (904, 4, 'A', 'ZECA', NULL)",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
        "SEQUENCIAL_TITULO_PAGAR, DESCRICAO_MODALIDADE) VALUES (901, 1, 'DOC')",
        "INSERT INTO ZUMAR_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
        "SEQUENCIAL_TITULO_PAGAR, DESCRICAO_MODALIDADE) SELECT 902, 2, DESCRICAO_MODALIDADE "
        "FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = 2",
        "INSERT INTO ZUMAR_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, NOME, "
        "NUMERO_CONTA, CODIGO_EMPRESA) VALUES (901, 1, 'CAIXA DA FAZENDA', '0001', 1)",
        "INSERT INTO ZUMAR_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DATA, VALOR, "
        "DOCUMENTO) VALUES (901, 2, 1, 2, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100, 'TED-1')",
        "INSERT INTO ZUMAR_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
        "SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_ESPECIE_MOVIMENTO, DATA, VALOR, "
        "DOCUMENTO) VALUES (902, 901, 1, 2, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100, NULL)",
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR) "
        "VALUES (901, 3, 901, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100)",
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
        "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR) "
        "VALUES (902, 12, 902, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 100)",
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
        "SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO, VALOR) "
        "VALUES (903, 2, TO_DATE('01/12/2026', 'DD/MM/YYYY'), 0.5)",
        "INSERT INTO ZUMAR_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, CODIGO_EMPRESA, "
        "SEQUENCIAL_TITULO_PAGAR) SELECT 901, 1, MAX(SEQUENCIAL_TITULO_PAGAR) "
        "FROM ZUMAR_FIN.CONTRATO_CAMBIO",
        "INSERT INTO ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
        "SEQUENCIAL_TITULO_PAGAR, RETORNO) SELECT 901, MIN(SEQUENCIAL_TITULO_PAGAR), NULL "
        "FROM ZUMAR_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL",
        "INSERT INTO ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
        "SEQUENCIAL_TITULO_PAGAR, RETORNO) SELECT 902, MIN(SEQUENCIAL_TITULO_PAGAR), NULL "
        "FROM ZUMAR_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NOT NULL",
        "INSERT INTO ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
        "SEQUENCIAL_TITULO_PAGAR, RETORNO) SELECT 903, MAX(SEQUENCIAL_TITULO_PAGAR), 'S' "
        "FROM ZUMAR_FIN.TITULO_PAGAR WHERE DATA_BAIXA IS NULL",
    };
    for (const char* linha : linhas) db->Exec(linha);
  }

  std::unique_ptr<ErpDb> db;
  ZumarConnection descritor{};
  TDatabase database{kDataBase};
  ScriptedUser usuario;
  TF_Titulo_Pagar* lista = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Both, ValoresLista,
                         ::testing::Values(EngineKind::SQLite, EngineKind::PostgreSQL),
                         EngineNamer());

TEST_P(ValoresLista, EveryTitleShowsWhatThePayableRoutinesGiveIt) {
  OutrasLinhas();
  // Charges the demo's titles do not carry: a percentage discount with its
  // date, a daily discount, fixed interest and a rebate; a fee and a daily
  // interest below a cent.
  db->Exec(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET DESCONTO = 2.5, TIPO_DESCONTO = 'P', "
      "DATA_DESCONTO = TO_DATE('20/12/2026', 'DD/MM/YYYY'), DESCONTO_DIARIO = 0.37, "
      "VALOR_JUROS = 7.77, ABATIMENTO = 33.3 WHERE SEQUENCIAL_TITULO_PAGAR = 1");
  db->Exec(
      "UPDATE ZUMAR_FIN.TITULO_PAGAR SET TAXA_BOLETO = 2.35, MORA_DIARIA = 0.015, MULTA = 1.11 "
      "WHERE SEQUENCIAL_TITULO_PAGAR = 7");
  struct Coluna {
    const char* nome;
    const char* rotina;  // of the title :1 on the day :2 (its index :3)
  };
  const Coluna colunas[] = {
      {"VALOR_LIQUIDO", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:1, :2)"},
      {"VALOR_ABERTO", "ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:1, :2)"},
      {"VALOR_LIQUIDO_DOLAR", "ROUND(ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(:1, :2, :3), 2)"},
      {"COTACAO_HOJE", "ZUMAR_FIN.VALOR_INDICE(:3, :2)"},
  };
  for (const double dias : {-40.0, 0.0, 3.0, 45.0}) {
    SCOPED_TRACE("hoje + " + std::to_string(dias));
    db->ClockOffset(dias);
    TQuery& q = AbreLista();
    ASSERT_GE(q.RecordCount(), 10);
    for (q.First(); !q.Eof(); q.Next()) {
      SCOPED_TRACE("título " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString());
      for (const auto& c : colunas) {
        SCOPED_TRACE(c.nome);
        const std::string rotina = Rotina(c.rotina, q);
        const TField& campo = q.FieldByName(c.nome);
        if (rotina == "<NULL>") {
          EXPECT_TRUE(campo.IsNull());
        } else {
          EXPECT_DOUBLE_EQ(campo.AsFloat(), std::stod(rotina));
        }
      }
    }
  }
}

TEST_P(ValoresLista, EveryTitleShowsWhatItsOwnRowsSay) {
  OutrasLinhas();
  struct Coluna {
    const char* nome;
    const char* valor;  // of the title :1 alone
  };
  const Coluna colunas[] = {
      {"USUARIO_VISTO",
       "(SELECT MAX(AP.USUARIO) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'V' AND AP.DATA = "
       "(SELECT MAX(AU.DATA) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AU "
       "WHERE AU.SEQUENCIAL_TITULO_PAGAR = :1 AND AU.TIPO = 'V'))"},
      {"DATA_VISTO",
       "(SELECT TO_CHAR(MAX(AP.DATA), 'DD/MM/YYYY HH24:MI:SS') "
       "FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'V')"},
      {"USUARIO_APROVACAO",
       "(SELECT MAX(AP.USUARIO) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'A' AND AP.DATA = "
       "(SELECT MAX(AU.DATA) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AU "
       "WHERE AU.SEQUENCIAL_TITULO_PAGAR = :1 AND AU.TIPO = 'A'))"},
      {"DATA_APROVACAO",
       "(SELECT TO_CHAR(MAX(AP.DATA), 'DD/MM/YYYY HH24:MI:SS') "
       "FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'A')"},
      {"EXISTE_APROVACAO",
       "(SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'A')"},
      {"EXISTE_VISTO",
       "(SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR_APROVACAO AP "
       "WHERE AP.SEQUENCIAL_TITULO_PAGAR = :1 AND AP.TIPO = 'V')"},
      {"RETORNO",
       "(SELECT CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM "
       "ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.SEQUENCIAL_TITULO_PAGAR = :1 "
       "AND IPE.RETORNO IS NULL) THEN 1 ELSE 0 END FROM ZUMAR_FIN.TITULO_PAGAR T "
       "WHERE T.SEQUENCIAL_TITULO_PAGAR = :1)"},
      {"DESCRICAO_MODALIDADE_PAGAMENTO",
       "(SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' "
       "ELSE MAX(M.DESCRICAO_MODALIDADE) END FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M "
       "WHERE M.SEQUENCIAL_TITULO_PAGAR = :1)"},
      {"CODIGO_BANCO_PAGAMENTO",
       "(SELECT CASE WHEN COUNT(DISTINCT AG.CODIGO_BANCO) > 1 THEN 'DIVERSOS' "
       "ELSE TO_CHAR(MAX(AG.CODIGO_BANCO)) END FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, "
       "ZUMAR_FIN.MOVIMENTO_BANCARIO MB, ZUMAR_FIN.CONTA_CORRENTE CB, ZUMAR_FIN.AGENCIA AG "
       "WHERE PT.SEQUENCIAL_TITULO_PAGAR = :1 "
       "AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO "
       "AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE "
       "AND AG.SEQUENCIAL_AGENCIA = CB.SEQUENCIAL_AGENCIA)"},
      {"CODIGO_AGENCIA_PAGAMENTO",
       "(SELECT CASE WHEN COUNT(DISTINCT AG.CODIGO_AGENCIA) > 1 THEN 'DIVERSAS' "
       "ELSE TO_CHAR(MAX(AG.CODIGO_AGENCIA)) END FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, "
       "ZUMAR_FIN.MOVIMENTO_BANCARIO MB, ZUMAR_FIN.CONTA_CORRENTE CB, ZUMAR_FIN.AGENCIA AG "
       "WHERE PT.SEQUENCIAL_TITULO_PAGAR = :1 "
       "AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO "
       "AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE "
       "AND AG.SEQUENCIAL_AGENCIA = CB.SEQUENCIAL_AGENCIA)"},
      {"NUMERO_CONTA_PAGAMENTO",
       "(SELECT CASE WHEN COUNT(DISTINCT CB.NUMERO_CONTA) > 1 THEN 'DIVERSAS' "
       "ELSE MAX(CB.NUMERO_CONTA) END FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, "
       "ZUMAR_FIN.MOVIMENTO_BANCARIO MB, ZUMAR_FIN.CONTA_CORRENTE CB "
       "WHERE PT.SEQUENCIAL_TITULO_PAGAR = :1 "
       "AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO "
       "AND CB.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE)"},
      {"DOCUMENTO_PAGAMENTO",
       "(SELECT CASE WHEN COUNT(DISTINCT '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || "
       "MB.DOCUMENTO) > 1 THEN 'DIVERSOS' "
       "ELSE MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO) END "
       "FROM ZUMAR_FIN.PAGAMENTO_TITULO PT, ZUMAR_FIN.MOVIMENTO_BANCARIO MB "
       "WHERE PT.SEQUENCIAL_TITULO_PAGAR = :1 "
       "AND MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO)"},
      {"CONTRATO_CAMBIO",
       "(SELECT COUNT(*) FROM ZUMAR_FIN.CONTRATO_CAMBIO C2 "
       "WHERE C2.SEQUENCIAL_TITULO_PAGAR = :1)"},
      {"COTACAO_DIA",
       "(SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' || "
       "TO_CHAR(ZUMAR_FIN.VALOR_INDICE(T.CODIGO_INDICE, TRUNC(SYSDATE)), 'FM9990D000') "
       "FROM ZUMAR_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :1)"},
  };
  TQuery& q = AbreLista();
  ASSERT_GE(q.RecordCount(), 10);
  // What the fixture's rows make the list show, besides their sameness.
  std::set<std::string> vistos;
  for (q.First(); !q.Eof(); q.Next()) {
    const std::string chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
    SCOPED_TRACE("título " + chave);
    for (const auto& c : colunas) {
      SCOPED_TRACE(c.nome);
      std::string consulta = std::string("SELECT ") + c.valor + " FROM DUAL";
      for (auto at = consulta.find(":1"); at != std::string::npos; at = consulta.find(":1"))
        consulta.replace(at, 2, chave);
      const std::string esperado = db->Value(consulta);
      const TField& campo = q.FieldByName(c.nome);
      if (esperado == "<NULL>") {
        EXPECT_TRUE(campo.IsNull()) << campo.AsString();
      } else if (campo.IsNumeric()) {
        EXPECT_DOUBLE_EQ(campo.AsFloat(), std::stod(esperado));
      } else {
        EXPECT_EQ(campo.AsString(), esperado);
      }
      if (!campo.IsNull()) vistos.insert(std::string(c.nome) + "=" + campo.AsString());
    }
  }
  for (const char* visto :
       {"USUARIO_VISTO=ZUMAR", "USUARIO_APROVACAO=BIA", "EXISTE_APROVACAO=2", "EXISTE_VISTO=3",
        "RETORNO=1", "DESCRICAO_MODALIDADE_PAGAMENTO=DIVERSAS", "CODIGO_BANCO_PAGAMENTO=DIVERSOS",
        "CODIGO_AGENCIA_PAGAMENTO=DIVERSAS", "NUMERO_CONTA_PAGAMENTO=DIVERSAS",
        "DOCUMENTO_PAGAMENTO=DIVERSOS", "CONTRATO_CAMBIO=2"})
    EXPECT_TRUE(vistos.count(visto)) << visto;
}

}  // namespace
}  // namespace zumar::testing
