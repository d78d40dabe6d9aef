/*
 * Settles a pair of localities both read with level 1 by demoting the earlier to level 2 or
 * turning the later into a province, depending on whether a province already exists.
 */
#include "parse/grammars/finishing/IrishCandidate.h"

#include <cstdint>

namespace QV {

bool CheckIrishCandidate(ParseResult& r) {
  if (r.LocalityList.Count() < 2) return true;
  std::uint64_t found[2] = {0, 0};
  std::uint64_t count = 0;
  for (std::uint64_t i = 0; i < r.LocalityList.Count(); ++i) {
    if (r.LocalityList[i].Level != 1) continue;
    // The count goes past 2 although only two indexes are kept, so three level-1 localities are
    // left alone.
    if (count < 2) found[count] = i;
    ++count;
  }
  if (count != 2) return true;
  const std::uint64_t o1 = r.LocalityList[found[0]].range.GetOriginRef();
  const std::uint64_t o2 = r.LocalityList[found[1]].range.GetOriginRef();
  if (!r.ProvinceList.IsEmpty()) {
    r.LocalityList[o1 < o2 ? found[0] : found[1]].Level = 2;
    return true;
  }
  const std::uint64_t later = o1 < o2 ? found[1] : found[0];
  const LocalityValue& l = r.LocalityList[later];
  ProvinceValue& province = r.ProvinceList[r.ProvinceList.AppendNew()];
  province.range = l.range;
  province.Text2() = l.Text1();
  province.Level = 1;
  r.LocalityList.Remove(later);
  return true;
}

}  // namespace QV
