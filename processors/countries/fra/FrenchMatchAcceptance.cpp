// French match acceptance: the answers that turn on the CEDEX delivery
// offices (a postal code that belongs to an office rather than to a town),
// on the organisation match and on the house number, which the French
// reference data does not hold.
//
// Words of this file: the working match is the match state being judged
// (m_matchState, with m_currentReference and m_currentAttributes); the
// match records are the saved states m_matchStates with their references
// and per-match records at the same index. Bit 0x40 of a match's reference
// flags (MatchState::m_ui32ReferenceKind) or of the current reference
// record's flags (m_ui32ReferenceFlagWord) marks a CEDEX office; bit 0x1
// of the latter a code shared by an office and a town.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include "processors/ranking/CandidateComparison.h"

namespace QV {
namespace {

constexpr std::uint32_t kCedexOffice = 0x40;
constexpr std::uint32_t kSharedCode = 0x1;

// A missing match reads as kind, quality and score 0, so upper bounds such as QualityOf(street) <=
// 7 hold for it while exact tests such as == 7 fail.
bool HasKind(const ElementMatch* m) { return m != nullptr && m->m_i32Kind != 0; }
std::int32_t QualityOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Quality : 0; }
std::int32_t ScoreOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; }
std::int32_t KindOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Kind : 0; }
bool HoldsText(const ElementMatch* m) { return m != nullptr && !m->m_usText.IsEmpty(); }
// Row 0 counts as linked; only a negative row means that no input term stands behind the match.
bool IsLinked(const ElementMatch* m) { return m != nullptr && m->m_i64InputTermRow >= 0; }

}  // namespace

// The smaller of the two counts, so 3 states in use over 2 stored ones give 2. An index below it
// is valid for m_matchStates only; m_savedReferences and m_savedAttributes need their own count
// checks.
std::uint64_t CountryProcessorFRA::MatchRecordCount() const {
  return m_stSavedStatesInUse < m_matchStates.Count() ? m_stSavedStatesInUse : m_matchStates.Count();
}

// A record index of 0xFFFFFFFF means that none is set and gives no mismatch. Comparing in 64 bits
// keeps a negative match index from wrapping round to a large record index.
bool CountryProcessorFRA::IsPostalCodeMismatch() const {
  if (m_ui32RecordIndex == 0xFFFFFFFFu) return false;
  return static_cast<std::int64_t>(m_ui32RecordIndex) != m_matchState.m_emPostalCode.m_i32Index;
}

// Only clears the flag: a working match without the office bit must not carry a CEDEX locality,
// while one with the bit leaves the flag as it was.
void CountryProcessorFRA::OnCandidateMatchesReset() {
  if ((m_matchState.m_ui32ReferenceKind & kCedexOffice) == 0) m_currentReference.m_bCedexLocality = 0;
}

bool CountryProcessorFRA::ConfirmQualifiedCandidate() {
  if (MatchRecordCount() == 0 || m_savedAttributes.Count() == 0) return false;
  // The street quality must be exactly 7, not at least 7. Value 1 of the attributes is tested
  // here, value 0 in AcceptsResultSet.
  return QualityOf(m_matchStates[0].MatchAt(0, kTermStreet)) == 7 &&
         m_savedAttributes[0].m_ai32Values[1] != 13;
}

bool CountryProcessorFRA::NeedsFurtherSearch() {
  // Both no record and several records ask for more searching; the tests below judge a single
  // record.
  if (MatchRecordCount() != 1) return true;
  const MatchState& m = m_matchStates[0];
  const bool cedex = m_savedReferences.Count() != 0 && m_savedReferences[0].m_bCedexLocality != 0;
  // Either sign of a CEDEX office ends the search, before street or organisation is looked at.
  if (cedex || (m.m_ui32ReferenceKind & kCedexOffice) != 0) return false;
  // A record without a street match has quality 0 and passes this test too, so it searches on
  // unless result 2 has quality 13.
  if (QualityOf(m.MatchAt(0, kTermStreet)) <= 7 && m.m_aResults[2].m_i32Quality != 13) return true;
  if (HoldsText(m.MatchAt(0, kTermOrganization))) return false;
  if (m.m_stCurrentCandidate >= m_candidates.Count()) return false;
  const CandidateRecord& c = m_candidates[m.m_stCurrentCandidate];
  // The record matched no organisation text, so input that could still supply one keeps the search
  // going: an organisation entry, or a first contact or residue entry of origin 1.
  if (c.GetOrganizationCount() != 0) return true;
  if (c.GetContactCount() != 0 && c.GetContactTokenInfo1(0) == 1) return true;
  return c.GetResidueCount() != 0 && c.GetResidueTokenInfo1(0) == 1;
}

// Judges record 0 alone. For a shared code with postal quality 13 the saved CEDEX flag decides by
// itself; otherwise an office, a missing row or a postal quality of 13 refuses the set.
bool CountryProcessorFRA::AcceptsResultSet() {
  if (MatchRecordCount() == 0) return false;
  const std::uint32_t f = m_ui32ReferenceFlagWord;
  const MatchState& m = m_matchStates[0];
  const bool noLevel = m.m_rows.Count() == 0;
  if (m_eProcessMode != kProcessFastCompletion && (f & kSharedCode) != 0) {
    if (m.m_emPostalCode.m_i32Quality == 13) {
      const bool cedex = m_savedReferences.Count() != 0 && m_savedReferences[0].m_bCedexLocality != 0;
      // A side effect of the test: accepting the office also marks the search complete, so asking
      // DropsResult can change the processor's state.
      if (cedex) m_bSearchComplete = 1;
      return cedex;
    }
    if ((f & kCedexOffice) != 0 || noLevel) return false;
  } else if ((f & kCedexOffice) != 0 || m.m_emPostalCode.m_i32Quality == 13 || noLevel) {
    return false;
  }
  return QualityOf(m.MatchAt(0, kTermStreet)) == 7 && m_savedAttributes.Count() != 0 &&
         m_savedAttributes[0].m_ai32Values[0] != 13;
}

// Applies to shared codes only: a saved CEDEX record with postal quality 13 is kept against a
// working match whose postal quality is not 13.
bool CountryProcessorFRA::KeepsMatchRecord(std::uint64_t i) {
  if (m_eProcessMode == kProcessFastCompletion || (m_ui32ReferenceFlagWord & kSharedCode) == 0) {
    return false;
  }
  if (i >= MatchRecordCount() || i >= m_savedReferences.Count()) return false;
  const MatchState& other = m_matchStates[i];
  const ElementMatch& working = m_matchState.m_emPostalCode;
  if (other.m_emPostalCode.m_i32Quality != 13 || working.m_i32Quality == 13 ||
      m_savedReferences[i].m_bCedexLocality == 0) {
    return false;
  }
  // A working postal text of one or two characters is too short to keep the record.
  if (working.m_usText.GetCharLength() <= 2) return false;
  // Once the working street is linked to input, the saved record must have a linked street as
  // well; without such a link the postal code is enough.
  if (IsLinked(m_matchState.MatchAt(0, kTermStreet))) return IsLinked(other.MatchAt(0, kTermStreet));
  return true;
}

// Besides answering, this regrades the house-number result h in place, so it is not a pure test.
// Steps 1 and 2 return true before h is touched; step 3 returns false whatever it changes.
bool CountryProcessorFRA::SkipMatchConflictCheck() {
  MatchState& m = m_matchState;
  ElementResult& h = m.m_aResults[0];
  const ElementMatch* street = m.MatchAt(0, kTermStreet);
  const ElementMatch* building = m.MatchAt(0, kTermBuilding);
  const ElementMatch* delivery = m.MatchAt(0, kTermDeliveryService);
  const ElementMatch* organization = m.MatchAt(0, kTermOrganization);
  const ElementMatch* locality = m.MatchAt(0, kTermLocality);
  const ElementMatch& postal = m.m_emPostalCode;
  const bool workingCedex = (m.m_ui32ReferenceKind & kCedexOffice) != 0;
  const bool recordCedex = (m_ui32ReferenceFlagWord & kCedexOffice) != 0;
  // 1. A CEDEX office on one side only, under a weak organisation.
  const bool weakOrganization = QualityOf(organization) == 8 || ScoreOf(organization) <= 899999;
  // With the working match as the CEDEX side the last group holds at once. With the record as that
  // side, the rule fails only if locality quality is above 10, street score at least 880000, house
  // number 13, and organisation and delivery service have kind and quality 0.
  if (IsPostalCodeMismatch() && weakOrganization && workingCedex != recordCedex &&
      (workingCedex || QualityOf(locality) <= 10 || ScoreOf(street) <= 879999 || h.m_i32Quality != 13 ||
       KindOf(organization) != 0 || KindOf(delivery) != 0 || QualityOf(delivery) != 0 ||
       QualityOf(organization) != 0)) {
    return true;
  }
  // 2. A partial postal code beside an unnamed street and weak buildings.
  if (postal.m_i32Quality == 7 && postal.m_i32Score <= 899999 && KindOf(street) == 2 &&
      !HoldsText(street) && m_eProcessMode != kProcessFastCompletion &&
      QualityOf(organization) != 13 && ScoreOf(building) <= 899999 && ScoreOf(delivery) <= 899999) {
    return true;
  }
  // 3. The house number graded.
  if (workingCedex) {
    if (h.m_bRuleFlag != 0 && h.m_i32Score == 900000 && h.m_i32Quality == 9) {
      h.m_bRuleFlag = 0;
      h.m_i32Kind = 5;
      h.m_i32Quality = 12;
    }
    // Leaving here keeps a CEDEX match out of the mode-dependent resets at the end.
    return false;
  }
  if (h.m_i32Quality == 9 || (h.m_i32Kind == 0 && h.m_bRuleFlag == 0)) {
    // Qualities 8 and 9 do not count as strong: 10 and above do, and 7 does with a score above
    // 880000.
    const bool strongBuilding = QualityOf(building) > 9 ||
                                (QualityOf(building) == 7 && ScoreOf(building) > 880000);
    if (h.m_i64Count > 0 && strongBuilding) {
      const UniString span =
          RangeSpanText(m_currentReference.m_ausTexts[kReferenceElementValues], h);
      // The span must be one plain value, without range marks or a '|' separator. Quality 9 then
      // rises to 12; an ungraded number stays as it is but escapes the reset below.
      if (!HoldsRangeMarks(span) && span.FindChar(u'|', 0) < 0) {
        if (h.m_i32Quality == 9) {
          h.m_bRuleFlag = 0;
          h.m_i32Score = 990000;
          h.m_i32Kind = 5;
          h.m_i32Quality = 12;
        }
        return false;
      }
    }
  }
  // Certified mode resets every number whose rule flag is clear, to quality 4 with a kind and 0
  // without. Fast completion resets none, and the remaining modes only those with a kind. Setting
  // the flag keeps a second call from resetting again.
  if (m_eProcessMode == kProcessCertified) {
    if (h.m_bRuleFlag == 0) {
      h.m_bRuleFlag = 1;
      h.m_i64Count = 0;
      h.m_i32Score = 0;
      h.m_i32Quality = h.m_i32Kind != 0 ? 4 : 0;
    }
  } else if (m_eProcessMode != kProcessFastCompletion) {
    if (h.m_i32Kind != 0 && h.m_bRuleFlag == 0) {
      h.m_bRuleFlag = 1;
      h.m_i64Count = 0;
      h.m_i32Score = 0;
      h.m_i32Quality = 4;
    }
  }
  return false;
}

// An index outside any of the three lists gives 0, the same answer as a differing outcome.
std::int32_t CountryProcessorFRA::CompareMatchRecords(std::uint64_t i) {
  if (i >= MatchRecordCount() || i >= m_savedReferences.Count() || i >= m_savedAttributes.Count()) {
    return 0;
  }
  return IsSameMatchOutcome(m_currentReference, m_matchState, m_currentAttributes,
                            m_savedReferences[i], m_matchStates[i], m_savedAttributes[i])
             ? 1
             : 0;
}

// The sides are not interchangeable: a is tested for weaknesses against b, so swapping them can
// change the answer.
bool CountryProcessorFRA::VetoCandidatePreference(const CandidateComparison& a,
                                                  const CandidateComparison& b) {
  if (a.m_pState == nullptr || b.m_pState == nullptr) return false;
  const MatchState& ma = *a.m_pState;
  const MatchState& mb = *b.m_pState;
  // 1. A CEDEX office against a town of the same code and street.
  if (a.m_ePostal == 1 && b.m_eLocality1 != 3 && a.m_eStreetSame == 1) {
    const ElementMatch* unitA = ma.MatchAt(0, kTermSubBuilding);
    const ElementMatch* organizationA = ma.MatchAt(0, kTermOrganization);
    // A stronger delivery service, sub-building or organisation on side a blocks the first rule.
    const bool aHoldsMore =
        (HasKind(ma.MatchAt(0, kTermDeliveryService)) && b.m_eResult2 == 3) ||
        (HasKind(unitA) && ScoreOf(unitA) > ScoreOf(mb.MatchAt(0, kTermSubBuilding))) ||
        (HasKind(organizationA) && ScoreOf(organizationA) > ScoreOf(mb.MatchAt(0, kTermOrganization)));
    if (!aHoldsMore) {
      const bool cedexA = a.m_pReference != nullptr && a.m_pReference->m_bCedexLocality != 0;
      const bool cedexB = b.m_pReference != nullptr && b.m_pReference->m_bCedexLocality != 0;
      const bool row8Empty = m_inputTermRows[8].Count() == 0;
      // Input row 8 picks the side: empty, the office must be a alone; filled, b alone. Two
      // offices or none never qualify.
      const bool oneCedex = cedexA ? !cedexB && row8Empty : cedexB && !row8Empty;
      if (oneCedex && a.m_eLocalitySame != 1 &&
          (KindOf(ma.MatchAt(0, kTermBuilding)) == 0 || b.m_eBuilding != 3) && a.m_eResults <= 1) {
        return true;
      }
    }
  }
  // 2. A partly matched building with an unconfirmed house number against
  // a confirmed house number without building.
  const ElementMatch* buildingA = ma.MatchAt(0, kTermBuilding);
  // For example, building quality 7 and number quality 4 with count 2 in a, against number quality
  // 9 and no building text in b, returns true.
  if (HoldsText(buildingA) && QualityOf(buildingA) == 7 && !HoldsText(mb.MatchAt(0, kTermBuilding)) &&
      mb.m_aResults[0].m_i32Quality > 8 && ma.m_aResults[0].m_i32Quality == 4 &&
      ma.m_aResults[0].m_i64Count > 0) {
    return true;
  }
  return false;
}

// ---- Slot overrides -----------------------------------------------------------

void CountryProcessorFRA::OnReferenceFetched() {
  OnCandidateMatchesReset();
}

bool CountryProcessorFRA::UsesTextGroups() { return ConfirmQualifiedCandidate(); }

bool CountryProcessorFRA::SkipsConflictCheck() { return SkipMatchConflictCheck(); }

bool CountryProcessorFRA::CompareCandidates(CandidateComparison& a, CandidateComparison& b) {
  return VetoCandidatePreference(a, b);
}

// The slot asks the opposite question, hence the negation: with no match records AcceptsResultSet
// is false and the result is dropped.
bool CountryProcessorFRA::DropsResult() { return !AcceptsResultSet(); }

bool CountryProcessorFRA::CompareMergedTexts() { return NeedsFurtherSearch(); }

bool CountryProcessorFRA::RankE(std::uint64_t ranked) { return KeepsMatchRecord(ranked); }

bool CountryProcessorFRA::RankF(std::uint64_t ranked) { return CompareMatchRecords(ranked) != 0; }

}  // namespace QV
