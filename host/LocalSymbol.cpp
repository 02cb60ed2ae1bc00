#include "host/LocalSymbol.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace zumar::host {

namespace {

struct Search {
  std::filesystem::path wanted;
  ElfW(Addr) base = 0;
  bool found = false;
};

int Visit(struct dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<Search*>(data);
  if (info->dlpi_name == nullptr || info->dlpi_name[0] == '\0') return 0;
  std::error_code error;
  const auto path = std::filesystem::weakly_canonical(info->dlpi_name, error);
  if (error || path != search->wanted) return 0;
  search->base = info->dlpi_addr;
  search->found = true;
  return 1;
}

template <typename T>
const T* At(const std::vector<char>& file, std::uint64_t offset, std::uint64_t count = 1) {
  if (offset > file.size() || count > (file.size() - offset) / sizeof(T)) return nullptr;
  return reinterpret_cast<const T*>(file.data() + offset);
}

}  // namespace

void* FindLocalSymbol(const std::filesystem::path& library, std::string_view name) {
  std::error_code error;
  Search search{std::filesystem::weakly_canonical(library, error)};
  if (error) return nullptr;
  dl_iterate_phdr(Visit, &search);
  if (!search.found) return nullptr;

  // One sized read: the libraries are megabytes, and every run of the host
  // looks up its review entry points here.
  const auto size = std::filesystem::file_size(search.wanted, error);
  if (error) return nullptr;
  std::vector<char> file(size);
  std::ifstream in(search.wanted, std::ios::binary);
  if (!in.read(file.data(), static_cast<std::streamsize>(size))) return nullptr;
  const auto* header = At<Elf64_Ehdr>(file, 0);
  if (header == nullptr || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
      header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr)) {
    return nullptr;
  }
  const auto* sections = At<Elf64_Shdr>(file, header->e_shoff, header->e_shnum);
  if (sections == nullptr) return nullptr;
  for (unsigned i = 0; i < header->e_shnum; ++i) {
    const auto& table = sections[i];
    if (table.sh_type != SHT_SYMTAB || table.sh_link >= header->e_shnum) continue;
    const auto& strings = sections[table.sh_link];
    const auto count = table.sh_size / sizeof(Elf64_Sym);
    const auto* symbols = At<Elf64_Sym>(file, table.sh_offset, count);
    if (symbols == nullptr || strings.sh_offset > file.size() ||
        strings.sh_size > file.size() - strings.sh_offset) {
      return nullptr;
    }
    const char* names = file.data() + strings.sh_offset;
    for (std::uint64_t k = 0; k < count; ++k) {
      const auto& symbol = symbols[k];
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 ||
          symbol.st_name >= strings.sh_size) {
        continue;
      }
      const char* symbol_name = names + symbol.st_name;
      const auto length = strnlen(symbol_name, strings.sh_size - symbol.st_name);
      if (std::string_view(symbol_name, length) == name) {
        return reinterpret_cast<void*>(search.base + symbol.st_value);
      }
    }
  }
  return nullptr;
}

}  // namespace zumar::host
