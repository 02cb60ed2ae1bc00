#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The grid and editor library's localizer: texts of the grid library by
// resource name, read from an INI file whose sections are languages
// ("[Português (Brasil)]", "[1046]" …) and whose keys are the names of the
// texts. The screens pick one language by its position in the file and
// activate the localizer; until then, and for a name the language lacks,
// every text keeps its built-in value.
//
// Errors: LoadFromFile returns false when the file does not exist (no
// error: the texts stay built-in); a file that exists but cannot be read
// throws std::runtime_error. Thread use: the UI thread only.

namespace zumar {

class TGridLocalizer {
 public:
  bool LoadFromFile(const std::string& path);
  void LoadFromText(std::string_view ini);

  int LanguageCount() const { return static_cast<int>(languages_.size()); }
  const std::string& LanguageName(int index) const;
  int LanguageIndex() const { return language_index_; }
  // Chooses a language by position (0 = the first in the file); beyond the
  // last, the last one.
  void SetLanguageIndex(int index);
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  // The text of `name` in the chosen language, or `builtIn`.
  std::string Translate(std::string_view name, std::string_view builtIn) const;

 private:
  struct Language {
    std::string name;
    std::map<std::string, std::string> texts;  // by upper-cased name
  };
  std::vector<Language> languages_;
  int language_index_ = 0;
  bool active_ = false;
};

}  // namespace zumar
