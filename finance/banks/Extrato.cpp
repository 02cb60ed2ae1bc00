// The statement reconciliation tab of the bank record: the bank's rules and
// the buttons that add, change and delete one through the rule dialog.
#include <string>

#include "finance/banks/Componentes.h"
#include "finance/banks/Dados.h"
#include "finance/banks/U_Banco.h"
#include "finance/banks/U_Banco_Detalhe.h"
#include "finance/banks/U_Banco_Detalhe_Extrato_Bancario.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

using bancos::Cria;

namespace {

constexpr const char* kSqlRegras =
    "SELECT /*PRG# 3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO,\n"
    "       H.HISTORICO_CORRESPONDENTE, H.CODIGO_HISTORICO_BANCARIO,\n"
    "       H.CODIGO_HISTORICO_BANCARIO_DEB, H.ATUALIZA_EXTRATO, H.FORMA_BUSCA_HIST_BANCARIO,\n"
    "       C.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB\n"
    "  FROM ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO H, ZUMAR_FIN.HISTORICO_BANCARIO C,\n"
    "       ZUMAR_FIN.HISTORICO_BANCARIO D\n"
    " WHERE C.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO\n"
    "   AND D.CODIGO_HISTORICO_BANCARIO(+) = H.CODIGO_HISTORICO_BANCARIO_DEB\n"
    "   AND H.CODIGO_BANCO = :CODIGO_BANCO";

constexpr const char* kColunasRegra[] = {
    "ID_HISTOR_CONCILIACAO_EXTRATO", "CODIGO_BANCO",
    "HISTORICO_CORRESPONDENTE",      "CODIGO_HISTORICO_BANCARIO",
    "CODIGO_HISTORICO_BANCARIO_DEB", "ATUALIZA_EXTRATO",
    "FORMA_BUSCA_HIST_BANCARIO"};

struct Coluna {
  const char* caption;
  const char* campo;
};
constexpr Coluna kColunas[] = {{"Descrição Extrato", "HISTORICO_CORRESPONDENTE"},
                               {"Histórico Crédito", "CODIGO_HISTORICO_BANCARIO"},
                               {"Descrição", "DESC_HIST_CRE"},
                               {"Histórico Débito", "CODIGO_HISTORICO_BANCARIO_DEB"},
                               {"Descrição", "DESC_HIST_DEB"}};

}  // namespace

void TF_Banco_Detalhe::CriaExtrato() {
  TabExtrato = Cria<TTabSheet>(this, nullptr, "TabExtrato");
  TabExtrato->SetPageControl(PageControl1);
  TabExtrato->SetCaption("Extrato Bancário");

  Q_HistConcBanco = &dados_->regras;
  Q_HistConcBanco->Name = "Q_HistConcBanco";
  Q_HistConcBanco->SQL.SetText(kSqlRegras);
  Q_HistConcBanco->ParamByName("CODIGO_BANCO").DataType = ftFloat;
  std::string colunas, valores, sets;
  for (const char* c : kColunasRegra) {
    if (!colunas.empty()) {
      colunas += ", ";
      valores += ", ";
      sets += ", ";
    }
    colunas += c;
    valores += std::string(":") + c;
    sets += std::string(c) + " = :" + c;
  }
  Upd_HistConcBanco = &dados_->atualizaRegras;
  Upd_HistConcBanco->ModifySQL.SetText(
      "UPDATE /*PRG# 3467*/ ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO\n   SET " + sets +
      "\n WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Upd_HistConcBanco->InsertSQL.SetText(
      "INSERT /*PRG# 3467*/ INTO ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO (" + colunas +
      ")\nVALUES (" + valores + ")");
  Upd_HistConcBanco->DeleteSQL.SetText(
      "DELETE /*PRG# 3467*/ FROM ZUMAR_FIN.HISTORICO_CONCILIACAO_EXTRATO\n"
      " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Q_HistConcBanco->CachedUpdates = true;
  Q_HistConcBanco->UpdateObject = Upd_HistConcBanco;
  DS_HistConcBanco = &dados_->dsRegras;

  DBGrid3 = Cria<TDBGrid>(this, TabExtrato, "DBGrid3", 8, 8, 480, 280);
  DBGrid3->SetReadOnly(true);
  DBGrid3->SetDataSource(DS_HistConcBanco);
  for (const Coluna& c : kColunas) DBGrid3->AddColumn(c.campo)->Title.Caption = c.caption;

  static constexpr BotaoAba kBotoes[] = {
      {&TF_Banco_Detalhe::b_adiciona, "b_adiciona", "&Adiciona",
       &TF_Banco_Detalhe::b_adicionaClick},
      {&TF_Banco_Detalhe::b_modifica, "b_modifica", "&Modifica",
       &TF_Banco_Detalhe::b_modificaClick},
      {&TF_Banco_Detalhe::b_exclui, "b_exclui", "&Exclui", &TF_Banco_Detalhe::b_excluiClick},
  };
  CriaColunaBotoes(TabExtrato, kBotoes);
  PopupMenu4 = Create<TPopupMenu>(this);
  PopupMenu4->SetName("PopupMenu4");
  MenuItem1 = CriaItem(this, PopupMenu4, "MenuItem1", "Adiciona", "Insert");
  MenuItem2 = CriaItem(this, PopupMenu4, "MenuItem2", "Modifica", "Alt+Enter");
  MenuItem3 = CriaItem(this, PopupMenu4, "MenuItem3", "Exclui", "Ctrl+Del");
  DBGrid3->SetPopupMenu(PopupMenu4);
  MenuItem1->OnClick = [this](TObject* s) { MenuItem1Click(s); };
  MenuItem2->OnClick = [this](TObject* s) { MenuItem2Click(s); };
  MenuItem3->OnClick = [this](TObject* s) { MenuItem3Click(s); };
  DBGrid3->OnDblClick = [this](TObject*) { b_modifica->Click(); };
  DBGrid3->OnTitleClick = [this](TColumn* c) { CliqueTituloGrid(*DBGrid3, c); };
  Q_HistConcBanco->AfterInsert = [this](TDataSet& d) { Q_HistConcBancoAfterInsert(d); };
  Q_HistConcBanco->BeforePost = [this](TDataSet& d) { Q_HistConcBancoBeforePost(d); };
}

void TF_Banco_Detalhe::b_adicionaClick(TObject*) {
  GravaBancoAntes();
  F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(*Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick(TObject*) {
  GravaBancoAntes();
  if (Q_HistConcBanco->Active() && !Q_HistConcBanco->IsEmpty())
    F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(*Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick(TObject*) {
  GravaBancoAntes();
  if (Q_HistConcBanco->Active() && !Q_HistConcBanco->IsEmpty())
    F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(*Q_HistConcBanco);
}

void TF_Banco_Detalhe::MenuItem1Click(TObject*) {
  b_adiciona->Click();
}
void TF_Banco_Detalhe::MenuItem2Click(TObject*) {
  b_modifica->Click();
}
void TF_Banco_Detalhe::MenuItem3Click(TObject*) {
  b_exclui->Click();
}

void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
      .SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
  DataSet.FieldByName("CODIGO_BANCO")
      .SetValue(lista_->Q_Banco->FieldByName("CODIGO_BANCO").Value());
  DataSet.FieldByName("ATUALIZA_EXTRATO").SetAsInteger(1);
  DataSet.FieldByName("FORMA_BUSCA_HIST_BANCARIO").SetAsInteger(0);
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TDataSet& DataSet) {
  if (Trim(DataSet.FieldByName("HISTORICO_CORRESPONDENTE").AsString()).empty()) {
    MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, mbOK);
    Abort();
  }
}

void TF_Banco_Detalhe::CriaColunaBotoes(TWinControl* aba, std::span<const BotaoAba> botoes) {
  int top = 8;
  for (const BotaoAba& b : botoes) {
    TButton* botao = Cria<TButton>(this, aba, b.nome, 500, top, 90, 25);
    botao->SetCaption(b.caption);
    botao->OnClick = [this, clique = b.clique](TObject* s) { (this->*clique)(s); };
    this->*b.botao = botao;
    top += 30;
  }
}

}  // namespace zumar
