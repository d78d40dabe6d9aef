// XmlDocument: the base of every XML document of the interface.
//
// The base owns an XmlReader and turns its nodes into four events for the
// derived document: StartElement, Text, EndElement, and Reset before a
// reuse. It also reads the "encoding" of the XML declaration into the
// reader's charset. Documents that are read check the nesting and order of
// their elements with a DocumentGrammar (DocumentGrammar.h) in their event
// handlers, and report their own errors through XmlReader::ReportError so
// that every error carries the line, column and line text.
//
//     SetConfigDocument document(allocator, builder);
//     document.Parse(text);   // throws XMLException on any error
//
// Parse may be called again on the same object: it resets first.
//
// Thread-safety: a document is used by one thread at a time.

#ifndef QV_XMLPARSER_XMLDOCUMENT_H
#define QV_XMLPARSER_XMLDOCUMENT_H

#include <cstdint>

#include "QV_XMLParser/XmlReader.h"
#include "base/Allocator.h"

namespace QV {

class UniString;

class XmlDocument {
 public:
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;
  virtual ~XmlDocument() = default;

  // Parses a whole NUL-terminated 8-bit text (not null), resetting the
  // document first when it has parsed before. Errors are thrown as
  // XMLException; exceptions of the handlers pass through unchanged.
  // Elements still open at the end of the text are not reported.
  void Parse(const char* text);

  // The base reset: the reader's charset becomes UTF-8 and the used flag is
  // cleared. Every override calls it first.
  virtual void Reset();

  const XmlReader& Reader() const { return m_reader; }

  // Writer helpers: append n tab characters, or n "\n", to `out`.
  static void AppendTabs(UniString& out, std::int32_t n);
  static void AppendNewLines(UniString& out, std::int32_t n);

 protected:
  // Stores the allocator, clears the used flag, names the reader `name` (a
  // static text) and initialises it.
  XmlDocument(ZBRL::Allocator* allocator, const char* name);

  // A start tag is the current node.
  virtual void StartElement() = 0;
  // With false a character-data node is current; with true the element
  // being closed had no character data.
  virtual void Text(bool noCharacterData) = 0;
  // An end tag is the current node (also called right after the start of
  // an empty-element tag).
  virtual void EndElement() = 0;

  ZBRL::Allocator* m_allocator;
  bool m_used = false;
  XmlReader m_reader;
};

}  // namespace QV

#endif  // QV_XMLPARSER_XMLDOCUMENT_H
