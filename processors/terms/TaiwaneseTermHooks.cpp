// Taiwanese street terms: the section numbers of a street name ("SEC 2-3",
// "3段") and their test against the reference's range, the texts of the
// level-1 street term kept for the ranking, and the reference names whose
// own writing differs from the input's.

#include "processors/base/CountryProcessor.h"
#include "processors/base/ProcessorWordConstants.h"
#include "processors/terms/TermTextRoles.h"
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

void CountryProcessor::ParseSectionNumber(TermBase& term, const UniString& text) {
  if (m_eCountry != Country::kTWN) return;
  // Upper-cased and trimmed only: the range keeps its '-'.
  UniString normalised(m_pAllocator, text);
  ToUpperIfLower(normalised);
  normalised.TrimFull();
  if (normalised.FindAscii("SEC", 0) >= 0) {
    const std::int32_t length = static_cast<std::int32_t>(normalised.GetCharLength());
    const std::int32_t blank = normalised.FindUnitBackward(u' ', length - 1);
    const UniString last = UniString::ConstructSubstring(normalised, blank + 1, -1);
    const std::int32_t n = static_cast<std::int32_t>(last.GetCharLength());
    const std::uint32_t end = n > 0 ? last.CodePointAt(n - 1) : 0;
    if (!IsAllDigits(last) && !(end >= u'0' && end <= u'9')) return;
    const std::int32_t dash = last.FindChar(u'-', 0);
    if (dash < 0) {
      term.m_i64SectionLow = last.ToLong();
      return;
    }
    term.m_i64SectionLow = UniString::ConstructLeft(last, dash).ToLong();
    term.m_i64SectionHigh = UniString::ConstructSubstring(last, dash + 1, -1).ToLong();
    return;
  }
  UniString section(m_pAllocator);
  section.AppendUtf16N(kKeywordDUAN, 1);
  if (text.GetCharLength() < 2 || !text.EndsWith(section)) return;
  UniString number =
      UniString::ConstructLeft(text, static_cast<std::int32_t>(text.GetCharLength()) - 1);
  number.NormalizeForCountry(m_eCountry);
  term.m_i64SectionLow = number.ToLong();
}

void CountryProcessor::CopyTaiwaneseDefaultTerm() {
  if (m_eCountry == Country::kTWN) CopyStreetTermTexts();
}

// Texts 0 to 3 (entry, full, normalised text and key) and the kilometre-
// range code of the level-1 street search term; without one the kept texts
// are emptied and the code is 0.
void CountryProcessor::CopyStreetTermTexts() {
  const std::int64_t t = FindSearchTerm(kTermStreet, 0);
  for (UniString& text : m_ausDefaultStreetTexts) EmptyText(text);
  m_currentAttributes.m_i32RangeCode = 0;
  if (t < 0) return;
  const SearchTerm& term = m_searchTerms[static_cast<std::uint64_t>(t)];
  m_currentAttributes.m_i32RangeCode = term.m_i32RangeCode;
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
