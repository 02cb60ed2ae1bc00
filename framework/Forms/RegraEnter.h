#pragma once

#include "platform/ui/Types.h"

// Enter as the screens want it (the form sees the key first): in a data grid
// the key passes on and the grid's selected column moves one to the right,
// wrapping from the last to the first; in a memo it may make a new line;
// anywhere else it is swallowed and the focus moves to the next control in
// tab order. Every other key passes unchanged.

namespace zumar {

class TCustomForm;

struct RegraEnter {
  bool colunaNaGrade = true;  // a data grid moves its column instead of losing the focus
  bool linhaNoMemo = true;    // a memo keeps Enter for a new line
};

void AplicaRegraEnter(TCustomForm& form, TChar& Key, RegraEnter regra);

}  // namespace zumar
