// The result building pass: single and multi-result paths, the result
// limit and the finished statuses of a built result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;

// Runs the building pass on prepared candidates and checks how many results come out, which
// candidate they were taken from and which statuses they carry. The fixture holds the settings,
// the parsed candidates and the yesNo flag; Make adds the candidates and then constructs the
// processor on them, so the tests change settings before calling it. After that a test may still
// alter the processor's own candidates, match state or level. It then calls the pass, the build of
// a single result or the slot preparation, and reads m_results.
class PassProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::BuildResult;
  using CountryProcessor::BuildResults;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bDerivedCandidateOption;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_results;
  using CountryProcessor::SetResultLevel;
};

// Cuts each text unit to one char, so it suits the plain ASCII texts used here. The length is
// passed explicitly, so no terminator is needed.
std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ResultBuildingPassTest : public CountryProcessorFixture {
 protected:
  // The candidates go in before the processor is constructed. A test that calls this more than
  // once clears parseCandidates in between, so that the number asked for is the number present.
  std::unique_ptr<PassProbe> Make(std::int32_t mode, int candidates, std::int32_t country = Country::kDEU) {
    AddParseCandidates(candidates);
    return std::make_unique<PassProbe>(Arguments(country, mode));
  }
};

TEST_F(ResultBuildingPassTest, SingleResultModesBuildOneFinishedResult) {
  auto p = Make(kProcessBatch, 3);
  p->BuildResults();
  ASSERT_EQ(p->m_results.Count(), 1u);
  const CandidateRecord& r = p->m_results[0];
  // Built at outcome level 4: "I1", nothing verified.
  EXPECT_STREQ(r.shortStatus, "I1");
  EXPECT_EQ(r.mailabilityScore, 0);
  EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), "0.00");
  EXPECT_EQ(Narrow(r.resultTexts[kAddressType]), "U");
  EXPECT_STREQ(r.elementResultStatus, "00000000000000000000");
  EXPECT_EQ(p->ResultLevel(), 4);
}

TEST_F(ResultBuildingPassTest, MultiResultLoopFollowsTheOptimizationLevel) {
  {
    // WIDE gives three results from three candidates below with the limit unchanged, so it is the
    // level and not the limit that stops this run after one.
    auto p = Make(kProcessInteractive, 3);
    p->BuildResults();
    EXPECT_EQ(p->m_results.Count(), 1u);  // STANDARD: result 0 only
  }
  // The setting belongs to the fixture and stays on for the remaining blocks of this test.
  process.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  {
    parseCandidates.Clear();
    auto p = Make(kProcessInteractive, 3, Country::kUSA);
    p->BuildResults();
    ASSERT_EQ(p->m_results.Count(), 3u);
    for (std::uint64_t i = 0; i < 3; ++i) EXPECT_EQ(Narrow(p->m_results[i].resultTexts[kAddressType]), "U");
    EXPECT_FALSE(yesNo);
  }
  // An index equal to MaxResultCount is still built; one above it is not.
  result.MaxResultCount = 1;
  {
    parseCandidates.Clear();
    auto p = Make(kProcessInteractive, 3);
    p->BuildResults();
    // With a limit of 1 the indexes 0 and 1 are built; the third candidate would need index 2,
    // which is refused and raises yesNo.
    EXPECT_EQ(p->m_results.Count(), 2u);
    EXPECT_TRUE(yesNo);
  }
}

// INTERACTIVE builds its results from the active candidates: a candidate
// the filters set aside (a reading of a complete text they dropped) gives
// none while another is active, in both optimization levels; with every
// candidate set aside the first still gives the result.
TEST_F(ResultBuildingPassTest, MultiResultLoopLeavesOutCandidatesSetAside) {
  // Candidate i has the street "STREET i", so the expected texts tell which candidates were used.
  // With 1 set aside, WIDE builds from 0 and 2 and keeps their order.
  const struct {
    bool wide;
    std::vector<int> inactive;
    std::vector<std::string> streets;  // of the results, in order
  } cases[] = {
      {false, {0}, {"STREET 1"}},
      {false, {}, {"STREET 0"}},
      {true, {0, 2}, {"STREET 1"}},
      {true, {1}, {"STREET 0", "STREET 2"}},
      {false, {0, 1, 2}, {"STREET 0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.wide ? "WIDE" : "STANDARD") + " " + std::to_string(c.inactive.size()));
    // Both levels are written in every round because the setting outlives the processor: the last
    // row is STANDARD and follows two WIDE ones.
    process.OptimizationLevel = c.wide ? ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"))
                                       : ValueCode(NameValue(kOptimizationLevelNamesList, "STANDARD"));
    parseCandidates.Clear();
    auto p = Make(kProcessInteractive, 3);
    for (const int i : c.inactive) p->m_candidates[static_cast<std::uint64_t>(i)].m_bActive = 0;
    p->BuildResults();
    // The loop below indexes m_results by the expected count, so a different count has to end the
    // test here.
    ASSERT_EQ(p->m_results.Count(), c.streets.size());
    for (std::uint64_t r = 0; r < c.streets.size(); ++r) {
      EXPECT_EQ(Narrow(p->m_results[r].GetStreetElementList(0, 2).JoinText()), c.streets[r]) << r;
    }
  }
}

TEST_F(ResultBuildingPassTest, ResultSlotWithinTheLimit) {
  result.MaxResultCount = 1;
  auto p = Make(kProcessBatch, 1);
  EXPECT_EQ(p->PrepareResultSlot(0, 0, p->m_matchState, true), 0u);
  // Index 1 equals the limit and still gets a slot, so the list grows to two. Index 2 below leaves
  // it at two and sets yesNo.
  EXPECT_EQ(p->PrepareResultSlot(1, 0, p->m_matchState, true), 0u);
  EXPECT_EQ(p->m_results.Count(), 2u);
  EXPECT_FALSE(yesNo);
  p->PrepareResultSlot(2, 0, p->m_matchState, true);
  EXPECT_EQ(p->m_results.Count(), 2u);
  EXPECT_TRUE(yesNo);
  // No candidate at all: nothing is built.
  p->m_candidates.Clear();
  yesNo = false;
  p->m_results.Clear();
  p->BuildResults();
  EXPECT_EQ(p->m_results.Count(), 0u);
}

TEST_F(ResultBuildingPassTest, ASettledResultOfADerivedCandidateIsBuiltFromItsSource) {
  struct Case {
    const char* what;
    std::int32_t mode;
    std::int32_t level;
    std::int32_t country;
    std::int64_t source;
    std::uint8_t preferred;
    bool numberRewritten;  // a rule rewrote the unmatched house number
    std::uint8_t option;
    const char* expected;
  };
  // The level that counts as settled depends on the mode: 2 is enough for BATCH, while CERTIFIED
  // needs 3. The later rows keep a settled BATCH result and vary the source, the rewritten number
  // with its option, and the country.
  const Case cases[] = {
      {"BATCH, settled: the source", kProcessBatch, 2, Country::kDEU, 0, 0, false, 0, "STREET 0"},
      {"CERTIFIED at level 3: the source", kProcessCertified, 3, Country::kDEU, 0, 0, false, 0,
       "STREET 0"},
      {"CERTIFIED at level 2: not settled", kProcessCertified, 2, Country::kDEU, 0, 0, false, 0,
       "DERIVED"},
      {"BATCH at level 1: not settled", kProcessBatch, 1, Country::kDEU, 0, 0, false, 0, "DERIVED"},
      {"no source recorded", kProcessBatch, 2, Country::kDEU, -1, 0, false, 0, "DERIVED"},
      {"rewritten unmatched number, option off", kProcessBatch, 2, Country::kDEU, 0, 0, true, 0,
       "DERIVED"},
      {"rewritten unmatched number, option on", kProcessBatch, 2, Country::kDEU, 0, 0, true, 1,
       "STREET 0"},
      {"Colombia: a source without the preferred mark", kProcessBatch, 2, Country::kCOL, 0, 0, false,
       0, "DERIVED"},
      {"Colombia: a preferred source", kProcessBatch, 2, Country::kCOL, 0, 1, false, 0, "STREET 0"},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    auto p = Make(c.mode, 1, c.country);
    // One candidate in m_candidates means that the added one gets the combined index 1, the value
    // passed to BuildResult below.
    ASSERT_EQ(p->m_candidates.Count(), 1u);
    CandidateRecord& derived = p->m_addedCandidates.AppendNew();
    derived.SetStreetElementListText(derived.AddStreetEntry(0x1, 0, 0), 2, ProcessorTesting::Text("DERIVED"));
    derived.m_i64SourceIndex = c.source;
    if (c.numberRewritten) derived.m_ui32ProcessorFlags |= 0x40;
    p->m_candidates[0].m_bPreferredSource = c.preferred;
    p->m_bDerivedCandidateOption = c.option;
    p->m_matchState.Reset();
    // The unmatched number is set for every row, so a rewritten number differs from the others by
    // the 0x40 flag alone.
    p->m_matchState.m_aResults[0].m_i32Quality = 8;
    p->SetResultLevel(c.level);
    p->BuildResult(0, 1, p->m_matchState, true);
    ASSERT_EQ(p->m_results.Count(), 1u) << c.what;
    EXPECT_EQ(Narrow(p->m_results[0].GetStreetElementList(0, 2).JoinText()), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace QV
