#include "erp/testing/ListaVolume.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "erp/testing/Volume.h"
#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/db/tests/PgCluster.h"

namespace zumar::erp::testing {

double CpuDaSessao(ErpDatabase& banco) {
  if (!banco.OnServer()) return 0;
  const int processo = PQbackendPID(static_cast<PGconn*>(banco.Engine().Native()));
  std::ifstream arquivo("/proc/" + std::to_string(processo) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
  // After the command's name in parentheses: state is field 3, utime 14, stime 15.
  const auto fim_nome = stat.rfind(')');
  if (fim_nome == std::string::npos) return 0;
  std::istringstream campos(stat.substr(fim_nome + 2));
  std::string campo;
  double ticks = 0;
  for (int n = 3; n <= 15 && campos >> campo; ++n) {
    if (n >= 14) ticks += std::stod(campo);
  }
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

ErpDatabase* BancoDeVolume(int motor, int n, std::string& motivo) {
  // Never freed: the process's end closes them, after the forms and the
  // application that used them.
  static auto* feitos = new std::map<std::pair<int, int>, std::unique_ptr<ErpDatabase>>;
  auto& banco = (*feitos)[{motor, n}];
  if (banco) return banco.get();
  if (motor != 0) {
    zumar::testing::PgCluster* cluster = zumar::testing::PgCluster::Get();
    if (cluster == nullptr) {
      motivo = zumar::testing::PgCluster::Reason();
      return nullptr;
    }
    banco = std::make_unique<ErpDatabase>(
        ErpDatabase::CreateOnServer(cluster->NewDatabase(), true, kDemoDay));
  } else {
    banco = std::make_unique<ErpDatabase>(ErpDatabase::InMemory(true, kDemoDay));
  }
  banco->SetEmpresa(1);
  AddVolume(*banco, n);
  // A plant's server knows its tables' sizes (its autovacuum keeps their
  // statistics); on one filled a moment ago the planner would still take
  // them for empty and join the contracts' link totals once per contract.
  if (banco->OnServer()) banco->Engine().ExecDirect("ANALYZE");
  return banco.get();
}

LeituraDireta::LeituraDireta(TQuery& query)
    : engine_(query.Database().CheckedEngine()), texto_(db::ParseSQL(query.SQL.Text()).text) {
  traduzido_ = engine_.Translate(texto_);
  for (const std::string& nome : traduzido_->parameters) {
    const TParam* param = query.Params().FindParam(nome);
    valores_.push_back(param != nullptr ? param->ToSqlValue() : db::SqlValue{});
  }
}

LeituraDireta::~LeituraDireta() = default;

std::int64_t LeituraDireta::Le() {
  aberto_.reset();
  return Passos(-1);
}

std::int64_t LeituraDireta::LePagina(int linhas) {
  return Passos(linhas);
}

std::int64_t LeituraDireta::Passos(std::int64_t limite) {
  if (!aberto_) aberto_ = engine_.Open(*traduzido_, valores_, texto_);
  const int colunas = aberto_->ColumnCount();
  db::SqlValue valor;
  std::int64_t lidas = 0;
  while (limite < 0 || lidas < limite) {
    if (!aberto_->Step()) {
      aberto_.reset();
      break;
    }
    for (int c = 0; c < colunas; ++c) aberto_->Read(c, valor);
    ++lidas;
  }
  return lidas;
}

}  // namespace zumar::erp::testing
