#pragma once

#include <memory>

#include "framework/Forms/C_DetailGrid2.h"

// TF_Titulo_Pagar_Detalhe_Custo: one cost line of the payable the detail
// shows ("Distribuição Financeira"): its value, cost object, commitment (a
// ledger account with the unified chart of accounts), observation and
// accounting history, all bound to the detail's DS_Custo_Titulo_Pagar. The
// line is checked by the line dataset's rules on the detail when it is
// posted.
//
// Ownership: created by the payable detail's FormCreate (owner: the
// application) and freed by its FormDestroy; owns its controls
// and Q_ContaContabil. Thread use: the UI thread. Errors: a refused value
// shows its message, keeps what was typed and ends in a silent abort.

namespace zumar {

class TQuery;
class TLabel;
class TDBText;
class TDBEdit;
class TDBMemo;
class TGroupBox;
class TSpeedButton;

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
 public:
  explicit TF_Titulo_Pagar_Detalhe_Custo(TComponent* AOwner);
  ~TF_Titulo_Pagar_Detalhe_Custo() override;

  TLabel* Label1;  // "Distribuído"
  TDBText* DBText1;
  TLabel* Label2;  // "A Distribuir"
  TLabel* Label_A_Distribuir;
  TLabel* Label3;  // "Valor"
  TDBEdit* DBEdit1;
  TGroupBox* GroupBox1;  // "Destino"
  TLabel* Label4;        // "Objeto Custo"
  TDBEdit* DBEdit2;
  TSpeedButton* b_objeto;
  TDBText* DBText2;  // DESCRICAO_OBJETO_CUSTO
  TLabel* Label5;    // "Empenho" or "Conta Contábil"
  TDBEdit* DBEdit3;
  TSpeedButton* b_empenho;
  TDBText* DBText3;  // DESCRICAO_EMPENHO
  TLabel* L_Conta_Contabil;
  TLabel* Label6;  // "Observaçâo"
  TDBMemo* DBMemo1;
  TPanel* Panelhistorico;  // "Histórico Contábil"
  TDBEdit* DBEdit4;
  TSpeedButton* btn_historico;
  TDBText* DBText4;  // DESCRICAO_HISTORICO
  TQuery* Q_ContaContabil;

  int plano_contas_unificado = 0;

  // The controls' data sources: the detail's cost lines and their totals.
  void LigaCustos(TDataSource& Custos, TDataSource& Totais);

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void B_GravaClick(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void b_objetoClick(TObject* Sender);
  void b_empenhoClick(TObject* Sender);
  void btn_historicoClick(TObject* Sender);
  // The commitment's account for the title's company into Q_ContaContabil,
  // and the cost object filled, locked or cleared as the account asks.
  void verifica_conta_contabil(double codigo_empenho);

  // The number of cost objects of the commitment's account (0 without one).
  int ObjetosDaConta() const;

 private:
  void TravaObjeto(bool Trava);
  std::unique_ptr<TQuery> contaContabil_;
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

}  // namespace zumar
