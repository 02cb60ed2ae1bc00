#pragma once
// Message objects: one class for every message type, driven by the type's
// constant table (TypeInfo.h).
//
// A new object holds every field at its default (empty text, zero, false, the
// first enumeration value, an empty variant, null objects, empty lists) and
// every specified flag false. Set() stores any value of the field's kind;
// on an optional field it also sets the specified flag, which nothing clears.
// IsStored() answers the flag of an optional field and true for a required
// one.
//
// Ownership is a strict tree. Nested message objects, date-time and decimal
// values and the message objects inside lists are held through unique_ptr, so
// an object can sit in one place only; Set() hands back what it replaced,
// which the caller then owns (the holder never destroys a replaced object).
// An object offered to a field of its own subtree (which would make it own
// itself) is not stored: Set() hands it straight back and nothing changes.
// Destruction: first, for each list of message objects in field order, every
// slot from first to last is cleared and its object destroyed (empty slots
// skipped), then the list is emptied; next, each field holding an object
// (message, dateTime, decimal) in field order is cleared and its object
// destroyed; last the base's destructor runs.
//
// Threads: one thread at a time; no locking.
// Errors: ESOAPError for a value whose kind is not the field's, a message of
// another type than the field's, a list item of another kind than the list's,
// and an unknown field name. No value is validated beyond its kind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Variant.h"
#include "platform/soap/TRemotable.h"
#include "platform/soap/TypeInfo.h"
#include "platform/soap/XSValues.h"

namespace zumar::soap {

class Message;
class IXMLDocument;
using MessagePtr = std::unique_ptr<Message>;
using XmlDocumentPtr = std::shared_ptr<IXMLDocument>;

// An enumeration value: its position in the enumeration.
struct EnumOrdinal {
  int value = 0;
  friend auto operator<=>(const EnumOrdinal&, const EnumOrdinal&) = default;
};

// One slot of a list: a message object (null = empty slot), text, a 32-bit
// integer, an enumeration value, a variant or a byte.
using ListItem =
    std::variant<MessagePtr, std::string, std::int32_t, EnumOrdinal, Variant, std::uint8_t>;
using List = std::vector<ListItem>;

// A field's value. The alternatives stand in the order of FieldKind, so
// value.index() is the kind it holds.
using FieldValue =
    std::variant<std::string, std::int32_t, std::int64_t, std::int16_t, std::uint8_t, double, bool,
                 EnumOrdinal, DateTimePtr, DecimalPtr, Variant, MessagePtr, List, XmlDocumentPtr>;

constexpr FieldKind KindOf(const FieldValue& value) {
  return static_cast<FieldKind>(value.index());
}

class Message : public TRemotable {
 public:
  // A new object of the type, or of its element alias (same fields).
  static MessagePtr Create(const MessageType& type, bool alias = false);
  ~Message() override;

  const MessageType& type() const { return *type_; }
  bool is_alias() const { return alias_; }

  // The position of a field by its name; throws ESOAPError when unknown.
  std::size_t FieldIndex(std::string_view name) const;
  const Field& field(std::size_t index) const { return type_->fields[index]; }

  const FieldValue& Get(std::size_t index) const { return values_[index]; }
  const FieldValue& Get(std::string_view name) const { return Get(FieldIndex(name)); }
  template <typename T>
  const T& As(std::string_view name) const {
    return std::get<T>(Get(name));
  }

  // Stores the value and hands back the one it replaced (see the class comment).
  FieldValue Set(std::size_t index, FieldValue value);
  FieldValue Set(std::string_view name, FieldValue value) {
    return Set(FieldIndex(name), std::move(value));
  }

  // The specified flag of an optional field; true for a required field.
  bool IsStored(std::size_t index) const;
  bool IsStored(std::string_view name) const { return IsStored(FieldIndex(name)); }

  // The message that holds this one (in a field or list), or nullptr.
  const Message* owner() const { return owner_; }

 private:
  Message(const MessageType& type, bool alias);
  bool InSubtreeOf(const FieldValue& value) const;
  void Adopt(FieldValue& value);
  static void Release(FieldValue& value);

  const MessageType* type_;
  bool alias_;
  const Message* owner_ = nullptr;
  std::vector<FieldValue> values_;
  std::vector<bool> specified_;
};

// The value a new object holds in a field of this kind.
FieldValue DefaultValue(FieldKind kind);

}  // namespace zumar::soap
