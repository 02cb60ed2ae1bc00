#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "framework/Forms/C_EntryGrid2.h"
#include "platform/base/Variant.h"

// TF_Titulo_Pagar: the payable titles of the accounts-payable module and the
// carrier of the payable record. Its main query Q_TituloPagar is the record
// the payable detail (TF_Titulo_Pagar_Detalhe) edits in place; the query's
// optional conditions are switched on and off before every open from its
// parameters and the search panel; UpdateSQL1 writes ZUMAR_FIN.TITULO_PAGAR.
// The query's dataset events give a new title its defaults, check a title
// before it is posted and guard its deletion (Regras.cpp).
//
// In this library the list is created only by the exchange-contract detail,
// which never shows it: FormCreate runs, FormShow does not, so v_origem stays
// 'O'. The creator keeps it in the global F_Titulo_Pagar; the detail and the
// posting rules reach the list through that global.
//
// Ownership: created by its opener with an owner; owns the detail (created in
// FormCreate into the global F_Titulo_Pagar_Detalhe, released in
// FormDestroy) and its queries. Both globals are cleared when their form is
// freed. Thread use: the UI thread. Errors: a refused post or delete shows its
// message and ends with a silent abort (EAbort); database errors propagate.

namespace zumar {

namespace report {
class Report;
class CheckBox;
class Image;
class Label;
}  // namespace report

class TQuery;
class TDataSet;
class TDataSource;
class TUpdateSQL;
class TLabel;
class TEdit;
class TComboBox;
class TCheckBox;
class TRadioButton;
class TDBLookupComboBox;
class TDBGrid;
class TImage;
class TColumn;
struct TRect;
struct TGridDrawState;
class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
 public:
  explicit TF_Titulo_Pagar(TComponent* AOwner);
  ~TF_Titulo_Pagar() override;

  // Search panel.
  TPanel* Panel1;
  TLabel* Label1;
  TDBLookupComboBox* Combo_Empresa;
  TLabel* Label2;
  TComboBox* ComboBox1;
  TLabel* Label3;
  TComboBox* ComboBox2;
  TLabel* Label4;
  TEdit* Word_Search;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TCheckBox* CheckBox1;
  TCheckBox* CheckBox2;
  TCheckBox* CheckBox3;
  TCheckBox* CheckBox4;
  TSpeedButton* B_Pesquisa;
  TSpeedButton* B_Recibo;
  TDBGrid* DBGrid1;
  TImage* Image1;
  TImage* Image2;

  // Data.
  TQuery* Q_Empresa;
  TDataSource* DS_Empresa;
  TQuery* Q_TituloPagar;
  TDataSource* DS_TituloPagar;
  TUpdateSQL* UpdateSQL1;
  TQuery* Q_BloqueiaAlteracaoTitulo;
  TQuery* Q_Ocorrencias;
  TQuery* Q_ValidaEmpresa;

  std::string sql_titulo_pagar;
  std::string v_origem;
  bool v_atualiza_modalidade = false;
  bool titulo = false;
  bool v_CadastroContrato = false;
  bool vCapitalGiro = false;
  int utiliza_devolucao = 0;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Q_TituloPagarBeforeOpen(TDataSet& DataSet);
  void Q_TituloPagarAfterOpen(TDataSet& DataSet);

  // Defaults, fresh state, checks and guards of the record.
  void Q_TituloPagarAfterInsert(TDataSet& DataSet);
  void Q_TituloPagarAfterEdit(TDataSet& DataSet);
  void Q_TituloPagarBeforePost(TDataSet& DataSet);
  void Q_TituloPagarAfterPost(TDataSet& DataSet);
  void Q_TituloPagarBeforeDelete(TDataSet& DataSet);
  bool habilitarDataEmissao(TDataSet& DataSet);
  short DiasEmissaoTituloAvulso();
  bool ValidaDataEmissao(TDataSet& DataSet);
  void SincronizaTipoDesconto();
  void Registra_Log_Zumar(std::string& log, const std::string& action, const std::string& form);

  // The screen: search panel, toolbar and coloured grid (Tela.cpp).
  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKey& Key, TShiftState Shift);
  void FormKeyPress(TObject* Sender, TChar& Key);
  void B_PesquisaClick(TObject* Sender);
  void Combo_EmpresaCloseUp(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void CheckBox2Click(TObject* Sender);
  void CheckBox4Click(TObject* Sender);
  void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                             TGridDrawState State);
  void DBGrid1MouseUp(TObject* Sender);
  void B_NovoClick(TObject* Sender);
  void B_AlteraClick(TObject* Sender);
  void B_ExcluiClick(TObject* Sender);

  // The printed listing (Listagem.cpp).
  report::Report* ppRelatorio = nullptr;
  report::CheckBox* myCheckBox1 = nullptr;
  report::CheckBox* myCheckBox2 = nullptr;
  report::CheckBox* myCheckBox3 = nullptr;
  report::CheckBox* myCheckBox4 = nullptr;
  report::Image* ppImage1 = nullptr;
  report::Label* ppEmpresa = nullptr;
  report::Label* ppNomeUsuario = nullptr;
  void B_PrintClick(TObject* Sender);
  void ppRelatorioBeforePrint(TObject* Sender);

  // The payment receipt (Recibo.cpp): the layout a configured name stands
  // for ("LAYOUT_A" for any name not known, and for none).
  void B_ReciboClick(TObject* Sender);
  static const char* LayoutRecibo(const Variant& Configuracao);

 private:
  struct Dados;
  std::unique_ptr<Dados> dados_;

  bool RestringeTitulosUsuario();
  void AplicaOperador(const std::string& Tag);
  void AplicaPesquisa();
  void ConfereFornecedor(TDataSet& DataSet);
  void ConfereContrato(TDataSet& DataSet);
  void ConfereContaFavorecido(TDataSet& DataSet);
  void LigaTela();
  void CriaListagem();
  void AbreTitulos(bool restauraTexto);
  // The server's day the grid's colours compare against (Tela.cpp): read
  // once for the cells of one painting, not once per cell.
  double DiaDasCores();
  double dia_cores_ = 0;
  std::chrono::steady_clock::time_point dia_cores_lido_{};
};

// The list and its detail while they exist (see the class comment).
extern TF_Titulo_Pagar* F_Titulo_Pagar;
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

}  // namespace zumar
