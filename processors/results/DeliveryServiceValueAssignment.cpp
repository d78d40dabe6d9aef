// Delivery-service value assignment: a coded delivery-service value ('D'
// code) written into the entry of its level; the first entry keeps the word
// the input matched, in the spelling of the reference data's word list,
// when that match was accepted. Also the look-up of a word in that list and
// the choice of an input term for one of its words.

#include "processors/base/CountryProcessor.h"

#include "processors/matching/MatchWorkspace.h"
#include "processors/terms/TermTextRoles.h"
#include "processors/search/TypeMaskBits.h"
#include "processors/search/ValueParts.h"

namespace QV {
namespace {

constexpr std::uint32_t kFromReference = 0x40000000u;

}  // namespace

void CountryProcessor::AssignDeliveryServiceWords(MatchState& state, const UniString& codedValue,
                                                  const UniString& code, std::uint64_t index) {
  if (index >= m_results.Count()) return;
  CandidateRecord& result = m_results[index];
  const std::uint32_t mask = AllowedTypeBits(ReferenceTypeMasks::kDeliveryService, CodeNumber(code, 2, 2),
                                             kAllowedDeliveryServiceTypeBits);
  if (mask & 0x204000u) m_ui32RunFlags |= 0x8u;
  const std::uint32_t level = CodeLevel(code, 3);
  if (level == 0) return;
  const std::uint32_t levelBit = 1u << (level - 1);
  const std::uint32_t flags = mask | levelBit;
  std::uint64_t entry = result.FindDeliveryServiceEntryByLevel(levelBit, false);
  if (entry >= result.deliveryServiceEntries.Count()) {
    entry = result.AddDeliveryServiceEntry(flags);
  } else {
    if (IsMatchedFromOtherRow(state, kTermDeliveryService, level) &&
        !MatchWorkspace::HasMatchInRowWithSlot(state, kTermDeliveryService, level)) {
      ReleaseEntry(result, entry, state, kTermDeliveryService, level);
      entry = result.AddDeliveryServiceEntry(flags);
    }
    result.SetDeliveryServiceLevelFlags(entry, flags);
  }
  result.SetDeliveryServiceAttr3(entry, kFromReference);
  UniString value(codedValue);
  if (HasHashMarker(value)) {
    value.KeepRight(static_cast<std::int32_t>(value.GetCharLength()) - 1);
    while (state.m_rows.Count() < level) state.m_rows.AppendNew();
    state.m_rows[level - 1].m_aMatches[kTermDeliveryService].m_i32OriginCode = 15;
  }
  // The word the input matched at level 1; a state without rows has none
  // and keeps its rows.
  const ElementMatch* first = state.MatchAt(0, kTermDeliveryService);
  if (entry == 0 && first != nullptr && (first->m_i32Quality == 4 || first->m_i32Quality == 13)) {
    UniString word(first->m_usText);
    if (FindDeliveryServiceWord(word)) value.Assign(word);
  }
  result.SetDeliveryServiceElementListText(entry, 1, value);
  result.SetDeliveryServiceElementListText(entry, 0, UniString(m_pAllocator));
}

bool CountryProcessor::FindDeliveryServiceWord(UniString& text) const {
  UniString wanted(text);
  UpperCaseForCompare(wanted);
  for (const UniString& word : m_lstDeliveryServiceWords) {
    UniString listed(word);
    UpperCaseForCompare(listed);
    if (listed.HasSameUnits(wanted)) {
      text.AssignOrClear(word);
      return true;
    }
  }
  return false;
}

bool CountryProcessor::ChooseDeliveryServiceWordTerm(SearchTerm& term) {
  for (const UniString& word : m_lstDeliveryServiceWords) {
    UniString name(word);
    UpperCaseForCompare(name);
    TermText(term).AssignOrClear(name);
    FullText(term).AssignOrClear(name);
    if (ChooseInputTermForSearchTerm(term, kTermDeliveryService, true, false)) {
      term.m_usKeyText.AssignOrClear(TermText(term));
      term.m_usNormalizedText.AssignOrClear(TermText(term));
      term.m_usCleanText.AssignOrClear(TermText(term));
      return true;
    }
  }
  return false;
}

}  // namespace QV
