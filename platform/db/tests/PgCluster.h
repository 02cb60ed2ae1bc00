#pragma once
// A private PostgreSQL cluster for the tests: made with initdb in a temporary
// folder, listening only on a Unix socket there, started once per test
// program and stopped, with its folder removed, when the program ends. The
// server refuses to run as root, so a root test run starts it as the
// unprivileged user scripts/setup creates (zumar-pg).
//
// Where the server's programs or that user are missing, Get() answers
// nothing and Reason() says why, for the tests to skip with that message;
// with the environment variable CI set, it also fails the running test with
// that reason, so that continuous integration never passes untested. A
// watchdog stops the cluster when the program ends however it ends.
//
// The tests' cluster does not wait for its writes to reach the disk; the
// benchmarks of workstations saving at once take Durable(), a second
// cluster that commits as a production server does.

#include <cstddef>
#include <string>

namespace zumar::testing {

class PgCluster {
 public:
  // The running cluster, started on first use; nullptr when it cannot run.
  static PgCluster* Get();
  static const std::string& Reason();
  // A cluster of its own whose commits wait for the disk (fsync, synchronous
  // commit and full-page writes on), with room for 16 workstations and more.
  static PgCluster* Durable();

  // The CPU time, in seconds, the kernel accounted to the server's processes
  // that have ended (its closed sessions among them).
  double EndedProcessesCpuSeconds() const;
  // How many processes the server runs now (its sessions, its workers).
  std::size_t ServerProcesses() const;

  // Stops the server, ending every session as a restart does, and starts
  // it again on the same data; false when pg_ctl failed.
  bool StopServer();
  bool StartServer();

  // A libpq connection string for a fresh, empty database of its own, or for
  // a copy of the database `from` names (no one may be connected to it).
  std::string NewDatabase(const std::string& from = {});
  // The database a connection string of this cluster names.
  static std::string DatabaseName(const std::string& connection_string);
  // The connection string of an existing database.
  std::string ConnectionString(const std::string& database) const;

  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

 private:
  PgCluster() = default;
  bool Start(std::string& reason, bool durable);
  void StartWatchdog() const;
  int ServerPid() const;
  std::string Template(std::string& reason);
  int Run(const std::string& command) const;

  std::string bin_;      // the server's programs
  std::string folder_;   // data, socket and log
  std::string as_user_;  // runs the server's programs as this user (when root)
  std::string options_;  // the server's settings on the command line
  bool running_ = false;
  int databases_ = 0;
};

}  // namespace zumar::testing
