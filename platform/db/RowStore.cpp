/*
 * Packs each fetched row into one run of bytes, keeps those runs in memory blocks that grow and
 * are reused, and turns them back into values. RowPacker is started with Begin and then takes one
 * call per column, in order. Its packed bytes go to RowArena::Store, which copies them and returns
 * the pointer that the unpacking functions read from. Packing and unpacking share one layout, so a
 * change on either side has to be made on both.
 */
#include "platform/db/RowStore.h"

#include <sys/mman.h>
#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <new>

namespace zumar::db {

namespace {
// A result starts in a small block, as most results are a few rows; each new
// block doubles until blocks are whole huge pages, where the system offers
// them: touching fresh memory page by page is what a large result costs most,
// and a huge page costs its whole size to clear however little of it is used.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kFirstBlock = std::size_t{16} << 10;
constexpr std::size_t kBlockSize = 2 * kHugePage;
enum Tag : char { kNull, kInteger, kReal, kText, kBytes };

// Goes through memcpy because the number may sit at an unaligned address: a length comes right
// after a one-byte tag.
std::uint32_t ReadU32(const char* at) {
  std::uint32_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
}  // namespace

const char* RowArena::Store(std::string_view packed) {
  // After Clear the kept blocks are filled again in order. A block whose tail is too small for
  // this row is left behind, and that tail stays unused until the next Clear.
  while (current_ < blocks_.size() && packed.size() > blocks_[current_].size - used_) {
    ++current_;
    used_ = 0;
  }
  if (current_ == blocks_.size()) {
    const std::size_t wanted =
        std::max(blocks_.empty() ? kFirstBlock : std::min(2 * blocks_.back().size, kBlockSize),
                 packed.size());
    const bool huge = wanted >= kHugePage;
    // aligned_alloc wants a size that is a multiple of the alignment, so 2.5 MiB wanted becomes 4
    // MiB.
    const std::size_t size = huge ? (wanted + kHugePage - 1) / kHugePage * kHugePage : wanted;
    char* data = static_cast<char*>(huge ? std::aligned_alloc(kHugePage, size) : std::malloc(size));
    if (!data) throw std::bad_alloc();
    if (huge) madvise(data, size, MADV_HUGEPAGE);
    blocks_.push_back(Block{std::unique_ptr<char[], Free>(data), size});
    used_ = 0;
  }
  char* at = blocks_[current_].data.get() + used_;
  std::memcpy(at, packed.data(), packed.size());
  used_ += packed.size();
  return at;
}

void RowArena::Free::operator()(char* block) const {
  std::free(block);
}

void RowArena::Clear() {
  current_ = 0;
  used_ = 0;
}

void RowArena::Release() {
  blocks_.clear();
  Clear();
}

void RowPacker::Begin(int columns) {
  // With two columns the offset table takes 8 bytes. An integer's entry then starts at 8 and takes
  // 9 bytes, and a text "ab" starts at 17 and ends the row at 24.
  buffer_.assign(static_cast<std::size_t>(columns) * sizeof(std::uint32_t), '\0');
  column_ = 0;
}

void RowPacker::Mark(char tag) {
  const auto offset = static_cast<std::uint32_t>(buffer_.size());
  std::memcpy(buffer_.data() + static_cast<std::size_t>(column_++) * sizeof offset, &offset,
              sizeof offset);
  buffer_.push_back(tag);
}

void RowPacker::Null() {
  Mark(kNull);
}

void RowPacker::Integer(std::int64_t value) {
  Mark(kInteger);
  buffer_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void RowPacker::Real(double value) {
  Mark(kReal);
  buffer_.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void RowPacker::Text(const char* data, std::size_t size) {
  Mark(kText);
  const auto length = static_cast<std::uint32_t>(size);
  buffer_.append(reinterpret_cast<const char*>(&length), sizeof length);
  buffer_.append(data, size);
}

void RowPacker::Bytes(const void* data, std::size_t size) {
  Mark(kBytes);
  const auto length = static_cast<std::uint32_t>(size);
  buffer_.append(reinterpret_cast<const char*>(&length), sizeof length);
  buffer_.append(static_cast<const char*>(data), size);
}

bool IsNullAt(const char* packed, int column) {
  return packed[ReadU32(packed + static_cast<std::size_t>(column) * 4)] == kNull;
}

SqlValue Unpack(const char* packed, int column) {
  const char* at = packed + ReadU32(packed + static_cast<std::size_t>(column) * 4);
  switch (*at) {
    case kInteger: {
      std::int64_t value;
      std::memcpy(&value, at + 1, sizeof value);
      return value;
    }
    case kReal: {
      double value;
      std::memcpy(&value, at + 1, sizeof value);
      return value;
    }
    case kText:
      // The bytes start five past the entry: one for the tag, four for the length.
      return std::string(at + 5, ReadU32(at + 1));
    case kBytes: {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(at + 5);
      return Blob(bytes, bytes + ReadU32(at + 1));
    }
    default:
      return std::monostate{};
  }
}

std::vector<SqlValue> UnpackRow(const char* packed, int columns, std::size_t size) {
  // Every place starts as null, which is what those past the packed columns keep and what a null
  // pointer yields. The size must not be less than the number of columns.
  std::vector<SqlValue> values(size);
  if (packed)
    for (int c = 0; c < columns; ++c) values[static_cast<std::size_t>(c)] = Unpack(packed, c);
  return values;
}

}  // namespace zumar::db
