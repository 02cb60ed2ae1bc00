#pragma once
// A parsed XML document held through a counted reference (XmlDocumentPtr):
// the document a message field refers to stays alive while any holder keeps
// a reference. The parser (pugixml) stays out of this header.
//
// Threads: one thread at a time.
// Errors: LoadFromXML() throws ESOAPError when the text is not well formed.

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace zumar::soap {

class IXMLDocument {
 public:
  IXMLDocument();
  ~IXMLDocument();
  IXMLDocument(const IXMLDocument&) = delete;
  IXMLDocument& operator=(const IXMLDocument&) = delete;

  static std::shared_ptr<IXMLDocument> LoadFromXML(std::string_view xml);
  // The document as text, without an XML declaration.
  std::string XML() const;
  // The name of the document element, "" when the document is empty.
  std::string DocumentElementName() const;

  pugi::xml_document& document() { return *document_; }
  const pugi::xml_document& document() const { return *document_; }

 private:
  std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace zumar::soap
