/*
 * Plays the discount-payables tab of an exchange contract's detail against the demo database,
 * calling the form's handlers or clicking its buttons and reading the outcome back. A test passes
 * a step to NaAba, which opens the list, goes to the contract, opens its detail on the tab, runs
 * the step and cancels the contract's edit. Effects are checked in two places: the tab's query,
 * for what the user sees, and the database through Banco, for what was stored. Dialogs are
 * prepared first: an answer or a modal handler is registered before the handler that shows it is
 * called, since that call returns only after the dialog has been dealt with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/contracts/tests/Contratos.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

using testing::Contratos;

class TitulosPagar : public Contratos {
 protected:
  // The tab's cases start from the automatic payable alone: the demo's other
  // discount payables of contract 2 are left out.
  TitulosPagar() {
    fixture.Exec(
        "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = NULL WHERE "
        "SEQUENCIAL_TITULO_PAGAR IN (10, 11)");
  }
  // Contract 2 (ACC, automatic payable 6) open on the tab, one step played in it.
  void NaAba(const std::function<void(TF_ContratoCambioDetalhe&)>& passo, int contrato = 2) {
    // The list is opened again at each call, so rows changed with fixture.Exec beforehand are
    // already in place when the detail reads them. An ASSERT failing inside the step leaves only
    // the step, and the edit is still cancelled below.
    auto* lista = Lista(1);
    Vai(lista, contrato);
    NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
      user::SelectPage(d.PageControl1, d.TabTitulosPagarDesagio);
      passo(d);
      // Drops the contract's own pending edit. Payables the step stored or linked are not undone
      // by this: ANewPayableIsStoredLinkedAndLocated reads its row after this point.
      d.MainTable->Cancel();
    });
  }
  // Walks the tab's own query, so the current row moves. A caller that needs a certain row
  // afterwards must go to it again with First or Locate. The order of the result is the order on
  // screen, automatic payable first.
  static std::vector<int> Chaves(TF_ContratoCambioDetalhe& d) {
    std::vector<int> chaves;
    TQuery& q = *d.Q_TitulosPagarDesagio;
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.FieldByName("CHAVE").AsInteger());
    return chaves;
  }
  // Calls the handler directly instead of clicking, so the button's enabled state plays no part
  // and the EAbort of a refusal reaches the test.
  static void Liga(TF_ContratoCambioDetalhe& d, const std::string& chave) {
    d.edtTitulosPagarDesagio->SetText(chave);
    d.btnTitulosPagarDesagioAdicionarTituloClick(nullptr);
  }
  // Reads the stored link, not the tab's query, so it tells whether a change reached the database.
  // A payable with no contract gives "<nulo>".
  std::string Vinculo(int chave) {
    return Banco(
        "SELECT ID_CONTRATO_CAMBIO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
        "SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(chave));
  }
};

TEST_F(TitulosPagar, TheAutomaticPayableComesFirstInTheLegendColourAndCannotBeChecked) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    EXPECT_EQ(Chaves(d), std::vector<int>{6});
    TQuery& q = *d.Q_TitulosPagarDesagio;
    q.First();
    EXPECT_EQ(q.FieldByName("AUTOMATICO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    // Selecting all passes over the automatic payable without a message. Checking the row by hand,
    // below, is refused aloud and the field falls back to 0.
    d.b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(d.ContaTitulosSelecionados(), 0);
    q.Edit();
    q.FieldByName("SELECAO").SetAsInteger(1);
    q.Post();
    EXPECT_EQ(q.FieldByName("SELECAO").AsInteger(), 0);
    EXPECT_EQ(usuario.MessageTexts(),
              std::vector<std::string>{"Não é permitido selecionar um Título criado "
                                       "automaticamente para Contratos ACC e ACE!"});
    // Messages accumulate and the whole list is compared, so the first refusal must be cleared
    // before the second is checked.
    usuario.ClearMessages();
    d.btnTitulosPagarDesagioExcluirClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts(),
              std::vector<std::string>{"Não é permitido excluir um Título criado "
                                       "automaticamente para Contratos ACC e ACE!"});
    EXPECT_EQ(Vinculo(6), "2");
  });
}

TEST_F(TitulosPagar, OnlyAnOpenUnlinkedPayableOfTheContractsCompanyIsAvailable) {
  struct Caso {
    const char* chave;
    bool disponivel;
  };
  // Blanks around a key are accepted, while an empty text or one with a stray letter simply gives
  // false: an exception would fail the test.
  const Caso casos[] = {{"3", true},  {" 3 ", true}, {"2", false},  // settled
                        {"7", false},                               // company 2
                        {"6", false},                               // linked
                        {"", false},  {"3x", false}, {"99", false}};
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.chave);
      EXPECT_EQ(d.TituloPagarDisponivel(c.chave), c.disponivel);
    }
  });
}

TEST_F(TitulosPagar, LinkingRefusesOtherOriginsLinkedAndMissingPayables) {
  // Payable 4 is given to contract 3, not 2, so the message must take its contract number from the
  // payable's row.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 3 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 4");
  struct Caso {
    const char* chave;
    const char* mensagem;
  };
  // A settled payable (2) and one of another company (7) get the same message as a missing one.
  // Only a wrong origin and an existing link are told apart.
  const Caso casos[] = {
      {"1",
       "Não é permitdo incluir Títulos a Pagar que tenham Origem diferente de \"Outras "
       "Despesas\"!"},
      {"4", "Título já vinculado ao Contrato de Câmbio 3 !"},
      {"2", "Título inexistente ou título já foi baixado !"},
      {"7", "Título inexistente ou título já foi baixado !"},
  };
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.chave);
      usuario.ClearMessages();
      EXPECT_THROW(Liga(d, c.chave), EAbort);
      EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.mensagem});
    }
    EXPECT_EQ(Chaves(d), std::vector<int>{6});
  });
}

TEST_F(TitulosPagar, ALinkedPayableIsListedAndUnlinkedOnlyWhenChecked) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    Liga(d, "3");
    EXPECT_EQ(Vinculo(3), "2");
    EXPECT_EQ(Chaves(d), (std::vector<int>{6, 3}));
    EXPECT_EQ(d.Q_TitulosPagarDesagio->FieldByName("CHAVE").AsInteger(), 3);

    d.btnTitulosPagarDesagioExcluirTituloClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts(),
              std::vector<std::string>{"Para realizar a exclusão é necessário que ao menos um "
                                       "título esteja selecionado!"});
    usuario.ClearMessages();
    // Inverting checks payable 3 but leaves the automatic one unchecked, so the count is 1 and the
    // question below comes in the singular.
    d.b_InverterSelecaoClick(nullptr);
    EXPECT_EQ(d.ContaTitulosSelecionados(), 1);
    usuario.Answer(mrYes);
    d.btnTitulosPagarDesagioExcluirTituloClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts(),
              std::vector<std::string>{"Confirma exclusão do titulo selecionado do Contrato "
                                       "de Câmbio?"});
    EXPECT_EQ(Vinculo(3), "<nulo>");
    EXPECT_EQ(Chaves(d), std::vector<int>{6});
  });
}

TEST_F(TitulosPagar, UnlinkingSeveralAsksInThePlural) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2 WHERE "
      "SEQUENCIAL_TITULO_PAGAR IN (3, 5)");
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    // Three payables are listed, 6, 3 and 5, but the automatic one is never checked, so the count
    // is 2.
    d.b_SelecionarTodosClick(nullptr);
    EXPECT_EQ(d.ContaTitulosSelecionados(), 2);
    d.b_DesmarcarTodosClick(nullptr);
    EXPECT_EQ(d.ContaTitulosSelecionados(), 0);
    d.b_InverterSelecaoClick(nullptr);
    usuario.Answer(mrNo);
    d.btnTitulosPagarDesagioExcluirTituloClick(nullptr);
    EXPECT_EQ(usuario.MessageTexts(),
              std::vector<std::string>{"Confirma exclusão dos titulos selecionados do "
                                       "Contrato de Câmbio?"});
    EXPECT_EQ(Vinculo(3), "2");
  });
}

TEST_F(TitulosPagar, TheLeftDeleteOnlyRemovesTheRowFromTheTabsList) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 3");
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    // The handler works on the current row, and on the automatic payable it would refuse without
    // asking, so the cursor must be on 3 first.
    ASSERT_TRUE(d.Q_TitulosPagarDesagio->Locate("CHAVE", Variant(3)));
    usuario.Answer(mrYes);
    d.btnTitulosPagarDesagioExcluirClick(nullptr);
    EXPECT_EQ(Vinculo(3), "2");
    EXPECT_EQ(Chaves(d), (std::vector<int>{6, 3}));
  });
}

TEST_F(TitulosPagar, NewPayablesAreNumberedAfterTheContractsOwnNumbers) {
  struct Caso {
    const char* name;
    std::vector<const char*> numeros;
    const char* proximo;
  };
  // The suffix is compared as a number: as text, "9" sorts after "10" and the third case would
  // propose 10 again. Numbers without the contract's prefix or with a non-numeric suffix do not
  // count, so the last case goes from 3 to 4.
  const Caso casos[] = {
      {"none", {}, "20260002-1"},
      {"after 9 comes 10", {"20260002-9"}, "20260002-10"},
      {"after 10 comes 11", {"20260002-9", "20260002-10"}, "20260002-11"},
      {"other numbers ignored", {"CT-4410", "20260002-X", "20260002-3"}, "20260002-4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Frees the payables linked by the previous case, whose numbers would otherwise still count.
    // Only keys 1 to 5 are freed and filled, so a case can hold at most five numbers.
    fixture.Exec(
        "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = NULL WHERE "
        "SEQUENCIAL_TITULO_PAGAR BETWEEN 1 AND 5");
    int chave = 1;
    for (const char* numero : c.numeros)
      fixture.Exec("UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2, NUMERO_TITULO = '" +
                   std::string(numero) +
                   "' WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(chave++));
    NaAba(
        [&](TF_ContratoCambioDetalhe& d) { EXPECT_EQ(d.ProximoNumeroTituloDesagio(), c.proximo); });
    Application().Reset();
  }
}

TEST_F(TitulosPagar, ANewPayableIsStoredLinkedAndLocated) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      TF_Titulo_Pagar_Detalhe& t = *F_Titulo_Pagar_Detalhe;
      // The showing recomputes the field states: a new title may choose its
      // supplier, whatever the opener locked before showing it.
      EXPECT_TRUE(t.DBEdit2->Enabled());
      EXPECT_FALSE(t.b_parcela->Visible());
      user::Click(t.B_Grava);
    });
    d.btnTitulosPagarDesagioAdicionarClick(nullptr);
    EXPECT_EQ(F_Titulo_Pagar, nullptr);
    EXPECT_EQ(d.Q_TitulosPagarDesagio->FieldByName("NUMERO_TITULO").AsString(), "20260002-1");
  });
  // In SQL a null in the concatenation makes the whole result null, so this one comparison also
  // proves that none of the four columns was left empty.
  EXPECT_EQ(Banco("SELECT ORIGEM || '|' || CODIGO_FORNECEDOR || '|' || ID_CONTRATO_CAMBIO || '|' "
                  "|| SEQUENCIAL_ESPECIE_TITULO FROM ZUMAR_FIN__TITULO_PAGAR WHERE NUMERO_TITULO = "
                  "'20260002-1'"),
            "T|101|2|7");
}

// The cost lines store a new payable by themselves, outside the detail's
// save: its number is still taken with the contract read and locked in the
// transaction that stores it, and a failing save leaves nothing behind.
TEST_F(TitulosPagar, ANewPayableStoredByItsCostLinesIsNumberedInsideItsOwnSave) {
  struct Caso {
    const char* name;
    bool falha;
  };
  // The refused case must stay last: its trigger is not dropped, and would make a later insert
  // fail too.
  for (const Caso& c : {Caso{"stored", false}, Caso{"refused by the database", true}}) {
    SCOPED_TRACE(c.name);
    const int antes = std::stoi(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR"));
    if (c.falha)
      fixture.Exec(
          "CREATE TRIGGER RECUSA_TITULO BEFORE INSERT ON ZUMAR_FIN__TITULO_PAGAR "
          "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    NaAba([&](TF_ContratoCambioDetalhe& d) {
      usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
        TF_Titulo_Pagar_Detalhe& t = *F_Titulo_Pagar_Detalhe;
        TDatabase& database = t.MainTable->Database();
        int leituras = 0, foraDaTransacao = 0;
        // Counts each statement that mentions CONTRATO_CAMBIO, which includes those naming only
        // the ID_CONTRATO_CAMBIO column, and notes those run with no transaction open.
        database.OnTrace = [&](const TTraceEntry& e) {
          if (e.sql.find("CONTRATO_CAMBIO") == std::string::npos) return;
          ++leituras;
          if (!database.InTransaction()) ++foraDaTransacao;
        };
        if (c.falha)
          EXPECT_ANY_THROW(t.Gravar(*t.MainTable));
        else
          t.Gravar(*t.MainTable);
        // The trace holds references to the two counters, so it must be detached before they go
        // out of scope.
        database.OnTrace = nullptr;
        // Without at least one statement seen, a count of zero outside the transaction would prove
        // nothing.
        EXPECT_GT(leituras, 0);
        EXPECT_EQ(foraDaTransacao, 0);
        EXPECT_FALSE(database.InTransaction());
        // After the refusal the new payable is still pending in the form. Both the open edit and
        // the cached changes are dropped so that closing does not meet them.
        t.MainTable->Cancel();
        t.MainTable->CancelUpdates();
      });
      d.btnTitulosPagarDesagioAdicionarClick(nullptr);
    });
    EXPECT_EQ(std::stoi(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR")),
              antes + (c.falha ? 0 : 1));
    Application().Reset();
  }
}

TEST_F(TitulosPagar, TheAutomaticPayableOpensReadOnly) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    // The expectations inside the modal handler run only if the form is shown; this flag makes the
    // test fail when it is not.
    bool mostrado = false;
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      TF_Titulo_Pagar_Detalhe& t = *F_Titulo_Pagar_Detalhe;
      mostrado = true;
      EXPECT_FALSE(t.B_Grava->Visible());
      EXPECT_FALSE(t.AtivaOuDesativa);
      EXPECT_EQ(t.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 6);
    });
    d.btnTitulosPagarDesagioAlterarClick(nullptr);
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(F_Titulo_Pagar, nullptr);
  });
}

TEST_F(TitulosPagar, WithoutRightsNewIsRefusedAndChangesOpenReadOnly) {
  fixture.Rights("ZUMAR", 1, 1, 0);
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 2 WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 3");
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    EXPECT_THROW(d.btnTitulosPagarDesagioAdicionarClick(nullptr), EAbort);
    EXPECT_THROW(Liga(d, "5"), EAbort);
    EXPECT_EQ(Vinculo(5), "<nulo>");
    // The automatic payable opens read-only even with full rights, so an ordinary one must be
    // current for the missing rights to be what hides the save button.
    ASSERT_TRUE(d.Q_TitulosPagarDesagio->Locate("CHAVE", Variant(3)));
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      EXPECT_FALSE(F_Titulo_Pagar_Detalhe->B_Grava->Visible());
    });
    d.btnTitulosPagarDesagioAlterarClick(nullptr);
  });
}

}  // namespace
}  // namespace zumar

namespace zumar {
namespace {

using testing::Contratos;

// Drives the search with real clicks, so here the enabled state of the buttons matters. Unlike the
// fixture above, it leaves the demo's other payables of contract 2 linked.
class PesquisaTituloPagar : public Contratos {
 protected:
  void NaAba(const std::function<void(TF_ContratoCambioDetalhe&)>& passo) {
    auto* lista = Lista(1);
    Vai(lista, 2);
    NoDetalhe(lista, lista->B_Altera, [&](TF_ContratoCambioDetalhe& d) {
      user::SelectPage(d.PageControl1, d.TabTitulosPagarDesagio);
      passo(d);
      d.MainTable->Cancel();
    });
  }
  // The keys the search offers; then the row of this key is chosen (0: cancelled).
  void Escolhe(std::vector<int>& oferecidos, int chave) {
    // This only registers the handler; the search opens at the later click. The key is therefore
    // copied, while the caller's vector is held by reference and must outlive that click.
    usuario.OnModal("TF_PesquisaGlobal5", [&oferecidos, chave](TCustomForm&) {
      TQuery& q = F_PesquisaGlobal5->Query;
      for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.FieldByName("Chave").AsInteger());
      if (chave == 0) return user::Click(F_PesquisaGlobal5->B_Cancela);
      ASSERT_TRUE(q.Locate("Chave", Variant(chave)));
      user::Click(F_PesquisaGlobal5->B_OK);
    });
  }
  std::string Vinculo(int chave) {
    return Banco(
        "SELECT ID_CONTRATO_CAMBIO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
        "SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(chave));
  }
};

TEST_F(PesquisaTituloPagar, AKeyChosenInTheSearchIsLinkedByAdiciona) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    std::vector<int> oferecidos;
    Escolhe(oferecidos, 3);
    user::Click(d.btnPesqTitulosPagarDesagio);
    // Open, unlinked, other-expense payables of company 1 not only visaed (4 is).
    EXPECT_EQ(oferecidos, (std::vector<int>{3, 5}));
    EXPECT_EQ(d.edtTitulosPagarDesagio->Text(), "3");
    ASSERT_TRUE(d.btnTitulosPagarDesagioAdicionarTitulo->Enabled());
    user::Click(d.btnTitulosPagarDesagioAdicionarTitulo);
    EXPECT_EQ(Vinculo(3), "2");
    EXPECT_TRUE(d.Q_TitulosPagarDesagio->Locate("CHAVE", Variant(3)));
  });
}

TEST_F(PesquisaTituloPagar, ACancelledSearchClearsTheKeyAndKeepsAdicionaDisabled) {
  NaAba([&](TF_ContratoCambioDetalhe& d) {
    // A key is put in beforehand so that the empty box after the cancel shows a clearing, not a
    // box that was never filled.
    d.edtTitulosPagarDesagio->SetText("3");
    std::vector<int> oferecidos;
    Escolhe(oferecidos, 0);
    user::Click(d.btnPesqTitulosPagarDesagio);
    EXPECT_EQ(d.edtTitulosPagarDesagio->Text(), "");
    EXPECT_FALSE(d.btnTitulosPagarDesagioAdicionarTitulo->Enabled());
    EXPECT_EQ(Vinculo(3), "<nulo>");
  });
}

}  // namespace
}  // namespace zumar
