// Bar-code entry on the collection-title tabs of the modality dialog: the
// checks on leaving the bar-code edit, the decoding by the bar-code type's
// layout into the row and its field grid, and the type of each bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/AbasCobranca.h"
#include "finance/modalities/AnaliseCodigo.h"
#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/tests/Modalidades.h"
#include "framework/Pesquisa/PesquisasGlobais.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// A Bradesco boleto of 18.003,50, wallet 09, our number 00000000012.
constexpr const char* kBoleto = "23794927000018003503345090000000001200550010";
// The same with a wrong general check digit.
constexpr const char* kBoletoErrado = "23791927000018003503345090000000001200550010";

// Opens the dialog on a prepared row and drives it as a user would, by typing, moving the focus
// and pressing keys. The shared search forms are created and released with the fixture, and gtest
// builds a new fixture for each test. Abre has to run before the helpers that type or read,
// because it prepares the row and shows the dialog.
class CodigoBarras : public Modalidades {
 protected:
  CodigoBarras() { CriaPesquisasGlobais(&Application()); }
  ~CodigoBarras() override { LiberaPesquisasGlobais(); }

  // The dialog shown over the first row, in edit, with the paying bank, its
  // layout, the launch form and the title's bank and bar-code type.
  void Abre(int banco, const std::string& leiaute, const std::string& codigo,
            const Variant& bancoTitulo = Variant::Null(), const Variant& tipo = Variant::Null()) {
    MostraBanco(banco, leiaute, codigo);
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(bancoTitulo);
    linhas.FieldByName("ID_TIPO_CODBAR").SetValue(tipo);
    // Showing the dialog takes the layout from the row.
    linhas.FieldByName("LEIAUTE_PAGFOR").SetAsString(leiaute);
    // The paying bank is the row's, not typed: leaving its edit (where the
    // focus starts) checks nothing here.
    dialogo->DBEdit2->OnExit = nullptr;
    // The row is filled before this call, so the dialog opens on a title that already has its bank
    // and bar-code type, or lacks them where the defaults of null are kept.
    dialogo->Show();
  }
  template <class T>
  T* Controle(std::string_view nome) {
    return dialogo->Find<T>(nome);
  }
  // Types into the edit and leaves it for the dialog's first field.
  void Digita(TWinControl* edit, const std::string& texto) {
    user::Retype(edit, texto);
    // Moving the focus away is what runs the edit's exit check. A check that refuses may take the
    // focus back, which Foco then reports.
    user::Focus(dialogo->DBEdit2);
  }
  std::string Foco() const {
    return dialogo->ActiveControl() == nullptr ? "" : dialogo->ActiveControl()->Name();
  }
  // The grid's rows as "caption=value".
  std::vector<std::string> Grade() {
    std::vector<std::string> linhasGrade;
    TQuery& q = *dialogo->Q_Grid;
    if (!q.Active()) return linhasGrade;
    for (q.First(); !q.Eof(); q.Next())
      linhasGrade.push_back(q.FieldByName("DESCRICAO_CAMPO").AsString() + "=" +
                            q.FieldByName("VALOR_CAMPO").AsString());
    // Sorting makes the expected lists alphabetical by caption, whatever order the query has. The
    // walk leaves the query at its end, so a test that edits a grid row has to locate it
    // afterwards.
    std::sort(linhasGrade.begin(), linhasGrade.end());
    return linhasGrade;
  }
};

TEST_F(CodigoBarras, EveryControlOfTheCollectionTabsIsOnTheDialog) {
  // The table holds control names as text, so a misspelt name or a control of another class still
  // compiles; this test is what catches it.
  for (const modalidades::AbaCobranca& aba : modalidades::AbasCobranca()) {
    SCOPED_TRACE(aba.codigo);
    EXPECT_NE(Controle<TEdit>(aba.codigo), nullptr);
    EXPECT_NE(Controle<TRadioGroup>(aba.tipoLayout), nullptr);
    EXPECT_NE(Controle<TDBCtrlGrid>(aba.grade), nullptr);
    EXPECT_NE(Controle<TDBEdit>(aba.valorGrade), nullptr);
    EXPECT_NE(Controle<TSpeedButton>(aba.limpa), nullptr);
    EXPECT_NE(Controle<TDBEdit>(aba.tipoCodBar), nullptr);
    EXPECT_NE(Controle<TSpeedButton>(aba.pesquisaTipo), nullptr);
    EXPECT_NE(Controle<TLabel>(aba.rotuloTipo), nullptr);
    EXPECT_NE(Controle<TDBEdit>(aba.bancoFornecedor), nullptr);
    EXPECT_NE(Controle<TSpeedButton>(aba.pesquisaBanco), nullptr);
    EXPECT_NE(Controle<TLabel>(aba.rotuloBanco), nullptr);
    EXPECT_NE(Controle<TSpeedButton>(aba.cadastroBanco), nullptr);
  }
}

TEST_F(CodigoBarras, BancoDoBrasilChecksTheBarCodeOfACollectionTitleOnly) {
  struct Caso {
    const char* nome;
    const char* codigo;
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {{"collection title", "30", {std::string(kM4)}}, {"credit", "01", {}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Both cases run in one test on the same dialog, so messages from the first must be cleared
    // here and the dialog closed at the end of each pass.
    usuario.ClearMessages();
    Abre(1, "", c.codigo);
    if (dialogo->TabDupBancariaBB->TabVisible()) {
      Digita(dialogo->edtCodBarBB, kBoletoErrado);
    } else {
      // The titles page is out of reach on a credit; its edit is left as
      // the reader would leave it.
      dialogo->edtCodBarBB->SetText(kBoletoErrado);
      dialogo->edtCodBarBB->OnExit(dialogo->edtCodBarBB);
    }
    EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
    if (!c.mensagens.empty()) EXPECT_EQ(Foco(), "edtCodBarBB");
    dialogo->Close();
  }
}

TEST_F(CodigoBarras, AScanLongerThanABarCodeIsRefused) {
  Abre(1, "", "30");
  // The text is set directly, 45 characters in all, so the edit has to be entered and left for its
  // exit check to run.
  dialogo->edtCodBarBB->SetText(std::string(kBoleto) + "0");
  user::Focus(dialogo->edtCodBarBB);
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{std::string(kM3)});
  EXPECT_EQ(Foco(), "edtCodBarBB");
}

TEST_F(CodigoBarras, BanrisulAsksForTheTitlesBankBeforeItsBarCode) {
  Abre(41, "", "30");
  // The bar code itself is good, so the one message can only be about the missing bank, and the
  // focus goes to the bank's edit instead of back to the code.
  Digita(dialogo->edtBanrisulCodBarraTT, kBoleto);
  ASSERT_EQ(usuario.Messages().size(), 1u);
  EXPECT_EQ(usuario.Messages()[0].Text, std::string(kInformeBancoFornecedor));
  EXPECT_EQ(usuario.Messages()[0].Caption, ".:: Advertência ::.");
  EXPECT_EQ(Foco(), "edtBanrisulBancoFornecedorTT");
}

TEST_F(CodigoBarras, ABarCodeIsDecodedOnEnterOnlyAndFillsTheGrid) {
  Abre(237, "", "31", 237, 2);
  Digita(dialogo->ed_Codigo_Barra, kBoleto);
  // At this bank leaving the edit neither warns nor decodes; the row changes only with the Enter
  // key below.
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Coluna("NOSSO_NUMERO"), "");
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  EXPECT_EQ(Coluna("CODIGO_BANCO"), "237");
  // The slices can be followed in kBoleto: 9270 is at positions 6-9, 0001800350 at 10-19 is
  // 18003.50 in cents, 09 is at 24-25, and the eleven digits of our number are at 26-36.
  EXPECT_EQ(Coluna("FATOR_VENCIMENTO"), "9270");
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VALOR_DOCUMENTO").AsFloat(), 18003.5);
  EXPECT_EQ(Coluna("CARTEIRA"), "09");
  EXPECT_EQ(Coluna("NOSSO_NUMERO"), "00000000012");
  EXPECT_EQ(Grade(), (std::vector<std::string>{"Banco=237", "Carteira=09", "Fator Vencimento=9270",
                                               "Nosso Número=00000000012", "Valor=18003,5"}));
}

TEST_F(CodigoBarras, ATypedLineIsDecodedWhenItsEditIsLeft) {
  Abre(341, "", "31", 341, 3);
  user::Choose(dialogo->rgTipoLayoutItau, 1);
  Digita(dialogo->edtCodBarItau, MontaLinhaDigitavel(kBoleto));
  EXPECT_TRUE(usuario.MessageTexts().empty());
  // The bank stored is the one inside the code, 237, although the title was opened with bank 341.
  EXPECT_EQ(Coluna("CODIGO_BANCO"), "237");
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VALOR_DOCUMENTO").AsFloat(), 18003.5);
}

TEST_F(CodigoBarras, SantanderKeepsTheBarCodeOfATypedLine) {
  Abre(33, "", "31", 237, 2);
  user::Choose(dialogo->rgTipoLayoutSantander, 1);
  Digita(dialogo->edtCodBarSantander, MontaLinhaDigitavel(kBoleto));
  EXPECT_TRUE(usuario.MessageTexts().empty());
  // The row gets the 44-digit code that the line stands for, not the typed text.
  EXPECT_EQ(Coluna("CODIGO_BARRA_BOLETO"), kBoleto);
}

TEST_F(CodigoBarras, TwoFieldsOfOneColumnAreJoinedInTheirOrder) {
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, DESCRICAO, "
      "ID_TIPO_CODBAR, NOME_CAMPO, ORDEM, POSICAO, TAMANHO, TIPO) "
      "VALUES (90, 237, 'Nosso Número (fim)', 2, 'NOSSO_NUMERO', 6, 41, 4, 0)");
  Abre(237, "", "31", 237, 2);
  user::Retype(dialogo->ed_Codigo_Barra, kBoleto);
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  // Positions 41-44 of the code are 0010. They are added after 00000000012 because the inserted
  // field has order 6, and the leading zeros survive because the column is text.
  EXPECT_EQ(Coluna("NOSSO_NUMERO"), "000000000120010");
}

TEST_F(CodigoBarras, ALayoutNamingAColumnOutsideTheBarCodeDataIsRefused) {
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, DESCRICAO, "
      "ID_TIPO_CODBAR, NOME_CAMPO, ORDEM, POSICAO, TAMANHO, TIPO) "
      "VALUES (90, 237, 'Valor pago', 2, 'VALOR', 6, 10, 10, 0)");
  Abre(237, "", "31", 237, 2);
  // The amount is read before decoding and compared afterwards. The field's slice, 10 digits from
  // position 10, is a valid amount, so the column name is the only reason to refuse it.
  const std::string valor = Coluna("VALOR");
  user::Retype(dialogo->ed_Codigo_Barra, kBoleto);
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! O campo VALOR não pode ser preenchido pelo código "
                                     "de barras. Verifique a configuração do banco!"});
  EXPECT_EQ(Coluna("VALOR"), valor);
  EXPECT_EQ(Coluna("NOSSO_NUMERO"), "");
}

TEST_F(CodigoBarras, AShortBarCodeIsRefusedAndChangesNothing) {
  Abre(237, "", "31", 237, 2);
  // Our number starts at 26 and has 11 digits, so it ends at 36; 35 characters are just one short.
  user::Retype(dialogo->ed_Codigo_Barra, std::string(kBoleto).substr(0, 35));
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{
                "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                "parametrização desse banco!\rExistem campos parametrizados que vão até a "
                "posição 36 e o código de barras informado possui apenas 35 posições."});
  EXPECT_EQ(Coluna("CODIGO_BANCO"), "1");
  EXPECT_EQ(Coluna("NOSSO_NUMERO"), "");
}

TEST_F(CodigoBarras, ANewBankBringsItsDefaultTypeAndTheSameBankKeepsTheUsersType) {
  Abre(237, "", "31");
  // With 0 here the first 237 counts as a change of bank and brings type 2. Typing 237 again is no
  // change, so the type 1 set by hand stays, while 341 is a change and brings 3.
  dialogo->NovoCodBanco = 0;
  Digita(dialogo->edBanco, "237");
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "2");
  EXPECT_EQ(dialogo->lblTipoCodBar->Caption(), "BOLETO BRADESCO");
  EXPECT_FALSE(Grade().empty());
  linhas.FieldByName("ID_TIPO_CODBAR").SetAsInteger(1);
  Digita(dialogo->edBanco, "237");
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "1");
  Digita(dialogo->edBanco, "341");
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "3");
}

TEST_F(CodigoBarras, ABankWithoutADefaultTypeKeepsTheType) {
  // A result of 0 means that the bank has no default type. It must not be written to the row,
  // where it would replace the type 2 already chosen.
  EXPECT_EQ(dialogo->BuscaTipoCodBarPadrao(104), 0.0);
  Abre(237, "", "31", Variant::Null(), 2);
  dialogo->NovoCodBanco = 0;
  Digita(dialogo->edBanco, "104");
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "2");
}

TEST_F(CodigoBarras, ACancelledTypeSearchChangesNothing) {
  Abre(237, "", "31", 237, 2);
  // The marker text differs from the type's real caption, so even a refresh with the same type
  // would show up as a change.
  dialogo->lblTipoCodBar->SetCaption("antes");
  usuario.OnModal("TF_PesquisaGlobal",
                  [&](TCustomForm&) { user::Click(F_PesquisaGlobal->B_Cancela); });
  user::Click(dialogo->psqTipoCodBar);
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "2");
  EXPECT_EQ(dialogo->lblTipoCodBar->Caption(), "antes");
}

TEST_F(CodigoBarras, ATypeSearchOffersTheTypesOfTheTitlesBank) {
  Abre(237, "", "31", 341);
  std::vector<std::string> oferecidos;
  usuario.OnModal("TF_PesquisaGlobal", [&](TCustomForm&) {
    TQuery& q = F_PesquisaGlobal->Query;
    for (q.First(); !q.Eof(); q.Next()) oferecidos.push_back(q.Fields(1).AsString());
    // The loop ends past the last record, so the query goes back to the first one before OK
    // accepts the current row.
    q.First();
    user::Click(F_PesquisaGlobal->B_OK);
  });
  user::Click(dialogo->psqTipoCodBar);
  // The title's bank is 341 and the paying bank 237, so finding only type 3 shows that the search
  // is filtered by the title's bank.
  EXPECT_EQ(oferecidos, std::vector<std::string>{"3"});
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "3");
  EXPECT_EQ(dialogo->lblTipoCodBar->Caption(), "BOLETO ITAÚ");
}

TEST_F(CodigoBarras, ATypeSearchWithoutTheTitlesBankOpensNothing) {
  Abre(341, "", "31");
  user::Click(dialogo->psqTipoCodBarItau);
  // Without the bank there is nothing to filter by: no search form opens and the focus goes to the
  // bank's edit.
  EXPECT_TRUE(usuario.ModalForms().empty());
  EXPECT_EQ(Foco(), "dbtCodBancoFornItau");
}

TEST_F(CodigoBarras, F3InADisabledTypeEditDoesNothing) {
  // The title has its bank here, so a missing bank can't be what keeps the search closed. The
  // handler is called directly because a disabled edit takes no keys.
  Abre(1, "", "30", 1);
  dialogo->dbtTipoCodBarBB->SetEnabled(false);
  TKey f3 = VK_F3;
  dialogo->dbtTipoCodBarBB->OnKeyDown(dialogo->dbtTipoCodBarBB, f3, TShiftState::None);
  EXPECT_TRUE(usuario.ModalForms().empty());
}

TEST_F(CodigoBarras, TheClearButtonEmptiesTheEditAndLeavesTheRow) {
  Abre(1, "", "30", 1, 1);
  dialogo->edtCodBarBB->SetText(kBoleto);
  user::Click(dialogo->btnApagaCodBarBB);
  EXPECT_EQ(dialogo->edtCodBarBB->Text(), "");
  EXPECT_EQ(Foco(), "edtCodBarBB");
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "1");
}

TEST_F(CodigoBarras, ALetterInTheBarCodeReachesTheErrorFormAndChangesNothing) {
  Abre(1, "", "30", 1, 1);
  std::string codigo = kBoleto;
  // Index 20 is the 21st character. The length stays at 44, so the letter is what stops the code
  // and not its size.
  codigo[20] = 'X';
  Digita(dialogo->edtCodBarBB, codigo);
  ASSERT_EQ(usuario.Messages().size(), 1u);
  EXPECT_NE(usuario.Messages()[0].Text.find("'X'"), std::string::npos);
  EXPECT_EQ(Coluna("CODIGO_BANCO"), "1");
}

TEST_F(CodigoBarras, AValueCorrectedInTheGridReachesTheRow) {
  Abre(237, "", "31", 237, 2);
  user::Retype(dialogo->ed_Codigo_Barra, kBoleto);
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  // The value edit works on the current grid record, so CARTEIRA has to be located before typing.
  // Leaving the edit then carries 07 to the row in place of the decoded 09.
  ASSERT_TRUE(dialogo->Q_Grid->Locate("NOME_CAMPO", Variant("CARTEIRA")));
  user::Retype(dialogo->dbeCampoBoletoBrd, "07");
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(Coluna("CARTEIRA"), "07");
}

TEST_F(CodigoBarras, TheGridTakesNoNewRow) {
  Abre(237, "", "31", 237, 2);
  user::Retype(dialogo->ed_Codigo_Barra, kBoleto);
  user::PressKey(dialogo->ed_Codigo_Barra, VK_RETURN);
  const int linhasGrade = dialogo->Q_Grid->RecordCount();
  // The grid's rows come from the layout, so an append is aborted and the count stays the same.
  EXPECT_THROW(dialogo->Q_Grid->Append(), EAbort);
  EXPECT_EQ(dialogo->Q_Grid->RecordCount(), linhasGrade);
}

TEST_F(CodigoBarras, TheOlderBradescoLayoutKindNamesItselfAndRebuildsTheGrid) {
  Abre(237, "", "31", 237, 2);
  user::Choose(dialogo->rg_Linha_Barra, 1);
  EXPECT_EQ(dialogo->lb_Linha_Barra->Caption(), "Linha Digitável");
  // The type has no typed-line fields: a typed line is read as the bar code
  // it stands for, so the grid shows the bar-code fields.
  const auto linha = Grade();
  // Checked on its own, because two empty grids would also pass the comparison below.
  EXPECT_FALSE(linha.empty());
  user::Choose(dialogo->rg_Linha_Barra, 0);
  EXPECT_EQ(dialogo->lb_Linha_Barra->Caption(), "Código de Barra");
  EXPECT_EQ(Grade(), linha);
}

// Nothing read is said: a typed line with no bar-code type to read it by.
TEST_F(CodigoBarras, ATypedLineWithoutABarCodeTypeIsToldAndNotRead) {
  Abre(341, "", "31");
  user::Choose(dialogo->rgTipoLayoutItau, 1);
  Digita(dialogo->edtCodBarItau, MontaLinhaDigitavel(kBoleto));
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! Informe o Tipo CodBar do banco do título para ler "
                                     "o Código de Barras. Por favor verifique."});
  EXPECT_EQ(Coluna("CODIGO_BARRA_BOLETO"), "");
}

TEST_F(CodigoBarras, AStoredThirdPartyTitleShowsItsBankTypeAndFields) {
  Abre(237, "", "31", 237, 2);
  EXPECT_EQ(dialogo->lbbanco->Caption(), "BANCO BRADESCO S.A.");
  EXPECT_EQ(dialogo->lblTipoCodBar->Caption(), "BOLETO BRADESCO");
  EXPECT_FALSE(Grade().empty());
  dialogo->Close();
  // Type 1 is not the default of bank 237, which is 2, so this shows that opening a stored title
  // keeps its own type.
  Abre(237, "", "31", 237, 1);
  EXPECT_EQ(Coluna("ID_TIPO_CODBAR"), "1");
}

// The dialog and the reference host's "codigo" command accept and refuse the
// same texts, a line pasted as printed (dots and blanks) included.
TEST_F(CodigoBarras, TheDialogAndTheCodeCommandAgreeOnEveryText) {
  const std::string linha = MontaLinhaDigitavel(kBoleto);
  // Groups of 5.5, 5.6 and 5.6 digits, then the general digit, then the last 14: the 47 digits
  // become 54 characters with the dots and blanks.
  const std::string impressa = linha.substr(0, 5) + "." + linha.substr(5, 5) + " " +
                               linha.substr(10, 5) + "." + linha.substr(15, 6) + " " +
                               linha.substr(21, 5) + "." + linha.substr(26, 6) + " " +
                               linha.substr(32, 1) + " " + linha.substr(33);
  std::string linhaErrada = linha;
  linhaErrada[32] = linhaErrada[32] == '9' ? '1' : '9';  // the general digit
  struct Caso {
    std::string texto;
    bool aceito;
  };
  const Caso casos[] = {
      {kBoleto, true},           {kBoletoErrado, false},          {linha, true},
      {impressa, true},          {linhaErrada, false},            {"2379492700001", false},
      {linha.substr(0, 46), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    PedidoAnalise pedido;
    pedido.texto = c.texto;
    pedido.banco = 341;
    pedido.modalidade = "31";
    // The command is given the same paying bank and launch form as the dialog, so a difference in
    // the outcome can only come from how the text is judged.
    const bool comando = !AnalisaCodigo(pedido).mensagem.has_value();

    // The title has a bank and a type, so no message about a missing one can pass for a refused
    // text.
    Abre(341, "", "31", 237, 2);
    // The dialog needs the layout kind chosen first. The line cut to 46 characters still goes in
    // as a typed line, while the 13-digit text goes in as a bar code.
    const bool tipoLinha = SemSeparadores(c.texto).size() == 47 || c.texto.size() == 46;
    user::Choose(dialogo->rgTipoLayoutItau, tipoLinha ? 1 : 0);
    usuario.ClearMessages();
    Digita(dialogo->edtCodBarItau, c.texto);
    const bool tela = usuario.MessageTexts().empty();
    // Both results are compared with the expected one and not just with each other, or a mistake
    // shared by both paths would pass.
    EXPECT_EQ(comando, c.aceito);
    EXPECT_EQ(tela, c.aceito);
  }
}

}  // namespace
}  // namespace zumar::testing
