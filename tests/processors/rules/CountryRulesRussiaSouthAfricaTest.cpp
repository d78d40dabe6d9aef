// The Russian and South African country rules.

#include <gtest/gtest.h>

#include "tests/processors/rules/CountryRulesTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks Russian rules that take house numbers, flat numbers and the word GOROD out of the wrong
// entries, and South African rules for surplus localities and for building lines that hold a place
// with its postal code. The building line tests need a reference database, which their own fixture
// writes before the processor is created. They compare the copy, the given candidate and the
// processor's stop flag and status digits, because a contradiction in the address stops the rules
// and changes the given candidate itself instead of making a copy.
class CountryRulesRussiaSouthAfricaTest : public CountryProcessorFixture {};

TEST_F(CountryRulesRussiaSouthAfricaTest, DigitBuildingBecomesTheHouseNumber) {
  RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
  AddBuilding(p.Input(), 0x1, "12");
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "LENINA");
  AddBuilding(candidate, 0x1, "12");
  AddBuilding(candidate, 0x2, "KORPUS");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  // Other Russian rules may add copies of their own after this one, so the number is not fixed and
  // the first copy is the one examined.
  ASSERT_GE(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetNumber(copy, 0), "12");
  // Building 12 is taken out once it is the house number, so KORPUS is found at index 0.
  ASSERT_EQ(copy.GetBuildingCount(), 1u);
  EXPECT_EQ(copy.GetBuildingLevel(0), 1u);  // the second building moved down
  EXPECT_EQ(copy.statusCodes.GetDigit2(8), 8);
  EXPECT_FALSE(candidate.IsActive());
}

TEST_F(CountryRulesRussiaSouthAfricaTest, GorodWordIsDropped) {
  for (const char* city : {"GOROD MOSKVA", "MOSKVA"}) {
    SCOPED_TRACE(city);
    RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddLocality(candidate, 0x1, city);
    EXPECT_FALSE(p.ApplyCountryRules(candidate));
    // With start position 0, rfind can match at the beginning of the string and nowhere else, so
    // this tests for a prefix.
    const bool gorod = std::string(city).rfind("GOROD", 0) == 0;
    ASSERT_EQ(p.CopyCount(), gorod ? 1u : 0u);
    if (!gorod) continue;
    EXPECT_EQ(Narrow(p.Copy(0).GetLocalityElementList(0, 1).JoinText()), "MOSKVA");
    EXPECT_EQ(p.Copy(0).m_aui32ChangeFlags[0], 0x4u);
  }
}

TEST_F(CountryRulesRussiaSouthAfricaTest, FlatNumberAtTheEndOfTheStreetText) {
  RuleProcessor p(Arguments(Country::kRUS, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddStreet(candidate, 0x1, "ULITSA LENINA 5 KV");
  AddStreetNumber(candidate, 0, "7");
  // Of the last three words LENINA, 5 and KV, the 5 begins with a digit and marks the cut. ULITSA
  // LENINA stays as the name, 5 becomes the house number, KV becomes a sub-building, and the old
  // house number 7 becomes the number of that sub-building.
  EXPECT_FALSE(p.SplitStreetTailToSubBuilding(candidate, 0));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  EXPECT_EQ(StreetName(copy, 0), "ULITSA LENINA");
  EXPECT_EQ(StreetNumber(copy, 0), "5");
  ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
  // The blank behind KV is part of the stored text, so the comparison has to include it.
  EXPECT_EQ(Narrow(copy.GetSubBuildingElementList(0, 1).JoinText()), "KV ");
  EXPECT_EQ(Narrow(copy.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "7");

  // No word of the last three begins with a digit.
  RuleProcessor q(Arguments(Country::kRUS, kProcessBatch));
  CandidateRecord& other = q.AddSearchCandidate();
  // A5 contains a digit but begins with a letter, and it also lies outside the last three words B,
  // C and D.
  AddStreet(other, 0x1, "ULITSA A5 B C D");
  AddStreetNumber(other, 0, "7");
  EXPECT_FALSE(q.SplitStreetTailToSubBuilding(other, 0));
  EXPECT_EQ(q.CopyCount(), 0u);
}

TEST_F(CountryRulesRussiaSouthAfricaTest, SouthAfricanSecondLocalityWithoutReferenceGoesToResidue) {
  RuleProcessor p(Arguments(Country::kZAF, kProcessBatch));
  CandidateRecord& candidate = p.AddSearchCandidate();
  AddLocality(candidate, 0x1, "SANDTON");
  AddLocality(candidate, 0x2, "EXT 2");
  EXPECT_FALSE(p.ApplyCountryRules(candidate));
  ASSERT_EQ(p.CopyCount(), 1u);
  const CandidateRecord& copy = p.Copy(0);
  ASSERT_EQ(copy.GetLocalityCount(), 1u);
  // The locality that remains is SANDTON. It was added at level 1 and now stands at level 2, where
  // EXT 2 had been.
  EXPECT_EQ(copy.GetLocalityLevel(0), 2u);
  UniString residue;
  copy.GetResidueText(0, residue);
  EXPECT_EQ(Narrow(residue), "EXT 2");
  EXPECT_FALSE(candidate.IsActive());  // the dropped text ends in a digit
}

// A South African building line "<place> <postal code>": postal code 2196
// links id 7, which SANDTON posts; ROSEBANK is a locality of another id.
class SouthAfricanBuildingLineTest : public CountryProcessorFixture {
 protected:
  void SetUp() override {
    Testing::ReferenceDataWriter writer;
    // The id record holds 7, and 2196 leads to it. SANDTON carries 7 itself, so the two agree;
    // ROSEBANK carries 9 and does not fit the postal code.
    writer.AddIdRecord({7}, {}, {});
    writer.AddKey(1, "2196", {1}, {1});
    writer.AddKey(0, "SANDTON", {7}, {1});
    writer.AddKey(0, "ROSEBANK", {9}, {1});
    UseDatabase(writer, "ZAF5BI.MD");
  }
};

// The using declarations make the inherited constructors usable and bring two base class members
// into the public part, so the test can set the postal code length and read the stop flag.
class BuildingLineProbe : public RuleProcessor {
 public:
  using RuleProcessor::RuleProcessor;
  using CountryProcessor::m_bPostalCodeLength;
  using CountryProcessor::m_bStopCandidates;
};

// Joins the localities with commas in entry order, so that one string comparison covers their
// number, order and spelling.
std::string Localities(const CandidateRecord& r) {
  std::string out;
  UniString t(r.GetAllocator());
  for (std::uint64_t i = 0; i < r.GetLocalityCount(); ++i) {
    r.GetLocalityText(i, t, false);
    out += (out.empty() ? "" : ",") + Narrow(t);
  }
  return out;
}

TEST_F(SouthAfricanBuildingLineTest, TheBuildingLineGivesLocalityAndPostalCode) {
  const struct {
    const char* building;
    const char* postalCode;  // nullptr: the candidate has none
    const char* locality;    // nullptr: the candidate has none
    // Expected both as the answer of ApplyCountryRules and as the processor's stop flag; the two
    // have to agree.
    bool stop;
    // The copy ("" for none): its localities, its postal code, its residue.
    const char* copyLocalities;
    const char* copyPostalCode;
    const char* copyResidue;
    // The given candidate afterwards, and the processor's status digits.
    bool active;
    const char* givenResidue;
    // In the stop cases the position of the 4 tells the reason: the first digit for a different
    // postal code, the third for a locality outside the postal code.
    const char* status;
  } cases[] = {
      // The building's postal code is the candidate's: kept as residue.
      {"Sandton 2196", "2196", "Sandton", false, "Sandton,Sandton", "2196", "2196", false, "",
       "00000000000000000000"},
      {"2196 Sandton", "2196", "SANDTON", false, "SANDTON,Sandton", "2196", "2196", false, "",
       "00000000000000000000"},
      // Without a postal code the building's becomes the candidate's.
      {"Sandton 2196", nullptr, "Sandton", false, "Sandton,Sandton", "2196", "", false, "",
       "00000000000000000000"},
      // Another postal code, or a locality outside it: the rules stop.
      {"Sandton 2196", "2000", "Sandton", true, "", "", "", true, "Sandton 2196",
       "40000000000000000000"},
      {"Sandton 2196", "2196", "Rosebank", true, "", "", "", true, "Sandton 2196",
       "00400000000000000000"},
      // No locality to test, no place name, no postal code: no rule.
      {"Sandton 2196", nullptr, nullptr, false, "", "", "", true, "", "00000000000000000000"},
      {"Nowhere 2196", "2196", "Sandton", false, "", "", "", true, "", "00000000000000000000"},
      {"Sandton Central", "2196", "Sandton", false, "", "", "", true, "", "00000000000000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.building) + " / " + (c.postalCode ? c.postalCode : "-") + " / " +
                 (c.locality ? c.locality : "-"));
    BuildingLineProbe p(Arguments(Country::kZAF, kProcessBatch));
    // Has to fit the four-digit codes of the cases and must be set before the rules run.
    p.m_bPostalCodeLength = 4;
    CandidateRecord& candidate = p.AddSearchCandidate();
    AddBuilding(candidate, 0x1, c.building);
    // For nullptr no entry is added at all, so the rule meets a candidate with a postal code count
    // of 0 and not one with an empty code.
    if (c.postalCode != nullptr) {
      const std::uint64_t pc = candidate.AddPostalCodeEntry(0x1);
      candidate.SetPostalCodeElementListText(pc, 3, Text(c.postalCode));
    }
    if (c.locality != nullptr) AddLocality(candidate, 0x1, c.locality);
    EXPECT_EQ(p.ApplyCountryRules(candidate), c.stop);
    EXPECT_EQ(p.m_bStopCandidates != 0, c.stop);
    EXPECT_EQ(std::string(p.StatusCodes().GetText1()), c.status);
    EXPECT_EQ(candidate.IsActive(), c.active);
    EXPECT_EQ(ResidueTexts(candidate), c.givenResidue);
    // A stop takes the building out of the given candidate and leaves its text in that candidate's
    // residue. Otherwise the given candidate keeps its building, even when a copy without it was
    // made.
    EXPECT_EQ(candidate.GetBuildingCount(), c.stop ? 0u : 1u);
    if (*c.copyLocalities == 0) {
      EXPECT_EQ(p.CopyCount(), 0u);
      continue;
    }
    ASSERT_EQ(p.CopyCount(), 1u);
    const CandidateRecord& copy = p.Copy(0);
    EXPECT_EQ(copy.GetBuildingCount(), 0u);
    // The candidate's own locality comes first and the one from the building line behind it, each
    // in its own spelling: SANDTON and then Sandton in the second case.
    EXPECT_EQ(Localities(copy), c.copyLocalities);
    UniString postal;
    copy.GetPostalCodeText(0, postal);
    EXPECT_EQ(Narrow(postal), c.copyPostalCode);
    // The copy has one postal code in either case: an equal code from the building goes to the
    // residue instead of becoming a second entry, and a missing one is filled in.
    EXPECT_EQ(copy.GetPostalCodeCount(), 1u);
    EXPECT_EQ(ResidueTexts(copy), c.copyResidue);
  }
}

}  // namespace
}  // namespace QV
