#include "finance/banks/U_Config_Boleto.h"

#include <string>

#include "finance/banks/Componentes.h"
#include "finance/banks/NomeCampo.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using bancos::Cria;
using bancos::Legenda;

TF_Config_Boleto::TF_Config_Boleto(TComponent* AOwner) : TF_DetailGrid2(AOwner) {
  SetName("F_Config_Boleto");
  SetCaption("Detalhes Pagamento Eletrônico");
  SetBounds(0, 0, 460, 260);
  Legenda(this, this, "Label1", "Ordem", 8, 44);
  DBEdit1 = bancos::Edit(this, this, "DBEdit1", "ORDEM", 8, 58, 60, 1);
  Legenda(this, this, "Label2", "Campo", 80, 44);
  DBEdit2 = bancos::Edit(this, this, "DBEdit2", "NOME_CAMPO", 80, 58, 240, 0);
  DBEdit2->SetCharCase(ecUpperCase);
  B_Campo = Cria<TSpeedButton>(this, this, "B_Campo", 324, 58, 23, 22);
  B_Campo->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  Legenda(this, this, "Label3", "Descrição", 8, 88);
  DBEdit3 = bancos::Edit(this, this, "DBEdit3", "DESCRICAO", 8, 102, 340, 2);
  Legenda(this, this, "Label4", "Posição", 8, 132);
  DBEdit4 = bancos::Edit(this, this, "DBEdit4", "POSICAO", 8, 146, 60, 3);
  Legenda(this, this, "Label5", "Tamanho", 80, 132);
  DBEdit5 = bancos::Edit(this, this, "DBEdit5", "TAMANHO", 80, 146, 60, 4);
  DBRadioGroup1 = Cria<TDBRadioGroup>(this, this, "DBRadioGroup1", 160, 132, 190, 60);
  DBRadioGroup1->SetCaption(" Tipo ");
  DBRadioGroup1->Items().Add("Código Barra");
  DBRadioGroup1->Items().Add("Linha Digitável");
  DBRadioGroup1->Values().Add("0");
  DBRadioGroup1->Values().Add("1");
  DBRadioGroup1->SetDataField("TIPO");
  DBRadioGroup1->SetTabOrder(5);
  FirstTabField = DBEdit2;
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit2->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
  B_Campo->OnClick = [this](TObject* s) { B_CampoClick(s); };
}

void TF_Config_Boleto::LigaCampos(TDataSource& campos) {
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) e->SetDataSource(&campos);
  DBRadioGroup1->SetDataSource(&campos);
}

void TF_Config_Boleto::DBEdit2Exit(TObject*) {
  const std::string nome = MainTable->FieldByName("NOME_CAMPO").AsString();
  if (nome.empty()) return;
  if (!bancos::NomeCampoValido(nome, "/*PRG# 3496*/")) {
    MessageDlg(bancos::kNomeCampoInvalido, mtError, mbOK);
    return;
  }
  TField& descricao = MainTable->FieldByName("DESCRICAO");
  if (MainTable->State() == dsInsert && descricao.AsString().empty()) descricao.SetAsString(nome);
}

void TF_Config_Boleto::DBEdit2KeyDown(TObject*, TKey& Key, TShiftState) {
  if (Key == VK_F3) B_Campo->Click();
}

void TF_Config_Boleto::B_CampoClick(TObject*) {
  F_PesquisaGlobal->Query.SQL.SetText(bancos::SqlCamposPermitidos());
  F_PesquisaGlobal->WordSearch = false;
  F_PesquisaGlobal->ResultField = 1;
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNullOrEmpty()) return;
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName("NOME_CAMPO").SetValue(escolha);
}

}  // namespace zumar
