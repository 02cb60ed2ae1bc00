// The serial bar-code reader of the modality dialog on a pseudo-terminal:
// the workstation's settings, the lamps, and where each code read lands.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "finance/modalities/tests/Modalidades.h"
#include "framework/U_ZUMAR.h"
#include "platform/serial/ComLed.h"
#include "platform/serial/DataPacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/tests/PseudoTerminal.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace zumar::testing {
namespace {

using serial::FlowControl;
using serial::Parity;
using serial::StopBits;

constexpr const char* kSemConexao =
    "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
    "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!";

class Leitor : public Modalidades {
 protected:
  Leitor() {
    // The name has to equal the ESTACAO value that Parametros inserts, because the settings are
    // looked up per workstation.
    setenv("ClientName", "LEITOR01", 1);
    empresa = GetEmpresa().AsInteger();
  }
  // The environment belongs to the whole process, so the name is removed again before other tests
  // run.
  ~Leitor() override { unsetenv("ClientName"); }

  // The workstation's settings row on the pseudo-terminal.
  void Parametros(int velocidade, double parada, const std::string& paridade,
                  const std::string& fluxo, const std::string& porta = "") {
    // Clearing the table first leaves exactly one row for the workstation, so a second call
    // replaces the settings. An empty porta stands for the pseudo-terminal.
    fixture.Exec("DELETE FROM ZUMAR_PCP__PARAMETRO_BALANCA");
    fixture.Exec(
        "INSERT INTO ZUMAR_PCP__PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
        "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
        "CONTROLE_FLUXO_LEITOR) VALUES (" +
        std::to_string(empresa) + ", 'LEITOR01', '" + (porta.empty() ? pty.SlaveName() : porta) +
        "', " + std::to_string(velocidade) + ", 7, " + std::to_string(parada) + ", '" + paridade +
        "', '" + fluxo + "')");
  }
  const serial::PortSettings& Porta() const { return dialogo->ComPortLeitor->Settings(); }
  bool Conectado() const { return dialogo->ComPortLeitor->Connected(); }
  // A code read for the current row of the given bank and launch form.
  std::string Leitura(int banco, const std::string& leiaute, const std::string& codigo,
                      const std::string& edit) {
    // The bank and code are shown first because they decide which edit takes the reading. The
    // handler is then called directly, without an open port; the blank, tab and line end around
    // the digits must not reach the edit.
    MostraBanco(banco, leiaute, codigo);
    dialogo->ComDataPacketLeitorPacket(nullptr, " 23790000012\t\r\n");
    return dialogo->Find<TCustomEdit>(edit)->Text();
  }

  serial::testing::PseudoTerminal pty;
  int empresa = 0;
};

TEST_F(Leitor, TheWorkstationsSettingsAreAppliedAndThePortOpened) {
  struct Caso {
    const char* nome;
    // Stop bits of 0 and 2 both give two, and 1 gives one, as the cases below show.
    int velocidade;
    double parada;
    const char* paridade;
    const char* fluxo;
    int velocidadeEsperada;
    StopBits paradaEsperada;
    Parity paridadeEsperada;
    FlowControl fluxoEsperado;
  };
  // The first showing starts from the port's design settings.
  const Caso casos[] = {
      {"an unknown rate keeps the port's", 115200, 0, "Par", "Hardware", 9600, StopBits::Two,
       Parity::Even, FlowControl::Hardware},
      {"odd parity", 4800, 1, "Ímpar", "Software", 4800, StopBits::One, Parity::Odd,
       FlowControl::Software},
      {"a parity word without its accent is space", 19200, 2, "impar", "Nenhum", 19200,
       StopBits::Two, Parity::Space, FlowControl::None},
      {"an unknown flow control keeps the earlier one", 38400, 1, "Nenhum", "RTS", 38400,
       StopBits::One, Parity::None, FlowControl::None},
  };
  // The cases share one dialog and their order matters, because a value that is not recognised
  // leaves the port as it was. The rate 115200 keeps 9600 from the start, and "RTS" in the last
  // case keeps the None set by the third.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Parametros(c.velocidade, c.parada, c.paridade, c.fluxo);
    dialogo->ConfiguraLeitorCodBar();
    EXPECT_TRUE(usuario.MessageTexts().empty());
    EXPECT_TRUE(Conectado());
    EXPECT_EQ(Porta().port, pty.SlaveName());
    EXPECT_EQ(Porta().baudRate, c.velocidadeEsperada);
    EXPECT_EQ(Porta().dataBits, 7);
    EXPECT_EQ(Porta().stopBits, c.paradaEsperada);
    EXPECT_EQ(Porta().parity, c.paridadeEsperada);
    EXPECT_EQ(Porta().flowControl, c.fluxoEsperado);
  }
}

TEST_F(Leitor, APortThatCannotOpenIsReportedOnce) {
  struct Caso {
    const char* nome;
    double parada;
    std::string porta;
  };
  // The first case uses the working pseudo-terminal, so only the 1.5 stop bits can make it fail;
  // the second names a file that exists but is no terminal.
  const Caso casos[] = {{"one and a half stop bits", 1.5, ""},
                        {"a port that is no serial device", 1, "/etc/passwd"},
                        {"a serial device that is not there", 1, "COM200"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Messages add up over the cases; without clearing them the second case would find two and the
    // check for a single report would fail.
    usuario.ClearMessages();
    Parametros(9600, c.parada, "Nenhum", "Nenhum", c.porta);
    dialogo->ConfiguraLeitorCodBar();
    EXPECT_EQ(usuario.MessageTexts(), std::vector<std::string>{kSemConexao});
    EXPECT_FALSE(Conectado());
  }
}

TEST_F(Leitor, WithoutSettingsForTheWorkstationThereIsNoReaderAndNoMessage) {
  fixture.Exec("DELETE FROM ZUMAR_PCP__PARAMETRO_BALANCA");
  dialogo->ConfiguraLeitorCodBar();
  EXPECT_TRUE(usuario.MessageTexts().empty());
  EXPECT_FALSE(Conectado());
  // Closing a port writes "desativado" into this label, as the next test shows. The bare text
  // means that no connection was opened or closed here, and the two labels simply start with
  // different captions.
  EXPECT_EQ(dialogo->lblCodBarBrasil->Caption(), "Leitor CodBar");
  EXPECT_EQ(dialogo->lblCodBarBrd->Caption(), "Leitor CodBar desativado");
}

TEST_F(Leitor, TheLampLabelsFollowTheConnection) {
  Parametros(9600, 1, "Nenhum", "Nenhum");
  dialogo->ConfiguraLeitorCodBar();
  EXPECT_EQ(dialogo->ComLed3->Text(), "aceso");
  EXPECT_EQ(dialogo->lblCodBarBrasil->Caption(), "Leitor CodBar ativado");
  EXPECT_EQ(dialogo->LblCodBarCtoSicoob->Caption(), "Leitor CodBar ativado");
  // The port is closed directly, not through the dialog's settings, so the lamp and labels have to
  // react to the port's own change of state.
  dialogo->ComPortLeitor->Close();
  EXPECT_EQ(dialogo->ComLed3->Text(), "apagado");
  EXPECT_EQ(dialogo->lblCodBarBrasil->Caption(), "Leitor CodBar desativado");
}

TEST_F(Leitor, EachShowingReadsTheSettingsAgainAndReopens) {
  Parametros(9600, 1, "Nenhum", "Nenhum");
  dialogo->ConfiguraLeitorCodBar();
  // The port is still open at this point; the new rate can only show if the second call applies
  // the settings again and opens the port anew.
  Parametros(4800, 1, "Nenhum", "Nenhum");
  dialogo->ConfiguraLeitorCodBar();
  EXPECT_TRUE(Conectado());
  EXPECT_EQ(Porta().baudRate, 4800);
}

// Bank 237 appears three times: the same bank sends the reading to a different edit depending on
// the layout and the payment code.
TEST_F(Leitor, ACodeReadLandsInTheBarCodeEditOfTheBank) {
  struct Caso {
    int banco;
    const char* leiaute;
    const char* codigo;
    const char* edit;
  };
  const Caso casos[] = {
      {33, "", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
      {33, "", "30", "edtCodBarSantander"},
      {237, "CNAB 240", "30", "edtCodBarBradesco"},
      {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
      {237, "", "11", "ed_Codigo_Barra"},
      {422, "", "30", "edtSafraCodBarraTT"},
      {756, "", "11", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.edit);
    EXPECT_EQ(Leitura(c.banco, c.leiaute, c.codigo, c.edit), "23790000012");
  }
  // A reading that found its edit must not raise the request to choose a bank, which the next test
  // expects.
  EXPECT_TRUE(usuario.MessageTexts().empty());
}

TEST_F(Leitor, ACodeReadForABankWithoutAReaderFieldIsRefused) {
  // No edit takes a reading for this bank, so the handler answers with a message instead of
  // dropping the digits silently.
  MostraBanco(104, "", "30");
  dialogo->ComDataPacketLeitorPacket(nullptr, "23790000012\r\n");
  EXPECT_EQ(usuario.MessageTexts(),
            std::vector<std::string>{"Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"});
}

TEST_F(Leitor, ACodeSentByTheReaderReachesTheEdit) {
  Parametros(9600, 1, "Nenhum", "Nenhum");
  // The bank is shown before the port opens, so the edit is already decided when the first bytes
  // arrive.
  MostraBanco(1, "", "30");
  dialogo->ConfiguraLeitorCodBar();
  // Here the bytes take the whole way through terminal, port and packet component, where the tests
  // above call the handler themselves. The line end closes the packet, and the blanks around the
  // digits have to be gone at the end.
  pty.Write("  00190000090123456789012345678901234567890  \r\n");
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The bytes arrive on their own time and reach the dialog through the message queue, so the loop
  // keeps pumping it. The limit of five seconds turns a lost packet into a failed comparison
  // instead of a test that hangs.
  while (dialogo->edtCodBarBB->Text().empty() && std::chrono::steady_clock::now() < limite) {
    Application().ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(dialogo->edtCodBarBB->Text(), "00190000090123456789012345678901234567890");
}

}  // namespace
}  // namespace zumar::testing
