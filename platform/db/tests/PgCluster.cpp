#include "platform/db/tests/PgCluster.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/db/Postgres.h"

namespace zumar::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kServerUser = "zumar-pg";

std::string& ReasonText() {
  static std::string reason;
  return reason;
}

// The folder of initdb and pg_ctl: ZUMAR_PG_BIN, or the newest Debian install.
std::string FindServerPrograms() {
  if (const char* bin = std::getenv("ZUMAR_PG_BIN"); bin && *bin) {
    const fs::path given(bin);
    return fs::exists(given / "initdb") && fs::exists(given / "pg_ctl") ? given.string() : "";
  }
  std::string best;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    const fs::path bin = entry.path() / "bin";
    if (fs::exists(bin / "initdb") && fs::exists(bin / "pg_ctl") &&
        (best.empty() || std::stoi(entry.path().filename().string()) >
                             std::stoi(fs::path(best).parent_path().filename().string())))
      best = bin.string();
  }
  return best;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Continuous integration must test the server: there (CI set, as .ci/run
// sets it) a test that cannot have its cluster fails with the reason instead
// of skipping, as it does on a developer's machine without the server.
void FailWhenRequired() {
  const char* ci = std::getenv("CI");
  if (ci != nullptr && *ci != '\0' && std::string(ci) != "false")
    ADD_FAILURE() << "CI: o servidor PostgreSQL dos testes é obrigatório: " << ReasonText();
}

}  // namespace

PgCluster* PgCluster::Get() {
  static std::unique_ptr<PgCluster> cluster = [] {
    std::unique_ptr<PgCluster> made(new PgCluster);
    if (!made->Start(ReasonText(), false)) made.reset();
    return made;
  }();
  if (cluster == nullptr) FailWhenRequired();
  return cluster.get();
}

PgCluster* PgCluster::Durable() {
  static std::unique_ptr<PgCluster> cluster = [] {
    std::unique_ptr<PgCluster> made(new PgCluster);
    if (!made->Start(ReasonText(), true)) made.reset();
    return made;
  }();
  if (cluster == nullptr) FailWhenRequired();
  return cluster.get();
}

int PgCluster::ServerPid() const {
  std::ifstream lock(folder_ + "/data/postmaster.pid");
  int pid = 0;
  lock >> pid;
  return pid;
}

// The postmaster's own line of /proc: its children's times (fields 16 and
// 17, after the name in parentheses) are those of the processes it has
// waited for.
double PgCluster::EndedProcessesCpuSeconds() const {
  const int pid = ServerPid();
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto name_end = line.rfind(')');
  if (pid == 0 || name_end == std::string::npos) return 0;
  std::istringstream fields(line.substr(name_end + 2));
  std::vector<std::string> field{"", "", ""};  // numbering from 1, as proc(5) does
  for (std::string value; fields >> value;) field.push_back(value);
  if (field.size() < 18) return 0;
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (std::stod(field[16]) + std::stod(field[17])) / ticks;
}

std::size_t PgCluster::ServerProcesses() const {
  const std::string pid = std::to_string(ServerPid());
  std::ifstream children("/proc/" + pid + "/task/" + pid + "/children");
  std::size_t count = 0;
  for (std::string child; children >> child;) ++count;
  return count;
}

const std::string& PgCluster::Reason() {
  return ReasonText();
}

int PgCluster::Run(const std::string& command) const {
  const std::string line =
      as_user_.empty() ? command : "runuser -u " + as_user_ + " -- sh -c " + Quoted(command);
  return std::system((line + " >>" + Quoted(folder_ + "/setup.log") + " 2>&1").c_str());
}

// initdb takes seconds; every test program copies one cluster it made once
// (per server version and user), kept in the temporary folder. One found
// there serves only when the user it runs as owns it alone.
std::string PgCluster::Template(std::string& reason) {
  const uid_t owner = as_user_.empty() ? geteuid() : getpwnam(as_user_.c_str())->pw_uid;
  const std::string path = (fs::temp_directory_path() /
                            ("zumar-pg-template-" + std::to_string(std::hash<std::string>{}(bin_)) +
                             "-" + std::to_string(owner)))
                               .string();
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode) && status.st_uid == owner && (status.st_mode & 077) == 0)
      return path;
    reason = path + " não pertence só ao usuário do servidor: testes do servidor pulados";
    return {};
  }
  const std::string fresh = folder_ + "/template";
  if (Run(Quoted(bin_ + "/initdb") + " -D " + Quoted(fresh) +
          " -A trust -U zumar -E UTF8 --locale=C.UTF-8 --no-sync") != 0) {
    reason = "initdb falhou (veja " + folder_ + "/setup.log): testes do servidor pulados";
    return {};
  }
  // Another program may have made it meanwhile; either one serves.
  if (rename(fresh.c_str(), path.c_str()) != 0) {
    std::error_code error;
    fs::remove_all(fresh, error);
  }
  return path;
}

bool PgCluster::Start(std::string& reason, bool durable) {
  bin_ = FindServerPrograms();
  if (bin_.empty()) {
    reason = "PostgreSQL não instalado (initdb e pg_ctl ausentes): testes do servidor pulados";
    return false;
  }
  if (geteuid() == 0) {
    if (getpwnam(kServerUser) == nullptr) {
      reason = std::string("usuário ") + kServerUser +
               " ausente (scripts/setup o cria): testes do servidor pulados";
      return false;
    }
    as_user_ = kServerUser;
  }
  std::string pattern = (fs::temp_directory_path() / "zumar-pg-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    reason = "pasta temporária indisponível: testes do servidor pulados";
    return false;
  }
  folder_ = pattern;
  if (!as_user_.empty()) {
    const passwd* user = getpwnam(as_user_.c_str());
    if (chown(folder_.c_str(), user->pw_uid, user->pw_gid) != 0) {
      reason = "pasta temporária sem dono possível: testes do servidor pulados";
      return false;
    }
  }
  const std::string data = folder_ + "/data";
  const std::string made = Template(reason);
  if (made.empty()) return false;
  if (Run("cp -a " + Quoted(made) + " " + Quoted(data)) != 0) {
    reason = "cópia do cluster falhou (veja " + folder_ + "/setup.log): testes do servidor pulados";
    return false;
  }
  // No network address: only the socket in the private folder.
  const std::string options =
      "-c listen_addresses='' -c unix_socket_directories=" + folder_ +
      (durable ? " -c fsync=on -c synchronous_commit=on -c full_page_writes=on -c "
                 "shared_buffers=64MB -c max_connections=40"
               : " -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c "
                 "shared_buffers=16MB -c max_connections=20");
  options_ = options;
  if (!StartServer()) {
    reason = "o servidor não subiu (veja " + folder_ + "/server.log): testes do servidor pulados";
    return false;
  }
  running_ = true;
  StartWatchdog();
  return true;
}

bool PgCluster::StartServer() {
  return Run(Quoted(bin_ + "/pg_ctl") + " -D " + Quoted(folder_ + "/data") + " -l " +
             Quoted(folder_ + "/server.log") + " -w -o " + Quoted(options_) + " start") == 0;
}

bool PgCluster::StopServer() {
  return Run(Quoted(bin_ + "/pg_ctl") + " -D " + Quoted(folder_ + "/data") + " -m fast -w stop") ==
         0;
}

// A program killed mid-run (a timed-out ctest, an interrupted run) never
// reaches the destructor: a watchdog of its own session, detached from the
// program's output, stops the cluster and removes its folder once the
// program is gone.
void PgCluster::StartWatchdog() const {
  const std::string stop =
      Quoted(bin_ + "/pg_ctl") + " -D " + Quoted(folder_ + "/data") + " -m immediate -w stop";
  const std::string as_server = as_user_.empty() ? stop : "runuser -u " + as_user_ + " -- " + stop;
  const std::string watch = "while kill -0 " + std::to_string(getpid()) +
                            " 2>/dev/null; do sleep 1; done; " + as_server +
                            " >/dev/null 2>&1; rm -rf " + Quoted(folder_);
  const std::string detached = "setsid sh -c " + Quoted(watch) + " </dev/null >/dev/null 2>&1 &";
  // Without it the destructor still stops the cluster of a program that ends normally.
  [[maybe_unused]] const int started = std::system(detached.c_str());
}

PgCluster::~PgCluster() {
  if (running_)
    Run(Quoted(bin_ + "/pg_ctl") + " -D " + Quoted(folder_ + "/data") + " -m immediate -w stop");
  if (!folder_.empty()) {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
}

std::string PgCluster::ConnectionString(const std::string& database) const {
  return "host=" + folder_ + " user=zumar dbname=" + database;
}

std::string PgCluster::DatabaseName(const std::string& connection_string) {
  const auto at = connection_string.rfind("dbname=");
  return at == std::string::npos ? std::string() : connection_string.substr(at + 7);
}

std::string PgCluster::NewDatabase(const std::string& from) {
  // New databases copy template1: the dialect's functions installed there
  // once serve them all.
  if (databases_ == 0) db::InstallPostgresDialect(*db::OpenPostgres(ConnectionString("template1")));
  const std::string name = "zumar_" + std::to_string(++databases_);
  PGconn* connection = PQconnectdb(ConnectionString("postgres").c_str());
  const std::string copied = from.empty() ? "" : " TEMPLATE " + DatabaseName(from);
  PGresult* result = PQexec(connection, ("CREATE DATABASE " + name + copied).c_str());
  const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string message = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!made) throw std::runtime_error("CREATE DATABASE: " + message);
  return ConnectionString(name);
}

}  // namespace zumar::testing
