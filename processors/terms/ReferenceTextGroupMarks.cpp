// The marking of input terms by the processor's text groups: in Turkey an
// input term whose text equals one of the groups' texts is marked, so that
// the country's rules can tell the words the groups name.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::MarkReferenceTerms() {
  if (m_eCountry != Country::kTUR) return;
  const UniString* texts[] = {&m_textGroups.m_first.m_usText1, &m_textGroups.m_first.m_usText2,
                              &m_textGroups.m_second.m_usText1, &m_textGroups.m_second.m_usText2};
  for (InputTermRow& row : m_inputTermRows) {
    for (std::uint64_t i = 0; i < row.Count(); ++i) {
      InputTerm& term = row[i];
      if (TermText(term).IsEmpty()) continue;
      for (const UniString* text : texts) {
        if (SameUnits(TermText(term), *text)) {
          term.m_bTextGroupMark = 1;
          break;
        }
      }
    }
  }
}

}  // namespace QV
