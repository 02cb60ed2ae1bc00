#pragma once

#include <optional>
#include <string>

namespace zumar {

// How a refusal is shown: the box's icon, its caption (empty for the
// dialog's default), the text, and the control that gets the focus back
// (empty when the focus stays where it is). The modality routines return
// these instead of showing them, so they can be checked without a screen;
// the dialog shows the box and ends the action with a silent abort.
enum class Icone { Erro, Aviso, Informacao };

struct Mensagem {
  std::string texto;
  Icone icone = Icone::Erro;
  std::string titulo;
  std::string foco;

  bool operator==(const Mensagem&) const = default;
};

// The outcome of a check: nothing when it passes.
using Verificacao = std::optional<Mensagem>;

}  // namespace zumar
