#include "finance/banks/U_Banco_Detalhe_Extrato_Bancario.h"

#include <string>

#include "finance/banks/Componentes.h"
#include "framework/Pesquisa/U_PesquisaGlobal.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using bancos::Cria;
using bancos::Legenda;

namespace {

// What sets the credit and the debit history apart.
struct Historico {
  TDBEdit* TF_Banco_Detalhe_Extrato_Bancario::*edit;
  const char* campo;
  const char* descricao;
  const char* tipo;
  const char* mensagemTipo;
};
constexpr Historico kCredito{&TF_Banco_Detalhe_Extrato_Bancario::DBEdit2,
                             "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C",
                             "Histórico Bancário não é do tipo 'Crédito'."};
constexpr Historico kDebito{&TF_Banco_Detalhe_Extrato_Bancario::DBEdit3,
                            "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D",
                            "Histórico Bancário não é do tipo 'Débito'."};

constexpr const char* kSqlTipoHistorico =
    "SELECT /*PRG# 3467*/ 1 FROM ZUMAR_FIN.HISTORICO_BANCARIO hb, ZUMAR_FIN.ESPECIE_MOVIMENTO esp\n"
    " WHERE esp.CODIGO_ESPECIE_MOVIMENTO = hb.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND hb.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO\n"
    "   AND esp.tipo = :TIPO";

constexpr const char* kSqlPesquisaHistorico =
    "SELECT /*PRG# 3467*/ hb.DESCRICAO \"Descrição\", hb.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
    "  FROM ZUMAR_FIN.HISTORICO_BANCARIO hb, ZUMAR_FIN.ESPECIE_MOVIMENTO esp\n"
    " WHERE esp.CODIGO_ESPECIE_MOVIMENTO = hb.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND hb.DESCRICAO LIKE :WordSearch\n"
    "   AND esp.tipo = :TIPO";

void SaiHistorico(TF_Banco_Detalhe_Extrato_Bancario& f, const Historico& h) {
  TQuery& regra = *f.MainTable;
  TField& codigo = regra.FieldByName(h.campo);
  TField& descricao = regra.FieldByName(h.descricao);
  if (codigo.IsNull() || codigo.AsString().empty()) {
    descricao.Clear();
    return;
  }
  const Variant nome = BuscaCampo("ZUMAR_FIN.HISTORICO_BANCARIO", "DESCRICAO",
                                  "CODIGO_HISTORICO_BANCARIO", "", codigo.Value());
  if (nome.IsNullOrEmpty()) {
    MessageDlg("Histórico Bancário Inexistente.", mtInformation, mbOK);
    Abort();
  }
  TQuery tipo(kDataBase);
  tipo.SQL.SetText(kSqlTipoHistorico);
  tipo.ParamByName("CODIGO_HISTORICO_BANCARIO").SetAsFloat(codigo.AsFloat());
  tipo.ParamByName("TIPO").SetAsString(h.tipo);
  tipo.Open();
  if (tipo.IsEmpty()) {
    MessageDlg(h.mensagemTipo, mtInformation, mbOK);
    Abort();
  }
  descricao.SetValue(nome);
}

void PesquisaHistorico(TF_Banco_Detalhe_Extrato_Bancario& f, const Historico& h) {
  TDBEdit* edit = f.*h.edit;
  if (edit->CanFocus() && f.ActiveControl() != edit) edit->SetFocus();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaHistorico);
  F_PesquisaGlobal->WordSearch = true;
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->Valores = {{"TIPO", Variant(h.tipo)}};
  const Variant escolha = F_PesquisaGlobal->Open();
  if (escolha.IsNullOrEmpty()) return;
  if (f.MainTable->State() == dsBrowse) f.MainTable->Edit();
  f.MainTable->FieldByName(h.campo).SetValue(escolha);
  SaiHistorico(f, h);
}

}  // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
  SetName("F_Banco_Detalhe_Extrato_Bancario");
  SetCaption("Banco Extrato Bancário");
  SetBounds(0, 0, 520, 300);
  Legenda(this, this, "Label1", "Descrição", 8, 44);
  DBEdit1 = bancos::Edit(this, this, "DBEdit1", "HISTORICO_CORRESPONDENTE", 8, 58, 400, 0);
  DBEdit1->SetCharCase(ecUpperCase);
  Legenda(this, this, "Label2", "Histórico Bancário Crédito", 8, 88);
  DBEdit2 = bancos::Edit(this, this, "DBEdit2", "CODIGO_HISTORICO_BANCARIO", 8, 102, 70, 1);
  b_banco = Cria<TSpeedButton>(this, this, "b_banco", 82, 102, 23, 22);
  b_banco->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  DBEditDescCre = bancos::Edit(this, this, "DBEditDescCre", "DESC_HIST_CRE", 110, 102, 300, 10);
  Legenda(this, this, "Label3", "Histórico Bancário Débito", 8, 132);
  DBEdit3 = bancos::Edit(this, this, "DBEdit3", "CODIGO_HISTORICO_BANCARIO_DEB", 8, 146, 70, 2);
  b_bancoDeb = Cria<TSpeedButton>(this, this, "b_bancoDeb", 82, 146, 23, 22);
  b_bancoDeb->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  DBEditDescDeb = bancos::Edit(this, this, "DBEditDescDeb", "DESC_HIST_DEB", 110, 146, 300, 11);
  for (TDBEdit* d : {DBEditDescCre, DBEditDescDeb}) {
    d->SetReadOnly(true);
    d->SetTabStop(false);
    d->SetColor(clMenu);
  }
  DBCheckBox1 = Cria<TDBCheckBox>(this, this, "DBCheckBox1", 8, 180, 140, 17);
  DBCheckBox1->SetCaption("Atualiza Extrato");
  DBCheckBox1->SetDataField("ATUALIZA_EXTRATO");
  DBCheckBox1->ValueChecked = "1";
  DBCheckBox1->ValueUnchecked = "0";
  DBCheckBox1->SetTabOrder(3);
  rdgFormaBuscaHist = Cria<TDBRadioGroup>(this, this, "rdgFormaBuscaHist", 160, 176, 250, 60);
  rdgFormaBuscaHist->SetCaption("Forma Busca");
  rdgFormaBuscaHist->Items().Add("Texto Exato");
  rdgFormaBuscaHist->Items().Add("Texto Iniciado Por");
  rdgFormaBuscaHist->Values().Add("0");
  rdgFormaBuscaHist->Values().Add("1");
  rdgFormaBuscaHist->SetDataField("FORMA_BUSCA_HIST_BANCARIO");
  rdgFormaBuscaHist->SetTabOrder(4);
  FirstTabField = DBEdit1;

  OnShow = [this](TObject* s) { FormShow(s); };
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  b_banco->OnClick = [this](TObject* s) { b_bancoClick(s); };
  b_bancoDeb->OnClick = [this](TObject* s) { b_bancoDebClick(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  // F3 in a history code searches it.
  for (auto [edit, botao] : {std::pair{DBEdit2, b_banco}, std::pair{DBEdit3, b_bancoDeb}})
    edit->OnKeyDown = [botao = botao](TObject*, TKey& k, TShiftState) {
      if (k == VK_F3) botao->Click();
    };
}

void TF_Banco_Detalhe_Extrato_Bancario::LigaRegras(TDataSource& regras) {
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEditDescCre, DBEdit3, DBEditDescDeb})
    e->SetDataSource(&regras);
  DBCheckBox1->SetDataSource(&regras);
  rdgFormaBuscaHist->SetDataSource(&regras);
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(TObject*) {
  PesquisaHistorico(*this, kCredito);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(TObject*) {
  PesquisaHistorico(*this, kDebito);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(TObject*) {
  SaiHistorico(*this, kCredito);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(TObject*) {
  SaiHistorico(*this, kDebito);
}

}  // namespace zumar
