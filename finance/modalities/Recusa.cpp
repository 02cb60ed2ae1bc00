/*
 * Shows a modality message in a box and moves the focus to the control it names. Recusa adds Abort
 * to what Avisa does, so the person has seen the box and the focus has moved before the action is
 * cut short.
 */
#include "finance/modalities/Recusa.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace zumar {
namespace {

unsigned Flags(Icone icone) {
  switch (icone) {
    case Icone::Aviso:
      return MB_ICONWARNING;
    case Icone::Informacao:
      return MB_ICONINFORMATION;
    case Icone::Erro:
      break;
  }
  return MB_ICONERROR;
}

}  // namespace

TMsgDlgType TipoDialogo(Icone icone) {
  switch (icone) {
    case Icone::Aviso:
      return mtWarning;
    case Icone::Informacao:
      return mtInformation;
    case Icone::Erro:
      break;
  }
  return mtError;
}

void Avisa(TCustomForm& form, const Mensagem& mensagem) {
  if (mensagem.titulo.empty()) {
    MessageDlg(mensagem.texto, TipoDialogo(mensagem.icone), mbOK);
  } else {
    MessageBox(mensagem.texto, mensagem.titulo, MB_OK | Flags(mensagem.icone));
  }
  if (mensagem.foco.empty()) return;
  auto* controle = form.Find<TWinControl>(mensagem.foco);
  // A name that matches no control, or a control that cannot take the focus now, leaves the focus
  // where it was.
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

void Recusa(TCustomForm& form, const Mensagem& mensagem) {
  Avisa(form, mensagem);
  Abort();
}

}  // namespace zumar
