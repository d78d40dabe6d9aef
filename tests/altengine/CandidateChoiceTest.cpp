// The run's input check and its final choice among accepted candidates.

#include <gtest/gtest.h>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class CandidateChoiceTest : public EngineFixture {
 protected:
  // An acceptable candidate: postal code and locality matched exactly, a
  // street matched, the given score and points.
  FreeformCandidate& Acceptable(const std::string& street, std::int32_t score,
                                std::int32_t points = 0) {
    FreeformCandidateList& work = Engine().Work();
    FreeformCandidate& c = work.AppendCandidate();
    FreeformElementSet& e = c.m_Elements;
    e.m_PostalCode.PutMainText(1, Text("400050"));
    e.m_Locality.PutMainText(1, Text("Mumbai"));
    e.m_Street.PutMainText(1, Text(street));
    for (FreeformElementBlock* block : {&e.m_PostalCode, &e.m_Locality, &e.m_Street}) {
      block->MutableMatch(1, 1).m_bExact = 1;
      block->MutableMatch(1, 1).m_i32Score = 10000;
    }
    c.m_bValid = 1;
    c.m_i32Score = score;
    c.m_i32Points = points;
    work.m_ulCount = work.CandidateCount();
    return c;
  }
  std::string Percentage(std::uint64_t i) {
    return Narrow(results_[i].resultTexts[kResultPercentage]);
  }
};

TEST_F(CandidateChoiceTest, MissingInputsWithoutLocalityOrPostalCode) {
  Input().m_Street.AddAlternative(Text("MG Road"), 1, false, 1, false);
  EXPECT_FALSE(Engine().MarkMissingInputs());
  EXPECT_EQ(Narrow(Engine().Work().m_StatusCodes.GetDigits1()), "70707000000000000000");
  engine_.reset();
  Input().m_Organization.AddAlternative(Text("Acme Ltd"), 1, false, 1, false);
  EXPECT_FALSE(Engine().MarkMissingInputs());
  EXPECT_EQ(Narrow(Engine().Work().m_StatusCodes.GetDigits1()), "70700070000000000000");
}

TEST_F(CandidateChoiceTest, MissingInputsWithAPostalCode) {
  Input().m_PostalCode.AddAlternative(Text("400050"), 1, false, 1, false);
  EXPECT_TRUE(Engine().MarkMissingInputs());
  // No street, no province, no locality: locality, province, street, house
  // number and delivery service missing.
  EXPECT_EQ(Narrow(Engine().Work().m_StatusCodes.GetDigits1()), "00202020202000000000");
}

TEST_F(CandidateChoiceTest, ASingleAcceptableCandidateIsWrittenWithItsPercentage) {
  Acceptable("MG Road", 9905);
  bool overflow = true;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  ASSERT_EQ(results_.Count(), 1u);
  EXPECT_EQ(Percentage(0), "99.05");
}

TEST_F(CandidateChoiceTest, PercentageTexts) {
  for (const auto& [score, text] :
       std::vector<std::pair<std::int32_t, std::string>>{{0, "0.00"}, {10000, "100.00"},
                                                         {9805, "98.05"}}) {
    engine_.reset();
    results_.Clear();
    Acceptable("MG Road", score);
    results_.AppendNew();
    Engine().WriteResultPercentage(0);
    EXPECT_EQ(Percentage(0), text);
  }
}

TEST_F(CandidateChoiceTest, BatchRefusesAnUnacceptableSingleCandidate) {
  FreeformCandidate& c = Acceptable("MG Road", 5000);
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), FreeformPreparation::kNoCandidates);
  EXPECT_EQ(results_.Count(), 0u);
  EXPECT_EQ(c.m_bChosen, 1);
  EXPECT_EQ(c.m_bValid, 0);
}

TEST_F(CandidateChoiceTest, InteractiveReportsAnUnacceptableSingleCandidate) {
  Engine().Work().m_bInteractive = 1;
  Acceptable("MG Road", 5000);
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  EXPECT_EQ(results_.Count(), 1u);
}

TEST_F(CandidateChoiceTest, DuplicatesLeaveOneResult) {
  Acceptable("MG Road", 9000);
  Acceptable("M.G. Road", 9000);
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  EXPECT_EQ(results_.Count(), 1u);
  EXPECT_EQ(Engine().Work().m_ulCount, 1u);
}

TEST_F(CandidateChoiceTest, InteractiveUndecidedCandidatesAreCutToMaxResultCount) {
  Engine().Work().m_bInteractive = 1;
  result_.MaxResultCount = 3;
  const char* streets[] = {"A Road", "B Road", "C Road", "D Road", "E Road"};
  for (const char* s : streets) Acceptable(s, 9000);
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  EXPECT_EQ(results_.Count(), 3u);
  EXPECT_TRUE(overflow);
}

TEST_F(CandidateChoiceTest, ReportedScoresNeverIncrease) {
  Engine().Work().m_bInteractive = 1;
  Acceptable("C Road", 9900, 1);
  Acceptable("B Road", 9000, 5);
  Acceptable("A Road", 9000, 5);
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  ASSERT_EQ(results_.Count(), 3u);
  // Ranked by points, score, then street: A, B (undecided), C written with
  // the score of the one before it.
  EXPECT_EQ(Narrow(Engine().Work().Candidate(0).m_Elements.m_Street.Text(1, 1)), "A Road");
  EXPECT_EQ(Percentage(0), "90.00");
  EXPECT_EQ(Percentage(2), "90.00");
}

TEST_F(CandidateChoiceTest, AHeadCandidateThatLostValidityEndsWithoutResults) {
  FreeformCandidate& c = Acceptable("MG Road", 9000);
  c.m_bValid = 0;
  bool overflow = false;
  EXPECT_EQ(Engine().ChooseResults(overflow), 0);
  EXPECT_EQ(results_.Count(), 0u);
}

TEST_F(CandidateChoiceTest, AcceptanceThresholdsByOptimizationLevel) {
  Acceptable("MG Road", 7000);
  EXPECT_TRUE(Engine().IsAcceptable(0));
  process_.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "NARROW"));
  EXPECT_FALSE(Engine().IsAcceptable(0));
  process_.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  Engine().Work().Candidate(0).m_i32Score = 4500;
  EXPECT_TRUE(Engine().IsAcceptable(0));
}

TEST_F(CandidateChoiceTest, RunWithoutVotesHandsOver) {
  for (const char* line :
       {"Raj Towers", "MG Road", "Bandra", "Mumbai", "400050", "Maharashtra", "India"}) {
    FormattedLine(line);
  }
  bool overflow = true;
  EXPECT_EQ(Engine().Run(overflow), FreeformPreparation::kNoCandidates);
  EXPECT_FALSE(overflow);
  EXPECT_EQ(results_.Count(), 0u);
  // No house number in the input.
  EXPECT_EQ(Engine().Work().m_StatusCodes.GetDigit1(8), 2);
}

}  // namespace
}  // namespace QV
