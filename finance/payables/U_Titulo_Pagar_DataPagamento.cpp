/*
 * Asks for a payment date and keeps the queries and report layouts that print receipts for the
 * selected payable titles. The constructor gives the queries their SQL and then builds the layouts
 * on them, while the before-open handlers bind the chosen date and the receipt key at the moment
 * of opening. Q_Recibo has to stand on the wanted row before Q_Pagamento or Q_FormaPagamento
 * opens, because both take their key from it. Extenso1 is shared state: the currency set by
 * UsaMoeda stays until the next successful call, so it must be set before an amount is worded.
 * Layout A uses a query of its own, which works out charges, reductions and net in SQL.
 */
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include <filesystem>
#include <string>

#include "finance/payables/ReciboBlocos.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TQuery.h"
#include "platform/report/Aliases.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

// The constructor does not assign this pointer; whoever creates the form does. The destructor
// clears it.
TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

// Every receipt query reads the titles the user selected in the list.
constexpr const char* kSelecao = "IN (select numero from zumar.clausula_in where chave=0)";

// Q_Empresa_Report takes the variant with the formatted tax and state registration numbers,
// Q_Firma the plain one. The optional columns are appended before the FROM clause, so their text
// has to begin with a comma.
std::string SqlEmpresa(bool formatada) {
  std::string sql =
      "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF,\n"
      "       E.ENDERECO || ', ' || E.NUMERO \"Filial\",\n"
      "       E.CIDADE || '-' || E.CEP \"Endereço\",\n"
      "       E.CIDADE, E.CIDADE || '-' || E.UF CIDADE_UF, E.FONE FAX, E.CGC,\n"
      "       E.INSCRICAO_ESTADUAL";
  if (formatada)
    sql +=
        ",\n       DECODE(E.TIPO_PESSOA, 'J', ZUMAR.FORMATA_CNPJ(E.CGC), "
        "ZUMAR.FORMATA_CPF(E.CGC)) CGC_FORMATADO,\n"
        "       ZUMAR.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_FORMATADO";
  return sql + "\n  FROM ZUMAR_FIS.EMPRESA E\n WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA";
}

// The charges and reductions of a title on the day it is paid off: its
// settlement day once settled, so that a reprint on any later day gives the
// receipt of that day; the day it is printed while it is open. The late
// interest counts the days since the original due date, the daily discount
// the days left to it.
constexpr const char* kDia = "NVL(TRUNC(V.DATA_BAIXA), TRUNC(SYSDATE))";
// Example: due on 10 March, settled on 15 March, MORA_DIARIA 2.00 gives 5 * 2.00 = 10.00 on top of
// the fine and the fixed interest. On the due date itself neither this CASE nor the one of the
// discounts adds anything, as both comparisons are strict. The NVL calls matter because one null
// term would make the whole sum null.
constexpr const char* kAcrescimos =
    "NVL(V.MULTA, 0) + NVL(V.VALOR_JUROS, 0) +\n"
    "         CASE WHEN V.DATA_VENCIMENTO_ORIGINAL < {dia}\n"
    "              THEN ({dia} - V.DATA_VENCIMENTO_ORIGINAL) * NVL(V.MORA_DIARIA, 0)\n"
    "              ELSE 0 END";
// Mirror of the charges: paid 3 days before the original due date with DESCONTO_DIARIO 1.50, the
// title gains 4.50 besides its fixed discount and rebate.
constexpr const char* kDescontos =
    "NVL(V.DESCONTO, 0) + NVL(V.ABATIMENTO, 0) +\n"
    "         CASE WHEN V.DATA_VENCIMENTO_ORIGINAL > {dia}\n"
    "              THEN (V.DATA_VENCIMENTO_ORIGINAL - {dia}) * NVL(V.DESCONTO_DIARIO, 0)\n"
    "              ELSE 0 END";

// Puts the day expression in place of each {dia} marker. The search resumes where the replacement
// begins, which ends only because kDia does not itself contain the marker.
std::string NoDia(std::string texto) {
  const std::string marca = "{dia}";
  for (std::size_t p = 0; (p = texto.find(marca, p)) != std::string::npos;)
    texto.replace(p, marca.size(), kDia);
  return texto;
}

// One row per selected title. DECODE matches null with null, so a title without a client takes its
// payee data from the supplier and one with a client takes it from the client; the bank columns
// have no alternative and stay null for a client. The outer joins keep titles that lack a
// supplier, client or currency index, while the company must exist for the title to appear.
std::string SqlReciboLayoutA() {
  const std::string acrescimos = NoDia(kAcrescimos);
  const std::string descontos = NoDia(kDescontos);
  // The charge and discount expressions are repeated inside the net because a SELECT cannot refer
  // to its own column aliases. With a value of 1000.00, charges of 30.00 and discounts of 10.00,
  // VALOR_LIQUIDO is 1020.00. The parentheses around the discounts keep the minus sign applied to
  // all of their terms.
  return std::string(
             "SELECT /*PRG #4043*/ V.SEQUENCIAL_TITULO_PAGAR, V.NUMERO_TITULO, V.VALOR,\n"
             "       I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,\n"
             "       UPPER(P.CIDADE) || ', ' || TO_CHAR(V.DATA_VENCIMENTO, 'DD') || ' de ' || ") +
         recibos::Mes("V.DATA_VENCIMENTO") +
         " || ' de ' ||\n"
         "         TO_CHAR(V.DATA_VENCIMENTO, 'YYYY') DATA_VENCIMENTO_DESC,\n"
         "       'Recebemos de ' || UPPER(P.RAZAO_SOCIAL) RECEBEMOS_DE,\n"
         "       DECODE(DECODE(V.CODIGO_CLIENTE, NULL, F.TIPO_PESSOA, L.TIPO_PESSOA), 'J',\n"
         "              ZUMAR.FORMATA_CNPJ(DECODE(V.CODIGO_CLIENTE, NULL, F.CGC, L.CGC)),\n"
         "              ZUMAR.FORMATA_CPF(DECODE(V.CODIGO_CLIENTE, NULL, F.CGC, L.CGC))) CGC,\n"
         "       " +
         acrescimos + " ACRESCIMOS,\n       " + descontos +
         " DESCONTOS,\n"
         // The net the receipt words: the value with its charges, less its
         // reductions.
         "       V.VALOR + (" +
         acrescimos + ")\n         - (" + descontos +
         ") VALOR_LIQUIDO,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.CODIGO_BANCO) CODIGO_BANCO,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA)\n"
         "         CODIGO_AGENCIA,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL,\n"
         "              F.CONTA_CORRENTE_FORNECEDOR || '-' || F.DIGITO_CONTA_CORRENTE)\n"
         "         CONTA_CORRENTE_FORNECEDOR,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.RAZAO_SOCIAL, L.RAZAO_SOCIAL) RAZAO_SOCIAL,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.ENDERECO || ', ' || F.NUMERO,\n"
         "              L.ENDERECO || ', ' || L.NUMERO) ENDERECO,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.CIDADE, L.CIDADE) CIDADE,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.UF, L.UF) UF,\n"
         "       DECODE(V.CODIGO_CLIENTE, NULL, F.FONE, L.FONE) FONE\n"
         "  FROM ZUMAR_FIN.V_TITULO_PAGAR V, ZUMAR_MAT.FORNECEDOR F, ZUMAR_FIN.CLIENTE L,\n"
         "       ZUMAR_FIS.EMPRESA P, ZUMAR_FIN.INDICE I\n"
         " WHERE F.CODIGO_FORNECEDOR(+) = V.CODIGO_FORNECEDOR\n"
         "   AND I.CODIGO_INDICE(+) = V.CODIGO_INDICE\n"
         "   AND L.CODIGO_CLIENTE(+) = V.CODIGO_CLIENTE\n"
         "   AND P.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
         "   AND V.SEQUENCIAL_TITULO_PAGAR " +
         kSelecao + "\n ORDER BY V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_PAGAR";
}

using recibos::Bloco;
using recibos::kValor;
using recibos::Tipo;

// Layout A: one receipt per title. Its currency symbols end where the amounts
// start.
constexpr double kEsquerdaDaCifra = 580;
// The names of the currency labels and of ppExtenso are looked up by the BeforePrint handler in
// CriaLayoutA, so renaming one here means renaming it there. The symbols start at 580 and are 20
// wide, meeting the amounts at 600; kEsquerdaDaCifra must follow if that column moves.
constexpr Bloco kLayoutA[] = {
    {Tipo::Texto, "ppLabelRecibo", "R E C I B O", 300, 8, 140},
    {Tipo::Texto, "ppLabelValor", "VALOR .....................", 440, 40, 130},
    {Tipo::Rotulo, "ppLabelRS1", "R$", 580, 40, 20},
    {Tipo::Campo, "ppDBValor", "VALOR", 600, 40, 100, kValor},
    {Tipo::Texto, "ppLabelAcrescimos", "ACRÉSCIMOS..........", 440, 58, 130},
    {Tipo::Rotulo, "ppLabelRS2", "R$", 580, 58, 20},
    {Tipo::Campo, "ppDBAcrescimos", "ACRESCIMOS", 600, 58, 100, kValor},
    {Tipo::Texto, "ppLabelDescontos", "DESCONTOS...........", 440, 76, 130},
    {Tipo::Rotulo, "ppLabelRS3", "R$", 580, 76, 20},
    {Tipo::Campo, "ppDBDescontos", "DESCONTOS", 600, 76, 100, kValor},
    {Tipo::Texto, "ppLabelLiquido", "LÍQUIDO...................", 440, 94, 130},
    {Tipo::Rotulo, "ppLabelRS4", "R$", 580, 94, 20},
    {Tipo::Campo, "ppDBLiquido", "VALOR_LIQUIDO", 600, 94, 100, kValor},
    {Tipo::Campo, "ppDBRecebemos", "RECEBEMOS_DE", 20, 130, 680},
    {Tipo::Texto, "ppLabelImportancia", "A Importância de :", 20, 150, 110},
    {Tipo::Rotulo, "ppExtenso", "", 130, 150, 570},
    {Tipo::Texto, "ppLabelReferente", "Referente a:", 20, 170, 110},
    {Tipo::Campo, "ppDBNumero", "NUMERO_TITULO", 130, 170, 200},
    {Tipo::Texto, "ppLabelBanco", "BANCO", 20, 200, 60},
    {Tipo::Campo, "ppDBBanco", "CODIGO_BANCO", 80, 200, 60},
    {Tipo::Texto, "ppLabelAgencia", "AGENCIA", 160, 200, 60},
    {Tipo::Campo, "ppDBAgencia", "CODIGO_AGENCIA", 220, 200, 80},
    {Tipo::Texto, "ppLabelConta", "C/ CORRENTE", 320, 200, 80},
    {Tipo::Campo, "ppDBConta", "CONTA_CORRENTE_FORNECEDOR", 400, 200, 120},
    {Tipo::Campo, "ppDBRazao", "RAZAO_SOCIAL", 20, 240, 400},
    {Tipo::Campo, "ppDBEndereco", "ENDERECO", 20, 256, 400},
    {Tipo::Campo, "ppDBCidade", "CIDADE", 20, 272, 200},
    {Tipo::Campo, "ppDBUF", "UF", 230, 272, 30},
    {Tipo::Texto, "ppLabelCnpj", "CNPJ/CPF:", 20, 288, 60},
    {Tipo::Campo, "ppDBCgc", "CGC", 80, 288, 160},
    {Tipo::Texto, "ppLabelFone", "FONE:", 260, 288, 40},
    {Tipo::Campo, "ppDBFone", "FONE", 300, 288, 120},
    {Tipo::Campo, "ppDBDataVencimento", "DATA_VENCIMENTO_DESC", 300, 320, 400},
};

}  // namespace

// Holds the queries by value; the form's public query pointers refer to these members and must not
// be deleted. The query ultimo has no public pointer and is reached through UltimoPagamento.
struct TF_Titulo_Pagar_DataPagamento::Dados {
  TQuery empresa{kDataBase};
  TQuery firma{kDataBase};
  TQuery recibo{kDataBase};
  TQuery pagamento{kDataBase};
  TQuery historico{kDataBase};
  TQuery forma{kDataBase};
  TQuery ultimo{kDataBase};
  TQuery reciboA{kDataBase};
};

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* AOwner)
    : TFilter(AOwner), dados_(std::make_unique<Dados>()) {
  SetName("F_Titulo_Pagar_DataPagamento");
  SetCaption("Informe a data");
  SetBounds(0, 0, 260, 120);
  Label1 = Create<TLabel>(this);
  Label1->SetName("Label1");
  Label1->SetParent(this);
  Label1->SetBounds(16, 44, 100, 13);
  Label1->SetCaption("Data Pagamento");
  data_pagamento = Create<TDateEdit>(this);
  data_pagamento->SetName("data_pagamento");
  data_pagamento->SetParent(this);
  data_pagamento->SetBounds(16, 60, 110, 21);
  data_pagamento->SetTabOrder(0);

  // The queries are wired before the layouts are built, since CriaLayoutA copies the
  // Q_Recibo_layoutA pointer into its report and would otherwise copy one not yet set.
  Q_Empresa_Report = &dados_->empresa;
  Q_Empresa_Report->Name = "Q_Empresa_Report";
  Q_Empresa_Report->SQL.SetText(SqlEmpresa(true));
  Q_Firma = &dados_->firma;
  Q_Firma->Name = "Q_Firma";
  Q_Firma->SQL.SetText(SqlEmpresa(false));
  Q_Recibo = &dados_->recibo;
  Q_Recibo->Name = "Q_Recibo";
  Q_Recibo->SQL.SetText(recibos::SqlRecibo());
  Q_Recibo->BeforeOpen = [this](TDataSet& d) { Q_ReciboBeforeOpen(d); };
  Q_Pagamento = &dados_->pagamento;
  Q_Pagamento->Name = "Q_Pagamento";
  Q_Pagamento->SQL.SetText(recibos::SqlPagamento());
  Q_HistoricoPagamento = &dados_->historico;
  Q_HistoricoPagamento->Name = "Q_HistoricoPagamento";
  Q_HistoricoPagamento->SQL.SetText(recibos::SqlHistoricoPagamento());
  Q_FormaPagamento = &dados_->forma;
  Q_FormaPagamento->Name = "Q_FormaPagamento";
  Q_FormaPagamento->SQL.SetText(recibos::SqlFormaPagamento());
  Q_FormaPagamento->BeforeOpen = [this](TDataSet& d) { Q_FormaPagamentoBeforeOpen(d); };
  dados_->ultimo.SQL.SetText(recibos::SqlUltimoPagamento());
  Q_Recibo_layoutA = &dados_->reciboA;
  Q_Recibo_layoutA->Name = "Q_Recibo_layoutA";
  Q_Recibo_layoutA->SQL.SetText(SqlReciboLayoutA());
  CriaLayoutA();
  CriaLayouts();

  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() {
  // The comparison keeps the destruction of one instance from clearing the pointer to another.
  if (F_Titulo_Pagar_DataPagamento == this) F_Titulo_Pagar_DataPagamento = nullptr;
}

// The whole receipt is printed by the group header, and the detail band has no height, so a
// title's row adds nothing below it.
void TF_Titulo_Pagar_DataPagamento::CriaLayoutA() {
  ppReport4 = Create<TppReport>(this);
  ppReport4->SetName("ppReport4");
  TppReport& r = *ppReport4;
  r.DataSet = Q_Recibo_layoutA;
  r.PrintFileName = (std::filesystem::path(GetDiretorioTemp()) / "Recibo_Layout_A.pdf").string();
  TppBand& grupo = r.AddBand(report::BandType::GroupHeader, "ppGroupHeaderBand1", 360);
  // One receipt per title, also when two titles share a number.
  grupo.GroupField = "SEQUENCIAL_TITULO_PAGAR";
  recibos::Fontes fontes{};
  fontes[static_cast<std::size_t>(recibos::Fonte::Recibo)] = Q_Recibo_layoutA;
  recibos::Monta(grupo, kLayoutA, fontes);
  // The amount in words is the net it prints last, all of it in the title's
  // currency.
  grupo.BeforePrint = [this](TppBand& banda, bool&) {
    // A symbol without a known currency leaves the labels and the words as the previous receipt
    // set them. MoedaSemExtenso lets a caller find such a currency before printing.
    const recibos::Moeda* moeda =
        recibos::MoedaPorCifra(Q_Recibo_layoutA->FieldByName("CIFRA").AsString());
    if (moeda != nullptr) {
      UsaMoeda(moeda->cifra);
      for (const char* rotulo : {"ppLabelRS1", "ppLabelRS2", "ppLabelRS3", "ppLabelRS4"}) {
        TppLabel& simbolo = banda.Get<TppLabel>(rotulo);
        simbolo.Caption = moeda->cifra;
        // A wider symbol grows to the left: with 12 units of extra width it starts at 568 instead
        // of 580, and so does not run into the amount.
        simbolo.Left = kEsquerdaDaCifra - recibos::LarguraAMais(moeda->cifra);
      }
    }
    // Must come after UsaMoeda, which sets the currency names that Extenso writes.
    banda.Get<TppLabel>("ppExtenso").Caption =
        "(" + Extenso1.Extenso(Q_Recibo_layoutA->FieldByName("VALOR_LIQUIDO").AsFloat()) + ")";
  };
  r.AddBand(report::BandType::Detail, "ppDetailBand1", 0);
}

// Returning before the modal result is set is what keeps the dialog open on an empty date. The
// range of the date is not tested here but in DataRecibo.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject* Sender) {
  if (data_pagamento->IsEmpty()) {
    MessageDlg("Informe uma data válida !", mtError, mbOK);
    if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
    return;
  }
  SetModalResult(mrOk);
  TFilter::B_OKClick(Sender);
}

// Reduces the chosen date to a whole day and gives null when it is empty or out of range; both
// limits are themselves accepted.
Variant TF_Titulo_Pagar_DataPagamento::DataRecibo() const {
  if (data_pagamento->IsEmpty()) return Variant::Null();
  const TDateTime dia = DateOf(data_pagamento->Date());
  // Ten years are counted as 3650 days from the server's date, so leap days bring the limit
  // slightly forward: from 1 January 2025 it falls on 30 December 2034.
  const TDateTime limite(DateOf(GetDataServidor()).value + 3650);
  if (dia.value < EncodeDate(1970, 1, 1).value || dia.value > limite.value) return Variant::Null();
  return Variant(dia);
}

}  // namespace zumar

namespace zumar {

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(TDataSet&) {
  // The titles' texts are those of the day's payments only on the receipts
  // of one day (layouts C and D); the others name every selected title.
  const Variant layout = GetConfiguracao("IMPRIME_RECIBO_PAGAR");
  // A null setting becomes an empty name, which counts as a layout that is not limited to one day.
  const std::string nome = layout.IsNull() ? std::string() : layout.AsString();
  const bool doDia = nome == "LAYOUT_C" || nome == "LAYOUT_D";
  const Variant dia = DataRecibo();
  // With 5 March chosen, LAYOUT_C binds that day to both parameters, whereas LAYOUT_B binds it to
  // "data" and leaves "dia" null. Without a usable date both are null.
  for (const char* parametro : {"data", "dia"}) {
    TParam& p = Q_Recibo->ParamByName(parametro);
    // A date is assigned first so that Clear acts on a parameter already set as a date.
    p.SetAsDate(TDateTime());
    // The conversion to std::string makes this a comparison of text; two plain character pointers
    // would be compared by address.
    if (dia.IsNull() || (parametro == std::string("dia") && !doDia))
      p.Clear();
    else
      p.SetAsDate(dia.AsDateTime());
  }
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(TDataSet&) {
  // Runs at each opening, so the payment forms follow the row Q_Recibo is on at that moment.
  recibos::ChaveDoRecibo(*Q_Recibo, *Q_FormaPagamento);
}

// Q_Pagamento has no before-open handler here, so opening it directly would reuse the key of an
// earlier receipt. Closing it first makes Open run the query again with the new key.
void TF_Titulo_Pagar_DataPagamento::AbrePagamento() {
  Q_Pagamento->Close();
  recibos::ChaveDoRecibo(*Q_Recibo, *Q_Pagamento);
  Q_Pagamento->Open();
}

// Both queries are reopened together so that the formatted and the plain company data describe the
// same company.
void TF_Titulo_Pagar_DataPagamento::AbreEmpresa(const Variant& CodigoEmpresa) {
  for (TQuery* empresa : {Q_Empresa_Report, Q_Firma}) {
    empresa->Close();
    empresa->ParamByName("CODIGO_EMPRESA").SetValue(CodigoEmpresa);
    empresa->Open();
  }
}

// Changes Extenso1 for whatever is worded next, in any layout, and not just for one receipt.
bool TF_Titulo_Pagar_DataPagamento::UsaMoeda(const std::string& Cifra) {
  const recibos::Moeda* moeda = recibos::MoedaPorCifra(Cifra);
  if (moeda == nullptr) return false;
  Extenso1.moeda_singular = moeda->singular;
  Extenso1.moeda_plural = moeda->plural;
  return true;
}

// Moves the cursor of the query it is given. When all currencies have words, or there are no rows,
// it goes back to the first row and returns an empty text; when one has none, the cursor stays on
// that row.
std::string TF_Titulo_Pagar_DataPagamento::MoedaSemExtenso(TQuery& Recibos) {
  for (Recibos.First(); !Recibos.Eof(); Recibos.Next()) {
    if (recibos::MoedaPorCifra(Recibos.FieldByName("CIFRA").AsString()) == nullptr)
      return Recibos.FieldByName("DESCRICAO_INDICE").AsString();
  }
  Recibos.First();
  return {};
}

Variant TF_Titulo_Pagar_DataPagamento::UltimoPagamento(double SequencialTituloPagar) {
  TQuery& q = dados_->ultimo;
  q.Close();
  q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(SequencialTituloPagar);
  q.Open();
  // The day is taken into a local value before the query closes, as the field belongs to the open
  // row.
  const Variant dia = q.FieldByName("DATA").Value();
  q.Close();
  return dia;
}

}  // namespace zumar
