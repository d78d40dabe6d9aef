// The acceptance test of a street-level reference record: the record of the
// current lookup id is read from the first lookup table, split into its word
// and code lists, interpreted against the input, repaired and classified,
// and judged; and the word-result table derived from the codes alone.

#include "processors/base/CountryProcessor.h"

#include "processors/matching/ElementScoreTables.h"
#include "processors/search/ReferenceRecordCodes.h"
#include "refdata/LookupString.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// The match of `kind` in row `row` of a state; null past its rows.
const ElementMatch* MatchOf(const MatchState& state, std::uint64_t row, std::int64_t kind) {
  return row < state.m_rows.Count() ? &state.m_rows[row].m_aMatches[kind] : nullptr;
}

// Classifies the element matches of kinds 0 to 4 of every row; a delivery
// match of kind 6 with quality 9 stays as it is.
void ClassifyElementMatches(MatchState& state) {
  for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
    for (std::uint64_t row = 0; row < state.m_rows.Count(); ++row) {
      ElementMatch& match = state.m_rows[row].m_aMatches[kind];
      if (kind == kTermDeliveryService && match.m_i32Kind == 6 && match.m_i32Quality == 9) {
        continue;
      }
      match.ClassifyScore(false);
    }
  }
}

}  // namespace

// Reads the record of the current lookup id into the reference text; an id
// of 0 or a record of length 0 leave it empty. A bad id or range raises the
// tables' AssertException.
static void ReadReferenceRecordText(ZBRL::Allocator* allocator, const AddressDatabaseFile* file,
                                    ContextCache* cache, std::uint32_t id, UniString& text) {
  if (id == 0 || file == nullptr) {
    EmptyText(text);
    return;
  }
  const UniString read = ReadLookupString(allocator, cache, file->View<LookupSlot>(13),
                                          file->View<std::uint8_t>(10), id,
                                          file->GetTextEncoding());
  text.AssignOrClear(read);
}

bool CountryProcessor::IsReferenceRecordAcceptable() {
  MatchState& state = m_matchState;
  // 1. A record the state was already matched with.
  if (!m_usReferenceText.IsEmpty()) {
    bool known = m_i32InterpretationMode == 2;
    if (!known && state.m_rows.Count() != 0) {
      const auto id = static_cast<std::int32_t>(m_ui32LookupId);
      const CandidateMatch& row0 = state.m_rows[0];
      known = row0.m_aMatches[kTermStreet].m_i32Index == id ||
              (state.m_rows.Count() >= 2 &&
               state.m_rows[1].m_aMatches[kTermStreet].m_i32Index == id) ||
              row0.m_aMatches[kTermBuilding].m_i32Index == id ||
              row0.m_aMatches[kTermOrganization].m_i32Index == id;
    }
    if (known) return !IsBuildingKeyword();
  }
  // 2. Preparation.
  for (std::int64_t& slot : m_ai64WordResults) slot = -1;
  ResetCandidateMatches(false);
  for (std::uint64_t k = 0; k < m_searchTerms.Count(); ++k) m_searchTerms[k].m_bScoreBack = 0;
  state.m_i32OutcomeFlags &= 0xee0;
  // 3. Reading.
  ReadReferenceRecordText(m_pAllocator, m_referenceFile, m_referenceTables.cache, m_ui32LookupId,
                          m_usReferenceText);
  // 4. Nothing to interpret.
  if (m_usReferenceText.IsEmpty()) return false;
  if (m_eCountry == Country::kKOR && m_bHashMarker == 0) {
    for (std::int32_t at = m_usReferenceText.FindChar(u'_', 0); at >= 0;
         at = m_usReferenceText.FindChar(u'_', at + 1)) {
      const std::uint32_t next = static_cast<std::uint32_t>(at) + 1;
      if (next < m_usReferenceText.GetUnitLength() && m_usReferenceText.GetUnits()[next] == u'#') {
        return false;
      }
    }
  }
  // 5. The first row and the work counter.
  if (state.m_rows.Count() == 0) state.m_rows.AppendNew();
  ClearBits(state.m_rows[0].m_aMatches[kTermStreet].m_bsCandidates);
  m_ui32SearchEffort += 4;
  // 6. The two lists.
  if (m_eCountry == Country::kCAN) {
    const std::int32_t at = m_usReferenceText.FindChar(0x00A4, 0);
    if (at >= 0 && m_usReferenceText.FindChar(u'S', at) < 0 &&
        m_usReferenceText.FindChar(u'D', at) >= 0 && m_usReferenceText.FindChar(u'B', at) >= 0) {
      return false;
    }
    CollapseBlanks(m_usReferenceText);
  }
  if (m_eCountry == Country::kJPN) {
    const std::int32_t at = m_usReferenceText.FindChar(0x00A4, 0);
    if (at >= 0 && m_usReferenceText.FindAscii("S2", at + 1) == at + 1) {
      EmptyText(m_searchTerms[FindOrAddSearchTerm(kTermStreet, 1)].m_usWorkingText);
    }
  }
  StringList words(m_pAllocator);
  StringList codes(m_pAllocator);
  SplitCodedText(m_usReferenceText, words, codes);
  // 7. Lists of unequal length.
  if (words.GetCount() != codes.GetCount()) {
    SetStatus(kProcessorLimitReached);
    return false;
  }
  // 8. Interpretation.
  const std::uint32_t id = m_ui32LookupId;
  if (codes.GetCount() == 0 || !InterpretReferenceRecord(words, codes, id)) return false;
  if (ReassignLeadingStreetWords() && !InterpretReferenceRecord(words, codes, id)) return false;
  if (m_inputTermRows[kTermStreet].Count() == 0 && m_inputTermRows[kTermBuilding].Count() == 0 &&
      m_inputTermRows[kTermOrganization].Count() == 0 && (m_ui32SettingsFlags & 0x10) != 0 &&
      m_bPassByte == 0) {
    return false;
  }
  // 9-10. Classification; a complete state stands.
  ClassifyElementMatches(state);
  if (IsCandidateComplete(state, true) && !IsBuildingKeyword()) return true;
  // 11. Alternative names and weak words.
  if (m_i32AlternativeNames != 0) MatchAlternativeNames(words, codes, id);
  RematchWeakRecordElements(words, codes, id);
  if (IsBuildingKeyword()) return false;
  // 12. Two street rows holding the same input words: the weaker loses.
  if (state.m_rows.Count() >= 2 && m_candidates.Count() != 0 &&
      m_candidates[0].GetStreetCount() == 1) {
    ElementMatch& first = state.m_rows[0].m_aMatches[kTermStreet];
    ElementMatch& second = state.m_rows[1].m_aMatches[kTermStreet];
    if (!first.m_bsCandidates.Intersects(second.m_bsCandidates) && first.m_pInputTerm != nullptr &&
        second.m_pInputTerm != nullptr && first.m_i64InputTermRow == kTermStreet &&
        second.m_i64InputTermRow == kTermStreet &&
        SameUnits(first.m_pInputTerm->m_usWorkingText, second.m_pInputTerm->m_usWorkingText)) {
      const std::int64_t a = FindSearchTerm(kTermStreet, 0);
      const std::int64_t b = FindSearchTerm(kTermStreet, 1);
      if (a >= 0 && b >= 0 && m_searchTerms[a].m_i64InputTermRow == kTermStreet &&
          m_searchTerms[b].m_i64InputTermRow == kTermStreet) {
        const bool firstLoses = m_searchTerms[a].m_i32Score < m_searchTerms[b].m_i32Score;
        SearchTerm& loser = m_searchTerms[firstLoses ? a : b];
        ElementMatch& match = firstLoses ? first : second;
        loser.m_i32Score = 0;
        match.m_i32Kind = 0;
        FillElementMatch(match, loser, static_cast<std::uint32_t>(match.m_i32Index));
      }
    }
  }
  // 13. Classification again.
  ClassifyElementMatches(state);
  // 14. A special state's street left at the street threshold is a text match.
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  if (street.m_i32Kind == 4 && street.m_i32Quality == 7 && state.m_bTail2 != 0 &&
      street.m_i32Score ==
          ElementScoreThresholds[m_eProcessMode == kProcessFastCompletion ? 1 : 0][0]) {
    street.m_i32Kind = 3;
  }
  // 15. The terms take their scores back from their matches.
  for (std::uint64_t k = 0; k < m_searchTerms.Count(); ++k) {
    SearchTerm& term = m_searchTerms[k];
    if (term.m_bScoreBack == 0) continue;
    const ElementMatch* match =
        term.m_i64SubKind >= 0 && term.m_i64Kind >= 0 && term.m_i64Kind < CandidateMatch::kGroups
            ? MatchOf(state, static_cast<std::uint64_t>(term.m_i64SubKind), term.m_i64Kind)
            : nullptr;
    if (match != nullptr) term.m_i32Score = match->m_i32Score;
  }
  // 16. Decision.
  const ElementMatch& postal = state.m_emPostalCode;
  const CandidateMatch& row0 = state.m_rows[0];
  const bool postalMatched = postal.m_i32Kind != 0;
  if ((m_ui16RunOptions & 0x1) == 0) {
    if (postalMatched) return true;
    if (street.m_i32Kind != 0 && row0.m_aMatches[kTermDeliveryService].m_i32Kind == 0 &&
        state.m_aResults[0].m_i32Kind != 0 && row0.m_aMatches[kTermBuilding].m_i32Quality < 10 &&
        row0.m_aMatches[kTermOrganization].m_i32Quality < 10 && m_i32MinimumStreetScore > 0 &&
        street.m_i32Score < m_i32MinimumStreetScore) {
      return false;
    }
    if (m_eCountry != Country::kARE) return true;
  } else if (m_eCountry != Country::kARE || postalMatched) {
    return true;
  }
  // The United Arab Emirates: a street, delivery or organisation match, or
  // a building match close enough to its input words.
  if (street.m_pInputTerm != nullptr || street.m_usText.IsEmpty() ||
      row0.m_aMatches[kTermDeliveryService].m_i32Kind > 3 ||
      row0.m_aMatches[kTermOrganization].m_i32Quality > 9) {
    return true;
  }
  const ElementMatch& building = row0.m_aMatches[kTermBuilding];
  if (building.m_pInputTerm != nullptr) {
    if (building.m_i32Score > 949999) return true;
    const std::uint64_t key = building.m_pInputTerm->m_usNormalizedText.GetCharLength();
    const std::uint64_t text = building.m_usText.GetCharLength();
    if (key <= text + 15 && (building.m_i32Score > 849999 || key <= text + 10)) return true;
  }
  return false;
}

void CountryProcessor::DeriveWordResults() {
  ReadReferenceRecordText(m_pAllocator, m_referenceFile, m_referenceTables.cache, m_ui32LookupId,
                          m_usReferenceText);
  if (m_usReferenceText.IsEmpty()) return;
  StringList words(m_pAllocator);
  StringList codes(m_pAllocator);
  SplitCodedText(m_usReferenceText, words, codes);
  std::uint64_t taken = 0;
  bool level2Street = false;
  for (const StringList::Node* node = codes.GetHead(); node != nullptr; node = node->next) {
    const UniString& c = node->text;
    if (c.GetUnitLength() < 2 || c.GetUnits()[0] == u'A') continue;
    const char16_t letter = c.GetUnits()[0];
    const char16_t level = c.GetUnits()[1];
    if (level < u'1' || level > u'3') continue;
    std::int64_t value = -2;  // leaves the slot as it is
    if (level == u'1') {
      value = letter == u'S' ? 0 : letter == u'D' ? 2 : letter == u'B' ? 4 : letter == u'U' ? 5 : -2;
    } else if (level == u'2') {
      value = letter == u'S' ? 1 : letter == u'D' ? 3 : letter == u'U' ? 6 : -2;
      if (letter == u'S') level2Street = true;
    }
    if (taken < 8 && value != -2) m_ai64WordResults[taken] = value;
    ++taken;
  }
  if (level2Street && m_eCountry != Country::kTWN) {
    for (std::int64_t& slot : m_ai64WordResults) {
      if (slot == 0) {
        slot = 1;
      } else if (slot == 1) {
        slot = 0;
      }
    }
  }
  EmptyText(m_usReferenceText);
}

}  // namespace QV
