/*
 * Drives the button of the modality dialog that copies a payment row's bank data to the supplier's
 * record, and checks what reaches the database and the user. The fixture turns the audit log on,
 * opens payable 1 and leaves its row in edit state with new values; a test then sets the paying
 * bank, queues an answer and clicks. Results are read back as one joined string for the supplier,
 * one for the audit trail, and the list of message texts. The answer has to be queued before the
 * click, because the question is asked inside it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/modalities/tests/Modalidades.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

constexpr const char* kConfirma =
    "Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro "
    "do fornecedor?";

// Payable 1 belongs to supplier 101 (Banco do Brasil 1234-5, 11223-4, e-mail
// key); its first modality row is edited to pay elsewhere, and the audit
// trail of the payable list is on.
class AtualizaFornecedor : public testing::Modalidades {
 protected:
  AtualizaFornecedor() {
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET ATIVA_LOG_AUDITORIA = 1");
    lista = Create<TF_Titulo_Pagar>(&Application());
    // The dialog logs through this callback, which hands the work to the payable list. The lambda
    // reaches the list through this, so the list has to exist for as long as the button can be
    // clicked.
    dialogo->Registra_Log_Zumar = [this](std::string& log, const std::string& acao,
                                         const std::string& form) {
      lista->Registra_Log_Zumar(log, acao, form);
    };
    AbreTitulo(1);
    dialogo->MainTable = &linhas;
    linhas.Edit();
    linhas.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
    linhas.FieldByName("CODIGO_AGENCIA_FORNECEDOR").SetAsInteger(500);
    linhas.FieldByName("DIGITO_AGENCIA_FORNECEDOR").SetAsString("1");
    linhas.FieldByName("CONTA_CORRENTE_FORNECEDOR").SetAsInteger(7788);
    linhas.FieldByName("DIGITO_CONTA_FORNECEDOR").SetAsString("9");
    linhas.FieldByName("TIPO_CHAVE").SetAsString("03");
    linhas.FieldByName("CHAVE_PIX").SetAsString("11222333000181");
  }
  ~AtualizaFornecedor() override { Free(lista); }

  // In SQL one NULL column turns the whole concatenation NULL, so a supplier with a field lost in
  // the update cannot pass for a complete one.
  std::string Fornecedor() {
    return fixture
        .Text(
            "SELECT CODIGO_BANCO || '|' || CODIGO_AGENCIA || '-' || DIGITO_AGENCIA || '|' || "
            "CONTA_CORRENTE_FORNECEDOR || '-' || DIGITO_CONTA_CORRENTE || '|' || TIPO_CHAVE || "
            "'|' || CHAVE_PIX FROM ZUMAR_MAT__FORNECEDOR WHERE CODIGO_FORNECEDOR = 101")
        .value_or("<nulo>");
  }
  // MAX over no rows is NULL; IFNULL turns it into an empty text, so a click that logs nothing
  // reads "0|".
  std::string Trilhas() {
    return fixture
        .Text(
            "SELECT COUNT(*) || '|' || IFNULL(MAX(OBSERVACAO), '') FROM ZUMAR__LOG_ZUMAR "
            "WHERE ACTION = 'ATUALIZA CONTA FORNECEDOR'")
        .value_or("<nulo>");
  }
  // EAbort is the silent exception that ends an operation without a message, so it counts as a
  // normal end here; an exception of another type still fails the test.
  void Clica() {
    try {
      dialogo->B_AtualizaCadFornClick(dialogo->B_AtualizaCadForn);
    } catch (const EAbort&) {
    }
  }

  TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(AtualizaFornecedor, YesWritesTheAccountToTheSupplierWithItsTrail) {
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
  usuario.Answer(mrYes);
  Clica();
  // The row also holds key type 03 and another key, yet the supplier keeps 02 and the e-mail: on
  // this path only the account moves.
  EXPECT_EQ(Fornecedor(), "341|500-1|7788-9|02|financeiro@boavista.com.br");
  EXPECT_EQ(Trilhas(),
            "1|FORNECEDOR: 101; codigo_banco: 1 -> 341; codigo_agencia: 1234 -> 500; "
            "digito_agencia: 5 -> 1; conta_corrente_fornecedor: 11223 -> 7788; "
            "digito_conta_corrente: 4 -> 9");
  EXPECT_EQ(usuario.MessageTexts(), (std::vector<std::string>{kConfirma, "Dados atualizados!"}));
}

TEST_F(AtualizaFornecedor, NoLeavesTheSupplierAlone) {
  usuario.Answer(mrNo);
  Clica();
  EXPECT_EQ(Fornecedor(), "1|1234-5|11223-4|02|financeiro@boavista.com.br");
  EXPECT_EQ(Trilhas(), "0|");
}

struct CasoPix {
  const char* name;
  int banco;
};

class PixDoFornecedor : public AtualizaFornecedor, public ::testing::WithParamInterface<CasoPix> {};

// A PIX row carries no account (the dialog clears it on showing), so on the
// banks that pay by key only the key reaches the supplier.
TEST_P(PixDoFornecedor, APixRowWritesOnlyTheKey) {
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(GetParam().banco);
  linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("45");
  usuario.Answer(mrYes);
  Clica();
  // The fixture filled the row with 341, 500-1 and 7788-9, so an account that slipped through
  // would show here.
  EXPECT_EQ(Fornecedor(), "1|1234-5|11223-4|03|11222333000181");
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kConfirma});
}

INSTANTIATE_TEST_SUITE_P(Bancos, PixDoFornecedor,
                         ::testing::Values(CasoPix{"Banrisul", 41}, CasoPix{"Sofisa", 637},
                                           CasoPix{"Itau", 341}, CasoPix{"Bradesco", 237}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtualizaFornecedor, WithoutTheUpdateRightNothingIsWritten) {
  fixture.User("JOAO").Rights("JOAO", 0, 1, 0);
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
  // No answer is queued: the refusal has to come before the question, as the single message
  // expected below shows.
  Clica();
  EXPECT_EQ(Fornecedor(), "1|1234-5|11223-4|02|financeiro@boavista.com.br");
  EXPECT_EQ(Trilhas(), "0|");
  EXPECT_EQ(
      usuario.MessageTexts(),
      std::vector<std::string>{"Usuário sem permissão para atualizar o cadastro do fornecedor!"});
}

TEST_F(AtualizaFornecedor, AFailedUpdateWritesNothingAndSaysSo) {
  // The trigger makes the database reject the update itself, so the failure comes after the user's
  // yes and the trail must stay empty too.
  fixture.Exec(
      "CREATE TRIGGER RECUSA BEFORE UPDATE ON ZUMAR_MAT__FORNECEDOR "
      "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
  linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
  usuario.Answer(mrYes);
  Clica();
  EXPECT_EQ(Fornecedor(), "1|1234-5|11223-4|02|financeiro@boavista.com.br");
  EXPECT_EQ(Trilhas(), "0|");
  EXPECT_EQ(usuario.MessageTexts(),
            (std::vector<std::string>{
                kConfirma, "Não foi possível atualizar os dados no cad. do forncedor!"}));
}

}  // namespace
}  // namespace zumar
