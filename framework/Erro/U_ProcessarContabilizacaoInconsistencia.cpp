/*
 * Builds the window that lists the recorded accounting inconsistencies and prints them. One query
 * feeds both the grid, through a data source, and the report, so screen and paper come from the
 * same rows in the same order. The constructor creates the controls and the report, opens the
 * query and attaches the create and show events. The create event prepares the company name and
 * the period, which the report copies into its heading just before printing, so it must have run
 * before the first print.
 */
#include "framework/Erro/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/Forms/BarraFerramentas.h"
#include "framework/Relatorios/PageFrame.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/FormatDateTime.h"
#include "platform/ui/ExtCtrls.h"

namespace zumar {

// The constructor does not set this pointer. The error window's accounting flow assigns it, and
// sets it back to null before freeing the form.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

struct Coluna {
  const char* legenda;
  const char* campo;
  int largura;
};
// DESCRICAO is the shortened text the query makes for the grid; the report reads the full
// DESCRICAO_ERRO instead.
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA", 60},
    {"Data", "DATA", 80},
    {"Chave", "CHAVE", 80},
    {"Espécie", "ESPECIE", 60},
    {"Documento", "DOCUMENTO", 100},
    {"Descrição", "DESCRICAO", 400},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    TComponent* AOwner)
    : TF_Single_Form5(AOwner),
      Q_Inconsistencia(std::make_unique<TQuery>(kDataBase)),
      DS_Inconsistencia(std::make_unique<TDataSource>()) {
  SetName("F_ProcessarContabilizacaoInconsistencia");
  SetCaption("Inconsistências Contábeis");
  SetBounds(0, 0, 800, 450);

  Q_Inconsistencia->SQL.Add("select i.*,");
  // The alias adds the first 250 characters of the error text to the columns of i.*, which still
  // carry the whole text for the report.
  Q_Inconsistencia->SQL.Add("       substr(i.descricao_erro, 1, 250) descricao");
  Q_Inconsistencia->SQL.Add("  from zumar_fis.inconsistencia_contabilizacao i");
  Q_Inconsistencia->SQL.Add("order by i.data,");
  Q_Inconsistencia->SQL.Add("         i.especie");
  DS_Inconsistencia->SetDataSet(Q_Inconsistencia.get());

  B_Imprime = CriaBotao(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório");
  B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };

  cxGrid1 = Create<TcxGrid>(this);
  cxGrid1->SetName("cxGrid1");
  cxGrid1->SetParent(this);
  cxGrid1->SetAlign(alClient);
  cxGrid1->SetBounds(0, 40, 800, 410);
  cxGrid1DBTableView1 = Create<TcxGridDBTableView>(this);
  cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
  cxGrid1DBTableView1->DBDataController().SetDataSource(DS_Inconsistencia.get());
  cxGrid1DBTableView1->OptionsView.Footer = true;
  cxGrid1DBTableView1->OptionsView.GroupByBox = false;
  for (const auto& c : kColunas) {
    auto* coluna = cxGrid1DBTableView1->CreateColumn();
    coluna->Caption = c.legenda;
    coluna->FieldName = c.campo;
    coluna->Width = c.largura;
    coluna->Editing = false;
  }
  // The footer item counts the rows under the first column, so it can only be added after the loop
  // has created the columns.
  cxGrid1DBTableView1->DataController().FooterSummaryItems().push_back(
      {cxGrid1DBTableView1->Columns(0), skCount, "Total:,0"});
  cxGrid1->AddLevel(cxGrid1DBTableView1);

  CriaRelatorio();
  // The query is opened once the grid and the report are bound to it. The error window's flow
  // closes and opens it again before checking whether there is anything to show.
  Q_Inconsistencia->Open();
  // The event holds a single handler, so this one calls the base form's step itself and then this
  // class's own; without that call the base step would not run.
  OnCreate = [this](TObject* s) {
    TF_Single_Form5::FormCreate(s);
    FormCreate(s);
  };
  OnShow = [this](TObject* s) {
    TF_Single_Form5::FormShow(s);
    FormShow(s);
  };
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
  // The destructor body runs before the members are destroyed, so the query is closed while the
  // data source still exists.
  Q_Inconsistencia->Close();
}

void TF_ProcessarContabilizacaoInconsistencia::CriaRelatorio() {
  using report::BandType;
  Relatorio = Create<TppReport>(this);
  Relatorio->SetName("Relatorio");
  // The function itself is handed over, not its result, so the report can ask for the issue time
  // when it needs it.
  Relatorio->Clock = relatorios::MomentoDeEmissao;
  Relatorio->DataSet = Q_Inconsistencia.get();
  Relatorio->BeforePrint = [this](report::Report&, bool&) { RelatorioBeforePrint(Relatorio); };

  auto& titulo = Relatorio->AddBand(BandType::Title, "ppTitleBand1", 70);
  auto& nome = titulo.Add<TppLabel>("ppLabel1");
  nome.Caption = "Relação Inconsistências Contabilização";
  nome.Font.Size = 12;
  nome.Left = 200;
  nome.Width = 340;
  auto& empresa = titulo.Add<TppLabel>("ppLabel2");
  empresa.Caption = "Empresa:";
  empresa.Top = 30;
  // Only this label and the period's are kept in members, because their text is filled at print
  // time; the other labels have fixed captions.
  pplbEmpresa = &titulo.Add<TppLabel>("pplbEmpresa");
  pplbEmpresa->Left = 60;
  pplbEmpresa->Top = 30;
  pplbEmpresa->Width = 300;
  auto& periodo = titulo.Add<TppLabel>("ppLabel3");
  periodo.Caption = "Período:";
  periodo.Top = 48;
  pplbPeriodo = &titulo.Add<TppLabel>("pplbPeriodo");
  pplbPeriodo->Left = 60;
  pplbPeriodo->Top = 48;
  pplbPeriodo->Width = 300;

  struct ColunaRelatorio {
    const char* cabecalho;
    const char* campo;
    double esquerda;
    double largura;
  };
  // Each column starts 2 units after the end of the one before: 0 + 50 + 2 = 52, then 52 + 70 + 2
  // = 124, up to the description, which runs from 340 to 720.
  constexpr ColunaRelatorio kRelatorio[] = {
      {"Empresa", "CODIGO_EMPRESA", 0, 50}, {"Data", "DATA", 52, 70},
      {"Chave", "CHAVE", 124, 70},          {"Espécie", "ESPECIE", 196, 50},
      {"Documento", "DOCUMENTO", 248, 90},  {"Descrição", "DESCRICAO_ERRO", 340, 380},
  };
  auto& cabecalho = Relatorio->AddBand(BandType::ColumnHeader, "ppHeaderBand1", 20);
  auto& detalhe = Relatorio->AddBand(BandType::Detail, "ppDetailBand1", 18);
  int n = 0;
  for (const auto& c : kRelatorio) {
    ++n;
    auto& cab = cabecalho.Add<TppLabel>("ppLabelColuna" + std::to_string(n));
    cab.Caption = c.cabecalho;
    cab.Left = c.esquerda;
    cab.Width = c.largura;
    // The string_view compares the characters; comparing two char pointers would compare
    // addresses. The description gets a stretching memo so that a long error text can grow beyond
    // the 18-unit band.
    if (std::string_view(c.campo) == "DESCRICAO_ERRO") {
      auto& memo = detalhe.Add<TppDBMemo>("ppDBMemo1");
      memo.DataSet = Q_Inconsistencia.get();
      memo.DataField = c.campo;
      memo.Left = c.esquerda;
      memo.Width = c.largura;
      memo.Stretch = true;
    } else {
      auto& texto = detalhe.Add<TppDBText>("ppDBText" + std::to_string(n));
      texto.DataSet = Q_Inconsistencia.get();
      texto.DataField = c.campo;
      texto.Left = c.esquerda;
      texto.Width = c.largura;
    }
  }
  auto& rodape = Relatorio->AddBand(BandType::PageFooter, "ppFooterBand1", 20);
  auto& sistema = rodape.Add<TppLabel>("ppLabel4");
  sistema.Caption = "Zumar - Sistemas Corporativos - RB";
  sistema.Width = 250;
  auto& emissao = rodape.Add<TppLabel>("ppLabel5");
  emissao.Caption = "Emissão:";
  emissao.Left = 300;
  auto& data = rodape.Add<TppSystemVariable>("ppSystemVariable1");
  data.Data = report::SysDataKind::Date;
  data.Left = 350;
  auto& pagina = rodape.Add<TppLabel>("ppLabel6");
  pagina.Caption = "Pag.:";
  pagina.Left = 600;
  auto& numero = rodape.Add<TppSystemVariable>("ppSystemVariable2");
  numero.Data = report::SysDataKind::PageNumber;
  numero.Left = 640;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject*) {
  sEmpresaContabil = GetNomeEmpresa(GetEmpresa().AsFloat());
  // Both ends of the period are the server's current day, for example "17/12/2026 a 17/12/2026";
  // the dates of the listed rows play no part.
  const std::string hoje = FormatDateTime("dd/mm/yyyy", GetDataServidor());
  sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*) {
  Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject*) {
  // The two texts are copied at each print, so a later change to either string would reach the
  // next printout.
  pplbEmpresa->Caption = sEmpresaContabil;
  pplbPeriodo->Caption = sPeriodoContabil;
}

}  // namespace zumar
