/*
 * Gathers the strings of a page's text operations, passing over lines, rectangles and images.
 */
#include "platform/report/Document.h"

namespace zumar::report {

std::vector<std::string> DocumentPage::Texts() const {
  std::vector<std::string> texts;
  for (const PageOp& op : ops) {
    if (op.kind == PageOp::Kind::Text) texts.push_back(op.text.text);
  }
  return texts;
}

}  // namespace zumar::report
