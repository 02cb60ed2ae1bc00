#pragma once

#include "platform/ui/DBCtrls.h"

namespace zumar {

// A data-aware edit of a time of day, typed as hh:mm. Only the field's time
// is read and written; its day stays as it was. Leaving the edit with an
// hour or minute that does not exist is refused and keeps the focus there.
class TDBTimeEdit : public TDBDateEdit {
 public:
  explicit TDBTimeEdit(TComponent* AOwner);
  void DoExit() override;

 protected:
  void Change() override;

 private:
  void ShowField();
  bool showing_ = false;
};

}  // namespace zumar
