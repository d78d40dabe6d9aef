// MatchInfo: the match attributes of the token a grammar is building (weight,
// the six match flags, start, length, end, counts, item limit, group).
//
// Stand-in: the token support of the Japanese and Taiwanese check handlers
// replaces this with its full MatchInfo; only what the rule framework reads
// and writes is here.
//
// Thread-safety: a plain value.

#ifndef QV_CJK_FRAMEWORK_MATCHINFO_H
#define QV_CJK_FRAMEWORK_MATCHINFO_H

#include <cstdint>

namespace QV {

struct MatchInfo {
  std::int32_t MatchingWeight = 0;  // match level 0 to 3
  std::int32_t weightAtLimit = 0;
  bool RightMatch = false;
  bool LeftMatch = false;
  bool MiddleMatch = false;
  bool CityFound = false;
  bool RuralAreaFound = false;
  bool MachiFound = false;
  std::int32_t start = -1;
  std::int32_t length = 0;
  std::int32_t tokenStart = -1;
  std::int32_t end = -1;
  std::int32_t matchedLength = 0;
  std::int32_t itemCount = 0;
  std::int32_t itemLimit = 0;  // 0 or less: no limit
  std::int32_t group = -1;
  std::int32_t spare1 = -1;
  std::int32_t spare2 = -1;

  // Back to the values of a new token; token start and group stay.
  void Reset() {
    const std::int32_t keepTokenStart = tokenStart;
    const std::int32_t keepGroup = group;
    *this = MatchInfo();
    tokenStart = keepTokenStart;
    group = keepGroup;
    spare1 = 0;
    spare2 = 0;
  }
  // Copies weight, weight at limit, the six flags and the item limit.
  void CopyAttributes(const MatchInfo& other) {
    MatchingWeight = other.MatchingWeight;
    weightAtLimit = other.weightAtLimit;
    RightMatch = other.RightMatch;
    LeftMatch = other.LeftMatch;
    MiddleMatch = other.MiddleMatch;
    CityFound = other.CityFound;
    RuralAreaFound = other.RuralAreaFound;
    MachiFound = other.MachiFound;
    itemLimit = other.itemLimit;
  }
  // Start and end unset, lengths and item count zero; weight and flags stay.
  void ResetMatch() {
    start = -1;
    end = -1;
    length = 0;
    matchedLength = 0;
    itemCount = 0;
  }
  void SetStartIfUnset(std::int32_t p) {
    if (start == -1) start = p;
  }
  // Sets the item count; the weight becomes the weight at limit once a
  // positive limit is reached.
  void SetItemCount(std::int32_t n) {
    itemCount = n;
    if (itemLimit > 0 && itemCount >= itemLimit) MatchingWeight = weightAtLimit;
  }
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHINFO_H
