// British rules for postcodes, contacts and organisations, each on a
// depth-5 candidate so that its copies stay as the rule made them.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"

namespace QV::ProcessorTesting {
namespace {

// Runs one British splitting or repair rule at a time on a hand-filled search candidate and reads
// the result from the copies the rule adds to the processor. A test fills the candidate, calls the
// rule with the index of the entry to examine, then checks CopyCount before it reads Copy(i). The
// rules called here return false even when they made a copy, so the copies and not the return
// value tell whether a rule applied. Copies pile up in the shared processor p, which is why the
// table-driven tests replace it with Make for each case.
class GbrPostcodeRulesTest : public GbrTest {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    p = Make(6);
  }
  static std::string Text(const ElementItemList& list) { return Narrow(list.JoinText()); }
  std::unique_ptr<GbrProbe> p;
};

// The code must end the locality text. "MANCHESTER M1 1AE" gives the code M11AE, without its
// space, and the rest MANCHESTER, while "LONDON SW1A 1AA" makes no copy although it also ends in a
// postcode.
TEST_F(GbrPostcodeRulesTest, PostcodeAtTheEndOfTheSecondLocality) {
  struct Case {
    const char* locality;
    const char* postcode;  // nullptr: no copy
    const char* rest;
  };
  for (const Case k : {Case{"MANCHESTER M1 1AE", "M11AE", "MANCHESTER"},
                       Case{"LEEDS LS11AA", "LS11AA", "LEEDS"},
                       Case{"LONDON SW1A 1AA", nullptr, ""}, Case{"MANCHESTER", nullptr, ""}}) {
    SCOPED_TRACE(k.locality);
    p = Make(6);
    CandidateRecord& c = p->AddSearchCandidate();
    AddLocality(c, 0x1, "ANCOATS");
    AddLocality(c, 0x2, k.locality);
    // The candidate already has a postal code, so a successful split must replace it: the copy
    // still has one postal code, and M3 5JZ becomes a residue.
    c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T("M3 5JZ"));
    // Index 1 is the second locality; ANCOATS at index 0 is there so that the rule has a first one
    // to leave alone.
    EXPECT_FALSE(p->SplitPostalCodeFromLocality(c, 1));
    ASSERT_EQ(p->CopyCount(), k.postcode != nullptr ? 1u : 0u);
    if (k.postcode == nullptr) continue;
    const CandidateRecord& copy = p->Copy(0);
    ASSERT_EQ(copy.GetPostalCodeCount(), 1u);
    EXPECT_EQ(Text(copy.GetPostalCodeElementList(0, 3)), k.postcode);
    EXPECT_EQ(Text(copy.GetLocalityElementList(1, 1)), k.rest);
    EXPECT_EQ(ResidueTexts(copy), "M3 5JZ");  // the old postal code
  }
}

TEST_F(GbrPostcodeRulesTest, PostcodeAndTypeAtTheEndOfAStreetName) {
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreet(c, 0x1, "HIGH STREET M11AE", 0, 2);
  EXPECT_FALSE(p->SplitPostalCodeFromStreetName(c, 0));  // three words only
  EXPECT_EQ(p->CopyCount(), 0u);

  // Five words are enough for the split. The rule switches the original candidate off and leaves
  // two copies in its place.
  CandidateRecord& long_ = p->AddSearchCandidate();
  AddStreet(long_, 0x1, "OLD MILL LANE M1 1AE", 0, 2);
  EXPECT_FALSE(p->SplitPostalCodeFromStreetName(long_, 0));
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(long_.m_bActive, 0);
  // The first copy takes the name apart: OLD MILL stays the name in list 2, LANE goes to list 4 as
  // the type, and the compact code goes to list 3 of a new postal code.
  const CandidateRecord& code = p->Copy(0);
  EXPECT_EQ(StreetName(code, 0), "OLD MILL");
  EXPECT_EQ(Text(code.GetStreetElementList(0, 4)), "LANE");
  EXPECT_EQ(Text(code.GetPostalCodeElementList(0, 3)), "M11AE");
  // The second copy holds the same code as a residue and has no postal code, so both readings of
  // the last words exist side by side.
  const CandidateRecord& residue = p->Copy(1);
  EXPECT_EQ(residue.GetPostalCodeCount(), 0u);
  EXPECT_EQ(ResidueTexts(residue), "M11AE");
}

TEST_F(GbrPostcodeRulesTest, LookAlikeDigitsOfAPostcode) {
  CandidateRecord& c = p->AddSearchCandidate();
  // Without its space S014 7DU has seven characters, so the zero in second place is read as the
  // letter O. The repaired code goes to list 3 and list 0, which held the input, is left empty.
  c.SetPostalCodeElementListText(c.AddPostalCodeEntry(1), 0, T("S014 7DU"));
  EXPECT_FALSE(p->RepairPostalCodeLetters(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(Text(p->Copy(0).GetPostalCodeElementList(0, 3)), "SO147DU");
  EXPECT_TRUE(p->Copy(0).IsPostalCodeElementListEmpty(0, 0));
  EXPECT_EQ(p->Copy(0).m_ui32ElementPositionMarks & 0x1u, 0x1u);

  // The first character is always a letter; the second only in the seven-
  // character shape.
  struct Case {
    const char* code;
    const char* repaired;  // nullptr: no copy
  } cases[] = {
      {"5W1 1AA", "SW11AA"},  {"0X1 1AA", "OX11AA"}, {"B0101AA", "BO101AA"},
      {"M1 1AE", nullptr},    {"M11AE", nullptr},    {"m1 1ae", nullptr},
      {"S0 1AA", nullptr},    {"B1 2CD", nullptr},   {"L11 1AA", nullptr},
      {"1", nullptr},         {"AB1 2CD", nullptr},
  };
  // A 5 in first place becomes S and a 0 becomes O, as in 5W1 1AA to SW11AA. S0 1AA has five
  // characters without the space, so its second character stays a digit and no copy is made.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    p = Make(6);
    CandidateRecord& other = p->AddSearchCandidate();
    other.SetPostalCodeElementListText(other.AddPostalCodeEntry(1), 0, T(k.code));
    EXPECT_FALSE(p->RepairPostalCodeLetters(other, 0));
    if (k.repaired == nullptr) {
      EXPECT_EQ(p->CopyCount(), 0u);
    } else {
      ASSERT_EQ(p->CopyCount(), 1u);
      EXPECT_EQ(Text(p->Copy(0).GetPostalCodeElementList(0, 3)), k.repaired);
    }
  }
}

TEST_F(GbrPostcodeRulesTest, UnitAfterTheOrganisation) {
  struct Case {
    std::uint16_t level;
    const char* unit;
    const char* number;
  };
  // Level 6 separates the unit word from its number part, UNIT and 5. Level 5 keeps "UNIT 5"
  // together in list 1 and adds no part, which the table writes as "-".
  for (const Case k : {Case{6, "UNIT", "5"}, Case{5, "UNIT 5", "-"}}) {
    SCOPED_TRACE(k.level);
    p = Make(k.level);
    CandidateRecord& c = p->AddSearchCandidate();
    c.AddOrganization(T("ACME, UNIT 5"), 0);
    EXPECT_FALSE(p->SplitUnitFromOrganization(c, 0));
    ASSERT_EQ(p->CopyCount(), 1u);
    const CandidateRecord& copy = p->Copy(0);
    EXPECT_EQ(Text(copy.GetOrganizationElementList(0, 1)), "ACME");
    ASSERT_EQ(copy.GetSubBuildingCount(), 1u);
    EXPECT_EQ(Text(copy.GetSubBuildingElementList(0, 1)), k.unit);
    EXPECT_EQ(copy.GetSubBuildingPartCount(0) != 0
                  ? Text(copy.GetSubBuildingPartElementList(0, 0, 0))
                  : std::string("-"),
              k.number);
  }
}

// Without a comma or unit word the split falls after LTD: the organisation keeps LTD, and all that
// follows becomes the sub-building.
TEST_F(GbrPostcodeRulesTest, RestAfterLtd) {
  CandidateRecord& c = p->AddSearchCandidate();
  c.AddOrganization(T("ACME LTD MILL HOUSE"), 0);
  EXPECT_FALSE(p->SplitUnitFromOrganization(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(Text(p->Copy(0).GetOrganizationElementList(0, 1)), "ACME LTD");
  EXPECT_EQ(Text(p->Copy(0).GetSubBuildingElementList(0, 1)), "MILL HOUSE");

  for (const char* name : {"ACME LTD X", "ACME LTD, UNIT B"}) {
    p = Make(6);
    CandidateRecord& other = p->AddSearchCandidate();
    other.AddOrganization(T(name), 0);
    EXPECT_FALSE(p->SplitUnitFromOrganization(other, 0)) << name;
    // 'ACME LTD, UNIT B' takes the unit and is never split at "LTD ".
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      EXPECT_EQ(Text(p->Copy(i).GetOrganizationElementList(0, 1)), "ACME LTD") << name;
    }
  }
}

TEST_F(GbrPostcodeRulesTest, OnlyContactBecomesTheStreetWithoutARulePass) {
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t k = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(k, 1, T("ROSE COTTAGE"));
  EXPECT_FALSE(p->MoveContactToStreet(c, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetContactCount(), 0u);
  EXPECT_EQ(StreetName(p->Copy(0), 0), "ROSE COTTAGE");
}

}  // namespace
}  // namespace QV::ProcessorTesting
