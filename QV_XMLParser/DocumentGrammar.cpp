// The two grammar checks of a parsing document.

#include "QV_XMLParser/DocumentGrammar.h"

#include "QV_XMLParser/XmlReader.h"

namespace QV {

// Tests each tag against the masks left by the tag before it, then loads new masks and the current
// element from the table rows of its value.
void GrammarState::Start(XmlReader& reader, std::uint32_t value) {
  if (value == 0) reader.ReportError(0, kXmlErrorUnknownElement);
  if ((m_allowedStart & ElementBit(value)) == 0) {
    reader.ReportError(0, kXmlErrorElementNotAllowed);
  }
  m_allowedStart = m_grammar.firstChildren[value];
  m_allowedEnd = m_grammar.closeEmpty[value];
  m_current = static_cast<std::int32_t>(value) - 1;
}

void GrammarState::End(XmlReader& reader, std::uint32_t value) {
  if (value == 0) reader.ReportError(0, kXmlErrorUnknownElement);
  if ((m_allowedEnd & ElementBit(value)) == 0) {
    reader.ReportError(0, kXmlErrorElementNotAllowed);
  }
  // Closing General (1) in SetConfig leaves DataBase as allowed start, the root as allowed end and
  // 3 - 1 = 2 as current.
  m_allowedStart = m_grammar.nextSiblings[value];
  m_allowedEnd = m_grammar.closeAfter[value];
  m_current = m_grammar.parent[value];
}

}  // namespace QV
