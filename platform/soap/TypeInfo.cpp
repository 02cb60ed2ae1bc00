#include "platform/soap/TypeInfo.h"

namespace zumar::soap {

std::string_view KindWord(FieldKind kind) {
  switch (kind) {
    case FieldKind::String:
      return "string";
    case FieldKind::Int:
      return "int";
    case FieldKind::Long:
      return "long";
    case FieldKind::Short:
      return "short";
    case FieldKind::UnsignedByte:
      return "unsignedByte";
    case FieldKind::Double:
      return "double";
    case FieldKind::Boolean:
      return "boolean";
    case FieldKind::Enumeration:
      return "enumeration";
    case FieldKind::DateTime:
      return "dateTime";
    case FieldKind::Decimal:
      return "decimal";
    case FieldKind::Variant:
      return "variant";
    case FieldKind::Message:
      return "message";
    case FieldKind::List:
      return "list";
    case FieldKind::XmlDocument:
      return "XML document";
  }
  return "?";
}

}  // namespace zumar::soap
