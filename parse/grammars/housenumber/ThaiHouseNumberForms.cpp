/*
 * Takes a Thai house number apart in steps: the number front is cut off a range, then a moo
 * keyword, and the remainder is tested as one number or as a village-estate word. The cuts change
 * the caller's range, so each test sees only what the earlier steps left.
 */
#include "parse/grammars/housenumber/ThaiHouseNumberForms.h"

#include "parse/TextSegment.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"

namespace QV {

namespace {

bool IsMooKeywordSegment(const TextSegment& s, const ParseWorkspace* settings,
                         GeneralParser* parser) {
  return IsThaiVillageNumberWord(s, settings, parser);
}

// Besides "-", a lone en dash (U+2013) counts once blanks are trimmed.
bool IsDashSeparator(const TokenRange& range, std::uint64_t i) {
  if (SeparatorAfterIs(range, i, "-")) return true;
  if (i >= range.GetCount()) return false;
  UniString s(range.GetToken(i).trailingSeparators);
  s.TrimIfSpaced();
  return s.GetCharLength() == 1 && s.CodePointAt(0) == 0x2013;
}

}  // namespace

// The cut comes after all tests, so a failed shape leaves `rest` whole. With 3 numbers, "99/1-2"
// needs "/" after token 0 and a dash after token 1.
bool TakeThaiNumberFront(TokenRange& rest, std::uint64_t numbers) {
  if (rest.GetCount() < numbers) return false;
  for (std::uint64_t i = 0; i < numbers; ++i) {
    if (!IsNumberTokenAt(rest, i)) return false;
  }
  if (numbers >= 2 && !SeparatorAfterIs(rest, 0, "/")) return false;
  if (numbers >= 3 && !IsDashSeparator(rest, 1)) return false;
  rest.DropFront(numbers);
  return true;
}

void DropMooKeyword(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  if (!rest.IsEmpty()) rest.TakeLongestPrefixWhere(&IsMooKeywordSegment, workspace, parser, 0, 1);
}

bool IsSingleNumber(const TokenRange& rest) {
  return rest.GetCount() == 1 && IsNumberTokenAt(rest, 0);
}

bool BeginsWithMooban(const TokenRange& rest) {
  if (rest.IsEmpty()) return false;
  const UniString text = rest.GetText(0);
  return !text.IsEmpty() && HasThaiVillagePrefix(text, rest.GetCountryIndex());
}

}  // namespace QV
