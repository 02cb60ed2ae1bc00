#pragma once
// The host's certificate forms as the print routines of certpatch see them.
// The host owns each form, its datasets and its opened text report before and
// after a print call; the library only reads and writes through these
// interfaces. Nothing from the standard library crosses here.

namespace zumar {

// The certificate form of an order set (most plants).
class TF_CertificadoInspecao {
 public:
  virtual ~TF_CertificadoInspecao() = default;
};

// The stand-alone certificate form (one plant prints without orders).
class TF_CertificadoInspecaoAvulsa {
 public:
  virtual ~TF_CertificadoInspecaoAvulsa() = default;
};

}  // namespace zumar
