// Eight workstations saving payables on one server at once, each a process of
// its own with its own connection, as hosts are. Each opens titles
// through the payable list's query (the table the detail edits), adds to
// their value and saves them as the detail saves (one transaction), and posts
// new titles the list numbers from the sequence. Whatever the interleaving:
// every save reported as done is in the final values (no lost update), no
// number is handed out twice, and every refused save carries the system's
// message for it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "erp/testing/ErpDb.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "framework/Forms/Detalhe.h"
#include "framework/U_ZUMAR.h"
#include "platform/db/EDatabaseError.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TField.h"
#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScriptedUser.h"

namespace zumar::testing {
namespace {

using erp::testing::EngineKind;
using erp::testing::ErpDb;

constexpr int kEstacoes = 8;
constexpr int kGravacoes = 12;  // saves of each workstation
// Open titles of company 1 both workstations change.
constexpr int kTitulos[] = {1, 2};

// The system's text for a technical message, as the error window asks it.
std::string MensagemDoSistema(const std::string& tecnica) {
  TQuery q(kDataBase);
  q.SQL.Add("select ZUMAR.pkg_erro.mensagem_erro(:1) mensagem from dual");
  q.ParamByName("1").SetAsString(tecnica);
  q.Open();
  return q.FieldByName("mensagem").AsString();
}

void AbreLista(TQuery& q, double chave) {
  q.Close();
  q.ParamByName("chave").SetAsFloat(chave);
  q.ParamByName("empresa").SetAsFloat(0);
  q.ParamByName("aberto").SetAsString("S");
  q.ParamByName("liquidado").SetAsString("S");
  q.ParamByName("vencido").SetAsString("S");
  q.Open();
}

// One save: a title's value up by one, or a new title. Returns the line
// reported to the parent.
std::string Grava(TQuery& q, int estacao, int vez) {
  if (vez % 3 == 2) {
    AbreLista(q, 0);
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(102);
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("TRANSPORTES RODOSUL LTDA");
    q.FieldByName("NUMERO_TITULO")
        .SetAsString("EST" + std::to_string(estacao) + "-" + std::to_string(vez));
    q.FieldByName("VALOR").SetAsFloat(50);
    q.FieldByName("DATA_VENCIMENTO").SetValue(Variant(EncodeDate(2026, 12, 30)));
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetValue(Variant(EncodeDate(2026, 12, 30)));
    const std::string numero = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
    detalhe::Grava(q, {}, {});
    return "NOVO " + numero;
  }
  const int titulo = kTitulos[(vez + estacao) % 2];
  AbreLista(q, titulo);
  q.Edit();
  q.FieldByName("VALOR").SetAsFloat(q.FieldByName("VALOR").AsFloat() + 1);
  // The user looks at the screen a moment before saving.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  detalhe::Grava(q, {}, {});
  return "SOMA " + std::to_string(titulo);
}

// A workstation's run in a process of its own; one line per save on `saida`.
void Estacao(const std::string& conexao, int estacao, FILE* saida) {
  erp::ErpDatabase erp = erp::ErpDatabase::OpenOnServer(conexao);
  erp.SetEmpresa(1);
  const ZumarConnection descritor = erp.Descriptor();
  TDatabase database(kDataBase);
  database.SetConnection(&descritor);
  ScriptedUser usuario;
  TF_Titulo_Pagar* lista = Create<TF_Titulo_Pagar>(&Application());
  F_Titulo_Pagar = lista;
  lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar->SQL.Text();
  lista->Q_Empresa->Open();
  TQuery& q = *lista->Q_TituloPagar;
  std::fprintf(saida, "PRONTA\n");
  std::fflush(saida);
  for (int vez = 0; vez < kGravacoes; ++vez) {
    std::string linha;
    try {
      linha = Grava(q, estacao, vez);
    } catch (const std::exception& e) {
      if (q.State() != dsBrowse) q.Cancel();
      q.CancelUpdates();
      linha = "FALHA " + MensagemDoSistema(e.what()) + "\t" + e.what();
      for (const auto& m : usuario.MessageTexts()) linha += " | " + m;
      usuario.ClearMessages();
    }
    std::fprintf(saida, "%s\n", linha.c_str());
    std::fflush(saida);
  }
}

struct Processo {
  pid_t pid;
  FILE* saida;
};

Processo Inicia(const std::string& conexao, int estacao) {
  int canal[2];
  if (pipe(canal) != 0) throw std::runtime_error("pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leaves without running the parent's destructors, which
    // would close the parent's connection.
    close(canal[0]);
    FILE* saida = fdopen(canal[1], "w");
    int codigo = 0;
    try {
      Estacao(conexao, estacao, saida);
    } catch (const std::exception& e) {
      std::fprintf(saida, "ERRO %s\n", e.what());
      codigo = 1;
    }
    std::fflush(saida);
    _exit(codigo);
  }
  close(canal[1]);
  return {pid, fdopen(canal[0], "r")};
}

std::string Linha(const Processo& p) {
  char buffer[4096];
  if (std::fgets(buffer, sizeof buffer, p.saida) == nullptr) return {};
  std::string linha(buffer);
  if (!linha.empty() && linha.back() == '\n') linha.pop_back();
  return linha;
}

std::vector<std::string> Linhas(Processo p) {
  std::vector<std::string> linhas;
  for (std::string linha = Linha(p); !linha.empty(); linha = Linha(p)) linhas.push_back(linha);
  std::fclose(p.saida);
  int status = 0;
  waitpid(p.pid, &status, 0);
  return linhas;
}

TEST(OitoEstacoes, SavingTheSamePayablesAtOnceLosesNothingAndTellsEveryRefusal) {
  std::string motivo;
  if (!ErpDb::Available(EngineKind::PostgreSQL, motivo)) GTEST_SKIP() << motivo;
  ErpDb db(EngineKind::PostgreSQL);
  std::map<int, double> antes;
  for (int titulo : kTitulos)
    antes[titulo] = std::stod(
        db.Value("SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :1",
                 {std::int64_t{titulo}}));
  const std::set<std::string> recusas = [&] {
    std::set<std::string> textos;
    for (const std::string& texto :
         db.Rows("SELECT MENSAGEM FROM ZUMAR.MENSAGEM_ERRO WHERE CHAVE LIKE 'SQLSTATE %'"))
      textos.insert(texto);
    return textos;
  }();

  // Each workstation connects once the one before is ready: opening is not
  // what is tried here.
  std::vector<Processo> estacoes;
  for (int estacao = 0; estacao < kEstacoes; ++estacao) {
    estacoes.push_back(Inicia(db.ConnectionString(), estacao));
    ASSERT_EQ(Linha(estacoes.back()), "PRONTA");
  }
  std::vector<std::string> linhas;
  for (const Processo& p : estacoes) {
    const std::vector<std::string> de_p = Linhas(p);
    ASSERT_EQ(de_p.size(), static_cast<std::size_t>(kGravacoes)) << de_p.back();
    linhas.insert(linhas.end(), de_p.begin(), de_p.end());
  }

  std::map<int, int> somas;
  std::vector<std::string> novos;
  for (const std::string& linha : linhas) {
    SCOPED_TRACE(linha);
    std::istringstream campos(linha);
    std::string tipo, resto;
    campos >> tipo;
    std::getline(campos >> std::ws, resto);
    if (tipo == "SOMA") {
      ++somas[std::stoi(resto)];
    } else if (tipo == "NOVO") {
      novos.push_back(resto);
    } else {
      ASSERT_EQ(tipo, "FALHA");
      EXPECT_EQ(recusas.count(resto.substr(0, resto.find('\t'))), 1u);
    }
  }
  for (int titulo : kTitulos) {
    SCOPED_TRACE(titulo);
    EXPECT_DOUBLE_EQ(std::stod(db.Value("SELECT VALOR FROM ZUMAR_FIN.TITULO_PAGAR "
                                        "WHERE SEQUENCIAL_TITULO_PAGAR = :1",
                                        {std::int64_t{titulo}})),
                     antes[titulo] + somas[titulo]);
  }
  EXPECT_EQ(std::set<std::string>(novos.begin(), novos.end()).size(), novos.size());
  EXPECT_EQ(db.Value("SELECT COUNT(*) FROM ZUMAR_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'EST%'"),
            std::to_string(novos.size()));
}

}  // namespace
}  // namespace zumar::testing
