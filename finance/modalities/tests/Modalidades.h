#pragma once
// The payment modality dialog over the demo's modality rows, on the demo
// database named "Data_Base", with a scripted user.

#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {

// The dialog over the demo's modality rows, the way the payable detail hands
// them over: the row, its paying bank's name and layout, and the name of the
// bank of the favoured account.
class Modalidades : public ::testing::Test {
 protected:
  Modalidades() : database(kDataBase) {
    database.SetHandle(fixture.db());
    dialogo = Create<TF_Titulo_Pagar_Detalhe_Modalidade>(&Application());
    linhas.SQL.Add(
        "SELECT M.*, B.NOME BANCO_MODALIDADE, B.LEIAUTE_PAGFOR, C.NOME BANCO_CREDITO "
        "  FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M "
        "  LEFT JOIN ZUMAR_FIN.BANCO B ON B.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE "
        "  LEFT JOIN ZUMAR_FIN.BANCO C ON C.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR "
        " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    linhas.CachedUpdates = true;
    linhas.Open();
    dialogo->LigaModalidades(ds);
  }
  ~Modalidades() override {
    Free(dialogo);
    Application().Reset();
    database.SetHandle(nullptr);
  }

  // The tabs of PageControl1 that are shown.
  std::vector<std::string> AbasVisiveis() const {
    std::vector<std::string> nomes;
    for (int i = 0; i < dialogo->PageControl1->PageCount(); ++i)
      if (dialogo->PageControl1->Pages(i)->TabVisible())
        nomes.push_back(dialogo->PageControl1->Pages(i)->Name());
    return nomes;
  }

  // The current row in edit with the given paying bank and layout, its tab shown.
  void MostraBanco(int banco, const std::string& leiaute, const std::string& codigo = "01",
                   int fgts = 0) {
    if (linhas.State() == dsBrowse) linhas.Edit();
    linhas.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(banco);
    linhas.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(codigo);
    linhas.FieldByName("PAGAMENTO_FGTS").SetAsInteger(fgts);
    dialogo->MainTable = &linhas;
    dialogo->leiaute_pagfor = leiaute;
    dialogo->MostraTabBanco();
  }

  // The payable the dialog reads, as the payable list shows it: its
  // supplier and its favoured party.
  void AbreTitulo(int sequencial) {
    titulo.Close();
    titulo.SQL.Clear();
    titulo.SQL.Add(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, T.CODIGO_EMPRESA_LOCAL, "
        "       T.CODIGO_FAVORECIDO, T.OBSERVACAO_PAGFOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, "
        "       F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR, F.CGC CGC_FORNECEDOR, "
        "       V.RAZAO_SOCIAL RAZAO_FAVORECIDO, V.CGC CGC_FAVORECIDO, "
        "       V.TIPO_PESSOA TIPO_PESSOA_FAVORECIDO_CCE, V.CODIGO_BANCO "
        "CODIGO_BANCO_FAVORECIDO_CCE, "
        "       V.CODIGO_AGENCIA AGENCIA_FAVORECIDO_CCE, V.DIGITO_AGENCIA DIGITO_AGENCIA_CCE, "
        "       V.CONTA_CORRENTE_FORNECEDOR CONTA_FAVORECIDO_CCE, "
        "       V.DIGITO_CONTA_CORRENTE DIGITO_CONTA_FAVORECIDO_CCE "
        "  FROM ZUMAR_FIN.TITULO_PAGAR T "
        "  JOIN ZUMAR_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
        "  LEFT JOIN ZUMAR_MAT.FORNECEDOR V ON V.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO "
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = " +
        std::to_string(sequencial));
    titulo.Open();
    dialogo->Titulo = &titulo;
  }
  std::string Coluna(const std::string& coluna) const {
    return linhas.FieldByName(coluna).AsString();
  }

  erp::Fixture fixture{erp::Fixture::Data::Demo};
  TDatabase database;
  TQuery linhas{kDataBase};
  TQuery titulo{kDataBase};
  TDataSource ds{&linhas};
  ScriptedUser usuario;
  TF_Titulo_Pagar_Detalhe_Modalidade* dialogo = nullptr;
};

}  // namespace zumar::testing
