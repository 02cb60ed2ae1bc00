#include "shell/common/U_DataModule_Library.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "framework/Forms/Idioma.h"
#include "framework/U_ZUMAR.h"
#include "platform/base/Exceptions.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TQuery.h"

namespace zumar {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

std::string& PastaDefinida() {
  static std::string pasta;
  return pasta;
}

// An integer parameter of the connection; `padrao` when empty or not a whole number.
double ParametroNumerico(const TDatabase& base, std::string_view nome, double padrao) {
  const std::string texto = base.ParamValue(nome);
  if (texto.empty()) return padrao;
  char* fim = nullptr;
  const double valor = std::strtod(texto.c_str(), &fim);
  if (fim == texto.c_str() || *fim != '\0') return padrao;
  return valor;
}

// The role password comes from the deployment. It is pasted into the
// statement (a role takes no bound value), so only letters and digits pass.
std::string SenhaPapel() {
  const char* valor = std::getenv(kVariavelSenhaPapel);
  const std::string senha = valor ? valor : "";
  if (senha.empty()) {
    throw Exception("A senha do papel da aplicação não está configurada (" +
                    std::string(kVariavelSenhaPapel) + ").");
  }
  for (unsigned char c : senha) {
    if (!std::isupper(c) && !std::isdigit(c)) {
      throw Exception("A senha do papel da aplicação configurada em " +
                      std::string(kVariavelSenhaPapel) +
                      " deve ter apenas letras maiúsculas e dígitos.");
    }
  }
  return senha;
}

}  // namespace

std::string PastaExecutavel() {
  if (!PastaDefinida().empty()) return PastaDefinida();
  std::error_code erro;
  const auto executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro) return std::filesystem::current_path().string();
  return executavel.parent_path().string();
}

void DefinePastaExecutavel(std::string pasta) {
  PastaDefinida() = std::move(pasta);
}

TDataModule_Library::TDataModule_Library(TComponent* AOwner)
    : TDataModule(AOwner), Database1(std::make_unique<TDatabase>(kDataBase)) {
  SetName("DataModule_Library");
  // The design-time parameters only serve development: DBSync replaces them.
  Database1->SetParams({"DEFAULT COMPANY=1"});
  Database1->AfterConnect = [this](TDatabase& Sender) { Database1AfterConnect(Sender); };
  siLangDispatcher_Main = Create<TsiLangDispatcher>(this);
  siLangDispatcher_Main->SetName("siLangDispatcher_Main");
  // The screens translate through the library's dispatcher from now on.
  DefineDispatcherPrincipal(siLangDispatcher_Main);
  OnCreate = [this](TObject* Sender) { DataModuleCreate(Sender); };
}

TDataModule_Library::~TDataModule_Library() {
  if (DispatcherPrincipal() == siLangDispatcher_Main) DefineDispatcherPrincipal(nullptr);
  Database1->Close();
}

void TDataModule_Library::DataModuleCreate(TObject*) {
  const auto arquivo = std::filesystem::path(PastaExecutavel()) / kArquivoTraducao;
  if (!cxLocalizer.LoadFromFile(arquivo.string())) return;
  cxLocalizer.SetLanguageIndex(1);
  cxLocalizer.SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(TDatabase& Sender) {
  const std::string senha = SenhaPapel();
  TQuery q(kDataBase);
  q.SQL.Add("SET ROLE ZUMAR_USER IDENTIFIED BY " + senha);
  try {
    q.ExecSQL();
  } catch (const EDatabaseError& erro) {
    // The statement carries the password: the error keeps the engine's code
    // and a text of its own, never the statement.
    throw EDatabaseError("Não foi possível ativar o papel da aplicação.", erro.ErrorCode);
  }
  q.SQL.Clear();
  q.SQL.Add("BEGIN ZUMAR.SET_NLS_PARAMETERS; END;");
  q.ExecSQL();
  q.SQL.Clear();
  q.SQL.Add("BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa").SetAsFloat(ParametroNumerico(Sender, "DEFAULT COMPANY", 1));
  q.ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  TQuery q(kDataBase);
  q.SQL.Add("BEGIN ZUMAR.PKG_ZUMAR.SET_EMPRESA(:empresa); END;");
  q.ParamByName("empresa").SetAsFloat(codigo_empresa);
  q.ExecSQL();
}

}  // namespace zumar
