#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Root of the component model. The class name comes from the dynamic type,
// so a business form or a descendant of a platform class reports its own name
// without declaring it. `Is<T>` is the "is a" test (the class or a descendant),
// `IsExactly<T>` the "exactly that class" test the screen bases rely on.

namespace zumar {

class TObject {
 public:
  virtual ~TObject() = default;

  // "TSpeedButton", "TF_Titulo_Pagar": the unqualified name of the dynamic type.
  std::string ClassName() const;
  // Compares ignoring case, as the toolkit's class names are compared.
  bool ClassNameIs(std::string_view name) const;

  template <class T>
  bool Is() const {
    return dynamic_cast<const T*>(this) != nullptr;
  }
  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }
};

// The unqualified, demangled name of a type ("zumar::TEdit" → "TEdit").
std::string ClassNameOf(const std::type_info& type);

template <class T>
T* As(TObject* object) {
  return dynamic_cast<T*>(object);
}
template <class T>
const T* As(const TObject* object) {
  return dynamic_cast<const T*>(object);
}

}  // namespace zumar
