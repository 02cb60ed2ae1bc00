#include "finance/modalities/ValidaModalidade.h"

#include <algorithm>
#include <initializer_list>

#include "finance/modalities/ChavePix.h"
#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/Valores.h"
#include "framework/Rotinas/Rotinas.h"
#include "platform/base/CheckDocument.h"
#include "platform/base/Convert.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

bool Vazio(const Variant& v) {
  return v.IsNullOrEmpty() || Trim(v.AsString()).empty();
}

std::string Texto(const Variant& v) {
  return v.AsString();
}

// A number column read as a number: no value reads as 0, and so does a text
// that is not a number.
double Numero(const Variant& v) {
  if (v.IsNullOrEmpty()) return 0;
  if (v.type() == VarType::String) return StrToFloatDef(Trim(v.AsString()), 0);
  return v.AsFloat();
}

// The launch-form code compared as a number; letter codes (Safra) are no number.
std::optional<int> CodigoNumerico(const Variant& v) {
  int numero = 0;
  if (!TryStrToInt(Texto(v), numero)) return std::nullopt;
  return numero;
}

bool UmDe(const std::optional<int>& codigo, std::initializer_list<int> lista) {
  return codigo && std::find(lista.begin(), lista.end(), *codigo) != lista.end();
}

bool UmDe(const std::string& codigo, std::initializer_list<std::string_view> lista) {
  return std::find(lista.begin(), lista.end(), codigo) != lista.end();
}

Mensagem Aviso(std::string texto, std::string foco = {}) {
  return Mensagem{std::move(texto), Icone::Aviso, "", std::move(foco)};
}

Mensagem Erro(std::string texto) {
  return Mensagem{std::move(texto), Icone::Erro, "", ""};
}

// TIPO_CONTA copied from the supplier as "1"/"2" becomes the PIX form.
void AjustaTipoConta(LinhaModalidade& l) {
  const std::string tipo = Texto(l.TIPO_CONTA);
  if (tipo == "1") l.TIPO_CONTA = Variant("01");
  if (tipo == "2") l.TIPO_CONTA = Variant("02");
}

Verificacao ChaveMarcadaSemChave(const LinhaModalidade& l) {
  if (!Vazio(l.TIPO_CHAVE) && Vazio(l.CHAVE_PIX)) {
    return Aviso("O tipo de chave está marcado, necessário informar a chave pix.");
  }
  return std::nullopt;
}

Verificacao EmailSemArroba(const LinhaModalidade& l) {
  if (Texto(l.TIPO_CHAVE) == "02" && Texto(l.CHAVE_PIX).find('@') == std::string::npos) {
    return Erro("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
  }
  return std::nullopt;
}

Verificacao CpfCnpjTamanho(const LinhaModalidade& l) {
  if (Texto(l.TIPO_CHAVE) == "03") {
    const std::size_t tamanho = Utf8Length(Trim(Texto(l.CHAVE_PIX)));
    if (tamanho != 14 && tamanho != 11) {
      return Erro("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
    }
    // The same digit check as leaving the key memo, so that a key stored
    // before it existed is refused at the next save.
    return VerificaChaveCpfCnpj(Texto(l.CHAVE_PIX));
  }
  return std::nullopt;
}

// The key as its type wants it (telephone, e-mail, random key, length): what
// is paid is the key as stored, so one that would pay nobody, or another
// person, is refused. A telephone is stored in its "+55…" form.
Verificacao FormaDaChave(LinhaModalidade& l) {
  if (Vazio(l.CHAVE_PIX) || Vazio(l.TIPO_CHAVE)) return std::nullopt;
  std::string chave = Texto(l.CHAVE_PIX);
  if (auto m = VerificaSaidaChavePixPorCodigo(Trim(Texto(l.TIPO_CHAVE)), chave)) return m;
  if (chave != Texto(l.CHAVE_PIX)) l.CHAVE_PIX = Variant(chave);
  return std::nullopt;
}

Mensagem Indisponivel(std::string texto) {
  return Mensagem{std::move(texto), Icone::Informacao, ".:: Opção Não Disponível ::.", ""};
}

// Banks whose PIX sheet has no check of its own: the key type and the key
// are required as Banrisul's save requires them ("Dados Bancários" needs no
// key), then the key's form.
Verificacao PixSemRegraPropria(LinhaModalidade& l) {
  if (Texto(l.MODALIDADE_PAGAMENTO) != "45") return std::nullopt;
  if (Vazio(l.TIPO_CHAVE)) {
    return Indisponivel(
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"Tipo PIX\" prenchido! Por favor verifique");
  }
  if (Texto(l.TIPO_CHAVE) != "05" && Trim(Texto(l.CHAVE_PIX)).empty()) {
    return Indisponivel(
        "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
        "\"CHAVE PIX\" prenchido! Por favor verifique");
  }
  return FormaDaChave(l);
}

// A CPF has 11 digits and a CNPJ 14: a document of the other kind's length
// is a wrong kind, refused whatever the CPF/CNPJ setting says.
Verificacao PessoaDoDocumento(const LinhaModalidade& l) {
  std::string digitos;
  for (const char c : Texto(l.CNPJ_CPF_FAVORECIDO))
    if (c >= '0' && c <= '9') digitos += c;
  const std::string pessoa = Trim(Texto(l.TIPO_PESSOA_FAVORECIDO));
  if (pessoa == "J" && digitos.size() == 11) {
    return Erro(
        "O CNPJ/CPF do Favorecido tem 11 dígitos (CPF), mas o Tipo de Pessoa é Jurídica! Por "
        "favor verifique.");
  }
  if (pessoa != "J" && !pessoa.empty() && digitos.size() == 14) {
    return Erro(
        "O CNPJ/CPF do Favorecido tem 14 dígitos (CNPJ), mas o Tipo de Pessoa é Física! Por "
        "favor verifique.");
  }
  return std::nullopt;
}

// A modality pays something: nothing or a negative amount is no payment, and
// a negative one would let the other rows pay more than the payable.
Verificacao ValorPositivo(const LinhaModalidade& l) {
  if (ArredondaValor(2, Numero(l.VALOR)) <= 0) {
    return Aviso(
        "Atenção! O valor da modalidade de pagamento deve ser maior que zero. Por favor "
        "verifique.",
        "DBEdit1");
  }
  return std::nullopt;
}

// A collection title or a bill is paid by its bar code: the payment file has
// nothing else to pay it with.
Verificacao CodigoBarrasLido(const LinhaModalidade& l, int banco, const std::string& leiaute) {
  const std::string codigo = Texto(l.MODALIDADE_PAGAMENTO);
  const RegraCodigoBarrasBanco* regra = RegraCodigoBarras(banco, leiaute);
  // The collection titles among the forms whose bar code is checked (the
  // others of those lists are bills whose slip the person may pay otherwise).
  const bool titulo = regra != nullptr && ExigeCodigoBarras(*regra, codigo) &&
                      UmDe(codigo, {"30", "31", "COB", "CAB", "081"});
  const bool conta = codigo == "11" && (banco == 41 || banco == 637);
  if ((titulo || conta) && Vazio(l.CODIGO_BARRA_BOLETO)) {
    Mensagem m =
        Erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    if (titulo) m.foco = std::string(regra->edit_codigo);
    return m;
  }
  return std::nullopt;
}

Verificacao PixBradesco(LinhaModalidade& l) {
  const auto codigo = CodigoNumerico(l.MODALIDADE_PAGAMENTO);
  if (codigo == 45) {
    if (auto m = ChaveMarcadaSemChave(l)) return m;
    if (auto m = EmailSemArroba(l)) return m;
    if (auto m = CpfCnpjTamanho(l)) return m;
    if (auto m = FormaDaChave(l)) return m;
    AjustaTipoConta(l);
    if (Vazio(l.TIPO_CHAVE) || (Vazio(l.CHAVE_PIX) && Vazio(l.TIPO_CONTA)) ||
        (Vazio(l.TIPO_CONTA) && Vazio(l.FINALIDADE_DOC)) || Vazio(l.FINALIDADE_DOC)) {
      return Aviso(
          "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios "
          "para a modalidade 45.\r\nFavor Verificar!");
    }
  } else if (codigo == 47) {
    AjustaTipoConta(l);
    if (Vazio(l.PIX_QRCODE) || (Vazio(l.TIPO_CONTA) && Vazio(l.FINALIDADE_DOC)) ||
        Vazio(l.FINALIDADE_DOC)) {
      return Aviso(
          "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
          "modalidade 47.\r\nFavor Verificar!");
    }
  }
  return std::nullopt;
}

Verificacao PixItau(LinhaModalidade& l) {
  const auto codigo = CodigoNumerico(l.MODALIDADE_PAGAMENTO);
  if (codigo == 45) {
    if (auto m = ChaveMarcadaSemChave(l)) return m;
    AjustaTipoConta(l);
    if (auto m = EmailSemArroba(l)) return m;
    if (auto m = CpfCnpjTamanho(l)) return m;
    if (auto m = FormaDaChave(l)) return m;
    if (Vazio(l.TIPO_CHAVE) || (Vazio(l.CHAVE_PIX) && Vazio(l.FINALIDADE_DOC)) ||
        Vazio(l.FINALIDADE_DOC)) {
      return Aviso(
          "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
          "modalidade 45.\r\nFavor Verificar!");
    }
  } else if (codigo == 47) {
    AjustaTipoConta(l);
    if (Vazio(l.PIX_QRCODE) || Vazio(l.FINALIDADE_DOC)) {
      return Aviso(
          "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
          "47.\r\nFavor Verificar!");
    }
  }
  return std::nullopt;
}

Verificacao PixEFavorecido(LinhaModalidade& l, int banco, const ContextoModalidade& c) {
  const auto codigo = CodigoNumerico(l.MODALIDADE_PAGAMENTO);
  switch (banco) {
    case 237:
      if (auto m = PixBradesco(l)) return m;
      return ValidaFavorecido(l, c.validar_cnpj_cpf);
    case 399:
      if (Numero(l.FINALIDADE_DOC) != 22) return ValidaFavorecido(l, c.validar_cnpj_cpf);
      return std::nullopt;
    case 1:
      if (!UmDe(codigo, {11, 16, 17, 18, 21, 22, 23, 24})) {
        return ValidaFavorecido(l, c.validar_cnpj_cpf);
      }
      return std::nullopt;
    case 275:
      if (!UmDe(codigo, {16, 17, 18, 22, 23, 24, 25, 26, 27})) {
        return ValidaFavorecido(l, c.validar_cnpj_cpf);
      }
      return std::nullopt;
    case 409:
      if (!UmDe(codigo, {5, 6, 7})) return ValidaFavorecido(l, c.validar_cnpj_cpf);
      return std::nullopt;
    case 341:
      if (!UmDe(codigo, {16, 17, 18, 19, 22, 25, 27, 28})) {
        if (auto m = ValidaFavorecido(l, c.validar_cnpj_cpf)) return m;
      }
      return PixItau(l);
    case 41:
    case 637:
      return PixSemRegraPropria(l);
    case 756:
      if (Texto(l.MODALIDADE_PAGAMENTO) == "45") {
        // The list offers it, but no PIX sheet takes its key here: the row
        // would go to the bank with nobody to pay.
        return Indisponivel(
            "Atenção: o SICOOB não aceita pagamento por PIX nesta tela! Escolha outra Forma de "
            "Lançamento.");
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Verificacao SomaModalidades(const LinhaModalidade& l, const ContextoModalidade& c) {
  // An edited row that the committed amount leaves out (rejected, paid) has
  // nothing to take back: it enters with its new value alone.
  const double ja_contado = c.anterior && Comprometida(*c.anterior) ? c.anterior->valor : 0;
  const double total = c.valor_comprometido - ja_contado + Numero(l.VALOR);
  if (ArredondaValor(2, total) > ArredondaValor(2, c.titulo.VALOR_LIQUIDO)) {
    return Aviso("O valor a pagar não pode ser maior que o valor do título!", "DBEdit1");
  }
  return std::nullopt;
}

Verificacao ValorDoCodigo(const LinhaModalidade& l, const ContextoModalidade& c) {
  if (Numero(l.CODIGO_BANCO_FORNECEDOR) == 33) return std::nullopt;
  const double documento = ArredondaComoTexto(Numero(l.VALOR_DOCUMENTO));
  if (documento > 0 && documento != ArredondaComoTexto(c.titulo.VALOR) &&
      documento != ArredondaComoTexto(c.titulo.VALOR_ABERTO) &&
      documento != ArredondaComoTexto(c.titulo.VALOR_ATUALIZADO)) {
    return Aviso(
        "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
        "Boleto. Verifique!",
        "DBComboBox1");
  }
  return std::nullopt;
}

Verificacao DigitosBradesco(LinhaModalidade& l) {
  if (Numero(l.CODIGO_BANCO_FORNECEDOR) != 237 || Texto(l.MODALIDADE_PAGAMENTO) != "31") {
    return std::nullopt;
  }
  const std::string conta = Texto(l.CONTA_CORRENTE_FORNECEDOR);
  if (conta.find('.') != std::string::npos || conta.find('-') != std::string::npos) {
    return Aviso("Atenção! A Conta Corrente informada(" + conta +
                 ") possui caracteres especiais. Verifique o cadastro de Entidades!");
  }
  l.DIGITO_AGENCIA_FORNECEDOR = Variant(DigitoAgenciaConta(Texto(l.CODIGO_AGENCIA_FORNECEDOR)));
  l.DIGITO_CONTA_FORNECEDOR = Variant(DigitoAgenciaConta(conta));
  return std::nullopt;
}

Verificacao ParesDeBancos(const LinhaModalidade& l, int banco) {
  const std::string codigo = Texto(l.MODALIDADE_PAGAMENTO);
  const double fornecedor = Numero(l.CODIGO_BANCO_FORNECEDOR);
  if (banco == 409 && UmDe(codigo, {"02", "03", "04"}) && fornecedor != 409) {
    return Aviso(
        "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
        "409-Unibanco!.");
  }
  if (banco == 399 && UmDe(codigo, {"01", "02", "05", "07", "34", "30"}) && fornecedor != banco) {
    return Aviso(
        "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
  }
  if (banco == 399 && UmDe(codigo, {"03", "31"}) && fornecedor == banco) {
    return Aviso(
        "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
  }
  return std::nullopt;
}

bool SemData(const Variant& v) {
  return v.IsNullOrEmpty() || Vazio(v) || Numero(v) == 0;
}

Verificacao TituloDeCobranca(const LinhaModalidade& l) {
  if (Texto(l.MODALIDADE_PAGAMENTO) != "11") return std::nullopt;
  if (Vazio(l.CODIGO_BARRA_BOLETO)) {
    return Erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
  }
  if (SemData(l.DATA_VENCIMENTO_BOLETO)) {
    return Erro("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
  }
  if (SemData(l.DATA_PAGAMENTO_BOLETO)) {
    return Erro("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");
  }
  return std::nullopt;
}

}  // namespace

bool Comprometida(const ModalidadeGravada& linha) {
  return linha.itens_rejeitados == 0 && !linha.paga;
}

double ValorComprometido(const std::vector<ModalidadeGravada>& linhas) {
  // Each row counts once or not at all: however many of its items came back
  // rejected, and whether or not it was also paid.
  double comprometido = 0;
  for (const auto& linha : linhas) {
    if (Comprometida(linha)) comprometido += linha.valor;
  }
  return comprometido;
}

Verificacao ValidaFavorecido(const LinhaModalidade& linha, bool validar_cnpj_cpf) {
  if (!validar_cnpj_cpf) return std::nullopt;
  const std::string documento = Trim(Texto(linha.CNPJ_CPF_FAVORECIDO));
  if (Trim(Texto(linha.RAZAO_SOCIAL_FAVORECIDO)).empty() && documento.empty()) {
    return std::nullopt;
  }
  if (Texto(linha.TIPO_PESSOA_FAVORECIDO) != "J") {
    if (documento.empty() || !TCheckCPF().Check(documento)) {
      return Erro("CPF do Favorecido inválido !");
    }
  } else if (documento.empty() || !TCheckCGC().Check(documento)) {
    return Erro("CNPJ do Favorecido inválido !");
  }
  return std::nullopt;
}

Verificacao ValidaModalidadeAntesGravar(LinhaModalidade& l, const ContextoModalidade& c) {
  const int banco = static_cast<int>(Numero(l.CODIGO_BANCO_MODALIDADE));
  const std::string codigo = Texto(l.MODALIDADE_PAGAMENTO);

  if (auto m = PessoaDoDocumento(l)) return m;
  if (auto m = PixEFavorecido(l, banco, c)) return m;
  if (auto m = ValorPositivo(l)) return m;
  if (auto m = SomaModalidades(l, c)) return m;
  if (auto m = ValorDoCodigo(l, c)) return m;
  if (auto m = DigitosBradesco(l)) return m;
  if (l.CODIGO_BANCO_MODALIDADE.IsNullOrEmpty() || Vazio(l.CODIGO_BANCO_MODALIDADE)) {
    return Erro("É necessário informar o Banco! ");
  }
  if (auto m = ParesDeBancos(l, banco)) return m;
  if (auto m = CodigoBarrasLido(l, banco, c.leiaute_pagfor)) return m;
  if (banco == 33 && !UmDe(codigo, {"11", "30", "31"})) l.CODIGO_BARRA_BOLETO = Variant::Null();
  if (banco == 237 && c.leiaute_pagfor == "CNAB 240") {
    if (l.CODIGO_BANCO.IsNullOrEmpty()) l.CODIGO_BANCO = Variant(static_cast<double>(banco));
    if (auto m = TituloDeCobranca(l)) return m;
  }
  if (banco == 756) {
    if (auto m = ValidaFavorecido(l, c.validar_cnpj_cpf)) return m;
    if (l.CODIGO_BANCO.IsNullOrEmpty()) l.CODIGO_BANCO = Variant(static_cast<double>(banco));
    if (auto m = TituloDeCobranca(l)) return m;
    if (codigo != "16") {
      l.NUMERO_REFERENCIA_TRIBUTO = Variant::Null();
      l.CODIGO_PARAMETRO_PAG_INSS = Variant::Null();
      l.DESCRICAO_PARAMETRO_PAG_INSS = Variant::Null();
      l.ID_PARAMETRO_PAGAMENTO_INSS = Variant::Null();
    }
  }
  return std::nullopt;
}

}  // namespace zumar
