/*
 * Checks which titles the payable list returns for a key, a company, the status flags, the user's
 * rights and a search. Each test changes the database through fixture or sets the form's search
 * controls, opens the list with Abre and compares the keys Chaves reads from it with a literal
 * list. The expected keys rest on the test data and on a current date of 17/12/2026, so a change
 * to either moves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using testing::Dia;
using testing::Titulos;

using Registro = Titulos;

TEST_F(Registro, StatusBoxesChooseTheTitlesListed) {
  struct Caso {
    const char* name;
    const char *aberto, *liquidado, *vencido;
    std::vector<int> chaves;
  };
  // On 17/12/2026: open and due later 1, 4, 6, 7, 9, 10, 11, 13; open and overdue 3, 5, 8, 14;
  // settled 2, 12.
  const Caso casos[] = {
      {"open, not yet due", "S", "N", "N", {1, 4, 6, 7, 9, 10, 11, 13}},
      {"all open", "S", "N", "S", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}},
      {"open and overdue", "N", "N", "S", {3, 5, 8, 14}},
      {"settled", "N", "S", "N", {2, 12}},
      {"not yet due or settled", "S", "S", "N", {1, 2, 4, 6, 7, 9, 10, 11, 12, 13}},
      {"due before today", "N", "S", "S", {2, 3, 5, 8, 12, 14}},
      {"all", "S", "S", "S", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"none checked", "N", "N", "N", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // With key 0 the flags decide. "N", "S", "S" joins settled 2 and 12 with overdue 3, 5, 8 and
    // 14, and three "N" list the same fourteen titles as three "S".
    EXPECT_EQ(Chaves(Abre(0, c.aberto, c.liquidado, c.vencido)), c.chaves);
  }
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

using testing::Dia;
using testing::Titulos;
using Registro = Titulos;

TEST_F(Registro, AKeyListsThatTitleWhateverItsStatus) {
  // Title 2 is settled and the flags ask for open titles not yet due, so finding it shows that the
  // key overrides them.
  EXPECT_EQ(Chaves(Abre(2, "S", "N", "N")), std::vector<int>{2});
}

TEST_F(Registro, ACompanyListsOnlyItsTitles) {
  EXPECT_EQ(Chaves(Abre(0, "S", "S", "S", 2)), std::vector<int>{7});
}

TEST_F(Registro, AUserWithoutTheRightToSeeAllListsOnlyTheTitlesHeCreated) {
  fixture.Exec(
      "UPDATE ZUMAR_RH__FUNCIONARIO SET VISUALIZAR_TITULO_PAGAR = 0 WHERE USERNAME = 'ZUMAR';"
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET USUARIO_CRIACAO = 'OUTRO' WHERE "
      "SEQUENCIAL_TITULO_PAGAR IN (1, 2)");
  EXPECT_EQ(Chaves(Abre(0)), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(Registro, TitlesOfSpeciesOrCompaniesNotGrantedAreNotListed) {
  fixture.Exec(
      "DELETE FROM ZUMAR_FIN__ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = 2;"
      "DELETE FROM ZUMAR__USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 2");
  // Title 7 is the one of company 2, as the test by company shows, which leaves 4, 8, 9, 13 and 14
  // to the lost species.
  EXPECT_EQ(Chaves(Abre(0)), (std::vector<int>{1, 2, 3, 5, 6, 10, 11, 12}));
}

TEST_F(Registro, EverySearchOperatorFindsItsValues) {
  struct Caso {
    const char* operador;
    std::vector<int> chaves;
  };
  const Caso casos[] = {
      {"=", {5}},
      {"<", {1, 2, 3, 4}},
      {"<=", {1, 2, 3, 4, 5}},
      {">", {6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {">=", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"<>", {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  TF_Titulo_Pagar& l = Cria();
  l.ComboBox1->SetItemIndex(1);  // key
  l.Word_Search->SetText("5");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operador);
    // The operator is looked up by its text because its position depends on the field: "=" comes
    // first for the key but fourth for the number.
    l.ComboBox2->SetItemIndex(l.ComboBox2->Items().IndexOf(c.operador));
    l.Q_TituloPagar->ParamByName("CHAVE").SetAsFloat(0);
    EXPECT_EQ(Chaves(Abre(0)), c.chaves);
  }
}

TEST_F(Registro, TextOperatorsSearchTheBeginningEndOrInside) {
  struct Caso {
    const char* operador;
    const char* texto;
    std::vector<int> chaves;
  };
  // Title 7 is numbered CT-4471, so it contains "44" and also answers to "ct-": the search ignores
  // case.
  const Caso casos[] = {
      {"Contendo", "44", {3, 7, 8, 9}},
      {"Iniciado", "ct-", {3, 7}},
      {"Finalizado", "/2", {2, 9}},
  };
  TF_Titulo_Pagar& l = Cria();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.operador);
    l.ComboBox1->SetItemIndex(0);  // number
    l.ComboBox2->SetItemIndex(l.ComboBox2->Items().IndexOf(c.operador));
    l.Word_Search->SetText(c.texto);
    EXPECT_EQ(Chaves(Abre(0)), c.chaves);
  }
}

TEST_F(Registro, AnOperatorAppliedTwiceStaysTheSame) {
  TF_Titulo_Pagar& l = Cria();
  l.ComboBox1->SetItemIndex(9);  // value
  l.ComboBox2->SetItemIndex(l.ComboBox2->Items().IndexOf(">="));
  l.Word_Search->SetText("12300");
  EXPECT_EQ(Chaves(Abre(0)), (std::vector<int>{1, 2, 3, 8, 9}));
  // Nothing is set between the two openings, so equal lists show that the first one left the
  // search as it was.
  EXPECT_EQ(Chaves(Abre(0)), (std::vector<int>{1, 2, 3, 8, 9}));
}

TEST_F(Registro, ASearchTextOfTheWrongKindIsRefusedWithAMessage) {
  struct Caso {
    int campo;
    const char* texto;
  };
  // The last text has the form of a date, but February has no day 31.
  const Caso casos[] = {{1, "abc"}, {9, "doze"}, {6, "31/02/2026"}};
  TF_Titulo_Pagar& l = Cria();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    l.ComboBox1->SetItemIndex(c.campo);
    l.ComboBox2->SetItemIndex(l.ComboBox2->Items().IndexOf("="));
    l.Word_Search->SetText(c.texto);
    // Opened from code, the list lets the exception reach the caller; the search button turns it
    // into a message instead.
    EXPECT_THROW(Abre(0), Exception);
  }
}

}  // namespace
}  // namespace zumar
