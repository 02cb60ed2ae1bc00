#pragma once
// Compact storage of fetched rows. Internal to platform/db.
//
// A fetched row is packed once into an arena: a table of column offsets, then
// one entry per column (a tag byte and its payload: 8-byte integer or real,
// or a 4-byte length and the bytes of a text or blob). Rows are never changed
// in place: a dataset copies a row into values of its own when it edits it.
// This keeps a large result in a few big blocks instead of a small
// allocation per value.
//
// The arena owns every block and frees them when released or destroyed;
// pointers it returned stay valid until it is cleared. Not thread-safe.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DBTypes.h"

namespace zumar::db {

class RowArena {
 public:
  const char* Store(std::string_view packed);
  // Forgets the rows but keeps the blocks: a query is usually reopened with a
  // result of about the same size, and fresh memory costs a page fault per page.
  void Clear();
  // Gives the blocks back.
  void Release();

 private:
  struct Free {
    void operator()(char* block) const;
  };
  struct Block {
    std::unique_ptr<char[], Free> data;
    std::size_t size = 0;
  };
  std::vector<Block> blocks_;
  std::size_t current_ = 0;  // block being filled
  std::size_t used_ = 0;     // bytes used in it
};

// Builds one packed row, column by column, reusing its buffer.
class RowPacker {
 public:
  void Begin(int columns);
  void Null();
  void Integer(std::int64_t value);
  void Real(double value);
  void Text(const char* data, std::size_t size);
  void Bytes(const void* data, std::size_t size);
  std::string_view Packed() const { return buffer_; }

 private:
  void Mark(char tag);
  std::string buffer_;
  int column_ = 0;
};

SqlValue Unpack(const char* packed, int column);
bool IsNullAt(const char* packed, int column);
std::vector<SqlValue> UnpackRow(const char* packed, int columns, std::size_t size);

}  // namespace zumar::db
