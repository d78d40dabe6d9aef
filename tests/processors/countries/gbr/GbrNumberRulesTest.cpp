// British rules for house, building and unit numbers, each on a depth-5
// candidate so that its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// These tests move, split and reinterpret numbers between buildings, sub-buildings and streets,
// one rule call at a time. Helpers build a candidate holding only the entries a rule needs, the
// rule appends its readings as copies, and other helpers turn those copies into short strings to
// compare. Copies and rule history build up on one probe, so cases that must not influence each
// other start with a new one. A rule returns false when processing may go on; the candidate limit
// test shows the case where it returns true.
class GbrNumberRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  static std::string BuildingName(const CandidateRecord& r, std::uint64_t b = 0) {
    return Narrow(r.GetBuildingElementList(b, 1).JoinText());
  }
  // A dash stands for a building without any part, which keeps a missing number apart from an
  // empty one and avoids reading part 0 where there is none.
  static std::string BuildingNumber(const CandidateRecord& r, std::uint64_t b = 0) {
    if (r.GetBuildingPartCount(b) == 0) return "-";
    return Narrow(r.GetBuildingPartElementList(b, 0, 0).JoinText());
  }
  static std::string UnitNumber(const CandidateRecord& r, std::uint64_t u = 0) {
    if (r.GetSubBuildingPartCount(u) == 0) return "-";
    return Narrow(r.GetSubBuildingPartElementList(u, 0, 0).JoinText());
  }
  // The copies as "b:<number>" (a building) or "u:<number>" (a sub-building).
  std::vector<std::string> Readings() {
    std::vector<std::string> out;
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      const CandidateRecord& c = p->Copy(i);
      // The building is tested first, so a copy that holds both a building and a sub-building is
      // listed as a building.
      out.push_back(c.GetBuildingCount() != 0 ? "b:" + BuildingNumber(c) : "u:" + UnitNumber(c));
    }
    return out;
  }
  // The sub-building gets a number and no name, so a rule that takes the number away leaves the
  // entry with nothing.
  CandidateRecord& UnitCandidate(const char* number) {
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t u = c.AddSubBuildingEntry(0x1, 0, 0);
    const std::uint64_t part = c.AddSubBuildingPart(u);
    c.SetSubBuildingPartElementListText(u, part, 0, T(number));
    return c;
  }
  CandidateRecord& StreetCandidate(const char* name, const char* number) {
    CandidateRecord& c = p->AddSearchCandidate();
    const std::uint64_t s = AddStreet(c, 0x1, name, 1, 3);
    AddStreetNumber(c, s, number);
    return c;
  }

  // Replacing the probe ends the life of the old one, so references taken from it must not be used
  // after the assignment.
  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrNumberRulesTest, LeadingNumberOfABuildingName) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddBuilding(c, 0x1, "12 ROSE COURT");
  EXPECT_FALSE(p->SplitNumberFromBuildingName(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(BuildingName(copy), "ROSE COURT");
  EXPECT_EQ(BuildingNumber(copy), "12");
  // The attribute records how the number was found: 16 for a leading number, 32 for a Roman
  // numeral at the end.
  EXPECT_EQ(copy.GetBuildingAttr1(0), 16u);
  // The shift binds tighter than the mask, so this reads the single bit of this rule in word 2 of
  // the rule sets.
  EXPECT_NE(copy.m_aui64RuleSets[2] >> kGbrSplitNumberFromBuildingName & 1u, 0u);
  // The source stands at depth 5 and a copy is one level deeper.
  EXPECT_EQ(copy.m_ui64RuleDepth, 6u);
  // The source is untouched; a second call finds the same history.
  EXPECT_EQ(BuildingName(c), "12 ROSE COURT");
  EXPECT_FALSE(p->SplitNumberFromBuildingName(c, 0));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrNumberRulesTest, RomanNumeralEndingABuildingName) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddBuilding(c, 0x1, "ROSE COURT IV");
  EXPECT_FALSE(p->SplitNumberFromBuildingName(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(BuildingName(copy), "ROSE COURT");
  // The numeral is converted and not just moved: IV is stored as 4.
  EXPECT_EQ(BuildingNumber(copy), "4");
  EXPECT_EQ(copy.GetBuildingAttr1(0), 32u);
  EXPECT_EQ(copy.m_ui32AdjustedPositionMarks & 0x1000u, 0x1000u);

  // No numeral, or a descriptor: no copy.
  CandidateRecord& plain = p->AddSearchCandidate();
  AddBuilding(plain, 0x1, "ROSE COTTAGE");
  EXPECT_FALSE(p->SplitNumberFromBuildingName(plain, 0));
  CandidateRecord& described = p->AddSearchCandidate();
  const std::uint64_t b = AddBuilding(described, 0x1, "ROSE COURT IV");
  described.SetBuildingElementListText(b, 3, T("HOUSE"));
  EXPECT_FALSE(p->SplitNumberFromBuildingName(described, 0));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrNumberRulesTest, TrailingNumberOfABuildingName) {
  CandidateRecord& c = p->AddSearchCandidate();
  // The last word moves whole, its letter included, so the number is B2 and not 2.
  AddBuilding(c, 0x1, "BLOCK B2");
  EXPECT_FALSE(p->SplitTrailingNumberFromBuildingName(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(BuildingName(p->Copy(0)), "BLOCK");
  EXPECT_EQ(BuildingNumber(p->Copy(0)), "B2");
  CandidateRecord& one = p->AddSearchCandidate();
  AddBuilding(one, 0x1, "B2");
  EXPECT_FALSE(p->SplitTrailingNumberFromBuildingName(one, 0));
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrNumberRulesTest, FlatRangesReadAsEitherEnd) {
  struct Case {
    const char* number;
    std::vector<std::string> readings;
    bool retired;
  };
  // Bounds must ascend: 3-5 gives both ends, first as sub-building and then as building numbers,
  // while 5-3 gives none. With letters counted as 0, A-5 compares 0 with 5 and passes, A-B
  // compares 0 with 0 and 5-A compares 5 with 0, so both fail. 1234-56 is a case of its own: only
  // 56 is read and the source is retired, whereas 1234-5 yields nothing.
  const Case cases[] = {
      {"3-5", {"u:3", "u:5", "b:3", "b:5"}, false},
      {"5-3", {}, false},
      {"1234-56", {"u:56", "b:56"}, true},
      {"1234-5", {}, false},
      {"A-B", {}, false},
      // A bound that is no number counts 0.
      {"A-5", {"u:A", "u:5", "b:A", "b:5"}, false},
      {"5-A", {}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    p = Make(6);
    CandidateRecord& c = UnitCandidate(k.number);
    EXPECT_FALSE(p->ExpandSubBuildingRange(c, 0));
    // Comparing whole vectors checks the order of the copies as well as their contents.
    EXPECT_EQ(Readings(), k.readings);
    EXPECT_EQ(c.m_bActive == 0, k.retired);
    // Without readings there is no copy to look at, and the index CopyCount() - 1 would wrap
    // around at zero.
    if (!k.readings.empty()) {
      // The last reading carries both bits and is two levels deeper.
      const CandidateRecord& last = p->Copy(p->CopyCount() - 1);
      EXPECT_NE(last.m_aui64RuleSets[2] >> kGbrExpandSubBuildingRangeEnd & 1u, 0u);
      EXPECT_EQ(last.m_ui64RuleDepth, 7u);
      EXPECT_EQ(last.m_ui32ElementPositionMarks & 0x1000u, 0x1000u);
      // The first copy is a sub-building reading and carries 0x4000; the last is a building
      // reading and carries 0x1000.
      EXPECT_EQ(p->Copy(0).m_ui32ElementPositionMarks & 0x4000u, 0x4000u);
    }
  }
}

TEST_F(GbrNumberRulesTest, BuildingRangeBecomesASubBuildingRange) {
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t b = AddBuilding(c, 0x1, "MILL HOUSE");
  c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T("3-5"));
  EXPECT_FALSE(p->MoveBuildingRangeToSubBuilding(c, 0));
  // The moved copy, then its sub-building readings 3 and 5 (it has a
  // building no more only when the move took it).
  ASSERT_GE(p->CopyCount(), 3u);
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 1u);
  EXPECT_EQ(UnitNumber(p->Copy(1)), "3");
  EXPECT_EQ(UnitNumber(p->Copy(2)), "5");
}

TEST_F(GbrNumberRulesTest, BuildingRangeStopsAtTheCandidateLimit) {
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t b = AddBuilding(c, 0x1, "MILL HOUSE");
  c.SetBuildingPartElementListText(b, c.AddBuildingPart(b), 0, T("3-5"));
  // The loop ends on the sum of candidates and copies; i only gives each filler a different
  // number.
  for (std::uint64_t i = 0; p->Candidates().Count() + p->CopyCount() < 30; ++i) p->AddFiller(i + 1);
  // Taken after the filling, so that the comparison below counts only what the rule adds.
  const std::uint64_t before = p->CopyCount();
  // The moved copy is the 31st: the range readings are not made.
  EXPECT_TRUE(p->MoveBuildingRangeToSubBuilding(c, 0));
  // With 30 entries present the moved copy still goes in, and the true result tells the caller to
  // stop.
  EXPECT_EQ(p->CopyCount(), before + 1);
}

TEST_F(GbrNumberRulesTest, SlashHouseNumberAsBuildingThenAsSubBuilding) {
  CandidateRecord& c = StreetCandidate("HIGH STREET", "12/14");
  EXPECT_FALSE(p->MoveSlashHouseNumberToBuilding(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  // The slash number becomes the name of the building, not its part number, and the street loses
  // its number part.
  EXPECT_EQ(BuildingName(p->Copy(0)), "12/14");
  EXPECT_EQ(p->Copy(0).GetStreetPartCount(0), 0u);

  // Another candidate of the same history is refused by the guard.
  CandidateRecord& same = StreetCandidate("7 HIGH STREET", "12/14");
  EXPECT_FALSE(p->MoveSlashHouseNumberToBuilding(same, 0));
  EXPECT_EQ(p->CopyCount(), 1u);

  p = Make(6);
  // The 7 at the head of the street name allows a second reading: 12/14 names a sub-building, 7
  // becomes the house number and the name shrinks to HIGH STREET.
  CandidateRecord& led = StreetCandidate("7 HIGH STREET", "12/14");
  EXPECT_FALSE(p->MoveSlashHouseNumberToBuilding(led, 0));
  ASSERT_EQ(p->CopyCount(), 2u);
  const CandidateRecord& unit = p->Copy(1);
  EXPECT_EQ(Narrow(unit.GetSubBuildingElementList(0, 1).JoinText()), "12/14");
  EXPECT_EQ(StreetNumber(unit, 0), "7");
  EXPECT_EQ(StreetName(unit, 0), "HIGH STREET");

  p = Make(6);
  CandidateRecord& plain = StreetCandidate("HIGH STREET", "12");
  EXPECT_FALSE(p->MoveSlashHouseNumberToBuilding(plain, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
}

TEST_F(GbrNumberRulesTest, SlashHouseNumberAsARange) {
  struct Case {
    const char* number;
    const char* range;  // nullptr: no copy
  };
  // Both sides must be numbers above zero, the second larger than the first and not too far from
  // it. Gaps of 2 (12/14) and 10 (2/12) pass and a gap of 18 (2/20) fails; the cases do not fix
  // the limit between them.
  for (const Case k : {Case{"12/14", "12-14"}, Case{"2/12", "2-12"}, Case{"0/3", nullptr},
                       Case{"3/3", nullptr}, Case{"14/12", nullptr}, Case{"2/20", nullptr},
                       Case{"12/A", nullptr}}) {
    SCOPED_TRACE(k.number);
    p = Make(6);
    CandidateRecord& c = StreetCandidate("HIGH STREET", k.number);
    EXPECT_FALSE(p->TurnSlashHouseNumberIntoRange(c, 0));
    ASSERT_EQ(p->CopyCount(), k.range != nullptr ? 1u : 0u);
    if (k.range != nullptr) {
      EXPECT_EQ(StreetNumber(p->Copy(0), 0), k.range);
    }
  }
}

TEST_F(GbrNumberRulesTest, BuildingNumberToTheStreet) {
  // A trailing number of the name: a copy without a rule pass, false.
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET");
  AddBuilding(c, 0x1, "FLAT 7");
  EXPECT_FALSE(p->MoveBuildingNumberToStreet(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetNumber(p->Copy(0), 0), "7");
  EXPECT_EQ(BuildingName(p->Copy(0)), "FLAT");
  // A digit before the last word: no copy.
  p = Make(6);
  CandidateRecord& mixed = p->AddSearchCandidate();
  AddStreet(mixed, 0x1, "HIGH STREET");
  AddBuilding(mixed, 0x1, "BLOCK 2 FLAT 7");
  EXPECT_FALSE(p->MoveBuildingNumberToStreet(mixed, 0, 0));
  EXPECT_EQ(p->CopyCount(), 0u);
  // A numbered building: its number moves.
  CandidateRecord& numbered = p->AddSearchCandidate();
  AddStreet(numbered, 0x1, "HIGH STREET");
  const std::uint64_t b = AddBuilding(numbered, 0x1, "MILL HOUSE");
  numbered.SetBuildingPartElementListText(b, numbered.AddBuildingPart(b), 0, T("5"));
  EXPECT_FALSE(p->MoveBuildingNumberToStreet(numbered, 0, 0));
  // The mixed building left no copy on this probe, so the single copy counted here comes from the
  // numbered building.
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetNumber(p->Copy(0), 0), "5");
  // The part itself is gone, not just emptied.
  EXPECT_EQ(p->Copy(0).GetBuildingPartCount(0), 0u);
}

TEST_F(GbrNumberRulesTest, SubBuildingNumberToTheStreet) {
  CandidateRecord& c = UnitCandidate("3");
  AddStreet(c, 0x1, "HIGH STREET");
  EXPECT_FALSE(p->MoveSubBuildingNumberToStreet(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(StreetNumber(p->Copy(0), 0), "3");
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 0u);  // it held nothing else
}

TEST_F(GbrNumberRulesTest, HouseNumberToASubBuilding) {
  CandidateRecord& c = StreetCandidate("HIGH STREET", "12");
  EXPECT_FALSE(p->MoveHouseNumberToSubBuilding(c, 0));
  ASSERT_EQ(p->CopyCount(), 2u);
  for (std::uint64_t i = 0; i < 2; ++i) {
    const CandidateRecord& copy = p->Copy(i);
    EXPECT_EQ(copy.GetSubBuildingCount(), 1u) << i;
    EXPECT_EQ(copy.GetStreetPartCount(0), 0u) << i;
    EXPECT_EQ(copy.m_secondStatusCodes.GetDigit2(8), 8) << i;
    EXPECT_EQ(copy.m_secondStatusCodes.GetDigit2(14), 8) << i;
  }
  // Both copies look alike in the checks above; this bit marks the second one as the reading made
  // by the level variant of the rule.
  EXPECT_NE(p->Copy(1).m_aui64RuleSets[2] >> kGbrMoveHouseNumberToSubBuildingLevel & 1u, 0u);
}

TEST_F(GbrNumberRulesTest, HouseNumberToANewBuildingStaysWithoutARulePass) {
  CandidateRecord& c = StreetCandidate("HIGH STREET", "12");
  EXPECT_FALSE(p->MoveHouseNumberToNewBuilding(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  // 0x41 is the level value 0x1, which these tests also pass when adding entries, with 0x40 set on
  // top.
  EXPECT_EQ(copy.GetBuildingLevelFlags(0), 0x41u);
  EXPECT_EQ(BuildingNumber(copy), "12");
  EXPECT_EQ(copy.GetStreetPartCount(0), 0u);
}

TEST_F(GbrNumberRulesTest, BuildingRightAfterStreet) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET", 4, 3);
  const std::uint64_t b = AddBuilding(c, 0x1, "MILL HOUSE");
  c.SetBuildingTokenInfo3(b, 4);
  // The street was added with the values 4 and 3. A building with info 3 = 4 and info 1 = 4 counts
  // as following it; lowering info 1 to 3 is enough to lose that.
  c.SetBuildingTokenInfo1(b, 4);
  EXPECT_TRUE(p->IsBuildingRightAfterStreet(c, 0, 0));
  c.SetBuildingTokenInfo1(b, 3);
  EXPECT_FALSE(p->IsBuildingRightAfterStreet(c, 0, 0));
  EXPECT_FALSE(p->IsBuildingRightAfterStreet(c, 1, 0));
  EXPECT_FALSE(p->IsBuildingRightAfterStreet(c, 0, 255));
}

}  // namespace
}  // namespace QV::ProcessorTesting
