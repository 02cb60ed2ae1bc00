#pragma once
// A print as the host prepares it, for the tests of the shared steps: the ERP
// demo database, the library's connection "Data_Base" and the host's own on
// the same handle, the host's certificate form prepared on the chosen orders,
// a scripted user for the message boxes, a fixed "today", and every refusal
// of the report components collected.

#include <memory>
#include <string>
#include <vector>

#include "erp/Fixture.h"
#include "host/certificate/HostForms.h"
#include "platform/base/TDateTime.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/ScriptedUser.h"
#include "printing/common/PassosImpressao.h"

namespace zumar::teste {

inline const TDateTime kHoje = EncodeDate(2026, 12, 5);

class AmbienteImpressao {
 public:
  explicit AmbienteImpressao(std::vector<std::int64_t> pedidos = {601, 602},
                             std::int32_t documento = 1)
      : fixture(erp::Fixture::Data::Demo) {
    host.SetHandle(fixture.db());
    biblioteca.SetHandle(fixture.db());
    DefineRelogioImpressao([] { return kHoje; });
    form = std::make_unique<host::CertificadoInspecaoHost>("Host_Base");
    for (auto* rd : {&form->rdprint1, &form->rdprint2}) {
      rd->OnErro = [this](const std::string& m) { erros.push_back(m); };
    }
    host::EscolhaImpressao escolha;
    escolha.pedidos = std::move(pedidos);
    escolha.documento = documento;
    escolha.numero_certificado = 4711;
    host::PreparaCertificado(*form, escolha);
  }
  ~AmbienteImpressao() { DefineRelogioImpressao({}); }

  // The rendered lines of a page (1-based line i is element i - 1).
  std::vector<std::string> Pagina(int pagina) const {
    return host::RenderizaPagina(form->relatorio, pagina);
  }
  std::string Linha(int pagina, int linha) const {
    const auto linhas = Pagina(pagina);
    return linha <= static_cast<int>(linhas.size()) ? linhas[linha - 1] : std::string();
  }
  // The text written at exactly (linha, coluna) on the page, "" when none.
  std::string Em(int pagina, int linha, int coluna) const {
    std::string texto;
    for (const auto& e : form->relatorio.Escritas()) {
      if (e.pagina == pagina && e.linha == linha && e.coluna == coluna) texto = e.texto;
    }
    return texto;
  }
  void Configura(const char* metodo) {
    fixture.Exec(std::string("UPDATE ZUMAR__CONFIG_ZUMAR SET CALCULO_FATURAMENTO = '") + metodo +
                 "'");
  }
  TF_CertificadoInspecao& Form() { return *form; }

  erp::Fixture fixture;
  TDatabase host{"Host_Base"};
  TDatabase biblioteca{"Data_Base"};
  ScriptedUser usuario;
  std::vector<std::string> erros;
  std::unique_ptr<host::CertificadoInspecaoHost> form;
};

}  // namespace zumar::teste
