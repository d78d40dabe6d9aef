/*
 * Rewrites one of two equally named buildings as a street with a house number; the street is
 * appended first because the number is then linked to the last street in the list.
 */
#include "parse/grammars/finishing/SingaporeBuildingPair.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"
#include "parse/grammars/finishing/CheckValues.h"

namespace QV {

bool SplitSingaporeBuildingPair(ParseResult& r) {
  if (r.BuildingList.Count() != 2) return true;
  const BuildingValue& a = r.BuildingList[0];
  const BuildingValue& b = r.BuildingList[1];
  if (a.Text1().IsEmpty() || b.Text1().IsEmpty() || !SameUnits(a.Text1(), b.Text1())) return true;
  const bool firstNumbered = !a.Text2().IsEmpty();
  // Equal flags mean that both or neither carry a number, so nothing is changed.
  if (firstNumbered == !b.Text2().IsEmpty()) return true;
  const std::uint64_t numbered = firstNumbered ? 0 : 1;
  const BuildingValue& source = r.BuildingList[numbered];
  AppendOwnLinkedStreet(r, source.range).Text1() = source.Text1();
  AppendNumberOfLastStreet(r, TokenRange::ConstructSub(source.range, 0, 0), source.Text2());
  if (numbered == 1) r.BuildingList.Remove(1);
  return true;
}

}  // namespace QV
