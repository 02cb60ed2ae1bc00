#include "host/HostConnection.h"

#include <atomic>

#include "platform/db/Engine.h"
#include "platform/db/TDatabase.h"
#include "platform/db/TParams.h"
#include "platform/db/TQuery.h"
#include "platform/db/oracle/Oracle.h"
#include "zumar/connection.h"

namespace zumar::host {
namespace {

// Each connection's database has a name of its own in the layer's registry,
// which the libraries' databases never share (they live in the libraries).
std::string NomeUnico() {
  static std::atomic<int> contador{0};
  return "ZUMAR_HOST_" + std::to_string(++contador);
}

void Atribui(TQuery& consulta, const Valores& valores) {
  for (const auto& [nome, valor] : valores) consulta.ParamByName(nome).SetValue(valor);
}

}  // namespace

HostConnection::HostConnection(const ZumarConnection& connection)
    : banco_(std::make_unique<TDatabase>(NomeUnico())) {
  banco_->SetConnection(&connection);
}

HostConnection::~HostConnection() = default;

std::unique_ptr<TQuery> HostConnection::Consulta(std::string_view sql) {
  auto consulta = std::make_unique<TQuery>(banco_->DatabaseName());
  consulta->SQL.SetText(sql);
  return consulta;
}

bool HostConnection::RetornaLinhas(std::string_view sql) {
  const std::string texto = db::ParseSQL(sql).text;
  return banco_->CheckedEngine().Translate(texto)->kind == db::StatementKind::Select;
}

void HostConnection::Executa(std::string_view sql, const Valores& valores) {
  const auto consulta = Consulta(sql);
  Atribui(*consulta, valores);
  consulta->ExecSQL();
}

std::optional<std::string> HostConnection::Valor(std::string_view sql, const Valores& valores) {
  const auto consulta = Consulta(sql);
  Atribui(*consulta, valores);
  consulta->Open();
  if (consulta->IsEmpty() || consulta->Fields(0).IsNull()) return std::nullopt;
  return consulta->Fields(0).AsString();
}

void HostConnection::AjustaSessao(const std::string& usuario, double dias_relogio) {
  oracle::SessionSettings sessao;
  sessao.user = usuario;
  sessao.clock_offset_days = dias_relogio;
  banco_->SetSession(sessao);
}

}  // namespace zumar::host
