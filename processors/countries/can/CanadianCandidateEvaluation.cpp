// Canadian part of the evaluation of a candidate once its element matches
// are filled: whether the evaluation is skipped (weak street and postal
// code, a weak second delivery service, a weak postal code without
// strong elements), the tidying of a unit written "12." beside an exact
// address, the organisation raised by a whole word of its input; the end
// of the search on a perfect CERTIFIED candidate; and whether a match
// state counts as complete.

#include "processors/countries/can/CanadianWordTests.h"
#include "processors/countries/can/CountryProcessorCAN.h"
#include "processors/results/ResultCorrectionTexts.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {
namespace {

using ResultCorrection::QualityOf;

std::int32_t ScoreOf(const ElementMatch* m) { return m != nullptr ? m->m_i32Score : 0; }

bool IsDigit(std::uint32_t c) { return c >= u'0' && c <= u'9'; }

bool HasDigit(const UniString& t) {
  for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) {
    if (IsDigit(t.GetUnits()[i])) return true;
  }
  return false;
}


// True when `word` stands as a whole word at its first occurrence in
// `text`: at the start followed by a blank, at the end after a blank, or
// inside with a blank on both sides.
bool FirstOccurrenceIsWholeWord(const UniString& text, const UniString& word) {
  const std::int32_t at = text.Find(word, 0);
  if (at < 0) return false;
  const std::uint32_t end = static_cast<std::uint32_t>(at) + word.GetUnitLength();
  const bool blankBefore = at == 0 || text.GetUnits()[at - 1] == u' ';
  const bool blankAfter = end == text.GetUnitLength() || text.GetUnits()[end] == u' ';
  return blankBefore && blankAfter;
}

}  // namespace

bool CountryProcessorCAN::SkipCandidateEvaluation() {
  const bool certified = m_eProcessMode == kProcessCertified;
  if (!certified) m_bCandidateSetsRematched = 0;
  MatchState& s = m_matchState;
  if (s.m_rows.Count() == 0) return false;
  CandidateMatch& row = s.m_rows[0];
  const ElementMatch& street = row.m_aMatches[kTermStreet];
  const ElementMatch& postal = s.m_emPostalCode;
  const bool savedPostal = m_perfectPostalCodeMatch.m_i32Index != -1;
  if (street.m_i32Quality == 7 && postal.m_i32Quality == 7 &&
      street.m_i32Score < (HasDigit(street.m_usText) ? 950000 : 900000) &&
      (certified || savedPostal)) {
    return true;
  }
  const ElementResult& delivery = s.m_aResults[2];
  if (s.m_rows.Count() >= 2 && QualityOf(s.MatchAt(1, kTermDeliveryService)) == 7 &&
      delivery.m_i32Kind == 3 && delivery.m_i32Quality == 7) {
    return true;
  }
  ElementMatch& unit = row.m_aMatches[kTermSubBuilding];
  const bool exactAddress = street.m_i32Quality == 13 &&
                            row.m_aMatches[kTermLocality].m_i32Quality == 13 &&
                            postal.m_i32Quality == 13;
  if (exactAddress && unit.m_i32Quality == 7) {
    // A unit written "12." is a stray number beside an exact address.
    const UniString& t = unit.m_usText;
    if (!t.IsEmpty() && IsDigit(t.FirstCodePoint()) && t.EndsWithAscii(".")) {
      unit.m_usText.AssignUnits(nullptr, 0);
      unit.m_i32Status = 0;
      unit.m_i32Quality = 4;
      unit.m_i32Kind = 2;
      s.m_aResults[5].MarkRuleMatch();
    }
  } else if (postal.m_i32Quality == 7) {
    const ElementMatch& ds = row.m_aMatches[kTermDeliveryService];
    return postal.m_i32Score <= 799999 && street.m_i32Quality <= 6 &&
           row.m_aMatches[kTermOrganization].m_i32Score <= 799999 &&
           !(ds.m_i32Score > 989999 && delivery.m_i32Quality == 13);
  } else if (postal.m_i32Quality != 13) {
    return false;
  }
  // An exact postal code: a partly matched organisation whose input holds
  // one of its words as a whole word of the match is raised.
  ElementMatch& organisation = row.m_aMatches[kTermOrganization];
  if (organisation.m_i32Quality == 7 && organisation.m_i32Score < 900000 &&
      organisation.m_pInputTerm != nullptr) {
    const UniString& original = TermText(*organisation.m_pInputTerm);
    const UniString& text = organisation.m_usText;
    UniString word(m_pAllocator);
    std::uint32_t i = 0;
    const std::uint32_t n = original.GetUnitLength();
    while (i < n) {
      while (i < n && original.GetUnits()[i] == u' ') ++i;
      const std::uint32_t start = i;
      while (i < n && original.GetUnits()[i] != u' ') ++i;
      if (i == start) break;
      word.AssignUnits(original.GetUnits() + start, i - start);
      if (word.GetCharLength() >= 2 && word.GetCharLength() < text.GetCharLength() &&
          FirstOccurrenceIsWholeWord(text, word)) {
        organisation.m_i32Score = 900000;
        break;
      }
    }
  }
  return false;
}

void CountryProcessorCAN::DecideSearchEnd() {
  if (m_eProcessMode != kProcessCertified) return;
  const MatchState& s = m_matchState;
  if (s.m_rows.Count() == 0) return;
  const std::uint32_t a = m_currentAttributes.m_ui32ReferenceMatchFlags;
  const std::int32_t ds = QualityOf(s.MatchAt(0, kTermDeliveryService));
  const std::int32_t dsResult = s.m_aResults[2].m_i32Quality;
  if (((a & 0x40) != 0 && ds == 13 && (dsResult == 0 || dsResult == 4)) ||
      s.m_i32Score != 1000000) {
    return;
  }
  if (s.m_emPostalCode.m_i32Quality != 8 && QualityOf(s.MatchAt(0, kTermLocality)) != 8 &&
      QualityOf(s.MatchAt(0, kTermStreet)) != 8 && (a & 0x80100) == 0 &&
      s.m_aResults[5].m_i32Quality != 4) {
    m_bStopSearch = 1;
  }
  if (ds == 13 && s.m_rows.Count() >= 2 && QualityOf(s.MatchAt(1, kTermDeliveryService)) == 13 &&
      (a & 0x40) != 0) {
    m_bStopSearch = 1;
  }
}

bool CountryProcessorCAN::IsCandidateComplete(const MatchState& state) const {
  const ElementMatch& postal = state.m_emPostalCode;
  if (postal.m_i32Quality < 7) return false;
  if (ScoreOf(state.MatchAt(0, kTermLocality)) < 860000 && m_bCandidateSetsRematched == 0) {
    return false;
  }
  if (postal.m_i32Quality < 10 || QualityOf(state.MatchAt(0, kTermProvince)) < 7) return false;
  if (m_perfectPostalCodeMatch.m_i32Index == -1) return false;
  if (IsRuralPostalCode(postal.m_usText)) return true;
  return (m_ui32OutcomeFlags & 0x10) != 0;
}

}  // namespace QV
