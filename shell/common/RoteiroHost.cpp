// The script of the reference host (include/zumar/console.h): a review entry
// point each library keeps to itself, beside the console, that plays a
// user's script on the library's windows and message boxes.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptPlayer.h"
#include "platform/ui/ScriptTargets.h"
#include "platform/ui/UserScript.h"
#include "platform/ui/qt/LayoutCheck.h"
#include "platform/ui/qt/Renderer.h"
#include "shell/common/DescricaoTela.h"
#include "zumar/console.h"

namespace zumar {
namespace {

struct Roteiro {
  ZumarScriptHost host;
  std::unique_ptr<ScriptPlayer> player;
};

std::unique_ptr<Roteiro>& Atual() {
  static std::unique_ptr<Roteiro> roteiro;
  return roteiro;
}

void GuardaLinha(const char* linha, void* contexto) {
  static_cast<std::vector<std::string>*>(contexto)->push_back(linha);
}

// A host call that writes lines and answers 0 when it went well.
using ChamadaHost = int (*)(const char*, ZumarLineFn, void*, void*);
bool ChamaHost(ChamadaHost chamada, void* contexto, const std::string& texto,
               std::vector<std::string>& linhas) {
  return chamada(texto.c_str(), GuardaLinha, &linhas, contexto) == 0;
}

ScriptHooks Ganchos(const ZumarScriptHost& host) {
  ScriptHooks hooks;
  hooks.Write = [host](const std::string& linha) { host.out(linha.c_str(), host.context); };
  hooks.Fail = [host](const std::string& linha) { host.errors(linha.c_str(), host.context); };
  hooks.DescribeWindow = [](TCustomForm& form) {
    ui_qt::CheckWindowLayout(form);
    return DescreveJanela(form);
  };
  hooks.ShowWindow = [](TCustomForm& form) {
    ui_qt::PictureOfWindow(form);
    ui_qt::CheckWindowLayout(form);
    return DescreveJanelaDetalhada(form);
  };
  hooks.DescribeMessage = [](const MessageRequest& m) { return DescreveMensagem(m); };
  if (host.sql != nullptr)
    hooks.Sql = [host](const std::string& comando, std::vector<std::string>& linhas) {
      return ChamaHost(host.sql, host.context, comando, linhas);
    };
  if (host.scan != nullptr)
    hooks.Scan = [host](const std::string& texto) {
      std::vector<std::string> linhas;
      if (!ChamaHost(host.scan, host.context, texto, linhas))
        throw std::runtime_error(linhas.empty() ? "o leitor falhou" : linhas.front());
    };
  return hooks;
}

int Le(const char* texto, const ZumarScriptHost& host) {
  std::vector<ScriptAction> acoes;
  try {
    acoes = ParseScript(texto != nullptr ? texto : "");
  } catch (const EScriptSyntax& erro) {
    const std::string linha = std::string("roteiro, ") + erro.what();
    host.errors(linha.c_str(), host.context);
    return 2;
  }
  auto& atual = Atual();
  atual.reset();
  atual = std::make_unique<Roteiro>();
  atual->host = host;
  atual->player = std::make_unique<ScriptPlayer>(std::move(acoes), Ganchos(host));
  // A scripted run has no desktop: a file the screens open is told, not opened.
  SetDesktopOpener([host](const std::filesystem::path& arquivo) {
    const std::string linha = "abrir arquivo: " + arquivo.string();
    host.out(linha.c_str(), host.context);
  });
  return 0;
}

}  // namespace
}  // namespace zumar

extern "C" int zumar_host_script(int operacao, const char* texto, const ZumarScriptHost* host) {
  using namespace zumar;
  auto& atual = Atual();
  switch (operacao) {
    case 1:
      return host == nullptr ? 2 : Le(texto, *host);
    case 2: {
      if (!atual) return 0;
      auto& player = *atual->player;
      for (TCustomForm* form : script::OpenForms())
        if (!form->Modal()) {
          ui_qt::CheckWindowLayout(*form);
          player.Write(DescreveJanela(*form));
        }
      ui_qt::RefreshWindows();
      player.PlayRest();
      return player.Failed() ? 1 : 0;
    }
    case 0: {
      if (!atual) return 0;
      atual->player->Finish();
      const int codigo = atual->player->Failed() ? 1 : 0;
      atual.reset();
      SetDesktopOpener({});
      return codigo;
    }
    default:
      return 0;
  }
}
