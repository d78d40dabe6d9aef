// A locality word at the end of a result's building: when the building's
// last comma-separated part is a deeper locality of the result's element
// words and the part before it names a locality of the matched reference
// entry, the building match goes and the locality takes the word as a
// reference class mark.

#include "processors/base/CountryProcessor.h"
#include "processors/search/LookupTextLists.h"

namespace QV {
namespace {

// The text behind the last ',' of `text` (all of it without a comma),
// trimmed and upper-cased.
UniString AfterLastComma(const UniString& text) {
  UniString tail = UniString::ConstructAfterLast(text, u',');
  tail.TrimFull();
  ToUpperIfLower(tail);
  return tail;
}

}  // namespace

// The reference entry reads "names¤codes", each list split at "|"; a code
// is a letter and a level digit, 'L' for a locality.
bool CountryProcessor::IsReferenceLocalityName(const UniString& text, const UniString& reference) {
  if (text.IsEmpty()) return false;
  StringList names(m_pAllocator);
  StringList codes(m_pAllocator);
  if (!SplitLookupText(reference, names, codes)) return false;
  const StringList::Node* name = names.GetHead();
  for (const StringList::Node* code = codes.GetHead(); code != nullptr && name != nullptr;
       code = code->next, name = name->next) {
    if (code->text.GetCharLength() < 2 || code->text.CodePointAt(0) != u'L') continue;
    UniString upper(m_pAllocator, name->text);
    upper.TrimFull();
    ToUpperIfLower(upper);
    if (SameUnits(upper, text)) return true;
  }
  return false;
}

void CountryProcessor::MoveLocalityWordsOutOfBuilding(CandidateRecord& result, MatchState& state,
                                                      const UniString& reference) {
  ElementMatch* building = state.MatchAt(0, kTermBuilding);
  if (m_resultElementWords.Count() == 0 || building == nullptr || building->m_i32Quality != 4 ||
      result.GetBuildingCount() != 1 ||
      result.FindBuildingEntryByLevel(0x1, true) >= result.GetBuildingCount()) {
    return;
  }
  UniString whole(m_pAllocator);
  static_cast<const AddressRecord&>(result).GetBuildingText(0, whole, true, false);
  UniString b(m_pAllocator, whole);
  ToUpperIfLower(b);
  b.TrimFull();
  b.ApplyConversionPass(18, 0);
  const UniString buildingTail = AfterLastComma(b);
  for (std::uint64_t i = 0; i < m_resultElementWords.Count();) {
    const IndexedText& word = m_resultElementWords[i];
    if (word.m_i64Index1 != kTermLocality || word.m_i64Index2 <= 1 ||
        !SameUnits(buildingTail, AfterLastComma(word.m_usText))) {
      ++i;
      continue;
    }
    const std::int32_t comma = whole.FindUnitBackward(u',', static_cast<std::int32_t>(
                                                                 whole.GetCharLength()) - 1);
    UniString head = comma < 0 ? UniString(m_pAllocator, whole)
                               : UniString::ConstructLeft(whole, comma);
    ToUpperIfLower(head);
    head.TrimFull();
    if (!IsReferenceLocalityName(head, reference)) {
      ++i;
      continue;
    }
    ElementMatch* locality = state.MatchAt(static_cast<std::uint64_t>(word.m_i64Index2 - 1),
                                           kTermLocality);
    if (locality == nullptr) {
      ++i;
      continue;
    }
    building->Reset(false);
    locality->m_i32Kind = 5;
    locality->m_i32Quality = 12;
    m_resultElementWords.RemoveAt(i);
  }
}

}  // namespace QV
