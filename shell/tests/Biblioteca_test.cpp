// The libraries as the host sees them: loaded with dlopen, handed a fixture
// ERP database, driven through their exports, and watched through the
// console each keeps for the reference host.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "erp/Fixture.h"
#include "erp/Session.h"
#include "host/LocalSymbol.h"
#include "host/PluginLibrary.h"
#include "host/certificate/PrintCommand.h"
#include "zumar/exports.h"

namespace zumar {
namespace {

using ConsoleFn = void (*)(int, const char*, void (*)(const char*, void*), void*);

std::filesystem::path Plugin(const std::string& name) {
  return std::filesystem::path(ZUMAR_BIN_DIR) / ("lib" + name + ".so");
}

// A library loaded for one test, its console writing into `linhas`.
class Biblioteca {
 public:
  explicit Biblioteca(const std::string& nome) : nome_(nome), lib_(Plugin(nome)) {
    console_ =
        reinterpret_cast<ConsoleFn>(host::FindLocalSymbol(lib_.path(), "zumar_host_console"));
    if (console_ == nullptr) throw std::runtime_error("sem console");
    console_(1, nullptr, Guarda, &linhas);
  }
  ~Biblioteca() { console_(0, nullptr, nullptr, nullptr); }

  void DBSync(sqlite3* db) {
    ZumarConnection conexao{ZumarSQLite, db};
    lib_.Resolve<DBSyncFn>("DBSync")(0, &conexao, 0);
  }
  void LibExit() { lib_.Resolve<LibExitFn>("LibExit")(); }
  void Abre(bool modal) {
    if (nome_ == "finpatch") {
      lib_.Resolve<Ex_F_ContratoCambioFn>("Ex_F_ContratoCambio")(0, modal ? 1 : 0);
    } else {
      lib_.Resolve<Ex_F_OrdemPagamentoFn>("Ex_F_OrdemPagamento")(nullptr, modal ? 1 : 0);
    }
  }
  void Erro(const std::string& texto) { console_(4, texto.c_str(), Guarda, &linhas); }
  // Draws the library's windows offscreen, a picture of each in `pasta`.
  void Janelas(const std::string& pasta) { console_(6, pasta.c_str(), Guarda, &linhas); }
  // The lines the console writes about the library's state, then forgotten.
  std::vector<std::string> Estado() {
    linhas.clear();
    console_(3, nullptr, Guarda, &linhas);
    auto estado = linhas;
    linhas.clear();
    return estado;
  }
  std::vector<std::string> JanelasAbertas() {
    linhas.clear();
    console_(2, nullptr, Guarda, &linhas);
    return linhas;
  }
  const host::PluginLibrary& lib() const { return lib_; }

  std::vector<std::string> linhas;

 private:
  static void Guarda(const char* linha, void* contexto) {
    static_cast<std::vector<std::string>*>(contexto)->push_back(linha);
  }
  std::string nome_;
  host::PluginLibrary lib_;
  ConsoleFn console_ = nullptr;
};

bool Contem(const std::vector<std::string>& linhas, const std::string& linha) {
  return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

std::vector<std::string> Parametros(const std::vector<std::string>& estado) {
  std::vector<std::string> parametros;
  for (const auto& linha : estado) {
    if (linha.starts_with("parâmetro: ")) parametros.push_back(linha.substr(12));
  }
  return parametros;
}

struct Linha {
  const char* nome;
  const char* valor;
  int ordem;
};

void GravaSessao(erp::Fixture& f, const std::vector<Linha>& linhas) {
  for (const auto& l : linhas) {
    f.Insert("ZUMAR.ZUMAR_SESSION", {{"NAME", l.nome}, {"C_VALUE", l.valor}, {"N_VALUE", l.ordem}});
  }
}

struct CasoSessao {
  const char* name;
  std::vector<Linha> linhas;
  std::vector<std::string> parametros;
  std::string idioma;
  double restantes;
};

TEST(DBSync, TakesOverTheHandOverRows) {
  const CasoSessao casos[] = {
      {"language and company",
       {{"*BDE*LANGUAGE", "3", 1}, {"*BDE*DEFAULT COMPANY", "10", 2}},
       {"LANGUAGE=3", "DEFAULT COMPANY=10"},
       "idioma: 3",
       0},
      {"the lower N_VALUE wins",
       {{"*BDE*LANGUAGE", "2", 2}, {"*BDE*LANGUAGE", "3", 1}},
       {"LANGUAGE=3", "LANGUAGE=2"},
       "idioma: 3",
       0},
      {"every prefix is removed", {{"*BDE*A*BDE*B", "x", 1}}, {"AB=x"}, "idioma: 1", 0},
      {"rows without the prefix stay",
       {{"LANGUAGE", "3", 1}, {"X*BDE*Y", "1", 2}, {"*bde*LANGUAGE", "2", 3}},
       {},
       "idioma: 1",
       3},
      {"no language", {{"*BDE*USER NAME", "ZUMAR", 1}}, {"USER NAME=ZUMAR"}, "idioma: 1", 0},
      {"language not a number", {{"*BDE*LANGUAGE", "abc", 1}}, {"LANGUAGE=abc"}, "idioma: 1", 0},
      {"language not whole", {{"*BDE*LANGUAGE", "2.5", 1}}, {"LANGUAGE=2.5"}, "idioma: 1", 0},
      {"no rows at all", {}, {}, "idioma: 1", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    erp::Fixture f;
    GravaSessao(f, c.linhas);
    Biblioteca lib("finpatch");
    lib.DBSync(f.db());
    const auto estado = lib.Estado();
    EXPECT_EQ(Parametros(estado), c.parametros);
    EXPECT_TRUE(Contem(estado, c.idioma));
    EXPECT_TRUE(Contem(estado, "Data_Base conectado: sim"));
    EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR__ZUMAR_SESSION"), c.restantes);
    lib.LibExit();
  }
}

TEST(DBSync, InstallsTheErrorWindowAsTheHandler) {
  erp::Fixture f;
  Biblioteca lib("finpatch");
  EXPECT_TRUE(Contem(lib.Estado(), "tratador de erros: não"));
  lib.DBSync(f.db());
  EXPECT_TRUE(Contem(lib.Estado(), "tratador de erros: sim"));
  lib.LibExit();
}

TEST(DBSync, CalledAgainFindsNoRowsAndFallsBackToPortuguese) {
  erp::Fixture f;
  GravaSessao(f, {{"*BDE*LANGUAGE", "3", 1}});
  Biblioteca lib("certpatch");
  lib.DBSync(f.db());
  EXPECT_TRUE(Contem(lib.Estado(), "idioma: 3"));
  lib.DBSync(f.db());
  const auto estado = lib.Estado();
  EXPECT_EQ(Parametros(estado), std::vector<std::string>{});
  EXPECT_TRUE(Contem(estado, "idioma: 1"));
  lib.LibExit();
}

TEST(Start, LoadsWithoutTheTranslationFile) {
  ASSERT_FALSE(
      std::filesystem::exists(std::filesystem::path(ZUMAR_BIN_DIR) / "traducaodevexpress.ini"));
  Biblioteca lib("finpatch");
  const auto estado = lib.Estado();
  EXPECT_TRUE(Contem(estado, "módulo de dados: sim"));
  EXPECT_TRUE(Contem(estado, "tradução da grade: não"));
  lib.LibExit();
}

struct CasoRelogio {
  const char* name;
  double diferenca;  // server clock minus local clock, in days
  bool modal;
  bool mostra;
};

TEST(MostraTela, RefusesAModalShowingWhenTheClocksDifferTooMuch) {
  const CasoRelogio casos[] = {
      {"server 0.125 day ahead", 0.125, true, true},
      {"server 0.125 day behind", -0.125, true, true},
      {"server 0.126 day ahead", 0.126, true, false},
      {"server 0.126 day behind", -0.126, true, false},
      {"same clock", 0.0, true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.name);
    erp::Fixture f;
    f.ClockOffset(c.diferenca);
    Biblioteca lib("finpatch");
    lib.DBSync(f.db());
    lib.Abre(c.modal);
    const bool mostrou = Contem(lib.linhas, "janela TF_ContratoCambio \"Contratos de Câmbio\"");
    const bool avisou =
        Contem(lib.linhas, "  Data/hora do servidor é muito diferente do computador local.");
    EXPECT_EQ(mostrou, c.mostra);
    EXPECT_EQ(avisou, !c.mostra);
    // Shown or refused, the modal form is gone afterwards.
    EXPECT_EQ(lib.JanelasAbertas(), std::vector<std::string>{});
    lib.LibExit();
  }
}

TEST(MostraTela, ANonModalShowingNeverWarns) {
  for (double diferenca : {1.0, -1.0, 0.126}) {
    SCOPED_TRACE(diferenca);
    erp::Fixture f;
    f.ClockOffset(diferenca);
    Biblioteca lib("certpatch");
    lib.DBSync(f.db());
    lib.Abre(false);
    EXPECT_EQ(lib.linhas, std::vector<std::string>{});
    const auto abertas = lib.JanelasAbertas();
    ASSERT_FALSE(abertas.empty());
    EXPECT_EQ(abertas.front(), "janela TF_OrdemPagamento \"Ordem de Pagamento\"");
    lib.LibExit();
  }
}

TEST(MostraTela, EachNonModalCallOpensAnotherList) {
  erp::Fixture f;
  Biblioteca lib("certpatch");
  lib.DBSync(f.db());
  lib.Abre(false);
  lib.Abre(false);
  const auto abertas = lib.JanelasAbertas();
  EXPECT_EQ(
      std::count(abertas.begin(), abertas.end(), "janela TF_OrdemPagamento \"Ordem de Pagamento\""),
      2);
  lib.LibExit();
}

TEST(Ex_F_OrdemPagamento, AModelessCallReturnsWithTheListOpenAndASecondOpensAnother) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  Biblioteca lib("certpatch");
  lib.DBSync(f.db());
  lib.Abre(false);
  EXPECT_EQ(lib.linhas, std::vector<std::string>{});
  lib.Abre(false);
  const auto abertas = lib.JanelasAbertas();
  const auto linhasDe1001 = std::count_if(abertas.begin(), abertas.end(), [](const std::string& l) {
    return l.find(" | 1001 | 41 | ") != std::string::npos;
  });
  EXPECT_EQ(linhasDe1001, 2);
  lib.LibExit();
}

TEST(Ex_F_ContratoCambio, AModelessCallReturnsWithTheListOpenAndASecondOpensAnother) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  Biblioteca lib("finpatch");
  lib.DBSync(f.db());
  lib.Abre(false);
  EXPECT_EQ(lib.linhas, std::vector<std::string>{});
  lib.Abre(false);
  const auto abertas = lib.JanelasAbertas();
  EXPECT_EQ(std::count(abertas.begin(), abertas.end(),
                       "janela TF_ContratoCambio \"Contratos de Câmbio\""),
            2);
  lib.LibExit();
}

// The pictures a library wrote in `pasta`, by name.
std::vector<std::string> Figuras(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  if (!std::filesystem::exists(pasta)) return nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta))
    nomes.push_back(entrada.path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

TEST(Janelas, BothLibrariesDrawTheirWindowsInOneProcess) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  const auto pasta =
      std::filesystem::temp_directory_path() / ("zumar_janelas_" + std::to_string(::getpid()));
  std::filesystem::remove_all(pasta);
  Biblioteca fin("finpatch");
  Biblioteca cert("certpatch");
  fin.DBSync(f.db());
  cert.DBSync(f.db());
  fin.Janelas((pasta / "fin").string());
  cert.Janelas((pasta / "cert").string());
  EXPECT_EQ(fin.linhas, std::vector<std::string>{});
  EXPECT_EQ(cert.linhas, std::vector<std::string>{});
  fin.Abre(false);
  fin.JanelasAbertas();
  cert.Abre(false);
  cert.JanelasAbertas();
  fin.Abre(false);  // still drawing after the other library started
  fin.JanelasAbertas();
  const auto deFin = Figuras(pasta / "fin");
  const auto deCert = Figuras(pasta / "cert");
  ASSERT_EQ(deFin.size(), 2u);
  EXPECT_NE(deFin[1].find("002-"), std::string::npos);
  EXPECT_NE(deFin[0].find("ContratoCambio"), std::string::npos);
  ASSERT_EQ(deCert.size(), 1u);
  EXPECT_NE(deCert[0].find("OrdemPagamento"), std::string::npos);
  fin.LibExit();
  cert.LibExit();
  std::filesystem::remove_all(pasta);
}

TEST(Translate, ShowsTheUserTextOfTheDatabase) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  Biblioteca lib("finpatch");
  lib.DBSync(f.db());
  lib.Erro("UNIQUE constraint failed: ZUMAR_FIN__BANCO.CODIGO_BANCO");
  ASSERT_FALSE(lib.linhas.empty());
  EXPECT_EQ(lib.linhas.front(), "janela TF_Erro \"Mensagem\"");
  EXPECT_TRUE(Contem(lib.linhas, "  TMemo Memo1 (somente leitura): Registro já cadastrado."));
  lib.LibExit();
}

TEST(Translate, AnErrorWithoutTranslationShowsItsOwnText) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  Biblioteca lib("finpatch");
  lib.DBSync(f.db());
  lib.Erro("falha sem tradução");
  EXPECT_TRUE(Contem(lib.linhas, "  TMemo Memo1 (somente leitura): falha sem tradução"));
  lib.LibExit();
}

TEST(Translate, AccountingErrorsListTheInconsistenciesAndClearThem) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  erp::Session(f.db()).inconsistencias_pendentes.push_back(
      {1, "2026-12-01 00:00:00", 77, "NF", "123", "Conta contábil não encontrada"});
  Biblioteca lib("certpatch");
  lib.DBSync(f.db());
  lib.Erro("ORA-20001: CTB_ONLINE falhou");
  ASSERT_FALSE(lib.linhas.empty());
  EXPECT_EQ(lib.linhas.front(),
            "janela TF_ProcessarContabilizacaoInconsistencia \"Inconsistências Contábeis\"");
  EXPECT_FALSE(Contem(lib.linhas, "janela TF_Erro \"Mensagem\""));
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO"), 0.0);
  EXPECT_TRUE(erp::Session(f.db()).inconsistencias_pendentes.empty());
  lib.LibExit();
}

TEST(Translate, AnAccountingErrorWithoutInconsistenciesShowsNothing) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  f.Insert("ZUMAR_FIS.INCONSISTENCIA_CONTABILIZACAO", {{"CODIGO_EMPRESA", 1}, {"CHAVE", 5}});
  Biblioteca lib("finpatch");
  lib.DBSync(f.db());
  f.Exec("DELETE FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO");
  lib.Erro("CTB_ONLINE");
  EXPECT_EQ(lib.linhas, std::vector<std::string>{});
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR_FIS__INCONSISTENCIA_CONTABILIZACAO"), 0.0);
  lib.LibExit();
}

TEST(LibExit, LeavesNothingBehind) {
  erp::Fixture f;
  Biblioteca lib("finpatch");
  lib.DBSync(f.db());
  lib.LibExit();
  const auto estado = lib.Estado();
  EXPECT_TRUE(Contem(estado, "janela de erro: não"));
  EXPECT_TRUE(Contem(estado, "tratador de erros: não"));
  EXPECT_TRUE(Contem(estado, "módulo de dados: não"));
  // An error after shut-down reaches no freed window.
  lib.Erro("depois do fim");
}

TEST(LibExit, TheHostsConnectionOutlivesTheLibrary) {
  erp::Fixture f;
  f.ClockOffset(0.5);
  {
    Biblioteca lib("finpatch");
    lib.DBSync(f.db());
    lib.Abre(true);
    lib.LibExit();
  }
  // Unloaded: the connection's functions and session are still the host's.
  EXPECT_TRUE(f.Text("SELECT ORA_SYSDATE()").has_value());
  EXPECT_EQ(f.Real("SELECT COUNT(*) FROM ZUMAR__ZUMAR_SESSION"), 0.0);
}

TEST(PrintExports, ReachTheHandedOverDatabase) {
  erp::Fixture f(erp::Fixture::Data::Demo);
  Biblioteca lib("certpatch");
  lib.DBSync(f.db());
  host::PedidoImpressao pedido;
  pedido.exportacao = "ex_impressao_certificado_sanitario_minduro";
  pedido.saida = std::filesystem::path(testing::TempDir()) / "minduro_depois_do_dbsync";
  host::RotinaHost rotina;
  rotina.certificado = lib.lib().Resolve<PrintCertificadoFn>(pedido.exportacao);
  std::vector<std::string> caixas;
  const auto resultado = host::ExecutaImpressao({ZumarSQLite, f.db()}, pedido, rotina,
                                                [&](const std::string& m) { caixas.push_back(m); });
  EXPECT_EQ(resultado.paginas, 1);
  EXPECT_EQ(caixas, std::vector<std::string>{});
  lib.LibExit();
}

}  // namespace
}  // namespace zumar
