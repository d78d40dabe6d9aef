// The area words of a reference record: its locality ('L') and province
// ('P') values written into result record `result`, each in the chosen
// result language where the record carries an alternative for it.

#include "processors/base/CountryProcessor.h"

#include <vector>

#include "processors/search/ValueParts.h"

namespace QV {

void CountryProcessor::AssignReferenceAreaWords(MatchState& state, CandidateReference& reference,
                                                std::uint64_t result, std::uint64_t /*candidate*/) {
  const UniString& coded = reference.m_ausTexts[kReferenceValuesCodes];
  std::vector<UniString> valueList;
  std::vector<UniString> codeList;
  if (!SplitValuesAndCodes(m_pAllocator, coded, valueList, codeList)) return;
  const UniString empty(m_pAllocator);
  for (std::size_t i = 0; i < codeList.size(); ++i) {
    const UniString& code = codeList[i];
    const UniString& value = i < valueList.size() ? valueList[i] : empty;
    const std::uint32_t letter = CodeChar(code, 0);
    if (letter == u'L') {
      if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermLocality, result)) {
        UniString primary(value);
        AssignLocalityWords(state, primary, value, code, result, true);
      }
    } else if (letter == u'P') {
      if (!ApplyLanguageAlternative(state, value, valueList, codeList, i, kTermProvince, result)) {
        AssignProvinceWords(state, value, code, result);
      }
    }
  }
}

}  // namespace QV
