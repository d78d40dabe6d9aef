/*
 * Moves a trailing "CENTRAL" from the first street's post-descriptor into the locality, leaving
 * the result unchanged when the words do not match.
 */
#include "parse/grammars/finishing/HongKongCandidate.h"

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

bool CheckHongKongCandidate(ParseResult& r) {
  if (r.StreetList.IsEmpty()) return true;
  StreetValue& street = r.StreetList[0];
  const UniString last = UniString::ConstructAfterLast(street.Text3(), u' ');
  if (!UpperCopy(last).TrimIfSpaced().EqualsAscii("CENTRAL")) return true;
  if (!r.LocalityList.IsEmpty()) {
    // Another locality name is taken as more exact and stays, and the street keeps its text.
    if (!UpperCopy(r.LocalityList[0].Text1()).TrimIfSpaced().EqualsAscii("HONG KONG")) return true;
    r.LocalityList[0].Text1() = UniString::TakeTailAt(u' ', street.Text3());
    return true;
  }
  LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
  // The word was written on the street's line, so the new locality shares its token range.
  l.range = street.range;
  l.Text1() = UniString::TakeTailAt(u' ', street.Text3());
  l.Level = 1;
  return true;
}

}  // namespace QV
