// French term matching: postal codes scored by department and office
// digits, numbered street names compared with their Roman numerals, long
// near-identical names, the match codes of a linked street term, word-pair
// score corrections and equivalent references; and the acceptance and
// ranking answers the base's match state gives enough for.

#include "processors/countries/fra/CountryProcessorFRA.h"

#include <algorithm>

#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool SameUnits3(const UniString& a, const UniString& b) {
  if (a.GetUnitLength() != b.GetUnitLength()) return false;
  for (std::uint32_t i = 0; i < a.GetUnitLength(); ++i) {
    if (a.GetUnits()[i] != b.GetUnits()[i]) return false;
  }
  return true;
}

UniString LastWord(const UniString& text) { return UniString::ConstructAfterLast(text, u' '); }

std::uint32_t RomanValueOfLastWord(const UniString& text) {
  bool ok = false;
  const std::uint32_t value = LastWord(text).ParseRomanNumeral(&ok);
  return ok ? value : 0;
}

}  // namespace

std::int32_t CountryProcessorFRA::CompareTexts(const UniString& a, const UniString& b) {
  return m_matchingLibrary.CompareStrings(kMatcher16, a, b, m_eProcessMode);
}

bool CountryProcessorFRA::ScorePostalCodeMatch(const UniString& t, const UniString& p,
                                               std::int32_t& score) {
  // t: the reference's postal code; p: the input's.
  const std::uint32_t pn = p.GetCharLength();
  const std::uint32_t tn = t.GetCharLength();
  const bool leadingZero = pn > 0 && p.CodePointAt(0) == '0';
  const bool lengthFits = leadingZero ? tn == 5 : tn >= 2;
  if (pn == 5 && lengthFits) {
    const bool sameDepartment = t.CodePointAt(0) == p.CodePointAt(0) && t.CodePointAt(1) == p.CodePointAt(1);
    if (sameDepartment) {
      int differing = 0;
      if (tn == 5) {
        for (std::int32_t k = 2; k < 5; ++k) differing += t.CodePointAt(k) != p.CodePointAt(k) ? 1 : 0;
      }
      if (tn == 5 && differing == 1) {
        score = 990000;
      } else {
        score = tn == 2 ? 950000 : 900000;
      }
    } else {
      score = std::max(CompareTexts(t, p), 450000);
      SubtractClampedAtZero(score, 200000);
    }
  } else {
    score = std::max(CompareTexts(t, p), 450000);
  }
  return true;
}

bool CountryProcessorFRA::VetoTermLink(std::int32_t& score, SearchTerm& searchTerm,
                                       InputTerm& inputTerm, bool& stop) {
  stop = false;
  const UniString& ns = searchTerm.m_usDetailText;
  const UniString& ni = inputTerm.m_usNumberText;
  auto veto = [&] {
    score = 0;
    stop = true;
    m_elementStatusCodes.SetDigit1(6, 3);
    return true;
  };
  if (!ns.IsEmpty() && !ni.IsEmpty() && !SameUnits3(ns, ni)) {
    // A numbered name written with a Roman numeral on one side: 'IV' is 4.
    const std::uint32_t rs = RomanValueOfLastWord(NormalizedKey(searchTerm));
    const std::uint32_t ri = RomanValueOfLastWord(NormalizedKey(inputTerm));
    bool okI = false;
    bool okS = false;
    const std::uint32_t vi = ni.ToUnsigned(&okI);
    const std::uint32_t vs = ns.ToUnsigned(&okS);
    const bool same = (rs != 0 && okI && rs == vi) || (ri != 0 && okS && ri == vs);
    if (!same) return veto();
  }
  // Near-identical long single words.
  if (!searchTerm.m_usLeadingDescriptor.IsEmpty() || !inputTerm.m_usLeadingDescriptor.IsEmpty()) {
    return false;
  }
  const UniString& a = NormalizedKey(searchTerm);
  const UniString& b = NormalizedKey(inputTerm);
  const std::int32_t na = static_cast<std::int32_t>(a.GetCharLength());
  const std::int32_t nb = static_cast<std::int32_t>(b.GetCharLength());
  if (na < 8 || nb < 8 || a.FindChar(u' ', 0) >= 0 || b.FindChar(u' ', 0) >= 0 ||
      std::abs(na - nb) > 2) {
    return false;
  }
  const std::int32_t shorter = std::min(na, nb);
  std::int32_t prefix = 0;
  while (prefix < shorter && a.CodePointAt(prefix) == b.CodePointAt(prefix)) ++prefix;
  prefix = prefix == shorter ? shorter + 3 : prefix + 2;
  std::int32_t suffix = 0;
  while (suffix < shorter && a.CodePointAt(na - 1 - suffix) == b.CodePointAt(nb - 1 - suffix)) ++suffix;
  if (prefix + suffix > na && prefix + suffix > nb) {
    score = std::max(900000, ScoreElementTexts(kTermStreet, kTermStreet, b, a, 0));
    return true;
  }
  return false;
}

bool CountryProcessorFRA::AreEquivalentReferences(const CandidateAttributes& first,
                                                  const CandidateAttributes& second) {
  if (first.m_ai32Values[0] != second.m_ai32Values[0]) return false;
  const bool codes = first.m_ai32Values[1] == second.m_ai32Values[1] ||
                     (first.m_ai32Values[1] != 13 && second.m_ai32Values[1] != 13);
  return codes && SameUnits3(LastWord(first.m_ausTexts[0]), LastWord(second.m_ausTexts[0]));
}

// ---- Match acceptance and ranking -------------------------------------------

void CountryProcessorFRA::AdjustLocalityMatchAfterSearch() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() < 2) return;
  ElementMatch* l1 = s.MatchAt(0, kTermLocality);
  const ElementMatch* l2 = s.MatchAt(1, kTermLocality);
  if (l1 == nullptr || l2 == nullptr || l2->m_i32Quality != 13 || l1->m_i32Quality != 7) return;
  l1->m_i32Kind = 0;
  l1->m_i32Quality = 8;
  l1->m_i32CountValue = 0;
  l1->m_i32Score = m_eProcessMode == kProcessFastCompletion ? 900000 : 700000;
}

bool CountryProcessorFRA::AdjustRankingMargin(std::int32_t& margin, bool flag) {
  if (flag) return false;
  const ElementMatch* street = m_matchState.MatchAt(0, kTermStreet);
  if (street != nullptr && street->m_i32Quality == 0 && m_eProcessMode != kProcessFastCompletion) {
    return true;
  }
  margin = 200000;
  return false;
}

bool CountryProcessorFRA::CaptureStreetTermResult() {
  CopyStreetTermTexts();
  return false;
}

void CountryProcessorFRA::AdjustMatchBeforeConflictCheck() {
  MatchState& s = m_matchState;
  if (s.m_rows.Count() >= 2) {
    ElementMatch* l1 = s.MatchAt(0, kTermLocality);
    const ElementMatch* l2 = s.MatchAt(1, kTermLocality);
    if (l1 != nullptr && l2 != nullptr && l1->m_i32Quality == 8 && l2->m_i32Quality == 13) {
      l1->m_i32Score = 950000;
    }
  }
}

void CountryProcessorFRA::FinishOutcome() { ResolveOrganizationAlternatives(); }

// ---- Slot overrides -----------------------------------------------------------

bool CountryProcessorFRA::ScoreReferenceElement(InputTerm& input, std::int32_t& score,
                                                const UniString& /*qualifier*/) {
  return ScorePostalCodeMatch(m_usReferencePostalCode, NormalizedText(input), score);
}

bool CountryProcessorFRA::ScorePostBox(std::int32_t& score, SearchTerm& reference,
                                       InputTerm& input, std::int32_t& flag) {
  bool stop = false;
  const bool decided = VetoTermLink(score, reference, input, stop);
  flag = stop ? 1 : 0;
  return decided;
}

void CountryProcessorFRA::OnSearchTermsMatched() { AdjustLocalityMatchAfterSearch(); }
bool CountryProcessorFRA::RankC() { return CaptureStreetTermResult(); }
bool CountryProcessorFRA::RankD(std::int32_t& window, bool dropped) {
  return AdjustRankingMargin(window, dropped);
}
void CountryProcessorFRA::OnConflictCheck() { AdjustMatchBeforeConflictCheck(); }
void CountryProcessorFRA::AdjustResultCount() { FinishOutcome(); }

}  // namespace QV
