// The payable detail's cost lines: the lines of the title on the tab
// "Distribuição Financeira", the lines generated from the title's entry
// invoice, and the check that the lines add up to the title's value.

#include <string>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace zumar {

namespace {

constexpr const char* kSqlCustos =
    "SELECT /*PRG #4044*/ C.SEQUENCIAL_TITULO_PAGAR, C.ID_CUSTO_TITULO_PAGAR,\n"
    "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO, C.ORIGEM, C.OBSERVACAO,\n"
    "       C.ID_HISTORICO,\n"
    "       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL,\n"
    "              '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO) DESCRICAO_OBJETO_CUSTO,\n"
    "       '(' || C.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
    "  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C, ZUMAR_GER.OBJETO_CUSTO O, ZUMAR_GER.EMPENHO E,\n"
    "       ZUMAR_FIS.HISTORICO H\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO\n"
    "   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
    "   AND H.ID_HISTORICO(+) = C.ID_HISTORICO\n"
    " ORDER BY C.CODIGO_OBJETO_CUSTO";

constexpr const char* kSqlInsereCusto =
    "INSERT /*PRG #4044*/ INTO ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "  (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR,\n"
    "   ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)\n"
    "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0),\n"
    "   :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO)";
constexpr const char* kSqlAlteraCusto =
    "UPDATE /*PRG #4044*/ ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "   SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,\n"
    "       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
    "       VALOR = NVL(:VALOR, 0), OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";
constexpr const char* kSqlExcluiCusto =
    "DELETE /*PRG #4044*/ FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR";

// No row at all for a title without lines.
constexpr const char* kSqlTotalCusto =
    "SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO,\n"
    "       MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR\n"
    "  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR C, ZUMAR_FIN.TITULO_PAGAR T\n"
    " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
    " GROUP BY C.SEQUENCIAL_TITULO_PAGAR";

constexpr const char* kSqlSomaCusto =
    "SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR \n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo ";

// What the generation of the invoice's lines compares: the stored lines and
// the stored value of the title.
constexpr const char* kSqlCustoGravado =
    "SELECT (SELECT COUNT(*) FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "         WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL) LINHAS,\n"
    "       (SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR\n"
    "         WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL) VALOR\n"
    "  FROM DUAL";

constexpr const char* kSqlGravaValor =
    "UPDATE ZUMAR_FIN.TITULO_PAGAR SET VALOR = :VALOR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL";

// The package's block commits when it runs alone; inside the save's open
// transaction it runs without the COMMIT, so the save's own commit or
// rollback covers the lines it writes.
constexpr const char* kSqlGeraCusto =
    "BEGIN \n"
    "  ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
    ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); \n"
    "  COMMIT; \n"
    "END; ";
constexpr const char* kSqlGeraCustoNaTransacao =
    "BEGIN \n"
    "  ZUMAR_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"
    ":SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); \n"
    "END; ";

constexpr const char* kMascaraRateio = "##,###,###,##0.00";

bool Editando(const TDataSet& d) {
  return d.State() == dsEdit || d.State() == dsInsert;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::LigaCustos() {
  Q_Custo_Titulo_Pagar->SQL.SetText(kSqlCustos);
  Upd_Custo_Titulo_Pagar->InsertSQL.SetText(kSqlInsereCusto);
  Upd_Custo_Titulo_Pagar->ModifySQL.SetText(kSqlAlteraCusto);
  Upd_Custo_Titulo_Pagar->DeleteSQL.SetText(kSqlExcluiCusto);
  Q_Total_Custo->SQL.SetText(kSqlTotalCusto);
}

void TF_Titulo_Pagar_Detalhe::ReabreCustoTitulo() {
  TQuery& custos = *Q_Custo_Titulo_Pagar;
  custos.Close();
  if (MainTable == nullptr || !MainTable->Active()) return;
  custos.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  custos.Open();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  if (ActiveControl() == DBEdit7 && DBEdit8->CanFocus()) DBEdit8->SetFocus();
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  TQuery& titulo = *MainTable;
  const Variant nota = titulo.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  if (nota.IsNullOrEmpty()) return;
  const Variant inicio = GetConfiguracao("Data_Sistema_Custo_NE");
  const TField& emissao = titulo.FieldByName("DATA_EMISSAO");
  if (inicio.IsNullOrEmpty() || emissao.IsNull() ||
      DateOf(inicio.AsDateTime()).value > DateOf(emissao.AsDateTime()).value)
    return;

  const Variant chave = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  const TField& valor = titulo.FieldByName("VALOR");
  {
    TQuery gravado(kDataBase);
    gravado.SQL.SetText(kSqlCustoGravado);
    gravado.ParamByName("SEQUENCIAL").SetValue(chave);
    gravado.Open();
    const bool temLinhas = gravado.FieldByName("LINHAS").AsInteger() > 0;
    const TField& valorGravado = gravado.FieldByName("VALOR");
    if (temLinhas && !valorGravado.IsNull() && valorGravado.AsFloat() == valor.AsFloat()) return;
  }

  if (titulo.State() == dsEdit) {
    TQuery grava(kDataBase);
    grava.SQL.SetText(kSqlGravaValor);
    grava.ParamByName("VALOR").SetValue(valor.Value());
    grava.ParamByName("SEQUENCIAL").SetValue(chave);
    grava.ExecSQL();
    Gravar(titulo);
  }

  TQuery bloco(kDataBase);
  bloco.SQL.SetText(bloco.Database().InTransaction() ? kSqlGeraCustoNaTransacao : kSqlGeraCusto);
  bloco.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota);
  bloco.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
  bloco.ParamByName("DATA_VENCIMENTO").SetValue(titulo.FieldByName("DATA_VENCIMENTO").Value());
  bloco.ExecSQL();
  ReabreCustoTitulo();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  if (!AtivaOuDesativa || MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty())
    return;
  TQuery& titulo = *MainTable;
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  if (valor == 0) return;
  const Variant obrigatorio = BuscaCampo(
      "ZUMAR_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR", "SEQUENCIAL_ESPECIE_TITULO", "",
      titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
  if (obrigatorio.IsNullOrEmpty() || obrigatorio.AsFloat() != 1) return;
  if (aprovacao && !altera_distribuicao) return;

  TQuery soma(kDataBase);
  soma.SQL.SetText(kSqlSomaCusto);
  soma.ParamByName("sequencial_titulo")
      .SetValue(titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  soma.Open();
  const double total = soma.IsEmpty() ? 0 : soma.FieldByName("TOTAL").AsFloat();
  const std::string textoTotal = FormatFloat(kMascaraRateio, total);
  const std::string textoValor = FormatFloat(kMascaraRateio, valor);
  if (textoTotal == textoValor) return;

  if (F_GerarParcelasContasPagar != nullptr) F_GerarParcelasContasPagar->v_new_sequencial = 0;
  if (!Editando(titulo)) titulo.Edit();
  MessageDlg("O total do rateio custo ( " + textoTotal + " ) não confere com o \n" +
                 "valor do título ( " + textoValor + " ) !",
             mtError, mbOK);
  Abort();
}

}  // namespace zumar
