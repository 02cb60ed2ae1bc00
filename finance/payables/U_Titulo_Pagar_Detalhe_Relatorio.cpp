// The printed payment history of the payable detail: the title, one line
// per history row and a summary of the amounts, on A4 portrait, shown in the
// preview window the detail owns for the time of the showing.

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/Preview/U_Preview.h"
#include "framework/Relatorios/PageFrame.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/report/Aliases.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

using Detalhe = TF_Titulo_Pagar_Detalhe;
using report::MmToUnits;

// Two sections, the first for positive values and zero, the second for negatives. Thousands are
// grouped and two decimals kept, so a zero amount still prints its digits.
constexpr const char* kValor = "#,0.00;-#,0.00";
constexpr double kMargem = 6.35;  // mm, on every side

// Where a printed value comes from.
enum class Fonte { Titulo, Resumo, Historico };

// The title's fields in the header: caption, field, place.
struct Campo {
  const char* rotulo;
  const char* campo;
  double esquerda, topo;  // units
};
// b_imprimirClick walks this table again and finds each component by "ppDB_" plus the field name,
// so a field may appear here only once.
constexpr Campo kCabecalho[] = {
    {"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, 64},
    {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 0, 80},
    {"Vencimento:", "DATA_VENCIMENTO", 520, 80},
    {"N° Título:", "NUMERO_TITULO", 0, 96},
    {"Valor:", "VALOR", 520, 96},
};

// The history's columns: title, field, left and width (units), right-aligned.
struct Coluna {
  const char* titulo;
  const char* campo;
  double esquerda, largura;
  bool valor;
  bool centrado;
};
// Places are worked out by hand: "Bruto" starts at 170 and is 70 wide, so it ends at 240 and
// "Acréscimos" starts at 242. Widening a column means moving those after it.
constexpr Coluna kColunas[] = {
    {"Conc.", "CONCILIADO", 0, 28, false, true},
    {"Data", "DATA", 30, 62, false, true},
    {"Tipo", "CODIGO_TIPO_BAIXA", 94, 40, false, false},
    {"Moeda", "CIFRA", 136, 32, false, false},
    {"Bruto", "VALOR_BRUTO", 170, 70, true, false},
    {"Acréscimos", "ACRESCIMOS", 242, 62, true, false},
    {"Descontos", "DESCONTOS", 306, 62, true, false},
    {"Líquido", "VALOR_LIQUIDO", 370, 70, true, false},
    {"Banco", "CODIGO_BANCO", 444, 34, false, false},
    {"Agência", "CODIGO_AGENCIA", 480, 40, false, false},
    {"Conta", "NUMERO_CONTA", 522, 56, false, false},
    {"Documento", "DOCUMENTO", 580, 82, false, false},
    {"Usuário", "USUARIO", 664, 60, false, false},
};

// The summary's lines, in millimetres from the top of the band.
struct Linha {
  const char* nome;
  const char* rotulo;
  Fonte fonte;
  const char* campo;
  double topo;
};
// Serves twice: as the place of the foreign line, and as the place the open amount moves up to
// when that line is hidden.
constexpr double kLinhaEstrangeira = 21.96;
// Order and names both count. b_imprimirClick reads the open amount's normal place from kResumo[4]
// and looks up "LiquidadoEstrangeira" and "EmAberto" through literal component names, so
// inserting, moving or renaming a line means changing that method too.
constexpr Linha kResumo[] = {
    {"Original", "Original", Fonte::Titulo, "VALOR", 9.26},
    {"Atualizado", "Atualizado", Fonte::Titulo, "VALOR_LIQUIDO", 13.494},
    {"LiquidadoNacional", "Liquidado", Fonte::Resumo, "valor_liquidado_n", 17.727},
    {"LiquidadoEstrangeira", "Liquidado", Fonte::Resumo, "valor_liquidado1_e", kLinhaEstrangeira},
    {"EmAberto", "Em Aberto", Fonte::Historico, "VALOR_ABERTO", 26.194},
};

TQRShape& Regua(TppBand& banda, const char* nome, double topo, double largura) {
  TQRShape& r = banda.Add<TQRShape>(nome);
  r.Kind = report::ShapeKind::HorizontalLine;
  r.Top = topo;
  r.Width = largura;
  r.Height = 2;
  return r;
}

}  // namespace

// Must have run before b_imprimirClick, whose Get calls rely on the component names given here. It
// adds bands and components without checking for earlier ones, so it is meant for one call per
// report.
void Detalhe::MontaRelatorio() {
  TppReport& r = *RB_Relatorio;
  r.ReportTitle = "Histórico Pagamento";
  r.Clock = relatorios::MomentoDeEmissao;
  r.Page.PaperWidth = 210;
  r.Page.PaperHeight = 297;
  r.Page.Orientation = report::poPortrait;
  r.Page.LeftMargin = r.Page.TopMargin = r.Page.RightMargin = r.Page.BottomMargin = kMargem;
  r.DataSet = Q_Baixa;
  // Read only after the paper size and margins are set, because the width follows from them: 210
  // less twice 6.35 leaves 197.3 mm.
  const double largura = r.PrintableWidth();

  TppBand& cabecalho = r.AddBand(report::BandType::PageHeader, "ppHeaderBand1", 140);
  TQRImage& logo = cabecalho.Add<TQRImage>("ppImage1");
  logo.Width = 120;
  logo.Height = 44;
  logo.Stretch = true;
  TppLabel& titulo = cabecalho.Add<TppLabel>("ppLabelTitulo");
  titulo.Caption = "Histórico Pagamento";
  titulo.Font.Size = 14;
  titulo.Font.Style = TFontStyle::fsBold;
  titulo.AutoSize = false;
  titulo.Alignment = taRightJustify;
  titulo.Left = largura - 300;
  titulo.Width = 300;
  Regua(cabecalho, "ppLineCabecalho", 56, largura);
  for (const Campo& c : kCabecalho) {
    TppLabel& l = cabecalho.Add<TppLabel>(std::string("ppLabel_") + c.campo);
    l.Caption = c.rotulo;
    l.Left = c.esquerda;
    l.Top = c.topo;
    l.Font.Style = TFontStyle::fsBold;
    TppDBText& t = cabecalho.Add<TppDBText>(std::string("ppDB_") + c.campo);
    t.DataSet = MainTable;
    t.DataField = c.campo;
    t.Left = c.esquerda + 76;
    t.Top = c.topo;
    t.Width = 360;
    // The std::string makes this a comparison of text; comparing the two const char pointers would
    // compare addresses.
    if (std::string(c.campo) == "VALOR") t.DisplayFormat = kValor;
  }
  Regua(cabecalho, "ppLineColunas1", 114, largura);
  Regua(cabecalho, "ppLineColunas2", 134, largura);

  TppBand& detalhe = r.AddBand(report::BandType::Detail, "ppDetailBand1", 16);
  for (const Coluna& c : kColunas) {
    // The column titles go into the page header, not the detail band, so they repeat on each page.
    // Their top of 118 lies between the rules at 114 and 134.
    TppLabel& l = cabecalho.Add<TppLabel>(std::string("ppTitulo_") + c.campo);
    l.Caption = c.titulo;
    l.Left = c.esquerda;
    l.Top = 118;
    l.Font.Style = TFontStyle::fsBold;
    TppDBText& t = detalhe.Add<TppDBText>(std::string("ppDBHistorico_") + c.campo);
    t.DataSet = Q_Baixa;
    t.DataField = c.campo;
    t.Left = c.esquerda;
    t.Width = c.largura;
    // The amount flag is tested first, so a column marked both as amount and as centred would be
    // right-aligned.
    t.Alignment = c.valor ? taRightJustify : c.centrado ? taCenter : taLeftJustify;
    if (c.valor) t.DisplayFormat = kValor;
  }

  // The lowest line starts at 26.194 mm, which leaves about 4.8 mm of the band for its text. A
  // further line needs a taller band.
  TppBand& resumo = r.AddBand(report::BandType::Summary, "ppSummaryBand1", MmToUnits(31));
  Regua(resumo, "ppLineResumo", 4, largura);
  for (const Linha& l : kResumo) {
    TppLabel& rotulo = resumo.Add<TppLabel>(std::string("ppLabel") + l.nome);
    rotulo.Caption = l.rotulo;
    rotulo.Left = 370;
    rotulo.Top = MmToUnits(l.topo);
    TppDBText& valor = resumo.Add<TppDBText>(std::string("ppDB") + l.nome);
    // The cast gives the conditional one common base pointer type, to which the queries in the
    // other branches convert.
    valor.DataSet = l.fonte == Fonte::Titulo   ? static_cast<TDataSet*>(MainTable)
                    : l.fonte == Fonte::Resumo ? Q_Resumo
                                               : Q_Baixa;
    valor.DataField = l.campo;
    valor.DisplayFormat = kValor;
    valor.Alignment = taRightJustify;
    valor.Left = 460;
    valor.Width = 110;
    valor.Top = MmToUnits(l.topo);
  }

  TppBand& rodape = r.AddBand(report::BandType::PageFooter, "ppFooterBand1", 24);
  Regua(rodape, "ppLineRodape", 0, largura);
  TppLabel& sistema = rodape.Add<TppLabel>("ppLabelSistema");
  sistema.Caption = "ZUMAR - Sistemas Corporativos (RB)";
  sistema.Top = 6;
  TppSystemVariable& emissao = rodape.Add<TppSystemVariable>("ppEmissao");
  emissao.Data = report::SysDataKind::DateTime;
  emissao.Text = "Emissão : ";
  emissao.Left = 280;
  emissao.Top = 6;
  emissao.Width = 180;
  TppSystemVariable& pagina = rodape.Add<TppSystemVariable>("ppPagina");
  pagina.Data = report::SysDataKind::PageNofM;
  pagina.Left = largura - 120;
  pagina.Top = 6;

  // The logo is loaded when printing starts, not while the layout is built. The handler keeps a
  // reference to the image, so the image has to live as long as the report can print.
  r.BeforePrint = [this, &logo](report::Report&, bool&) {
    // A logo that cannot be read leaves the report without one.
    if (logo.Visible) relatorios::CarregaLogotipo(logo);
  };
}

void Detalhe::b_imprimirClick(TObject*) {
  // A history that was not opened and one without rows get the same message. Abort leaves the
  // handler by an exception, so no preview is created.
  if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
    MessageDlg("Não há Dados para Imprimir! ", mtInformation, mbOK);
    Abort();
  }
  // Without a first foreign row on the screen, the printed summary has no
  // foreign line either and the open amount takes its place.
  TppReport& r = *RB_Relatorio;
  // The title's fields come from the record on the screen.
  for (const Campo& c : kCabecalho)
    r.Get<TppDBText>(std::string("ppDB_") + c.campo).DataSet = MainTable;
  // Only the lines fed by the title are bound again; the others keep the query chosen in
  // MontaRelatorio.
  for (const Linha& l : kResumo)
    if (l.fonte == Fonte::Titulo)
      r.Get<TppDBText>(std::string("ppDB") + l.nome).DataSet = MainTable;
  // The label on the screen decides, not the currency code. Caption and amount are switched
  // together, since hiding one alone would leave half a line.
  const bool estrangeira = LbEstrangeira1->Visible();
  r.Get<TppLabel>("ppLabelLiquidadoEstrangeira").Visible = estrangeira;
  r.Get<TppDBText>("ppDBLiquidadoEstrangeira").Visible = estrangeira;
  // With the foreign line the open amount sits at 26.194 mm; without it, at 21.96 mm, so no gap is
  // left in the summary.
  const double aberto = MmToUnits(estrangeira ? kResumo[4].topo : kLinhaEstrangeira);
  r.Get<TppLabel>("ppLabelEmAberto").Top = aberto;
  r.Get<TppDBText>("ppDBEmAberto").Top = aberto;

  Owned<TF_Preview> preview(Create<TF_Preview>(this));
  preview->Execute(r);
}

// Goes through the button rather than straight to the printing code, so the menu item does nothing
// while the button is disabled.
void Detalhe::MenuItem6Click(TObject*) {
  if (b_imprimir->Enabled()) b_imprimir->Click();
}

}  // namespace zumar
