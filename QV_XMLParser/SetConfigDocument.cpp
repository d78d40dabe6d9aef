// The SetConfig document's event handlers.

#include "QV_XMLParser/SetConfigDocument.h"

#include "QV_XMLParser/DocumentGrammars.h"
#include "QV_XMLParser/XmlNameTables.h"

namespace QV {

// Turns the parse events of a settings document into builder calls. At every start and end tag the
// grammar state is advanced first; General attributes then go straight to the settings, while a
// DataBase tag runs a whole BeginDatabase, set, EndDatabase cycle. Builder statuses are handed to
// the reader, which throws for any status but 0.
SetConfigDocument::SetConfigDocument(ZBRL::Allocator* allocator, SetConfigBuilder& builder)
    : XmlDocument(allocator, "SetConfig"), m_builder(builder), m_grammar(kSetConfigGrammar) {
  m_builder.BeginDocument();
}

void SetConfigDocument::Reset() {
  XmlDocument::Reset();
  m_grammar.Reset();
  m_builder.BeginDocument();
}

void SetConfigDocument::StartElement() {
  const std::uint32_t element = kSetConfigElementNames.Lookup(m_reader.name, m_reader.nameLength);
  m_grammar.Start(m_reader, element);
  if (element == kSetConfigGeneral) {
    for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
      const int status = m_builder.SetGeneralAttribute(
          m_reader.attributeNames[i], m_reader.attributeNameLengths[i],
          m_reader.attributeValues[i], m_reader.attributeValueLengths[i]);
      m_reader.ReportError(i, status);
    }
  } else if (element == kSetConfigDataBase) {
    m_builder.BeginDatabase();
    for (std::uint32_t i = 0; i < m_reader.attributeCount; ++i) {
      const int status = m_builder.SetDatabaseAttribute(
          m_reader.attributeNames[i], m_reader.attributeNameLengths[i],
          m_reader.attributeValues[i], m_reader.attributeValueLengths[i], kCharsetLatin1, true);
      // A throw here skips EndDatabase, so an entry with a refused attribute is not appended to
      // the list.
      m_reader.ReportError(i, status);
    }
    m_builder.EndDatabase();
  }
}

// Indentation between tags is not delivered as character data, so it passes, while a single
// visible character raises the error.
void SetConfigDocument::Text(bool noCharacterData) {
  if (!noCharacterData) m_reader.ReportError(0, kXmlErrorTextNotAllowed);
}

void SetConfigDocument::EndElement() {
  m_grammar.End(m_reader, kSetConfigElementNames.Lookup(m_reader.name, m_reader.nameLength));
}

}  // namespace QV
