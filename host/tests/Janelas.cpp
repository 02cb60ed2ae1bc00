/*
 * Builds, as plain text, the scripts that walk through the windows of the two libraries. Shared
 * openings are lists of lines that grow on each other: the contract search, then the payable
 * detail, then the modality dialog. Roteiros adds the steps of each script, joins the lines and
 * pairs the text with the arguments of its library. A script is a chain of states: each step
 * relies on the windows the earlier ones left open, and the closing lines take them down in
 * reverse order.
 */
#include "host/tests/Janelas.h"

namespace zumar::host::janelas {
namespace {

// Ends each line with a newline, the last one included; an empty list gives an empty text.
std::string Linhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) texto += linha + "\n";
  return texto;
}

// Leaves the detail of the contract on row 2 open over the list. The period and the company come
// before B_Localiza because the row number counts the rows that search finds.
const std::vector<std::string> kContrato = {
    "retype edtDataInicial 01/10/2026",
    "retype edtDataFinal 31/12/2026",
    "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.",
    "click B_Localiza",
    "select grdContratoCambio 2",
    "click B_Altera",
};

// Takes the first list by value, so a shared opening such as kContrato stays as it is and callers
// have to use the returned list.
std::vector<std::string> Mais(std::vector<std::string> linhas,
                              const std::vector<std::string>& depois) {
  linhas.insert(linhas.end(), depois.begin(), depois.end());
  return linhas;
}

// Each tab of a page control brought to the front and looked at.
std::vector<std::string> Abas(const char* verbo, const char* paginas,
                              const std::vector<const char*>& abas) {
  std::vector<std::string> linhas;
  for (const char* aba : abas) {
    linhas.push_back(std::string(verbo) + " " + paginas + " " + aba);
    linhas.push_back("show");
  }
  return linhas;
}

// Leaves three windows open: list, contract and payable. A script that starts here ends with two
// closes and the list's B_Sair.
std::vector<std::string> Titulo() {
  return Mais(kContrato,
              {"page PageControl1 TabTitulosPagarDesagio", "select grdTitulosPagarDesagio 2",
               "click btnTitulosPagarDesagioAlterar"});
}

// Adds a fourth window, the modality dialog, so a script that starts here needs one close more
// than after Titulo.
std::vector<std::string> Modalidade() {
  return Mais(Titulo(), {"tab PageControl1 TabSheet4", "click SpeedButton1"});
}

}  // namespace

std::vector<Roteiro> Roteiros() {
  const std::vector<std::string> fpatch = {"finpatch", "--as-of", "17/12/2026"};
  std::vector<std::string> contrato = Mais({"show"}, kContrato);
  contrato = Mais(contrato,
                  Abas("page", "PageControl1",
                       {"TabGeral", "TabMovimento", "TabDespesasFinanceiras", "TabValoresAplicados",
                        "tabDesagio", "tabOrdensPagamento", "TabTitulosPagarDesagio"}));
  // The listing's preview over the list, paged forward and back.
  contrato = Mais(contrato, {"close", "click B_Print", "show", "click SpeedButton5", "show",
                             "click SpeedButton4", "close", "click B_Sair"});

  std::vector<std::string> titulo =
      Mais(Titulo(), Abas("tab", "PageControl1",
                          {"TabSheet1", "TabSheet2", "tbFavorecido", "TabSheet4", "TabSheet3",
                           "TabSheet5", "tabAnexos"}));
  titulo = Mais(titulo, {"close", "close", "click B_Sair"});

  std::vector<std::string> modalidade = Modalidade();
  // Retype replaces the code of the bank before, and Tab leaves the field so that the dialog has
  // taken up the new bank when it is shown.
  for (const char* banco :
       {"1", "33", "41", "237", "341", "356", "399", "409", "422", "637", "745", "756"})
    modalidade =
        Mais(modalidade, {std::string("retype DBEdit2 ") + banco, "key DBEdit2 Tab", "show"});
  // The older Bradesco pages' groups, a data-driven bank's credit lists, a
  // tribute page with panels hidden and the FGTS panel of a bill.
  modalidade = Mais(modalidade, {"retype DBEdit2 237",
                                 "key DBEdit2 Tab",
                                 "choose DBComboBox1 DOC - Documento Ordem de Crédito",
                                 "show",
                                 "choose DBComboBox1 Crédito Conta Corrente",
                                 "show",
                                 "choose DBComboBox1 Rastreamento de Titulo (DDA)",
                                 "show",
                                 "retype DBEdit2 41",
                                 "key DBEdit2 Tab",
                                 "choose cmbBanrisulModalidade CRÉDITO EM CONTA CORRENTE",
                                 "show",
                                 "retype DBEdit2 1",
                                 "key DBEdit2 Tab",
                                 "choose dbFormaLancamento Tributo - DARF Normal",
                                 "show",
                                 "choose dbFormaLancamento Pagamento de Títulos de outros Bancos",
                                 "show",
                                 "choose dbFormaLancamento Pagamento de Contas e Tributos com "
                                 "Código de Barras",
                                 "click ckPagFGTSBB",
                                 "tab pgFormaLancBB TabTributoBB",
                                 "show"});
  // The answer stands before the close that asks for it, because it is kept for the next box to
  // open. The three closes then take down the dialog, the payable and the contract.
  modalidade = Mais(modalidade, {"answer No", "close", "close", "close", "click B_Sair"});

  std::vector<std::string> banco =
      Mais(Modalidade(),
           {"type DBEdit2 237", "key DBEdit2 Tab", "click SpeedButton7", "show", "click B_Print",
            "show", "close", "select DBGrid1 4", "click B_Altera", "show"});
  banco = Mais(banco, Abas("tab", "PageControl1",
                           {"TabPagamento", "TabCheque", "TabExtrato", "TabProdutos", "TabTipos"}));
  // Six windows are open here. Two closes end the bank record and the bank list; the modality
  // dialog had a bank typed into it, so its close gets a No; the payable, the contract and the
  // list follow.
  banco = Mais(banco, {"close", "close", "answer No", "close", "close", "close", "click B_Sair"});

  // The printed payment history's preview, of a payable with settlements
  // linked to the contract for it.
  const std::vector<std::string> historico = Mais(
      kContrato, {"page PageControl1 TabTitulosPagarDesagio", "type edtTitulosPagarDesagio 3",
                  "key edtTitulosPagarDesagio Enter", "click btnTitulosPagarDesagioAdicionarTitulo",
                  "select grdTitulosPagarDesagio 2", "click btnTitulosPagarDesagioAlterar",
                  "tab PageControl1 TabSheet3", "click b_imprimir", "show", "close", "close",
                  "close", "click B_Sair"});

  // The same button name serves different windows as the script goes on: the first B_Altera acts
  // on the list, the next one on the detail it opened.
  const std::vector<std::string> ordem = {
      "show",
      "select cxGridPrincipal 2",
      "click B_Altera",
      "show",
      "click B_Altera",
      "show",
      "close",
      "page pgItensOrdemPagamento tabDespesasFinanceiras",
      "show",
      "click B_Altera_Despesa",
      "show",
      "answer No",
      "close",
      "close",
      "select cxGridPrincipal 1",
      "click B_Altera",
      "click B_Adiciona",
      "show",
      "answer No",
      "close",
      "page pgItensOrdemPagamento tabDespesasFinanceiras",
      "click B_Adiciona_Despesa",
      "show",
      "answer No",
      "close",
      "close",
      "click B_Novo",
      "show",
      "click btnMoeda",
      "show",
      "close",
      "answer No",
      "close",
      "click B_Print",
      "show",
      "close",
      "click B_Sair",
  };

  return {
      {"contract list and detail", fpatch, Linhas(contrato)},
      {"payable detail", fpatch, Linhas(titulo)},
      {"printed payment history", fpatch, Linhas(historico)},
      {"modality dialog", fpatch, Linhas(modalidade)},
      {"bank list and record", fpatch, Linhas(banco)},
      {"payment orders", {"certpatch"}, Linhas(ordem)},
  };
}

}  // namespace zumar::host::janelas
