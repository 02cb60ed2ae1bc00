// The bar-code types tab of the bank record: the bank's types, its default
// drawn in blue, and the buttons that add, change, delete and copy a type.
#include <string>

#include "finance/banks/Componentes.h"
#include "finance/banks/Dados.h"
#include "finance/banks/U_Banco.h"
#include "finance/banks/U_Banco_Detalhe.h"
#include "finance/banks/U_Copia_Config_Boleto.h"
#include "finance/banks/U_TipoCodBar.h"
#include "framework/Forms/Direitos.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

using bancos::Cria;
using bancos::Legenda;

namespace {

constexpr const char* kSqlTipos =
    "SELECT t.* --PRG# 3467\n"
    "  FROM ZUMAR_FIN.TIPO_CODBAR t\n"
    " WHERE t.codigo_banco = :codigo_banco\n"
    " ORDER BY t.id_tipo_codbar";

constexpr const char* kSqlTipoPadrao =
    "SELECT /*PRG# 3467*/ 1 FROM ZUMAR_FIN.TIPO_CODBAR\n"
    " WHERE CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR\n"
    "   AND CODIGO_BARRA_PADRAO = 1";

constexpr const char* kTipoCodBar = "\"Tipo de CodBar\"";

bool Disponivel(const TButton* b) {
  return b->Enabled() && b->Visible();
}

}  // namespace

void TF_Banco_Detalhe::CriaTipos() {
  TabTipos = Cria<TTabSheet>(this, nullptr, "TabTipos");
  TabTipos->SetPageControl(PageControl1);
  TabTipos->SetCaption("Tipos de Códigos de Barra");

  Q_TipoCodBar = &dados_->tipos;
  Q_TipoCodBar->Name = "Q_TipoCodBar";
  Q_TipoCodBar->SQL.SetText(kSqlTipos);
  Q_TipoCodBar->ParamByName("codigo_banco").DataType = ftFloat;
  Upd_TipoCodBar = &dados_->atualizaTipos;
  Upd_TipoCodBar->ModifySQL.SetText(
      "UPDATE ZUMAR_FIN.TIPO_CODBAR --PRG# 3467\n"
      "   SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,\n"
      "       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO\n"
      " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Upd_TipoCodBar->InsertSQL.SetText(
      "INSERT INTO ZUMAR_FIN.TIPO_CODBAR --PRG# 3467\n"
      "  (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)\n"
      "VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)");
  Upd_TipoCodBar->DeleteSQL.SetText(
      "DELETE FROM ZUMAR_FIN.TIPO_CODBAR --PRG# 3467\n"
      " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Q_TipoCodBar->CachedUpdates = true;
  Q_TipoCodBar->UpdateObject = Upd_TipoCodBar;
  DS_TipoCodBar = &dados_->dsTipos;

  DBGrid1 = Cria<TDBGrid>(this, TabTipos, "DBGrid1", 8, 8, 480, 260);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetDataSource(DS_TipoCodBar);
  DBGrid1->AddColumn("ID_TIPO_CODBAR")->Title.Caption = "Código";
  DBGrid1->AddColumn("DESCRICAO")->Title.Caption = "Descrição";
  ShapePadrao = Cria<TShape>(this, TabTipos, "ShapePadrao", 8, 276, 14, 14);
  ShapePadrao->SetBrushColor(clNavy);
  LabelPadrao = Legenda(this, TabTipos, "LabelPadrao", "Código de Barra Padrão", 26, 276);

  static constexpr BotaoAba kBotoes[] = {
      {&TF_Banco_Detalhe::bt_AdicionaTpCodBar, "bt_AdicionaTpCodBar", "Adiciona",
       &TF_Banco_Detalhe::bt_AdicionaTpCodBarClick},
      {&TF_Banco_Detalhe::bt_ModificaTpCodBar, "bt_ModificaTpCodBar", "Modifica",
       &TF_Banco_Detalhe::bt_ModificaTpCodBarClick},
      {&TF_Banco_Detalhe::bt_ExcluirTpCodBar, "bt_ExcluirTpCodBar", "Exclui",
       &TF_Banco_Detalhe::bt_ExcluirTpCodBarClick},
      {&TF_Banco_Detalhe::b_copiaTpCodBar, "b_copiaTpCodBar", "&Copia",
       &TF_Banco_Detalhe::b_copiaTpCodBarClick},
  };
  CriaColunaBotoes(TabTipos, kBotoes);

  PopupMenu3 = Create<TPopupMenu>(this);
  PopupMenu3->SetName("PopupMenu3");
  Adiciona2 = CriaItem(this, PopupMenu3, "Adiciona2", "Adiciona", "Insert");
  Modifica2 = CriaItem(this, PopupMenu3, "Modifica2", "Modifica", "Alt+Enter");
  Exclui2 = CriaItem(this, PopupMenu3, "Exclui2", "Exclui", "Ctrl+Del");
  N1 = CriaItem(this, PopupMenu3, "N1", "-", "");
  Cpia1 = CriaItem(this, PopupMenu3, "Cpia1", "Cópia", "");
  DBGrid1->SetPopupMenu(PopupMenu3);
  // Each item clicks its button only while the button is enabled.
  for (auto [item, botao] :
       {std::pair{Adiciona2, bt_AdicionaTpCodBar}, std::pair{Modifica2, bt_ModificaTpCodBar},
        std::pair{Exclui2, bt_ExcluirTpCodBar}, std::pair{Cpia1, b_copiaTpCodBar}})
    item->OnClick = [botao = botao](TObject*) {
      if (botao->Enabled()) botao->Click();
    };

  DBGrid1->OnDblClick = [this](TObject*) { bt_ModificaTpCodBar->Click(); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTituloGrid(*DBGrid1, c); };
  DBGrid1->OnDrawColumnCell = [this](TObject*, const TRect&, int, TColumn*, TGridDrawState e) {
    DBGrid1->Canvas().Font.Color = CorTipoCodBar(e.Selected || e.Focused);
  };
  Q_TipoCodBar->AfterInsert = [this](TDataSet& d) { Q_TipoCodBarAfterInsert(d); };
  Q_TipoCodBar->BeforePost = [this](TDataSet& d) { Q_TipoCodBarBeforePost(d); };
}

TColor TF_Banco_Detalhe::CorTipoCodBar(bool selecionado) const {
  if (selecionado) return clWhite;
  if (Q_TipoCodBar->Active() && !Q_TipoCodBar->IsEmpty() &&
      Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO").AsString() == "1")
    return clBlue;
  return clBlack;
}

bool TF_Banco_Detalhe::ExisteTipoPadrao() const {
  TQuery q(kDataBase);
  q.SQL.SetText(kSqlTipoPadrao);
  q.ParamByName("CODIGO_BANCO").SetValue(Q_TipoCodBar->FieldByName("CODIGO_BANCO").Value());
  q.ParamByName("ID_TIPO_CODBAR").SetValue(Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR").Value());
  q.Open();
  return !q.IsEmpty();
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_TIPO_CODBAR").SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_TIPO_CODBAR"));
  DataSet.FieldByName("CODIGO_BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
  DataSet.FieldByName("CODIGO_BARRA_PADRAO").SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TDataSet& DataSet) {
  TField& padrao = DataSet.FieldByName("CODIGO_BARRA_PADRAO");
  if (padrao.AsString() != "1") return;
  if (ExisteTipoPadrao()) {
    MessageBox(
        "Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
        ".:: Informação ::.", MB_OK | MB_ICONINFORMATION);
    Abort();
  }
  padrao.SetAsInteger(1);
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(TObject*) {
  GravaBancoAntes();
  if (Disponivel(bt_AdicionaTpCodBar)) F_TipoCodBar->NovoRegistro(*Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(TObject*) {
  GravaBancoAntes();
  if (Disponivel(bt_ModificaTpCodBar) && Q_TipoCodBar->Active() && !Q_TipoCodBar->IsEmpty())
    F_TipoCodBar->AlteraRegistro(*Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(TObject*) {
  if (!Disponivel(bt_ExcluirTpCodBar)) return;
  if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
    MessageBox(std::string("Não foi encontrado nenhum ") + kTipoCodBar + " para ser excluído!",
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  const Variant id = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR").Value();
  // Payment modalities that read their bar codes by this type would point at nothing.
  const Variant modalidades =
      BuscaCampo("ZUMAR_FIN.TITULO_PAGAR_MODALIDADE", "COUNT(1)", "ID_TIPO_CODBAR", "", id);
  if (!modalidades.IsNullOrEmpty() && modalidades.AsFloat() > 0) {
    MessageBox("Registro relacionado a outros cadastros. Operação não permitida.",
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    Abort();
  }
  const Variant campos =
      BuscaCampo("ZUMAR_FIN.CONFIG_BOLETO", "COUNT(1)", "ID_TIPO_CODBAR", "", id);
  const bool temCampos = !campos.IsNullOrEmpty() && campos.AsFloat() > 0;
  // Both questions come first: a No to either leaves the type and its fields.
  if (temCampos &&
      MessageBox("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles "
                 "para poder continuar?",
                 ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) != IDYES)
    Abort();
  const auto exclusao = F_TipoCodBar->OnCommit;
  F_TipoCodBar->OnCommit = [&](int operacao) {
    if (operacao == 1 && temCampos) {
      TQuery campos(kDataBase);
      campos.SQL.Add("DELETE ZUMAR_FIN.CONFIG_BOLETO");
      campos.SQL.Add("WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR");
      campos.ParamByName("ID_TIPO_CODBAR").SetValue(id);
      campos.ExecSQL();
    }
    if (exclusao) exclusao(operacao);
  };
  struct Devolve {
    TF_TipoCodBar* dialogo;
    TOnCommit anterior;
    ~Devolve() { dialogo->OnCommit = anterior; }
  } devolve{F_TipoCodBar, exclusao};
  F_TipoCodBar->ExcluiRegistro(*Q_TipoCodBar);
  if (MainTable->State() == dsBrowse) MainTable->Edit();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(TObject*) {
  if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
    MessageBox(std::string("Não foi encontrado nenhum ") + kTipoCodBar + " para ser copiado!",
               ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
    return;
  }
  // The copy inserts a type and its fields outside any save of this screen.
  ExigeDireito(zumar::LeDireitos().NO_Insert, kSemDireitoIncluir);
  const Variant atual = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR").Value();
  {
    Owned<TF_Copia_Config_Boleto> copia(Create<TF_Copia_Config_Boleto>(this));
    copia->codigoBancoOrigem = MainTable->FieldByName("CODIGO_BANCO").AsFloat();
    copia->idTipoCodBarOrigem = atual.AsFloat();
    copia->L_BancoOrigem->SetCaption(MainTable->FieldByName("CODIGO_BANCO").AsString() + " - " +
                                     MainTable->FieldByName("NOME").AsString());
    copia->L_TipoCodBarOrigem->SetCaption(atual.AsString() + " - " +
                                          Q_TipoCodBar->FieldByName("DESCRICAO").AsString());
    copia->ShowModal();
  }
  Q_TipoCodBar->Close();
  Q_TipoCodBar->Open();
  try {
    Q_TipoCodBar->Locate("ID_TIPO_CODBAR", atual);
  } catch (const std::exception&) {
  }
}

}  // namespace zumar
