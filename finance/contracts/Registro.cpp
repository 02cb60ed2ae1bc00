// The contract record: a new row's defaults, the showing, the locks of an
// existing contract and the checks before it is saved.

#include <string>

#include "finance/contracts/Componentes.h"
#include "finance/contracts/U_ContratoCambioDetalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

using contratos::Foca;
using Detalhe = TF_ContratoCambioDetalhe;

namespace {

constexpr const char* kEmpresaTodas =
    "A Empresa precisa ser informada! Por favor escolha uma empresa diferente de (00) Todas.";

struct Operacao {
  const char* codigo;
  const char* descricao;
};
constexpr Operacao kOperacoes[] = {{"P", "Pronto"}, {"C", "ACC"}, {"E", "ACE"}};

// What a save needs on the "Liberação Crédito" tab, in the order it is checked.
struct Exigido {
  const char* campo;
  TWinControl* (*controle)(const Detalhe&);
  const char* mensagem;
  bool soComControleHabilitado;  // the account is asked only of a new contract
};
constexpr Exigido kExigidos[] = {
    {"CONTA_CORRENTE", [](const Detalhe& d) -> TWinControl* { return d.DBEditCONTA_CORRENTE; },
     "A conta corrente precisa ser informada!", true},
    {"CODIGO_CONTA_CONTABIL",
     [](const Detalhe& d) -> TWinControl* { return d.DBEditCODIGO_CONTA_CONTABIL; },
     "A conta contábil precisa ser informada!", false},
    {"CODIGO_HISTORICO", [](const Detalhe& d) -> TWinControl* { return d.DBEditCODIGO_HISTORICO; },
     "O histórico precisa ser informado!", false},
    {"DATA_CREDITO", [](const Detalhe& d) -> TWinControl* { return d.cxDBDateEdit1; },
     "A data do movimento bancário precisa ser informada!", false},
};

constexpr const char* kSqlObjetoCustoPermitido =
    "SELECT /*PRG# 7488*/ O.CODIGO_OBJETO_CUSTO\n"
    "  FROM ZUMAR_GER.OBJETO_CUSTO O, zumar_fis.conta_contabil_objeto_custo C\n"
    " WHERE O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
    "   AND O.ATIVO = 1\n"
    "   AND C.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil\n"
    "   AND C.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo";

// The controls an existing contract may no longer change, with their search buttons.
struct Travado {
  TWinControl* (*controle)(const Detalhe&);
  TControl* (*botao)(const Detalhe&);
};
constexpr Travado kTravados[] = {
    {[](const Detalhe& d) -> TWinControl* { return d.cxDBRadioGroupOPERACAO; }, nullptr},
    {[](const Detalhe& d) -> TWinControl* { return d.DBEditCODIGO_BANCO; },
     [](const Detalhe& d) -> TControl* { return d.SpeedButton1; }},
    {[](const Detalhe& d) -> TWinControl* { return d.NumEditProdutoFinanceiro; },
     [](const Detalhe& d) -> TControl* { return d.BtnBuscaProdutoFinanceiro; }},
    {[](const Detalhe& d) -> TWinControl* { return d.DBEditMOEDA; },
     [](const Detalhe& d) -> TControl* { return d.SpeedButton2; }},
    {[](const Detalhe& d) -> TWinControl* { return d.DBEditVALOR_CAMBIO; }, nullptr},
    {[](const Detalhe& d) -> TWinControl* { return d.DBEditCONTA_CORRENTE; },
     [](const Detalhe& d) -> TControl* { return d.SpeedButton3; }},
    {[](const Detalhe& d) -> TWinControl* { return d.cxDBDateEdit1; }, nullptr},
};

// The contract's amounts, none of which can be below zero.
struct NaoNegativo {
  const char* campo;
  const char* rotulo;
  TWinControl* (*controle)(const Detalhe&);
  TTabSheet* Detalhe::*aba;
};
constexpr NaoNegativo kNaoNegativos[] = {
    {"VALOR_TOTAL", "Valor Contrato",
     [](const Detalhe& d) -> TWinControl* { return d.DBEditVALOR_TOTAL; }, &Detalhe::TabGeral},
    {"VALOR_CAMBIO", "Cotação",
     [](const Detalhe& d) -> TWinControl* { return d.DBEditVALOR_CAMBIO; }, &Detalhe::TabGeral},
    {"VALOR_DESAGIO", "Valor Deságio na Operação",
     [](const Detalhe& d) -> TWinControl* { return d.edtValorDesagioMovimentoBancario; },
     &Detalhe::TabMovimento},
};

void Pinta(TWinControl* controle, TColor cor) {
  if (auto* cx = dynamic_cast<TcxCustomEdit*>(controle))
    cx->Style.Color = cor;
  else
    controle->SetColor(cor);
}

}  // namespace

void Detalhe::PreparaNovoContrato() {
  Campo("ID_CONTRATO_CAMBIO").SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_CONTRATO_CAMBIO"));
  Campo("OPERACAO").SetAsString("P");
  const TDataSet* empresas = empresa_ != nullptr ? empresa_->DataSet() : nullptr;
  const double empresa = empresas != nullptr && empresas->Active() && !empresas->IsEmpty()
                             ? empresas->FieldByName("CODIGO_EMPRESA").AsFloat()
                             : 0.0;
  if (empresa <= 0) {
    MessageDlg(kEmpresaTodas, mtInformation, mbOK);
    // The list goes back to what it was: no empty row left behind.
    MainTable->Cancel();
    Abort();
  }
  Campo("CODIGO_EMPRESA").SetAsFloat(empresa);
}

void Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  DefineArquivoJuros();
  AbreValoresAplicados();
  atribuirCifraMoeda();
  atribuirCifraMovimentoBancario();
  ReabreDesagio();
  PageControl1->SetActivePage(TabGeral);
  const Variant plano = GetConfiguracao("plano_contas_unificado");
  plano_contas_unificado = plano.IsNullOrEmpty() ? 0 : plano.AsInteger();
  LabelContaContabil->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  if (MainTable != nullptr && MainTable->State() == dsEdit && plano_contas_unificado == 1)
    verifica_conta_contabil(Campo("CONTA").AsString());
  cxDBRadioGroupOPERACAOClick(cxDBRadioGroupOPERACAO);
  TravaCamposDoContrato(MainTable != nullptr && MainTable->State() == dsEdit);
  DBEditVALOR_TOTAL_CONVERSAO->SetEnabled(false);
  DBEditVALOR_TOTAL_CONVERSAO->SetColor(clMenu);
}

void Detalhe::TravaCamposDoContrato(bool trava) {
  for (const Travado& t : kTravados) {
    TWinControl* controle = t.controle(*this);
    controle->SetEnabled(!trava);
    Pinta(controle, trava ? clMenu : clWindow);
    if (t.botao != nullptr) t.botao(*this)->SetEnabled(!trava);
  }
}

void Detalhe::cxDBRadioGroupOPERACAOClick(TObject*) {
  TabMovimentoFechado->SetTabVisible(false);
  TabMovimento->SetTabVisible(true);
  alimentaInformacoesProduto();
}

void Detalhe::cxDBDateEditDATA_CONTRATOExit(TObject*) {
  alimentaInformacoesProduto();
}

void Detalhe::PageControl1Change(TObject*) {
  struct Aba {
    TTabSheet* Detalhe::*aba;
    void (Detalhe::*aoMostrar)();
  };
  static constexpr Aba kAbas[] = {
      {&Detalhe::TabMovimento, &Detalhe::atualizaValoresMovimentoBancario},
      {&Detalhe::TabMovimentoFechado, &Detalhe::AbreMovimentoContrato},
      {&Detalhe::TabDespesasFinanceiras, &Detalhe::AbreMovimentoContrato},
      {&Detalhe::TabValoresAplicados, &Detalhe::AbreValoresAplicados},
      {&Detalhe::tabOrdensPagamento, &Detalhe::AbreOrdensPagamento},
      {&Detalhe::tabDesagio, &Detalhe::CalculaDesagio},
      {&Detalhe::TabTitulosPagarDesagio, &Detalhe::AbreTitulosPagarDesagio},
  };
  for (const Aba& a : kAbas)
    if (PageControl1->ActivePage() == this->*a.aba) (this->*a.aoMostrar)();
}

void Detalhe::RecusaNaLiberacao(const std::string& mensagem, TWinControl* controle) {
  MessageDlg(mensagem, mtInformation, mbOK);
  PageControl1->SetActivePage(TabMovimento);
  Foca(controle);
  Abort();
}

void Detalhe::ConfereGravacao() {
  const std::string operacao = Campo("OPERACAO").AsString();
  for (const Operacao& o : kOperacoes)
    if (operacao == o.codigo) Campo("DESCRICAO_OPERACAO").SetAsString(o.descricao);
  // A negative amount would be stored and summed as if it were sound.
  for (const NaoNegativo& n : kNaoNegativos) {
    const TField& campo = Campo(n.campo);
    if (campo.IsNull() || campo.AsFloat() >= 0) continue;
    MessageDlg(std::string("O campo \"") + n.rotulo + "\" não pode ser negativo!", mtInformation,
               mbOK);
    PageControl1->SetActivePage(this->*n.aba);
    Foca(n.controle(*this));
    Abort();
  }
  for (const Exigido& e : kExigidos) {
    TWinControl* controle = e.controle(*this);
    if (e.soComControleHabilitado && !controle->Enabled()) continue;
    if (Campo(e.campo).IsNull()) RecusaNaLiberacao(e.mensagem, controle);
  }
  if (plano_contas_unificado != 1) return;
  verifica_conta_contabil(Campo("CONTA").AsString());
  const int permitidos = Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  if (permitidos >= 1) {
    TQuery permitido(kDataBase);
    permitido.SQL.SetText(kSqlObjetoCustoPermitido);
    permitido.ParamByName("codigo_conta_contabil").SetValue(Campo("CODIGO_CONTA_CONTABIL").Value());
    permitido.ParamByName("codigo_objeto_custo").SetValue(Campo("CODIGO_OBJETO_CUSTO").Value());
    permitido.Open();
    if (permitido.IsEmpty() && permitidos > 1) {
      MessageDlg(
          "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ",
          mtError, mbOK);
      Abort();
    }
  }
  if (Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 0 &&
      !Campo("CODIGO_OBJETO_CUSTO").IsNull())
    Campo("CODIGO_OBJETO_CUSTO").Clear();
}

void Detalhe::verifica_conta_contabil(const std::string& conta) {
  Q_ContaContabil->Close();
  Q_ContaContabil->ParamByName("codigo_empenho").SetAsString(conta);
  Q_ContaContabil->ParamByName("codigo_empresa").SetValue(Campo("CODIGO_EMPRESA").Value());
  Q_ContaContabil->Open();
  if (MainTable->State() == dsBrowse) MainTable->Edit();
  const int centro = Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger();
  const int objetos = Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger();
  bool escolhe = false;
  if (centro == 1 && objetos == 1) {
    Campo("CODIGO_OBJETO_CUSTO")
        .SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO").Value());
    Campo("DESC_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName("DESCRICAO").Value());
  } else if (centro != 0) {
    escolhe = true;
  } else {
    Campo("CODIGO_OBJETO_CUSTO").Clear();
    Campo("DESC_OBJETO_CUSTO").Clear();
  }
  b_objeto_custo->SetEnabled(escolhe);
  DBEditCODIGO_OBJETO_CUSTO->SetReadOnly(!escolhe);
}

}  // namespace zumar
