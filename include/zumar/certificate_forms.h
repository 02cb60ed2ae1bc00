#pragma once
// The host's certificate forms as the print routines of certpatch see them.
//
// The host owns each form, its components and its open text report before and
// after a print call; the library only reads and writes through these
// interfaces. A routine reaches a component as a typed member of the form (in
// the order the host declares them), never by a name lookup. Nothing from the
// standard library crosses here: texts are UTF-8 `const char*`, dates and
// times are `double` days since 1899-12-30 (the fraction is the time of day).
//
// A `const char*` returned by a component stays valid until the next call on
// that same component (or field); callers copy it at once.
//
// Errors: a dataset call that fails (a missing column, a closed dataset, the
// engine refusing a statement) throws an exception derived from
// std::exception, which the routines let through to the host. The report
// writes never throw: a refused write is reported by the report component
// itself (see TRDprint) and returns false / -1.
//
// Threads: everything runs on the host's interface thread inside the call to
// a print entry point.

#include <cstdint>

namespace zumar {

namespace forms {

// The letter colour of a write; clNone stands for the component's own colour.
using TColor = std::int32_t;
inline constexpr TColor clNone = 0x1FFFFFFF;

// The report kit's 16-bit font set: bits 4 to 8 choose the pitch (16 is ten
// characters per inch, 32 twelve, 64 seventeen, 128 twenty; none of them adds
// the component's default pitch), bits 0 to 3 are style flags (8 is bold).
using TFonte = std::uint16_t;
inline constexpr TFonte kFonteNormal = 64;       // 17 cpi body text of the 136-column page
inline constexpr TFonte kFonteExpandida = 16;    // 10 cpi: dates in words, separator lines
inline constexpr TFonte kFonteComprimida = 128;  // 20 cpi
inline constexpr TFonte kFonteNegrito = 8;

// A text-mode report component. Every component of a form writes onto the
// one report the host opened: the component used decides only the column
// bound, the default pitch, the accent handling and where a refused write is
// reported.
//   - report not open: ImpF/Imp refuse with "Erro #06 - (IMP/IMPF) Relatório
//     não foi aberto...", NovaPagina with "Erro #04 - (NOVA PÁGINA) Relatório
//     não foi aberto..." (the component's error event when the host assigned
//     one, else an error message box);
//   - a line outside 1..999 or a column outside 1..999 or beyond
//     TamanhoQteColunas: "Erro #09 - (POSIÇÃO INVÁLIDA) Linha %d, Coluna %d",
//     through the error event only.
class TRDprint {
 public:
  // Writes Texto with its first character at (Linha, Coluna) of the current
  // page, both counted from 1; true when the text was accepted.
  virtual bool ImpF(std::int32_t Linha, std::int32_t Coluna, const char* Texto, TFonte Fonte,
                    TColor Cor) = 0;
  // ImpF with the component's default font set.
  virtual bool Imp(std::int32_t Linha, std::int32_t Coluna, const char* Texto, TColor Cor) = 0;
  // Ends the current page and starts the next; the new page number, -1
  // when no report is open.
  virtual std::int32_t NovaPagina() = 0;

  // Page settings that some routines write before their first line.
  virtual std::int32_t TamanhoQteLinhas() const = 0;
  virtual void SetTamanhoQteLinhas(std::int32_t linhas) = 0;
  virtual std::int32_t TamanhoQteColunas() const = 0;
  virtual void SetTamanhoQteColunas(std::int32_t colunas) = 0;
  virtual std::uint8_t TamanhoQteLPP() const = 0;  // 0 six lines per inch, 1 eight
  virtual void SetTamanhoQteLPP(std::uint8_t lpp) = 0;
  // 1 ten, 2 twelve, 3 seventeen, 4 twenty characters per inch.
  virtual std::uint8_t FonteTamanhoPadrao() const = 0;
  virtual void SetFonteTamanhoPadrao(std::uint8_t fonte) = 0;

 protected:
  ~TRDprint() = default;
};

// A column of the current row, converted as the dataset layer converts it.
class TField {
 public:
  virtual bool IsNull() const = 0;
  virtual const char* AsString() const = 0;    // "" for NULL
  virtual double AsFloat() const = 0;          // 0 for NULL
  virtual std::int32_t AsInteger() const = 0;  // 0 for NULL
  virtual double AsDateTime() const = 0;       // 0 for NULL

 protected:
  ~TField() = default;
};

// A query of the form: navigation, fields by name (ignoring case) and, for
// the routines that install their own report query, its SQL lines.
class TQuery {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool Active() const = 0;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  virtual bool IsEmpty() const = 0;
  // The column of the current row; throws when the dataset has no such column.
  virtual TField& FieldByName(const char* nome) = 0;

  // SQL of the query in the Oracle dialect, one line at a time; changing it
  // needs the query closed.
  virtual void SQLClear() = 0;
  virtual void SQLAdd(const char* linha) = 0;
  virtual std::int32_t SQLCount() const = 0;
  virtual const char* SQLLine(std::int32_t indice) const = 0;

 protected:
  ~TQuery() = default;
};

// The order grid: its selected rows, in the order they were selected.
class TDBGrid {
 public:
  virtual std::int32_t SelectedCount() const = 0;
  // Moves the grid's dataset (Q_Pedidos) onto the selected row `indice` (0-based).
  virtual void GotoSelected(std::int32_t indice) = 0;

 protected:
  ~TDBGrid() = default;
};

class TEdit {
 public:
  virtual const char* Text() const = 0;
  virtual void SetText(const char* texto) = 0;

 protected:
  ~TEdit() = default;
};

// A numeric edit: Value is the number typed (0 when empty).
class TNumEdit {
 public:
  virtual double Value() const = 0;
  virtual const char* Text() const = 0;

 protected:
  ~TNumEdit() = default;
};

// A date edit: 0 or less when empty.
class TcxDateEdit {
 public:
  virtual double Date() const = 0;

 protected:
  ~TcxDateEdit() = default;
};

// A time edit: the time of day as a fraction of a day, 0 when empty.
class TcxTimeEdit {
 public:
  virtual double Time() const = 0;

 protected:
  ~TcxTimeEdit() = default;
};

class TCheckBox {
 public:
  virtual bool Checked() const = 0;

 protected:
  ~TCheckBox() = default;
};

class TcxRadioGroup {
 public:
  virtual std::int32_t ItemIndex() const = 0;

 protected:
  ~TcxRadioGroup() = default;
};

// A memo: its whole text (lines joined by CR LF) and its lines as the control
// holds them, word-wrapped at its width.
class TMemo {
 public:
  virtual const char* Text() const = 0;
  virtual void SetText(const char* texto) = 0;
  virtual std::int32_t LineCount() const = 0;
  virtual const char* Line(std::int32_t indice) const = 0;  // 0-based

 protected:
  ~TMemo() = default;
};

// A data-aware memo on a column of the current row of its dataset.
class TDBMemo {
 public:
  virtual const char* Text() const = 0;

 protected:
  ~TDBMemo() = default;
};

// A string field of the form object that the host and the routines exchange.
class TCampoTexto {
 public:
  virtual const char* Valor() const = 0;
  virtual void Atribui(const char* valor) = 0;

 protected:
  ~TCampoTexto() = default;
};

}  // namespace forms

// The certificate form of an order set ("Certificado de Inspeção"). The
// component pointers are set by the host and never null during a print
// call; the plain fields follow the components.
class TF_CertificadoInspecao {
 public:
  virtual ~TF_CertificadoInspecao() = default;

  forms::TQuery* Q_Empresa = nullptr;
  forms::TRDprint* RDprint1 = nullptr;
  forms::TQuery* Q_Relatorio = nullptr;
  forms::TDBGrid* DBGrid2 = nullptr;
  forms::TQuery* Q_Pedidos = nullptr;
  forms::TQuery* Q_Verifica_Imprime_Dados = nullptr;
  forms::TQuery* Q_SIF = nullptr;
  forms::TRDprint* RDprint2 = nullptr;
  forms::TcxRadioGroup* AdrockRadioGroup1 = nullptr;  // 0 "Guia de Trânsito"
  forms::TEdit* edSerie = nullptr;
  forms::TEdit* edGrau2 = nullptr;
  forms::TNumEdit* edVias = nullptr;
  forms::TEdit* edGrau1 = nullptr;
  forms::TEdit* edit_notas = nullptr;
  forms::TEdit* edit_consignatario = nullptr;
  forms::TEdit* edit_destino = nullptr;
  forms::TCheckBox* CheckBox1 = nullptr;              // "Imprime Data de Validade"
  forms::TcxTimeEdit* AdrockDateTimeEdit3 = nullptr;  // "Hora Lacre"
  forms::TEdit* edtPontoEmbarque = nullptr;
  forms::TEdit* edtMarca = nullptr;
  forms::TEdit* edtEstabelecimentoOrigem = nullptr;
  forms::TEdit* edtRemetente = nullptr;
  forms::TEdit* edtEmbarcador = nullptr;
  forms::TCheckBox* CheckBox2 = nullptr;  // "Com Desdobramento de Transferência"
  forms::TEdit* EdtSIF = nullptr;
  forms::TDBMemo* DBMemo1 = nullptr;
  forms::TMemo* Memo1 = nullptr;  // "Observações Corpo"
  forms::TEdit* edObsGeral = nullptr;
  forms::TEdit* edit_embarcador = nullptr;
  forms::TEdit* edit_remetente = nullptr;
  forms::TcxDateEdit* edit_data_emissao = nullptr;  // "Data Emissão"

  std::int32_t DeslocamentoColuna = 0;
  bool ImprimeDiversos = false;
  bool DiversosDefinido = false;
  forms::TCampoTexto* ConsignatarioReferencia = nullptr;
  forms::TCampoTexto* ConsignatarioAtual = nullptr;
  forms::TCampoTexto* DestinoReferencia = nullptr;
  forms::TCampoTexto* DestinoAtual = nullptr;
  double QuantidadeTotal = 0.0;
  double PesoTotal = 0.0;
  forms::TCampoTexto* ConsignatarioInicial = nullptr;
  forms::TCampoTexto* DestinoInicial = nullptr;
  double QuantidadeAcumulada = 0.0;
  double PesoAcumulado = 0.0;
  std::int32_t NumeroCertificado = 0;
  std::int32_t ContadorDiversos = 0;
  std::int32_t LayoutDozeLinhas = 0;
};

// The stand-alone certificate form ("Certificado Inspeção Avulsa"): items
// typed by the user instead of orders.
class TF_CertificadoInspecaoAvulsa {
 public:
  virtual ~TF_CertificadoInspecaoAvulsa() = default;

  forms::TEdit* Edit2 = nullptr;                  // consignee
  forms::TEdit* Edit3 = nullptr;                  // means of transport
  forms::TEdit* Edit4 = nullptr;                  // destination
  forms::TEdit* Edit5 = nullptr;                  // seal time as text
  forms::TEdit* Edit6 = nullptr;                  // seal number
  forms::TEdit* Edit7 = nullptr;                  // number of copies as text
  forms::TQuery* Q_Certificado_Avulsa = nullptr;  // DESCRICAO, PESO, VOLUME, NATUREZA
  forms::TRDprint* RDprint1 = nullptr;
  forms::TEdit* Edit9 = nullptr;       // series
  forms::TEdit* Edit8 = nullptr;       // invoice number
  forms::TQuery* Q_Empresa = nullptr;  // DESCRICAO_CIDADE
  forms::TEdit* Edit10 = nullptr;      // temperature figure
  forms::TEdit* Edit11 = nullptr;      // temperature unit
  forms::TEdit* Edit12 = nullptr;      // shipping point
  forms::TEdit* Edit13 = nullptr;      // sender
  forms::TEdit* Edit14 = nullptr;      // origin establishment
  forms::TEdit* Edit15 = nullptr;      // shipper
  forms::TMemo* Memo1 = nullptr;       // observation
};

}  // namespace zumar
