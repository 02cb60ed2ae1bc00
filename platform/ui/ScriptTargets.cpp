#include "platform/ui/ScriptTargets.h"

#include <cctype>

#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace zumar::script {
namespace {

std::vector<std::string_view> Split(std::string_view path, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = path.find(separator);
    parts.push_back(path.substr(0, at));
    if (at == std::string_view::npos) return parts;
    path.remove_prefix(at + 1);
  }
}

TMenuItem* FindInItem(TMenuItem* item, const std::vector<std::string_view>& captions,
                      std::size_t from) {
  for (std::size_t level = from; level < captions.size() && item != nullptr; ++level) {
    TMenuItem* next = nullptr;
    for (int i = 0; i < item->Count() && next == nullptr; ++i) {
      TMenuItem* child = item->Items(i);
      if (SameName(PlainCaption(child->Caption()), captions[level]) ||
          SameName(child->Name(), captions[level]))
        next = child;
    }
    item = next;
  }
  return item;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string PlainCaption(std::string_view caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&') {
      // "&&" shows one ampersand.
      if (i + 1 < caption.size() && caption[i + 1] == '&') plain += caption[++i];
      continue;
    }
    plain += caption[i];
  }
  return plain;
}

std::vector<TCustomForm*> OpenForms() {
  return Application().ShownForms();
}

TCustomForm& ActiveForm() {
  TCustomForm* form = Application().ActiveForm();
  if (form == nullptr) throw EInvalidOperation("Nenhuma janela aberta");
  return *form;
}

TCustomForm* FindForm(std::string_view name) {
  // The most recently shown first, as a person finds windows on top.
  const auto forms = OpenForms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (TCustomForm* form = *it; SameName(form->Name(), name) || SameName(form->ClassName(), name))
      return form;
  return nullptr;
}

TComponent* FindOwned(const TComponent& root, std::string_view name) {
  if (TComponent* direct = root.FindComponent(name)) return direct;
  for (int i = 0; i < root.ComponentCount(); ++i)
    if (TComponent* deeper = FindOwned(*root.Components(i), name)) return deeper;
  return nullptr;
}

TComponent& FindTarget(std::string_view path) {
  const std::size_t dot = path.find('.');
  TCustomForm* form = nullptr;
  std::string_view name = path;
  if (dot != std::string_view::npos) {
    form = FindForm(path.substr(0, dot));
    if (form == nullptr)
      throw EInvalidOperation("Nenhuma janela aberta se chama " + std::string(path.substr(0, dot)));
    // A window behind a modal one takes no clicks nor keys.
    TCustomForm& active = ActiveForm();
    if (form != &active && active.Modal())
      throw EInvalidOperation("A janela " + form->ClassName() + " está atrás da janela modal " +
                              active.ClassName());
    name = path.substr(dot + 1);
  } else {
    form = &ActiveForm();
  }
  if (SameName(form->Name(), name) || SameName(form->ClassName(), name)) return *form;
  TComponent* found = FindOwned(*form, name);
  if (found == nullptr)
    throw EInvalidOperation("A janela " + form->ClassName() + " não tem o componente " +
                            std::string(name));
  return *found;
}

TMenuItem& FindMenuItem(std::string_view path) {
  TCustomForm& form = ActiveForm();
  const auto captions = Split(path, '/');
  if (form.Menu() != nullptr)
    if (TMenuItem* item = FindInItem(form.Menu()->Items(), captions, 0)) return *item;
  std::vector<TPopupMenu*> popups;
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* popup = As<TPopupMenu>(form.Components(i))) popups.push_back(popup);
  for (TPopupMenu* popup : popups) {
    const bool named = captions.size() > 1 && SameName(popup->Name(), captions[0]);
    if (TMenuItem* item = FindInItem(popup->Items(), captions, named ? 1 : 0)) return *item;
  }
  throw EInvalidOperation("A janela " + form.ClassName() + " não tem o menu " + std::string(path));
}

TTabSheet& FindPage(const TPageControl& pages, std::string_view name) {
  for (int i = 0; i < pages.PageCount(); ++i) {
    TTabSheet* page = pages.Pages(i);
    if (SameName(page->Name(), name) || SameName(PlainCaption(page->Caption()), name)) return *page;
  }
  std::string known;
  for (int i = 0; i < pages.PageCount(); ++i) {
    const TTabSheet* page = pages.Pages(i);
    known += (i ? ", " : "") + page->Name();
    if (!page->Caption().empty()) known += " (\"" + PlainCaption(page->Caption()) + "\")";
  }
  throw EInvalidOperation(pages.Name() + " não tem a página " + std::string(name) +
                          "; as páginas são " + (known.empty() ? std::string("nenhuma") : known));
}

}  // namespace zumar::script
