/*
 * Stands between the print routines, which work with std::string, and the form's controls,
 * datasets and print components, which take and return C strings. Reads pass through Copia, so a
 * null text arrives as an empty one; writes build a temporary string that lives until the call
 * returns. On top of these, VerificaDiversos settles the DIVERSOS choice and TrocaQuebrasLinha
 * flattens line breaks.
 */
#include "printing/common/FormularioCertificado.h"

#include <string>

#include "platform/base/Strings.h"
#include "printing/common/ServicosGlobais.h"

namespace zumar {
namespace {

std::string Copia(const char* texto) {
  return texto == nullptr ? std::string() : texto;
}

// Trim of the runtime: blanks and control characters at both ends.
bool EhEspaco(unsigned char c) {
  // The parameter is unsigned so that the bytes of accented UTF-8 letters, all above 127, don't
  // count as blanks; as negative chars they would.
  return c <= ' ';
}

}  // namespace

std::string Texto(const forms::TEdit& edit) {
  return Copia(edit.Text());
}
std::string Texto(const forms::TMemo& memo) {
  return Copia(memo.Text());
}
std::string Texto(const forms::TDBMemo& memo) {
  return Copia(memo.Text());
}
std::string Texto(const forms::TCampoTexto& campo) {
  return Copia(campo.Valor());
}
void Atribui(forms::TCampoTexto& campo, std::string_view valor) {
  campo.Atribui(std::string(valor).c_str());
}

std::string Coluna(forms::TQuery& query, const char* nome) {
  return Copia(query.FieldByName(nome).AsString());
}
double ColunaFloat(forms::TQuery& query, const char* nome) {
  return query.FieldByName(nome).AsFloat();
}
int ColunaInteger(forms::TQuery& query, const char* nome) {
  return query.FieldByName(nome).AsInteger();
}
TDateTime ColunaData(forms::TQuery& query, const char* nome) {
  return TDateTime(query.FieldByName(nome).AsDateTime());
}

int LinhasMemo(const forms::TMemo& memo) {
  return memo.LineCount();
}
std::string LinhaMemo(const forms::TMemo& memo, int indice) {
  return Copia(memo.Line(indice));
}

bool ImpF(forms::TRDprint& rd, int linha, int coluna, std::string_view texto, forms::TFonte fonte) {
  return rd.ImpF(linha, coluna, std::string(texto).c_str(), fonte, forms::clNone);
}

// An empty fonte selects Imp, which is given no font; otherwise the text goes through ImpF with
// the font held.
bool Escreve(forms::TRDprint& rd, int linha, int coluna, std::string_view texto,
             FonteEscrita fonte) {
  if (fonte) return ImpF(rd, linha, coluna, texto, *fonte);
  return rd.Imp(linha, coluna, std::string(texto).c_str(), forms::clNone);
}

// The current consignee and destination are refreshed on every call, but ImprimeDiversos is
// decided only while DiversosDefinido is false. It becomes true when both consignee and
// destination differ from their references and ContadorDiversos is at least 2; a difference in
// just one of them is not enough. With MetodoC, the references are first reloaded from the initial
// values.
void VerificaDiversos(TF_CertificadoInspecao& form) {
  if (impressao::MetodoC()) {
    Atribui(*form.ConsignatarioReferencia, Texto(*form.ConsignatarioInicial));
    Atribui(*form.DestinoReferencia, Texto(*form.DestinoInicial));
  }
  Atribui(*form.ConsignatarioAtual, Coluna(*form.Q_Relatorio, "CONSIGNATARIO"));
  Atribui(*form.DestinoAtual, Coluna(*form.Q_Relatorio, "DESTINO"));
  if (form.DiversosDefinido) return;
  form.ImprimeDiversos = Texto(*form.ConsignatarioReferencia) != Texto(*form.ConsignatarioAtual) &&
                         Texto(*form.DestinoReferencia) != Texto(*form.DestinoAtual) &&
                         form.ContadorDiversos >= 2;
  form.DiversosDefinido = true;
}

std::string TrocaQuebrasLinha(std::string_view texto) {
  std::size_t inicio = 0, fim = texto.size();
  while (inicio < fim && EhEspaco(static_cast<unsigned char>(texto[inicio]))) ++inicio;
  while (fim > inicio && EhEspaco(static_cast<unsigned char>(texto[fim - 1]))) --fim;
  // The first n characters, n being the trimmed length; counted in characters
  // so an accented text changes exactly as many positions.
  const auto n = Utf8Length(texto.substr(inicio, fim - inicio));
  // The limit is turned from characters into bytes, counted from the start of the untrimmed text.
  // For " A\nB\n" the trimmed length is 3, so the first three characters are covered: the break
  // after A becomes a blank and the final one stays.
  const auto limite = Utf8Left(texto, static_cast<std::ptrdiff_t>(n)).size();
  std::string saida(texto);
  for (std::size_t i = 0; i < limite; ++i) {
    // Each break character becomes one blank, so a CR LF pair gives two and the text keeps its
    // length.
    if (saida[i] == '\r' || saida[i] == '\n') saida[i] = ' ';
  }
  return saida;
}

}  // namespace zumar
