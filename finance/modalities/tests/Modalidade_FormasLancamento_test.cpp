// The launch-form lists, the options and the rules of the data-driven banks
// on a modality row of demo payable 6 (supplier 101: bank 1, agency 1234-5,
// account 11223-4, e-mail PIX key), new or stored.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "finance/modalities/EstadoCampos.h"
#include "finance/modalities/FormasLancamento.h"
#include "finance/modalities/tests/Modalidades.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using namespace modalidades;
using Textos = std::vector<std::string>;

// Fixture for the rules that run when a launch form is chosen or a bank's tab is shown. Nova and
// Gravada put the row into insert or edit, the distinction many rules depend on; neither posts, so
// a test reads the pending row through Valor.
class Formas : public testing::Modalidades {
 protected:
  Formas() { AbreTitulo(6); }
  // A new row of payable 6 paid by `banco`, its bank's tab shown.
  void Nova(int banco, const std::string& leiaute = "") {
    // Drops the row a previous call left pending, so that a loop can call this once for each case
    // without values leaking from one case to the next.
    if (linhas.State() != dsBrowse) linhas.Cancel();
    linhas.Append();
    linhas.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetAsInteger(90);
    linhas.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(6);
    linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
    dialogo->MainTable = &linhas;
    dialogo->leiaute_pagfor = leiaute;
    // Comes last because it works from the row's bank and the layout set above, and its rules
    // already write into the new row.
    dialogo->MostraTabBanco();
  }
  // Stored row 1 (bank 1, code "01") in edit, paid by `banco`.
  void Gravada(int banco) {
    // Cancelling also brings back the stored values of row 1 when an earlier case had changed
    // them, so every case edits the same starting row.
    if (linhas.State() != dsBrowse) linhas.Cancel();
    linhas.First();
    linhas.Edit();
    linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
    dialogo->MainTable = &linhas;
    dialogo->MostraTabBanco();
  }
  // Choosing, unlike setting a field, runs the list's rules. The index counts from 0 in the list's
  // own order.
  void Escolhe(const char* lista, int indice) { dialogo->Find<TDBComboBox>(lista)->Choose(indice); }
  void EscolheCodigo(TDBLookupComboBox* lista, const char* codigo) {
    lista->Choose(Variant(std::string(codigo)));
  }
  // Null gets a text of its own, so a test can tell a cleared column from one that holds an empty
  // string.
  std::string Valor(const char* coluna) {
    const TField& f = linhas.FieldByName(coluna);
    return f.IsNull() ? "<nulo>" : f.AsString();
  }
};

// Names in the tables are plain text that the compiler cannot check. The missing ones are
// collected and compared once, so a failure lists them all.
TEST_F(Formas, EveryNameTheLaunchFormTablesGiveIsAComponentOfTheDialog) {
  std::vector<std::string> ausentes;
  const auto confere = [&](std::string_view nomes) {
    ParaCada(nomes, [&](std::string_view n) {
      if (dialogo->FindComponent(n) == nullptr) ausentes.emplace_back(n);
    });
  };
  for (const ListaFormas& l : ListasFormas()) {
    confere(l.lista);
    for (const ItemForma& item : l.itens)
      for (const Efeito& e : item.efeitos) {
        // Relies on the order of the Acao enumerators: from Folha on, the target is read as
        // component names. An action added on the wrong side of Folha would be checked wrongly
        // here.
        const bool controle = e.acao >= Acao::Folha;
        if (controle) confere(e.alvo);
        // For Folha the value names components as well, so both sides of the effect are looked up.
        if (e.acao == Acao::Folha) confere(e.valor);
      }
  }
  EXPECT_EQ(ausentes, Textos{});
}

// Every item of every fixed list, on a new row: the list shows the table's
// text, and choosing it stores that text and the item's code.
TEST_F(Formas, EveryItemStoresItsTextAndCode) {
  for (const ListaFormas& l : ListasFormas()) {
    auto* lista = dialogo->Find<TDBComboBox>(l.lista);
    // Fatal on purpose: with fewer items in the control than in the table, the indexes used below
    // would run past its end.
    ASSERT_EQ(lista->Items().Count(), static_cast<int>(l.itens.size())) << l.lista;
    for (std::size_t i = 0; i < l.itens.size(); ++i) {
      const ItemForma& item = l.itens[i];
      SCOPED_TRACE(std::string(l.lista) + " " + std::string(item.texto));
      // This list is the one that needs the CNAB 240 layout; the other banks' lists are tried with
      // an empty layout.
      Nova(l.banco, l.lista == "DBCBFormaLancamentoBradesco" ? "CNAB 240" : "");
      // A marker that shows whether the code was written. An item with no code in the table must
      // leave "zz" in place.
      linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("zz");
      lista->Choose(static_cast<int>(i));
      EXPECT_EQ(lista->Items()[static_cast<int>(i)], item.texto);
      EXPECT_EQ(Valor("DESCRICAO_MODALIDADE"), item.texto);
      EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), item.codigo.empty() ? "zz" : item.codigo);
    }
  }
}

TEST_F(Formas, TheBradescoCnab240TextsKeepTheirTab) {
  Nova(237, "CNAB 240");
  // The tab at the end of the text is part of what is stored. Trimming the table's texts would
  // change the stored description and fail here.
  Escolhe("DBCBFormaLancamentoBradesco", 3);
  EXPECT_EQ(Valor("DESCRICAO_MODALIDADE"), "Crédito em Conta Corrente\t");
  Escolhe("DBCBFormaLancamentoBradesco", 31);
  EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), "25");  // "Tributo - IPVA"
}

TEST_F(Formas, OnInsertValuesAreLeftAloneInEditAndAChoiceTwiceAppliesAgain) {
  {
    SCOPED_TRACE("insert");
    Nova(1);
    Escolhe("dbFormaLancamento", 11);  // DARF Simples
    EXPECT_EQ(Valor("FINALIDADE_DOC"), "98");
    EXPECT_EQ(Valor("CODIGO_RECEITA_TRIBUTO"), "6106");
    // Overwritten by hand, then the same item is chosen again: the insert default 6106 must come
    // back, so choosing an unchanged item may not be skipped as no change.
    linhas.FieldByName("CODIGO_RECEITA_TRIBUTO").SetAsString("1234");
    Escolhe("dbFormaLancamento", 11);
    EXPECT_EQ(Valor("CODIGO_RECEITA_TRIBUTO"), "6106");
  }
  {
    SCOPED_TRACE("edit");
    Gravada(1);
    // In edit the purpose 01 stays, where the insert above wrote 98, while the code still becomes
    // 18: an effect meant for insert is skipped without stopping the rest of the item.
    linhas.FieldByName("FINALIDADE_DOC").SetAsString("01");
    Escolhe("dbFormaLancamento", 11);
    EXPECT_EQ(Valor("FINALIDADE_DOC"), "01");
    EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), "18");
  }
  {
    SCOPED_TRACE("a set value is written again");
    Gravada(1);
    Escolhe("dbFormaLancamento", 0);
    // Choosing item 0 again turns 237 back into 1 although the row is in edit, so this effect is
    // not one of those kept for insert.
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
    Escolhe("dbFormaLancamento", 0);
    EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), "1");
  }
}

TEST_F(Formas, BancoDoBrasilsTableStepActsOnlyOnBank1) {
  Nova(341);
  // The Brasil list is set to an item that would empty the supplier's bank, while the row is paid
  // by bank 341. The step is then called directly and must leave the 1 written below.
  dialogo->dbFormaLancamento->SetItemIndex(5);  // OP à disposição clears the bank data
  linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
  dialogo->AplicaFormaLancamentoBB();
  EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), "1");
}

TEST_F(Formas, RealBillsTakeTheirPurposeFromTheFgtsFlag) {
  struct Caso {
    const char* name;
    const char* fgts;
    const char* finalidade;
  };
  // A null flag counts like "0": both give 98, and "1" gives 22.
  for (const Caso& c :
       {Caso{"no flag", nullptr, "98"}, Caso{"FGTS", "1", "22"}, Caso{"not FGTS", "0", "98"}}) {
    SCOPED_TRACE(c.name);
    Nova(356);
    if (c.fgts == nullptr)
      linhas.FieldByName("PAGAMENTO_FGTS").Clear();
    else
      linhas.FieldByName("PAGAMENTO_FGTS").SetAsString(c.fgts);
    Escolhe("dbFormaLancamentoReal", 4);
    EXPECT_EQ(Valor("FINALIDADE_DOC"), c.finalidade);
  }
}

TEST_F(Formas, RealTributesNameNoFavouredParty) {
  struct Caso {
    int item;
    bool mantem;
  };
  // Items 5 and 14 empty the name while their neighbours 4 and 15 keep it, so the cases sit on
  // both edges of the range; 9 lies inside it and 18 well past it.
  for (const Caso& c : {Caso{4, true}, Caso{5, false}, Caso{9, false}, Caso{14, false},
                        Caso{15, true}, Caso{18, true}}) {
    SCOPED_TRACE(c.item);
    Gravada(356);
    linhas.FieldByName("RAZAO_SOCIAL_FAVORECIDO").SetAsString("FULANO");
    Escolhe("dbFormaLancamentoReal", c.item);
    // Read with AsString and not with Valor, so that a null and an empty name both count as no
    // favoured party.
    EXPECT_EQ(linhas.FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString(), c.mantem ? "FULANO" : "");
  }
}

TEST_F(Formas, HsbcOtherBanksTitlesClearOnlyBank399) {
  // The same item is chosen with two supplier banks: 399 is emptied and 237 stays. The code 31 and
  // the sheet are the same either way.
  for (int banco : {399, 237}) {
    SCOPED_TRACE(banco);
    Gravada(399);
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(banco);
    Escolhe("DBComboBox2", 7);
    EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), banco == 399 ? "<nulo>" : "237");
    EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), "31");
    EXPECT_EQ(dialogo->PageControl3->ActivePage(), dialogo->TabSheet2);
  }
}

TEST_F(Formas, HsbcBlankItemChangesOnlyTheDescription) {
  Gravada(399);
  Escolhe("DBComboBox2", 8);
  EXPECT_EQ(Valor("DESCRICAO_MODALIDADE"), " ");
  // The stored code 01 and bank 1 survive, so the blank item is not treated as a form that resets
  // the row.
  EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), "01");
  EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), "1");
}

TEST_F(Formas, TheOlderBradescoListSetsItsSheetAndItsInsertDefaults) {
  struct Caso {
    const char* name;
    int item;
    bool inclusao;
    const char* coluna;
    const char* valor;
    const char* folha;
    const char* legenda;
  };
  // Each column is filled with "XX" before the item is chosen. An insert default replaces it, edit
  // keeps it, and the DDA item keeps it even on insert because it has no default for that column.
  const Caso casos[] = {
      {"credit, insert", 0, true, "TIPO_DOCUMENTO", "05", "TabSheet_cc",
       "Crédito em Conta Corrente"},
      {"credit, edit", 0, false, "TIPO_DOCUMENTO", "XX", "TabSheet_cc",
       "Crédito em Conta Corrente"},
      {"TED CIP, insert", 4, true, "CAMPO_LIVRE", "C", "TabSheet_doc", "TED CIP"},
      {"TED CIP, edit", 4, false, "CAMPO_LIVRE", "XX", "TabSheet_doc", "TED CIP"},
      {"DDA", 7, true, "CAMPO_LIVRE", "XX", "TabDDA", "Rastreamento de Titulos (DDA)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    if (c.inclusao)
      Nova(237);
    else
      Gravada(237);
    linhas.FieldByName(c.coluna).SetAsString("XX");
    Escolhe("DBComboBox1", c.item);
    EXPECT_EQ(Valor(c.coluna), c.valor);
    auto* folha = dialogo->Find<TTabSheet>(c.folha);
    EXPECT_EQ(dialogo->PageControl2->ActivePage(), folha);
    EXPECT_EQ(folha->Caption(), c.legenda);
    // Counted over all pages, so that a sheet left visible by another item would show up. One
    // visible page together with the active page above means the item's sheet stands alone.
    int visiveis = 0;
    for (int i = 0; i < dialogo->PageControl2->PageCount(); ++i)
      visiveis += dialogo->PageControl2->Pages(i)->TabVisible() ? 1 : 0;
    EXPECT_EQ(visiveis, 1);
  }
}

// Showing a stored older-Bradesco row runs what picking its item runs: the
// title bank's exit (its name) and the DOC/TED type's click.
TEST_F(Formas, ShowingAnOlderBradescoRowRunsItsPagesHandlers) {
  Gravada(237);
  linhas.FieldByName("LEIAUTE_PAGFOR").SetAsString("CNAB 500");
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("31");
  linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(237);
  // Emptied so that the bank name found afterwards can only have been written while the form was
  // shown.
  dialogo->lbbanco->SetCaption("");
  dialogo->FormShow(dialogo);
  EXPECT_EQ(dialogo->lbbanco->Caption(), "BANCO BRADESCO S.A.");

  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("03");
  dialogo->AdrockRadioGroup4->SetVisible(false);
  dialogo->AdrockRadioGroup2->SetItemIndex(1);
  // Hidden a second time because choosing item 1 in the line above can itself show this group; the
  // check must see FormShow do it.
  dialogo->AdrockRadioGroup4->SetVisible(false);
  dialogo->FormShow(dialogo);
  EXPECT_TRUE(dialogo->AdrockRadioGroup4->Visible());
}

TEST_F(Formas, ShowingTheBrasilTabPutsItsPersonGroupInThePlainStyle) {
  dialogo->rgTipoPessoaBB->Font().Style = TFontStyle::fsBold;
  // Starts from another page, so that Nova(1) really has to switch to the Brasil tab. The bold
  // style set above must be gone afterwards.
  dialogo->PageControl1->SetActivePage(dialogo->TabItau);
  Nova(1);
  EXPECT_EQ(dialogo->rgTipoPessoaBB->Font().Style, TFontStyle::None);
}

TEST_F(Formas, TheOlderListsTakeNoTyping) {
  for (TDBComboBox* lista : {dialogo->DBComboBox1, dialogo->DBComboBox2}) {
    TChar c = 'X';
    // The handlers are called directly. They receive the key by reference, and setting it to 0 is
    // how a VCL handler swallows it before the control acts on it.
    lista->OnKeyPress(lista, c);
    TKey k = 'X';
    lista->OnKeyDown(lista, k, TShiftState::None);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(k, 0);
  }
}

TEST_F(Formas, ItauHidesTheCreditTabAfterAPixItemOnly) {
  // Credit items, whose field state keeps the credit tab, and the two PIX items.
  for (int item : {0, 18, 21, 22, 19}) {
    SCOPED_TRACE(item);
    Nova(341);
    Escolhe("dbFormaLancamentoItau", item);
    const bool pix = item == 21 || item == 22;
    EXPECT_EQ(dialogo->TabCreditoCCItau->TabVisible(), !pix);
  }
}

TEST_F(Formas, ItauPixTransferTakesTheSuppliersKeyAndNoAccount) {
  Nova(341);
  // The PIX transfer is paid by key, so the supplier's e-mail key and its type come in while the
  // bank column ends up null, although supplier 101 has an account at bank 1.
  Escolhe("dbFormaLancamentoItau", 21);
  EXPECT_EQ(Valor("MODALIDADE_PAGAMENTO"), "45");
  EXPECT_EQ(Valor("CHAVE_PIX"), "financeiro@boavista.com.br");
  EXPECT_EQ(Valor("TIPO_CHAVE"), "02");
  EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), "<nulo>");
}

TEST_F(Formas, SantanderCreditNeedsASantanderAccount) {
  struct Caso {
    int banco;
    Textos mensagens;
  };
  const Caso casos[] = {
      {1,
       {"Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
        "efetuar o pagamento!!"}},
      {33, {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    // Messages pile up over the cases, so without this the second case would still see the first
    // one's warning.
    usuario.ClearMessages();
    Nova(33);
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(c.banco);
    Escolhe("dbFormaLancamentoSantander", 0);
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    // The warning does not stop the rule: with bank 1 the row is still set to bank 33 and chamber
    // 000, the same result as in the case without a message.
    EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), "33");
    EXPECT_EQ(Valor("CODIGO_COMPENSACAO"), "000");
  }
}

TEST_F(Formas, SantanderWarnsOfAnObservationTheFormCannotSend) {
  struct Caso {
    const char* name;
    const char* observacao;
    int item;
    std::size_t avisos;
  };
  const Caso casos[] = {{"tribute with observation", "PAGAR ATE MEIO DIA", 5, 1},
                        {"tribute without observation", "", 5, 0},
                        {"transfer with observation", "PAGAR ATE MEIO DIA", 1, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(std::string("UPDATE ZUMAR_FIN__TITULO_PAGAR SET OBSERVACAO_PAGFOR = '") +
                 c.observacao + "' WHERE SEQUENCIAL_TITULO_PAGAR = 6");
    // The payable was read before the update, so it is opened again; otherwise the rule would
    // still see the old observation.
    AbreTitulo(6);
    usuario.ClearMessages();
    Nova(33);
    Escolhe("dbFormaLancamentoSantander", c.item);
    EXPECT_EQ(usuario.MessageTexts().size(), c.avisos);
  }
}

TEST_F(Formas, SantanderInEditTakesTheStoredRowsBankElseTheSuppliersElseTheEntitys) {
  struct Caso {
    const char* name;
    const char* sql;
    const char* banco;
  };
  // The cases build on each other and cannot be reordered. The first stores bank 341, the second
  // empties it so that the supplier's bank 1 is used, and the third also empties the supplier's
  // bank, leaving the entity's account.
  const Caso casos[] = {
      {"the stored row's",
       "UPDATE ZUMAR_FIN__TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR "
       "= 341, SEQUENCIAL_TITULO_PAGAR = 6 WHERE ID_TITULO_PAGAR_MODALIDADE = 1",
       "341"},
      {"the supplier's",
       "UPDATE ZUMAR_FIN__TITULO_PAGAR_MODALIDADE SET CODIGO_BANCO_FORNECEDOR "
       "= NULL WHERE ID_TITULO_PAGAR_MODALIDADE = 1",
       "1"},
      {"the entity's active account",
       "UPDATE ZUMAR_MAT__FORNECEDOR SET CODIGO_BANCO = NULL "
       "WHERE CODIGO_FORNECEDOR = 101",
       "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(c.sql);
    Gravada(33);
    // `linhas` is not reopened after the SQL, so the row in hand gets payable 6 directly, which is
    // where the supplier and the entity are looked up from.
    linhas.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(6);
    // A marker none of the sources holds: a result of 999 would mean that the pending row was read
    // instead of the stored data.
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(999);
    Escolhe("dbFormaLancamentoSantander", 2);
    EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), c.banco);
  }
}

// ---- Options.

TEST_F(Formas, TypedLineShowsInTheSheetsLabel) {
  Nova(1);
  dialogo->rgTipoLayoutBB->SetItemIndex(1);
  EXPECT_EQ(dialogo->lblCodBarBB->Caption(), "Linha Digitável");
  dialogo->rgTipoLayoutBB->SetItemIndex(0);
  EXPECT_EQ(dialogo->lblCodBarBB->Caption(), "Código de Barra");
  dialogo->rgTipoLayoutBradesco->SetItemIndex(1);
  EXPECT_EQ(dialogo->Label230->Caption(), "Linha Digitável");
  // The Itaú sheet's group was not touched, so its label keeps the bar code text while the
  // Bradesco one changes.
  EXPECT_EQ(dialogo->lblCodBarItau->Caption(), "Código de Barra");
}

TEST_F(Formas, BanrisulPixChamberIsForThePixTransferOnly) {
  {
    SCOPED_TRACE("45");
    Nova(41);
    // Opened before a code is chosen in the lookup list. The second scope chooses from the same
    // list without opening the queries again.
    dialogo->AbreConsultasPagFor();
    EscolheCodigo(dialogo->cmbBanrisulModalidade, "45");
    usuario.ClearMessages();
    dialogo->rgpBanrisulCamaraCompensacao->SetItemIndex(2);
    EXPECT_EQ(usuario.MessageTexts(), Textos{});
    EXPECT_TRUE(dialogo->pnlBanrisulPix->Enabled());
    EXPECT_TRUE(dialogo->ckb_Banrisul_tipo_chave_pix->Enabled());
  }
  {
    SCOPED_TRACE("01");
    Nova(41);
    EscolheCodigo(dialogo->cmbBanrisulModalidade, "01");
    dialogo->rgpBanrisulCamaraCompensacao->SetItemIndex(1);
    // Written after chamber 1 was accepted, so the null key found below is the work of the refused
    // choice.
    linhas.FieldByName("CHAVE_PIX").SetAsString("x@y.com");
    usuario.ClearMessages();
    // The refusal aborts with an exception after its message. The group goes back to item 1 and
    // the chamber stays 018, but the PIX key is emptied all the same.
    EXPECT_THROW(dialogo->rgpBanrisulCamaraCompensacao->SetItemIndex(2), EAbort);
    EXPECT_EQ(usuario.MessageTexts(),
              Textos{"Atenção: Somente é permitido PIX para Forma de Lançamento = "
                     "\"Transferências via PIX\""});
    EXPECT_EQ(dialogo->rgpBanrisulCamaraCompensacao->ItemIndex(), 1);
    EXPECT_EQ(Valor("CODIGO_COMPENSACAO"), "018");
    EXPECT_EQ(Valor("CHAVE_PIX"), "<nulo>");
  }
}

TEST_F(Formas, TheFgtsBoxMakesTheContributorACompanyOnInsertOnly) {
  for (bool inclusao : {true, false}) {
    SCOPED_TRACE(inclusao ? "insert" : "edit");
    if (inclusao)
      Nova(1);
    else
      Gravada(1);
    linhas.FieldByName("TIPO_CONTRIBUINTE").SetAsInteger(1);
    linhas.FieldByName("PAGAMENTO_FGTS").SetAsInteger(1);
    // The handler is called directly with the Brasil box as its sender, after the flag and a
    // contributor type of 1 are in the row. Insert turns the 1 into 2; edit keeps what was stored.
    dialogo->cxDBCheckBox1PropertiesChange(dialogo->ckPagFGTSBB);
    EXPECT_EQ(Valor("TIPO_CONTRIBUINTE"), inclusao ? "2" : "1");
  }
}

TEST_F(Formas, TheOlderBradescoDocSheetsGroups) {
  Nova(237);
  // The type decides which purpose group is seen: item 1 shows the short list of 2, item 0 the
  // long list of 15.
  dialogo->AdrockRadioGroup2->SetItemIndex(1);
  EXPECT_FALSE(dialogo->AdrockRadioGroup3->Visible());
  EXPECT_TRUE(dialogo->AdrockRadioGroup4->Visible());
  EXPECT_EQ(dialogo->AdrockRadioGroup4->Items().Count(), 2);
  dialogo->AdrockRadioGroup2->SetItemIndex(0);
  EXPECT_TRUE(dialogo->AdrockRadioGroup3->Visible());
  EXPECT_EQ(dialogo->AdrockRadioGroup3->Items().Count(), 15);

  // Leaving the type group with no purpose in the row fills in "1", so the row does not go on
  // without one.
  linhas.FieldByName("FINALIDADE_DOC").Clear();
  dialogo->AdrockRadioGroup2Exit(dialogo->AdrockRadioGroup2);
  EXPECT_EQ(Valor("FINALIDADE_DOC"), "1");

  struct Caso {
    const char* antes;
    const char* depois;
  };
  // "2" becomes "01" and not "02": the value is replaced by the default, not padded. Null gets the
  // same default, and "12" is kept.
  for (const Caso& c : {Caso{"2", "01"}, Caso{nullptr, "01"}, Caso{"12", "12"}}) {
    SCOPED_TRACE(c.antes == nullptr ? "none" : c.antes);
    if (c.antes == nullptr)
      linhas.FieldByName("TIPO_CONTA").Clear();
    else
      linhas.FieldByName("TIPO_CONTA").SetAsString(c.antes);
    dialogo->AdrockRadioGroup3Exit(dialogo->AdrockRadioGroup3);
    EXPECT_EQ(Valor("TIPO_CONTA"), c.depois);
  }
}

// What a person picks in the older Bradesco groups is stored: the DOC/TED
// type, the purpose and the document type in the row, the short purpose on
// the payable itself.
TEST_F(Formas, TheOlderBradescoGroupsStoreWhatIsPicked) {
  // Reopened as a plain select of one row, with cached updates, so that the payable can be edited
  // in memory. The short purpose group writes there, and it needs the dataset in edit.
  titulo.Close();
  titulo.SQL.Clear();
  titulo.SQL.Add("SELECT * FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 6");
  titulo.CachedUpdates = true;
  titulo.Open();
  titulo.Edit();
  Gravada(237);
  linhas.FieldByName("LEIAUTE_PAGFOR").SetAsString("CNAB 500");
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("03");
  dialogo->FormShow(dialogo);

  struct Caso {
    const char* nome;
    TDBRadioGroup* grupo;
    int item;
    TDataSet* dados;
    const char* coluna;
    const char* valor;
  };
  // The cases share one row and run in order: "type" stores D and "type back" then stores C, which
  // proves that the second click wrote too.
  for (const Caso& c : {
           Caso{"type", dialogo->AdrockRadioGroup2, 1, &linhas, "CAMPO_LIVRE", "D"},
           Caso{"type back", dialogo->AdrockRadioGroup2, 0, &linhas, "CAMPO_LIVRE", "C"},
           Caso{"purpose", dialogo->AdrockRadioGroup3, 14, &linhas, "FINALIDADE_DOC", "99"},
           Caso{"document type", dialogo->AdrockRadioGroup5, 0, &linhas, "TIPO_DOCUMENTO", "05"},
           Caso{"short purpose", dialogo->AdrockRadioGroup4, 1, &titulo, "FINALIDADE_DOC", "12"},
       }) {
    SCOPED_TRACE(c.nome);
    c.grupo->ClickItem(c.item);
    EXPECT_EQ(c.dados->FieldByName(c.coluna).AsString(), c.valor);
  }
  // The short purpose is the payable's: the row keeps its own.
  EXPECT_EQ(Valor("FINALIDADE_DOC"), "99");
  // A stored value shows as the group's choice.
  linhas.FieldByName("CAMPO_LIVRE").SetAsString("D");
  // Item 1 is the one that stores D. The group was last clicked to item 0, so the change can only
  // come from the field.
  EXPECT_EQ(dialogo->AdrockRadioGroup2->ItemIndex(), 1);
}

TEST_F(Formas, TheOlderBradescoTrackingGroupsOfferWhatTheRulesWrite) {
  Nova(237);
  struct Caso {
    TcxDBRadioGroup* grupo;
    const char* coluna;
    std::vector<std::string> valores;
  };
  // The offered values are compared in order, and then the last one is picked: item 1 stores "2"
  // in the account type, and the single item 0 stores "01" in the document type.
  for (const Caso& c : {Caso{dialogo->cxDBRadioGroup10, "TIPO_CONTA", {"1", "2"}},
                        Caso{dialogo->cxDBRadioGroup18, "TIPO_DOCUMENTO", {"01"}}}) {
    SCOPED_TRACE(c.coluna);
    EXPECT_EQ(c.grupo->DataBinding.DataField(), c.coluna);
    std::vector<std::string> valores;
    for (const auto& item : c.grupo->Properties.Items) valores.push_back(item.Value.AsString());
    EXPECT_EQ(valores, c.valores);
    c.grupo->ClickItem(static_cast<int>(c.valores.size()) - 1);
    c.grupo->DataBinding.Link.UpdateRecord();  // as leaving the group does
    EXPECT_EQ(Valor(c.coluna), c.valores.back());
  }
}

// ---- The data-driven banks.

TEST_F(Formas, BanrisulChambersByCode) {
  struct Caso {
    const char* codigo;
    bool inclusao;
    const char* camara;
    bool grupo;
  };
  const Caso casos[] = {
      // "05" gets its chamber from the sheet step; the reset step has no group for it.
      {"05", true, "700", false},
      // "10": no chamber from the sheet step; the reset step gives "018" and locks it.
      {"10", true, "018", false},
      {"10", false, "<nulo>", true},
      {"03", false, "700", false},
      {"41", false, "018", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + (c.inclusao ? " insert" : " edit"));
    if (c.inclusao)
      Nova(41);
    else
      Gravada(41);
    // Emptied first, so that a chamber found later was given by showing the tab and not left from
    // the stored row.
    linhas.FieldByName("CODIGO_COMPENSACAO").Clear();
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.codigo);
    dialogo->MostraTabBanco();
    EXPECT_EQ(Valor("CODIGO_COMPENSACAO"), c.camara);
    // In these cases the group is open exactly when no chamber was given: code 10 in edit stays
    // null and lets the person choose, while a chamber set by the rules is locked.
    EXPECT_EQ(dialogo->rgpBanrisulCamaraCompensacao->Enabled(), c.grupo);
    EXPECT_EQ(dialogo->pgcBanrisulTipoDocumentos->ActivePage(), dialogo->tabBanrisulContaCorrente);
  }
}

TEST_F(Formas, BanrisulPixToBankDataKeepsTheAccount) {
  struct Caso {
    const char* name;
    int tipo;
    const char* banco;
    const char* chave;
  };
  // Item 4 means a transfer to bank data, so bank 1 stays. With item 0 the transfer goes by key:
  // the bank is emptied and the supplier's own key is taken, here an e-mail one although the type
  // says telephone.
  const Caso casos[] = {{"bank data", 4, "1", "<nulo>"},
                        {"telephone", 0, "<nulo>", "financeiro@boavista.com.br"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Nova(41);
    dialogo->ckb_Banrisul_tipo_chave_pix->SetItemIndex(c.tipo);
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
    // Emptied after the key type is set, so that the key read at the end was filled in by
    // MostraTabBanco.
    linhas.FieldByName("CHAVE_PIX").Clear();
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("45");
    dialogo->MostraTabBanco();
    EXPECT_EQ(Valor("CODIGO_BANCO_FORNECEDOR"), c.banco);
    EXPECT_EQ(Valor("CODIGO_COMPENSACAO"), "009");
    if (c.tipo != 4) EXPECT_EQ(Valor("CHAVE_PIX"), c.chave);
  }
}

TEST_F(Formas, SofisaAndSicoobChambersFollowTheCode) {
  struct Caso {
    int banco;
    const char* codigo;
    bool inclusao;
    const char* camara;
  };
  const Caso casos[] = {
      {637, "03", false, "700"}, {637, "44", false, "018"},    {637, "03", true, "700"},
      {637, "43", true, "018"},  {637, "01", false, "<nulo>"}, {756, "03", false, "700"},
      {756, "41", true, "018"},  {756, "05", false, "<nulo>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + c.codigo + (c.inclusao ? " insert" : " edit"));
    if (c.inclusao)
      Nova(c.banco);
    else
      Gravada(c.banco);
    // A marker no rule gives. Codes 03 and 41 to 44 among the cases replace it with 700 or 018,
    // and codes without a chamber must empty it rather than leave it.
    linhas.FieldByName("CODIGO_COMPENSACAO").SetAsString("999");
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.codigo);
    dialogo->MostraTabBanco();
    EXPECT_EQ(Valor("CODIGO_COMPENSACAO"), c.camara);
  }
}

TEST_F(Formas, AChangeFromTitlesToCreditForgetsTheBarCodeType) {
  struct Caso {
    const char* antes;
    const char* tipo;
  };
  for (const Caso& c : {Caso{"31", "<nulo>"}, Caso{"03", "2"}}) {
    SCOPED_TRACE(c.antes);
    Nova(756);
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.antes);
    // Showing the tab with the earlier code lets the dialog take note of it, so that the change
    // handler called below has something to compare the new code with.
    dialogo->MostraTabBanco();
    dialogo->LblBancoFornSicoob->SetCaption("BANCO");
    // Set after the tab is shown, so that the handler is what clears it. Coming from 31 the type
    // and the bank label are emptied; coming from 03 both stay.
    linhas.FieldByName("ID_TIPO_CODBAR").SetAsInteger(2);
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
    dialogo->DBLkC_ModalidadeSicoobChange(dialogo->DBLkC_ModalidadeSicoob);
    EXPECT_EQ(Valor("ID_TIPO_CODBAR"), c.tipo);
    // A type that starts with "<" is the "<nulo>" of Valor, so the label is expected empty exactly
    // where the type was forgotten.
    EXPECT_EQ(dialogo->LblBancoFornSicoob->Caption(), c.tipo[0] == '<' ? "" : "BANCO");
  }
}

TEST_F(Formas, SafraChequeAndDoc) {
  Nova(422);
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("CHQ");
  dialogo->MostraTabBanco();
  EXPECT_FALSE(dialogo->pnlSafraCamaraCompensacao->Visible());
  EXPECT_EQ(dialogo->tabSafraContaCorrente->Caption(), "Cheque Administrativo");
  // Done on the same row after the cheque, so the chamber panel has to be shown again and not
  // merely left visible.
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("DOC");
  dialogo->MostraTabBanco();
  EXPECT_TRUE(dialogo->pnlSafraCamaraCompensacao->Visible());
  EXPECT_EQ(dialogo->rgpSafraCamaraCompensacao->ItemIndex(), 0);
  // The chamber for a DOC is fixed at item 0, so the group is shown but cannot be changed.
  EXPECT_FALSE(dialogo->rgpSafraCamaraCompensacao->Enabled());
  EXPECT_EQ(Valor("TIPO_DOCUMENTO"), "OUT");
  EXPECT_EQ(dialogo->rgSafraTipoDocumento->ItemIndex(), 5);  // "Outros"
  EXPECT_EQ(Valor("INDICATIVO_FORMA_PAGAMENTO"), "01");      // "Inclusão"
}

TEST(NaLista, ACodeIsInAListWhenItOccursInItsText) {
  struct Caso {
    const char* codigo;
    bool esta;
  };
  // The search looks for text, not for whole entries: "4" is found inside "41", and "1, 0" across
  // the separator of "01, 03". An empty code is not in the list, though a plain text search would
  // find it. Callers therefore need to pass complete codes.
  for (const Caso& c : {Caso{"41", true}, Caso{"4", true}, Caso{"45", false}, Caso{"", false},
                        Caso{"1, 0", true}}) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(NaLista("01, 03, 10, 41, 43", c.codigo), c.esta);
  }
}

}  // namespace
}  // namespace zumar
