#include "finance/payables/Anexos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DesktopOpener.h"
#include "platform/ui/Dialogs.h"

namespace zumar::titulos {

namespace {

// Kinds of file the desktop would run rather than show.
constexpr std::string_view kProgramas[] = {
    "sh",  "bash",   "zsh",      "csh", "ksh",    "fish", "desktop", "exe",     "com", "bat",
    "cmd", "msi",    "ps1",      "vbs", "vbe",    "js",   "jse",     "wsf",     "wsh", "scr",
    "pif", "jar",    "py",       "pl",  "rb",     "php",  "run",     "bin",     "out", "appimage",
    "deb", "rpm",    "apk",      "cpl", "lnk",    "reg",  "hta",     "command", "app", "elf",
    "so",  "action", "workflow", "url", "webloc", "inf",  "gadget",  "msc",     "csh",
};

// The extension the desktop goes by: trailing blanks and dots are dropped
// first, as file managers and other systems drop them ("x.desktop ", "run.sh.").
std::string Extensao(std::string_view nome) {
  while (!nome.empty() && (nome.back() == ' ' || nome.back() == '.' || nome.back() == '\t'))
    nome.remove_suffix(1);
  const auto ponto = nome.rfind('.');
  if (ponto == std::string_view::npos || ponto + 1 >= nome.size()) return "";
  return LowerCase(nome.substr(ponto + 1));
}

void Grava(const std::filesystem::path& destino, const db::Blob& conteudo) {
  const std::filesystem::path pasta = destino.parent_path();
  std::string temporario = (pasta / ".anexo_XXXXXX").string();
  auto falha = [&](int erro) {
    return Exception("Não foi possível gravar o arquivo \"" + destino.string() +
                     "\": " + std::strerror(erro));
  };
  // A fresh file of our own (mode 0600) renamed over the name: a link
  // planted under that name is replaced, never followed.
  const int fd = mkstemp(temporario.data());
  if (fd < 0) throw falha(errno);
  std::size_t escrito = 0;
  while (escrito < conteudo.size()) {
    const ssize_t n = write(fd, conteudo.data() + escrito, conteudo.size() - escrito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int erro = errno;
      close(fd);
      unlink(temporario.c_str());
      throw falha(erro);
    }
    escrito += static_cast<std::size_t>(n);
  }
  if (fchmod(fd, S_IRUSR | S_IWUSR) != 0 || close(fd) != 0) {
    const int erro = errno;
    unlink(temporario.c_str());
    throw falha(erro);
  }
  if (std::rename(temporario.c_str(), destino.c_str()) != 0) {
    const int erro = errno;
    unlink(temporario.c_str());
    throw falha(erro);
  }
}

}  // namespace

std::string NomeCopiaAnexo(std::string_view nome, std::string_view chave) {
  const auto barra = nome.find_last_of("/\\");
  std::string_view ultimo = barra == std::string_view::npos ? nome : nome.substr(barra + 1);
  if (ultimo.size() >= 2 && ultimo[1] == ':' &&
      ((ultimo[0] >= 'A' && ultimo[0] <= 'Z') || (ultimo[0] >= 'a' && ultimo[0] <= 'z')))
    ultimo.remove_prefix(2);
  bool controle = false;
  for (unsigned char c : ultimo)
    if (c < 0x20 || c == 0x7F) controle = true;
  if (ultimo.empty() || ultimo == "." || ultimo == ".." || controle)
    return "anexo_" + std::string(chave);
  return std::string(ultimo);
}

// A launcher is a desktop entry whatever its name: a line holding the group
// header "[Desktop Entry]".
bool EntradaDeDesktop(std::string_view conteudo) {
  constexpr std::string_view kGrupo = "[Desktop Entry]";
  for (std::size_t pos = conteudo.find(kGrupo); pos != std::string_view::npos;
       pos = conteudo.find(kGrupo, pos + 1)) {
    // At the start of a line, or after a UTF-8 byte order mark.
    if (pos == 0 || conteudo[pos - 1] == '\n' || conteudo.substr(0, pos) == "\xEF\xBB\xBF")
      return true;
  }
  return false;
}

bool ArquivoDePrograma(std::string_view nome, std::string_view conteudo) {
  if (conteudo.starts_with("#!") ||
      conteudo.starts_with("\x7f"
                           "ELF") ||
      conteudo.starts_with("MZ") || EntradaDeDesktop(conteudo))
    return true;
  const std::string extensao = Extensao(nome);
  for (std::string_view p : kProgramas)
    if (extensao == p) return true;
  return false;
}

std::filesystem::path AbreAnexo(std::string_view sql, std::string_view parametro, double chave) {
  TQuery q("Data_Base");
  q.SQL.SetText(std::string(sql));
  q.ParamByName(std::string(parametro)).SetAsFloat(chave);
  q.Open();
  if (q.IsEmpty()) return {};
  const std::string textoChave = std::to_string(std::llround(chave));
  const std::string nome = NomeCopiaAnexo(q.FieldByName("NOME_ARQUIVO").AsString(), textoChave);
  const db::Blob conteudo = q.FieldByName("ARQUIVO").AsBytes();
  q.Close();
  const std::filesystem::path destino = std::filesystem::path(GetDiretorioTemp()) / nome;
  Grava(destino, conteudo);
  const std::string_view texto(reinterpret_cast<const char*>(conteudo.data()), conteudo.size());
  if (ArquivoDePrograma(nome, texto)) {
    MessageDlg("ATENÇÃO! O arquivo \"" + nome +
                   "\" é um programa e não será aberto. A cópia foi gravada em \"" +
                   destino.string() + "\".",
               mtWarning, mbOK);
    return destino;
  }
  OpenOnDesktop(destino);
  return destino;
}

}  // namespace zumar::titulos
