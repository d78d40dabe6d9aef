#include "parse/grammars/finishing/TaiwanStreetLevels.h"

#include <cstdint>

namespace QV {

namespace {

constexpr std::int32_t kSharedKey = 100;

}  // namespace

bool AssignTaiwanStreetLevels(ParseResult& r) {
  bool secondSeen = false;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    std::uint32_t& level = r.StreetList[i].Level;
    if ((level & (2u | 4u)) == 0) level |= 1u;
    if ((level & 2u) == 0) continue;
    if (secondSeen) level |= 4u;
    secondSeen = true;
  }
  if (r.HouseNumberList.Count() != 1 || r.StreetList.Count() < 2) return true;
  for (std::uint64_t i = 0; i < r.StreetList.Count(); ++i) {
    if ((r.StreetList[i].Level & 1u) == 0) continue;
    r.StreetList[i].Link = kSharedKey;
    r.HouseNumberList[0].Link = kSharedKey;
  }
  return true;
}

}  // namespace QV
