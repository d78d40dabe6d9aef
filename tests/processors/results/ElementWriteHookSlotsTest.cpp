// The element-text and comparison slots reach their base bodies: the Irish
// building number written with a '/', the Austrian staircase word written
// back as a sub-building name, and the weight of a complete building in the
// comparison of two candidates.

#include <gtest/gtest.h>

#include <string>

#include "processors/ranking/CandidateComparison.h"
#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;

class ElementWriteProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_results;
};

using ElementWriteHookSlotsTest = CountryProcessorFixture;

// An Irish building number with a '/' after its first character joins the
// building's name (no parts are left) and the joined text becomes a
// building term of the candidate; a leading '/', a number without one and
// another country leave the building as it was.
TEST_F(ElementWriteHookSlotsTest, IrishSlashNumberJoinsTheBuilding) {
  struct Case {
    Country::Index country;
    const char* number;
    const char* building;
    std::uint64_t parts;
  };
  const Case cases[] = {
      {Country::kIRL, "12/3", "ROSE COURT 12/3", 0},
      {Country::kIRL, "12a/3", "ROSE COURT 12A/3", 0},
      {Country::kIRL, "/3", "ROSE COURT", 1},
      {Country::kIRL, "12", "ROSE COURT", 1},
      {Country::kDEU, "12/3", "ROSE COURT", 1},
  };
  for (const Case& c : cases) {
    ElementWriteProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    const std::uint64_t b = record.AddBuildingEntry(0x1, 0, 0);
    record.SetBuildingElementListText(b, 1, Text("ROSE COURT"));
    const std::uint64_t part = record.AddBuildingPart(b);
    record.SetBuildingPartElementListText(b, part, 0, Text(c.number));
    p.MarkBuildingsSubBuildingsOrganizations(record, 0);
    EXPECT_EQ(Narrow(record.GetBuildingElementList(b, 1).JoinText()), c.building) << c.number;
    EXPECT_EQ(record.GetBuildingPartCount(b), c.parts) << c.number;
    if (c.parts != 0) continue;
    bool registered = false;
    const InputTermRow& row = p.m_inputTermRows[kTermBuilding];
    for (std::uint64_t t = 0; t < row.Count(); ++t) {
      registered = registered || Narrow(TermText(row[t])) == c.building;
    }
    EXPECT_TRUE(registered) << c.number;
  }
}

// The staircase word over a lone sub-building "ST" (any case) of an
// Austrian candidate: the entry keeps the text as its name and the match is
// settled (kind 2, quality 4, decision code 1); any other word, value,
// text, quality, country or a candidate number past the lists changes
// nothing.
TEST_F(ElementWriteHookSlotsTest, AustrianStaircaseWordBecomesTheName) {
  struct Case {
    Country::Index country;
    const char* word;
    const char* value;
    const char* text;
    std::int32_t resultQuality;
    std::uint64_t candidate;
    bool settled;
  };
  const Case cases[] = {
      {Country::kAUT, "Stiege___", "S1", "St", 4, 0, true},
      {Country::kAUT, "Stiege___", "S2", "St", 4, 0, false},
      {Country::kAUT, "Tuer___", "S1", "St", 4, 0, false},
      {Country::kAUT, "Stiege___", "S1", "STIEGE", 4, 0, false},
      {Country::kAUT, "Stiege___", "S1", "ST", 3, 0, false},
      {Country::kAUT, "Stiege___", "1", "ST", 4, 0, false},
      {Country::kAUT, "Stiege___", "S1", "ST", 4, 7, false},
      {Country::kDEU, "Stiege___", "S1", "ST", 4, 0, false},
  };
  for (const Case& c : cases) {
    AddParseCandidates(1);
    ElementWriteProbe p(Arguments(c.country, kProcessBatch));
    parseCandidates.Clear();
    ASSERT_EQ(p.m_candidates.Count(), 1u);
    CandidateRecord& candidate = p.m_candidates[0];
    const std::uint64_t s = candidate.AddSubBuildingEntry(0x1, 0, 0);
    candidate.SetSubBuildingElementListText(s, 1, Text(c.text));
    candidate.SetSubBuildingPartElementListText(s, candidate.AddSubBuildingPart(s), 0, Text("3"));
    ElementMatch& match = p.Match(kTermSubBuilding, 0);
    match.m_i32Kind = 3;
    p.m_matchState.m_aResults[5].m_i32Quality = c.resultQuality;
    p.FormatResultSubBuilding(p.m_matchState, Text(c.word), Text(c.value), c.candidate);
    const std::string label = std::string(c.word) + " " + c.value + " " + c.text;
    EXPECT_EQ(match.m_i32Kind, c.settled ? 2 : 3) << label;
    EXPECT_EQ(match.m_i32Quality, c.settled ? 4 : 0) << label;
    EXPECT_EQ(match.m_i32ResolutionCode, c.settled ? 1 : 0) << label;
    EXPECT_EQ(Narrow(candidate.GetSubBuildingElementList(s, 1).JoinText()), c.text) << label;
  }
}

// Everything but the Austrian staircase is the general write-back of a
// reference sub-building value: the value's parts go into the result's
// sub-building entry of the code's level.
TEST_F(ElementWriteHookSlotsTest, OtherSubBuildingValuesAreWrittenBack) {
  for (const Country::Index country : {Country::kDEU, Country::kAUT}) {
    AddParseCandidates(1);
    ElementWriteProbe p(Arguments(country, kProcessBatch));
    parseCandidates.Clear();
    p.m_results.AppendNew();
    p.FormatResultSubBuilding(p.m_matchState, Text("APT_12__"), Text("U101"), 0);
    const CandidateRecord& result = p.m_results[0];
    ASSERT_EQ(result.GetSubBuildingCount(), 1u) << country;
    EXPECT_EQ(Narrow(result.GetSubBuildingElementList(0, 2).JoinText()), "APT") << country;
    EXPECT_EQ(Narrow(result.GetSubBuildingElementList(0, 1).JoinText()), "12") << country;
    EXPECT_EQ(result.GetSubBuildingAttr3(0), 0x40000000u) << country;
  }
}

// Candidate a gains 2 over b (HKG, SGP, CZE, SVK) when its street has
// quality 7 or more, its building is complete and above quality 6, b has
// no building text, and a's postal-code and locality scores are not lower
// than b's. The rating's adjustment slot adds the gain to the points the
// rating has given so far.
TEST_F(ElementWriteHookSlotsTest, CompleteBuildingWeighsInTheComparison) {
  struct Case {
    Country::Index country;
    std::int32_t street;
    std::int32_t building;
    std::uint64_t rows;
    const char* otherBuilding;
    std::int32_t locality;
    std::int32_t postal;
    std::int32_t weight;
  };
  const Case cases[] = {
      {Country::kHKG, 7, 13, 1, "", 900000, 800000, 2},
      {Country::kSVK, 7, 13, 2, "", 900000, 800000, 2},
      {Country::kSGP, 7, 7, 1, "", 900000, 800000, 2},
      {Country::kSGP, 7, 7, 2, "", 900000, 800000, 0},
      {Country::kCZE, 6, 13, 1, "", 900000, 800000, 0},
      {Country::kHKG, 7, 13, 1, "TOWER", 900000, 800000, 0},
      {Country::kHKG, 7, 13, 1, "", 899999, 800000, 0},
      {Country::kHKG, 7, 13, 1, "", 900000, 799999, 0},
      {Country::kDEU, 7, 13, 1, "", 900000, 800000, 0},
  };
  for (const Case& c : cases) {
    ElementWriteProbe p(Arguments(c.country, kProcessBatch));
    MatchState a(&allocator);
    MatchState b(&allocator);
    while (a.m_rows.Count() < c.rows) a.m_rows.AppendNew();
    b.m_rows.AppendNew();
    a.m_rows[0].m_aMatches[kTermStreet].m_i32Quality = c.street;
    a.m_rows[0].m_aMatches[kTermBuilding].m_i32Quality = c.building;
    a.m_rows[0].m_aMatches[kTermLocality].m_i32Score = c.locality;
    a.m_emPostalCode.m_i32Score = c.postal;
    b.m_rows[0].m_aMatches[kTermBuilding].m_usText = Text(c.otherBuilding);
    b.m_rows[0].m_aMatches[kTermLocality].m_i32Score = 900000;
    b.m_emPostalCode.m_i32Score = 800000;
    CandidateComparison ca, cb;
    ca.m_pState = &a;
    cb.m_pState = &b;
    std::uint32_t points = 5;
    std::int32_t value1 = 0, value2 = 0;
    p.CompareCandidateDetails(ca, cb, points, value1, value2);
    EXPECT_EQ(points, 5u + static_cast<std::uint32_t>(c.weight)) << c.country << " " << c.street << " " << c.building << " "
                                << c.rows << " " << c.otherBuilding << " " << c.locality << " "
                                << c.postal;
  }
}

}  // namespace
}  // namespace QV
