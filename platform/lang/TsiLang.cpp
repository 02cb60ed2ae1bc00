/*
 * Keeps the dispatcher and its translators linked in both directions and pushes the active
 * language's texts onto each form. SetActiveLanguage calls Apply on each linked translator, which
 * finds components by name under its owner and sets their captions or hints. Strings of the table
 * are not pushed; GetTextOrDefault picks them when asked. Both destructors undo the link, so
 * either side may be destroyed first.
 */
#include "platform/lang/TsiLang.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/Menus.h"
#include "platform/ui/TControl.h"

namespace zumar {
namespace {

bool SameId(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TsiLangDispatcher::TsiLangDispatcher(TComponent* AOwner) : TComponent(AOwner) {}

TsiLangDispatcher::~TsiLangDispatcher() {
  // Clears each back pointer so that a translator destroyed later does not call Remove on a
  // dispatcher that is gone.
  for (TsiLang* lang : translators_) lang->dispatcher_ = nullptr;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
  active_ = language >= 1 && language <= NumOfLanguages() ? language : kLangPortuguese;
  // Walks a copy, so a translator that links or unlinks while texts are being applied does not
  // invalidate the loop.
  for (TsiLang* lang : std::vector<TsiLang*>(translators_)) lang->Apply();
}

void TsiLangDispatcher::Add(TsiLang* lang) {
  if (std::find(translators_.begin(), translators_.end(), lang) == translators_.end())
    translators_.push_back(lang);
}

void TsiLangDispatcher::Remove(TsiLang* lang) {
  translators_.erase(std::remove(translators_.begin(), translators_.end(), lang),
                     translators_.end());
}

TsiLang::TsiLang(TComponent* AOwner) : TComponent(AOwner) {}

TsiLang::~TsiLang() {
  if (dispatcher_ != nullptr) dispatcher_->Remove(this);
}

void TsiLang::SetLangDispatcher(TsiLangDispatcher* dispatcher) {
  // Leaves the old dispatcher first, or it would go on switching this translator. Passing null
  // only unlinks; the texts already shown stay.
  if (dispatcher_ != nullptr) dispatcher_->Remove(this);
  dispatcher_ = dispatcher;
  if (dispatcher_ != nullptr) {
    dispatcher_->Add(this);
    // Only entries added before this point are shown now; later ones wait for the next Apply.
    Apply();
  }
}

int TsiLang::ActiveLanguage() const {
  return dispatcher_ != nullptr ? dispatcher_->ActiveLanguage() : kLangPortuguese;
}

void TsiLang::AddCaption(std::string component, std::vector<std::string> texts) {
  entries_.push_back({std::move(component), "Caption", std::move(texts)});
}

void TsiLang::AddHint(std::string component, std::vector<std::string> texts) {
  entries_.push_back({std::move(component), "Hint", std::move(texts)});
}

void TsiLang::AddString(std::string id, std::vector<std::string> texts) {
  // The empty property marks a table string; Apply skips such entries and GetTextOrDefault
  // considers no others.
  entries_.push_back({std::move(id), {}, std::move(texts)});
}

std::string TsiLang::Pick(const Entry& entry) const {
  // Languages count from 1 and texts from 0: English, 3, reads index 2. With only two texts that
  // is past the end, so the first one is used.
  const auto index = static_cast<std::size_t>(ActiveLanguage() - 1);
  if (index < entry.texts.size()) return entry.texts[index];
  return entry.texts.empty() ? std::string() : entry.texts.front();
}

// The first entry with the id wins, ignoring case. A known id with no texts gives an empty string,
// not the fallback.
std::string TsiLang::GetTextOrDefault(std::string_view id, std::string_view fallback) const {
  for (const Entry& e : entries_)
    if (e.property.empty() && SameId(e.component, id)) return Pick(e);
  return std::string(fallback);
}

void TsiLang::Apply() {
  TComponent* owner = Owner();
  if (owner == nullptr) return;
  for (const Entry& e : entries_) {
    if (e.property.empty()) continue;
    // The owner is compared first because its own caption can be an entry too.
    TComponent* target =
        SameId(owner->Name(), e.component) ? owner : owner->FindComponent(e.component);
    const std::string text = Pick(e);
    // Controls and menu items are handled apart because the menu item is not reached through
    // TControl.
    if (auto* control = As<TControl>(target)) {
      if (e.property == "Caption") control->SetCaption(text);
      if (e.property == "Hint") control->SetHint(text);
    } else if (auto* item = As<TMenuItem>(target)) {
      if (e.property == "Caption") item->SetCaption(text);
      if (e.property == "Hint") item->SetHint(text);
    }
  }
}

}  // namespace zumar
