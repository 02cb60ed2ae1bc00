// The printed listing of the payable list: the titles listed with their
// amounts, the status boxes and company of the search, and the totals.

#include <filesystem>
#include <string>
#include <string_view>

#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/Preview/U_Preview.h"
#include "framework/Relatorios/PageFrame.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/TQuery.h"
#include "platform/report/Aliases.h"
#include "platform/report/Units.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

namespace {

constexpr const char* kFormatoValor = "##,##0.00";

// The table's lines in a smaller type, so that every column holds its title
// and its values (amounts up to 99.999.999,99, keys of seven digits) side by
// side across the printable width; the payee's name, of any length, wraps
// within its column.
constexpr double kFonteTabela = 7;
struct Coluna {
  const char* campo;
  const char* titulo;
  double esquerda, largura;
  bool valor;
};
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", "Emp.", 0, 26, false},
    {"SEQUENCIAL_TITULO_PAGAR", "Chave", 30, 44, false},
    {"CODIGO_ESPECIE", "Esp.", 78, 26, false},
    {"NUMERO_TITULO", "Número", 108, 72, false},
    {"RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 184, 90, false},
    {"DATA_EMISSAO", "Emissão", 278, 56, false},
    {"DATA_VENCIMENTO", "Vencimento", 338, 64, false},
    {"VALOR", "Vr. Original", 406, 82, true},
    {"VALOR_ABERTO", "Vr. Aberto", 492, 82, true},
    {"VALOR_ATUALIZADO", "Vr. Atualizado", 578, 82, true},
    {"VALOR_PAGO", "Vr.Pago", 664, 80, true},
};
constexpr const char* kColunaNome = "RAZAO_SOCIAL_FORNECEDOR";

const char* const kSituacoes[] = {"Abertos", "Liquidados", "Vencidos", "PagFor"};

}  // namespace

void TF_Titulo_Pagar::CriaListagem() {
  ppRelatorio = Create<TppReport>(this);
  ppRelatorio->SetName("ppRelatorio");
  TppReport& r = *ppRelatorio;
  r.ReportTitle = "Listagem de Títulos a Pagar";
  r.Clock = relatorios::MomentoDeEmissao;
  r.Page.LeftMargin = r.Page.RightMargin = r.Page.TopMargin = r.Page.BottomMargin = 6.35;
  r.DataSet = Q_TituloPagar;
  r.PrintFileName =
      (std::filesystem::path(GetDiretorioTemp()) / "Listagem_Titulos_Pagar.pdf").string();
  r.BeforePrint = [this](TppReport&, bool&) { ppRelatorioBeforePrint(ppRelatorio); };

  TppBand& cabecalho = r.AddBand(report::BandType::PageHeader, "ppHeaderBand1", 120);
  ppImage1 = &cabecalho.Add<TppImage>("ppImage1");
  ppImage1->Left = 0;
  ppImage1->Width = 90;
  ppImage1->Height = 45;
  ppImage1->Stretch = true;
  TppLabel& titulo = cabecalho.Add<TppLabel>("ppLabel1");
  titulo.Caption = r.ReportTitle;
  titulo.Left = 200;
  titulo.Top = 4;
  titulo.Font.Size = 12;
  titulo.Font.Style = TFontStyle::fsBold;
  TppCheckBox** caixas[] = {&myCheckBox1, &myCheckBox2, &myCheckBox3, &myCheckBox4};
  for (int i = 0; i < 4; ++i) {
    *caixas[i] = &cabecalho.Add<TppCheckBox>("myCheckBox" + std::to_string(i + 1));
    (*caixas[i])->Left = 200 + i * 90;
    (*caixas[i])->Top = 32;
    TppLabel& rotulo = cabecalho.Add<TppLabel>("ppSituacao" + std::to_string(i + 1));
    rotulo.Caption = kSituacoes[i];
    rotulo.Left = 216 + i * 90;
    rotulo.Top = 32;
  }
  TppLabel& empresa = cabecalho.Add<TppLabel>("ppLabelEmpresa");
  empresa.Caption = "Empresa:";
  empresa.Left = 200;
  empresa.Top = 56;
  ppEmpresa = &cabecalho.Add<TppLabel>("ppEmpresa");
  ppEmpresa->Left = 250;
  ppEmpresa->Top = 56;
  for (const Coluna& c : kColunas) {
    TppLabel& l = cabecalho.Add<TppLabel>(std::string("ppTitulo_") + c.campo);
    l.Caption = c.titulo;
    l.Left = c.esquerda;
    l.Top = 96;
    l.Font.Size = kFonteTabela;
    l.Font.Style = TFontStyle::fsBold;
    // Amounts stand at the right of their column, under their title's end.
    if (c.valor) {
      l.Width = c.largura;
      l.Alignment = taRightJustify;
    }
  }

  TppBand& detalhe = r.AddBand(report::BandType::Detail, "ppDetailBand1", 16);
  TppBand& resumo = r.AddBand(report::BandType::Summary, "ppSummaryBand1", 24);
  TppLabel& total = resumo.Add<TppLabel>("ppLabelTotal");
  total.Caption = "Total";
  total.Left = 278;
  total.Top = 4;
  total.Font.Size = kFonteTabela;
  total.Font.Style = TFontStyle::fsBold;
  for (const Coluna& c : kColunas) {
    if (c.campo == std::string_view(kColunaNome)) {
      TppDBMemo& nome = detalhe.Add<TppDBMemo>(std::string("ppDB_") + c.campo);
      nome.DataSet = Q_TituloPagar;
      nome.DataField = c.campo;
      nome.Left = c.esquerda;
      nome.Width = c.largura;
      nome.Font.Size = kFonteTabela;
      nome.Height = 14;
      nome.Stretch = true;
      continue;
    }
    TppDBText& t = detalhe.Add<TppDBText>(std::string("ppDB_") + c.campo);
    t.DataSet = Q_TituloPagar;
    t.DataField = c.campo;
    t.Left = c.esquerda;
    t.Width = c.largura;
    t.Font.Size = kFonteTabela;
    if (!c.valor) continue;
    t.DisplayFormat = kFormatoValor;
    t.Alignment = taRightJustify;
    TppDBCalc& soma = resumo.Add<TppDBCalc>(std::string("ppTotal_") + c.campo);
    soma.DataSet = Q_TituloPagar;
    soma.DataField = c.campo;
    soma.DisplayFormat = kFormatoValor;
    soma.Alignment = taRightJustify;
    soma.Left = c.esquerda;
    soma.Width = c.largura;
    soma.Font.Size = kFonteTabela;
    soma.Top = 4;
  }

  TppBand& rodape = r.AddBand(report::BandType::PageFooter, "ppFooterBand1", 20);
  TppLabel& sistema = rodape.Add<TppLabel>("ppLabelSistema");
  sistema.Caption = "ZUMAR - Sistemas Corporativos";
  TppSystemVariable& emissao = rodape.Add<TppSystemVariable>("ppEmissao");
  emissao.Data = report::SysDataKind::DateTime;
  emissao.Text = "Emissão: ";
  emissao.DisplayFormat = "mm/dd/yyyy h:nn:ss";
  emissao.Left = 200;
  emissao.Width = 160;
  TppSystemVariable& pagina = rodape.Add<TppSystemVariable>("ppPagina");
  pagina.Data = report::SysDataKind::PageNumber;
  pagina.Left = 380;
  ppNomeUsuario = &rodape.Add<TppLabel>("ppNomeUsuario");
  ppNomeUsuario->Left = 480;
}

void TF_Titulo_Pagar::B_PrintClick(TObject* Sender) {
  TCheckBox* const caixas[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
  TppCheckBox* const marcas[] = {myCheckBox1, myCheckBox2, myCheckBox3, myCheckBox4};
  for (int i = 0; i < 4; ++i) marcas[i]->Checked = caixas[i]->Checked();
  if (Sender != B_Print) return;
  Q_TituloPagar->DisableControls();
  struct Reabilita {
    TQuery& q;
    ~Reabilita() { q.EnableControls(); }
  } reabilita{*Q_TituloPagar};
  Owned<TF_Preview> preview(Create<TF_Preview>(&Application()));
  preview->Execute(*ppRelatorio);
}

void TF_Titulo_Pagar::ppRelatorioBeforePrint(TObject*) {
  if (ppImage1->Visible) relatorios::CarregaLogotipo(*ppImage1);
  ppNomeUsuario->Caption = "Usuário: " + GetUsuario();
  ppEmpresa->Caption = Combo_Empresa->Text();
}

}  // namespace zumar
