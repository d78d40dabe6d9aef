// The final form of a result record's streets and house numbers: Taiwanese
// house-number ranges, lane words and open lane numbers, the kept
// house-number remainder and Hong Kong slash sub-buildings.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Checks how a finished record gets its street, lane, house-number and sub-building texts. Most
// tests fill a CandidateRecord by hand, run FinishResultStreetNumbers on it with the probe's own
// match state, and read back the record, the match rows and the changed flag. Two tests skip the
// record and call ComposeChineseHouseNumber or ExtendOpenLaneNumber straight from a table. The
// country given to Arguments and the two output codes select the finishing steps, so they are set
// before the call. Tables that need a probe build a new one per row, because flags and matches
// would otherwise carry over.
class FinishingProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bResultChanged;
  using CountryProcessor::m_i32OutputCodeA;
  using CountryProcessor::m_i32OutputCodeB;
  using CountryProcessor::m_usHouseNumberRemainder;
};

class ResultStreetNumberFinishingTest : public CountryProcessorFixture {
 protected:
  // The pair 3 and 2 is what the Taiwanese tests use to get Chinese forms. Code B decides as well:
  // with 4 in its place, ResultRecordGetsTheRangeOnce expects "12-20" to stay as it is.
  static void OutputCodes(FinishingProbe& p) {
    p.m_i32OutputCodeA = 3;
    p.m_i32OutputCodeB = 2;
  }
  // A record whose main street has the house number `number`.
  void MainStreet(CandidateRecord& record, const char16_t* name, const char* number) {
    // Flag 0x1 makes this the level-1 street. The tests call the helper on a new record, so the
    // street becomes entry 0, the index they read back later.
    const std::uint64_t s = record.AddStreetEntry(0x1, 0, 0);
    record.SetStreetElementListText(s, 2, Wide(name));
    // Null adds no part, while "" still adds an empty part 0 that a test can fill afterwards. The
    // remainder test depends on this difference.
    if (number != nullptr) {
      record.AddStreetPart(s, 0, 0);
      record.SetStreetPartElementListText(s, 0, 0, Text(number));
    }
  }
};

TEST_F(ResultStreetNumberFinishingTest, TaiwaneseHouseNumberRangesInChineseWords) {
  struct Case {
    const char* stored;
    const char16_t* written;
  };
  // In the stored form a backslash before the hyphen marks a sub-number, and a bare hyphen marks a
  // range. The parity word follows the first number: "2-15" is written as even although 15 is odd.
  // An end of 999999 after an odd start, or 999998 after an even one, means no upper limit: starts
  // 1 and 2 then give "all", and 37 gives "37 and above". A start of 2 with an ordinary end drops
  // the start, so "2-100" becomes "even, 100 and below".
  const Case cases[] = {
      {"12", u"12\u865F"},
      {"2\\-1", u"2\u4E4B1\u865F"},
      {"12-20", u"\u96D912\u865F\u81F320\u865F"},
      {"4\\-3-27\\-5", u"\u96D94\u4E4B3\u865F\u81F327\u4E4B5\u865F"},
      // A range end on the first sub-number without a second one.
      {"4\\-3-27", u"\u96D94\u865F\u81F327\u4E4B3\u865F"},
      {"4-27\\-3", u"\u96D94\u865F\u81F327\u4E4B3\u865F"},
      {"1-999999", u"\u55AE\u5168"},
      {"2-999998", u"\u96D9\u5168"},
      {"37-999999", u"\u55AE37\u865F\u4EE5\u4E0A"},
      {"12-999998", u"\u96D912\u865F\u4EE5\u4E0A"},
      {"2-100", u"\u96D9100\u865F\u4EE5\u4E0B"},
      {"2-15", u"\u96D915\u865F\u4EE5\u4E0B"},
      {"13-21", u"\u55AE13\u865F\u81F321\u865F"},
  };
  for (const Case& c : cases) {
    FinishingProbe p(Arguments(Country::kTWN, kProcessBatch));
    OutputCodes(p);
    UniString out;
    p.ComposeChineseHouseNumber(Text(c.stored), out);
    EXPECT_EQ(UnitsOf(out), std::u16string(c.written)) << c.stored;
  }
}

TEST_F(ResultStreetNumberFinishingTest, ResultRecordGetsTheRangeOnce) {
  FinishingProbe p(Arguments(Country::kTWN, kProcessBatch));
  OutputCodes(p);
  CandidateRecord record(&allocator);
  MainStreet(record, u"\u4E2D\u5C71\u8DEF", "12-20");
  // List 3 of the part holds the number word. The composed range brings its own after 12 and after
  // 20, so this one has to be emptied or the text would end in two.
  record.SetStreetPartElementListText(0, 0, 3, Wide(u"\u865F"));
  p.FinishResultStreetNumbers(record, p.m_matchState, 0);
  EXPECT_EQ(UnitsOf(record.GetStreetPartElementList(0, 0, 0).JoinText()),
            u"\u96D912\u865F\u81F320\u865F");
  // The number word after the number is not written twice.
  EXPECT_TRUE(record.IsStreetPartElementListEmpty(0, 0, 3));
  EXPECT_EQ(p.m_bResultChanged, 1);

  // A number already holding Chinese characters, or output codes that do
  // not ask for it, leave the number alone.
  struct Case {
    const char16_t* number;
    int codeB;
  };
  // Each row breaks one condition of the rewrite above: the first keeps the codes 3 and 2 but
  // already contains the number word, the second is a plain range with code B at 4.
  for (const Case& c : {Case{u"12\u865F", 2}, Case{u"12-20", 4}}) {
    FinishingProbe q(Arguments(Country::kTWN, kProcessBatch));
    OutputCodes(q);
    q.m_i32OutputCodeB = c.codeB;
    CandidateRecord other(&allocator);
    // The helper takes the number as narrow text, so "" is passed just to create the part, and the
    // next line fills it with wide text.
    MainStreet(other, u"\u4E2D\u5C71\u8DEF", "");
    other.SetStreetPartElementListText(0, 0, 0, Wide(c.number));
    q.FinishResultStreetNumbers(other, q.m_matchState, 0);
    EXPECT_EQ(UnitsOf(other.GetStreetPartElementList(0, 0, 0).JoinText()), c.number);
    // The flag is checked besides the text, since a number left alone must not report the record
    // as changed.
    EXPECT_EQ(q.m_bResultChanged, 0);
  }
}

TEST_F(ResultStreetNumberFinishingTest, LaneWordsOfAChineseStreet) {
  struct Case {
    const char16_t* main;
    const char* lane;
    const char16_t* written;
  };
  // The number moves in front of the lane word, so "lane 7" becomes 7 followed by the Chinese
  // word, whatever the case of the letters. A lane word alone is translated too. "LANE 7A" stays
  // because what follows the word is not a plain number.
  const Case cases[] = {
      {u"\u4E2D\u5C71\u8DEF", "lane 7", u"7\u5DF7"},
      {u"\u4E2D\u5C71\u8DEF", "LANE", u"\u5DF7"},
      {u"\u4E2D\u5C71\u8DEF", "LANE 7A", u"LANE 7A"},
      {u"ZHONGSHAN RD", "LANE 7", u"LANE 7"},  // a Latin main street
  };
  for (const Case& c : cases) {
    FinishingProbe p(Arguments(Country::kTWN, kProcessBatch));
    OutputCodes(p);
    // The lane is a level-2 street and its match is in row 1. The row has to exist before the
    // finishing call, and Kind 2 is what separates this setup from OpenLaneNumberOfAResult, where
    // a similar lane keeps its Latin word.
    p.EnsureMatchRows(1)->m_aMatches[kTermStreet].m_i32Kind = 2;
    CandidateRecord record(&allocator);
    MainStreet(record, c.main, nullptr);
    const std::uint64_t lane = record.AddStreetEntry(0x2, 0, 0);
    record.SetStreetElementListText(lane, 2, Text(c.lane));
    p.FinishResultStreetNumbers(record, p.m_matchState, 0);
    UniString text;
    // The full street text is read instead of one list, so the check does not depend on which list
    // the number and the word end up in.
    record.GetFullStreetText(lane, text);
    EXPECT_EQ(UnitsOf(text), std::u16string(c.written)) << c.lane;
    // The two Latin results are the rows that stay unchanged. A rewritten lane gets quality 2 in
    // its match, while an untouched one keeps 0.
    const bool changed = std::u16string(c.written) != u"LANE 7A" &&
                         std::u16string(c.written) != u"LANE 7";
    EXPECT_EQ(p.m_matchState.m_rows[1].m_aMatches[kTermStreet].m_i32Quality, changed ? 2 : 0);
  }
}

TEST_F(ResultStreetNumberFinishingTest, OpenLaneNumbers) {
  struct Case {
    const char* text;
    const char* pattern;
    bool changed;
    const char* result;
  };
  // The pattern names the open number to look for in the text. "12~" is found in "12~" and gives
  // "12-999", but it does not occur in "7 LANE". A pattern needs a number in front of its sign, so
  // "+" and "B+" change nothing.
  const Case cases[] = {
      {"12+ LANE", "12+", true, "12-998 LANE"},
      {"13+ LANE", "13+", false, "13+ LANE"},  // an odd number upward
      {"12- LANE", "12-", true, "12-999 LANE"},
      {"12~", "12~", true, "12-999"},
      {"7 LANE", "12~", false, "7 LANE"},  // the pattern is not in the text
      {"12+", "+", false, "12+"},
      {"AB+", "B+", false, "AB+"},
  };
  for (const Case& c : cases) {
    // The copy starts out equal to the source text, so a row that returns false also shows that
    // the output was left as it was.
    UniString copy = Text(c.text);
    EXPECT_EQ(CountryProcessor::ExtendOpenLaneNumber(copy, Text(c.text), Text(c.pattern)),
              c.changed)
        << c.text;
    EXPECT_EQ(ProcessorTesting::Narrow(copy), c.result) << c.text;
  }
}

TEST_F(ResultStreetNumberFinishingTest, KeptRemainderJoinsTheHouseNumber) {
  struct Case {
    const char* number;  // null: no house number
    const char* result;
    bool changed;
  };
  // The remainder "A" is joined with exactly one blank: "12" and "12 " both become "12 A". "12A"
  // already ends in it and stays. Without a house number the remainder becomes the number itself,
  // yet the changed flag stays 0.
  const Case cases[] = {
      {nullptr, "A", false},
      {"12", "12 A", true},
      {"12 ", "12 A", true},
      {"12A", "12A", false},
  };
  for (const Case& c : cases) {
    FinishingProbe p(Arguments(Country::kTHA, kProcessBatch));
    p.m_usHouseNumberRemainder = Text("A");
    CandidateRecord record(&allocator);
    MainStreet(record, u"SUKHUMVIT", c.number);
    p.FinishResultStreetNumbers(record, p.m_matchState, 0);
    // MainStreet adds no part for null, so in that row the part counted here was created by the
    // finishing call. The assertion also guards the read of part 0 below.
    ASSERT_EQ(record.GetStreetPartCount(0), 1u);
    EXPECT_EQ(ProcessorTesting::Narrow(record.GetStreetPartElementList(0, 0, 0).JoinText()),
              c.result);
    EXPECT_EQ(p.m_bResultChanged, c.changed ? 1 : 0);
    const ElementResult& house = p.m_matchState.m_aResults[0];
    EXPECT_EQ(house.m_i32Code2, 6);
    // Kind 2 and quality 4 are set only when the remainder had to stand in for a missing number.
    // Code2 is 6 in all rows, even where the number text stays the same.
    EXPECT_EQ(house.m_i32Kind, c.number == nullptr ? 2 : 0);
    EXPECT_EQ(house.m_i32Quality, c.number == nullptr ? 4 : 0);
  }
}

TEST_F(ResultStreetNumberFinishingTest, HongKongSlashSubBuildings) {
  FinishingProbe p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord record(&allocator);
  // Three sub-buildings with different level flags let one call meet the three text forms: a slash
  // number, a number with a Chinese room word and a Latin text.
  record.AddSubBuildingEntry(0x1, 0, 0);
  record.SetSubBuildingElementListText(0, 1, Text("/3"));
  record.AddSubBuildingEntry(0x2, 0, 0);
  record.SetSubBuildingElementListText(1, 1, Wide(u"3\u5BA4"));
  record.AddSubBuildingEntry(0x4, 0, 0);
  record.SetSubBuildingElementListText(2, 1, Text("FLAT 3"));
  p.FinishResultStreetNumbers(record, p.m_matchState, 0);
  EXPECT_EQ(ProcessorTesting::Narrow(record.GetSubBuildingElementList(0, 3).JoinText()), "3");
  EXPECT_TRUE(record.IsSubBuildingElementListEmpty(0, 1));
  // The slash entry ends with 0x30, which is 0x10 and 0x20 together, and its bare number moves
  // from list 1 to list 3. The Chinese room text gets 0x10 alone, and "FLAT 3" gets no bits.
  EXPECT_EQ(record.GetSubBuildingAttr3(0), 0x30u);
  EXPECT_EQ(record.GetSubBuildingAttr3(1), 0x10u);
  EXPECT_EQ(record.GetSubBuildingAttr3(2), 0u);
  EXPECT_EQ(ProcessorTesting::Narrow(record.GetSubBuildingElementList(2, 1).JoinText()), "FLAT 3");
}

// An open second-level number of a Taiwanese result (its variant pattern
// ends in '+', '-' or '~') becomes a closed range: even numbers upward end
// at 998, the others at 999; an odd number upward stays open.
TEST_F(ResultStreetNumberFinishingTest, OpenLaneNumberOfAResult) {
  struct Case {
    const char* lane;
    const char* written;
  };
  for (const Case& c : {Case{"LANE 12+", "LANE 12-998"}, Case{"LANE 13+", "LANE 13+"},
                        Case{"LANE 12~", "LANE 12-999"}, Case{"LANE 12", "LANE 12"}}) {
    FinishingProbe p(Arguments(Country::kTWN, kProcessBatch));
    OutputCodes(p);
    // Quality 7 is set here and Kind is left alone. With this match "LANE 12" keeps its Latin
    // word, though the main street is the same Chinese one as in LaneWordsOfAChineseStreet.
    p.EnsureMatchRows(1)->m_aMatches[kTermStreet].m_i32Quality = 7;
    CandidateRecord record(&allocator);
    MainStreet(record, u"\u4E2D\u5C71\u8DEF", nullptr);
    const std::uint64_t lane = record.AddStreetEntry(0x2, 0, 0);
    record.SetStreetElementListText(lane, 2, Text(c.lane));
    // No pattern is passed in; the finishing call has to find the open number in the lane text
    // itself. For "LANE 12+" that is "12+", and 12 is even, so the end becomes 998.
    p.FinishResultStreetNumbers(record, p.m_matchState, 0);
    UniString text;
    record.GetFullStreetText(lane, text);
    EXPECT_EQ(ProcessorTesting::Narrow(text), c.written) << c.lane;
  }
}

}  // namespace
}  // namespace QV
