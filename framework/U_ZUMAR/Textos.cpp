// Text and SQL routines of U_ZUMAR: replacing texts, joining lines and
// switching the named optional blocks of a query's SQL.

#include <string>

#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"

namespace zumar {

std::string SubstituiTexto(std::string_view Texto, std::string_view Antigo, std::string_view Novo) {
  if (Antigo.empty()) return std::string(Texto);
  std::string resultado;
  std::size_t inicio = 0;
  for (std::size_t achou = Texto.find(Antigo); achou != std::string_view::npos;
       achou = Texto.find(Antigo, inicio)) {
    resultado.append(Texto.substr(inicio, achou - inicio));
    resultado.append(Novo);
    inicio = achou + Antigo.size();
  }
  resultado.append(Texto.substr(inicio));
  return resultado;
}

void SubstituiNoSQL(TQuery& Query, std::string_view Marcador, std::string_view Valor) {
  std::vector<std::string> linhas = Query.SQL.Lines();
  for (auto& linha : linhas) linha = SubstituiTexto(linha, Marcador, Valor);
  Query.SQL.SetLines(std::move(linhas));
}

std::string JuntaLinhas(std::string_view Texto) {
  std::string resultado;
  std::size_t i = 0;
  while (i < Texto.size()) {
    std::size_t fim = Texto.find_first_of("\r\n", i);
    if (fim == std::string_view::npos) fim = Texto.size();
    resultado += Trim(Texto.substr(i, fim - i));
    resultado += ' ';
    i = fim;
    if (i < Texto.size() && Texto[i] == '\r') ++i;
    if (i < Texto.size() && Texto[i] == '\n') ++i;
  }
  return Trim(resultado);
}

namespace {
struct Marcadores {
  std::string inicio, fim;            // as found
  std::string novo_inicio, novo_fim;  // as written
};

Marcadores MarcadoresDe(const std::string& nome, bool ativa) {
  const std::string ligado_i = "/*" + nome + "(I)*/";
  const std::string ligado_f = "/*" + nome + "(F)*/";
  const std::string desligado_i = "/*" + nome + "(R)";
  const std::string desligado_f = nome + "(R)*/";
  if (ativa) return {desligado_i, desligado_f, ligado_i, ligado_f};
  return {ligado_i, ligado_f, desligado_i, desligado_f};
}

std::string Alterna(std::string texto, const std::string& nome, bool ativa) {
  const Marcadores m = MarcadoresDe(nome, ativa);
  std::size_t desde = 0;
  for (;;) {
    const std::size_t i = texto.find(m.inicio, desde);
    if (i == std::string::npos) break;
    // The end marker is looked for after the start marker: an end marker
    // standing before it would otherwise cut the text apart.
    const std::size_t f = texto.find(m.fim, i + m.inicio.size());
    if (f == std::string::npos) break;
    const std::size_t fim_bloco = f + m.fim.size();
    std::string bloco = texto.substr(i, fim_bloco - i);
    bloco = m.novo_inicio +
            bloco.substr(m.inicio.size(), bloco.size() - m.inicio.size() - m.fim.size()) +
            m.novo_fim;
    bloco = ativa ? SubstituiTexto(bloco, "::", ":") : SubstituiTexto(bloco, ":", "::");
    texto = texto.substr(0, i) + bloco + texto.substr(fim_bloco);
    desde = i + bloco.size();
  }
  return texto;
}
}  // namespace

void AtivaDesativaCriterios(TQuery& Query, const std::vector<std::string>& Criterios, bool Ativa) {
  std::string texto = Query.SQL.Text();
  for (const auto& nome : Criterios) texto = Alterna(std::move(texto), nome, Ativa);
  Query.SQL.SetText(texto);
}

Variant EscolheValor(const Variant& Condicao, const Variant& SeVerdadeiro, const Variant& SeFalso) {
  return Condicao.AsBoolean() ? SeVerdadeiro : SeFalso;
}

}  // namespace zumar
