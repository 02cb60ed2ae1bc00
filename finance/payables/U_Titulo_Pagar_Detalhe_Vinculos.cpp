// Where the payable detail reaches out of its own record: the apportionment
// table that a database package turns into cost lines, the rights on the
// cost lines, the re-reading of the title after an occurrence changed it in
// the database, the tab changes and the occurrence list's pop-up menu.

#include <initializer_list>
#include <string>
#include <string_view>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Pesquisa/U_PesquisaGlobal5.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Strings.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

constexpr const char* kTabelasRateio =
    "SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM "
    "zumar_ger.tabela_rateio t";

// The package writes the title's cost lines; the screen commits them in its
// own transaction, so nothing else the connection holds is committed with
// them and a failure leaves no line behind.
constexpr const char* kAplicaTabela =
    " begin     \n"
    "   zumar_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, "
    ":p_sequencial_titulo_pagar); \n"
    " end;      ";

constexpr const char* kTabelaInvalida =
    "Tabela de rateio inválida! Informe o número de uma tabela cadastrada.";

constexpr const char* kPermiteDistribuicao =
    "SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM ZUMAR_RH.FUNCIONARIO\n"
    " WHERE USERNAME = USER";
constexpr const char* kAlteraDistribuicao =
    "SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM ZUMAR_RH.FUNCIONARIO\n"
    "WHERE USERNAME = USER";

constexpr const char* kAcoes[] = {"adicionar", "alterar", "excluir"};

// The columns of the title read again from the database, as stored.
constexpr const char* kColunasTitulo[] = {
    "SEQUENCIAL_TITULO_PAGAR",
    "CODIGO_OBJETO_CUSTO",
    "CODIGO_EMPENHO",
    "CODIGO_FORNECEDOR",
    "DATA_EMISSAO",
    "DATA_VENCIMENTO_ORIGINAL",
    "DATA_VENCIMENTO",
    "VALOR",
    "NUMERO_TITULO",
    "MULTA",
    "MORA_DIARIA",
    "DESCONTO",
    "DATA_DESCONTO",
    "DATA_BAIXA",
    "VALOR_PAGO",
    "SEQUENCIAL_ESPECIE_TITULO",
    "ORIGEM",
    "JUSTIFICATIVA",
    "USUARIO_BAIXA",
    "ABATIMENTO",
    "DESPESAS",
    "CODIGO_EMPRESA",
    "CODIGO_INDICE",
    "NUMERO_TITULO_BANCO",
    "CODIGO_TIPO_BAIXA",
    "NUMERO_RECNO_DATAFLEX",
    "CODIGO_USUARIO",
    "CODIGO_BANCO",
    "DESCONTO_DIARIO",
    "SEQUENCIAL_NOTA_ENTRADA",
    "JUROS_MULTA",
    "JUROS_MORA",
    "FINALIDADE_CHEQUE",
    "OBSERVACAO",
    "FINALIDADE_TITULO",
    "CODIGO_REPRESENTANTE",
    "CODIGO_CLIENTE",
    "PEDIDO_CHEQUE",
    "CODIGO_BANCO_FORNECEDOR",
    "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR",
    "NOSSO_NUMERO",
    "ANO_NOSSO_NUMERO",
    "STATUS_PAGFOR",
    "DATA_BAIXA_PAGFOR",
    "CARTEIRA",
    "VALOR_DOCUMENTO",
    "FATOR_VENCIMENTO",
    "MODALIDADE_PAGAMENTO",
    "CAMPO_LIVRE",
    "FINALIDADE_DOC",
    "DIGITO_CODIGO_BARRA",
    "TIPO_DOCUMENTO",
    "USUARIO_APROVACAO_PAGTO",
    "DATA_APROVACAO_PAGTO",
    "INSTRUCAO",
    "ID_CONTRATO",
    "VALOR_JUROS",
    "SITUACAO_APROVACAO",
    "DOCUMENTO",
    "USUARIO_CRIACAO",
    "CODIGO_EMPRESA_LOCAL",
    "TIPO_CONTA",
    "USUARIO_REDIRECIONAMENTO",
    "DATA_INTEGRACAO",
    "DATA_ENVIO",
    "DATA_CRIACAO",
    "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO",
    "CNPJ_CPF_FAVORECIDO",
    "VALOR_CARTEIRA",
    "EXCLUIR_FLUXO_CAIXA",
    "DATA_REDIRECIONAMENTO",
    "TAXA_BOLETO",
    "TIPO_DESCONTO",
    "DATA_FECHAMENTO_CAMBIO",
    "VALOR_FECHAMENTO_CAMBIO",
    "COMPRA_GADO_APROVADA",
    "ID_INTEGRACAO_CONTABIL",
    "ID_BOLETIM_OCORRENCIA_DEV",
    "ID_BOLETIM_OCORRENCIA_GNRE",
    "SEQUENCIAL_TRIBUTACAO_ENTRADA",
    "CODIGO_FAVORECIDO",
    "ID_CTE_VIAGEM",
    "TITULO_ICMS_FRETE",
    "ID_ADIANTAMENTO_FORNECEDOR",
    "PAGAMENTO_ANTECIPADO_LIBERADO",
    "SEQUENCIAL_ROMANEIO",
    "OBSERVACAO_PAGFOR",
};

std::string SqlTitulo() {
  std::string sql = "SELECT /*PRG #4043*/ ";
  for (const char* coluna : kColunasTitulo) sql += std::string("T.") + coluna + ", ";
  return sql +
         "E.CODIGO_ESPECIE,\n"
         "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
         "TRUNC(SYSDATE)) VALOR_LIQUIDO,\n"
         "       ZUMAR_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
         "TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
         "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_FIN.ESPECIE_TITULO E\n"
         " WHERE E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO\n"
         "   AND T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";
}

bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// The employee row's value for the connected user; Null without a row.
Variant DoFuncionario(const char* sql) {
  TQuery q(kDataBase);
  q.SQL.SetText(sql);
  q.Open();
  return q.IsEmpty() ? Variant::Null() : q.Fields(0).Value();
}

void Reabre(TQuery& q) {
  if (q.SQL.Text().empty()) return;
  q.Close();
  q.Open();
}

}  // namespace

bool Detalhe::VerificaPermissaoDistribuicao(int Acao) {
  const std::string acao = Acao >= 0 && Acao < 3 ? kAcoes[Acao] : kAcoes[0];
  const Variant permite = DoFuncionario(kPermiteDistribuicao);
  if (permite.IsNullOrEmpty() || permite.AsInteger() == 0) {
    MessageDlg("Usuário não possui permissão para " + acao + " a Distribuição Financeira !",
               mtInformation, mbOK);
    Abort();
  }
  if (GetConfiguracao("APROVACAO_PAGAMENTO").AsInteger() != 1) return true;
  const std::string situacao = MainTable->FieldByName("situacao_aprovacao").AsString();
  if (situacao != "A" && situacao != "V") return true;
  if (MainTable->FieldByName("Origem").AsString() != "P") {
    const Variant altera = DoFuncionario(kAlteraDistribuicao);
    if (!altera.IsNullOrEmpty() && altera.AsInteger() == 0) {
      MessageDlg("Usuário não possui permissão para " + acao +
                     " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                 mtInformation, mbOK);
      Abort();
    }
  }
  return true;
}

// The stored row becomes the record's committed values: nothing is posted,
// so the posting rules neither refuse nor rewrite a re-read, and nothing is
// written anywhere. The identity of the title stays locked until the next
// showing, whatever happened.
void Detalhe::AtualizaRegistroTitulo() {
  TQuery& titulo = *MainTable;
  const Variant chave = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  auto depois = [&] {
    ReabreCustoTitulo();
    for (TControl* c : std::initializer_list<TControl*>{
             RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3,
             DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
      c->SetEnabled(false);
    const std::string origem = titulo.FieldByName("ORIGEM").AsString();
    const bool notas = origem == "M" || origem == "T" || origem == "A";
    Label32->SetVisible(notas);
    TabSheet6->SetTabVisible(notas);
  };
  try {
    TQuery q(kDataBase);
    q.SQL.SetText(SqlTitulo());
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    q.Open();
    if (!q.IsEmpty()) {
      titulo.RefreshRecord(q);
      titulo.Edit();
    }
  } catch (...) {
    try {
      depois();
    } catch (...) {
    }
    throw;
  }
  depois();
}

void Detalhe::b_parcelaClick(TObject*) {
  if (DBEdit7->Text().empty()) {
    MessageDlg("Valor deve ser digitado !", mtError, mbOK);
    Foca(DBEdit4);
    return;
  }
  GeraCustoTituloPagar();
  TQuery& lista = *F_Titulo_Pagar->Q_TituloPagar;
  if (AtivaOuDesativa && MainTable->FieldByName("DATA_BAIXA").IsNull() && EmEdicao(&lista))
    TF_DetailGrid2::Grava();

  if (F_GerarParcelasContasPagar == nullptr)
    F_GerarParcelasContasPagar = Create<TF_GerarParcelasContasPagar>(this);
  TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
  g.v_new_sequencial = 0;
  g.Edit1->SetText("1");
  g.Label7->SetCaption(FormatFloat("##,###,##0.00", MainTable->FieldByName("VALOR").AsFloat()));
  g.cxDateEdit1->SetDate(DBDateEdit2->Date());
  for (TControl* c : std::initializer_list<TControl*>{g.Label5, g.Label8, g.Label6, g.DBText1})
    c->SetVisible(false);
  g.AdrockRadioGroup1->SetItemIndex(2);  // "Projeção Dias"
  g.ShowModal();

  // The last installment made, or the title that was on the screen.
  const double chave = g.v_new_sequencial != 0
                           ? g.v_new_sequencial
                           : lista.FieldByName("sequencial_titulo_pagar").AsFloat();
  lista.Close();
  if (!F_Titulo_Pagar->GetSQLPrincipal().empty())
    lista.SQL.SetText(F_Titulo_Pagar->GetSQLPrincipal());
  lista.ParamByName("empresa").SetAsFloat(0);
  lista.ParamByName("Usuario").SetAsString(GetUsuario());
  lista.ParamByName("chave").SetAsFloat(chave);
  for (const char* situacao : {"aberto", "liquidado", "vencido"})
    lista.ParamByName(situacao).SetAsString("S");
  lista.Open();
  lista.Edit();
  ReabreCustoTitulo();
  PageControl1->SetActivePage(TabSheet1);
  if (DBDateEdit2->Enabled()) Foca(DBDateEdit2);
  gerou_parcela = 1;
}

// The list shown behind the detail lists again, from its first criteria, the
// open titles of every company, the new installments among them.
void Detalhe::PesquisaListaNovamente() {
  TF_Titulo_Pagar* l = F_Titulo_Pagar;
  if (l == nullptr || !l->Showing()) return;
  l->Q_TituloPagar->Close();
  l->Q_TituloPagar->ParamByName("chave").SetAsFloat(0);
  l->Combo_Empresa->SetKeyValue(Variant(0));
  l->CheckBox1->SetChecked(true);
  l->CheckBox2->SetChecked(false);
  l->CheckBox3->SetChecked(false);
  l->ComboBox1->SetItemIndex(0);
  l->ComboBox2->SetItemIndex(0);
  l->Word_Search->SetText("");
  l->B_Pesquisa->Click();
}

void Detalhe::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  if (aba == TabSheet4) Reabre(*Q_Titulo_Modalidade);
  if (aba == TabSheet2) GeraCustoTituloPagar();
  desabilita_origem_avulso();
  if (aba == TabSheet3) {
    const TField& indice = MainTable->FieldByName("CODIGO_INDICE");
    const bool estrangeira = indice.AsFloat() != GetConfiguracao("MOEDA_NACIONAL").AsFloat();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(BuscaCifraMoeda(indice.AsFloat()));
    if (EmEdicao(MainTable) && MainTable->FieldByName("VALOR_ABERTO").AsFloat() == 0)
      MainTable->FieldByName("COTACAO_HOJE").SetAsFloat(0);
  }
  if (aba == tbFavorecido)
    MascaraFavorecido(MainTable->FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
}

void Detalhe::PainelRateio() {
  const bool unificado = plano_contas_unificado == 1;
  Panel12->SetVisible(unificado);
  // The commitment's column names the account where the chart is unified.
  const char* titulo = unificado ? "Conta Contábil" : "Empenho";
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i)
    if (DBGrid2->Columns(i)->FieldName == "DESCRICAO_EMPENHO")
      DBGrid2->Columns(i)->Title.Caption = titulo;
  if (TField* campo = Q_Custo_Titulo_Pagar->Active()
                          ? Q_Custo_Titulo_Pagar->FindField("DESCRICAO_EMPENHO")
                          : nullptr)
    campo->DisplayLabel = titulo;
}

void Detalhe::SpeedButton4Click(TObject*) {
  Foca(Edit2);
  const Variant escolha = F_PesquisaGlobal5->Open(kTabelasRateio, 1, 2, 0, pgWordSearch, "");
  if (escolha.IsNullOrEmpty()) return;
  Edit2->SetText(escolha.AsString());
  Edit2Exit(Edit2);
}

// Letters are no table number: said at once, and the text stays for
// correction.
void Detalhe::Edit2Exit(TObject*) {
  const std::string texto = Trim(Edit2->Text());
  if (!texto.empty() && !IsAllDigits(texto)) {
    Label44->SetCaption("");
    MessageDlg(kTabelaInvalida, mtWarning, mbOK);
    Foca(Edit2);
    return;
  }
  Label44->SetCaption(
      BuscaCampo("ZUMAR_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", Variant(texto))
          .AsString());
}

void Detalhe::SpeedButton5Click(TObject*) {
  const std::string tabela = Trim(Edit2->Text());
  // A table that is no number, or names none, is refused before the title
  // is saved or anything asked.
  if (!tabela.empty() &&
      (!IsAllDigits(tabela) ||
       BuscaCampo("ZUMAR_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", Variant(tabela))
           .IsNull())) {
    MessageDlg(kTabelaInvalida, mtWarning, mbOK);
    Foca(Edit2);
    Abort();
  }
  TQuery& titulo = *MainTable;
  const bool valorMudou = titulo.State() == dsEdit && titulo.FieldByName("VALOR").Value() !=
                                                          titulo.FieldByName("VALOR").OldValue();
  if (titulo.State() == dsInsert || valorMudou ||
      (titulo.State() == dsEdit && titulo.FieldByName("DATA_BAIXA").IsNull())) {
    TF_DetailGrid2::Grava();
    if (!EmEdicao(&titulo)) titulo.Edit();
  }
  if (tabela.empty()) return;
  if (MessageDlg(
          "Deseja incluir a Distribuição Financeira com base na Tabela " + Label44->Caption() + "?",
          mtConfirmation, mbYesNo) != mrYes)
    return;

  const Variant chave = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  TQuery q(kDataBase);
  TDatabase& banco = q.Database();
  const bool propria = !banco.InTransaction();
  if (propria) banco.StartTransaction();
  try {
    q.SQL.SetText(kAplicaTabela);
    q.ParamByName("p_id_tabela_rateio").SetAsFloat(StrToFloat(tabela));
    q.ParamByName("p_sequencial_titulo_pagar").SetValue(chave);
    q.ExecSQL();
    if (propria) banco.Commit();
  } catch (...) {
    if (propria && banco.InTransaction()) banco.Rollback();
    throw;
  }
  ReabreCustoTitulo();
}

void Detalhe::Adiciona2Click(TObject*) {
  if (b_add_ocorrencia->Enabled()) b_add_ocorrencia->Click();
}

void Detalhe::Exclui2Click(TObject*) {
  if (b_del_ocorrencia->Enabled()) b_del_ocorrencia->Click();
}

}  // namespace zumar
