// MatchInfo: how, where and how well a piece of text was matched: the match
// level (0 none, 1 guess, 2 maybe, 3 perfect) and the level it is promoted
// to once enough pieces matched, the six rule flags, the first matched
// position (start), the text's length, where the token begins in its line
// (tokenStart), the end of the last matched piece, the characters and
// pieces matched, the piece threshold of the promotion and the line (group)
// the token came from. Positions count characters; -1 is unset.
//
//     MatchInfo info;
//     info.SetWeighting(2, 4, 3);                 // maybe; perfect at 4 pieces
//     for (int i = 0; i < 4; ++i) info.IncrementPieceCount();
//     info.GetMatchingWeight();                   // 3
//     info.SetBegin(7).SetLength(5).SetMatchedLength(3);
//     info.GetEnd();                              // 12: begin + length
//
// Setters return the record so that calls chain.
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
  // Sets the piece count; the weight becomes the promoted weight whenever
  // the count is at or above a positive threshold (again on every update).
  MatchInfo& SetItemCount(std::int32_t n) {
    itemCount = n;
    if (itemLimit > 0 && itemCount >= itemLimit) MatchingWeight = weightAtLimit;
    return *this;
  }
  MatchInfo& IncrementPieceCount() { return SetItemCount(itemCount + 1); }

  MatchInfo& SetMatchingWeight(std::int32_t level) {
    MatchingWeight = level;
    return *this;
  }
  // The level now, the piece count that promotes it and the promoted level.
  MatchInfo& SetWeighting(std::int32_t level, std::int32_t threshold, std::int32_t promoted) {
    MatchingWeight = level;
    itemLimit = threshold;
    weightAtLimit = promoted;
    return *this;
  }
  MatchInfo& SetRightMatch(bool v) { RightMatch = v; return *this; }
  MatchInfo& SetLeftMatch(bool v) { LeftMatch = v; return *this; }
  MatchInfo& SetMiddleMatch(bool v) { MiddleMatch = v; return *this; }
  MatchInfo& SetCityFound(bool v) { CityFound = v; return *this; }
  MatchInfo& SetRuralAreaFound(bool v) { RuralAreaFound = v; return *this; }
  MatchInfo& SetMachiFound(bool v) { MachiFound = v; return *this; }
  bool GetRightMatch() const { return RightMatch; }
  bool GetLeftMatch() const { return LeftMatch; }
  bool GetMiddleMatch() const { return MiddleMatch; }
  bool GetCityFound() const { return CityFound; }
  bool GetRuralAreaFound() const { return RuralAreaFound; }
  bool GetMachiFound() const { return MachiFound; }

  MatchInfo& SetLength(std::int32_t n) { length = n; return *this; }
  MatchInfo& SetBegin(std::int32_t p) { tokenStart = p; return *this; }
  MatchInfo& SetEnd(std::int32_t p) { end = p; return *this; }
  MatchInfo& SetMatchedLength(std::int32_t n) { matchedLength = n; return *this; }
  MatchInfo& SetGroup(std::int32_t g) { group = g; return *this; }

  std::int32_t GetMatchingWeight() const { return MatchingWeight; }
  std::int32_t GetStart() const { return start; }
  std::int32_t GetLength() const { return length; }
  std::int32_t GetBegin() const { return tokenStart; }
  std::int32_t GetMatchedLength() const { return matchedLength; }
  std::int32_t GetPieceCount() const { return itemCount; }
  std::int32_t GetGroup() const { return group; }

  // The exclusive end: the end when set; else start + matched length when
  // the pieces cover the whole text; else begin + length.
  std::int32_t GetEnd() const {
    if (end != -1) return end;
    if (matchedLength == length) return start + matchedLength;
    return tokenStart + length;
  }
  // Matched characters, pieces, and the length, over the length or `n`, in
  // double precision; a zero divisor gives the IEEE quotient.
  double GetCoverage() const { return static_cast<double>(matchedLength) / UnsignedLength(); }
  double GetPieceDensity() const { return static_cast<double>(itemCount) / UnsignedLength(); }
  double GetLengthRatio(std::int32_t n) const {
    return UnsignedLength() / static_cast<double>(n);
  }
  // The length read as the unsigned count it is.
  double UnsignedLength() const { return static_cast<double>(static_cast<std::uint32_t>(length)); }
};

}  // namespace QV

#endif  // QV_CJK_FRAMEWORK_MATCHINFO_H
