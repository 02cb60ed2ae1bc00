#include "host/OpenCommand.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "erp/ErpDatabase.h"
#include "host/DiaDemo.h"
#include "host/FalhaServidor.h"
#include "host/HostConnection.h"
#include "host/LocalSymbol.h"
#include "host/PluginLibrary.h"
#include "host/ReaderTerminal.h"
#include "host/ServerConnection.h"
#include "host/SqlCommand.h"
#include "host/Uso.h"
#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"
#include "zumar/connection.h"
#include "zumar/console.h"
#include "zumar/exports.h"

namespace zumar::host {
namespace {

using ConsoleFn = ZumarConsoleFn;

void Escreve(const char* linha, void* contexto) {
  std::fprintf(static_cast<std::FILE*>(contexto), "%s\n", linha);
}

struct Pedido {
  std::string biblioteca;
  bool modal = true;
  int idioma = 1;
  std::optional<std::filesystem::path> banco;
  std::optional<std::string> servidor;  // a libpq connection string, never shown
  std::optional<std::string> usuario;
  std::optional<std::string> roteiro;
  std::optional<std::chrono::year_month_day> dia;
  bool janelas = false;
  std::optional<std::string> fotos;
  bool confere_janelas = false;
};

// The command line of `open`; a line the host cannot run is refused naming
// what was wrong (ErroDeUso).
Pedido LePedido(const std::vector<std::string>& argumentos) {
  Pedido pedido;
  BancoNomeado banco;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const auto& a = argumentos[i];
    const auto valor = [&]() -> const std::string& {
      if (i + 1 >= argumentos.size() || argumentos[i + 1].empty() ||
          argumentos[i + 1].starts_with("--"))
        throw ErroDeUso(FaltaValor(a));
      return argumentos[++i];
    };
    if (a == "--modal") {
      pedido.modal = true;
    } else if (a == "--modeless") {
      pedido.modal = false;
    } else if (a == "--language") {
      const auto& idioma = valor();
      if (idioma != "1" && idioma != "2" && idioma != "3")
        throw ErroDeUso("idioma inválido em --language: \"" + idioma +
                        "\" (use 1 português, 2 espanhol ou 3 inglês)");
      pedido.idioma = idioma[0] - '0';
    } else if (banco.Le(argumentos, i)) {
      pedido.banco = banco.arquivo;
      pedido.servidor = banco.servidor;
    } else if (a == "--user") {
      pedido.usuario = valor();
    } else if (a == "--script") {
      pedido.roteiro = valor();
    } else if (a == "--as-of") {
      const auto& dia = valor();
      pedido.dia = LeDiaDemo(dia);
      if (!pedido.dia)
        throw ErroDeUso("data inválida em --as-of: \"" + dia + "\" (use DD/MM/AAAA)");
    } else if (a == "--windows") {
      pedido.janelas = true;
    } else if (a == "--check-windows") {
      pedido.confere_janelas = true;
    } else if (a == "--screenshot") {
      pedido.fotos = valor();
    } else if (pedido.biblioteca.empty() && !a.starts_with("-")) {
      if (a != "finpatch" && a != "certpatch")
        throw ErroDeUso("biblioteca desconhecida: \"" + a + "\" (use finpatch ou certpatch)");
      pedido.biblioteca = a;
    } else {
      throw ErroDeUso(OpcaoDesconhecida(a));
    }
  }
  if (pedido.biblioteca.empty()) throw ErroDeUso("falta a biblioteca: finpatch ou certpatch");
  return pedido;
}

// The script's text: the file, or standard input for "-".
std::optional<std::string> LeRoteiro(const std::string& nome, std::istream& entrada) {
  std::ostringstream texto;
  if (nome == "-") {
    texto << entrada.rdbuf();
    return texto.str();
  }
  std::ifstream arquivo(nome, std::ios::binary);
  if (!arquivo) return std::nullopt;
  texto << arquivo.rdbuf();
  return texto.str();
}

// Oracle keeps user names in capitals.
std::string Maiusculas(std::string nome) {
  for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return nome;
}

bool UsuarioComEmpresa(HostConnection& conexao, const std::string& usuario) {
  return conexao
      .Valor("SELECT 1 FROM ZUMAR.USUARIO_EMPRESA WHERE USUARIO = :USUARIO", {{"USUARIO", usuario}})
      .has_value();
}

// What the host lends a script: its output streams, its connection and the
// bar-code reader.
struct Emprestimo {
  std::FILE* saida;
  std::FILE* erros;
  HostConnection* conexao;
  const ReaderTerminal* leitor;
};

// The workstation a scripted run is, so that its reader settings are the
// host's own; the previous name comes back when the run ends.
constexpr const char* kEstacaoRoteiro = "ROTEIRO";

class EstacaoDoRoteiro {
 public:
  EstacaoDoRoteiro() {
    if (const char* atual = std::getenv("ClientName")) anterior_ = atual;
    setenv("ClientName", kEstacaoRoteiro, 1);
  }
  ~EstacaoDoRoteiro() {
    if (anterior_)
      setenv("ClientName", anterior_->c_str(), 1);
    else
      unsetenv("ClientName");
  }
  EstacaoDoRoteiro(const EstacaoDoRoteiro&) = delete;
  EstacaoDoRoteiro& operator=(const EstacaoDoRoteiro&) = delete;

 private:
  std::optional<std::string> anterior_;
};

// Whether a line of the script scans: only then the host lends a reader.
bool UsaLeitor(const std::string& roteiro) {
  std::istringstream linhas(roteiro);
  std::string palavra;
  for (std::string linha; std::getline(linhas, linha);) {
    std::istringstream(linha) >> palavra;
    if (palavra == "scan") return true;
    palavra.clear();
  }
  return false;
}

int EnviaLeitor(const char* texto, ZumarLineFn linha, void* contexto_linha, void* contexto) {
  try {
    static_cast<Emprestimo*>(contexto)->leitor->Send(texto);
    return 0;
  } catch (const std::exception& erro) {
    linha(erro.what(), contexto_linha);
    return 1;
  }
}

void EscreveErro(const char* linha, void* contexto) {
  // What the run showed comes before why it stopped, even on one terminal.
  auto* emprestimo = static_cast<Emprestimo*>(contexto);
  std::fflush(emprestimo->saida);
  std::fprintf(emprestimo->erros, "%s\n", linha);
}

void EscreveSaida(const char* linha, void* contexto) {
  std::fprintf(static_cast<Emprestimo*>(contexto)->saida, "%s\n", linha);
}

int ExecutaSql(const char* comando, ZumarLineFn linha, void* contexto_linha, void* contexto) {
  try {
    RunStatement(*static_cast<Emprestimo*>(contexto)->conexao, comando,
                 [&](const std::string& texto) { linha(texto.c_str(), contexto_linha); });
    return 0;
  } catch (const std::exception& erro) {
    linha(erro.what(), contexto_linha);
    return 1;
  }
}

bool TemTela() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The windows go to the screen, or offscreen into pictures; a script, when
// there is one, still drives them.
void PedeJanelas(const Pedido& pedido, bool roteiro, ConsoleFn console, std::FILE* saida) {
  if (console == nullptr) return;
  if (pedido.fotos)
    console(6, pedido.fotos->c_str(), Escreve, saida);
  else if (pedido.janelas)
    console(roteiro ? 6 : 5, "", Escreve, saida);
  if (pedido.confere_janelas) console(7, "", Escreve, saida);
}

erp::ErpDatabase AbreBanco(const Pedido& pedido) {
  if (pedido.servidor) {
    ConfereConexao(*pedido.servidor);
    return erp::ErpDatabase::OpenOnServer(*pedido.servidor);
  }
  if (!pedido.banco) return erp::ErpDatabase::InMemory(true, pedido.dia);
  auto banco = erp::ErpDatabase::Open(*pedido.banco);
  banco.RefuseReadOnly();
  return banco;
}

// What the hand-over names as the server: the file, or the database's name
// on the server (never the connection string).
std::string NomeServidor(const Pedido& pedido, const erp::ErpDatabase& banco) {
  if (banco.OnServer()) return NomeDoBanco(static_cast<PGconn*>(banco.Descriptor().handle));
  return pedido.banco ? pedido.banco->string() : std::string(":memory:");
}

// The system's text of a technical message, as the error window asks it;
// empty when there is none or it cannot be read.
std::string TextoDoSistema(HostConnection& conexao, const std::string& tecnica) {
  try {
    return conexao
        .Valor("SELECT ZUMAR.PKG_ERRO.MENSAGEM_ERRO(:TECNICA) FROM DUAL", {{"TECNICA", tecnica}})
        .value_or("");
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void GravaParametrosSessao(HostConnection& conexao, const std::string& servidor, int idioma) {
  const auto usuario = conexao.Valor("SELECT USER FROM DUAL").value_or("");
  const auto empresa =
      conexao.Valor("SELECT NVL(ZUMAR.PKG_ZUMAR.GET_EMPRESA, 1) FROM DUAL").value_or("1");
  // The company handed over is the session's on every kind of database: a
  // file opened again or a server database has none set yet.
  conexao.Executa("BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:EMPRESA); END;",
                  {{"EMPRESA", Variant(std::strtod(empresa.c_str(), nullptr))}});
  const std::pair<std::string, std::string> parametros[] = {
      {"SERVER NAME", servidor},
      {"USER NAME", usuario},
      {"LANGUAGE", std::to_string(idioma)},
      {"DEFAULT COMPANY", empresa},
  };
  std::int64_t ordem = 0;
  for (const auto& [nome, valor] : parametros) {
    conexao.Executa(
        "INSERT INTO ZUMAR.ZUMAR_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NOME, :VALOR, :ORDEM)",
        {{"NOME", "*BDE*" + nome}, {"VALOR", valor}, {"ORDEM", ++ordem}});
  }
}

int ComandoAbre(const std::vector<std::string>& argumentos, std::FILE* saida, std::FILE* erros,
                std::istream& entrada) {
  std::optional<Pedido> pedido;
  try {
    pedido = LePedido(argumentos);
  } catch (const ErroDeUso& erro) {
    return RecusaUso(erros, "open", erro.what());
  }
  // Only init-db makes a database: a mistyped path must not leave the user
  // working, and saving, on demonstration rows.
  if (pedido->banco && !std::filesystem::exists(*pedido->banco)) {
    std::fprintf(erros, "zumar-host: %s\n", BancoNaoEncontrado(*pedido->banco).c_str());
    return 2;
  }
  if (pedido->janelas && !pedido->fotos && !TemTela()) {
    std::fprintf(erros,
                 "zumar-host: --windows precisa de uma tela (DISPLAY não está definido); "
                 "--screenshot DIR desenha as janelas sem tela\n");
    return 2;
  }
  std::optional<std::string> roteiro;
  if (pedido->roteiro) {
    roteiro = LeRoteiro(*pedido->roteiro, entrada);
    if (!roteiro) {
      std::fprintf(erros, "zumar-host: não foi possível ler o roteiro %s\n",
                   pedido->roteiro->c_str());
      return 2;
    }
  }
  // The connection outlives the library, and the library stays loaded until
  // the handlers below are done: an exception it throws carries its code.
  std::optional<erp::ErpDatabase> banco;
  std::optional<HostConnection> conexao;
  std::optional<PluginLibrary> biblioteca;
  ConsoleFn console = nullptr;
  ZumarScriptFn script = nullptr;
  LibExitFn libexit = nullptr;
  std::optional<ReaderTerminal> leitor;
  std::optional<EstacaoDoRoteiro> estacao;
  Emprestimo emprestimo{saida, erros, nullptr, nullptr};
  ZumarScriptHost host{EscreveSaida, EscreveErro, ExecutaSql, nullptr, &emprestimo};
  int codigo = 0;
  try {
    banco.emplace(AbreBanco(*pedido));
    if (banco->OnServer()) {
      auto* servidor = static_cast<PGconn*>(banco->Descriptor().handle);
      NomeiaSessao(servidor, pedido->biblioteca);
      ConfereSessaoMantida(servidor);
    }
    ZumarConnection descritor = banco->Descriptor();
    emprestimo.conexao = &conexao.emplace(descritor);
    std::optional<std::string> usuario;
    if (pedido->usuario) {
      usuario = Maiusculas(*pedido->usuario);
      if (!UsuarioComEmpresa(*conexao, *usuario)) {
        std::fprintf(erros, "zumar-host: o usuário %s não tem empresa permitida no banco\n",
                     usuario->c_str());
        return 2;
      }
    }
    // With --as-of the server's clock runs on that day too, so the lists'
    // default periods meet the rows dated for it.
    const int dias = pedido->dia ? DiasAte(*pedido->dia, std::time(nullptr)) : 0;
    if (usuario || pedido->dia) conexao->AjustaSessao(usuario.value_or("ZUMAR"), dias);
    if (roteiro && UsaLeitor(*roteiro)) {
      emprestimo.leitor = &leitor.emplace();
      estacao.emplace();
      NomeiaLeitor(*conexao, kEstacaoRoteiro, conexao->Valor("SELECT USER FROM DUAL").value_or(""),
                   leitor->PortName());
      host.scan = EnviaLeitor;
    }
    GravaParametrosSessao(*conexao, NomeServidor(*pedido, *banco), pedido->idioma);
    auto& lib = biblioteca.emplace(PluginBesideExecutable(pedido->biblioteca));
    libexit = lib.Resolve<LibExitFn>("LibExit");
    console = reinterpret_cast<ConsoleFn>(FindLocalSymbol(lib.path(), "zumar_host_console"));
    if (console == nullptr) {
      std::fprintf(erros, "zumar-host: %s sem console (biblioteca sem tabela de símbolos?)\n",
                   lib.path().filename().c_str());
    } else {
      console(1, nullptr, Escreve, saida);
      // The library's local clock runs on the same day as the server's.
      console(8, std::to_string(dias).c_str(), Escreve, saida);
    }
    if (roteiro) {
      script = reinterpret_cast<ZumarScriptFn>(FindLocalSymbol(lib.path(), "zumar_host_script"));
      if (script == nullptr)
        throw std::runtime_error(lib.path().filename().string() + " não executa roteiros");
      codigo = script(1, roteiro->c_str(), &host);
      if (codigo != 0) script = nullptr;
    }
    if (codigo == 0) PedeJanelas(*pedido, roteiro.has_value(), console, saida);
    if (codigo == 0) {
      std::fprintf(saida, "%s: DBSync\n", pedido->biblioteca.c_str());
      lib.Resolve<DBSyncFn>("DBSync")(0, &descritor, 0);
      const std::uint8_t modal = pedido->modal ? 1 : 0;
      if (pedido->biblioteca == "finpatch") {
        std::fprintf(saida, "finpatch: Ex_F_ContratoCambio (%s)\n", modal ? "modal" : "não modal");
        lib.Resolve<Ex_F_ContratoCambioFn>("Ex_F_ContratoCambio")(0, modal);
      } else {
        std::fprintf(saida, "certpatch: Ex_F_OrdemPagamento (%s)\n", modal ? "modal" : "não modal");
        lib.Resolve<Ex_F_OrdemPagamentoFn>("Ex_F_OrdemPagamento")(nullptr, modal);
      }
      if (script != nullptr)
        codigo = script(2, nullptr, &host);
      else if (console != nullptr && !modal)
        console(2, nullptr, Escreve, saida);
    }
  } catch (const EAbort&) {
    std::fprintf(erros, "zumar-host: operação cancelada\n");
    codigo = 1;
  } catch (const EDatabaseError& erro) {
    // A refusal the message table words (a file another station is writing
    // past the wait) reads as it does in the windows.
    const std::string texto = conexao ? TextoDoSistema(*conexao, erro.what()) : std::string();
    const std::string falha = DescreveFalha(erro.what());
    if (!texto.empty())
      std::fprintf(erros, "zumar-host: %s\n", texto.c_str());
    else if (falha != erro.what())
      std::fprintf(erros, "zumar-host: %s\n", falha.c_str());
    else
      std::fprintf(erros, "zumar-host: o banco de dados recusou um comando: %s\n", erro.what());
    codigo = 1;
  } catch (const std::exception& erro) {
    std::fprintf(erros, "zumar-host: %s\n", DescreveFalha(erro.what()).c_str());
    codigo = 1;
  }
  // The library is shut down whatever happened once it was loaded.
  if (libexit != nullptr) {
    try {
      std::fprintf(saida, "%s: LibExit\n", pedido->biblioteca.c_str());
      libexit();
    } catch (const std::exception& erro) {
      std::fprintf(erros, "zumar-host: %s\n", erro.what());
      codigo = 1;
    }
  }
  if (script != nullptr && script(0, nullptr, &host) != 0 && codigo == 0) codigo = 1;
  if (console != nullptr) console(0, nullptr, nullptr, nullptr);
  biblioteca.reset();
  // The reader lent to the run goes with it: its settings name a terminal
  // that no longer exists and would stay in a database file for good.
  if (leitor && conexao) {
    try {
      conexao->Executa("DELETE FROM ZUMAR_PCP.PARAMETRO_BALANCA WHERE ESTACAO = :ESTACAO",
                       {{"ESTACAO", kEstacaoRoteiro}});
    } catch (const std::exception& erro) {
      std::fprintf(erros, "zumar-host: %s\n", erro.what());
      codigo = 1;
    }
  }
  return codigo;
}

}  // namespace zumar::host
