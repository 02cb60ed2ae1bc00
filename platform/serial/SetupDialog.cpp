#include "platform/serial/SetupDialog.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/Application.h"

namespace zumar {
namespace {

using serial::FlowControl;
using serial::Parity;
using serial::PortSettings;
using serial::StopBits;

template <typename Value>
struct Choice {
  std::string_view text;
  Value value;
};

constexpr std::array<Choice<int>, 6> kRates{{
    {"2400", 2400},
    {"4800", 4800},
    {"9600", 9600},
    {"14400", 14400},
    {"19200", 19200},
    {"38400", 38400},
}};
constexpr std::array<Choice<int>, 4> kDataBits{{{"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}}};
constexpr std::array<Choice<StopBits>, 3> kStopBits{{
    {"1", StopBits::One},
    {"1,5", StopBits::OneAndHalf},
    {"2", StopBits::Two},
}};
constexpr std::array<Choice<Parity>, 5> kParities{{
    {"Nenhum", Parity::None},
    {"Par", Parity::Even},
    {"Ímpar", Parity::Odd},
    {"Marca", Parity::Mark},
    {"Espaço", Parity::Space},
}};
constexpr std::array<Choice<FlowControl>, 3> kFlows{{
    {"Nenhum", FlowControl::None},
    {"Hardware", FlowControl::Hardware},
    {"Software", FlowControl::Software},
}};
constexpr int kComPorts = 8;

template <typename Value, std::size_t N>
void Fill(TComboBox* combo, const std::array<Choice<Value>, N>& choices) {
  for (const auto& choice : choices) combo->Items().Add(std::string(choice.text));
}

template <typename Value, std::size_t N>
void Select(TComboBox* combo, const std::array<Choice<Value>, N>& choices, Value value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (choices[i].value == value) combo->SetItemIndex(static_cast<int>(i));
  }
}

template <typename Value, std::size_t N>
Value Selected(const TComboBox* combo, const std::array<Choice<Value>, N>& choices, Value current) {
  const int index = combo->ItemIndex();
  if (index < 0 || index >= static_cast<int>(N)) return current;
  return choices[index].value;
}

}  // namespace

TSerialSetupDialog::TSerialSetupDialog(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Configuração da porta serial");
  SetBounds(0, 0, 300, 260);
  struct Row {
    const char* label;
    TComboBox** combo;
  };
  const std::array<Row, 6> rows{{
      {"Porta", &CB_Porta},
      {"Velocidade (bps)", &CB_Velocidade},
      {"Bits de dados", &CB_BitsDados},
      {"Bits de parada", &CB_BitsParada},
      {"Paridade", &CB_Paridade},
      {"Controle de fluxo", &CB_ControleFluxo},
  }};
  int top = 12;
  for (const auto& row : rows) {
    auto* label = Create<TLabel>(this);
    label->SetParent(this);
    label->SetCaption(row.label);
    label->SetBounds(12, top + 4, 120, 13);
    *row.combo = Create<TComboBox>(this);
    (*row.combo)->SetParent(this);
    (*row.combo)->SetStyle(csDropDownList);
    (*row.combo)->SetBounds(140, top, 145, 21);
    label->SetFocusControl(*row.combo);
    top += 30;
  }
  for (int n = 1; n <= kComPorts; ++n) CB_Porta->Items().Add("COM" + std::to_string(n));
  Fill(CB_Velocidade, kRates);
  Fill(CB_BitsDados, kDataBits);
  Fill(CB_BitsParada, kStopBits);
  Fill(CB_Paridade, kParities);
  Fill(CB_ControleFluxo, kFlows);

  B_OK = Create<TButton>(this);
  B_OK->SetParent(this);
  B_OK->SetCaption("OK");
  B_OK->SetDefault(true);
  B_OK->SetModalResult(mrOk);
  B_OK->SetBounds(124, top + 8, 75, 25);
  B_Cancelar = Create<TButton>(this);
  B_Cancelar->SetParent(this);
  B_Cancelar->SetCaption("Cancelar");
  B_Cancelar->SetCancel(true);
  B_Cancelar->SetModalResult(mrCancel);
  B_Cancelar->SetBounds(210, top + 8, 75, 25);
}

void TSerialSetupDialog::Load(const PortSettings& settings) {
  loaded_ = settings;
  if (CB_Porta->Items().IndexOf(settings.port) < 0) CB_Porta->Items().Add(settings.port);
  CB_Porta->SetItemIndex(CB_Porta->Items().IndexOf(settings.port));
  Select(CB_Velocidade, kRates, settings.baudRate);
  Select(CB_BitsDados, kDataBits, settings.dataBits);
  Select(CB_BitsParada, kStopBits, settings.stopBits);
  Select(CB_Paridade, kParities, settings.parity);
  Select(CB_ControleFluxo, kFlows, settings.flowControl);
}

PortSettings TSerialSetupDialog::Chosen() const {
  PortSettings settings = loaded_;
  if (CB_Porta->ItemIndex() >= 0) settings.port = CB_Porta->Items()[CB_Porta->ItemIndex()];
  settings.baudRate = Selected(CB_Velocidade, kRates, settings.baudRate);
  settings.dataBits = Selected(CB_BitsDados, kDataBits, settings.dataBits);
  settings.stopBits = Selected(CB_BitsParada, kStopBits, settings.stopBits);
  settings.parity = Selected(CB_Paridade, kParities, settings.parity);
  settings.flowControl = Selected(CB_ControleFluxo, kFlows, settings.flowControl);
  return settings;
}

namespace serial {

bool ShowSerialSetupDialog(PortSettings& settings) {
  auto dialog = CreateOwned<TSerialSetupDialog>();
  dialog->Load(settings);
  if (dialog->ShowModal() != mrOk) return false;
  settings = dialog->Chosen();
  return true;
}

}  // namespace serial
}  // namespace zumar
