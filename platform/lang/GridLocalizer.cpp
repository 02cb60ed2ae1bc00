/*
 * Parses an INI text into a list of languages and answers lookups from the chosen one. Loading
 * fills the list in file order, SetLanguageIndex picks a position in it, and Translate searches
 * that language's map once the localizer is active. Keys are upper-cased both when stored and when
 * looked up, which makes names case-insensitive. Load before choosing a language, since loading
 * resets the choice to the first.
 */
#include "platform/lang/GridLocalizer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zumar {
namespace {

// The casts to unsigned char matter: isspace is undefined for negative values, which the bytes of
// accented UTF-8 letters can be where char is signed.
std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool TGridLocalizer::LoadFromFile(const std::string& path) {
  std::error_code ec;
  // With an error code the check does not throw, so a path that cannot be examined, or a
  // directory, also gives false.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Não foi possível ler o arquivo de tradução " + path);
  std::ostringstream text;
  text << in.rdbuf();
  LoadFromText(text.str());
  return true;
}

void TGridLocalizer::LoadFromText(std::string_view ini) {
  // Loading replaces the earlier languages instead of merging with them; the active flag is left
  // as it was.
  languages_.clear();
  language_index_ = 0;
  // A byte-order mark at the start is not part of the first line.
  if (ini.substr(0, 3) == "\xEF\xBB\xBF") ini.remove_prefix(3);
  std::istringstream lines{std::string(ini)};
  std::string line;
  while (std::getline(lines, line)) {
    const std::string text = Trim(line);
    if (text.empty() || text[0] == ';' || text[0] == '#') continue;
    if (text.front() == '[' && text.back() == ']') {
      // Each header starts a new entry, even when its name repeats, so positions match the order
      // of headers in the file.
      languages_.push_back({Trim(std::string_view(text).substr(1, text.size() - 2)), {}});
      continue;
    }
    const std::size_t eq = text.find('=');
    // Only the first '=' separates, so a value may contain more of them. Keys before the first
    // section have no language to go to and are dropped; a key repeated within a section keeps its
    // last value.
    if (eq == std::string::npos || languages_.empty()) continue;
    languages_.back().texts[Upper(Trim(std::string_view(text).substr(0, eq)))] =
        Trim(std::string_view(text).substr(eq + 1));
  }
}

const std::string& TGridLocalizer::LanguageName(int index) const {
  // Returned by reference for a bad index, so it must outlive the call.
  static const std::string none;
  return index >= 0 && index < LanguageCount() ? languages_[static_cast<std::size_t>(index)].name
                                               : none;
}

void TGridLocalizer::SetLanguageIndex(int index) {
  if (languages_.empty()) {
    language_index_ = 0;
    return;
  }
  language_index_ = index < 0 ? 0 : std::min(index, LanguageCount() - 1);
}

std::string TGridLocalizer::Translate(std::string_view name, std::string_view builtIn) const {
  if (!active_ || languages_.empty()) return std::string(builtIn);
  // The index is in range here because loading resets it to 0 and SetLanguageIndex clamps it.
  const auto& texts = languages_[static_cast<std::size_t>(language_index_)].texts;
  const auto it = texts.find(Upper(std::string(name)));
  return it == texts.end() ? std::string(builtIn) : it->second;
}

}  // namespace zumar
