/*
 * Splits a short last word off street names into new sub-buildings.
 */
#include "parse/grammars/finishing/FinnishCandidate.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

bool CheckFinnishCandidate(ParseResult& r) {
  // The limit is tested once, before the loop, so sub-buildings added below do not count against
  // it.
  if (r.StreetList.IsEmpty() || r.SubBuildingList.Count() > 5) return true;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    StreetValue& s = r.StreetList[i];
    // Cutting a copy leaves the name whole when the tests fail.
    UniString rest(s.Text1());
    const UniString word = UniString::TakeTailAt(u' ', rest);
    if (rest.IsEmpty() || word.GetCharLength() != 2 || !HasLetter(word) || !HasDigit(word)) continue;
    s.Text1() = rest;
    SubBuildingValue& u = r.SubBuildingList[r.SubBuildingList.AppendNew()];
    u.range = s.range;
    u.Text2() = word;
  }
  return true;
}

}  // namespace QV
