// The token matcher: order of the sequences handed to the engines, the raw
// and lowered scores, caught failures and their statuses, the street-name
// pre-check of the 8-bit detailed comparison, the comparison with
// alternatives, and the header codes of the result record.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../support/MatchTestSupport.h"
#include "match/engines/ResultClassification.h"
#include "match/engines/TokenMatcher.h"
#include "match/phonetic/BigramSimilarity.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using MatchTesting::CountingAllocator;
using MatchTesting::PatternSettings;
using MatchTesting::StandardizePattern;
using MatchTesting::Str;

template <typename Standardizer>
class Reader {
 public:
  Standardizer& Read(const char* pattern, std::int32_t country, PatternSettings settings = {}) {
    auto words = std::make_unique<Standardizer>(&allocator);
    EXPECT_EQ(StandardizePattern(*words, pattern, country, settings), 0) << pattern;
    held.push_back(std::move(words));
    return *held.back();
  }
  CountingAllocator allocator;
  std::vector<std::unique_ptr<Standardizer>> held;
};

TEST(TokenMatcherTest, OrderRawScoresAndFailures) {
  Reader<WordStandardizer> r;
  TokenMatcher matcher(&r.allocator, Country::kDEU, 1);
  MatchStatus status;
  WordStandardizer& two = r.Read("HAUPT STRASSE", Country::kDEU);
  WordStandardizer& one = r.Read("HAUPTSTRASSE", Country::kDEU);
  WordStandardizer& same = r.Read("HAUPT STRASSE", Country::kDEU);

  EXPECT_EQ(matcher.CompareSequences(two, same, status, true), 1000000);
  EXPECT_EQ(matcher.EngineAIfMade()->m_bSwapped, 0);
  EXPECT_EQ(matcher.CompareSequences(two, same, status, false), 800000);

  // The shorter sequence first: handed to the engine second, swapped.
  const std::int32_t swapped = matcher.CompareSequences(one, two, status, true);
  EXPECT_EQ(matcher.EngineAIfMade()->m_bSwapped, 1);
  EXPECT_EQ(matcher.CompareSequences(two, one, status, true), swapped);
  EXPECT_EQ(matcher.EngineAIfMade()->m_bSwapped, 0);
  EXPECT_EQ(matcher.CompareSequences(one, two, status, false), std::max(swapped - 200000, 0));

  // An empty sequence: -1, status 1, also in the engine's result.
  WordStandardizer empty(&r.allocator);
  EXPECT_EQ(matcher.CompareSequences(two, empty, status, false), -1);
  EXPECT_EQ(status.matchingStatus, 1);
  EXPECT_EQ(status.tokenListStatus, 0);
  MatchResult result;
  matcher.GetSequenceResult(result);
  EXPECT_EQ(result.resultMatchingStatus, 1);
  EXPECT_EQ(result.firstPartCount + result.secondPartCount, 0u);
  EXPECT_EQ(result.overallCode, 8);
  EXPECT_EQ(result.streetTypeCode + result.knownWordCode + result.directionalCode +
                result.numberCode + result.otherWordCode,
            0);
  // The next comparison clears the caller's status.
  EXPECT_EQ(matcher.CompareSequences(two, same, status, true), 1000000);
  EXPECT_EQ(status.matchingStatus, 0);
}

TEST(TokenMatcherTest, ResultOfEngineNeverMadeIsEmpty) {
  CountingAllocator allocator;
  TokenMatcher16 matcher(&allocator, Country::kDEU, 1);
  MatchResult result;
  result.overallCode = 7;
  result.firstPartCount = 3;
  matcher.GetDetailedResult(result);
  EXPECT_EQ(result.overallCode, 0);
  EXPECT_EQ(result.firstPartCount, 0u);
  EXPECT_EQ(matcher.EngineBIfMade(), nullptr);
}

TEST(TokenMatcherTest, ResultPartsAfterAComparison) {
  Reader<WordStandardizer> r;
  TokenMatcher matcher(&r.allocator, Country::kDEU, 1);
  MatchStatus status;
  WordStandardizer& a = r.Read("OBERE LINDEN ALLEE", Country::kDEU);
  WordStandardizer& b = r.Read("LINDEN ALLEE", Country::kDEU);
  const std::int32_t score = matcher.CompareSequences(b, a, status, true);
  EXPECT_EQ(status.matchingStatus, 0);
  EXPECT_EQ(status.tokenListStatus, 0);
  EXPECT_GT(score, 0);
  EXPECT_LT(score, 1000000);
  MatchResult result;
  matcher.GetSequenceResult(result);
  ASSERT_EQ(result.firstPartCount, 2u);   // the caller's first: LINDEN ALLEE
  ASSERT_EQ(result.secondPartCount, 3u);
  EXPECT_EQ(result.firstParts[0].counterpart, 1);
  EXPECT_EQ(result.firstParts[1].counterpart, 2);
  EXPECT_EQ(result.secondParts[0].counterpart, -1);
  EXPECT_EQ(result.secondParts[1].counterpart, 0);
  EXPECT_EQ(result.secondParts[0].relation, 0);
}

// Two street names whose spaced texts share almost no letter pairs.
TEST(TokenMatcherTest, StreetNamePreCheckOnlyInTheByteCopy) {
  Reader<WordStandardizer> r8;
  WordStandardizer& a = r8.Read("MAIN ST", Country::kUSA);
  WordStandardizer& b = r8.Read("QUXBY AVE", Country::kUSA);
  ASSERT_GE(a.FirstStreetType(), 0);
  ASSERT_GE(b.FirstStreetType(), 0);
  const auto& x = a.ResultText(1);
  const auto& y = b.ResultText(1);
  ASSERT_LE(BigramSimilarity(x.Items(), y.Items(), static_cast<std::uint32_t>(x.Count()),
                             static_cast<std::uint32_t>(y.Count()), false),
            399999u);
  TokenMatcher matcher(&r8.allocator, Country::kUSA, 1);
  MatchStatus status;
  EXPECT_EQ(matcher.CompareSequencesDetailed(a, b, status, true), 0);
  EXPECT_EQ(matcher.EngineBIfMade()->m_ui32FirstCount, 0u);  // the engine did not run

  Reader<WordStandardizer16> r16;
  TokenMatcher16 wide(&r16.allocator, Country::kUSA, 1);
  wide.CompareSequencesDetailed(r16.Read("MAIN ST", Country::kUSA),
                                r16.Read("QUXBY AVE", Country::kUSA), status, true);
  EXPECT_EQ(wide.EngineBIfMade()->m_ui32FirstCount, 2u);

  // Alike names pass the check and are compared.
  EXPECT_EQ(matcher.CompareSequencesDetailed(a, r8.Read("MAIN ST", Country::kUSA), status, true),
            1000000);
}

TEST(TokenMatcherTest, CompareWithAlternatives) {
  CountingAllocator allocator;
  auto owned = std::make_unique<TokenMatcher>(&allocator, Country::kDEU, 1);
  TokenMatcher& matcher = *owned;
  MatchStatus status;
  EXPECT_GE(matcher.CompareWithAlternatives(Str("DEUTSCHLAND"), Str("GERMANY"), Str("DEUTSCHLAND"),
                                            Str(""), status),
            980000);
  EXPECT_EQ(status.matchingStatus + status.tokenListStatus, 0);
  // Weakly similar names: the prefix similarity of the first forms takes over
  // when higher.
  const std::int32_t prefix =
      CompareStrings8(&allocator, Str("BRANDENBURG"), Str("BRANDENBERG"), 1, true);
  const std::int32_t score = matcher.CompareWithAlternatives(
      Str("BRANDENBURG"), Str(""), Str("BRANDENBERG"), Str(""), status);
  EXPECT_GE(score, prefix);
  // A character above U+00FF in the 8-bit matcher: the reading fails.
  EXPECT_EQ(matcher.CompareWithAlternatives(MatchTesting::Str16(u"\u0141ODZ"), Str(""),
                                            Str("LODZ"), Str(""), status),
            -1);
  EXPECT_EQ(status.tokenListStatus, 12);
  EXPECT_EQ(status.matchingStatus, 0);
  owned.reset();
  EXPECT_EQ(allocator.liveBytes, 0);
}

// ---- header codes

struct Header {
  std::int32_t textScore, textForm;
  std::uint8_t contained;
  std::int32_t firstInSecond, secondInFirst;
  std::int32_t expected;
};

TEST(ResultClassificationTest, OverallCode) {
  const Header cases[] = {
      {1000000, 1, 0, -1, -1, 15},
      {995000, 2, 1, -1, -1, 9},
      {980000, 3, 0, -1, -1, 15},
      {980000, 2, 0, -1, -1, 8},   // refined: nothing unpaired
      {700000, 2, 0, 0, -1, 13},
      {700000, 2, 0, 3, -1, 12},
      {0, 0, 0, -1, 0, 11},
      {0, 0, 0, -1, 4, 10},
  };
  CountingAllocator allocator;
  for (const Header& h : cases) {
    TokenListComparer c(&allocator);
    c.Reset(0);
    c.m_i32TextScore = h.textScore;
    c.m_i32TextForm = h.textForm;
    c.m_bTextNearlyIdentical = h.contained;
    c.m_i32FirstInSecondAt = h.firstInSecond;
    c.m_i32SecondInFirstAt = h.secondInFirst;
    MatchResult result;
    ClearMatchResult(result);
    ClassifyMatchResult(c, result);
    EXPECT_EQ(result.overallCode, h.expected) << h.textScore << " " << h.textForm;
  }
  // A part that stays unpaired leaves 2 (score above 0) or 0.
  TokenListComparer c(&allocator);
  c.Reset(0);
  c.m_i32TextScore = 900000;
  c.m_i32TextForm = 2;
  c.m_ui32UnpairedSecond = 1;
  MatchResult result;
  ClearMatchResult(result);
  ClassifyMatchResult(c, result);
  EXPECT_EQ(result.overallCode, 2);
  // Every pair exact: the relation and form flags decide.
  struct Flags {
    std::uint8_t far, near, unflagged;
    std::uint32_t excluded;
    std::int32_t expected;
  };
  for (const Flags& f : {Flags{1, 1, 1, 1, 3}, Flags{0, 1, 1, 1, 4}, Flags{0, 0, 1, 1, 6},
                         Flags{0, 0, 0, 1, 7}, Flags{0, 0, 0, 0, 8}}) {
    c.Reset(0);
    c.m_ui32PairCount = 2;
    c.m_aui32ExactPairsByClass[0] = 1;
    c.m_ui32MatcherExactPairs = 1;
    c.m_bFarIdentity = f.far;
    c.m_bNearIdentity = f.near;
    c.m_bUnflaggedPair = f.unflagged;
    c.m_ui32ExcludedSecond = f.excluded;
    ClearMatchResult(result);
    ClassifyMatchResult(c, result);
    EXPECT_EQ(result.overallCode, f.expected);
  }
}

TEST(ResultClassificationTest, ClassCodesAndSecondaryScore) {
  CountingAllocator allocator;
  TokenListComparer c(&allocator);
  c.Reset(0);
  // Street types: two pairs, both exact, one through a non-standard form.
  c.m_aui32PairsByClass[0] = 2;
  c.m_aui32ExactPairsByClass[0] = 2;
  c.m_bUnflaggedPairClass1 = 1;
  // Known words: one inexact pair.
  c.m_aui32PairsByClass[1] = 1;
  // Directional words: unpaired in the second sequence only.
  c.m_aui32UnpairedSecondByClass[1] = 1;
  // Numbers: unpaired in the first sequence only.
  c.m_aui32UnpairedFirstByClass[4] = 1;
  // Other words: classes 4 and 8 together, all exact.
  c.m_aui32PairsByClass[3] = 1;
  c.m_aui32ExactPairsByClass[3] = 1;
  c.m_aui32PairsByClass[5] = 2;
  c.m_aui32ExactPairsByClass[5] = 2;
  c.m_i32Result = 500000;
  c.m_i32TextScore = 0;
  c.m_i32AltTextScore = 600000;
  c.m_ui32OrderInversions = 1;
  MatchResult result;
  ClearMatchResult(result);
  ClassifyMatchResult(c, result);
  EXPECT_EQ(result.streetTypeCode, 6);
  EXPECT_EQ(result.knownWordCode, 2);
  EXPECT_EQ(result.directionalCode, 1);
  EXPECT_EQ(result.numberCode, 0);
  EXPECT_EQ(result.otherWordCode, 15);
  EXPECT_EQ(result.secondaryCode, 5);
  EXPECT_EQ(result.resultSecondaryScore, 600000);
  EXPECT_EQ(result.resultLastScore, 500000);
  EXPECT_EQ(result.orderChanged, 1);
  c.m_i32TextScore = 600000;
  ClearMatchResult(result);
  ClassifyMatchResult(c, result);
  EXPECT_EQ(result.secondaryCode, 0);
  EXPECT_EQ(result.resultSecondaryScore, 0);
}

}  // namespace
}  // namespace QV
