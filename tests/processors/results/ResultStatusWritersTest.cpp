// The outcome level and the values derived from it: process status,
// mailability score, result percentage, the element status strings of a
// finished result and the final statuses of a run's results.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class StatusProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_results;
  using CountryProcessor::m_ui32StatusCodeMask;
  using CountryProcessor::m_candidateSets;
};

// Records the strings the country's status-digit check is given.
class CheckingProbe : public StatusProbe {
 public:
  using StatusProbe::StatusProbe;
  std::int32_t ResidueStatusDigit(const MatchState& /*state*/, CandidateRecord& /*candidate*/,
                                  UniString& status, UniString& reference) override {
    ++m_iCalls;
    m_sStatus.assign(status.GetUnits(), status.GetUnits() + status.GetUnitLength());
    m_sReference.assign(reference.GetUnits(), reference.GetUnits() + reference.GetUnitLength());
    return 0;
  }
  int m_iCalls = 0;
  std::string m_sStatus;
  std::string m_sReference;
};

// A country that asks for a zero result-status string.
class ForcingProbe : public StatusProbe {
 public:
  using StatusProbe::StatusProbe;
  bool ForceStatusCodes() override { return true; }
};

std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

// `text` padded with '0' to the 20 characters of a status string.
void Pad(char* out, const char* text) {
  std::memset(out, '0', 20);
  std::memcpy(out, text, std::min<std::size_t>(std::strlen(text), 20));
  out[20] = '\0';
}

class ResultStatusWritersTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<StatusProbe> Make(std::int32_t mode, std::int32_t country = Country::kDEU) {
    AddParseCandidates(1);
    return std::make_unique<StatusProbe>(Arguments(country, mode));
  }
  // ProcessStatus and MailabilityScore written for `level` from the two
  // status strings.
  std::string Status(StatusProbe& p, std::int32_t level, const char* in, const char* rs,
                     std::int32_t* mailability = nullptr) {
    MatchState state(&allocator);
    state.Reset();
    CandidateRecord record(&allocator);
    char input[21], result[21];
    Pad(input, in);
    Pad(result, rs);
    p.SetResultLevel(level);
    p.WriteProcessStatus(state, record, input, result);
    if (mailability != nullptr) *mailability = record.mailabilityScore;
    return record.shortStatus;
  }
};

TEST_F(ResultStatusWritersTest, PercentageStretchesTheScore) {
  struct Case {
    std::int32_t score;
    const char* text;
  };
  const Case cases[] = {{949999, "79.99"}, {950000, "80.00"}, {399999, "19.99"}, {400000, "20.00"},
                        {999999, "99.99"}, {1000000, "100.00"}, {0, "0.00"}, {850000, "60.00"},
                        {650000, "40.00"}, {-5, "0.00"}, {2000000, "100.00"}};
  for (const Case& c : cases) {
    UniString out(&allocator);
    CountryProcessor::FormatResultPercentage(c.score, out);
    EXPECT_EQ(Narrow(out), c.text) << c.score;
  }
}

TEST_F(ResultStatusWritersTest, PercentageByModeAndLevel) {
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  state.m_i32Score = 949999;
  CandidateRecord record(&allocator);
  char rs[21] = "F0F07000000000000000";
  p->SetResultLevel(1);
  p->WriteResultPercentage(state, record, rs);
  EXPECT_EQ(Narrow(record.resultTexts[kResultPercentage]), "79.99");
  p->SetResultLevel(0);
  p->WriteResultPercentage(state, record, rs);
  EXPECT_EQ(Narrow(record.resultTexts[kResultPercentage]), "100.00");
  // BATCH at level 2: no element counts and nothing is verified.
  p->SetResultLevel(2);
  p->WriteResultPercentage(state, record, rs);
  EXPECT_EQ(Narrow(record.resultTexts[kResultPercentage]), "0.00");
  EXPECT_STREQ(rs, "00000000000000000000");
}

TEST_F(ResultStatusWritersTest, ProcessStatusFromLevelHitsAndDoubt) {
  auto p = Make(kProcessBatch);
  std::int32_t m = -1;
  // Verified, nothing in doubt: "V4" 5; a corrected element makes it "V3".
  EXPECT_EQ(Status(*p, 0, "606060606", "F0F0F0D0F", &m), "V3");
  EXPECT_EQ(Status(*p, 0, "606060606", "F0F0F0F0F", &m), "V4");
  EXPECT_EQ(m, 5);
  // Doubt (no street digit 7/8/C-F): "V2" 3.
  EXPECT_EQ(Status(*p, 0, "6060", "F0F0", &m), "V2");
  EXPECT_EQ(m, 3);
  // Corrected level without a hit and without doubt: "C4" 4.
  EXPECT_EQ(Status(*p, 1, "60405040", "F0F0F070", &m), "C4");
  EXPECT_EQ(m, 4);
  // A hit needs the element's mask bit: the street position at 1 or 2.
  p->m_ui32StatusCodeMask = 1u << 6;
  EXPECT_EQ(Status(*p, 1, "606060206", "F0F0F020F", &m), "C3");
  EXPECT_EQ(m, 3);
  EXPECT_EQ(Status(*p, 2, "0", "0", &m), "I4");
  EXPECT_EQ(m, 2);
  p->m_bAmbiguousResult = 1;
  EXPECT_EQ(Status(*p, 2, "0", "0", &m), "I3");
  EXPECT_EQ(Status(*p, 3, "0", "0", &m), "I2");
  EXPECT_EQ(m, 1);
  EXPECT_EQ(Status(*p, 4, "0", "0", &m), "I1");
  EXPECT_EQ(m, 0);
  EXPECT_EQ(Status(*p, 6, "0", "0", &m), "00");
  // The reduction lowers the score, never below 0.
  p->m_ui32MailabilityReduction = 2;
  EXPECT_EQ(Status(*p, 0, "606060606", "F0F0F0F0F", &m), "V4");
  EXPECT_EQ(m, 3);
  p->m_ui32MailabilityReduction = 9;
  Status(*p, 0, "606060606", "F0F0F0F0F", &m);
  EXPECT_EQ(m, 0);
}

// The number of distinct candidates that matched: two or more make an
// unconfirmed result "I3", and only a single one keeps a completion's
// higher mailability.
TEST_F(ResultStatusWritersTest, DistinctMatchCountDecidesSeveralCandidatesAndCompletionMailability) {
  struct Case {
    std::int32_t mode;
    std::int32_t level;
    std::uint64_t distinct;
    const char* rs;
    const char* status;
    std::int32_t mailability;
  };
  const Case cases[] = {
      {kProcessBatch, 2, 1, "0", "I4", 2},
      {kProcessBatch, 2, 2, "0", "I3", 2},
      {kProcessInteractive, 2, 1, "0", "I4", 2},
      {kProcessInteractive, 2, 3, "0", "I3", 2},
      // Complete: a single match is mailable at 4, several at 2.
      {kProcessFastCompletion, 5, 1, "0", "Q3", 4},
      {kProcessFastCompletion, 5, 2, "0", "Q3", 2},
      // Partly complete: a single match without doubt (a good street)
      // is mailable at 3; several, or a single one in doubt, at 2.
      {kProcessFastCompletion, 6, 1, "0000007", "Q2", 3},
      {kProcessFastCompletion, 6, 2, "0000007", "Q2", 2},
      {kProcessFastCompletion, 6, 1, "0", "Q2", 2},
  };
  for (const Case& c : cases) {
    auto p = Make(c.mode);
    p->m_stDistinctMatchCount = c.distinct;
    MatchState state(&allocator);
    state.Reset();
    CandidateRecord record(&allocator);
    char input[21], result[21];
    Pad(input, "0");
    Pad(result, c.rs);
    p->SetResultLevel(c.level);
    if (c.mode == kProcessFastCompletion) {
      p->WriteCompletionStatus(state, record, result);
    } else {
      p->WriteProcessStatus(state, record, input, result);
    }
    EXPECT_STREQ(record.shortStatus, c.status) << c.level << " " << c.distinct << " " << c.rs;
    EXPECT_EQ(record.mailabilityScore, c.mailability) << c.level << " " << c.distinct << " " << c.rs;
  }
}

TEST_F(ResultStatusWritersTest, BlankStreetScoresOneOutsideIreland) {
  struct Case {
    std::int32_t country;
    std::int32_t mailability;
  };
  for (const Case& c : {Case{Country::kJPN, 1}, Case{Country::kIRL, 3}}) {
    auto p = Make(kProcessBatch, c.country);
    std::int32_t m = -1;
    EXPECT_EQ(Status(*p, 0, "6060", "F0F0", &m), "V2") << c.country;
    EXPECT_EQ(m, c.mailability) << c.country;
  }
}

TEST_F(ResultStatusWritersTest, InputLevelFromLocalityPostalCodeAndStreet) {
  auto p = Make(kProcessBatch);
  struct Case {
    std::int32_t before, locality, postal, street;
    std::int32_t level;
  };
  const Case cases[] = {
      {0, 6, 0, 13, 2}, {0, 6, 0, 8, 4}, {0, 6, 4, 7, 3}, {3, 6, 4, 8, 3},
      {0, 4, 4, 13, 4}, {2, 0, 0, 0, 2}, {0, 6, 6, 1, 3},
  };
  for (const Case& c : cases) {
    MatchState state(&allocator);
    state.Reset();
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = c.locality;
    state.m_emPostalCode.m_i32Kind = c.postal;
    state.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = c.street;
    p->SetResultLevel(c.before);
    p->ChooseInputLevel(state);
    EXPECT_EQ(p->ResultLevel(), c.level) << c.locality << " " << c.postal << " " << c.street;
  }
}

TEST_F(ResultStatusWritersTest, FinishedResultCarriesStatusStrings) {
  auto p = Make(kProcessBatch);
  MatchState state(&allocator);
  state.Reset();
  state.m_rows.AppendNew();
  state.m_i32Score = 1000000;
  auto set = [](ElementMatch& m, std::int32_t kind, std::int32_t quality) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
  };
  set(state.m_emPostalCode, 6, 13);
  set(state.m_rows[0].m_aMatches[kTermLocality], 6, 13);
  set(state.m_rows[0].m_aMatches[kTermStreet], 4, 10);
  set(state.m_rows[1].m_aMatches[kTermStreet], 3, 7);
  state.m_aResults[0].m_i32Kind = 6;
  state.m_aResults[0].m_i32Quality = 13;
  state.m_emExtra.m_i32Kind = 6;
  state.m_emExtra.m_i32Quality = 13;
  CandidateRecord& result = p->m_results.AppendNew();
  result.AddStreetEntry(0x1, 0, 0);
  p->SetResultLevel(1);
  p->FinishResult(state, 0);
  // Position 1 is the second postal code only for SAU and IRN.
  EXPECT_STREQ(result.elementInputStatus, "60600043600000000000");
  EXPECT_STREQ(result.elementResultStatus, "F0F000C7F00000000000");
  EXPECT_STREQ(result.shortStatus, "C4");
  EXPECT_EQ(Narrow(result.resultTexts[kResultPercentage]), "100.00");
}

// The result-status string of a finished result stays only while the
// outcome is still open: below level 2, or in the list modes at a level
// other than 4 and 8.
TEST_F(ResultStatusWritersTest, ResultStatusStringStaysOnlyWhileTheOutcomeIsOpen) {
  struct Case {
    std::int32_t mode, level;
    bool kept;
  };
  const Case cases[] = {
      {kProcessBatch, 1, true},         {kProcessBatch, 2, false},
      {kProcessCertified, 3, false},    {kProcessInteractive, 0, true},
      {kProcessInteractive, 3, true},   {kProcessInteractive, 4, false},
      {kProcessInteractive, 8, false},  {kProcessFastCompletion, 1, true},
      {kProcessFastCompletion, 3, true}, {kProcessFastCompletion, 8, false},
  };
  for (const Case& c : cases) {
    auto p = Make(c.mode);
    MatchState state(&allocator);
    state.Reset();
    state.m_emPostalCode.m_i32Kind = 6;
    state.m_emPostalCode.m_i32Quality = 13;
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Kind = 6;
    state.m_rows[0].m_aMatches[kTermLocality].m_i32Quality = 13;
    CandidateRecord& result = p->m_results.AppendNew();
    result.AddStreetEntry(0x1, 0, 0);
    p->SetResultLevel(c.level);
    p->FinishResult(state, 0);
    EXPECT_EQ(result.elementResultStatus[0], c.kept ? 'F' : '0') << "mode " << c.mode << " level " << c.level;
    EXPECT_EQ(result.elementInputStatus[0], '6') << "mode " << c.mode << " level " << c.level;
  }
  // The country's request clears it even while the outcome is open.
  AddParseCandidates(1);
  ForcingProbe p(Arguments(Country::kDEU, kProcessInteractive));
  MatchState state(&allocator);
  state.Reset();
  state.m_emPostalCode.m_i32Kind = 6;
  state.m_emPostalCode.m_i32Quality = 13;
  CandidateRecord& result = p.m_results.AppendNew();
  result.AddStreetEntry(0x1, 0, 0);
  p.SetResultLevel(1);
  p.FinishResult(state, 0);
  EXPECT_EQ(result.elementResultStatus[0], '0');
  EXPECT_EQ(result.elementInputStatus[0], '6');
}

// Postal code and locality both found in the reference index, yet no
// reference entry under both: the resolution codes of a settled result
// mark the two area matches with status 6, in every country.
TEST_F(ResultStatusWritersTest, AreaMatchesWhoseSetsShareNoEntryAreMarkedBeforeTheResolutionCodes) {
  struct Case {
    std::int32_t mode, level;
    bool upperStatus;
    bool marked;
  };
  const Case cases[] = {
      {kProcessBatch, 3, false, true},        {kProcessInteractive, 4, false, true},
      {kProcessInteractive, 5, false, false}, {kProcessBatch, 3, true, false},
  };
  for (const Case& c : cases) {
    auto p = Make(c.mode);
    p->m_candidateSets.PostalCodeHits().AppendNew();
    p->m_candidateSets.FirstWordHits().AppendNew();
    MatchState state(&allocator);
    state.Reset();
    state.m_rows.AppendNew();
    ElementMatch& locality = state.m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Kind = 6;
    locality.m_i32Quality = 13;
    state.m_emPostalCode.m_i32Kind = 6;
    state.m_emPostalCode.m_i32Quality = 13;
    state.m_emPostalCode.m_i32Status = 7;
    if (c.upperStatus) state.m_rows[1].m_aMatches[kTermLocality].m_i32Status = 2;
    p->SetResultLevel(c.level);
    p->BuildResolutionCodes(state);
    const std::string where = "mode " + std::to_string(c.mode) + " level " + std::to_string(c.level);
    EXPECT_EQ(locality.m_i32Status, c.marked ? 6 : 0) << where;
    EXPECT_EQ(state.m_emPostalCode.m_i32Status, c.marked ? 6 : 7) << where;
  }
}

TEST_F(ResultStatusWritersTest, TheCountryChecksTheFreshStatusStringsOfEachFinishedResult) {
  AddParseCandidates(1);
  CheckingProbe p(Arguments(Country::kCAN, kProcessBatch));
  MatchState state(&allocator);
  state.Reset();
  state.m_emPostalCode.m_i32Kind = 6;
  state.m_emPostalCode.m_i32Quality = 13;
  state.m_rows[0].m_aMatches[kTermStreet].m_i32Kind = 4;
  state.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = 7;
  p.m_results.AppendNew();
  p.SetResultLevel(1);
  p.FinishResult(state, 0);
  EXPECT_EQ(p.m_iCalls, 1);
  EXPECT_EQ(p.m_sStatus, "60000040000000000000") << "the match kinds";
  EXPECT_EQ(p.m_sReference, "F0000070000000000000") << "the quality codes";
}

TEST_F(ResultStatusWritersTest, SeveralResultsBecomeI3) {
  auto p = Make(kProcessBatch);
  for (int i = 0; i < 2; ++i) {
    CandidateRecord& r = p->m_results.AppendNew();
    r.AddStreetEntry(0x1, 0, 0);
    std::memcpy(r.shortStatus, "V4", 3);
    std::memcpy(r.elementInputStatus, "60606060000000000000", 21);
    std::memcpy(r.elementResultStatus, "F0F0F0F0000000000000", 21);
    r.mailabilityScore = 5;
  }
  p->SetResultLevel(0);
  p->FinishResultStatuses();
  for (std::uint64_t i = 0; i < 2; ++i) {
    EXPECT_STREQ(p->m_results[i].shortStatus, "I3");
    EXPECT_EQ(p->m_results[i].mailabilityScore, 2);
  }
  EXPECT_EQ(p->ResultLevel(), 2);
  // BATCH at level 2: position 18 of the shared relevance text is cleared.
  EXPECT_EQ(Narrow(p->m_results[1].resultTexts[kElementRelevance]), "00000000000000000000");
}

TEST_F(ResultStatusWritersTest, FinalStatusesDowngradeAndClear) {
  auto p = Make(kProcessInteractive);
  p->m_ui32StatusCodeMask = 1u << 6;
  CandidateRecord& r = p->m_results.AppendNew();
  r.AddStreetEntry(0x1, 0, 0);
  std::memcpy(r.shortStatus, "C4", 3);
  // A house number matched only partly (input 2, result 5), a delivery
  // service without entry and a street result digit 1.
  std::memcpy(r.elementInputStatus, "60600010202000000000", 21);
  std::memcpy(r.elementResultStatus, "F0F00010504000000000", 21);
  p->SetResultLevel(1);
  p->FinishResultStatuses();
  EXPECT_STREQ(r.shortStatus, "C4");
  EXPECT_STREQ(r.elementInputStatus, "60600020200000000000");
  EXPECT_STREQ(r.elementResultStatus, "F0F00040400000000000");
  EXPECT_EQ(Narrow(r.resultTexts[kElementRelevance]), "00000010000000000010");
}

}  // namespace
}  // namespace QV
