/*
 * Drives the payable list the way a user does, by showing the form, clicking, typing and choosing,
 * and checks the controls, the grid, the messages and the stored rows. Mostra creates and shows
 * the list, Pesquisa fills in the search panel and presses its button, and Celula draws one cell
 * of a given title. Answers to questions and handlers for modal windows are registered with
 * usuario before the click that needs them, because the click returns only after the window has
 * closed. Tests that need a new form in each round free lista and set it to null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "framework/Erro/U_Erro.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using Textos = std::vector<std::string>;

// The payable list shown as a screen, as the demo user sees it on 17/12/2026.
class Tela : public testing::Titulos {
 protected:
  // Showing the form already runs a search, so callers receive a list filled with the open titles
  // not yet due.
  TF_Titulo_Pagar& Mostra() {
    TF_Titulo_Pagar& l = Cria();
    l.Show();
    return l;
  }
  static Textos Operadores(const TF_Titulo_Pagar& l) {
    Textos itens;
    for (int i = 0; i < l.ComboBox2->Items().Count(); ++i)
      itens.push_back(l.ComboBox2->Items().Strings(i));
    return itens;
  }
  void Pesquisa(TF_Titulo_Pagar& l, int campo, const char* operador, const char* texto) {
    // The field comes first because choosing it refills the operators and selects the first of
    // them; an operator chosen earlier would be lost.
    user::Choose(l.ComboBox1, campo);
    user::Choose(l.ComboBox2, l.ComboBox2->Items().IndexOf(operador));
    user::Retype(l.Word_Search, texto);
    user::Click(l.B_Pesquisa);
  }
  TGridCanvas Celula(TF_Titulo_Pagar& l, int chave, int coluna) {
    // DrawCell paints the current row, so the title must be located first. EXPECT is used because
    // ASSERT cannot return from a function that gives back a value.
    EXPECT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(chave)));
    return l.DBGrid1->DrawCell(coluna);
  }
};

TEST_F(Tela, ShowingSearchesOpenTitlesOfAllCompaniesByTheFirstFieldAndOperator) {
  TF_Titulo_Pagar& l = Mostra();
  EXPECT_EQ(l.Combo_Empresa->Text(), "<Todas>");
  EXPECT_EQ(l.ComboBox1->Text(), "Numero_Titulo");
  EXPECT_EQ(l.ComboBox2->Text(), "Contendo");
  // Title 7 belongs to company 2, so its presence confirms that no company filter applies. Overdue
  // 3, 5, 8 and 14 and settled 2 and 12 stay out.
  EXPECT_EQ(Chaves(l), (std::vector<int>{1, 4, 6, 7, 9, 10, 11, 13}));
  // This origin is what later makes the list refuse to delete titles such as those from entry
  // notes.
  EXPECT_EQ(l.v_origem, "T");
}

TEST_F(Tela, TheReceiptButtonShowsOnlyWhenTheSettingIsExactlyOne) {
  struct Caso {
    const char* valor;
    bool visivel;
  };
  // The values go into the SQL unquoted, so NULL becomes a real null. The 2 shows that being other
  // than zero is not enough.
  const Caso casos[] = {{"1", true}, {"NULL", false}, {"0", false}, {"2", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    fixture.Exec(std::string("UPDATE ZUMAR__CONFIG_ZUMAR SET RECIBO_TITULO_PAGAR = ") + c.valor);
    TF_Titulo_Pagar& l = Mostra();
    EXPECT_EQ(l.B_Recibo->Visible(), c.visivel);
    // The next round needs a form created after the setting has changed, since this one has
    // already decided whether to show its button.
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Tela, CheckingPagForChecksOpenAndOverdueAndUnchecksSettled) {
  TF_Titulo_Pagar& l = Mostra();
  // Settled is checked first so that the next click has something to uncheck.
  user::Toggle(l.CheckBox2);
  user::Toggle(l.CheckBox4);
  EXPECT_TRUE(l.CheckBox1->Checked());
  EXPECT_FALSE(l.CheckBox2->Checked());
  EXPECT_TRUE(l.CheckBox3->Checked());
  EXPECT_TRUE(l.CheckBox4->Checked());
}

TEST_F(Tela, CheckingSettledUnchecksPagFor) {
  TF_Titulo_Pagar& l = Mostra();
  user::Toggle(l.CheckBox4);
  user::Toggle(l.CheckBox2);
  EXPECT_FALSE(l.CheckBox4->Checked());
  EXPECT_TRUE(l.CheckBox2->Checked());
}

TEST_F(Tela, KeyDatesAndValueOfferOnlyComparisons) {
  const Textos comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
  const Textos textos = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
  TF_Titulo_Pagar& l = Mostra();
  for (int campo = 0; campo < l.ComboBox1->Items().Count(); ++campo) {
    SCOPED_TRACE(l.ComboBox1->Items().Strings(campo));
    user::Choose(l.ComboBox1, campo);
    // Field 1 is the key and 6 to 9 are the dates and the value; the remaining fields also offer
    // the three text operators, ahead of the comparisons.
    const bool comparado = campo == 1 || (campo >= 6 && campo <= 9);
    EXPECT_EQ(Operadores(l), comparado ? comparacoes : textos);
    // Each change of field goes back to the first operator, which is "=" for a comparison and
    // "Contendo" for a text.
    EXPECT_EQ(l.ComboBox2->ItemIndex(), 0);
  }
}

TEST_F(Tela, SearchesFromThePanelListTheirTitles) {
  // No search for "abc" depends on the original names: the renamed supplier gives titles 4, 9 and
  // 13.
  fixture.Exec(
      "UPDATE ZUMAR_MAT__FORNECEDOR SET RAZAO_SOCIAL = 'ABC EMBALAGENS' WHERE CODIGO_FORNECEDOR "
      "= 103");
  struct Caso {
    const char* name;
    int campo;
    const char* operador;
    const char* texto;
    std::vector<int> chaves;
  };
  // A comma is the decimal sign, as in "4.275,50". A point is decimal in "4275.50" but separates
  // thousands in "12.300": read as 12.3, that text would list all eight titles, as 100 does, and
  // not just 1 and 9.
  const Caso casos[] = {
      {"value >= 100", 9, ">=", "100", {1, 4, 6, 7, 9, 10, 11, 13}},
      {"value >= 12300", 9, ">=", "12300", {1, 9}},
      {"value as the grid shows it", 9, "=", "4.275,50", {6}},
      {"value with a decimal comma", 9, "=", "4275,5", {6}},
      {"value with a decimal point", 9, "=", "4275.50", {6}},
      {"value with a thousands point", 9, ">=", "12.300", {1, 9}},
      {"supplier starting with abc, upper case", 4, "Iniciado", "abc", {4, 9, 13}},
  };
  TF_Titulo_Pagar& l = Mostra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Pesquisa(l, c.campo, c.operador, c.texto);
    EXPECT_EQ(Chaves(l), c.chaves);
  }
}

TEST_F(Tela, ChangingTheCompanyAfterAGreaterOrEqualSearchKeepsTheSearch) {
  TF_Titulo_Pagar& l = Mostra();
  // With overdue titles included, 3, 8 and 14 join those worth 7000 or more, and title 5 stays out
  // for its value.
  user::Toggle(l.CheckBox3);
  Pesquisa(l, 9, ">=", "7000");
  ASSERT_EQ(Chaves(l), (std::vector<int>{1, 3, 4, 7, 8, 9, 14}));
  // Choosing a company searches again without the button. Company 2 leaves title 7, worth
  // 7.350,00, and company 1 gives back the other six, so operator and text are still in force.
  user::Choose(l.Combo_Empresa, Variant(2));
  EXPECT_EQ(Chaves(l), std::vector<int>{7});
  user::Choose(l.Combo_Empresa, Variant(1));
  EXPECT_EQ(Chaves(l), (std::vector<int>{1, 3, 4, 8, 9, 14}));
  // The repeated search must not read its own ">=" condition as a wrong text and complain.
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Tela, ASearchTextOfTheWrongKindShowsItsMessageAndTheListStaysUsable) {
  TF_Titulo_Pagar& l = Mostra();
  Pesquisa(l, 9, ">=", "cem");
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Informe um número válido para a pesquisa!"});
  // The same form is used again, so the refused text must not leave the query unable to open.
  Pesquisa(l, 9, ">=", "12300");
  EXPECT_EQ(Chaves(l), (std::vector<int>{1, 9}));
}

TEST_F(Tela, EnterMovesThroughTheGridsColumnsAndBackToTheFirst) {
  TF_Titulo_Pagar& l = Mostra();
  user::Focus(l.DBGrid1);
  user::PressKey(VK_RETURN);
  EXPECT_EQ(l.DBGrid1->SelectedIndex(), 1);
  // Starting from the last column, Enter has to wrap round to index 0 and not stop or go past the
  // end.
  l.DBGrid1->SetSelectedIndex(l.DBGrid1->ColumnCount() - 1);
  user::PressKey(VK_RETURN);
  EXPECT_EQ(l.DBGrid1->SelectedIndex(), 0);
}

TEST_F(Tela, EnterOnThePanelMovesToTheNextField) {
  TF_Titulo_Pagar& l = Mostra();
  user::Focus(l.Word_Search);
  user::PressKey(VK_RETURN);
  EXPECT_NE(l.ActiveControl(), l.Word_Search);
}

TEST_F(Tela, OpenTitlesAreRedWhenOverdueAndBlueOtherwiseSettledOnesKeepTheirColours) {
  struct Caso {
    const char* name;
    int chave;
    TColor cor;
  };
  const Caso casos[] = {
      {"open, overdue", 3, clRed},
      {"open, due later", 1, clBlue},
      {"settled", 2, TFont().Color},
  };
  TF_Titulo_Pagar& l = Mostra();
  // Titles 2 and 3 are not in the first list. Without these two boxes and a new search, Celula
  // could not locate them.
  user::Toggle(l.CheckBox2);
  user::Toggle(l.CheckBox3);
  user::Click(l.B_Pesquisa);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Celula(l, c.chave, 3).Font.Color, c.cor);
  }
}

TEST_F(Tela, ThePagForColumnShowsWhetherTheTitleAwaitsTheBanksReturn) {
  // The null RETORNO marks title 4 as sent with no return from the bank yet; title 1 has no such
  // row.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
      "SEQUENCIAL_TITULO_PAGAR, RETORNO, VALOR) VALUES (901, 4, NULL, 12000)");
  struct Caso {
    const char* name;
    int chave;
    const char* figura;
  };
  const Caso casos[] = {{"sent, no return yet", 4, "Image2"}, {"not sent", 1, "Image1"}};
  TF_Titulo_Pagar& l = Mostra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    const TGridCanvas celula = Celula(l, c.chave, 10);
    ASSERT_NE(celula.Picture, nullptr);
    EXPECT_EQ(celula.Picture->Name(), c.figura);
    EXPECT_FALSE(celula.Picture->Picture().Empty());
    EXPECT_EQ(celula.Text, "");  // no 0 or 1 under the picture
  }
  // The two figures must differ in image and in hint, or the column could not tell the two states
  // apart.
  EXPECT_NE(l.Image1->Picture().Data(), l.Image2->Picture().Data());
  EXPECT_NE(l.Image1->Hint(), l.Image2->Hint());
}

TEST_F(Tela, ClickingTheGridPutsThePagForColumnBackToItsWidth) {
  TF_Titulo_Pagar& l = Mostra();
  // The width is set to something other than 40 first, so the click on another cell has to be what
  // restores it.
  l.DBGrid1->Columns(10)->Width = 90;
  user::ClickCell(l.DBGrid1, 0, 2);
  EXPECT_EQ(l.DBGrid1->Columns(10)->Width, 40);
}

// Alter: the detail edits the title, or only shows it when it carries a
// visa or an approval and its company does not allow changing them.
TEST_F(Tela, AlterEditsOrOnlyShowsTheTitle) {
  struct Caso {
    const char* name;
    int chave;
    int altera;  // the company's ALTERA_TITULO_PAGAR
    bool edita;
  };
  // Titles 1 and 4 are held back by an approval and a visa. Title 6 has neither, so it can be
  // edited even though its company forbids changes.
  const Caso casos[] = {
      {"no visa nor approval", 6, 0, true},
      {"approved, company allows", 1, 1, true},
      {"approved, company forbids", 1, 0, false},
      {"visaed, company forbids", 4, 0, false},
  };
  TF_Titulo_Pagar& l = Mostra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec("UPDATE ZUMAR_FIN__PARAMETROS SET ALTERA_TITULO_PAGAR = " +
                 std::to_string(c.altera));
    ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(c.chave)));
    // Both start as the opposite of what is expected, so the test fails if the detail never opens
    // and the handler does not run.
    bool ativa = !c.edita, grava = !c.edita;
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      ativa = F_Titulo_Pagar_Detalhe->AtivaOuDesativa;
      grava = F_Titulo_Pagar_Detalhe->B_Grava->Enabled();
    });
    user::Click(l.B_Altera);
    EXPECT_EQ(ativa, c.edita);
    EXPECT_EQ(grava, c.edita);
  }
}

TEST_F(Tela, AlterReopensTheDetailsAdvanceTotalsForTheRow) {
  struct Caso {
    const char* name;
    int chave;
  };
  const Caso casos[] = {{"edited", 6}, {"only looked at (visaed)", 4}};
  fixture.Exec("UPDATE ZUMAR_FIN__PARAMETROS SET ALTERA_TITULO_PAGAR = 0");
  TF_Titulo_Pagar& l = Mostra();
  TQuery& total = *F_Titulo_Pagar_Detalhe->Q_Total;
  // This query returns the key it was given as its parameter, so the field read below tells which
  // title the totals were opened for.
  total.SQL.SetText("SELECT :CHAVE CHAVE FROM DUAL");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Closed before each click, the query can be active afterwards only if Alter opened it again.
    total.Close();
    ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(c.chave)));
    user::Click(l.B_Altera);
    ASSERT_TRUE(total.Active());
    EXPECT_EQ(total.FieldByName("CHAVE").AsInteger(), c.chave);
  }
}

TEST_F(Tela, AlterRecordsTheTitleInTheAuditLogOnlyAfterItsSave) {
  TF_Titulo_Pagar& l = Mostra();
  ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(6)));
  usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
    // The log is still empty while the detail is open, before the save button is pressed.
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR__LOG_ZUMAR"), "0");
    l.Q_TituloPagar->FieldByName("OBSERVACAO").SetAsString("AJUSTE");
    user::Click(F_Titulo_Pagar_Detalhe->B_Grava);
  });
  user::Click(l.B_Altera);
  EXPECT_EQ(Banco("SELECT OBSERVACAO FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 6"),
            "AJUSTE");
  // Dates are written as day/month/year and values with a decimal comma. An open title has no
  // settlement date, so that place stays empty, and its amount paid reads 0,00.
  EXPECT_EQ(Banco("SELECT FORM || ' ' || ACTION || ' ' || OBSERVACAO FROM ZUMAR__LOG_ZUMAR"),
            "F_Titulo_Pagar ALTERACAO Chave: 6; Emissao: 20/11/2026; Vencimento: 18/02/2027; "
            "Valor: 4.275,50; Baixa: ; Valor Pago: 0,00; Local de cobrança: 1");
  // The text kept for the log must be gone once written, or it could be recorded again with the
  // next title.
  EXPECT_TRUE(l.Log_Zumar.empty());
}

// Showing a title stores nothing the user did not change, so nothing is
// recorded either.
TEST_F(Tela, AlterStoresNothingTheUserDidNotChange) {
  TF_Titulo_Pagar& l = Mostra();
  ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(6)));
  user::Click(l.B_Altera);
  // Banco returns this text when it finds no value, so here it means that the log has no entry.
  EXPECT_EQ(Banco("SELECT ACTION FROM ZUMAR__LOG_ZUMAR"), "<nulo>");
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Tela, NewEnablesTheInstallmentButton) {
  TF_Titulo_Pagar& l = Mostra();
  // The button is disabled beforehand so that New itself has to enable it.
  F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
  bool parcela = false, inserindo = false;
  usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
    parcela = F_Titulo_Pagar_Detalhe->b_parcela->Enabled();
    inserindo = l.Q_TituloPagar->State() == dsInsert;
  });
  user::Click(l.B_Novo);
  EXPECT_TRUE(parcela);
  EXPECT_TRUE(inserindo);
}

TEST_F(Tela, DeleteFromTheShownListRefusesAnEntryNoteTitle) {
  TF_Titulo_Pagar& l = Mostra();
  ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(1)));
  usuario.Answer(mrYes);
  user::Click(l.B_Exclui);
  // The order shows that the user is asked first and that the origin is checked only after a Yes.
  EXPECT_EQ(usuario.MessageTexts(),
            (Textos{"Deseja excluir registro?",
                    "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, "
                    "Contratos, Adiantamentos e Conversão por suas respectivas Telas!"}));
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 1"),
            "1");
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR__LOG_ZUMAR"), "0");
}

// A settled title still holds its payments (and others their cost lines):
// the database refuses the delete, the error window tells the user why in
// the system's words, and every row stays.
TEST_F(Tela, DeletingATitleOtherRowsReferToIsRefusedAndKeepsEveryRow) {
  struct Caso {
    int titulo;
    const char* linhas;  // payments|cost lines
  };
  // The error window as the library installs it, taken down again however the test ends.
  struct JanelaDeErro {
    JanelaDeErro() {
      F_Erro = Create<TF_Erro>(&Application());
      Application().OnException = [](TObject* s, const std::exception& e) {
        F_Erro->Translate(s, e);
      };
    }
    ~JanelaDeErro() {
      // The handler is removed before F_Erro is cleared, because it calls through that pointer.
      Application().OnException = nullptr;
      F_Erro = nullptr;
    }
  } janela;
  std::string mostrado;
  // The second text counts what refers to the title: "2|0" is two payments and no cost line. Title
  // 5, with "0|1", shows that one cost line alone is enough to refuse the delete.
  for (const Caso& c : {Caso{12, "2|0"}, Caso{3, "2|1"}, Caso{5, "0|1"}}) {
    SCOPED_TRACE(c.titulo);
    usuario.ClearMessages();
    mostrado.clear();
    // The text is copied while the window is open, since it is a modal window that closes before
    // the click returns.
    usuario.OnModal("TF_Erro", [&](TCustomForm&) { mostrado = F_Erro->Memo1->Text(); });
    TF_Titulo_Pagar& l = Mostra();
    // Title 12 is settled and 3 and 5 are overdue, so the first search does not list them; opening
    // by key does.
    Abre(c.titulo);
    ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(c.titulo)));
    usuario.Answer(mrYes);
    user::Click(l.B_Exclui);
    // The question is the only message, so the refusal reaches the user through the error window
    // and not as a message box.
    EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
    EXPECT_EQ(mostrado, "Registro relacionado a outros cadastros. Operação não permitida.");
    const std::string onde = " WHERE SEQUENCIAL_TITULO_PAGAR = " + std::to_string(c.titulo);
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR" + onde), "1");
    EXPECT_EQ(Banco("SELECT (SELECT COUNT(*) FROM ZUMAR_FIN__PAGAMENTO_TITULO" + onde +
                    ") || '|' || (SELECT COUNT(*) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR" + onde + ")"),
              c.linhas);
    // A delete the database refused must not be recorded as done.
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR__LOG_ZUMAR"), "0");
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Tela, DeleteRecordsTheTitleInTheAuditLogAfterItIsGone) {
  // The user removed the title's cost line first: nothing refers to it.
  fixture.Exec("DELETE FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 7");
  TF_Titulo_Pagar& l = Mostra();
  ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(7)));
  usuario.Answer(mrYes);
  user::Click(l.B_Exclui);
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 7"),
            "0");
  // The entry still has the number, dates and value of a row that no longer exists, so they must
  // be collected before the delete. The count above and this text together show a finished delete
  // and its record.
  EXPECT_EQ(Banco("SELECT ACTION || ' ' || OBSERVACAO FROM ZUMAR__LOG_ZUMAR"),
            "EXCLUSAO Número: CT-4471; Emissao: 01/12/2026; Vencimento: 21/12/2026; "
            "Valor: 7.350,00; Baixa: ; Valor Pago: 0,00");
}

}  // namespace
}  // namespace zumar
