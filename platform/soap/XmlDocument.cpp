#include "platform/soap/XmlDocument.h"

#include <pugixml.hpp>

#include <sstream>

#include "platform/soap/SoapError.h"

namespace zumar::soap {

IXMLDocument::IXMLDocument() : document_(std::make_unique<pugi::xml_document>()) {}
IXMLDocument::~IXMLDocument() = default;

std::shared_ptr<IXMLDocument> IXMLDocument::LoadFromXML(std::string_view xml) {
  auto document = std::make_shared<IXMLDocument>();
  const auto result = document->document().load_buffer(xml.data(), xml.size());
  if (!result) {
    throw ESOAPError(std::string("XML inválido: ") + result.description() + " (posição " +
                     std::to_string(result.offset) + ")");
  }
  return document;
}

std::string IXMLDocument::XML() const {
  std::ostringstream out;
  document_->save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

std::string IXMLDocument::DocumentElementName() const {
  return document_->document_element().name();
}

}  // namespace zumar::soap
