// The serial bar-code reader: the port opened with the settings the company
// recorded for the workstation, each code read put into the bar-code edit of
// the modality's bank, and the lamps of the tabs that show the connection.
#include <memory>
#include <string>
#include <string_view>

#include "finance/modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/serial/ApplicationPost.h"
#include "platform/serial/ComLed.h"
#include "platform/serial/DataPacket.h"
#include "platform/serial/SerialPort.h"
#include "platform/serial/SetupDialog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {
namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using serial::FlowControl;
using serial::Parity;
using serial::StopBits;

constexpr const char* kSemConexao =
    "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
    "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!";
constexpr const char* kSemBanco = "Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!";

// Where a code read lands, per paying bank: bills and taxes (launch form
// "11") and any other launch form. Bradesco by its layout.
struct DestinoLeitura {
  // Destino compares this with CODIGO_BANCO_MODALIDADE of the current modality row.
  int banco;
  std::string_view leiaute;  // "" any, "ANTIGO", "CNAB 240"
  std::string_view contas;
  std::string_view outros;
};

// Destino takes the first row that fits, so a bank with two layouts needs a layout text in both of
// its rows, as 237 has. The edit names are resolved by Find only when a code arrives, so they must
// equal the component names on the form. For bank 33, launch form "11" gives
// edtCodBarraSantanderCtaTriComCodigoBarra and any other gives edtCodBarSantander.
constexpr DestinoLeitura kDestinos[] = {
    {1, "", "edtCodBarBB", "edtCodBarBB"},
    {33, "", "edtCodBarraSantanderCtaTriComCodigoBarra", "edtCodBarSantander"},
    {41, "", "EdtCodBarraBanrisulCtaTriComCodigoBarra", "edtBanrisulCodBarraTT"},
    {237, "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra", "edtCodBarBradesco"},
    {237, "ANTIGO", "ed_Codigo_Barra", "ed_Codigo_Barra"},
    {341, "", "edtCodBarItau", "edtCodBarItau"},
    {356, "", "edtCodBarReal", "edtCodBarReal"},
    {399, "", "edtCodBarHSBC", "edtCodBarHSBC"},
    {409, "", "edtCodBarUnb", "edtCodBarUnb"},
    {422, "", "edtSafraCodBarraTT", "edtSafraCodBarraTT"},
    {637, "", "EdtCodBarraSofisaCtaTriComCodigoBarra", "edtSofisaCodBarraTT"},
    {745, "", "edtCodBarCtb", "edtCodBarCtb"},
    {756, "", "EdtCodBarraSicoobCtaTriComCodigoBarra", "EdtCodBarraSicoob"},
};

// The lamps and the label beside each.
constexpr std::pair<std::string_view, std::string_view> kLampadas[] = {
    {"ComLed1", "lblCodBarBrd"},
    {"ComLed2", "lblCodBarHSBC"},
    {"ComLed3", "lblCodBarBrasil"},
    {"ComLed4", "lblCodBarraReal"},
    {"ComLed5", "lblCodBarraUnb"},
    {"ComLed6", "lblCodBarraCtb"},
    {"ComLed7", "lblCodBarraItau"},
    {"ComLed8", "lblCodBarraSantander"},
    {"ComLed9", "Label235"},
    {"ComLed10", "Label263"},
    {"ComLed11", "Label269"},
    {"ComLed12", "lblSofisaLeitorCodBarraDesativado"},
    {"ComLed13", "lblBanrisulLeitorCodBarraDesativado"},
    {"ComLed14", "lblSafraLeitorCodBarraDesativado"},
    {"ComLedSicoob", "LblCodBarSicoob"},
    {"ComLedCtoSicoob", "LblCodBarCtoSicoob"},
};

// The result points into kDestinos and must not be freed; it is null for a bank the table does not
// have, which the caller has to test.
const DestinoLeitura* Destino(int banco, std::string_view leiaute_pagfor) {
  for (const DestinoLeitura& d : kDestinos) {
    if (d.banco != banco) continue;
    // Both sides are reduced to "is it CNAB 240", so the "ANTIGO" row also takes every layout text
    // other than "CNAB 240". Bank 237 with an empty layout compares false with false there and
    // lands in ed_Codigo_Barra.
    if (d.leiaute.empty() || (d.leiaute == "CNAB 240") == (leiaute_pagfor == "CNAB 240")) return &d;
  }
  return nullptr;
}

// The settings row's words and numbers over what the port has; a value the
// row does not know leaves the setting as it was.
serial::PortSettings Configuracao(serial::PortSettings s, const TQuery& q) {
  s.port = q.FieldByName("porta_leitor").AsString();
  const int velocidade = q.FieldByName("bits_segundos_leitor").AsInteger();
  if (serial::IsSupportedBaudRate(velocidade)) s.baudRate = velocidade;
  const int dados = q.FieldByName("bits_dados_leitor").AsInteger();
  // Only 5 to 8 data bits are taken over; a 0 or a 9 in the row keeps the port's present number.
  if (dados >= 5 && dados <= 8) s.dataBits = dados;
  const double parada = q.FieldByName("Bits_Parada_leitor").AsFloat();
  // Comparing doubles with == works here because 1.0 and 1.5 have exact binary forms.
  s.stopBits = parada == 1.0 ? StopBits::One : parada == 1.5 ? StopBits::OneAndHalf : StopBits::Two;
  const std::string paridade = q.FieldByName("Paridade_leitor").AsString();
  s.parity = paridade == "Nenhum"  ? Parity::None
             : paridade == "Par"   ? Parity::Even
             : paridade == "Ímpar" ? Parity::Odd
             : paridade == "Marca" ? Parity::Mark
                                   : Parity::Space;
  const std::string fluxo = q.FieldByName("Controle_Fluxo_leitor").AsString();
  // The three tests stand alone with no final else, so any other text leaves the flow control as
  // it came in.
  if (fluxo == "Nenhum") s.flowControl = FlowControl::None;
  if (fluxo == "Hardware") s.flowControl = FlowControl::Hardware;
  if (fluxo == "Software") s.flowControl = FlowControl::Software;
  return s;
}

}  // namespace

// Builds the port and the packet splitter, the settings query and the lamps, but opens nothing. It
// has to run before ConfiguraLeitorCodBar and B_LeitorClick, which use ComPortLeitor without
// testing it, and only once, because the query lines are appended.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaLeitor() {
  ComPortLeitor = std::make_unique<serial::SerialPort>(serial::PostToApplication());
  ComPortLeitor->SetSetupDialog(serial::ShowSerialSetupDialog);
  // The packet splitter is built on a reference to the port, so the port must exist first and must
  // outlive it.
  ComDataPacketLeitor = std::make_unique<serial::DataPacket>(*ComPortLeitor);
  ComDataPacketLeitor->SetOnPacket(
      [this](const std::string& pacote) { ComDataPacketLeitorPacket(nullptr, pacote); });
  Q_ParametroPerifericos->SQL.Add("SELECT /*PRG #6018 */ * FROM zumar_pcp.parametro_balanca");
  Q_ParametroPerifericos->SQL.Add(" WHERE codigo_empresa = :codigo_empresa");
  Q_ParametroPerifericos->SQL.Add("   AND estacao        = :estacao");
  for (auto [lampada, legenda] : kLampadas) {
    auto* led = Find<TComLed>(lampada);
    auto* rotulo = Find<TLabel>(legenda);
    // The first lamp's label says "desativado" from the start; the others stay neutral until their
    // lamp first reports a change.
    rotulo->SetCaption(lampada == "ComLed1" ? "Leitor CodBar desativado" : "Leitor CodBar");
    // The lamp gets a plain pointer; the form's unique_ptr remains the owner of the port.
    led->SetComPort(ComPortLeitor.get());
    // The label pointer is captured by value because the loop variable is gone by the time the
    // lamp changes.
    led->OnChange = [rotulo](TObject*, bool aceso) {
      rotulo->SetCaption(aceso ? "Leitor CodBar ativado" : "Leitor CodBar desativado");
    };
  }
  B_Leitor->SetHint("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)");
  B_Leitor->OnClick = [this](TObject* s) { B_LeitorClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar() {
  try {
    // The port is closed before the lookup, so a workstation without a settings row ends with the
    // reader off, even if it was connected before.
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    TQuery& q = *Q_ParametroPerifericos;
    // The query is closed before its parameters change, so that Open runs it again for the present
    // company and workstation.
    q.Close();
    q.ParamByName("codigo_empresa").SetAsInteger(GetEmpresa().AsInteger());
    // The workstation name is looked up in upper case, so the rows are expected to hold it that
    // way.
    q.ParamByName("estacao").SetAsString(UpperCase(GetNomeEstacao()));
    q.Open();
    // Without settings for the workstation there is no reader.
    if (q.IsEmpty()) return;
    ComPortLeitor->SetSettings(Configuracao(ComPortLeitor->Settings(), q));
    ComDataPacketLeitor->SetStartString("");
    // A code counts as complete when CR LF arrives. The delimiters are set before Open so that the
    // first read is already split by them.
    ComDataPacketLeitor->SetStopString("\r\n");
    ComPortLeitor->Open();
  } catch (const std::exception&) {
    // The try block covers the query as well as the port, so a database error ends in this same
    // message.
    MessageDlg(kSemConexao, mtError, mbOK);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(TObject*) {
  // What is chosen lasts until the dialog is shown again; nothing is stored.
  try {
    if (ComPortLeitor->Connected()) ComPortLeitor->Close();
    // The dialog is shown with the port closed, and its outcome is not looked at: the port is
    // opened afterwards unless it is already connected.
    ComPortLeitor->ShowSetupDialog();
    if (!ComPortLeitor->Connected()) ComPortLeitor->Open();
  } catch (const std::exception&) {
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(TObject*,
                                                                   const std::string& Str) {
  // A code read while no modality row is current is dropped without a message.
  if (MainTable == nullptr || !MainTable->Active() || MainTable->IsEmpty()) return;
  // Trimming removes blanks and line-end characters around the code before it reaches the edit.
  const std::string codigo = Trim(Str);
  const int banco = MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").AsInteger();
  const DestinoLeitura* destino = Destino(banco, leiaute_pagfor);
  // This is reached for a bank absent from kDestinos as well as for a modality whose bank was not
  // filled in.
  if (destino == nullptr) {
    MessageDlg(kSemBanco, mtError, mbOK);
    return;
  }
  const bool contas = MainTable->FieldByName("MODALIDADE_PAGAMENTO").AsString() == "11";
  // The result of Find is used untested, so every name in kDestinos must belong to an edit of the
  // form.
  Find<TCustomEdit>(contas ? destino->contas : destino->outros)->SetText(codigo);
}

}  // namespace zumar
