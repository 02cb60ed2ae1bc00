#include "platform/sheet/tests/XlsxReader.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zumar::sheet::testing {
namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;

std::uint32_t Read16(const std::string& data, std::size_t at) {
  if (at + 2 > data.size()) throw std::runtime_error("zip truncated");
  return static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8;
}

std::uint32_t Read32(const std::string& data, std::size_t at) {
  return Read16(data, at) | Read16(data, at + 2) << 16;
}

std::string Inflate(const std::string& compressed, std::size_t size) {
  std::string out(size, '\0');
  z_stream stream{};
  // Negative window bits: raw deflate data, as zip stores it (no zlib header).
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2 failed");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  stream.avail_in = static_cast<uInt>(compressed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  if (result != Z_STREAM_END || stream.total_out != size)
    throw std::runtime_error("inflate failed");
  return out;
}

}  // namespace

XlsxReader::XlsxReader(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream content;
  content << file.rdbuf();
  archive_ = content.str();
  if (archive_.size() < 22) throw std::runtime_error("not a zip");
  std::size_t end = archive_.size() - 22;
  while (Read32(archive_, end) != kEndOfDirectory) {
    if (end == 0) throw std::runtime_error("no end of central directory");
    --end;
  }
  const std::size_t count = Read16(archive_, end + 10);
  std::size_t at = Read32(archive_, end + 16);
  for (std::size_t i = 0; i < count; ++i) {
    if (Read32(archive_, at) != kDirectoryEntry) throw std::runtime_error("bad central directory");
    EntryInfo info;
    info.method = static_cast<int>(Read16(archive_, at + 10));
    info.compressedSize = Read32(archive_, at + 20);
    info.size = Read32(archive_, at + 24);
    const std::size_t nameLength = Read16(archive_, at + 28);
    const std::size_t extraLength = Read16(archive_, at + 30);
    const std::size_t commentLength = Read16(archive_, at + 32);
    info.localHeader = Read32(archive_, at + 42);
    entries_[archive_.substr(at + 46, nameLength)] = info;
    at += 46 + nameLength + extraLength + commentLength;
  }
}

std::vector<std::string> XlsxReader::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : entries_) names.push_back(name);
  return names;
}

std::string XlsxReader::Entry(const std::string& name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw std::runtime_error("no entry " + name);
  const EntryInfo& info = found->second;
  if (Read32(archive_, info.localHeader) != kLocalHeader)
    throw std::runtime_error("bad local header");
  const std::size_t data = info.localHeader + 30 + Read16(archive_, info.localHeader + 26) +
                           Read16(archive_, info.localHeader + 28);
  if (data + info.compressedSize > archive_.size()) throw std::runtime_error("zip truncated");
  const std::string stored = archive_.substr(data, info.compressedSize);
  if (info.method == 0) return stored;
  if (info.method == 8) return Inflate(stored, info.size);
  throw std::runtime_error("unsupported compression method");
}

}  // namespace zumar::sheet::testing
