/*
 * Checks the rules a payable title follows when its record is inserted, edited, posted, saved or
 * deleted directly through the dataset, without clicks on the screen. NovoTitulo gives a query
 * with a new record and Abre one with a stored title; the tests set fields, post, and then look at
 * the fields, at the messages usuario collected or at rows read back with Banco. A refused
 * operation raises EAbort after leaving its message in usuario. Posted changes wait in the query's
 * cache until Grava applies them, and tests that do not save drop them with Cancel or
 * CancelUpdates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "platform/db/TField.h"
#include "platform/ui/DBCtrls.h"

namespace zumar {
namespace {

using testing::Dia;
using testing::Titulos;

class Regras : public Titulos {
 protected:
  // Posting and applying, as the detail's save does.
  static void Grava(TQuery& q) {
    // The order matters: Post puts the record in the cache, ApplyUpdates sends the cache to the
    // database, and CommitUpdates then clears it so that the same change is not sent twice.
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
  }
  std::string Texto(TQuery& q, const char* campo) { return q.FieldByName(campo).AsString(); }
};

TEST_F(Regras, ANewTitleTakesItsKeyFirstThenTheCompanyPlaceSpeciesAndIndex) {
  const std::string proxima = Banco(
      "SELECT COALESCE(MAX(SEQUENCIAL_TITULO_PAGAR), 0) FROM "
      "ZUMAR_FIN__TITULO_PAGAR");
  TQuery& q = NovoTitulo();
  // The record has not been posted yet, so a key above 0 shows that it was assigned on insertion.
  EXPECT_GT(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 0);
  EXPECT_EQ(Texto(q, "CODIGO_EMPRESA"), "1");
  EXPECT_EQ(Texto(q, "CODIGO_EMPRESA_LOCAL"), "1");
  EXPECT_EQ(Texto(q, "CODIGO_ESPECIE"), "DUP");
  EXPECT_EQ(Texto(q, "SEQUENCIAL_ESPECIE_TITULO"), "1");
  EXPECT_EQ(Texto(q, "DESCRICAO_ESPECIE_TITULO"), "DUPLICATA");
  EXPECT_EQ(Texto(q, "ORIGEM"), "D");
  EXPECT_EQ(Texto(q, "USUARIO_CRIACAO"), "ZUMAR");
  EXPECT_EQ(Texto(q, "MODALIDADE_PAGAMENTO"), "00");
  EXPECT_EQ(Texto(q, "TIPO_DESCONTO"), "P");
  // The emission date starts as the current date of the tests, 17/12/2026.
  EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime(), Dia(17, 12));
  EXPECT_FALSE(q.FieldByName("CODIGO_INDICE").IsNull());
  q.Cancel();
}

TEST_F(Regras, TheSpeciesIsDupThenTitThenTheLowestCodeTheUserHolds) {
  struct Caso {
    const char* name;
    const char* retira;  // species ids the user loses
    const char* especie;
  };
  // Species 1 is DUP and 7 is TIT. The id 0 matches no species, so the first round removes
  // nothing, and once both are gone the lowest code left is BOL.
  const Caso casos[] = {
      {"all held", "0", "DUP"},
      {"no DUP", "1", "TIT"},
      {"neither DUP nor TIT", "1, 7", "BOL"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The deletions are not undone between rounds, so the cases must go from the fewest species
    // lost to the most.
    fixture.Exec(std::string("DELETE FROM ZUMAR_FIN__ESPECIE_TITULO_USUARIO WHERE "
                             "ID_ESPECIE_TITULO IN (") +
                 c.retira + ")");
    TQuery& q = NovoTitulo();
    EXPECT_EQ(Texto(q, "CODIGO_ESPECIE"), c.especie);
    q.Cancel();
  }
}

TEST_F(Regras, TheBillingPlaceIsTheCurrentCompanysDefault) {
  fixture.Company(2);
  TQuery& q = NovoTitulo();
  EXPECT_EQ(Texto(q, "CODIGO_EMPRESA"), "2");
  // Company 2 has company 1 as its default place, which tells the default apart from a plain copy
  // of the current company.
  EXPECT_EQ(Texto(q, "CODIGO_EMPRESA_LOCAL"), "1");
  q.Cancel();
}

TEST_F(Regras, EachFailingCheckShowsItsMessageAndKeepsTheRecord) {
  using Passo = std::function<void(TQuery&)>;
  struct Caso {
    const char* name;
    Passo passo;
    const char* mensagem;
  };
  // Each step spoils one thing in a record that would otherwise post, so the message can come from
  // one check alone.
  const Caso casos[] = {
      {"no supplier", [](TQuery& q) { q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear(); },
       "Fornecedor inexistente ou inativo!"},
      {"currency of no index", [](TQuery& q) { q.FieldByName("CODIGO_INDICE").SetAsInteger(99); },
       "Moeda Inválida"},
      {"bank of no bank", [](TQuery& q) { q.FieldByName("CODIGO_BANCO").SetAsInteger(9999); },
       "Banco inválido!"},
      {"unknown species", [](TQuery& q) { q.FieldByName("CODIGO_ESPECIE").SetAsString("XYZ"); },
       "Espécie de título não permitida para o usuário! Por favor, verifique!"},
      {"academic origin, document not a number",
       [](TQuery& q) {
         // With this origin the document is checked as an enrolment number, which "12A" cannot be.
         q.FieldByName("ORIGEM").SetAsString("C");
         q.FieldByName("DOCUMENTO").SetAsString("12A");
       },
       "A matrícula informada não pertence a mesma empresa do título!"},
      {"inactive supplier",
       [this](TQuery&) {
         // This runs when the record is already filled in and does not touch it, so the check has
         // to read the supplier's status at the time of the post.
         fixture.Exec(
             "UPDATE ZUMAR_MAT__FORNECEDOR SET SITUACAO = 'I' WHERE "
             "CODIGO_FORNECEDOR = 102");
       },
       "ATENÇÃO: Este fornecedor está inativo !"},
      {"contract origin without contract",
       [](TQuery& q) { q.FieldByName("ORIGEM").SetAsString("T"); },
       "É necessário informar o contrato !"},
      {"billing place not permitted",
       [](TQuery& q) { q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(2); },
       "Local de Cobrança não permitido para este usuário! "},
      {"discount without date", [](TQuery& q) { q.FieldByName("DESCONTO").SetAsFloat(5); },
       "Foi informado Desconto para este Título mas não foi informado a Data Limite do "
       "Desconto. Por favor, verifique!"},
      {"species not granted",
       [this](TQuery&) {
         // The record still holds the species it received on insertion, but the grant is gone when
         // it is posted. The message is the same as for an unknown code.
         fixture.Exec("DELETE FROM ZUMAR_FIN__ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 1");
       },
       "Espécie de título não permitida para o usuário! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Without this right, billing place 2 is refused in its case. The other cases keep the place
    // the new title came with.
    Titulos::fixture.Exec("DELETE FROM ZUMAR__USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 2");
    usuario.ClearMessages();
    TQuery& q = NovoTitulo();
    c.passo(q);
    EXPECT_THROW(q.Post(), EAbort);
    // Comparing the whole list also proves that no second check adds a message after the first
    // failure.
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.mensagem});
    // A refused post leaves the record in insertion, with its fields still there to be corrected.
    EXPECT_EQ(q.State(), dsInsert);
    q.Cancel();
    // Cancel undoes the fields but not what the steps ran in the database, so supplier and grant
    // are restored here for the next case. OR IGNORE covers the rounds in which the grant was
    // never removed.
    fixture.Exec(
        "UPDATE ZUMAR_MAT__FORNECEDOR SET SITUACAO = 'A';"
        "INSERT OR IGNORE INTO ZUMAR_FIN__ESPECIE_TITULO_USUARIO VALUES (1, 1, 'ZUMAR')");
  }
}

TEST_F(Regras, TheEmissionDateOfANewOtherExpenseMayGoBackFiveDays) {
  struct Caso {
    TDateTime emissao;
    bool aceita;
  };
  // Both ends of the range are tested: 17 minus 5 gives 12, so 12/12 and 17/12 pass while 11/12
  // and 18/12 fail by one day.
  const Caso casos[] = {
      {Dia(17, 12), true}, {Dia(12, 12), true}, {Dia(18, 12), false}, {Dia(11, 12), false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(DateToStr(c.emissao));
    usuario.ClearMessages();
    TQuery& q = NovoTitulo();
    q.FieldByName("DATA_EMISSAO").SetValue(Variant(c.emissao));
    if (c.aceita) {
      EXPECT_NO_THROW(q.Post());
      // An accepted post has ended the insertion and left the record in the cache, where
      // CancelUpdates removes it. After a refused post the insertion is still open, so Cancel is
      // used there.
      q.CancelUpdates();
    } else {
      EXPECT_THROW(q.Post(), EAbort);
      ASSERT_EQ(usuario.Messages().size(), 1u);
      EXPECT_EQ(usuario.Messages()[0].Text,
                "Data de Emissão não permitida!\n Informe uma data entre 12/12/2026 e 17/12/2026");
      q.Cancel();
    }
  }
}

TEST_F(Regras, AnAbatingOccurrenceSetsTheAbatement) {
  TQuery& q = *Abre(3).Q_TituloPagar;
  // The occurrence is stored after the title was opened, so the post must look it up in the
  // database. Its complement, the text '10', is the amount expected.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
      "SEQUENCIAL_TITULO_PAGAR, ID_OCORRENCIA_PAGAR, COMPLEMENTO) VALUES (90, 3, 2, '10')");
  q.Edit();
  // This value differs from the occurrence's on purpose: the post has to replace 77 with 10.
  q.FieldByName("ABATIMENTO").SetAsFloat(77);
  q.Post();
  EXPECT_EQ(q.FieldByName("ABATIMENTO").AsFloat(), 10);
  q.CancelUpdates();
}

TEST_F(Regras, ASaveWritesTheRecordAndLeavesSettlementAndApprovalAlone) {
  // A text this long shows that the note is neither cut on saving nor on reading it back.
  const std::string observacao(1000, 'x');
  TQuery& q = *Abre(3).Q_TituloPagar;
  // The row changes behind the open query, whose own copy still has the old payment and approval.
  // A save that wrote these columns would put back stale values, or the 999 set below.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET VALOR_PAGO = 5, SITUACAO_APROVACAO = 'V' "
      "WHERE SEQUENCIAL_TITULO_PAGAR = 3");
  q.Edit();
  q.FieldByName("OBSERVACAO").SetAsString(observacao);
  q.FieldByName("NUMERO_TITULO_BANCO").Clear();
  q.FieldByName("VALOR_PAGO").SetAsFloat(999);
  Grava(q);
  EXPECT_EQ(
      Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
      observacao);
  // The cleared bank number is stored as ".", while the 5 and the V written directly to the row
  // survive the save.
  EXPECT_EQ(Banco("SELECT NUMERO_TITULO_BANCO || '|' || VALOR_PAGO || '|' || SITUACAO_APROVACAO "
                  "FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
            ".|5|V");
  // Opening the title again refills the same query q refers to, so the next check reads stored
  // data and not the edited record.
  Abre(3);
  EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), observacao);
}

TEST_F(Regras, AfterAPostConversionIsOffAndPayrollOnlyWithTheAcademicModule) {
  struct Caso {
    const char* name;
    int academico;
    std::string botoes;  // enabled (1) or not (0), in button order
  };
  // Each digit belongs to the letter in the same place. In both cases A and O end up disabled; L
  // is enabled in "1101101" but disabled in "11011100", where the extra button C makes eight.
  const Caso casos[] = {
      {"without the academic module: M T A D P O L", 0, "1101101"},
      {"with it: M T A D P C O L", 1, "11011100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET UTILIZA_ACADEMICO = " +
                 std::to_string(c.academico));
    // The number of buttons depends on the setting, so each round needs a form created after the
    // update. The pointer is cleared so that the freed form is not used again.
    if (lista != nullptr) Free(lista);
    lista = nullptr;
    TQuery& q = *Abre(3).Q_TituloPagar;
    TDBRadioGroup& origem = *F_Titulo_Pagar_Detalhe->RG_Origem;
    // With every button enabled beforehand, a 0 in the result can come only from what follows.
    for (int i = 0; i < origem.Items().Count(); ++i) origem.Buttons(i).SetEnabled(true);
    q.Edit();
    q.FieldByName("OBSERVACAO").SetAsString("FRETES DE OUTUBRO E NOVEMBRO");
    q.Post();
    std::string botoes;
    for (int i = 0; i < origem.Items().Count(); ++i)
      botoes += origem.Buttons(i).Enabled ? '1' : '0';
    EXPECT_EQ(botoes, c.botoes);
    q.CancelUpdates();
  }
}

TEST_F(Regras, ANewTitleIsStoredWithItsDefaults) {
  TQuery& q = NovoTitulo();
  const std::string chave = Texto(q, "SEQUENCIAL_TITULO_PAGAR");
  Grava(q);
  // Reading the row with Banco proves that the defaults reached the database and not just the
  // query's fields.
  EXPECT_EQ(Banco("SELECT NUMERO_TITULO || '|' || ORIGEM || '|' || CODIGO_EMPRESA_LOCAL || '|' || "
                  "USUARIO_CRIACAO || '|' || MODALIDADE_PAGAMENTO FROM ZUMAR_FIN__TITULO_PAGAR "
                  "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                  chave),
            "NOVO-1|D|1|ZUMAR|00");
}

TEST_F(Regras, DeletionGuards) {
  struct Caso {
    const char* name;
    const char* origem;  // the list's
    int chave;
    int aprovacao;
    const char* mensagem;  // empty: deleted
  };
  const Caso casos[] = {
      {"shown list, entry-note title", "T", 1, 0,
       "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
       "Adiantamentos e Conversão por suas respectivas Telas!"},
      {"created list, entry-note title", "O", 1, 0, ""},
      {"approved title under approval", "O", 1, 1,
       "Atenção! Não é permitido excluir um título já aprovado!"},
      {"approved title without approval", "O", 1, 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Approval 99 is removed and inserted again so that every round starts with title 1 approved
    // and no duplicate key. Whether that approval blocks the delete depends on the setting alone.
    fixture.Exec(
        "UPDATE ZUMAR__CONFIG_ZUMAR SET APROVACAO_PAGAMENTO = " + std::to_string(c.aprovacao) +
        "; DELETE FROM ZUMAR_FIN__TITULO_PAGAR_APROVACAO WHERE ID_TITULO_PAGAR_APROVACAO "
        "= 99; INSERT INTO ZUMAR_FIN__TITULO_PAGAR_APROVACAO VALUES (99, 1, 'A', 'ZUMAR', "
        "NULL)");
    usuario.ClearMessages();
    TQuery& q = *Abre(c.chave).Q_TituloPagar;
    // The origin is set after Abre, on the form it opened, because the guard looks at the list's
    // origin: the same title 1 is refused under "T" and deleted under "O".
    lista->v_origem = c.origem;
    if (*c.mensagem) {
      EXPECT_THROW(q.Delete(), EAbort);
      EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.mensagem});
    } else {
      EXPECT_NO_THROW(q.Delete());
      // The query was opened for a single key, so removing that title leaves it empty.
      EXPECT_TRUE(q.IsEmpty());
    }
    // The delete was never applied, so this brings title 1 back for the next case.
    q.CancelUpdates();
  }
}

}  // namespace
}  // namespace zumar
