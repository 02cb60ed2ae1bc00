/*
 * Tests the print command at two levels. The first group calls ExecutaImpressao in process,
 * handing it small routines defined here, and then reads back the text file, the PDF and the lot
 * stamps left in a demo database. The second group starts the zumar-host program through the shell
 * and judges it by exit status, messages and pages. In-process tests share one database handle
 * between the fixture, the library's TDatabase and the command, so a stamp or a rollback done by
 * the command shows up in the fixture's own queries. Output names carry the process id, so runs
 * side by side do not read each other's files.
 */
#include "host/certificate/PrintCommand.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "erp/Fixture.h"
#include "host/certificate/tests/ImpressaoPeloHost.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "printing/common/RodapesFormulario.h"

namespace zumar::host {
namespace {

// A small compact guide made of the shared steps: edibility check, stamping
// of the whole selection, one body line per row with page breaks and
// "CONTINUA...", the joined observation, the filling and the form's lower block.
void GuiaDemonstracao(TF_CertificadoInspecao*& referencia) {
  auto& form = *referencia;
  auto& rd = *form.RDprint1;
  auto& r = *form.Q_Relatorio;
  VerificaComestivel(form, SelecaoComestivel::TodaSelecao);
  PaginaImpressao pagina{12, 10, 12};
  // The body loop has no rewind of its own, so it relies on the query standing on its first row.
  // Consignatario and destino are read here once, and every later GuardaValoresLinha call gets
  // these first-row values.
  r.First();
  const auto consignatario = Coluna(r, "CONSIGNATARIO");
  const auto destino = Coluna(r, "DESTINO");
  CarimbaLotes(form, SelecaoLotes::TodaSelecao, TipoDocumento(form));
  // Holds the load data of the last row printed. By the time a page break runs, r has already
  // moved on to the row that opens the next page, so a lower block read straight from r would show
  // the wrong load.
  auto ultima = LinhaRodapeFormulario();
  // Captures by reference: the block is built from whatever ultima holds when it is called, not
  // from its state here.
  const auto rodape = [&] { ImprimeRodapeGuiaKelvana(form, ultima); };
  const auto quebra = [&] { QuebraPagina(rd, pagina, rodape, PosicaoContinua{125}); };
  while (!r.Eof()) {
    // Checked before a row is printed rather than after, so a last row that exactly fills the page
    // does not make this loop open another one.
    if (pagina.Cheia()) quebra();
    ImpF(rd, pagina.linha_atual, 5, Coluna(r, "DESCRICAO"));
    // The weight is padded on the left to 15 characters, so decimals line up: 24000 comes out as
    // five blanks and "24.000,000".
    ImpF(rd, pagina.linha_atual, 77, FormataPeso(ColunaFloat(r, "PESO"), 15));
    ImpF(rd, pagina.linha_atual, 97, FormataQuantidade(ColunaFloat(r, "QUANTIDADE"), 9));
    ImpF(rd, pagina.linha_atual, 114, Coluna(r, "NATUREZA_VOLUME"));
    pagina.Soma(ColunaFloat(r, "QUANTIDADE"), ColunaFloat(r, "PESO"));
    // Must come before Next(), while r still stands on the row just printed.
    ultima.Guarda(r);
    r.Next();
    ++pagina.linha_atual;
    GuardaValoresLinha(form, consignatario, destino, pagina);
  }
  // The observation can need more lines than the page has left, so it receives the same break as
  // the body and closes a page with the same lower block.
  ImprimeObservacao(rd, pagina, ObservacaoCompacta(form, JuncaoObservacao::ComBranco), 132, 5, '*',
                    quebra);
  // The break prints the lower block of the pages it closes; the last page is closed by hand,
  // first filling the body with asterisks and then calling rodape().
  PreencheCorpo(rd, pagina, 5, std::string(132, '*'));
  rodape();
}

// Stamps, then fails as a database error would.
void GuiaQueFalha(TF_CertificadoInspecao*& referencia) {
  // Stamping comes first so that the exception leaves a database change behind it for the command
  // to undo.
  CarimbaLotes(*referencia, SelecaoLotes::TodaSelecao, "G");
  throw std::runtime_error("falha no meio da impressão");
}

// The stand-alone form: its typed items and edits.
void CertificadoAvulsoDemonstracao(TF_CertificadoInspecaoAvulsa*& referencia) {
  auto& form = *referencia;
  auto& itens = *form.Q_Certificado_Avulsa;
  // Items go on consecutive lines from 10 on. Columns count from 1, so column 5 leaves four blanks
  // before the text, which is what the test looks for.
  int linha = 10;
  for (itens.First(); !itens.Eof(); itens.Next()) {
    ImpF(*form.RDprint1, linha++, 5, Coluna(itens, "DESCRICAO"));
  }
  ImpF(*form.RDprint1, 30, 5,
       Texto(*form.Edit7) + " " + Coluna(*form.Q_Empresa, "DESCRICAO_CIDADE"));
}

// Reads the raw bytes without newline translation. A file that cannot be opened gives an empty
// string, so the content checks fail instead of the read.
std::string Le(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh demo database, a scripted user that records the library's messages, and
// an output base name that is cleaned up afterwards.
class ImpressaoTest : public ::testing::Test {
 protected:
  ImpressaoTest() {
    biblioteca.SetHandle(fixture.db());
    // A base name without extension; the command's files are this plus ".txt" and ".pdf". Process
    // id and test name together keep parallel tests apart.
    saida = std::filesystem::temp_directory_path() /
            ("zumar_print_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  ~ImpressaoTest() override {
    // Removing a file that does not exist just returns false, so tests that expect no output need
    // no special case.
    std::filesystem::remove(saida.string() + ".txt");
    std::filesystem::remove(saida.string() + ".pdf");
  }
  // Sums up the stamps of lots 1 to 4 as type and number, with "-" for a lot that has none. Each
  // entry is followed by a blank, the last one too, so expected strings end in a blank: "G77 G77
  // G77 - ".
  std::string Lotes() {
    std::string lotes;
    for (int id = 1; id <= 4; ++id) {
      lotes += fixture
                   .Text(
                       "SELECT TIPO_DOCUMENTO || NUMERO_DOCUMENTO FROM ZUMAR_PCP__LOTE_ENTRADA "
                       "WHERE ID_LOTE_ENTRADA = " +
                       std::to_string(id))
                   .value_or("-");
      lotes += ' ';
    }
    return lotes;
  }

  erp::Fixture fixture{erp::Fixture::Data::Demo};
  TDatabase biblioteca{"Data_Base"};
  ScriptedUser usuario;
  std::filesystem::path saida;
  std::vector<std::string> caixas;
  // Collects the messages handed to the command's callback, so a test can check that there were
  // none. These are separate from the library's messages, which end up in usuario.
  std::function<void(const std::string&)> caixa = [this](const std::string& m) {
    caixas.push_back(m);
  };
};

TEST_F(ImpressaoTest, RunsTheRoutineAndWritesTextAndPdf) {
  // The order list is left empty, yet two orders are expected on paper. The 77 is the document
  // number that comes back in the stamps as "G77".
  PedidoImpressao pedido{"ex_ImpressaoGuiaTransitoKelvana", {}, saida, 77};
  const auto resultado =
      ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, {&GuiaDemonstracao, nullptr}, caixa);
  EXPECT_EQ(resultado.paginas, 1);
  const auto texto = Le(resultado.texto);
  EXPECT_NE(texto.find("    CARNE BOVINA DESOSSADA CONGELADA - ALCATRA"), std::string::npos);
  EXPECT_NE(texto.find("     24.000,000"), std::string::npos);
  EXPECT_NE(texto.find("OBS: PRODUTO DESTINADO A EXPORTACAO. TEMPERATURA -18 C.***"),
            std::string::npos);
  EXPECT_NE(texto.find("DIVERSOS"), std::string::npos);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // prefix test.
  EXPECT_EQ(Le(resultado.pdf).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(caixas.empty());
  // Both orders' lots carry the guide; the branch's lot is another order's.
  EXPECT_EQ(Lotes(), "G77 G77 G77 - ");
}

TEST_F(ImpressaoTest, ManyRowsBreakThePageWithContinua) {
  // Ten more lines on order 602 push the body past one page; without them the same guide fits on a
  // single page, as the test above shows.
  for (int i = 0; i < 10; ++i) {
    fixture.Insert("ZUMAR_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 100 + i},
                                             {"SEQUENCIAL_PEDIDO", 602},
                                             {"SEQUENCIAL_PRODUTO", 1},
                                             {"QUANTIDADE", 1},
                                             {"PESO", 10}});
  }
  PedidoImpressao pedido{"ex_ImpressaoGuiaTransitoKelvana", {601, 602}, saida, 1};
  const auto resultado =
      ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, {&GuiaDemonstracao, nullptr}, caixa);
  EXPECT_EQ(resultado.paginas, 2);
  const auto texto = Le(resultado.texto);
  EXPECT_NE(texto.find("CONTINUA..."), std::string::npos);
}

TEST_F(ImpressaoTest, FailingRoutineRollsBackAndWritesNothing) {
  PedidoImpressao pedido{"ex_ImpressaoGuiaTransitoKelvana", {601}, saida, 5};
  // The routine's own exception type must reach the caller unchanged, after the rollback.
  EXPECT_THROW(
      ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, {&GuiaQueFalha, nullptr}, caixa),
      std::runtime_error);
  // Four dashes: the stamps GuiaQueFalha made before throwing are gone.
  EXPECT_EQ(Lotes(), "- - - - ");
  EXPECT_FALSE(std::filesystem::exists(saida.string() + ".txt"));
  EXPECT_FALSE(std::filesystem::exists(saida.string() + ".pdf"));
}

TEST_F(ImpressaoTest, OrdersWithoutProductsAbortAfterTheMessage) {
  PedidoImpressao pedido{"ex_ImpressaoGuiaTransitoKelvana", {999}, saida, 5};
  EXPECT_THROW(
      ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido, {&GuiaDemonstracao, nullptr}, caixa),
      EAbort);
  // The text is looked for in usuario, because the shared steps show it through the library's
  // message function and then abort.
  EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{"Não há produtos para imprimir!"});
  EXPECT_FALSE(std::filesystem::exists(saida.string() + ".txt"));
}

TEST_F(ImpressaoTest, StandAloneFormPrintsTheTypedItems) {
  // The routine goes in the second place of the pair, the one for the stand-alone form; the other
  // tests here fill the first.
  PedidoImpressao pedido{"ex_impressao_guia_transito_avulso_calvora", {}, saida, 1};
  const auto resultado = ExecutaImpressao({ZumarSQLite, fixture.db()}, pedido,
                                          {nullptr, &CertificadoAvulsoDemonstracao}, caixa);
  const auto texto = Le(resultado.texto);
  EXPECT_NE(
      texto.find("    CARNE BOVINA DESOSSADA CONGELADA - ALCATRA\n    SEBO BOVINO INDUSTRIAL\n"),
      std::string::npos);
  EXPECT_NE(texto.find("    03 PEMBORAL-MT"), std::string::npos);
}

TEST(PedidosDemonstracao, EveryPlantHasOrders) {
  for (const auto& nome : {"ex_impressao_certificado_sanitario_pemboral_bracunha",
                           "ex_impressao_guia_transito_pemboral_bracunha"}) {
    EXPECT_EQ(PedidosDemonstracao(nome), std::vector<std::int64_t>{603});
  }
  EXPECT_EQ(PedidosDemonstracao("ex_ImpressaoGuiaTransitoKelvana"),
            (std::vector<std::int64_t>{601, 602}));
}

// zumar-host print as a user runs it: exit status and what it says.
struct Execucao {
  int status;
  std::string saida;
};

// Runs the program through the shell with stderr merged into stdout, so messages are found
// whichever stream they use. A status of -1 means the shell could not be started or the program
// did not exit normally, and matches no expected status.
Execucao Executa(const std::string& argumentos) {
  const std::string comando =
      std::string(ZUMAR_BIN_DIR) + "/zumar-host print " + argumentos + " 2>&1";
  Execucao e{-1, {}};
  FILE* p = ::popen(comando.c_str(), "r");
  if (p == nullptr) return e;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p) != nullptr) e.saida += buffer;
  // pclose returns a wait status, not the exit code, so it has to be unpacked before comparing.
  const int status = ::pclose(p);
  e.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return e;
}

TEST(ZumarHostPrint, RefusesWhatItCannotRun) {
  // Named per process: a file left by another run must not decide the test.
  const auto saida =
      (std::filesystem::temp_directory_path() / ("zumar_print_cli_" + std::to_string(::getpid())))
          .string();
  struct Caso {
    const char* name;
    std::string argumentos;
    int status;
    const char* mensagem;
  };
  // Each case pairs one bad argument with exit status 2 and a piece of the message. Pieces that
  // run on into "\nuso: " also prove that the usage text follows the error.
  const Caso casos[] = {
      {"not a print export", "Ex_F_OrdemPagamento --out " + saida, 2, "não é uma impressão"},
      {"calvora guide has another name", "ex_impressao_guia_transito_calvora --out " + saida, 2,
       "não é uma impressão"},
      {"bad order list", "ex_ImpressaoGuiaTransitoKelvana --orders 601,x --out " + saida, 2,
       "pedido inválido"},
      {"zero order", "ex_ImpressaoGuiaTransitoKelvana --orders 0 --out " + saida, 2,
       "pedido inválido"},
      {"no output", "ex_ImpressaoGuiaTransitoKelvana", 2, "falta --out ARQUIVO\nuso: "},
      {"set without a value", "ex_ImpressaoGuiaTransitoKelvana --out " + saida + " --set", 2,
       "falta o valor de --set\nuso: "},
      {"an unknown option", "ex_ImpressaoGuiaTransitoKelvana --order 601 --out " + saida, 2,
       "opção desconhecida: --order\nuso: zumar-host print "},
      {"an order that does not exist",
       "ex_ImpressaoGuiaTransitoKelvana --orders 601,999 --out " + saida, 2,
       "zumar-host: Pedido 999 não encontrado.\n"},
      {"a database file that does not exist",
       "ex_ImpressaoGuiaTransitoKelvana --db " + saida + ".db --out " + saida, 2,
       "Banco de dados não encontrado: "},
      {"field the form lacks", "ex_ImpressaoGuiaTransitoKelvana --set Memo9=X --out " + saida, 2,
       "o formulário não tem o campo \"Memo9\""},
      {"value the field refuses",
       "ex_ImpressaoGuiaTransitoKelvana --set CheckBox2=x --out " + saida, 2,
       "valor inválido para CheckBox2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto e = Executa(c.argumentos);
    EXPECT_EQ(e.status, c.status);
    EXPECT_NE(e.saida.find(c.mensagem), std::string::npos) << e.saida;
    // A refusal must come before any page is written. The cases share one output name, so a file
    // left by one would fail the later ones too.
    EXPECT_FALSE(std::filesystem::exists(saida + ".txt"));
  }
}

// A user prints what the plant's office typed: the observation memo on the
// certificate, and the company's print parameter from the ERP's table
// switches the certificate data on (the company's town and name).
TEST(ZumarHostPrint, TypedFieldsAndThePlantsParametersReachThePage) {
  const auto base = (std::filesystem::temp_directory_path() /
                     ("zumar_print_set_" + std::to_string(::getpid()) + ".db"))
                        .string();
  const std::string host = std::string(ZUMAR_BIN_DIR) + "/zumar-host";
  // Setting up, changing the parameter and printing are three separate processes, so the change
  // has to reach the print through the database file.
  ASSERT_EQ(std::system((host + " init-db '" + base + "' > /dev/null").c_str()), 0);
  ASSERT_EQ(std::system((host + " sql --db '" + base +
                         "' \"UPDATE ZUMAR_VEN.PARAMETRO_CERTIFICADO SET "
                         "IMPRIME_DADOS_CERTIFICADO = 1 WHERE CODIGO_EMPRESA = 1\"")
                            .c_str()),
            0);
  const auto com = teste::ImprimePeloHost(
      ZUMAR_BIN_DIR, "ex_impressao_certificado_sanitario_omarivo",
      "--db '" + base + "' --set 'Memo1=CARGA CONFERIDA NA EXPEDICAO' --set edVias=2");
  // Removed before the assertions, because a failing ASSERT leaves the test at once and would keep
  // the file on disk.
  std::filesystem::remove(base);
  ASSERT_EQ(com.status, 0) << com.mensagens;
  EXPECT_NE(com.paginas.find("CARGA CONFERIDA NA EXPEDICAO"), std::string::npos) << com.paginas;
  EXPECT_NE(com.paginas.find("PEMBORAL-MT                                                       "
                             "FRIGORIFICO ZUMAR S.A."),
            std::string::npos)
      << com.paginas;
  // The edVias value 2 is printed with two digits at the end of a line.
  EXPECT_NE(com.paginas.find(" 02\n"), std::string::npos) << com.paginas;

  // The counterpart without --db and --set: the same routine must leave these texts out, which
  // shows that they came from the parameter and the typed memo.
  const auto sem =
      teste::ImprimePeloHost(ZUMAR_BIN_DIR, "ex_impressao_certificado_sanitario_omarivo");
  ASSERT_EQ(sem.status, 0) << sem.mensagens;
  EXPECT_EQ(sem.paginas.find("FRIGORIFICO ZUMAR S.A."), std::string::npos) << sem.paginas;
  EXPECT_EQ(sem.paginas.find("CARGA CONFERIDA"), std::string::npos);
}

// A print called off shows the user the library's message first: order 880
// has no products.
TEST(ZumarHostPrint, AbortShowsTheRoutinesMessageBeforeCancelling) {
  const auto e =
      teste::ImprimePeloHost(ZUMAR_BIN_DIR, "ex_impressao_guia_transito_pemboral", "--orders 880");
  // A print called off while running exits with 1, whereas the bad arguments above exit with 2.
  EXPECT_EQ(e.status, 1);
  const auto mensagem = e.mensagens.find("O pedido 880 não possui produtos.");
  const auto cancelada = e.mensagens.find("impressão cancelada");
  // Both texts must be found before their positions are compared: npos is the largest value, so a
  // missing cancellation line would otherwise pass as coming later.
  ASSERT_NE(mensagem, std::string::npos) << e.mensagens;
  ASSERT_NE(cancelada, std::string::npos) << e.mensagens;
  EXPECT_LT(mensagem, cancelada);
  EXPECT_TRUE(e.paginas.empty());
}

// What the command refuses, and that it never repeats the connection string
// (which may carry a password).
TEST(ZumarHostPrintPg, RefusesWithoutRepeatingTheConnectionString) {
  // The passwords share one stem, so a single search below catches any of them in the messages.
  // The second string lacks an equals sign and cannot be parsed; the third names a socket
  // directory that does not exist, so no network is needed.
  const struct {
    const char* name;
    std::string argumentos;
    int status;
    const char* mensagem;
  } casos[] = {
      {"file and server", "--db x.db --pg 'dbname=x password=segredo1'", 2, "um banco só"},
      {"unreadable string", "--pg 'host=/tmp password segredo2'", 1,
       "não é uma cadeia de conexão do PostgreSQL"},
      {"server that does not answer",
       "--pg 'host=/nonexistent/zumar dbname=x password=segredo3 connect_timeout=2'", 1,
       "Não foi possível conectar ao servidor do banco de dados"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    const auto impressao = teste::ImprimePeloHost(
        ZUMAR_BIN_DIR, "ex_impressao_certificado_sanitario_omarivo", c.argumentos);
    EXPECT_EQ(impressao.status, c.status) << impressao.mensagens;
    EXPECT_NE(impressao.mensagens.find(c.mensagem), std::string::npos) << impressao.mensagens;
    EXPECT_EQ(impressao.mensagens.find("segredo"), std::string::npos) << impressao.mensagens;
    EXPECT_TRUE(impressao.paginas.empty());
  }
}

}  // namespace
}  // namespace zumar::host
