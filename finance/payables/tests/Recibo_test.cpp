/*
 * Drives the receipt button of the payables list as a user would and compares the text of the
 * prepared report, or the message shown instead, with what each layout should give. A test sets
 * the configured layout, opens the list, marks titles by key, queues handlers for the modal forms
 * and clicks the button; the click runs those handlers, so they must be queued first. The fixture
 * shares the current list in lista and the offered payment date in data between its helpers.
 * Expected counts follow from the number of copies a layout prints. Later tests change the clock,
 * the database connection and, through a second process, the stored selection.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Preview/U_Preview.h"
#include "framework/U_ZUMAR.h"
#include "platform/report/Aliases.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/tests/PdfTexto.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Grids.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

using Textos = std::vector<std::string>;

// Steps one byte past each match, so overlapping matches count too, and a short amount is also
// found inside a longer one: "3.000,00" is counted in "13.000,00". An empty trecho would match at
// every position, size + 1 times.
int Conta(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (auto p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// The text with each run of blanks as one blank: what a reader sees of how
// far apart the page puts two texts.
std::string Uma(const std::string& texto) {
  // Only the space character is folded. Line breaks and form feeds stay, so the result can still
  // be split by Paginas or matched at a line's end.
  std::string junto;
  for (char c : texto)
    if (c != ' ' || junto.empty() || junto.back() != ' ') junto += c;
  return junto;
}

// The printed pages that hold anything.
std::vector<std::string> Paginas(const std::string& texto) {
  std::vector<std::string> paginas;
  for (std::size_t inicio = 0, fim; inicio < texto.size(); inicio = fim + 1) {
    // A form feed closes a page. Text after the last one counts as a page too, with fim clamped to
    // the end so that inicio then passes it and the loop stops.
    fim = texto.find('\f', inicio);
    if (fim == std::string::npos) fim = texto.size();
    // For a blank page the search finds the form feed at fim itself, or npos at the end of the
    // text; neither is less than fim, so the page is dropped.
    if (texto.find_first_not_of(" \n", inicio) < fim)
      paginas.push_back(texto.substr(inicio, fim - inicio));
  }
  return paginas;
}

// The receipt button of the shown list, on the titles the user marks.
class Recibo : public testing::Titulos {
 protected:
  // Memory storage serves the tests that stay in one process. ReciboEmArquivo passes TempFile
  // because a second process has to open the same database.
  explicit Recibo(erp::Fixture::Storage storage = erp::Fixture::Storage::Memory)
      : Titulos(storage) {}
  // The shown list of every title, open, overdue and settled.
  TF_Titulo_Pagar& Mostra() {
    // Both check boxes are clicked before the search, since the search is what applies them to the
    // list.
    TF_Titulo_Pagar& l = Cria();
    l.Show();
    user::Click(l.CheckBox2);
    user::Click(l.CheckBox3);
    user::Click(l.B_Pesquisa);
    return l;
  }
  // Finds the title by its key and counts rows on the way, because the grid marks by row position,
  // not by key. The position therefore holds only for the order the query has at this moment. It
  // is a toggle, so naming a title twice would not leave it marked twice.
  void Marca(TF_Titulo_Pagar& l, int chave) {
    TQuery& q = *l.Q_TituloPagar;
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha)
      if (q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger() == chave) break;
    // A key outside the list leaves the query at its end. The assertion then fails and leaves this
    // helper only; the calling test goes on.
    ASSERT_FALSE(q.Eof());
    user::ToggleRowMark(l.DBGrid1, linha);
  }
  void Layout(const std::string& nome) {
    // Goes through the fixture's own handle with its double-underscore table names. LayoutOracle
    // is the counterpart that follows the list's current connection.
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET IMPRIME_RECIBO_PAGAR = '" + nome + "'");
  }
  // The receipt of the marked titles, the payment date taken as offered.
  std::string ImprimeNaData(TF_Titulo_Pagar& l) {
    // Queued before Imprime queues the preview handler, matching the order in which the click
    // opens the two forms. The date is copied before OK so that a test can check what was offered.
    usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
      data = F_Titulo_Pagar_DataPagamento->data_pagamento->Text();
      user::Click(F_Titulo_Pagar_DataPagamento->B_OK);
    });
    return Imprime(l);
  }
  std::string data;  // the payment date the dialog offered
  // A statement in the ERP's dialect on the list's database, whichever engine.
  static void Executa(const std::string& sql) {
    // TQuery runs on kDataBase, the connection the list itself uses. When a test points that
    // connection at another engine, these statements go there as well, which fixture.Exec would
    // not do.
    TQuery q(kDataBase);
    q.SQL.SetText(sql);
    q.ExecSQL();
  }
  // Title 5 (5,000.00 with a fine of 100.00 and 1.65 a day late since 01/12)
  // paid 5,126.40 in cash on 17/12, which settles it.
  static void PagaTitulo5() {
    // The amount is exact for that day: 01/12 to 17/12 is 16 days, 16 x 1.65 = 26.40, and 5,000.00
    // + 100.00 + 26.40 = 5,126.40. A receipt computed from the charges and one computed from the
    // payment thus agree.
    Executa(
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
        "SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO, VALOR, VALOR_LIQUIDO, CODIGO_TIPO_PAGAMENTO) "
        "VALUES (60, 5, TO_DATE('17/12/2026', 'DD/MM/YYYY'), 5126.40, 5126.40, 1)");
    Executa(
        "UPDATE ZUMAR_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('17/12/2026', 'DD/MM/YYYY'), "
        "VALOR_PAGO = 5126.40 WHERE SEQUENCIAL_TITULO_PAGAR = 5");
  }
  // A payment of title `chave` on a day, in the title's currency.
  static void Paga(int pagamento, int chave, const char* dia, double valor) {
    // std::to_string writes a double with six decimals, so 1000 goes in as 1000.000000. Each
    // caller picks a payment number that its own test has not used yet.
    Executa(
        "INSERT INTO ZUMAR_FIN.PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
        "SEQUENCIAL_TITULO_PAGAR, DATA_PAGAMENTO, VALOR, VALOR_LIQUIDO, "
        "CODIGO_TIPO_PAGAMENTO) VALUES (" +
        std::to_string(pagamento) + ", " + std::to_string(chave) + ", TO_DATE('" + dia +
        "', 'DD/MM/YYYY'), " + std::to_string(valor) + ", " + std::to_string(valor) + ", 1)");
  }
  // Client 101, numbered like supplier 101 but another party, is title 5's
  // payee.
  static void Titulo5DoCliente101() {
    Executa(
        "INSERT INTO ZUMAR_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF, TIPO_PESSOA, "
        "CGC, ENDERECO, NUMERO) VALUES (101, 'CLIENTE CENTO E UM LTDA', 'PEMBORAL', 'MT', 'J', "
        "'33444555000181', 'RUA DOS CLIENTES', '101')");
    // The supplier is cleared in the same statement that sets the client, so the title has exactly
    // one payee.
    Executa(
        "UPDATE ZUMAR_FIN.TITULO_PAGAR SET CODIGO_CLIENTE = 101, CODIGO_FORNECEDOR = NULL "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 5");
  }
  // Title 5 paid 5,126.40 and settled on 16/12.
  static void LiquidaTitulo5Em16() {
    // Pays 5,126.40 although the charges up to 16/12 come to only 5,124.75. The gap of 1.65 lets a
    // test tell a net computed from the charges from the amount paid. The payment number is 60, as
    // in PagaTitulo5, so a test uses one of the two.
    Paga(60, 5, "16/12/2026", 5126.40);
    Executa(
        "UPDATE ZUMAR_FIN.TITULO_PAGAR SET DATA_BAIXA = TO_DATE('16/12/2026', 'DD/MM/YYYY'), "
        "VALOR_PAGO = 5126.40 WHERE SEQUENCIAL_TITULO_PAGAR = 5");
  }
  static void LayoutOracle(const std::string& nome) {
    // Same setting as Layout, written in the ERP's dialect so that it reaches whichever engine the
    // list is connected to.
    Executa("UPDATE ZUMAR.CONFIG_ZUMAR SET IMPRIME_RECIBO_PAGAR = '" + nome + "'");
  }
  // A fresh shown list with these titles marked.
  TF_Titulo_Pagar& Marcados(std::initializer_list<int> chaves) {
    // The former list goes first, and its pointer is cleared so that a failure in Mostra cannot
    // lead to a second Free. References returned by an earlier call are dead from here on.
    if (lista != nullptr) Free(lista);
    lista = nullptr;
    TF_Titulo_Pagar& l = Mostra();
    for (int chave : chaves) Marca(l, chave);
    return l;
  }
  // Every receipt whose queries depend on the engine, on the same selections;
  // `dia` moves the engine's clock.
  std::string ReceiptsOfTheEngine(const std::function<void(TDateTime)>& dia) {
    // The steps build on each other and their order is part of the expected text. Title 4 is still
    // unpaid when it is first marked beside title 3, and title 5 still has its supplier until
    // Titulo5DoCliente101 runs near the end. The same payment numbers are inserted on each run, so
    // each run needs a database of its own.
    PagaTitulo5();
    std::string textos;
    LayoutOracle("LAYOUT_A");
    textos += Imprime(Marcados({3, 5, 6}));
    // Title 5, settled on 17/12, reprinted a month later reads the same.
    dia(testing::Dia(15, 1, 2027));
    const std::string depois = Imprime(Marcados({5}));
    // The clock goes back to 17/12 before the comparison, which also leaves it there for the
    // receipts that follow.
    dia(testing::Dia(17, 12));
    EXPECT_EQ(depois, Imprime(Marcados({5})));
    textos += depois;
    for (const char* layout : {"LAYOUT_C", "LAYOUT_D"}) {
      // Layouts C and D ask for a payment date, so they go through ImprimeNaData; the others open
      // the preview directly.
      LayoutOracle(layout);
      textos += ImprimeNaData(Marcados({2, 3, 12}));
    }
    LayoutOracle("LAYOUT_B");
    textos += Imprime(Marcados({1, 12}));
    textos += Imprime(Marcados({3, 4}));
    LayoutOracle("LAYOUT_F");
    textos += Imprime(Marcados({1, 12}));
    textos += Imprime(Marcados({12}));
    LayoutOracle("LAYOUT_E");
    textos += Imprime(Marcados({1, 12}));
    // Another company, a dollar title and a client numbered like a supplier.
    Paga(61, 7, "15/12/2026", 1000);
    Paga(63, 4, "16/12/2026", 1000);
    Paga(64, 8, "16/12/2026", 2000);
    LayoutOracle("LAYOUT_B");
    textos += Imprime(Marcados({7, 3}));
    textos += Imprime(Marcados({4, 8}));
    LayoutOracle("LAYOUT_A");
    textos += Imprime(Marcados({4}));
    Titulo5DoCliente101();
    LayoutOracle("LAYOUT_B");
    textos += Imprime(Marcados({5, 12}));
    // The list is closed while its engine is still connected, because the caller may switch the
    // connection right after this returns.
    Free(lista);
    lista = nullptr;
    return textos;
  }
  // The receipt's text as the preview shows it.
  std::string Imprime(TF_Titulo_Pagar& l) {
    std::string texto;
    // Takes the report the preview holds, renders it to PDF and reads the text back, so tests see
    // what would be printed and not field values. The handler writes into a local by reference,
    // which is sound because the click below runs it before this method returns. When no preview
    // opens, the result is an empty string.
    usuario.OnModal("TF_Preview", [&](TCustomForm& f) {
      auto& preview = dynamic_cast<TF_Preview&>(f);
      texto = report::testing::PdfToText(
          report::RenderPdfBytes(preview.ppViewer1->GetReport()->Prepare()));
    });
    user::Click(l.B_Recibo);
    return texto;
  }
};

// The match is exact, including case: "layout_b" is an unknown name and falls back to A, just as
// null does.
TEST_F(Recibo, TheConfiguredNameChoosesTheLayoutAnyOtherGivesA) {
  struct Caso {
    const char* name;
    Variant configuracao;
    const char* layout;
  };
  const Caso casos[] = {
      {"null", Variant(), "LAYOUT_A"},
      {"A", Variant("LAYOUT_A"), "LAYOUT_A"},
      {"unknown", Variant("LAYOUT_Z"), "LAYOUT_A"},
      {"lower case", Variant("layout_b"), "LAYOUT_A"},
      {"B", Variant("LAYOUT_B"), "LAYOUT_B"},
      {"C", Variant("LAYOUT_C"), "LAYOUT_C"},
      {"D", Variant("LAYOUT_D"), "LAYOUT_D"},
      {"E", Variant("LAYOUT_E"), "LAYOUT_E"},
      {"F", Variant("LAYOUT_F"), "LAYOUT_F"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(TF_Titulo_Pagar::LayoutRecibo(c.configuracao), c.layout);
  }
}

TEST_F(Recibo, WithoutASelectionTheUserIsToldToSelect) {
  TF_Titulo_Pagar& l = Mostra();
  user::Click(l.B_Recibo);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"ATENÇÃO: É necessário selecionar o(s) Título(s) !"});
  // Neither the date dialog nor the preview may open before a title is marked.
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, AnEmptyListStopsSilently) {
  TF_Titulo_Pagar& l = Mostra();
  // A search term that matches no title empties the list. This differs from a filled list with
  // nothing marked, where the user gets a message.
  user::Retype(l.Word_Search, "NENHUM");
  user::Click(l.B_Pesquisa);
  ASSERT_TRUE(l.Q_TituloPagar->IsEmpty());
  user::Click(l.B_Recibo);
  EXPECT_TRUE(usuario.Messages().empty());
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, LayoutAPrintsOneReceiptPerSelectedTitleWithItsAmountInWords) {
  // With the setting null the button must fall back to layout A, so this test covers the default
  // together with the layout.
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET IMPRIME_RECIBO_PAGAR = NULL");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 4);
  Marca(l, 6);
  const std::string texto = Imprime(l);
  EXPECT_EQ(Conta(texto, "A Importância de :"), 2) << texto;
  EXPECT_NE(texto.find("INV-2026-77"), std::string::npos) << texto;
  EXPECT_NE(texto.find("20260002"), std::string::npos) << texto;
  // Title 4 is a dollar title: its receipt is in dollars throughout.
  EXPECT_NE(texto.find("(doze mil dólares americanos)"), std::string::npos) << texto;
  // Uma folds the gap between the label and the amount, which otherwise depends on where the page
  // places the two.
  EXPECT_EQ(Conta(Uma(texto), "VALOR ..................... US$ 12.000,00"), 1) << texto;
  EXPECT_EQ(texto.find("(doze mil reais)"), std::string::npos) << texto;
  // Title 6's net: 4,275.50 less its discount of 150.00.
  EXPECT_NE(texto.find("(quatro mil cento e vinte e cinco reais e cinquenta centavos)"),
            std::string::npos)
      << texto;
  // The click stores the marked titles under key 0 of the IN-list. The inner ORDER BY fixes the
  // sequence, so the joined text can be compared as "4,6".
  EXPECT_EQ(Banco("SELECT GROUP_CONCAT(NUMERO) FROM (SELECT NUMERO FROM ZUMAR__CLAUSULA_IN "
                  "WHERE CHAVE = 0 ORDER BY NUMERO)"),
            "4,6");
}

TEST_F(Recibo, AnEmptyPaymentDateKeepsTheDialogOpen) {
  // Creating the list also provides the date dialog through its global pointer, which the next
  // line dereferences.
  Mostra();
  TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  TModalResult resultado = mrNone;
  // Two handlers serve one ShowModal. The first confirms an empty date, which must give the
  // message and leave the form open; the second then acts on the same form with a valid date and
  // ends it with mrOk.
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
    d.data_pagamento->Clear();
    user::Click(d.B_OK);
  });
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
    user::Retype(d.data_pagamento, "17/12/2026");
    user::Click(d.B_OK);
  });
  resultado = d.ShowModal();
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Informe uma data válida !"});
  EXPECT_EQ(resultado, mrOk);
}

TEST_F(Recibo, APaymentDateOutsideTheYearsTakenIsSentAsNull) {
  Mostra();
  TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  struct Caso {
    const char* data;
    bool nula;
  };
  // Both limits are inclusive and tested from either side: 01/01/1970 and 14/12/2036 pass, while
  // the day before the one and the day after the other give null. 14/12/2036 lies 3650 days after
  // 17/12/2026, the day to which the late charges run in the tests that leave the clock alone.
  const Caso casos[] = {{"17/12/2026", false}, {"14/12/2036", false}, {"15/12/2036", true},
                        {"31/12/1969", true},  {"01/01/1970", false}, {"", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    d.data_pagamento->SetText(c.data);
    EXPECT_EQ(d.DataRecibo().IsNull(), c.nula);
  }
}

TEST_F(Recibo, EachSupplierGetsAReceiptInTwoCopiesWithItsOwnPaidAmount) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  Marca(l, 3);
  const std::string texto = Imprime(l);
  // The last page ends in a form feed too, so the count equals the number of pages.
  EXPECT_EQ(Conta(texto, "\f"), 2) << texto;  // one page per supplier
  EXPECT_EQ(Conta(texto, "1ª Via"), 2) << texto;
  EXPECT_EQ(Conta(texto, "2ª Via"), 2) << texto;
  // Title 2 paid in full; title 3 paid 10,000.00 and 3,000.00, the latter reversed.
  EXPECT_EQ(Conta(texto, "92.500,00"), 4) << texto;
  // Four is two places in each of two copies. Title 3's value is 18,000.00, but the receipt states
  // what was paid and not reversed, 10,000.00, which is why the words for eighteen thousand must
  // be absent.
  EXPECT_EQ(Conta(texto, "10.000,00"), 4) << texto;
  EXPECT_EQ(Conta(texto, "(noventa e dois mil e quinhentos reais)"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(dez mil reais)"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(dezoito mil reais)"), 0) << texto;
  EXPECT_EQ(Conta(texto, "AGROPECUÁRIA BOA VISTA LTDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "TRANSPORTES RODOSUL LTDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(65) 3321-4000"), 4) << texto;  // the company's phone
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Recibo, EachLayoutPrintsItsOwnTexts) {
  struct Caso {
    const char* layout;
    std::vector<std::string> tem, naoTem;
  };
  // All three cases print title 12, so the differences come from the layout alone. B shows the
  // payee's number as bare digits and F the same number with punctuation; E has the due dates, and
  // F alone lists the forms of payment.
  const Caso casos[] = {
      {"LAYOUT_B",
       {"DECLARO, para os devidos fins de direito, ter recebido da firma",
        "Emissão(ões):", "CPF/CNPJ:", "12345678000195"},
       {"Vencimento(s):", "Através das formas"}},
      {"LAYOUT_E", {"Vencimento(s):", "20/11/2026"}, {"Através das formas"}},
      {"LAYOUT_F",
       {"ter recebido da empresa", "Data de Emissão:", "12.345.678/0001-95",
        "Através das formas de Pagamento:", "Tipo: DÉBITO AUTOMÁTICO", "(DÉBITO) DEB-1110",
        "Valor : 2.500,00", "Observação:", "SILAGEM DE OUTUBRO", "PEMBORAL-MT"},
       {"Vencimento(s):"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, 12);
    const std::string texto = Imprime(l);
    for (const std::string& t : c.tem) EXPECT_NE(texto.find(t), std::string::npos) << t << texto;
    for (const std::string& t : c.naoTem) EXPECT_EQ(texto.find(t), std::string::npos) << t;
    // The next case starts from a new list without the mark made here.
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, NothingPaidPrintsNothing) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 1);
  user::Click(l.B_Recibo);
  // Without a payment there is no receipt to show, so the button stops at a message naming the
  // title before it opens a form.
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Não existe pagamento para o título 8812/1!"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, LayoutFClosesWithTheFullDischargeOnlyForSettledTitles) {
  Layout("LAYOUT_F");
  struct Caso {
    const char* name;
    // The numbers stay valid because aggregate initialization extends the backing arrays to the
    // life of casos. Giving Caso a constructor would end that and leave the lists dangling.
    std::initializer_list<int> chaves;
    bool geral;
  };
  const Caso casos[] = {{"settled", {12}, true},
                        {"paid in part", {3}, false},
                        // Title 1 was never paid: the receipt does not name it.
                        {"an unpaid title of the payee", {1, 12}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Marcados(c.chaves);
    const std::string texto = Imprime(l);
    // The two closing sentences exclude each other: a receipt carries one of them, once in each of
    // its two copies.
    EXPECT_EQ(Conta(texto, "dando ampla, geral e irrevogável quitação"), c.geral ? 2 : 0) << texto;
    EXPECT_EQ(Conta(texto, "Por ser verdade, firmo o presente recibo."), c.geral ? 0 : 2) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCNamesThePaymentTotalFinalOrPartial) {
  Layout("LAYOUT_C");
  struct Caso {
    const char* name;
    int chave;
    const char* data;  // the title's latest payment
    const char* frase;
    const char* valor;
    int vezes;  // the amount twice a copy, and in each line of a title paid more than once
  };
  // "Total" is a single payment that settles the title, "final" the last of several, "parcial" one
  // that leaves it open. Title 12 received 2,500.00 and then 3,500.00, and its receipt states only
  // the 3,500.00 of the chosen day. Title 3 counts as paid once because the reversed cheque is
  // left out, hence 4 and not 6.
  const Caso casos[] = {
      {"paid once, settled that day", 2, "05/11/2026",
       "referente ao pagamento total do(s):", "92.500,00", 4},
      {"second payment settles it", 12, "20/11/2026",
       "referente ao pagamento final do(s):", "3.500,00", 6},
      // Its cheque of 25/11 was reversed: the payment of 20/11 is the one left.
      {"still open", 3, "20/11/2026", "referente ao pagamento parcial do(s):", "10.000,00", 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, c.chave);
    const std::string texto = ImprimeNaData(l);
    // The dialog proposes the day of the latest payment that still stands, so accepting it selects
    // exactly that payment.
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(Conta(texto, c.frase), 2) << texto;
    EXPECT_EQ(Conta(texto, c.valor), c.vezes) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCListsTheDaysPaymentsInWordsAndTheirObservations) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 12);
  const std::string texto = ImprimeNaData(l);
  // The payment line comes from the bank movement and the observation from the payment itself;
  // both must appear in each of the two copies.
  EXPECT_EQ(Conta(texto,
                  "DINHEIRO Nº CX-2011 do Banco 1 - BANCO DO BRASIL S.A. no valor de "
                  "R$3.500,00"),
            2)
      << texto;
  EXPECT_EQ(Conta(texto, "Título No. REC-0107:"), 2) << texto;
  EXPECT_EQ(Conta(texto, "SALDO PAGO NO CAIXA DA FAZENDA"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(três mil e quinhentos reais)"), 2) << texto;
}

TEST_F(Recibo, LayoutCShowsFourPaymentsAndLayoutDAllOfThem) {
  // Five payments of a payable type and one of another type, all on one day and sharing one bank
  // movement. Their lines therefore read alike up to the amount and can be counted with one text.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
      "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR_LIQUIDO, "
      "CODIGO_TIPO_PAGAMENTO, OBSERVACAO) VALUES "
      "(91, 1, 1, '2026-12-16 00:00:00', 101, 2, 'OBS 1'), "
      "(92, 1, 1, '2026-12-16 00:00:00', 102, 2, 'OBS 2'), "
      "(93, 1, 1, '2026-12-16 00:00:00', 103, 2, 'OBS 3'), "
      "(94, 1, 1, '2026-12-16 00:00:00', 104, 2, 'OBS 4'), "
      "(95, 1, 1, '2026-12-16 00:00:00', 105, 2, 'OBS 5'), "
      "(96, 1, 1, '2026-12-16 00:00:00', 106, 5, 'NOT A PAYABLE TYPE')");
  struct Caso {
    const char* layout;
    int linhas;  // payment lines of one copy
    int copias;
  };
  const Caso casos[] = {{"LAYOUT_C", 4, 2}, {"LAYOUT_D", 5, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    TF_Titulo_Pagar& l = Mostra();
    Marca(l, 1);
    const std::string texto = ImprimeNaData(l);
    EXPECT_EQ(data, "16/12/2026");
    // Layout C gives 4 lines in 2 copies, 8 in all; layout D gives 5 lines in its single copy.
    EXPECT_EQ(Conta(texto, "CHEQUE Nº 8812/2 do Banco 1"), c.linhas * c.copias) << texto;
    EXPECT_EQ(Conta(texto, "R$105,00"), c.linhas == 5 ? c.copias : 0) << texto;
    EXPECT_EQ(Conta(texto, "NOT A PAYABLE TYPE"), 0) << texto;
    // The total covers the fifth payment even where layout C has no line for it: 101 + 102 + 103 +
    // 104 + 105 = 515. With the payment of type 5 it would be 621.
    EXPECT_EQ(Conta(texto, "(quinhentos e quinze reais)"), c.copias) << texto;
    Free(lista);
    lista = nullptr;
  }
}

TEST_F(Recibo, LayoutCStopsWhenTheTitleWasNeverPaid) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 1);
  user::Click(l.B_Recibo);
  // The check comes before the date dialog, since a title without payments has no day to offer.
  // The wording differs from the message layout B gives for the same title.
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Não existe Pagamento nesta data!"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(Recibo, CancellingThePaymentDatePrintsNothing) {
  Layout("LAYOUT_D");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento",
                  [&](TCustomForm&) { user::Click(F_Titulo_Pagar_DataPagamento->B_Cancela); });
  user::Click(l.B_Recibo);
  // The one form is the date dialog; a second would be the preview.
  EXPECT_EQ(usuario.ModalForms().size(), 1u);
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Recibo, TheDaysReceiptTakesOnlyTheTitlesPaidThatDayOnePagePerSupplier) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);  // paid on 05/11 only
  Marca(l, 3);
  Marca(l, 12);
  const std::string texto = ImprimeNaData(l);
  // The day offered is the latest among the marked titles, here the 20/11 of titles 3 and 12.
  // Title 2, paid on 05/11, then drops out although it was marked.
  EXPECT_EQ(data, "20/11/2026");
  EXPECT_EQ(Conta(texto, "\f"), 2) << texto;
  EXPECT_EQ(Conta(texto, "referente ao pagamento final do(s):"), 2) << texto;
  EXPECT_EQ(Conta(texto, "referente ao pagamento parcial do(s):"), 2) << texto;
  EXPECT_EQ(Conta(texto, "92.500,00"), 0) << texto;
  EXPECT_EQ(Conta(texto, "CHEQUE Nº CT-4410 do Banco 237"), 2) << texto;
  // Supplier 101's receipt names only the title paid that day.
  EXPECT_EQ(Conta(texto, "REC-0107"), 4) << texto;  // titles and observations, in each copy
  // Title 2 has the same supplier as title 12, so a receipt grouped by supplier alone would have
  // named it here.
  EXPECT_EQ(Conta(texto, "8812/2"), 0) << texto;
}

// The amount every layout prints in figures is the amount it words.
TEST_F(Recibo, EveryLayoutWordsTheAmountItPrints) {
  PagaTitulo5();
  struct Caso {
    const char* layout;
    int vezes;  // the words: once a copy
  };
  // Title 5 was paid exactly its value plus charges, so one amount fits the layouts that compute a
  // net and those that add up payments.
  const Caso casos[] = {{"LAYOUT_A", 1}, {"LAYOUT_B", 2}, {"LAYOUT_C", 2},
                        {"LAYOUT_D", 1}, {"LAYOUT_E", 2}, {"LAYOUT_F", 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    TF_Titulo_Pagar& l = Marcados({5});
    // Comparing two const char pointers with == would compare addresses; making one side a
    // std::string compares the text.
    const bool doDia = c.layout == std::string("LAYOUT_C") || c.layout == std::string("LAYOUT_D");
    const std::string texto = doDia ? ImprimeNaData(l) : Imprime(l);
    // How often the figure appears varies by layout, so only a lower bound is checked. The words
    // are counted exactly.
    EXPECT_GE(Conta(texto, "5.126,40"), c.vezes) << texto;
    EXPECT_EQ(Conta(texto, "(cinco mil cento e vinte e seis reais e quarenta centavos)"), c.vezes)
        << texto;
    EXPECT_EQ(Conta(texto, "(cinco mil reais)"), 0) << texto;
  }
}

TEST_F(Recibo, EachPayeeGetsOneReceiptOfWhatHeWasPaid) {
  Layout("LAYOUT_B");
  struct Caso {
    const char* name;
    std::initializer_list<int> chaves;
    const char* valor;
    const char* extenso;
    const char* semRecibo;  // a payee paid nothing
  };
  // Titles 1 and 12 share a payee, who was paid 2,500.00 + 3,500.00 = 6,000.00 for title 12 and
  // nothing for title 1. In the second case the payee of title 4 received nothing and must get no
  // page at all.
  const Caso casos[] = {
      {"an open and a settled title", {1, 12}, "6.000,00", "(seis mil reais)", ""},
      {"a payee paid nothing",
       {3, 4},
       "10.000,00",
       "(dez mil reais)",
       "EMBALAGENS PLASTIFORT S.A."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    const std::string texto = Imprime(Marcados(c.chaves));
    EXPECT_EQ(Conta(texto, "1ª Via"), 1) << texto;
    EXPECT_EQ(Conta(texto, c.valor), 4) << texto;  // received and net, in each copy
    EXPECT_EQ(Conta(texto, c.extenso), 2) << texto;
    // Conta would count every position for an empty text, so a case that names no unpaid payee
    // skips this check.
    if (*c.semRecibo) {
      EXPECT_EQ(Conta(texto, c.semRecibo), 0) << texto;
    }
    // A currency sign followed directly by the line end would be an amount printed without its
    // figure.
    EXPECT_EQ(Conta(texto, "R$ \n"), 0) << texto;
  }
}

TEST_F(Recibo, EachPageOfTheDaysReceiptNamesItsOwnPayee) {
  Layout("LAYOUT_D");
  TF_Titulo_Pagar& l = Marcados({2, 3, 12});
  const std::string texto = ImprimeNaData(l);
  ASSERT_EQ(data, "20/11/2026");
  const std::vector<std::string> paginas = Paginas(texto);
  // Stops the test here on a wrong page count, because the loop below indexes both pages.
  ASSERT_EQ(paginas.size(), 2u) << texto;
  struct Pagina {
    const char* nome;
    const char* documento;
    const char* titulos;
    const char* outro;
  };
  const Pagina esperadas[] = {
      {"AGROPECUÁRIA BOA VISTA LTDA", "11.222.333/0001-81", "REC-0107", "TRANSPORTES RODOSUL LTDA"},
      {"TRANSPORTES RODOSUL LTDA", "22.333.444/0001-81", "CT-4410", "AGROPECUÁRIA BOA VISTA LTDA"},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(esperadas[i].nome);
    // Layout D has one copy to a page, so the payee's name appears once, and the other payee's
    // name must not carry over from the neighbouring page.
    EXPECT_EQ(Conta(paginas[i], esperadas[i].nome), 1) << paginas[i];
    EXPECT_EQ(Conta(paginas[i], esperadas[i].documento), 1) << paginas[i];
    EXPECT_GE(Conta(paginas[i], esperadas[i].titulos), 1) << paginas[i];
    EXPECT_EQ(Conta(paginas[i], esperadas[i].outro), 0) << paginas[i];
    EXPECT_EQ(Conta(paginas[i], "8812/2"), 0) << paginas[i];  // paid on 05/11
  }
}

TEST_F(Recibo, AReversedChequeIsNeitherOfferedNorPrinted) {
  for (const char* layout : {"LAYOUT_C", "LAYOUT_D"}) {
    SCOPED_TRACE(layout);
    Layout(layout);
    const std::string texto = ImprimeNaData(Marcados({3}));
    EXPECT_EQ(data, "20/11/2026");
    EXPECT_GE(Conta(texto, "10.000,00"), 2) << texto;
    // Also fails on "13.000,00", the sum there would be if the reversed cheque were added to the
    // 10,000.00.
    EXPECT_EQ(Conta(texto, "3.000,00"), 0) << texto;
    EXPECT_EQ(Conta(texto, "(dez mil reais)"), layout == std::string("LAYOUT_C") ? 2 : 1);
    EXPECT_TRUE(usuario.Messages().empty());

    // The day of the reversed cheque, typed over the one offered.
    usuario.ClearMessages();
    // The list of opened forms keeps growing through the test, so the check below compares with
    // the count taken here.
    const std::size_t modais = usuario.ModalForms().size();
    usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
      user::Retype(F_Titulo_Pagar_DataPagamento->data_pagamento, "25/11/2026");
      user::Click(F_Titulo_Pagar_DataPagamento->B_OK);
    });
    user::Click(lista->B_Recibo);
    // Title 3 does have a payment on another day, so the date dialog opens; only after the typed
    // day is confirmed does the message come, and it names the title.
    EXPECT_EQ(usuario.MessageTexts(), Textos{"Não existe pagamento para o título CT-4410!"});
    EXPECT_EQ(usuario.ModalForms().size(), modais + 1);  // the date dialog, no preview
    usuario.ClearMessages();
  }
}

TEST_F(Recibo, LayoutAPrintsOneReceiptPerTitleAlsoOfOneNumber) {
  Layout("LAYOUT_A");
  // Two titles of different payees get the same printed number. Receipts must be kept apart by the
  // title's key, or these two would merge into one.
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET NUMERO_TITULO = 'X-1' "
      "WHERE SEQUENCIAL_TITULO_PAGAR IN (4, 5)");
  const std::string texto = Imprime(Marcados({4, 5}));
  EXPECT_EQ(Conta(texto, "A Importância de :"), 2) << texto;
  EXPECT_EQ(Conta(texto, "X-1"), 2) << texto;
  EXPECT_EQ(Conta(texto, "EMBALAGENS PLASTIFORT S.A."), 1) << texto;
  EXPECT_EQ(Conta(texto, "JOÃO CARLOS PEREIRA"), 1) << texto;
}

TEST_F(Recibo, LayoutAsNetIsTheValueWithItsChargesLessItsReductions) {
  Layout("LAYOUT_A");
  struct Caso {
    int chave;
    const char* liquido;
    const char* extenso;
  };
  // The net does not depend on payments: title 3 shows its full 18,000.00 although 10,000.00 was
  // paid. For title 5 it is 5,000.00 + 100.00 + 16 x 1.65 = 5,126.40, for title 6 it is 4,275.50 -
  // 150.00 = 4,125.50.
  const Caso casos[] = {
      {3, "18.000,00", "(dezoito mil reais)"},
      // 100.00 of fine and 16 days late at 1.65.
      {5, "5.126,40", "(cinco mil cento e vinte e seis reais e quarenta centavos)"},
      // A discount of 150.00.
      {6, "4.125,50", "(quatro mil cento e vinte e cinco reais e cinquenta centavos)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    const std::string texto = Imprime(Marcados({c.chave}));
    TQuery& q = *F_Titulo_Pagar_DataPagamento->Q_Recibo_layoutA;
    ASSERT_EQ(q.RecordCount(), 1);
    // The query is still open after printing, so the printed net can be checked against its own
    // parts. Half a cent of tolerance absorbs floating-point error without hiding a wrong cent.
    EXPECT_NEAR(q.FieldByName("VALOR_LIQUIDO").AsFloat(),
                q.FieldByName("VALOR").AsFloat() + q.FieldByName("ACRESCIMOS").AsFloat() -
                    q.FieldByName("DESCONTOS").AsFloat(),
                0.005);
    EXPECT_NE(texto.find(std::string("LÍQUIDO...................    R$ ") + c.liquido),
              std::string::npos)
        << texto;
    EXPECT_EQ(Conta(texto, c.extenso), 1) << texto;
  }
}

TEST_F(Recibo, TheReceiptsReadTheSameOnTheServer) {
  // The server's cluster lives in the machine's temporary folder, which its
  // own user can reach, not in this test's private one.
  const std::string privada = std::getenv("TMPDIR");
  // TMPDIR is copied into a string first, since the pointer from getenv may not survive this call.
  // It is put back before the skip below, so both ways out leave the environment as it was.
  unsetenv("TMPDIR");
  std::string motivo;
  std::unique_ptr<erp::testing::ErpDb> servidor;
  if (erp::testing::ErpDb::Available(erp::testing::EngineKind::PostgreSQL, motivo))
    servidor = std::make_unique<erp::testing::ErpDb>(erp::testing::EngineKind::PostgreSQL);
  setenv("TMPDIR", privada.c_str(), 1);
  if (!servidor) GTEST_SKIP() << motivo;

  const std::string noArquivo = ReceiptsOfTheEngine([&](TDateTime dia) { FixaData(dia); });
  // Guards the final comparison: two runs that both printed nothing would otherwise count as
  // equal.
  ASSERT_NE(noArquivo.find("(cinco mil cento e vinte e seis reais e quarenta centavos)"),
            std::string::npos)
      << noArquivo;
  // A TDateTime counts days, so adding 0.5 aims at noon, well away from a change of date. The
  // offset is the distance from the machine's current time and is worked out anew at each call,
  // because that time moves on.
  servidor->ClockOffset(testing::Dia(17, 12).value + 0.5 - SystemNow().value);
  const ZumarConnection descritor = servidor->Database().Descriptor();
  // The connection is given by address, so descritor has to stay alive until SetHandle puts the
  // fixture's own database back.
  database.SetConnection(&descritor);
  std::string noServidor;
  // An exception is turned into a failure here so that the lines after it still run. Without them
  // the fixture would be torn down while connected to the server.
  try {
    noServidor = ReceiptsOfTheEngine(
        [&](TDateTime dia) { servidor->ClockOffset(dia.value + 0.5 - SystemNow().value); });
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  // Needed when the run was cut short with a list still open. It is closed before the connection
  // changes under it.
  if (lista != nullptr) Free(lista);
  lista = nullptr;
  database.SetHandle(fixture.db());
  EXPECT_EQ(noServidor, noArquivo);
}

TEST_F(Recibo, TheLogoOfEachCopyIsLoadedOnce) {
  Layout("LAYOUT_B");
  TF_Titulo_Pagar& l = Mostra();
  Marca(l, 2);
  Imprime(l);
  // ppReport1 is the report used for layout B; its two images belong to the two copies on the
  // page. A Tag of 1 on each after the print is what the test takes as a single load.
  const TppReport& r = *F_Titulo_Pagar_DataPagamento->ppReport1;
  EXPECT_EQ(r.Get<TppImage>("ppLogo_1").Tag, 1);
  EXPECT_EQ(r.Get<TppImage>("ppLogo_2").Tag, 1);
}

TEST_F(Recibo, EveryReceiptIsPrintedToThePrivateTemporaryFolder) {
  // Creating the list is enough here, as the file names are set without showing it or printing.
  Cria();
  const TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
  for (const TppReport* r :
       {d.ppReport1, d.ppReport2, d.ppReport3, d.ppReport4, d.ppReport5, d.ppRLayout_F}) {
    SCOPED_TRACE(r->Name());
    // For a folder name that ends in a separator, parent_path gives the folder itself, so both
    // sides come down to the directory that holds the file.
    EXPECT_EQ(std::filesystem::path(r->PrintFileName).parent_path(),
              std::filesystem::path(GetDiretorioTemp()).parent_path());
  }
}

// A receipt names, dates and discharges only the titles it pays: an unpaid
// title marked beside a paid one is not on it, with or without a day.
TEST_F(Recibo, OnlyThePaidTitlesAreNamedDatedAndDischarged) {
  struct Caso {
    const char* layout;
    std::vector<std::string> tem, naoTem;
  };
  const Caso casos[] = {
      {"LAYOUT_B",
       {"Título(s): REC-0107", "(seis mil reais)", "dando ampla, geral e irrevogável quitação"},
       {"8812/1", "05/10/2026", "(noventa e oito mil"}},
      {"LAYOUT_E", {"Vencimento(s): 20/11/2026", "Emissão(ões): 01/11/2026"}, {"28/12/2026"}},
      {"LAYOUT_F", {"SILAGEM DE OUTUBRO"}, {"PRIMEIRA PARCELA DO GADO DE OUTUBRO", "8812/1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.layout);
    Layout(c.layout);
    const std::string texto = Uma(Imprime(Marcados({1, 12})));
    // Two is one appearance in each copy. The blanks are folded first, so a label and its value
    // can be looked up as one text.
    for (const std::string& t : c.tem) EXPECT_EQ(Conta(texto, t), 2) << t << texto;
    for (const std::string& t : c.naoTem) EXPECT_EQ(Conta(texto, t), 0) << t << texto;
  }
  // A title paid in part is discharged only in part.
  Layout("LAYOUT_B");
  const std::string parcial = Imprime(Marcados({3}));
  // The line break in the text makes sure that nothing follows the sentence, such as a discharge.
  EXPECT_EQ(Conta(parcial, "Por ser verdade, firmo o presente recibo.\n"), 2) << parcial;
  EXPECT_EQ(Conta(parcial, "quitação"), 0) << parcial;
}

// Supplier 101 and client 101 are two parties: each signs for his own money.
TEST_F(Recibo, AClientAndASupplierOfOneCodeEachGetTheirOwnReceipt) {
  Titulo5DoCliente101();
  Paga(62, 5, "16/12/2026", 1000);
  Layout("LAYOUT_B");
  // Titles 5 and 12 now have payees with the same code, 101. Grouping by the code alone would give
  // one page with 6,000.00 + 1,000.00, the seven thousand that is ruled out below.
  const std::vector<std::string> paginas = Paginas(Uma(Imprime(Marcados({5, 12}))));
  ASSERT_EQ(paginas.size(), 2u);
  struct Recebedor {
    const char* nome;
    const char* outro;
    const char* titulo;
    const char* extenso;
  };
  const Recebedor esperados[] = {
      {"AGROPECUÁRIA BOA VISTA LTDA", "CLIENTE CENTO E UM LTDA", "REC-0107", "(seis mil reais)"},
      {"CLIENTE CENTO E UM LTDA", "AGROPECUÁRIA BOA VISTA LTDA", "REC-0091", "(mil reais)"},
  };
  for (const Recebedor& e : esperados) {
    SCOPED_TRACE(e.nome);
    // The page is looked up by the payee's name, so the test does not depend on the order of the
    // two receipts.
    const auto pagina = std::find_if(paginas.begin(), paginas.end(), [&](const std::string& p) {
      return p.find(e.nome) != std::string::npos;
    });
    ASSERT_NE(pagina, paginas.end());
    EXPECT_EQ(Conta(*pagina, e.outro), 0) << *pagina;
    EXPECT_EQ(Conta(*pagina, "Título(s): " + std::string(e.titulo)), 2) << *pagina;
    // The opening parenthesis is part of the text on purpose: without it "mil reais)" would also
    // match inside "(seis mil reais)".
    EXPECT_EQ(Conta(*pagina, e.extenso), 2) << *pagina;
    EXPECT_EQ(Conta(*pagina, "(sete mil reais)"), 0) << *pagina;
  }
}

// The head office and its branch each pay their own titles: each receipt
// names the company that paid it, whichever title was marked first.
TEST_F(Recibo, EachPayingCompanyGivesItsOwnReceipt) {
  Paga(61, 7, "15/12/2026", 1000);
  Layout("LAYOUT_B");
  // The first list spells out its type because the loop cannot deduce an element type from bare
  // nested braces.
  for (std::initializer_list<int> marcados : {std::initializer_list<int>{3, 7}, {7, 3}}) {
    SCOPED_TRACE(*marcados.begin());
    const std::vector<std::string> paginas = Paginas(Uma(Imprime(Marcados(marcados))));
    ASSERT_EQ(paginas.size(), 2u);
    // The head office comes first in both rounds, so the page order must not follow the order of
    // marking.
    const std::string& matriz = paginas[0];
    const std::string& filial = paginas[1];
    EXPECT_EQ(Conta(matriz, "ter recebido da firma FRIGORÍFICO ZUMAR S.A."), 2) << matriz;
    // The head office's name is the beginning of the branch's name, so finding it does not tell
    // the two apart; the absence of the branch's own word does.
    EXPECT_EQ(Conta(matriz, "BRACUNHA"), 0) << matriz;
    EXPECT_EQ(Conta(matriz, "(dez mil reais)"), 2) << matriz;
    EXPECT_EQ(Conta(matriz, "CT-4471"), 0) << matriz;
    EXPECT_EQ(Conta(filial, "ter recebido da firma FRIGORÍFICO ZUMAR S.A. - FILIAL BRACUNHA"), 2)
        << filial;
    EXPECT_EQ(Conta(filial, "(mil reais)"), 2) << filial;
    EXPECT_EQ(Conta(filial, "Título(s): CT-4471"), 2) << filial;
    EXPECT_EQ(Conta(filial, "(62) 3355-1500"), 2) << filial;  // the branch's phone
    for (const std::string& p : paginas) EXPECT_EQ(Conta(p, "(onze mil reais)"), 0) << p;
  }
}

// A dollar title is receipted in dollars, and a selection of two currencies
// gives one receipt per currency, never one sum of both.
TEST_F(Recibo, EachCurrencyIsReceiptedInItsOwnWordsNeverSummedWithAnother) {
  Paga(63, 4, "16/12/2026", 1000);
  Paga(64, 8, "16/12/2026", 2000);
  Layout("LAYOUT_B");
  const std::string texto = Uma(Imprime(Marcados({4, 8})));
  EXPECT_EQ(Paginas(texto).size(), 2u) << texto;
  EXPECT_EQ(Conta(texto, "Valor Recebido US$ 1.000,00"), 2) << texto;
  EXPECT_EQ(Conta(texto, "a importância líquida de US$ 1.000,00 (mil dólares americanos)"), 2)
      << texto;
  // Counts the dollar phrase without an amount. Two in all means that the two found above are the
  // only ones and that no other dollar receipt was printed.
  EXPECT_EQ(Conta(texto, "a importância líquida de US$"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(mil dólares americanos)"), 2) << texto;
  EXPECT_EQ(Conta(texto, "a importância líquida de R$"), 2) << texto;
  EXPECT_EQ(Conta(texto, "(dois mil reais)"), 2) << texto;
  // 3,000 would be the dollars and reais added together. The last check rules out the dollar
  // amount being worded in reais.
  EXPECT_EQ(Conta(texto, "3.000,00"), 0) << texto;
  EXPECT_EQ(Conta(texto, "(três mil"), 0) << texto;
  EXPECT_EQ(Conta(texto, "(mil reais)"), 0) << texto;
}

TEST_F(Recibo, ACurrencyWithoutWordsIsRefused) {
  Executa("UPDATE ZUMAR_FIN.TITULO_PAGAR SET CODIGO_INDICE = 4 WHERE SEQUENCIAL_TITULO_PAGAR = 12");
  for (const char* layout : {"LAYOUT_A", "LAYOUT_B"}) {
    SCOPED_TRACE(layout);
    Layout(layout);
    // Messages pile up between clicks, so the second layout would otherwise be compared with two
    // of them.
    usuario.ClearMessages();
    user::Click(Marcados({12}).B_Recibo);
    // The message names the currency that cannot be put into words. It comes instead of the
    // preview, so no receipt with missing words is shown.
    EXPECT_EQ(usuario.MessageTexts(),
              Textos{"O recibo não foi impresso: não há como escrever por extenso valores em "
                     "CDI."});
    EXPECT_TRUE(usuario.ModalForms().empty());
  }
}

// A settled title's charges run to the day it was settled: reprinted on any
// later day, its receipt reads as on that day.
TEST_F(Recibo, ASettledTitlesReceiptReadsTheSameOnAnyDay) {
  LiquidaTitulo5Em16();
  Layout("LAYOUT_A");
  std::vector<std::string> textos;
  for (TDateTime dia : {testing::Dia(16, 12), testing::Dia(17, 12), testing::Dia(15, 1, 2027)}) {
    // The day is fixed before the list is created, so the list and its receipt both work with the
    // new date.
    FixaData(dia);
    textos.push_back(Uma(Imprime(Marcados({5}))));
  }
  // A fine of 100.00 and 15 days late at 1.65.
  EXPECT_EQ(Conta(textos[0], "ACRÉSCIMOS.......... R$ 124,75"), 1) << textos[0];
  // 15 x 1.65 = 24.75, so the charges are 124.75 and the net 5,124.75, not the 5,126.40 paid.
  // Charges that ran on to 17/12 would give 5,126.40 and fail the comparison below.
  EXPECT_EQ(Conta(textos[0], "LÍQUIDO................... R$ 5.124,75"), 1) << textos[0];
  EXPECT_EQ(textos[1], textos[0]);
  EXPECT_EQ(textos[2], textos[0]);
}

// Two workstations on one database file: while this one's payment-date
// dialog is open, another process clears key 0 of the IN-list and puts its
// own title there. This station's receipt still pays the title it marked.
class ReciboEmArquivo : public Recibo {
 protected:
  // A file is needed because the other station is a separate process, which could not reach a
  // database held in this one's memory.
  ReciboEmArquivo() : Recibo(erp::Fixture::Storage::TempFile) {}
};

// The other workstation, a process of its own with its own connection to the
// file: it selects title 3 under key 0 and reports what its key 0 holds.
std::string OutraEstacaoSeleciona(const std::filesystem::path& arquivo) {
  // The pipe is opened before the fork so that both processes hold its ends; it carries the
  // child's answer or error text back to the parent.
  int canal[2];
  if (pipe(canal) != 0) return "pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves without running the parent's destructors.
    close(canal[0]);
    std::string resposta;
    try {
      // The child opens its own connection and leaves the one inherited through the fork alone. It
      // closes at the end of the try block, before the answer is sent.
      erp::ErpDatabase outra = erp::ErpDatabase::Open(arquivo);
      outra.Execute("DELETE ZUMAR.CLAUSULA_IN WHERE CHAVE = 0");
      outra.Execute("INSERT INTO ZUMAR.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 3)");
      // TO_CHAR makes the value arrive as text, which the std::get below requires; any other type
      // would throw and come back as an error answer.
      for (const auto& linha :
           outra.Rows("SELECT TO_CHAR(NUMERO) FROM ZUMAR.CLAUSULA_IN WHERE CHAVE = 0"))
        resposta += std::get<std::string>(linha[0]) + ";";
    } catch (const std::exception& e) {
      resposta = std::string("ERRO ") + e.what();
    }
    const ssize_t escrito = write(canal[1], resposta.data(), resposta.size());
    _exit(escrito == static_cast<ssize_t>(resposta.size()) ? 0 : 1);
  }
  // The parent must give up its write end first, or the read loop would never see the end of the
  // pipe and would wait for ever.
  close(canal[1]);
  std::string resposta;
  char buffer[256];
  for (ssize_t n; (n = read(canal[0], buffer, sizeof buffer)) > 0;) resposta.append(buffer, n);
  close(canal[0]);
  int status = 0;
  // The child is waited for only after its answer has been read, so it cannot block on a full pipe
  // while the parent waits for it to exit.
  waitpid(pid, &status, 0);
  return resposta;
}

TEST_F(ReciboEmArquivo, AnotherStationsSelectionNeverChangesThisOnesReceipt) {
  Layout("LAYOUT_C");
  TF_Titulo_Pagar& l = Marcados({12});
  std::string daOutra;
  // The handler runs after the click has stored this station's selection and before the receipt's
  // data is read, the moment at which a shared key 0 would do harm.
  usuario.OnModal("TF_Titulo_Pagar_DataPagamento", [&](TCustomForm&) {
    daOutra = OutraEstacaoSeleciona(fixture.path());
    user::Click(F_Titulo_Pagar_DataPagamento->B_OK);
  });
  const std::string texto = Imprime(l);
  // Shows that the other process really made its change; an error or an empty answer would leave
  // the checks below without meaning.
  EXPECT_EQ(daOutra, "3;");
  EXPECT_EQ(Conta(texto, "REC-0107"), 4) << texto;  // titles and observations, in each copy
  EXPECT_EQ(Conta(texto, "CT-4410"), 0) << texto;
  EXPECT_EQ(Conta(texto, "TRANSPORTES RODOSUL LTDA"), 0) << texto;
  // After the print, key 0 seen from this station holds its own title 12, although the other
  // process read back 3 under the same key.
  EXPECT_EQ(Banco("SELECT GROUP_CONCAT(NUMERO) FROM ZUMAR__CLAUSULA_IN WHERE CHAVE = 0"), "12");
}

}  // namespace
}  // namespace zumar
