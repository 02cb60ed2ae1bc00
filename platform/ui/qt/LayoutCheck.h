#pragma once

#include <functional>
#include <string>
#include <vector>

// A check of what a person would see of a window, on its arranged geometry
// and without drawing it: every shown control has an area inside its
// parent's, shown siblings do not overlap, every shown tab has a caption,
// every shown data edit has a label beside or above it, and a radio group's
// items fit its frame. One line per problem:
//   layout F_OrdemPagamentoDetalhe: cxGridItem has no area (0×0) on tabDespesasFinanceiras
//
// Thread use: the UI thread only.

namespace zumar {

class TCustomForm;

namespace ui_qt {

std::vector<std::string> LayoutProblems(const TCustomForm& form);

// A run that checks its windows: each as it first shows and again whenever
// asked (a scripted `show`), every problem written once through `write`;
// Detach writes "layout: N windows, M problems". Check does nothing while
// no check is attached.
void AttachLayoutCheck(std::function<void(const std::string&)> write);
void CheckWindowLayout(const TCustomForm& form);
void DetachLayoutCheck();

}  // namespace ui_qt
}  // namespace zumar
