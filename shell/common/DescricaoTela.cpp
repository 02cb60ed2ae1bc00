/*
 * Turns a live window or a message box into lines of text, indented two spaces for each level of
 * nesting. Both window entry points go through Descreve, which hands the form's controls to
 * DescreveControle; that one walks the tree depth first and passes the grids to routines of their
 * own. The helpers append to one vector, so the order of the calls is the order of the lines.
 * Describing a grid bound to a dataset moves the dataset's cursor through its rows and then puts
 * it back, so it must not run in the middle of another loop over the same dataset.
 */
#include "shell/common/DescricaoTela.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/db/TDataSet.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TField.h"
#include "platform/report/Document.h"
#include "platform/report/Viewer.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

// CR, LF and the pair CR LF each end one line: "a\r\nb" gives "a" and "b". The result has at least
// one element, which lets DescreveControle call front() without a test.
std::vector<std::string> Linhas(std::string_view texto) {
  std::vector<std::string> linhas;
  std::string atual;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      linhas.push_back(atual);
      atual.clear();
      // Skips the LF of a pair, which would otherwise add an empty line.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      atual += c;
    }
  }
  // A break at the very end adds no empty line ("a\n" gives just "a"), while an empty text still
  // gives one empty line.
  if (!atual.empty() || linhas.empty()) linhas.push_back(atual);
  return linhas;
}

// Cells apart by " | ", an empty one kept in its place.
std::string Junta(const std::vector<std::string>& partes) {
  std::string texto;
  for (std::size_t i = 0; i < partes.size(); ++i) texto += (i ? " | " : "") + partes[i];
  return texto;
}

// Writes the titles, then the rows as the view has them, group rows among them, then the footer.
// The cells follow the visible columns, in the same order as the titles.
void DescreveGradeCx(const TcxCustomGridTableView& visao, const std::string& recuo, bool detalhe,
                     std::vector<std::string>& saida) {
  const auto colunas = visao.VisibleColumns();
  std::vector<std::string> titulos;
  for (const auto* coluna : colunas) titulos.push_back(coluna->Caption);
  saida.push_back(recuo + Junta(titulos));
  // The rows of a grouped view stand under their group's row.
  const std::string recuoLinha = visao.GroupingColumn() != nullptr ? recuo + "  " : recuo;
  int mostrados = 0;
  for (const TcxGridViewRow& linha : visao.ViewRows()) {
    // The count is compared before it grows, so the ellipsis appears just when there is a row
    // beyond the limit. Group rows count towards the limit as well.
    if (mostrados++ == kLinhasGrade) {
      saida.push_back(recuo + "…");
      break;
    }
    if (linha.IsGroup) {
      saida.push_back(recuo + (linha.Expanded ? "▾ " : "▸ ") + linha.Text);
      continue;
    }
    // Group rows take up places in the list too, so the record number must come from the row and
    // not from a loop counter.
    const int registro = linha.Record;
    std::vector<std::string> celulas;
    for (const auto* coluna : colunas) {
      celulas.push_back(visao.DisplayText(registro, coluna->Index()));
    }
    // In detail every record row gets two characters, so that the cells stay aligned whether or
    // not the row has the focus.
    const std::string marca =
        !detalhe ? "" : (registro == visao.FocusedRecordIndex() ? "> " : "  ");
    saida.push_back(recuoLinha + marca + Junta(celulas));
  }
  // The footer is one more row, each sum under its column's title; a sum of
  // no column stands on a line of its own.
  auto& controlador = const_cast<TcxCustomGridTableView&>(visao).DataController();
  const auto& itens = controlador.FooterSummaryItems();
  if (itens.empty()) return;
  // One slot per visible column, blank where there is no sum. With columns A, B and C and the sums
  // "10" and "3" both on B, the slots join as " | 10 3 | ". A sum whose column is not visible is
  // not found among them and goes on a line of its own.
  std::vector<std::string> rodape(colunas.size());
  for (int i = 0; i < static_cast<int>(itens.size()); ++i) {
    const auto coluna = std::find(colunas.begin(), colunas.end(), itens[i].Column);
    if (coluna == colunas.end()) {
      saida.push_back(recuo + "rodapé: " + controlador.FooterSummaryText(i));
      continue;
    }
    auto& celula = rodape[static_cast<std::size_t>(coluna - colunas.begin())];
    celula += (celula.empty() ? "" : " ") + controlador.FooterSummaryText(i);
  }
  // When each sum went on its own line, or there is no text in any slot, no row of bare separators
  // is written.
  if (std::any_of(rodape.begin(), rodape.end(), [](const auto& c) { return !c.empty(); }))
    saida.push_back(recuo + "rodapé: " + Junta(rodape));
}

// Declared ahead because the heading code below needs it before the colour table is defined.
std::string NomeDaCor(TColor cor);

// The titles of the columns `primeira` to `ultima` that `inclui` takes.
template <class Filtro>
std::string TitulosDe(const TDBGrid& grade, int primeira, int ultima, Filtro inclui) {
  // Both ends of the range are included; a range whose end lies before its start gives an empty
  // text.
  std::vector<std::string> titulos;
  for (int i = primeira; i <= ultima; ++i)
    if (inclui(*grade.Columns(i))) titulos.push_back(grade.Columns(i)->Title.Caption);
  return Junta(titulos);
}

// The colours a column may have of its own, and the one it has otherwise.
struct CorDeColuna {
  // The word printed for this part of the column.
  const char* parte;
  // The colour that counts as unpainted and is not reported.
  TColor propria;
  // Reads the part's colour from a column; a plain function pointer is enough, as the lambdas in
  // the table capture nothing.
  TColor (*cor)(const TColumn&);
};
constexpr CorDeColuna kCoresColuna[] = {
    {"títulos", clBtnFace, [](const TColumn& c) { return c.Title.Color; }},
    {"células", clWindow, [](const TColumn& c) { return c.Color; }},
};

// Above the titles, each heading over several columns; below them, the
// columns whose titles or cells have a colour of their own.
void DescreveCabecalhoDB(const TDBGrid& grade, const std::string& recuo,
                         std::vector<std::string>& saida) {
  // This is -1 for a grid without columns, and the loops up to it then do not run.
  const int ultima = grade.ColumnCount() - 1;
  for (const TColumnHeading& h : grade.Headings()) {
    // A heading with First 2 and Count 3 covers the columns 2 to 4, hence the minus one.
    std::string linha =
        recuo + "título \"" + h.Caption + "\" sobre " +
        TitulosDe(grade, h.First, h.First + h.Count - 1, [](const TColumn&) { return true; });
    if (h.Color != clBtnFace) linha += " (cor " + NomeDaCor(h.Color) + ")";
    saida.push_back(linha);
  }
  std::vector<std::string> titulos;
  for (int i = 0; i <= ultima; ++i) titulos.push_back(grade.Columns(i)->Title.Caption);
  saida.push_back(recuo + Junta(titulos));
  for (const CorDeColuna& k : kCoresColuna) {
    // Collects each differing colour once, in the order it is first met, so that columns sharing a
    // colour share a line: red titles on A and C give "títulos em cor clRed: A | C".
    std::vector<TColor> vistas;
    for (int i = 0; i <= ultima; ++i) {
      const TColor cor = k.cor(*grade.Columns(i));
      if (cor != k.propria && std::find(vistas.begin(), vistas.end(), cor) == vistas.end())
        vistas.push_back(cor);
    }
    for (TColor cor : vistas)
      saida.push_back(
          recuo + k.parte + " em cor " + NomeDaCor(cor) + ": " +
          TitulosDe(grade, 0, ultima, [&](const TColumn& c) { return k.cor(c) == cor; }));
  }
}

// The headings are written even when the dataset is missing or closed; the rows need it open. The
// rows are read by moving the dataset itself, so anything that follows its cursor sees the moves.
void DescreveGradeDB(TDBGrid& grade, const std::string& recuo, bool detalhe,
                     std::vector<std::string>& saida) {
  TDataSet* dados = grade.DataSet();
  DescreveCabecalhoDB(grade, recuo, saida);
  if (dados == nullptr || !dados->Active()) return;
  // Taken before First moves the cursor; it serves both to mark the current row and to return to
  // it.
  const TBookmark atual = dados->GetBookmark();
  int mostrados = 0;
  for (dados->First(); !dados->Eof(); dados->Next()) {
    if (mostrados++ == kLinhasGrade) {
      saida.push_back(recuo + "…");
      break;
    }
    std::vector<std::string> celulas;
    for (int i = 0; i < grade.ColumnCount(); ++i) {
      TField* campo = grade.Columns(i)->Field();
      std::string celula = campo ? campo->DisplayText() : "";
      // A picture the screen draws in the cell is read by its words.
      if (grade.OnDrawColumnCell) {
        // The draw handler is run for the row the cursor is on. When it sets a picture, the hint
        // replaces the field's text, even if the hint is empty.
        const TGridCanvas pintura = grade.DrawCell(i, dados->GetBookmark() == atual);
        if (pintura.Picture != nullptr) celula = pintura.Picture->Hint();
      }
      celulas.push_back(std::move(celula));
    }
    // Three characters in detail: a star for a selected row, then "> " for the current one. A row
    // that is both starts with "*> ", one that is neither with three blanks.
    std::string marca;
    if (detalhe) {
      marca += grade.CurrentRowSelected() ? "*" : " ";
      marca += dados->GetBookmark() == atual ? "> " : "  ";
    }
    saida.push_back(recuo + marca + Junta(celulas));
  }
  // Printing leaves the grid on the row the person had.
  if (dados->BookmarkValid(atual))
    dados->GotoBookmark(atual);
  else
    dados->First();
}

// A control grid repeats one panel per row; the description gives each
// row's values in the order of the dataset's columns.
void DescreveGradeControles(TDBCtrlGrid& grade, const std::string& recuo,
                            std::vector<std::string>& saida) {
  TDataSource* fonte = grade.DataSource();
  TDataSet* dados = fonte != nullptr ? fonte->DataSet() : nullptr;
  if (dados == nullptr || !dados->Active()) return;
  // The cursor is moved here as well, so the place is kept and restored as in DescreveGradeDB.
  const TBookmark atual = dados->GetBookmark();
  int mostrados = 0;
  for (dados->First(); !dados->Eof(); dados->Next()) {
    if (mostrados++ == kLinhasGrade) {
      saida.push_back(recuo + "…");
      break;
    }
    std::vector<std::string> celulas;
    for (int i = 0; i < dados->FieldCount(); ++i) celulas.push_back(dados->Fields(i).DisplayText());
    saida.push_back(recuo + Junta(celulas));
  }
  if (dados->BookmarkValid(atual))
    dados->GotoBookmark(atual);
  else
    dados->First();
}

// Pairs a colour value with the name printed for it.
struct NomeCor {
  TColor cor;
  const char* nome;
};
// Searched from the top, so if two entries had the same value the earlier name would be printed.
constexpr NomeCor kCores[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
};

std::string NomeDaCor(TColor cor) {
  for (const auto& c : kCores)
    if (c.cor == cor) return c.nome;
  // Room for the dollar sign, eight hex digits and the closing zero. A colour not in the table,
  // such as 0x123456, becomes "$00123456"; the cast to unsigned prints a negative value as its bit
  // pattern.
  char texto[16];
  std::snprintf(texto, sizeof texto, "$%08X", static_cast<unsigned>(cor));
  return texto;
}

// The colour a control of this kind has when the screen does not paint it.
TColor CorPropria(const TControl& controle) {
  // Estados reports any colour that differs from the one given here. An entry control left out of
  // this list would be described with "cor clWindow" whenever it has the ordinary window colour.
  const bool entrada = controle.Is<TCustomEdit>() || controle.Is<TCustomComboBox>() ||
                       controle.Is<TCustomListBox>() || controle.Is<TDBGrid>() ||
                       controle.Is<TcxGrid>() || controle.Is<TcxCustomEdit>() ||
                       controle.Is<TDBLookupComboBox>();
  return entrada ? clWindow : clBtnFace;
}

// The kinds are tested one by one because each is asked through its own type; a control of another
// kind counts as not read-only.
bool SomenteLeitura(const TControl& controle) {
  if (auto* c = As<TCustomEdit>(&controle)) return c->ReadOnly();
  if (auto* c = As<TCustomComboBox>(&controle)) return c->ReadOnly();
  if (auto* c = As<TDBLookupComboBox>(&controle)) return c->ReadOnly();
  if (auto* c = As<TcxCustomEdit>(&controle)) return c->ReadOnly();
  if (auto* c = As<TDBGrid>(&controle)) return c->ReadOnly();
  return false;
}

// Gives the states in brackets with a leading blank, ready to append to the name, as in "
// (desabilitado, cor clRed)", or an empty text when there is nothing to tell.
std::string Estados(const TControl& controle) {
  std::vector<std::string> estados;
  if (!controle.Visible()) estados.push_back("oculto");
  if (!controle.Enabled()) estados.push_back("desabilitado");
  if (SomenteLeitura(controle)) estados.push_back("somente leitura");
  TColor cor = controle.Color();
  // For these editors the colour is taken from their style instead of the control's own property.
  if (auto* cx = As<TcxCustomEdit>(&controle)) cor = cx->Style.Color;
  if (cor != CorPropria(controle)) estados.push_back("cor " + NomeDaCor(cor));
  if (estados.empty()) return {};
  std::string texto = " (";
  for (std::size_t i = 0; i < estados.size(); ++i) texto += (i ? ", " : "") + estados[i];
  return texto + ")";
}

// The value a person reads in the control beyond its text.
std::string Marca(const TControl& controle) {
  // The grayed state is tested first, as Checked can tell just two states apart.
  if (auto* c = As<TCustomCheckBox>(&controle))
    return c->State() == cbGrayed ? " [-]" : c->Checked() ? " [x]" : " [ ]";
  if (auto* c = As<TRadioButton>(&controle)) return c->Checked() ? " (o)" : " ( )";
  if (auto* c = As<TcxCustomCheckBox>(&controle)) return c->Checked() ? " [x]" : " [ ]";
  return {};
}

// What a control shows as its value in detail, where its text is not it.
std::string ValorDetalhado(TControl& controle) {
  // An index outside the list, such as -1 for no choice, gives an empty text instead of reaching
  // past the items. The other lists below keep the same rule.
  if (auto* c = As<TCustomRadioGroup>(&controle)) {
    const int i = c->ItemIndex();
    return i >= 0 && i < c->Items().Count() ? c->Items()[i] : std::string();
  }
  if (auto* c = As<TcxCustomRadioGroup>(&controle)) {
    const int i = c->ItemIndex();
    return i >= 0 && i < static_cast<int>(c->Properties.Items.size())
               ? c->Properties.Items[static_cast<std::size_t>(i)].Caption
               : std::string();
  }
  if (auto* c = As<TDBLookupComboBox>(&controle)) return c->ListText();
  if (auto* c = As<TCustomListBox>(&controle)) {
    const int i = c->ItemIndex();
    return i >= 0 && i < c->Items().Count() ? c->Items()[i] : std::string();
  }
  return controle.Text();
}

// The active page stands in square brackets and pages with a hidden tab are gathered at the end:
// "abas: Geral | [Itens] (ocultas: Log)". A page without a caption goes by its component name.
std::string Abas(const TPageControl& paginas) {
  std::string texto;
  std::vector<std::string> ocultas;
  for (int i = 0; i < paginas.PageCount(); ++i) {
    const TTabSheet* pagina = paginas.Pages(i);
    const std::string nome = pagina->Caption().empty() ? pagina->Name() : pagina->Caption();
    if (!pagina->TabVisible()) {
      ocultas.push_back(nome);
      continue;
    }
    if (!texto.empty()) texto += " | ";
    texto += pagina == paginas.ActivePage() ? "[" + nome + "]" : nome;
  }
  texto = "abas: " + texto;
  if (!ocultas.empty()) texto += " (ocultas: " + Junta(ocultas) + ")";
  return texto;
}

// DescreveControle writes no line for a visible control of these kinds.
bool SemTexto(const TControl& controle) {
  return controle.Is<TImage>() || controle.Is<TBevel>() || controle.Is<TShape>();
}

// Writes one control and then its children one level deeper. Without detail a hidden control is
// skipped with all it contains; with detail it gets a single line with its state, and its children
// are still left out.
void DescreveControle(TControl& controle, int nivel, bool detalhe,
                      std::vector<std::string>& saida) {
  if (!controle.Visible() && !detalhe) return;
  const std::string recuo(static_cast<std::size_t>(nivel) * 2, ' ');
  std::string linha = recuo + controle.ClassName();
  if (!controle.Name().empty()) linha += " " + controle.Name();
  if (detalhe) {
    linha += Estados(controle);
    if (!controle.Visible()) {
      saida.push_back(linha);
      return;
    }
  } else {
    // A window's first description carries the states a later `show` gives.
    linha += Estados(controle);
  }
  // The grids and the report preview return from their own branches, so controls inside them are
  // not walked. They must be tested before the general text branch, which would treat them as
  // plain controls.
  if (auto* grade = As<TcxGrid>(&controle)) {
    saida.push_back(linha + ":");
    if (auto* visao = grade->ActiveView()) DescreveGradeCx(*visao, recuo + "  ", detalhe, saida);
    return;
  }
  if (auto* grade = As<TDBGrid>(&controle)) {
    saida.push_back(linha + ":");
    DescreveGradeDB(*grade, recuo + "  ", detalhe, saida);
    return;
  }
  if (auto* visor = As<report::TppViewer>(&controle)) {
    // A report preview shows the texts of the page it is on.
    saida.push_back(linha + ":");
    // With no current page the preview leaves just its heading line.
    if (const report::DocumentPage* pagina = visor->CurrentPage())
      for (const std::string& texto : pagina->Texts()) saida.push_back(recuo + "  " + texto);
    return;
  }
  if (auto* grade = As<TDBCtrlGrid>(&controle)) {
    saida.push_back(linha + ":");
    DescreveGradeControles(*grade, recuo + "  ", saida);
    return;
  }
  if (auto* paginas = As<TPageControl>(&controle)) {
    saida.push_back(linha + ": " + Abas(*paginas));
  } else if (!SemTexto(controle)) {
    // The result of Linhas decides the layout: a single line follows the name after a colon, and
    // an empty one adds no colon. Several lines go below, one level deeper, with any check mark
    // kept on the name's line.
    const auto linhas = Linhas(detalhe ? ValorDetalhado(controle) : controle.Text());
    const std::string marca = detalhe ? Marca(controle) : std::string();
    if (linhas.size() == 1) {
      if (!linhas.front().empty()) linha += ": " + linhas.front();
      saida.push_back(linha + marca);
    } else {
      saida.push_back(linha + marca + ":");
      for (const auto& l : linhas) saida.push_back(recuo + "  " + l);
    }
  }
  // The page control comes through here too, after its line of tabs, so its children are described
  // like those of any other container.
  if (auto* recipiente = As<TWinControl>(&controle)) {
    for (int i = 0; i < recipiente->ControlCount(); ++i) {
      DescreveControle(*recipiente->Controls(i), nivel + 1, detalhe, saida);
    }
  }
}

// The form itself gets just its class and caption; its controls start at level 1, that is, with
// two spaces.
std::vector<std::string> Descreve(TCustomForm& form, bool detalhe) {
  std::vector<std::string> saida;
  saida.push_back("janela " + form.ClassName() + " \"" + form.Caption() + "\"");
  for (int i = 0; i < form.ControlCount(); ++i)
    DescreveControle(*form.Controls(i), 1, detalhe, saida);
  return saida;
}

// The names come out in the table's order, whatever the order in which the flags were combined:
// mbCancel | mbYes gives "[Sim] [Cancelar]". No flag set gives an empty text.
std::string Botoes(TMsgDlgButtons botoes) {
  struct Botao {
    TMsgDlgButtons bit;
    const char* nome;
  };
  static constexpr Botao kBotoes[] = {
      {mbYes, "Sim"},
      {mbNo, "Não"},
      {mbOK, "OK"},
      {mbCancel, "Cancelar"},
      {mbAbort, "Abortar"},
      {mbRetry, "Repetir"},
      {mbIgnore, "Ignorar"},
      {mbAll, "Todos"},
      {mbNoToAll, "Não para todos"},
      {mbYesToAll, "Sim para todos"},
      {mbClose, "Fechar"},
  };
  std::string texto;
  for (const auto& b : kBotoes) {
    if ((botoes & b.bit) == 0) continue;
    if (!texto.empty()) texto += " ";
    texto += std::string("[") + b.nome + "]";
  }
  return texto;
}

}  // namespace

// The short form: visible controls with their own texts, without check marks or row markers.
std::vector<std::string> DescreveJanela(TCustomForm& form) {
  return Descreve(form, false);
}

// The detailed form adds hidden controls, check marks, the focused and selected rows, and the
// chosen item of lists and radio groups.
std::vector<std::string> DescreveJanelaDetalhada(TCustomForm& form) {
  return Descreve(form, true);
}

// A request without a caption is shown under the default one for its type. The text keeps its line
// breaks, each line indented, and the buttons come last on one line.
std::vector<std::string> DescreveMensagem(const MessageRequest& mensagem) {
  std::vector<std::string> saida;
  const std::string legenda =
      mensagem.Caption.empty() ? DefaultCaption(mensagem.Type) : mensagem.Caption;
  saida.push_back("mensagem \"" + legenda + "\"");
  for (const auto& linha : Linhas(mensagem.Text)) saida.push_back("  " + linha);
  saida.push_back("  " + Botoes(mensagem.Buttons));
  return saida;
}

}  // namespace zumar
