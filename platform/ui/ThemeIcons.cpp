#include "platform/ui/ThemeIcons.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>

#include "platform/ui/ExtCtrls.h"

namespace zumar {
namespace {

// Where the theme keeps its icons, the sizes of tool buttons first.
constexpr const char* kThemeDirs[] = {"/usr/share/icons/breeze"};
constexpr const char* kContexts[] = {"actions", "places", "status", "devices"};
constexpr const char* kSizes[] = {"22", "16", "24", "32"};

std::vector<std::uint8_t> ReadIcon(std::string_view name) {
  for (const char* theme : kThemeDirs)
    for (const char* context : kContexts)
      for (const char* size : kSizes) {
        const std::filesystem::path path =
            std::filesystem::path(theme) / context / size / (std::string(name) + ".svg");
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      }
  return {};
}

}  // namespace

std::vector<std::uint8_t> ThemeIcon(std::string_view name) {
  // The same few icons serve every screen: each file is read once.
  static std::mutex guard;
  static std::map<std::string, std::vector<std::uint8_t>, std::less<>> read;
  std::lock_guard lock(guard);
  auto found = read.find(name);
  if (found == read.end()) found = read.emplace(std::string(name), ReadIcon(name)).first;
  return found->second;
}

void SetButtonIcons(TComponent& owner,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> icons) {
  for (const auto& [component, icon] : icons) {
    TComponent* found = owner.FindComponent(component);
    if (auto* speed = dynamic_cast<TSpeedButton*>(found))
      speed->Glyph().LoadFromBytes(ThemeIcon(icon));
    else if (auto* bit = dynamic_cast<TBitBtn*>(found))
      bit->Glyph().LoadFromBytes(ThemeIcon(icon));
  }
}

}  // namespace zumar
