// The payable detail's modality rows on demo payable 6 (the discount payable
// of exchange contract 2: 4,275.50 less a discount of 150.00, net 4,125.50,
// supplier 101, no modality row yet) opened from the list; the modality
// dialog is driven by the scripted user.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/testing/ControlesDeDados.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

using Textos = std::vector<std::string>;

// Expected when the rows would add up to more than the net value. The text speaks of the payable's
// value, but on payable 6 the limit tested is the net 4,125.50, not the 4,275.50 before the
// discount.
constexpr const char* kMaiorQueTitulo = "O valor a pagar não pode ser maior que o valor do título!";
// Asked when the user leaves the dialog with the refused row.
constexpr const char* kDadosAlterados = "Dados alterados. Deseja gravar o registro?";

// Two kinds of check run on this fixture. Some tests store rows by SQL, open the detail and look
// at its buttons, fields and wallet. Others register what the user does in the modality dialog and
// then call the detail's button handler, which shows the dialog and runs that script. Rows put in
// by Linha have to be there before Detalhe opens the queries, and a NoDialogo script has to be
// registered before the click that needs it.
class Modalidades : public Titulos {
 protected:
  // Payable `chave` as the detail shows it, its modality rows opened.
  TF_Titulo_Pagar_Detalhe& Detalhe(double chave = 6) {
    // The global detail form is read only after Abre has returned. MainTable must be set before
    // Reabre, which takes the payable's key from it.
    TF_Titulo_Pagar& l = Abre(chave);
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    d.MainTable = l.Q_TituloPagar;
    Reabre(d);
    return d;
  }
  static void Reabre(TF_Titulo_Pagar_Detalhe& d) {
    // The rows and their total are separate queries, so both are given the same key and reopened;
    // refreshing just one would leave the total of another payable beside the rows.
    for (TQuery* q : {d.Q_Titulo_Modalidade, d.Q_Total_Modalidade}) {
      // Closing first makes the Open below run the query again with the new key instead of keeping
      // the rows already read.
      q->Close();
      q->ParamByName("SEQUENCIAL_TITULO_PAGAR")
          .SetAsFloat(d.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
      q->Open();
    }
  }
  // A stored modality row of the payable.
  void Linha(int id, int titulo, double valor, const std::string& codigo = "01", int banco = 341) {
    // The one bank number goes both to the paying bank and to the supplier's bank. The key comes
    // from the caller, so a test that stores the same id twice must delete the first row in
    // between.
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
        "SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, CODIGO_BANCO_MODALIDADE, "
        "CODIGO_BANCO_FORNECEDOR) VALUES (" +
        std::to_string(id) + ", " + std::to_string(titulo) + ", " + std::to_string(valor) + ", '" +
        codigo + "', " + std::to_string(banco) + ", " + std::to_string(banco) + ")");
  }
  // The dialog shown by the detail: `acao` runs on it; when it is still open
  // after that, the user leaves it without saving.
  void NoDialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade&)>& acao) {
    // The handler holds its own copy of `acao`, because it runs later, at the click that shows the
    // dialog. Locals a test captures by reference must therefore still exist at that click.
    usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [this, acao](TCustomForm& f) {
      auto& dialogo = dynamic_cast<TF_Titulo_Pagar_Detalhe_Modalidade&>(f);
      acao(dialogo);
      // No modal result yet means that the script did not save, or that the save was refused. The
      // answer is queued before the click on B_Sair because the question about changed data comes
      // up during that click.
      if (dialogo.ModalResult() == mrNone) {
        usuario.Answer(mrNo);
        user::Click(dialogo.B_Sair);
      }
    });
  }
  TField& Campo(TF_Titulo_Pagar_Detalhe& d, const char* nome) {
    return d.Q_Titulo_Modalidade->FieldByName(nome);
  }
  // Reads the wallet from the database rather than from the open dataset, so an expectation on it
  // shows that the value was really stored. The key is fixed to payable 6; tests on other payables
  // need their own query.
  std::string Carteira() {
    return Banco(
        "SELECT VALOR_CARTEIRA FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
        "SEQUENCIAL_TITULO_PAGAR = 6");
  }
};

TEST_F(Modalidades, WithoutRowsTheWholeNetValueIsInTheWalletAndAddIsEnabled) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat(), 4125.5);
  EXPECT_EQ(Carteira(), "4125.5");
  EXPECT_TRUE(d.SpeedButton1->Enabled());
  EXPECT_TRUE(d.edtFavorecido->Enabled());
  // Opening the rows leaves the payable itself in edit, unlike the opening without the update
  // right, which leaves it in browse.
  EXPECT_EQ(d.MainTable->State(), dsEdit);
}

TEST_F(Modalidades, RowsCoveringTheNetValueEmptyTheWalletAndDisableAdd) {
  // 4,000.00 and 125.50 make exactly the net 4,125.50, the smallest total that leaves nothing to
  // add.
  Linha(90, 6, 4000);
  Linha(91, 6, 125.5);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  EXPECT_FALSE(d.SpeedButton1->Enabled());
  EXPECT_FALSE(d.edtFavorecido->Enabled());
  EXPECT_FALSE(d.btnFavorecido->Enabled());
  // A balance above 0 still rewrites the wallet: nothing is left uncovered.
  EXPECT_EQ(Carteira(), "0");
}

TEST_F(Modalidades, ARejectedRowCountsOnceWhateverItsRejectedItems) {
  Linha(90, 6, 4000);
  Linha(91, 6, 125.5);
  // Two rejected items hang on row 91. Were the row given back once per item, the wallet would
  // show 251.00; given back once, it shows 4,125.50 less 4,000.00, which is 125.50.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
      "ID_TITULO_PAGAR_MODALIDADE, RETORNO, SEQUENCIAL_TITULO_PAGAR, VALOR) VALUES "
      "(90, 91, 'R', 6, 125.5), (91, 91, 'R', 6, 125.5)");
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  EXPECT_TRUE(d.SpeedButton1->Enabled());
  EXPECT_EQ(Carteira(), "125.5");
}

TEST_F(Modalidades, ANewRowTakesItsDefaults) {
  // `tipoConta` is pasted into the UPDATE as an SQL literal, which is why NULL stands bare and X
  // carries its own quotes.
  struct Caso {
    const char* name;
    const char* tipoConta;  // of supplier 101
    const char* esperado;
  };
  // Only a stored 2 gives a savings account. A missing or unknown type falls back to 1, the same
  // as a current account.
  const Caso casos[] = {{"current account", "1", "1"},
                        {"savings account", "2", "2"},
                        {"none", "NULL", "1"},
                        {"something else", "'X'", "1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(std::string("UPDATE ZUMAR_MAT__FORNECEDOR SET TIPO_CONTA = ") + c.tipoConta +
                 " WHERE CODIGO_FORNECEDOR = 101");
    TF_Titulo_Pagar_Detalhe& d = Detalhe();
    // The supplier code is put into the detail's edit before the Append, so that the new row
    // starts with the supplier whose account type was just changed.
    d.DBEdit2->SetText("101");
    d.Q_Titulo_Modalidade->Append();
    EXPECT_EQ(Campo(d, "MODALIDADE_PAGAMENTO").AsString(), "01");
    EXPECT_EQ(Campo(d, "DESCRICAO_MODALIDADE").AsString(), "Crédito Conta Corrente");
    EXPECT_EQ(Campo(d, "CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(Campo(d, "PAGAMENTO_FGTS").AsInteger(), 0);
    EXPECT_EQ(Campo(d, "SEQUENCIAL_TITULO_PAGAR").AsInteger(), 6);
    // The key is already there before any save. Only a lower bound is tested, so the case does not
    // hang on the exact number handed out.
    EXPECT_GT(Campo(d, "ID_TITULO_PAGAR_MODALIDADE").AsInteger(), 4);
    // The paying bank has no default: the user has to choose it, and a save without it is refused.
    EXPECT_TRUE(Campo(d, "CODIGO_BANCO_MODALIDADE").IsNull());
    EXPECT_EQ(Campo(d, "TIPO_CONTA").AsString(), c.esperado);
    // The unsaved row is dropped so that the next case reopens the queries with no insert pending.
    d.Q_Titulo_Modalidade->Cancel();
  }
}

TEST_F(Modalidades, ANewRowsValueIsTheUpdatedValueLessWhatTheRowsCoverInCents) {
  Linha(90, 6, 1000);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  // 4,275.505 less the 1,000.00 of row 90 is 3,275.505, and the proposed value has to come out as
  // 3,275.50 with no part of a cent left. The extra half cent is there only to make that visible.
  d.MainTable->FieldByName("VALOR_ATUALIZADO").SetAsFloat(4275.505);
  d.Q_Titulo_Modalidade->Append();
  EXPECT_DOUBLE_EQ(Campo(d, "VALOR").AsFloat(), 3275.5);
}

TEST_F(Modalidades, TheTotalOfTheRowsMayReachTheNetValueButNotPassIt) {
  struct Caso {
    const char* name;
    double valor;
    bool gravada;
  };
  // The value is the total of both rows, not of the new one. With 1,000.00 already stored, the
  // dialog gets 3,125.50 in the first case and 3,125.51 in the second.
  const Caso casos[] = {{"at the net value", 4125.5, true}, {"one cent over", 4125.51, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    // The accepted case leaves a second row behind, and row 90 is inserted again in each pass, so
    // the payable is emptied first.
    fixture.Exec(
        "DELETE FROM ZUMAR_FIN__TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 6");
    Linha(90, 6, 1000);
    TF_Titulo_Pagar_Detalhe& d = Detalhe();
    usuario.ClearMessages();
    bool emEdicao = false;
    NoDialogo([&](TF_Titulo_Pagar_Detalhe_Modalidade& dialogo) {
      TDataSet& m = *dialogo.MainTable;
      m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
      m.FieldByName("VALOR").SetAsFloat(c.valor - 1000);
      user::Click(dialogo.B_Grava);
      // Noted inside the script, while the dialog is still open; once NoDialogo has left it, the
      // state of the refused insert can no longer be seen.
      emEdicao = m.State() == dsInsert;
    });
    // Runs the whole dialog, script included, before it returns; the checks below see the final
    // state.
    d.SpeedButton1Click(d.SpeedButton1);
    EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR_MODALIDADE WHERE "
                    "SEQUENCIAL_TITULO_PAGAR = 6"),
              c.gravada ? "2" : "1");
    EXPECT_EQ(emEdicao, !c.gravada);
    // A refusal gives two messages: the limit at the save, then the question on leaving, which
    // NoDialogo answers with No. That answer is why just row 90 is counted.
    EXPECT_EQ(usuario.MessageTexts(),
              (c.gravada ? Textos{} : Textos{kMaiorQueTitulo, kDadosAlterados}));
  }
}

// What the user can type into the row on any bank's sheet is stored by the
// save of the rows, or the control is read-only.
TEST_F(Modalidades, EveryControlOfTheDialogTheUserCanChangeIsWrittenByTheSave) {
  Linha(90, 6, 300);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  // Fields of the row that are no column of it: the INSS payment code, whose
  // parameter's key the row keeps, and the four blocks of a tribute's
  // digitable line, which the row keeps as its line and bar code.
  const std::set<std::string> porRegra = {"CODIGO_PARAMETRO_PAG_INSS", "LINHA_DIGITAVEL_BLOCO1",
                                          "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                          "LINHA_DIGITAVEL_BLOCO4"};
  Textos perdidos;
  // The script only inspects the dialog. Controls that fail are collected instead of checked one
  // at a time, so a single failure names each lost control with its field.
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Modalidade& dialogo) {
    const TUpdateSQL& u = *d.Upd_Titulo_Modalidade;
    // Both statements are searched, since a row may be stored by an insert or by a change.
    const std::set<std::string> gravadas =
        ColunasGravadas({u.InsertSQL.Text(), u.ModifySQL.Text()});
    for (const ControleDeDados& c : ControlesDeDados(dialogo, *d.Q_Titulo_Modalidade))
      if (c.editavel && !gravadas.contains(c.campo) && !porRegra.contains(c.campo))
        perdidos.push_back(c.nome + " " + c.campo);
  });
  d.SpeedButton2Click(d.SpeedButton2);
  EXPECT_EQ(perdidos, Textos{});
}

TEST_F(Modalidades, AChangedRowCountsWithItsNewValueOnly) {
  // 300.00 and 3,825.50 cover the net value completely. Lowering the first to 250.00 gives
  // 4,075.50 and leaves 50.00 in the wallet. If the old 300.00 still counted beside the new value,
  // the total would be 4,375.50 and the save would be refused.
  Linha(90, 6, 300);
  Linha(91, 6, 3825.5);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  NoDialogo([](TF_Titulo_Pagar_Detalhe_Modalidade& dialogo) {
    dialogo.MainTable->FieldByName("VALOR").SetAsFloat(250);
    user::Click(dialogo.B_Grava);
  });
  d.SpeedButton2Click(d.SpeedButton2);
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Banco("SELECT VALOR FROM ZUMAR_FIN__TITULO_PAGAR_MODALIDADE WHERE "
                  "ID_TITULO_PAGAR_MODALIDADE = 90"),
            "250");
  EXPECT_EQ(Carteira(), "50");
  EXPECT_TRUE(d.SpeedButton1->Enabled());
}

TEST_F(Modalidades, ARefusedSaveWritesNothingAndKeepsTheRowInEdit) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  std::string valor;
  TDataSetState estado = dsBrowse;
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Modalidade& dialogo) {
    TDataSet& m = *dialogo.MainTable;
    // 100.00 is well below the net value, so the missing bank is the one reason left for the
    // refusal.
    m.FieldByName("VALOR").SetAsFloat(100);
    // No paying bank.
    user::Click(dialogo.B_Grava);
    // State and value are copied before the dialog is left, because leaving it with No discards
    // the row; the checks at the end find it neither in the table nor in the dataset.
    estado = m.State();
    valor = m.FieldByName("VALOR").AsString();
  });
  d.SpeedButton1Click(d.SpeedButton1);
  EXPECT_EQ(usuario.MessageTexts(), (Textos{"É necessário informar o Banco! ", kDadosAlterados}));
  EXPECT_EQ(estado, dsInsert);
  EXPECT_EQ(valor, "100");
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR_MODALIDADE WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 6"),
            "0");
  EXPECT_TRUE(d.Q_Titulo_Modalidade->IsEmpty());
}

TEST_F(Modalidades, ModifyAndDeleteWithoutARowDoNothing) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  bool mostrou = false;
  // Registered only to notice a dialog that should not appear. No answer is queued either, as a
  // delete without a row must not even ask.
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm&) { mostrou = true; });
  d.SpeedButton2Click(d.SpeedButton2);
  d.DBGrid3DblClick(d.DBGrid3);
  d.SpeedButton3Click(d.SpeedButton3);
  EXPECT_FALSE(mostrou);
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

TEST_F(Modalidades, DeleteAsksAndRemovesTheRow) {
  Linha(90, 6, 1000);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  // Queued before the click, since the question is asked and answered within it.
  usuario.Answer(mrYes);
  d.SpeedButton3Click(d.SpeedButton3);
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Deseja excluir registro?"});
  EXPECT_EQ(Banco("SELECT COUNT(*) FROM ZUMAR_FIN__TITULO_PAGAR_MODALIDADE WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 6"),
            "0");
  EXPECT_TRUE(d.Q_Titulo_Modalidade->IsEmpty());
  // With the last row gone the favoured party can be changed again, as on a payable that never had
  // rows.
  EXPECT_TRUE(d.edtFavorecido->Enabled());
}

TEST_F(Modalidades, TheDialogReadsThePayableAndWritesThePayableListsTrail) {
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  TF_Titulo_Pagar_Detalhe_Modalidade& dialogo = *F_Titulo_Pagar_Detalhe_Modalidade;
  const TDataSet* titulo = nullptr;
  // The pointer is taken while the dialog is shown and compared afterwards: the dialog has to work
  // on the detail's own dataset, so that both see the same payable.
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Modalidade& f) { titulo = f.Titulo; });
  d.SpeedButton1Click(d.SpeedButton1);
  EXPECT_EQ(titulo, d.MainTable);
  EXPECT_EQ(dialogo.Owner(), &d);
  // The audit log is switched on after the dialog has been left, just before the one entry the
  // query below looks for.
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET ATIVA_LOG_AUDITORIA = 1");
  std::string log = "Fornecedor: 101";
  dialogo.Registra_Log_Zumar(log, "ATUALIZA CONTA FORNECEDOR", dialogo.Name());
  EXPECT_EQ(Banco("SELECT FORM || ' ' || ACTION FROM ZUMAR__LOG_ZUMAR"),
            "F_Titulo_Pagar_Detalhe_Modalidade ATUALIZA CONTA FORNECEDOR");
}

}  // namespace
}  // namespace zumar::testing

namespace zumar::testing {
namespace {

TEST_F(Modalidades, ARowWithoutAccountShowsTheSuppliersAndAStoredAccountStays) {
  // Payable 11 (3,000.00) of supplier 102 (bank 237, agency 3345-7, account
  // 55001-2): a Bradesco bar code without account and a Banrisul PIX to bank
  // data, 500.00 left uncovered.
  TF_Titulo_Pagar_Detalhe& d = Detalhe(11);
  TQuery& q = *d.Q_Titulo_Modalidade;
  std::vector<std::string> linhas;
  // Moving the query moves the grid's current record, and DrawCell gives the text of that record.
  // Comparing drawn text also covers the number format and the split of agency and account into
  // number and check digit, 3345-7 becoming 3345 and 7.
  for (q.First(); !q.Eof(); q.Next()) {
    std::string linha;
    for (int i = 0; i < d.DBGrid3->ColumnCount(); ++i)
      linha += (i ? "|" : "") + d.DBGrid3->DrawCell(i, false).Text;
    linhas.push_back(linha);
  }
  EXPECT_EQ(linhas, (std::vector<std::string>{
                        "237|31|LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS|1.500,00|237|3345|7|55001|2",
                        "41|45|PIX TRANSFERÊNCIA|1.000,00|237|3345|7|55001|2"}));
  // 3,000.00 less 1,500.00 and 1,000.00 leaves 500.00, so Add stays enabled. The favoured party is
  // locked all the same: it takes a single row, not full cover, to lock it.
  EXPECT_TRUE(d.SpeedButton1->Enabled());
  EXPECT_DOUBLE_EQ(d.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat(), 500);
  EXPECT_FALSE(d.edtFavorecido->Enabled());
}

TEST_F(Modalidades, APayableWithAFavouredPartyGivesItToANewRow) {
  // Payable 11 pays João Carlos Pereira (supplier 104) for supplier 102.
  TF_Titulo_Pagar_Detalhe& d = Detalhe(11);
  std::string favorecido, cpf;
  // Starts as true so that the false expected below can only come from the dialog.
  bool atualiza = true;
  NoDialogo([&](TF_Titulo_Pagar_Detalhe_Modalidade& dialogo) {
    favorecido = dialogo.MainTable->FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString();
    cpf = dialogo.MainTable->FieldByName("CNPJ_CPF_FAVORECIDO").AsString();
    atualiza = dialogo.B_AtualizaCadForn->Enabled();
  });
  d.SpeedButton1Click(d.SpeedButton1);
  EXPECT_EQ(favorecido, "JOÃO CARLOS PEREIRA");
  EXPECT_EQ(cpf, "12345678909");
  EXPECT_FALSE(atualiza);
}

}  // namespace
}  // namespace zumar::testing

namespace zumar::testing {
namespace {

TEST_F(Modalidades, WhatWasPaidOutsideTheRowsLeavesTheWallet) {
  // 200.00 of payable 6 paid without a modality, 300.00 through one of its
  // rows: the first counts as paid outside, the second as one of the rows.
  Linha(90, 6, 300);
  Linha(91, 6, 1000);
  // Payment 90 names no row and payment 91 names row 90. If the second also counted as paid
  // outside, its 300.00 would be taken off twice and the wallet would be 2,325.50.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
      "SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, DATA_PAGAMENTO, VALOR, "
      "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (90, 6, NULL, '2026-12-10 00:00:00', 200, 200, 1), "
      "(91, 6, 90, '2026-12-10 00:00:00', 300, 300, 1)");
  // Detalhe is not used here: the detail is to be shown by the list's own button, on the record
  // the list stands on, hence the Locate before the click.
  TF_Titulo_Pagar& l = Cria();
  l.Show();
  ASSERT_TRUE(l.Q_TituloPagar->Locate("SEQUENCIAL_TITULO_PAGAR", Variant(6)));
  double carteira = 0;
  std::string historico;
  bool adiciona = false;
  usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) {
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    adiciona = d.SpeedButton1->Enabled();
    // The showing only computes the wallet; the next opening of the rows
    // (the tab, an Add) stores it.
    d.Q_Titulo_Modalidade->Close();
    d.Q_Titulo_Modalidade->Open();
    carteira = d.MainTable->FieldByName("VALOR_CARTEIRA").AsFloat();
    historico = d.Q_Baixa->SQL.Text();
  });
  user::Click(l.B_Altera);
  // 4,125.50 net less 200.00 paid outside, less the 1,300.00 of the rows.
  EXPECT_DOUBLE_EQ(carteira, 2625.5);
  EXPECT_TRUE(adiciona);
  // The payment history must not be narrowed to payments without a row, or payment 91 would be
  // missing from it.
  EXPECT_EQ(historico.find("id_titulo_pagar_modalidade is null"), std::string::npos);
}

}  // namespace
}  // namespace zumar::testing

namespace zumar::testing {
namespace {

TEST_F(Modalidades, WithoutTheUpdateRightOpeningTheRowsWritesNothing) {
  // The steps of Detalhe are repeated by hand because NO_Update has to be set before the rows are
  // opened, and Detalhe opens them at once.
  TF_Titulo_Pagar& l = Abre(10);
  TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
  d.MainTable = l.Q_TituloPagar;
  d.NO_Update = true;
  Reabre(d);
  EXPECT_EQ(usuario.MessageTexts(), Textos{});
  EXPECT_EQ(d.MainTable->State(), dsBrowse);
  // Banco gives "<nulo>" for a null column: the wallet of payable 10 was never filled in, not even
  // with its computed value.
  EXPECT_EQ(Banco("SELECT VALOR_CARTEIRA FROM ZUMAR_FIN__TITULO_PAGAR WHERE "
                  "SEQUENCIAL_TITULO_PAGAR = 10"),
            "<nulo>");
  EXPECT_TRUE(d.SpeedButton1->Enabled());
}

}  // namespace
}  // namespace zumar::testing
