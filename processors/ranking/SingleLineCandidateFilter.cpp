// The single-line candidate filter: when the whole input was one line of
// text, the parse offers competing candidates (the hint parser's, each with
// a score); a lone formatted line becomes a street, and the implausible
// candidates lose their active flag before any reference search is spent on
// them. Candidates are never removed from the list.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/TermBase.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool IsNumericScore(const UniString& text) { return !text.IsEmpty() && IsAllDigits(text); }

// Narrows the active candidates to those that pass `test` when at least one
// does; when none does, nothing changes. `decide` only says whether the
// stage narrows, `test` then decides each candidate.
template <typename Decide, typename Test>
void Narrow(CandidateList& candidates, Decide decide, Test test) {
  bool any = false;
  for (std::uint64_t i = 0; i < candidates.Count() && !any; ++i) {
    any = candidates[i].IsActive() && decide(candidates[i]);
  }
  if (!any) return;
  for (std::uint64_t i = 0; i < candidates.Count(); ++i) {
    CandidateRecord& c = candidates[i];
    if (c.IsActive() && !test(c)) c.m_bActive = 0;
  }
}

template <typename Test>
void Narrow(CandidateList& candidates, Test test) {
  Narrow(candidates, test, test);
}

}  // namespace

void CountryProcessor::FilterSingleLineCandidates() {
  if (m_candidates.Count() == 0) return;
  CandidateRecord& first = m_candidates[0];
  // 1. The single-line text.
  if (first.GetFormattedAddressLineCount() == 1) {
    m_usSingleLineText.AssignOrClear(first.GetFormattedAddressLineElementList(0, 0).JoinText());
  } else if (m_inputCandidate.GetAddressCompleteCount() == 1) {
    m_usSingleLineText.AssignOrClear(m_inputCandidate.GetAddressCompleteElementList(0, 0).JoinText());
  }
  m_usSingleLineText.TrimIfSpaced();
  ToUpperIfLower(m_usSingleLineText);
  // 2. Candidates of the general parser: a lone formatted line becomes a
  // street; nothing else is filtered. A line the parse has read as the
  // locality or the postal code (the US parse keeps its lines beside the
  // elements it read) is not a lone line: made a street, it left the
  // candidate inactive with nothing to complete.
  if (!IsNumericScore(first.m_usHintScore)) {
    if (m_candidates.Count() == 1 && first.GetFormattedAddressLineCount() == 1 &&
        first.GetStreetCount() == 0 && first.GetLocalityCount() == 0 &&
        first.GetPostalCodeCount() == 0) {
      const UniString line = first.GetFormattedAddressLineElementList(0, 0).JoinText();
      const std::uint64_t s = first.AddStreetEntry(0x42, 0, 0);
      first.SetStreetElementListText(s, 2, line);
      first.formattedAddressLineEntries.RemoveAt(0);
      while (first.addressCompleteEntries.Count() != 0) first.addressCompleteEntries.RemoveAt(0);
      first.m_bActive = 0;
    }
    return;
  }
  // 3. Placeless candidates, then the reference candidate and its score.
  for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) DropPlacelessCandidate(m_candidates[i]);
  std::uint32_t best = 0;
  bool found = false;
  for (std::uint64_t i = 0; i < m_candidates.Count() && !found; ++i) {
    const CandidateRecord& c = m_candidates[i];
    if (!c.IsActive() || !IsNumericScore(c.m_usHintScore)) continue;
    best = c.m_usHintScore.ParseDigits(0, static_cast<std::int32_t>(c.m_usHintScore.GetCharLength()));
    found = true;
  }
  if (!found) return;
  const std::int32_t country = m_eCountry;
  // 4. A post-box line keeps the candidates with a delivery service.
  if (m_usSingleLineText.FindAscii("PO BOX", 0) >= 0) {
    Narrow(m_candidates, [](const CandidateRecord& c) { return c.GetDeliveryServiceCount() != 0; });
  }
  // 5. Known places, then a street that is the whole input.
  if (country == Country::kFRA || country == Country::kGBR || country == Country::kUSA) {
    const bool partial = country != Country::kGBR;
    Narrow(
        m_candidates, [this](CandidateRecord& c) { return IsPlaceKnown(c, false); },
        [this, partial](CandidateRecord& c) { return IsPlaceKnown(c, partial); });
    // A US reading whose ZIP code serves its place keeps the readings
    // that name a place of another state out: the one reading left goes to
    // the US search as it stands, and PAUL, ID would take the code and
    // state of ST PAUL MN 55101 with it.
    if (country == Country::kUSA) {
      Narrow(m_candidates, [this](const CandidateRecord& c) { return IsPlaceOfPostalCode(c); });
    }
    Narrow(m_candidates, [this](const CandidateRecord& c) { return IsWholeInputStreet(c); });
  }
  // 6. A numbered street (with a known locality, unless the line is a short
  // street address).
  if (country != Country::kBRA && country != Country::kESP && country != Country::kFRA &&
      country != Country::kITA && country != Country::kPRT) {
    const std::int32_t words = m_usSingleLineText.CountWords();
    const char16_t lead = m_usSingleLineText.IsEmpty() ? u'\0' : m_usSingleLineText.GetUnits()[0];
    const bool need = !(words == 2 || (words == 3 && lead >= u'0' && lead <= u'9'));
    Narrow(m_candidates,
           [this, need](CandidateRecord& c) { return IsNumberedStreetCandidate(c, need); });
  }
  // 7. Candidates derived by rules: kept only beside a parse candidate that
  // fails the place test, and then only when they pass it themselves.
  CandidateRecord* parsed = nullptr;
  for (std::uint64_t i = 0; i < m_candidates.Count() && parsed == nullptr; ++i) {
    CandidateRecord& c = m_candidates[i];
    if (c.IsActive() && c.m_bParsed != 0 && CountFilledEntries(c) > 1) parsed = &c;
  }
  if (parsed != nullptr) {
    const bool passed = IsPlaceKnown(*parsed, false);
    for (std::uint64_t i = 0; i < m_candidates.Count(); ++i) {
      CandidateRecord& c = m_candidates[i];
      if (c.m_bParsed != 0) continue;
      if (country == Country::kGBR && c.GetProvinceCount() != 0) continue;
      if (passed || !IsPlaceKnown(c, false)) c.m_bActive = 0;
    }
  }
  // 8. The first outscored candidate after the first and all active ones
  // after it.
  bool cut = false;
  for (std::uint64_t i = 1; i < m_candidates.Count(); ++i) {
    CandidateRecord& c = m_candidates[i];
    if (!c.IsActive()) continue;
    if (!cut) cut = IsOutscoredCandidate(c, best, i);
    if (cut) c.m_bActive = 0;
  }
}

// The single line of the input (its one formatted line or complete
// address) becomes the processor's line text, and the candidates are
// prepared from it: both are the candidate filter's work. The results of a
// single-line input are built from the candidates like any other's.
void CountryProcessor::TakeSingleInputLine() { FilterSingleLineCandidates(); }

}  // namespace QV
