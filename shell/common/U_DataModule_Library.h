#pragma once
// TDataModule_Library: the library's data module. It owns the one database
// component through which every query of every screen runs (`Database1`,
// "Data_Base", bound to the host's connection by DBSync), the language
// dispatcher every screen's translator links to, and the grid library's
// localizer, loaded from "traducaodevexpress.ini" beside the host executable
// when that file exists.
//
// Ownership: one global instance, `DataModule_Library`, created by LibInit
// with the application object as owner and freed by LibExit.
// Thread use: the UI thread. Errors: Database1AfterConnect and SetEmpresa
// raise EDatabaseError (platform/db) for what the database refuses, and
// Exception (platform/base) when the role password setting is missing or
// malformed; a missing translation file is no error.

#include <memory>
#include <string>

#include "platform/db/TDatabase.h"
#include "platform/lang/GridLocalizer.h"
#include "platform/lang/TsiLang.h"
#include "platform/ui/Forms.h"

namespace zumar {

class TDataModule_Library : public TDataModule {
 public:
  explicit TDataModule_Library(TComponent* AOwner);
  ~TDataModule_Library() override;

  std::unique_ptr<TDatabase> Database1;
  TsiLangDispatcher* siLangDispatcher_Main;
  TGridLocalizer cxLocalizer;

  void DataModuleCreate(TObject* Sender);
  // Runs when Database1 opens a connection of its own from its parameters
  // (never when the host's handle is bound): enables the application role,
  // sets the session's formats and the current company.
  void Database1AfterConnect(TDatabase& Sender);
  void SetEmpresa(double codigo_empresa);
};

extern TDataModule_Library* DataModule_Library;

// The file of the grid library's texts, beside the host executable.
inline constexpr const char* kArquivoTraducao = "traducaodevexpress.ini";

// The folder of the running host executable. Tests point it elsewhere;
// an empty value restores the real one.
std::string PastaExecutavel();
void DefinePastaExecutavel(std::string pasta);

// The environment variable holding the application role's password, a
// deployment setting (never in the code, never logged or shown).
inline constexpr const char* kVariavelSenhaPapel = "ZUMAR_ROLE_PASSWORD";

}  // namespace zumar
