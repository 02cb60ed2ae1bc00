#include "finance/banks/U_Copia_Config_Boleto.h"

#include <exception>
#include <string>

#include "finance/banks/Componentes.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using bancos::Cria;
using bancos::Legenda;

namespace {

// The source type and each of its fields, under new keys, for the
// destination bank; nothing when the source type does not exist. The copy
// never becomes the destination's default type.
constexpr const char* kSqlCopia =
    "DECLARE /*PRG #3564*/\n"
    "  v_existe NUMBER;\n"
    "  v_descricao ZUMAR_FIN.TIPO_CODBAR.DESCRICAO%TYPE;\n"
    "  v_id_tipo NUMBER;\n"
    "BEGIN\n"
    "  SELECT COUNT(1) INTO v_existe FROM ZUMAR_FIN.TIPO_CODBAR\n"
    "   WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
    "  IF v_existe > 0 THEN\n"
    "    SELECT DESCRICAO INTO v_descricao FROM ZUMAR_FIN.TIPO_CODBAR\n"
    "     WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem;\n"
    "    SELECT ZUMAR_FIN.SQ_TIPO_CODBAR.NEXTVAL INTO v_id_tipo FROM DUAL;\n"
    "    INSERT INTO ZUMAR_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO)\n"
    "    VALUES (v_id_tipo, :Codigo_Banco_Destino, v_descricao);\n"
    "    FOR REG IN (SELECT ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO\n"
    "                  FROM ZUMAR_FIN.CONFIG_BOLETO\n"
    "                 WHERE ID_TIPO_CODBAR = :id_tipo_codbar_origem) LOOP\n"
    "      INSERT INTO ZUMAR_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,\n"
    "        CODIGO_BANCO, ORDEM, DESCRICAO, NOME_CAMPO, POSICAO, TAMANHO, TIPO)\n"
    "      VALUES (ZUMAR_FIN.SQ_CONFIG_BOLETO.NEXTVAL, v_id_tipo, :Codigo_Banco_Destino,\n"
    "        REG.ORDEM, REG.DESCRICAO, REG.NOME_CAMPO, REG.POSICAO, REG.TAMANHO, REG.TIPO);\n"
    "    END LOOP;\n"
    "  END IF;\n"
    "END;";

constexpr const char* kSqlPesquisaBanco =
    "SELECT /*PRG #3564*/ Nome \"Nome\", codigo_banco \"Código\" FROM ZUMAR_FIN.BANCO\n"
    " WHERE Nome LIKE :WordSearch";

}  // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(TComponent* AOwner)
    : TFilter(AOwner), copia_(std::make_unique<TQuery>(kDataBase)) {
  SetName("F_Copia_Config_Boleto");
  SetCaption("Copiar Configuração do Boleto de um Banco para Outro");
  SetBounds(0, 0, 460, 200);
  Label1 = Legenda(this, this, "Label1", "Banco Origem", 8, 44);
  L_BancoOrigem = Legenda(this, this, "L_BancoOrigem", "", 100, 44);
  Label2 = Legenda(this, this, "Label2", "Tipo CodBar", 8, 64);
  L_TipoCodBarOrigem = Legenda(this, this, "L_TipoCodBarOrigem", "", 100, 64);
  Label3 = Legenda(this, this, "Label3", "Banco Destino", 8, 94);
  edtBanco = Cria<TcxCalcEdit>(this, this, "edtBanco", 100, 90, 70, 21);
  edtBanco->Properties.DisplayFormat = "0";
  edtBanco->SetTabOrder(0);
  b_banco = Cria<TSpeedButton>(this, this, "b_banco", 174, 90, 23, 22);
  b_banco->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  Label36 = Legenda(this, this, "Label36", "", 204, 94);
  Q_ExecCopia = copia_.get();
  Q_ExecCopia->Name = "Q_ExecCopia";
  Q_ExecCopia->SQL.SetText(kSqlCopia);

  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  edtBanco->OnExit = [this](TObject* s) { edtBancoExit(s); };
  edtBanco->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { edtBancoKeyDown(s, k, sh); };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
}

TF_Copia_Config_Boleto::~TF_Copia_Config_Boleto() = default;

void TF_Copia_Config_Boleto::b_bancoClick(TObject*) {
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaBanco);
  F_PesquisaGlobal->WordSearch = true;
  F_PesquisaGlobal->ResultField = 2;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNullOrEmpty()) return;
  edtBanco->SetValue(escolha.AsFloat());
  edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::edtBancoExit(TObject*) {
  const double codigo = edtBanco->Value();
  if (codigo != 0) {
    Label36->SetCaption(
        BuscaCampo("ZUMAR_FIN.BANCO", "NOME", "CODIGO_BANCO", "", Variant(codigo)).AsString());
  } else {
    Label36->SetCaption("");
  }
}

void TF_Copia_Config_Boleto::edtBancoKeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3) b_banco->Click();
}

void TF_Copia_Config_Boleto::B_OKClick(TObject* Sender) {
  // The code being typed is taken as it stands (its exit runs).
  SetActiveControl(nullptr);
  const double destino = edtBanco->Value();
  const Variant existe =
      BuscaCampo("ZUMAR_FIN.BANCO", "CODIGO_BANCO", "CODIGO_BANCO", "", Variant(destino));
  if (existe.IsNullOrEmpty()) {
    MessageBox("Banco Destino informado (" + edtBanco->EditingText() +
                   ") não encontrado !\nInforme um Banco válido!",
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    if (edtBanco->CanFocus()) edtBanco->SetFocus();
    Abort();
  }
  TDatabase& banco = Q_ExecCopia->Database();
  // A transaction the caller has open is the caller's to end.
  const bool propria = !banco.InTransaction();
  if (propria) banco.StartTransaction();
  try {
    Q_ExecCopia->ParamByName("id_tipo_codbar_origem").SetAsFloat(idTipoCodBarOrigem);
    Q_ExecCopia->ParamByName("Codigo_Banco_Destino").SetAsFloat(destino);
    Q_ExecCopia->ExecSQL();
    if (propria) banco.Commit();
  } catch (const std::exception& e) {
    if (propria && banco.InTransaction()) banco.Rollback();
    MessageBox(std::string("Problemas ao Copiar Tipo. Processo Cancelado!\n\n") + e.what(),
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  }
  SetModalResult(mrOk);
  TFilter::B_OKClick(Sender);
}

}  // namespace zumar
