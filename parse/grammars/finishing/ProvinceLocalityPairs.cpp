/*
 * Repairs one of two double readings per call: a repeated province name, or a pair of localities
 * told apart by their attribute words.
 */
#include "parse/grammars/finishing/ProvinceLocalityPairs.h"

#include <cstdint>

#include "parse/grammars/finishing/CheckTexts.h"

namespace QV {

namespace {

void ProvinceToLocality(ParseResult& r) {
  const UniString& first = r.ProvinceList[0].Text2();
  const UniString& second = r.ProvinceList[1].Text2();
  // The empty test keeps two nameless provinces from counting as equal.
  if (first.IsEmpty() || !SameUnits(first, second)) return;
  LocalityValue& locality = r.LocalityList[r.LocalityList.AppendNew()];
  locality.range = r.ProvinceList[0].range;
  locality.Text1() = second;
  locality.Level = 1;
  r.ProvinceList.Remove(1);
}

void MarkedLocalityToResidue(ParseResult& r) {
  if ((r.LocalityList[0].Level & 1u) == 0 || (r.LocalityList[1].Level & 1u) == 0) return;
  const auto a = static_cast<std::uint32_t>(r.LocalityList[0].ExtraAttribute);
  const auto b = static_cast<std::uint32_t>(r.LocalityList[1].ExtraAttribute);
  std::uint64_t moved;
  // One word needs bit 0 and the other has to be 0 as a whole: 3 and 0 move the first, while 1 and
  // 2 or 1 and 1 move neither.
  if ((a & 1u) != 0 && b == 0) {
    moved = 0;
  } else if (a == 0 && (b & 1u) != 0) {
    moved = 1;
  } else {
    return;
  }
  ResidueValue& residue = r.ResidueList[r.ResidueList.AppendNew()];
  residue.range = r.LocalityList[moved].range;
  residue.Text1() = r.LocalityList[moved].Text1();
  r.LocalityList.Remove(moved);
}

}  // namespace

bool CheckProvinceLocalityPairs(ParseResult& r) {
  if (r.ProvinceList.Count() == 2 && r.LocalityList.IsEmpty()) {
    ProvinceToLocality(r);
  } else if (r.LocalityList.Count() == 2) {
    MarkedLocalityToResidue(r);
  }
  return true;
}

}  // namespace QV
