#include "framework/Pesquisa/Criterios.h"

#include <algorithm>
#include <array>

#include "framework/Pesquisa/Clausulas.h"
#include "platform/base/Convert.h"
#include "platform/base/Strings.h"

namespace zumar::pesquisa {

namespace {

enum class Valores { Nenhum, Um, Dois, Lista };
enum class Curinga { Nenhum, Antes, Depois, Ambos };

struct OperadorCriterio {
  std::string_view nome;
  std::string_view sql;
  Valores valores;
  Curinga curinga;
};

// What each operator of the list compares with and how its values are bound.
constexpr std::array<OperadorCriterio, 12> kOperadores{{
    {"CONTENDO", "LIKE", Valores::Um, Curinga::Ambos},
    {"DENTRO", "IN", Valores::Lista, Curinga::Nenhum},
    {"DIFERENTE", "<>", Valores::Um, Curinga::Nenhum},
    {"ENTRE", "BETWEEN", Valores::Dois, Curinga::Nenhum},
    {"FINALIZADO", "LIKE", Valores::Um, Curinga::Antes},
    {"IGUAL", "=", Valores::Um, Curinga::Nenhum},
    {"INICIADO", "LIKE", Valores::Um, Curinga::Depois},
    {"MAIOR", ">", Valores::Um, Curinga::Nenhum},
    {"MAIOR IGUAL", ">=", Valores::Um, Curinga::Nenhum},
    {"MENOR", "<", Valores::Um, Curinga::Nenhum},
    {"MENOR IGUAL", "<=", Valores::Um, Curinga::Nenhum},
    {"NULO", "IS NULL", Valores::Nenhum, Curinga::Nenhum},
}};

const OperadorCriterio& AchaOperador(std::string_view nome) {
  const std::string chave = UpperCase(Trim(nome));
  const auto it = std::find_if(kOperadores.begin(), kOperadores.end(),
                               [&](const OperadorCriterio& o) { return o.nome == chave; });
  if (it == kOperadores.end())
    throw ECriterioInvalido("Operador inválido no critério: \"" + std::string(nome) + "\"");
  return *it;
}

std::string Conector(std::string_view conector) {
  const std::string chave = UpperCase(Trim(conector));
  if (chave == "E") return "AND";
  if (chave == "OU") return "OR";
  throw ECriterioInvalido("Conector inválido no critério: \"" + std::string(conector) + "\"");
}

// One pair of enclosing single quotes is taken off an element of an IN list.
std::string SemApostrofos(std::string t) {
  if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') return t.substr(1, t.size() - 2);
  return t;
}

std::vector<std::string> Elementos(std::string_view lista) {
  std::vector<std::string> r;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t virgula = lista.find(',', inicio);
    r.push_back(SemApostrofos(Trim(lista.substr(inicio, virgula - inicio))));
    if (virgula == std::string_view::npos) break;
    inicio = virgula + 1;
  }
  return r;
}

bool EhData(TFieldType t) {
  return t == ftDate || t == ftDateTime;
}
bool EhNumero(TFieldType t) {
  return t == ftFloat || t == ftInteger || t == ftCurrency;
}

// A number typed for a numeric column is bound as a number read in the
// Brazilian form; a text that is no number is refused as a bad criterion,
// rather than bound as text to match nothing. Anything else binds as text.
TVinculo Vinculo(std::string nome, const std::string& texto, TFieldType tipo, bool comparaTexto) {
  if (!comparaTexto && EhData(tipo)) {
    TDateTime data;
    if (!TryStrToDate(texto, data)) throw EDataInvalida();
    return {std::move(nome), Variant(data), ftDateTime};
  }
  if (!comparaTexto && EhNumero(tipo)) {
    double numero = 0;
    if (!LeNumeroBrasileiro(texto, numero))
      throw ECriterioInvalido("Número inválido no critério: \"" + texto + "\"");
    return {std::move(nome), Variant(numero), ftFloat};
  }
  return {std::move(nome), Variant(texto), ftString};
}

}  // namespace

namespace {

// Whether every point of the integer part separates thousands ("1.234.567").
bool MilharesBemFormados(std::string_view inteiro) {
  const auto primeiro = inteiro.find('.');
  if (primeiro == std::string_view::npos) return true;
  if (primeiro == 0 || primeiro > 3) return false;
  for (std::size_t i = primeiro; i < inteiro.size(); i += 4)
    if (inteiro[i] != '.' || inteiro.size() - i < 4 ||
        inteiro.substr(i + 1, 3).find('.') != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

// A number in the Brazilian form: points between thousands, a decimal comma
// ("1.234" and "1.234,5"). A lone point not separating thousands ("2.5") is
// still read as a decimal point, as the screens always accepted it.
bool LeNumeroBrasileiro(std::string_view texto, double& numero) {
  std::string_view corpo = texto;
  if (!corpo.empty() && (corpo[0] == '-' || corpo[0] == '+')) corpo.remove_prefix(1);
  const auto virgula = corpo.find(',');
  const std::string_view inteiro = corpo.substr(0, virgula);
  FormatSettings ponto;
  ponto.decimal_separator = '.';
  if (MilharesBemFormados(inteiro)) {
    std::string semMilhares(texto);
    std::erase(semMilhares, '.');
    if (TryStrToFloat(semMilhares, numero)) return true;
  }
  return virgula == std::string_view::npos && TryStrToFloat(texto, numero, ponto);
}

EDataInvalida::EDataInvalida() : Exception("Data Inválida!\n\rFormato válido : DD/MM/AAAA") {}

const std::vector<std::string>& OperadoresCriterio() {
  static const std::vector<std::string> lista = [] {
    std::vector<std::string> r;
    for (const auto& o : kOperadores) r.emplace_back(o.nome);
    return r;
  }();
  return lista;
}

TFiltroMontado MontaFiltro(const std::vector<std::string>& linhas,
                           const std::vector<TCriterio>& criterios, const TTipoCampo& tipo) {
  TFiltroMontado r;
  r.Linhas = linhas;
  // A marker on the first line does not count: the statement's own text starts there.
  const int ordem = UltimaLinhaCom(r.Linhas, kMarcadorOrderBy, 1);
  if (ordem >= 0) {
    r.Ordem.assign(r.Linhas.begin() + ordem, r.Linhas.end());
    r.Linhas.erase(r.Linhas.begin() + ordem, r.Linhas.end());
  }
  const int onde = UltimaLinhaCom(r.Linhas, kMarcadorWhere, 1);
  if (onde >= 0) r.Linhas.erase(r.Linhas.begin() + onde, r.Linhas.end());

  int linha = 0;
  for (const TCriterio& c : criterios) {
    ++linha;
    const OperadorCriterio& op = AchaOperador(c.Operador);
    std::string conector;
    if (linha == 1) {
      r.Linhas.emplace_back(kMarcadorWhere);
      r.Linhas.emplace_back("WHERE ");
    } else {
      conector = Conector(c.Conector);
    }
    const std::string campo = Trim(c.Campo);
    const TFieldType t = tipo ? tipo(campo) : ftUnknown;
    const bool comparaTexto = op.curinga != Curinga::Nenhum;
    const std::string n = std::to_string(linha);
    const std::string v1 = Trim(c.Valor1);
    std::string valores;
    switch (op.valores) {
      case Valores::Nenhum:
        break;
      case Valores::Um: {
        std::string v = v1;
        if (op.curinga == Curinga::Antes || op.curinga == Curinga::Ambos) v = "%" + v;
        if (op.curinga == Curinga::Depois || op.curinga == Curinga::Ambos) v += "%";
        r.Vinculos.push_back(Vinculo("VALOR1_" + n, v, t, comparaTexto));
        valores = ":VALOR1_" + n;
        break;
      }
      case Valores::Dois:
        r.Vinculos.push_back(Vinculo("VALOR1_" + n, v1, t, false));
        r.Vinculos.push_back(Vinculo("VALOR2_" + n, Trim(c.Valor2), t, false));
        valores = ":VALOR1_" + n + " AND :VALOR2_" + n;
        break;
      case Valores::Lista: {
        int elemento = 0;
        for (const std::string& e : Elementos(v1)) {
          const std::string nome = "VALOR1_" + n + "_" + std::to_string(++elemento);
          r.Vinculos.push_back(Vinculo(nome, e, t, false));
          valores += (elemento == 1 ? ":" : ", :") + nome;
        }
        valores = "(" + valores + ")";
        break;
      }
    }
    r.Linhas.push_back(conector + "  " + NomeEntreAspas(campo) + " " + std::string(op.sql) + " " +
                       valores);
  }
  return r;
}

std::vector<std::string> LinhasTeste(const TFiltroMontado& filtro, bool temCriterios) {
  std::vector<std::string> r = filtro.Linhas;
  r.emplace_back(temCriterios ? "AND 1 = 0" : "WHERE 1 = 0");
  return r;
}

}  // namespace zumar::pesquisa
