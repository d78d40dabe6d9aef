// The Japanese match-state tests: a Japanese match is judged by its three
// area levels (municipality, district, block area) and its chome street,
// and a block area or district matched only as text (quality 7 or 8) keeps
// a match from being final even when the rest looks good.

#include "processors/countries/jpn/CountryProcessorJPN.h"
#include "processors/countries/jpn/JapaneseMatchReads.h"
#include "processors/countries/jpn/JapaneseTexts.h"
#include "text/CharClass.h"

namespace QV {

using JapaneseMatchReads::DigitsOnly;
using JapaneseMatchReads::State;

namespace {

// Result code 7 (or another) for an element match of a state.
void SetCode(ElementMatch* m, std::int32_t code) {
  if (m != nullptr) m->m_i32ResolutionCode = code;
}

ElementMatch* Row(MatchState& s, std::uint64_t level, int group) {
  return level >= 1 && level <= s.m_rows.Count() ? &s.m_rows[level - 1].m_aMatches[group]
                                                  : nullptr;
}

}  // namespace

bool CountryProcessorJPN::AllowFurtherSearch() {
  if (RankedStateCount() != 1) return true;
  const State s{m_matchStates[0]};
  const std::int32_t q = s.postal().q();
  const auto loc3 = s.loc(3);
  if (q <= 10) {
    return s.rows() >= 3 && loc3.q() >= 7 && loc3.q() <= 9 && !loc3.marked();
  }
  if (q == 13) {
    return s.rows() >= 3 && !s.street(1).linked() && loc3.q() <= 7 && !loc3.marked() &&
           loc3.score() <= kAcceptedScore;
  }
  return false;
}

bool CountryProcessorJPN::HasLookalikeInputTerm(const SearchTerm& term) {
  const UniString& text = term.m_usEntryText;
  const std::int32_t c = static_cast<std::int32_t>(text.GetCharLength());
  const std::int64_t n = term.m_i64SubKind;
  if (term.m_i64Kind != kTermLocality || n == 0 || c < 1 || c > 4) return false;
  const InputTermRow& row = m_inputTermRows[kTermLocality];
  for (std::uint64_t i = 0; i < row.Count(); ++i) {
    const InputTerm& input = row[i];
    const UniString& other = input.m_usEntryText;
    if (input.m_i64Level != n + 1 || static_cast<std::int32_t>(other.GetCharLength()) != c) continue;
    if (other.CodePointAt(0) == text.CodePointAt(0) &&
        other.CodePointAt(c - 1) == text.CodePointAt(c - 1)) {
      return true;
    }
  }
  return false;
}

bool CountryProcessorJPN::RejectDeliveryServiceMatch() {
  const State s{m_matchState};
  const auto street1 = s.street(1);
  if (s.rows() <= 2 || street1.q() > 12 || street1.q() == 8 ||
      !JapaneseTexts::Ends(street1.text(), u"丁目")) {
    return false;
  }
  const auto weak = [](const JapaneseMatchReads::Match& m) {
    return m.q() == 7 && m.score() <= 799999;
  };
  if (!weak(s.loc(2)) && !weak(s.loc(3))) return false;
  if (s.street(2).q() != 13 || street1.score() <= 879999 || !street1.linked()) return true;
  const std::uint32_t flags = street1.link()->m_usEntryText.GetClassFlags();
  if ((flags & CC_NON_LATIN1) != 0) return true;
  return (flags & CC_DIGIT) == 0;
}

void CountryProcessorJPN::CorrectCandidateElements() {
  MatchState& s = m_matchState;
  ElementMatch* org = Row(s, 1, kTermOrganization);
  if (s.m_ui32ReferenceKind != 0x10 || s.m_emPostalCode.m_i32Quality != 13 ||
      s.m_bUniqueSinglePair == 0 || org == nullptr || org->m_i32Kind != 3) {
    return;
  }
  // Its form code would be cleared too: the element match holds none (no
  // step reads one), so only the merging is ended.
  m_bSkipResultMerging = 1;
}

bool CountryProcessorJPN::SettleResultCodes(MatchState& state) {
  const State s{state};
  ElementMatch* postal = &state.m_emPostalCode;
  ElementMatch* loc1 = Row(state, 1, kTermLocality);
  ElementMatch* loc2 = Row(state, 2, kTermLocality);
  ElementMatch* loc3 = Row(state, 3, kTermLocality);
  ElementMatch* prov1 = Row(state, 1, kTermProvince);
  const std::int32_t pq = s.postal().q();
  const auto textOnly = [](std::int32_t q) { return q == 7 || q == 8; };

  if (s.rows() >= 3 && textOnly(pq) && textOnly(s.loc(3).q())) {
    const std::int32_t c = s.loc(1).q();
    const std::int32_t d = s.loc(2).q();
    const bool kind3 = s.loc(2).kind() == 3;
    if (c == 7 || (c == 8 && d <= 11) || (c == 8 && d > 11 && kind3)) {
      SetCode(postal, 7);
      SetCode(loc3, 7);
      SetCode(loc1, 7);
      if (d == 7 || c == 8) SetCode(loc2, 7);
      return true;
    }
    if (kind3) {
      SetCode(postal, 7);
      SetCode(loc3, 7);
      if (d == 7) SetCode(loc2, 7);
      return true;
    }
  }
  if (s.prov1().kind() == 3 && (s.postal().kind() == 3 || pq == 8)) {
    if (s.loc(1).kind() == 3 || s.loc(1).q() == 8) {
      SetCode(postal, 7);
      SetCode(loc1, 7);
      SetCode(prov1, 7);
      return true;
    }
    const std::int32_t q2 = s.loc(2).q();
    const std::int32_t q3 = s.loc(3).q();
    if (s.rows() >= 3 && q2 <= 9 && q3 <= 9 && !(q2 == 0 && q3 == 0)) {
      SetCode(postal, 7);
      SetCode(loc2, 7);
      SetCode(loc3, 7);
      SetCode(prov1, 7);
      if (s.loc(1).q() <= 9) SetCode(loc1, 7);
      return true;
    }
  }
  // An all-digit second number level matched only as text: the block area
  // gets code 5, which needs the state's third row.
  if (s.rows() >= 2 && DigitsOnly(s.street(2).text()) && s.street(2).kind() == 3) {
    if (loc3 == nullptr) return false;
    SetCode(loc3, 5);
    return true;
  }
  return false;
}

bool CountryProcessorJPN::CompareMergedTexts() { return AllowFurtherSearch(); }

bool CountryProcessorJPN::MatchesJapaneseUnit(const SearchTerm& term) {
  return HasLookalikeInputTerm(term);
}

bool CountryProcessorJPN::IsBuildingKeyword() { return RejectDeliveryServiceMatch(); }

// The last step of the conflict check.
void CountryProcessorJPN::OnConflictCheck() { CorrectCandidateElements(); }

// The quality-code rules' country step: settled here, else the base's.
bool CountryProcessorJPN::CompleteResultUnits(MatchState& state, CandidateReference& context,
                                              CandidateAttributes& extra) {
  if (SettleResultCodes(state)) return true;
  return CountryProcessor::CompleteResultUnits(state, context, extra);
}

}  // namespace QV
