// Repairs of a candidate's elements before the candidate rules: the postal
// code read as a house number, merged Czech localities, Italian and
// Luxembourg streets, South African and Hong Kong texts.

#include <gtest/gtest.h>

#include <string>

#include "StreetEntrySupport.h"
#include "TermMatchingTestSupport.h"
#include "WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddStreet;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

// Each test fills a CandidateRecord with just the entries one repair looks at, runs
// RepairCandidateElements and reads the same record back, because the repairs edit it in place.
// The country given to Arguments is fixed when the processor is built, so each country or case
// gets a probe of its own. The probe opens members that the repairs read or set, which lets a test
// preset them before the call and check them after it. The last test needs neither record nor
// probe, as it calls a static text check directly.
class RepairProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_bNumberInBuilding;
  using CountryProcessor::m_bStreetContext;
  using CountryProcessor::m_lstDeliveryServiceWords;
};

class CandidateElementRepairsTest : public CountryProcessorFixture {
 protected:
  // The first token decides the merge in the Czech test: PRAHA (3, 1) and SMICHOV (3, 2) join,
  // while BRNO (5, 1) stays apart.
  static void Locality(CandidateRecord& record, std::uint32_t level, const char* text,
                       std::int64_t token1, std::int64_t token2) {
    const std::uint64_t i = record.AddLocalityEntry(level);
    record.SetLocalityElementListText(i, 1, Text(text));
    record.SetLocalityTokenInfo1(i, token1);
    record.SetLocalityTokenInfo2(i, token2);
    // The third token is the same 7 for every entry, so it cannot be what tells two entries apart.
    record.SetLocalityTokenInfo3(i, 7);
  }
};

TEST_F(CandidateElementRepairsTest, PostalCodeTakenForAHouseNumber) {
  struct Case {
    const char* number;
    const char* postal;
    bool moved;
  };
  // The number moves only when it equals the postal code and has the full postal length. 80331
  // twice passes both conditions, 8033 twice is equal but has four digits instead of five, and
  // 80331 against 80332 has the length but differs.
  for (const Case& c : {Case{"80331", "80331", true}, Case{"8033", "8033", false},
                        Case{"80331", "80332", false}}) {
    RepairProbe p(Arguments(Country::kDEU, kProcessBatch));
    // The length is set by hand; the 8033 case depends on it being 5.
    p.m_bPostalCodeLength = 5;
    CandidateRecord record(&allocator);
    AddStreet(record, "MARIENPLATZ", c.number);
    record.AddPostalCodeEntry(0x1);
    record.SetPostalCodeElementListText(0, 0, Text(c.postal));
    p.RepairCandidateElements(record);
    // A moved number takes its whole street part with it, so the part count drops to 0 instead of
    // leaving an empty part behind.
    EXPECT_EQ(record.GetStreetPartCount(0), c.moved ? 0u : 1u) << c.number;
    ASSERT_EQ(record.GetResidueCount(), c.moved ? 1u : 0u) << c.number;
    if (c.moved) {
      EXPECT_EQ(Narrow(record.GetResidueElementList(0, 1).JoinText()), c.number);
      // The residue entry made by the move carries only the top bit as its level flags, not the
      // level of the street it came from.
      EXPECT_EQ(record.GetResidueLevelFlags(0), 0x80000000u);
    }
  }
}

TEST_F(CandidateElementRepairsTest, CzechLocalitiesOfOneTokenMerge) {
  RepairProbe p(Arguments(Country::kCZE, kProcessBatch));
  p.m_bPostalCodeLength = 5;
  CandidateRecord record(&allocator);
  Locality(record, 0x1, "PRAHA", 3, 1);
  Locality(record, 0x1, "BRNO", 5, 1);
  Locality(record, 0x2, "SMICHOV", 3, 2);
  // A postal code equal to the house number would otherwise also move.
  AddStreet(record, "NARODNI", "11000");
  record.AddPostalCodeEntry(0x1);
  record.SetPostalCodeElementListText(0, 0, Text("11000"));
  p.RepairCandidateElements(record);
  ASSERT_EQ(record.GetLocalityCount(), 2u);
  // PRAHA is put in front of SMICHOV in the deeper entry, which keeps its own level flags 0x2. The
  // three entries become two, with the merged one at index 1.
  EXPECT_EQ(Narrow(record.GetLocalityElementList(1, 1).JoinText()), "PRAHA SMICHOV");
  EXPECT_EQ(record.GetLocalityLevelFlags(1), 0x2u);
  // The postal-code step ran first; the merge ended the repairs after it.
  EXPECT_EQ(record.GetResidueCount(), 1u);

  // Entries of different tokens stay.
  RepairProbe q(Arguments(Country::kSVK, kProcessBatch));
  CandidateRecord other(&allocator);
  // BRATISLAVA and KOSICE share the second token 1 but have first tokens 3 and 4, so a common
  // second token alone must not merge them.
  Locality(other, 0x1, "BRATISLAVA", 3, 1);
  Locality(other, 0x1, "KOSICE", 4, 1);
  Locality(other, 0x2, "PETRZALKA", 5, 2);
  q.RepairCandidateElements(other);
  EXPECT_EQ(other.GetLocalityCount(), 3u);
}

TEST_F(CandidateElementRepairsTest, ItalianNumberInTheStreetName) {
  RepairProbe p(Arguments(Country::kITA, kProcessBatch));
  CandidateRecord record(&allocator);
  // The number text holds two words. The first, 20, is moved to the end of the street name, and
  // the last, 12, stays behind as the house number.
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
    // List 4 is filled because the repair also folds it into the name: "des Bains" in list 2
    // becomes "des Bains Luxembourg-ville". With RUE nothing moves, so list 4 must still hold its
    // text afterwards.
    record.SetStreetElementListText(0, 4, Text("Luxembourg-ville"));
    p.RepairCandidateElements(record);
    const bool changed = std::string(first) == "R.";
    // Only the abbreviation is split off into list 3; the full word RUE stays inside the name in
    // list 2.
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 3).JoinText()), changed ? "R." : "");
    EXPECT_EQ(Narrow(record.GetStreetElementList(0, 2).JoinText()),
              changed ? "des Bains Luxembourg-ville" : "RUE des Bains");
    EXPECT_EQ(record.IsStreetElementListEmpty(0, 4), changed);
  }
}

TEST_F(CandidateElementRepairsTest, FlagsOfArabEmiratesAndMexico) {
  RepairProbe are(Arguments(Country::kARE, kProcessBatch));
  // Preset to 1 so that the expected 0 shows the repair cleared it, and not merely that it was
  // never set.
  are.m_bStreetContext = 1;
  CandidateRecord record(&allocator);
  AddStreet(record, "SHEIKH ZAYED ROAD", nullptr);
  record.AddBuildingEntry(0x1, 0, 0);
  are.RepairCandidateElements(record);
  EXPECT_EQ(are.m_bStreetContext, 0);
  // The same record serves again, since the flag checked here belongs to the processor and not to
  // the record.
  RepairProbe mex(Arguments(Country::kMEX, kProcessBatch));
  mex.RepairCandidateElements(record);
  EXPECT_EQ(mex.m_bNumberInBuilding, 1);
}

TEST_F(CandidateElementRepairsTest, SouthAfricanPostnetBox) {
  RepairProbe p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord record(&allocator);
  record.AddDeliveryServiceEntry(0x1);
  // The lower-case text is recognised and replaced as a whole, and the bit 0x400 in the record
  // tells later steps about it. The mask leaves other flag bits out of the check.
  record.SetDeliveryServiceElementListText(0, 1, Text("postnet box"));
  p.RepairCandidateElements(record);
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
  // The joined text is looked up without regard to case but keeps the input's spelling, so "po"
  // and "box" give "po box" and not the listed "PO BOX". The space after "BOX " is dropped. "PO
  // BAG" is not listed and stays split, and an empty leading text leaves "BOX" unchanged.
  for (const Case& c : {Case{"po", "box", "po box"}, Case{"GPO", "BOX ", "GPO BOX"},
                        Case{"PO", "BAG", nullptr}, Case{"BOX", "", "BOX"}}) {
    RepairProbe p(Arguments(Country::kAUS, kProcessBatch));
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
  // The last character is split off as the designator only when what precedes it reads as a
  // number: digits with one letter (12A), a dashed pair (A1-B2) or a slashed form (3/F). ABC has
  // no digit and 12AB has two letters after its digits, so both stay whole.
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
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, 1, Wide(c.text));
    p.RepairCandidateElements(record);
    if (c.number == nullptr) {
      EXPECT_EQ(record.GetSubBuildingPartCount(0), 0u);
      EXPECT_EQ(UnitsOf(record.GetSubBuildingElementList(0, 1).JoinText()), c.text);
      continue;
    }
    // After a split, list 1 keeps the designator alone and the number becomes the entry's first
    // part.
    EXPECT_EQ(UnitsOf(record.GetSubBuildingElementList(0, 1).JoinText()), c.designator);
    ASSERT_EQ(record.GetSubBuildingPartCount(0), 1u);
    EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), c.number);
  }
  RepairProbe p(Arguments(Country::kHKG, kProcessBatch));
  CandidateRecord record(&allocator);
  record.AddBuildingEntry(0x1, 0, 0);
  // The building text is put in capitals and the Roman II after the phase word becomes 2; the flag
  // 0x1000 records the change.
  record.SetBuildingElementListText(0, 1, Text("Block A Phase II"));
  p.RepairCandidateElements(record);
  EXPECT_EQ(Narrow(record.GetBuildingElementList(0, 1).JoinText()), "BLOCK A PHASE 2");
  EXPECT_EQ(record.m_ui32ProcessorFlags & 0x1000u, 0x1000u);
}

TEST_F(CandidateElementRepairsTest, DashedLetterDigitPairs) {
  struct Case {
    const char* text;
    bool pair;
  };
  // Both sides of the dash must be one letter followed by a digit, and spaces around the dash are
  // allowed. A1-22 lacks the letter on the right, AB-C1 lacks the digit on the left, -A1 and A1-
  // have an empty side, and A1B2 has no dash.
  for (const Case& c : {Case{"A1-B2", true}, Case{"A1 - B2", true}, Case{"A1-22", false},
                        Case{"-A1", false}, Case{"A1-", false}, Case{"A-", false},
                        Case{"AB-C1", false}, Case{"A1B2", false}}) {
    EXPECT_EQ(CountryProcessor::IsDashedLetterDigitPair(Text(c.text)), c.pair) << c.text;
  }
}

}  // namespace
}  // namespace QV
