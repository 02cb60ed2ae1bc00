#pragma once

#include <memory>
#include <string>

#include "framework/Forms/C_Filter.h"
#include "platform/base/Extenso.h"
#include "platform/base/Variant.h"

// TF_Titulo_Pagar_DataPagamento: the payment date asked before the receipts
// that print the payments of one day, and the keeper of the payment
// receipts: their queries over the titles selected in the payable list (the
// selection reaches them through key 0 of ZUMAR.CLAUSULA_IN) and the
// receipt reports, one per layout.
//
// Ownership: created once by the payable list (its owner) into the global
// F_Titulo_Pagar_DataPagamento, cleared when freed; owns its queries and
// reports. Thread use: the UI thread. Errors: an empty date keeps the dialog
// open with its message; database errors propagate.

namespace zumar {

namespace report {
class Report;
}  // namespace report

class TLabel;
class TDateEdit;
class TQuery;
class TDataSet;

class TF_Titulo_Pagar_DataPagamento : public TFilter {
 public:
  explicit TF_Titulo_Pagar_DataPagamento(TComponent* AOwner);
  ~TF_Titulo_Pagar_DataPagamento() override;

  TLabel* Label1;
  TDateEdit* data_pagamento;
  TExtenso Extenso1;
  double v_valor_titulo = 0;
  std::string v_lista_valor_liquidado = "N";

  TQuery* Q_Empresa_Report;
  TQuery* Q_Firma;
  TQuery* Q_Recibo;
  TQuery* Q_Pagamento;
  TQuery* Q_HistoricoPagamento;
  TQuery* Q_FormaPagamento;
  TQuery* Q_Recibo_layoutA;

  // The receipts by layout: B (ppReport1), C (ppReport2), D (ppReport3),
  // A (ppReport4, one receipt per selected title), E (ppReport5) and F
  // (ppRLayout_F); the others print one receipt per supplier.
  report::Report* ppReport1 = nullptr;
  report::Report* ppReport2 = nullptr;
  report::Report* ppReport3 = nullptr;
  report::Report* ppReport4 = nullptr;
  report::Report* ppReport5 = nullptr;
  report::Report* ppRLayout_F = nullptr;

  void B_OKClick(TObject* Sender);
  // The receipt's day as the queries take it: the date chosen here when it
  // lies between 1 January 1970 and ten years after today, else none.
  Variant DataRecibo() const;
  void Q_ReciboBeforeOpen(TDataSet& DataSet);
  void Q_FormaPagamentoBeforeOpen(TDataSet& DataSet);
  // Everything paid on the titles of the current Q_Recibo row: its payee
  // (supplier or client), paying company and currency.
  void AbrePagamento();
  // The paying company of a receipt, in Q_Empresa_Report and Q_Firma.
  void AbreEmpresa(const Variant& CodigoEmpresa);
  // The currency a receipt is written in, by its symbol (empty: the
  // national one): the words Extenso1 writes. False, and the words left as
  // they were, for a currency without words.
  bool UsaMoeda(const std::string& Cifra);
  // The description of the first currency of the query's rows (column CIFRA,
  // described by DESCRICAO_INDICE) that has no words; empty when all have.
  std::string MoedaSemExtenso(TQuery& Recibos);
  // The latest day the title was paid in a way a receipt lists; null when
  // it never was.
  Variant UltimoPagamento(double SequencialTituloPagar);

 private:
  struct Dados;
  std::unique_ptr<Dados> dados_;
  void CriaLayoutA();
  void CriaLayouts();
  struct Historico;
  Historico LeHistorico();
  std::string ExtensoPago();
  void ComecaRecibo(report::Report& Relatorio, int Vias);
};

extern TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento;

}  // namespace zumar
