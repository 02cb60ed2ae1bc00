#include "framework/Forms/OrdenacaoTitulo.h"

#include "platform/db/TQuery.h"
#include "platform/ui/Application.h"

namespace zumar {

namespace {

// Replaces the query's text, keeping the values of its parameters.
void TrocaSQL(TQuery& query, const std::string& texto) {
  const TParams valores = query.Params();
  query.Close();
  query.SQL.SetText(texto);
  query.Params().AssignValues(valores);
}

void TrocaSQL(TQuery& query, std::vector<std::string> linhas) {
  const TParams valores = query.Params();
  query.Close();
  query.SQL.SetLines(std::move(linhas));
  query.Params().AssignValues(valores);
}

}  // namespace

std::string CampoEntreAspas(std::string_view campo) {
  std::string r = "\"";
  for (char c : campo) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

void OrdenaPorMarcas(TQuery& query, std::string_view campo, std::string_view direcao,
                     bool whereSemOrderBy) {
  TWaitCursor espera;
  std::vector<std::string> linhas = query.SQL.Lines();
  int marca = -1;
  for (int i = static_cast<int>(linhas.size()) - 1; i >= 1; --i) {
    if (linhas[static_cast<size_t>(i)].find(kMarcaOrderBy) != std::string::npos) {
      marca = i;
      break;
    }
  }
  if (marca >= 0) linhas.resize(static_cast<size_t>(marca));
  bool temWhere = false;
  for (const auto& l : linhas)
    if (l.find(kMarcaWhere) != std::string::npos) temWhere = true;
  if (whereSemOrderBy ? marca < 0 : !temWhere) linhas.emplace_back(kMarcaWhere);
  linhas.emplace_back(kMarcaOrderBy);
  linhas.push_back("ORDER BY " + CampoEntreAspas(campo) + std::string(direcao));
  TrocaSQL(query, std::move(linhas));
  query.Open();
}

std::string DirecaoAlternada(const TQuery& query, std::string_view campo) {
  const std::string ascendente = "ORDER BY " + CampoEntreAspas(campo) + " ASC /* ORDER ASC */";
  return query.SQL.Text().find(ascendente) != std::string::npos ? " DESC /* ORDER DESC */"
                                                                : " ASC /* ORDER ASC */";
}

void OrdenaPorCorte(TQuery& query, std::string_view campo, std::string_view direcao) {
  TWaitCursor espera;
  std::string texto = query.SQL.Text();
  if (const auto pos = texto.find(kMarcaOrderBy); pos != std::string::npos)
    texto.resize(pos);
  else
    texto = "SELECT * FROM (" + texto + ") X";
  if (!texto.empty() && texto.back() != '\n') texto += '\n';
  texto += std::string(kMarcaOrderBy) + "\nORDER BY " + CampoEntreAspas(campo) +
           std::string(direcao) + "\n";
  TrocaSQL(query, texto);
  query.Open();
}

}  // namespace zumar
