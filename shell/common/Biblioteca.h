#pragma once
// A library's life inside the host: the start-up that runs when the host
// loads it (LibInit), the hand-over of the host's database connection
// (DBSync), the show routine of its entry points (MostraTela) and the
// shut-down the host calls before unloading it (LibExit). Both libraries run
// the same code; each names its own global dialogs.
//
// Ownership: the global dialogs, the error window and the data module are
// owned by the library's application object; LibExit frees those it lists.
// Thread use: the host's UI thread, one call at a time.
// Errors: DBSync handles nothing itself: a failing step leaves as
// EDatabaseError (platform/db) and the steps after it do not run.
// MostraTela lets a failing clock query propagate before anything is shown.

#include <functional>
#include <span>

#include "platform/base/TDateTime.h"

struct ZumarConnection;

namespace zumar {

class TComponent;
class TCustomForm;

// A global dialog of the library: how LibInit creates it (owner the
// application object) and how LibExit frees it (the global set to none
// first); no `libera` leaves it to the application object at unload.
struct JanelaGlobal {
  void (*cria)(TComponent* dono) = nullptr;
  void (*libera)() = nullptr;
};

// Creates the dialogs in order, then the error window, then the data module,
// and makes the preview window the one reports show in.
void LibInit(std::span<const JanelaGlobal> dialogos);

// Frees the dialogs that have a `libera`, in order, then the error window and
// the data module. The application's exception handler is taken off first,
// so nothing is left pointing at a freed window.
void LibExit(std::span<const JanelaGlobal> dialogos);

// Binds the data module's database to the host's connection, takes over the
// connection parameters the host left in the hand-over table and sets the
// active language from "LANGUAGE" (1 when absent or not a whole number).
void DBSync(const ZumarConnection* DatabaseHandle);

// Shows a form the entry point created (owner the application object).
// Modeless: shows it and returns. Modal: refuses with a warning when the
// server's clock and the local clock differ by more than 0.125 day (exactly
// 0.125 passes), else shows it modally; the form is freed afterwards.
void MostraTela(TCustomForm* Form, bool Modal);

// The local clock MostraTela compares with the server's; tests replace it
// (an empty function restores the system clock).
void DefineRelogioLocal(std::function<TDateTime()> relogio);

// The active language as "LANGUAGE" gives it: a whole number, else 1.
int IdiomaDoParametro(std::string_view valor);

}  // namespace zumar
