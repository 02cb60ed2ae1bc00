/*
 * Starts and stops the pieces a library keeps for its whole life and opens its screens. LibInit
 * must have run before DBSync, which reaches the database and the language dispatcher through the
 * DataModule_Library global that LibInit sets. LibExit undoes that work and clears the globals.
 */
#include "shell/common/Biblioteca.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/Erro/U_Erro.h"
#include "framework/Preview/U_Preview.h"
#include "framework/U_ZUMAR.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/common/U_DataModule_Library.h"

namespace zumar {
namespace {

// The server's clock has whole seconds; so has the comparison, so that a
// difference of exactly 0.125 day is exactly that.
constexpr std::int64_t kToleranciaSegundos = 10800;  // 0.125 day

// A function-local static is built on first use, so load-time code elsewhere may already set it.
std::function<TDateTime()>& RelogioLocal() {
  static std::function<TDateTime()> relogio;
  return relogio;
}

// A whole second held as a fraction of a day can come out as 41.9999999; the small addition makes
// floor give 42, not 41.
std::int64_t Segundos(TDateTime momento) {
  return static_cast<std::int64_t>(std::floor(momento.value * 86400.0 + 1e-4));
}

// The global is cleared before the object goes, so code that runs during the freeing finds none.
template <class T>
void LiberaGlobal(T*& global) {
  T* objeto = global;
  global = nullptr;
  if (objeto != nullptr) Free(objeto);
}

}  // namespace

void DefineRelogioLocal(std::function<TDateTime()> relogio) {
  RelogioLocal() = std::move(relogio);
}

int IdiomaDoParametro(std::string_view valor) {
  // Blanks around the value and leading zeros do not make it another number.
  while (!valor.empty() && valor.front() == ' ') valor.remove_prefix(1);
  while (!valor.empty() && valor.back() == ' ') valor.remove_suffix(1);
  bool negativo = false;
  if (!valor.empty() && (valor.front() == '+' || valor.front() == '-')) {
    negativo = valor.front() == '-';
    valor.remove_prefix(1);
  }
  // A lone sign ends up empty here and gives 1 too.
  if (valor.empty()) return 1;
  for (char c : valor)
    if (c < '0' || c > '9') return 1;
  while (valor.size() > 1 && valor.front() == '0') valor.remove_prefix(1);
  // Nine digits fit an int, so stoi cannot overflow; "-0007" gives -7.
  if (valor.size() > 9) return 1;
  const int numero = std::stoi(std::string(valor));
  return negativo ? -numero : numero;
}

void LibInit(std::span<const JanelaGlobal> dialogos) {
  for (const auto& dialogo : dialogos) dialogo.cria(&Application());
  F_Erro = Create<TF_Erro>(&Application());
  DataModule_Library = Create<TDataModule_Library>(&Application());
  UsePreviewWindow();
}

void LibExit(std::span<const JanelaGlobal> dialogos) {
  Application().OnException = nullptr;
  for (const auto& dialogo : dialogos) {
    if (dialogo.libera != nullptr) dialogo.libera();
  }
  LiberaGlobal(F_Erro);
  LiberaGlobal(DataModule_Library);
}

void DBSync(const ZumarConnection* DatabaseHandle) {
  Application().CreateHandle();
  Application().OnException = [](TObject* Sender, const std::exception& E) {
    // The global is read at each error, not captured.
    if (F_Erro != nullptr) F_Erro->Translate(Sender, E);
  };
  TDatabase& base = *DataModule_Library->Database1;
  base.CloseDataSets();
  base.Close();
  base.SetConnection(DatabaseHandle);
  const std::string parametros = LeParametrosSessao();
  base.SetConnection(nullptr);
  base.SetParamsText(parametros);
  base.SetConnection(DatabaseHandle);
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(
      IdiomaDoParametro(base.ParamValue("LANGUAGE")));
}

void MostraTela(TCustomForm* Form, bool Modal) {
  const TDateTime servidor = GetDataServidor();
  const TDateTime local = RelogioLocal() ? RelogioLocal()() : SystemNow();
  if (!Modal) {
    Form->Show();
    return;
  }
  // From here the form is freed on each way out, the refusal and an exception included.
  Owned<TCustomForm> tela(Form);
  const std::int64_t diferenca = Segundos(servidor) - Segundos(local);
  // Either clock may be ahead: 10800 passes, 10801 and -10801 are refused.
  if (diferenca > kToleranciaSegundos || diferenca < -kToleranciaSegundos) {
    MessageDlg("Data/hora do servidor é muito diferente do computador local.", mtWarning, mbOK);
    return;
  }
  tela->ShowModal();
}

}  // namespace zumar
