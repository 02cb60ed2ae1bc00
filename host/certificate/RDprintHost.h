#pragma once
// The host's text-mode report component: writes onto the one TextReport the
// form's components share, checks positions against its own column count and
// reports refused writes as the kit does (see forms::TRDprint).
//
// Ownership: points at the report (owned by the form), owns its settings.
// Threads: one thread. Errors: nothing throws; refusals go to OnErro, or for
// a report that is not open and no OnErro, to CaixaErro (the host's error box).

#include <cstdint>
#include <functional>
#include <string>

#include "host/certificate/TextReport.h"
#include "zumar/certificate_forms.h"

namespace zumar::host {

// Design-time settings of a component.
struct ProjetoRDprint {
  std::int32_t linhas = 44;
  std::int32_t colunas = 136;
  std::uint8_t lpp = 0;           // 0 six lines per inch, 1 eight
  std::uint8_t fonte_padrao = 3;  // 1 10 cpi, 2 12, 3 17, 4 20
  Acentos acentos = Acentos::Remove;
};

// The design settings of the host's three components.
ProjetoRDprint ProjetoRDprint1();  // TF_CertificadoInspecao.RDprint1 and the stand-alone one
ProjetoRDprint ProjetoRDprint2();  // TF_CertificadoInspecao.RDprint2

// Characters per inch of a FonteTamanhoPadrao value and lines per inch of a
// TamanhoQteLPP value.
double CpiFontePadrao(std::uint8_t fonte_padrao);
double LpiDoLpp(std::uint8_t lpp);

class RDprintHost final : public forms::TRDprint {
 public:
  RDprintHost(std::string nome, TextReport& relatorio, const ProjetoRDprint& projeto);

  // Opens the shared report with this component's page.
  void AbreRelatorio();

  bool ImpF(std::int32_t Linha, std::int32_t Coluna, const char* Texto, forms::TFonte Fonte,
            forms::TColor Cor) override;
  bool Imp(std::int32_t Linha, std::int32_t Coluna, const char* Texto, forms::TColor Cor) override;
  std::int32_t NovaPagina() override;

  std::int32_t TamanhoQteLinhas() const override { return projeto_.linhas; }
  void SetTamanhoQteLinhas(std::int32_t linhas) override { projeto_.linhas = linhas; }
  std::int32_t TamanhoQteColunas() const override { return projeto_.colunas; }
  void SetTamanhoQteColunas(std::int32_t colunas) override { projeto_.colunas = colunas; }
  std::uint8_t TamanhoQteLPP() const override { return projeto_.lpp; }
  void SetTamanhoQteLPP(std::uint8_t lpp) override { projeto_.lpp = lpp; }
  std::uint8_t FonteTamanhoPadrao() const override { return projeto_.fonte_padrao; }
  void SetFonteTamanhoPadrao(std::uint8_t fonte) override { projeto_.fonte_padrao = fonte; }

  const std::string& Nome() const { return nome_; }

  std::function<void(const std::string& mensagem)> OnErro;     // the component's error event
  std::function<void(const std::string& mensagem)> CaixaErro;  // the host's error box
  std::function<void(std::int32_t pagina)> OnNewPage;

 private:
  void Reporta(const std::string& mensagem, bool tambem_caixa);

  std::string nome_;
  TextReport& relatorio_;
  ProjetoRDprint projeto_;
};

}  // namespace zumar::host
