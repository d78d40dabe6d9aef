// Brazilian designator patterns of the terms, the district of a street's
// own line read into the street, and the street read whole from its input
// line.

#include <string>

#include "processors/terms/InputTerm.h"
#include "processors/terms/SearchTerm.h"
#include "tests/processors/countries/bra/BrazilianProcessorFixture.h"
#include "tests/support/refdb/BrazilianReferenceWriter.h"

namespace QV {
namespace {

using ProcessorTesting::BrazilianProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

// Runs the Brazilian processor's designator, locality and street-line steps on small hand-made
// terms and candidates and reads back what they changed. A test gets its processor from Make or
// WithReference, fills a term or candidate and calls one step. The steps on terms write the
// designator into the term they are given. The steps on candidates put the new reading into a
// further record and can retire the source, so those tests look at both. That record is found
// through CandidateCount after the locality revision and through CopyCount after the street-line
// rule.
class BrazilianDesignatorPatternsTest : public BrazilianProcessorFixture {
 protected:
  // Takes the place of Make in a test. The reference file is built and registered under its name
  // first, so that the processor is made with the database already in place.
  std::unique_ptr<ProcessorTesting::OpenProcessorBRA> WithReference() {
    Testing::BrazilianReferenceWriter w = Testing::BrazilianReference();
    w.Build();
    UseDatabase(w.Data(), "BRA5BI.MD");
    return Make();
  }
  // A plain street of input line 1 without house number, the city on line
  // 2, the district `onStreetLine` on line 1 and "TAQUARAL" on line 3.
  static void FillThreeLocalities(CandidateRecord& c, const char* city, const char* onStreetLine) {
    const std::uint64_t s = c.AddStreetEntry(0x1, 0, 0);
    c.SetStreetElementListText(s, 2, Text("RUA X"));
    c.SetStreetTokenInfo1(s, 1);
    const struct {
      std::uint32_t level;
      const char* name;
      std::int64_t line;
    } localities[] = {{1, city, 2}, {2, onStreetLine, 1}, {2, "TAQUARAL", 3}};
    for (const auto& l : localities) {
      const std::uint64_t i = AddLocality(c, l.level, l.name);
      c.SetLocalityTokenInfo1(i, l.line);
    }
  }
  // Sets the candidate's first delivery-address line (added when missing).
  void SetLine(CandidateRecord& c, const char* text) {
    if (c.GetDeliveryAddressLineCount() == 0) c.AddDeliveryAddressLineEntry(0x1, 0);
    ElementItemList line(&allocator);
    line.AppendValue(Text(text), 0, 0);
    c.SetDeliveryAddressLineElementList(0, 0, line);
  }
};

// The blank decides: QUADRA 10 yields 10, while Q10 yields nothing. The second term starts with
// KEPT because an empty field could not show whether the call left the pattern alone or cleared
// it.
TEST_F(BrazilianDesignatorPatternsTest, SearchTermsWithABlankGetDesignators) {
  auto p = Make();
  SearchTerm quadra(&allocator);
  quadra.m_usNormalizedText = Text(&allocator, "QUADRA 10");
  p->AddSearchTermPatterns(quadra);
  EXPECT_EQ(Narrow(quadra.m_usPattern1), "10");

  SearchTerm compact(&allocator);
  compact.m_usNormalizedText = Text(&allocator, "Q10");
  compact.m_usPattern1 = Text(&allocator, "KEPT");
  p->AddSearchTermPatterns(compact);
  EXPECT_EQ(Narrow(compact.m_usPattern1), "KEPT");
}

// A street search term filled from its reference word carries the
// designators of its name: the highway's number, a block's value; a name
// without either carries none.
TEST_F(BrazilianDesignatorPatternsTest, AReferenceStreetTermGetsItsDesignators) {
  // The highway row also contains the numbers 430 and 460, so it shows that 116 is taken from the
  // road's name and not from the kilometre stretch behind it.
  struct Case {
    const char* word;
    const char* first;
  } cases[] = {{"__RODOVIA BR-116 KM 430-460", "116"},
               {"__QUADRA 10 CONJUNTO A", "10"},
               {"__AVENIDA PAULISTA", ""}};
  for (const Case& c : cases) {
    auto p = Make();
    SearchTerm term(&allocator);
    term.m_i64Kind = kTermStreet;
    p->FillSearchTermFromReference(term, Text(&allocator, c.word), 0);
    EXPECT_EQ(Narrow(term.m_usPattern1), c.first) << c.word;
  }
}

TEST_F(BrazilianDesignatorPatternsTest, OnlyStreetBuildingAndSubBuildingInputTermsGetDesignators) {
  auto p = Make();
  // The text is the same for all five kinds and the kind goes in as an argument, so a difference
  // in the result can come from the row alone.
  for (const std::int64_t row : {kTermStreet, kTermBuilding, kTermSubBuilding, kTermDeliveryService,
                                 kTermLocality}) {
    InputTerm term(&allocator);
    term.m_usCleanText = Text(&allocator, "QUADRA 10");
    p->AddInputTermPatterns(term, row);
    const bool patterned = row == kTermStreet || row == kTermBuilding || row == kTermSubBuilding;
    EXPECT_EQ(Narrow(term.m_usPattern1), patterned ? "10" : "") << row;
  }
}

TEST_F(BrazilianDesignatorPatternsTest, TheDistrictOfTheStreetsLineEndsTheStreetName) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  FillThreeLocalities(c, "CAMPINAS", "CAMBUI");
  // New candidates are appended, so the count before the call is also the index of the one the
  // call adds.
  const std::uint64_t before = p->CandidateCount();
  p->ReviseCandidateLocalities(c);
  ASSERT_EQ(p->CandidateCount(), before + 1);
  const CandidateRecord& copy = p->Candidate(before);
  // The district's text moves to the end of the street name and its locality entry goes, which
  // leaves the city and TAQUARAL. Keeping the entry would give the same text twice in one record.
  EXPECT_EQ(Narrow(copy.GetStreetElementList(0, 2).JoinText()), "RUA X CAMBUI");
  ASSERT_EQ(copy.GetLocalityCount(), 2u);
  EXPECT_EQ(LocalityText(copy, 0), "CAMPINAS");
  EXPECT_EQ(LocalityText(copy, 1), "TAQUARAL");
  // The source keeps its three localities and stays active, so both readings remain in play. The
  // test still uses c after a candidate was appended, and so relies on that reference staying
  // valid.
  EXPECT_EQ(c.GetLocalityCount(), 3u);
  EXPECT_TRUE(c.IsActive());
}

TEST_F(BrazilianDesignatorPatternsTest, StreetsWithANumberOrMarkedOriginKeepTheirName) {
  // Each variant changes one thing in the record that is split in the test above: 0 adds house
  // number 12, 1 sets 0x20 in the street's third token info, 2 removes TAQUARAL so that the street
  // line's district is the sole one. Any of them is enough to stop the new candidate.
  for (int variant = 0; variant < 3; ++variant) {
    auto p = Make();
    CandidateRecord& c = p->AddSearchCandidate();
    FillThreeLocalities(c, "CAMPINAS", "CAMBUI");
    if (variant == 0) c.SetStreetPartElementListText(0, c.AddStreetPart(0, 0, 0), 0, Text("12"));
    if (variant == 1) c.SetStreetTokenInfo3(0, 0x20);
    if (variant == 2) c.RemoveLocalityEntry(2);
    const std::uint64_t before = p->CandidateCount();
    p->ReviseCandidateLocalities(c);
    EXPECT_EQ(p->CandidateCount(), before) << variant;
  }
}

TEST_F(BrazilianDesignatorPatternsTest, ADistrictApartFromAKnownCityRetiresTheSource) {
  struct Case {
    const char* city;
    const char* district;
    bool sourceActive;
  };
  // CAMBUI meets CAMPINAS, LAPA does not; ITU is no city of the file.
  for (const Case& k : {Case{"CAMPINAS", "CAMBUI", true}, Case{"CAMPINAS", "LAPA", false},
                        Case{"ITU", "LAPA", true}}) {
    // The reference is needed here, since the verdict on the source depends on whether the file
    // knows the city and whether the district meets it.
    auto p = WithReference();
    CandidateRecord& c = p->AddSearchCandidate();
    FillThreeLocalities(c, k.city, k.district);
    const std::uint64_t before = p->CandidateCount();
    p->ReviseCandidateLocalities(c);
    ASSERT_EQ(p->CandidateCount(), before + 1) << k.district;
    // The new candidate appears in all three cases and only the source's fate differs. CAMPINAS
    // with LAPA retires it, because the city is known and the district lies apart from it. ITU
    // with LAPA keeps it, because an unknown city proves nothing against the district.
    EXPECT_EQ(c.IsActive(), k.sourceActive) << k.city << " / " << k.district;
    EXPECT_TRUE(p->Candidate(before).IsActive()) << k.district;
  }
}

TEST_F(BrazilianDesignatorPatternsTest, AStreetWrittenWholeOnItsLineIsReadAsOneName) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // The elements stay the same for both calls in this test. With this line, where 12 and a comma
  // stand between the name and FUNDOS, no copy is made; with the later line, where FUNDOS follows
  // the name directly, one is.
  SetLine(c, "Rua 7 de Setembro 12, Fundos");
  const std::uint64_t a = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(a, 2, Text("RUA 7 DE SETEMBRO"));
  c.SetStreetElementListText(a, 9, Text("FUNDOS"));
  c.SetStreetPartElementListText(a, c.AddStreetPart(a, 0, 0), 0, Text("12"));
  EXPECT_FALSE(p->StreetFromInputLine(c, a));
  EXPECT_EQ(p->CopyCount(), 0u);

  SetLine(c, "Rua 7 de Setembro Fundos 12");
  // The return value is false with and without a copy, so it does not tell whether the rule
  // applied; CopyCount does.
  EXPECT_FALSE(p->StreetFromInputLine(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  const CandidateRecord& copy = p->Copy(0);
  // The copy takes the spelling of the input line, not the upper case of the elements, so the two
  // are compared without regard to case. The house number is now part of the name, which is why
  // element 9 and the street part have to be empty in the copy.
  EXPECT_EQ(Narrow(copy.GetStreetElementList(a, 2).JoinText()), "Rua 7 de Setembro Fundos 12");
  EXPECT_EQ(Narrow(copy.GetStreetElementList(a, 9).JoinText()), "");
  EXPECT_EQ(copy.GetStreetPartCount(a), 0u);
  EXPECT_FALSE(c.IsActive());
}

TEST_F(BrazilianDesignatorPatternsTest, TheOnlySubBuildingAfterTheStreetLineIsTakenAlong) {
  auto p = Make();
  CandidateRecord& c = p->AddSearchCandidate();
  // Here the house number leads the line, and CASA 2 follows the street's own texts and belongs to
  // a separate sub-building entry.
  SetLine(c, "12 RUA DAS FLORES FUNDOS CASA 2");
  const std::uint64_t a = c.AddStreetEntry(0x1, 0, 0);
  c.SetStreetElementListText(a, 2, Text("RUA DAS FLORES"));
  c.SetStreetElementListText(a, 9, Text("FUNDOS"));
  c.SetStreetPartElementListText(a, c.AddStreetPart(a, 0, 0), 0, Text("12"));
  const std::uint64_t g = c.AddSubBuildingEntry(0x1, 0, 0);
  c.SetSubBuildingElementListText(g, 0, Text("CASA 2"));
  EXPECT_FALSE(p->StreetFromInputLine(c, a));
  ASSERT_EQ(p->CopyCount(), 1u);
  // The sub-building's text is now inside the street name, so its entry must be gone from the copy
  // or CASA 2 would be held twice.
  EXPECT_EQ(p->Copy(0).GetSubBuildingCount(), 0u);
  EXPECT_EQ(Narrow(p->Copy(0).GetStreetElementList(a, 2).JoinText()),
            "12 RUA DAS FLORES FUNDOS CASA 2");
}

}  // namespace
}  // namespace QV
