/*
 * Stops a print whose selected orders do not qualify. LePedidos reads the orders listed in
 * ZUMAR.CLAUSULA_IN under key 0, so that selection must be stored before either check is called.
 * The first failure shows a message and aborts, so code after a check runs only when it passed.
 */
#include "printing/common/VerificaPedidos.h"

#include <string>
#include <vector>

#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Dialogs.h"

namespace zumar {
namespace {

struct PedidoSelecionado {
  std::string pedido;
  std::string empresa;
  bool romaneio = false;
  bool itens = false;  // products on the order
  bool nota_valida = false;
  bool itens_nota = false;  // products on its valid invoices
};

std::vector<PedidoSelecionado> LePedidos() {
  TQuery q(kDataBase);
  // The counts are subqueries, not joins, so an order without romaneio, invoice or items still
  // returns a row and can be named in the refusal.
  for (const char* linha :
       {"SELECT PED.SEQUENCIAL_PEDIDO, PED.CODIGO_EMPRESA,",
        "       (SELECT COUNT(*) FROM ZUMAR_VEN.ROMANEIO ROMANEIO",
        "         WHERE ROMANEIO.SEQUENCIAL_ROMANEIO = PED.SEQUENCIAL_ROMANEIO) ROMANEIOS,",
        "       (SELECT COUNT(*) FROM ZUMAR_MAT.NOTA_SAIDA NOTA",
        "         WHERE NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
        "           AND NOTA.SITUACAO IN ('G', 'I')) NOTAS,",
        "       (SELECT COUNT(*) FROM ZUMAR_VEN.ITEM_PEDIDO ITEM",
        "         WHERE ITEM.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO) ITENS,",
        "       (SELECT COUNT(*) FROM ZUMAR_MAT.NOTA_SAIDA NOTA, ZUMAR_VEN.ITEM_SAIDA_PRODUTO ITEM",
        "         WHERE NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
        "           AND NOTA.SITUACAO IN ('G', 'I')",
        "           AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA) ITENS_NOTA",
        "  FROM ZUMAR_VEN.PEDIDO PED",
        " WHERE PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM ZUMAR.CLAUSULA_IN WHERE CHAVE=0)",
        " ORDER BY PED.SEQUENCIAL_PEDIDO"}) {
    q.SQL.Add(linha);
  }
  q.Open();
  std::vector<PedidoSelecionado> pedidos;
  const auto numero = [&q](const char* coluna) {
    return FormatFloat("0", q.FieldByName(coluna).AsFloat());
  };
  for (q.First(); !q.Eof(); q.Next()) {
    pedidos.push_back({numero("SEQUENCIAL_PEDIDO"), numero("CODIGO_EMPRESA"),
                       q.FieldByName("ROMANEIOS").AsFloat() > 0,
                       q.FieldByName("ITENS").AsFloat() > 0, q.FieldByName("NOTAS").AsFloat() > 0,
                       q.FieldByName("ITENS_NOTA").AsFloat() > 0});
  }
  return pedidos;
}

[[noreturn]] void Recusa(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, mbOK);
  // Abort leaves by a silent exception, which is why the function never returns and the checks
  // need no return after it.
  Abort();
}

}  // namespace

void VerificaRomaneios() {
  for (const auto& p : LePedidos()) {
    if (!p.romaneio) Recusa("O pedido " + p.pedido + " não possui romaneio.");
  }
}

void VerificaPedidosImpressao() {
  const auto pedidos = LePedidos();
  for (const auto& p : pedidos) {
    // Comparing with the first order is enough to find a second company. An empty selection never
    // enters the loop and passes. Orders 10 and 12 of companies 1 and 2 are listed as "10 (empresa
    // 1), 12 (empresa 2)".
    if (p.empresa == pedidos.front().empresa) continue;
    std::string lista;
    for (const auto& q : pedidos) {
      lista += (lista.empty() ? "" : ", ") + q.pedido + " (empresa " + q.empresa + ")";
    }
    Recusa("Os pedidos são de mais de uma empresa: " + lista +
           ". Imprima um documento para cada empresa.");
  }
  // The order matters: without a valid invoice itens_nota is also false, so testing it first would
  // report the wrong cause.
  for (const auto& p : pedidos) {
    if (!p.romaneio) Recusa("O pedido " + p.pedido + " não possui romaneio.");
    if (!p.itens) Recusa("O pedido " + p.pedido + " não possui produtos.");
    if (!p.nota_valida) Recusa("O pedido " + p.pedido + " não possui nota fiscal válida.");
    if (!p.itens_nota) Recusa("O pedido " + p.pedido + " não possui produtos na nota fiscal.");
  }
}

}  // namespace zumar
