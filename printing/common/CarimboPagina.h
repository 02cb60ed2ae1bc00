#pragma once
// Lot stamping of a print that covers its report row by row: the order and
// product of every printed row are gathered, and the entry lots of a page are
// stamped in one statement when the page ends, not one per row. What is
// stamped is what CarimbaLotes stamps row by row (SelecaoLotes::LinhaAtual):
// TIPO_DOCUMENTO and NUMERO_DOCUMENTO (the form's NumeroCertificado) on the
// lots those rows' items took from an establishment of the order's company.
//
// Every statement runs on the library's connection "Data_Base" in the host's
// transaction; the database's errors go through.
//
//   CarimboPagina carimbo(form, TipoDocumento(form), tags);
//   while (!r.Eof()) { carimbo.Linha(); ...; if (page ends) carimbo.Carimba(); }
//   carimbo.Carimba();

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printing/common/PassosImpressao.h"

namespace zumar {

class CarimboPagina {
 public:
  CarimboPagina(TF_CertificadoInspecao& form, std::string_view tipo_documento,
                TagsCarimbo tags = {});

  // Gathers the order and product of Q_Relatorio's current row.
  void Linha();
  // Stamps the lots of the rows gathered since the last call; nothing when
  // none was.
  void Carimba();

 private:
  TF_CertificadoInspecao& form_;
  std::string tipo_documento_;
  std::string tag_select_;
  std::string tag_update_;
  std::vector<std::pair<int, int>> linhas_;  // order and product, each once
};

}  // namespace zumar
