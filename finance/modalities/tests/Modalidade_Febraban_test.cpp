// The bills-and-taxes tabs of the modality dialog through their edits: the
// bar code fills the typed line, the blocks fill the bar code, the value and
// the due date come from the code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/tests/Modalidades.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

// A bill of 123,45 due on 31/12/2024, and its typed line.
constexpr const char* kConta = "82640000001234500012024123112345678901234567";
// The 44 digits of kConta cut into four blocks of 11, each followed by its modulo 10 check digit:
// 82640000001 gives 2, 23450001202 gives 1, 41231123456 gives 8 and 78901234567 gives 2, which
// makes 48 digits. Inside kConta, digits 5 to 15 are the amount in cents (00000012345), digits 20
// to 27 the date (20241231), and digit 4 checks the other 43.
constexpr const char* kLinha = "826400000012234500012021412311234568789012345672";

// Replaces the query behind `linhas` with one that also cuts the typed line into four columns, so
// that the block edits have fields to work on. A test calls Abre, types into one bank's edits, and
// moves the focus to DBEdit2 to make the typed edit run its exit.
class Febraban : public Modalidades {
 protected:
  Febraban() {
    // The rows as the payable detail reads them: the typed line in blocks.
    linhas.Close();
    linhas.SQL.Clear();
    linhas.SQL.Add(
        "SELECT M.*, B.NOME BANCO_MODALIDADE, B.LEIAUTE_PAGFOR, "
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1, "
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2, "
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3, "
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4 "
        "  FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M "
        "  LEFT JOIN ZUMAR_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE "
        " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    linhas.Open();
  }
  void Abre(int banco) {
    MostraBanco(banco, "CNAB 240", "11");
    linhas.FieldByName("LEIAUTE_PAGFOR").SetAsString("CNAB 240");
    // Emptied before the dialog is shown, so that a value a test reads afterwards came from the
    // typing and not from the demo row.
    for (const char* coluna : {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "VALOR",
                               "VALOR_DOCUMENTO", "DATA_VENCIMENTO_BOLETO"})
      linhas.FieldByName(coluna).Clear();
    // The paying bank is the row's, not typed: leaving its edit (where the
    // focus starts) checks nothing here.
    dialogo->DBEdit2->OnExit = nullptr;
    dialogo->Show();
  }
  std::vector<std::string> Blocos() const {
    return {Coluna("LINHA_DIGITAVEL_BLOCO1"), Coluna("LINHA_DIGITAVEL_BLOCO2"),
            Coluna("LINHA_DIGITAVEL_BLOCO3"), Coluna("LINHA_DIGITAVEL_BLOCO4")};
  }
  // No focused control reads as an empty name, so a failed comparison prints a text instead of
  // crashing on a null pointer.
  std::string Foco() const {
    return dialogo->ActiveControl() == nullptr ? "" : dialogo->ActiveControl()->Name();
  }
};

TEST_F(Febraban, TheBarCodeFillsTheTypedLineTheValueAndTheDueDate) {
  Abre(33);
  user::Type(dialogo->edtCodBarraSantanderCtaTriComCodigoBarra, kConta);
  // Typing alone does not finish the entry: leaving the edit is what checks the code and fills the
  // other columns.
  user::Focus(dialogo->DBEdit2);
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Coluna("LINHA_DIGITAVEL_BOLETO"), kLinha);
  EXPECT_EQ(Blocos(), (std::vector<std::string>{"826400000012", "234500012021", "412311234568",
                                                "789012345672"}));
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VALOR").AsFloat(), 123.45);
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VALOR_DOCUMENTO").AsFloat(), 123.45);
  EXPECT_EQ(Coluna("DATA_VENCIMENTO_BOLETO"), "31/12/2024");
  // The code carries a due date, so the date edit is locked and cannot be made to disagree with
  // it.
  EXPECT_TRUE(dialogo->edtDataVencimentoSantanderCtaTriComCodigoBarra->ReadOnly());
}

TEST_F(Febraban, AWrongCheckDigitIsRefusedAndChangesNothing) {
  Abre(237);
  // kConta with its fourth digit, the general check digit, changed from 4 to 5; the remaining
  // digits are the same, so nothing but that check can fail.
  user::Type(dialogo->edtCodBarraBradescoCtaTriComCodigoBarra,
             "82650000001234500012024123112345678901234567");
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! Dígito Verificador não confere!"});
  EXPECT_EQ(Coluna("LINHA_DIGITAVEL_BOLETO"), "");
  EXPECT_EQ(Coluna("VALOR"), "");
}

TEST_F(Febraban, TheFourBlocksOfATypedLineFillTheBarCode) {
  Abre(237);
  user::Choose(dialogo->rgTipoLayoutBradescoCtaTriComCodigoBarra, 1);
  // Choosing in the group and adjusting the mode are separate steps here, and the block edits need
  // both before they are typed into and checked.
  dialogo->AjustaModoCodigoBarra("L");
  const std::string linha = kLinha;
  TDBEdit* blocos[] = {
      dialogo->edtLinDig1BradescoCtaTriComCodigoBarra,
      dialogo->edtLinDig2BradescoCtaTriComCodigoBarra,
      dialogo->edtLinDig3BradescoCtaTriComCodigoBarra,
      dialogo->edtLinDig4BradescoCtaTriComCodigoBarra,
  };
  // Block i starts at digit i * 12, so block 2 is digits 13 to 24. Dropping the twelfth digit of
  // each block gives back the 44 digits of kConta.
  for (int i = 0; i < 4; ++i) user::Type(blocos[i], linha.substr(i * 12, 12));
  user::Focus(dialogo->DBEdit2);
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_EQ(Coluna("CODIGO_BARRA_BOLETO"), kConta);
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VALOR").AsFloat(), 123.45);
}

TEST_F(Febraban, ABlockBeforeTheFirstIsRefused) {
  Abre(41);
  user::Choose(dialogo->RdGTipoLayoutTributosBanrisul, 1);
  dialogo->AjustaModoCodigoBarra("L");
  // Block 3 is valid in itself (41231123456 with check digit 8), so the refusal comes from block 1
  // being empty.
  user::Type(dialogo->edtLinDig3BanrisulCtaTriComCodigoBarra, "412311234568");
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção! O Bloco 1 deve ser preenchido antes de preencher os "
                                     "demais blocos. Por favor verifique."});
  // After the refusal the focus lands on the bar code edit, not on block 1 or on DBEdit2.
  EXPECT_EQ(Foco(), "EdtCodBarraBanrisulCtaTriComCodigoBarra");
}

TEST_F(Febraban, ABlockLeftInBarCodeModeIsNotChecked) {
  Abre(756);
  // The mode is adjusted but, unlike in the two tests above, the layout group is not switched to
  // the typed line. A four-digit block 2 with block 1 empty would otherwise break the block rules.
  dialogo->AjustaModoCodigoBarra("L");
  user::Type(dialogo->EdtLinDig2SicoobCtaTriComCodigoBarra, "1234");
  user::Focus(dialogo->DBEdit2);
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

TEST_F(Febraban, TheModeChoosesWhichFormIsTypedAndTheValueIsNever) {
  Abre(637);
  dialogo->AjustaModoCodigoBarra("B");
  EXPECT_FALSE(dialogo->EdtCodBarraSofisaCtaTriComCodigoBarra->ReadOnly());
  EXPECT_TRUE(dialogo->EdtLinDig1SofisaCtaTriComCodigoBarra->ReadOnly());
  EXPECT_TRUE(dialogo->edtValorSofisaCtaTriComCodigoBarra->ReadOnly());
  // No bar code is stored yet, so there is no date to take from it and the person may type one.
  EXPECT_FALSE(dialogo->EdtDataVencimentoSofisaCtaTriComCodigoBarra->ReadOnly());
  // Stored before the mode is adjusted again, because the date edit is locked when the row has a
  // code with a date in it.
  linhas.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(kConta);
  dialogo->AjustaModoCodigoBarra("L");
  EXPECT_TRUE(dialogo->EdtCodBarraSofisaCtaTriComCodigoBarra->ReadOnly());
  EXPECT_FALSE(dialogo->EdtLinDig4SofisaCtaTriComCodigoBarra->ReadOnly());
  EXPECT_TRUE(dialogo->EdtDataVencimentoSofisaCtaTriComCodigoBarra->ReadOnly());
}

TEST_F(Febraban, TheClearButtonsEmptyTheBarCodeOrTheTypedLine) {
  Abre(756);
  linhas.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(kConta);
  linhas.FieldByName("LINHA_DIGITAVEL_BOLETO").SetAsString(kLinha);
  // One button empties the typed line and leaves the bar code; the other, clicked next, empties
  // the bar code and puts the focus on its edit for a new entry.
  user::Click(dialogo->SpeedButton32);
  EXPECT_EQ(Coluna("LINHA_DIGITAVEL_BOLETO"), "");
  EXPECT_EQ(Coluna("CODIGO_BARRA_BOLETO"), kConta);
  user::Click(dialogo->SpeedButton30);
  EXPECT_EQ(Coluna("CODIGO_BARRA_BOLETO"), "");
  EXPECT_EQ(Foco(), "EdtCodBarraSicoobCtaTriComCodigoBarra");
}

}  // namespace
}  // namespace zumar::testing
