// The Spanish country rules: the C/ abbreviation, a parenthesised further
// name, a house number and unit run into the street name, a number word
// inside the name, and the PLANTA building.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Each test builds a search candidate by hand, calls one rule on it and then reads the copies the
// rule appended to the processor. The rule calls return false here whether or not they made a
// copy, so the copy count is what tells a rule that fired from one that declined. A new processor
// for each case keeps the copies of one case out of the count of the next. The last test goes
// through ApplyCountryRules instead, to show that the record of applied rules is shared between
// search candidates.
class CountryRulesSpainTest : public CountryProcessorFixture {};

// The abbreviation is dropped wherever it stands, at the front or between two words, and in either
// case. PASEO C/ NUEVO must come out with a single blank where it stood.
TEST_F(CountryRulesSpainTest, CalleAbbreviationIsRemovedFromTheName) {
  struct Case {
    const char* name;
    const char* expected;
  };
  for (const Case& c : {Case{"C/ MAYOR", "MAYOR"}, Case{"PASEO C/ NUEVO", "PASEO NUEVO"},
                        Case{"PLAZA c/ SOL", "PLAZA SOL"}}) {
    SCOPED_TRACE(c.name);
    RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    const std::uint64_t s = AddStreet(candidate, 0x1, c.name);
    EXPECT_FALSE(p.RemoveCalleAbbreviation(candidate, s));
    ASSERT_EQ(p.CopyCount(), 1u);
    EXPECT_EQ(StreetName(p.Copy(0), s), c.expected);
    // The flag is tested through a mask, so other processor flags may be set as well. Rule set 2
    // is compared whole: it must equal 8, bit 3 alone, so no other rule of that set may be
    // recorded on the copy.
    EXPECT_EQ(p.Copy(0).m_ui32ProcessorFlags & 0x40u, 0x40u);
    EXPECT_EQ(p.Copy(0).m_aui64RuleSets[2], std::uint64_t{1} << 3);
    EXPECT_EQ(StreetName(candidate, s), c.name);  // the given candidate is not edited
  }
}

TEST_F(CountryRulesSpainTest, CalleTypeWordIsEmptiedButOtherTypesStay) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& calle = p.AddSearchCandidate();
  const std::uint64_t s = AddStreet(calle, 0x1, "MAYOR");
  // The name holds no C/, so only this type word can set off the rule. Its mixed case has to match
  // too.
  calle.SetStreetElementListText(s, 3, Text("Calle"));
  EXPECT_FALSE(p.RemoveCalleAbbreviation(calle, s));
  ASSERT_EQ(p.CopyCount(), 1u);
  EXPECT_TRUE(p.Copy(0).GetStreetElementList(s, 3).IsEmpty());
  EXPECT_EQ(StreetName(p.Copy(0), s), "MAYOR");

  // A second processor is needed because the first already holds a copy, which would hide whether
  // AVENIDA produced one.
  RuleProcessor q(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& avenida = q.AddSearchCandidate();
  AddStreet(avenida, 0x1, "MAYOR");
  avenida.SetStreetElementListText(0, 3, Text("AVENIDA"));
  EXPECT_FALSE(q.RemoveCalleAbbreviation(avenida, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesSpainTest, ParenthesisedTextBecomesBuildingOrLocality) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "MAYOR (CENTRO)");
  AddLocality(candidate, 0x1, "MADRID");
  EXPECT_FALSE(p.SplitParenthesisedStreetText(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 2u);  // no building and one locality: both readings
  // The building reading is appended before the locality reading, and the indexes 0 and 1 below
  // depend on that order.
  const CandidateRecord& building = p.Copy(0);
  EXPECT_EQ(StreetName(building, 0), "MAYOR");
  ASSERT_EQ(building.GetBuildingCount(), 1u);
  EXPECT_EQ(Narrow(building.GetBuildingElementList(0, 1).JoinText()), "CENTRO");
  // The change flags tell the two readings apart, 0x1000 for the building and 0x8 for the
  // locality, and each is compared as a whole word.
  EXPECT_EQ(building.m_aui32ChangeFlags[0], 0x1000u);
  const CandidateRecord& locality = p.Copy(1);
  EXPECT_EQ(locality.GetBuildingCount(), 0u);
  ASSERT_EQ(locality.GetLocalityCount(), 2u);
  EXPECT_EQ(Narrow(locality.GetLocalityElementList(1, 1).JoinText()), "CENTRO");
  EXPECT_EQ(locality.m_aui32ChangeFlags[0], 0x8u);

  // None of these names gives a copy: the first has a single letter in its parentheses, the second
  // never closes them and the third has none.
  for (const char* name : {"AV (A)", "CARRETERA (KM 12", "MAYOR"}) {
    SCOPED_TRACE(name);
    RuleProcessor q(Arguments(Country::kESP, kProcessBatch));
    CandidateRecord& other = q.AddSearchCandidate();
    AddStreet(other, 0x1, name);
    EXPECT_FALSE(q.SplitParenthesisedStreetText(other, 0));
    EXPECT_EQ(q.CopyCount(), 0u);
  }
}

TEST_F(CountryRulesSpainTest, HouseNumberAndUnitAreTakenOutOfTheName) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  // The number divides the name: MAYOR before it stays the street, 12 becomes the street number
  // and BAJO after it becomes the unit.
  AddStreet(candidate, 0x1, "MAYOR 12 BAJO");
  AddStreetNumber(candidate, 0, "7");
  EXPECT_FALSE(p.SplitStreetNumberAndUnit(candidate, 255));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetName(copy, 0), "MAYOR");
  EXPECT_EQ(StreetNumber(copy, 0), "12");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_EQ(copy.GetSubBuildingLevel(0), 1u);
  UniString unit;
  // The cast makes name lookup start in AddressRecord, so a member of the same name in
  // CandidateRecord cannot hide this one.
  static_cast<const AddressRecord&>(copy).GetSubBuildingText(0, unit, false);
  EXPECT_EQ(Narrow(unit), "BAJO");
  // The number the street had moves to the new sub-building.
  ASSERT_EQ(copy.GetSubBuildingPartCount(0), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "7");

  RuleProcessor q(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& mixed = q.AddSearchCandidate();
  // 12B is not a plain number, so the rule finds nothing to cut at and makes no copy, although
  // BAJO still follows it.
  AddStreet(mixed, 0x1, "MAYOR 12B BAJO");
  EXPECT_FALSE(q.SplitStreetNumberAndUnit(mixed, 255));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesSpainTest, NumberWordSplitsNameNumberAndUnit) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "MAYOR N12 2 IZQ");
  EXPECT_FALSE(p.SplitStreetAtNumberWord(candidate, 0, 255));
  // Further copies are allowed; only the first one has its content pinned down.
  ASSERT_GE(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetName(copy, 0), "MAYOR");
  EXPECT_EQ(StreetNumber(copy, 0), "12");
  // The N written against the number is kept, in list 2 of the street part, while the digits go to
  // list 0.
  EXPECT_EQ(Narrow(copy.GetStreetPartElementList(0, 0, 2).JoinText()), "N");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 1).JoinText()), "2 IZQ");

  // The number the street already carries is not read again from the name.
  RuleProcessor q(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& numbered = q.AddSearchCandidate();
  AddStreet(numbered, 0x1, "MAYOR 12 2 IZQ");
  AddStreetNumber(numbered, 0, "12");
  EXPECT_FALSE(q.SplitStreetAtNumberWord(numbered, 0, 255));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesSpainTest, PlantaBuildingBecomesAFloorSubBuilding) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddBuilding(candidate, 0x1, "Planta");
  const std::uint64_t part = candidate.AddBuildingPart(0);
  candidate.SetBuildingPartElementListText(0, part, 0, Text("2"));
  EXPECT_FALSE(p.SplitPlantaBuilding(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(copy.GetBuildingCount(), 0u);
  // One building turns into two entries: an empty one first, then the one that holds the word
  // Planta in list 2 and the floor number 2 as its part.
  ASSERT_EQ(copy.GetSubBuildingCount(), 2u);
  EXPECT_EQ(copy.GetSubBuildingLevelFlags(0), 0x41u);
  EXPECT_TRUE(copy.AreSubBuildingElementsEmpty(0));
  EXPECT_EQ(copy.GetSubBuildingLevelFlags(1), 0x402u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(1, 2).JoinText()), "Planta");
  ASSERT_EQ(copy.GetSubBuildingPartCount(1), 1u);
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(1, 0, 0).JoinText()), "2");
  // The rule also switches off the candidate it was given, so the copy replaces it instead of
  // standing beside it as a second reading.
  EXPECT_FALSE(candidate.IsActive());
  EXPECT_TRUE(p.SubBuildingAdded());
}

TEST_F(CountryRulesSpainTest, AppliedRuleIsRefusedOnAnotherSearchCandidate) {
  RuleProcessor p(Arguments(Country::kESP, kProcessBatch));
  // This reference is still used after the second candidate is appended, so the test relies on the
  // list not moving its entries as it grows.
  CandidateRecord& first = p.AddSearchCandidate();
  CandidateRecord& second = p.AddSearchCandidate();
  AddStreet(first, 0x1, "C/ MAYOR");
  AddStreet(second, 0x1, "C/ MENOR");
  EXPECT_FALSE(p.ApplyCountryRules(first));
  EXPECT_EQ(p.CopyCount(), 1u);
  // Same empty history, same rule: the copy of the first refuses it.
  EXPECT_FALSE(p.ApplyCountryRules(second));
  EXPECT_EQ(p.CopyCount(), 1u);
}

}  // namespace
}  // namespace QV
