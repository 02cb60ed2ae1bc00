#pragma once
// The certificate form as the print routines use it: reading its components
// as standard strings, writing through its report components, and the two
// form methods compiled into the library (VerificaDiversos, TrocaQuebrasLinha).
//
// Errors: dataset reads throw what the host's dataset throws (a missing
// column, a closed dataset); VerificaDiversos also throws the database's error
// of the configuration read. Report writes never throw (the component reports
// refusals itself).

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/TDateTime.h"
#include "zumar/certificate_forms.h"

namespace zumar {

// Texts of the form's components, copied at once.
std::string Texto(const forms::TEdit& edit);
std::string Texto(const forms::TMemo& memo);
std::string Texto(const forms::TDBMemo& memo);
std::string Texto(const forms::TCampoTexto& campo);
void Atribui(forms::TCampoTexto& campo, std::string_view valor);

// A column of the current row of a form's query (names ignore case).
std::string Coluna(forms::TQuery& query, const char* nome);
double ColunaFloat(forms::TQuery& query, const char* nome);
int ColunaInteger(forms::TQuery& query, const char* nome);
TDateTime ColunaData(forms::TQuery& query, const char* nome);

// The two lines a memo shows.
int LinhasMemo(const forms::TMemo& memo);
std::string LinhaMemo(const forms::TMemo& memo, int indice);

// ImpF with the component's own colour; the result is the kit's, which no
// routine looks at.
bool ImpF(forms::TRDprint& rd, int linha, int coluna, std::string_view texto,
          forms::TFonte fonte = forms::kFonteNormal);

// A write's font set, or none for the component's default set (a write
// through Imp, as several older layouts do).
using FonteEscrita = std::optional<forms::TFonte>;
inline constexpr FonteEscrita kFontePadrao = std::nullopt;

// ImpF in the given set, Imp when there is none.
bool Escreve(forms::TRDprint& rd, int linha, int coluna, std::string_view texto,
             FonteEscrita fonte);

// Decides once per print whether consignee and destination print as
// "DIVERSOS"; later calls refresh the current values (and, under the billing
// method "METODO_C", the references from the first row's values).
void VerificaDiversos(TF_CertificadoInspecao& form);

// The text with every CR and LF among its first Length(Trim(texto))
// characters turned into a blank; the rest is returned as is.
std::string TrocaQuebrasLinha(std::string_view texto);

}  // namespace zumar
