/*
 * Turns the first of two house numbers into a building number when its link is -1.
 */
#include "parse/grammars/finishing/CzechCandidate.h"

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

bool CheckCzechCandidate(ParseResult& r) {
  if (r.StreetList.Count() != 1 || r.HouseNumberList.Count() != 2) return true;
  const HouseNumberValue& first = r.HouseNumberList[0];
  if (first.Link != -1 || !IsDigitsOnly(first.Text1())) return true;
  BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
  b.range = TokenRange::ConstructSub(r.StreetList[0].range, 0, 0);
  // `first` refers into the house number list, so its text is copied out before the entry is
  // removed.
  b.Text2() = first.Text1();
  r.HouseNumberList.Remove(0);
  return true;
}

}  // namespace QV
