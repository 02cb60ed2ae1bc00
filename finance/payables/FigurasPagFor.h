#pragma once

#include <cstdint>
#include <vector>

// The pictures the payable list draws in its PagFor column (Image1 and
// Image2), as the bytes of picture files.

namespace zumar::pagfor {

// A title with no return pending at the bank.
std::vector<std::uint8_t> FiguraSemRetorno();
// A title sent to the bank whose return has not come yet.
std::vector<std::uint8_t> FiguraAguardaRetorno();

}  // namespace zumar::pagfor
