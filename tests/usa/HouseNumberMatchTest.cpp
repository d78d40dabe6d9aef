// House-number range matching: the match codes of single patterns and the
// class-grouped, sorted result of the list test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/UniStringTestSupport.h"
#include "usa/HouseNumberMatch.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

// Matches one house number against range patterns, first singly and then as a list separated by
// '|'. A single match yields a code, where 13 is the full match and 0 is none. The list function
// uses four-byte tags to choose which patterns to try, lets a 13 push out weaker matches, and
// returns the rest sorted best first. The later tests check the pieces beneath this: parsing with
// levels and distance, the code for text left after a number, and the comparison that orders equal
// codes.
class HouseNumberMatchTest : public ::testing::Test {
 protected:
  std::int32_t Match(const char* number, const char* pattern) {
    // Both strings are temporaries that die when this expression ends, which is why the code table
    // test can expect no blocks in use afterwards.
    return MatchHouseNumber(&m_allocator, ByteString(&m_allocator, number),
                            ByteString(&m_allocator, pattern), nullptr);
  }
  // One tag per pattern, all with key k.
  static std::vector<std::uint8_t> Tags(std::initializer_list<int> keys) {
    std::vector<std::uint8_t> tags;
    for (int k : keys) {
      // The key is stored plus one, high byte first, in the last two bytes of the tag: key 3
      // becomes 0, 0, 0, 4.
      const int stored = k + 1;
      tags.insert(tags.end(), {0, 0, static_cast<std::uint8_t>(stored >> 8),
                               static_cast<std::uint8_t>(stored & 0xFF)});
    }
    return tags;
  }
  TestAllocator m_allocator;
};

// Direction matters for several codes: 12-3 against 123 gives 9, and the reverse gives 10. One
// letter left over after 12 gives 5 and two give 7, as in the remainder test. The half in 12 1/2
// counts for the bounds: it lies above 12, so 10+12 refuses it and 12+14 takes it.
TEST_F(HouseNumberMatchTest, SinglePatternCodes) {
  const struct {
    const char* number;
    const char* pattern;
    std::int32_t code;
  } cases[] = {
      {"101", "101~199", 13}, {"102", "101~199", 0},   {"102", "100=198", 13},
      {"150", "100+198", 13}, {"12A", "10A~10F", 0},   {"10C", "10A~10F", 13},
      {"123", "123", 13},     {"12-3", "123", 9},      {"123", "12-3", 10},
      {"A12", "12A", 11},     {"5", "1+9+", 13},       {"5", "100+", 1},
      {"12 1/2", "12+14", 13}, {"12 1/2", "10+12", 0}, {"12 1/2", "12~14", 0},
      {"5A", "1+9", 12},      {"5A", "5A", 13},        {"12A", "12", 5},
      {"12AB", "12", 7},      {"12", "12 1/2", 2},     {"12", "12A", 0},
      {"N150", "N100=N198", 13}, {"N151", "N100=N198", 0}, {"12/", "12", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Match(c.number, c.pattern), c.code) << c.number << " against " << c.pattern;
  }
  EXPECT_EQ(m_allocator.BlockCount(), 0u);
}

TEST_F(HouseNumberMatchTest, DistanceAndLevels) {
  const std::string text = "100=198";
  NumberRangePattern p;
  NumberRangePattern::Parse(&p, text.data(), text.data() + text.size(), 0);
  ParsedHouseNumber n;
  ParsedHouseNumber::Parse(&n, ByteString(&m_allocator, "102"), true);
  // Starts at a value no match would give, so the 2 below must have been written by the call: 102
  // - 100.
  std::int32_t distance = -1;
  EXPECT_EQ(MatchNumber(&p, &n, &distance, nullptr), 13);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(p.GetLevel(), 4);
  // At level 4 an open pattern no longer matches.
  const std::string open = "100+";
  NumberRangePattern q;
  // The last argument sets the level. The number 102 lies above 100, so the level and not the
  // range causes the 0.
  NumberRangePattern::Parse(&q, open.data(), open.data() + open.size(), 4);
  // Null is accepted for the distance when the caller does not need it.
  EXPECT_EQ(MatchNumber(&q, &n, nullptr, nullptr), 0);
}

// Classifies what is left once the leading digits are taken off. A hyphen with digits gives 4, a
// single letter 5, a hyphen with one letter 6 and two letters 7. Text that fits no form, such as
// three letters, gives 0, and so does an empty rest.
TEST_F(HouseNumberMatchTest, RemainderCodes) {
  const struct {
    const char* rest;
    std::uint32_t code;
  } cases[] = {{"-5", 4}, {"-5A", 3}, {"-5.", 0}, {"-A", 6}, {"-A1", 3},
               {"-AB", 0}, {"A", 5},  {"AB", 7},  {"ABC", 0}, {"A1", 0}, {"", 0}};
  for (const auto& c : cases) {
    const std::string rest = c.rest;
    EXPECT_EQ(ClassifyNumberRemainder(rest.data(), rest.data() + rest.size(), nullptr, nullptr,
                                      nullptr, nullptr, nullptr),
              c.code)
        << c.rest;
  }
  // With the number's text and a HIGH: 2 when HIGH is below the number.
  const std::string number = "15-2";
  const std::string high = "12";
  // The rest passed here is "-2", the same form as "-5", which gives 4 on its own. HIGH 12 is
  // below the number 15, and that turns the code into 2.
  EXPECT_EQ(ClassifyNumberRemainder(number.data() + 2, number.data() + 4, number.data(),
                                    nullptr, nullptr, high.data(), high.data() + 2),
            2u);
}

TEST_F(HouseNumberMatchTest, ListKeepsTheExactMatchAlone) {
  ByteString number(&m_allocator, "5A");
  const auto tags = Tags({0, 0});
  NumberRangeMatchList result(&m_allocator);
  // Preset to 9 so that the 0 below proves the function writes the status on success too.
  std::uint32_t status = 9;
  // 5A gives 12 against 1+9 and 13 against 5A, so the stronger match removes the one found before
  // it.
  MatchHouseNumberList(0, tags.data(), 2, number, ByteString(&m_allocator, "1+9|5A"), true,
                       &status, &result);
  EXPECT_EQ(status, 0u);
  ASSERT_EQ(result.m_i32Count, 1);
  EXPECT_EQ(result.Entry(0).m_ui32Code, 13u);
  // Pattern indexes count from 1.
  EXPECT_EQ(result.Entry(0).m_ui32PatternIndex, 2u);
}

TEST_F(HouseNumberMatchTest, ListSortsByCodeAndFollowsTheKey) {
  ByteString number(&m_allocator, "150");
  // Keys 1, 2, 1, 1: only the key-1 patterns are tried.
  const auto tags = Tags({1, 2, 1, 1});
  NumberRangeMatchList result(&m_allocator);
  std::uint32_t status = 0;
  MatchHouseNumberList(1, tags.data(), 4, number,
                       ByteString(&m_allocator, "100+|150|1+999+|200~298"), true, &status,
                       &result);
  ASSERT_EQ(result.m_i32Count, 1);  // 100+ (1), then 1+999+ (13) drops it
  EXPECT_EQ(result.Entry(0).m_ui32PatternIndex, 3u);
  // Distance is measured from the low end of the range: 150 - 1 = 149.
  EXPECT_EQ(result.Entry(0).m_i32Distance, 149);

  // Weaker matches only: grouped and sorted best first.
  ByteString n2(&m_allocator, "12AB");
  // The result object is used again, and the count of 4 shows that the entry from the first call
  // is gone.
  MatchHouseNumberList(7, tags.data(), 4, n2, ByteString(&m_allocator, "100+|12|12A|50+"), true,
                       &status, &result);  // no tag has key 7: all tried
  ASSERT_EQ(result.m_i32Count, 4);
  EXPECT_EQ(result.Entry(0).m_ui32Code, 7u);  // two letters after 12
  EXPECT_EQ(result.Entry(1).m_ui32Code, 5u);  // one letter after 12A
  EXPECT_EQ(result.Entry(2).m_ui32Code, 1u);
  // 100+ and 50+ share code 1 and come out in the order of the list.
  EXPECT_EQ(result.Entry(2).m_ui32PatternIndex, 1u);
  EXPECT_EQ(result.Entry(3).m_ui32PatternIndex, 4u);
}

TEST_F(HouseNumberMatchTest, ListEdgeCases) {
  NumberRangeMatchList result(&m_allocator);
  std::uint32_t status = 0;
  ByteString number(&m_allocator, "07");
  const auto tags = Tags({0});
  // An empty pattern list ends the call before the result is set up, which is what the flag still
  // at 0 shows.
  MatchHouseNumberList(0, tags.data(), 1, number, ByteString(&m_allocator), true, &status,
                       &result);
  EXPECT_EQ(result.m_bInitialised, 0);
  EXPECT_STREQ(number.GetBuffer(), "07");  // untouched
  // No tags at all is valid input when the count is 0. The number's leading zero must survive the
  // call even though both sides are zero-padded.
  MatchHouseNumberList(0, nullptr, 0, number, ByteString(&m_allocator, "007~099"), true, &status,
                       &result);
  EXPECT_STREQ(number.GetBuffer(), "07");
  // A short tag list: patterns past it have no key and are never read.
  const auto oneTag = Tags({3});
  ByteString seven(&m_allocator, "7");
  // Key 3 admits only the first pattern, 1~5, which does not contain 7. The two exact patterns lie
  // past the single tag and so are not tried.
  MatchHouseNumberList(3, oneTag.data(), 1, seven, ByteString(&m_allocator, "1~5|7|7"), true,
                       &status, &result);
  EXPECT_EQ(result.m_i32Count, 0);
  // A malformed number reports its status and matches nothing.
  ByteString bad(&m_allocator, "12/");
  MatchHouseNumberList(3, oneTag.data(), 1, bad, ByteString(&m_allocator, "12"), true, &status,
                       &result);
  EXPECT_EQ(status, 1u);
  EXPECT_EQ(result.m_i32Count, 0);
  // A pattern that begins with '-' is read with zeros in front: "-" is "0".
  const auto twoTags = Tags({0, 0});
  ByteString zero(&m_allocator, "0");
  // 0 lies outside 1~5, so the only entry comes from the second pattern.
  MatchHouseNumberList(0, twoTags.data(), 2, zero, ByteString(&m_allocator, "1~5|-"), true,
                       &status, &result);
  ASSERT_EQ(result.m_i32Count, 1);
  EXPECT_EQ(result.Entry(0).m_ui32Code, 13u);
  EXPECT_EQ(result.Entry(0).m_ui32PatternIndex, 2u);
}

TEST_F(HouseNumberMatchTest, CompareOrder) {
  const std::uint32_t none[4] = {0, 0, 0, 0};
  NumberRangeMatch a;
  NumberRangeMatch b;
  // After the target come the pattern index, the code, and two places on the kind and the
  // distance, which are the values varied below.
  NumberRangeMatch::Init(&a, 2, 13, 2, 1, 0, none, false, false);
  NumberRangeMatch::Init(&b, 1, 13, 2, 1, 4, none, false, false);
  // Pattern 1 has the lower index but loses, so distance counts before index.
  EXPECT_LT(CompareNumberRangeMatches(a, b), 0);  // distance 0 first
  NumberRangeMatch::Init(&b, 1, 13, 2, 1, 0, none, false, false);
  EXPECT_GT(CompareNumberRangeMatches(a, b), 0);  // then the lower index
  NumberRangeMatch::Init(&b, 1, 13, 2, 3, 0, none, false, false);
  // Kind also counts before index: the distances are equal here and the lower index again loses.
  EXPECT_LT(CompareNumberRangeMatches(a, b), 0);  // lower kind first
  // An entry must compare equal to itself, as sorting needs a consistent order.
  EXPECT_EQ(CompareNumberRangeMatches(a, a), 0);
}

}  // namespace
}  // namespace QV
