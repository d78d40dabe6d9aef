// The complete-locality test of the result states: a state with strong,
// final localities that passes the acceptance form completes the locality
// result, unless its fair street is much shorter than the street its input
// term stands for, or (Great Britain) its unconfirmed building does not end
// with a number.

#include <gtest/gtest.h>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class LocalityResultProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::HasCompleteLocalityResult;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_matchStates;
  using CountryProcessor::m_savedAttributes;
  using CountryProcessor::m_savedReferences;
  using CountryProcessor::m_stSavedStatesInUse;

  // One saved state with a perfect locality and a delivery-service result,
  // which passes every test before the exceptions.
  MatchState& QualifyingState() {
    while (m_matchStates.Count() < 1) m_matchStates.AppendNew();
    while (m_savedReferences.Count() < 1) m_savedReferences.AppendNew();
    while (m_savedAttributes.Count() < 1) m_savedAttributes.AppendNew();
    m_stSavedStatesInUse = 1;
    MatchState& s = m_matchStates[0];
    s.Reset();
    s.m_rows.AppendNew();
    ElementMatch& locality = s.m_rows[0].m_aMatches[kTermLocality];
    locality.m_i32Kind = 6;
    locality.m_i32Quality = 13;
    locality.m_i32Score = 1000000;
    s.m_aResults[2].m_i32Kind = 1;
    s.m_i32Score = 900000;
    return s;
  }
};

class CompleteLocalityResultTest : public CountryProcessorFixture {
 protected:
  std::unique_ptr<LocalityResultProbe> Make(std::int32_t country) {
    AddParseCandidates(1);
    return std::make_unique<LocalityResultProbe>(Arguments(country, kProcessBatch));
  }
};

TEST_F(CompleteLocalityResultTest, AFairStreetMuchShorterThanItsTermDoesNotComplete) {
  struct Case {
    std::int32_t quality;
    std::uint32_t termFlags;
    std::int32_t lengthValue;
    bool complete;
  };
  // "HAUPT" has five characters: more than three short of 9, exactly three
  // short of 8.
  const Case cases[] = {
      {7, 0x4, 9, false}, {7, 0x4, 8, true}, {7, 0x0, 20, true}, {13, 0x4, 20, true},
  };
  for (const Case& c : cases) {
    auto p = Make(Country::kDEU);
    MatchState& s = p->QualifyingState();
    InputTerm& term = p->m_inputTermRows[kTermStreet].AppendNew();
    term.m_ui32TermFlags = c.termFlags;
    term.m_i32LengthValue = c.lengthValue;
    ElementMatch& street = s.m_rows[0].m_aMatches[kTermStreet];
    street.m_usText = Text("HAUPT");
    street.m_i32Kind = 4;
    street.m_i32Quality = c.quality;
    street.m_i32Score = c.quality == 13 ? 1000000 : 900000;
    street.m_i64InputTermRow = kTermStreet;
    street.m_i64InputTermColumn = 0;
    EXPECT_EQ(p->HasCompleteLocalityResult(true), c.complete)
        << c.quality << " " << c.termFlags << " " << c.lengthValue;
  }
}

TEST_F(CompleteLocalityResultTest, ABritishBuildingTheReferenceLacksMustEndWithItsNumber) {
  struct Case {
    std::int32_t country;
    const char* building;
    std::uint8_t noEntries;
    std::int32_t resultKind;  // of element results 4 and 5 (quality 7)
    bool complete;
  };
  const Case cases[] = {
      {Country::kGBR, "ROSE HOUSE", 1, 3, false},  // no building entries
      {Country::kGBR, "ROSE HOUSE", 0, 4, false},  // both results unconfirmed
      {Country::kGBR, "ROSE HOUSE", 0, 3, true},   // confirmed by the results
      {Country::kGBR, "FLAT 12", 1, 4, true},      // ends with its number
      {Country::kGBR, "", 1, 4, true},             // no building text
      {Country::kDEU, "ROSE HOUSE", 1, 4, true},   // British rule only
  };
  for (const Case& c : cases) {
    auto p = Make(c.country);
    MatchState& s = p->QualifyingState();
    s.m_rows[0].m_aMatches[kTermBuilding].m_usText = Text(c.building);
    p->m_savedReferences[0].m_bNoBuildingEntries = c.noEntries;
    for (int r : {4, 5}) {
      s.m_aResults[r].m_i32Kind = c.resultKind;
      s.m_aResults[r].m_i32Quality = 7;
    }
    EXPECT_EQ(p->HasCompleteLocalityResult(true), c.complete)
        << c.country << " " << c.building << " " << int{c.noEntries} << " " << c.resultKind;
  }
}

}  // namespace
}  // namespace QV
