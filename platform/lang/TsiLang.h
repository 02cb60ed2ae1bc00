#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TComponent.h"

// The language dispatcher and the per-form translators. The dispatcher holds
// the active language (1 Portuguese, 2 Spanish, 3 English); every translator
// linked to it gives its form's components the captions and hints of that
// language and answers its string table (IDS_0 …) in it. A language number
// outside the dispatcher's languages is taken as 1, so the screens always
// show a language they have.
//
// Ownership: both are components owned by their data module or form; a
// translator leaves its dispatcher when freed, a dispatcher forgets its
// translators when it goes. Thread use: the UI thread only. Errors: none
// raised; an unknown string id answers its default.

namespace zumar {

class TsiLang;

inline constexpr int kLangPortuguese = 1;
inline constexpr int kLangSpanish = 2;
inline constexpr int kLangEnglish = 3;

class TsiLangDispatcher : public TComponent {
 public:
  explicit TsiLangDispatcher(TComponent* AOwner);
  ~TsiLangDispatcher() override;

  std::vector<std::string> LangNames{"Portuguese", "Spanish", "English"};
  int NumOfLanguages() const { return static_cast<int>(LangNames.size()); }
  int ActiveLanguage() const { return active_; }
  // Switches every linked translator to the language (outside 1…n: 1).
  void SetActiveLanguage(int language);
  const std::vector<TsiLang*>& Translators() const { return translators_; }

 private:
  friend class TsiLang;
  void Add(TsiLang* lang);
  void Remove(TsiLang* lang);
  int active_ = kLangPortuguese;
  std::vector<TsiLang*> translators_;
};

class TsiLang : public TComponent {
 public:
  explicit TsiLang(TComponent* AOwner);
  ~TsiLang() override;

  TsiLangDispatcher* LangDispatcher() const { return dispatcher_; }
  // Links to the dispatcher and takes its language at once.
  void SetLangDispatcher(TsiLangDispatcher* dispatcher);
  int ActiveLanguage() const;

  // A text per language (index 0 = language 1) for a property of a component
  // of the owner ("Caption" or "Hint"); the owner itself by its own name.
  void AddCaption(std::string component, std::vector<std::string> texts);
  void AddHint(std::string component, std::vector<std::string> texts);
  // A string of the table ("IDS_0").
  void AddString(std::string id, std::vector<std::string> texts);

  // The string in the active language; a missing language falls back to
  // language 1; an unknown id gives `fallback`.
  std::string GetTextOrDefault(std::string_view id, std::string_view fallback = {}) const;
  // Puts the active language's captions and hints on the owner's components.
  void Apply();

 private:
  friend class TsiLangDispatcher;
  struct Entry {
    std::string component;
    std::string property;  // "Caption", "Hint", or empty for the string table
    std::vector<std::string> texts;
  };
  std::string Pick(const Entry& entry) const;
  TsiLangDispatcher* dispatcher_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace zumar
