#include "finance/contracts/U_ContratoCambioDetalheMovimento.h"

#include <string>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/ContaDespesa.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

using contratos::Cria;
using contratos::Foca;
using contratos::Legenda;
using Dialogo = TF_ContratoCambioDetalheMovimento;

namespace {

constexpr int kContendo = 3;

// The key is the last column: the same number may exist at two banks.
constexpr const char* kSqlPesquisaConta =
    "SELECT /*PRG #8384*/ c.numero_conta \"Número Conta\", c.nome \"Nome\", a.nome \"Agência\",\n"
    "       c.sequencial_conta_corrente \"Chave\"\n"
    "  FROM zumar_fin.conta_corrente c, zumar_fin.agencia a\n"
    " WHERE a.sequencial_agencia = c.sequencial_agencia\n"
    "   AND c.ativa = 'S'\n"
    "   AND c.codigo_empresa = :codigo_empresa";
constexpr int kColunaChaveConta = 4;

constexpr const char* kSqlPesquisaHistorico =
    "SELECT /*PRG #8384*/ h.descricao \"Descrição\", h.codigo_historico_bancario \"Código\"\n"
    "  FROM zumar_fin.historico_bancario h";
constexpr const char* kSqlHistoricoDebito =
    "\n WHERE EXISTS (SELECT 1 FROM zumar_fin.especie_movimento e\n"
    "                 WHERE e.codigo_especie_movimento = h.codigo_especie_movimento\n"
    "                   AND e.tipo = 'D')";

constexpr const char* kSqlPesquisaEmpenho =
    "SELECT /*PRG #8384*/ /*PRG# 3719*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
    "  FROM ZUMAR_GER.EMPENHO E\n"
    " WHERE E.ATIVO = 1\n"
    "   AND E.TIPO_EMPENHO_FINANCEIRO = 1";
constexpr const char* kSqlEmpenhoContaFolha =
    "\n   AND TO_CHAR(E.CODIGO_EMPENHO) IN (\n"
    "       SELECT CC.CONTA FROM ZUMAR_FIS.CONTA_CONTABIL CC\n"
    "        WHERE ZUMAR_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    "          AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "               OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZUMAR_FIS.FILIAL F\n"
    "                                         WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)))";

constexpr const char* kSqlHistoricoEspecie =
    "SELECT /*PRG #8384*/ H.DESCRICAO, E.TIPO\n"
    "  FROM ZUMAR_FIN.HISTORICO_BANCARIO H, ZUMAR_FIN.ESPECIE_MOVIMENTO E\n"
    " WHERE E.CODIGO_ESPECIE_MOVIMENTO(+) = H.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND H.CODIGO_HISTORICO_BANCARIO = :codigo_historico";

void Editavel(TWinControl* controle, bool editavel) {
  if (auto* cx = dynamic_cast<TcxCustomEdit*>(controle)) {
    cx->SetEnabled(editavel);
    cx->Style.Color = editavel ? clWindow : clMenu;
  } else if (auto* edit = dynamic_cast<TDBEdit*>(controle)) {
    edit->SetReadOnly(!editavel);
    edit->SetColor(editavel ? clWindow : clMenu);
  }
}

}  // namespace

Dialogo::TF_ContratoCambioDetalheMovimento(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_ContratoCambioDetalheMovimento");
  SetCaption("Contrato Câmbio - Detalhes Despesa Financeira");
  SetBounds(0, 0, 520, 260);
  auto linha = [this](const char* nomeLabel, const char* texto, int top) {
    return Legenda(this, this, nomeLabel, texto, 8, top);
  };
  LabelConta = linha("LabelConta", "Conta Corrente", 44);
  DBEdit1 = Cria<TDBEdit>(this, this, "DBEdit1", 8, 60, 100, 21);
  DBEdit1->SetDataField("NUMERO_CONTA");
  b_PesquisaConta = Cria<TSpeedButton>(this, this, "b_PesquisaConta", 110, 60, 21, 21);
  DBTextNOME_CONTA_CORRENTE =
      Cria<TDBText>(this, this, "DBTextNOME_CONTA_CORRENTE", 136, 64, 370, 17);
  DBTextNOME_CONTA_CORRENTE->SetDataField("NOME_CONTA_CORRENTE");
  LabelHistorico = linha("LabelHistorico", "Histórico", 86);
  DBEdit2 = Cria<TDBEdit>(this, this, "DBEdit2", 8, 102, 100, 21);
  DBEdit2->SetDataField("CODIGO_HISTORICO");
  b_PesquisaHistorico = Cria<TSpeedButton>(this, this, "b_PesquisaHistorico", 110, 102, 21, 21);
  DBTextDESCRICAO_HISTORICO =
      Cria<TDBText>(this, this, "DBTextDESCRICAO_HISTORICO", 136, 106, 370, 17);
  DBTextDESCRICAO_HISTORICO->SetDataField("DESCRICAO_HISTORICO");
  lbEmpenho = linha("lbEmpenho", "Empenho", 128);
  DBEdit3 = Cria<TDBEdit>(this, this, "DBEdit3", 8, 144, 100, 21);
  DBEdit3->SetDataField("CODIGO_EMPENHO");
  b_PesquisaEmpenho = Cria<TSpeedButton>(this, this, "b_PesquisaEmpenho", 110, 144, 21, 21);
  DBTextDESCRICAO_EMPENHO = Cria<TDBText>(this, this, "DBTextDESCRICAO_EMPENHO", 136, 148, 370, 17);
  DBTextDESCRICAO_EMPENHO->SetDataField("DESCRICAO_EMPENHO");
  LabelData = linha("LabelData", "Data", 170);
  cxDBDateEdit1 = Cria<TcxDBDateEdit>(this, this, "cxDBDateEdit1", 8, 186, 100, 21);
  cxDBDateEdit1->Properties.ShowTime = false;
  cxDBDateEdit1->DataBinding.SetDataField("DATA");
  LabelValor = Legenda(this, this, "LabelValor", "Valor", 120, 170);
  DBEdit5 = Cria<TDBEdit>(this, this, "DBEdit5", 120, 186, 120, 21);
  DBEdit5->SetDataField("VALOR");
  int ordem = 0;
  for (TWinControl* c :
       std::initializer_list<TWinControl*>{DBEdit1, DBEdit2, DBEdit3, cxDBDateEdit1, DBEdit5})
    c->SetTabOrder(ordem++);
  SetActiveControl(DBEdit1);

  OnShow = [this](TObject* s) { FormShow(s); };
  b_PesquisaConta->OnClick = [this](TObject* s) { b_PesquisaContaClick(s); };
  b_PesquisaHistorico->OnClick = [this](TObject* s) { b_PesquisaHistoricoClick(s); };
  b_PesquisaEmpenho->OnClick = [this](TObject* s) { b_PesquisaEmpenhoClick(s); };
  SetButtonIcons(*this, {{"b_PesquisaConta", "edit-find"},
                         {"b_PesquisaHistorico", "edit-find"},
                         {"b_PesquisaEmpenho", "edit-find"}});
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3})
    e->OnKeyDown = [this](TObject* s, TKey& k, TShiftState sh) { EditKeyDown(s, k, sh); };
}

void Dialogo::LigaMovimento(TDataSource& movimento) {
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit5}) e->SetDataSource(&movimento);
  for (TDBText* t : {DBTextNOME_CONTA_CORRENTE, DBTextDESCRICAO_HISTORICO, DBTextDESCRICAO_EMPENHO})
    t->SetDataSource(&movimento);
  cxDBDateEdit1->DataBinding.SetDataSource(&movimento);
}

TF_ContratoCambioDetalhe& Dialogo::Contrato() const {
  auto* detalhe = dynamic_cast<TF_ContratoCambioDetalhe*>(Owner());
  if (detalhe == nullptr) throw Exception("Detalhe de movimento sem contrato");
  return *detalhe;
}

TField& Dialogo::Campo(const char* nome) const {
  return MainTable->FieldByName(nome);
}

void Dialogo::Escreve(const char* nome, const Variant& valor) {
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  MainTable->FieldByName(nome).SetValue(valor);
}

void Dialogo::AtualizaLabelValor() {
  const std::string cifra =
      MainTable != nullptr && MainTable->Active() ? Campo("CIFRA_MOEDA_CONTA").AsString() : "";
  LabelValor->SetCaption(Trim(cifra).empty() ? "Valor" : "Valor (" + cifra + ")");
}

void Dialogo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  lbEmpenho->SetCaption(Contrato().plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  AtualizaLabelValor();
  // An existing movement keeps its account and date.
  const bool inserindo = MainTable != nullptr && MainTable->State() == dsInsert;
  Editavel(DBEdit1, inserindo);
  b_PesquisaConta->SetEnabled(inserindo);
  Editavel(cxDBDateEdit1, inserindo);
}

void Dialogo::EditKeyDown(TObject* Sender, TKey& Key, TShiftState) {
  if (Key != VK_F3) return;
  const std::pair<TDBEdit*, TSpeedButton*> pares[] = {
      {DBEdit1, b_PesquisaConta}, {DBEdit2, b_PesquisaHistorico}, {DBEdit3, b_PesquisaEmpenho}};
  for (const auto& [edit, botao] : pares)
    if (edit == Sender && botao->Enabled()) botao->Click();
}

void Dialogo::b_PesquisaContaClick(TObject*) {
  Foca(DBEdit1);
  const Variant chave =
      F_PesquisaGlobal5->Open(kSqlPesquisaConta, kColunaChaveConta, 2, kContendo, pgWordSearch, "",
                              {{"codigo_empresa", Contrato().Campo("CODIGO_EMPRESA").Value()}});
  if (chave.IsNullOrEmpty()) return;
  const auto conta =
      contratos::LeContaDespesaPorChave(Contrato().Campo("CODIGO_EMPRESA").Value(), chave);
  if (!conta) return;
  Escreve("SEQUENCIAL_CONTA_CORRENTE", conta->sequencial);
  Escreve("NUMERO_CONTA", conta->numero);
  DBEdit1Exit(b_PesquisaConta);
}

void Dialogo::DBEdit1Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active()) return;
  if (MainTable->State() == dsBrowse) return;
  const contratos::ContaLida lida = contratos::LeContaDespesa(
      Contrato().Campo("CODIGO_EMPRESA").Value(), Campo("NUMERO_CONTA").Value(),
      Campo("SEQUENCIAL_CONTA_CORRENTE").Value());
  const contratos::ContaDespesa& c = lida.conta;
  Escreve("SEQUENCIAL_CONTA_CORRENTE", c.sequencial);
  Escreve("NOME_CONTA_CORRENTE", c.nome);
  Escreve("CIFRA_MOEDA_CONTA", c.cifra);
  AtualizaLabelValor();
  if (lida.resultado == contratos::ResultadoConta::Ambigua) {
    MessageDlg(contratos::kContaEmMaisDeUmBanco, mtWarning, mbOK);
    Foca(DBEdit1);
    Abort();
  }
}

void Dialogo::b_PesquisaHistoricoClick(TObject*) {
  Foca(DBEdit2);
  std::string sql = kSqlPesquisaHistorico;
  if (vDespesasFinanceiras) sql += kSqlHistoricoDebito;
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, kContendo, pgWordSearch, "");
  if (codigo.IsNullOrEmpty()) return;
  Escreve("CODIGO_HISTORICO", codigo);
  DBEdit2Exit(b_PesquisaHistorico);
}

void Dialogo::DBEdit2Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  if (Campo("CODIGO_HISTORICO").IsNull()) {
    Escreve("DESCRICAO_HISTORICO", Variant::Null());
    return;
  }
  TQuery historico(kDataBase);
  historico.SQL.SetText(kSqlHistoricoEspecie);
  historico.ParamByName("codigo_historico").SetValue(Campo("CODIGO_HISTORICO").Value());
  historico.Open();
  // An unknown history would make the stored movement vanish from the grid.
  if (historico.IsEmpty()) {
    Escreve("DESCRICAO_HISTORICO", Variant::Null());
    MessageDlg("Histórico Bancário inexistente!", mtInformation, mbOK);
    Foca(DBEdit2);
    Abort();
  }
  const std::string tipo = historico.FieldByName("TIPO").AsString();
  if (vDespesasFinanceiras && tipo != "D") {
    ShowMessage(tipo);
    MessageBox("Histórico bancário não permitido! Informe históricos com Espécie Débito.",
               "Atenção", MB_OK | MB_ICONWARNING);
    Escreve("CODIGO_HISTORICO", Variant::Null());
    Escreve("DESCRICAO_HISTORICO", Variant::Null());
    Foca(DBEdit2);
    Abort();
  }
  Escreve("DESCRICAO_HISTORICO", historico.FieldByName("DESCRICAO").Value());
}

void Dialogo::b_PesquisaEmpenhoClick(TObject*) {
  Foca(DBEdit3);
  std::string sql = kSqlPesquisaEmpenho;
  ValoresCondicao valores;
  if (Contrato().plano_contas_unificado != 0) {
    sql += kSqlEmpenhoContaFolha;
    valores.emplace_back("codigo_empresa", Contrato().Campo("CODIGO_EMPRESA").Value());
  }
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, kContendo, pgWordSearch, "", valores);
  if (codigo.IsNullOrEmpty()) return;
  Escreve("CODIGO_EMPENHO", codigo);
  DBEdit3Exit(b_PesquisaEmpenho);
}

void Dialogo::DBEdit3Exit(TObject*) {
  if (MainTable == nullptr || !MainTable->Active() || MainTable->State() == dsBrowse) return;
  Escreve("DESCRICAO_EMPENHO", BuscaCampo("ZUMAR_GER.Empenho", "Descricao", "Codigo_Empenho", "",
                                          Campo("CODIGO_EMPENHO").Value()));
}

}  // namespace zumar
