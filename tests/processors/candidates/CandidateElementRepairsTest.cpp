// Repairs of a candidate's elements before the candidate rules: the postal
// code read as a house number, merged Czech localities, Italian and
// Luxembourg streets, South African and Hong Kong texts, Taiwanese numerals,
// Spanish sub-building levels and Vietnamese streets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/candidates/StreetEntrySupport.h"
#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddStreet;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Apart from a direct check of the letter-digit pair test, the tests run hand-built candidate
// records through RepairCandidateElements and check which elements moved, merged or changed their
// text. The repairs that apply depend on the country passed to Arguments and on members such as
// m_bPostalCodeLength and m_bSubBuildingOption, which must be set before the call. The record is
// edited in place and entries may be added or removed, so counts and indexes are read again
// afterwards. Each case builds its own probe, because the repairs also leave flags in the
// processor that would otherwise carry over.
class RepairProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bNumberInBuilding;
  using CountryProcessor::m_bStreetContext;
  using CountryProcessor::m_lstDeliveryServiceWords;
  using CountryProcessor::m_bSubBuildingLevelsChanged;
  using CountryProcessor::m_bSubBuildingOption;
  using CountryProcessor::m_bUnlistedSubBuildingWord;
};

class CandidateElementRepairsTest : public CountryProcessorFixture {
 protected:
  // The first two token values are what the tests vary; the third is 7 for every entry. Entries
  // with the same token1 are the ones expected to merge.
  static void Locality(CandidateRecord& record, std::uint32_t level, const char* text,
                       std::int64_t token1, std::int64_t token2) {
    const std::uint64_t i = record.AddLocalityEntry(level);
    record.SetLocalityElementListText(i, 1, Text(text));
    record.SetLocalityTokenInfo1(i, token1);
    record.SetLocalityTokenInfo2(i, token2);
    record.SetLocalityTokenInfo3(i, 7);
  }
};

TEST_F(CandidateElementRepairsTest, PostalCodeTakenForAHouseNumber) {
  struct Case {
    const char* number;
    const char* postal;
    bool moved;
  };
  // The number moves only if it equals the postal code and has the full code length. "8033" equals
  // its code but has four digits instead of five, and "80331" differs from "80332" in the last
  // digit.
  for (const Case& c : {Case{"80331", "80331", true}, Case{"8033", "8033", false},
                        Case{"80331", "80332", false}}) {
    RepairProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bPostalCodeLength = 5;
    CandidateRecord record(&allocator);
    AddStreet(record, "MARIENPLATZ", c.number);
    record.AddPostalCodeEntry(0x1);
    record.SetPostalCodeElementListText(0, 0, Text(c.postal));
    p.RepairCandidateElements(record);
    // The street itself stays and loses only its number part.
    EXPECT_EQ(record.GetStreetPartCount(0), c.moved ? 0u : 1u) << c.number;
    ASSERT_EQ(record.GetResidueCount(), c.moved ? 1u : 0u) << c.number;
    if (c.moved) {
      EXPECT_EQ(Narrow(record.GetResidueElementList(0, 1).JoinText()), c.number);
      // The residue entry carries only the top bit, so none of the low level bits is set for the
      // moved number.
      EXPECT_EQ(record.GetResidueLevelFlags(0), 0x80000000u);
    }
  }
}

TEST_F(CandidateElementRepairsTest, CzechLocalitiesOfOneTokenMerge) {
  RepairProbe p(Arguments(Country::kCZE, kProcessBatch));
  p.m_bPostalCodeLength = 5;
  CandidateRecord record(&allocator);
  // PRAHA and SMICHOV share token 3 and merge, although their levels differ. BRNO has token 5 and
  // stands between them, so the merge must also work for entries that are not neighbours.
  Locality(record, 0x1, "PRAHA", 3, 1);
  Locality(record, 0x1, "BRNO", 5, 1);
  Locality(record, 0x2, "SMICHOV", 3, 2);
  // A postal code equal to the house number would otherwise also move.
  AddStreet(record, "NARODNI", "11000");
  record.AddPostalCodeEntry(0x1);
  record.SetPostalCodeElementListText(0, 0, Text("11000"));
  p.RepairCandidateElements(record);
  ASSERT_EQ(record.GetLocalityCount(), 2u);
  // The merged text is held by the later entry, which keeps its level 0x2, and the entry of PRAHA
  // is removed. BRNO moves down to index 0, so an index taken before the repair is no longer
  // valid.
  EXPECT_EQ(Narrow(record.GetLocalityElementList(1, 1).JoinText()), "PRAHA SMICHOV");
  EXPECT_EQ(record.GetLocalityLevelFlags(1), 0x2u);
  // The postal-code step ran first; the merge ended the repairs after it.
  EXPECT_EQ(record.GetResidueCount(), 1u);

  // Entries of different tokens stay.
  RepairProbe q(Arguments(Country::kSVK, kProcessBatch));
  CandidateRecord other(&allocator);
  // Tokens 3, 4 and 5 are all different, so all three localities must survive, even though two of
  // them share level 0x1.
  Locality(other, 0x1, "BRATISLAVA", 3, 1);
  Locality(other, 0x1, "KOSICE", 4, 1);
  Locality(other, 0x2, "PETRZALKA", 5, 2);
  q.RepairCandidateElements(other);
  EXPECT_EQ(other.GetLocalityCount(), 3u);
}

TEST_F(CandidateElementRepairsTest, ItalianNumberInTheStreetName) {
  RepairProbe p(Arguments(Country::kITA, kProcessBatch));
  CandidateRecord record(&allocator);
  // A number text of two numbers is split at the blank: "20" is appended to the street name and
  // "12" stays as the house number.
  AddStreet(record, "VIA XX SETTEMBRE", "20 12");
  p.RepairCandidateElements(record);
  EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()), "VIA XX SETTEMBRE 20");
  EXPECT_EQ(Narrow(record.GetStreetPartElementList(0, 0, 0).JoinText()), "12");
}

TEST_F(CandidateElementRepairsTest, LuxembourgRueAbbreviation) {
  for (const char* first : {"R.", "RUE"}) {
    RepairProbe p(Arguments(Country::kLUX, kProcessBatch));
    CandidateRecord record(&allocator);
    AddStreet(record, (std::string(first) + " des Bains").c_str(), nullptr);
    // List 4 is filled for both spellings, so the test shows whether its text was moved or left
    // alone.
    record.SetStreetElementListText(0, 4, Text("Luxembourg-ville"));
    p.RepairCandidateElements(record);
    const bool changed = std::string(first) == "R.";
    // Only the abbreviation triggers the repair. "R." moves to list 3, the text of list 4 is
    // appended to the rest of the name, and list 4 is emptied so that the text is not held twice.
    // With "RUE" all three lists keep their content.
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 3).JoinText()), changed ? "R." : "");
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()),
              changed ? "des Bains Luxembourg-ville" : "RUE des Bains");
    EXPECT_EQ(record.IsStreetElementListEmpty(0, 4), changed);
  }
}

TEST_F(CandidateElementRepairsTest, FlagsOfArabEmiratesAndMexico) {
  RepairProbe are(Arguments(Country::kARE, kProcessBatch));
  // The flag is set beforehand, so that the 0 checked after the repair is a real reset and not
  // just the starting value.
  are.m_bStreetContext = 1;
  CandidateRecord record(&allocator);
  AddStreet(record, "SHEIKH ZAYED ROAD", nullptr);
  record.AddBuildingEntry(0x1, 0, 0);
  are.RepairCandidateElements(record);
  EXPECT_EQ(are.m_bStreetContext, 0);
  RepairProbe mex(Arguments(Country::kMEX, kProcessBatch));
  // The same record is used again, with its street and its building entry, but with a new
  // processor. The flag checked here is therefore not left over from the first run.
  mex.RepairCandidateElements(record);
  EXPECT_EQ(mex.m_bNumberInBuilding, 1);
}

TEST_F(CandidateElementRepairsTest, SouthAfricanPostnetBox) {
  RepairProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord record(&allocator);
  record.AddDeliveryServiceEntry(0x1);
  record.SetDeliveryServiceElementListText(0, 1, Text("postnet box"));
  p.RepairCandidateElements(record);
  // The whole descriptor is replaced, and the lower-case input shows that the match does not
  // depend on the spelling "Postnet". Bit 0x400 in the record's flags notes the change.
  EXPECT_EQ(Narrow(record.GetDeliveryServiceElementList(0, 1).JoinText()), "Postnet Suite");
  EXPECT_EQ(record.m_ui32ProcessorFlags & 0x400u, 0x400u);
}

// A delivery-service word split over the descriptor and its leading text
// is joined into the descriptor when the reference data lists the joined
// word; other texts stay split.
TEST_F(CandidateElementRepairsTest, DeliveryServiceWordSplitOverTwoLists) {
  struct Case {
    const char* descriptor;
    const char* leading;
    const char* joined;  // nullptr: left as it was
  };
  // The comparison with the word list ignores case, but the joined word keeps the spelling of the
  // input: "po" and "box" give "po box", not "PO BOX". The trailing blank of "BOX " is dropped.
  // "PO BAG" is not in the list and stays split, and "BOX" with nothing to join remains as it is.
  for (const Case& c : {Case{"po", "box", "po box"}, Case{"GPO", "BOX ", "GPO BOX"},
                        Case{"PO", "BAG", nullptr}, Case{"BOX", "", "BOX"}}) {
    RepairProbe p(Arguments(Country::kAUS, kProcessBatch));
    // The words are set directly in the member, so the test does not depend on what a reference
    // file lists.
    p.m_lstDeliveryServiceWords = {Text("PO BOX"), Text("GPO BOX"), Text("BOX")};
    CandidateRecord record(&allocator);
    const std::uint64_t d = record.AddDeliveryServiceEntry(0x1);
    record.SetDeliveryServiceElementListText(d, 1, Text(c.descriptor));
    record.SetDeliveryServiceElementListText(d, 2, Text(c.leading));
    p.RepairCandidateElements(record);
    const std::string list1 = Narrow(record.GetDeliveryServiceElementList(d, 1).JoinText());
    const std::string list2 = Narrow(record.GetDeliveryServiceElementList(d, 2).JoinText());
    if (c.joined != nullptr) {
      EXPECT_EQ(list1, c.joined) << c.descriptor;
      // The second list must be empty after the join, or the word would be held both in the
      // descriptor and in the leading text.
      EXPECT_EQ(list2, "") << c.descriptor;
    } else {
      EXPECT_EQ(list1, c.descriptor);
      EXPECT_EQ(list2, c.leading);
    }
  }
}

TEST_F(CandidateElementRepairsTest, HongKongPhasesAndUnitNumbers) {
  struct Case {
    const char16_t* text;
    const char16_t* designator;
    const char* number;  // null: not split
  };
  // The last character is split off as the designator only if the text before it looks like a unit
  // number: digits with one letter ("12A"), a dashed pair ("A1-B2") or the form "3/F". "ABC" has
  // no digit and "12AB" has two letters, so both stay whole.
  const Case cases[] = {
      {u"12A\u5EA7", u"\u5EA7", "12A"},
      {u"A1-B2\u5BA4", u"\u5BA4", "A1-B2"},
      {u"3/F\u5BA4", u"\u5BA4", "3/F"},
      {u"ABC\u5BA4", nullptr, nullptr},
      {u"12AB\u5BA4", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    RepairProbe p(Arguments(Country::kHKG, kProcessBatch));
    CandidateRecord record(&allocator);
    // The entry starts without a part, so the one part counted after a split was created by the
    // repair.
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, 1, Wide(c.text));
    p.RepairCandidateElements(record);
    if (c.number == nullptr) {
      EXPECT_EQ(record.GetSubBuildingPartCount(0), 0u);
      EXPECT_EQ(UnitsOf(record.GetSubBuildingElementList(0, 1).JoinText()), c.text);
      continue;
    }
    EXPECT_EQ(UnitsOf(record.GetSubBuildingElementList(0, 1).JoinText()), c.designator);
    ASSERT_EQ(record.GetSubBuildingPartCount(0), 1u);
    EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number);
  }
  RepairProbe p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord record(&allocator);
  record.AddBuildingEntry(0x1, 0, 0);
  record.SetBuildingElementListText(0, 1, Text("Block A Phase II"));
  p.RepairCandidateElements(record);
  // The building text is upper-cased as a whole and the Roman numeral after PHASE becomes a digit,
  // so "Phase II" ends as "PHASE 2". Bit 0x1000 in the record's flags notes it.
  EXPECT_EQ(Narrow(record.GetBuildingElementList(0, 1).JoinText()), "BLOCK A PHASE 2");
  EXPECT_EQ(record.m_ui32ProcessorFlags & 0x1000u, 0x1000u);
}

TEST_F(CandidateElementRepairsTest, DashedLetterDigitPairs) {
  struct Case {
    const char* text;
    bool pair;
  };
  // Each side of the dash must be one letter followed by a digit, and blanks around the dash are
  // allowed. "A1-22" fails for want of a letter on the right, "AB-C1" for its second letter on the
  // left, "A1B2" for want of a dash, and the remaining texts because a side is missing or
  // incomplete.
  for (const Case& c : {Case{"A1-B2", true}, Case{"A1 - B2", true}, Case{"A1-22", false},
                        Case{"-A1", false}, Case{"A1-", false}, Case{"A-", false},
                        Case{"AB-C1", false}, Case{"A1B2", false}}) {
    EXPECT_EQ(CountryProcessor::IsDashedLetterDigitPair(Text(c.text)), c.pair) << c.text;
  }
}

TEST_F(CandidateElementRepairsTest, TaiwaneseNumeralsOfTheStreetsNinthList) {
  RepairProbe p(Arguments(Country::kTWN, kProcessBatch));
  CandidateRecord record(&allocator);
  AddStreet(record, "ZHONGSHAN RD", nullptr);
  // The second street carries the numerals while the first has an empty list 9, so a repair that
  // looked only at the first street, or stopped there, would fail.
  AddStreet(record, "MINSHENG RD", nullptr);
  // "二十三弄" in list 9 of the second street; the first has no list 9.
  record.SetStreetElementListText(1, 9, Wide(u"\u4E8C\u5341\u4E09\u5F04"));
  p.RepairCandidateElements(record);
  // The numerals are read as a value, 2 times 10 plus 3, and not character by character, which
  // would give "2103". The last character is not a numeral and stays.
  EXPECT_EQ(UnitsOf(record.GetStreetElementList(1, 9).JoinText()), u"23\u5F04");
  EXPECT_TRUE(record.IsStreetElementListEmpty(0, 9));
}

// The Spanish level repair: level flags of the input's sub-buildings and
// the level flags they end with, in entry order.
TEST_F(CandidateElementRepairsTest, SpanishSubBuildingLevels) {
  struct Case {
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> after;
  };
  // The low bits 0x1, 0x2 and 0x4 are the levels, and an entry that the repair adds carries 0x40
  // as well. So 0x401 moves down one level to 0x402 with a new 0x41 above it, and 0x101 moves down
  // two levels to 0x104 with 0x41 and 0x42 above it. With 0x81 in front, the first entry stays and
  // the gap is filled by 0x42.
  const Case cases[] = {
      {{0x401}, {0x41, 0x402}},          // a door given as level 1
      {{0x101}, {0x41, 0x42, 0x104}},    // a third level given as level 1
      {{0x481}, {0x481}},                // 0x80 keeps it where it is
      {{0x401, 0x2}, {0x41, 0x402, 0x4}},
      {{0x81, 0x102}, {0x81, 0x42, 0x104}},
      {{0x1, 0x102}, {0x41, 0x2, 0x104}},
      {{0x1, 0x502}, {0x1, 0x502}},      // u with 0x400 stays
      {{0x401, 0x2, 0x4}, {0x401, 0x2, 0x4}},  // three levels stay
  };
  for (const Case& c : cases) {
    RepairProbe p(Arguments(Country::kESP, kProcessBatch));
    p.m_bSubBuildingOption = 1;
    CandidateRecord record(&allocator);
    for (const std::uint32_t flags : c.before) {
      record.SetSubBuildingElementListText(record.AddSubBuildingEntry(flags, 0, 0), 1, Text("X"));
    }
    p.RepairCandidateElements(record);
    // The flags are collected again from the record because the repair can insert entries, so the
    // count may be higher than in `before`.
    std::vector<std::uint32_t> after;
    for (std::uint64_t i = 0; i < record.GetSubBuildingCount(); ++i) {
      after.push_back(record.GetSubBuildingLevelFlags(i));
    }
    EXPECT_EQ(after, c.after) << std::hex << c.before[0];
    // The processor's flag must be set exactly when the levels differ, so the rows that stay as
    // they are also check that it is not set without need.
    EXPECT_EQ(p.m_bSubBuildingLevelsChanged, c.before != c.after ? 1 : 0) << std::hex
                                                                         << c.before[0];
  }
  // Without the option nothing moves.
  RepairProbe p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord record(&allocator);
  // This is the input of the first table row, which gives two entries when the option is set.
  record.AddSubBuildingEntry(0x401, 0, 0);
  p.RepairCandidateElements(record);
  ASSERT_EQ(record.GetSubBuildingCount(), 1u);
  EXPECT_EQ(record.GetSubBuildingLevelFlags(0), 0x401u);
}

TEST_F(CandidateElementRepairsTest, SpanishNumberedSubBuildingBecomesTheDoor) {
  RepairProbe p(Arguments(Country::kESP, kProcessBatch));
  p.m_bSubBuildingOption = 1;
  CandidateRecord record(&allocator);
  record.AddSubBuildingEntry(0x1, 0, 0);
  // Attribute value 0x10 is set together with a number part and a text. The repair sets the
  // attribute to 1, as checked at the end.
  record.SetSubBuildingAttr3(0, 0x10);
  record.SetSubBuildingPartElementListText(0, record.AddSubBuildingPart(0), 0, Text("3"));
  record.SetSubBuildingElementListText(0, 1, Text("B"));
  p.RepairCandidateElements(record);
  ASSERT_EQ(record.GetSubBuildingCount(), 3u);
  EXPECT_EQ(record.GetSubBuildingLevelFlags(1), 0x42u);
  EXPECT_EQ(record.GetSubBuildingLevelFlags(2), 0x44u);
  ASSERT_EQ(record.GetSubBuildingPartCount(2), 1u);
  // The number "3" from the part and the text "B" from list 1 are joined into the number part of
  // the new level-3 entry. List 1 of the first entry is emptied, so "B" does not appear twice.
  EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(2, 0, 0).JoinText()), "3 B");
  EXPECT_TRUE(record.IsSubBuildingElementListEmpty(0, 1));
  EXPECT_EQ(record.GetSubBuildingAttr3(0), 1u);
  // Two entries were added, yet the flag of the level repair stays 0: this path does not report
  // itself as a level change.
  EXPECT_EQ(p.m_bSubBuildingLevelsChanged, 0);
}

TEST_F(CandidateElementRepairsTest, SpanishUnlistedSubBuildingWord) {
  struct Case {
    const char* text;
    std::int32_t mode;
    std::uint8_t unlisted;
  };
  // "Planta" and "ESC." are accepted as known words, in mixed case and with a trailing dot.
  // "Portal" is reported as unlisted in BATCH, but the same text is not reported in
  // FASTCOMPLETION.
  for (const Case& c : {Case{"Planta 3", kProcessBatch, 0}, Case{"ESC. B", kProcessBatch, 0},
                        Case{"Portal 2", kProcessBatch, 1},
                        Case{"Portal 2", kProcessFastCompletion, 0}}) {
    RepairProbe p(Arguments(Country::kESP, c.mode));
    p.m_bSubBuildingOption = 1;
    CandidateRecord record(&allocator);
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, 1, Text(c.text));
    p.RepairCandidateElements(record);
    EXPECT_EQ(p.m_bUnlistedSubBuildingWord, c.unlisted) << c.text << " " << c.mode;
    // An unlisted word is only noted in the processor; no level is added to the record.
    EXPECT_EQ(record.GetSubBuildingCount(), 1u) << c.text;
  }
}

TEST_F(CandidateElementRepairsTest, VietnameseStreetFromAPostalCodeOrABuilding) {
  struct Case {
    const char* postal;
    std::uint32_t token3;
    const char* name;    // the new street's name (null: no street)
    const char* number;  // its house number (null: none)
  };
  // A leading number becomes the house number only if the rest is all digits too: "12, 34" gives
  // number "12" and name "34" without the comma. In "LE  LOI" the double blank shrinks to one.
  // Token values 4 and 1 let the text become a street, while 2 leaves the record alone.
  const Case cases[] = {
      {"12, 34", 4, "34", "12"},
      {"LE  LOI", 1, "LE LOI", nullptr},
      {"12 LE LOI", 4, "12 LE LOI", nullptr},  // the name is not all digits
      {"12 34", 2, nullptr, nullptr},          // not marked as a street text
  };
  for (const Case& c : cases) {
    RepairProbe p(Arguments(Country::kVNM, kProcessBatch));
    CandidateRecord record(&allocator);
    // The first entry holds an ordinary code and must survive. Only the second entry, with its
    // text in list 1, is a candidate for the street.
    record.SetPostalCodeElementListText(record.AddPostalCodeEntry(0x1), 0, Text("700000"));
    const std::uint64_t second = record.AddPostalCodeEntry(0x2);
    record.SetPostalCodeElementListText(second, 1, Text(c.postal));
    record.SetPostalCodeTokenInfo3(second, c.token3);
    p.RepairCandidateElements(record);
    if (c.name == nullptr) {
      EXPECT_EQ(record.GetStreetCount(), 0u) << c.postal;
      EXPECT_EQ(record.GetPostalCodeCount(), 2u) << c.postal;
      continue;
    }
    ASSERT_EQ(record.GetStreetCount(), 1u) << c.postal;
    // The text is moved, not copied: the second postal code entry is gone once the street exists.
    EXPECT_EQ(record.GetPostalCodeCount(), 1u) << c.postal;
    // The new street is of level 1 and also carries 0x40, as the sub-buildings added by the
    // Spanish repair do.
    EXPECT_EQ(record.GetStreetLevelFlags(0), 0x41u) << c.postal;
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()), c.name) << c.postal;
    ASSERT_EQ(record.GetStreetPartCount(0), c.number != nullptr ? 1u : 0u) << c.postal;
    if (c.number != nullptr) {
      EXPECT_EQ(Narrow(record.GetStreetPartElementList(0, 0, 0).JoinText()), c.number);
    }
  }
  // A lone numbered building "number name" becomes the street.
  for (const bool marked : {true, false}) {
    RepairProbe p(Arguments(Country::kVNM, kProcessBatch));
    CandidateRecord record(&allocator);
    record.AddBuildingEntry(0x1, 0, 0);
    // The number text holds a comma and two blanks, and both have to go when it is split into
    // number "15" and name "7".
    record.SetBuildingPartElementListText(0, record.AddBuildingPart(0), 0, Text("15,  7"));
    // Token value 1 allows the change and 8 does not. With 8 the building must remain and no
    // street may appear.
    record.SetBuildingTokenInfo3(0, marked ? 1 : 8);
    p.RepairCandidateElements(record);
    ASSERT_EQ(record.GetStreetCount(), marked ? 1u : 0u);
    EXPECT_EQ(record.GetBuildingCount(), marked ? 0u : 1u);
    if (!marked) continue;
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()), "7");
    EXPECT_EQ(Narrow(record.GetStreetPartElementList(0, 0, 0).JoinText()), "15");
  }
  // With a street nothing changes.
  RepairProbe p(Arguments(Country::kVNM, kProcessBatch));
  CandidateRecord record(&allocator);
  AddStreet(record, "LE LOI", nullptr);
  record.AddPostalCodeEntry(0x1);
  // A level-2 text with token value 4 became a street in the table above; here the existing street
  // alone prevents that, so both postal codes remain.
  record.SetPostalCodeElementListText(record.AddPostalCodeEntry(0x2), 1, Text("12 34"));
  record.SetPostalCodeTokenInfo3(1, 4);
  p.RepairCandidateElements(record);
  EXPECT_EQ(record.GetStreetCount(), 1u);
  EXPECT_EQ(record.GetPostalCodeCount(), 2u);
}

}  // namespace
}  // namespace QV
