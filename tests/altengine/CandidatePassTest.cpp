// The candidate search over a small Indian reference file: voted records
// read, matched against the input, scored, kept or dropped, and the stops of
// the search.

#include <gtest/gtest.h>

#include <memory>

#include "tests/altengine/AltEngineTestSupport.h"
#include "tests/support/refdb/IndReferenceWriter.h"

namespace QV {
namespace {

using AltEngineTesting::Narrow;
using Testing::IndRecordText;
using Testing::IndReference;

// The example address as a reference record: building, street, two
// localities, the state and the PIN code.
std::string ExampleRecord() {
  return IndRecordText({{5, "RAJ TOWERS"},
                        {10, "MG ROAD"},
                        {15, "BANDRA"},
                        {16, "MUMBAI"},
                        {21, "MAHARASHTRA"},
                        {24, "400050"}});
}

class CandidatePassTest : public AltEngineTesting::ReferenceFixture {
 protected:
  void ExampleLines() {
    for (const char* line :
         {"Raj Towers", "MG Road", "Bandra", "Mumbai", "400050", "Maharashtra", "India"}) {
      FormattedLine(line);
    }
  }
  std::int32_t Run() {
    bool overflow = false;
    return Engine().Run(overflow);
  }
};

// A certain candidate whose localities are confirmed and that left nothing
// of the input unmatched ends the search: the second record, voted as
// often, is never read.
TEST_F(CandidatePassTest, CertainCandidateEndsTheSearch) {
  IndReference r;
  r.words = {{"BANDRA", {1, 2}}, {"MUMBAI", {1, 2}}, {"400050", {1, 2}}};
  r.texts = {ExampleRecord(), ExampleRecord()};
  ExampleLines();
  FreeformPreparation& engine = With(r);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(engine.ExaminedRecords(), 1u);
  FreeformCandidateList& work = engine.Work();
  ASSERT_EQ(work.m_ulCount, 1u);
  const FreeformCandidate& c = work.Candidate(0);
  EXPECT_EQ(c.m_bValid, 1);
  EXPECT_EQ(c.m_i32Score, 10000);
  EXPECT_EQ(c.m_ui32Unmatched, 0u);
  // Equivalent localities (the first counted twice), province, street and
  // building give 180 each, the postal code, reported exact, 190.
  EXPECT_EQ(c.m_i32Points, 6 * 180 + 190);
  ASSERT_EQ(results_.Count(), 1u);
  EXPECT_EQ(Narrow(results_[0].resultTexts[kResultPercentage]), "100.00");
  EXPECT_EQ(results_[0].GetCountryIndex(0), 100);
  EXPECT_EQ(Narrow(results_[0].resultTexts[kAddressType]), "S");
}

// A record whose postal code and first locality are neither exact nor
// equivalent is dropped whatever else matches; with nothing kept the engine
// answers 252.
TEST_F(CandidatePassTest, RecordWithoutConfirmedPlaceIsDropped) {
  IndReference r;
  r.words = {{"RAJ", {1}}, {"TOWERS", {1}}};
  r.texts = {IndRecordText({{5, "RAJ TOWERS"}, {10, "MG ROAD"}, {15, "KOLKATA"}, {24, "700001"}})};
  ExampleLines();
  FreeformPreparation& engine = With(r);
  EXPECT_EQ(Run(), FreeformPreparation::kNoCandidates);
  EXPECT_EQ(engine.ExaminedRecords(), 1u);
  EXPECT_EQ(engine.Work().m_ulCount, 0u);
  EXPECT_EQ(engine.Work().CandidateCount(), 0u);
  EXPECT_EQ(results_.Count(), 0u);
}

// WIDE counts no refusals, so only the budget ends a search through many
// voted records that are all dropped.
TEST_F(CandidatePassTest, ExaminedRecordsStopAtTheBudget) {
  IndReference r;
  std::vector<std::uint32_t> postings;
  for (std::uint32_t id = 1; id <= FreeformPreparation::kMaxExaminedRecords + 5; ++id) {
    postings.push_back(id);
  }
  r.words = {{"BANDRA", postings}};
  r.texts.assign(postings.size(), IndRecordText({{15, "KOLKATA"}}));
  ExampleLines();
  process_.OptimizationLevel = ValueCode(NameValue(kOptimizationLevelNamesList, "WIDE"));
  FreeformPreparation& engine = With(r);
  EXPECT_EQ(Run(), FreeformPreparation::kNoCandidates);
  EXPECT_EQ(engine.ExaminedRecords(), FreeformPreparation::kMaxExaminedRecords);
}

// Outside WIDE the sixth refusal ends the search.
TEST_F(CandidatePassTest, SixRefusalsEndTheSearch) {
  IndReference r;
  r.words = {{"BANDRA", {1, 2, 3, 4, 5, 6, 7, 8}}};
  r.texts.assign(8, IndRecordText({{15, "KOLKATA"}}));
  ExampleLines();
  FreeformPreparation& engine = With(r);
  EXPECT_EQ(Run(), FreeformPreparation::kNoCandidates);
  EXPECT_EQ(engine.ExaminedRecords(), 6u);
}

TEST(VotesFallOffTest, StopsWhereTheVotesFall) {
  // Entries 9, 9, 7, 5 after a kept candidate: the search goes on at 7 and
  // stops at 5 (9 - 5 > 3 and 5 differs from 7).
  const std::uint32_t votes[] = {9, 9, 7, 5};
  bool stops[4];
  for (std::uint64_t e = 0; e < 4; ++e) {
    stops[e] = FreeformPreparation::VotesFellOff(9, votes[e], e > 0 ? votes[e - 1] : votes[e], e,
                                                 1, false);
  }
  EXPECT_FALSE(stops[0]);
  EXPECT_FALSE(stops[1]);
  EXPECT_FALSE(stops[2]);
  EXPECT_TRUE(stops[3]);
  // Before anything is kept nothing falls off; an equal run goes on.
  EXPECT_FALSE(FreeformPreparation::VotesFellOff(9, 5, 7, 3, 0, false));
  EXPECT_FALSE(FreeformPreparation::VotesFellOff(9, 5, 5, 4, 1, false));
  // Far down the list single votes end the search, but not under WIDE.
  EXPECT_TRUE(FreeformPreparation::VotesFellOff(2, 1, 1, 101, 1, false));
  EXPECT_FALSE(FreeformPreparation::VotesFellOff(2, 1, 1, 101, 1, true));
  EXPECT_FALSE(FreeformPreparation::VotesFellOff(2, 1, 1, 100, 1, false));
}

}  // namespace
}  // namespace QV
