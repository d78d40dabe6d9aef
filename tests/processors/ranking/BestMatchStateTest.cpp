// The best partial state of a run, the result notes and end flags of a
// candidate, and the state tests they rest on.

#include <gtest/gtest.h>

#include <memory>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

// Drives single ranking steps of a country processor and checks which state is kept as the best,
// which notes and flags appear and when a settled result opens again. The using-declarations make
// the named processor members public, and the helpers write the current match state by hand. A
// test builds a processor, fills matches, element results and the term summary, calls a step and
// reads both its return value and the state it left behind. The steps work on members of one
// processor, so the order of calls within a test matters.
class BestStateProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::AreAreaMatchesStrong;
  using CountryProcessor::AreNumberResultsSettled;
  using CountryProcessor::ClearResultSettledForRules;
  using CountryProcessor::IsPostalCodeAccepted;
  using CountryProcessor::m_acceptedCandidates;
  using CountryProcessor::m_addedCandidates;
  using CountryProcessor::m_bResultSettled;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_pGroupStore;
  using CountryProcessor::m_ui32SearchEffort;
  using CountryProcessor::m_usElementPresence;
  using CountryProcessor::HasCoveringInputTerm;
  using CountryProcessor::HasResultNote;
  using CountryProcessor::HasSettledState;
  using CountryProcessor::IsStateComplete;
  using CountryProcessor::m_bBestFixed;
  using CountryProcessor::m_bestMatchState;
  using CountryProcessor::m_bExactResult;
  using CountryProcessor::m_currentAttributes;
  using CountryProcessor::m_currentReference;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchState;
  using CountryProcessor::m_ui16OutcomeOptions;
  using CountryProcessor::m_ui32TermSummary;
  using CountryProcessor::m_ui64ResultNotes;
  using CountryProcessor::NoStateBeatsCurrent;
  using CountryProcessor::PassesMatchThreshold;
  using CountryProcessor::RecordBestMatchState;
  using CountryProcessor::ResetUncoveredMatch;
  using CountryProcessor::SetResultNotes;

  // Appends rows until the asked one exists, so even a read through this helper can lengthen the
  // current state. Asking for row 1 of an empty state creates rows 0 and 1, which puts the match
  // on the second level.
  ElementMatch& At(std::int64_t kind, std::uint64_t row = 0) {
    while (m_matchState.m_rows.Count() <= row) m_matchState.m_rows.AppendNew();
    return m_matchState.m_rows[row].m_aMatches[kind];
  }
  // Writes only the three graded fields. The text, the unmatched flag and the link to an input
  // term keep what they had, so a test that needs them sets them itself.
  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
  // The postal-code look-up found an entry of `ids` ids first.
  void FirstPostalEntry(std::uint32_t ids) {
    // The entry is appended, so it is the first of the list only while the list is still empty.
    // The tests call this at most once per processor for that reason.
    m_pGroupStore->FirstList().AppendNew().idCount = ids;
  }
};

class BestMatchStateTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<BestStateProbe> Make(std::int32_t country = Country::kDEU) {
    AddParseCandidates(1);
    auto p = std::make_unique<BestStateProbe>(Arguments(country, kProcessBatch));
    // The state, the term summary and the notes start empty, so whatever a test reads later comes
    // from its own settings or from the step it called.
    p->m_matchState.Reset();
    p->m_ui32TermSummary = 0;
    p->m_ui64ResultNotes = 0;
    return p;
  }
  // A street-side state whose outcome the settings do not allow by itself:
  // street fair, locality and postal code weak.
  static void FairStreetWeakPostalCode(BestStateProbe& p) {
    p.m_ui16OutcomeOptions = 0x40;
    // The summary reports a street (0x4) and a locality (0x40) but not a postal code (0x20),
    // although a weak postal-code match is set below.
    p.m_ui32TermSummary = 0x44;
    p.m_matchState.m_i32OutcomeFlags = 0x4;
    BestStateProbe::Set(p.At(kTermStreet), 4, 7, 820000);
    BestStateProbe::Set(p.At(kTermLocality), 3, 7, 300000);
    BestStateProbe::Set(p.m_matchState.m_emPostalCode, 4, 7, 600000);
    p.m_currentReference.m_ausTexts[kReferenceValuesCodes] = Text("CHAUSSEESTRASSE");
  }
};

TEST_F(BestMatchStateTest, ThresholdPassesOnlyWhatTheMatchesCarry) {
  struct Case {
    const char* what;
    std::int32_t streetQuality;
    std::int32_t streetScore;
    std::uint32_t summary;
    bool needPerfect;
    bool passes;
  };
  // A street of quality 7 is measured against the 880000 passed below: 900000 passes and 870000
  // does not. Quality 8 passes even with a score of 10, but no longer once the summary has the
  // street bit 0x4. When a perfect match is demanded, 900000 at quality 7 is not enough, while
  // quality 13 with the full score is.
  const Case cases[] = {
      {"fair street above the threshold", 7, 900000, 0, false, true},
      {"fair street below it", 7, 870000, 0, false, false},
      {"reference-only street, any score", 8, 10, 0, false, true},
      {"reference-only street under a street summary", 8, 10, 0x4, false, false},
      {"nothing perfect when one is needed", 7, 900000, 0, true, false},
      {"an exact street is perfect", 13, 1000000, 0, true, true},
  };
  for (const Case& c : cases) {
    auto p = Make();
    p->m_ui32TermSummary = c.summary;
    BestStateProbe::Set(p->At(kTermStreet), 4, c.streetQuality, c.streetScore);
    EXPECT_EQ(p->PassesMatchThreshold(p->m_matchState, 880000, p->m_currentAttributes, c.needPerfect),
              c.passes)
        << c.what;
  }
}

TEST_F(BestMatchStateTest, AreaMatchesAreStrongWhenNoLocalityOrProvinceIsWeak) {
  auto p = Make();
  EXPECT_FALSE(p->AreAreaMatchesStrong(p->m_matchState)) << "no locality";
  BestStateProbe::Set(p->At(kTermLocality), 6, 13, 1000000);
  EXPECT_TRUE(p->AreAreaMatchesStrong(p->m_matchState));
  // One weak area match is enough to spoil the answer: the locality is still exact, yet a province
  // of quality 7 with 859999 turns the result to false.
  BestStateProbe::Set(p->At(kTermProvince), 4, 7, 859999);
  EXPECT_FALSE(p->AreAreaMatchesStrong(p->m_matchState));
  // Replaces the weak province. If it stayed, the last expectation would hold because of it and
  // would say nothing about the second locality level.
  BestStateProbe::Set(p->At(kTermProvince), 0, 8, 0);
  BestStateProbe::Set(p->At(kTermLocality, 1), 4, 7, 700000);
  EXPECT_FALSE(p->AreAreaMatchesStrong(p->m_matchState)) << "a weak second level";
}

TEST_F(BestMatchStateTest, WithoutRankedStatesNothingIsSettledAndNothingBeatsTheCurrent) {
  auto p = Make();
  // With no ranked states the two questions get opposite answers: no state exists that could beat
  // the current one, and none exists that could be settled.
  EXPECT_TRUE(p->NoStateBeatsCurrent());
  EXPECT_FALSE(p->HasSettledState());
}

TEST_F(BestMatchStateTest, NumberResultsSettleOnceEveryNumberIsConfirmed) {
  struct Case {
    std::int32_t kind;
    std::int32_t quality;
    std::int64_t count;
    bool settled;
  };
  // Only element result 4 is filled. With kind 4 the number must be confirmed, so quality 13
  // settles it while 7 and 9 do not. A rule number (kind 2, quality 4) settles only when its count
  // is 0. Kind 0 takes the result out of the question, which is why quality 7 is harmless in the
  // last case.
  const Case cases[] = {
      {0, 0, 0, true},    // no number at all
      {4, 13, 0, true},   // confirmed
      {4, 7, 0, false},   // fair only
      {4, 9, 0, false},
      {2, 4, 0, true},    // a rule number
      {2, 4, 1, false},   // a rule number still counted once
      {0, 7, 0, true},    // without a kind a code does not count
  };
  for (const Case& c : cases) {
    auto p = Make();
    ElementResult& r = p->m_matchState.m_aResults[4];
    r.m_i32Kind = c.kind;
    r.m_i32Quality = c.quality;
    r.m_i64Count = c.count;
    EXPECT_EQ(p->AreNumberResultsSettled(p->m_matchState), c.settled)
        << c.kind << " " << c.quality << " " << c.count;
  }
}

TEST_F(BestMatchStateTest, ACompleteStateNotesWhetherAnythingStayedOpen) {
  auto p = Make();
  BestStateProbe::Set(p->At(kTermStreet), 6, 13, 1000000);
  BestStateProbe::Set(p->At(kTermLocality), 6, 13, 1000000);
  // The call does more than answer: it also records notes 1, 2 and 13 on the processor. They are
  // read afterwards because the notes were cleared when the processor was built.
  EXPECT_TRUE(p->IsStateComplete(p->m_matchState, false));
  EXPECT_TRUE(p->HasResultNote(2));
  EXPECT_TRUE(p->HasResultNote(1));
  EXPECT_TRUE(p->HasResultNote(13));

  auto q = Make();
  BestStateProbe::Set(q->At(kTermStreet), 6, 13, 1000000);
  BestStateProbe::Set(q->At(kTermBuilding), 2, 7, 700000);  // a low-score match, not final
  // The flag tells the first pass from a later one. The same state is incomplete on the first pass
  // and complete on the later one, but note 2 is withheld because the building match stayed open.
  EXPECT_FALSE(q->IsStateComplete(q->m_matchState, false)) << "first pass";
  EXPECT_TRUE(q->IsStateComplete(q->m_matchState, true)) << "a low-score building is open";
  EXPECT_FALSE(q->HasResultNote(2));

  auto r = Make();
  BestStateProbe::Set(r->At(kTermStreet), 6, 13, 1000000);
  // An element result of kind 3 blocks completion even on the later pass, where the open building
  // above was let through.
  r->m_matchState.m_aResults[0].m_i32Kind = 3;
  EXPECT_FALSE(r->IsStateComplete(r->m_matchState, true)) << "an element result of kind 3";
}

TEST_F(BestMatchStateTest, AWeakStreetSideCandidateBecomesTheBestStateAndEnds) {
  auto p = Make();
  FairStreetWeakPostalCode(*p);
  // True means that the candidate ends here instead of going on to the ranking. It does not say
  // that the state was kept; the score and the matches of the best state show that.
  EXPECT_TRUE(p->RecordBestMatchState());
  ASSERT_GT(p->m_bestMatchState.m_i32Score, 0);
  ASSERT_EQ(p->m_bestMatchState.m_rows.Count(), 1u);
  // A street-side outcome is marked 3. The British organization outcome further down is marked 2.
  EXPECT_EQ(p->m_bestMatchState.m_i32Mark, 3);
  EXPECT_EQ(p->m_bestMatchState.m_rows[0].m_aMatches[kTermStreet].m_i32Score, 820000);

  // A lower one ends too, but is not kept.
  const std::int32_t best = p->m_bestMatchState.m_i32Score;
  // Lowers the street of the current state from 820000 to 500000. The best state still shows
  // 820000 after the next call, so it holds its own copy of the match and does not follow later
  // changes of the current state.
  p->At(kTermStreet).m_i32Score = 500000;
  EXPECT_TRUE(p->RecordBestMatchState());
  EXPECT_EQ(p->m_bestMatchState.m_i32Score, best);
  EXPECT_EQ(p->m_bestMatchState.m_rows[0].m_aMatches[kTermStreet].m_i32Score, 820000);
}

TEST_F(BestMatchStateTest, AStrongCandidateGoesOnToTheRanking) {
  auto p = Make();
  FairStreetWeakPostalCode(*p);
  // Overrides the two weak matches of the helper: the street rises from 820000 to 950000 and the
  // postal code becomes exact. The candidate is then left to the ranking, and the best score stays
  // 0.
  BestStateProbe::Set(p->At(kTermStreet), 4, 7, 950000);
  BestStateProbe::Set(p->m_matchState.m_emPostalCode, 6, 13, 1000000);
  EXPECT_FALSE(p->RecordBestMatchState());
  EXPECT_EQ(p->m_bestMatchState.m_i32Score, 0);
}

TEST_F(BestMatchStateTest, AnEqualUnconfirmedScoreCancelsTheBestUnlessItIsFixed) {
  auto p = Make();
  p->m_ui32TermSummary = 0x44;
  p->m_matchState.m_i32OutcomeFlags = 0;  // no term flag: an unconfirmed state
  BestStateProbe::Set(p->At(kTermStreet), 4, 7, 820000);
  BestStateProbe::Set(p->At(kTermLocality), 6, 13, 1000000);
  EXPECT_TRUE(p->RecordBestMatchState());
  const std::int32_t first = p->m_bestMatchState.m_i32Score;
  ASSERT_GT(first, 0);
  ASSERT_EQ(p->m_bestMatchState.m_rows.Count(), 1u);
  EXPECT_EQ(p->m_bestMatchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 1000000);

  // The fixed case has to come first. The call without the flag empties the matches of the best
  // state, after which there would be nothing left to show that the flag protects them.
  p->m_bBestFixed = 1;
  EXPECT_TRUE(p->RecordBestMatchState());
  EXPECT_EQ(p->m_bestMatchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 1000000) << "fixed";

  // Two unconfirmed states of one score: the best keeps the score but none
  // of its matches.
  p->m_bBestFixed = 0;
  EXPECT_TRUE(p->RecordBestMatchState());
  EXPECT_EQ(p->m_bestMatchState.m_i32Score, first);
  // The row itself survives the cancelling and only its matches are emptied. The assertion also
  // guards the index in the next line.
  ASSERT_EQ(p->m_bestMatchState.m_rows.Count(), 1u);
  EXPECT_EQ(p->m_bestMatchState.m_rows[0].m_aMatches[kTermLocality].m_i32Score, 0);
}

TEST_F(BestMatchStateTest, ResultNotesOfAnExactStreetAndPostalCode) {
  auto p = Make();
  p->m_ui32TermSummary = 0x4;
  BestStateProbe::Set(p->At(kTermStreet), 6, 13, 1000000);
  BestStateProbe::Set(p->At(kTermLocality), 6, 13, 1000000);
  BestStateProbe::Set(p->m_matchState.m_emPostalCode, 6, 13, 1000000);
  ElementResult& delivery = p->m_matchState.m_aResults[2];
  // Only the quality of this element result is set; its kind stays as the reset left it.
  delivery.m_i32Quality = 13;
  p->SetResultNotes();
  EXPECT_TRUE(p->HasResultNote(14));
  EXPECT_TRUE(p->m_bExactResult);

  // Quality 7 with 900000 for both street and postal code brings neither note 14 nor the exact
  // flag; in the first half the two were set together.
  auto q = Make();
  q->m_ui32TermSummary = 0x4;
  BestStateProbe::Set(q->At(kTermStreet), 4, 7, 900000);
  BestStateProbe::Set(q->m_matchState.m_emPostalCode, 4, 7, 900000);
  q->SetResultNotes();
  EXPECT_FALSE(q->HasResultNote(14)) << "the postal code is not exact";
  EXPECT_FALSE(q->m_bExactResult);
}

TEST_F(BestMatchStateTest, AnUncoveredEmptyMatchIsResetUnlessItsNumbersHold) {
  auto p = Make();
  InputTerm& term = p->m_inputTermRows[kTermBuilding].AppendNew();
  term.m_i64Level = 1;
  EXPECT_FALSE(p->HasCoveringInputTerm(kTermBuilding, 0, 0, false));
  // A term covers a match only if its bit for the candidate is set. The level alone, which was
  // already right, was not enough in the call before.
  SetBit(term.m_bsCandidates, 0);
  EXPECT_TRUE(p->HasCoveringInputTerm(kTermBuilding, 0, 0, false));
  term.m_usEntryText = Text(" ");
  term.m_usNumberText = Text("12");
  // With the last argument true, a term whose text is only a blank does not cover the match, even
  // though it carries the number 12.
  EXPECT_FALSE(p->HasCoveringInputTerm(kTermBuilding, 0, 0, true)) << "a blank term with a number";
  EXPECT_FALSE(p->HasCoveringInputTerm(kTermBuilding, 1, 0, false)) << "another level";

  // Row 2 (building): reset while element result 4 holds no number.
  ElementMatch& building = p->At(kTermBuilding, 1);
  building.m_i32Quality = 4;
  building.m_i32Score = 600000;
  // The match sits on the second level while the only building term is on level 1, so nothing
  // covers it. A confirmed element result 4 still protects it. This is tried before the reset,
  // which sets score and quality to 0.
  p->m_matchState.m_aResults[4].m_i32Quality = 13;
  p->ResetUncoveredMatch(building, kTermBuilding, 1);
  EXPECT_EQ(building.m_i32Score, 600000);
  p->m_matchState.m_aResults[4].m_i32Quality = 4;
  p->ResetUncoveredMatch(building, kTermBuilding, 1);
  EXPECT_EQ(building.m_i32Score, 0);
  EXPECT_EQ(building.m_i32Quality, 0);
}

TEST_F(BestMatchStateTest, APostalCodeOfSeveralIdsMustScoreWhereOneOfASingleIdStandsOnItsText) {
  struct Case {
    const char* what;
    std::uint32_t firstEntryIds;  // 0: no entry looked up
    std::int32_t score;
    const char* inputText;
    bool expected;
  };
  // With several ids only the score counts: 850000 passes although the text is 99, and 849999
  // fails although the text agrees. With one id or no entry the input text is held against 10115
  // whatever the score, and 101, its beginning, is accepted even at 300000.
  const Case cases[] = {
      {"several ids, good score", 2, 850000, "99", true},
      {"several ids, score too low", 2, 849999, "10115", false},
      {"one id: the text decides", 1, 849999, "10115", true},
      {"one id: another text", 1, 900000, "99", false},
      {"no entry: the text decides", 0, 300000, "101", true},
  };
  for (const Case& c : cases) {
    auto p = Make();
    p->m_usElementPresence = 0x4;
    p->m_ui32TermSummary = 0x20;
    BestStateProbe::Set(p->m_matchState.m_emPostalCode, 4, 7, c.score);
    p->m_currentReference.m_ausTexts[kReferencePostalCode] = Text("10115");
    p->m_inputTermRows[kTermPostalCode].AppendNew().m_usEntryText = Text(c.inputText);
    // Zero leaves the list empty, which is not the same as an entry that holds no ids.
    if (c.firstEntryIds != 0) p->FirstPostalEntry(c.firstEntryIds);
    EXPECT_EQ(p->IsPostalCodeAccepted(), c.expected) << c.what;
  }
}

TEST_F(BestMatchStateTest, ABritishUnmatchedOrganizationOfASharedPostalCodeIsAnOrganizationOutcome) {
  for (const std::uint32_t ids : {0u, 1u, 2u}) {
    auto p = Make(Country::kGBR);
    p->m_ui32TermSummary = 0x61;  // organization, postal code, locality
    BestStateProbe::Set(p->At(kTermOrganization), 4, 8, 0);
    BestStateProbe::Set(p->At(kTermLocality), 6, 13, 1000000);
    BestStateProbe::Set(p->m_matchState.m_emPostalCode, 6, 13, 1000000);
    // The organization has quality 8 and score 0, so it found no input. It becomes an outcome only
    // when the postal code's first entry has at least two ids; no entry and a single id both leave
    // the mark at 0.
    if (ids != 0) p->FirstPostalEntry(ids);
    const bool recorded = p->RecordBestMatchState();
    EXPECT_EQ(recorded, ids >= 2) << ids << " ids";
    EXPECT_EQ(p->m_bestMatchState.m_i32Mark, ids >= 2 ? 2 : 0) << ids << " ids";
  }
  auto p = Make(Country::kDEU);
  p->m_ui32TermSummary = 0x1;
  BestStateProbe::Set(p->At(kTermOrganization), 4, 8, 0);
  BestStateProbe::Set(p->m_matchState.m_emPostalCode, 6, 13, 1000000);
  p->FirstPostalEntry(2);
  EXPECT_FALSE(p->RecordBestMatchState()) << "only Great Britain";
}

TEST_F(BestMatchStateTest, ASettledResultReopensEarlyOrForAnAcceptedRuleCandidate) {
  struct Case {
    const char* what;
    std::uint32_t effort;
    std::int32_t streetQuality;
    std::uint64_t ruleBits;
    bool accepted;
    std::uint8_t expected;
  };
  // Below an effort of 100 the result reopens without further conditions. At 100 and 150 it
  // reopens only for an accepted rule candidate with bit 7 (0x80) and a street of quality 12 or
  // better; quality 11 fails. At 200 even a candidate that meets these conditions changes nothing.
  const Case cases[] = {
      {"early in the run", 99, 0, 0, false, 0},
      {"later, no rule candidate qualifies", 100, 13, 0, true, 1},
      {"later, a rule candidate with bit 7", 150, 12, 0x80, true, 0},
      {"later, the rule candidate is not accepted", 150, 13, 0x80, false, 1},
      {"later, the street is not exact enough", 150, 11, 0x80, true, 1},
      {"too late", 200, 13, 0x80, true, 1},
  };
  for (const Case& c : cases) {
    auto p = Make();
    // Starts settled, so an expected 0 means that the call reopened the result and a 1 that it
    // left the flag alone.
    p->m_bResultSettled = 1;
    p->m_ui32SearchEffort = c.effort;
    BestStateProbe::Set(p->At(kTermStreet), 4, c.streetQuality, 900000);
    CandidateRecord& rule = p->m_addedCandidates.AppendNew();
    rule.m_aui64RuleSets[1] = c.ruleBits;
    // The rule candidates are numbered after the first list.
    if (c.accepted) SetBit(p->m_acceptedCandidates, p->m_candidates.Count());
    p->ClearResultSettledForRules();
    EXPECT_EQ(p->m_bResultSettled, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace QV
