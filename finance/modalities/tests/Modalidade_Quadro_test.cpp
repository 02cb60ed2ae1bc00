#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/AbasBanco.h"
#include "finance/modalities/tests/Modalidades.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"

namespace zumar {
namespace {

using modalidades::AbaBanco;
using modalidades::AbasBanco;

using Modalidade = testing::Modalidades;

TEST_F(Modalidade, EveryTabOfTheBankTableIsATabOfTheBankPagesWithItsLaunchFormPages) {
  for (const AbaBanco& a : AbasBanco()) {
    SCOPED_TRACE(std::string(a.aba));
    auto* aba = dialogo->Find<TTabSheet>(a.aba);
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->PageControl(), dialogo->PageControl1);
    auto* paginas = dialogo->Find<TPageControl>(a.paginas);
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->Parent(), aba);
    EXPECT_GT(paginas->PageCount(), 1);
  }
}

struct CasoAba {
  const char* name;
  int banco;
  const char* leiaute;
  std::vector<std::string> abas;
};

class TabDoBanco : public Modalidade, public ::testing::WithParamInterface<CasoAba> {};

TEST_P(TabDoBanco, ShowsOnlyTheTabOfThePayingBank) {
  MostraBanco(GetParam().banco, GetParam().leiaute);
  EXPECT_EQ(AbasVisiveis(), GetParam().abas);
}

INSTANTIATE_TEST_SUITE_P(
    Bancos, TabDoBanco,
    ::testing::Values(
        CasoAba{"BancoDoBrasil", 1, "", {"TabBrasil"}},
        CasoAba{"Santander", 33, "CNAB 240", {"TabSantander"}},
        CasoAba{"Banrisul", 41, "", {"tabBanrisul"}},
        CasoAba{"BradescoWithoutLayout", 237, "", {"TabBradesco"}},
        CasoAba{"BradescoOlderLayout", 237, "CNAB 400", {"TabBradesco"}},
        CasoAba{"BradescoCnab240", 237, "CNAB 240", {"TabBradescoCNAB240"}},
        CasoAba{"Itau", 341, "", {"TabItau"}}, CasoAba{"Real", 356, "", {"TabReal"}},
        CasoAba{"Hsbc", 399, "", {"TabHSBC"}}, CasoAba{"Unibanco", 409, "", {"TabUnibanco"}},
        CasoAba{"Safra", 422, "", {"tabSafra"}}, CasoAba{"Sofisa", 637, "", {"tabSofisa"}},
        CasoAba{"Citibank", 745, "", {"TabCitibank"}}, CasoAba{"Sicoob", 756, "", {"TbSSicoob"}},
        CasoAba{"CaixaHasNoTab", 104, "", {}}, CasoAba{"NoBank", 0, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Modalidade, AClosedRowShowsNoTab) {
  dialogo->MainTable = &linhas;
  linhas.Close();
  dialogo->MostraTabBanco();
  EXPECT_TRUE(AbasVisiveis().empty());
}

TEST_F(Modalidade, ChoosingTheTabEmptiesTheRulesWorkingValue) {
  dialogo->V_ModalidadePagamento = "30";
  MostraBanco(41, "");
  EXPECT_EQ(dialogo->V_ModalidadePagamento, "");
}

struct CasoPix {
  const char* name;
  int banco;
  const char* codigo;
  const char* tipo_chave;
  std::string conta;
};

class LimpezaPix : public Modalidade, public ::testing::WithParamInterface<CasoPix> {};

// Opening a stored PIX row: a transfer to a key drops the account, except a
// Banrisul key of type "05", which pays to the account itself.
TEST_P(LimpezaPix, OpeningAStoredRowKeepsTheAccountOnlyWhenItIsWhereThePixGoes) {
  const CasoPix& c = GetParam();
  linhas.Edit();
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(c.banco);
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.codigo);
  linhas.FieldByName("TIPO_CHAVE").SetAsString(c.tipo_chave);
  linhas.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetAsInteger(11223);
  linhas.Post();
  std::string conta = "<não mostrado>";
  usuario.OnModal("TF_Titulo_Pagar_Detalhe_Modalidade", [&](TCustomForm& f) {
    conta = linhas.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString();
    f.SetModalResult(mrCancel);
  });
  usuario.Answer(mrNo);
  dialogo->AlteraRegistro(linhas);
  EXPECT_EQ(conta, c.conta);
}

INSTANTIATE_TEST_SUITE_P(
    Linhas, LimpezaPix,
    ::testing::Values(CasoPix{"BanrisulKeyOfBankData", 41, "45", "05", "11223"},
                      CasoPix{"BanrisulEmailKey", 41, "45", "02", ""},
                      CasoPix{"BradescoKeyOfBankData", 237, "45", "05", "11223"},
                      CasoPix{"ItauQrCode", 341, "47", "", ""},
                      CasoPix{"CreditInAccount", 1, "01", "", "11223"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CasoBanrisul {
  const char* name;
  const char* codigo;
  int camara;
  int tipo_chave;
  const char* chave;
  const char* mensagem;
};

class GravaBanrisul : public Modalidade, public ::testing::WithParamInterface<CasoBanrisul> {};

TEST_P(GravaBanrisul, RefusesAPixWithoutItsDataAndKeepsTheRowInEdit) {
  const CasoBanrisul& c = GetParam();
  linhas.Edit();
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(41);
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.codigo);
  dialogo->MainTable = &linhas;
  // The chamber as the row holds it (a click on the group refuses PIX at once).
  linhas.FieldByName("CODIGO_COMPENSACAO")
      .SetAsString(dialogo->rgpBanrisulCamaraCompensacao->Values()[c.camara]);
  dialogo->ckb_Banrisul_tipo_chave_pix->SetItemIndex(c.tipo_chave);
  dialogo->edt_Banrisul_chave_pix->SetText(c.chave);
  EXPECT_THROW(dialogo->Grava(), EAbort);
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{c.mensagem});
  EXPECT_EQ(linhas.State(), dsEdit);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GravaBanrisul,
    ::testing::Values(
        CasoBanrisul{"PixChamberForAnotherForm", "01", 2, -1, "",
                     "Atenção: Somente é permitido PIX para Forma de Lançamento = "
                     "\"Transferências via PIX\""},
        CasoBanrisul{"NoKeyType", "45", 2, -1, "",
                     "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                     "obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique"},
        CasoBanrisul{"EmailWithoutKey", "45", 2, 1, "  ",
                     "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é "
                     "obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Modalidade, EveryAgencyAndAccountEditRefusesLettersWhenLeft) {
  std::vector<std::string> edits;
  for (int i = 0; i < dialogo->ComponentCount(); ++i) {
    auto* e = dynamic_cast<TDBEdit*>(dialogo->Components(i));
    if (e != nullptr && (e->DataField() == "CODIGO_AGENCIA_FORNECEDOR" ||
                         e->DataField() == "CONTA_CORRENTE_FORNECEDOR"))
      edits.push_back(e->Name());
  }
  EXPECT_GE(edits.size(), 8u);
  MostraBanco(341, "");
  for (const std::string& nome : edits) {
    SCOPED_TRACE(nome);
    auto* e = dialogo->Find<TDBEdit>(nome);
    usuario.ClearMessages();
    e->SetText("12a4");
    EXPECT_THROW(e->OnExit(e), EAbort);
    ASSERT_EQ(usuario.MessageTexts().size(), 1u);
    EXPECT_NE(usuario.MessageTexts()[0].find("somente números"), std::string::npos);
    usuario.ClearMessages();
    e->SetText("1234");
    EXPECT_NO_THROW(e->OnExit(e));
    EXPECT_TRUE(usuario.MessageTexts().empty());
  }
}

}  // namespace
}  // namespace zumar
