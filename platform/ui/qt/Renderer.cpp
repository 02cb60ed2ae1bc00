#include "platform/ui/qt/Renderer.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <typeinfo>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/DrawsItself.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageResponder.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/User.h"
#include "platform/ui/qt/Adapters.h"
#include "platform/ui/qt/Arrange.h"
#include "platform/ui/qt/Input.h"
#include "platform/ui/qt/Menus.h"
#include "platform/ui/qt/Messages.h"
#include "platform/ui/qt/WidgetKit.h"

namespace zumar::ui_qt {
namespace {

std::filesystem::path ModuleBesideLibrary() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleBesideLibrary), &info) == 0 ||
      info.dli_fname == nullptr)
    return kit::kModuleName;
  return std::filesystem::path(info.dli_fname).parent_path() / kit::kModuleName;
}

kit::Kit* LoadKit(const std::string& module, kit::KitEvents* events, const char* platform,
                  std::string& error) {
  // The module stays loaded: the toolkit's application outlives every library drawing.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (handle == nullptr) {
    const char* reason = dlerror();
    error = "não foi possível carregar " + module + ": " + (reason ? reason : "?");
    return nullptr;
  }
  auto factory = reinterpret_cast<kit::KitFactory>(dlsym(handle, kit::kFactoryName));
  if (factory == nullptr) {
    error = module + " não desenha janelas";
    return nullptr;
  }
  return factory(events, platform, &error);
}

class Renderer final : public kit::KitEvents, public IModalDriver, public IMessageResponder {
 public:
  Renderer(DrawMode mode, std::string folder) : mode_(mode), folder_(std::move(folder)) {}
  ~Renderer() override {
    if (Application().ModalDriver() == this) Application().SetModalDriver(inner_driver_);
    if (installed_responder_ && &Application().MessageResponder() == this)
      Application().SetMessageResponder(inner_);
    nodes_.clear();
  }

  bool Start(const std::string& module, std::string& error) {
    const bool offscreen = mode_ == DrawMode::Pictures && !folder_.empty();
    kit_.reset(LoadKit(module, this, offscreen ? "offscreen" : "", error));
    if (!kit_) return false;
    if (offscreen) {
      std::error_code failed;
      std::filesystem::create_directories(folder_, failed);
      if (failed) {
        error = "não foi possível criar a pasta " + folder_ + ": " + failed.message();
        return false;
      }
    }
    inner_driver_ = Application().SetModalDriver(this);
    inner_ = Application().SetMessageResponder(this);
    installed_responder_ = true;
    Sync();
    return true;
  }

  // Mirrors every shown form: new controls get widgets, gone ones lose theirs.
  void Sync() {
    if (syncing_ || !kit_) return;
    syncing_ = true;
    ++generation_;  // the program may have changed any row since the last refresh
    std::set<const TControl*> seen;
    std::vector<std::pair<int, const TCustomForm*>> fresh;
    for (TCustomForm* form : Application().ShownForms()) {
      const bool is_new = nodes_.find(form) == nodes_.end();
      SyncControl(*form, 0, std::nullopt, seen);
      if (is_new) fresh.emplace_back(nodes_.at(form).id, form);
    }
    for (auto it = nodes_.begin(); it != nodes_.end();) {
      if (seen.count(it->first) != 0) {
        ++it;
        continue;
      }
      kit_->Destroy(it->second.id);
      menu_entries_.erase(it->second.id);
      menu_items_.erase(it->second.id);
      it = nodes_.erase(it);
    }
    if (TCustomForm* active = Application().ActiveForm()) {
      TControl* focused = active->ActiveControl();
      if (auto found = nodes_.find(focused); found != nodes_.end()) kit_->Focus(found->second.id);
    }
    syncing_ = false;
    for (const auto& [id, form] : fresh) Picture(id, *form);
  }

  void Picture(int id, const TCustomForm& form) {
    if (mode_ != DrawMode::Pictures || folder_.empty()) return;
    // Named as the text of the run names the window (its class, TF_…).
    std::string error;
    if (!kit_->Grab(id, NextPicture(form.ClassName()), error))
      std::fprintf(stderr, "janelas: %s\n", error.c_str());
  }

  void PictureOf(TCustomForm& form) {
    Sync();
    if (auto found = nodes_.find(&form); found != nodes_.end()) Picture(found->second.id, form);
  }

  // Draws what shows now; on the screen, then runs the windows until none shows.
  void RunWhileShowing() {
    Sync();
    if (mode_ != DrawMode::Screen) return;
    while (!Application().ShownForms().empty()) Wait();
  }

  // IModalDriver: on the screen the person drives; for pictures, whoever drove before.
  void Begin(TCustomForm& form) override {
    if (mode_ == DrawMode::Pictures && inner_driver_ != nullptr) inner_driver_->Begin(form);
    Sync();
  }
  bool Drive(TCustomForm& form) override {
    if (mode_ == DrawMode::Pictures) {
      const bool acted = inner_driver_ != nullptr && inner_driver_->Drive(form);
      Sync();
      return acted;
    }
    acted_ = false;
    Sync();
    while (!acted_ && form.ModalResult() == mrNone && form.Visible()) Wait();
    return true;
  }

  // IMessageResponder
  TModalResult Respond(const MessageRequest& request) override {
    const kit::MessageSpec spec = MessageSpecOf(request);
    if (mode_ == DrawMode::Screen) return kit_->Message(spec);
    if (!folder_.empty()) {
      std::string error;
      if (!kit_->GrabMessage(spec, NextPicture("mensagem"), error))
        std::fprintf(stderr, "janelas: %s\n", error.c_str());
    }
    return inner_ != nullptr ? inner_->Respond(request) : CloseAnswer(request);
  }
  bool Prompt(PromptRequest& request) override {
    if (mode_ == DrawMode::Screen)
      return kit_->Prompt(request.Caption, request.Prompt, request.Value);
    return inner_ != nullptr && inner_->Prompt(request);
  }
  bool ChooseFile(FileDialogRequest& request) override {
    if (mode_ == DrawMode::Screen) {
      kit::FileSpec spec = FileSpecOf(request);
      if (!kit_->ChooseFile(spec)) return false;
      request.FileName = spec.file;
      return true;
    }
    return inner_ != nullptr && inner_->ChooseFile(request);
  }

  // KitEvents: a person's input becomes the user's action on the model.
  void Clicked(int id) override {
    Act(id, [](TControl& c) { ClickControl(c); });
  }
  void ItemChosen(int id, int index) override {
    Act(id, [index](TControl& c) { ChooseItem(c, index); });
  }
  void FocusEntered(int id) override {
    Act(id, [](TControl& c) { FocusControl(c); });
  }
  void KeyPressed(int id, int key, int shift, const std::string& text) override {
    Act(id, [&](TControl& c) { PressKey(c, key, shift, text); });
  }
  void CloseAsked(int id) override {
    Act(id, [](TControl& c) { CloseForm(c); });
  }
  void CellClicked(int id, int row, int column, int shift) override {
    Act(id, [row, column, shift](TControl& c) { ClickCell(c, row, column, shift); });
  }
  void DoubleClicked(int id) override {
    Act(id, [](TControl& c) { DoubleClick(c); });
  }
  void HeaderClicked(int id, int column) override {
    Act(id, [column](TControl& c) { ClickHeader(c, column); });
  }
  void MenuAsked(int id) override {
    TControl* control = ControlOf(id);
    if (control == nullptr || syncing_) return;
    TPopupMenu* menu = PopupMenuOf(*control);
    if (menu == nullptr) return;
    std::vector<TMenuItem*> items;
    const auto entries = MenuEntriesOf(*menu, *control, items);
    if (entries.empty()) return;
    const int chosen = kit_->Popup(entries);
    if (chosen < 0) return;
    TMenuItem* item = items[static_cast<std::size_t>(chosen)];
    Act(id, [item](TControl&) { user::ClickMenuItem(item); });
  }
  void MenuChosen(int window, int index) override {
    auto found = menu_items_.find(window);
    if (found == menu_items_.end() || index < 0 || index >= static_cast<int>(found->second.size()))
      return;
    TMenuItem* item = found->second[static_cast<std::size_t>(index)];
    Act(window, [item](TControl&) { user::ClickMenuItem(item); });
  }
  kit::CellLook Cell(int id, int row, int column) override {
    TControl* control = ControlOf(id);
    if (control == nullptr) return {};
    try {
      return grid_rows_.Cell(*control, row, column, generation_);
    } catch (const std::exception&) {
      return {};
    }
  }

 private:
  struct Node {
    int id = 0;
    int parent = 0;
    const std::type_info* type = nullptr;
    const Adapter* adapter = nullptr;
  };

  void SyncControl(TControl& control, int parent, std::optional<Rect> placed,
                   std::set<const TControl*>& seen) {
    Node& node = nodes_[&control];
    if (node.id != 0 && (node.type != &typeid(control) || node.parent != parent)) {
      kit_->Destroy(node.id);
      node = Node{};
    }
    if (node.id == 0) {
      node.adapter = &AdapterFor(control);
      node.type = &typeid(control);
      node.parent = parent;
      node.id = kit_->Create(node.adapter->kind, parent,
                             control.Name().empty() ? control.ClassName() : control.Name());
    }
    seen.insert(&control);
    kit::Look look = LookOf(control, *node.adapter);
    if (placed) {
      look.left = placed->left;
      look.top = placed->top;
      look.width = placed->width;
      look.height = placed->height;
      look.visible = look.visible && placed->shown;
    }
    if (auto* drawn = dynamic_cast<IDrawsItself*>(&control); drawn != nullptr && look.visible) {
      try {
        look.picture = &drawn->Picture(look.width, look.height);
      } catch (const std::exception&) {
        look.picture = nullptr;
      }
    }
    const int id = node.id;  // the map may grow below
    const kit::Kind node_kind = node.adapter->kind;
    kit_->Update(id, look);
    if (const auto* form = As<TCustomForm>(&control)) SyncMenuBar(id, *form);
    if (node.adapter->kind == kit::Kind::Grid) {
      kit::GridShape shape;
      grid_rows_.ShapeOf(control, shape);
      shape.generation = generation_;
      kit_->UpdateGrid(id, shape);
    }
    auto* container = As<TWinControl>(&control);
    if (container == nullptr) return;
    const auto places = Arrange(*container, look.width, look.height);
    for (int i = 0; i < container->ControlCount(); ++i) {
      TControl* child = container->Controls(i);
      auto found = places.find(child);
      SyncControl(*child, id, found == places.end() ? std::nullopt : std::optional(found->second),
                  seen);
    }
    // The active page exists only once the pages do.
    if (node_kind == kit::Kind::PageControl) kit_->Update(id, look);
  }

  // The form's main menu, drawn again only when its lines changed.
  void SyncMenuBar(int id, const TCustomForm& form) {
    std::vector<TMenuItem*> items;
    std::vector<kit::MenuEntry> entries;
    if (form.Menu() != nullptr) entries = MainMenuEntriesOf(*form.Menu(), items);
    auto& shown = menu_entries_[id];
    if (shown != entries || menu_items_[id] != items) kit_->SetMenuBar(id, entries);
    shown = std::move(entries);
    menu_items_[id] = std::move(items);
  }

  TControl* ControlOf(int id) const {
    for (const auto& [control, node] : nodes_)
      if (node.id == id) return const_cast<TControl*>(control);
    return nullptr;
  }

  template <class F>
  void Act(int id, F action) {
    if (syncing_) return;
    TControl* control = ControlOf(id);
    if (control == nullptr) return;
    try {
      action(*control);
    } catch (const std::exception&) {
      // What the model refuses a person (a control it does not offer now)
      // simply does not happen; the window shows the model again.
    }
    acted_ = true;
    ++generation_;
    Sync();
  }

  // Waits for the person, running the application's queued work meanwhile.
  void Wait() {
    kit_->ProcessEvents(50);
    if (Application().ProcessMessages() > 0) {
      ++generation_;
      Sync();
    }
  }

  std::string NextPicture(const std::string& name) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", ++pictures_);
    return (std::filesystem::path(folder_) / (std::string(number) + "-" + name + ".png")).string();
  }

  DrawMode mode_;
  std::string folder_;
  std::unique_ptr<kit::Kit> kit_;
  std::map<const TControl*, Node> nodes_;
  IModalDriver* inner_driver_ = nullptr;
  IMessageResponder* inner_ = nullptr;
  bool installed_responder_ = false;
  bool syncing_ = false;
  bool acted_ = false;
  std::uint64_t generation_ = 0;
  GridRows grid_rows_;
  // The lines of each window's menu bar as drawn, and the item of each.
  std::map<int, std::vector<kit::MenuEntry>> menu_entries_;
  std::map<int, std::vector<TMenuItem*>> menu_items_;
  int pictures_ = 0;
};

std::unique_ptr<Renderer>& Current() {
  static std::unique_ptr<Renderer> renderer;
  return renderer;
}

}  // namespace

bool AttachWindows(DrawMode mode, const std::string& folder, std::string& error) {
  return AttachWindows(mode, folder, error, ModuleBesideLibrary().string());
}

bool AttachWindows(DrawMode mode, const std::string& folder, std::string& error,
                   const std::string& module) {
  DetachWindows();
  auto renderer = std::make_unique<Renderer>(mode, folder);
  if (!renderer->Start(module, error)) return false;
  Current() = std::move(renderer);
  return true;
}

void DetachWindows() {
  Current().reset();
}

bool WindowsAttached() {
  return Current() != nullptr;
}

void RefreshWindows() {
  if (Current()) Current()->Sync();
}

void PictureOfWindow(TCustomForm& form) {
  if (Current()) Current()->PictureOf(form);
}

void RunWhileShowing() {
  if (Current()) Current()->RunWhileShowing();
}

}  // namespace zumar::ui_qt
