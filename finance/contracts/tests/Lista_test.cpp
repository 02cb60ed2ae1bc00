/*
 * Runs the contract list form against fixture rows and checks what it finds, computes, displays,
 * edits, deletes and prints. Tests open the form with the inherited Lista helper, or create and
 * show it directly when the first showing is what matters, then read cells by contract id and
 * column title. Rows changed through the fixture are written before the search that has to see
 * them. Cases in one table share the test's database, so what one case changes is still there for
 * the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "finance/contracts/tests/Contratos.h"
#include "framework/Relatorios/U_Listagem5.h"
#include "platform/report/Report.h"

namespace zumar {
namespace {

using testing::Contratos;
using testing::Dia;
using testing::Textos;

// Adds nothing to the base; it gives these tests a suite name of their own.
class ListaContratos : public Contratos {};

TEST_F(ListaContratos, SearchesByCompanyPermittedCompaniesAndEitherDateBothBoundsIncluded) {
  struct Caso {
    const char* name;
    const char* usuario;
    int empresa;
    // 0 takes the period as issue dates, 1 as due dates.
    int tipo;
    TDateTime inicio, fim;
    // Written in ascending order, because the ids read are sorted before the comparison.
    std::vector<int> ids;
  };
  // Two cases prove the bounds together: 2 to 5 October finds contracts 1 and 4, while 3 to 4
  // October finds nothing, so both were issued on the bounding days themselves. CONSULTA searching
  // company 0 differs from ZUMAR by contract 3 alone, the one belonging to company 2.
  const Caso casos[] = {
      {"company 1 by issue", "ZUMAR", 1, 0, Dia(1, 10), Dia(31, 12), {1, 2, 4, 5}},
      {"company 2 by issue", "ZUMAR", 2, 0, Dia(1, 10), Dia(31, 12), {3}},
      {"every company", "ZUMAR", 0, 0, Dia(1, 10), Dia(31, 12), {1, 2, 3, 4, 5}},
      {"every company the user may see", "CONSULTA", 0, 0, Dia(1, 10), Dia(31, 12), {1, 2, 4, 5}},
      {"by due date", "ZUMAR", 0, 1, Dia(1, 10), Dia(31, 12), {1, 4}},
      {"issue days on both bounds", "ZUMAR", 1, 0, Dia(2, 10), Dia(5, 10), {1, 4}},
      {"issue days just inside neither bound", "ZUMAR", 1, 0, Dia(3, 10), Dia(4, 10), {}},
      {"due days on both bounds", "ZUMAR", 1, 1, Dia(30, 10), Dia(5, 11), {1, 4}},
      {"end before start", "ZUMAR", 1, 0, Dia(31, 12), Dia(1, 10), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The user is switched before the list is created, so the search runs under that user's
    // permissions.
    fixture.User(c.usuario);
    auto* lista = Lista(c.empresa, c.tipo, c.inicio, c.fim);
    std::vector<int> ids = Ids(lista);
    // Row order is not part of this test.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids);
    Free(lista);
  }
}

TEST_F(ListaContratos, TheCompanyComboListsPermittedCompaniesAndAllStartingOnTheUsersCompany) {
  // Company 2 is not the combo's first row, so a combo that merely rested on its first entry would
  // fail the check below.
  fixture.Company(2);
  // Created and shown without the Lista helper, so the values read are those that showing itself
  // leaves, not those of a search made by the test.
  auto* lista = Create<TF_ContratoCambio>(&Application());
  lista->Show();
  Textos empresas;
  // The names are collected in dataset order and compared in that order, so the entry for all
  // companies has to come last.
  for (lista->Q_Empresa->First(); !lista->Q_Empresa->Eof(); lista->Q_Empresa->Next())
    empresas.push_back(lista->Q_Empresa->FieldByName("RAZAO_SOCIAL").AsString());
  EXPECT_EQ(empresas, (Textos{"( 01) FRIGORÍFICO ZUMAR S.A.",
                              "( 02) FRIGORÍFICO ZUMAR S.A. - FILIAL BRACUNHA", "(00) <Todas> "}));
  EXPECT_EQ(lista->DBLookupComboBox1->KeyValue().AsInteger(), 2);
  // A TDateTime counts days, so the difference is the length of the period: 30 days ending on the
  // server's date, with the time of day cut off.
  EXPECT_EQ(lista->edtDataFinal->Date() - lista->edtDataInicial->Date(), 30.0);
  EXPECT_EQ(lista->edtDataFinal->Date(), DateOf(GetDataServidor()));
}

// Shown, the list is opened once, already on the user's company and period:
// a first opening on no company would cost every workstation's start one
// more planning of the list's statement on the server.
TEST_F(ListaContratos, OpensOnceWhenShownOnTheUsersCompanyAndPeriod) {
  fixture.Company(2);
  auto* lista = Create<TF_ContratoCambio>(&Application());
  std::vector<double> empresas;
  // Hooked before Show, so the very first opening is recorded too. Each opening adds the company
  // it was run for, which lets one vector prove both the number of openings and their parameter.
  lista->MainTable->BeforeOpen = [&empresas](TDataSet& d) {
    empresas.push_back(static_cast<TQuery&>(d).ParamByName("CODIGO_EMPRESA").AsFloat());
  };
  lista->Show();
  // A single element of 2 means one opening, already on the user's company. An earlier opening
  // without a company would add another element in front.
  EXPECT_EQ(empresas, std::vector<double>{2});
  EXPECT_EQ(lista->MainTable->ParamByName("DATA_FINAL").AsDateTime(), DateOf(GetDataServidor()));
  lista->B_Localiza->Click();
  // The search button opens the query once more, which also shows that the hook was still
  // counting.
  EXPECT_EQ(empresas.size(), 2u);
  Free(lista);
}

// The columns hang together: contract 2 has 250.000,00 linked and 150.000,00 received, which
// leaves 100.000,00 to receive. Contract 3 has nothing received, so its 216.000,00 is all that is
// linked, including the 200.000 inserted here; as that exceeds the contract's value, the balance
// to link stops at 0,00 instead of going below it.
TEST_F(ListaContratos, BalancesAreBlankWithoutLinksAndNeverNegative) {
  // Contract 3 linked beyond its value.
  fixture.Insert("ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", 50},
                                                         {"ID_CONTRATO_CAMBIO", 3},
                                                         {"ID_INVOICE", 803},
                                                         {"CODIGO_EMPRESA", 2},
                                                         {"VALOR", 200000.0}});
  struct Caso {
    const char* name;
    int id;
    // Texts as the cells show them, with a dot for thousands and a comma for decimals. An empty
    // text means a blank cell, which is not the same as 0,00.
    const char* vincular;
    const char* liquidado;
    const char* liquidar;
  };
  const Caso casos[] = {
      {"no links", 4, "", "", ""},
      {"linked and received", 1, "10.000,00", "240.000,00", "0,00"},
      {"linked, one link received", 2, "250.000,00", "150.000,00", "100.000,00"},
      {"linked beyond its value", 3, "0,00", "0,00", "216.000,00"},
  };
  // Company 0 lists all companies; contract 3 belongs to company 2 and the others to company 1, so
  // one list serves all the cases.
  auto* lista = Lista(0);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Celula(lista, c.id, "Saldo a Vincular"), c.vincular);
    EXPECT_EQ(Celula(lista, c.id, "Valor Liquidado"), c.liquidado);
    EXPECT_EQ(Celula(lista, c.id, "Saldo a Liquidar"), c.liquidar);
  }
}

TEST_F(ListaContratos, ExpensesAreConvertedOnlyFromAnotherCurrencyAndNeverByARateOfZero) {
  // Contract 1 (US$ at 5,3125): a further expense in reais; contract 4's rate is 0.
  fixture.Insert("ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO", {{"ID_CONTRATO_CAMBIO_MOVIMENTO", 50},
                                                         {"ID_CONTRATO_CAMBIO", 1},
                                                         {"SEQUENCIAL_CONTA_CORRENTE", 1},
                                                         {"VALOR", 5312.5},
                                                         {"TIPO", "D"}});
  // Conversion divides by the contract's rate, so a rate of 0 has no usable result and the expense
  // in reais has to be left out.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__CONTRATO_CAMBIO SET VALOR_CAMBIO = 0 WHERE ID_CONTRATO_CAMBIO = 4");
  // Account 1 holds reais and account 7 dollars, so contract 4 gets one expense that would need
  // the rate and one that does not.
  for (auto [id, conta, valor] : {std::tuple{51, 1, 1000.0}, std::tuple{52, 7, 80.0}})
    fixture.Insert("ZUMAR_FIN.CONTRATO_CAMBIO_MOVIMENTO", {{"ID_CONTRATO_CAMBIO_MOVIMENTO", id},
                                                           {"ID_CONTRATO_CAMBIO", 4},
                                                           {"SEQUENCIAL_CONTA_CORRENTE", conta},
                                                           {"VALOR", valor},
                                                           {"TIPO", "D"}});
  struct Caso {
    const char* name;
    int id;
    const char* despesas;
  };
  // For contract 1, 5312.5 reais at 5.3125 make 1.000,00, which joins the 350,00 it already had.
  // For contract 4 the 1000 reais are dropped and the 80 dollars stay.
  const Caso casos[] = {
      {"an expense in the contract's currency as it is, one in reais converted", 1, "1.350,00"},
      {"bank movements are not expenses", 2, "420,00"},
      {"a rate of 0 counts only the contract's currency", 4, "80,00"},
  };
  auto* lista = Lista(1);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Celula(lista, c.id, "Despesas"), c.despesas);
  }
}

TEST_F(ListaContratos, TheContractNumberShowsThroughTheMaskOfTheFirstRowsCompany) {
  // Company 2 alone gets the hyphen, so a mask taken from the wrong company shows in the result.
  fixture.Exec(
      "UPDATE ZUMAR_VEN__PARAMETRO_EXPORTACAO SET MASCARA_CONTRATO_CAMBIO = '9999-9999' "
      "WHERE CODIGO_EMPRESA = 2");
  struct Caso {
    const char* name;
    int empresa;
    int id;
    const char* mascara;
    const char* numero;
  };
  // The list appends ";0" to the stored mask. In an edit mask this says that the literals are not
  // part of the data, so the cell shows 2026/0001 while the field holds eight digits.
  const Caso casos[] = {
      {"company 1", 1, 1, "9999/9999;0", "2026/0001"},
      {"company 2", 2, 3, "9999-9999;0", "2026-0003"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    auto* lista = Lista(c.empresa);
    EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_CONTRATO").EditMask, c.mascara);
    EXPECT_EQ(Celula(lista, c.id, "Nro. Contrato"), c.numero);
    EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_CONTRATO").AsString().size(), 8u);
    Free(lista);
  }
}

TEST_F(ListaContratos, NoMaskIsSetForAnEmptyListABlankMaskOrACompanyWithoutParameters) {
  // The showing's own search (the last 30 days of the server clock) finds nothing either.
  fixture.ClockOffset(-3650);
  struct Caso {
    const char* name;
    const char* preparo;
    int empresa;
    TDateTime inicio;
  };
  // The order matters, since the statements add up: the empty list comes first while the masks are
  // still in place, so only the lack of rows can explain its result, and the delete comes last
  // because it removes the rows that the update blanks.
  const Caso casos[] = {
      {"empty list", "", 1, Dia(31, 12)},
      {"blank mask", "UPDATE ZUMAR_VEN__PARAMETRO_EXPORTACAO SET MASCARA_CONTRATO_CAMBIO = NULL", 1,
       Dia(1, 10)},
      {"no export parameters", "DELETE FROM ZUMAR_VEN__PARAMETRO_EXPORTACAO", 1, Dia(1, 10)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    if (*c.preparo != '\0') fixture.Exec(c.preparo);
    auto* lista = Lista(c.empresa, 0, c.inicio, Dia(31, 12));
    EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_CONTRATO").EditMask, "");
    Free(lista);
  }
}

TEST_F(ListaContratos, ASearchFirstListingACompanyWithoutMaskDropsTheMaskOfTheSearchBefore) {
  fixture.Exec(
      "UPDATE ZUMAR_VEN__PARAMETRO_EXPORTACAO SET MASCARA_CONTRATO_CAMBIO = NULL "
      "WHERE CODIGO_EMPRESA = 2");
  // The first search must really set a mask, or the check after the second would pass without
  // proving anything.
  auto* lista = Lista(1);
  EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_CONTRATO").EditMask, "9999/9999;0");
  // Searches again in the same form; a new form would have no earlier mask to drop.
  Pesquisa(lista, 2, 0, Dia(1, 10), Dia(31, 12));
  EXPECT_EQ(lista->MainTable->FieldByName("NUMERO_CONTRATO").EditMask, "");
  EXPECT_EQ(Celula(lista, 3, "Nro. Contrato"), "20260003");
  Free(lista);
}

TEST_F(ListaContratos, AContractStoredWithTheOldSpotCodeIsListedAsSpotAndSavedAsSpot) {
  auto* lista = Lista(1);
  EXPECT_EQ(Celula(lista, 4, "Operação"), "Pronto");
  Vai(lista, 4);
  // The query already delivers P for the old code, so the detail form and the save work with the
  // current one.
  EXPECT_EQ(lista->MainTable->FieldByName("OPERACAO").AsString(), "P");
  NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
    EXPECT_EQ(d.cxDBRadioGroupOPERACAO->ItemIndex(), 0);
    // Saved with no field touched, so the P found in the table below comes from the save itself
    // and not from a choice made in the radio group.
    user::Click(d.B_Grava);
  });
  EXPECT_EQ(Banco("SELECT OPERACAO FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE ID_CONTRATO_CAMBIO = 4"),
            "P");
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
}

TEST_F(ListaContratos, ANewContractTakesTheNextKeySpotAndTheChosenCompany) {
  auto* lista = Lista(2);
  // Read before the dialog opens. The new key has only to lie beyond the highest stored one, hence
  // the comparison with at least this value.
  const double proximo =
      *fixture.Real("SELECT MAX(ID_CONTRATO_CAMBIO) FROM ZUMAR_FIN__CONTRATO_CAMBIO") + 1;
  NoDetalhe(lista, lista->B_Novo, [&](TF_ContratoCambioDetalhe&) {
    // The detail form edits through the list's own query, so the new row can be inspected from
    // here.
    TQuery& q = *lista->MainTable;
    EXPECT_EQ(q.State(), dsInsert);
    EXPECT_GE(q.FieldByName("ID_CONTRATO_CAMBIO").AsFloat(), proximo);
    EXPECT_EQ(q.FieldByName("OPERACAO").AsString(), "P");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 2);
    // Drops the insert, so the form can close without a pending row.
    q.Cancel();
  });
  EXPECT_EQ(usuario.ModalForms(), Textos{"TF_ContratoCambioDetalhe"});
}

TEST_F(ListaContratos, ANewContractUnderAllCompaniesIsRefusedAndLeavesTheListAsItWas) {
  auto* lista = Lista(0);
  // Kept unsorted, so the later comparison covers the order of the rows as well as their presence.
  const std::vector<int> antes = Ids(lista);
  Vai(lista, 2);
  user::Click(lista->B_Novo);
  EXPECT_EQ(usuario.MessageTexts(),
            Textos{"A Empresa precisa ser informada! Por favor escolha uma empresa diferente de "
                   "(00) Todas."});
  EXPECT_EQ(usuario.ModalForms(), Textos{});
  EXPECT_EQ(lista->MainTable->State(), dsBrowse);
  EXPECT_EQ(Ids(lista), antes);
  EXPECT_FALSE(lista->MainTable->UpdatesPending());
}

TEST_F(ListaContratos, DeletingIsRefusedWhileAnythingPointsAtTheContract) {
  struct Caso {
    const char* name;
    int id;
    const char* vinculo;  // SQLite, run before
  };
  // Contract 4 starts without links. Each later case first removes what the case before attached
  // and then adds its own, so that one kind of reference at a time blocks the deletion.
  const Caso casos[] = {
      {"invoice links and expenses", 1, ""},
      {"a payment-order assignment", 4,
       "INSERT INTO ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO (ID_ORDEM_PAGAMENTO_CONTRATO, "
       "ID_ORDEM_PAGAMENTO_ITEM, ID_CONTRATO_CAMBIO, VALOR_VINCULADO) VALUES (90, 2, 4, 10)"},
      {"a payable", 4,
       "DELETE FROM ZUMAR_FIN__ORDEM_PAGAMENTO_CONTRATO WHERE ID_ORDEM_PAGAMENTO_CONTRATO = 90; "
       "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 4 "
       "WHERE SEQUENCIAL_TITULO_PAGAR = (SELECT MIN(SEQUENCIAL_TITULO_PAGAR) FROM "
       "ZUMAR_FIN__TITULO_PAGAR)"},
      {"a bank movement", 4,
       "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = NULL WHERE ID_CONTRATO_CAMBIO = 4; "
       "INSERT INTO ZUMAR_FIN__CONTRATO_CAMBIO_MOVIMENTO (ID_CONTRATO_CAMBIO_MOVIMENTO, "
       "ID_CONTRATO_CAMBIO, VALOR, TIPO) VALUES (90, 4, 10, 'M')"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    if (*c.vinculo != '\0') fixture.Exec(c.vinculo);
    auto* lista = Lista(1);
    Vai(lista, c.id);
    // Leaves just the messages of the deletion to compare. The refusal has to come alone, without
    // the confirming question before it.
    usuario.ClearMessages();
    user::Click(lista->B_Exclui);
    EXPECT_EQ(usuario.MessageTexts(),
              Textos{"Contrato de Câmbio possui movimentos vinculados e não pode ser excluído!"});
    EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE "
                            "ID_CONTRATO_CAMBIO = " +
                            std::to_string(c.id)),
              1.0);
    Free(lista);
  }
}

TEST_F(ListaContratos, AContractWithoutLinksIsDeletedAfterTheQuestion) {
  auto* lista = Lista(1);
  Vai(lista, 4);
  // The answer is queued before the click, because the question is asked while the click is still
  // running.
  usuario.Answer(mrYes);
  user::Click(lista->B_Exclui);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
  EXPECT_EQ(*fixture.Real("SELECT COUNT(*) FROM ZUMAR_FIN__CONTRATO_CAMBIO WHERE "
                          "ID_CONTRATO_CAMBIO = 4"),
            0.0);
  // Read from the same list without a new search, so the deleted row must have left the list as
  // well as the table.
  EXPECT_EQ(Ids(lista), (std::vector<int>{1, 2, 5}));
}

TEST_F(ListaContratos, PrintingListsTheGridTitledWithTheCaption) {
  Textos titulos;
  // The handler receives the report in place of a preview. It is global, so the one it replaces is
  // kept and put back after the click; otherwise later previews would call a lambda whose captured
  // locals are gone.
  const auto anterior = report::SetPreviewHandler([&](report::Report& r) {
    auto* listagem = dynamic_cast<TF_Listagem5*>(&r);
    // A report of another kind is recorded as "?", which fails the comparison instead of
    // dereferencing null.
    titulos.push_back(listagem != nullptr ? listagem->QRLabel1->Caption : "?");
  });
  auto* lista = Lista(1);
  user::Click(lista->B_Print);
  report::SetPreviewHandler(anterior);
  EXPECT_EQ(titulos, Textos{"Listagem Contratos de Câmbio"});
  EXPECT_EQ(lista->cxGridTV, lista->grdContratoCambioDBTV);
}

}  // namespace
}  // namespace zumar
