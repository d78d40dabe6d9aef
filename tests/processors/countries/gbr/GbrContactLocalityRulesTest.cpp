// British rules for contacts, organisations and localities, each on a
// depth-5 candidate so that its copies stay as the rule made them; the
// locality splits read the British reference fixture (ANCOATS a kind-2
// locality).

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/countries/gbr/GbrTestSupport.h"
#include "tests/support/refdb/BritishReferenceWriter.h"

namespace QV::ProcessorTesting {
namespace {

// Calls single British rules directly on hand-built candidates and reads the resulting readings
// back from the processor's list of copies. A test first makes its processor, with or without the
// reference database, then adds a search candidate, runs one rule and checks the copies, and in
// places whether the source candidate was retired. The copy list grows over all candidates of one
// processor, so a test that adds a second candidate must count from where the first one left off.
class GbrContactLocalityRulesTest : public GbrTest {
 protected:
  void SetUp() override { AddParseCandidates(1); }
  // The steps depend on their order: the writer is built before its data is handed over, and the
  // database is in place before the arguments and the processor are made.
  std::unique_ptr<GbrProbe> WithReference() {
    Testing::BritishReferenceWriter w = Testing::BritishReference(6);
    w.Build();
    UseDatabase(w.data, "GBR5BI.MD");
    return std::make_unique<GbrProbe>(Arguments(Country::kGBR, kProcessBatch));
  }
  static std::string Text(const ElementItemList& list) { return Narrow(list.JoinText()); }
  // Assigning a new processor starts an empty copy list. Candidate references taken from the
  // previous one must not be used after that.
  std::unique_ptr<GbrProbe> p;
};

TEST_F(GbrContactLocalityRulesTest, OrganisationSplitIntoSubBuildingAndBuilding) {
  p = Make(6);
  CandidateRecord& c = p->AddSearchCandidate();
  c.AddOrganization(T("ACME WIDGETS MILL HOUSE"), 0);
  // False does not mean that nothing was done: it comes back here with two copies made and below
  // with none. The copy count tells whether the name was split.
  EXPECT_FALSE(p->SplitOrganizationIntoBuildings(c, 0));
  ASSERT_EQ(p->CopyCount(), 2u);
  // The four words are cut after the first and after the second. A cut after the third, which
  // would leave HOUSE alone as the building, is not made.
  EXPECT_EQ(Text(p->Copy(0).GetSubBuildingElementList(0, 1)), "ACME");
  EXPECT_EQ(Text(p->Copy(0).GetBuildingElementList(0, 1)), "WIDGETS MILL HOUSE");
  EXPECT_EQ(Text(p->Copy(1).GetSubBuildingElementList(0, 1)), "ACME WIDGETS");
  EXPECT_EQ(Text(p->Copy(1).GetBuildingElementList(0, 1)), "MILL HOUSE");
  EXPECT_EQ(p->Copy(1).GetOrganizationCount(), 0u);

  // Neither name gives a copy, although ABC MILL HOUSE ends in the same two words that form a
  // building above.
  for (const char* name : {"ACME LTD", "ABC MILL HOUSE"}) {
    p = Make(6);
    CandidateRecord& short_ = p->AddSearchCandidate();
    short_.AddOrganization(T(name), 0);
    EXPECT_FALSE(p->SplitOrganizationIntoBuildings(short_, 0)) << name;
    EXPECT_EQ(p->CopyCount(), 0u) << name;
  }
}

TEST_F(GbrContactLocalityRulesTest, ContactBeforeABuildingWithoutAStreet) {
  p = Make(6);
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t k = c.AddContactEntry(0x1, 0);
  c.SetContactElementListText(k, 1, T("ROSE COTTAGE"));
  AddBuilding(c, 0x1, "MILL LANE");
  // Set beforehand so that the zero checked at the end is the rule's own doing.
  c.m_bTakesRules = 1;
  EXPECT_FALSE(p->MoveContactToBuildingAndBuildingToStreet(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  EXPECT_EQ(copy.GetContactCount(), 0u);
  ASSERT_EQ(copy.GetStreetCount(), 1u);
  // The building text is taken apart on its way to the street: MILL becomes the name and LANE goes
  // to list 4. The contact's text then fills the place the building has left.
  EXPECT_EQ(StreetName(copy, 0), "MILL");
  EXPECT_EQ(Text(copy.GetStreetElementList(0, 4)), "LANE");
  EXPECT_EQ(Text(copy.GetBuildingElementList(0, 1)), "ROSE COTTAGE");
  EXPECT_EQ(c.m_bTakesRules, 0);  // the keep flag of the source
}

TEST_F(GbrContactLocalityRulesTest, ResidueThatIsAKnownLocalityBecomesOne) {
  p = WithReference();
  CandidateRecord& c = p->AddSearchCandidate();
  const std::uint64_t r = c.AddResidueEntry(0x80000000u, 0);
  c.SetResidueElementListText(r, 1, T("ANCOATS"));
  c.SetResidueTokenInfo3(r, 4);
  // The second argument picks a locality and the third a residue, with 255 for the one not used:
  // here residue 0 is read, below locality 1.
  EXPECT_FALSE(p->SplitLocalityText(c, 255, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  EXPECT_EQ(p->Copy(0).GetResidueCount(), 0u);
  ASSERT_EQ(p->Copy(0).GetLocalityCount(), 1u);
  EXPECT_EQ(Text(p->Copy(0).GetLocalityElementList(0, 1)), "ANCOATS");

  // The same text in the level-2 locality makes no copy.
  CandidateRecord& l = p->AddSearchCandidate();
  AddLocality(l, 0x1, "MANCHESTER");
  AddLocality(l, 0x2, "ANCOATS");
  EXPECT_FALSE(p->SplitLocalityText(l, 1, 255));
  // The single copy is still the one made from the residue, as both candidates share the
  // processor's list.
  EXPECT_EQ(p->CopyCount(), 1u);
}

TEST_F(GbrContactLocalityRulesTest, LocalityTextSplitIntoBuildingOrStreetAndLocality) {
  p = WithReference();
  CandidateRecord& c = p->AddSearchCandidate();
  AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET", 4, 1), "12");
  AddLocality(c, 0x1, "MANCHESTER");
  AddLocality(c, 0x2, "MILL COURT, ANCOATS");
  EXPECT_FALSE(p->SplitLocalityText(c, 1, 255));
  ASSERT_EQ(p->CopyCount(), 2u);
  EXPECT_EQ(Text(p->Copy(0).GetBuildingElementList(0, 1)), "MILL COURT");
  // ANCOATS keeps index 1 behind MANCHESTER; only the words before the comma have left the
  // locality.
  EXPECT_EQ(Text(p->Copy(0).GetLocalityElementList(1, 1)), "ANCOATS");
  // The street reading: the old street a building, the text the street,
  // its type word COURT apart; the source retired.
  EXPECT_EQ(StreetName(p->Copy(1), 0), "MILL");
  EXPECT_EQ(Text(p->Copy(1).GetStreetElementList(0, 4)), "COURT");
  EXPECT_EQ(Text(p->Copy(1).GetBuildingElementList(0, 1)), "HIGH STREET");
  EXPECT_EQ(c.m_bActive, 0);

  // A second part under 5 characters is not split.
  CandidateRecord& short_ = p->AddSearchCandidate();
  AddLocality(short_, 0x1, "MANCHESTER");
  AddLocality(short_, 0x2, "MILL COURT, ANC");
  // The two copies of the first candidate are still in the list, so the check compares with this
  // count and not with zero.
  const std::uint64_t before = p->CopyCount();
  EXPECT_FALSE(p->SplitLocalityText(short_, 1, 255));
  EXPECT_EQ(p->CopyCount(), before);
}

TEST_F(GbrContactLocalityRulesTest, DependentStreetNotTriedAfterASplitReading) {
  struct Case {
    bool reference;
    std::uint64_t copies;
    bool splitOnly;
  };
  // With the reference, ANCOATS is known and both copies come from the split. Without it the split
  // gives nothing, and the dependent street is tried and makes the one copy.
  for (const Case k : {Case{true, 2, true}, Case{false, 1, false}}) {
    SCOPED_TRACE(k.reference);
    p = k.reference ? WithReference() : Make(6);
    CandidateRecord& c = p->AddSearchCandidate();
    AddStreetNumber(c, AddStreet(c, 0x1, "HIGH STREET", 4, 1), "12");
    const std::uint64_t l = AddLocality(c, 0x2, "MILL COURT, ANCOATS");
    c.SetLocalityTokenInfo1(l, 2);
    EXPECT_FALSE(p->ResolveLocalityAfterStreet(c, 0, 0));
    ASSERT_EQ(p->CopyCount(), k.copies);
    for (std::uint64_t i = 0; i < p->CopyCount(); ++i) {
      // The shift binds tighter than the mask, so this tests the single bit of the split rule in
      // the copy's history. It must be set in each copy of the first case and in none of the
      // second.
      const bool split = (p->Copy(i).m_aui64RuleSets[2] >> kGbrSplitLocalityText & 1u) != 0;
      EXPECT_EQ(split, k.splitOnly) << i;
    }
    if (!k.reference) {
      // The dependent street: the locality the level-1 street.
      ASSERT_EQ(p->Copy(0).GetStreetCount(), 2u);
      // The whole locality text becomes the name, comma included, and HIGH STREET is kept as the
      // other of the two streets.
      EXPECT_EQ(StreetName(p->Copy(0), 0), "MILL COURT, ANCOATS");
    }
  }
}

TEST_F(GbrContactLocalityRulesTest, BareStreetTakesTheLocalityAsItsName) {
  p = Make(6);
  CandidateRecord& c = p->AddSearchCandidate();
  // The entry gets no text at all, which is what lets the locality supply the name instead of
  // becoming a street of its own.
  c.AddStreetEntry(0x1, 0, 0);
  const std::uint64_t l = AddLocality(c, 0x2, "MILL LANE");
  c.SetLocalityTokenInfo1(l, 1);
  EXPECT_FALSE(p->ResolveLocalityAfterStreet(c, 0, 0));
  ASSERT_EQ(p->CopyCount(), 1u);
  // LANE stays within the name here, unlike in the contact rule above, which sets it apart in list
  // 4.
  EXPECT_EQ(StreetName(p->Copy(0), 0), "MILL LANE");
  EXPECT_EQ(p->Copy(0).GetLocalityCount(), 0u);
  EXPECT_EQ(c.m_bActive, 0);
}

}  // namespace
}  // namespace QV::ProcessorTesting
