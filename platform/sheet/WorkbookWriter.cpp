#include <xlsxwriter.h>

#include <map>
#include <memory>

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

namespace zumar::sheet {
namespace {

// Owns a libxlsxwriter workbook until Close hands it back to the library,
// which then writes the file and frees it.
class XlsxFile {
 public:
  explicit XlsxFile(const std::string& path) : workbook_(workbook_new(path.c_str())) {
    if (workbook_ == nullptr) throw SheetError("Não foi possível criar a planilha " + path);
  }
  ~XlsxFile() {
    if (workbook_ != nullptr) lxw_workbook_free(workbook_);
  }
  XlsxFile(const XlsxFile&) = delete;
  XlsxFile& operator=(const XlsxFile&) = delete;

  lxw_workbook* Get() const { return workbook_; }

  lxw_error Close() {
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr;
    return workbook_close(workbook);
  }

 private:
  lxw_workbook* workbook_;
};

void Check(lxw_error error, const std::string& what) {
  if (error != LXW_NO_ERROR) throw SheetError(what + ": " + lxw_strerror(error));
}

// Readers that do not recalculate show the result stored beside a formula,
// so each formula goes out with the value Calculate gave it.
void WriteFormula(lxw_worksheet* worksheet, int row, int column, const Cell& cell,
                  lxw_format* format) {
  const std::string formula = "=" + cell.formula->Text();
  const CellValue& value = cell.value;
  lxw_error error = LXW_NO_ERROR;
  if (value.IsNumber() || value.IsEmpty()) {
    error = worksheet_write_formula_num(worksheet, row, column, formula.c_str(), format,
                                        value.IsNumber() ? value.Number() : 0.0);
  } else {
    const auto text = value.IsError() ? std::string(ErrorText(value.Error()))
                                      : std::get<std::string>(ToText(value));
    error =
        worksheet_write_formula_str(worksheet, row, column, formula.c_str(), format, text.c_str());
  }
  Check(error, "Falha ao gravar a fórmula " + formula);
}

void WriteCell(lxw_worksheet* worksheet, int row, int column, const Cell& cell,
               lxw_format* format) {
  if (cell.formula) {
    WriteFormula(worksheet, row, column, cell, format);
    return;
  }
  const CellValue& value = cell.value;
  lxw_error error = LXW_NO_ERROR;
  if (value.IsNumber()) {
    error = worksheet_write_number(worksheet, row, column, value.Number(), format);
  } else if (value.IsText()) {
    error = worksheet_write_string(worksheet, row, column, value.Text().c_str(), format);
  } else if (value.IsBool()) {
    error = worksheet_write_boolean(worksheet, row, column, value.Bool(), format);
  } else if (value.IsError()) {
    const std::string formula = "=" + std::string(ErrorText(value.Error()));
    error = worksheet_write_formula_str(worksheet, row, column, formula.c_str(), format,
                                        std::string(ErrorText(value.Error())).c_str());
  } else if (format != nullptr) {
    error = worksheet_write_blank(worksheet, row, column, format);
  }
  Check(error, "Falha ao gravar a célula");
}

}  // namespace

void Workbook::Write(const std::filesystem::path& path) const {
  XlsxFile file(path.string());
  std::map<std::uint32_t, lxw_format*> fonts;
  auto fontFormat = [&](std::uint32_t rgb) {
    auto& format = fonts[rgb];
    if (format == nullptr) {
      format = workbook_add_format(file.Get());
      format_set_font_color(format, static_cast<lxw_color_t>(rgb));
    }
    return format;
  };
  for (const auto& sheet : sheets_) {
    lxw_worksheet* worksheet = workbook_add_worksheet(file.Get(), sheet->Name().c_str());
    if (worksheet == nullptr) throw SheetError("Nome de planilha não aceito: " + sheet->Name());
    for (const auto& [key, cell] : sheet->Cells()) {
      lxw_format* format = cell.fontColor ? fontFormat(*cell.fontColor) : nullptr;
      WriteCell(worksheet, key.first, key.second, cell, format);
    }
  }
  for (const auto& name : Names()) {
    const std::string definition = "=" + name.definition;
    Check(workbook_define_name(file.Get(), name.name.c_str(), definition.c_str()),
          "Falha ao gravar o nome " + name.name);
  }
  Check(file.Close(), "Não foi possível gravar a planilha em " + path.string());
}

}  // namespace zumar::sheet
