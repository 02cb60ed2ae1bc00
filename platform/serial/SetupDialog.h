#pragma once

#include "platform/serial/PortSettings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace zumar {

// The serial port's settings dialog: port, rate, data bits, stop bits,
// parity and flow control, each a drop-down list of what the port offers;
// OK (default button) takes the choices, Cancel (or closing) leaves them.
// A port name outside the list (a device path) is offered as it is.
// Created and shown on the UI thread; freed by its owner.
class TSerialSetupDialog : public TForm {
 public:
  explicit TSerialSetupDialog(TComponent* AOwner);

  // Puts the settings into the lists.
  void Load(const serial::PortSettings& settings);
  // The settings as chosen in the lists.
  serial::PortSettings Chosen() const;

  TComboBox* CB_Porta;
  TComboBox* CB_Velocidade;
  TComboBox* CB_BitsDados;
  TComboBox* CB_BitsParada;
  TComboBox* CB_Paridade;
  TComboBox* CB_ControleFluxo;
  TButton* B_OK;
  TButton* B_Cancelar;

 private:
  // What a list without a choice keeps.
  serial::PortSettings loaded_;
};

namespace serial {

// Shows the dialog modally over `settings`; when the user confirms with OK
// the choices are written back and it returns true. Suits
// SerialPort::SetSetupDialog.
bool ShowSerialSetupDialog(PortSettings& settings);

}  // namespace serial
}  // namespace zumar
