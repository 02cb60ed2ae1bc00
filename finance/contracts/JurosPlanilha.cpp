#include "finance/contracts/JurosPlanilha.h"

#include <stdlib.h>

#include <cerrno>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/U_ZUMAR.h"
#include "platform/base/Strings.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/Dialogs.h"

namespace zumar::contratos {

namespace {

constexpr int kFolhaJuros = 0;
constexpr const char* kColunaValores = "B";
constexpr int kColunaRotulos = 0;

void FalhaNoCalculo(const std::exception& erro) {
  MessageDlg(std::string("Falha ao Calcular os Juros -> ") + erro.what(), mtError, mbOK);
}

}  // namespace

void DefineNomePlanilha(sheet::Workbook& xls, int folha, std::string_view nome,
                        std::string_view coluna, int linha, int colunaRotulo,
                        std::string_view formula, double valor) {
  sheet::Sheet& planilha = xls.GetSheet(folha);
  const std::string definicao =
      planilha.Name() + "!$" + std::string(coluna) + "$" + std::to_string(linha);
  xls.AddName(nome, definicao);
  if (colunaRotulo != -1) {
    planilha.SetText(colunaRotulo, linha - 1, std::string(nome) + ":");
    planilha.SetFontColor(colunaRotulo, linha - 1, sheet::kBlue);
  }
  if (!formula.empty()) xls.SetNameFormula(nome, JuntaLinhas(formula));
  if (valor != 0) xls.SetNameFloat(nome, valor);
}

void PreparaPlanilhaJuros(sheet::Workbook& xls, const std::vector<std::string>& variaveis) {
  xls.GetSheet(kFolhaJuros).Clear();
  DefineNomePlanilha(xls, kFolhaJuros, kResultadoFormula, kColunaValores, 1, kColunaRotulos, "", 0);
  int linha = 2;
  for (const std::string& nome : variaveis)
    DefineNomePlanilha(xls, kFolhaJuros, nome, kColunaValores, linha++, kColunaRotulos, "", 0);
}

void CarregaVariaveisFormula(sheet::Workbook& xls, const std::vector<std::string>& variaveis,
                             const TDataSet& linha) {
  for (const std::string& nome : variaveis) {
    for (int i = 0; i < linha.FieldCount(); ++i) {
      const TField& campo = linha.Fields(i);
      if (campo.DisplayName() != nome || campo.IsNull()) continue;
      try {
        // A date goes in as its serial number, the day count both calendars share.
        const bool data = campo.DataType() == ftDate || campo.DataType() == ftDateTime;
        xls.SetNameFloat(nome, data ? campo.AsDateTime().value : campo.AsFloat());
      } catch (const std::exception&) {
        // A text that is no number (an invoice's number) leaves the cell as it was.
      }
    }
  }
  const std::string formula = linha.FieldByName("FORMULA").AsString();
  if (Trim(formula).empty()) return;
  try {
    xls.SetNameFormula(kResultadoFormula, JuntaLinhas(formula));
  } catch (const sheet::SheetError& erro) {
    FalhaNoCalculo(erro);
  }
}

namespace {

// The copy is written into a fresh folder of its own beside the name and
// renamed over it: a link planted under the name is replaced, never followed,
// and no one else can reach the file while it is written.
void GravaCopia(const sheet::Workbook& xls, const std::filesystem::path& arquivo) {
  std::string modelo = (arquivo.parent_path() / ".juros_XXXXXX").string();
  if (mkdtemp(modelo.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), modelo);
  const std::filesystem::path pasta = modelo;
  const std::filesystem::path novo = pasta / arquivo.filename();
  std::error_code ignorado;
  try {
    xls.Write(novo);
    std::filesystem::rename(novo, arquivo);
  } catch (...) {
    std::filesystem::remove_all(pasta, ignorado);
    throw;
  }
  std::filesystem::remove(pasta, ignorado);
}

}  // namespace

double CalculaResultado(sheet::Workbook& xls, const std::filesystem::path& arquivo) {
  // A calculation the workbook stops (formulas nested too deep, an array too
  // large) is a formula error like any other.
  try {
    xls.Calculate();
  } catch (const sheet::SheetError& erro) {
    FalhaNoCalculo(erro);
    return 0;
  }
  try {
    GravaCopia(xls, arquivo);
  } catch (const std::exception&) {
    // The file is only a copy for the user to look at (it may be open elsewhere).
  }
  try {
    return xls.NameAsFloat(kResultadoFormula);
  } catch (const sheet::SheetError& erro) {
    FalhaNoCalculo(erro);
    return 0;
  }
}

double CalculaJurosDaLinha(sheet::Workbook& xls, const std::vector<std::string>& variaveis,
                           const TDataSet& linha, const std::filesystem::path& arquivo) {
  PreparaPlanilhaJuros(xls, variaveis);
  CarregaVariaveisFormula(xls, variaveis, linha);
  return CalculaResultado(xls, arquivo);
}

}  // namespace zumar::contratos
