#include "platform/soap/Message.h"

#include "platform/soap/SoapError.h"
#include "platform/soap/XmlDocument.h"

namespace zumar::soap {

namespace {

// The ListItem alternative that holds items of a list's kind.
std::size_t ItemIndex(FieldKind kind) {
  switch (kind) {
    case FieldKind::Message:
      return 0;
    case FieldKind::String:
      return 1;
    case FieldKind::Int:
      return 2;
    case FieldKind::Enumeration:
      return 3;
    case FieldKind::Variant:
      return 4;
    case FieldKind::UnsignedByte:
      return 5;
    default:
      return std::variant_npos;
  }
}

bool IsOfType(const MessagePtr& message, const MessageType* type) {
  return message == nullptr || &message->type() == type;
}

}  // namespace

FieldValue DefaultValue(FieldKind kind) {
  switch (kind) {
    case FieldKind::String:
      return std::string();
    case FieldKind::Int:
      return std::int32_t{0};
    case FieldKind::Long:
      return std::int64_t{0};
    case FieldKind::Short:
      return std::int16_t{0};
    case FieldKind::UnsignedByte:
      return std::uint8_t{0};
    case FieldKind::Double:
      return 0.0;
    case FieldKind::Boolean:
      return false;
    case FieldKind::Enumeration:
      return EnumOrdinal{};
    case FieldKind::DateTime:
      return DateTimePtr();
    case FieldKind::Decimal:
      return DecimalPtr();
    case FieldKind::Variant:
      return Variant();
    case FieldKind::Message:
      return MessagePtr();
    case FieldKind::List:
      return List();
    case FieldKind::XmlDocument:
      return XmlDocumentPtr();
  }
  return std::string();
}

MessagePtr Message::Create(const MessageType& type, bool alias) {
  return MessagePtr(new Message(type, alias));
}

Message::Message(const MessageType& type, bool alias)
    : type_(&type), alias_(alias), specified_(type.fields.size(), false) {
  values_.reserve(type.fields.size());
  for (const auto& field : type.fields) values_.push_back(DefaultValue(field.kind));
}

Message::~Message() {
  // Lists of message objects go first, slot by slot from the first…
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const auto& f = field(i);
    if (f.kind != FieldKind::List || f.list == nullptr || f.list->item_kind != FieldKind::Message) {
      continue;
    }
    auto& list = std::get<List>(values_[i]);
    for (auto& slot : list) {
      if (auto* held = std::get_if<MessagePtr>(&slot)) {
        MessagePtr object = std::move(*held);
        object.reset();
      }
    }
    list.clear();
  }
  // …then the single objects, in field order.
  for (auto& value : values_) {
    if (auto* message = std::get_if<MessagePtr>(&value)) {
      MessagePtr object = std::move(*message);
    } else if (auto* date_time = std::get_if<DateTimePtr>(&value)) {
      DateTimePtr object = std::move(*date_time);
    } else if (auto* decimal = std::get_if<DecimalPtr>(&value)) {
      DecimalPtr object = std::move(*decimal);
    }
  }
}

std::size_t Message::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < type_->fields.size(); ++i) {
    if (type_->fields[i].name == name) return i;
  }
  throw ESOAPError("O tipo " + std::string(type_->xml_name) + " não tem o campo " +
                   std::string(name));
}

bool Message::IsStored(std::size_t index) const {
  return field(index).optional() ? specified_[index] : true;
}

bool Message::InSubtreeOf(const FieldValue& value) const {
  auto is_self_or_ancestor = [this](const Message* candidate) {
    for (const Message* m = this; m != nullptr; m = m->owner_) {
      if (m == candidate) return true;
    }
    return false;
  };
  if (const auto* message = std::get_if<MessagePtr>(&value)) {
    return *message != nullptr && is_self_or_ancestor(message->get());
  }
  if (const auto* list = std::get_if<List>(&value)) {
    for (const auto& slot : *list) {
      const auto* item = std::get_if<MessagePtr>(&slot);
      if (item != nullptr && *item != nullptr && is_self_or_ancestor(item->get())) return true;
    }
  }
  return false;
}

void Message::Adopt(FieldValue& value) {
  if (auto* message = std::get_if<MessagePtr>(&value)) {
    if (*message) (*message)->owner_ = this;
  } else if (auto* list = std::get_if<List>(&value)) {
    for (auto& slot : *list) {
      if (auto* item = std::get_if<MessagePtr>(&slot); item != nullptr && *item) {
        (*item)->owner_ = this;
      }
    }
  }
}

void Message::Release(FieldValue& value) {
  if (auto* message = std::get_if<MessagePtr>(&value)) {
    if (*message) (*message)->owner_ = nullptr;
  } else if (auto* list = std::get_if<List>(&value)) {
    for (auto& slot : *list) {
      if (auto* item = std::get_if<MessagePtr>(&slot); item != nullptr && *item) {
        (*item)->owner_ = nullptr;
      }
    }
  }
}

FieldValue Message::Set(std::size_t index, FieldValue value) {
  if (index >= values_.size()) {
    throw ESOAPError("O tipo " + std::string(type_->xml_name) + " não tem o campo de número " +
                     std::to_string(index));
  }
  // An object of this message's own branch would end up owning itself.
  if (InSubtreeOf(value)) return value;
  const auto& f = field(index);
  const auto where = std::string(type_->xml_name) + "." + std::string(f.name);
  if (KindOf(value) != f.kind) {
    throw ESOAPError("O campo " + where + " é do tipo " + std::string(KindWord(f.kind)) + ", não " +
                     std::string(KindWord(KindOf(value))));
  }
  if (f.kind == FieldKind::Message && !IsOfType(std::get<MessagePtr>(value), f.message)) {
    throw ESOAPError("O campo " + where + " guarda objetos do tipo " +
                     std::string(f.message->xml_name));
  }
  if (f.kind == FieldKind::List && f.list != nullptr) {
    const auto wanted = ItemIndex(f.list->item_kind);
    for (const auto& slot : std::get<List>(value)) {
      const auto* item = std::get_if<MessagePtr>(&slot);
      if (slot.index() != wanted || (item != nullptr && !IsOfType(*item, f.list->item_message))) {
        throw ESOAPError("A lista " + where + " guarda itens do tipo " +
                         std::string(f.list->item_message ? f.list->item_message->xml_name
                                                          : KindWord(f.list->item_kind)));
      }
    }
  }
  Adopt(value);
  std::swap(values_[index], value);
  Release(value);
  if (f.optional()) specified_[index] = true;
  return value;
}

}  // namespace zumar::soap
