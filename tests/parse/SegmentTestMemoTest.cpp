#include "parse/SegmentTestMemo.h"

#include <gtest/gtest.h>

#include "parse/ParseTestText.h"
#include "parse/RememberedSegmentTest.h"
#include "parse/TextSegment.h"
#include "parse/Tokenizer.h"

namespace QV {
namespace {

using testtext::Add;

// Asks `test` of the segment through the store's memo and counts the
// times the answer had to be worked out.
bool Ask(SegmentTest test, const TextSegment& s, bool answer, int& computed) {
  return RememberedSegmentTest(test, s, [&] {
    ++computed;
    return answer;
  });
}

TEST(SegmentTestMemoTest, AnAnswerServesOnlyTheSameTestExtentAndCountry) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12 MAIN STREET");
  const TextSegment whole = TextSegment::ConstructWhole(t);
  int computed = 0;
  EXPECT_TRUE(Ask(SegmentTest::kOrdinalNumber, whole, true, computed));
  EXPECT_TRUE(Ask(SegmentTest::kOrdinalNumber, whole, false, computed));
  EXPECT_EQ(computed, 1);

  // Each of these must be worked out afresh and give its own answer.
  const TextSegment front = TextSegment::ConstructSub(whole, 0, 2);
  const TextSegment back = TextSegment::ConstructSub(whole, 1, 2);
  EXPECT_FALSE(Ask(SegmentTest::kOrdinalNumber, front, false, computed));
  EXPECT_FALSE(Ask(SegmentTest::kOrdinalNumber, back, false, computed));
  EXPECT_FALSE(Ask(SegmentTest::kPostBoxPhrase, whole, false, computed));
  EXPECT_EQ(computed, 4);
  t.SetCountryIndex(12);
  EXPECT_FALSE(Ask(SegmentTest::kOrdinalNumber, whole, false, computed));
  EXPECT_EQ(computed, 5);
  t.SetCountryIndex(0);
  EXPECT_TRUE(Ask(SegmentTest::kOrdinalNumber, whole, false, computed));
  EXPECT_EQ(computed, 5);

  // A store whose separators change, that grows or is reset forgets its
  // answers.
  t.AppendToTrailingSeparators(0, testtext::Text(u"-"));
  EXPECT_FALSE(Ask(SegmentTest::kOrdinalNumber, whole, false, computed));
  EXPECT_EQ(computed, 6);
  Add(t, u"BERLIN");
  EXPECT_TRUE(Ask(SegmentTest::kOrdinalNumber, whole, true, computed));
  EXPECT_EQ(computed, 7);
  t.Reset();
  Add(t, u"12 MAIN STREET");
  const TextSegment again = TextSegment::ConstructWhole(t);
  EXPECT_FALSE(Ask(SegmentTest::kOrdinalNumber, again, false, computed));
  EXPECT_EQ(computed, 8);
}

// One-token questions have a place per token and test; a second key of the
// same place (another country) must neither take the first one's answer nor
// lose its own.
TEST(SegmentTestMemoTest, OneTokenAnswersOfTwoCountriesStayApart) {
  Tokenizer t(nullptr, 0);
  Add(t, u"12 MAIN STREET");
  const TextSegment whole = TextSegment::ConstructWhole(t);
  const TextSegment main = TextSegment::ConstructSub(whole, 1, 1);
  int computed = 0;
  EXPECT_TRUE(Ask(SegmentTest::kHouseNumberMarker, main, true, computed));
  t.SetCountryIndex(12);
  EXPECT_FALSE(Ask(SegmentTest::kHouseNumberMarker, main, false, computed));
  EXPECT_EQ(computed, 2);
  EXPECT_FALSE(Ask(SegmentTest::kHouseNumberMarker, main, true, computed));
  t.SetCountryIndex(0);
  EXPECT_TRUE(Ask(SegmentTest::kHouseNumberMarker, main, false, computed));
  // Another test and another token of the same store are their own questions.
  EXPECT_FALSE(Ask(SegmentTest::kNumberSign, main, false, computed));
  EXPECT_FALSE(Ask(SegmentTest::kHouseNumberMarker, TextSegment::ConstructSub(whole, 2, 1), false,
                   computed));
  EXPECT_EQ(computed, 4);
  EXPECT_TRUE(Ask(SegmentTest::kHouseNumberMarker, main, false, computed));
  EXPECT_EQ(computed, 4);
  // Clearing forgets both places and the table.
  t.GetSegmentTestMemo().Clear();
  EXPECT_EQ(t.GetSegmentTestMemo().Find(SegmentTest::kHouseNumberMarker, main), -1);
  t.SetCountryIndex(12);
  EXPECT_EQ(t.GetSegmentTestMemo().Find(SegmentTest::kHouseNumberMarker, main), -1);
}

TEST(SegmentTestMemoTest, SegmentsOverCutUnitsAreNotRemembered) {
  Tokenizer t(nullptr, 0);
  Add(t, u"O'NEIL-SMITH ROAD");
  const TextSegment tail = TextSegment::ConstructFromRange(TokenRange::ConstructSpan(t, 1, 2));
  ASSERT_TRUE(tail.OwnsMaps());
  int computed = 0;
  EXPECT_TRUE(Ask(SegmentTest::kNumberSign, tail, true, computed));
  EXPECT_FALSE(Ask(SegmentTest::kNumberSign, tail, false, computed));
  EXPECT_EQ(computed, 2);
}

TEST(SegmentTestMemoTest, AFullMemoStartsAgainAndNeverAnswersWrongly) {
  Tokenizer t(nullptr, 0);
  std::u16string text;
  for (int i = 0; i < 200; ++i) text += u"A ";
  Add(t, text);
  const TextSegment whole = TextSegment::ConstructWhole(t);
  const std::uint64_t n = whole.GetUnitCount();
  ASSERT_GT(n * (n + 1) / 2, SegmentTestMemo::kMostAnswers);
  auto answerOf = [](std::uint64_t start, std::uint64_t count) {
    return (start * 7 + count) % 3 == 0;
  };
  SegmentTestMemo& memo = t.GetSegmentTestMemo();
  for (std::uint64_t start = 0; start < n; ++start) {
    for (std::uint64_t count = 1; start + count <= n; ++count) {
      memo.Add(SegmentTest::kPostBoxToken, TextSegment::ConstructSub(whole, start, count),
               answerOf(start, count));
    }
  }
  int kept = 0;
  for (std::uint64_t start = 0; start < n; ++start) {
    for (std::uint64_t count = 1; start + count <= n; ++count) {
      const int known =
          memo.Find(SegmentTest::kPostBoxToken, TextSegment::ConstructSub(whole, start, count));
      if (known < 0) continue;
      ++kept;
      EXPECT_EQ(known != 0, answerOf(start, count)) << start << " " << count;
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_LE(static_cast<std::size_t>(kept), SegmentTestMemo::kMostAnswers);
  // The last answer added is there.
  EXPECT_EQ(memo.Find(SegmentTest::kPostBoxToken, TextSegment::ConstructSub(whole, n - 1, 1)),
            answerOf(n - 1, 1) ? 1 : 0);
}

}  // namespace
}  // namespace QV
