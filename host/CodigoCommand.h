#pragma once

#include <string>
#include <vector>

namespace zumar::host {

// zumar-host codigo TEXT [--banco N] [--modalidade CODE]: runs the payment-code
// checks on a typed line or bar code and prints what they read. Returns the
// process exit code: 0 accepted, 1 refused, 2 bad arguments.
int RunCodigo(const std::vector<std::string>& args);

}  // namespace zumar::host
