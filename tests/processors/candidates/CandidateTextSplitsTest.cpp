// The splits of a new candidate's texts: Austrian door numbers after a
// slash, bare street texts and sub-building numbers.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// The tests put a text into one list of a hand-built CandidateRecord, run a single split and read
// back the lists, parts and counts it leaves; the designator test hands over plain strings
// instead. SplitProbe only republishes members of the processor, so m_bStreetWordPosition can be
// set and both designator splits can be called directly. The country passed to the constructor
// steers the street rules, which is why the street tables name one per row. Where a probe and a
// record are built inside the loop, no row sees what an earlier one left behind.
class SplitProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bStreetWordPosition;
  using CountryProcessor::SplitSubBuildingDesignator;
  using CountryProcessor::SplitSubBuildingDesignatorAlt;
};

using CandidateTextSplitsTest = CountryProcessorFixture;

// The split needs nothing but digits on both sides of the slash, so "12A/3" and "12/3A" stay
// whole, as do "7/" and "/12" with one side empty. The text is cut at its last slash: "1/2/3"
// would leave "1/2" in front, which is refused. The German row has the same text as the first and
// shows that the country alone can stop the split.
TEST_F(CandidateTextSplitsTest, AustrianDoorNumberAfterASlash) {
  struct Case {
    Country::Index country;
    const char* number;
    const char* house;  // the house number afterwards
    const char* door;   // the new sub-building number; null: none
  };
  const Case cases[] = {
      {Country::kAUT, "12/3", "12", "3"},
      {Country::kAUT, "7/12", "7", "12"},
      {Country::kAUT, "1/2/3", "1/2/3", nullptr},  // "1/2" is no plain number
      {Country::kAUT, "12A/3", "12A/3", nullptr},
      {Country::kAUT, "7/", "7/", nullptr},
      {Country::kAUT, "/12", "/12", nullptr},
      {Country::kAUT, "12/3A", "12/3A", nullptr},
      {Country::kDEU, "12/3", "12/3", nullptr},
  };
  for (const Case& c : cases) {
    SplitProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    const std::uint64_t s = record.AddStreetEntry(0x1, 0, 0);
    record.SetStreetElementListText(s, 2, Text("HAUPTSTRASSE"));
    record.AddStreetPart(s, 0, 0);
    // The number goes into a part of the street entry, not into one of the entry's own lists,
    // because the part is where the split looks for it.
    record.SetStreetPartElementListText(s, 0, 0, Text(c.number));
    p.SplitSlashHouseNumber(record);
    EXPECT_EQ(Narrow(record.GetStreetPartElementList(s, 0, 0).JoinText()), c.house) << c.number;
    // In the rows without a door the number has already been compared with its old text, so what
    // remains is that no empty sub-building was added.
    if (c.door == nullptr) {
      EXPECT_EQ(record.GetSubBuildingCount(), 0u) << c.number;
      continue;
    }
    // The checks below read entry 0 and part 0, so the counts are asserted first; a failure here
    // ends the whole test, not just the row.
    ASSERT_EQ(record.GetSubBuildingCount(), 1u);
    // The new entry has bit 0x1, the level bit the street entry was added with, and bit 0x40 as
    // well.
    EXPECT_EQ(record.GetSubBuildingLevelFlags(0), 0x41u);
    ASSERT_EQ(record.GetSubBuildingPartCount(0), 1u);
    EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.door);
  }
}

// "12/3" splits in the test above under the same country. Here the sub-building entry that already
// exists is enough to stop it, even though it has no text or part, and the number keeps its slash.
TEST_F(CandidateTextSplitsTest, AustrianSplitNeedsAFreeNumber) {
  SplitProbe p(Arguments(Country::kAUT, kProcessBatch));
  CandidateRecord record(&allocator);
  const std::uint64_t s = record.AddStreetEntry(0x1, 0, 0);
  record.AddStreetPart(s, 0, 0);
  record.SetStreetPartElementListText(s, 0, 0, Text("12/3"));
  record.AddSubBuildingEntry(0x1, 0, 0);  // a sub-building already there
  p.SplitSlashHouseNumber(record);
  EXPECT_EQ(Narrow(record.GetStreetPartElementList(s, 0, 0).JoinText()), "12/3");
  EXPECT_EQ(record.GetSubBuildingCount(), 1u);
}

// List 0 holds the unsplit street text. A successful split empties it and hands the name to list
// 2, a type word before the name to list 3 and one after it to list 4.
TEST_F(CandidateTextSplitsTest, BareStreetTexts) {
  struct Case {
    Country::Index country;
    std::uint8_t position;
    const char* text;
    const char* name;
    const char* before;
    const char* after;
  };
  // A text without a separate type word still counts as split: "HAUPTSTRASSE" moves whole to list
  // 2. At position 0 the British rows find the type at the end and the Spanish row at the front;
  // position 1 makes a British text give up its first word, so "STREET OF DREAMS" becomes "STREET"
  // and "OF DREAMS". "Street" is recognized in mixed case and keeps its spelling.
  const Case cases[] = {
      {Country::kDEU, 0, "HAUPTSTRASSE", "HAUPTSTRASSE", "", ""},
      {Country::kGBR, 0, "HIGH STREET", "HIGH", "", "STREET"},
      {Country::kGBR, 0, "HIGH Street", "HIGH", "", "Street"},
      {Country::kGBR, 0, "GEORGE I", "", "", ""},  // a one-letter Roman numeral
      {Country::kESP, 0, "CALLE MAYOR", "MAYOR", "CALLE", ""},
      {Country::kGBR, 1, "STREET OF DREAMS", "OF DREAMS", "STREET", ""},
  };
  for (const Case& c : cases) {
    SplitProbe p(Arguments(c.country, kProcessBatch));
    // Set after construction and before the split, so the row's value replaces the one the
    // constructor left.
    p.m_bStreetWordPosition = c.position;
    CandidateRecord record(&allocator);
    const std::uint64_t s = record.AddStreetEntry(0x1, 0, 0);
    record.SetStreetElementListText(s, 0, Text(c.text));
    p.SplitBareStreetText(record);
    // An empty name marks the row that must not split: "GEORGE I" then has to be in list 0 still,
    // with lists 2 to 4 empty.
    const bool split = *c.name != '\0';
    EXPECT_EQ(Narrow(record.GetStreetElementList(s, 0).JoinText()), split ? "" : c.text)
        << c.text;
    EXPECT_EQ(Narrow(record.GetStreetElementList(s, 2).JoinText()), c.name) << c.text;
    EXPECT_EQ(Narrow(record.GetStreetElementList(s, 3).JoinText()), c.before) << c.text;
    EXPECT_EQ(Narrow(record.GetStreetElementList(s, 4).JoinText()), c.after) << c.text;
  }
}

TEST_F(CandidateTextSplitsTest, SubBuildingNumbersOfTheUnsplitText) {
  struct Case {
    const char* text;
    const char* number;  // null: no part
    int list;            // the list that takes the rest (-1 none)
    const char* rest;
    std::uint32_t attr1;
  };
  // The last word becomes the part when it is a number, and the rest goes to list 2 for "APT" but
  // to list 1 for "NORTH WING". Attribute 0x1000 appears only where both a number and a rest came
  // out; "7" and "B" give just one of them and leave it 0.
  const Case cases[] = {
      {"7", "7", -1, "", 0},
      {"B", nullptr, 1, "B", 0},
      {"APT 12B", "12B", 2, "APT", 0x1000},
      {"NORTH WING 4", "4", 1, "NORTH WING", 0x1000},
  };
  for (const Case& c : cases) {
    SplitProbe p(Arguments(Country::kUSA, kProcessBatch));
    p.m_ui16SettingFlags = 0x40;
    CandidateRecord record(&allocator);
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, 0, Text(c.text));
    p.SplitSubBuildingNumbers(record);
    // List 0 must be empty in every row, also for "B", which yields no part and moves to list 1.
    EXPECT_TRUE(record.IsSubBuildingElementListEmpty(0, 0)) << c.text;
    if (c.number == nullptr) {
      EXPECT_EQ(record.GetSubBuildingPartCount(0), 0u);
    } else {
      ASSERT_EQ(record.GetSubBuildingPartCount(0), 1u) << c.text;
      EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number);
    }
    if (c.list >= 0) {
      EXPECT_EQ(Narrow(record.GetSubBuildingElementList(0, c.list).JoinText()), c.rest) << c.text;
    }
    EXPECT_EQ(record.GetSubBuildingAttr1(0), c.attr1) << c.text;
  }
}

// The designator splits: the number last ("FLAT 3B") or, in the second
// form, first with a digit ("3 REAR FLAT"); a text of one word, or a word
// that is no number, splits into nothing.
TEST_F(CandidateTextSplitsTest, DesignatorAndNumberOfASubBuildingText) {
  struct Case {
    const char* text;
    bool alt;
    const char* designator;  // null: no split
    const char* number;
  };
  // Only the last word is tried as the number, so "BLOCK A FLAT 3" keeps "A" within the
  // designator. A single letter passes in this form ("FLAT B") though not as a leading number, and
  // outer blanks are dropped.
  const Case cases[] = {
      {"FLAT 3B", false, "FLAT", "3B"},
      {"BLOCK A FLAT 3", false, "BLOCK A FLAT", "3"},
      {"FLAT B", false, "FLAT", "B"},
      {"FLAT", false, nullptr, nullptr},
      {"NORTH WING", false, nullptr, nullptr},
      {" FLAT 3 ", false, "FLAT", "3"},
      {"3 REAR FLAT", true, "REAR FLAT", "3"},
      {"A FLAT", true, nullptr, nullptr},  // a letter alone is no leading number
      {"FLAT 3", true, nullptr, nullptr},
      {"12", true, nullptr, nullptr},
  };
  SplitProbe p(Arguments(Country::kUSA, kProcessBatch));
  for (const Case& c : cases) {
    // Both outputs start filled, so a split that fails can be seen to leave the designator
    // untouched.
    UniString designator = Text("OLD");
    UniString number = Text("OLD");
    const bool split = c.alt ? p.SplitSubBuildingDesignatorAlt(Text(c.text), false, designator, number)
                             : p.SplitSubBuildingDesignator(Text(c.text), true, designator, number);
    ASSERT_EQ(split, c.designator != nullptr) << c.text;
    if (!split) {
      EXPECT_EQ(Narrow(designator), "OLD") << c.text;
      continue;
    }
    EXPECT_EQ(Narrow(designator), c.designator) << c.text;
    EXPECT_EQ(Narrow(number), c.number) << c.text;
  }
}

// Through the sub-building split of a new candidate: a designator list
// keeps the designator and the number becomes a part; a leading number of
// the unsplit text goes the second way, its keyword to list 3.
TEST_F(CandidateTextSplitsTest, DesignatorSplitsOfANewCandidate) {
  struct Case {
    int list;
    const char* text;
    const char* number;
    int designatorList;
    const char* designator;
  };
  // "FLAT3" shows that the number need not be a word of its own: the digits are cut off the
  // letters, and list 1 keeps "FLAT".
  const Case cases[] = {
      {1, "FLAT 3", "3", 1, "FLAT"},
      {1, "FLAT3", "3", 1, "FLAT"},
      {0, "3 REAR SUITE", "3", 3, "SUITE"},
  };
  for (const Case& c : cases) {
    SplitProbe p(Arguments(Country::kUSA, kProcessBatch));
    p.m_ui16SettingFlags = 0x40;
    CandidateRecord record(&allocator);
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, c.list, Text(c.text));
    p.SplitSubBuildingNumbers(record);
    ASSERT_EQ(record.GetSubBuildingPartCount(0), 1u) << c.text;
    EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number);
    EXPECT_EQ(Narrow(record.GetSubBuildingElementList(0, c.designatorList).JoinText()),
              c.designator)
        << c.text;
  }
}

}  // namespace
}  // namespace QV
