// Every bank's launch forms saved through the modality dialog's controls, as
// a person fills them in, and read back from the database after "Grava"; bad
// input refused with its message and nothing written. One table of cases per
// group of banks, each case a scripted run on one demo database per engine,
// put back as the demo has it before every case. Every window of every run is
// checked for a person's use (--check-windows).

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "erp/ErpDatabase.h"
#include "erp/testing/ErpDb.h"
#include "host/testing/ScriptedRun.h"

namespace zumar::host {
namespace {

// The row a case reads back, or nothing for a refusal.
struct Gravado {
  std::optional<std::string> linha;
  Gravado(std::nullptr_t) {}                       // NOLINT: a table's nullptr reads as "refused"
  Gravado(const char* l) : linha(l) {}             // NOLINT
  Gravado(std::string l) : linha(std::move(l)) {}  // NOLINT
};

struct Caso {
  const char* name;
  const char* banco;                  // typed into the dialog's bank edit
  std::vector<std::string> passos;    // the person's actions before "Grava"
  const char* colunas;                // read back after "Grava"
  Gravado gravado;                    // the row read back; nullptr: refused, nothing written
  const char* mensagem = nullptr;     // the refusal's text (or a message the save shows)
  std::vector<std::string> sql = {};  // the bank's settings the case needs
  std::string formas = {};  // codes read back before the last row, one "forma\tCODE" a line
};

// What a case may change, as the demo has it.
const char* const kRestaura[] = {
    "DELETE FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 10",
    "DELETE FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 11 "
    "AND ID_TITULO_PAGAR_MODALIDADE > 6",
    "UPDATE ZUMAR_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 500' WHERE CODIGO_BANCO = 237",
    "UPDATE ZUMAR_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = NULL "
    "WHERE CODIGO_BANCO IN (356, 399, 409, 745)",
    "UPDATE ZUMAR_MAT.FORNECEDOR SET TIPO_CHAVE = '02', CHAVE_PIX = 'financeiro@boavista.com.br' "
    "WHERE CODIGO_FORNECEDOR = 101",
};

// Banks 356, 399, 409 and 745 pay only once they send electronic payments.
const std::vector<std::string> kRemessa = {
    "UPDATE ZUMAR_FIN.BANCO SET REMESSA_PAGAMENTO_ELETRONICO = 'remessa' "
    "WHERE CODIGO_BANCO IN (356, 399, 409, 745)"};
const std::vector<std::string> kCnab240 = {
    "UPDATE ZUMAR_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 240' WHERE CODIGO_BANCO = 237"};

// A payable of contract 2026/0002 (its row on the contract's payables tab),
// its modality tab, "Adiciona".
std::string AbreDialogo(int linha) {
  return "retype edtDataInicial 01/10/2026\n"
         "retype edtDataFinal 31/12/2026\n"
         "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.\n"
         "click B_Localiza\n"
         "select grdContratoCambio 2\n"
         "click B_Altera\n"
         "page PageControl1 TabTitulosPagarDesagio\n"
         "select grdTitulosPagarDesagio " +
         std::to_string(linha) +
         "\nclick btnTitulosPagarDesagioAlterar\n"
         "tab PageControl1 TabSheet4\n"
         "click SpeedButton1\n";
}

// A 1.200,00 Bradesco boleto (the payable's value), due 15/01/2027.
constexpr const char* kBoleto = "23794169200001200000334090000000001200550010";

constexpr const char* kConta =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, VALOR, "
    "TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, CODIGO_BANCO_FORNECEDOR, "
    "CODIGO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, CODIGO_COMPENSACAO";
constexpr const char* kTitulo =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, CODIGO_BANCO_FORNECEDOR, ID_TIPO_CODBAR, "
    "VALOR_DOCUMENTO, NOSSO_NUMERO, CARTEIRA, CODIGO_BARRA_BOLETO";
constexpr const char* kTributo =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, "
    "CODIGO_RECEITA_TRIBUTO, EXERCICIO";
constexpr const char* kPix =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, TIPO_CHAVE, CHAVE_PIX, TIPO_CONTA, "
    "FINALIDADE_DOC";

// The same run on both engines: a demo database file made once per test on
// SQLite, a copy of the demo database on the tests' private cluster.
class FormasLancamento : public ::testing::TestWithParam<erp::testing::EngineKind> {
 protected:
  void SetUp() override {
    std::string motivo;
    if (!erp::testing::ErpDb::Available(GetParam(), motivo)) GTEST_SKIP() << motivo;
    if (GetParam() == erp::testing::EngineKind::PostgreSQL) {
      servidor_ = std::make_unique<erp::testing::ErpDb>(GetParam());
    } else {
      // In memory where the system offers a folder there: every save syncs
      // the file, and the cases save some hundred times.
      const std::filesystem::path memoria = "/dev/shm";
      arquivo_ = (std::filesystem::is_directory(memoria) ? memoria
                                                         : std::filesystem::temp_directory_path()) /
                 ("zumar_formas_" + std::to_string(::getpid()) + ".db");
      std::filesystem::remove(arquivo_);
      erp::ErpDatabase::Create(arquivo_, true, erp::kDemoDay);
    }
  }
  void TearDown() override {
    if (!arquivo_.empty()) std::filesystem::remove(arquivo_);
  }

  // Each case on payable TAR-20260002 (10, row 3 of the contract's payables)
  // unless another is named; the rows it adds are read back.
  void Confere(const std::vector<Caso>& casos, int linha = 3,
               const char* titulo = "SEQUENCIAL_TITULO_PAGAR = 10") const {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.name) + " (banco " + c.banco + ")");
      std::string roteiro;
      for (const char* s : kRestaura) roteiro += std::string("sql ") + s + "\n";
      for (const auto& s : c.sql) roteiro += "sql " + s + "\n";
      roteiro += AbreDialogo(linha);
      roteiro += std::string("type DBEdit2 ") + c.banco + "\nkey DBEdit2 Tab\n";
      for (const auto& p : c.passos) roteiro += p + "\n";
      roteiro += "click B_Grava\n";
      // A refused row stays in the dialog, which is then closed without saving.
      if (!c.gravado.linha) roteiro += "answer No\nclose\n";
      roteiro += std::string("sql SELECT 'gravado', ") + c.colunas +
                 " FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE " + titulo + "\n";
      roteiro += "close\nclose\nclick B_Sair\n";

      std::vector<std::string> argumentos = {"finpatch", "--check-windows"};
      if (!arquivo_.empty())
        argumentos.insert(argumentos.end(), {"--db", arquivo_.string(), "--as-of", "17/12/2026"});
      const auto r =
          RunScript(argumentos, roteiro, servidor_ ? servidor_->ConnectionString() : std::string());
      EXPECT_EQ(r.code, 0) << r.err << r.out;
      EXPECT_EQ(r.err, "");
      if (c.gravado.linha) {
        EXPECT_NE(r.out.find("\ngravado\t" + *c.gravado.linha + "\n"), std::string::npos) << r.out;
      } else {
        EXPECT_EQ(r.out.find("\ngravado\t"), std::string::npos) << r.out;
      }
      std::string lidas;
      for (std::size_t i = r.out.find("\nforma\t"); i != std::string::npos;
           i = r.out.find("\nforma\t", i + 1))
        lidas += r.out.substr(i + 1, r.out.find('\n', i + 1) - i);
      EXPECT_EQ(lidas, c.formas);
      if (c.mensagem != nullptr)
        EXPECT_NE(r.out.find(c.mensagem), std::string::npos) << r.out;
      else if (c.formas.empty())
        EXPECT_EQ(r.out.find("\nmensagem "), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(" windows, 0 problems\n"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("finpatch: LibExit\n"), std::string::npos) << r.out;
    }
  }

 private:
  std::filesystem::path arquivo_;
  std::unique_ptr<erp::testing::ErpDb> servidor_;
};

INSTANTIATE_TEST_SUITE_P(Both, FormasLancamento,
                         ::testing::Values(erp::testing::EngineKind::SQLite,
                                           erp::testing::EngineKind::PostgreSQL),
                         erp::testing::EngineNamer());

// The typed line of the 1.200,00 boleto with its general digit changed.
constexpr const char* kLinhaErrada = "23790334069000000000112005500108916920000120000";
constexpr const char* kM4 =
    "  Atenção! Código de Barra Incorreto!\n"
    "  Dígito verificador do Código de Barras não confere!\n";
constexpr const char* kCpfErrado =
    "  Tipo Chave CPF/CNPJ com dígito verificador inválido!\n  Favor verificar.\n";

TEST_P(FormasLancamento, ItauSantanderAndBancoDoBrasil) {
  Confere({
      {"Itaú credit in account",
       "341",
       {"choose dbFormaLancamentoItau CRÉDITO EM CONTA CORRENTE NO ITAÚ",
        "choose rgTipoPessoaItau Jurídica"},
       kConta,
       "341\t01\tCRÉDITO EM CONTA CORRENTE NO ITAÚ\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Itaú credit takes the supplier's person kind",
       "341",
       {"choose dbFormaLancamentoItau CRÉDITO EM CONTA CORRENTE NO ITAÚ"},
       kConta,
       "341\t01\tCRÉDITO EM CONTA CORRENTE NO ITAÚ\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Itaú DOC",
       "341",
       {"choose dbFormaLancamentoItau DOC \"C\"", "choose rgTipoPessoaItau Jurídica"},
       kConta,
       "341\t03\tDOC \"C\"\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Itaú title of another bank, bar code decoded",
       "341",
       {"choose dbFormaLancamentoItau PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
        "choose rgTipoPessoaItau Jurídica", "type dbtCodBancoFornItau 237",
        "key dbtCodBancoFornItau Tab", std::string("type edtCodBarItau ") + kBoleto,
        "key edtCodBarItau Enter", "key edtCodBarItau Tab"},
       kTitulo,
       std::string("341\t31\t237\t2\t1200\t00000000012\t09\t") + kBoleto},
      {"Itaú typed line with a wrong general digit",
       "341",
       {"choose dbFormaLancamentoItau PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
        "choose rgTipoPessoaItau Jurídica", "type dbtCodBancoFornItau 237",
        "key dbtCodBancoFornItau Tab", "choose rgTipoLayoutItau Linha Digitável",
        std::string("type edtCodBarItau ") + kLinhaErrada, "key edtCodBarItau Tab"},
       kTitulo,
       nullptr,
       kM4},
      {"Itaú PIX to a CPF key",
       "341",
       {"choose dbFormaLancamentoItau PIX TRANSFERÊNCIA", "choose rgTipoPessoaItau Jurídica",
        "choose cxTipoChave CPF/CNPJ", "type memoChave 11144477735", "key memoChave Tab"},
       kPix,
       "341\t45\t03\t11144477735\t01\t20"},
      {"Itaú PIX to a CPF key with wrong digits",
       "341",
       {"choose dbFormaLancamentoItau PIX TRANSFERÊNCIA", "choose rgTipoPessoaItau Jurídica",
        "choose cxTipoChave CPF/CNPJ", "type memoChave 11144477736", "key memoChave Tab"},
       kPix,
       nullptr,
       kCpfErrado},
      {"Santander DOC/TED",
       "33",
       {"choose dbFormaLancamentoSantander Transferências para outros bancos (DOC, TED CIP e "
        "TED STR)",
        "choose rgTipoPessoaSantander Jurídica"},
       kConta,
       "33\t03\tTransferências para outros bancos (DOC, TED CIP e TED STR)\t1200\tJ\t"
       "11222333000181\t1\t1234\t11223\t700"},
      {"Santander typed line with a wrong general digit",
       "33",
       {"choose dbFormaLancamentoSantander Liquidação de Títulos outros Bancos",
        "choose rgTipoPessoaSantander Jurídica", "choose rgTipoLayoutSantander Linha Digitável",
        std::string("type edtCodBarSantander ") + kLinhaErrada, "key edtCodBarSantander Tab"},
       kTitulo,
       nullptr,
       kM4},
      {"Santander DARF Simples with its tribute data",
       "33",
       {"choose dbFormaLancamentoSantander Tributo - DARF Simples",
        "type dbeTipoContribuinteSantander 2", "type dbeIdContribuinteSantander 11222333000181",
        "type dbeCodReceitaSantander 6106", "type dbeExercicioSantander 31122026"},
       kTributo,
       "33\t18\t1200\t2\t11222333000181\t6106\t31122026"},
      {"Banco do Brasil credit in account",
       "1",
       {"choose dbFormaLancamento Crédito em Conta Corrente", "choose rgTipoPessoaBB Jurídica"},
       kConta,
       "1\t01\tCrédito em Conta Corrente\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Banco do Brasil DARF Simples with its tribute data",
       "1",
       {"choose dbFormaLancamento Tributo - DARF Simples", "type dbeTipoContribuinteBB 2",
        "type dbeIdContribuinteBB 11222333000181", "type dbeExercicioBB 122026"},
       kTributo,
       "1\t18\t1200\t2\t11222333000181\t6106\t122026"},
  });
}

// Banks 356, 399, 409 and 745 with their remittance.
TEST_P(FormasLancamento, RealHsbcUnibancoAndCitibank) {
  Confere({
      {"Real without a remittance is no paying bank",
       "356",
       {},
       kConta,
       nullptr,
       "Banco não Localizado! Por favor, verifique!"},
      {"Real credit in account",
       "356",
       {"choose dbFormaLancamentoReal Crédito em Conta Corrente",
        "choose rgTipoPessoaReal Jurídica"},
       kConta,
       "356\t01\tCrédito em Conta Corrente\t1200\tJ\t11222333000181\t356\t1234\t11223\t",
       nullptr,
       kRemessa},
      {"Real title of another bank, bar code decoded",
       "356",
       {"choose dbFormaLancamentoReal Pagamento de Títulos de Outros Bancos",
        "choose rgTipoPessoaReal Jurídica", "type dbtCodBancoFornReal 237",
        "key dbtCodBancoFornReal Tab", std::string("type edtCodBarReal ") + kBoleto,
        "key edtCodBarReal Enter", "key edtCodBarReal Tab"},
       kTitulo,
       std::string("356\t31\t237\t2\t1200\t00000000012\t09\t") + kBoleto,
       nullptr,
       kRemessa},
      {"HSBC DOC to another bank",
       "399",
       {"choose DBComboBox2 DOC - Documento de Crédito", "choose rgTipoPessoaHSBC Jurídica"},
       kConta,
       "399\t03\tDOC - Documento de Crédito\t1200\tJ\t11222333000181\t1\t1234\t11223\t",
       nullptr,
       kRemessa},
      {"HSBC credit in account at another bank",
       "399",
       {"choose DBComboBox2 Crédito Conta Corrente", "choose rgTipoPessoaHSBC Jurídica"},
       kConta,
       nullptr,
       "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco",
       kRemessa},
      {"HSBC credit in account at HSBC",
       "399",
       {"choose DBComboBox2 Crédito Conta Corrente", "choose rgTipoPessoaHSBC Jurídica",
        "retype DBEdit6 399", "key DBEdit6 Tab"},
       kConta,
       "399\t01\tCrédito Conta Corrente\t1200\tJ\t11222333000181\t399\t1234\t11223\t",
       nullptr,
       kRemessa},
      {"Unibanco credit at another bank",
       "409",
       {"choose dbFormaLancamentoUnb Crédito em Conta Corrente de Outros Bancos (DOC / TED)",
        "choose rgTipoPessoaUnb Jurídica"},
       kConta,
       "409\t01\tCrédito em Conta Corrente de Outros Bancos (DOC / TED)\t1200\tJ\t"
       "11222333000181\t1\t1234\t11223\t5",
       nullptr,
       kRemessa},
      {"Unibanco credit at Unibanco to an account of another bank",
       "409",
       {"choose dbFormaLancamentoUnb Crédito em Conta Corrente do Unibanco",
        "choose rgTipoPessoaUnb Jurídica", "retype dbeCodBancoFornUnb 237",
        "key dbeCodBancoFornUnb Tab"},
       kConta,
       nullptr,
       "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
       "409-Unibanco!.",
       kRemessa},
      {"Citibank DOC",
       "745",
       {"choose dbFormaLancamentoCtb DOC COMPE", "choose rgTipoPessoaCtb Jurídica"},
       kConta,
       "745\t071\tDOC COMPE\t1200\tJ\t11222333000181\t1\t1234\t11223\t",
       nullptr,
       kRemessa},
      {"Citibank title, bar code decoded",
       "745",
       {"choose dbFormaLancamentoCtb Pagamento de título bancário (Ficha de Compensação)",
        "choose rgTipoPessoaCtb Jurídica", "type dbtCodBancoFornCtb 237",
        "key dbtCodBancoFornCtb Tab", std::string("type edtCodBarCtb ") + kBoleto,
        "key edtCodBarCtb Enter", "key edtCodBarCtb Tab"},
       kTitulo,
       std::string("745\t081\t237\t2\t1200\t00000000012\t09\t") + kBoleto,
       nullptr,
       kRemessa},
  });
}

// Bradesco on its older layout ("CNAB 500", the demo's) and on "CNAB 240".
TEST_P(FormasLancamento, BradescoOnBothLayouts) {
  Confere({
      {"CNAB 500 credit in account",
       "237",
       {"choose DBComboBox1 Crédito Conta Corrente", "choose rgTipoPessoaBrd Jurídica"},
       kConta,
       "237\t01\tCrédito Conta Corrente\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"CNAB 500 title of another bank, bar code decoded",
       "237",
       {"choose DBComboBox1 Título de Terceiro (Boleto Bancário)",
        "choose rgTipoPessoaBrd Jurídica", "type edBanco 237", "key edBanco Tab",
        std::string("type ed_Codigo_Barra ") + kBoleto, "key ed_Codigo_Barra Enter",
        "key ed_Codigo_Barra Tab"},
       kTitulo,
       std::string("237\t31\t237\t2\t1200\t00000000012\t09\t") + kBoleto},
      {"CNAB 240 credit in account",
       "237",
       {"choose DBCBFormaLancamentoBradesco Crédito em Conta Corrente\t",
        "choose rgTipoPessoaBradesco Jurídica"},
       kConta,
       "237\t01\tCrédito em Conta Corrente\t\t1200\tJ\t11222333000181\t1\t1234\t11223\t",
       nullptr,
       kCnab240},
      {"CNAB 240 bills without bar code",
       "237",
       {"choose DBCBFormaLancamentoBradesco Pagamento de Contas e Tributos com Código de "
        "Barras\t",
        "choose rgTipoPessoaBradesco Jurídica"},
       kConta,
       nullptr,
       "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.",
       kCnab240},
      {"CNAB 240 PIX to a CPF key",
       "237",
       {"choose DBCBFormaLancamentoBradesco Pix Transferência",
        "choose rgTipoPessoaBradesco Jurídica", "choose cxDBRG_tipo_chave_pix CPF/CNPJ",
        "retype DBM_chave_pix 11144477735", "key DBM_chave_pix Tab",
        "choose cxDBRG_tipo_conta Conta Corrente", "choose cxDBRG_tipo_do_pagamento 0"},
       kPix,
       "237\t45\t03\t11144477735\t01\t01",
       nullptr,
       kCnab240},
      {"CNAB 240 PIX to a CPF key with wrong digits",
       "237",
       {"choose DBCBFormaLancamentoBradesco Pix Transferência",
        "choose rgTipoPessoaBradesco Jurídica", "choose cxDBRG_tipo_chave_pix CPF/CNPJ",
        "retype DBM_chave_pix 11144477736", "key DBM_chave_pix Tab"},
       kPix,
       nullptr,
       kCpfErrado,
       kCnab240},
  });
}

TEST_P(FormasLancamento, BanrisulSafraSofisaAndSicoob) {
  Confere({
      {"Banrisul DOC/TED",
       "41",
       {"choose cmbBanrisulModalidade DOC/TED", "choose rgBanrisulTipoPessoa Jurídica"},
       kConta,
       "41\t03\tDOC/TED\t1200\tJ\t11222333000181\t1\t1234\t11223\t700"},
      {"Banrisul PIX to a CPF key",
       "41",
       {"choose cmbBanrisulModalidade PIX TRANSFERÊNCIA", "choose rgBanrisulTipoPessoa Jurídica",
        "choose ckb_Banrisul_tipo_chave_pix CPF/CNPJ", "retype edt_Banrisul_chave_pix 11144477735",
        "key edt_Banrisul_chave_pix Tab", "choose ckb_Banrisul_tipo_conta_pix Conta Corrente"},
       kPix,
       "41\t45\t03\t11144477735\t01\t20"},
      {"Banrisul PIX to a CPF key with wrong digits",
       "41",
       {"choose cmbBanrisulModalidade PIX TRANSFERÊNCIA", "choose rgBanrisulTipoPessoa Jurídica",
        "choose ckb_Banrisul_tipo_chave_pix CPF/CNPJ", "retype edt_Banrisul_chave_pix 11144477736",
        "key edt_Banrisul_chave_pix Tab"},
       kPix,
       nullptr,
       kCpfErrado},
      {"Safra credit in account",
       "422",
       {"choose cmbSafraModalidade CRÉDITO EM CONTA CORRENTE", "choose rgSafraTipoPessoa Jurídica"},
       kConta,
       "422\tCC\tCRÉDITO EM CONTA CORRENTE\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Safra title of another bank, bar code decoded",
       "422",
       {"choose cmbSafraModalidade LIQUIDAÇÃO DE TÍTULOS DE OUTROS BANCOS",
        "choose rgSafraTipoPessoa Jurídica", "type edtSafraBancoFornecedorTT 237",
        "key edtSafraBancoFornecedorTT Tab", std::string("type edtSafraCodBarraTT ") + kBoleto,
        "key edtSafraCodBarraTT Enter", "key edtSafraCodBarraTT Tab"},
       kTitulo,
       std::string("422\tCOB\t237\t2\t1200\t00000000012\t09\t") + kBoleto},
      {"Sofisa DOC/TED",
       "637",
       {"choose cmbSofisaModalidade DOC/TED", "choose rgSofisaTipoPessoa Jurídica"},
       kConta,
       "637\t03\tDOC/TED\t1200\tJ\t11222333000181\t1\t1234\t11223\t700"},
      {"Sofisa PIX to a CPF key",
       "637",
       {"choose cmbSofisaModalidade PIX TRANSFERÊNCIA", "choose ckb_Sofisa_tipo_chave_pix CPF/CNPJ",
        "retype edt_Sofisa_chave_pix 11144477735", "key edt_Sofisa_chave_pix Tab",
        "choose cxDBRadioGroup34 0"},
       kPix,
       "637\t45\t03\t11144477735\t01\t01"},
      {"Sofisa PIX to a CPF key with wrong digits",
       "637",
       {"choose cmbSofisaModalidade PIX TRANSFERÊNCIA", "choose ckb_Sofisa_tipo_chave_pix CPF/CNPJ",
        "retype edt_Sofisa_chave_pix 11144477736", "key edt_Sofisa_chave_pix Tab",
        "choose cxDBRadioGroup34 0"},
       kPix,
       nullptr,
       kCpfErrado},
      {"Sicoob credit in account",
       "756",
       {"choose DBLkC_ModalidadeSicoob CRÉDITO EM CONTA CORRENTE",
        "choose RdGTipoPessoaSicoob Jurídica"},
       kConta,
       "756\t01\tCRÉDITO EM CONTA CORRENTE\t1200\tJ\t11222333000181\t1\t1234\t11223\t"},
      {"Sicoob bills without bar code",
       "756",
       {"choose DBLkC_ModalidadeSicoob PAGAMENTO DE CONTAS E TRIBUTOS COM CÓDIGO DE BARRAS",
        "choose RdGTipoPessoaSicoob Jurídica"},
       kConta,
       nullptr,
       "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
  });
}

// An e-mail key of 60 characters, and a telephone typed with its country code.
constexpr const char* kEmail60 = "contas.a.pagar.fornecedores@agropecuariaboavista-ltda.com.br";
constexpr const char* kEmail60Gravado =
    "CONTAS.A.PAGAR.FORNECEDORES@AGROPECUARIABOAVISTA-LTDA.COM.BR";
constexpr const char* kTelefone = "+5511987654321";

// The PIX form of every demo bank that lists one, with a whole key: an e-mail
// of 60 characters and a telephone typed with "+55" are stored as typed, in
// upper case; Sicoob's list offers PIX but no sheet takes its key.
TEST_P(FormasLancamento, PixKeysAreStoredWhole) {
  const auto itau = [](const char* tipo, const char* chave) {
    return std::vector<std::string>{"choose dbFormaLancamentoItau PIX TRANSFERÊNCIA",
                                    "choose rgTipoPessoaItau Jurídica",
                                    std::string("choose cxTipoChave ") + tipo,
                                    std::string("retype memoChave ") + chave, "key memoChave Tab"};
  };
  const auto bradesco = [](const char* tipo, const char* chave) {
    return std::vector<std::string>{"choose DBCBFormaLancamentoBradesco Pix Transferência",
                                    "choose rgTipoPessoaBradesco Jurídica",
                                    std::string("choose cxDBRG_tipo_chave_pix ") + tipo,
                                    std::string("retype DBM_chave_pix ") + chave,
                                    "key DBM_chave_pix Tab",
                                    "choose cxDBRG_tipo_conta Conta Corrente",
                                    "choose cxDBRG_tipo_do_pagamento 0"};
  };
  const auto banrisul = [](const char* tipo, const char* chave) {
    return std::vector<std::string>{"choose cmbBanrisulModalidade PIX TRANSFERÊNCIA",
                                    "choose rgBanrisulTipoPessoa Jurídica",
                                    std::string("choose ckb_Banrisul_tipo_chave_pix ") + tipo,
                                    std::string("retype edt_Banrisul_chave_pix ") + chave,
                                    "key edt_Banrisul_chave_pix Tab",
                                    "choose ckb_Banrisul_tipo_conta_pix Conta Corrente"};
  };
  const auto sofisa = [](const char* tipo, const char* chave) {
    return std::vector<std::string>{"choose cmbSofisaModalidade PIX TRANSFERÊNCIA",
                                    std::string("choose ckb_Sofisa_tipo_chave_pix ") + tipo,
                                    std::string("retype edt_Sofisa_chave_pix ") + chave,
                                    "key edt_Sofisa_chave_pix Tab", "choose cxDBRadioGroup34 0"};
  };
  const std::string email = kEmail60Gravado;
  const std::string telefone = kTelefone;
  Confere({
      {"Itaú e-mail", "341", itau("E-mail", kEmail60), kPix, "341\t45\t02\t" + email + "\t01\t20"},
      {"Itaú telephone", "341", itau("Telefone", kTelefone), kPix,
       "341\t45\t01\t" + telefone + "\t01\t20"},
      {"Itaú telephone typed without the +", "341", itau("Telefone", "5511987654321"), kPix,
       "341\t45\t01\t" + telefone + "\t01\t20"},
      {"Itaú e-mail with the supplier's key type",
       "341",
       {"choose dbFormaLancamentoItau PIX TRANSFERÊNCIA", "choose rgTipoPessoaItau Jurídica",
        "retype memoChave contas.a.pagar.fornecedores@agropecuariaboavista.com.br",
        "key memoChave Tab"},
       kPix,
       "341\t45\t02\tCONTAS.A.PAGAR.FORNECEDORES@AGROPECUARIABOAVISTA.COM.BR\t01\t20"},
      {"Bradesco CNAB 240 e-mail", "237", bradesco("E-mail", kEmail60), kPix,
       "237\t45\t02\t" + email + "\t01\t01", nullptr, kCnab240},
      {"Bradesco CNAB 240 telephone", "237", bradesco("Telefone", kTelefone), kPix,
       "237\t45\t01\t" + telefone + "\t01\t01", nullptr, kCnab240},
      {"Banrisul e-mail", "41", banrisul("E-mail", kEmail60), kPix,
       "41\t45\t02\t" + email + "\t01\t20"},
      {"Banrisul telephone", "41", banrisul("Telefone", kTelefone), kPix,
       "41\t45\t01\t" + telefone + "\t01\t20"},
      {"Sofisa e-mail", "637", sofisa("E-mail", kEmail60), kPix,
       "637\t45\t02\t" + email + "\t01\t01"},
      {"Sofisa telephone", "637", sofisa("Telefone", kTelefone), kPix,
       "637\t45\t01\t" + telefone + "\t01\t01"},
      {"Sofisa without a key type",
       "637",
       {"choose cmbSofisaModalidade PIX TRANSFERÊNCIA", "choose cxDBRadioGroup34 0"},
       kPix,
       nullptr,
       "é obrigatório o campo \"Tipo PIX\" prenchido!"},
      {"Sicoob takes no PIX",
       "756",
       {"choose DBLkC_ModalidadeSicoob PIX TRANSFERÊNCIA", "choose RdGTipoPessoaSicoob Jurídica"},
       kPix,
       nullptr,
       "Atenção: o SICOOB não aceita pagamento por PIX nesta tela! Escolha outra Forma de "
       "Lançamento."},
      {"Itaú telephone too short, the key left as typed", "341",
       [&] {
         auto passos = itau("Telefone", "98765");
         passos.insert(passos.end(), {"click B_Grava", "show", "expect memoChave: +5598765"});
         return passos;
       }(),
       kPix, nullptr, "Chave PIX do tipo Telefone inválida! Informe +55, o DDD e o número."},
      {"Itaú e-mail without a domain", "341", itau("E-mail", "pagar@zumar"), kPix, nullptr,
       "Chave PIX do tipo E-mail inválida!"},
      {"Bradesco CNAB 240 random key that is no UUID", "237",
       bradesco("Chave Aleatória", "1234-abcd"), kPix, nullptr,
       "Chave PIX do tipo Chave Aleatória inválida!", kCnab240},
  });
}

// What a payment file would pay wrongly is refused with its message and
// nothing stored: no value, a person kind its CPF/CNPJ contradicts, a slip
// not read, a tribute's period or contributor that is none. A company's
// payment takes the supplier's kind on every bank; a typed line whose type
// reads only bar codes, and one pasted as printed, are read.
TEST_P(FormasLancamento, BadInputIsRefusedAndSlipsAreRead) {
  const auto ted = [](const char* valor) {
    return std::vector<std::string>{
        "choose dbFormaLancamentoItau TED - OUTRO TITULAR", "choose rgTipoPessoaItau Jurídica",
        std::string("retype dbeValorItau ") + valor, "key dbeValorItau Tab"};
  };
  const auto titulo_itau = [](std::vector<std::string> codigo) {
    std::vector<std::string> passos = {
        "choose dbFormaLancamentoItau PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS",
        "choose rgTipoPessoaItau Jurídica", "type dbtCodBancoFornItau 237",
        "key dbtCodBancoFornItau Tab"};
    passos.insert(passos.end(), codigo.begin(), codigo.end());
    return passos;
  };
  const auto darf = [](const char* id, const char* exercicio) {
    return std::vector<std::string>{"choose dbFormaLancamento Tributo - DARF Normal",
                                    "type dbeTipoContribuinteBB 2",
                                    std::string("type dbeIdContribuinteBB ") + id,
                                    std::string("type dbeExercicioBB ") + exercicio};
  };
  const char* const kZero =
      "Atenção! O valor da modalidade de pagamento deve ser maior que zero. Por favor verifique.";
  const std::string decodificado =
      std::string("341\t31\t237\t2\t1200\t00000000012\t09\t") + kBoleto;
  Confere({
      {"value below zero, the value left as typed", "341",
       [&] {
         auto passos = ted("-100");
         passos.insert(passos.end(), {"click B_Grava", "show", "expect dbeValorItau: -100,00"});
         return passos;
       }(),
       kConta, nullptr, kZero},
      {"value zero", "341", ted("0"), kConta, nullptr, kZero},
      {"a CNPJ under Física",
       "341",
       {"choose dbFormaLancamentoItau CRÉDITO EM CONTA CORRENTE NO ITAÚ",
        "choose rgTipoPessoaItau Física"},
       kConta,
       nullptr,
       "O CNPJ/CPF do Favorecido tem 14 dígitos (CNPJ), mas o Tipo de Pessoa é Física!"},
      {"Sicoob title takes the supplier's kind",
       "756",
       {"choose DBLkC_ModalidadeSicoob 2", "retype DBEdtCodBancoFornSicoob 237",
        "key DBEdtCodBancoFornSicoob Tab", std::string("type EdtCodBarraSicoob ") + kBoleto,
        "key EdtCodBarraSicoob Enter", "key EdtCodBarraSicoob Tab"},
       "MODALIDADE_PAGAMENTO, TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, VALOR_DOCUMENTO, "
       "CODIGO_BARRA_BOLETO",
       std::string("31\tJ\t11222333000181\t1200\t") + kBoleto},
      {"Sicoob title without a bar code",
       "756",
       {"choose DBLkC_ModalidadeSicoob 2", "choose RdGTipoPessoaSicoob Jurídica"},
       kTitulo,
       nullptr,
       "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
      {"typed line read by the bar-code layout", "341",
       titulo_itau({"choose rgTipoLayoutItau Linha Digitável",
                    "type edtCodBarItau 23790334069000000000112005500108416920000120000",
                    "key edtCodBarItau Tab"}),
       kTitulo, decodificado},
      {"typed line pasted as printed", "341",
       titulo_itau({"choose rgTipoLayoutItau Linha Digitável",
                    "type edtCodBarItau 23790.33406 90000.000001 12005.500108 4 16920000120000",
                    "key edtCodBarItau Tab"}),
       kTitulo, decodificado},
      {"bar code typed and never read", "341",
       titulo_itau({std::string("type edtCodBarItau ") + kBoleto, "key edtCodBarItau Tab"}),
       kTitulo, nullptr, "Atenção! O Código de Barras informado não foi lido."},
      {"DARF with a period that is no date, left as typed", "1",
       [&] {
         auto passos = darf("11222333000181", "31132026");
         passos.insert(passos.end(), {"click B_Grava", "show", "expect dbeExercicioBB: 31132026"});
         return passos;
       }(),
       kTributo, nullptr, "Exercício inválido! Informe o período no formato DDMMAAAA."},
      {"DARF with a contributor that is no CPF or CNPJ", "1", darf("123", "31122026"), kTributo,
       nullptr, "Identificação do Contribuinte inválida! Informe um CPF ou CNPJ válido."},
  });
}

// Payable FRT-20260002 (11, row 2) pays the favoured party João Carlos
// Pereira: a new row takes his name, person kind, CPF and account, which the
// person cannot change on the bank's tab.
TEST_P(FormasLancamento, AFavouredPartyIsStoredAndItsControlsLocked) {
  Confere({{"Itaú credit to the favoured party",
            "341",
            {"choose dbFormaLancamentoItau CRÉDITO EM CONTA CORRENTE NO ITAÚ", "show",
             "expect dbeFavorecidoItau (somente leitura, cor clBtnFace): JOÃO CARLOS PEREIRA",
             "show", "expect dbeCnpjCpfItau (somente leitura, cor clBtnFace): 12345678909", "show",
             "expect dbCcFornItau (somente leitura, cor clBtnFace): 8812",
             "choose rgTipoPessoaItau Jurídica"},
            "MODALIDADE_PAGAMENTO, VALOR, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, "
            "CNPJ_CPF_FAVORECIDO, CODIGO_BANCO_FORNECEDOR, CODIGO_AGENCIA_FORNECEDOR, "
            "CONTA_CORRENTE_FORNECEDOR",
            "01\t500\tJOÃO CARLOS PEREIRA\tF\t12345678909\t756\t3010\t8812"}},
          2, "SEQUENCIAL_TITULO_PAGAR = 11 AND ID_TITULO_PAGAR_MODALIDADE > 6");
}

// A bill of 1.200,00 (value identifier 6, general digit by modulo 10).
constexpr const char* kContaConsumo = "81640000012000000010203040506070809101112131";
constexpr const char* kContaLida =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, CODIGO_BARRA_BOLETO, "
    "LINHA_DIGITAVEL_BOLETO, TO_CHAR(DATA_VENCIMENTO_BOLETO, 'DD/MM/YYYY'), "
    "TO_CHAR(DATA_PAGAMENTO_BOLETO, 'DD/MM/YYYY')";
constexpr const char* kTributoReferencia =
    "CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, VALOR, TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, "
    "EXERCICIO, NUMERO_REFERENCIA_TRIBUTO";

// Bills with their bar code and dates, DARF Normal with its contributor,
// period and reference on every tab that has it, a GPS and an IPVA.
constexpr const char* kTributoEstadual =
    "MODALIDADE_PAGAMENTO, ID_CONTRIBUINTE, EXERCICIO, NUMERO_PARCELA_NOTIFICACAO, "
    "INSCRICAO_ESTADUAL, CODIGO_DIVIDA_ATIVA";

TEST_P(FormasLancamento, BillsAndTributesWithTheirData) {
  // The period in the pattern its label names (Unibanco's reads year first).
  const auto tributo = [](const char* lista, const char* forma, const char* id,
                          const char* exercicio, const char* referencia,
                          const char* periodo = "31122026") {
    return std::vector<std::string>{std::string("choose ") + lista + " " + forma,
                                    std::string("type ") + id + " 11222333000181",
                                    std::string("type ") + exercicio + " " + periodo,
                                    std::string("type ") + referencia + " 123"};
  };
  Confere({
      {"Bradesco CNAB 240 bill",
       "237",
       {"choose DBCBFormaLancamentoBradesco Pagamento de Contas e Tributos com Código de "
        "Barras\t",
        "choose rgTipoPessoaBradesco Jurídica",
        std::string("type edtCodBarraBradescoCtaTriComCodigoBarra ") + kContaConsumo,
        "key edtCodBarraBradescoCtaTriComCodigoBarra Tab",
        "type edtDataVencimentoCtaTriComCodigoBarra 18/02/2027",
        "type edtDataPagamentoCtaTriComCodigoBarra 18/02/2027"},
       kContaLida,
       "237\t11\t81640000012000000010203040506070809101112131\t"
       "816400000120000000010207304050607080091011121315\t18/02/2027\t18/02/2027",
       nullptr,
       kCnab240},
      {"Sicoob bill",
       "756",
       {"choose DBLkC_ModalidadeSicoob PAGAMENTO DE CONTAS E TRIBUTOS COM CÓDIGO DE BARRAS",
        "choose RdGTipoPessoaSicoob Jurídica",
        std::string("type EdtCodBarraSicoobCtaTriComCodigoBarra ") + kContaConsumo,
        "key EdtCodBarraSicoobCtaTriComCodigoBarra Tab",
        "type EdtDataVencimentoSicoobCtaTriComCodigoBarra 18/02/2027",
        "type EdtDataPagamentoSicoobCtaTriComCodigoBarra 18/02/2027"},
       kContaLida,
       "756\t11\t81640000012000000010203040506070809101112131\t"
       "816400000120000000010207304050607080091011121315\t18/02/2027\t18/02/2027"},
      {"Itaú DARF Normal", "341",
       tributo("dbFormaLancamentoItau", "DARF NORMAL", "dbeIdContribuinteItau", "dbeExercicioItau",
               "dbeNumReferenciaItau"),
       kTributoReferencia, "341\t16\t1200\t2\t11222333000181\t31122026\t123"},
      {"Real DARF Normal", "356",
       tributo("dbFormaLancamentoReal", "Tributo - DARF Normal", "dbeIdContribuinteReal",
               "dbeExercicioReal", "dbeReferenciaTributo"),
       kTributoReferencia, "356\t16\t1200\t2\t11222333000181\t31122026\t123", nullptr, kRemessa},
      {"Unibanco DARF Normal", "409",
       tributo("dbFormaLancamentoUnb", "Tributo - DARF Normal", "dbeIdContribuinteUnb",
               "dbeExercicioUnb", "dbeReferenciaTributoUnb", "20261231"),
       kTributoReferencia, "409\t06\t1200\t1\t11222333000181\t20261231\t123", nullptr, kRemessa},
      {"Banrisul DARF Normal", "41",
       tributo("cmbBanrisulModalidade", "TRIBUTO - DARF NORMAL", "dbeIdContribuinteBanrisul",
               "edtExercicioBanrisul", "edtBanrisulTributoNumeroReferencia"),
       kTributoReferencia, "41\t16\t1200\t2\t11222333000181\t31122026\t123"},
      {"Sicoob DARF Normal", "756",
       tributo("DBLkC_ModalidadeSicoob", "TRIBUTO - DARF NORMAL", "dbeIdContribuinteSicoob",
               "DBEditExercicioSicoob", "DBEdit189"),
       kTributoReferencia, "756\t16\t1200\t2\t11222333000181\t31122026\t123"},
      {"Banco do Brasil GPS",
       "1",
       {"choose dbFormaLancamento Tributo - GPS (Guia da Previdência Social)",
        "type dbeTipoContribuinteBB 1", "type dbeIdContribuinteBB 11222333000181",
        "type dbeExercicioBB 122026"},
       kTributoReferencia,
       "1\t17\t1200\t1\t11222333000181\t122026\t"},
      {"Itaú IPVA with its vehicle",
       "341",
       {"choose dbFormaLancamentoItau IPVA", "type dbeIdContribuinteIpvaItau 11222333000181",
        "type dbeNomeContribuinteIpvaItau AGROPECUARIA BOA VISTA",
        "type dbeRenavamItau 12345678901", "type dbePlacaItau ABC1D23", "type dbeUFItau SP",
        "type dbeMunicipioItau 7107", "type dbeExercicioIpvaItau 2026",
        "type dbeParcelaIpvaItau 1"},
       "MODALIDADE_PAGAMENTO, ID_CONTRIBUINTE, NOME_CONTRIBUINTE, RENAVAM, PLACA, "
       "UNIDADE_FEDERATIVA, CODIGO_MUNICIPIO, EXERCICIO, NUMERO_PARCELA_NOTIFICACAO",
       "25\t11222333000181\tAGROPECUARIA BOA VISTA\t12345678901\tABC1D23\tSP\t7107\t2026\t1"},
      {"Banco do Brasil GARE-SP ICMS",
       "1",
       {"choose dbFormaLancamento Tributo - GARE-SP ICMS",
        "type dbeIdContribuinteBB 11222333000181", "type dbeExercicioBB 122026",
        "type dbeParcelaBB 3", "type dbeInscricaoEstadualBB 110042490114",
        "type dbeDividaAtivaBB 778899"},
       kTributoEstadual,
       "22\t11222333000181\t122026\t3\t110042490114\t778899"},
      {"Banco do Brasil DARJ",
       "1",
       {"choose dbFormaLancamento Tributo - DARJ", "type dbeIdContribuinteBB 11222333000181",
        "type dbeExercicioBB 122026", "type dbeInscricaoEstadualBB 77123456"},
       kTributoEstadual,
       "21\t11222333000181\t122026\t\t77123456\t"},
      {"Real GPS",
       "356",
       {"choose dbFormaLancamentoReal Tributo - GPS (Guia da Previdência Social)",
        "type dbeIdContribuinteReal 11222333000181", "type dbeExercicioReal 122026"},
       kTributoReferencia,
       "356\t17\t1200\t2\t11222333000181\t122026\t",
       nullptr,
       kRemessa},
      {"Bradesco CNAB 240 DARF Normal", "237",
       tributo("DBCBFormaLancamentoBradesco", "Tributo - DARF Normal\t",
               "dbeIdContribuinteBradesco", "dbeExercicioBradesco", "dbeNumReferenciaBradesco"),
       kTributoReferencia, "237\t16\t1200\t2\t11222333000181\t31122026\t123", nullptr, kCnab240},
  });
}

// Every launch form of a bank's list, one after the other on payable
// TAR-20260002: the form chosen (and the person kind where its tab shows the
// favoured block), saved, its code read back, the row deleted for the next.
struct Lista {
  const char* name;
  const char* banco;
  const char* lista;
  const char* pessoa;                // the favoured block's person-kind group
  std::vector<int> sem_pessoa;       // forms whose tab hides the favoured block
  std::vector<const char*> codigos;  // the code each form stores; nullptr: not in this run
  std::vector<std::pair<int, std::vector<std::string>>> dados = {};  // what a form needs
  std::vector<std::string> sql = {};
};

// A collection title is saved with its slip: the title's bank, then the
// 1.200,00 boleto read by Enter.
std::vector<std::string> Boleto(const std::string& banco, const std::string& codigo) {
  return {"retype " + banco + " 237", "key " + banco + " Tab", "type " + codigo + " " + kBoleto,
          "key " + codigo + " Enter", "key " + codigo + " Tab"};
}

TEST_P(FormasLancamento, EveryFormOfEveryListIsSaved) {
  const auto bb = Boleto("dbtCodBancoFornBB", "edtCodBarBB");
  const auto santander = Boleto("dbtCodBancoFornSantander", "edtCodBarSantander");
  const auto itau = Boleto("dbtCodBancoFornItau", "edtCodBarItau");
  const auto real = Boleto("dbtCodBancoFornReal", "edtCodBarReal");
  const auto unibanco = Boleto("dbtCodBancoFornUnb", "edtCodBarUnb");
  const auto citibank = Boleto("dbtCodBancoFornCtb", "edtCodBarCtb");
  const auto bradesco = Boleto("edBanco", "ed_Codigo_Barra");
  const auto bradesco240 = Boleto("dbtCodBancoFornBradesco", "edtCodBarBradesco");
  const auto banrisul = Boleto("edtBanrisulBancoFornecedorTT", "edtBanrisulCodBarraTT");
  const auto safra = Boleto("edtSafraBancoFornecedorTT", "edtSafraCodBarraTT");
  const auto sofisa = Boleto("edtSofisaBancoFornecedorTT", "edtSofisaCodBarraTT");
  const auto sicoob = Boleto("DBEdtCodBancoFornSicoob", "EdtCodBarraSicoob");
  const std::vector<Lista> listas = {
      {"Banco do Brasil",
       "1",
       "dbFormaLancamento",
       "rgTipoPessoaBB",
       {8, 9, 10, 11, 12, 13, 14, 15},
       {"01", "02", "03", "04", "05", "10", "30", "31", "11", "16", "17", "18", "21", "22", "23",
        "24"},
       {{6, bb}, {7, bb}}},
      {"Santander",
       "33",
       "dbFormaLancamentoSantander",
       "rgTipoPessoaSantander",
       {5, 6, 7, 9, 10, 11, 12, 13, 14},
       {"01", "03", "05", "10", "11", "16", "17", "18", "20", "22", "23", "24", "25", "26", "27",
        "30", "31", "35"},
       {{15, santander}, {16, santander}}},
      {"Itaú",
       "341",
       "dbFormaLancamentoItau",
       "rgTipoPessoaItau",
       {8, 9, 10, 11, 12, 13, 14, 15},
       {"01", "02", "03", "05", "06", "07", "10", "13", "16", "17", "18", "19",
        "22", "25", "27", "28", "30", "31", "41", "43", "60", "45", "47"},
       {{16, itau}, {17, itau}, {22, {"type memoQRCode 00020126580014BR.GOV.BCB.PIX"}}}},
      {"Real",
       "356",
       "dbFormaLancamentoReal",
       "rgTipoPessoaReal",
       {4, 5, 6, 7, 9, 10, 11, 12, 13, 14},
       {"01", "02", "03", "10", "11", "16", "17", "18", "20", "22", "23", "24", "25", "26", "27",
        "30", "31", "41", "43"},
       {{15, real}, {16, real}},
       kRemessa},
      {"HSBC",
       "399",
       "DBComboBox2",
       "rgTipoPessoaHSBC",
       {},
       {"01", "02", "03", "05", "07", "34", "30", "31"},
       {{0, {"retype DBEdit6 399", "key DBEdit6 Tab"}},
        {1, {"retype DBEdit6 399", "key DBEdit6 Tab"}},
        {3, {"retype DBEdit6 399", "key DBEdit6 Tab"}},
        {4, {"retype DBEdit6 399", "key DBEdit6 Tab"}},
        {5, {"retype DBEdit6 399", "key DBEdit6 Tab"}},
        {6, {"retype DBEdit13 399", "key DBEdit13 Tab"}},
        {7, Boleto("DBEdit13", "edtCodBarHSBC")}},
       kRemessa},
      {"Unibanco",
       "409",
       "dbFormaLancamentoUnb",
       "rgTipoPessoaUnb",
       {6, 7, 8},
       {"01", "02", "03", "04", "30", "31", "05", "06", "07"},
       {{4, unibanco}, {5, unibanco}},
       kRemessa},
      {"Citibank",
       "745",
       "dbFormaLancamentoCtb",
       "rgTipoPessoaCtb",
       {},
       {"071", "072", "073", "081", "083"},
       {{3, citibank}},
       kRemessa},
      {"Bradesco CNAB 500",
       "237",
       "DBComboBox1",
       "rgTipoPessoaBrd",
       {},
       {"01", "02", "03", "05", "07", "08", "31", "30"},
       {{6, bradesco}}},
      // Its bills ("11") need a bill's bar code and dates: cases above.
      {"Bradesco CNAB 240",
       "237",
       "DBCBFormaLancamentoBradesco",
       "rgTipoPessoaBradesco",
       {22, 23, 25, 27, 29, 31},
       {"99", "04", "02", "01", "05",    "50", "71", "72", "03", "40", "73",
        "70", "30", "10", "20", nullptr, "31", "47", "45", "43", "41", "44",
        "16", "18", "21", "27", "23",    "22", "24", "17", "19", "25", "26"},
       {{12, bradesco240},
        {16, bradesco240},
        {17,
         {"type DBM_pix_qrcode 00020126580014BR.GOV.BCB.PIX",
          "choose cxDBRG_tipo_conta Conta Corrente", "choose cxDBRG_tipo_do_pagamento 0"}}},
       kCnab240},
      {"Banrisul",
       "41",
       "cmbBanrisulModalidade",
       "rgBanrisulTipoPessoa",
       {5},
       {"01", "03", "31", "11", "45", "16"},
       {{2, banrisul},
        {3,
         {std::string("type EdtCodBarraBanrisulCtaTriComCodigoBarra ") + kContaConsumo,
          "key EdtCodBarraBanrisulCtaTriComCodigoBarra Tab"}}}},
      {"Safra",
       "422",
       "cmbSafraModalidade",
       "rgSafraTipoPessoa",
       {},
       {"CHQ", "CC", "DOC", "COB", "CAB", "TED"},
       {{3, safra}, {4, safra}}},
      {"Sofisa",
       "637",
       "cmbSofisaModalidade",
       "rgSofisaTipoPessoa",
       {},
       {"01", "03", "30", "31", "47", "45"},
       {{2, sofisa},
        {3, sofisa},
        {5,
         {"choose ckb_Sofisa_tipo_chave_pix E-mail",
          "retype edt_Sofisa_chave_pix pagar@zumar.com.br", "key edt_Sofisa_chave_pix Tab",
          "choose cxDBRadioGroup34 0"}}}},
      // Its bills need a bill's bar code and dates, and its PIX is refused:
      // cases above.
      {"Sicoob",
       "756",
       "DBLkC_ModalidadeSicoob",
       "RdGTipoPessoaSicoob",
       {5},
       {"01", "03", "31", nullptr, nullptr, "16"},
       {{2, sicoob}}},
  };
  std::vector<Caso> casos;
  std::vector<std::string> ultimos;  // kept alive for the cases' texts
  ultimos.reserve(listas.size());
  for (const auto& l : listas) {
    std::vector<std::string> passos;
    std::string formas;
    const char* ultimo = nullptr;
    for (int i = 0; i < static_cast<int>(l.codigos.size()); ++i) {
      if (l.codigos[i] == nullptr) continue;
      if (ultimo != nullptr) {
        // The previous form saved: its code read back, its row deleted.
        passos.insert(passos.end(),
                      {"click B_Grava",
                       "sql SELECT 'forma', MODALIDADE_PAGAMENTO FROM "
                       "ZUMAR_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = 10",
                       "answer Yes", "click SpeedButton3", "click SpeedButton1",
                       std::string("type DBEdit2 ") + l.banco, "key DBEdit2 Tab"});
        formas += std::string("forma\t") + ultimo + "\n";
      }
      passos.push_back(std::string("choose ") + l.lista + " " + std::to_string(i));
      if (std::find(l.sem_pessoa.begin(), l.sem_pessoa.end(), i) == l.sem_pessoa.end())
        passos.push_back(std::string("choose ") + l.pessoa + " Jurídica");
      for (const auto& [item, dados] : l.dados)
        if (item == i) passos.insert(passos.end(), dados.begin(), dados.end());
      ultimo = l.codigos[i];
    }
    ultimos.push_back(ultimo);
    Caso caso{l.name, l.banco, passos, "MODALIDADE_PAGAMENTO", ultimos.back().c_str()};
    caso.sql = l.sql;
    caso.formas = formas;
    casos.push_back(caso);
  }
  Confere(casos);
}

}  // namespace
}  // namespace zumar::host
