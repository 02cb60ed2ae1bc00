// The payable detail's modality rows: the rows of ZUMAR_FIN.TITULO_PAGAR_MODALIDADE
// that say how the open payable will be paid, the part of its net value no
// modality covers yet ("Valor Carteira"), and Add, Modify and Delete through
// the modality dialog. A new row gets its defaults here and every row is
// checked here before it is posted; the dialog edits and saves it.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "finance/modalities/Recusa.h"
#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/modalities/ValidaModalidade.h"
#include "finance/modalities/Valores.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ShortCuts.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;

// The stored columns of a modality row, in the order of the insert; the key
// comes first and is never updated.
constexpr std::string_view kColunas[] = {
    "ID_TITULO_PAGAR_MODALIDADE",
    "SEQUENCIAL_TITULO_PAGAR",
    "VALOR",
    "MODALIDADE_PAGAMENTO",
    "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO",
    "CNPJ_CPF_FAVORECIDO",
    "CODIGO_BANCO_FORNECEDOR",
    "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR",
    "TIPO_DOCUMENTO",
    "CAMPO_LIVRE",
    "FINALIDADE_DOC",
    "TIPO_CONTA",
    "INSTRUCAO",
    "CARTEIRA",
    "VALOR_DOCUMENTO",
    "FATOR_VENCIMENTO",
    "CODIGO_BANCO",
    "CODIGO_EMPRESA_LOCAL",
    "DIGITO_CODIGO_BARRA",
    "NOSSO_NUMERO",
    "HORA_CONSULTA_SALDO",
    "CODIGO_BANCO_MODALIDADE",
    "CODIGO_COMPENSACAO",
    "ID_PARAMETRO_PAGAMENTO_INSS",
    "DESCRICAO_MODALIDADE",
    "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE",
    "NOME_CONTRIBUINTE",
    "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO",
    "CODIGO_DIVIDA_ATIVA",
    "INSCRICAO_ESTADUAL",
    "NUMERO_PARCELA_NOTIFICACAO",
    "EXERCICIO",
    "RENAVAM",
    "UNIDADE_FEDERATIVA",
    "CODIGO_MUNICIPIO",
    "PLACA",
    "VALOR_RECEITA_BRUTA_ACUMULADA",
    "PAGAMENTO_FGTS",
    "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL",
    "DIGITO_LACRE_CONECT_SOCIAL",
    "CODIGO_FILIAL",
    "LINHA_DIGITAVEL_BOLETO",
    "VALOR_HONORARIO",
    "CODIGO_INDICE",
    "CODIGO_BARRA_BOLETO",
    "VALOR_OUTRAS_ENTIDADES",
    "ID_TIPO_CODBAR",
    "NOVO_RENAVAM",
    "CODIGO_RASTREAMENTO",
    "RECONHECIMENTO_DIVIDA",
    "CODIGO_MOTIVO_ALEGACAO",
    "MOEDA",
    "DATA_VENCIMENTO_BOLETO",
    "DATA_PAGAMENTO_BOLETO",
    "RAZAO_SOCIAL_PAGADOR",
    "TIPO_PESSOA_PAGADOR",
    "CNPJ_CPF_PAGADOR",
    "RAZAO_SOCIAL_SACADOR",
    "TIPO_PESSOA_SACADOR",
    "CNPJ_CPF_SACADOR",
    "TIPO_CHAVE",
    "CHAVE_PIX",
    "PIX_QRCODE",
    "INDICATIVO_FORMA_PAGAMENTO",
    "COMP_TIPO_SERVICO",
    "FINALIDADE_TED",
};

// The rows of the payable. The account columns, person kind and PIX key come
// first, defaulted from the supplier and then from the supplier entity's
// first active account, so they are the fields the dialog edits and the
// update writes; agency and account come back as text.
constexpr const char* kModalidades =
    "SELECT /*PRG #4044*/\n"
    "       NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO))"
    " CODIGO_BANCO_FORNECEDOR,\n"
    "       NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(TO_CHAR(F.CODIGO_AGENCIA),"
    " TO_CHAR(CCE.AGENCIA))) CODIGO_AGENCIA_FORNECEDOR,\n"
    "       NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA))"
    " DIGITO_AGENCIA_FORNECEDOR,\n"
    "       NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(TO_CHAR(F.CONTA_CORRENTE_FORNECEDOR),"
    " CCE.CONTA)) CONTA_CORRENTE_FORNECEDOR,\n"
    "       NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA))"
    " DIGITO_CONTA_FORNECEDOR,\n"
    "       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,\n"
    "       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,\n"
    "       NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,\n"
    "       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,\n"
    "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS,\n"
    "       SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,\n"
    "       (SELECT NVL(SUM(L.VALOR), 0) FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE L\n"
    "         WHERE L.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    "           AND EXISTS (SELECT 1 FROM ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = L.ID_TITULO_PAGAR_MODALIDADE\n"
    "                          AND I.RETORNO = 'O')) VALOR_TOTAL_LIQUIDADO,\n"
    "       (SELECT NVL(SUM(L.VALOR), 0) FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE L\n"
    "         WHERE L.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
    "           AND EXISTS (SELECT 1 FROM ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "                        WHERE I.ID_TITULO_PAGAR_MODALIDADE = L.ID_TITULO_PAGAR_MODALIDADE\n"
    "                          AND I.RETORNO = 'R')) VALOR_TOTAL_REJEITADO,\n"
    "       (SELECT NVL(SUM(L.VALOR), 0) FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE L\n"
    "         WHERE L.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,\n"
    "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4,\n"
    "       M.*\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M\n"
    "  JOIN ZUMAR_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN ZUMAR_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE CCE\n"
    "    ON CCE.ID_CONTA_CORRENTE_ENTIDADE =\n"
    "       (SELECT MIN(E.ID_CONTA_CORRENTE_ENTIDADE) FROM ZUMAR_FIN.CONTA_CORRENTE_ENTIDADE E\n"
    "         WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 1)\n"
    "  LEFT JOIN ZUMAR_FIN.BANCO BC ON BC.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR\n"
    "  LEFT JOIN ZUMAR_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
    "  LEFT JOIN ZUMAR_RH.PARAMETRO_PAGAMENTO_INSS P\n"
    "    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
    " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
    " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE";

// One row per modality row of the payable with what the committed amount
// needs: its value, how many of its electronic-payment items were rejected,
// and whether a payment went through it. The sum is made by
// ValorComprometido, which counts each row once.
constexpr const char* kTotalModalidade =
    "SELECT /*PRG #4044*/ M.ID_TITULO_PAGAR_MODALIDADE, M.VALOR,\n"
    "       (SELECT COUNT(*) FROM ZUMAR_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
    "         WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE\n"
    "           AND I.RETORNO = 'R') ITENS_REJEITADOS,\n"
    "       (SELECT COUNT(*) FROM ZUMAR_FIN.PAGAMENTO_TITULO P\n"
    "         WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE) PAGAMENTOS\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE M\n"
    " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR";

// Read by Q_Titulo_ModalidadeAfterInsert for the supplier on screen. Only an answer of "2" is
// taken from it; with no row or another value the new modality row keeps account type "1".
constexpr const char* kTipoConta =
    "SELECT /*PRG #4044*/ TIPO_CONTA FROM ZUMAR_MAT.FORNECEDOR\n"
    " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR";

struct Coluna {
  const char* campo;
  const char* titulo;
};
// The order here is the order on the grid, since CriaModalidades adds the columns one by one. Each
// "Dígito" belongs to the column just before it, first the agency and then the account, so keep
// those pairs together when columns are moved.
constexpr Coluna kGrade[] = {
    {"CODIGO_BANCO_MODALIDADE", "Banco"},
    {"MODALIDADE_PAGAMENTO", "Modalidade"},
    {"DESCRICAO_MODALIDADE", "Descrição"},
    {"VALOR", "Valor"},
    {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"},
    {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
    {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
    {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"},
    {"DIGITO_CONTA_FORNECEDOR", "Dígito"},
};

// Fields that get the money format after each opening of the rows. They are looked up with
// FindField, so a name the query does not return is passed over without an error.
constexpr const char* kValoresFormatados[] = {"VALOR", "VALOR_DOCUMENTO",
                                              "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                                              "VALOR_OUTRAS_ENTIDADES"};

// The row columns the post checks read, and the ones they may correct.
using Membro = Variant LinhaModalidade::*;
// Ties a dataset column to the LinhaModalidade member that holds it, by pointer to member, so one
// table drives both the reading before the checks and the writing back after them.
struct ColunaLinha {
  const char* campo;
  Membro membro;
};
// Q_Titulo_ModalidadeBeforePost goes through this table twice. A member left out of it reaches the
// checks with its initial value, and a correction made to it is lost. CODIGO_PARAMETRO_PAG_INSS
// and DESCRICAO_PARAMETRO_PAG_INSS come from a join and are not in kColunas, so they serve the
// checks and the screen but are not stored.
constexpr ColunaLinha kLinha[] = {
    {"CODIGO_BANCO_MODALIDADE", &LinhaModalidade::CODIGO_BANCO_MODALIDADE},
    {"MODALIDADE_PAGAMENTO", &LinhaModalidade::MODALIDADE_PAGAMENTO},
    {"VALOR", &LinhaModalidade::VALOR},
    {"VALOR_DOCUMENTO", &LinhaModalidade::VALOR_DOCUMENTO},
    {"TIPO_CHAVE", &LinhaModalidade::TIPO_CHAVE},
    {"CHAVE_PIX", &LinhaModalidade::CHAVE_PIX},
    {"TIPO_CONTA", &LinhaModalidade::TIPO_CONTA},
    {"FINALIDADE_DOC", &LinhaModalidade::FINALIDADE_DOC},
    {"PIX_QRCODE", &LinhaModalidade::PIX_QRCODE},
    {"RAZAO_SOCIAL_FAVORECIDO", &LinhaModalidade::RAZAO_SOCIAL_FAVORECIDO},
    {"TIPO_PESSOA_FAVORECIDO", &LinhaModalidade::TIPO_PESSOA_FAVORECIDO},
    {"CNPJ_CPF_FAVORECIDO", &LinhaModalidade::CNPJ_CPF_FAVORECIDO},
    {"CODIGO_BANCO_FORNECEDOR", &LinhaModalidade::CODIGO_BANCO_FORNECEDOR},
    {"CODIGO_AGENCIA_FORNECEDOR", &LinhaModalidade::CODIGO_AGENCIA_FORNECEDOR},
    {"DIGITO_AGENCIA_FORNECEDOR", &LinhaModalidade::DIGITO_AGENCIA_FORNECEDOR},
    {"CONTA_CORRENTE_FORNECEDOR", &LinhaModalidade::CONTA_CORRENTE_FORNECEDOR},
    {"DIGITO_CONTA_FORNECEDOR", &LinhaModalidade::DIGITO_CONTA_FORNECEDOR},
    {"CODIGO_BARRA_BOLETO", &LinhaModalidade::CODIGO_BARRA_BOLETO},
    {"CODIGO_BANCO", &LinhaModalidade::CODIGO_BANCO},
    {"DATA_VENCIMENTO_BOLETO", &LinhaModalidade::DATA_VENCIMENTO_BOLETO},
    {"DATA_PAGAMENTO_BOLETO", &LinhaModalidade::DATA_PAGAMENTO_BOLETO},
    {"NUMERO_REFERENCIA_TRIBUTO", &LinhaModalidade::NUMERO_REFERENCIA_TRIBUTO},
    {"CODIGO_PARAMETRO_PAG_INSS", &LinhaModalidade::CODIGO_PARAMETRO_PAG_INSS},
    {"DESCRICAO_PARAMETRO_PAG_INSS", &LinhaModalidade::DESCRICAO_PARAMETRO_PAG_INSS},
    {"ID_PARAMETRO_PAGAMENTO_INSS", &LinhaModalidade::ID_PARAMETRO_PAGAMENTO_INSS},
};

// A null dataset counts as not being edited, so callers need no test of their own.
bool EmEdicao(const TDataSet* t) {
  return t != nullptr && (t->State() == dsInsert || t->State() == dsEdit);
}

// A column that is absent and one that is null both read as 0, which lets the sums below run
// without tests. Where null must be told from zero, as with VALOR_CARTEIRA, the field is read
// directly instead.
double Numero(const TDataSet& d, const char* campo) {
  const TField* f = d.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

}  // namespace

// Sets up the queries, the update statements, the grid, the buttons and the dialog, and opens
// nothing; ReabreModalidades does that. It is meant to run once per form, as a second call would
// add the grid columns again and create another dialog.
void Detalhe::CriaModalidades() {
  TQuery& q = *Q_Titulo_Modalidade;
  q.SQL.SetText(kModalidades);
  q.AfterOpen = [this](TDataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
  q.AfterInsert = [this](TDataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
  q.BeforePost = [this](TDataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };
  TQuery& total = *Q_Total_Modalidade;
  total.SQL.SetText(kTotalModalidade);
  total.CachedUpdates = true;

  // The three lists are built in one pass over kColunas, so a column and its value always stand at
  // the same position in the insert. A new stored column needs an entry in kColunas and nothing
  // more here.
  std::string colunas, valores, sets;
  for (std::string_view c : kColunas) {
    const std::string nome(c);
    // The row reads agency and account as text (defaulted from the supplier);
    // they are written back as the numbers their columns hold.
    const bool numero = c == "CODIGO_AGENCIA_FORNECEDOR" || c == "CONTA_CORRENTE_FORNECEDOR";
    // VALOR gives ":VALOR", while CODIGO_AGENCIA_FORNECEDOR gives
    // "TO_NUMBER(:CODIGO_AGENCIA_FORNECEDOR)". The same text goes into the insert and the update,
    // so both convert alike.
    const std::string valor = numero ? "TO_NUMBER(:" + nome + ")" : ":" + nome;
    colunas += (colunas.empty() ? "" : ", ") + nome;
    valores += (valores.empty() ? "" : ", ") + valor;
    // The first entry of kColunas is the key and stays out of the SET list. The separator depends
    // on the list being empty, so the second entry opens the list without a comma:
    // "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR", and from VALOR on each one is preceded
    // by a comma.
    if (c != kColunas[0]) sets += (sets.empty() ? "" : ",\n       ") + nome + " = " + valor;
  }
  TUpdateSQL& u = *Upd_Titulo_Modalidade;
  u.InsertSQL.SetText("INSERT /*PRG #4044*/ INTO ZUMAR_FIN.TITULO_PAGAR_MODALIDADE (" + colunas +
                      ")\nVALUES (" + valores + ")");
  // The OLD_ prefix binds the value the key had when the row was read, so the update and the
  // delete find the stored row whatever the edited buffer holds.
  u.ModifySQL.SetText("UPDATE /*PRG #4044*/ ZUMAR_FIN.TITULO_PAGAR_MODALIDADE\n   SET " + sets +
                      "\n WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
  u.DeleteSQL.SetText(
      "DELETE /*PRG #4044*/ FROM ZUMAR_FIN.TITULO_PAGAR_MODALIDADE\n"
      " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");

  // Nothing is typed into the grid: rows are changed in the dialog, which a double click also
  // opens.
  DBGrid3->SetReadOnly(true);
  for (const Coluna& c : kGrade) {
    TColumn* coluna = DBGrid3->AddColumn(c.campo);
    coluna->Title.Caption = c.titulo;
    coluna->Title.Alignment = taCenter;
  }
  DBGrid3->OnDblClick = [this](TObject* s) { DBGrid3DblClick(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  // The menu items copy the handlers of the buttons, so these lines must come after the buttons
  // have theirs; earlier they would copy empty handlers. The copy carries the handler alone and
  // not the button's enabled state, which is why Add and Delete test Enabled themselves.
  MenuItem1->OnClick = SpeedButton1->OnClick;
  MenuItem2->OnClick = SpeedButton2->OnClick;
  MenuItem3->OnClick = SpeedButton3->OnClick;
  MenuItem1->SetShortCut(ShortCut(VK_INSERT));
  MenuItem2->SetShortCut(ShortCut(VK_RETURN));
  MenuItem3->SetShortCut(ShortCut(VK_DELETE, ssCtrl));

  // The dialog lives as long as this form; its trail is the payable list's.
  auto* dialogo = Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
  // The button handlers and Q_Titulo_ModalidadeBeforePost reach the dialog through this global, so
  // it must be set before a row can be added, changed or deleted.
  F_Titulo_Pagar_Detalhe_Modalidade = dialogo;
  dialogo->LigaModalidades(*DS_Titulo_Modalidade);
  // The payable list is looked up at the time of each call and not captured here, so the list may
  // be closed or reopened meanwhile. While there is no list, nothing is logged.
  dialogo->Registra_Log_Zumar = [](std::string& log, const std::string& acao,
                                   const std::string& form) {
    if (F_Titulo_Pagar != nullptr) F_Titulo_Pagar->Registra_Log_Zumar(log, acao, form);
  };
}

// Reads the rows and their totals again for the current payable. The parameter is set between
// Close and Open so that the new key takes effect, and a payable without a key asks for key 0.
// Opening the first query fires Q_Titulo_ModalidadeAfterOpen, which works out the wallet again and
// may save the payable, so a call here can do more than refresh the grid.
void Detalhe::ReabreModalidades() {
  const double chave = Numero(*MainTable, "SEQUENCIAL_TITULO_PAGAR");
  for (TQuery* q : {Q_Titulo_Modalidade, Q_Total_Modalidade}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
    q->Open();
  }
}

// Queries the database again on every call, so the amount includes what other workstations have
// saved. A row still being edited counts with its stored values, and one being inserted does not
// count yet. The query is left open, standing at its end, and Q_Titulo_ModalidadeBeforePost relies
// on that to go through the same rows again.
double Detalhe::ValorComprometidoModalidades() {
  TQuery& total = *Q_Total_Modalidade;
  total.Close();
  total.ParamByName("SEQUENCIAL_TITULO_PAGAR")
      .SetAsFloat(Numero(*MainTable, "SEQUENCIAL_TITULO_PAGAR"));
  total.Open();
  std::vector<ModalidadeGravada> linhas;
  for (total.First(); !total.Eof(); total.Next())
    linhas.push_back({Numero(total, "VALOR"), static_cast<int>(Numero(total, "ITENS_REJEITADOS")),
                      Numero(total, "PAGAMENTOS") > 0});
  return ValorComprometido(linhas);
}

// Works out how much of the payable no modality covers, and from that enables Add, refreshes
// VALOR_CARTEIRA and locks or frees the payee. It runs on every opening of the rows, so each
// reopening after an Add, Modify or Delete brings these into line. It may save the payable and
// leaves it in edit state when it does.
void Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet& DataSet) {
  for (const char* campo : kValoresFormatados)
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "##,###,##0.00";
  // Without a payable there is nothing to compute, and the opening ends with the formats alone.
  if (MainTable == nullptr) return;
  TDataSet& titulo = *MainTable;
  // Taken before the history is reopened below, because this count works on Q_Baixa and the
  // reopening replaces its SQL.
  const double saldo = ValorLiquidoTitulo() - TotalPagoSemModalidade();
  // What was paid outside the modalities was counted on a filtered history;
  // the history tab shows the whole of it again.
  if (!sql_baixa.empty()) {
    Q_Baixa->Close();
    Q_Baixa->SQL.SetText(sql_baixa);
    Q_Baixa->ParamByName("sequencial").SetAsFloat(Numero(titulo, "SEQUENCIAL_TITULO_PAGAR"));
    Q_Baixa->ParamByName("HOJE").SetAsDateTime(DateOf(GetDataServidor()));
    Q_Baixa->Open();
  }
  // The query repeats the totals on every row, so the current row is enough to read them. With no
  // rows there is nothing to read from, and the totals are zero.
  const bool semLinhas = DataSet.IsEmpty();
  const double lancado = semLinhas ? 0 : Numero(DataSet, "VALOR_TOTAL_LANCADO");
  const double rejeitado = semLinhas ? 0 : Numero(DataSet, "VALOR_TOTAL_REJEITADO");
  // Rejected amounts are free to be paid again, so they are taken off what was entered. With a
  // balance of 800.00, 500.00 entered and 100.00 of it rejected, 800 - (500 - 100) leaves 400.00
  // uncovered.
  const double descoberto = saldo - (lancado - rejeitado);
  SpeedButton1->SetEnabled(descoberto > 0);
  // The wallet is stored with the payable, so a user who may not change it
  // only looks: opening must not fail on a save he may not make.
  const bool podeGravar = !NO_Update || titulo.State() == dsInsert;
  // The wallet is touched only while the payable has no DATA_BAIXA. Once there are modality rows,
  // a balance of zero or less leaves the stored wallet as it is; without rows such a balance goes
  // through and becomes a wallet of zero.
  if (podeGravar && titulo.FieldByName("DATA_BAIXA").IsNull() && (semLinhas || saldo > 0)) {
    // Modalities may add up to more than the balance: 800.00 against 900.00 entered gives -100.00,
    // which is kept as 0.
    const double carteira = std::max(semLinhas ? saldo : descoberto, 0.0);
    // A wallet that already holds this value is left alone, and the showing
    // only computes it (for Add): a save there would store a row the person
    // has not changed and stand between this screen and what other
    // workstations change meanwhile. The next opening of the rows stores it.
    const TField& guardada = titulo.FieldByName("VALOR_CARTEIRA");
    // The comparison is made in whole cents, so 400.00 and 399.9999999 count as equal and the tail
    // of a floating-point sum does not cause a save. A null wallet never counts as equal, even
    // when the computed value is 0.
    const bool igual =
        !guardada.IsNull() && std::round(guardada.AsFloat() * 100) == std::round(carteira * 100);
    // A payable still being inserted takes the value each time, since nothing is saved for it
    // here. An existing one takes it when the value differs and the form is not being shown.
    const bool muda = titulo.State() == dsInsert || (!igual && !mostrando_);
    if (muda) {
      titulo.Edit();
      titulo.FieldByName("VALOR_CARTEIRA").SetAsFloat(carteira);
      Calcula_Valor_Liquido();
      // A new payable is still in dsInsert at this point and is left for its own save. An existing
      // one is saved at once and then put back in edit, because SpeedButton1Click acts only while
      // the payable is in edit or insert state.
      if (titulo.State() == dsEdit) {
        TF_DetailGrid2::Grava();
        titulo.Edit();
      }
    }
  }
  // The payee can be changed only while the payable has no modality row. Deleting the last row
  // frees it again, through the reopening that follows.
  edtFavorecido->SetEnabled(semLinhas);
  btnFavorecido->SetEnabled(semLinhas);
}

// Fills a new row before the dialog shows it. The key is drawn from the sequence here and not at
// the save, so an insert that is cancelled leaves a gap in the numbers.
void Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet& DataSet) {
  const TDataSet& titulo = *MainTable;
  DataSet.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
      .SetAsFloat(ProximoSequencial("ZUMAR_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR")
      .SetAsFloat(Numero(titulo, "SEQUENCIAL_TITULO_PAGAR"));
  // The code and its description are stored side by side in the row, so a change to this default
  // must change both lines.
  DataSet.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
  DataSet.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
  DataSet.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
  DataSet.FieldByName("PAGAMENTO_FGTS").SetAsFloat(0);
  DataSet.FieldByName("VALOR_OUTRAS_ENTIDADES").SetAsFloat(0);
  DataSet.FieldByName("CODIGO_INDICE").SetAsFloat(1);
  // A payable in another currency can leave more than two decimals; the
  // modality pays in cents.
  const double comprometido = ValorComprometidoModalidades();
  // Proposes what is still left to pay: with an updated value of 1000.00 and 750.00 committed, the
  // new row starts at 250.00. The new row itself is not in the committed amount, as it is not
  // stored yet.
  DataSet.FieldByName("VALOR").SetAsFloat(
      zumar::ArredondaValor(2, Numero(titulo, "VALOR_ATUALIZADO") - comprometido));

  std::string tipoConta = "1";
  double fornecedor = 0;
  // An empty or non-numeric supplier code skips the query and the row keeps account type "1".
  if (TryStrToFloat(Trim(DBEdit2->Text()), fornecedor)) {
    TQuery q(kDataBase);
    q.SQL.SetText(kTipoConta);
    q.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(fornecedor);
    q.Open();
    if (!q.IsEmpty() && q.Fields(0).AsString() == "2") tipoConta = "2";
  }
  DataSet.FieldByName("TIPO_CONTA").SetAsString(tipoConta);
}

// Last check before a row is stored, for inserts and edits alike. The row is copied into a
// LinhaModalidade, ValidaModalidadeAntesGravar judges and may correct that copy, the corrections
// go back to the dataset, and a refusal stops the post.
void Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet& DataSet) {
  TF_Titulo_Pagar_Detalhe_Modalidade* dialogo = F_Titulo_Pagar_Detalhe_Modalidade;
  // Must come before the row is read, so that whatever the dialog puts into the row here is among
  // the values checked.
  if (dialogo != nullptr) dialogo->SetaValorCampoBoleto(true);

  LinhaModalidade linha;
  for (const ColunaLinha& c : kLinha)
    if (const TField* f = DataSet.FindField(c.campo)) linha.*c.membro = f->Value();
  // Kept as read, so that the values corrected by the checks can be told from the others
  // afterwards.
  const LinhaModalidade lida = linha;

  const TDataSet& titulo = *MainTable;
  ContextoModalidade contexto;
  contexto.titulo = {Numero(titulo, "VALOR"), Numero(titulo, "VALOR_ABERTO"),
                     Numero(titulo, "VALOR_ATUALIZADO"), Numero(titulo, "VALOR_LIQUIDO")};
  // This call also refreshes Q_Total_Modalidade, which the loop below goes through, so the two
  // must stay in this order.
  contexto.valor_comprometido = ValorComprometidoModalidades();
  // When a row is changed, the total query still returns it with its stored value. Its stored
  // figures are handed over as well, so the checks can set the old value against the new one. On
  // an insert there is no such row and anterior stays unset.
  if (DataSet.State() == dsEdit) {
    const double chave = Numero(DataSet, "ID_TITULO_PAGAR_MODALIDADE");
    TQuery& total = *Q_Total_Modalidade;
    for (total.First(); !total.Eof(); total.Next())
      if (Numero(total, "ID_TITULO_PAGAR_MODALIDADE") == chave)
        contexto.anterior = ModalidadeGravada{Numero(total, "VALOR"),
                                              static_cast<int>(Numero(total, "ITENS_REJEITADOS")),
                                              Numero(total, "PAGAMENTOS") > 0};
  }
  contexto.validar_cnpj_cpf = GetConfiguracao("validar_cnpj_cpf").AsFloat() == 1;
  if (dialogo != nullptr) contexto.leiaute_pagfor = dialogo->leiaute_pagfor;

  const Verificacao recusa = ValidaModalidadeAntesGravar(linha, contexto);
  // Corrections are written back before the refusal is looked at, so they stay in the row even
  // when the post is stopped. Fields whose value did not change are not written to.
  for (const ColunaLinha& c : kLinha)
    if (!(linha.*c.membro == lida.*c.membro))
      if (TField* f = DataSet.FindField(c.campo)) f->SetValue(linha.*c.membro);
  // An empty result means the row was accepted, and returning normally lets the post go on.
  if (!recusa) return;
  MessageDlg(recusa->texto, TipoDialogo(recusa->icone), {mbOK}, 0);
  // The control is found by name inside the dialog. One that does not exist or cannot take the
  // focus is passed over, since focusing it could raise an error in place of the quiet stop below.
  if (dialogo != nullptr && !recusa->foco.empty())
    if (auto* foco = dialogo->Find<TWinControl>(recusa->foco); foco != nullptr && foco->CanFocus())
      foco->SetFocus();
  // Raises the silent exception that stops the post without a second message. The dataset stays in
  // insert or edit, so the user can correct the row and save again.
  Abort();
}

// Adds a modality row. The test of the button is repeated here because the menu item and its
// shortcut come in by the same handler. The reopening at the end runs even when nothing was added,
// so the totals and the button state are always read afresh.
void Detalhe::SpeedButton1Click(TObject*) {
  TDataSet& titulo = *MainTable;
  if (SpeedButton1->Enabled() && EmEdicao(&titulo)) {
    // The payable is saved first, so that the new row refers to a stored payable and takes its
    // defaults from the saved values. It then returns to edit state for the rest of the work on
    // the form.
    TF_DetailGrid2::Grava();
    titulo.Edit();
    F_Titulo_Pagar_Detalhe_Modalidade->Titulo = &titulo;
    F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(*Q_Titulo_Modalidade);
  }
  if (titulo.State() == dsBrowse) titulo.Edit();
  ReabreModalidades();
}

void Detalhe::SpeedButton2Click(TObject*) {
  // Nothing to change while the payable has no modality row.
  if (Q_Titulo_Modalidade->IsEmpty()) return;
  TDataSet& titulo = *MainTable;
  // Only a payable not yet stored is saved before the dialog opens; one already in edit keeps its
  // pending changes unsaved.
  if (titulo.State() == dsInsert) {
    TF_DetailGrid2::Grava();
    titulo.Edit();
  }
  F_Titulo_Pagar_Detalhe_Modalidade->Titulo = &titulo;
  F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(*Q_Titulo_Modalidade);
  ReabreModalidades();
}

// Deletes the current row through the dialog. The reopening afterwards returns its value to the
// uncovered amount: if 400.00 was uncovered and a row of 300.00 without rejection goes, 700.00 is
// uncovered.
void Detalhe::SpeedButton3Click(TObject*) {
  if (!SpeedButton3->Enabled() || Q_Titulo_Modalidade->IsEmpty()) return;
  F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(*Q_Titulo_Modalidade);
  ReabreModalidades();
}

// SpeedButton2Click does not look at the button itself, so the double click tests it here.
void Detalhe::DBGrid3DblClick(TObject* Sender) {
  if (SpeedButton2->Enabled()) SpeedButton2Click(Sender);
}

}  // namespace zumar
