// Country adjustments of the scoring and comparison of terms: unit words of
// Singapore, the loose equality of terms written with blanks or hyphens,
// and the score limit of the street.

#include "processors/CountryProcessor.h"
#include "processors/TermTextRoles.h"
#include "words/VariantPatternBuilder.h"

namespace QV {
namespace {

// The unit words: suite words (code 2) and level words (code 1).
constexpr const char* kSuiteWords[] = {"SE", "STE", "SUITE", "U", "UNIT"};
// A word found in neither table gets code 6 from UnitWordCode.
constexpr const char* kLevelWords[] = {"L", "LVL", "LEVEL", "FLOOR", "FL"};

// N is deduced from the array, so a word added to a table is searched without a count to maintain.
template <std::size_t N>
bool IsOneOf(const UniString& text, const char* const (&words)[N]) {
  for (const char* word : words) {
    if (text.EqualsAscii(word)) return true;
  }
  return false;
}

// The text without blanks and hyphens.
UniString WithoutBlanksAndHyphens(const UniString& text) {
  // The removal works on a copy, because the caller passes the terms' own keys by const reference.
  UniString out(text.GetAllocator(), text);
  out.RemoveWhiteSpace();
  out.RemoveCodePoint(u'-');
  return out;
}

bool HasBlankOrHyphen(const UniString& text) {
  return text.FindChar(u' ', 0) >= 0 || text.FindChar(u'-', 0) >= 0;
}

// The countries whose terms are equal when they differ only in blanks and
// hyphens.
bool ComparesWithoutBlanks(std::int32_t country) {
  switch (country) {
    case Country::kJPN:
    case Country::kCHN:
    case Country::kHKG:
    case Country::kTWN:
    case Country::kRUS:
    case Country::kTUR:
    case Country::kKOR:
    case Country::kIND:
    case Country::kMEX:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The word is compared as a trimmed, upper-cased copy, so " ste " gives 2 and "Floor" gives 1.
// Empty text shares code 6 with unknown words.
std::int32_t CountryProcessor::UnitWordCode(const UniString& word) {
  UniString text(word.GetAllocator(), word);
  text.TrimFull();
  ToUpperIfLower(text);
  if (text.IsEmpty()) return 6;
  if (IsOneOf(text, kSuiteWords)) return 2;
  if (IsOneOf(text, kLevelWords)) return 1;
  return 6;
}

// Outside Singapore, or for an index past the sub-buildings, codes[index] keeps its old value;
// codes must have room for index.
void CountryProcessor::ClassifyUnitWord(const CandidateRecord& candidate, std::int32_t* codes,
                                        std::uint64_t index) {
  if (m_eCountry != Country::kSGP || index >= candidate.GetSubBuildingCount()) return;
  UniString text(m_pAllocator);
  static_cast<const AddressRecord&>(candidate).GetSubBuildingText(index, text, false);
  codes[index] = UnitWordCode(text);
}

bool CountryProcessor::IsTermEquivalent(SearchTerm& term, std::int64_t row, std::int64_t column) {
  // The row is an element kind and the column a position in that kind's input terms; both are
  // checked before they index anything.
  if (row < 0 || row >= kInputTermRowCount || column < 0 ||
      static_cast<std::uint64_t>(column) >= m_inputTermRows[row].Count()) {
    return false;
  }
  const InputTerm& input = m_inputTermRows[row][static_cast<std::uint64_t>(column)];
  const UniString& own = NormalizedKey(term);
  const UniString& other = NormalizedKey(input);
  if (m_eCountry == Country::kTWN) {
    // An input key "5" matches a street term whose key is "LANE 5".
    if (row == kTermStreet && term.m_i64SubKind == 0) {
      UniString lane(m_pAllocator);
      lane.AppendAscii("LANE ");
      lane.Append(other);
      if (SameUnits(lane, own)) return true;
    } else if (row == kTermLocality && term.m_i64SubKind == 5 && !other.IsEmpty() &&
               own.GetCharLength() > other.GetCharLength() && own.StartsWith(other)) {
      // The locality key must begin with the input key, and what remains after it must be an area
      // word by itself.
      const UniString rest = UniString::ConstructSubstring(
          own, static_cast<std::int32_t>(other.GetCharLength()), -1);
      if (IsChineseAreaWord(rest)) return true;
    }
  }
  // Taiwan is also in the country list, so terms that failed the tests above still get this one.
  // Two keys without blank or hyphen give false even when identical; true here means equal after
  // removal, as with "A-B C" and "AB C".
  if (!ComparesWithoutBlanks(m_eCountry) || (!HasBlankOrHyphen(own) && !HasBlankOrHyphen(other))) {
    return false;
  }
  return SameUnits(WithoutBlanksAndHyphens(own), WithoutBlanksAndHyphens(other));
}

void CountryProcessor::AdjustScoreLimit(std::int32_t& limit) {
  if (m_eCountry == Country::kMEX) limit += 50000;
}

}  // namespace QV
