/*
 * Runs the final passes over a saved value set with fifteen synthetic start functions in place of
 * grammars. Each start function counts its call and then runs the behaviour a test has stored for
 * it, which may add pieces to the result set it is given. The tests then look at what became of
 * the visited value, which is removed, shortened or kept, and at the pieces, which join the lists
 * and are visited in their turn. Bounds on appends and sweeps end chains that would otherwise go
 * on.
 */
#include "parse/FinalPass.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "parse/GeneralParser.h"
#include "parse/GrammarResultSet.h"
#include "parse/ParseTestText.h"
#include "parse/ParseWorkspace.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using Behaviour = std::function<void(GeneralParser&, const TokenRange&, ParseToken&,
                                     GrammarResultSet&)>;

// What each synthetic start function does, and how often it ran.
struct Script {
  // A grammar whose entry is left empty is still counted, but adds nothing.
  Behaviour behaviour[15];
  int calls[15] = {};
};
// The start functions are plain functions without state of their own, so they reach the running
// test's script through this pointer. The fixture sets it and clears it again.
Script* g_script = nullptr;

// The arguments carry no grammar number, so each grammar gets its own instance with the number
// fixed in G.
template <int G>
bool Start(GeneralParser& parser, const TokenRange& range, ParseToken& value,
           GrammarBuildContext*, GrammarResultSet* results) {
  ++g_script->calls[G];
  // The result set is dereferenced here, so a grammar with a behaviour must be started with one.
  if (g_script->behaviour[G]) g_script->behaviour[G](parser, range, value, *results);
  return true;
}

// Expands to one assignment per number: with the sequence 0 to 14, byGrammar[0] gets Start<0> and
// byGrammar[14] gets Start<14>.
template <int... G>
FinalPassStarts MakeStarts(std::integer_sequence<int, G...>) {
  FinalPassStarts s;
  ((s.byGrammar[G] = &Start<G>), ...);
  return s;
}

class FinalPassTest : public ::testing::Test {
 protected:
  FinalPassTest() : parser(nullptr) {
    g_script = &script;
    parser.SetCountryIndex(Country::kDEU);
    testtext::Add(parser.GetTokenizer(), u"T0 T1 T2 T3 T4 T5 T6 T7");
    whole = TokenRange::ConstructWhole(parser.GetTokenizer());
    // New values start over an empty range, as the parser's values do.
    base = TokenRange::ConstructSub(whole, 0, 0);
    ws = std::make_unique<ParseWorkspace>(ZBRL::GetDefaultAllocator(), base);
    // Result() returns entry 0, so one value set has to exist before a test fills it.
    ws->SavedValueSets.AppendNew();
    parser.GetGrammarRunState().allRulesFlag = 0;
  }
  ~FinalPassTest() override { g_script = nullptr; }
  ParseResult& Result() { return ws->SavedValueSets[0]; }
  TokenRange Tokens(std::uint64_t first, std::uint64_t count) {
    return TokenRange::ConstructSub(whole, first, count);
  }
  void Run() { RunFinalPasses(parser, *ws, MakeStarts(std::make_integer_sequence<int, 15>{})); }

  Script script;
  GeneralParser parser;
  TokenRange whole;
  TokenRange base;
  // Declared last, so the workspace is destroyed before the ranges and the parser it was built
  // over.
  std::unique_ptr<ParseWorkspace> ws;
};

TEST_F(FinalPassTest, NoResultOnlyResetsTheTrialCounter) {
  // Counts a step first, so that the 0 expected below has to come from the run.
  parser.GetTokenizer().CountRuleStep();
  ws->ResultCount = 0;
  Result().StreetList.AppendNew();
  Result().StreetList[0].range.Assign(Tokens(0, 2));
  Run();
  EXPECT_EQ(parser.GetTokenizer().GetRuleSteps(), 0u);
  EXPECT_EQ(script.calls[StreetGrammar], 0);
  // A result count above the results that exist visits only those.
  ws->ResultCount = 4;
  Run();
  EXPECT_EQ(script.calls[StreetGrammar], 1);
}

TEST_F(FinalPassTest, ALocalityLineGivesWayToItsPieces) {
  ParseResult& r = Result();
  r.LocalityLineList[r.LocalityLineList.AppendNew()].range.Assign(Tokens(0, 3));
  script.behaviour[LocalityLineGrammar] = [this](GeneralParser&, const TokenRange&, ParseToken&,
                                                 GrammarResultSet& s) {
    s.AddValue(s.PostalCodeList, Tokens(0, 1));
    s.AddValue(s.LocalityList, Tokens(1, 1));
  };
  Run();
  // The line goes although its pieces cover only tokens 0 and 1 of its three.
  EXPECT_EQ(r.LocalityLineList.Count(), 0u);  // no component text: removed
  ASSERT_EQ(r.PostalCodeList.Count(), 1u);
  ASSERT_EQ(r.LocalityList.Count(), 1u);
  EXPECT_EQ(r.PostalCodeList[0].range.GetStart(), 0u);
  EXPECT_EQ(script.calls[PostalCodeGrammar], 1);  // completed in the same sweep
  EXPECT_EQ(script.calls[LocalityGrammar], 1);
}

TEST_F(FinalPassTest, ValuesWithTextKeepTheirFirstUncoveredRun) {
  // The range is tokens 0 to 4 in each case. With 0, 1 and 4 covered, the free run is 2 and 3.
  // With only token 2 covered, tokens 3 and 4 are free as well, but just the first run, 0 and 1,
  // is kept.
  const struct {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;  // first token, count
    std::uint64_t start, count;
  } cases[] = {
      {{{0, 2}, {4, 1}}, 2, 2},  // first two and last covered: the middle run
      {{{2, 1}}, 0, 2},          // a piece in the middle: the tokens before it
      {{{0, 5}}, 5, 0},          // all covered: empty just past the end
      {{}, 0, 5},                // nothing found: unchanged
      {{{6, 2}}, 0, 5},          // outside the range: ignored
  };
  for (const auto& c : cases) {
    GrammarResultSet set(ZBRL::GetDefaultAllocator(), whole);
    for (auto [first, count] : c.pieces) set.AddValue(set.ResidueList, Tokens(first, count));
    TokenRange r = Tokens(0, 5);
    // Set beforehand to show that shortening the range leaves its rule id alone.
    r.SetRuleId(7);
    KeepFirstUncoveredRun(r, set);
    EXPECT_EQ(r.GetStart(), c.start);
    EXPECT_EQ(r.GetCount(), c.count);
    EXPECT_EQ(r.GetRuleId(), 7);
  }
}

TEST_F(FinalPassTest, RemovingAValueVisitsTheOneMovingIntoItsPlace) {
  ParseResult& r = Result();
  for (std::uint64_t i = 0; i < 4; ++i) {
    BuildingValue& b = r.BuildingList[r.BuildingList.AppendNew()];
    b.range.Assign(Tokens(i, 1));
    // The building over token 2 gets no text, so it is the one that gives way once its piece is
    // found.
    if (i != 2) b.Text1() = testtext::Text(u"KEEP");
  }
  script.behaviour[BuildingGrammar] = [this](GeneralParser&, const TokenRange& range, ParseToken&,
                                             GrammarResultSet& s) {
    if (range.GetStart() == 2) s.AddValue(s.SubBuildingList, Tokens(2, 1));
  };
  Run();
  ASSERT_EQ(r.BuildingList.Count(), 3u);
  // The building over token 3 has moved from index 3 to 2. Four calls in all mean that it was not
  // skipped and that no building was built twice.
  EXPECT_EQ(r.BuildingList[2].range.GetStart(), 3u);
  EXPECT_EQ(script.calls[BuildingGrammar], 4);
  EXPECT_EQ(r.SubBuildingList.Count(), 1u);
}

TEST_F(FinalPassTest, HouseNumbersFoundInAStreetTakeTheStreetsLink) {
  ParseResult& r = Result();
  for (std::int32_t link : {-1, -1, 0}) {
    StreetValue& s = r.StreetList[r.StreetList.AppendNew()];
    // The count already includes the new street, so the three streets cover tokens 2 and 3, 4 and
    // 5, and 6 and 7.
    s.range.Assign(Tokens(2 * r.StreetList.Count(), 2));
    s.Text1() = testtext::Text(u"NAME");
    s.Link = link;
  }
  script.behaviour[StreetGrammar] = [](GeneralParser&, const TokenRange& range, ParseToken&,
                                       GrammarResultSet& s) {
    HouseNumberToken* n = s.AddValue(s.HouseNumberList, TokenRange::ConstructSub(range, 1, 1));
    // A link set by the build itself must not survive. AddValue may return null, so the pointer is
    // tested first.
    if (n) n->Link = 99;
  };
  Run();
  // A street with link -1 is given its own index, here 1, while the third keeps its 0. The three
  // house numbers therefore end with 0, 1 and 0.
  EXPECT_EQ(r.StreetList[1].Link, 1);
  EXPECT_EQ(r.StreetList[2].Link, 0);
  ASSERT_EQ(r.HouseNumberList.Count(), 3u);
  EXPECT_EQ(r.HouseNumberList[0].Link, 0);
  EXPECT_EQ(r.HouseNumberList[1].Link, 1);
  EXPECT_EQ(r.HouseNumberList[2].Link, 0);
}

TEST_F(FinalPassTest, StreetsWithoutLevelOneLiftTheHouseNumberBlockForTheirBuild) {
  GrammarRunState& state = parser.GetGrammarRunState();
  // Starts as true, so the check in the first round fails if no street build runs.
  bool blockedDuringBuild = true;
  script.behaviour[StreetGrammar] = [&](GeneralParser&, const TokenRange&, ParseToken&,
                                        GrammarResultSet&) {
    blockedDuringBuild = state.IsRefused(16);
  };
  for (bool streetBlock : {false, true}) {
    // Puts a fresh value set at index 0 for the second round; the parser and its refusals carry
    // over.
    ws->SavedValueSets.Remove(0);
    ws->SavedValueSets.AppendNew();
    StreetValue& s = Result().StreetList[Result().StreetList.AppendNew()];
    s.range.Assign(Tokens(0, 2));
    s.Level = 2;
    state.SetRefused(15, streetBlock);
    state.SetRefused(16, true);
    Run();
    EXPECT_FALSE(blockedDuringBuild);
    // Refusal 16 is not restored to its earlier value but takes that of refusal 15: it was true
    // before the run and is false afterwards when the street block is off.
    EXPECT_EQ(state.IsRefused(16), streetBlock);
  }
}

TEST_F(FinalPassTest, TheAllRulesSwitchIsOnOnlyForValuesWithoutARule) {
  GrammarRunState& state = parser.GetGrammarRunState();
  std::vector<int> seen;
  script.behaviour[OrganizationGrammar] = [&](GeneralParser&, const TokenRange&, ParseToken&,
                                              GrammarResultSet&) {
    seen.push_back(state.allRulesFlag);
    state.allRulesFlag = 1;  // a build that leaves it on
  };
  ParseResult& r = Result();
  OrganizationValue& withRule = r.OrganizationList[r.OrganizationList.AppendNew()];
  withRule.range.Assign(Tokens(0, 1));
  withRule.SetRule(5, KIND_ORGANIZATION, R_ORG);
  r.OrganizationList[r.OrganizationList.AppendNew()].range.Assign(Tokens(1, 1));
  OrganizationValue& otherOwner = r.OrganizationList[r.OrganizationList.AppendNew()];
  otherOwner.range.Assign(Tokens(2, 1));
  // A rule recorded under another kind does not count for an organization, so this value is built
  // with the switch on, like the one without a rule.
  otherOwner.SetRule(5, KIND_STREET, R_ORG);
  Run();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1}));
  // The last build left the switch at 1, so the pass itself has to clear it.
  EXPECT_EQ(state.allRulesFlag, 0);
}

TEST_F(FinalPassTest, AppendsAreBoundedPerList) {
  // Every residue yields one residue over its own tokens: each visit removes
  // the value and appends its successor until 64 pieces have been appended;
  // the last value, whose piece is dropped, stays with its token.
  ParseResult& r = Result();
  r.ResidueList[r.ResidueList.AppendNew()].range.Assign(Tokens(0, 1));
  script.behaviour[ResidueGrammar] = [](GeneralParser&, const TokenRange& range, ParseToken&,
                                        GrammarResultSet& s) { s.AddValue(s.ResidueList, range); };
  Run();
  // The first value and its 64 appended successors make 65 builds.
  EXPECT_EQ(script.calls[ResidueGrammar], 65);
  ASSERT_EQ(r.ResidueList.Count(), 1u);
  EXPECT_EQ(r.ResidueList[0].range.GetCount(), 1u);
}

TEST_F(FinalPassTest, AtMostSixSweeps) {
  // A locality yields a country, visited later in the same sweep, which
  // yields a locality for the next sweep.
  ParseResult& r = Result();
  LocalityValue& l = r.LocalityList[r.LocalityList.AppendNew()];
  l.range.Assign(Tokens(0, 2));
  l.Text1() = testtext::Text(u"KEEP");
  script.behaviour[LocalityGrammar] = [this](GeneralParser&, const TokenRange&, ParseToken&,
                                             GrammarResultSet& s) {
    s.AddValue(s.CountryList, Tokens(3, 1));
  };
  script.behaviour[CountryGrammar] = [this](GeneralParser&, const TokenRange&, ParseToken&,
                                            GrammarResultSet& s) {
    s.AddValue(s.LocalityList, Tokens(4, 1));
  };
  Run();
  // Each sweep builds one new locality and one new country, so six calls of each mean six sweeps.
  // That is far below the 64 appends allowed per list, so the sweep bound is what ends the chain.
  EXPECT_EQ(script.calls[LocalityGrammar], 6);
  EXPECT_EQ(script.calls[CountryGrammar], 6);
}

}  // namespace
}  // namespace QV
