// The Canadian result of an unmatched address and the statuses after the
// postal-code sweep; the element-result texts written into a result.

#include <cstring>
#include <memory>
#include <string>

#include "processors/matching/MatchState.h"
#include "processors/terms/InputTerm.h"
#include "tests/processors/countries/can/CanadianRuleTestSupport.h"

namespace QV {
namespace {

using ProcessorTesting::CanadianRuleFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::OpenProcessorCAN;
using ProcessorTesting::Text;

// Checks what the Canadian processor leaves in results, texts and match state when FinishResults,
// PrepareResult or CompareElementValues is called directly, on state that the tests plant by hand.
// StatusProbe opens two more members for that, the term coverage and the number of accepted
// states. Start has to come first: it makes the processor and the match state `st` that the later
// calls are given. Each test then fills a result, a candidate or a coverage record, makes its one
// call and compares the outcome with the planted values.
class StatusProbe : public OpenProcessorCAN {
 public:
  using OpenProcessorCAN::OpenProcessorCAN;
  using CountryProcessorCAN::m_termCoverage;
  using CountryProcessorCAN::m_ui64LiveStates;
};

class CanadianResultStatusTest : public CanadianRuleFixture {
 protected:
  // `sweep` sets the flag of the postal-code sweep. The state gets one row because the tests
  // address its row 0, and each call replaces `st`, so no table case sees the previous one's
  // state.
  std::unique_ptr<StatusProbe> Start(std::int32_t mode, bool sweep) {
    auto p = MakeProcessor<StatusProbe>(mode);
    p->m_bCandidateSetsRematched = sweep ? 1 : 0;
    st = std::make_unique<MatchState>(&allocator);
    st->m_rows.AppendNew();
    return p;
  }
  // Result 0 with statuses `input`/`result` and resolution digits 0.
  static CandidateRecord& Result(StatusProbe& p, const char* input, const char* result) {
    CandidateRecord& r = p.m_results.AppendNew();
    // 21 bytes are 20 digits and the terminator, so both arguments must have exactly 20
    // characters; a shorter literal would be read past its end.
    std::memcpy(r.elementInputStatus, input, 21);
    std::memcpy(r.elementResultStatus, result, 21);
    std::memcpy(r.shortStatus, "V4", 3);
    r.mailabilityScore = 5;
    r.resultTexts[kResultPercentage] = Text("87.50");
    return r;
  }
  std::unique_ptr<MatchState> st;
};

// With two matches, input digit 0 separates the rows: 6 there gives 6 in resolution digits 0 and
// 2, while 0 leaves both at 0. With one match, digit 0 stays 0 although the input has 6.
TEST_F(CanadianResultStatusTest, SweepStatusesOfTheFirstResult) {
  struct Case {
    const char* name;
    std::uint64_t accepted;
    const char* input;
    const char* status;         // process status afterwards
    std::int32_t resolution0;   // digits 0 and 2 of the resolution code
    std::int32_t resolution2;
  };
  const Case cases[] = {
      // One match with a corrected locality: digit 2 becomes 6.
      {"one match, 3 at 2", 1, "60306060000000000000", "I2", 0, 6},
      // One match with another locality digit keeps every code.
      {"one match, 6 at 2", 1, "60606060000000000000", "V4", 0, 0},
      {"two matches", 2, "60606060000000000000", "I2", 6, 6},
      {"two matches, no postal code", 2, "00606060000000000000", "I2", 0, 0},
      {"no match", 0, "60606060000000000000", "I1", 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Start(kProcessCertified, true);
    p->m_ui64LiveStates = c.accepted;
    CandidateRecord& r = Result(*p, c.input, "99999999999999999999");
    p->FinishResults();
    EXPECT_EQ(std::string(r.shortStatus), c.status);
    EXPECT_EQ(r.statusCodes.GetDigit1(0), c.resolution0);
    EXPECT_EQ(r.statusCodes.GetDigit1(2), c.resolution2);
    // V4 is the status Result planted, so it marks the row that must stay untouched; the other
    // rows lose result digits, score and percentage together.
    const bool kept = std::string(c.status) == "V4";
    EXPECT_EQ(std::string(r.elementResultStatus), kept ? "99999999999999999999" : "00000000000000000000");
    EXPECT_EQ(r.mailabilityScore, kept ? 5 : 0);
    EXPECT_EQ(Narrow(r.resultTexts[kResultPercentage]), kept ? "87.50" : "0.00");
  }
}

TEST_F(CanadianResultStatusTest, PostBoxRecordsWithoutMatchGiveAnLResultWithExtendedDigits) {
  auto p = Start(kProcessCertified, true);
  p->m_ui64LiveStates = 0;
  p->m_ui32OutcomeFlags = 0x10;
  // Positions 4 and 8 both hold result digit 9 and differ only in the input: 6 gives 0, 1 gives 9.
  // Position 0 pairs input 6 with result 0 and gives 10, more than one decimal digit can show.
  CandidateRecord& r = Result(*p, "60606010100000000000", "00509070900000000000");
  p->FinishResults();
  EXPECT_EQ(Narrow(r.resultTexts[kAddressType]), "L");
  EXPECT_EQ(std::string(r.shortStatus), "I1");
  EXPECT_EQ(r.statusCodes.GetDigit2(0), 10);
  EXPECT_EQ(r.statusCodes.GetDigit2(2), 9);   // result digit 5
  EXPECT_EQ(r.statusCodes.GetDigit2(4), 0);   // result digit 9 beside input 6
  EXPECT_EQ(r.statusCodes.GetDigit2(6), 9);   // result digit 7
  EXPECT_EQ(r.statusCodes.GetDigit2(8), 9);   // result digit 9 beside input 1
  EXPECT_EQ(r.statusCodes.GetDigit2(10), 0);
}

TEST_F(CanadianResultStatusTest, NoSweepOrAnotherModeLeavesTheStatuses) {
  // Each pair takes away one of the two conditions, certified mode or the sweep.
  for (const auto& [mode, sweep] : {std::pair{kProcessBatch, true}, std::pair{kProcessCertified, false}}) {
    auto p = Start(mode, sweep);
    CandidateRecord& r = Result(*p, "60306060000000000000", "99999999999999999999");
    p->FinishResults();
    EXPECT_EQ(std::string(r.shortStatus), "V4");
    EXPECT_EQ(r.mailabilityScore, 5);
  }
}

TEST_F(CanadianResultStatusTest, UnmatchedResultAfterTheSweep) {
  struct Case {
    const char* name;
    bool sweep;
    const char* delivery;
    const char* status;
    const char* written;
    const char* type;
    std::int32_t level;
  };
  const Case cases[] = {
      {"rural text", true, "RURAL DELIVERY", "C3", "RR", "R", 1},
      {"other text", true, "LOCKED BAG", "C3", "LOCKED BAG", "", 1},
      {"delivery word", true, "RURAL ROUTE", "V2", "RURAL ROUTE", "", 0},
      {"no sweep", false, "RURAL DELIVERY", "I1", "RURAL DELIVERY", "", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Start(kProcessCertified, c.sweep);
    // Level 4 is planted so that a change shows: the sweep rows end at 1 or 0, the row without a
    // sweep keeps 4.
    p->SetResultLevel(4);
    CandidateRecord& candidate = p->AddSearchCandidate();
    candidate.SetDeliveryServiceElementListText(candidate.AddDeliveryServiceEntry(0x1), 1,
                                                Text(c.delivery));
    candidate.m_ui32ElementPositionMarks |= 0x00200000u;
    st->MatchAt(0, kTermDeliveryService)->m_i32Quality = 5;
    p->PrepareResult(*st);
    ASSERT_EQ(p->m_results.Count(), 1u);
    const CandidateRecord& r = p->m_results[0];
    EXPECT_EQ(std::string(r.shortStatus), c.status);
    ASSERT_EQ(r.GetDeliveryServiceCount(), 1u);
    EXPECT_EQ(Narrow(r.GetDeliveryServiceElementList(0, 1).JoinText()), c.written);
    EXPECT_EQ(Narrow(r.resultTexts[kAddressType]), c.type);
    EXPECT_EQ(p->ResultLevel(), c.level);
    EXPECT_EQ(r.m_ui32ElementPositionMarks & 0x00200000u, 0u);
    // Only the two C3 rows give the delivery-service match a kind; V2 and I1 leave it at 0.
    EXPECT_EQ(st->MatchAt(0, kTermDeliveryService)->m_i32Kind,
              std::string(c.status) == "C3" ? 4 : 0);
  }
}

TEST_F(CanadianResultStatusTest, ElementResultTextsTakeTheCanadianForm) {
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* house;
    std::int64_t termSlot;   // the input term's source row (-1: no term)
    std::int32_t kind;
    std::int32_t quality;
    const char* written;
  };
  const Case cases[] = {
      // A house number the input wrote in two lower-case words.
      {"certified", kProcessCertified, "12 b", 0, 4, 7, "12B"},
      {"batch", kProcessBatch, "12 b", 0, 5, 12, "12B"},
      {"other element", kProcessCertified, "12 b", 30, 5, 12, "12 B"},
      {"no term", kProcessCertified, "12 b", -1, 5, 12, "12 B"},
      {"upper case", kProcessCertified, "12B", 0, 6, 13, "12B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = Start(c.mode, false);
    p->AddSearchCandidate();
    ElementResult& first = st->m_aResults[0];
    // Kind 6 and quality 13 are starting values, kept only by the row whose text is already in its
    // final form. The others drop to 5 and 12, or to 4 and 7 when the mode is certified and the
    // term's source row is 0.
    first.m_i32Kind = 6;
    first.m_i32Quality = 13;
    // For -1 neither term nor coverage record is made. The text is still put in upper case but
    // keeps its blank, "12 B", just as for source row 30.
    if (c.termSlot >= 0) {
      InputTerm& term = p->m_inputTermRows[0].AppendNew();
      term.m_i64SourceRow = c.termSlot;
      TermCoverageRecord& record = p->m_termCoverage.AppendNew();
      record.m_ai64Rows[0] = 0;
      record.m_ai64Columns[0] = 0;
      SetBit(record.m_bsCandidates, 0);
    }
    // The carried text ends up before the "12" of slot 5 in every row, while the empty slot 6
    // stays empty.
    p->m_usCarryText1 = Text("APT ");
    UniString texts[kNumberSlots] = {Text(c.house), Text(""), Text(""), Text(""),
                                     Text(""),      Text("12"), Text(""), Text("")};
    p->CompareElementValues(texts, *st);
    EXPECT_EQ(Narrow(texts[0]), c.written);
    EXPECT_EQ(first.m_i32Kind, c.kind);
    EXPECT_EQ(first.m_i32Quality, c.quality);
    EXPECT_EQ(Narrow(texts[5]), "APT 12");
    EXPECT_EQ(Narrow(texts[6]), "");
  }
}

}  // namespace
}  // namespace QV
