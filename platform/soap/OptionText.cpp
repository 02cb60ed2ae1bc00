#include "platform/soap/OptionText.h"

namespace zumar::soap {

std::string OptionText(std::initializer_list<OptionSetting> settings) {
  std::string text;
  SetOptionText(text, settings);
  return text;
}

void SetOptionText(std::string& text, std::initializer_list<OptionSetting> settings) {
  text.clear();
  for (const auto& [key, value] : settings) {
    if (value.empty()) continue;
    text += text.empty() ? "[" : ", ";
    text.append(key).append("=\"").append(value).append("\"");
  }
  if (!text.empty()) text += "]";
}

std::string OptionValue(std::string_view text, std::string_view key) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return {};
  std::string_view rest = text.substr(1, text.size() - 2);
  while (!rest.empty()) {
    const auto equals = rest.find("=\"");
    if (equals == std::string_view::npos) return {};
    const auto name = rest.substr(0, equals);
    const auto close = rest.find('"', equals + 2);
    if (close == std::string_view::npos) return {};
    if (name == key) return std::string(rest.substr(equals + 2, close - equals - 2));
    rest.remove_prefix(close + 1);
    if (rest.starts_with(", ")) rest.remove_prefix(2);
  }
  return {};
}

}  // namespace zumar::soap
