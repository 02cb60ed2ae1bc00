/*
 * Creates further installments from the payable title current in the list, each one a new row
 * copied from the stored title with its own number, due date and value. The radio groups choose
 * how due dates are made and whether the new titles keep the origin or become forecasts with their
 * own billing place and issue date. B_OKClick saves a pending edit, checks the count and all the
 * due dates, and then stores the installments one at a time, each with its cost lines from
 * CopiaCustoParcela. The form works on the list's query and the detail form, so both must exist
 * before OK is pressed.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"

#include <cmath>
#include <string>

#include "finance/payables/Parcelas.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Forms/Componentes.h"
#include "framework/Pesquisa/U_PesquisaGlobal2.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatFloat.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TQuery.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ThemeIcons.h"

namespace zumar {

// The destructor resets this pointer when it still refers to the form being destroyed.
TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

using componentes::Cria;
using componentes::Legenda;

// The due-date modes of AdrockRadioGroup1, in its order.
enum Prazo { kDataFixa = 0, kDiaFixo = 1, kProjecaoDias = 2 };
// The origins of cxRadioGroup1, in its order.
enum OrigemParcela { kMantemOrigem = 0, kPrevisao = 1 };

// The picker reads the same permission view as the check in B_OKClick, so a company chosen from it
// also passes that check.
constexpr const char* kSqlEmpresasPermitidas =
    "select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
    "from zumar_fis.empresa where codigo_empresa in (select * from zumar.empresas_permitidas)";

// Shared by the exit check of Edit1 and the refusal in B_OKClick.
constexpr const char* kDigiteParcelas = "Digite a quantidade de parcelas !";

// ADD_MONTHS uses the last day when the target month is too short: 31/01/2025 plus 1 gives
// 28/02/2025. The result comes back as day/month/year text, is read by position and is parsed with
// StrToDate, so the mask must match what that function accepts.
constexpr const char* kSqlDiaFixo =
    "select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento "
    "  from dual";

// What is left of the title's entry invoice after all its titles.
constexpr const char* kSqlUltimaParcela =
    "SELECT N.VALOR_TOTAL - NVL((SELECT SUM(NVL(P.VALOR, 0)) FROM ZUMAR_FIN.TITULO_PAGAR P\n"
    "                            WHERE P.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA), 0)\n"
    "       Valor_UtilmaParcela\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR T, ZUMAR_MAT.NOTA_ENTRADA N\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL\n"
    "   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA";

// A number counts as taken only within the same company, document kind and supplier; the same
// number from another supplier is accepted.
constexpr const char* kSqlNumeroExiste =
    "SELECT 1 FROM ZUMAR_FIN.TITULO_PAGAR\n"
    " WHERE numero_titulo = :numero_titulo AND codigo_empresa = :codigo_empresa\n"
    "   AND sequencial_especie_titulo = :sequencial_especie_titulo\n"
    "   AND codigo_fornecedor = :codigo_fornecedor";

constexpr const char* kSqlLocalPermitido =
    "SELECT 1 FROM zumar.empresas_permitidas WHERE codigo_empresa = :codigo_empresa";

// The new title, a copy of the stored one; a null issue date or billing
// place keeps the copied title's.
constexpr const char* kSqlInsereParcela =
    "INSERT INTO ZUMAR_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO,\n"
    "  CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,\n"
    "  NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO,\n"
    "  SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE,\n"
    "  NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO,\n"
    "  SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, CODIGO_USUARIO, ID_CONTRATO,\n"
    "  VALOR_JUROS, OBSERVACAO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, MODALIDADE_PAGAMENTO,\n"
    "  CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,\n"
    "  CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,\n"
    "  TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,\n"
    "  DIGITO_CODIGO_BARRA, NOSSO_NUMERO)\n"
    "SELECT :NOVO_SEQUENCIAL, CODIGO_EMPENHO, CODIGO_FORNECEDOR, NVL(:DATA_EMISSAO, "
    "DATA_EMISSAO),\n"
    "       :DATA_VENCIMENTO, :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, MULTA, MORA_DIARIA,\n"
    "       DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO, :ORIGEM,\n"
    "       ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO,\n"
    "       CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA,\n"
    "       JUROS_MULTA, JUROS_MORA, UID, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, USER,\n"
    "       NVL(:CODIGO_EMPRESA_LOCAL, CODIGO_EMPRESA_LOCAL), MODALIDADE_PAGAMENTO,\n"
    "       CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR,\n"
    "       CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,\n"
    "       TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,\n"
    "       DIGITO_CODIGO_BARRA, NOSSO_NUMERO\n"
    "  FROM ZUMAR_FIN.TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL";

// The order matters: the lines are inserted as they are read, so the last one read is the one
// kSqlAjustaUltimaLinha later finds by its highest id.
constexpr const char* kSqlLinhasOrigem =
    "SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR\n"
    "  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL\n"
    " ORDER BY ID_CUSTO_TITULO_PAGAR";
constexpr const char* kSqlLinhasNovo =
    "SELECT COUNT(*) LINHAS FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    " WHERE SEQUENCIAL_TITULO_PAGAR = :NOVO_SEQUENCIAL";
// The id comes from the sequence and the other columns from the source line. The parameter names
// equal the source's column names, which lets CopiaCustoParcela fill them in a loop.
constexpr const char* kSqlInsereLinha =
    "INSERT INTO ZUMAR_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,\n"
    "  CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, ID_CUSTO_TITULO_PAGAR, VALOR)\n"
    "VALUES (:NOVO_SEQUENCIAL, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :ORIGEM, :ID_HISTORICO,\n"
    "  ZUMAR_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :VALOR)";
// The copied lines' excess or shortfall falls on the last of them.
constexpr const char* kSqlAjustaUltimaLinha =
    "UPDATE ZUMAR_FIN.CUSTO_TITULO_PAGAR SET VALOR = :VALOR\n"
    " WHERE ID_CUSTO_TITULO_PAGAR = (SELECT MAX(ID_CUSTO_TITULO_PAGAR)\n"
    "                                  FROM ZUMAR_FIN.CUSTO_TITULO_PAGAR\n"
    "                                 WHERE SEQUENCIAL_TITULO_PAGAR = :NOVO_SEQUENCIAL)";

// Shows the message, moves the focus if the control can take it, and leaves by the exception that
// Abort raises. Callers count on it not returning and have no return of their own after it.
void Recusa(const char* mensagem, TWinControl* foco = nullptr) {
  MessageDlg(mensagem, mtError, mbOK);
  if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
  Abort();
}

// A count of installments: a whole number above 0.
int Quantidade(const std::string& texto) {
  int n = 0;
  // The answer 0 stands for any unusable text: empty, "abc", "2.5", "0" and "-3" all give 0, while
  // " 12 " is trimmed and gives 12.
  if (!TryStrToInt(Trim(texto), n) || n <= 0) return 0;
  return n;
}

// Whether installment i's due date, made from `base` by the mode `prazo`
// (and `dias` days per installment), is a day a ledger can hold.
bool VencimentoGuardavel(TDateTime base, int prazo, int dias, int i) {
  const TDateTime primeiro = EncodeDate(1900, 1, 1), ultimo = EncodeDate(9999, 12, 31);
  switch (prazo) {
    case kProjecaoDias: {
      // The product is made in floating point, since a large day count times a large installment
      // number could overflow an int and slip past the range test.
      const double dia = std::floor(base.value) + static_cast<double>(dias) * i;
      return dia >= primeiro.value && dia <= ultimo.value;
    }
    case kDiaFixo: {
      // The database's month addition moves only the month and the year.
      const DateParts d = DecodeDate(base);
      // Months are counted from year 0 so that the division carries the year: November 2024 plus 3
      // is 2024 * 12 + 10 + 3 = 24301, and 24301 / 12 gives 2025. The 12LL keeps the sum in 64
      // bits for a very large i.
      const long long ano = (d.year * 12LL + (d.month - 1) + i) / 12;
      return ano >= 1900 && ano <= 9999;
    }
    default:
      // A fixed date is the same for every installment, so i plays no part. The upper limit is the
      // start of the day after the last one, which lets a time on 31/12/9999 through.
      return base.value >= primeiro.value && base.value < ultimo.value + 1;
  }
}

}  // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_GerarParcelasContasPagar");
  SetCaption("Gerar Parcelas Contas Pagar");
  SetBounds(0, 0, 420, 330);
  B_OK = CriaBotao(this, ToolBar1, "B_OK", "&OK", "Grava e fecha a tela");

  Label1 = Legenda(this, this, "Label1", "Parcelas", 16, 48);
  Edit1 = Cria<TEdit>(this, this, "Edit1", 16, 64, 60, 21);
  AdrockRadioGroup1 = Cria<TRadioGroup>(this, this, "AdrockRadioGroup1", 96, 44, 140, 80);
  AdrockRadioGroup1->SetCaption("Prazo");
  // The items must stay in the order of the Prazo enum, because ItemIndex is compared with its
  // values directly.
  for (const char* item : {"Data Fixa", "Dia Fixo", "Projeção Dias"})
    AdrockRadioGroup1->Items().Add(item);
  // This control and the next two edits share one place on the form; AdrockRadioGroup1Click shows
  // the one that belongs to the chosen mode.
  cxDateEdit1 = Cria<TDateEdit>(this, this, "cxDateEdit1", 248, 64, 100, 21);
  edtDiaFixo = Cria<TNumEdit>(this, this, "edtDiaFixo", 248, 64, 60, 21);
  edtDiaFixo->SetDecimals(0);
  edtDiaFixo->SetThousandSeparator(true);
  Edit2 = Cria<TEdit>(this, this, "Edit2", 248, 64, 60, 21);
  Edit2->SetText("30");
  Label4 = Legenda(this, this, "Label4", "Valor Parcela", 16, 136);
  Label7 = Legenda(this, this, "Label7", "", 110, 136);

  cxRadioGroup1 = Cria<TRadioGroup>(this, this, "cxRadioGroup1", 16, 160, 380, 44);
  cxRadioGroup1->SetCaption("Origem");
  cxRadioGroup1->SetColumns(2);
  // Same order as the OrigemParcela enum, whose values are compared with ItemIndex.
  cxRadioGroup1->Items().Add("Manter  Origem");
  cxRadioGroup1->Items().Add("Previsão");
  cxRadioGroup1->SetItemIndex(kMantemOrigem);
  Panel2 = Cria<TPanel>(this, this, "Panel2", 16, 208, 380, 56);
  Label9 = Legenda(this, Panel2, "Label9", "Local", 8, 8);
  EditEmpresaLocal = Cria<TEdit>(this, Panel2, "EditEmpresaLocal", 8, 24, 50, 21);
  B_Local = Cria<TSpeedButton>(this, Panel2, "B_Local", 60, 24, 21, 21);
  B_Local->Glyph().LoadFromBytes(ThemeIcon("edit-find"));
  Label10 = Legenda(this, Panel2, "Label10", "-", 86, 28);
  Label3 = Legenda(this, Panel2, "Label3", "Emissão", 260, 8);
  cxDateEdit2 = Cria<TDateEdit>(this, Panel2, "cxDateEdit2", 260, 24, 100, 21);
  // Billing place and issue date apply to forecasts alone, so the panel stays hidden until that
  // origin is chosen.
  Panel2->SetVisible(false);

  Label5 = Legenda(this, this, "Label5", "Valor Total Parcela", 16, 272);
  Label6 = Legenda(this, this, "Label6", "Valor Contrato", 200, 272);
  Label8 = Legenda(this, this, "Label8", "--", 120, 272);
  DBText1 = Cria<TDBText>(this, this, "DBText1", 290, 272, 100, 13);

  // The tab order follows this array's order, so a new input is placed in the sequence by its
  // position here.
  TWinControl* ordem[] = {Edit1, AdrockRadioGroup1, cxDateEdit1, edtDiaFixo, Edit2, cxRadioGroup1};
  for (int i = 0; i < static_cast<int>(std::size(ordem)); ++i) ordem[i]->SetTabOrder(i);

  OnShow = [this](TObject* s) { FormShow(s); };
  AdrockRadioGroup1->OnClick = [this](TObject* s) { AdrockRadioGroup1Click(s); };
  cxRadioGroup1->OnClick = [this](TObject* s) { cxRadioGroup1Click(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  B_Local->OnClick = [this](TObject* s) { B_LocalClick(s); };
  EditEmpresaLocal->OnExit = [this](TObject* s) { EditEmpresaLocalExit(s); };
  // F3 in the company field opens the same picker as the button beside it.
  EditEmpresaLocal->OnKeyDown = [this](TObject*, TKey& k, TShiftState) {
    if (k == VK_F3) B_Local->Click();
  };
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
}

// The test spares the pointer if it has meanwhile been given to another instance.
TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
  if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

void TF_GerarParcelasContasPagar::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Text that is no number is taken as 0 before it is formatted again.
  Edit1->SetText(FormatFloat("####", StrToFloatDef(Edit1->Text(), 0)));
  // Zero means that no installment has been made since the form was shown; B_OKClick also returns
  // to it when a pass is stopped by a duplicate number or a database error.
  v_new_sequencial = 0;
  cxRadioGroup1->SetItemIndex(kMantemOrigem);
  // Hiding the panel also makes the next choice of forecast load the title's billing place and
  // issue date afresh.
  Panel2->SetVisible(false);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TObject*) {
  const int prazo = AdrockRadioGroup1->ItemIndex();
  // Hiding the date edit does not take it out of use: B_OKClick reads its text as the base date in
  // all three modes.
  cxDateEdit1->SetVisible(prazo == kDataFixa);
  edtDiaFixo->SetVisible(prazo == kDiaFixo);
  Edit2->SetVisible(prazo == kProjecaoDias);
  // The fixed date is proposed from the detail's due date. If that is null, or there is no detail
  // form, the edit keeps what it had.
  if (prazo == kDataFixa && F_Titulo_Pagar_Detalhe != nullptr) {
    const TField* vencimento = F_Titulo_Pagar_Detalhe->DBDateEdit2->Field();
    if (vencimento != nullptr && !vencimento->IsNull())
      cxDateEdit1->SetDate(vencimento->AsDateTime());
  }
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TObject*) {
  const bool previsao = cxRadioGroup1->ItemIndex() == kPrevisao;
  // True only on the change from hidden to visible, so clicking the forecast option again doesn't
  // overwrite what the user has typed in the panel.
  const bool aparece = previsao && !Panel2->Visible();
  Panel2->SetVisible(previsao);
  if (!aparece || F_Titulo_Pagar == nullptr) return;
  const TQuery& titulo = *F_Titulo_Pagar->Q_TituloPagar;
  EditEmpresaLocal->SetText(titulo.FieldByName("CODIGO_EMPRESA_LOCAL").AsString());
  Label10->SetCaption(titulo.FieldByName("RAZAO_SOCIAL_LOCAL").AsString());
  const TField& emissao = titulo.FieldByName("DATA_EMISSAO");
  if (emissao.IsNull())
    cxDateEdit2->Clear();
  else
    cxDateEdit2->SetDate(emissao.AsDateTime());
}

// Catches just the empty field and sends the user back to it; zero, negative or non-numeric counts
// are refused later by B_OKClick.
void TF_GerarParcelasContasPagar::Edit1Exit(TObject*) {
  if (!Edit1->Text().empty()) return;
  MessageDlg(kDigiteParcelas, mtError, mbOK);
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

// Runs the whole generation. Refusals leave through Recusa, a duplicate number through a plain
// return, and database errors reach the caller after the current installment's transaction has
// been dealt with.
void TF_GerarParcelasContasPagar::B_OKClick(TObject*) {
  if (MessageDlg("Confirma a criação das parcelas?", mtInformation, mbYesNo) != mrYes) {
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  TF_Titulo_Pagar_Detalhe& detalhe = *F_Titulo_Pagar_Detalhe;
  TQuery& titulo = *F_Titulo_Pagar->Q_TituloPagar;
  // The INSERT copies the title from the table and not from the screen, so edits still pending
  // must be saved first. This is done for an unsettled title that is open for change and really in
  // insert or edit state.
  if (detalhe.AtivaOuDesativa && titulo.FieldByName("DATA_BAIXA").IsNull() &&
      (titulo.State() == dsInsert || titulo.State() == dsEdit))
    detalhe.Grava();

  // A count of 0 or one that is no whole number would make nothing and
  // still report success.
  const int n = Quantidade(Edit1->Text());
  if (n == 0) Recusa(kDigiteParcelas, Edit1);

  // Each installment starts from the title's full value, not a share of it; only the last one may
  // be given a different amount below.
  double valor = titulo.FieldByName("VALOR").AsFloat();
  const Variant sequencial = titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  // The base date and the days are read as typed before anything is stored:
  // an empty base date is no date (it would stand for 30/12/1899).
  const TDateTime base = StrToDate(cxDateEdit1->Text());
  // The days are parsed only in the projection mode, so odd text left in the hidden Edit2 cannot
  // stop the other two.
  const int dias = AdrockRadioGroup1->ItemIndex() == kProjecaoDias ? StrToInt(Edit2->Text()) : 0;
  // Every due date is checked before the first installment is stored.
  for (int i = 1; i <= n; ++i)
    if (!VencimentoGuardavel(base, AdrockRadioGroup1->ItemIndex(), dias, i))
      Recusa(("Vencimento da parcela " + std::to_string(i) +
              " fora do intervalo permitido (01/01/1900 a 31/12/9999). Nenhuma parcela foi "
              "gerada.")
                 .c_str(),
             AdrockRadioGroup1->ItemIndex() == kProjecaoDias ? static_cast<TWinControl*>(Edit2)
                                                             : cxDateEdit1);
  // Starts at the base date and stays there in the fixed mode, where all the installments fall due
  // on the same day.
  TDateTime vencimento = base;
  const bool previsao = cxRadioGroup1->ItemIndex() == kPrevisao;
  // Forecasts are stored with origin P; otherwise the new titles repeat the origin of the title
  // they come from.
  const std::string origem = previsao ? "P" : titulo.FieldByName("ORIGEM").AsString();
  parcelas::Numeracao numeracao;
  std::int64_t sequencia = 0;

  for (int i = 1; i <= n; ++i) {
    switch (AdrockRadioGroup1->ItemIndex()) {
      case kProjecaoDias:
        // Adds to the previous due date, so the first installment already lies one interval after
        // the base: 10/01/2025 with 30 days gives 09/02/2025, then 11/03/2025.
        vencimento = vencimento + dias;
        break;
      case kDiaFixo: {
        TQuery mes(kDataBase);
        mes.SQL.SetText(kSqlDiaFixo);
        // Counted from the base each time, not from the previous result. From 30/01/2025 this
        // gives 28/02 and then 30/03; adding one month to 28/02 would give 31/03, because
        // ADD_MONTHS carries a month's last day to the next one's last day.
        mes.ParamByName("data").SetAsDateTime(base);
        mes.ParamByName("parcela").SetAsInteger(i);
        mes.Open();
        vencimento = StrToDate(mes.Fields(0).AsString());
        break;
      }
      default:
        break;
    }

    detalhe.Verifica_Rateio();
    Variant local = Variant::Null();
    Variant emissao = Variant::Null();
    // These refusals come before this pass draws its key or inserts its row, so a bad value found
    // in the first pass leaves nothing stored.
    if (previsao) {
      if (Trim(EditEmpresaLocal->Text()).empty())
        Recusa("É necessário informar a Empresa Local!  ", EditEmpresaLocal);
      if (cxDateEdit2->IsEmpty()) Recusa("É necessário informar data de Emissão!  ", cxDateEdit2);
      // Installments skip the posting checks of a title, so the typed billing
      // place is checked here.
      int codigo = 0;
      // Text that is no whole number is refused without asking the database.
      bool permitido = TryStrToInt(Trim(EditEmpresaLocal->Text()), codigo);
      if (permitido) {
        TQuery q(kDataBase);
        q.SQL.SetText(kSqlLocalPermitido);
        q.ParamByName("codigo_empresa").SetAsInteger(codigo);
        q.Open();
        permitido = !q.IsEmpty();
      }
      if (!permitido)
        Recusa("Local de Cobrança não permitido para este usuário! ", EditEmpresaLocal);
      local = Variant(codigo);
      emissao = Variant(cxDateEdit2->Date());
    }

    // The key is drawn before the duplicate check and outside the transaction below, so a pass
    // that stops afterwards leaves a gap in the sequence.
    const double novo = ProximoSequencial("zumar_fin.sq_titulo_pagar");
    v_new_sequencial = novo;

    // The last installment takes what the entry invoice still has open. With an invoice of 350.00,
    // a title of 100.00 and three installments, the title and the first two already make 300.00,
    // so the third becomes 50.00. It must be read before this row is inserted, or the row would
    // count against itself.
    if (!previsao && i == n) {
      TQuery resto(kDataBase);
      resto.SQL.SetText(kSqlUltimaParcela);
      resto.ParamByName("SEQUENCIAL").SetValue(sequencial);
      resto.Open();
      const double restante = resto.IsEmpty() ? 0 : RoundHalfEven(resto.Fields(0).AsFloat(), 2);
      // Without a linked invoice, or with nothing left of it, the last installment keeps the
      // title's value. The rounding to cents stops a tiny floating remainder from being taken as
      // an amount.
      if (!resto.IsEmpty() && restante > 0) {
        valor = restante;
        Label7->SetCaption(FormatFloat("##,###,##0.00", valor));
      }
    }

    // The title's number is split once, in the first pass; later passes just count on from there,
    // so the installments get consecutive numbers.
    if (i == 1) {
      numeracao = parcelas::DivideNumero(titulo.FieldByName("NUMERO_TITULO").AsString());
      sequencia = numeracao.seguinte;
    } else {
      ++sequencia;
    }
    v_numero_titulo = parcelas::NumeroParcela(numeracao, sequencia);
    {
      TQuery existe(kDataBase);
      existe.SQL.SetText(kSqlNumeroExiste);
      existe.ParamByName("numero_titulo").SetAsString(v_numero_titulo);
      existe.ParamByName("codigo_empresa").SetValue(titulo.FieldByName("CODIGO_EMPRESA").Value());
      existe.ParamByName("sequencial_especie_titulo")
          .SetValue(titulo.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
      existe.ParamByName("codigo_fornecedor")
          .SetValue(titulo.FieldByName("CODIGO_FORNECEDOR").Value());
      existe.Open();
      // A number already in use ends the run here without the success message. Installments stored
      // by earlier passes remain, and this one has not been inserted yet.
      if (!existe.IsEmpty()) {
        MessageDlg(
            "Operação não permitida! Já existe um título a pagar com este mesmo número, "
            "fornecedor, espécie e empresa!",
            mtWarning, mbOK);
        v_new_sequencial = 0;
        return;
      }
    }

    // The installment and its cost lines are stored together.
    TQuery insere(kDataBase);
    TDatabase& banco = insere.Database();
    // With a transaction already open the installment joins it, and commit or rollback stays with
    // whoever started it. Otherwise each installment has a transaction of its own.
    const bool propria = !banco.InTransaction();
    try {
      if (propria) banco.StartTransaction();
      insere.SQL.SetText(kSqlInsereParcela);
      insere.ParamByName("NOVO_SEQUENCIAL").SetAsFloat(novo);
      insere.ParamByName("DATA_EMISSAO").SetValue(emissao);
      // The parameter appears twice in the INSERT, so the original due date and the current one
      // start out equal.
      insere.ParamByName("DATA_VENCIMENTO").SetAsDateTime(vencimento);
      insere.ParamByName("VALOR").SetAsFloat(valor);
      insere.ParamByName("NUMERO_TITULO").SetAsString(v_numero_titulo);
      insere.ParamByName("ORIGEM").SetAsString(origem);
      insere.ParamByName("CODIGO_EMPRESA_LOCAL").SetValue(local);
      insere.ParamByName("SEQUENCIAL").SetValue(sequencial);
      insere.ExecSQL();
      // Runs after the title's INSERT, because the cost lines refer to its new key, and before the
      // commit, so that a failure here undoes the title as well.
      CopiaCustoParcela(valor, novo, sequencial.AsFloat());
      if (propria) banco.Commit();
    } catch (...) {
      // Asked again because a failed commit may already have ended the transaction. The error is
      // then passed on to the caller.
      if (propria && banco.InTransaction()) banco.Rollback();
      v_new_sequencial = 0;
      throw;
    }
  }

  MessageDlg("Parcelas geradas com sucesso !", mtInformation, mbOK);
  if (Edit1->CanFocus()) Edit1->SetFocus();
}

// Copies the source title's cost lines to the new title and corrects the last one so that together
// they add up to `Valor`. It opens no transaction and relies on the one around the call in
// B_OKClick.
void TF_GerarParcelasContasPagar::CopiaCustoParcela(double Valor, double NovoSequencial,
                                                    double Sequencial) {
  TQuery novas(kDataBase);
  novas.SQL.SetText(kSqlLinhasNovo);
  novas.ParamByName("NOVO_SEQUENCIAL").SetAsFloat(NovoSequencial);
  novas.Open();
  // If the new title already has cost lines, copying would count the cost twice, so nothing is
  // added or adjusted.
  if (novas.Fields(0).AsInteger() > 0) return;

  TQuery linhas(kDataBase);
  linhas.SQL.SetText(kSqlLinhasOrigem);
  linhas.ParamByName("SEQUENCIAL").SetAsFloat(Sequencial);
  linhas.Open();
  // A title without cost lines passes none on, and there is no last line to correct.
  if (linhas.IsEmpty()) return;
  double soma = 0;
  double ultima = 0;
  TQuery insere(kDataBase);
  insere.SQL.SetText(kSqlInsereLinha);
  for (linhas.First(); !linhas.Eof(); linhas.Next()) {
    insere.ParamByName("NOVO_SEQUENCIAL").SetAsFloat(NovoSequencial);
    for (const char* coluna :
         {"CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ORIGEM", "ID_HISTORICO", "VALOR"})
      insere.ParamByName(coluna).SetValue(linhas.FieldByName(coluna).Value());
    insere.ExecSQL();
    // After the loop `ultima` holds the value of the last line copied, which is the base for the
    // correction.
    ultima = linhas.FieldByName("VALOR").AsFloat();
    soma += ultima;
  }
  // Lines of 60.00 and 40.00 copied for an installment of 90.00 sum to 100.00, so the difference
  // is -10.00 and the last line becomes 30.00. Rounding to cents first makes the test against 0
  // reliable, as the sum of doubles may be off by a hair.
  const double diferenca = RoundHalfEven(Valor - soma, 2);
  if (diferenca == 0) return;
  TQuery ajusta(kDataBase);
  ajusta.SQL.SetText(kSqlAjustaUltimaLinha);
  ajusta.ParamByName("VALOR").SetAsFloat(RoundHalfEven(ultima + diferenca, 2));
  ajusta.ParamByName("NOVO_SEQUENCIAL").SetAsFloat(NovoSequencial);
  ajusta.ExecSQL();
}

void TF_GerarParcelasContasPagar::B_LocalClick(TObject*) {
  if (EditEmpresaLocal->CanFocus()) EditEmpresaLocal->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal2->Open(kSqlEmpresasPermitidas, 1, 2, 0, pgStyle::pgWordSearch);
  // Closing the picker without a choice leaves the company and its name as they were.
  if (escolha.IsNullOrEmpty()) return;
  EditEmpresaLocal->SetText(escolha.AsString());
  // Called directly so that the name beside the field is updated at once, without waiting for the
  // user to leave it.
  EditEmpresaLocalExit(EditEmpresaLocal);
}

// Shows the name of the typed company. An empty field leaves the label as it is and an unknown
// code blanks it; neither is refused here, since B_OKClick checks the code before storing.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TObject*) {
  if (EditEmpresaLocal->Text().empty()) return;
  const Variant nome = BuscaCampo("ZUMAR_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "",
                                  Variant(EditEmpresaLocal->Text()));
  Label10->SetCaption(nome.IsNull() ? std::string() : nome.AsString());
}

}  // namespace zumar
