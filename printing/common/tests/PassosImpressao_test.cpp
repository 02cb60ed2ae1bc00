#include "printing/common/PassosImpressao.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/FormatDateTime.h"
#include "printing/common/CarimboPagina.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/ServicosGlobais.h"
#include "printing/common/tests/AmbienteImpressao.h"

namespace zumar {
namespace {

using teste::AmbienteImpressao;

// TIPO_DOCUMENTO / NUMERO_DOCUMENTO of a lot, "" for NULL.
std::string Carimbo(AmbienteImpressao& a, int lote) {
  const auto id = std::to_string(lote);
  const auto tipo = a.fixture.Text(
      "SELECT TIPO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = " + id);
  const auto numero = a.fixture.Text(
      "SELECT NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = " + id);
  return tipo.value_or("") + "/" + numero.value_or("");
}

std::vector<std::string> Carimbos(AmbienteImpressao& a) {
  std::vector<std::string> carimbos;
  for (int lote = 1; lote <= 4; ++lote) carimbos.push_back(Carimbo(a, lote));
  return carimbos;
}

TEST(VerificaComestivel, ReturnsTheFirstRowsValue) {
  struct Caso {
    const char* name;
    const char* comestivel;
    SelecaoComestivel selecao;
    int esperado;
  };
  const Caso casos[] = {
      {"edible, whole selection", "1", SelecaoComestivel::TodaSelecao, 1},
      {"edible, first order", "1", SelecaoComestivel::PrimeiroPedido, 1},
      {"not edible", "0", SelecaoComestivel::TodaSelecao, 0},
      {"empty counts as 0", nullptr, SelecaoComestivel::PrimeiroPedido, 0},
      {"a letter is not 1", "S", SelecaoComestivel::TodaSelecao, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.fixture.Exec(std::string("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = ") +
                   (c.comestivel ? std::string("'") + c.comestivel + "'" : "NULL"));
    EXPECT_EQ(VerificaComestivel(a.Form(), c.selecao, "/*PRG#8641*/"), c.esperado);
    EXPECT_TRUE(a.usuario.MessageTexts().empty());
  }
}

TEST(VerificaComestivel, FirstOrderReadsTheCurrentReportRow) {
  AmbienteImpressao a({601, 603});
  a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '1' WHERE SEQUENCIAL_PRODUTO = 3");
  a.fixture.Exec("UPDATE ZUMAR_VEN__PRODUTO SET COMESTIVEL = '0' WHERE SEQUENCIAL_PRODUTO <> 3");
  auto& r = *a.Form().Q_Relatorio;
  r.First();
  EXPECT_EQ(VerificaComestivel(a.Form(), SelecaoComestivel::PrimeiroPedido), 0);
  while (Coluna(r, "SEQUENCIAL_PEDIDO") != "603") r.Next();
  EXPECT_EQ(VerificaComestivel(a.Form(), SelecaoComestivel::PrimeiroPedido), 1);
}

TEST(VerificaComestivel, NoProductTellsTheUserAndAbortsSilently) {
  AmbienteImpressao a({999});
  EXPECT_THROW(VerificaComestivel(a.Form(), SelecaoComestivel::TodaSelecao), EAbort);
  EXPECT_EQ(a.usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
  ASSERT_EQ(a.usuario.Messages().size(), 1u);
  EXPECT_EQ(a.usuario.Messages()[0].Type, mtError);
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
}

TEST(CarimbaLotes, WholeSelectionStampsEveryLotOfTheOrdersCompany) {
  struct Caso {
    const char* name;
    int documento;
    std::vector<std::string> esperado;
  };
  const Caso casos[] = {
      {"certificate", 1, {"C/4711", "C/4711", "C/4711", "/"}},
      {"additional certificate", 2, {"C/4711", "C/4711", "C/4711", "/"}},
      {"transit guide", 0, {"G/4711", "G/4711", "G/4711", "/"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601, 602}, c.documento);
    CarimbaLotes(a.Form(), SelecaoLotes::TodaSelecao, TipoDocumento(a.Form()));
    EXPECT_EQ(Carimbos(a), c.esperado);
  }
}

TEST(CarimbaLotes, PerRowStampsOnlyTheCurrentOrderAndProduct) {
  AmbienteImpressao a({601, 602});
  a.Form().Q_Relatorio->First();
  CarimbaLotes(a.Form(), SelecaoLotes::LinhaAtual, "C", {"/*PRG# 8273*/", "/*PRG# 8273*/"});
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"C/4711", "/", "/", "/"}));
  a.Form().Q_Relatorio->Next();
  CarimbaLotes(a.Form(), SelecaoLotes::LinhaAtual, "C");
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"C/4711", "C/4711", "/", "/"}));
}

TEST(CarimbaLotes, LotOfAnotherEstablishmentIsLeftAlone) {
  AmbienteImpressao a({601});
  a.fixture.Exec(
      "UPDATE ZUMAR_PCP__LOTE_ENTRADA SET CODIGO_SIF = '9999' WHERE ID_LOTE_ENTRADA = 2");
  CarimbaLotes(a.Form(), SelecaoLotes::TodaSelecao, "G");
  EXPECT_EQ(Carimbo(a, 1), "G/4711");
  EXPECT_EQ(Carimbo(a, 2), "/");
}

TEST(CarimbaLotes, WholeSelectionWithoutReportRowsStampsNothing) {
  AmbienteImpressao a({601});
  auto& r = *a.Form().Q_Relatorio;
  r.Close();
  r.SQLClear();
  r.SQLAdd("SELECT 1 SEQUENCIAL_PEDIDO FROM DUAL WHERE 1 = 0");
  r.Open();
  CarimbaLotes(a.Form(), SelecaoLotes::TodaSelecao, "C");
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"/", "/", "/", "/"}));
}

// A print that covers its rows one by one stamps a page's lots at once.
TEST(CarimboPagina, StampsTheLotsOfThePagesRowsInOneStatement) {
  AmbienteImpressao a({601, 602});
  int atualizacoes = 0;
  a.biblioteca.OnTrace = [&](const TTraceEntry& e) {
    if (e.sql.find("UPDATE") != std::string::npos) ++atualizacoes;
  };
  CarimboPagina carimbo(a.Form(), "C", {"/*PRG# 8273*/", "/*PRG# 8273*/"});
  auto& r = *a.Form().Q_Relatorio;
  r.First();
  carimbo.Carimba();
  EXPECT_EQ(atualizacoes, 0) << "nothing gathered, nothing to stamp";
  carimbo.Linha();
  r.Next();
  carimbo.Linha();
  carimbo.Linha();
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"/", "/", "/", "/"}));
  carimbo.Carimba();
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"C/4711", "C/4711", "/", "/"}));
  EXPECT_EQ(atualizacoes, 1);
  carimbo.Carimba();
  EXPECT_EQ(atualizacoes, 1) << "what was stamped is not stamped again";
}

TEST(CarimboPagina, LotOfAnotherEstablishmentIsLeftAlone) {
  AmbienteImpressao a({601});
  a.fixture.Exec(
      "UPDATE ZUMAR_PCP__LOTE_ENTRADA SET CODIGO_SIF = '9999' WHERE ID_LOTE_ENTRADA = 2");
  CarimboPagina carimbo(a.Form(), "G");
  auto& r = *a.Form().Q_Relatorio;
  for (r.First(); !r.Eof(); r.Next()) carimbo.Linha();
  carimbo.Carimba();
  EXPECT_EQ(Carimbo(a, 1), "G/4711");
  EXPECT_EQ(Carimbo(a, 2), "/");
}

// Rows of two orders on one page: each order's lots of its own products, and
// no lot of a product that only the other order printed.
TEST(CarimboPagina, RowsOfTwoOrdersStampOnlyTheirOwnProducts) {
  AmbienteImpressao a({601, 602});
  CarimboPagina carimbo(a.Form(), "C");
  auto& r = *a.Form().Q_Relatorio;
  for (r.First(); !r.Eof(); r.Next()) {
    // 601 prints product 1 only; 602 prints product 2, which 601 also holds.
    const auto pedido = Coluna(r, "SEQUENCIAL_PEDIDO");
    const auto produto = Coluna(r, "SEQUENCIAL_PRODUTO");
    if ((pedido == "601" && produto == "1") || pedido == "602") carimbo.Linha();
  }
  carimbo.Carimba();
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"C/4711", "/", "C/4711", "/"}));
}

// Pages of other sizes stamp with the same statement, prepared once.
TEST(CarimboPagina, PagesOfOtherSizesShareOneStatement) {
  AmbienteImpressao a({601});
  std::vector<std::string> atualizacoes;
  a.biblioteca.OnTrace = [&](const TTraceEntry& e) {
    if (e.sql.find("UPDATE") != std::string::npos) atualizacoes.push_back(e.sql);
  };
  CarimboPagina carimbo(a.Form(), "C");
  auto& r = *a.Form().Q_Relatorio;
  r.First();
  carimbo.Linha();
  r.Next();
  carimbo.Linha();
  carimbo.Carimba();
  carimbo.Linha();
  carimbo.Carimba();
  ASSERT_EQ(atualizacoes.size(), 2u);
  EXPECT_EQ(atualizacoes[0], atualizacoes[1]);
  EXPECT_EQ(Carimbos(a), (std::vector<std::string>{"C/4711", "C/4711", "/", "/"}));
}

TEST(MetodoDaImpressao, APrintReadsTheBillingMethodOnce) {
  AmbienteImpressao a({601});
  a.Configura("METODO_C");
  {
    impressao::MetodoDaImpressao impressao;
    EXPECT_TRUE(impressao::MetodoC());
    a.Configura("METODO_A");
    EXPECT_TRUE(impressao::MetodoC());
  }
  EXPECT_FALSE(impressao::MetodoC()) << "outside a print every decision reads it again";
}

// The lower block of the tests: one marker on the current line, one line down.
struct Rodape {
  forms::TRDprint& rd;
  PaginaImpressao& pagina;
  void operator()() const {
    ImpF(rd, pagina.linha_atual, 10, "RODAPE");
    ++pagina.linha_atual;
  }
};

TEST(QuebraPagina, LowerBlockContinuaNewPageAndTotalsCleared) {
  AmbienteImpressao a;
  auto& rd = *a.Form().RDprint1;
  PaginaImpressao p{12, 2, 14, 30.0, 600.0};
  QuebraPagina(rd, p, Rodape{rd, p}, PosicaoContinua{124});
  EXPECT_EQ(a.Em(1, 14, 10), "RODAPE");
  EXPECT_EQ(a.Em(1, 15, 124), "CONTINUA...");  // the line the block left
  EXPECT_EQ(a.form->relatorio.Paginas(), 2);
  EXPECT_EQ(p.linha_atual, 12);
  EXPECT_EQ(p.quantidade, 0.0);
  EXPECT_EQ(p.peso, 0.0);
}

TEST(QuebraPagina, ContinuaOnAFixedLineOrNotAtAll) {
  AmbienteImpressao a;
  auto& rd = *a.Form().RDprint1;
  PaginaImpressao p{12, 2, 14};
  QuebraPagina(rd, p, Rodape{rd, p}, PosicaoContinua{130, 13});
  EXPECT_EQ(a.Em(1, 13, 130), "CONTINUA...");
  QuebraPagina(rd, p, Rodape{rd, p}, std::nullopt);
  EXPECT_EQ(a.Linha(2, 12), "         RODAPE");
  EXPECT_EQ(a.form->relatorio.Paginas(), 3);
}

TEST(ObservacaoCompacta, JoinsTheThreeSources) {
  struct Caso {
    const char* name;
    const char* geral;
    const char* memo;
    JuncaoObservacao juncao;
    std::string esperado;
  };
  const std::string pedido = "PRODUTO DESTINADO À EXPORTAÇÃO. TEMPERATURA -18 °C.";
  const Caso casos[] = {
      {"no separator", " ABC ", "linha 1\r\n  linha 2 ", JuncaoObservacao::SemSeparador,
       "OBS: ABClinha 1 linha 2" + pedido},
      {"blanks between", "ABC", "MEMO", JuncaoObservacao::ComBranco, "OBS: ABC MEMO " + pedido},
      {"only the order's", "", "", JuncaoObservacao::SemSeparador, "OBS: " + pedido},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->obs_geral.SetText(c.geral);
    a.form->observacoes.SetText(c.memo);
    EXPECT_EQ(ObservacaoCompacta(a.Form(), c.juncao), c.esperado);
  }
}

TEST(ObservacaoCompacta, NothingToSayGivesNoPrefix) {
  AmbienteImpressao a({603});  // an order without observation
  EXPECT_EQ(ObservacaoCompacta(a.Form(), JuncaoObservacao::ComBranco), "");
  EXPECT_EQ(ObservacaoCompacta(a.Form(), JuncaoObservacao::SemSeparador), "");
}

TEST(ImprimeObservacao, SlicesArePaddedToTheWidth) {
  struct Caso {
    const char* name;
    std::string texto;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"exactly the width", "0123456789", {"0123456789"}},
      {"one more", "0123456789A", {"0123456789", "A*********"}},
      {"accented letters count once", "ÇÃO", {"CAO*******"}},
      {"empty", "", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a;
    PaginaImpressao p{12, 5, 12};
    ImprimeObservacao(*a.Form().RDprint1, p, c.texto, 10, 5, '*', nullptr);
    std::vector<std::string> linhas;
    for (int l = 12; l < p.linha_atual; ++l) linhas.push_back(a.Linha(1, l).substr(4));
    EXPECT_EQ(linhas, c.linhas);
  }
}

TEST(ImprimeFatiaPreenchida, PadsWithXTrimsAndTakesTheSlice) {
  struct Caso {
    const char* name;
    std::string texto;
    std::string linha;  // as written at column 1
    std::string resto;
  };
  const Caso casos[] = {
      {"short text is filled", "AB", "ABXXXXXXXX", ""},
      {"exactly the width", "0123456789", "0123456789", ""},
      {"longer text keeps its rest", "0123456789ABC", "0123456789", "ABC"},
      {"empty gives a line of X", "", "XXXXXXXXXX", ""},
      {"blanks at the ends are trimmed", "  AB", "ABXXXXXX", ""},
      {"line breaks print as blanks", "A\r\nB", "A  BXXXXXX", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a;
    PaginaImpressao p{12, 5, 12};
    auto texto = c.texto;
    ImprimeFatiaPreenchida(*a.Form().RDprint2, p, texto, 10, 1);
    EXPECT_EQ(a.Em(1, 12, 1), c.linha);
    EXPECT_EQ(texto, c.resto);
    EXPECT_EQ(p.linha_atual, 13);
  }
}

TEST(ImprimeObservacao, FullBodyBreaksThePageBeforeTheSlice) {
  AmbienteImpressao a;
  auto& rd = *a.Form().RDprint1;
  PaginaImpressao p{12, 1, 12};
  int quebras = 0;
  ImprimeObservacao(rd, p, "AAAABBBB", 4, 1, '*', [&] {
    ++quebras;
    QuebraPagina(rd, p, nullptr, std::nullopt);
  });
  EXPECT_EQ(quebras, 1);
  EXPECT_EQ(a.Linha(1, 12), "AAAA");
  EXPECT_EQ(a.Linha(2, 12), "BBBB");
}

TEST(ObservacaoCompacta, MemoAloneLeavesTheOtherSourcesOut) {
  AmbienteImpressao a({601});
  a.form->obs_geral.SetText("GERAL");
  a.form->observacoes.SetText("  linha 1\r\nlinha 2  ");
  EXPECT_EQ(ObservacaoCompacta(a.Form(), JuncaoObservacao::SoMemo), "OBS: linha 1 linha 2");
  a.form->observacoes.SetText("   ");
  EXPECT_EQ(ObservacaoCompacta(a.Form(), JuncaoObservacao::SoMemo), "");
}

TEST(ImprimeObservacaoMemo, PrintsUpToThreeSlicesByTheTrimmedLength) {
  struct Caso {
    const char* name;
    std::string texto;
    int limiar;
    std::vector<std::string> linhas;
  };
  const std::string a126(126, 'A');
  const std::string b126(126, 'B');
  const Caso casos[] = {
      {"one character is not printed", " X ", 252, {}},
      {"two characters", "XY", 252, {"XY"}},
      {"126 characters, one slice", a126, 252, {a126}},
      {"127 characters, two slices", a126 + "B", 252, {a126, "B"}},
      {"253 characters, three slices", a126 + b126 + "C", 252, {a126, b126, "C"}},
      {"253 characters with the higher limit, two", a126 + b126 + "C", 253, {a126, b126}},
      {"nothing past character 378", a126 + b126 + a126 + "D", 252, {a126, b126, a126}},
      {"slices are trimmed, breaks become blanks", "AB\r\nCD  ", 252, {"AB  CD"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a;
    PaginaImpressao p{12, 10, 12};
    ImprimeObservacaoMemo(*a.Form().RDprint1, p, c.texto, 9, c.limiar, nullptr);
    std::vector<std::string> linhas;
    for (int l = 12; l < p.linha_atual; ++l) linhas.push_back(a.Em(1, l, 9));
    EXPECT_EQ(linhas, c.linhas);
  }
}

TEST(ImprimeObservacaoMemo, FullBodyBreaksThePageBeforeTheSlice) {
  AmbienteImpressao a;
  auto& rd = *a.Form().RDprint1;
  PaginaImpressao p{12, 1, 12};
  int quebras = 0;
  ImprimeObservacaoMemo(rd, p, std::string(126, 'A') + "B", 9, 252, [&] {
    ++quebras;
    QuebraPagina(rd, p, nullptr, std::nullopt);
  });
  EXPECT_EQ(quebras, 1);
  EXPECT_EQ(a.Em(2, 12, 9), "B");
}

TEST(OrigemRelatorio, EstablishmentOrBrandWithTheInspectionNumber) {
  AmbienteImpressao a({601});
  EXPECT_EQ(OrigemRelatorio(a.Form(), "MARCA"), "FRIGORÍFICO ZUMAR - MATRIZ");
  a.fixture.Exec("UPDATE ZUMAR_FIS__EMPRESA SET ESTABELECIMENTO_ORIGEM = NULL");
  a.Form().Q_Relatorio->Close();
  a.Form().Q_Relatorio->Open();
  EXPECT_EQ(OrigemRelatorio(a.Form(), "MARCA"), "MARCA - S.I.F 1234");
  EXPECT_EQ(OrigemRelatorio(a.Form(), ""), " - S.I.F 1234");
}

TEST(ImprimeLinhaProduto, WritesTheFourItemsAndAddsToThePage) {
  AmbienteImpressao a({601});
  PaginaImpressao p{12, 10, 14};
  p.Soma(1, 100);
  ImprimeLinhaProduto(*a.Form().RDprint1, *a.Form().Q_Relatorio, p,
                      ColunasProduto{5, 30, 50, 70, 12});
  EXPECT_EQ(a.Em(1, 14, 5), "CARNE BOVINA DESOSSADA CONGELADA - ALCATRA");
  EXPECT_EQ(a.Em(1, 14, 30), "     24.000,000");
  EXPECT_EQ(a.Em(1, 14, 50), "    1.200,00");
  EXPECT_EQ(a.Em(1, 14, 70), "CAIXAS");
  EXPECT_EQ(p.quantidade, 1201);
  EXPECT_EQ(p.peso, 24100);
  EXPECT_EQ(p.linha_atual, 14);
}

TEST(ImprimeLinhaProduto, MissingColumnIsAnError) {
  AmbienteImpressao a({601});
  PaginaImpressao p{12, 10, 12};
  EXPECT_ANY_THROW(ImprimeLinhaProduto(*a.Form().RDprint1, *a.Form().Q_Relatorio, p,
                                       ColunasProduto{5, 30, 50, 70, 12},
                                       NomesProduto{"DESCRICAO", "PESO", "VOLUME", "NATUREZA"}));
}

TEST(PreencheCorpo, StrikesEveryBodyLineLeft) {
  AmbienteImpressao a;
  PaginaImpressao p{12, 4, 14};
  PreencheCorpo(*a.Form().RDprint1, p, 5, "****");
  EXPECT_EQ(a.Linha(1, 13), "");
  EXPECT_EQ(a.Linha(1, 14), "    ****");
  EXPECT_EQ(a.Linha(1, 15), "    ****");
  EXPECT_EQ(a.Linha(1, 16), "");
  EXPECT_EQ(p.linha_atual, 16);
  PreencheCorpo(*a.Form().RDprint1, p, 5, "****");  // a full body gets nothing
  EXPECT_EQ(a.form->relatorio.Escritas().size(), 2u);
}

TEST(ImprimeDataExtenso, DayMonthNameAndYear) {
  struct Caso {
    const char* name;
    TDateTime data;
    FormatoAno ano;
    const char* dia;
    const char* mes;
    const char* texto_ano;
  };
  const Caso casos[] = {
      {"four digits", EncodeDate(2026, 3, 5), FormatoAno::Completo, "05", "Março", "2026"},
      {"two digits", EncodeDate(2009, 12, 31), FormatoAno::DoisDigitos, "31", "Dezembro", "09"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a;
    ImprimeDataExtenso(*a.Form().RDprint1, c.data, {33, 86, 33, 96, 34, 125}, c.ano);
    EXPECT_EQ(a.Em(1, 33, 86), c.dia);
    EXPECT_EQ(a.Em(1, 33, 96), c.mes);
    EXPECT_EQ(a.Em(1, 34, 125), c.texto_ano);
    EXPECT_EQ(a.form->relatorio.Escritas()[0].fonte, forms::kFonteExpandida);
  }
}

TEST(ImprimeDataExtenso, NoDateLeavesItsPlaceEmpty) {
  AmbienteImpressao a;
  ImprimeDataExtenso(*a.Form().RDprint1, TDateTime(), {33, 86, 33, 96, 34, 125},
                     FormatoAno::Completo);
  EXPECT_TRUE(a.form->relatorio.Escritas().empty());
}

TEST(RazaoSocialEmpresaFixa, ReadsCompanyThree) {
  AmbienteImpressao a;
  EXPECT_EQ(RazaoSocialEmpresaFixa(), "");
  a.fixture.Insert("ZUMAR_FIS.EMPRESA",
                   {{"CODIGO_EMPRESA", 3}, {"RAZAO_SOCIAL", "FIRMA TRÊS LTDA"}});
  EXPECT_EQ(RazaoSocialEmpresaFixa(), "FIRMA TRÊS LTDA");
}

TEST(DataFaturamento, IsTheDatabasesBillingDateOfTheRowsCompany) {
  AmbienteImpressao a({601});
  const auto esperado =
      a.fixture.Text("SELECT ZUMAR_VEN__PKG_NOTA_SAIDA__DATA_FATURAMENTO(1)").value_or("");
  ASSERT_FALSE(esperado.empty());
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", DataFaturamento(a.Form())), esperado.substr(0, 10));
}

TEST(DataFaturamento, FailureIsReportedNotReplacedByToday) {
  AmbienteImpressao a({601});
  a.fixture.Exec("DROP TABLE ZUMAR_MAT__NOTA_SAIDA");
  try {
    DataFaturamento(a.Form());
    FAIL() << "no failure";
  } catch (const Exception& erro) {
    EXPECT_EQ(std::string(erro.what())
                  .rfind("Não foi possível obter a data de faturamento da empresa 1", 0),
              0u);
  }
}

TEST(DataFaturamento, IssueDateEditWins) {
  AmbienteImpressao a({601});
  a.form->data_emissao.data = EncodeDate(2026, 11, 30).value;
  a.fixture.Exec("DROP TABLE ZUMAR_MAT__NOTA_SAIDA");  // not read at all
  EXPECT_EQ(DataEmissaoOuFaturamento(a.Form()).value, EncodeDate(2026, 11, 30).value);
}

TEST(DataEmissaoOuRelatorio, EditElseTheRowsIssueDate) {
  AmbienteImpressao a({601});
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", DataEmissaoOuRelatorio(a.Form())), "2026-11-27");
  a.form->data_emissao.data = EncodeDate(2026, 11, 30).value;
  EXPECT_EQ(DataEmissaoOuRelatorio(a.Form()).value, EncodeDate(2026, 11, 30).value);
}

TEST(EditPreenchidoOuColuna, TypedTextUnlessBlank) {
  struct Caso {
    const char* name;
    const char* edit;
    const char* esperado;
  };
  const Caso casos[] = {
      {"typed text as typed", " REM ", " REM "},
      {"blank edit takes the column", "   ", "FRIGORÍFICO ZUMAR S.A."},
      {"empty edit takes the column", "", "FRIGORÍFICO ZUMAR S.A."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->remetente.SetText(c.edit);
    EXPECT_EQ(EditPreenchidoOuColuna(a.Form(), *a.Form().edit_remetente, "REMETENTE"), c.esperado);
  }
}

TEST(RegraDiversos, EditThenDiversosThenTheOtherValue) {
  struct Caso {
    const char* name;
    const char* edit;
    bool diversos;
    const char* esperado;
  };
  const Caso casos[] = {
      {"edit wins", "EDITADO", true, "EDITADO"},
      {"blanks in the edit count", "  ", true, "  "},
      {"diversos", "", true, "DIVERSOS"},
      {"the other value", "", false, "REFERENCIA"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    AmbienteImpressao a({601});
    a.form->consignatario.SetText(c.edit);
    a.form->destino.SetText(c.edit);
    a.Form().ImprimeDiversos = c.diversos;
    EXPECT_EQ(ConsignatarioImpresso(a.Form(), "REFERENCIA"), c.esperado);
    EXPECT_EQ(DestinoImpresso(a.Form(), "REFERENCIA"), c.esperado);
  }
}

TEST(ValoresLinha, SharedValuesOfALowerBlock) {
  AmbienteImpressao a({601});
  auto& f = *a.form;
  EXPECT_EQ(NotasImpressas(f), "10451");
  f.notas.SetText("999");
  EXPECT_EQ(NotasImpressas(f), "999");
  EXPECT_EQ(TemperaturaImpressa(f), "0 GRAUS");
  EXPECT_EQ(HoraLacreImpressa(f), std::nullopt);
  f.hora_lacre.hora = 0.5 + 5.0 / 1440;
  EXPECT_EQ(HoraLacreImpressa(f), std::optional<std::string>("12:05"));
  EXPECT_EQ(HoraLacreLongaImpressa(f), std::optional<std::string>("12:05:00"));
  f.vias.SetValue(3);
  EXPECT_EQ(ViasImpressas(f), "03");
  f.vias.SetValue(0);
  EXPECT_EQ(ViasImpressas(f), "00");
  EXPECT_EQ(Desdobramento(f, *f.edtMarca, "MARCA"), "ZUMAR");
  f.marca.SetText("TRANSFERIDA");
  f.desdobramento.marcado = true;
  EXPECT_EQ(Desdobramento(f, *f.edtMarca, "MARCA"), "TRANSFERIDA");
}

TEST(ValoresLinha, HandOverFieldsThenVerificaDiversos) {
  AmbienteImpressao a({601});
  PaginaImpressao p{12, 10, 14, 2000, 40000};
  GuardaValoresLinha(a.Form(), "CONS", "DEST", p);
  EXPECT_EQ(Texto(*a.Form().ConsignatarioInicial), "CONS");
  EXPECT_EQ(Texto(*a.Form().DestinoInicial), "DEST");
  EXPECT_EQ(a.Form().QuantidadeAcumulada, 2000);
  EXPECT_EQ(a.Form().PesoAcumulado, 40000);
  EXPECT_TRUE(a.Form().DiversosDefinido);
}

TEST(FormatosNumericos, RightAlignedInTheirWidth) {
  struct Caso {
    const char* name;
    std::string obtido;
    std::string esperado;
  };
  const Caso casos[] = {
      {"weight", FormataPeso(24000, 15), "     24.000,000"},
      {"small weight", FormataPeso(0.5, 15), "          0,500"},
      {"quantity", FormataQuantidade(1200, 9), " 1.200,00"},
      {"quantity wider than the field", FormataQuantidade(123456789, 9), "123.456.789,00"},
      {"quantity with three decimals", FormataAlinhado(",0.000", 80, 9), "   80,000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.obtido, c.esperado);
  }
}

}  // namespace
}  // namespace zumar
