// Process status, mailability score and the element statuses of results,
// for own results and after a hand-over to the parse step.

#include <gtest/gtest.h>

#include <cstring>

#include "tests/altengine/AltEngineTestSupport.h"

namespace QV {
namespace {

using AltEngineTesting::EngineFixture;
using AltEngineTesting::Narrow;

class ResultStatusTest : public EngineFixture {
 protected:
  // Result 0 with the given statuses, and one valid candidate with a street.
  AddressRecord& OwnResult(const char* input, const char* result, const char* relevance,
                           bool street) {
    FreeformCandidate& c = Engine().Work().AppendCandidate();
    c.m_bValid = 1;
    if (street) c.m_Elements.m_Street.PutMainText(1, Text("MG Road"));
    Engine().Work().m_ulCount = 1;
    AddressRecord& r = results_.AppendNew();
    std::memcpy(r.elementInputStatus, input, 21);
    std::memcpy(r.elementResultStatus, result, 21);
    r.resultTexts[kElementRelevance] = Text(relevance);
    return r;
  }
  std::string Status() { return std::string(results_[0].shortStatus); }
};

TEST_F(ResultStatusTest, OwnResults) {
  const struct {
    const char* input;
    const char* result;
    const char* relevance;
    bool street;
    const char* status;
    std::int32_t score;
  } cases[] = {
      // Postal code, locality, street and house number exact.
      {"60606060600000000000", "F0F0F0F0F00000000000", "10101010100000000010", true, "V4", 5},
      // Postal code, locality and province only: locality level.
      {"60606000000000000000", "F0F0F000000000000000", "10101000000000000010", false, "V2", 2},
      // An organisation besides.
      {"60606000000000006000", "F0F0F000000000F00000", "10101000000000001010", false, "V4", 4},
      // A similar street (7 / 4).
      {"60604040000000000000", "F0F07000000000000000", "10101010000000000010", true, "C4", 4},
      // A no-match street (3 / 3).
      {"60603030000000000000", "F0F03000000000000000", "10101010000000000010", true, "C3", 3},
  };
  for (const auto& c : cases) {
    engine_.reset();
    results_.Clear();
    OwnResult(c.input, c.result, c.relevance, c.street);
    Engine().SetProcessStatus(1, false);
    Engine().SetMailabilityScore(0, false);
    EXPECT_EQ(Status(), c.status) << c.input;
    EXPECT_EQ(results_[0].mailabilityScore, c.score) << c.input;
  }
}

TEST_F(ResultStatusTest, ChosenAndSeveralResults) {
  OwnResult("60606060600000000000", "F0F0F0F0F00000000000", "10101010100000000010", true);
  Engine().Work().Candidate(0).m_bChosen = 1;
  Engine().SetProcessStatus(1, false);
  Engine().SetMailabilityScore(0, false);
  EXPECT_EQ(Status(), "I4");
  EXPECT_EQ(results_[0].mailabilityScore, 2);
  Engine().Work().Candidate(0).m_bChosen = 0;
  Engine().SetProcessStatus(2, false);
  EXPECT_EQ(Status(), "I3");
}

TEST_F(ResultStatusTest, AfterHandOverWithoutCandidates) {
  AddressRecord& r = results_.AppendNew();
  std::memcpy(r.elementInputStatus, "30000000000000003033", 21);
  std::memcpy(r.elementResultStatus, "11111111111111111111", 21);
  Engine().Work().m_StatusCodes.SetDigit1(8, 2);
  Engine().Work().m_StatusCodes.SetDigit1(0, 5);
  Input().m_PostalCode.PutMainText(1, Text("40005"));
  Engine().CompleteResult(0, 1);
  EXPECT_EQ(Status(), "I3");  // digit 5 at position 0: inconclusive
  EXPECT_EQ(results_[0].mailabilityScore, 0);
  EXPECT_EQ(Narrow(results_[0].resultTexts[kElementRelevance]), "00000000000000000000");
  EXPECT_STREQ(results_[0].elementResultStatus, "00000000000000000000");
  // '3' at 0 with digit 5 and a five-character postal code gives '4'; at 16
  // without a digit '4'; positions 18 and 19 become '0'.
  EXPECT_STREQ(results_[0].elementInputStatus, "40000000000000004000");
  EXPECT_EQ(results_[0].statusCodes.GetDigit1(8), 2);
}

TEST_F(ResultStatusTest, HandOverCodesByCandidates) {
  results_.AppendNew();
  Engine().SetProcessStatus(0, true);
  EXPECT_EQ(Status(), "I1");
  Engine().Work().AppendCandidate();
  Engine().Work().m_ulCount = 1;
  Engine().SetProcessStatus(0, true);
  EXPECT_EQ(Status(), "I2");
  Engine().SetProcessStatus(1, true);
  EXPECT_EQ(Status(), "I3");
  Engine().Work().Candidate(0).m_bChosen = 1;
  Engine().SetProcessStatus(1, true);
  EXPECT_EQ(Status(), "I4");
}

TEST_F(ResultStatusTest, EmptyInputStatusStaysEmpty) {
  AddressRecord& r = results_.AppendNew();
  r.elementInputStatus[0] = '\0';
  Engine().SetElementStatus(0, true);
  EXPECT_STREQ(results_[0].elementInputStatus, "");
}

// The element statuses and relevance of an own result come from the
// candidate's match summaries: further localities take the province's
// relevance, and with two delivery services the first is reported second.
TEST_F(ResultStatusTest, OwnElementStatusesFromTheSummaries) {
  FreeformCandidate& c = Engine().Work().AppendCandidate();
  c.m_bValid = 1;
  Engine().Work().m_ulCount = 1;
  FreeformElementSet& e = c.m_Elements;
  const auto add = [&](FreeformElementBlock& block, const char* text,
                       std::uint8_t FreeformMatch::*flag) {
    block.AddAlternative(Text(text), 1, false, 1, false);
    block.MutableMatch(block.Count(), 1) = FreeformMatch{};
    block.MutableMatch(block.Count(), 1).*flag = 1;
  };
  add(e.m_PostalCode, "400050", &FreeformMatch::m_bExact);
  add(e.m_Locality, "BANDRA", &FreeformMatch::m_bEquivalent);
  add(e.m_Locality, "MUMBAI", &FreeformMatch::m_bExact);
  add(e.m_Province, "MAHARASHTRA", &FreeformMatch::m_bExact);
  add(e.m_DeliveryService, "GPO", &FreeformMatch::m_bExact);
  add(e.m_DeliveryService, "BOX 12", &FreeformMatch::m_bNoMatch);
  results_.AppendNew();
  Engine().SetElementStatus(0, false);
  Engine().SetElementRelevance(0, false);
  EXPECT_STREQ(results_[0].elementInputStatus, "60566000003600000000");
  EXPECT_STREQ(results_[0].elementResultStatus, "F0EFF000003F00000000");
  EXPECT_EQ(Narrow(results_[0].resultTexts[kElementRelevance]), "10110000001100000010");

  // After a hand-over a '3' of an element the engine's candidate matched
  // becomes that match's character; the further street stays '3'.
  std::memcpy(results_[0].elementInputStatus, "30303003000000000000", 21);
  Engine().SetElementStatus(0, true);
  EXPECT_STREQ(results_[0].elementInputStatus, "60506003000000000000");
}

}  // namespace
}  // namespace QV
