// The first-level area words of the matched reference: when only the first
// level may stand, the coded area text keeps the words whose code is a
// postal ("P") or a level-1 code, the dependent-locality matches go, and
// the conflict step runs again.

#include "processors/base/CountryProcessor.h"

#include "processors/search/ReferenceRecordCodes.h"
#include "text/CharClass.h"

namespace QV {
namespace {

char16_t UnitAt(const UniString& text, std::uint32_t k) {
  return k < text.GetUnitLength() ? text.GetUnits()[k] : 0;
}

}  // namespace

void CountryProcessor::KeepFirstLevelAreaWords() {
  const char16_t bar[] = {u'|', 0};
  const UniString barText = UniString::ConstructFromUnitsCountedWithAllocator(m_pAllocator, bar, 1);
  StringList words(m_pAllocator);
  StringList codes(m_pAllocator);
  SplitCodedText(m_usCodedAreaText, words, codes);

  UniString keptWords(m_pAllocator);
  UniString keptCodes(m_pAllocator);
  bool dependentLevel = false;
  const StringList::Node* word = words.GetHead();
  for (const StringList::Node* node = codes.GetHead(); node != nullptr; node = node->next) {
    const UniString& code = node->text;
    // A character above U+FFFF is one character: as the first it is neither
    // "P" nor "L", and the level digit is the unit after its pair.
    const char16_t first = UnitAt(code, 0);
    const char16_t second = UnitAt(code, IsHighSurrogate(first) ? 2 : 1);
    if (first == u'L' && second >= u'2' && second <= u'9') dependentLevel = true;
    if (first == u'P' || second == u'1') {
      if (word != nullptr && !word->text.IsEmpty()) keptWords.Append(word->text);
      keptWords.Append(barText);
      if (!code.IsEmpty()) keptCodes.Append(code);
      keptCodes.Append(barText);
    }
    if (word != nullptr) word = word->next;
  }
  // The trailing "|" of each list goes; the codes follow the words after
  // the separator.
  if (!keptWords.IsEmpty()) keptWords.AssignUnits(keptWords.GetUnits(), keptWords.GetUnitLength() - 1);
  if (!keptCodes.IsEmpty()) keptCodes.AssignUnits(keptCodes.GetUnits(), keptCodes.GetUnitLength() - 1);
  keptWords.AppendWithSeparator(keptCodes, 0x00A4);
  m_usCodedAreaText.AssignOrClear(keptWords);

  for (std::uint64_t row = 1; row < m_matchState.m_rows.Count(); ++row) {
    m_matchState.m_rows[row].m_aMatches[kTermLocality].Reset(false);
  }
  if (dependentLevel) m_elementStatusCodes.SetDigit2(3, 1);
  m_bAreaRewrite = 1;
  DropConflictingElementMatches();
  m_bAreaRewrite = 0;
}

}  // namespace QV
