#pragma once

#include <functional>

#include "platform/ui/Types.h"

// Event handler types. Handlers are plain callables held in public members
// (`B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };`), so a screen
// may replace, set aside and give back any handler at run time; an empty
// handler means "none".

namespace zumar {

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, TKey& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, TChar& Key)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

}  // namespace zumar
