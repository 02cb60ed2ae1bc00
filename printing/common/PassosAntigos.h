#pragma once
// Steps of the older certificate routines, which walk their report rows at
// fixed columns without a column shift: the observation of the memo and the
// chosen order cut into a few fixed slices, the single star line
// under the last row, and the page settings a routine changes for its own
// layout and puts back when it returns.
//
// Errors: the datasets' (a missing column, a closed dataset), unchanged.
// Report writes never throw.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/common/FormularioCertificado.h"
#include "printing/common/PassosImpressao.h"
#include "zumar/certificate_forms.h"

namespace zumar {

// Trim(Memo1 text + " " + OBSERVACAO_CERTIFICADO of Q_Pedidos's current row).
std::string ObservacaoMemoPedido(TF_CertificadoInspecao& form);

// The lines of an observation cut into at most `maximo` slices of `largura`
// characters of the untrimmed text. Slice i is printed when the trimmed text
// is longer than its threshold: 1 for the first (a lone character is not an
// observation), then i * largura, or `limiar_terceira` for the third when
// given. Each comes out trimmed with its line breaks turned into blanks; what
// lies beyond the last slice does not fit the form.
std::vector<std::string> FatiasObservacaoAntiga(std::string_view texto, int largura, int maximo,
                                                int limiar_terceira = 0);

// The star line under the last row. When something follows it (`ha_observacao`)
// or the body still has room: `quebra` first when the body is full, then,
// unless the page's body is still empty, `estrelas` at `coluna` on the current
// line, which then moves down one.
void LinhaEstrelasAntiga(forms::TRDprint& rd, PaginaImpressao& pagina, bool ha_observacao,
                         int coluna, std::string_view estrelas, FonteEscrita fonte,
                         const std::function<void()>& quebra);

// Lines of an observation one per body line at `coluna`, each after `quebra`
// (when there is one) when the body is full.
void ImprimeLinhasObservacao(forms::TRDprint& rd, PaginaImpressao& pagina,
                             const std::vector<std::string>& linhas, int coluna, FonteEscrita fonte,
                             const std::function<void()>& quebra);

// The page settings of a report component for the length of one routine: the
// routine sets its own, and the component's are put back when this goes out
// of scope (also when the routine fails), so the next print starts from the
// host's settings.
class ConfiguracaoPaginaTemporaria {
 public:
  explicit ConfiguracaoPaginaTemporaria(forms::TRDprint& rd);
  ~ConfiguracaoPaginaTemporaria();
  ConfiguracaoPaginaTemporaria(const ConfiguracaoPaginaTemporaria&) = delete;
  ConfiguracaoPaginaTemporaria& operator=(const ConfiguracaoPaginaTemporaria&) = delete;

 private:
  forms::TRDprint& rd_;
  std::int32_t linhas_;
  std::int32_t colunas_;
  std::uint8_t lpp_;
  std::uint8_t fonte_;
};

}  // namespace zumar
