// Canadian unit and civic number rules: numbers written with a slash, a
// lettered unit at the end of the name, trailing unit words, and the unit
// number read as the civic number when a caller line starts with it.

#include <string>

#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
namespace R = CanadianRules;

class CanadianNumberRulesTest : public CanadianRuleFixture {
 protected:
  static std::uint64_t Unit(AddressRecord& c, const char* number, std::uint32_t attr = 0x1000) {
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, attr, 0);
    if (number != nullptr) {
      c.SetSubBuildingPartElementListText(u, c.AddSubBuildingPart(u), 0, Text(number));
    }
    return u;
  }
};

TEST_F(CanadianNumberRulesTest, SlashNumbersThatAreNoFractions) {
  for (const char* name : {"1/2 MAIN", "3/4 ELM", "1/4 OAK", "/12 MAIN", "12/3A MAIN"}) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, name);
    EXPECT_FALSE(p->SplitSlashNumberFromStreetName(c, s)) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
  }
  // "12/345 MAIN": first one number, then unit 12 and civic number 345.
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "12/345 MAIN");
  EXPECT_FALSE(p->SplitSlashNumberFromStreetName(c, s));
  ASSERT_EQ(p->CopyCount(), 2u);
  CandidateRecord& n1 = p->Copy(0);
  EXPECT_EQ(StreetNumber(n1, s), "12345");
  EXPECT_EQ(List(n1, s, 2), "MAIN");
  EXPECT_EQ(n1.GetSubBuildingCount(), 0u);
  EXPECT_NE(n1.m_ui32ElementPositionMarks & 0x100u, 0u);
  CandidateRecord& n2 = p->Copy(1);
  EXPECT_EQ(StreetNumber(n2, s), "345");
  EXPECT_EQ(List(n2, s, 2), "MAIN");
  ASSERT_EQ(n2.GetSubBuildingCount(), 1u);
  EXPECT_EQ(UnitNumber(n2, 0), "12");
  EXPECT_EQ(n2.m_aui64RuleSets[2], std::uint64_t{1} << R::kSplitSlashNumberFromStreetName);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(CanadianNumberRulesTest, LetteredUnitAtTheEndOfTheName) {
  struct Case {
    const char* name;
    const char* unit;  // null: no copy
    const char* street;
  };
  const Case cases[] = {
      {"MAIN 12 B", "12 B", "MAIN"},
      {"OLD MILL 4 c", "4 c", "OLD MILL"},
      {"MAIN 12 BB", nullptr, ""},
      {"MAIN X B", nullptr, ""},
      {"12 B", nullptr, ""},  // nothing left for the name
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, k.name);
    EXPECT_FALSE(p->SplitLetteredUnitFromStreetName(c, s)) << k.name;
    ASSERT_EQ(p->CopyCount(), k.unit != nullptr ? 1u : 0u) << k.name;
    if (k.unit == nullptr) continue;
    EXPECT_EQ(UnitNumber(p->Copy(0), 0), k.unit) << k.name;
    EXPECT_EQ(List(p->Copy(0), s, 2), k.street) << k.name;
    EXPECT_TRUE(c.IsActive());
  }
}

TEST_F(CanadianNumberRulesTest, TrailingUnitWordsKeepTheirOrder) {
  struct Case {
    const char* name;
    const char* unit;  // null: no copy
    const char* street;
  };
  const Case cases[] = {
      {"MAIN 12B 3", "12B 3", "MAIN"},
      {"MAIN 3 12B", "12B", "MAIN 3"},
      {"MAIN 12", nullptr, ""},      // no word with a letter
      {"MAIN ST 4 5", nullptr, ""},  // ST has letters but no digit
  };
  for (const Case& k : cases) {
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, k.name);
    const std::uint64_t u = Unit(c, "7");
    EXPECT_FALSE(p->MoveTrailingUnitToSubBuilding(c, s, u)) << k.name;
    ASSERT_EQ(p->CopyCount(), k.unit != nullptr ? 1u : 0u) << k.name;
    if (k.unit == nullptr) continue;
    EXPECT_EQ(Narrow(p->Copy(0).GetSubBuildingElementList(u, 1).JoinText()), k.unit) << k.name;
    EXPECT_EQ(List(p->Copy(0), s, 2), k.street) << k.name;
  }
}

TEST_F(CanadianNumberRulesTest, UnitNumberAtTheStartOfACallerLineIsTheCivicNumber) {
  struct Case {
    const char* line;
    const char* unit;
    bool civic;  // the unit number became the civic number
  };
  const Case cases[] = {
      {"12-345 MAIN ST", "12", true},
      {"12 345 MAIN ST", "12", true},
      {"12345 MAIN ST", "12", false},  // a digit follows: no line starts with the unit
      {"345 MAIN ST 12", "12", false},
  };
  for (const Case& k : cases) {
    AddressRecord empty(&allocator);
    inputRecord = empty;
    inputRecord.GetDeliveryAddressLineElementList(inputRecord.AddDeliveryAddressLineEntry(0x1, 0), 0)
        .AppendValue(Text(k.line), 0, 0);
    auto p = MakeProcessor();
    CandidateRecord& c = p->AddSearchCandidate(5);
    const std::uint64_t s = Street(c, "MAIN", "345");
    c.SetStreetElementListText(s, 4, Text("ST"));
    const std::uint64_t u = Unit(c, k.unit, 0);
    EXPECT_FALSE(p->ReinterpretSubBuildingNumber(c, s, u, true)) << k.line;
    bool civic = false;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      CandidateRecord& n = p->Copy(i);
      if (n.m_aui64RuleSets[2] == (std::uint64_t{1} << R::kReinterpretSubBuildingNumber) &&
          StreetNumber(n, s) == k.unit) {
        civic = true;
        EXPECT_EQ(List(n, s, 2), "345 MAIN") << k.line;
        EXPECT_EQ(n.GetSubBuildingCount(), 0u) << k.line;
      }
    }
    EXPECT_EQ(civic, k.civic) << k.line;
  }
}

TEST_F(CanadianNumberRulesTest, EmptyUnitNumberStartsNoReading) {
  inputRecord.GetDeliveryAddressLineElementList(inputRecord.AddDeliveryAddressLineEntry(0x1, 0), 0)
      .AppendValue(Text("MAIN ST"), 0, 0);
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "MAIN", "345");
  const std::uint64_t u = Unit(c, "");
  EXPECT_FALSE(p->ReinterpretSubBuildingNumber(c, s, u, true));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(CanadianNumberRulesTest, LeadingNumberOfTheNameIsTheCivicNumber) {
  // "12 345 MAIN" read as house number 12, name "345 MAIN": 345 is the
  // civic number, 12 the unit.
  auto p = MakeProcessor();
  CandidateRecord& c = p->AddSearchCandidate(5);
  const std::uint64_t s = Street(c, "345 MAIN", "12");
  EXPECT_FALSE(p->SplitUnitAndCivicNumber(c, s, R::kNone));
  ASSERT_GE(p->CopyCount(), 1u);
  CandidateRecord& n = p->Copy(0);
  EXPECT_EQ(StreetNumber(n, s), "345");
  EXPECT_EQ(List(n, s, 2), "MAIN");
  ASSERT_EQ(n.GetSubBuildingCount(), 1u);
  EXPECT_EQ(UnitNumber(n, 0), "12");
  EXPECT_NE(n.m_ui32ElementPositionMarks & 0x200000u, 0u);
}

}  // namespace
}  // namespace QV
