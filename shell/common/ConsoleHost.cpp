// The console of the reference host: a review entry point each library keeps
// to itself (in its symbol table, not among its exports), which the host
// finds by name to run the library without a screen. It prints what each
// window and message box shows and closes it as a user would by its close
// box; it also tells the library's state after start-up, the hand-over and
// shut-down, and passes an error to the application's handler as if no
// screen had handled it.
//
//   operacao 1: install the console (every line goes to `saida`)
//   operacao 0: take it off
//   operacao 2: print the windows shown without a modal loop
//   operacao 3: print the library's state
//   operacao 4: hand `texto` as an unhandled error to the application
//   operacao 5: draw the windows on the screen, driven by a person
//   operacao 6: draw the windows while the console or a script drives them,
//               with pictures in the folder `texto` (none when empty)
//   operacao 7: check the layout of each window as it shows, without drawing
//               it; the problems go to `saida`, the count when taken off

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/Erro/U_Erro.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageResponder.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/qt/LayoutCheck.h"
#include "platform/ui/qt/Renderer.h"
#include "shell/common/Biblioteca.h"
#include "shell/common/DescricaoTela.h"
#include "shell/common/U_DataModule_Library.h"

namespace zumar {
namespace {

using Saida = void (*)(const char* linha, void* contexto);

class Console final : public IModalDriver, public IMessageResponder {
 public:
  Console(Saida saida, void* contexto) : saida_(saida), contexto_(contexto) {}

  void Escreve(const std::string& linha) const { saida_(linha.c_str(), contexto_); }
  void Escreve(const std::vector<std::string>& linhas) const {
    for (const auto& linha : linhas) Escreve(linha);
  }

  void Begin(TCustomForm& form) override {
    Escreve(DescreveJanela(form));
    ui_qt::CheckWindowLayout(form);
  }
  bool Drive(TCustomForm&) override { return false; }
  TModalResult Respond(const MessageRequest& request) override {
    Escreve(DescreveMensagem(request));
    return CloseAnswer(request);
  }
  bool Prompt(PromptRequest& request) override {
    Escreve("pergunta \"" + request.Caption + "\": " + request.Prompt);
    return false;
  }
  bool ChooseFile(FileDialogRequest& request) override {
    const bool salvar = request.Kind == FileDialogKind::Save;
    Escreve(std::string(salvar ? "salvar arquivo" : "abrir arquivo") + " \"" + request.Title +
            "\": " + request.Filter);
    return false;
  }

 private:
  Saida saida_;
  void* contexto_;
};

std::unique_ptr<Console>& Atual() {
  static std::unique_ptr<Console> console;
  return console;
}

const char* SimNao(bool valor) {
  return valor ? "sim" : "não";
}

void Estado(const Console& console) {
  console.Escreve(std::string("janela de erro: ") + SimNao(F_Erro != nullptr));
  console.Escreve(std::string("tratador de erros: ") + SimNao(bool(Application().OnException)));
  console.Escreve(std::string("módulo de dados: ") + SimNao(DataModule_Library != nullptr));
  if (DataModule_Library == nullptr) return;
  const auto& base = *DataModule_Library->Database1;
  console.Escreve(std::string("Data_Base conectado: ") + SimNao(base.Connected()));
  for (const auto& linha : base.Params()) console.Escreve("parâmetro: " + linha);
  console.Escreve("idioma: " +
                  std::to_string(DataModule_Library->siLangDispatcher_Main->ActiveLanguage()));
  console.Escreve(std::string("tradução da grade: ") +
                  SimNao(DataModule_Library->cxLocalizer.Active()));
}

}  // namespace
}  // namespace zumar

extern "C" void zumar_host_console(int operacao, const char* texto,
                                   void (*saida)(const char* linha, void* contexto),
                                   void* contexto) {
  using namespace zumar;
  auto& atual = Atual();
  switch (operacao) {
    case 0:
      ui_qt::DetachWindows();
      ui_qt::DetachLayoutCheck();
      Application().SetModalDriver(nullptr);
      Application().SetMessageResponder(nullptr);
      atual.reset();
      return;
    case 1:
      atual = std::make_unique<Console>(saida, contexto);
      Application().SetModalDriver(atual.get());
      Application().SetMessageResponder(atual.get());
      return;
    case 2:
      if (!atual) return;
      for (int i = 0; i < Application().ComponentCount(); ++i) {
        auto* form = As<TCustomForm>(Application().Components(i));
        if (form != nullptr && form->Visible()) {
          atual->Escreve(DescreveJanela(*form));
          ui_qt::CheckWindowLayout(*form);
        }
      }
      ui_qt::RunWhileShowing();
      return;
    case 3:
      if (atual) Estado(*atual);
      return;
    case 4:
      Application().HandleException(nullptr, Exception(texto ? texto : ""));
      return;
    case 5:
    case 6: {
      const std::string pasta = texto != nullptr ? texto : "";
      const auto modo = operacao == 5 ? ui_qt::DrawMode::Screen : ui_qt::DrawMode::Pictures;
      std::string erro;
      if (!ui_qt::AttachWindows(modo, pasta, erro) && saida != nullptr)
        saida(("janelas: " + erro + "; a execução segue sem janelas").c_str(), contexto);
      return;
    }
    case 7:
      if (saida != nullptr)
        ui_qt::AttachLayoutCheck(
            [saida, contexto](const std::string& linha) { saida(linha.c_str(), contexto); });
      return;
    case 8: {
      // The host runs the server's clock some whole days off (a run dated for
      // another day): the local clock the screens compare it with moves alike.
      const int dias = texto != nullptr ? std::atoi(texto) : 0;
      if (dias == 0)
        DefineRelogioLocal({});
      else
        DefineRelogioLocal([dias] { return SystemNow() + dias; });
      return;
    }
    default:
      return;
  }
}
