// The payable detail's header checks on demo title 3 (CT-4410), the
// connected user holding the species 'TIT'.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/tests/Titulos.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// Calls the exit, click and key handlers of the payable detail's header and checks the looked-up
// fields, the messages and the exceptions. Most tests take the form from Detalhe, set a code
// through Campo and call the handler directly, without showing the window. The last two show it
// modally, since they depend on typing and on where the focus ends. A refusal takes one of two
// forms: a message followed by EAbort, or an Exception that carries the text itself.
constexpr const char* kEspecie =
    "Espécie de título não permitida para o usuário! Por favor, verifique!";

class Pesquisas : public Titulos {
 protected:
  // Leaves the record in browse, so that a test can check how a handler treats a title that is
  // only viewed. A test that writes fields calls Edit first.
  TF_Titulo_Pagar_Detalhe& Detalhe() {
    TF_Titulo_Pagar& l = Abre(3);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    return d;
  }
};

TEST_F(Pesquisas, TheTitleNumberLosesTheCharactersPaymentFilesRefuse) {
  struct Caso {
    const char* name;
    const char* digitado;
    const char* gravado;
  };
  // Each character is replaced by exactly one, so the length stays the same: in "Fíçº$1" the í
  // becomes i, º and $ become points, and ç stays.
  const Caso casos[] = {
      {"í, º and $ replaced, ç kept", "Fíçº$1", "Fiç..1"},
      {"capital accents", "ÀÉÎÕÜ", "AEIOU"},
      {"Ñ kept", "Ñ-12", "Ñ-12"},
      {"plain", "CT-4410", "CT-4410"},
  };
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Campo("NUMERO_TITULO").SetAsString(c.digitado);
    // No sender is passed, so the handler has to find the number through the form.
    d.DBEdit1Exit(nullptr);
    EXPECT_EQ(Campo("NUMERO_TITULO").AsString(), c.gravado);
  }
}

TEST_F(Pesquisas, ABrowsedNumberNeedingNoCleaningIsLeftAsItIs) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  EXPECT_NO_THROW(d.DBEdit1Exit(nullptr));
  // Storing a value would need the edit state, so an unchanged number must not be written back.
  EXPECT_EQ(d.MainTable->State(), dsBrowse);
}

TEST_F(Pesquisas, AnEmptySpeciesWhileEditingIsRefusedAndCleared) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  // Only the code is cleared; the description still holds its old text, and the handler has to
  // remove it.
  Campo("CODIGO_ESPECIE").Clear();
  EXPECT_THROW(d.DBEdit15Exit(nullptr), EAbort);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kEspecie});
  EXPECT_TRUE(Campo("DESCRICAO_ESPECIE_TITULO").IsNull());
}

// The counterpart of the refusal above: the same handler in browse must neither complain nor start
// an edit.
TEST_F(Pesquisas, AViewedTitleKeepsItsSpeciesWithoutAMessage) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  const std::string especie = Campo("CODIGO_ESPECIE").AsString();
  EXPECT_NO_THROW(d.DBEdit15Exit(nullptr));
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Campo("CODIGO_ESPECIE").AsString(), especie);
  EXPECT_EQ(d.MainTable->State(), dsBrowse);
}

TEST_F(Pesquisas, AGrantedSpeciesGetsItsDescription) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  Campo("CODIGO_ESPECIE").SetAsString("TIT");
  // Emptied first, so that a description found afterwards can only come from the handler.
  Campo("DESCRICAO_ESPECIE_TITULO").Clear();
  d.DBEdit15Exit(nullptr);
  EXPECT_FALSE(Campo("DESCRICAO_ESPECIE_TITULO").AsString().empty());
}

TEST_F(Pesquisas, TheSupplierExitFillsAnActiveSupplierAndDropsAnyOther) {
  struct Caso {
    const char* name;
    int codigo;
    const char* nome;  // empty: cleared
    const char* cgc;
  };
  // The order matters: the first case fills the name and the CGC, and the other two clear the name
  // but leave the CGC of supplier 103 in place. Each case thus builds on the record left by the
  // one before.
  const Caso casos[] = {
      {"active company", 103, "EMBALAGENS PLASTIFORT S.A.", "33444555000181"},
      {"inactive supplier cleared silently", 105, "", "33444555000181"},
      {"unknown supplier cleared silently", 999, "", "33444555000181"},
  };
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Campo("CODIGO_FORNECEDOR").SetAsInteger(c.codigo);
    EXPECT_NO_THROW(d.DBEdit2Exit(d.DBEdit2));
    EXPECT_EQ(Campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), c.nome);
    EXPECT_EQ(Campo("CGC_FORNECEDOR").AsString(), c.cgc);
  }
  // Checked once after the loop, as the messages are not cleared between cases; it covers all
  // three.
  EXPECT_TRUE(usuario.Messages().empty());
}

// Unlike the inactive supplier 105, which is dropped in silence, an inactive entity brings a
// message and an abort.
TEST_F(Pesquisas, ASupplierOfAnInactiveEntityIsRefused) {
  fixture.Exec("UPDATE ZUMAR_VEN__ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 3");
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  Campo("CODIGO_FORNECEDOR").SetAsInteger(103);
  EXPECT_THROW(d.DBEdit2Exit(d.DBEdit2), EAbort);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                     "Verificar o Cadastro de Entidades! "});
  EXPECT_EQ(Campo("CODIGO_FORNECEDOR").AsInteger(), 103);
}

TEST_F(Pesquisas, ACompanyNotPermittedToTheUserIsRefused) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  Campo("CODIGO_EMPRESA").SetAsInteger(9);
  // EXPECT_THROW would not show the text, and here the text is in the exception and not in a
  // message. ADD_FAILURE reports a handler that returns without throwing.
  try {
    d.DBEdit20Exit(d.DBEdit20);
    ADD_FAILURE() << "accepted";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Empresa não permitida!");
  }
  // The refused code stays in the record; the handler does not put the old one back.
  EXPECT_EQ(Campo("CODIGO_EMPRESA").AsInteger(), 9);
}

TEST_F(Pesquisas, APermittedCompanyAndABankGetTheirNames) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  Campo("CODIGO_EMPRESA").SetAsInteger(2);
  Campo("RAZAO_SOCIAL_EMPRESA").Clear();
  d.DBEdit20Exit(d.DBEdit20);
  EXPECT_FALSE(Campo("RAZAO_SOCIAL_EMPRESA").AsString().empty());
  Campo("CODIGO_BANCO").SetAsInteger(237);
  d.DBEdit10Exit(d.DBEdit10);
  EXPECT_EQ(Campo("NOME_BANCO").AsString(), "BANCO BRADESCO S.A.");
}

TEST_F(Pesquisas, TheFavouredPartyTakesItsAccountAmongTheSuppliersAccounts) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  // Set before the favoured party, because the account is looked up among those of this supplier.
  Campo("CODIGO_FORNECEDOR").SetAsInteger(101);
  Campo("CODIGO_FAVORECIDO").SetAsInteger(104);
  d.edtFavorecidoExit(d.edtFavorecido);
  EXPECT_EQ(Campo("RAZAO_FAVORECIDO").AsString(), "JOÃO CARLOS PEREIRA");
  EXPECT_EQ(Campo("BANCO_FAV").AsString(), "33-BANCO SANTANDER (BRASIL) S.A.");
  EXPECT_EQ(Campo("CODIGO_AGENCIA_FAV").AsString(), "2271-0");
  EXPECT_EQ(Campo("CONTA_CORRENTE_FAV").AsString(), "4455-7");
  // The person type F also decides the label and the mask: CPF with its eleven digits.
  EXPECT_EQ(Campo("TIPO_PESSOA_FAVORECIDO_CCE").AsString(), "F");
  EXPECT_EQ(d.lblCNPJ->Caption(), "CPF");
  EXPECT_EQ(Campo("CGC_FAVORECIDO").EditMask, "999.999.999-99");
}

TEST_F(Pesquisas, AFavouredPartyWithoutAnAccountOfTheSupplierIsRefusedAndCleared) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  Campo("CODIGO_FORNECEDOR").SetAsInteger(101);
  // An old name is planted to show that a refusal removes it, while the refused code 102 stays.
  Campo("RAZAO_FAVORECIDO").SetAsString("ANTERIOR");
  Campo("CODIGO_FAVORECIDO").SetAsInteger(102);
  EXPECT_THROW(d.edtFavorecidoExit(d.edtFavorecido), EAbort);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Favorecido inválido, ou não ativo no Sistema!"});
  EXPECT_TRUE(Campo("RAZAO_FAVORECIDO").IsNull());
  EXPECT_EQ(Campo("CODIGO_FAVORECIDO").AsInteger(), 102);
}

TEST_F(Pesquisas, F3OnTheFavouredEditDoesNothingWhileItsButtonIsDisabled) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  // The key must respect the button's state, or F3 would open a search that the disabled button
  // withholds.
  d.btnFavorecido->SetEnabled(false);
  TKey f3 = VK_F3;
  d.EditKeyDown(d.edtFavorecido, f3, TShiftState::None);
  EXPECT_TRUE(usuario.ModalForms().empty());
  EXPECT_TRUE(usuario.Messages().empty());
}

TEST_F(Pesquisas, TheFavouredSearchNeedsTheSupplier) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  d.MainTable->Edit();
  // The search depends on the supplier's accounts, so a missing supplier has to stop it before any
  // window opens.
  Campo("CODIGO_FORNECEDOR").Clear();
  EXPECT_THROW(d.btnFavorecidoClick(d.btnFavorecido), EAbort);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{"Informe o Fornecedor!"});
  EXPECT_TRUE(usuario.ModalForms().empty());
}

// Letters never reach a code edit. Digits typed around them meet the lookup,
// whose refusal keeps the text and the focus; letters alone leave the code as
// it was. The record keeps its code either way.
TEST_F(Pesquisas, ACodeEditDropsLettersAndKeepsTheRecordsCode) {
  struct Caso {
    const char* name;
    const char* edit;
    const char* campo;
    const char* digitado;
    const char* mensagem;  // none: the code stays and the focus moves on
  };
  // From "9A87" the edit keeps 987, which the lookup refuses. "AB" leaves nothing to look up, so
  // the old code remains and the focus moves on.
  const Caso casos[] = {
      {"company", "DBEdit20", "CODIGO_EMPRESA", "9A87", "Empresa não permitida!"},
      {"billing place", "DBEdit13", "CODIGO_EMPRESA_LOCAL", "9A87", "Empresa não permitida!"},
      {"currency", "DBEdit4", "CODIGO_INDICE", "AB", nullptr},
      {"bank", "DBEdit10", "CODIGO_BANCO", "AB", nullptr},
  };
  TF_Titulo_Pagar& l = Abre(4);
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.AtivaOuDesativa = true;
  l.Q_TituloPagar->Edit();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    const std::string antes = Campo(c.campo).AsString();
    std::string texto;
    bool focado = false;
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      auto* edit = d.Find<TDBEdit>(c.edit);
      user::Focus(edit);
      user::Retype(edit, c.digitado);
      // Moving the focus away is what fires the exit check. The text and the active control are
      // read straight after it, before the old code is typed back.
      user::Focus(d.DBEdit1);
      texto = edit->Text();
      focado = d.ActiveControl() == edit;
      // Puts the stored code back, so the window does not close on a refused text.
      user::Retype(edit, antes);
    });
    usuario.Answer(mrNo);
    d.ShowModal();
    if (c.mensagem != nullptr) {
      // at() throws on an empty list, so a missing message fails the test cleanly. Only the first
      // message is compared.
      EXPECT_EQ(usuario.MessageTexts().at(0), c.mensagem);
      EXPECT_EQ(texto, "987");
      EXPECT_TRUE(focado);
    } else {
      EXPECT_EQ(texto, antes);
      EXPECT_FALSE(focado);
    }
    EXPECT_EQ(Banco(std::string("SELECT ") + c.campo +
                    " FROM ZUMAR_FIN__TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 4"),
              antes);
    // Puts the query in edit again for the next pass, as it was before the loop.
    l.Q_TituloPagar->Edit();
  }
}

TEST_F(Pesquisas, ACurrencyOrBankCodeOfNoRowIsRefusedAndKeepsTheFocus) {
  struct Caso {
    const char* name;
    const char* edit;
    const char* digitado;
    const char* mensagem;
  };
  // Digits only, so the whole text reaches the lookup and the refusal comes from the missing row,
  // not from dropped letters.
  const Caso casos[] = {
      {"currency", "DBEdit4", "99", "Moeda Inválida"},
      {"bank", "DBEdit10", "9999", "Banco inválido!"},
  };
  Abre(10);
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.AtivaOuDesativa = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    usuario.ClearMessages();
    bool focado = false;
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
      auto* edit = d.Find<TDBEdit>(c.edit);
      user::Focus(edit);
      user::Retype(edit, c.digitado);
      user::Focus(d.DBEdit1);
      // Read inside the hook, because the active control means nothing for this check once the
      // window has closed.
      focado = d.ActiveControl() == edit;
    });
    usuario.Answer(mrNo);
    d.ShowModal();
    // Stops the test before at(0) when no message came, which would otherwise end it with an
    // exception.
    ASSERT_FALSE(usuario.MessageTexts().empty());
    EXPECT_EQ(usuario.MessageTexts().at(0), c.mensagem);
    EXPECT_TRUE(focado);
  }
}

}  // namespace
}  // namespace zumar::testing
