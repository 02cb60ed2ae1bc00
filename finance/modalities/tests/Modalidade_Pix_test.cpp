// The PIX panels of the modality dialog through their controls: the key
// typed and left, the key type changed, the Banrisul account made usable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/ChavePix.h"
#include "finance/modalities/tests/Modalidades.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/User.h"

namespace zumar::testing {
namespace {

class Pix : public Modalidades {
 protected:
  void Abre(int banco, const std::string& leiaute = "CNAB 240") {
    MostraBanco(banco, leiaute, "45");
    linhas.FieldByName("LEIAUTE_PAGFOR").SetAsString(leiaute);
    linhas.FieldByName("TIPO_CHAVE").Clear();
    linhas.FieldByName("CHAVE_PIX").Clear();
    // The paying bank is the row's, not typed: leaving its edit (where the
    // focus starts) checks nothing here.
    dialogo->DBEdit2->OnExit = nullptr;
    dialogo->Show();
    // A stored PIX row shows its bank's PIX page beside the others; the
    // person opens it.
    if (banco == 237) user::SelectPage(dialogo->pgFormaLancBradesco, dialogo->TabPix);
    if (banco == 341) user::SelectPage(dialogo->pgFormaLancItau, dialogo->tbPIX);
  }
  std::string Foco() const {
    return dialogo->ActiveControl() == nullptr ? "" : dialogo->ActiveControl()->Name();
  }
};

TEST_F(Pix, APhoneKeyGetsTheCountryCodeBeforeItsSecondDigit) {
  Abre(237);
  user::Choose(dialogo->cxDBRG_tipo_chave_pix, 0);
  user::Type(dialogo->DBM_chave_pix, "1");
  EXPECT_EQ(dialogo->DBM_chave_pix->Text(), "1");
  user::Type(dialogo->DBM_chave_pix, "1a987654321");
  EXPECT_EQ(dialogo->DBM_chave_pix->Text(), "+5511987654321");
}

TEST_F(Pix, ACpfOrCnpjKeyOfWrongLengthOrDigitsIsRefusedOnLeavingOnEveryPanel) {
  struct Painel {
    int banco;
    const char* leiaute;
    const char* tipo;
    const char* chave;
  };
  const Painel paineis[] = {{237, "CNAB 240", "cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
                            {341, "", "cxTipoChave", "memoChave"},
                            {637, "", "ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix"},
                            {41, "", "ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix"}};
  struct Caso {
    const char* chave;
    std::vector<std::string> mensagens;
  };
  const Caso casos[] = {{"11144477735", {}},
                        {"11222333000181", {}},
                        {"123456789012", {std::string(kChaveCpfCnpjTamanho)}},
                        {"11144477736", {std::string(kChaveCpfCnpjDigito)}},
                        {"11222333000182", {std::string(kChaveCpfCnpjDigito)}}};
  for (const Painel& p : paineis) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(p.chave) + " " + c.chave);
      usuario.ClearMessages();
      Abre(p.banco, p.leiaute);
      user::Choose(dialogo->Find<TcxCustomRadioGroup>(p.tipo), 2);
      user::Retype(dialogo->Find<TWinControl>(p.chave), c.chave);
      user::Focus(dialogo->DBEdit2);
      EXPECT_EQ(usuario.MessageTexts(), c.mensagens);
      EXPECT_EQ(Foco(), c.mensagens.empty() ? "DBEdit2" : p.chave);
      dialogo->Close();
    }
  }
}

TEST_F(Pix, AnEmailKeyNeedsAnAtSign) {
  Abre(41);
  user::Choose(dialogo->ckb_Banrisul_tipo_chave_pix, 1);
  user::Type(dialogo->edt_Banrisul_chave_pix, "contato.empresa.com");
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{std::string(kChaveEmailIncorreta)});
  EXPECT_EQ(Foco(), "edt_Banrisul_chave_pix");
}

TEST_F(Pix, ARandomKeyIsKeptInUpperCase) {
  Abre(237);
  user::Choose(dialogo->cxDBRG_tipo_chave_pix, 3);
  user::Type(dialogo->DBM_chave_pix, "3f2a9c1e-0b7d-4e21-9a55-6c0d2f8e1a34");
  user::Focus(dialogo->DBEdit2);
  EXPECT_EQ(Coluna("CHAVE_PIX"), "3F2A9C1E-0B7D-4E21-9A55-6C0D2F8E1A34");
  EXPECT_EQ(Coluna("TIPO_CHAVE"), "04");
}

TEST_F(Pix, ChangingTheItauKeyTypeEmptiesTheKeyAndTheOthersKeepIt) {
  Abre(341, "");
  user::Choose(dialogo->cxTipoChave, 3);
  user::Type(dialogo->memoChave, "ABC");
  user::Choose(dialogo->cxTipoChave, 1);
  EXPECT_EQ(dialogo->memoChave->EditingText(), "");
  EXPECT_EQ(dialogo->memoChave->Properties.MaxLength, 77);

  Abre(237);
  user::Choose(dialogo->cxDBRG_tipo_chave_pix, 3);
  user::Type(dialogo->DBM_chave_pix, "ABC");
  user::Choose(dialogo->cxDBRG_tipo_chave_pix, 2);
  EXPECT_EQ(dialogo->DBM_chave_pix->Text(), "ABC");
  EXPECT_EQ(dialogo->DBM_chave_pix->MaxLength(), 14);
}

TEST_F(Pix, BanrisulBankDataMakesTheAccountUsableAndAPhoneLocksIt) {
  Abre(41);
  user::Choose(dialogo->ckb_Banrisul_tipo_chave_pix, 4);
  EXPECT_FALSE(dialogo->edtBanrisulContaCorrenteFornecedor->ReadOnly());
  EXPECT_TRUE(dialogo->btnBanrisulBancoFornecedor->Enabled());
  user::Choose(dialogo->ckb_Banrisul_tipo_chave_pix, 0);
  EXPECT_TRUE(dialogo->edtBanrisulContaCorrenteFornecedor->ReadOnly());
  EXPECT_FALSE(dialogo->btnBanrisulBancoFornecedor->Enabled());
}

}  // namespace
}  // namespace zumar::testing
