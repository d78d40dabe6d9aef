// Taiwanese street terms: the section range of a street name ("SEC 2-3"),
// the texts of the level-1 street term kept for the ranking, and the
// reference names whose own writing differs from the input's.

#include "processors/CountryProcessor.h"
#include "processors/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::CompareSectionRange(InputTerm& input, const SearchTerm& reference) {
  if (m_eCountry == Country::kTWN) MatchSectionRange(input, reference);
}

// A reference term without an upper section number covers its lower one
// only; an input term without a section number, or a reference without a
// range, is left as it is.
void CountryProcessor::MatchSectionRange(InputTerm& input, const SearchTerm& reference) {
  const std::int64_t section = input.m_i64SectionLow;
  const std::int64_t low = reference.m_i64SectionLow;
  if (section == 0 || low == 0) return;
  const std::int64_t high = reference.m_i64SectionHigh > low ? reference.m_i64SectionHigh : low;
  if (section >= low && section <= high) input.m_i32QualityCode = 13;
}

void CountryProcessor::CopyTaiwaneseDefaultTerm() {
  if (m_eCountry == Country::kTWN) CopyStreetTermTexts();
}

// Texts 0 to 3 (entry, full, normalised text and key); without a level-1
// street term the kept texts are emptied.
void CountryProcessor::CopyStreetTermTexts() {
  const std::int64_t t = FindSearchTerm(kTermStreet, 0);
  for (UniString& text : m_ausDefaultStreetTexts) EmptyText(text);
  if (t < 0) return;
  const SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(t)];
  m_ausDefaultStreetTexts[0].AssignOrClear(TermText(term));
  m_ausDefaultStreetTexts[1].AssignOrClear(FullText(term));
  m_ausDefaultStreetTexts[2].AssignOrClear(NormalizedText(term));
  m_ausDefaultStreetTexts[3].AssignOrClear(NormalizedKey(term));
}

void CountryProcessor::CheckTaiwaneseReferenceName(SearchTerm& term) {
  if (m_eCountry != Country::kTWN || term.m_i32Score != kExactScore) return;
  const UniString& text = TermText(term);
  if (text.IsEmpty() || m_referenceNameRecords.empty() || term.m_pInputTerm == nullptr ||
      term.m_i64InputTermRow != kTermStreet) {
    return;
  }
  const UniString& input = TermText(*term.m_pInputTerm);
  for (const ReferenceNameRecord& record : m_referenceNameRecords) {
    if (record.last != 0 || !SameUnits(record.name, input)) continue;
    if (SameUnits(record.text, text)) continue;
    term.m_i32Score = 995000;
    return;
  }
}

}  // namespace QV
