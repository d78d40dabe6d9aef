// The order and the conditions of the result element correction pass.

#include "tests/processors/results/ResultCorrectionTestSupport.h"

namespace QV {
namespace {

using namespace ProcessorTesting;

// Checks which steps the whole correction pass runs, and in what order, for a given mode, result
// level, country and input form. HookProbe replaces the overridable steps with ones that add a
// letter to a string, so the order of calls can be compared as text. The other tests run the real
// steps through CorrectResultElements and look at their traces in the record. The last test
// bypasses the pass and checks how a match made perfect changes the score.
class HookProbe : public CorrectionProbe {
 public:
  using CorrectionProbe::CorrectionProbe;
  void OnResultLine(CandidateRecord&, MatchState&) override { calls += "E"; }
  void OnResultBuilding(CandidateRecord&, MatchState&) override { calls += "S"; }
  void WriteResultStreetLine(CandidateRecord&, MatchState&) override { calls += "t"; }
  void WriteResultOrganization(CandidateRecord&, MatchState&) override { calls += "o"; }
  void WriteResultLocalities(CandidateRecord&, MatchState&) override { calls += "l"; }
  std::string calls;
};

class CorrectionPassTest : public ResultCorrectionTest {
 protected:
  // Tests call this in a loop on one fixture, so a parse candidate is added just the first time;
  // otherwise the list would grow with every probe.
  std::unique_ptr<HookProbe> MakeHooks(std::int32_t country, std::int32_t mode) {
    if (parseCandidates.Count() == 0) AddParseCandidates(1);
    return std::make_unique<HookProbe>(Arguments(country, mode));
  }
};

TEST_F(CorrectionPassTest, TrimmingHooksRunOnlyForLowResultLevels) {
  struct Case {
    std::int32_t mode;
    std::int32_t level;
    const char* calls;
  };
  // "E" and "S" appear at every level listed, while "t", "o" and "l" depend on mode and level. In
  // batch mode they run at level 1 and stop at 2; in fast completion they still run at 6 and stop
  // at 7.
  const Case cases[] = {
      {kProcessBatch, 1, "EStol"},      {kProcessBatch, 2, "ES"},
      {kProcessInteractive, 2, "ES"},    {kProcessFastCompletion, 2, "EStol"},
      {kProcessFastCompletion, 6, "EStol"}, {kProcessFastCompletion, 7, "ES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.level));
    // A new probe for each row starts with an empty call string, so letters from the row before
    // cannot leak in.
    auto p = MakeHooks(Country::kDEU, c.mode);
    // The level must be set before the pass starts, because the pass decides by it which hooks to
    // call.
    p->SetResultLevel(c.level);
    // The record is empty so that the call string depends on mode and level alone and not on what
    // a record holds.
    CandidateRecord empty(&allocator);
    p->CorrectResultElements(empty, 0, state);
    EXPECT_EQ(p->calls, c.calls);
    // A record without entries passes through unchanged.
    EXPECT_EQ(empty.GetStreetCount() + empty.GetResidueCount() + empty.GetContactCount(), 0u);
  }
}

TEST_F(CorrectionPassTest, OneLineInputSplitsTheLocalityAfterTheHooks) {
  for (bool oneLine : {false, true}) {
    SCOPED_TRACE(oneLine);
    auto p = Make(Country::kUSA);
    // The flag is set on the processor after it is made and before the pass runs. It is the one
    // difference between the two rounds.
    p->m_bSingleLineInput = oneLine ? 1 : 0;
    result.Clear();
    state.Reset();
    result.AddLocalityEntry(1);
    result.SetLocalityElementListText(0, 1, Text("SPRINGFIELD"));
    ElementMatch& m = Match(1, kTermLocality);
    m.m_i32Quality = 7;
    m.m_usText = Text("SPRINGFIELD");
    // "ACME" in front of the matched locality is what the split moves to the residue, so one
    // residue entry is the sign that the step ran.
    LinkTerm(m, "").m_usNormalizedText = Text("ACME SPRINGFIELD");
    p->CorrectResultElements(result, 0, state);
    EXPECT_EQ(result.GetResidueCount(), oneLine ? 1u : 0u);
    // Not at result level 2.
    result.Clear();
    // The record was cleared first, so the residue of the first call cannot be mistaken for one
    // made at this level.
    p->SetResultLevel(2);
    p->CorrectResultElements(result, 0, state);
    EXPECT_EQ(result.GetResidueCount(), 0u);
  }
}

TEST_F(CorrectionPassTest, CountryStepsRunOnlyForTheirCountries) {
  // The British sub-building split: the same record for GBR and DEU.
  for (std::int32_t country : {Country::kGBR, Country::kDEU}) {
    SCOPED_TRACE(country);
    auto p = Make(country);
    result.Clear();
    state.Reset();
    AddBuilding(1, "ROSE COURT");
    AddUnit(1, 1, "FLAT 2 ROSE", nullptr);
    SetMatch(1, kTermBuilding, 4, 7);
    Match(1, kTermBuilding).m_i64InputTermRow = 2;
    SetMatch(1, kTermSubBuilding, 1, 4);
    // The whole pass is run instead of the single step, since it is the pass that chooses steps by
    // country. "ROSE" starts "ROSE COURT", so the British round cuts it from the unit and the
    // German round must leave it.
    p->CorrectResultElements(result, 0, state);
    EXPECT_EQ(ListOf(result.GetSubBuildingElementList(0, 1)),
              country == Country::kGBR ? "FLAT 2" : "FLAT 2 ROSE");
  }
}

// The using declarations make the two option members public here, so that the test can give them
// different values.
class ScoreOptionProbe : public CorrectionProbe {
 public:
  using CorrectionProbe::CorrectionProbe;
  using CountryProcessor::m_ui32CandidateOptions;
  using CountryProcessor::m_ui32ScoreOptions;
};

// At result level 1 a match made perfect rescores the state with the
// reference data's score options, not the candidate options.
TEST_F(CorrectionPassTest, PerfectMatchRescoresWithTheScoreOptions) {
  // This test builds its processor directly and not through MakeHooks, so it has to provide the
  // parse candidate itself.
  AddParseCandidates(1);
  auto p = std::make_unique<ScoreOptionProbe>(Arguments(Country::kJPN, kProcessBatch));
  p->m_ui32TermSummary = 0x50;  // a locality and a street term
  // The two options must differ: with equal values the checks below could not tell which one was
  // used for the score.
  p->m_ui32ScoreOptions = 0x4;
  p->m_ui32CandidateOptions = 0;
  SetMatch(1, kTermStreet, 4, 7);
  // A street score of half the maximum keeps the total below perfect, which is why the result
  // level is still 1 at the end.
  Match(1, kTermStreet).m_i32Score = 500000;
  SetMatch(1, kTermLocality, 6, 13);
  Match(1, kTermLocality).m_i32Score = 1000000;
  p->SetResultLevel(1);
  p->MakeMatchPerfect(&Match(1, kTermBuilding), state);
  // The score is saved at once, before the same state is handed to the two calculations it is
  // compared with.
  const std::int32_t score = state.m_i32Score;
  EXPECT_EQ(Match(1, kTermBuilding).m_i32Quality, 13);
  EXPECT_EQ(score, p->ComputeCandidateScore(state, false, 0x4));
  // This guards the check above it: if both options gave the same score, that check would prove
  // nothing.
  EXPECT_NE(score, p->ComputeCandidateScore(state, false, 0));
  EXPECT_EQ(p->ResultLevel(), 1);  // not a perfect total
}

}  // namespace
}  // namespace QV
