// The CASS final stage: the scores it gives the matcher's candidates and
// the choice it makes among them (complete, unresolved, reject).

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

using Testing::S;

// Drives the last choice among matcher candidates by hand, with no search run before it. The
// fixture opens a one-address reference file and fills the parsed input. Each test adds candidates
// to the matcher, adjusts the fields it cares about and then calls the stage. Ranks are read back
// from the matcher's own candidates, while the chosen address and its flags are read from the
// processor's result slots. CertifiedMode and InteractiveMode select the kind of run, and tests
// that set neither exercise the batch run. The two constants index MatchFlags.
constexpr int kUnresolved = 20;
constexpr int kListedAlternative = 34;

class FinalStageTest : public Testing::UsReferenceFixture {
 protected:
  FinalStageTest() {
    // The range 101~199 takes in house number 123, and the add-on 1234 and route C001 are the
    // defaults of Add, so an unchanged candidate agrees with this record.
    w.AddAddresses({{"62701", "SPRINGFIELD", "IL", "", "MAIN", "ST", "", "101~199", 1234, 1234,
                     'S', "C001"}});
    Open(w);
    p->Parsed.PrimaryNumber.AssignCString("123");
    p->Parsed.City.AssignCString("SPRINGFIELD");
    p->Parsed.State.AssignCString("IL");
    p->Parsed.Zip.AssignCString("62701");
    p->Standard.Zip.AssignCString("62701");
    p->Standard.City.AssignCString("SPRINGFIELD");
    p->RunFlags[kRunHasStreet] = 1;
  }
  // A plain street candidate of 123 MAIN ST, 62701-<addOn>, scored as the
  // matcher leaves it.
  CassCandidate& Add(const char* addOn = "1234", const char* route = "C001") {
    // LastCandidate is valid for this purpose only once AddCandidate has succeeded. The returned
    // reference lets a test alter the stored candidate in place before Choose. RankScore is not
    // set here, so a test that depends on a given rank must assign it.
    EXPECT_TRUE(matcher->AddCandidate());
    CassCandidate& c = matcher->LastCandidate();
    c.Zip.SetCString("62701");
    c.Zip4.SetCString(addOn);
    c.City.SetCString("SPRINGFIELD");
    c.LocalityLastLine.SetCString("SPRINGFIELD");
    c.State.SetCString("IL");
    c.PrimaryNumber.SetCString("123");
    c.Parts.StreetName.SetCString("MAIN");
    c.Parts.StreetSuffix.SetCString("ST");
    c.Parts.WholeStreet.SetCString("MAIN ST");
    c.Parts.Codes[0] = 10000;
    c.CarrierRoute.SetCString(route);
    c.RecordType.SetCString("S");
    c.LocalityScore = 10000;
    c.StateScore = 10000;
    c.ZipScore = 10000;
    c.MatchKind = 13;
    c.RankLevel = 0;
    c.RankClass = 0;
    return c;
  }
  // Works on whichever processor p points to, so a test that swaps p redirects both this call and
  // R0.
  bool Choose() { return matcher->ChooseFinalCandidate(*p, true); }
  CassCandidate& R0() { return *p->Candidates[0]; }

  Testing::UsReferenceWriter w;
};

TEST_F(FinalStageTest, WithoutCandidatesNothingGivenIsRecorded) {
  struct Case {
    const char *street, *box, *general;  // box: the PO box word
    int digit;
  } cases[] = {
      {"", "", "", 2},
      {"MAIN ST", "", "", 0},
      {"", "PO BOX", "", 0},
      {"", "", "GENERAL DELIVERY", 0},
  };
  for (const Case& k : cases) {
    // The processor is shared by all the cases. Without this reset the 2 recorded by the first
    // case could still be there when the later ones expect 0.
    p->ElementStatus.SetDigit1(6, 0);
    p->Parsed.Parts.WholeStreet.SetCString(k.street);
    p->Parsed.DualBoxDesignator.AssignCString(k.box);
    p->Parsed.GeneralDelivery.AssignCString(k.general);
    EXPECT_FALSE(Choose());
    EXPECT_EQ(p->ElementStatus.GetDigit1(6), k.digit) << k.street << k.box << k.general;
  }
}

TEST_F(FinalStageTest, CertifiedSingleMatchIsCompleted) {
  p->CertifiedMode = 1;
  Add();
  EXPECT_TRUE(Choose());
  const CassCandidate& c = matcher->Candidate(0);
  EXPECT_GT(c.RankScore, 10000000u);
  EXPECT_EQ(S(R0().Zip4), "1234");
  EXPECT_EQ(S(R0().CarrierRoute), "C001");
  EXPECT_EQ(S(R0().PrimaryNumber), "123");
  EXPECT_EQ(R0().MatchFlags[kUnresolved], 0);
}

TEST_F(FinalStageTest, ScoreClasses) {
  // The rank must lie in the half-open range from low up to but not including high, so the classes
  // can be told apart without fixing exact scores.
  struct Case {
    const char* what;
    void (*change)(CassCandidate&);
    std::uint32_t low, high;
  } cases[] = {
      {"plain match", [](CassCandidate&) {}, 10000000, 11000000},
      // A dropped unit match keeps only the terms after the unit step.
      {"no unit match", [](CassCandidate& c) { c.MatchKind = 0; }, 1, 1000000},
      {"special street rule without a perfect city", [](CassCandidate& c) {
         // Code 7023 with a locality score of 9000 puts the rank below the 10000000 that a plain
         // match reaches.
         c.Parts.Codes[0] = 7023;
         c.LocalityScore = 9000;
       }, 9000000, 10000000},
  };
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    matcher->Reset();
    k.change(Add());
    Choose();
    const std::uint32_t r = matcher->Candidate(0).RankScore;
    EXPECT_GE(r, k.low) << k.what;
    EXPECT_LT(r, k.high) << k.what;
  }
}

TEST_F(FinalStageTest, SpecialStreetWithPerfectCityCountsAsPerfect) {
  p->CertifiedMode = 1;
  CassCandidate& c = Add();
  c.Parts.Codes[0] = 7023;
  // With this flag set the stage raises the street code from 7023 to 10000. The same code in
  // ScoreClasses, without the flag, stays in the lower rank class.
  c.MatchFlags[1] = 1;
  Choose();
  EXPECT_EQ(matcher->Candidate(0).Parts.Codes[0], 10000);
}

TEST_F(FinalStageTest, CertifiedCandidateWithoutRouteGetsNoRank) {
  p->CertifiedMode = 1;
  Add("", "");
  EXPECT_FALSE(Choose());
  EXPECT_EQ(matcher->Candidate(0).RankScore, 0u);
  // The match score still reaches 10000, so the zero rank comes from the missing add-on and route
  // and not from a poor match.
  EXPECT_EQ(matcher->Candidate(0).MatchScore, 10000);
}

TEST_F(FinalStageTest, CertifiedUnitMatchKind7IsLeftUnresolved) {
  p->CertifiedMode = 1;
  p->Parsed.UnitType1.AssignCString("APT");
  p->Parsed.UnitNumber1.AssignCString("4");
  Add().MatchKind = 7;
  EXPECT_FALSE(Choose());
  EXPECT_EQ(R0().MatchFlags[kUnresolved], 1);
  EXPECT_EQ(p->ElementStatus.GetDigit1(14), 3);
  // The candidate carries add-on 1234, but an unresolved result must not pass it on.
  EXPECT_EQ(S(R0().Zip4), "");
}

// Certified runs keep the rank scores the candidates come with (they are
// not scored again), which lets the choice be shown on set differences.
TEST_F(FinalStageTest, CertifiedRankDifferenceOf200IsUnresolved) {
  struct Case {
    std::uint32_t difference;
    bool completed;
  } cases[] = {{199, true}, {200, false}, {201, true}, {11, true}};
  // Only a gap of exactly 200 blocks the choice: 10050000 against 10049800 is unresolved, while
  // gaps of 199 and 201 both complete. It is an equality test, not a threshold.
  p->CertifiedMode = 1;
  for (const Case& k : cases) {
    matcher->Reset();
    // Reset is called on the matcher, while these flags sit in the processor's result, so they are
    // cleared separately to keep the 200 case from affecting the next one.
    R0().MatchFlags[kUnresolved] = 0;
    R0().MatchFlags[kListedAlternative] = 0;
    CassCandidate& a = Add("1234");
    CassCandidate& b = Add("1235");
    a.RankScore = 10050000;
    b.RankScore = 10050000 - k.difference;
    b.FinanceNumber.SetCString("7");
    EXPECT_EQ(Choose(), k.completed) << k.difference;
    EXPECT_EQ(R0().MatchFlags[kUnresolved], k.completed ? 0 : 1) << k.difference;
    EXPECT_EQ(R0().MatchFlags[kListedAlternative], k.completed ? 0 : 1) << k.difference;
    if (k.completed) {
      EXPECT_EQ(S(R0().Zip4), "1234");
    }
  }
}

TEST_F(FinalStageTest, HighRiseRecordsTenApartOnOtherStreetsCloseTheChoice) {
  // Three candidates, so that the batch run keeps their ranks as well.
  struct Case {
    std::uint32_t difference;
    const char* secondStreet;
    bool completed;
  } cases[] = {{10, "OAK AVE", false}, {10, "MAIN ST", true}, {11, "OAK AVE", true}};
  // The choice stays open only when both conditions hold: ranks 10050000 and 10049990, and a
  // different street. The same street at a gap of 10, or OAK AVE at a gap of 11, still completes.
  for (const Case& k : cases) {
    matcher->Reset();
    CassCandidate& a = Add("1234");
    CassCandidate& b = Add("1235");
    CassCandidate& c = Add("1236");
    a.RecordType.SetCString("H");
    a.RankScore = 10050000;
    b.RankScore = 10050000 - k.difference;
    b.Parts.WholeStreet.SetCString(k.secondStreet);
    // Far below the other two, so this candidate adds to the count without competing.
    c.RankScore = 100;
    EXPECT_EQ(Choose(), k.completed) << k.difference << " " << k.secondStreet;
  }
}

TEST_F(FinalStageTest, BatchRunRejectsAnUnlistedZipCityPair) {
  CassCandidate& c = Add();
  // The reference data pairs 62701 with SPRINGFIELD only, so CAPITOL finds no support there and
  // the rank drops to 0.
  c.City.SetCString("CAPITOL");
  c.LocalityLastLine.SetCString("CAPITOL");
  EXPECT_FALSE(Choose());
  EXPECT_EQ(matcher->Candidate(0).RankScore, 0u);
  EXPECT_EQ(p->ElementStatus.GetDigit1(0), 6);
  EXPECT_EQ(p->ElementStatus.GetDigit1(2), 6);
}

TEST_F(FinalStageTest, EqualBatchCandidatesAreNotChosenBetween) {
  CassCandidate& a = Add("1234");
  CassCandidate& b = Add("1234");
  CassCandidate& c = Add("1234");
  // Rank and add-on are equal, leaving only the street name to separate the first two, and the
  // stage does not pick by order.
  a.RankScore = b.RankScore = 10050000;
  a.Parts.WholeStreet.SetCString("MAIN ST");
  b.Parts.WholeStreet.SetCString("OAK AVE");
  c.RankScore = 100;
  EXPECT_FALSE(Choose());
  EXPECT_EQ(R0().MatchFlags[kListedAlternative], 1);
  EXPECT_EQ(p->ElementStatus.GetDigit1(6), 5);  // the streets differ
}

TEST_F(FinalStageTest, InteractiveSuggestionsSkipARepeatedAddress) {
  CassProcessor* q =
      CassProcessor::Construct(ZBRL::Allocate(&working, sizeof(CassProcessor)), &working, 3);
  // Puts the new processor behind p so that Choose and R0 use it, while q keeps the fixture's own
  // until the swap back.
  std::swap(p, q);
  p->InteractiveMode = 1;
  p->Parsed.City.AssignCString("SPRINGFIELD");
  p->Parsed.Zip.AssignCString("62701");
  p->RunFlags[kRunHasStreet] = 1;
  // Equal ranks leave the house number as the only difference, so the second 123 is a pure repeat.
  for (const char* number : {"123", "123", "125", "127"}) {
    CassCandidate& c = Add();
    c.PrimaryNumber.SetCString(number);
    c.RankScore = 10050000;
    c.MatchScore = 9000;
  }
  EXPECT_FALSE(Choose());
  // Four candidates give two results: 123 once, then 125. The repeat takes no slot, and 127 is not
  // listed.
  ASSERT_EQ(p->ResultCount, 2u);
  EXPECT_EQ(S(p->Candidates[0]->PrimaryNumber), "123");
  EXPECT_EQ(S(p->Candidates[1]->PrimaryNumber), "125");
  EXPECT_EQ(p->Candidates[1]->MatchFlags[kListedAlternative], 1);
  EXPECT_EQ(p->CountOverflow, 0);
  // The fixture must get its own processor back before q is destroyed, or p would be left pointing
  // at the destroyed one.
  std::swap(p, q);
  CassProcessor::Destruct({&working, q});
}

}  // namespace
}  // namespace QV
