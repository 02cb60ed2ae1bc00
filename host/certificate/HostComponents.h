#pragma once
// The host's components of the certificate forms, as the print routines see
// them through zumar/certificate_forms.h: queries on the host's database
// (the dataset layer), edits, memos, check boxes and the order grid.
//
// Ownership: each form owns its components (see HostForms.h); a query owns its
// dataset. Threads: one thread. Errors: the queries throw EDatabaseError from
// the dataset layer (a missing column, the engine refusing a statement);
// nothing else throws.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/TQuery.h"
#include "zumar/certificate_forms.h"

namespace zumar::host {

class QueryHost;

class FieldHost final : public forms::TField {
 public:
  FieldHost(zumar::TQuery& query, std::string nome) : query_(query), nome_(std::move(nome)) {}
  bool IsNull() const override;
  const char* AsString() const override;
  double AsFloat() const override;
  std::int32_t AsInteger() const override;
  double AsDateTime() const override;

 private:
  zumar::TField& Campo() const { return query_.FieldByName(nome_); }
  zumar::TQuery& query_;
  std::string nome_;
  mutable std::string texto_;
};

class QueryHost final : public forms::TQuery {
 public:
  explicit QueryHost(std::string_view database_name) : query_(database_name) {}

  void Open() override { query_.Open(); }
  void Close() override { query_.Close(); }
  bool Active() const override { return query_.Active(); }
  void First() override { query_.First(); }
  void Next() override { query_.Next(); }
  bool Eof() const override { return query_.Eof(); }
  bool IsEmpty() const override { return query_.IsEmpty(); }
  forms::TField& FieldByName(const char* nome) override;
  void SQLClear() override { query_.SQL.Clear(); }
  void SQLAdd(const char* linha) override { query_.SQL.Add(linha); }
  std::int32_t SQLCount() const override;
  const char* SQLLine(std::int32_t indice) const override;

  // The host's own access to the dataset (parameters, SQL, positioning).
  zumar::TQuery& Dataset() { return query_; }

 private:
  zumar::TQuery query_;
  std::map<std::string, std::unique_ptr<FieldHost>> campos_;
  mutable std::string linha_;
};

class EditHost final : public forms::TEdit {
 public:
  explicit EditHost(std::string texto = {}) : texto_(std::move(texto)) {}
  const char* Text() const override { return texto_.c_str(); }
  void SetText(const char* texto) override { texto_ = texto == nullptr ? "" : texto; }

 private:
  std::string texto_;
};

class NumEditHost final : public forms::TNumEdit {
 public:
  explicit NumEditHost(double valor = 0) { SetValue(valor); }
  double Value() const override { return valor_; }
  const char* Text() const override { return texto_.c_str(); }
  void SetValue(double valor);

 private:
  double valor_ = 0;
  std::string texto_;
};

class DateEditHost final : public forms::TcxDateEdit {
 public:
  double Date() const override { return data; }
  double data = 0;  // days since 1899-12-30; 0 is empty
};

class TimeEditHost final : public forms::TcxTimeEdit {
 public:
  double Time() const override { return hora; }
  double hora = 0;  // fraction of a day; 0 is empty
};

class CheckBoxHost final : public forms::TCheckBox {
 public:
  bool Checked() const override { return marcado; }
  bool marcado = false;
};

class RadioGroupHost final : public forms::TcxRadioGroup {
 public:
  std::int32_t ItemIndex() const override { return indice; }
  std::int32_t indice =
      1;  // 0 "Guia de Trânsito", 1 "Certificado Sanitário", 2 "Certificado Adicional"
};

// A memo wraps its paragraphs at `largura` characters, at the last blank
// that fits (or in the middle of a word longer than the width).
class MemoHost final : public forms::TMemo {
 public:
  explicit MemoHost(int largura = 100) : largura_(largura) {}
  const char* Text() const override { return texto_.c_str(); }
  void SetText(const char* texto) override;
  std::int32_t LineCount() const override { return static_cast<std::int32_t>(linhas_.size()); }
  const char* Line(std::int32_t indice) const override;

 private:
  int largura_;
  std::string texto_;
  std::vector<std::string> linhas_;
};

// A data-aware memo on a text column of the current row of a query.
class DBMemoHost final : public forms::TDBMemo {
 public:
  DBMemoHost(QueryHost& query, std::string coluna) : query_(query), coluna_(std::move(coluna)) {}
  const char* Text() const override;

 private:
  QueryHost& query_;
  std::string coluna_;
  mutable std::string texto_;
};

// The order grid over Q_Pedidos: the selected rows are row numbers (from 1).
class DBGridHost final : public forms::TDBGrid {
 public:
  explicit DBGridHost(QueryHost& pedidos) : pedidos_(pedidos) {}
  std::int32_t SelectedCount() const override {
    return static_cast<std::int32_t>(selecionadas.size());
  }
  void GotoSelected(std::int32_t indice) override;
  std::vector<int> selecionadas;

 private:
  QueryHost& pedidos_;
};

class CampoTextoHost final : public forms::TCampoTexto {
 public:
  const char* Valor() const override { return valor_.c_str(); }
  void Atribui(const char* valor) override { valor_ = valor == nullptr ? "" : valor; }

 private:
  std::string valor_;
};

// The lines of a text as a memo of `largura` characters shows them.
std::vector<std::string> QuebraLinhas(std::string_view texto, int largura);

}  // namespace zumar::host
