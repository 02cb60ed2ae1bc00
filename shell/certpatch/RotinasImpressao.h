#pragma once
// The print routine of each of certpatch's 38 print entry points, in the
// contract's order. An entry whose plant routine is not in this build has no
// routine; its export then refuses through the failure channel.
//
// To plug a plant routine in, include its header in RotinasImpressao.cpp and
// put its address in the export's row.

#include <span>
#include <string_view>

#include "zumar/exports.h"

namespace zumar::certpatch {

struct RotinaImpressao {
  std::string_view exportacao;
  PrintCertificadoFn certificado = nullptr;   // exports that take TF_CertificadoInspecao
  PrintCertificadoAvulsaFn avulsa = nullptr;  // exports that take TF_CertificadoInspecaoAvulsa
};

std::span<const RotinaImpressao> RotinasImpressao();

// The row of an export; nullptr for a name that is not a print entry point.
const RotinaImpressao* BuscaRotina(std::string_view exportacao);

// Runs the export's routine with the host's form; throws zumar::Exception
// naming the export when its routine is not in this build.
void Imprime(std::string_view exportacao, TF_CertificadoInspecao*& form);
void Imprime(std::string_view exportacao, TF_CertificadoInspecaoAvulsa*& form);

}  // namespace zumar::certpatch
