// Helpers of the matching and result hooks: two street texts compared
// without the street-type words both start with, and the alternative values
// a reference record gives for its level-1 locality.

#include "processors/base/CountryProcessor.h"

#include <vector>

#include "processors/search/ValueParts.h"
#include "words/KeywordHelpers.h"

namespace QV {
namespace {

constexpr char16_t kCodeSeparator = u'\u00A4';

char16_t FirstUnit(const UniString& text, std::uint32_t i) {
  return i < text.GetUnitLength() ? text.GetUnits()[i] : u'\0';
}

}  // namespace

// Both texts must start with a level-1 keyword for a pair to go, but the two keywords may differ.
// The outputs are written only once both inputs pass the tests for more than two words and Latin-1
// text, so after an early false they still hold what the caller had in them.
bool CountryProcessor::StripLeadingStreetKeywords(UniString& outA, UniString& outB, const UniString& a,
                                                  const UniString& b) const {
  if (a.CountWords() <= 2 || b.CountWords() <= 2) return false;
  if (((a.GetClassFlags() | b.GetClassFlags()) & CC_NON_LATIN1) != 0) return false;
  outA.Assign(a);
  outB.Assign(b);
  bool removed = false;
  // Each pass removes one word of each text, so the loop ends.
  for (;;) {
    const std::int32_t blankA = outA.FindChar(u' ', 0);
    const std::int32_t blankB = outB.FindChar(u' ', 0);
    // A text down to its last word has no blank left, so that word is kept even if it is a
    // keyword.
    if (blankA < 0 || blankB < 0) return removed;
    UniString wordA = UniString::ConstructLeft(outA, blankA);
    UniString wordB = UniString::ConstructLeft(outB, blankB);
    if (!IsElementKeyword(wordA, m_eCountry, 1, false) || !IsElementKeyword(wordB, m_eCountry, 1, false)) {
      return removed;
    }
    // With "AB CD EF" the blank is at 2 and the length is 8, so the right 5 characters, "CD EF",
    // stay.
    outA.KeepRight(static_cast<std::int32_t>(outA.GetCharLength()) - blankA - 1);
    outB.KeepRight(static_cast<std::int32_t>(outB.GetCharLength()) - blankB - 1);
    removed = true;
  }
}

// The text is compared as it stands while the reference values are normalised, so it must arrive
// in upper case, trimmed and with blanks for underscores.
bool CountryProcessor::IsLocalityAlternativeValue(const UniString& text, const CandidateReference& reference) const {
  const UniString& coded = reference.m_ausTexts[kReferenceValuesCodes];
  const std::int32_t separator = coded.FindChar(kCodeSeparator, 0);
  if (separator < 0) return false;
  UniString values(m_pAllocator), codes(m_pAllocator);
  values.AssignUnits(coded.GetUnits(), static_cast<std::uint32_t>(separator));
  codes.AssignUnits(coded.GetUnits() + separator + 1,
                    coded.GetUnitLength() - static_cast<std::uint32_t>(separator) - 1);
  const std::vector<UniString> valueList = SplitPieces(m_pAllocator, values, u'|', true);
  const std::vector<UniString> codeList = SplitPieces(m_pAllocator, codes, u'|', true);
  // Values and codes pair up by position; the shorter list sets the limit, so a value without a
  // code is ignored.
  const std::size_t n = std::min(valueList.size(), codeList.size());
  std::size_t i = 0;
  while (i < n && !(FirstUnit(codeList[i], 0) == u'L' && FirstUnit(codeList[i], 1) == u'1')) ++i;
  if (i >= n) return false;
  // Only the unbroken run of A codes right after the first L1 counts: with codes S1|L1|A|A|P, the
  // values at 2 and 3 are compared and the one at 1 is not.
  for (++i; i < n && FirstUnit(codeList[i], 0) == u'A'; ++i) {
    UniString value(valueList[i]);
    if (value.GetClassFlags() & CC_LOWER) value.ToUpperRange(0, -1);
    value.ReplaceCodePoint(u'_', u' ');
    value.TrimFull();
    if (value.HasSameUnits(text)) return true;
  }
  return false;
}

}  // namespace QV
