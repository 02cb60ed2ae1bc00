#include "finance/modalities/AnaliseCodigo.h"

#include "finance/modalities/CodigoBoleto.h"
#include "finance/modalities/CodigoFebraban.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"

namespace zumar {
namespace {

void AnalisaBoleto(const PedidoAnalise& pedido, const std::string& texto, AnaliseCodigo& a) {
  a.tipo = TipoCodigo::Boleto;
  const bool linha = Utf8Length(texto) == 47;
  if (linha) {
    a.linha_digitavel = texto;
    a.codigo_barras = ConverteLinhaDigitavel(texto);
  } else {
    a.codigo_barras = texto;
    a.linha_digitavel = MontaLinhaDigitavel(texto);
  }
  EntradaCodigoBarras entrada;
  entrada.tipo = linha ? TipoLayout::LinhaDigitavel : TipoLayout::CodigoBarra;
  entrada.texto = texto;
  entrada.banco_fornecedor_texto = "-";  // the guard is about the screen, not the code
  const bool regra_do_banco = pedido.banco.has_value() && !pedido.modalidade.empty();
  if (regra_do_banco) {
    entrada.banco = *pedido.banco;
    entrada.leiaute_pagfor = pedido.leiaute_pagfor;
    entrada.modalidade = pedido.modalidade;
  } else {
    // Any bank whose rule checks its launch form "31" in both kinds.
    entrada.banco = 1;
    entrada.modalidade = "31";
  }
  try {
    a.mensagem = VerificaSaidaCodigoBarras(entrada).mensagem;
  } catch (const EConvertError& erro) {
    a.mensagem = Mensagem{erro.what(), Icone::Erro, "", ""};
  }
  a.valor = ValorCodigoBarrasBoleto(a.codigo_barras);
  a.vencimento = VencimentoCodigoBarrasBoleto(a.codigo_barras, pedido.hoje);
}

void AnalisaContaTributo(const std::string& texto, AnaliseCodigo& a) {
  a.tipo = TipoCodigo::ContaTributo;
  SaidaFebraban saida;
  if (texto.size() == 48) {
    a.linha_digitavel = texto;
    EntradaBlocoFebraban entrada;
    for (std::size_t i = 0; i < 4; ++i) entrada.blocos[i] = texto.substr(i * 12, 12);
    // Every block's digit is checked, as each edit checks its own when left
    // one after the other: the blocks after the one being left are still
    // empty, so the code is read only once the fourth block passed.
    for (int i = 0; i < 4 && !saida.mensagem; ++i) {
      EntradaBlocoFebraban ate_aqui;
      for (int j = 0; j <= i; ++j) ate_aqui.blocos[j] = entrada.blocos[j];
      ate_aqui.indice = i;
      saida = SaidaBlocoFebraban(ate_aqui);
    }
    for (const auto& bloco : entrada.blocos) a.codigo_barras += bloco.substr(0, 11);
  } else {
    a.codigo_barras = texto;
    saida = SaidaCodigoFebraban(texto, TDateTime(0));
  }
  a.mensagem = saida.mensagem;
  if (saida.dados) {
    a.codigo_barras = saida.dados->codigoBarra;
    // A typed line is shown as it was typed, not with digits worked out again.
    if (a.linha_digitavel.empty()) a.linha_digitavel = saida.dados->LinhaDigitavel();
    a.valor = saida.dados->Valor;
    if (saida.dados->DataVencimento.value > 0) a.vencimento = saida.dados->DataVencimento;
  }
}

}  // namespace

AnaliseCodigo AnalisaCodigo(const PedidoAnalise& pedido) {
  AnaliseCodigo analise;
  const std::string texto = SemSeparadores(pedido.texto);
  if (texto.empty()) {
    // Nothing but separators is no code: a bar code of the wrong length.
    analise.mensagem = Mensagem{std::string(kM3), Icone::Erro, "", ""};
    return analise;
  }
  if (!texto.empty() && texto[0] == '8' && (texto.size() == 44 || texto.size() == 48)) {
    AnalisaContaTributo(texto, analise);
  } else {
    AnalisaBoleto(pedido, texto, analise);
  }
  return analise;
}

}  // namespace zumar
