// Which controls of the payable detail may be used, decided anew at every
// showing from the record's mode, origin and approval state, the opener's
// flag, the configuration, the company's permission to change titles and the
// user's right to change the cost distribution. The rules run in this order
// and a later one overrides an earlier one.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;
using Controles = std::vector<TControl*>;

// Positions of the origin buttons (the academic origin shifts the last two).
constexpr int kAdiantamento = 2;
// Zero-based position in the radio group, the one SoOutrasDespesas leaves enabled.
constexpr int kOutrasDespesas = 3;
// Positions to switch off, which is 0 to 6 without kOutrasDespesas. The loop using this list
// checks each one against the number of items, since the group may hold fewer.
constexpr int kSoDespesas[] = {0, 1, 2, 4, 5, 6};

// USER is the database session's own user, so the right belongs to whoever is logged in to the
// database and not to the title.
constexpr std::string_view kAlterarDistribuicao =
    "SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM ZUMAR_RH.FUNCIONARIO\n"
    "WHERE USERNAME = USER";

constexpr std::string_view kIntegracao =
    "SELECT /*PRG #4044*/ numero_recno_dataflex, data_integracao FROM zumar_fin.titulo_pagar \n"
    " Where sequencial_titulo_pagar = :sequencial_titulo_pagar ";

// Both dates are truncated, so dias counts whole calendar days whatever the hour. A due date on
// the 10th read on the 8th gives 2, and a past date gives a negative number. The due date is bound
// from the record on screen, while the approval state and integration columns come from the stored
// row.
constexpr std::string_view kPrazoLocal =
    " Select /*PRG #4044*/ sequencial_titulo_pagar, (trunc(:data_vencimento_original) - "
    "trunc(sysdate)) dias, numero_recno_dataflex, data_integracao, situacao_aprovacao \n"
    "   From zumar_fin.titulo_pagar \n"
    " Where sequencial_titulo_pagar = :sequencial_titulo_pagar ";

// The user name is compared in upper case on both sides, so the case in which it was registered
// does not matter.
constexpr std::string_view kLocalCobranca =
    "SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social\n"
    "  FROM zumar_fin.parametro_local_cobranca p,\n"
    "       zumar_fis.empresa e\n"
    " WHERE p.codigo_empresa_local = e.codigo_empresa\n"
    "   AND p.codigo_empresa = :codigo_empresa\n"
    "   AND upper(p.usuario) = upper(USER)";

// Changes only the enabled state. Colour and read-only are set apart, so a rule that needs them
// must do so itself or leave the colour to Cores.
void Habilita(const Controles& controles, bool habilita) {
  for (TControl* c : controles) c->SetEnabled(habilita);
}

// The control groups the rules name.
Controles Empresa(Detalhe& d) {
  return {d.DBEdit20, d.b_Empresa};
}
Controles Local(Detalhe& d) {
  return {d.DBEdit13, d.B_Local};
}
Controles Especie(Detalhe& d) {
  return {d.DBEdit15, d.B_Especie};
}
Controles Fornecedor(Detalhe& d) {
  return {d.DBEdit2, d.b_Fornecedor};
}
Controles Moeda(Detalhe& d) {
  return {d.DBEdit4, d.b_indice};
}
// EdicaoPelaLista locks only the first of these two, so a control added here does not reach that
// rule.
Controles Desconto(Detalhe& d) {
  return {d.AdrockDBCalcEdit4, d.DBComboBox1};
}
Controles Encargos(Detalhe& d) {
  return {d.dbMultaPerc, d.dbMoraPerc, d.DBEdit12, d.DBEdit8, d.DBEdit9,
          d.DBEdit16,    d.DBEdit10,   d.DBEdit11, d.DBEdit14};
}
Controles BotoesCusto(Detalhe& d) {
  return {d.b_adiciona, d.b_modifica, d.b_exclui};
}
// The number, the due dates and the value: what a pending title may still change.
Controles Documento(Detalhe& d) {
  return {d.DBEdit1, d.DBDateEdit2, d.DBDateEdit3, d.DBEdit7};
}

// Works through read-only and leaves the enabled state alone. A memo disabled by another rule
// stays disabled even after this makes it writable.
void Memos(Detalhe& d, bool somenteLeitura) {
  d.edmObservacao->SetReadOnly(somenteLeitura);
  d.edmObservacaoPagEletronico->SetReadOnly(somenteLeitura);
}

// A null setting counts as not matching, so a missing value turns the dependent rule off. The
// comparison is exact, which suits whole-number flags such as 1.
bool Configuracao(std::string_view coluna, double valor) {
  const Variant v = GetConfiguracao(coluna);
  return !v.IsNull() && v.AsFloat() == valor;
}
bool MetodoC() {
  return GetConfiguracao("CALCULO_FATURAMENTO").AsString() == "METODO_C";
}

// The company can be changed unless the data are replicated.
void RegraEmpresa(Detalhe& d) {
  // Under replication the field is both disabled and read-only. Enabling it later is therefore not
  // enough to make it editable, which is why EmpresaNaInclusao resets both.
  const bool replicado = Configuracao("utiliza_replicacao_dados", 1);
  Habilita(Empresa(d), !replicado);
  d.DBEdit20->SetReadOnly(replicado);
}

std::string Origem(const Detalhe& d) {
  return d.MainTable->FieldByName("ORIGEM").AsString();
}
bool Inserindo(const Detalhe& d) {
  return d.MainTable->State() == dsInsert;
}
bool Editando(const Detalhe& d) {
  return d.MainTable->State() == dsEdit;
}
// The null test has to come first, because the list form may not exist when the detail is opened.
bool ListaVisivel() {
  return F_Titulo_Pagar != nullptr && F_Titulo_Pagar->Showing();
}

// The entry-note tab and the contract label belong to notes, contracts and advances.
void AbaNotaEntrada(Detalhe& d) {
  const std::string origem = Origem(d);
  const bool visivel = origem == "M" || origem == "T" || origem == "A";
  d.Label32->SetVisible(visivel);
  d.TabSheet6->SetTabVisible(visivel);
}

// Only "Outras Despesas" stays among the origins.
void SoOutrasDespesas(Detalhe& d) {
  for (int i : kSoDespesas)
    if (i < d.RG_Origem->Items().Count()) d.RG_Origem->Buttons(i).SetEnabled(false);
  // Set explicitly because an earlier rule may have left this button disabled.
  d.RG_Origem->Buttons(kOutrasDespesas).SetEnabled(true);
}

// The payroll button follows directly after this one, so the pair sits at 6 and 7 with the
// academic origin and at 5 and 6 without it.
int PosicaoConversao() {
  return Configuracao("utiliza_academico", 1) ? 6 : 5;
}

// Opens the fields of a new title but not the billing place, which later rules decide.
void Inclusao(Detalhe& d) {
  if (!Inserindo(d)) return;
  d.RG_Origem->SetEnabled(true);
  for (const Controles& g : {Empresa(d), Especie(d), Fornecedor(d), Moeda(d), Documento(d)})
    Habilita(g, true);
  AbaNotaEntrada(d);
}

// Applies to stored titles when payment approval is configured. States "A" and "V" count as
// released; any other text, the empty one included, takes the first branch, which opens the fields
// and returns before the distribution right is read. Must run before AtivaDesativaControle, which
// uses altera_distribuicao.
void Aprovacao(Detalhe& d) {
  if (Inserindo(d) || !Configuracao("APROVACAO_PAGAMENTO", 1)) return;
  const std::string situacao = d.MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
  const bool liberado = situacao == "A" || situacao == "V";
  if (!liberado) {
    d.RG_Origem->SetEnabled(true);
    for (const Controles& g : {Especie(d), Documento(d), Moeda(d), Fornecedor(d), Desconto(d)})
      Habilita(g, true);
    d.DBComboBox1->SetColor(clWindow);
    d.DBDateEdit4->SetEnabled(true);
    AbaNotaEntrada(d);
    RegraEmpresa(d);
    return;
  }
  // A released title is locked unless its origin is "P". The controls are listed one by one
  // instead of through Documento because DBEdit1 has to stay usable.
  if (Origem(d) != "P") {
    d.RG_Origem->SetEnabled(false);
    for (const Controles& g : {Local(d), Especie(d), Moeda(d), Fornecedor(d), Desconto(d)})
      Habilita(g, false);
    Habilita({d.DBDateEdit1, d.DBDateEdit2, d.DBDateEdit3, d.DBEdit7, d.DBDateEdit4}, false);
    d.DBComboBox1->SetColor(clMenu);
    d.DBEdit1->SetEnabled(true);
    d.TabSheet6->SetTabVisible(true);
    Memos(d, false);
  } else {
    d.RG_Origem->SetEnabled(true);
    for (const Controles& g : {Especie(d), Documento(d), Moeda(d)}) Habilita(g, true);
    d.TabSheet6->SetTabVisible(false);
  }
  RegraEmpresa(d);
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(kAlterarDistribuicao));
  q.Open();
  // With no employee row for the user, both the flag and the cost buttons keep the state they had.
  if (q.IsEmpty()) return;
  d.altera_distribuicao = q.Fields(0).AsFloat() != 0;
  Habilita(BotoesCusto(d), d.altera_distribuicao);
}

void Integracao(Detalhe& d) {
  const TDataSet& t = *d.MainTable;
  // Both marks are required: an integration date with a zero record number does not reopen the
  // origin.
  if (!t.FieldByName("DATA_INTEGRACAO").IsNull() &&
      t.FieldByName("NUMERO_RECNO_DATAFLEX").AsFloat() != 0)
    d.RG_Origem->SetEnabled(true);
}

double Chave(const Detalhe& d) {
  return d.MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
}

// Unlike Integracao, this reads the stored row and asks only for the record number, not the date.
// A title not yet stored finds no row and changes nothing.
void IntegracaoMetodoC(Detalhe& d) {
  if (!MetodoC()) return;
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(kIntegracao));
  q.ParamByName("sequencial_titulo_pagar").SetAsFloat(Chave(d));
  q.Open();
  if (q.IsEmpty() || q.FieldByName("numero_recno_dataflex").IsNull()) return;
  Habilita(Local(d), true);
  Habilita(Fornecedor(d), true);
  d.DBEdit2->SetColor(clWindow);
}

// Integrated titles get the billing place whatever the due date. For others being edited it needs
// more than one day left: due tomorrow gives dias = 1 and locks it, due in two days gives 2 and
// opens it. While inserting, a title without a stored row leaves the place as earlier rules set
// it.
void PrazoLocalMetodoC(Detalhe& d) {
  if (!(Inserindo(d) || Editando(d)) || !MetodoC()) return;
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(kPrazoLocal));
  q.ParamByName("data_vencimento_original")
      .SetValue(d.MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
  q.ParamByName("sequencial_titulo_pagar").SetAsFloat(Chave(d));
  q.Open();
  // A new title has no stored row: no days and empty texts.
  const bool integrado = !q.IsEmpty() && !q.FieldByName("numero_recno_dataflex").IsNull();
  const double dias = q.IsEmpty() ? 0 : q.FieldByName("dias").AsFloat();
  const std::string situacao = q.IsEmpty() ? "" : q.FieldByName("situacao_aprovacao").AsString();
  if (integrado)
    Habilita(Local(d), true);
  else if (Editando(d))
    Habilita(Local(d), dias > 1);
  // Comes last so that stored state "N" reopens the place even when the due date has just locked
  // it.
  if (Editando(d) && situacao == "N") Habilita(Local(d), true);
}

// A title that was paid in part cannot change its currency.
void MoedaComPagamentos(Detalhe& d) {
  // Can only take the permission away, never grant it, so it has to follow the rules that enable
  // the currency. A closed Q_Baixa counts as no payments.
  if (!d.DBEdit4->Enabled()) return;
  const bool pago = d.Q_Baixa->Active() && !d.Q_Baixa->IsEmpty();
  Habilita(Moeda(d), !pago);
  d.DBEdit4->SetColor(pago ? clBtnFace : clWindow);
}

// Lifts the replication lock that AtivaDesativaControle may have applied through RegraEmpresa, so
// a new title can still be given its company. It must therefore run after that method.
void EmpresaNaInclusao(Detalhe& d) {
  if (!Inserindo(d)) return;
  d.DBEdit20->SetEnabled(true);
  d.DBEdit20->SetReadOnly(false);
  d.b_Empresa->SetEnabled(true);
}

void OrigensConversaoFolha(Detalhe& d) {
  const int conversao = PosicaoConversao();
  // A title of origin "O" has the whole group locked, so its origin cannot be changed; for the
  // others only the conversion choice is withheld.
  if (Origem(d) != "O")
    d.RG_Origem->Buttons(conversao).SetEnabled(false);
  else
    d.RG_Origem->SetEnabled(false);
  if (Inserindo(d) || Editando(d)) d.RG_Origem->Buttons(conversao + 1).SetEnabled(false);
}

// A payroll title comes ready from the payroll.
void FolhaPagamento(Detalhe& d) {
  if (Origem(d) != "L") return;
  Habilita({d.DBEdit1,     d.DBEdit2,     d.DBEdit13,      d.DBEdit15,        d.DBEdit18,
            d.DBEdit20,    d.DBEdit4,     d.DBEdit7,       d.dbEdtTaxaBoleto, d.dbdtDocumento,
            d.B_Local,     d.b_Empresa,   d.B_Especie,     d.b_Fornecedor,    d.B_Contrato,
            d.b_Matricula, d.b_indice,    d.b_Banco,       d.DBDateEdit1,     d.DBDateEdit2,
            d.DBDateEdit3, d.DBDateEdit4, d.edmObservacao, d.RG_Origem},
           false);
  Habilita(Encargos(d), false);
  Habilita(Desconto(d), false);
  // The electronic payment note is the one text made writable here, while edmObservacao is
  // disabled above.
  d.edmObservacaoPagEletronico->SetReadOnly(false);
}

void Adiantamento(Detalhe& d) {
  // Set for every title before the origin test, so the button's state does not depend on the
  // record shown.
  d.RG_Origem->Buttons(kAdiantamento).SetEnabled(d.AdiantamentoFornecedorDetalhe());
  if (Origem(d) != "A") return;
  d.RG_Origem->SetEnabled(false);
  Habilita(Fornecedor(d), false);
  d.b_parcela->SetEnabled(false);
}

// A title changed from the payable list keeps its identity.
void EdicaoPelaLista(Detalhe& d) {
  // Needs both the record in edit state and the list on screen. Some of these fields may be
  // reopened afterwards by habilita_origem_previsao.
  if (!Editando(d) || !ListaVisivel()) return;
  for (const Controles& g : {Empresa(d), Especie(d), Fornecedor(d), Moeda(d), Documento(d)})
    Habilita(g, false);
  Habilita({d.DBEdit11, d.RG_Origem, d.AdrockDBCalcEdit4, d.DBDateEdit4}, false);
}

// A title generated by an entry note's tax posting is looked at, with its
// modalities, cost lines, occurrences and observations still workable.
void TributacaoEntrada(Detalhe& d) {
  if (d.MainTable->FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) return;
  // The two containers are disabled first and the exceptions enabled afterwards; in the opposite
  // order the exceptions would be lost.
  HabilitaControles(*d.Panel1, false);
  HabilitaControles(*d.PageControl1, false);
  Habilita({d.b_modifica, d.SpeedButton2, d.SpeedButton3, d.edmObservacao,
            d.edmObservacaoPagEletronico, d.TabSheet5, d.b_add_ocorrencia, d.b_del_ocorrencia},
           true);
  // Existing cost lines can be modified through b_modifica, but none added or removed, and no
  // instalments generated.
  Habilita({d.b_adiciona, d.b_parcela, d.b_exclui}, false);
}

// A contract title is saved and closed, never followed by a new one.
void BarraContrato(Detalhe& d) {
  if (Origem(d) != "T") return;
  d.B_Novo->SetVisible(false);
  d.B_Novo->SetEnabled(false);
  // The remaining buttons move left to close the gap left by B_Novo: save at 0, exit at 76, the
  // separator at 152 and instalments at 160.
  d.B_Grava->SetLeft(0);
  d.B_Sair->SetLeft(76);
  d.ToolButton1->SetLeft(152);
  d.b_parcela->SetLeft(160);
  d.Novo1->SetVisible(false);
  d.Novo1->SetEnabled(false);
  // Clearing the shortcut keeps the keyboard from starting a new title once the menu item is
  // hidden.
  d.Novo1->SetShortCut(0);
}

void NotaEntrada(Detalhe& d) {
  if (Origem(d) != "M") return;
  Habilita(Empresa(d), false);
  Habilita(Fornecedor(d), false);
}

// Derives the colours from the final enabled state, overriding what earlier rules painted on these
// fields. DBEdit13 and DBComboBox1 are not in the list and keep the colour their own rules gave
// them.
void Cores(Detalhe& d) {
  for (TControl* c : Controles{d.DBEdit20, d.DBEdit15, d.DBEdit1, d.DBDateEdit1, d.DBDateEdit2,
                               d.DBDateEdit3, d.DBEdit7, d.DBEdit2, d.DBEdit4})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
}

}  // namespace

// Goes from broad to narrow. Aprovacao loads the distribution right that AtivaDesativaControle
// reads; that method then resets many controls at once, and the rules after it adjust currency,
// company and billing place. Moving one of those ahead of it would let the reset undo its result.
void Detalhe::EstadosIniciais() {
  Inclusao(*this);
  Aprovacao(*this);
  Integracao(*this);
  gerou_parcela = 0;
  AtivaDesativaControle();
  IntegracaoMetodoC(*this);
  PrazoLocalMetodoC(*this);
  MoedaComPagamentos(*this);
  EmpresaNaInclusao(*this);
  VerificaLocalCobranca();
}

// Rules that depend on where the title came from. The locks of EdicaoPelaLista and
// TributacaoEntrada come before habilita_origem_previsao because that one reopens fields for a
// forecast still open to change.
void Detalhe::EstadosOrigem() {
  OrigensConversaoFolha(*this);
  FolhaPagamento(*this);
  AtualizaFechamentoCambio();
  Adiantamento(*this);
  desabilita_origem_avulso();
  EdicaoPelaLista(*this);
  TributacaoEntrada(*this);
  habilita_origem_previsao();
}

// Cores has to follow the last change to the fields it paints. HabilitaDataEmissao comes after it
// because it sets both the state and the colour of the issue date.
void Detalhe::EstadosFinais() {
  BarraContrato(*this);
  NotaEntrada(*this);
  Cores(*this);
  HabilitaDataEmissao();
}

// With aprovacao set, nothing is touched and the earlier states stand. Otherwise AtivaOuDesativa
// chooses between opening the controls and locking them, and in the locked case the company's
// permission can still reopen part of them.
void Detalhe::AtivaDesativaControle() {
  if (aprovacao) return;
  if (AtivaOuDesativa) {
    RegraEmpresa(*this);
    Habilita(Local(*this), true);
    RG_Origem->SetReadOnly(false);
    B_Novo->SetVisible(true);
    Novo1->SetEnabled(true);
    b_parcela->SetEnabled(true);
    Habilita(BotoesCusto(*this), true);
    for (TMenuItem* item : {Adiciona1, Modifica1, Exclui1}) item->SetEnabled(true);
    Habilita(Moeda(*this), true);
    Habilita(Encargos(*this), true);
    Habilita({b_Banco, b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula, dbEdtTaxaBoleto,
              cxGridAnexos},
             true);
    Memos(*this, false);
    return;
  }
  Habilita(Local(*this), false);
  RG_Origem->SetReadOnly(true);
  b_parcela->SetEnabled(true);
  // Even on a locked title the cost buttons follow the user's distribution right, while the
  // matching menu items are switched off below.
  Habilita(BotoesCusto(*this), altera_distribuicao);
  Novo1->SetEnabled(false);
  for (TMenuItem* item : {Adiciona1, Modifica1, Exclui1}) item->SetEnabled(false);
  B_Novo->SetEnabled(false);
  Habilita(Moeda(*this), false);
  Habilita(Encargos(*this), false);
  Habilita({b_Banco, dbEdtTaxaBoleto}, false);

  // The company's permission to change titles, as the list reads it.
  bool altera = false;
  if (F_Titulo_Pagar != nullptr) {
    TQuery& bloqueia = *F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo;
    // The query is shared with the list form, so it is closed and reopened to read the permission
    // for this record's company. Despite the query's name, a non-zero value allows changes; no
    // row, a null or no list form means they are refused.
    bloqueia.Close();
    bloqueia.ParamByName("CODIGO_EMPRESA")
        .SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
    bloqueia.Open();
    altera =
        !bloqueia.IsEmpty() && !bloqueia.Fields(0).IsNull() && bloqueia.Fields(0).AsFloat() != 0;
  }
  RegraEmpresa(*this);
  for (const Controles& g : {Especie(*this), Fornecedor(*this), Desconto(*this)})
    Habilita(g, altera);
  Habilita({DBDateEdit2, DBDateEdit3, DBEdit7, DBDateEdit4, DBEdit1, b_Matricula}, altera);
  DBComboBox1->SetColor(altera ? clWindow : clMenu);
  // With the permission only the general observation is writable; the electronic payment one stays
  // read-only in both branches.
  if (altera) {
    edmObservacao->SetReadOnly(false);
    edmObservacaoPagEletronico->SetReadOnly(true);
  } else {
    DBDateEdit1->SetEnabled(false);
    Memos(*this, true);
  }
}

void Detalhe::habilita_origem_previsao() {
  // Looks at the state of the list's own query, not of MainTable, so it acts only when the title
  // is being edited there.
  if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->Q_TituloPagar->State() != dsEdit) return;
  const int indice = RG_Origem->ItemIndex();
  // The origin is taken from the button selected on screen and not from the record. The bounds
  // test covers a group with nothing selected, where the index is negative.
  const bool previsao =
      indice >= 0 && indice < RG_Origem->Values().Count() && RG_Origem->Values()[indice] == "P";
  const std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
  if (!previsao || (situacao != "N" && situacao != "V")) return;
  for (TControl* c : Controles{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15}) {
    c->SetEnabled(true);
    c->SetColor(clWindow);
  }
  Habilita({B_Especie, edmObservacao, edmObservacaoPagEletronico, RG_Origem}, true);
  Habilita(BotoesCusto(*this), true);
  // Follows the enabling of RG_Origem: the group is usable again, but only one origin can be
  // picked.
  SoOutrasDespesas(*this);
}

void Detalhe::desabilita_origem_avulso() {
  if (!ListaVisivel()) return;
  // The origin comes from the list's current row, which is why the list must be on screen.
  const std::string origem = F_Titulo_Pagar->Q_TituloPagar->FieldByName("ORIGEM").AsString();
  if (origem == "D" || origem == "P") SoOutrasDespesas(*this);
}

// Concerns titles of origin "M" only. Without a billing place registered for the user and company,
// the field is left free; with one, it is locked to the user, and the first row found supplies the
// value.
void Detalhe::VerificaLocalCobranca() {
  if (MainTable == nullptr || Origem(*this) != "M") return;
  TQuery q(kDataBase);
  q.SQL.SetText(std::string(kLocalCobranca));
  q.ParamByName("codigo_empresa").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
  q.Open();
  if (q.IsEmpty()) {
    DBEdit13->SetEnabled(true);
    DBEdit13->SetColor(clWindow);
    B_Local->SetEnabled(true);
    return;
  }
  TDataSet& t = *MainTable;
  // Only a record being inserted or changed can take the billing place.
  const bool grava =
      Inserindo(*this) || (Editando(*this) && t.FieldByName("CODIGO_EMPRESA_LOCAL").AsFloat() == 0);
  if (grava) {
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(q.FieldByName("codigo_empresa_local").Value());
    t.FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(q.FieldByName("razao_social").Value());
  }
  // Locked even when nothing was written, so a title merely viewed or already holding a place
  // cannot have it changed here.
  DBEdit13->SetEnabled(false);
  DBEdit13->SetColor(clMenu);
  B_Local->SetEnabled(false);
}

// The list form decides, record by record. Without it the issue date is locked, whatever the
// earlier rules had set.
void Detalhe::HabilitaDataEmissao() {
  const bool habilita =
      F_Titulo_Pagar != nullptr && F_Titulo_Pagar->habilitarDataEmissao(*MainTable);
  DBDateEdit1->SetEnabled(habilita);
  DBDateEdit1->SetColor(habilita ? clWindow : clBtnFace);
}

bool Detalhe::AdiantamentoFornecedorDetalhe() {
  return false;
}

}  // namespace zumar
