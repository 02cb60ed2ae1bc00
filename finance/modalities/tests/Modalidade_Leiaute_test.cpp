// The dialog as a person sees it: every control inside its container and
// apart from its siblings, every bank control on its own bank's tab, every
// tab, page and label captioned, and every stored column edited somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "finance/modalities/AbasBanco.h"
#include "finance/modalities/CamposCodigoBarras.h"
#include "finance/modalities/LeiauteModalidade.h"
#include "finance/modalities/tests/Modalidades.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBTimeEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using modalidades::Lugar;
using modalidades::Peca;
using Leiaute = testing::Modalidades;

// The bank tab a control stands on, or nullptr for the header and toolbar.
const TTabSheet* AbaDoBanco(const TControl* c, const TPageControl* bancos) {
  // The climb starts at the control itself and may meet a sheet of an inner page control first;
  // comparing the sheet's page control with bancos passes over it and goes on to the outer one. A
  // null control skips the loop and gives nullptr, which callers assert on.
  for (; c != nullptr; c = c->Parent()) {
    if (const auto* folha = dynamic_cast<const TTabSheet*>(c);
        folha != nullptr && folha->PageControl() == bancos)
      return folha;
  }
  return nullptr;
}

// Whether a control stands on a page, directly or in one of its panels.
bool NaFolha(const TControl* c, const TTabSheet* folha) {
  // The test is on the parent, so a sheet does not count as standing on itself, while a control
  // two panels deep is found on the third step.
  for (; c != nullptr; c = c->Parent())
    if (c->Parent() == folha) return true;
  return false;
}

// Edges that merely touch do not overlap: with a at left 0 and width 10 and b at left 10, the test
// 10 < 10 is false. Both the horizontal and the vertical spans have to cross.
bool Sobrepoe(const TControl& a, const TControl& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

TEST_F(Leiaute, EveryRowPutsItsControlInsideItsContainer) {
  // The layout table is the reference here: each row names a control and the container it must
  // have as its direct parent.
  for (const Lugar& l : modalidades::Leiaute()) {
    SCOPED_TRACE(std::string(l.nome));
    // A sheet gets its place and size from its page control, so only its existence and caption are
    // checked.
    if (l.peca == Peca::Folha) {
      auto* folha = dialogo->Find<TTabSheet>(l.nome);
      ASSERT_NE(folha, nullptr);
      EXPECT_FALSE(folha->Caption().empty());
      continue;
    }
    auto* c = dialogo->Find<TControl>(l.nome);
    ASSERT_NE(c, nullptr);
    // A row with an empty parent name stands on the dialog itself.
    const TWinControl* pai = l.pai.empty() ? dialogo : dialogo->Find<TWinControl>(l.pai);
    ASSERT_EQ(c->Parent(), pai);
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    // The right and bottom edges are compared only with a container that has a size of its own.
    // The dialog, tab sheets and aligned containers are left out, since alignment or the page
    // control sets the size of the latter two at run time.
    if (pai != dialogo && dynamic_cast<const TTabSheet*>(pai) == nullptr &&
        pai->Align() == alNone) {
      EXPECT_LE(c->Left() + c->Width(), pai->Width());
      EXPECT_LE(c->Top() + c->Height(), pai->Height());
    }
    // A label kind in the table asks for text; another control built on TLabel but listed under a
    // different kind may be empty.
    if (auto* r = dynamic_cast<TLabel*>(c); r != nullptr && l.peca == Peca::Rotulo)
      EXPECT_FALSE(r->Caption().empty());
  }
}

TEST_F(Leiaute, SiblingsStandApart) {
  for (int i = 0; i < dialogo->ComponentCount(); ++i) {
    auto* pai = dynamic_cast<TWinControl*>(dialogo->Components(i));
    // The sheets of a page control lie on top of one another by design, so its children are not
    // compared.
    if (pai == nullptr || dynamic_cast<TPageControl*>(pai) != nullptr) continue;
    for (int a = 0; a < pai->ControlCount(); ++a) {
      // Starting at a + 1 compares each pair once and never a control with itself.
      for (int b = a + 1; b < pai->ControlCount(); ++b) {
        const TControl& x = *pai->Controls(a);
        const TControl& y = *pai->Controls(b);
        // Aligned controls are placed by their alignment, not by their stored coordinates.
        // Visibility is not asked, so two controls that rules show in turn may not share a place
        // either.
        if (x.Align() != alNone || y.Align() != alNone) continue;
        EXPECT_FALSE(Sobrepoe(x, y)) << pai->Name() << ": " << x.Name() << " over " << y.Name();
      }
    }
  }
}

TEST_F(Leiaute, EveryBankControlStandsOnItsOwnBanksTab) {
  std::set<std::string> abas;
  for (const auto& t : modalidades::TabelasLeiaute())
    if (!t.aba.empty()) abas.insert(std::string(t.aba));
  for (const auto& t : modalidades::TabelasLeiaute()) {
    for (const Lugar& l : t.lugares) {
      // Tables with no tab name describe controls outside the bank tabs; sheet rows are
      // containers, checked in the first test.
      if (l.peca == Peca::Folha || t.aba.empty()) continue;
      SCOPED_TRACE(std::string(l.nome));
      // Find gives null for a missing control and AbaDoBanco passes that on as nullptr, so one
      // assertion covers both a missing control and one off the bank tabs.
      const TTabSheet* aba = AbaDoBanco(dialogo->Find<TControl>(l.nome), dialogo->PageControl1);
      ASSERT_NE(aba, nullptr);
      EXPECT_EQ(aba->Name(), t.aba);
    }
  }
  // Nothing but the header, the toolbar and the bank tabs stands on the form.
  for (int i = 0; i < dialogo->ControlCount(); ++i) {
    // The name goes into the failure message, so a stray control on the form identifies itself.
    const std::string nome = dialogo->Controls(i)->Name();
    EXPECT_TRUE(nome == "Panel_ToolBar" || nome == "pnlBancoModalidade" || nome == "PageControl1")
        << nome;
  }
}

// The stored columns that a person edits somewhere in the dialog: all but the
// keys, the currency index, the typed line (its four blocks are edited) and
// the columns the bar-code field grid writes.
TEST_F(Leiaute, EveryStoredColumnHasAControl) {
  std::vector<std::string> colunas = {"VALOR",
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
                                      "FINALIDADE_DOC",
                                      "TIPO_CONTA",
                                      "HORA_CONSULTA_SALDO",
                                      "INSTRUCAO",
                                      "CODIGO_BANCO_MODALIDADE",
                                      "CODIGO_COMPENSACAO",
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
                                      "VALOR_HONORARIO",
                                      "VALOR_OUTRAS_ENTIDADES",
                                      "ID_TIPO_CODBAR",
                                      "NOVO_RENAVAM",
                                      "CODIGO_RASTREAMENTO",
                                      "RECONHECIMENTO_DIVIDA",
                                      "CODIGO_MOTIVO_ALEGACAO",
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
                                      "DESCRICAO_PARAMETRO_PAG_INSS",
                                      "CODIGO_PARAMETRO_PAG_INSS",
                                      "BANCO_CREDITO",
                                      "BANCO_MODALIDADE"};
  // Collects the column names bound to controls of the dialog. An unbound control adds an empty
  // name, which matches no column in the list, and a column bound on several tabs counts once.
  std::set<std::string> ligadas;
  for (int i = 0; i < dialogo->ComponentCount(); ++i) {
    TComponent* c = dialogo->Components(i);
    // The casts are separate rather than chained because each control class has its own DataField;
    // the Tcx classes keep it in DataBinding instead.
    if (auto* e = dynamic_cast<TDBEdit*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBText*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBDateEdit*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBRadioGroup*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBComboBox*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBLookupComboBox*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TDBMemo*>(c)) ligadas.insert(e->DataField());
    if (auto* e = dynamic_cast<TcxDBRadioGroup*>(c)) ligadas.insert(e->DataBinding.DataField());
    if (auto* e = dynamic_cast<TcxDBMemo*>(c)) ligadas.insert(e->DataBinding.DataField());
    if (auto* e = dynamic_cast<TcxDBCheckBox*>(c)) ligadas.insert(e->DataBinding.DataField());
  }
  for (const char* coluna : {"CAMPO_LIVRE", "COMP_TIPO_SERVICO", "FINALIDADE_TED"})
    colunas.emplace_back(coluna);
  for (const std::string& coluna : colunas) {
    // Columns the bar-code grid is allowed to write need no control of their own. CAMPO_LIVRE is
    // the exception: it must have one whether or not the grid may write it.
    if (CampoCodigoBarrasPermitido(coluna) && coluna != "CAMPO_LIVRE") continue;
    EXPECT_TRUE(ligadas.contains(coluna)) << coluna;
  }
}

// A group whose value the rules write shows that value as a choice: the
// purpose and account-type groups offer every value their bank's rules store.
TEST_F(Leiaute, EveryPurposeGroupOffersTheValuesItsRulesWrite) {
  struct Caso {
    const char* grupo;
    std::vector<std::string> valores;
  };
  // One entry per group, with the codes that must be among its values; a group may offer more than
  // these.
  for (const Caso& c : {
           Caso{"rgTipoServicoReal", {"20", "22", "98"}},
           Caso{"rgTipoServicoDupReal", {"20", "22", "98"}},
           Caso{"rgTipoServicoDupBB", {"20", "98"}},
           Caso{"AdrockDBRadioGroup12", {"1", "20", "95"}},
           Caso{"AdrockDBRadioGroup6", {"1", "2"}},
           Caso{"rgTipoContaSantander", {"1", "2"}},
           Caso{"AdrockRadioGroup5", {"05"}},
       }) {
    SCOPED_TRACE(c.grupo);
    auto* g = dialogo->Find<TDBRadioGroup>(c.grupo);
    ASSERT_NE(g, nullptr);
    // An unbound group would show no stored value at all, however complete its choices.
    EXPECT_FALSE(g->DataField().empty());
    // IndexOf gives the position, so 0 is a hit on the first choice and a negative result means
    // the code is missing.
    for (const std::string& v : c.valores) EXPECT_GE(g->Values().IndexOf(v), 0) << v;
  }
}

// The panels of a page in a column: where the rules hide some, the visible
// ones still stand one under the other from the column's top, and the
// hidden ones below them.
TEST_F(Leiaute, ThePanelsOfAColumnLeaveNoGapWhereARuleHidesOne) {
  struct Banco {
    int banco;
    const char* leiaute;
  };
  // Nine banks, thirteen payment codes and both FGTS settings make 234 showings, all on the same
  // dialog. Panels moved for one showing must therefore come back to their right places in the
  // next one.
  for (const Banco& b :
       {Banco{1, ""}, Banco{33, ""}, Banco{341, ""}, Banco{356, ""}, Banco{409, ""},
        Banco{237, "CNAB 240"}, Banco{41, ""}, Banco{637, ""}, Banco{756, ""}}) {
    for (const char* codigo :
         {"01", "03", "05", "11", "16", "17", "18", "19", "20", "21", "22", "25", "31"}) {
      for (int fgts : {0, 1}) {
        SCOPED_TRACE(std::to_string(b.banco) + " " + codigo + " FGTS " + std::to_string(fgts));
        MostraBanco(b.banco, b.leiaute, codigo, fgts);
        for (const std::string_view pagina : modalidades::PaginasEmColuna()) {
          SCOPED_TRACE(std::string(pagina));
          // Starts above any real coordinate so that the first panel replaces it. The minimum is
          // taken over the tops in the layout table, not over the current ones, because the panels
          // may already have been moved.
          int inicio = 1 << 20;
          std::vector<const TPanel*> paineis;
          for (const Lugar& l : modalidades::Leiaute()) {
            if (l.pai != pagina) continue;
            // Rows on the page that are not panels take no part in the column and are passed over.
            if (const auto* p = dialogo->Find<TPanel>(l.nome)) {
              paineis.push_back(p);
              inicio = std::min(inicio, l.topo);
            }
          }
          ASSERT_FALSE(paineis.empty());
          // Ordered by where the panels stand now; moving hidden ones down can change the order
          // the table lists them in.
          std::ranges::sort(paineis, {}, [](const TPanel* p) { return p->Top(); });
          int fundo = inicio;  // the lowest bottom so far, plus the gap
          // Both the row top and the expected next top begin at the column's start, so a first
          // panel standing anywhere else fails at once.
          int topoLinha = inicio;
          bool oculto = false;
          for (const TPanel* p : paineis) {
            // Panels with the same top share a row; a different top opens a new row, which must
            // begin just under the tallest panel so far. With a start of 10 and two panels side by
            // side of heights 40 and 60, fundo goes to 55 and then 75, and the next row must stand
            // at 75.
            if (p->Top() != topoLinha) {
              EXPECT_EQ(p->Top(), fundo) << p->Name();
              topoLinha = p->Top();
            }
            // The maximum keeps a short panel from pulling the next row up into a taller
            // neighbour. Hidden panels count as well, so they too are stacked without overlapping.
            fundo = std::max(fundo, p->Top() + p->Height() + 5);
            if (p->Visible()) EXPECT_FALSE(oculto) << p->Name() << " below a hidden panel";
            // Once one hidden panel has been met, each later panel has to be hidden too; a visible
            // one would leave a gap above it.
            oculto = oculto || !p->Visible();
          }
        }
      }
    }
  }
}

// A bank tab's favoured block at its top: where the rules hide it (or its
// person data), the rows below follow it with no blank band, and the pages
// still reach the tab's foot.
TEST_F(Leiaute, TheRowsBelowTheFavouredBlockFollowItWhereARuleHidesIt) {
  struct Banco {
    int banco;
    const char* leiaute;
  };
  for (const Banco& b :
       {Banco{1, ""}, Banco{33, ""}, Banco{341, ""}, Banco{356, ""}, Banco{409, ""}, Banco{745, ""},
        Banco{237, "CNAB 240"}, Banco{41, ""}, Banco{637, ""}, Banco{756, ""}}) {
    for (const char* codigo : {"01", "03", "11", "16", "17", "18", "22", "31", "45"}) {
      SCOPED_TRACE(std::to_string(b.banco) + " " + codigo);
      MostraBanco(b.banco, b.leiaute, codigo);
      const TTabSheet* aba = nullptr;
      // The rules are expected to show the tab of the paying bank; its name then leads to the
      // layout table with the design positions used below.
      for (int i = 0; i < dialogo->PageControl1->PageCount(); ++i)
        if (dialogo->PageControl1->Pages(i)->TabVisible()) aba = dialogo->PageControl1->Pages(i);
      ASSERT_NE(aba, nullptr);
      // The search compares the tab's name with the aba member of each table; a tab without a
      // table stops the test before the iterator is used.
      const auto tabela = std::ranges::find(modalidades::TabelasLeiaute(), aba->Name(),
                                            &modalidades::TabelaLeiaute::aba);
      ASSERT_NE(tabela, modalidades::TabelasLeiaute().end());
      const TPanel* favorecido = nullptr;
      int acima = 0;  // the block's bottom, or its top when hidden
      int abaixo = 1 << 20;
      // Goes through the tab's own rows in table order. The first panel met is taken as the
      // favoured block, so that panel has to be listed before the controls that follow it.
      for (const Lugar& l : tabela->lugares) {
        // Controls inside panels or inner pages move with their container, so only direct children
        // of the tab matter.
        if (l.pai != aba->Name()) continue;
        const TControl* c = dialogo->Find<TControl>(l.nome);
        if (favorecido == nullptr && dynamic_cast<const TPanel*>(c) != nullptr) {
          favorecido = static_cast<const TPanel*>(c);
          acima =
              favorecido->Visible() ? favorecido->Top() + favorecido->Height() : favorecido->Top();
          // The person-data panel, when shown, lies inside the block.
          for (int i = 0; i < favorecido->ControlCount(); ++i) {
            const TControl* dentro = favorecido->Controls(i);
            if (dentro->Visible())
              EXPECT_LE(dentro->Top() + dentro->Height(), favorecido->Height()) << dentro->Name();
          }
          continue;
        }
        // Rows listed before the block are not below it, and a hidden control leaves no visible
        // gap to measure.
        if (favorecido == nullptr || c == nullptr || !c->Visible()) continue;
        abaixo = std::min(abaixo, c->Top());
        // Page controls must keep the bottom edge of the design while their top moves. With a
        // design top of 100 and height of 200, a control moved up to 40 has to grow to 260 so that
        // it still ends at 300.
        if (const auto* paginas = dynamic_cast<const TPageControl*>(c))
          EXPECT_EQ(paginas->Top() + paginas->Height(), l.topo + l.altura);
      }
      if (favorecido == nullptr) continue;  // HSBC: no block of its own
      // The nearest visible row may start from 0 to 8 pixels under the block. A block at top 8
      // with height 90 allows 98 to 106 when shown, and 8 to 16 when hidden. If nothing visible
      // follows the block, abaixo keeps its huge start value and the upper check fails.
      EXPECT_GE(abaixo, acima);
      EXPECT_LE(abaixo, acima + 8);
    }
  }
}

// The older Bradesco balance-check time reads and takes a time of day.
TEST_F(Leiaute, TheBalanceCheckTimeIsATimeOfDay) {
  MostraBanco(237, "", "05");
  // TDateTime holds days in its whole part and the time in the fraction, so 9:45 adds 0.40625 to
  // the date. The date part is there to show that the edits leave it out of their text.
  linhas.FieldByName("HORA_CONSULTA_SALDO")
      .SetAsDateTime(TDateTime(EncodeDate(2026, 12, 17).value + EncodeTime(9, 45, 0).value));
  for (TDBDateEdit* hora : {dialogo->AdrockDBDateTimeEdit1, dialogo->AdrockDBDateTimeEdit4}) {
    SCOPED_TRACE(hora->Name());
    // The dialog declares these edits as TDBDateEdit; the cast checks that the objects built are
    // really time edits.
    EXPECT_NE(dynamic_cast<TDBTimeEdit*>(hora), nullptr);
    EXPECT_EQ(hora->DataField(), "HORA_CONSULTA_SALDO");
    EXPECT_EQ(hora->EditMask(), "!90:00;1;_");
    EXPECT_EQ(hora->Text(), "09:45");
  }
  // Drops the changed time so that the row is not stored with it.
  linhas.Cancel();
}

TEST_F(Leiaute, AnFgtsPanelShowsOnlyForBillsPaidAsFgts) {
  // Code 31 without the FGTS flag hides the panel; the next call passes 1 as the last argument,
  // with code 11, and the panel appears.
  MostraBanco(1, "", "31");
  EXPECT_FALSE(dialogo->pnlFGTSBB->Visible());
  MostraBanco(1, "", "11", 1);
  EXPECT_TRUE(dialogo->pnlFGTSBB->Visible());
  EXPECT_TRUE(dialogo->TabTributoBB->TabVisible());
  // Alone on the tribute page: at the top of its column.
  EXPECT_EQ(dialogo->pnlFGTSBB->Parent(), dialogo->TabTributoBB);
  // The first panel of the column is hidden here, so its top in the layout table is the place the
  // FGTS panel has to move up to.
  const auto primeiro = std::ranges::find(modalidades::Leiaute(),
                                          std::string_view("pnlDataExercicioBB"), &Lugar::nome);
  EXPECT_EQ(dialogo->pnlFGTSBB->Top(), primeiro->topo);
  EXPECT_FALSE(dialogo->pnlDataExercicioBB->Visible());
  MostraBanco(356, "", "11", 1);
  EXPECT_EQ(dialogo->pnlFGTSReal->Parent(), dialogo->TabTributoReal);
  EXPECT_TRUE(dialogo->pnlFGTSReal->Visible());
  // Bank 356 is still the one shown, so the FGTS panels of the other tabs must stay hidden
  // although the flag is set.
  for (TPanel* p : {dialogo->pnlFGTSSantander, dialogo->pnlFGTSUnb}) {
    SCOPED_TRACE(p->Name());
    EXPECT_FALSE(p->Visible());
  }
}

// The data-driven banks' credit sheets: a labelled list for each of the
// three transfer columns, whose items are the paying bank's.
TEST_F(Leiaute, TheCreditSheetsListTheBanksTransferOptions) {
  struct Caso {
    int banco;
    const char* folha;
    const char* finalidadeDoc;
    const char* compTipoServico;
    const char* finalidadeTed;
  };
  for (const Caso& c : {
           Caso{41, "tabBanrisulContaCorrente", "cmbBanrisulFinalidadeDoc",
                "cmbBanrisulCompTipoServico", "cmbBanrisulFinalidadeTed"},
           Caso{422, "tabSafraContaCorrente", "cmbSafraFinalidadeDoc", "cmbSafraCompTipoServico",
                "cmbSafraFinalidadeTed"},
           Caso{637, "tabSofisaContaCorrente", "cmbSofisaFinalidadeDoc", "cmbSofisaCompTipoServico",
                "cmbSofisaFinalidadeTed"},
           Caso{756, "TbSCreditoCCSicoob", "DBLkC_FinalidadeDocSicoob",
                "DBLkC_CompTipoServicoSicoob", "DBLkC_FinalidadeTedSicoob"},
       }) {
    SCOPED_TRACE(c.folha);
    MostraBanco(c.banco, "", "01");
    // Pairs each list with the column it must write, so two lists swapped on a sheet are caught by
    // the DataField check.
    for (const auto& [nome, coluna] : {std::pair{c.finalidadeDoc, "FINALIDADE_DOC"},
                                       std::pair{c.compTipoServico, "COMP_TIPO_SERVICO"},
                                       std::pair{c.finalidadeTed, "FINALIDADE_TED"}}) {
      SCOPED_TRACE(nome);
      auto* lista = dialogo->Find<TDBLookupComboBox>(nome);
      ASSERT_NE(lista, nullptr);
      EXPECT_EQ(lista->Parent(), dialogo->Find<TTabSheet>(c.folha));
      EXPECT_EQ(lista->DataField(), coluna);
      // A lookup list needs the whole chain: a source, a dataset on it, and that dataset open. The
      // assertions come first because the last check goes through both pointers.
      ASSERT_NE(lista->ListSource(), nullptr);
      ASSERT_NE(lista->ListSource()->DataSet(), nullptr);
      EXPECT_TRUE(lista->ListSource()->DataSet()->Active());
      // The label is found by its name, "lbl" followed by the list's own name; renaming a list
      // means renaming its label too.
      auto* rotulo = dialogo->Find<TLabel>(std::string("lbl") + nome);
      ASSERT_NE(rotulo, nullptr);
      EXPECT_FALSE(rotulo->Caption().empty());
    }
  }
  // The purpose is also listed on the titles and tribute sheets.
  for (const auto& [nome, folha] :
       {std::pair{"cmbBanrisulFinalidadeDocTT", "tabBanrisulTT"},
        std::pair{"cmbBanrisulFinalidadeDocTributo", "tabBanrisulTributo"},
        std::pair{"cmbSafraFinalidadeDocTT", "tabSafraTitulo"},
        std::pair{"cmbSofisaFinalidadeDocTT", "tabSofisaTT"},
        std::pair{"cmbSofisaFinalidadeDocTributo", "tabSofisaTributo"},
        std::pair{"DBLkC_FinalidadeDocTTSicoob", "TbSDupBancariaSicoob"},
        std::pair{"DBLkC_FinalidadeDocTributoSicoob", "TbSTributoSicoob"}}) {
    SCOPED_TRACE(nome);
    auto* lista = dialogo->Find<TDBLookupComboBox>(nome);
    ASSERT_NE(lista, nullptr);
    // Unlike the credit sheets, where the list must be a direct child, here it may also stand in a
    // panel of the sheet.
    EXPECT_TRUE(NaFolha(lista, dialogo->Find<TTabSheet>(folha)));
    EXPECT_EQ(lista->DataField(), "FINALIDADE_DOC");
    // The purpose lists of these banks share one source, so its items have to be set again for
    // each bank that is shown; otherwise a tab would offer the codes of the bank before it.
    EXPECT_EQ(lista->ListSource(),
              dialogo->Find<TDBLookupComboBox>("cmbBanrisulFinalidadeDoc")->ListSource());
  }
  // Banrisul's lists hold its own items; choosing one stores its code.
  MostraBanco(41, "", "01");
  auto* ted = dialogo->Find<TDBLookupComboBox>("cmbBanrisulFinalidadeTed");
  // Choosing by key checks both directions: the code 5 goes into the row, and the list shows the
  // caption that belongs to it.
  ted->Choose(Variant(std::string("5")));
  EXPECT_EQ(linhas.FieldByName("FINALIDADE_TED").AsString(), "5");
  EXPECT_EQ(ted->ListText(), "PAGAMENTO DE FORNECEDORES");
  // Safra has no transfer purposes for this code, so its list must come up empty and not keep
  // items from Banrisul, shown just before.
  MostraBanco(422, "", "CC");
  EXPECT_TRUE(dialogo->Find<TDBLookupComboBox>("cmbSafraFinalidadeTed")
                  ->ListSource()
                  ->DataSet()
                  ->IsEmpty());
}

// A new row of a data-driven bank takes the transfer defaults of its kind of
// payment; each list shows the item of the code written, never a blank.
TEST_F(Leiaute, ANewRowsTransferDefaultsShowInTheBanksLists) {
  struct Caso {
    const char* name;
    int banco;
    const char* codigo;
    std::vector<std::pair<const char*, const char*>> listas;  // list, caption shown
  };
  // The purpose depends on the kind of payment: Banrisul takes the supplier purpose for code 01,
  // and the titles and tribute one for 31 and 16. A titles or tribute case names only the purpose
  // list, the one its sheet has.
  for (const Caso& c : {
           Caso{"Banrisul credit",
                41,
                "01",
                {{"cmbBanrisulFinalidadeDoc", "PAGAMENTO DE FORNECEDORES"},
                 {"cmbBanrisulCompTipoServico", "CRÉDITO EM CONTA"},
                 {"cmbBanrisulFinalidadeTed", "PAGAMENTO DE FORNECEDORES"}}},
           Caso{"Banrisul titles",
                41,
                "31",
                {{"cmbBanrisulFinalidadeDocTT", "PAGAMENTO DE TÍTULOS E TRIBUTOS"}}},
           Caso{"Banrisul tribute",
                41,
                "16",
                {{"cmbBanrisulFinalidadeDocTributo", "PAGAMENTO DE TÍTULOS E TRIBUTOS"}}},
           Caso{"Sicoob credit",
                756,
                "03",
                {{"DBLkC_FinalidadeDocSicoob", "PAGAMENTO DE FORNECEDORES"},
                 {"DBLkC_CompTipoServicoSicoob", "CRÉDITO EM CONTA"},
                 {"DBLkC_FinalidadeTedSicoob", "PAGAMENTO DE FORNECEDORES"}}},
           Caso{"Sicoob titles",
                756,
                "31",
                {{"DBLkC_FinalidadeDocTTSicoob", "PAGAMENTO DE TÍTULOS E TRIBUTOS"}}},
       }) {
    SCOPED_TRACE(c.name);
    // The previous case leaves its inserted row pending. Cancelling it first gives each case a
    // fresh row, with no defaults left over from another bank.
    if (linhas.State() != dsBrowse) linhas.Cancel();
    // The row must be inserted before the bank is shown, since the defaults are for new rows and
    // are written during the showing.
    linhas.Insert();
    MostraBanco(c.banco, "", c.codigo);
    for (const auto& [nome, legenda] : c.listas) {
      SCOPED_TRACE(nome);
      auto* lista = dialogo->Find<TDBLookupComboBox>(nome);
      ASSERT_NE(lista, nullptr);
      // The caption is compared, not the stored code: a default code missing from the bank's items
      // would be in the column and still show as blank.
      EXPECT_EQ(lista->ListText(), legenda);
    }
  }
  // The last case's row is still pending and is dropped so that it is not stored.
  linhas.Cancel();
}

}  // namespace
}  // namespace zumar
