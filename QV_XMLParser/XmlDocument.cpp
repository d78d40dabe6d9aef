// The document base: from reader nodes to document events.

#include "QV_XMLParser/XmlDocument.h"

#include <cstring>

#include "QV_XMLParser/NameTable.h"
#include "text/UniString.h"

namespace QV {

// Drives the reader through a whole text and turns its nodes into StartElement, Text and
// EndElement calls on the derived document. An empty-element tag yields all three from one node.
// An encoding named in the declaration becomes the reader's charset, and comments and document
// types are passed over.
XmlDocument::XmlDocument(ZBRL::Allocator* allocator, const char* name)
    : m_allocator(allocator) {
  m_reader.sourceName = name != nullptr ? name : "";
  m_reader.Init();
}

void XmlDocument::Reset() {
  m_reader.charset = kCharsetUtf8;
  m_used = false;
}

void XmlDocument::Parse(const char* text) {
  if (m_used) Reset();
  m_reader.SetText(text);
  // Set before the loop, so a parse that ends in an exception still makes the next one reset.
  m_used = true;

  bool closedAtOnce = false;
  XmlNodeType previous = kXmlNoNode;
  while (m_reader.Next()) {
    const XmlNodeType type = m_reader.nodeType;
    bool closedNow = false;
    switch (type) {
      case kXmlStartTag:
        StartElement();
        if (m_reader.emptyElement) {
          Text(true);
          EndElement();
          closedNow = true;
        }
        break;
      case kXmlEndTag:
        // The previous node alone is not enough: in "<a><b/></a>" it is the start tag of b, which
        // has already had its Text and EndElement. The flag keeps that tag from causing a second
        // Text(true) at "</a>".
        if (previous == kXmlStartTag && !closedAtOnce) Text(true);
        EndElement();
        break;
      case kXmlCharacterData:
        Text(false);
        break;
      case kXmlDeclaration:
        for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
          if (m_reader.attributeNameLengths[i] != 8 ||
              std::memcmp(m_reader.attributeNames[i], "encoding", 8) != 0) {
            continue;
          }
          CharsetCode code = 0;
          if (!LookupCharsetName(m_reader.attributeValues[i], m_reader.attributeValueLengths[i],
                                 &code)) {
            m_reader.ReportError(i, kXmlErrorEncodingInvalid);
          }
          m_reader.charset = code;
        }
        break;
      case kXmlReservedNode:
        m_reader.ReportError(0, kXmlErrorUnknownNodeType);
        break;
      default:
        break;
    }
    closedAtOnce = closedNow;
    previous = type;
  }
}

void XmlDocument::AppendTabs(UniString& out, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) out.AppendAsciiN("\t", 1);
}

void XmlDocument::AppendNewLines(UniString& out, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) out.AppendAsciiN("\n", 1);
}

}  // namespace QV
