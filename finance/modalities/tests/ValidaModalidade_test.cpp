#include "finance/modalities/ValidaModalidade.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Exceptions.h"

namespace zumar {
namespace {

// A row that passes every step: bank 104 has no rule of its own.
LinhaModalidade Linha() {
  LinhaModalidade l;
  l.CODIGO_BANCO_MODALIDADE = Variant(104.0);
  l.MODALIDADE_PAGAMENTO = Variant("01");
  l.VALOR = Variant(300.0);
  return l;
}

ContextoModalidade Contexto() {
  ContextoModalidade c;
  c.titulo = {1000.0, 1000.0, 1000.0, 1000.0};
  c.valor_comprometido = 500.0;
  return c;
}

struct Caso {
  const char* name;
  std::function<void(LinhaModalidade&, ContextoModalidade&)> prepara;
  std::string mensagem;  // "" when the row passes
  std::string foco = "";
};

void Roda(const Caso* casos, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.name);
    LinhaModalidade l = Linha();
    ContextoModalidade ctx = Contexto();
    c.prepara(l, ctx);
    const auto m = ValidaModalidadeAntesGravar(l, ctx);
    if (c.mensagem.empty()) {
      EXPECT_FALSE(m.has_value()) << (m ? m->texto : "");
    } else {
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(m->texto, c.mensagem);
      EXPECT_EQ(m->foco, c.foco);
    }
  }
}

void Pix(LinhaModalidade& l, double banco, const char* codigo, Variant tipo, Variant chave,
         Variant conta, Variant finalidade) {
  l.CODIGO_BANCO_MODALIDADE = Variant(banco);
  l.MODALIDADE_PAGAMENTO = Variant(codigo);
  l.TIPO_CHAVE = tipo;
  l.CHAVE_PIX = chave;
  l.TIPO_CONTA = conta;
  l.FINALIDADE_DOC = finalidade;
}

const std::string k45Bradesco =
    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para "
    "a modalidade 45.\r\nFavor Verificar!";
const std::string k45Itau =
    "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
    "45.\r\nFavor Verificar!";
const std::string kChaveMarcada = "O tipo de chave está marcado, necessário informar a chave pix.";
const std::string kEmail = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
const std::string kCpfCnpj =
    "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
const std::string kCpfCnpjDigito =
    "Tipo Chave CPF/CNPJ com dígito verificador inválido!\r\nFavor verificar.";
const Variant N = Variant::Null();

TEST(ValidaModalidade, PixOfBradescoAndItau) {
  const Caso casos[] = {
      {"Bradesco 45 complete",
       [](auto& l, auto&) {
         Pix(l, 237, "45", "04", "123e4567-e89b-12d3-a456-426614174000", "01", "07");
       },
       ""},
      {"Bradesco 45 type without key",
       [](auto& l, auto&) { Pix(l, 237, "45", "04", "", "01", "07"); }, kChaveMarcada},
      {"Bradesco 45 e-mail without @",
       [](auto& l, auto&) { Pix(l, 237, "45", "02", "a.b.c", "01", "07"); }, kEmail},
      {"Bradesco 45 CPF 11",
       [](auto& l, auto&) { Pix(l, 237, "45", "03", " 11144477735 ", "01", "07"); }, ""},
      {"Bradesco 45 CPF with a wrong digit",
       [](auto& l, auto&) { Pix(l, 237, "45", "03", "11144477736", "01", "07"); }, kCpfCnpjDigito},
      {"Itaú 45 CNPJ with a wrong digit",
       [](auto& l, auto&) { Pix(l, 341, "45", "03", "11222333000182", N, "20"); }, kCpfCnpjDigito},
      {"Bradesco 45 CNPJ 14",
       [](auto& l, auto&) { Pix(l, 237, "45", "03", "11222333000181", "01", "07"); }, ""},
      {"Bradesco 45 CPF/CNPJ 12",
       [](auto& l, auto&) { Pix(l, 237, "45", "03", "123456789012", "01", "07"); }, kCpfCnpj},
      {"Bradesco 45 no service type",
       [](auto& l, auto&) {
         Pix(l, 237, "45", "04", "123e4567-e89b-12d3-a456-426614174000", "01", N);
       },
       k45Bradesco},
      {"Bradesco 45 no key type", [](auto& l, auto&) { Pix(l, 237, "45", N, N, "01", "07"); },
       k45Bradesco},
      {"Bradesco 47 no QR code", [](auto& l, auto&) { Pix(l, 237, "47", N, N, "01", "07"); },
       "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
       "modalidade 47.\r\nFavor Verificar!"},
      {"Bradesco 47 complete",
       [](auto& l, auto&) {
         Pix(l, 237, "47", N, N, "1", "07");
         l.PIX_QRCODE = Variant("000201...");
       },
       ""},
      {"Itaú 45 complete without account type",
       [](auto& l, auto&) { Pix(l, 341, "45", "01", "+5511999999999", N, "20"); }, ""},
      {"Itaú 45 no service type",
       [](auto& l, auto&) { Pix(l, 341, "45", "01", "+5511999999999", N, N); }, k45Itau},
      {"Itaú 45 e-mail", [](auto& l, auto&) { Pix(l, 341, "45", "02", "x", N, "20"); }, kEmail},
      {"Itaú 47 no QR code", [](auto& l, auto&) { Pix(l, 341, "47", N, N, N, "20"); },
       "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
       "47.\r\nFavor Verificar!"},
  };
  Roda(casos, std::size(casos));
}

// What each PIX bank pays is the key as stored: a key that is not of its
// type's form is refused at the save too, on every bank with a PIX sheet; a
// Sicoob PIX has no sheet to take it.
TEST(ValidaModalidade, PixKeysOfEveryBank) {
  const std::string kTipo =
      "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
      "\"Tipo PIX\" prenchido! Por favor verifique";
  const std::string kChave =
      "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
      "\"CHAVE PIX\" prenchido! Por favor verifique";
  const std::string kTelefone =
      "Chave PIX do tipo Telefone inválida! Informe +55, o DDD e o número.";
  const Caso casos[] = {
      {"Sofisa without key type", [](auto& l, auto&) { Pix(l, 637, "45", N, "X@Y.COM", N, "01"); },
       kTipo},
      {"Sofisa without key", [](auto& l, auto&) { Pix(l, 637, "45", "02", " ", N, "01"); }, kChave},
      {"Banrisul bank data need no key",
       [](auto& l, auto&) { Pix(l, 41, "45", "05", N, "01", "20"); }, ""},
      {"Banrisul e-mail without a domain dot",
       [](auto& l, auto&) { Pix(l, 41, "45", "02", "pagar@zumar", "01", "20"); },
       "Chave PIX do tipo E-mail inválida!"},
      {"Sofisa random key that is no UUID",
       [](auto& l, auto&) { Pix(l, 637, "45", "04", "ABC", N, "01"); },
       "Chave PIX do tipo Chave Aleatória inválida!"},
      {"Itaú telephone of another country",
       [](auto& l, auto&) { Pix(l, 341, "45", "01", "+14155550100", N, "20"); }, kTelefone},
      {"Bradesco telephone of eight digits",
       [](auto& l, auto&) { Pix(l, 237, "45", "01", "98765432", "01", "07"); }, kTelefone},
      {"Sicoob takes no PIX", [](auto& l, auto&) { Pix(l, 756, "45", "02", "X@Y.COM", N, "01"); },
       "Atenção: o SICOOB não aceita pagamento por PIX nesta tela! Escolha outra Forma de "
       "Lançamento."},
  };
  Roda(casos, std::size(casos));

  LinhaModalidade l = Linha();
  Pix(l, 637, "45", "01", "11987654321", N, "01");
  EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
  EXPECT_EQ(l.CHAVE_PIX, Variant("+5511987654321"));
}

// Nothing or less is no payment; a CPF under "Jurídica" or a CNPJ under
// "Física" pays nobody, whatever the CPF/CNPJ setting; a collection title or
// bill leaves only with its bar code.
TEST(ValidaModalidade, ValueKindAndBarCode) {
  auto pessoa = [](const char* tipo, const char* doc) {
    return [=](LinhaModalidade& l, ContextoModalidade&) {
      l.TIPO_PESSOA_FAVORECIDO = Variant(tipo);
      l.CNPJ_CPF_FAVORECIDO = Variant(doc);
    };
  };
  auto titulo = [](double banco, const char* codigo, const char* leiaute) {
    return [=](LinhaModalidade& l, ContextoModalidade& c) {
      l.CODIGO_BANCO_MODALIDADE = Variant(banco);
      l.MODALIDADE_PAGAMENTO = Variant(codigo);
      l.CODIGO_BANCO_FORNECEDOR = Variant(banco);
      c.leiaute_pagfor = leiaute;
    };
  };
  const std::string kZero =
      "Atenção! O valor da modalidade de pagamento deve ser maior que zero. Por favor verifique.";
  const std::string kCodigo =
      "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.";
  const Caso casos[] = {
      {"value 0", [](auto& l, auto&) { l.VALOR = Variant(0.0); }, kZero, "DBEdit1"},
      {"value -100", [](auto& l, auto&) { l.VALOR = Variant(-100.0); }, kZero, "DBEdit1"},
      {"half a cent rounds to 0", [](auto& l, auto&) { l.VALOR = Variant(0.004); }, kZero,
       "DBEdit1"},
      {"one cent", [](auto& l, auto&) { l.VALOR = Variant(0.01); }, ""},
      {"CNPJ under Física", pessoa("F", "11222333000181"),
       "O CNPJ/CPF do Favorecido tem 14 dígitos (CNPJ), mas o Tipo de Pessoa é Física! Por favor "
       "verifique."},
      {"CPF under Jurídica", pessoa("J", "111.444.777-35"),
       "O CNPJ/CPF do Favorecido tem 11 dígitos (CPF), mas o Tipo de Pessoa é Jurídica! Por "
       "favor verifique."},
      {"CNPJ under Jurídica", pessoa("J", "11222333000181"), ""},
      {"Banco do Brasil title without bar code", titulo(1, "31", ""), kCodigo, "edtCodBarBB"},
      {"Safra title without bar code", titulo(422, "COB", ""), kCodigo, "edtSafraCodBarraTT"},
      {"Citibank title without bar code", titulo(745, "081", ""), kCodigo, "edtCodBarCtb"},
      {"Sicoob title without bar code", titulo(756, "31", ""), kCodigo, "EdtCodBarraSicoob"},
      {"Banrisul bill without bar code", titulo(41, "11", ""), kCodigo},
      {"older Bradesco title with its bar code",
       [&](auto& l, auto& c) {
         titulo(237, "31", "CNAB 500")(l, c);
         l.CODIGO_BANCO_FORNECEDOR = Variant(1.0);
         l.CODIGO_BARRA_BOLETO = Variant("23794169200001200000334090000000001200550010");
       },
       ""},
      {"Banco do Brasil credit needs none", titulo(1, "01", ""), ""},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, BradescoAccountTypeBecomesTwoDigits) {
  struct Conta {
    const char* antes;
    const char* depois;
  };
  const Conta contas[] = {{"1", "01"}, {"2", "02"}, {"01", "01"}, {"3", "3"}};
  for (const auto& c : contas) {
    SCOPED_TRACE(c.antes);
    LinhaModalidade l = Linha();
    Pix(l, 237, "45", "04", "123e4567-e89b-12d3-a456-426614174000", c.antes, "07");
    EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
    EXPECT_EQ(l.TIPO_CONTA, Variant(c.depois));
  }
}

TEST(ValidaModalidade, FavouredPartyDocument) {
  auto favorecido = [](const char* tipo, const char* doc, double banco, const char* codigo) {
    return [=](LinhaModalidade& l, ContextoModalidade& c) {
      c.validar_cnpj_cpf = true;
      l.CODIGO_BANCO_MODALIDADE = Variant(banco);
      l.MODALIDADE_PAGAMENTO = Variant(codigo);
      l.RAZAO_SOCIAL_FAVORECIDO = Variant("FAVORECIDO LTDA");
      l.TIPO_PESSOA_FAVORECIDO = Variant(tipo);
      l.CNPJ_CPF_FAVORECIDO = Variant(doc);
    };
  };
  const std::string kCpf = "CPF do Favorecido inválido !";
  const std::string kCnpj = "CNPJ do Favorecido inválido !";
  const Caso casos[] = {
      {"valid CPF", favorecido("F", "529.982.247-25", 237, "01"), ""},
      {"valid CPF digits only", favorecido("F", "52998224725", 237, "01"), ""},
      {"invalid CPF", favorecido("F", "52998224724", 237, "01"), kCpf},
      {"empty person type checks CPF", favorecido("", "11222333000181", 237, "01"), kCpf},
      {"name without CPF", favorecido("F", "", 237, "01"), kCpf},
      {"valid CNPJ", favorecido("J", "11.222.333/0001-81", 237, "01"), ""},
      {"invalid CNPJ", favorecido("J", "11.222.333/0001-80", 237, "01"), kCnpj},
      {"BB tribute code not checked", favorecido("F", "1", 1, "22"), ""},
      {"BB credit checked", favorecido("F", "1", 1, "01"), kCpf},
      {"Unibanco 05 not checked", favorecido("F", "1", 409, "05"), ""},
      {"Itaú 16 not checked", favorecido("F", "1", 341, "16"), ""},
      {"Itaú 01 checked", favorecido("F", "1", 341, "01"), kCpf},
      {"Sicoob checked", favorecido("F", "1", 756, "01"), kCpf},
      {"Santander not checked", favorecido("F", "1", 33, "01"), ""},
      {"HSBC purpose 22 not checked",
       [&](auto& l, auto& c) {
         favorecido("F", "1", 399, "03")(l, c);
         l.FINALIDADE_DOC = Variant("22");
         l.CODIGO_BANCO_FORNECEDOR = Variant(1.0);
       },
       ""},
      {"switched off",
       [&](auto& l, auto& c) {
         favorecido("F", "1", 237, "01")(l, c);
         c.validar_cnpj_cpf = false;
       },
       ""},
      {"no name and no document",
       [&](auto& l, auto& c) {
         favorecido("F", " ", 237, "01")(l, c);
         l.RAZAO_SOCIAL_FAVORECIDO = Variant("  ");
       },
       ""},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, SumOfModalitiesAgainstTheNetValue) {
  const std::string kMaior = "O valor a pagar não pode ser maior que o valor do título!";
  const Caso casos[] = {
      {"new row up to the net value", [](auto& l, auto&) { l.VALOR = Variant(500.0); }, ""},
      {"new row one cent over", [](auto& l, auto&) { l.VALOR = Variant(500.01); }, kMaior,
       "DBEdit1"},
      {"new row under a cent over rounds away", [](auto& l, auto&) { l.VALOR = Variant(500.004); },
       ""},
      {"edited row counts its new value once",
       [](auto& l, auto& c) {
         c.valor_comprometido = 800.0;  // includes this row's stored 300
         c.anterior = ModalidadeGravada{300.0, 0, false};
         l.VALOR = Variant(250.0);
       },
       ""},
      {"edited row raised too far",
       [](auto& l, auto& c) {
         c.valor_comprometido = 800.0;
         c.anterior = ModalidadeGravada{300.0, 0, false};
         l.VALOR = Variant(500.01);
       },
       kMaior, "DBEdit1"},
  };
  Roda(casos, std::size(casos));
}

// Net value 1.000,00 with a live row of 700,00: a row that the committed
// amount leaves out, edited to a new value, has nothing to take back.
TEST(ValidaModalidade, EditedRowOutsideTheCommittedAmountEntersWithItsNewValue) {
  const std::string kMaior = "O valor a pagar não pode ser maior que o valor do título!";
  const auto editada = [](ModalidadeGravada anterior, double novo) {
    return [anterior, novo](auto& l, auto& c) {
      c.valor_comprometido = ValorComprometido({{700.0, 0, false}, anterior});
      c.anterior = anterior;
      l.VALOR = Variant(novo);
    };
  };
  const Caso casos[] = {
      {"rejected row raised to 500", editada({300.0, 1, false}, 500.0), kMaior, "DBEdit1"},
      {"rejected row edited to 300", editada({300.0, 1, false}, 300.0), ""},
      {"row with two rejected items raised to 500", editada({300.0, 2, false}, 500.0), kMaior,
       "DBEdit1"},
      {"paid row raised to 500", editada({300.0, 0, true}, 500.0), kMaior, "DBEdit1"},
      {"paid row edited to 300", editada({300.0, 0, true}, 300.0), ""},
      {"live row raised to 300", editada({200.0, 0, false}, 300.0), ""},
      {"live row raised to 300.01", editada({200.0, 0, false}, 300.01), kMaior, "DBEdit1"},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, CommittedAmountCountsEachRowOnce) {
  EXPECT_EQ(ValorComprometido({}), 0.0);
  EXPECT_EQ(ValorComprometido({{300, 0, false}, {200, 0, false}}), 500.0);
  EXPECT_EQ(ValorComprometido({{300, 2, false}, {200, 0, false}}), 200.0);
  EXPECT_EQ(ValorComprometido({{300, 1, true}, {200, 0, true}, {100, 0, false}}), 100.0);
}

TEST(ValidaModalidade, BarCodeAmountAgainstThePayable) {
  const std::string kDiferente =
      "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
      "Boleto. Verifique!";
  auto documento = [](double valor, double banco_fornecedor) {
    return [=](LinhaModalidade& l, ContextoModalidade& c) {
      c.titulo = {1000.0, 900.0, 1100.0, 2000.0};
      l.VALOR_DOCUMENTO = Variant(valor);
      l.CODIGO_BANCO_FORNECEDOR = Variant(banco_fornecedor);
    };
  };
  const Caso casos[] = {
      {"equal to the value", documento(1000.0, 1), ""},
      {"equal to the open value", documento(900.0, 1), ""},
      {"equal to the updated value", documento(1100.0, 1), ""},
      {"equal after rounding", documento(899.999, 1), ""},
      {"different", documento(950.0, 1), kDiferente, "DBComboBox1"},
      {"zero never checked", documento(0.0, 1), ""},
      {"Santander supplier bank never checked", documento(950.0, 33), ""},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, BradescoAccountDigitsAreComputed) {
  LinhaModalidade l = Linha();
  l.CODIGO_BANCO_FORNECEDOR = Variant(237.0);
  l.MODALIDADE_PAGAMENTO = Variant("31");
  l.CODIGO_AGENCIA_FORNECEDOR = Variant(1234.0);
  l.CONTA_CORRENTE_FORNECEDOR = Variant(11.0);
  l.DIGITO_AGENCIA_FORNECEDOR = Variant("9");
  l.DIGITO_CONTA_FORNECEDOR = Variant("9");
  EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
  EXPECT_EQ(l.DIGITO_AGENCIA_FORNECEDOR, Variant("3"));
  EXPECT_EQ(l.DIGITO_CONTA_FORNECEDOR, Variant("6"));
}

TEST(ValidaModalidade, BradescoAccountWithSeparatorsIsRefused) {
  LinhaModalidade l = Linha();
  l.CODIGO_BANCO_FORNECEDOR = Variant(237.0);
  l.MODALIDADE_PAGAMENTO = Variant("31");
  l.CONTA_CORRENTE_FORNECEDOR = Variant("1234-5");
  const auto m = ValidaModalidadeAntesGravar(l, Contexto());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->texto,
            "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o "
            "cadastro de Entidades!");
}

TEST(ValidaModalidade, BradescoAccountTooLongRaisesTheConversionError) {
  LinhaModalidade l = Linha();
  l.CODIGO_BANCO_FORNECEDOR = Variant(237.0);
  l.MODALIDADE_PAGAMENTO = Variant("31");
  l.CONTA_CORRENTE_FORNECEDOR = Variant(123456789.0);
  EXPECT_THROW(ValidaModalidadeAntesGravar(l, Contexto()), EConvertError);
}

TEST(ValidaModalidade, BankIsRequiredAndPairsAreChecked) {
  const std::string kMesmo =
      "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco";
  const std::string kDiferentes =
      "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes";
  const std::string kUnibanco =
      "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
      "409-Unibanco!.";
  auto par = [](double banco, const char* codigo, Variant fornecedor) {
    return [=](LinhaModalidade& l, ContextoModalidade&) {
      l.CODIGO_BANCO_MODALIDADE = Variant(banco);
      l.MODALIDADE_PAGAMENTO = Variant(codigo);
      l.CODIGO_BANCO_FORNECEDOR = fornecedor;
      l.FINALIDADE_DOC = Variant("22");
    };
  };
  const Caso casos[] = {
      {"no bank", [](auto& l, auto&) { l.CODIGO_BANCO_MODALIDADE = Variant::Null(); },
       "É necessário informar o Banco! "},
      {"HSBC 03 same bank", par(399, "03", Variant(399.0)), kDiferentes},
      {"HSBC 03 other bank", par(399, "03", Variant(1.0)), ""},
      {"HSBC 01 other bank", par(399, "01", Variant(1.0)), kMesmo},
      {"HSBC 01 no supplier bank", par(399, "01", Variant::Null()), kMesmo},
      {"HSBC 01 same bank", par(399, "01", Variant(399.0)), ""},
      {"Unibanco 02 at Bradesco", par(409, "02", Variant(237.0)), kUnibanco},
      {"Unibanco 02 at Unibanco", par(409, "02", Variant(409.0)), ""},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, SantanderKeepsTheBarCodeOnlyForCollectionForms) {
  struct Forma {
    const char* codigo;
    bool mantem;
  };
  const Forma formas[] = {{"01", false}, {"11", true}, {"30", true}, {"31", true}};
  for (const auto& f : formas) {
    SCOPED_TRACE(f.codigo);
    LinhaModalidade l = Linha();
    l.CODIGO_BANCO_MODALIDADE = Variant(33.0);
    l.MODALIDADE_PAGAMENTO = Variant(f.codigo);
    l.CODIGO_BARRA_BOLETO = Variant("0339...");
    EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
    EXPECT_EQ(l.CODIGO_BARRA_BOLETO.IsNull(), !f.mantem);
  }
}

TEST(ValidaModalidade, CollectionTitlesOfBradescoCnab240AndSicoob) {
  auto titulo = [](double banco, const char* leiaute, Variant codigo, Variant vencimento,
                   Variant pagamento) {
    return [=](LinhaModalidade& l, ContextoModalidade& c) {
      c.leiaute_pagfor = leiaute;
      l.CODIGO_BANCO_MODALIDADE = Variant(banco);
      l.MODALIDADE_PAGAMENTO = Variant("11");
      l.CODIGO_BARRA_BOLETO = codigo;
      l.DATA_VENCIMENTO_BOLETO = vencimento;
      l.DATA_PAGAMENTO_BOLETO = pagamento;
    };
  };
  const Variant data(EncodeDate(2024, 5, 10));
  const std::string kCodigo =
      "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.";
  const std::string kVencimento =
      "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.";
  const std::string kPagamento =
      "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.";
  const Caso casos[] = {
      {"CNAB 240 complete", titulo(237, "CNAB 240", Variant("123"), data, data), ""},
      {"CNAB 240 no bar code", titulo(237, "CNAB 240", N, data, data), kCodigo},
      {"CNAB 240 zero due date", titulo(237, "CNAB 240", Variant("1"), Variant(TDateTime(0)), data),
       kVencimento},
      {"CNAB 240 no payment date", titulo(237, "CNAB 240", Variant("1"), data, N), kPagamento},
      {"older Bradesco not checked", titulo(237, "", N, N, N), ""},
      {"Sicoob no bar code", titulo(756, "", Variant(""), data, data), kCodigo},
  };
  Roda(casos, std::size(casos));
}

TEST(ValidaModalidade, BankOfTheCodeDefaultsToThePayingBank) {
  LinhaModalidade l = Linha();
  l.CODIGO_BANCO_MODALIDADE = Variant(756.0);
  EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
  EXPECT_EQ(l.CODIGO_BANCO, Variant(756.0));
  l.CODIGO_BANCO = Variant(1.0);
  EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
  EXPECT_EQ(l.CODIGO_BANCO, Variant(1.0));
}

TEST(ValidaModalidade, SicoobClearsTributeDataUnlessCode16) {
  for (const char* codigo : {"16", "01"}) {
    SCOPED_TRACE(codigo);
    LinhaModalidade l = Linha();
    l.CODIGO_BANCO_MODALIDADE = Variant(756.0);
    l.MODALIDADE_PAGAMENTO = Variant(codigo);
    l.NUMERO_REFERENCIA_TRIBUTO = Variant("REF");
    l.CODIGO_PARAMETRO_PAG_INSS = Variant(2100.0);
    l.DESCRICAO_PARAMETRO_PAG_INSS = Variant("Empresas em Geral CNPJ");
    l.ID_PARAMETRO_PAGAMENTO_INSS = Variant(7.0);
    EXPECT_FALSE(ValidaModalidadeAntesGravar(l, Contexto()).has_value());
    const bool mantem = std::string_view(codigo) == "16";
    EXPECT_EQ(l.NUMERO_REFERENCIA_TRIBUTO.IsNull(), !mantem);
    EXPECT_EQ(l.CODIGO_PARAMETRO_PAG_INSS.IsNull(), !mantem);
    EXPECT_EQ(l.DESCRICAO_PARAMETRO_PAG_INSS.IsNull(), !mantem);
    EXPECT_EQ(l.ID_PARAMETRO_PAGAMENTO_INSS.IsNull(), !mantem);
  }
}

TEST(ValidaModalidade, EarlierStepWinsOverMissingBank) {
  LinhaModalidade l = Linha();
  l.CODIGO_BANCO_MODALIDADE = Variant::Null();
  l.VALOR = Variant(999999.0);
  const auto m = ValidaModalidadeAntesGravar(l, Contexto());
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->texto, "O valor a pagar não pode ser maior que o valor do título!");
}

}  // namespace
}  // namespace zumar
