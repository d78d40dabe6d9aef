// The built-in special addresses, the candidate order and the matcher's
// text and list helpers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/UniStringTestSupport.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/CandidateRanking.h"
#include "usa/matcher/MatcherTextHelpers.h"
#include "usa/matcher/SpecialAddresses.h"

namespace QV {
namespace {

using UniStringTesting::TestAllocator;

std::string S(const ByteString& s) {
  return s.GetLength() == 0 ? std::string() : std::string(s.GetBuffer(), s.GetLength());
}

TEST(SpecialAddressesTest, Lines) {
  struct Case {
    const char* line;
    bool excluded, army;
  } cases[] = {
      {"MAINSTREET 5", true, false},   {"10 MAIN ST", false, false},
      {"7 GATEWAY CTR", true, false},  {"8 GATEWAY CTR", false, false},
      {"MILL RD 4", true, false},      {"PX US ARMY 12", false, true},
      {"THE PX US ARMY", false, false}, {"", false, false},
  };
  for (const Case& c : cases) {
    const ByteString line(nullptr, c.line);
    EXPECT_EQ(IsExcludedSpecialLine(line), c.excluded) << c.line;
    EXPECT_EQ(StartsWithPxUsArmy(line), c.army) << c.line;
  }
}

TEST(SpecialAddressesTest, Candidates) {
  struct Case {
    const char *zip, *organisation, *street;
    bool special;
  } cases[] = {
      {"00918", "parque de loyola i", "AVE JESUS T PINERO", true},
      {"00918", "PARQUE DE LOYOLA I", "ave jesus t pinero", false},
      {"00918 ", "PARQUE DE LOYOLA I", "AVE JESUS T PINERO", false},
      {"12590", "", "LITTLE FALLS TRAILER PARK", true},
      {"12590", "ACME", "LITTLE FALLS TRAILER PARK", false},
      {"00966", "COND ARCOS DE SUCHVILLE", "COND ARCOS DE SUCHVILLE", true},
      {"00969", "COND PLAZA DEL PRADO I", "CARR 833", true},
      {"00969", "COND PLAZA DEL PRADO I", "CARR 834", false},
      {"", "", "", false},
  };
  TestAllocator allocator;
  for (const Case& c : cases) {
    CassCandidate candidate(&allocator);
    candidate.Zip.SetCString(c.zip);
    candidate.Parts.WholeStreet.SetCString(c.street);
    EXPECT_EQ(IsBuiltInSpecialCandidate(candidate, ByteString(&allocator, c.organisation)),
              c.special)
        << c.zip << " / " << c.organisation;
  }
}

struct RankingTest : ::testing::Test {
  TestAllocator allocator;
  CassCandidate a{&allocator}, b{&allocator};
  int Compare() { return CompareCandidates(a, b); }
};

TEST_F(RankingTest, Cascade) {
  EXPECT_EQ(Compare(), 0);  // fully equal
  a.RankOrder = 2;
  b.RankOrder = 1;
  EXPECT_GT(Compare(), 0);  // only the final tie-break differs
  // Rule 1 before rule 2.
  a.RankScore = 2;
  a.MatchScore = 9000;
  b.RankScore = 1;
  b.MatchScore = 10000;
  EXPECT_LT(Compare(), 0);
  b.RankScore = 2;
  EXPECT_GT(Compare(), 0);
  b.MatchScore = 9000;
  // An exact firm add-on beats a higher number state.
  a.RecordType.SetCString("F");
  a.Zip4.SetCString("1234");
  a.FirmZip4.SetCString("1234");
  b.Zip4.SetCString("1234");
  b.NumberState = 5;
  EXPECT_LT(Compare(), 0);
  a.FirmZip4.SetCString("9999");
  EXPECT_GT(Compare(), 0);  // rule 7: the higher number state
  b.NumberState = 0;
  // Rule 6: -1 against 0 decides; -1 against -1 falls through.
  a.UnitState = -1;
  b.UnitState = 0;
  EXPECT_GT(Compare(), 0);
  b.UnitState = -1;
  // Rule 9 before rule 10.
  a.StreetPoints = 1;  // the penalty points the matcher adds
  a.FirmScore = 10000;  // the name score
  b.FirmScore = 9999;
  EXPECT_GT(Compare(), 0);
  b.StreetPoints = 1;
  EXPECT_LT(Compare(), 0);
}

TEST_F(RankingTest, NameScores) {
  // Rule 10: an exact name score first, then an exact name score taken with
  // the units; rule 14: the higher of each.
  struct Case {
    std::int32_t firmA, unitA, firmB, unitB;
    int order;  // negative: A first
  } cases[] = {
      {10000, 0, 9999, 9999, -1},    // exact name score
      {9000, 10000, 9999, 9999, -1},  // exact name score with the units
      {10001, 0, 10000, 0, -1},      // above 10,000 takes no part in rule 10
      {100, 0, 0, 5000, -1},         // rule 14: the name score first
      {0, 4000, 0, 5000, 1},         // then the one with the units
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.firmA << "/" << c.unitA << " : " << c.firmB << "/"
                                    << c.unitB);
    a.FirmScore = c.firmA;
    a.UnitFirmScore = c.unitA;
    b.FirmScore = c.firmB;
    b.UnitFirmScore = c.unitB;
    const int r = Compare();
    EXPECT_EQ((r > 0) - (r < 0), c.order);
  }
}

TEST_F(RankingTest, LateRules) {
  // Rule 17: a two-digit "ND" add-on after a four-digit one.
  a.Zip4.SetCString("12ND");
  b.Zip4.SetCString("1234");
  EXPECT_GT(Compare(), 0);
  a.Zip4.SetCString("1234");
  // Rule 18: "+" after an empty unit number.
  a.UnitNumber1.SetCString("+");
  EXPECT_GT(Compare(), 0);
  a.UnitNumber1.SetCString("");
  // Rule 19: high-rise before street.
  a.RecordType.SetCString("S");
  b.RecordType.SetCString("H");
  EXPECT_GT(Compare(), 0);
  b.RecordType.SetCString("S");
  // Rule 20: add-ons in text order.
  b.Zip4.SetCString("1233");
  EXPECT_GT(Compare(), 0);
  // Rule 8: class 0 against class 4 with level 10 on neither side.
  b.Zip4.SetCString("1234");
  a.RankClass = 0;
  a.RankLevel = 5;
  EXPECT_LT(Compare(), 0);
  // Through the sort's comparator.
  const CassCandidate* pa = &a;
  const CassCandidate* pb = &b;
  EXPECT_LT(CompareCassCandidates(&pa, &pb), 0);
  EXPECT_GT(CompareCassCandidates(&pb, &pa), 0);
}

TEST(MatcherTextHelpersTest, Directions) {
  const auto B = [](const char* t) { return ByteString(nullptr, t); };
  EXPECT_TRUE(AreOppositeDirections(B("NE"), B("SW")));
  EXPECT_TRUE(AreOppositeDirections(B("W"), B("E")));
  EXPECT_FALSE(AreOppositeDirections(B("N"), B("NE")));
  EXPECT_TRUE(AreAdjacentDirections(B("N"), B("NE")));
  EXPECT_TRUE(AreAdjacentDirections(B("SW"), B("W")));
  EXPECT_FALSE(AreAdjacentDirections(B("N"), B("SE")));
  EXPECT_FALSE(AreOppositeDirections(B("N"), B("SE")));
  ByteString d = B("nw");
  EXPECT_EQ(S(ExpandDirection(d)), "NORTHWEST");
  ByteString other = B("main");
  EXPECT_EQ(S(ExpandDirection(other)), "MAIN");
}

TEST(MatcherTextHelpersTest, AbbreviateCityName) {
  struct Case {
    const char* city;
    std::uint32_t maximum;
    const char* expected;
  } cases[] = {
      {"COLORADO SPRINGS", 13, "COLORADO SPGS"},
      {"PARKDALE", 13, "PKDALE"},  // an earlier pair consumes a later one
      {"NORTH LITTLE ROCK", 13, "N LITTLE ROCK"},
      {"BARTHOLOMEWVILLE STOCKBRIDGE", 13, "BRTHLMWVLL ST"},
  };
  for (const Case& c : cases) {
    ByteString city(nullptr, c.city);
    EXPECT_EQ(S(AbbreviateCityName(city, c.maximum)), c.expected) << c.city;
  }
}

TEST(MatcherTextHelpersTest, IdLists) {
  const std::uint32_t ids[] = {5, 9, 9};
  std::uint64_t at = 99;
  EXPECT_TRUE(FindIdIndex(ids, 3, 9, &at));
  EXPECT_EQ(at, 1u);
  EXPECT_FALSE(FindIdIndex(ids, 3, 4, &at));
  const StoredId stored[] = {StoredIdOf(70000), StoredIdOf(3)};
  EXPECT_TRUE(ContainsStoredId(stored, 2, 70000));
  EXPECT_FALSE(ContainsStoredId(stored, 2, 7));
  EXPECT_FALSE(ContainsStoredId(stored, 0, 3));
}

struct StreetMatchTextTest : ::testing::Test {
  void SetUp() override {
    storage = ZBRL::Allocate(&allocator, sizeof(CassProcessor));
    p = CassProcessor::Construct(storage, &allocator, 1);
  }
  void TearDown() override { CassProcessor::Destruct({&allocator, p}); }
  std::string Build() {
    ByteString out(&allocator);
    return S(BuildStreetMatchText(out, *p));
  }
  TestAllocator allocator;
  void* storage = nullptr;
  CassProcessor* p = nullptr;
};

TEST_F(StreetMatchTextTest, Cases) {
  p->Input.DeliveryLine.AssignCString("123 MAIN ST");
  p->Parsed.Parts.WholeStreet.SetCString("MAIN ST");
  EXPECT_EQ(Build(), "MAIN ST");
  p->Input.DeliveryLine.AssignCString("123");
  EXPECT_EQ(Build(), "MAIN ST");  // only a number: the parsed street
  p->Input.DeliveryLine.AssignCString("123 MAIN ST APT 4");
  p->Parsed.UnitType1.AssignCString("APT");
  p->Parsed.UnitNumber1.AssignCString("4");
  EXPECT_EQ(Build(), "MAIN ST");  // the parsed unit cut off
  p->RunFlags[kRunHasMilitaryBox] = 1;
  EXPECT_EQ(Build(), "123 MAIN ST");
  p->RunFlags[kRunHasMilitaryBox] = 0;
  p->Input.DeliveryLine.AssignCString("55 CALLE SOL URB LAS VEGAS");
  p->Parsed.UnitType1.Clear();
  p->Parsed.Urbanization.AssignCString("URB LAS VEGAS");
  EXPECT_EQ(Build(), "CALLE SOL");
  p->RunFlags[28] = 1;
  p->Input.Organization.AssignCString("ACME 9 WAY");
  p->Parsed.Urbanization.Clear();
  EXPECT_EQ(Build(), "9 WAY");
  p->RunFlags[28] = 0;
  p->Input.DeliveryLine.Clear();
  p->Parsed.Parts.WholeStreet.SetCString("12 ELM ST");
  EXPECT_EQ(Build(), "ELM ST");  // the parsed street, its first word dropped
}

}  // namespace
}  // namespace QV
