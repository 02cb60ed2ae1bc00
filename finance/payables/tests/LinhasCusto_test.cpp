// The cost lines of a payable on the demo: the checks a line passes, the
// line dataset's rules on the detail and the line dialog. Demo user ZUMAR
// charges cost objects 10, 20, 30, 40 (and the inactive 90); CONSULTA only
// 10. Commitments of company 1: 3101 with object 10, 3102 with 30, 3103 with
// 20 and 30, 3104 without object, 3201 of the revenue group with 40. With the
// unified chart the accounts '3101' (object 10), '3103' (objects 20 and 30)
// and '3104' (no object asked) stand for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/payables/RegrasCusto.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TField.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

using custos::Linha;
using custos::Recusa;
using custos::Tipo;

// Adds to the shared title fixture the steps these tests repeat: open a title with its cost lines,
// wire the line dialog to them, reach a field of the current line and switch the unified chart on.
class LinhasCusto : public Titulos {
 protected:
  // The cost lines are reopened after the title, so they are read afresh for it. Database changes
  // a test needs at opening must be made before this call.
  TF_Titulo_Pagar_Detalhe& Detalhe(double chave) {
    TF_Titulo_Pagar_Detalhe& d = AbreDetalhe(chave);
    d.ReabreCustoTitulo();
    return d;
  }
  // Gives the existing line dialog the dataset and setting it works with, without showing it, so
  // its handlers can be called directly. The chart setting is copied at this moment, so
  // Unificado() has to come first to have an effect.
  TF_Titulo_Pagar_Detalhe_Custo& Dialogo(TF_Titulo_Pagar_Detalhe& d) {
    TF_Titulo_Pagar_Detalhe_Custo& c = *F_Titulo_Pagar_Detalhe_Custo;
    c.MainTable = d.Q_Custo_Titulo_Pagar;
    c.plano_contas_unificado = GetConfiguracao("plano_contas_unificado").AsInteger();
    return c;
  }
  // Looks the field up in the detail's line dataset at each call, so it follows the current
  // record, including one being inserted. Inside the tests this name hides custos::Linha, which is
  // why the struct is written there with its namespace.
  TField& Linha(const char* nome) {
    return F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar->FieldByName(nome);
  }
  void Unificado() { fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = 1"); }
};

using Verificacao = std::optional<Recusa> (*)(const custos::Linha&);

// Calls the check functions directly, without a form. In the case names the number groups the
// cases of one check and a 'u' marks those with the unified chart, where the commitment number is
// read as an account number.
TEST_F(LinhasCusto, EachCheckOfALineWithAndWithoutTheUnifiedChart) {
  struct Caso {
    const char* name;
    Verificacao verifica;
    // objetos is how many cost objects the account has: 0, 1 or 2 in the cases. With the unified
    // chart several checks act only when there is more than one, so the same foreign object passes
    // with 1 and is refused with 2.
    int unificado, objetos;
    int empenho, objeto;  // 0: none
    const char* usuario;
    // Empty means that the line passes the check.
    std::optional<Recusa> recusa;
  };
  const Recusa empenhoDoUsuario{"Empenho Inexistente ou não permitido para o usuário!",
                                Tipo::Aviso};
  const Recusa contaDoUsuario{"Conta Contábil Inexistente ou não permitida para o usuário!",
                              Tipo::Aviso};
  const Recusa objetoDoUsuario{"Objeto Custo Inexistente ou não permitido para o usuário!",
                               Tipo::Aviso};
  const Recusa objetoDaConta{
      "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
      "verifique no Plano de Contas Unificado, aba Objeto Custo!",
      Tipo::Aviso};
  const Recusa empenhoDoObjeto{"Empenho não cadastrado ou não permitido para o objeto de custo!",
                               Tipo::Aviso};
  const Recusa contaDoObjeto{
      "Conta Contábil não cadastrada ou não permitida para o objeto de custo!", Tipo::Aviso};
  const Recusa objetoDoEmpenho{"Objeto Custo não cadastrado ou não permitido para o usuário!",
                               Tipo::Aviso};
  // The one refusal here that is an error; the others are warnings.
  const Recusa grupo{
      "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !",
      Tipo::Erro};
  using namespace custos;
  // Two traces. Commitment 3102 is linked to object 30: ZUMAR charges 30 and passes, CONSULTA
  // charges only 10 and is refused. Account 3103 is linked to 20 and 30: object 40 is refused
  // although ZUMAR charges it, because the link to the account is missing.
  const Caso casos[] = {
      // Commitments (unified 0).
      {"9: the user's commitment", EmpenhoDoUsuario, 0, 0, 3102, 30, "ZUMAR", std::nullopt},
      {"9: a commitment of no user object", EmpenhoDoUsuario, 0, 0, 3104, 0, "ZUMAR",
       empenhoDoUsuario},
      {"9: another user's commitment", EmpenhoDoUsuario, 0, 0, 3102, 30, "CONSULTA",
       empenhoDoUsuario},
      {"9: unknown commitment", EmpenhoDoUsuario, 0, 0, 9999, 0, "ZUMAR", empenhoDoUsuario},
      {"10: no cost object", ObjetoDoUsuario, 0, 0, 3102, 0, "ZUMAR", std::nullopt},
      {"10: the user's object of the commitment", ObjetoDoUsuario, 0, 0, 3102, 30, "ZUMAR",
       std::nullopt},
      {"10: an inactive object", ObjetoDoUsuario, 0, 0, 3102, 90, "ZUMAR", objetoDoUsuario},
      {"10: an object of another commitment", ObjetoDoUsuario, 0, 0, 3102, 20, "ZUMAR",
       objetoDoUsuario},
      {"11: financial commitment of the object", EmpenhoDoObjeto, 0, 0, 3103, 20, "ZUMAR",
       std::nullopt},
      {"11: without a cost object", EmpenhoDoObjeto, 0, 0, 3104, 0, "ZUMAR", empenhoDoObjeto},
      {"11: object not linked", EmpenhoDoObjeto, 0, 0, 3102, 20, "ZUMAR", empenhoDoObjeto},
      {"12: linked and the user's", ObjetoDoEmpenho, 0, 0, 3103, 30, "ZUMAR", std::nullopt},
      {"12: not the user's", ObjetoDoEmpenho, 0, 0, 3103, 30, "CONSULTA", objetoDoEmpenho},
      {"13: expenses group", GrupoDoEmpenho, 0, 0, 3102, 30, "ZUMAR", std::nullopt},
      {"13: revenue group", GrupoDoEmpenho, 0, 0, 3201, 40, "ZUMAR", grupo},
      // Accounts (unified 1).
      {"9u: several objects, the user's", EmpenhoDoUsuario, 1, 2, 3103, 20, "ZUMAR", std::nullopt},
      {"9u: several objects, none the user's", EmpenhoDoUsuario, 1, 2, 3103, 20, "CONSULTA",
       contaDoUsuario},
      {"9u: one object, not checked", EmpenhoDoUsuario, 1, 1, 3102, 30, "CONSULTA", std::nullopt},
      {"10u: several objects, not linked", ObjetoDoUsuario, 1, 2, 3103, 40, "ZUMAR", objetoDaConta},
      {"10u: several objects, linked", ObjetoDoUsuario, 1, 2, 3103, 30, "ZUMAR", std::nullopt},
      {"10u: one object, not checked", ObjetoDoUsuario, 1, 1, 3101, 40, "ZUMAR", std::nullopt},
      {"11u: several objects, object of the account", EmpenhoDoObjeto, 1, 2, 3103, 20, "ZUMAR",
       std::nullopt},
      {"11u: several objects, other object", EmpenhoDoObjeto, 1, 2, 3103, 10, "ZUMAR",
       contaDoObjeto},
      {"11u: several objects, none on the line", EmpenhoDoObjeto, 1, 2, 3103, 0, "ZUMAR",
       contaDoObjeto},
      {"11u: account without object", EmpenhoDoObjeto, 1, 0, 3104, 0, "ZUMAR", std::nullopt},
      {"12u: several objects, not linked", ObjetoDoEmpenho, 1, 2, 3103, 40, "ZUMAR",
       objetoDoEmpenho},
      {"12u: one object, not checked", ObjetoDoEmpenho, 1, 1, 3101, 40, "ZUMAR", std::nullopt},
      {"13u: account of the expenses group", GrupoDoEmpenho, 1, 0, 3104, 0, "ZUMAR", std::nullopt},
      {"13u: no such account", GrupoDoEmpenho, 1, 0, 3201, 40, "ZUMAR", grupo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The user is set again for each case, since the struct below carries no user and the answer
    // depends on who is logged in.
    fixture.User(c.usuario);
    // Object 0 in the table becomes a null, a line without object, and not an object numbered 0.
    const custos::Linha l{c.unificado, c.objetos, Variant(c.empenho),
                          c.objeto == 0 ? Variant::Null() : Variant(c.objeto), Variant(1)};
    EXPECT_EQ(c.verifica(l), c.recusa);
  }
}

// The account check has two outcomes besides passing: a refusal with its text, or a request to
// clear the object, which is no refusal.
TEST_F(LinhasCusto, TheUnifiedAccountCheck) {
  struct Caso {
    const char* name;
    int unificado;
    int empenho, objeto;
    bool limpa;
    std::string recusa;
  };
  const std::string naoPermitido =
      "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
  const std::string invalida =
      "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
      "cadastro de Plano de Contas! ";
  // Account 3101 links object 10, so 10 passes while 20 and an empty object are refused. Account
  // 3104 asks for none, so 40 is to be cleared without a message. With the setting at 2 the pair
  // 3101 and 20, refused at 1, goes through.
  const Caso casos[] = {
      {"the account's object", 1, 3101, 10, false, ""},
      {"another object", 1, 3101, 20, false, naoPermitido},
      {"no object for an account that links one", 1, 3101, 0, false, naoPermitido},
      {"an account that asks for none clears it", 1, 3104, 40, true, ""},
      {"an inactive account", 1, 3199, 0, false, invalida},
      {"only with unified 1", 2, 3101, 20, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    const custos::ContaContabil r = custos::ContaDoObjeto(
        custos::Linha{c.unificado, 0, Variant(c.empenho),
                      c.objeto == 0 ? Variant::Null() : Variant(c.objeto), Variant(1)});
    EXPECT_EQ(r.limpaObjeto, c.limpa);
    // A missing refusal is turned into an empty text, so one comparison serves both the passing
    // and the refused cases.
    EXPECT_EQ(r.recusa ? r.recusa->mensagem : std::string(), c.recusa);
  }
}

// A due date closer to the issue date than the company's minimum is refused, unless a release was
// recorded for that title or the commitment has its own minimum.
TEST_F(LinhasCusto, TheMinimumTermUnlessReleased) {
  struct Caso {
    const char* name;
    int minimo;
    int dias;
    int empenho;
    bool liberado;
    bool recusado;
  };
  // The limit itself passes: with a minimum of 15, 15 days are accepted and 10 are not. Commitment
  // 3101 passes with 10 days because its own minimum of 0 goes before the company's 15.
  const Caso casos[] = {
      {"10 days of 15", 15, 10, 3102, false, true},
      {"exactly 15", 15, 15, 3102, false, false},
      {"10 of 15, released", 15, 10, 3102, true, false},
      {"the commitment's own minimum 0", 15, 10, 3101, false, false},
      {"no minimum", 0, 1, 3102, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // Releases are removed in each case as well, so that the one inserted for the released case
    // neither helps a later case nor clashes with a second insert.
    fixture.Exec(
        "UPDATE ZUMAR_FIN__PARAMETROS SET DIAS_MINIMO_VENCIMENTO = " + std::to_string(c.minimo) +
        " WHERE CODIGO_EMPRESA = 1;"
        "DELETE FROM ZUMAR_FIN__LIBERACAO_VENCIMENTO_PAGAR");
    const TDateTime emissao = Dia(1, 11);
    const TDateTime vencimento = emissao + c.dias;
    // The release matches the title built below: company 1, supplier 102, number CT-4410, and a
    // due date of 11/11, which is 1/11 plus the 10 days of the case.
    if (c.liberado)
      fixture.Insert("ZUMAR_FIN.LIBERACAO_VENCIMENTO_PAGAR", {{"ID_LIBERACAO_VENCIMENTO_PAGAR", 1},
                                                              {"CODIGO_EMPRESA", 1},
                                                              {"CODIGO_FORNECEDOR", 102},
                                                              {"NUMERO_TITULO", "CT-4410"},
                                                              {"USUARIO_LIBERADO", "ZUMAR"},
                                                              {"DATA_VENCIMENTO", "2026-11-11"}});
    const custos::Titulo t{Variant(1), Variant(1), Variant(102), "CT-4410", emissao, vencimento};
    // The user is passed in lower case with blanks around it while the release holds ZUMAR; the
    // released case passes only if the two are taken as the same user.
    const auto r = custos::PrazoMinimo(
        custos::Linha{0, 0, Variant(c.empenho), Variant(30), Variant(1)}, t, " zumar ");
    EXPECT_EQ(r.has_value(), c.recusado);
    if (r) {
      EXPECT_EQ(r->mensagem, "O prazo de vencimento deve ser maior que 15 dias!");
      EXPECT_EQ(r->tipo, Tipo::Informacao);
    }
  }
}

// With 1000.01 on the title and 600 on its line, a new line is proposed at 400.01. Once the lines
// are deleted the proposal is the whole 1000.01. The cents show that the remainder is not rounded
// to whole units.
TEST_F(LinhasCusto, TheFirstLineIsProposedAtTheWholeValueAndTheNextAtWhatIsLeft) {
  fixture.Exec(
      "UPDATE ZUMAR_FIN__TITULO_PAGAR SET VALOR = 1000.01 WHERE SEQUENCIAL_TITULO_PAGAR = 3;"
      "UPDATE ZUMAR_FIN__CUSTO_TITULO_PAGAR SET VALOR = 600 WHERE ID_CUSTO_TITULO_PAGAR = 3");
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.Q_Custo_Titulo_Pagar->Insert();
  EXPECT_DOUBLE_EQ(Linha("VALOR").AsFloat(), 400.01);
  EXPECT_EQ(Linha("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 3);
  EXPECT_EQ(d.LabelADistribuir->Caption(), "400,01");
  // Cancelling the proposed line takes its 400,01 out again: the distributed total is back to the
  // 600,00 of the stored line.
  d.Q_Custo_Titulo_Pagar->Cancel();
  EXPECT_EQ(d.DBTextDistribuido->Caption(), "600,00");

  // The delete goes straight to the database, past the open dataset, so the lines must be reopened
  // before the next insert can see that none is left.
  fixture.Exec("DELETE FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3");
  d.ReabreCustoTitulo();
  d.Q_Custo_Titulo_Pagar->Insert();
  EXPECT_DOUBLE_EQ(Linha("VALOR").AsFloat(), 1000.01);
  EXPECT_EQ(d.LabelADistribuir->Caption(), "1.000,01");
}

// Title 3 has a single line carrying its 18.000,00, so after the delete the amount still to
// distribute is the full value of the title.
TEST_F(LinhasCusto, DeletingTheLastLineWarnsWithTheWholeValue) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  usuario.Answer(mrYes);
  d.b_excluiClick(nullptr);
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 3"),
            "0");
  EXPECT_EQ(usuario.MessageTexts(),
            (std::vector<std::string>{
                "Deseja excluir registro?",
                "Atenção! Faltam 18.000,00 a serem distribuídos na apuração dos custos!!!"}));
}

TEST_F(LinhasCusto, AddingALineWithoutTheRightIsRefused) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  // The user changes only after the detail is open, so the refusal comes from the add button and
  // not from opening the title.
  fixture.User("CONSULTA");
  // EAbort ends the action without a message of its own; the text the user sees was shown before
  // it was thrown.
  EXPECT_THROW(d.b_adicionaClick(nullptr), EAbort);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{
                "Usuário não possui permissão para adicionar a Distribuição Financeira !"});
  // The right is checked before the line dialog opens, so no modal window may have appeared.
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{});
}

// Goes the whole way a user does: the add button opens the dialog, the hook fills it and saves,
// and the new line is then read from the database.
TEST_F(LinhasCusto, AddingALineStoresIt) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  // The title is put in edit first, to show at the end that storing a line neither posts nor
  // cancels the title's own pending edit.
  d.MainTable->Edit();
  TF_Titulo_Pagar_Detalhe_Custo& c = *F_Titulo_Pagar_Detalhe_Custo;
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Custo", [&](TCustomForm&) {
    user::Retype(c.DBEdit1, "500");
    user::Retype(c.DBEdit3, "3102");
    user::Retype(c.DBEdit2, "30");
    user::Retype(c.DBEdit4, "102");
    user::Click(c.B_Grava);
  });
  d.b_adicionaClick(nullptr);
  EXPECT_EQ(usuario.Surprises(), std::vector<std::string>{});
  // Reads the lines as commitment/object=value: the stored 18000 is untouched and the new 500
  // stands beside it. The saved line may bring the total above the title's value.
  EXPECT_EQ(
      Banco("SELECT group_concat(CODIGO_EMPENHO || '/' || CODIGO_OBJETO_CUSTO || '=' || "
            "VALOR, ' ') FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 3"),
      "3102/30=18000 3102/30=500");
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

// The save is refused and the dialog stays open with the typed 500 still in the line. The hook
// must close the window itself, or b_adicionaClick would never return; the queued no answers the
// question asked on closing.
TEST_F(LinhasCusto, ALineWithoutCommitmentIsNotSaved) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  d.MainTable->Edit();
  TF_Titulo_Pagar_Detalhe_Custo& c = *F_Titulo_Pagar_Detalhe_Custo;
  usuario
      .OnModal("TF_Titulo_Pagar_Detalhe_Custo",
               [&](TCustomForm& f) {
                 user::Retype(c.DBEdit1, "500");
                 user::Click(c.B_Grava);
                 EXPECT_TRUE(f.Visible());
                 EXPECT_EQ(Linha("VALOR").AsFloat(), 500);
                 user::CloseWindow(&f);
               })
      .Answer(mrNo);
  d.b_adicionaClick(nullptr);
  // Only the first message is compared, because closing the window adds its own question after it.
  EXPECT_EQ(usuario.MessageTexts()[0], "Cadastre um empenho válido!");
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__CUSTO_TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 3"),
            "1");
}

// Leaving the field with an unknown code shows the reason and aborts, but does not wipe the code,
// so the user can see and correct what was typed.
TEST_F(LinhasCusto, UnknownCodesAreRefusedAndKeptInTheLine) {
  struct Caso {
    const char* name;
    const char* campo;
    int valor;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"commitment", "CODIGO_EMPENHO", 9999,
       "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
       "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"},
      {"cost object", "CODIGO_OBJETO_CUSTO", 999,
       "Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
       "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"},
  };
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  TF_Titulo_Pagar_Detalhe_Custo& c = Dialogo(d);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.name);
    usuario.ClearMessages();
    d.Q_Custo_Titulo_Pagar->Edit();
    Linha(k.campo).SetAsInteger(k.valor);
    // The exit handlers are called directly, as the dialog is not shown: DBEdit3 holds the
    // commitment and DBEdit2 the cost object.
    if (std::string(k.campo) == "CODIGO_EMPENHO")
      EXPECT_THROW(c.DBEdit3Exit(nullptr), EAbort);
    else
      EXPECT_THROW(c.DBEdit2Exit(nullptr), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{k.mensagem});
    EXPECT_EQ(Linha(k.campo).AsInteger(), k.valor);
    // Returns the line to its stored values, so the second case does not start with the unknown
    // commitment of the first.
    d.Q_Custo_Titulo_Pagar->Cancel();
  }
}

// For a line that came from the invoice the two codes and their search buttons are disabled, while
// the value can still be changed.
TEST_F(LinhasCusto, ALineMadeFromTheInvoiceKeepsItsCommitmentAndObject) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(1);
  TF_Titulo_Pagar_Detalhe_Custo& c = *F_Titulo_Pagar_Detalhe_Custo;
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Custo", [&](TCustomForm& f) {
    EXPECT_FALSE(c.DBEdit2->Enabled());
    EXPECT_FALSE(c.DBEdit3->Enabled());
    EXPECT_FALSE(c.b_objeto->Enabled());
    EXPECT_FALSE(c.b_empenho->Enabled());
    EXPECT_TRUE(c.DBEdit1->Enabled());
    user::CloseWindow(&f);
  });
  d.b_modificaClick(nullptr);
  // Proves that the dialog was opened once. Without this the expectations inside the hook could be
  // skipped unnoticed.
  EXPECT_EQ(usuario.ModalForms(), std::vector<std::string>{"TF_Titulo_Pagar_Detalhe_Custo"});
}

TEST_F(LinhasCusto, TheAccountFillsLocksOrClearsTheCostObject) {
  struct Caso {
    const char* name;
    int empenho;
    std::string objeto;
    bool travado;
  };
  const Caso casos[] = {
      {"one object: filled and locked", 3101, "10", true},
      {"several objects: open", 3103, "20", false},
      {"no object asked: cleared and locked", 3104, "", true},
  };
  // Must come before Dialogo, which copies the setting into the dialog.
  Unificado();
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  TF_Titulo_Pagar_Detalhe_Custo& c = Dialogo(d);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.name);
    d.Q_Custo_Titulo_Pagar->Edit();
    // Every case starts from object 20, which tells the three outcomes apart: 3101 replaces it
    // with its only object 10, 3103 keeps it because 20 is one of its two, and 3104 empties it.
    Linha("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    c.verifica_conta_contabil(k.empenho);
    EXPECT_EQ(Linha("CODIGO_OBJETO_CUSTO").AsString(), k.objeto);
    EXPECT_EQ(c.DBEdit2->ReadOnly(), k.travado);
    EXPECT_EQ(c.b_objeto->Enabled(), !k.travado);
    d.Q_Custo_Titulo_Pagar->Cancel();
  }
  // Filling the object must bring its description along, not just the code.
  d.Q_Custo_Titulo_Pagar->Edit();
  c.verifica_conta_contabil(3101);
  EXPECT_EQ(Linha("DESCRICAO_OBJETO_CUSTO").AsString(), "(10) ABATE");
}

// A line is locked only if the title has an invoice, its origin is 'M' and the invoice was entered
// on or after the start of the cost system. Each later case takes one of these conditions away
// from the first.
TEST_F(LinhasCusto, LinesOfAnInvoiceTitleChangeOnlyThroughTheInvoice) {
  struct Caso {
    const char* name;
    const char* nota;
    const char* origem;
    const char* inicio;
    bool bloqueado;
  };
  // The entry of invoice 502 lies between the two start dates used: a start of 2026-01-01 locks
  // the line and one of 2026-12-01 does not.
  const Caso casos[] = {
      {"invoice entered after the cost system started", "502", "M", "2026-01-01", true},
      {"title of another origin", "502", "D", "2026-01-01", false},
      {"invoice entered before the start", "502", "M", "2026-12-01", false},
      {"no start date", "502", "M", "", false},
      {"no invoice", "", "M", "2026-01-01", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // An empty start is written as SQL NULL, without quotes, so the case tests a missing date and
    // not an empty text.
    fixture.Exec(std::string("UPDATE ZUMAR__CONFIG_ZUMAR SET DATA_SISTEMA_CUSTO_NE = ") +
                 (*c.inicio ? std::string("'") + c.inicio + " 00:00:00'" : std::string("NULL")));
    // An empty invoice becomes a null before std::stoi is reached, which would throw on an empty
    // string.
    EXPECT_EQ(custos::CustoDaNotaEntrada(*c.nota ? Variant(std::stoi(c.nota)) : Variant::Null(),
                                         c.origem),
              c.bloqueado);
  }
}

// The rule sits in the line dataset, so Post and Delete are called on it directly. The three steps
// share one dataset and run in this order, each leaving it ready for the next.
TEST_F(LinhasCusto, AddingOrDeletingALineOfAnInvoiceTitleIsRefused) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe(8);
  TQuery& linhas = *d.Q_Custo_Titulo_Pagar;
  Dialogo(d);
  {
    SCOPED_TRACE("a new line");
    linhas.Insert();
    // 3103 with object 20 is a valid pair for ZUMAR, so the only message expected is the one about
    // the invoice.
    Linha("CODIGO_EMPENHO").SetAsInteger(3103);
    Linha("CODIGO_OBJETO_CUSTO").SetAsInteger(20);
    EXPECT_THROW(linhas.Post(), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{custos::kCustoDaNota});
    // The refused line is still pending after the abort; it has to be dropped so that the Delete
    // below meets a stored line.
    linhas.Cancel();
  }
  {
    SCOPED_TRACE("a deleted line");
    usuario.ClearMessages();
    EXPECT_THROW(linhas.Delete(), EAbort);
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{custos::kCustoDaNota});
    // The aborted delete must leave both lines in the dataset.
    EXPECT_EQ(linhas.RecordCount(), 2);
  }
  {
    SCOPED_TRACE("a changed value only");
    usuario.ClearMessages();
    // A new value leaves commitment and object as the invoice set them, and this is allowed.
    linhas.Edit();
    Linha("VALOR").SetAsFloat(7000);
    EXPECT_NO_THROW(linhas.Post());
  }
}

// The search offers what two lists have in common: ZUMAR charges 10, 20, 30 and 40, commitment
// 3103 is linked to 20 and 30, so 20 and 30 are left.
TEST_F(LinhasCusto, TheCostObjectSearchOffersTheUsersObjectsOfTheCommitment) {
  // The search forms are global, so they are created before the search is used and released at the
  // end of the test.
  CriaPesquisasGlobais(&Application());
  TF_Titulo_Pagar_Detalhe& d = Detalhe(3);
  TF_Titulo_Pagar_Detalhe_Custo& c = Dialogo(d);
  d.Q_Custo_Titulo_Pagar->Edit();
  Linha("CODIGO_EMPENHO").SetAsInteger(3103);
  std::vector<std::string> oferecidos;
  usuario.OnModal("TF_PesquisaGlobal2", [&](TCustomForm&) {
    user::Click(F_PesquisaGlobal2->B_Pesquisa);
    TQuery& q = F_PesquisaGlobal2->Query;
    for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(1).AsString());
    // The loop above left the cursor past the last row. OK takes the current row, so it is moved
    // to object 30 first.
    q.Locate("Código", Variant(30));
    user::Click(F_PesquisaGlobal2->B_OK);
  });
  c.b_objetoClick(nullptr);
  // Sorted so that the comparison does not depend on the order in which the search returns its
  // rows.
  std::sort(oferecidos.begin(), oferecidos.end());
  EXPECT_EQ(oferecidos, (std::vector<std::string>{"20", "30"}));
  EXPECT_EQ(Linha("CODIGO_OBJETO_CUSTO").AsString(), "30");
  EXPECT_EQ(Linha("DESCRICAO_OBJETO_CUSTO").AsString(), "(30) EXPEDIÇÃO");
  LiberaPesquisasGlobais();
}

}  // namespace
}  // namespace zumar::testing
