// The exchange-contract screens as a person meets them in the reference host:
// finpatch loaded as the host loads it, on a fresh demo database of either
// engine dated 17/12/2026, driven by a script.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/testing/BothEngines.h"

namespace zumar {
namespace {

class RoteiroContratos : public host::ScriptedOnBothEngines {
 protected:
  host::ScriptedRun Roda(const std::vector<std::string>& linhas,
                         const std::string& dia = "17/12/2026") const {
    std::string roteiro;
    for (const auto& linha : linhas) roteiro += linha + "\n";
    return Run({"finpatch", "--as-of", dia}, roteiro);
  }
};

INSTANTIATE_TEST_SUITE_P(Both, RoteiroContratos, host::kBothEngines, erp::testing::EngineNamer());

// A link of contract 2026/0001 saved without its link date carries the day
// and user of its creation, so it is changed and deleted; a search first
// listing company 2, which has no mask, shows its number unmasked; payable 10
// of contract 2026/0002 refuses a currency and a bank of no row; a bar-code
// type that a modality of payable 11 uses is not deleted. (Payable 11 comes
// before payable 10: the server may list a changed row last.)
TEST_P(RoteiroContratos, LinksPayablesAndBarCodeTypesPointAtRowsThatExist) {
  const auto r = Roda({
      "sql UPDATE ZUMAR_FIN.CONTRATO_CAMBIO SET CODIGO_CONTA_CONTABIL = 7 WHERE ID_CONTRATO_CAMBIO "
      "= 1",
      "retype edtDataInicial 01/10/2026",
      "retype edtDataFinal 03/10/2026",
      "click B_Localiza",
      "select grdContratoCambio 1",
      "click B_Altera",
      "page PageControl1 TabValoresAplicados",
      "click btnInserirValoresAplicados",
      "type DBEdit2 802",
      "key Tab",
      "click B_Grava",
      "sql SELECT ID_MOVIMENTO_CONTRATO_CAMBIO, TO_CHAR(DATA_MOVIMENTO, 'DD/MM/YYYY'), "
      "TO_CHAR(DATA_CRIACAO, 'DD/MM/YYYY'), USUARIO_CRIACAO, VALOR FROM "
      "ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_CONTRATO_CAMBIO = 1 ORDER BY 1",
      "expect 45\t\t17/12/2026\tZUMAR\t10000",
      "select grdValoresAplicados 2",
      "click btnAlterarValoresAplicados",
      "retype DBEdit3 5000",
      "click B_Grava",
      "sql SELECT ID_MOVIMENTO_CONTRATO_CAMBIO, VALOR FROM ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO "
      "WHERE ID_CONTRATO_CAMBIO = 1 ORDER BY 1",
      "expect 1\t240000\\n45\t5000",
      "select grdValoresAplicados 2",
      "answer Yes",
      "click btnExcluirValoresAplicados",
      "sql SELECT 'VINCULOS', COUNT(*), MAX(ID_MOVIMENTO_CONTRATO_CAMBIO) FROM "
      "ZUMAR_FIN.MOVIMENTO_CONTRATO_CAMBIO WHERE ID_CONTRATO_CAMBIO = 1",
      "expect VINCULOS\t1\t1",
      "answer No",
      "close",
      "sql UPDATE ZUMAR_VEN.PARAMETRO_EXPORTACAO SET MASCARA_CONTRATO_CAMBIO = NULL WHERE "
      "CODIGO_EMPRESA = 2",
      "choose DBLookupComboBox1 (00) <Todas> ",
      "retype edtDataInicial 01/10/2026",
      "retype edtDataFinal 31/12/2026",
      "click B_Localiza",
      "retype edtDataInicial 18/11/2026",
      "retype edtDataFinal 18/11/2026",
      "click B_Localiza",
      "show",
      "expect 20260003 | 18/11/2026",
      "retype edtDataInicial 19/10/2026",
      "retype edtDataFinal 21/10/2026",
      "click B_Localiza",
      "select grdContratoCambio 1",
      "click B_Altera",
      "page PageControl1 TabTitulosPagarDesagio",
      "select grdTitulosPagarDesagio 2",
      "click btnTitulosPagarDesagioAlterar",
      "page PageControl1 TabSheet4",
      "click SpeedButton2",
      "click SpeedButton5",
      "select DBGrid1 4",
      "click B_Altera",
      "page PageControl1 TabTipos",
      "select DBGrid1 1",
      "click bt_ExcluirTpCodBar",
      "expect Registro relacionado a outros cadastros. Operação não permitida.",
      "sql SELECT COUNT(*), (SELECT COUNT(*) FROM ZUMAR_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = "
      "2) FROM ZUMAR_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 2",
      "expect 1\t5",
      "close",
      "close",
      "close",
      "close",
      "select grdTitulosPagarDesagio 3",
      "click btnTitulosPagarDesagioAlterar",
      "retype DBEdit4 99",
      "key Tab",
      "expect Moeda Inválida",
      "retype DBEdit4 1",
      "key Tab",
      "retype DBEdit10 9999",
      "key Tab",
      "expect Banco inválido!",
      "click B_Grava",
      "answer No",
      "close",
      "sql SELECT CODIGO_INDICE, CODIGO_BANCO FROM ZUMAR_FIN.TITULO_PAGAR WHERE "
      "SEQUENCIAL_TITULO_PAGAR = 10",
      "expect 1\t41",
  });
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

// The bank lookup of a new contract narrows to the banks whose name holds
// "BRASIL" and takes the one chosen with OK; Escape leaves it with nothing
// taken. An expense saved in contract 2026/0002 shows in the list's row once
// the detail closes, and the listing's preview pages and prints.
TEST_P(RoteiroContratos, TheBankLookupFindsByNameAndTheListShowsTheSavedExpense) {
  const auto r = Roda({
      "retype edtDataInicial 01/10/2026",
      "retype edtDataFinal 31/12/2026",
      "click B_Localiza",
      "click B_Novo",
      "click SpeedButton1",
      "type Word_Search BRASIL",
      "click B_Localiza",
      "show",
      "expect 409 | UNIBANCO - UNIÃO DE BANCOS BRASILEIROS S.A.",
      "expect-not 237 | BANCO BRADESCO S.A.",
      "select DBGrid1 2",
      "click B_OK",
      "show",
      "expect TDBEdit DBEditCODIGO_BANCO: 33",
      "click SpeedButton1",
      "key Escape",
      "show",
      "expect TDBEdit DBEditCODIGO_BANCO: 33",
      "answer No",
      "close",
      "select grdContratoCambio 2",
      "click B_Altera",
      "page PageControl1 TabDespesasFinanceiras",
      "click b_AdicionaDespesa",
      "type DBEdit1 350001",
      "type DBEdit2 20",
      "type DBEdit3 3104",
      "type cxDBDateEdit1 15/12/2026",
      "type DBEdit5 1000",
      "click B_Grava",
      "close",
      "show",
      "expect > 1 | 2026/0002 | 20/10/2026 |  | 18/02/2027 | BANCO DO ESTADO DO RIO GRANDE DO SUL "
      "S.A. | ACC | 500.000,00 | 250.000,00 | 250.000,00 | 150.000,00 | 100.000,00 | 1.420,00 |",
      "click B_Print",
      "show",
      "expect TLabel L_Status: Página 1 de 1",
      "click SpeedButton5",
      "click SpeedButton4",
      "click B_Imprime",
      "show",
      "expect TLabel L_Status: Relatório impresso em",
      "key Escape",
      "click B_Sair",
  });
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

// The listing prints the day the session runs on, as every date the screens
// show, not the machine's.
TEST_P(RoteiroContratos, TheListingIsDatedOnTheSessionsDay) {
  const auto r = Roda(
      {
          "retype edtDataInicial 01/01/2020",
          "retype edtDataFinal 31/12/2030",
          "choose DBLookupComboBox1 ( 01) FRIGORÍFICO ZUMAR S.A.",
          "click B_Localiza",
          "click B_Print",
          "show",
          "expect Emissão:\\n    03/11/2026 ",
          "key Escape",
          "click B_Sair",
      },
      "03/11/2026");
  EXPECT_EQ(r.code, 0) << r.err << r.out;
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace zumar
