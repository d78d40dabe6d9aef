/*
 * Tells whether a token range or a text names a Korean city or town or a Chinese district, and
 * cuts a building off the front of a range. The word tests compare a whole word with the fixed
 * lists; the name tests add conditions on the number of tokens and their digits.
 * TakeShortestBuildingPrefix works apart from the lists and lets a grammar match decide.
 */
#include "parse/grammars/locality/LocalityWords.h"

#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {

namespace {

// The view points into the string's own units, so the string must outlive it.
std::u16string_view View(const UniString& text) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength());
}

template <std::size_t N>
bool IsListed(std::u16string_view word, const std::u16string_view (&list)[N]) {
  for (std::u16string_view entry : list) {
    if (word == entry) return true;
  }
  return false;
}

template <std::size_t N>
bool LastTokenIsListed(const TokenRange& range, const std::u16string_view (&list)[N]) {
  if (range.IsEmpty()) return false;
  return IsListed(View(range.GetToken(range.GetCount() - 1).matchText), list);
}

bool IsNameEndingIn(const TokenRange& range, bool city) {
  // A lone GU or SI is an ending without a name, so one token is refused.
  if (range.GetCount() < 2) return false;
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    if (range.GetToken(i).hasDigits != 0) return false;
  }
  return city ? LastTokenIsKoreanCityWord(range) : LastTokenIsKoreanTownWord(range);
}

}  // namespace

bool LastTokenIsKoreanCityWord(const TokenRange& range) {
  return LastTokenIsListed(range, kKoreanCityWords);
}

bool LastTokenIsKoreanTownWord(const TokenRange& range) {
  return LastTokenIsListed(range, kKoreanTownWords);
}

bool IsKoreanCityName(const TokenRange& range) { return IsNameEndingIn(range, true); }

bool IsKoreanTownName(const TokenRange& range) { return IsNameEndingIn(range, false); }

bool IsChineseDistrictWord(const UniString& text) {
  UniString copy(text);
  UniString blank;
  blank.AppendAscii(" ");
  copy.RemoveAll(blank);
  return IsListed(View(copy), kChineseDistrictWords);
}

bool TakeShortestBuildingPrefix(TextSegment& range, TextSegment& out) {
  const std::uint64_t n = range.GetUnitCount();
  // Grows from one unit and stops at the first match. With n = 1 the loop does not run and the
  // range stays as it was.
  for (std::uint64_t i = 1; i < n; ++i) {
    TextSegment prefix = TextSegment::ConstructSub(range, 0, i);
    if (prefix.MatchSubGrammar0(kLocalityBothPasses, false)) {
      out = TextSegment::ConstructSub(range, 0, i);
      range.DropFrontUnits(i);
      return true;
    }
  }
  return false;
}

}  // namespace QV
