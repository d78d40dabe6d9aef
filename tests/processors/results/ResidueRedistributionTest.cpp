// Residue words of an Irish result moved into its organisation, contact,
// sub-building or building, and the locality upgrade of a residue word.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/results/ValueWriterTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::ValueWriterFixture;

// The tests put residue words into the one result record of an Irish processor and check which
// element each word ends in. The probe opens the switch and the candidates to them; SetUp turns
// the switch on and gives the state its first match row. Residue() queues the words in order, and
// Run() moves them in one call over the record and the state. The order matters, because each word
// placed changes the room left for the next. The last test reaches the same step through
// FinishResultStreetNumbers.
class ResidueProbe : public ProcessorTesting::ValueWriterProbe {
 public:
  using ValueWriterProbe::ValueWriterProbe;
  using CountryProcessor::m_bIgnoreCandidateIndex;
  using CountryProcessor::m_candidates;
};

class ResidueRedistributionTest : public ValueWriterFixture {
 protected:
  void SetUp() override {
    AddParseCandidates(1);
    inputRecord.AddLocalityEntry(1);
    // The input record holds the locality CORK, which the residue word CORK CITY repeats; the
    // result record gets no locality entry.
    inputRecord.SetLocalityElementListText(0, 1, Text("CORK"));
    residue = std::make_unique<ResidueProbe>(Arguments(Country::kIRL, kProcessBatch));
    residue->m_results.AppendNew();
    // With 0 here the redistribution leaves the record as it is, so the tests that expect a move
    // depend on this line.
    residue->m_bIgnoreCandidateIndex = 1;
    state.m_rows.AppendNew();
  }
  // The token is 0 for plain words; the locality test passes 32.
  void Residue(const char* text, std::uint32_t token = 0) {
    const std::uint64_t r = Record().AddResidueEntry(0x80000000u, 0);
    Record().SetResidueElementListText(r, 0, Text(text));
    Record().SetResidueTokenInfo3(r, token);
  }
  CandidateRecord& Record() { return residue->m_results[0]; }
  void Run() { residue->RedistributeResidueEntries(Record(), state); }
  std::unique_ptr<ResidueProbe> residue;
};

TEST_F(ResidueRedistributionTest, WordsFillTheBuildingsThenStay) {
  // THE alone is not moved and takes up no room: the next two words still get the two buildings.
  Residue("THE");
  Residue("ROSE COTTAGE");
  Residue("OAK HOUSE");
  Residue("ELM LODGE");  // no room in the buildings: the contact
  Residue("PINE VIEW");  // nowhere left: stays
  Run();
  ASSERT_EQ(Record().GetBuildingCount(), 2u);
  EXPECT_EQ(Record().GetContactCount(), 1u);
  ASSERT_EQ(Record().GetResidueCount(), 2u);
  EXPECT_EQ(Narrow(Record().GetResidueElementList(0, 0).JoinText()), "THE");
  // The entries left close up, so PINE VIEW, added as the fifth, is now at index 1.
  EXPECT_EQ(Narrow(Record().GetResidueElementList(1, 0).JoinText()), "PINE VIEW");
}

TEST_F(ResidueRedistributionTest, LocalityWordUpgradesTheMatchAndStays) {
  // Starts at 8 so that the upgrade shows: the word lifts the match to kind 3 and quality 7 but is
  // not used up by it.
  state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 8;
  Residue("CORK CITY", 32);
  Run();
  EXPECT_EQ(Record().GetResidueCount(), 1u);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32Kind, 3);
  EXPECT_EQ(state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality, 7);
}

TEST_F(ResidueRedistributionTest, FirstCandidateOrganizationTakesTheFirstWord) {
  CandidateRecord& first =
      residue->m_candidates.Count() != 0 ? residue->m_candidates[0] : residue->m_candidates.AppendNew();
  first.AddOrganization(Text("ACME"), 0);
  Residue("MURPHY");
  Residue("KELLY");
  Run();
  ASSERT_EQ(Record().GetOrganizationCount(), 1u);
  EXPECT_EQ(Record().GetResidueCount(), 0u);
  EXPECT_EQ(Record().GetBuildingCount(), 1u);  // the second word, the result now having an organisation
}

TEST_F(ResidueRedistributionTest, SwitchOffOrNoResidueChangesNothing) {
  Residue("ROSE COTTAGE");
  residue->m_bIgnoreCandidateIndex = 0;
  Run();
  EXPECT_EQ(Record().GetResidueCount(), 1u);
  EXPECT_EQ(Record().GetBuildingCount(), 0u);
}

// The street and house-number finishing of a result runs the
// redistribution as its Irish step, and for Ireland only.
TEST_F(ResidueRedistributionTest, StreetFinishingRunsItForIreland) {
  for (const std::int32_t country : {Country::kIRL, Country::kDEU}) {
    // Without this the building made in the Irish pass would still be counted in the German one.
    Record().Clear();
    // The same processor serves both passes, so the country has to be set before the call.
    residue->m_eCountry = country;
    Residue("ROSE COTTAGE");
    residue->FinishResultStreetNumbers(Record(), state, 0);
    EXPECT_EQ(Record().GetBuildingCount(), country == Country::kIRL ? 1u : 0u) << country;
    EXPECT_EQ(Record().GetResidueCount(), country == Country::kIRL ? 0u : 1u) << country;
  }
}

}  // namespace
}  // namespace QV
