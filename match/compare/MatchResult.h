// The result record of a word-list comparison as the matching library hands
// it to its callers: summary codes, the comparer's status, three scores and
// one entry per position of each list, always in the caller's order.
//
//     MatchResult result;
//     library.GetTokenListResult(result, 0);
//     if (result.otherWordCode == 15) { ... }   // every other word exact
//
// The record has a fixed layout of 1,992 bytes that callers clear and copy
// as a whole.
#pragma once

#include <cstdint>

namespace QV {

inline constexpr std::uint32_t kMaxTokenPositions = 30;

// One position of a compared list. A fresh entry is {0, -1, -1, -1, 0, 0, 0,
// 0}. relation: 0 unlinked, 1 paired one to one, 2 paired with two partner
// positions or a joined pair, 3 part of a compound or the second position of
// a spanning pair.
struct MatchResultPart {
  std::int32_t score = 0;
  std::int32_t ownForm = -1;
  std::int32_t counterpart = -1;
  std::int32_t counterpartForm = -1;
  std::int32_t relation = 0;
  std::int32_t linkType = 0;
  std::int32_t matchForm = 0;
  std::int32_t matchLength = 0;
};

struct MatchResult {
  std::uint8_t orderChanged;
  std::uint8_t variantUsed;
  std::int32_t overallCode;
  std::int32_t knownWordCode;
  std::int32_t streetTypeCode;
  std::int32_t directionalCode;
  std::int32_t numberCode;
  std::int32_t otherWordCode;
  std::int32_t secondaryCode;
  std::int32_t resultMatchingStatus;
  std::int32_t resultTokenListStatus;
  std::uint8_t resultOverflow;
  std::int32_t resultScore;
  std::int32_t resultSecondaryScore;
  std::int32_t resultLastScore;
  MatchResultPart secondParts[kMaxTokenPositions];
  std::uint64_t secondPartCount;
  MatchResultPart firstParts[kMaxTokenPositions];
  std::uint64_t firstPartCount;
};

static_assert(sizeof(MatchResult) == 1992, "the result record keeps its layout");

// Zero-fills the whole record (counts 0, every entry all zero).
void ClearMatchResult(MatchResult& result);

}  // namespace QV
