// British rules that read locality lines as streets, each on a depth-5
// candidate so that its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>

#include "refdata/IdSet.h"
#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// These tests call single rules on candidates built by hand and check the copies the rules leave
// behind. SetUp gives each test a fresh probe, the test adds a candidate with its localities,
// calls one rule with entry indexes, and then reads the copies in the order they were made. Each
// rule call here returns false whether or not it made a copy, so the outcome shows only in the
// copy count, the contents of the copies and the source's m_bActive, which is 0 once the source is
// retired.
class GbrLocalityStreetRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  // The line goes into token info 1 and the flags into token info 3. Rules that compare an entry's
  // place with that of a street need both to agree, so tests of such rules pass them explicitly.
  static std::uint64_t Locality(CandidateRecord& c, std::uint32_t level, const char* name,
                                std::int64_t line = 0, std::uint32_t flags = 0) {
    const std::uint64_t l = AddLocality(c, level, name);
    c.SetLocalityTokenInfo1(l, line);
    c.SetLocalityTokenInfo3(l, flags);
    return l;
  }
  static std::string Text(const ElementItemList& list) { return Narrow(list.JoinText()); }
  // Assigning a new probe destroys the old one. Treat references to candidates or copies taken
  // from the old probe as dead afterwards.
  std::unique_ptr<GbrProbe> p;
};

// The text is split at its type: STATION becomes the street name and ROAD goes into element list
// 4. The locality that was used up leaves the copy, so two of the three remain.
TEST_F(GbrLocalityStreetRulesTest, ThirdLocalityWithAStreetTypeBecomesTheStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x1, "MANCHESTER", 3);
  Locality(c, 0x2, "ANCOATS", 2);
  Locality(c, 0x4, "STATION ROAD", 1);
  EXPECT_FALSE(p->ReadLocalitiesAsStreet(c, 0, 1, 2));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  EXPECT_EQ(StreetName(copy, 0), "STATION");
  EXPECT_EQ(Text(copy.GetStreetElementList(0, 4)), "ROAD");
  EXPECT_EQ(copy.GetLocalityCount(), 2u);
  EXPECT_EQ(c.m_bActive, 0);
}

TEST_F(GbrLocalityStreetRulesTest, EqualLocalityTextsStopAtOnce) {
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x2, "");
  Locality(c, 0x4, "STATION ROAD");
  EXPECT_FALSE(p->ReadLocalitiesAsStreet(c, 255, 0, 1));
  EXPECT_EQ(p->CopyCount(), 0u);
  EXPECT_NE(c.m_bActive, 0);
}

TEST_F(GbrLocalityStreetRulesTest, LocalitiesOfTheNumbersItemNameTheStreetBothWays) {
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
  const std::uint64_t part = c.AddStreetPart(s, 0, 0);
  c.SetStreetPartElementListText(s, part, 0, T("12"));
  c.SetStreetPartTokenInfo1(s, part, 2);
  c.SetStreetPartTokenInfo3(s, part, 4);
  Locality(c, 0x1, "MANCHESTER", 3, 4);
  Locality(c, 0x2, "MARKET", 2, 4);
  Locality(c, 0x4, "NEW", 2, 4);
  EXPECT_FALSE(p->ReadLocalitiesAsStreet(c, 0, 1, 2));
  EXPECT_EQ(c.m_bActive, 0);
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(StreetName(p->Copy(0), 0), "NEW MARKET");
  EXPECT_EQ(StreetName(p->Copy(1), 0), "MARKET NEW");
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 1u);
  EXPECT_EQ(Text(p->Copy(0).GetLocalityElementList(0, 1)), "MANCHESTER");
}

TEST_F(GbrLocalityStreetRulesTest, TypedLocalityBecomesTheStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x1, "MILL LANE");
  EXPECT_FALSE(p->ReadTypedLocalityAsStreet(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetStreetCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 0u);
  EXPECT_EQ(c.m_bActive, 0);  // MILL LANE is no lexicon word

  // A new probe starts with no copies, so the zero below belongs to MANCHESTER alone, a name
  // without a street type.
  p = Make(6);
  CandidateRecord& town = p->AddSearchCandidate();
  Locality(town, 0x1, "MANCHESTER");
  EXPECT_FALSE(p->ReadTypedLocalityAsStreet(town, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrLocalityStreetRulesTest, LocalitiesOnTheStreetsLineJoinItsName) {
  AddFormattedLine(p->Input(), "12 OLD ROAD NEW MARKET");
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "THE OLD ROAD NEW", 4, 1);
  Locality(c, 0x2, "MARKET", 1, 4);
  Locality(c, 0x4, "HALL", 1, 4);
  EXPECT_FALSE(p->JoinLocalitiesIntoStreet(c, 0, 1, 0, 1));  // "MARKET HALL" not on line 1
  EXPECT_EQ(p->CopyCount(), 0u);

  p = Make(6);
  AddFormattedLine(p->Input(), "THE OLD ROAD NEW MARKET HALL");
  CandidateRecord& on = p->AddSearchCandidate();
  // The street name runs on past its type. The words after ROAD join the two localities as NEW
  // MARKET HALL, which comes first, and THE OLD with type ROAD becomes the second street.
  AddStreet(on, 0x1, "THE OLD ROAD NEW", 4, 1);
  Locality(on, 0x2, "MARKET", 1, 4);
  Locality(on, 0x4, "HALL", 1, 4);
  EXPECT_FALSE(p->JoinLocalitiesIntoStreet(on, 0, 1, 0, 1));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetStreetCount(), 2u);
  EXPECT_EQ(StreetName(copy, 0), "NEW MARKET HALL");
  EXPECT_EQ(StreetName(copy, 1), "THE OLD");
  EXPECT_EQ(Text(copy.GetStreetElementList(1, 4)), "ROAD");
  EXPECT_EQ(copy.GetLocalityCount(), 0u);
  EXPECT_EQ(on.m_bActive, 0);  // the copy's pass did not stop the rules
}

TEST_F(GbrLocalityStreetRulesTest, UnconfirmedLocalitiesFromTheLastDown) {
  CandidateRecord& c = p->AddSearchCandidate();
  Locality(c, 0x1, "MANCHESTER", 1, 4);
  Locality(c, 0x2, "ANCOATS", 2, 4);
  Locality(c, 0x4, "MILL", 3, 1);
  // The set is never filled, so it can confirm no locality.
  IdSet ids(&allocator, p->ReferenceTables(), Country::kGBR);
  EXPECT_FALSE(p->MoveUnconfirmedLocalityToStreet(c, ids));
  // Localities 2 and 1, neither confirmed by an empty id set; locality 0 is
  // never examined.
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(StreetName(p->Copy(0), 0), "MILL");
  EXPECT_EQ(StreetName(p->Copy(1), 0), "ANCOATS");
}

}  // namespace
}  // namespace QV::ProcessorTesting
