#pragma once
// The scripts that open every window of both libraries the way the screens'
// scripted tests do: the contract list and detail with every tab, the payable
// detail with every tab, the modality dialog on each demo bank, the bank list
// and record with its tabs, the payment-order list, detail and its dialogs,
// a search dialog, and the preview of each print the screens reach: the
// contract, bank and payment-order listings and the printed payment history.

#include <string>
#include <vector>

namespace zumar::host::janelas {

struct Roteiro {
  const char* nome;
  std::vector<std::string> argumentos;  // of `open`, before --script
  std::string texto;
};

std::vector<Roteiro> Roteiros();

}  // namespace zumar::host::janelas
