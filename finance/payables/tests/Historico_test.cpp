// The payable detail's history tabs on demo titles shown from the list: the
// entry notes a title pays, the summary's currency rows, conversions,
// advances, cancellations, the note's due dates and the printed history.
// Title 3 (CT-4410, reais) was paid 10,000.00 and 3,000.00, the second
// payment reversed; title 5 was converted into it; a settlement and an
// electronic payment of it were cancelled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "finance/payables/tests/Titulos.h"
#include "framework/Preview/U_Preview.h"
#include "framework/Relatorios/Logotipo.h"
#include "platform/base/Exceptions.h"
#include "platform/report/Aliases.h"
#include "platform/report/Report.h"
#include "platform/report/Units.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::testing {
namespace {

using Textos = std::vector<std::string>;

// Shows demo titles in the payable detail and checks what its history tabs, summary and printed
// report hold. Mostra opens a title and runs a step while the form is up, so most expectations sit
// inside lambdas; results that a nested window produces are kept in locals and checked after the
// form has closed. Tests with several situations loop over a local table on one database, so a
// row's changes stay in force for the next row unless they are overwritten or deleted. Coluna,
// TitulosDe and Celulas reduce datasets and grids to vectors, which makes order and count part of
// each comparison.
class Historico : public Titulos {
 protected:
  // Abre has to run before the global form pointer is read, which is why the two are tied together
  // here.
  TF_Titulo_Pagar_Detalhe& Titulo(double chave) {
    Abre(chave);
    return *F_Titulo_Pagar_Detalhe;
  }
  // Shows the title; the step runs while it is open, then the user closes it.
  void Mostra(double chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passo) {
    TF_Titulo_Pagar_Detalhe& d = Titulo(chave);
    // The step is captured by reference, which holds because ShowModal does not return before the
    // form closes. An ASSERT that fails inside a step leaves that lambda alone; the test goes on
    // after Mostra.
    usuario.OnModal("TF_Titulo_Pagar_Detalhe", [&](TCustomForm&) { passo(d); });
    d.ShowModal();
  }
  // Rewinds first, so the dataset's position before the call does not matter. It ends on the last
  // record, and callers go on to read other fields from there, such as total_pago of a one-row
  // query.
  static std::vector<int> Coluna(TDataSet& q, const char* campo) {
    std::vector<int> valores;
    for (q.First(); !q.Eof(); q.Next()) valores.push_back(q.FieldByName(campo).AsInteger());
    return valores;
  }
};

TEST_F(Historico, EachTitleListsTheNotesItPays) {
  struct Caso {
    const char* name;
    double titulo;
    int nota;
    double pago;
    const char* ordem;
  };
  // The two rows reach a note by different routes: title 1 through the note itself, title 8
  // through a due date. Title 8 also shows that two purchase orders are joined into one text and
  // do not double the row, since the record count must stay 1.
  const Caso casos[] = {
      {"its own note, without due dates", 1, 8812, 185000, "7650"},
      {"a note whose due date names it", 8, 1544, 12300, "7701, 7702"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Mostra(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      TQuery& q = *d.Q_NotaEntrada;
      ASSERT_EQ(q.RecordCount(), 1);
      EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsInteger(), c.nota);
      EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_PAGO").AsFloat(), c.pago);
      EXPECT_EQ(q.FieldByName("ORDEM_COMPRA").AsString(), c.ordem);
      // The comma asks for thousands separators, so 12300 reads 12.300,00 under Brazilian
      // settings.
      EXPECT_EQ(q.FieldByName("VALOR_PAGO").DisplayFormat, ",0.00");
      EXPECT_TRUE(d.B_AnexosNotaEntrada->Enabled());
    });
  }
}

TEST_F(Historico, ACattleSettlementListsItsNotesInsteadOfTheTitleOwn) {
  // Three linked rows are needed: the settlement, the payment form that ties it to title 1, and
  // the note that belongs to it. Without the second the title would not lead to settlement 7, and
  // without the third the settlement would have no note to list.
  fixture.Exec(
      "INSERT INTO ZUMAR_PEC__ACERTO (ID_ACERTO, CODIGO_EMPRESA, DATA, VALOR_ADIANTAMENTO, "
      "ID_ORDEM_COMPRA_GADO) VALUES (7, 1, '2026-10-04 00:00:00', 1500, 330)");
  fixture.Exec(
      "INSERT INTO ZUMAR_PEC__ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, "
      "ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (1, 7, 1)");
  fixture.Exec(
      "INSERT INTO ZUMAR_PEC__ACERTO_NOTA_FISCAL (ID_ACERTO_NOTA_FISCAL, ID_ACERTO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 7, 501)");
  Mostra(1, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& q = *d.Q_NotaEntrada;
    ASSERT_EQ(q.RecordCount(), 1);
    // The order text is put together from the settlement: ID_ORDEM_COMPRA_GADO 330 and DATA
    // 2026-10-04. Without a settlement the same title shows 7650.
    EXPECT_EQ(q.FieldByName("ORDEM_COMPRA").AsString(), "330 - 04/10/2026");
    EXPECT_DOUBLE_EQ(q.FieldByName("ADIANTAMENTO").AsFloat(), 1500);
  });
}

TEST_F(Historico, TheSummaryShowsTheForeignRowsTheConfigurationAndPaymentsAsk) {
  // The captions in legendas hold the national heading first and then the settled rows that are
  // visible, from top to bottom; linhaEmAberto is the Top expected of the open amount's row.
  struct Caso {
    const char* name;
    const char* configuracao;
    const char* pagamentos;  // payments of title 3 in foreign currencies
    Textos legendas;         // national heading, settled rows shown
    int linhaEmAberto;
  };
  // The open amount has two places: 76 with no foreign row and 112, 36 lower, with one or two of
  // them. In the last row the currencies come from the payments: currency 3, first by key and by
  // date, takes the upper foreign row (€), and currency 2 the lower one (US$).
  const Caso casos[] = {
      {"no foreign currency anywhere",
       "UPDATE ZUMAR__CONFIG_ZUMAR SET MOEDA_ESTRANGEIRA1 = NULL, CONTA_MOEDA_INTERNACIONAL = 0",
       "", Textos{"Moeda Nacional (R$) ", "Liquidado"}, 76},
      {"the configured foreign currency",
       "UPDATE ZUMAR__CONFIG_ZUMAR SET MOEDA_ESTRANGEIRA1 = 2, CONTA_MOEDA_INTERNACIONAL = 0", "",
       Textos{"Moeda Nacional (R$) ", "Liquidado", "Liquidado (US$) "}, 112},
      {"two payment currencies counted apart",
       "UPDATE ZUMAR__CONFIG_ZUMAR SET MOEDA_ESTRANGEIRA1 = 2, CONTA_MOEDA_INTERNACIONAL = 1",
       "INSERT INTO ZUMAR_FIN__PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
       "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR, "
       "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (90, 3, 90, '2026-12-01 00:00:00', 100, 100, 3), "
       "(91, 3, 91, '2026-12-02 00:00:00', 200, 200, 2)",
       Textos{"Moeda Nacional (R$) ", "Liquidado", "Liquidado (€) ", "Liquidado (US$) "}, 112},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(c.configuracao);
    if (*c.pagamentos != '\0') fixture.Exec(c.pagamentos);
    Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
      Textos legendas{d.lbMoedaNacional->Caption()};
      // Hidden labels are skipped, so a single comparison checks both which rows show and what
      // they say.
      for (TLabel* l : {d.LbNacional, d.LbEstrangeira1, d.LbEstrangeira2})
        if (l->Visible()) legendas.push_back(l->Caption());
      EXPECT_EQ(legendas, c.legendas);
      // Label and amount are separate controls and have to appear and vanish together.
      EXPECT_EQ(d.dbtLiquidado1->Visible(), d.LbEstrangeira1->Visible());
      EXPECT_EQ(d.dbtLiquidado2ME->Visible(), d.LbEstrangeira2->Visible());
      EXPECT_EQ(d.lbEmAberto->Top(), c.linhaEmAberto);
      EXPECT_EQ(d.dbtEmAberto->Top(), c.linhaEmAberto);
      // Every row stays inside the summary's panel.
      EXPECT_LE(d.lbEmAberto->Top() + d.lbEmAberto->Height(), d.Panel3->Height());
    });
    // Takes out payments 90 and 91 again, because the loop's rows share one database; for rows
    // that inserted nothing it deletes nothing.
    fixture.Exec("DELETE FROM ZUMAR_FIN__PAGAMENTO_TITULO WHERE SEQUENCIAL_PAGAMENTO_TITULO >= 90");
  }
}

TEST_F(Historico, TheSummarySumsWhatWasSettledInEachCurrency) {
  fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET CONTA_MOEDA_INTERNACIONAL = 1");
  // The new payment is in currency 3, so it must land in the first foreign total and leave the
  // national one alone.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__PAGAMENTO_TITULO (SEQUENCIAL_PAGAMENTO_TITULO, "
      "SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_MOVIMENTO_BANCARIO, DATA_PAGAMENTO, VALOR, "
      "VALOR_LIQUIDO, MOEDA_PAGAMENTO) VALUES (90, 3, 90, '2026-12-01 00:00:00', 100, 100, 3)");
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& q = *d.Q_Resumo;
    ASSERT_FALSE(q.IsEmpty());
    // 10,000.00 plus 3,000.00: the reversed payment still counts in the settled total.
    EXPECT_DOUBLE_EQ(q.FieldByName("valor_liquidado_n").AsFloat(), 13000);
    EXPECT_EQ(d.dbtLiquidadoN->Caption(), "13.000,00");
    EXPECT_DOUBLE_EQ(q.FieldByName("valor_liquidado1_e").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(q.FieldByName("valor_liquidado2_e").AsFloat(), 0);
  });
}

// What a person reads in each grid: the titles of its columns.
Textos TitulosDe(const TDBGrid& grade) {
  Textos titulos;
  for (int i = 0; i < grade.ColumnCount(); ++i) titulos.push_back(grade.Columns(i)->Title.Caption);
  return titulos;
}
// Also checks that each heading is centred, so a wrong alignment is reported under its caption
// while the titles are being gathered.
Textos TitulosDe(const TcxGridDBTableView& visao) {
  Textos titulos;
  for (const TcxGridColumn* c : visao.VisibleColumns()) {
    titulos.push_back(c->Caption);
    EXPECT_EQ(c->HeaderAlignment, taCenter) << c->Caption;
  }
  return titulos;
}
// The cells of the grid's current row, as drawn.
Textos Celulas(TDBGrid& grade) {
  Textos celulas;
  // Takes the drawn text, not the field's value, so display formats and blanks are covered too.
  for (int i = 0; i < grade.ColumnCount(); ++i) celulas.push_back(grade.DrawCell(i).Text);
  return celulas;
}

TEST_F(Historico, EachHistoryGridListsItsColumnsUnderTheirCaptions) {
  struct Caso {
    const char* name;
    // A pointer to member, because the table is built before the form is at hand; it is resolved
    // against the open detail inside the step.
    TDBGrid* TF_Titulo_Pagar_Detalhe::*grade;
    Textos titulos;
  };
  // Captions are compared as whole lists, so adding, dropping or moving a column in the detail
  // means changing its list here.
  const Caso casos[] = {
      {"payments",
       &TF_Titulo_Pagar_Detalhe::DBGrid1,
       {"Conc.", "Data", "Tipo", "Moeda", "Bruto", "Acréscimos", "Descontos", "Líquido", "Cotação",
        "Banco", "Agência", "Conta", "Situação", "Documento", "Observações", "Usuário",
        "Data Criação"}},
      {"cancelled electronic payments",
       &TF_Titulo_Pagar_Detalhe::DBGrid6,
       {"Chave", "Número Pagamento", "Data Pagamento", "Modalidade", "Retorno", "Data Baixa",
        "Usuário", "Data"}},
      {"cancelled settlements",
       &TF_Titulo_Pagar_Detalhe::dbgHistoricoCancelamento,
       {"Cancelamento", "Usuário", "Baixa", "Valor"}},
      {"conversion's origin",
       &TF_Titulo_Pagar_Detalhe::dbg_Origem,
       {"Local", "Empresa", "Chave", "Esp", "Número Título", "Emissão", "Vencimento", "Valor"}},
      {"conversion's destination",
       &TF_Titulo_Pagar_Detalhe::dbg_Destino,
       {"Local", "Empresa", "Chave", "Esp", "Número Título", "Emissão", "Vencimento", "Valor"}},
      {"advances that paid it",
       &TF_Titulo_Pagar_Detalhe::DBGrid7,
       {"Chave", "Número Título", "Valor Título", "Data Baixa", "Fornecedor", "Valor Pago"}},
  };
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.name);
      TDBGrid& grade = *(d.*c.grade);
      EXPECT_EQ(TitulosDe(grade), c.titulos);
      EXPECT_TRUE(grade.ReadOnly());
      for (int i = 0; i < grade.ColumnCount(); ++i) {
        SCOPED_TRACE(grade.Columns(i)->Title.Caption);
        // A column finds its field through the dataset, so the check is made where that dataset is
        // open; a null there means the column names a field the query does not return.
        if (grade.DataSet()->Active()) EXPECT_NE(grade.Columns(i)->Field(), nullptr);
      }
    }
    EXPECT_EQ(TitulosDe(*d.cxGridDBTableView2),
              (Textos{"Nota Entrada", "Espécie", "Série", "Data Entrada", "Data Emissão",
                      "Categoria", "Valor Total", "Valor Pago", "Valor Adiantamento",
                      "Ordem Compra"}));
    EXPECT_EQ(TitulosDe(*d.cxGridDBTableView1),
              (Textos{"Chave", "Número", "Fornecedor", "Data Baixa", "Valor Pago"}));
    EXPECT_EQ(d.cxGridNotaEntrada->ActiveView(), d.cxGridDBTableView2);
    EXPECT_EQ(d.cxGridTipoBaixa->ActiveView(), d.cxGridDBTableView1);
    EXPECT_EQ(d.cxGridNotaEntrada->PopupMenu(), d.PopupMenu6);
    EXPECT_EQ(d.gbTipoBaixa->Caption(), "Tipo Baixa");
  });
}

TEST_F(Historico, ACancelledElectronicPaymentShowsWhoAndWhenUnderALightYellowHeading) {
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
    TDBGrid& grade = *d.DBGrid6;
    // Eight cells in column order; the empty one is Data Baixa, which has no date for this
    // payment.
    EXPECT_EQ(Celulas(grade), (Textos{"1", "15", "18/11/2026", "31", "Rejeitado", "", "ZUMAR",
                                      "19/11/2026 08:00:00"}));
    ASSERT_EQ(grade.Headings().size(), 1u);
    const TColumnHeading& h = grade.Headings()[0];
    EXPECT_EQ(h.Caption, "Cancelamento");
    // First is a column index, here 6, so the band covers Usuário and the Data that follows it.
    EXPECT_EQ(TitulosDe(grade)[static_cast<std::size_t>(h.First)], "Usuário");
    EXPECT_EQ(h.Count, 2);
    // TColor keeps blue in the high byte: C0 blue with FF green and FF red gives a light yellow.
    const TColor amareloClaro = TColor(0xC0FFFF);
    EXPECT_EQ(h.Color, amareloClaro);
    for (int i = 0; i < grade.ColumnCount(); ++i) {
      SCOPED_TRACE(i);
      // No upper bound is needed: the band starts at 6 and spans 2 of the 8 columns, so it runs to
      // the last one.
      const bool cancelamento = i >= h.First;
      // Comparing two booleans also proves that columns 0 to 5 are not yellow.
      EXPECT_EQ(grade.Columns(i)->Title.Color == amareloClaro, cancelamento);
      EXPECT_EQ(grade.DrawCell(i, false).BrushColor == amareloClaro, cancelamento);
    }
  });
}

TEST_F(Historico, TheSummaryShowsTheTitleAndItsSettlementsInEachColumn) {
  struct Caso {
    const char* name;
    double titulo;
    bool estrangeira;
    // Pairs a summary control with the text it must show, so each title lists just the amounts
    // that matter to it.
    std::vector<std::pair<TDBText* TF_Titulo_Pagar_Detalhe::*, const char*>> valores;
  };
  using D = TF_Titulo_Pagar_Detalhe;
  // For CT-4410 the open 8.000,00 agrees with 18,000.00 less the 10,000.00 payment that stands,
  // although the settled column still says 13.000,00. For the dollar title 12,000.00 at 5.3000
  // gives 63,600.00, and with no payment its settled amount is blank, not zero.
  const Caso casos[] = {
      {"CT-4410, paid in reais",
       3,
       false,
       {{&D::dbtOriginal, "18.000,00"},
        {&D::dbtLiquidadoN, "13.000,00"},
        {&D::dbtLiquidado1, "0,00"},
        {&D::dbtEmAberto, "8.000,00"}}},
      {"INV-2026-77, in dollars and never paid",
       4,
       true,
       {{&D::dbtOriginal, "63.600,00"},
        {&D::dbtOriginalCotacao, "5,3000"},
        {&D::dbtOriginalME, "12.000,00"},
        {&D::dbtLiquidadoN, ""},
        {&D::dbtEmAbertoME, "12.000,00"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Mostra(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      for (const auto& [valor, texto] : c.valores) {
        SCOPED_TRACE((d.*valor)->Name());
        EXPECT_EQ((d.*valor)->Caption(), texto);
      }
      EXPECT_EQ(d.lbOriginal->Caption(), "Original");
      EXPECT_EQ(d.lbAtualizado->Caption(), "Atualizado");
      EXPECT_EQ(d.pCotacao->Visible(), c.estrangeira);
      EXPECT_EQ(d.lbCotacao->Caption(), "Cotação");
      // The quotation column ends where the foreign one starts.
      if (c.estrangeira) {
        // Left plus Width is the panel's right edge, so equality rules out both a gap and an
        // overlap between the two columns.
        EXPECT_EQ(d.pCotacao->Left() + d.pCotacao->Width(), d.pMoedaEstrangeira->Left());
      }
      EXPECT_EQ(d.lbLegenda->Font().Color, clNavy);
      EXPECT_EQ(d.lbLiquidacao->Caption(), "Liquidação");
      EXPECT_EQ(d.lbEstorno->Font().Color, clRed);
    });
  }
}

TEST_F(Historico, TheNotesFooterSumsWhatTheTitlePaidAndZeroWithoutNotes) {
  struct Caso {
    const char* name;
    double titulo;
    const char* soma;
  };
  // Title 8 has one note, so the sum equals that note's paid value. Title 3 has none, and the
  // footer must then read 0,00 instead of staying blank.
  const Caso casos[] = {{"1544/1", 8, "12.300,00"}, {"CT-4410, without notes", 3, "0,00"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Mostra(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.cxGridDBTableView2->DataController().FooterSummaryText(0), c.soma);
    });
  }
}

TEST_F(Historico, TheOpenAmountComesFromTheHistoryOrTheTitle) {
  struct Caso {
    const char* name;
    double titulo;
    const char* fonte;
  };
  // A title with payments takes its open amount from the payment history; one without has no
  // history row to read, so the control is bound to the title's updated value.
  const Caso casos[] = {{"paid", 3, "VALOR_ABERTO"}, {"never paid", 1, "VALOR_ATUALIZADO"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Mostra(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.dbtEmAberto->DataField(), c.fonte);
      // Title 3 is the paid row, and printing is offered just where there is a history to print.
      EXPECT_EQ(d.b_imprimir->Enabled(), c.titulo == 3);
    });
  }
}

TEST_F(Historico, AReversalIsDrawnInRed) {
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& q = *d.Q_Baixa;
    // The grid's draw handler works on the dataset's current record, so the record is located
    // first and the handler is then called directly.
    ASSERT_TRUE(q.Locate("ESTORNO", Variant(1)));
    d.DBGrid1->OnDrawColumnCell(d.DBGrid1, TRect{}, 0, d.DBGrid1->Columns(0), TGridDrawState{});
    EXPECT_EQ(d.DBGrid1->Canvas().Font.Color, clRed);
    // The canvas keeps its font from one cell to the next, so an ordinary payment drawn after a
    // reversal has to get black back explicitly.
    ASSERT_TRUE(q.Locate("ESTORNO", Variant(0)));
    d.DBGrid1->OnDrawColumnCell(d.DBGrid1, TRect{}, 0, d.DBGrid1->Columns(0), TGridDrawState{});
    EXPECT_EQ(d.DBGrid1->Canvas().Font.Color, clBlack);
  });
}

TEST_F(Historico, AConvertedTitleShowsBothSidesOfItsConversion) {
  struct Caso {
    const char* name;
    double titulo;
    bool aba;
  };
  // Title 5, of 5,000.00, was converted into title 3, of 18,000.00. Opened from either side, the
  // tab must show the same pair: 5 as origin and 3 as destination.
  const Caso casos[] = {
      {"the destination", 3, true}, {"the origin", 5, true}, {"no conversion", 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    Mostra(c.titulo, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.tbs_Conversao->TabVisible(), c.aba);
      // Leaves the step for the title without a conversion; the remaining checks need rows in both
      // queries.
      if (!c.aba) {
        EXPECT_TRUE(d.Q_ConversaoOrigem->IsEmpty());
        return;
      }
      EXPECT_EQ(Coluna(*d.Q_ConversaoOrigem, "Chave"), std::vector<int>{5});
      EXPECT_EQ(Coluna(*d.Q_ConversaoDestino, "Chave"), std::vector<int>{3});
      EXPECT_DOUBLE_EQ(d.Q_ConversaoOrigem->FieldByName("Valor").AsFloat(), 5000);
      EXPECT_DOUBLE_EQ(d.Q_ConversaoDestino->FieldByName("Valor").AsFloat(), 18000);
      // The part after the semicolon formats negative amounts, with a leading minus.
      EXPECT_EQ(d.Q_ConversaoDestino->FieldByName("Valor").DisplayFormat, ",0.00;-,0.00");
    });
  }
}

TEST_F(Historico, TheCancellationsAreListedNewestFirst) {
  // Both added rows belong to title 3, but the TIPO R one of 700 must stay out of the list even
  // though it was created last. What remains is the new 500 ahead of the demo's 2,000.
  fixture.Exec(
      "INSERT INTO ZUMAR_FIN__HISTORICO_CANCELAMENTO_LIQUIDA (ID_HISTORICO_CANCELAMENTO_LIQUIDA, "
      "DATA, DATA_CRIACAO, TIPO, USUARIO, VALOR, SEQUENCIAL_TITULO_PAGAR) VALUES "
      "(2, '2026-11-24 00:00:00', '2026-11-25 09:00:00', 'P', 'ZUMAR', 500, 3), "
      "(3, '2026-11-24 00:00:00', '2026-11-26 09:00:00', 'R', 'ZUMAR', 700, 3)");
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& baixas = *d.Q_HistoricoCancelamento;
    std::vector<double> valores;
    for (baixas.First(); !baixas.Eof(); baixas.Next())
      valores.push_back(baixas.FieldByName("valor").AsFloat());
    EXPECT_EQ(valores, (std::vector<double>{500, 2000}));
    EXPECT_TRUE(d.TabSheet7->TabVisible());
    TQuery& pagfor = *d.Q_HistoricoCancelamentoPagFor;
    ASSERT_EQ(pagfor.RecordCount(), 1);
    EXPECT_EQ(pagfor.FieldByName("retorno").AsString(), "Rejeitado");
    EXPECT_EQ(pagfor.FieldByName("numero_pagamento").AsInteger(), 15);
  });
}

// The demo's advance 14 of 10,000.00 (supplier 103), 4,000.00 of it spent
// paying title 9; reimbursed, its supplier advance record carries 12,000.00
// and one reimbursing receivable.
class Adiantamento : public Historico {
 protected:
  // Has to be called before Mostra, which reads the data on opening. The title and the advance
  // record point at each other, and the last insert ties receivable 90 to that record; the
  // 12,000.00 differs on purpose from the title's 10,000.00.
  void Ressarcido() {
    fixture.Exec(
        "UPDATE ZUMAR_FIN__TITULO_PAGAR SET ID_ADIANTAMENTO_FORNECEDOR = 1 "
        "WHERE SEQUENCIAL_TITULO_PAGAR = 14");
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, "
        "CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA, VALOR_ADIANTAMENTO, SEQUENCIAL_TITULO_PAGAR) "
        "VALUES (1, 1, 103, '2026-11-01 00:00:00', 12000, 14)");
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, "
        "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_INDICE) VALUES (90, 1, "
        "'RES-1', '2026-11-15 00:00:00', '2026-12-15 00:00:00', 2000, 1)");
    fixture.Exec(
        "INSERT INTO ZUMAR_FIN__ADIANTAMENTO_RESARCIMENTO (ID_ADIANTAMENTO_RESARCIMENTO, "
        "ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_RECEBER) VALUES (1, 1, 90)");
  }
};

TEST_F(Adiantamento, TheCompensationTabTotalsWhatTheAdvancePaid) {
  Mostra(14, [&](TF_Titulo_Pagar_Detalhe& d) {
    EXPECT_EQ(d.TabSheet6->Caption(), "Compensação");
    EXPECT_TRUE(d.p_Total->Visible());
    EXPECT_TRUE(d.gbTipoBaixa->Visible());
    TQuery& t = *d.Q_Total;
    // A single totals row: 10,000.00 less the 4,000.00 spent on title 9 leaves 6,000.00.
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_ADIANTAMENTO").AsFloat(), 10000);
    EXPECT_DOUBLE_EQ(t.FieldByName("T_COMPENSADO").AsFloat(), 4000);
    EXPECT_DOUBLE_EQ(t.FieldByName("SALDO").AsFloat(), 6000);
    TQuery& b = *d.Q_TipoBaixa;
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.FieldByName("NUMERO_TITULO").AsString(), "1544/2");
    EXPECT_DOUBLE_EQ(b.FieldByName("VALOR_PAGO").AsFloat(), 4000);
    // What the tab shows of it.
    EXPECT_EQ(d.p_Total->Parent(), d.TabSheet6);
    Textos totais;
    for (TDBText* t : {d.dbtTotalValor, d.dbtTotalCompensado, d.dbtTotalRessarcido, d.dbtTotalSaldo})
      totais.push_back(t->Caption());
    // The third amount, what was reimbursed, is zero because this test does not call Ressarcido.
    EXPECT_EQ(totais, (Textos{"10.000,00", "4.000,00", "0,00", "6.000,00"}));
    EXPECT_EQ(d.cxGridDBTableView1->DataController().FooterSummaryText(0), "4.000,00");
    // The notes group docks at the top and the settlements group fills the rest, which keeps both
    // on the one tab.
    EXPECT_EQ(d.gbNotaEntrada->Align(), alTop);
    EXPECT_EQ(d.gbTipoBaixa->Align(), alClient);
  });
}

TEST_F(Adiantamento, AReimbursementOfAnotherAdvanceValueShowsTheFirstTotals) {
  Ressarcido();
  Mostra(14, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& t = *d.Q_Total;
    // With Ressarcido's data the query returns two rows, while the panel has room for one, so what
    // counts is that the dataset stands on the first, which carries the title's own 10,000.00.
    ASSERT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(t.RecNo(), 1);
    EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_ADIANTAMENTO").AsFloat(), 10000);
  });
}

TEST_F(Adiantamento, ThePaidTitleListsTheAdvanceThatPaidIt) {
  Mostra(9, [&](TF_Titulo_Pagar_Detalhe& d) {
    EXPECT_TRUE(d.tabTitulosAdiantamento->TabVisible());
    TQuery& q = *d.Q_TitulosAdiantamento;
    // The same link seen from the other end: title 9 must list advance 14 with the 4,000.00 that
    // the advance's own tab shows as compensated.
    EXPECT_EQ(Coluna(q, "sequencial_titulo_pagar"), std::vector<int>{14});
    EXPECT_DOUBLE_EQ(q.FieldByName("total_pago").AsFloat(), 4000);
    EXPECT_EQ(Celulas(*d.DBGrid7), (Textos{"14", "ADT-1", "10.000,00", "",
                                           "EMBALAGENS PLASTIFORT S.A.", "4.000,00"}));
    EXPECT_EQ(d.dbtTotalPago->Caption(), "4.000,00");
  });
}

TEST_F(Historico, AnotherTitleShowsItsNotesTabPlainAndNoAdvanceTab) {
  // The counterpart of title 14: the same tab goes back to its plain caption, and the parts that
  // make sense just for an advance are hidden.
  Mostra(8, [&](TF_Titulo_Pagar_Detalhe& d) {
    EXPECT_EQ(d.TabSheet6->Caption(), "Nota Entrada");
    EXPECT_FALSE(d.p_Total->Visible());
    EXPECT_FALSE(d.gbTipoBaixa->Visible());
    EXPECT_FALSE(d.tabTitulosAdiantamento->TabVisible());
  });
}

TEST_F(Historico, TheDueDatesOfTheCurrentNoteOpenInTheirWindow) {
  // Declared outside the step because the nested window fills it; if that window never opened, it
  // would stay empty and the last check would fail.
  std::vector<int> titulos;
  Mostra(8, [&](TF_Titulo_Pagar_Detalhe& d) {
    // Registered while the detail is already open and before the click, since the due dates window
    // is itself modal and runs its handler inside Click.
    usuario.OnModal("TF_Titulo_Pagar_Vencimentos_Notas_Entrada", [&](TCustomForm& f) {
      auto& janela = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(f);
      EXPECT_EQ(janela.pb_Sequencial_Nota_Entrada, 502);
      titulos = Coluna(*janela.Q_VencimentosNotaEntrada, "SEQUENCIAL_TITULO_PAGAR");
      EXPECT_EQ(janela.Q_VencimentosNotaEntrada->FieldByName("ORIGEM").AsString(),
                "Notas de Entradas");
    });
    d.Vencimentos1->Click();
  });
  // The window lists the due dates of the whole note, so title 9 appears too although title 8 is
  // the one open.
  EXPECT_EQ(titulos, (std::vector<int>{8, 9}));
}

TEST_F(Historico, TheDueDatesCommandWithoutANoteDoesNothing) {
  // Title 3 has no notes, so there is no current note to pass on. The handler is called directly,
  // and the list of modal forms proves that no second window appeared.
  Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) { d.SpeedButton6Click(d.SpeedButton6); });
  EXPECT_EQ(usuario.ModalForms(), Textos{"TF_Titulo_Pagar_Detalhe"});
}

TEST_F(Historico, PrintingAnEmptyHistoryIsRefused) {
  Mostra(1, [&](TF_Titulo_Pagar_Detalhe& d) {
    // The refusal shows its message and then raises EAbort, the exception the VCL swallows
    // silently, so the user sees the message and no error box after it.
    EXPECT_THROW(d.b_imprimirClick(d.b_imprimir), EAbort);
  });
  EXPECT_EQ(usuario.MessageTexts(), Textos{"Não há Dados para Imprimir! "});
}

TEST_F(Historico, ThePrintedSummaryFollowsTheScreenFirstForeignRow) {
  struct Caso {
    const char* name;
    const char* configuracao;
    bool estrangeira;
    double emAberto;  // mm
  };
  // Without the foreign row the open amount moves up by 4.234 mm, from 26.194 to 21.96, to close
  // the space that row would leave.
  const Caso casos[] = {
      {"a foreign row", "UPDATE ZUMAR__CONFIG_ZUMAR SET MOEDA_ESTRANGEIRA1 = 2", true, 26.194},
      {"none", "UPDATE ZUMAR__CONFIG_ZUMAR SET MOEDA_ESTRANGEIRA1 = NULL", false, 21.96},
  };
  // A logo that cannot be read leaves the report without one.
  const LogotipoSource antes = SetLogotipoSource(
      []() -> std::optional<std::vector<std::uint8_t>> { throw Exception("sem logotipo"); });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    fixture.Exec(c.configuracao);
    int paginas = 0;
    Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
      // The preview is a second modal window on top of the detail. Preparing the report there
      // counts its pages as the viewer would get them; paginas stays 0 if the preview never opens.
      usuario.OnModal("TF_Preview", [&](TCustomForm& f) {
        auto& preview = dynamic_cast<TF_Preview&>(f);
        paginas = static_cast<int>(preview.ppViewer1->GetReport()->Prepare().pages.size());
      });
      d.MenuItem6->Click();
      const report::Report& r = *d.RB_Relatorio;
      EXPECT_EQ(r.Get<TppLabel>("ppLabelLiquidadoEstrangeira").Visible, c.estrangeira);
      // Positions are held in report units, so the conversion to millimetres is compared with a
      // small tolerance.
      EXPECT_NEAR(report::UnitsToMm(r.Get<TppLabel>("ppLabelEmAberto").Top), c.emAberto, 1e-6);
      EXPECT_DOUBLE_EQ(r.Page.LeftMargin, 6.35);
    });
    EXPECT_EQ(paginas, 1);
  }
  // The logo source is shared beyond this test, so the previous one is put back; otherwise later
  // reports would keep getting the one that throws.
  SetLogotipoSource(antes);
}

TEST_F(Historico, TheApportionmentPanelShowsOnlyWithTheUnifiedChart) {
  struct Caso {
    int unificado;
    const char* titulo;
  };
  // The setting decides two things together: whether Panel12 shows and which heading the
  // DESCRICAO_EMPENHO column carries. It is written before each Mostra so that the detail opens
  // under it.
  const Caso casos[] = {{1, "Conta Contábil"}, {0, "Empenho"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unificado);
    fixture.Exec("UPDATE ZUMAR__CONFIG_ZUMAR SET PLANO_CONTAS_UNIFICADO = " +
                 std::to_string(c.unificado));
    Mostra(3, [&](TF_Titulo_Pagar_Detalhe& d) {
      EXPECT_EQ(d.Panel12->Visible(), c.unificado == 1);
      EXPECT_EQ(d.Q_Custo_Titulo_Pagar->FieldByName("DESCRICAO_EMPENHO").DisplayName(), c.titulo);
    });
  }
}

TEST_F(Historico, AnInvoicePaymentWaitingForApprovalIsListedAndPrintable) {
  Mostra(7, [&](TF_Titulo_Pagar_Detalhe& d) {
    TQuery& q = *d.Q_Baixa;
    // A payment that still waits for approval already counts as history: it gets a row with its
    // status, and that row is enough to enable printing, unlike title 1, which has no payments and
    // keeps the button off.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "Aguardando Aprovação");
    EXPECT_TRUE(d.b_imprimir->Enabled());
  });
}

}  // namespace
}  // namespace zumar::testing
