/*
 * Splits a single street name at a street-type word, but only when the street has no pre- or
 * post-descriptor yet.
 */
#include "parse/grammars/finishing/SouthAfricanCandidate.h"

#include <cstdint>

#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

bool CheckSouthAfricanCandidate(ParseResult& r, const ParseWorkspace& workspace) {
  if (r.StreetList.Count() != 1) return true;
  StreetValue& s = r.StreetList[0];
  if (!s.Text2().IsEmpty() || !s.Text3().IsEmpty() || s.Text1().IsEmpty()) return true;
  const std::int32_t country = workspace.CountryIndex;
  std::int32_t k = 0;
  const std::int32_t p = FindTrailingStreetType(s.Text1(), country, k);
  if (p < 1) return true;
  const UniString& name = s.Text1();
  const std::int32_t n = static_cast<std::int32_t>(name.GetCharLength());
  const UniString keyword = TrimmedCopy(UniString::ConstructSubstring(name, p + 1, k));
  // For "MAIN ROAD EXTENSION" n is 19, p is 4 and k is 4: the keyword starts at 5, and the last 19
  // - 4 - 4 - 2 = 9 characters are the tail.
  const UniString tail =
      n > p + k + 1 ? TrimmedCopy(UniString::ConstructRight(name, n - p - k - 2)) : UniString();
  const UniString head = TrimmedCopy(UniString::ConstructLeft(name, p));
  // The reference name is this same text, so all three parts are cut out before it is overwritten.
  s.Text1() = head;
  s.Text3() = keyword;
  if (IsLexiconClass200000Word(tail, country)) {
    s.Text5() = tail;
  } else {
    s.Text6() = tail;
  }
  return true;
}

}  // namespace QV
