// Result record assembly: the limit, the postal code of the result by
// country and the statuses of the matching scopes.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/base/CountryProcessorFixture.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Text;

class AssemblyProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::ArrangeResultLevels;
  using CountryProcessor::m_bRepeatCombination;
  using CountryProcessor::m_inputTermRows;
  using CountryProcessor::m_results;
  using CountryProcessor::m_termCoverage;
  using CountryProcessor::ReviewMatchCoverage;
};

std::string Narrow(const UniString& s) { return std::string(s.GetUnits(), s.GetUnits() + s.GetUnitLength()); }

class ResultRecordAssemblyTest : public CountryProcessorFixture {
 protected:
  void SetUp() override { state.Reset(); }
  std::unique_ptr<AssemblyProbe> Make(std::int32_t country, std::int32_t mode = kProcessBatch) {
    AddParseCandidates(1);
    return std::make_unique<AssemblyProbe>(Arguments(country, mode));
  }
  // The house number of the level-1 street of result `r` ("-" when none).
  static std::string HouseNumber(const CandidateRecord& r) {
    const std::uint64_t s = r.FindStreetEntryByLevel(1, false);
    if (s >= r.GetStreetCount() || r.GetStreetPartCount(s) == 0) return "-";
    return Narrow(r.GetStreetPartElementList(s, 0, 0).JoinText());
  }
  std::string PostalCode(AssemblyProbe& p) {
    const CandidateRecord& r = p.m_results[p.m_results.Count() - 1];
    return r.GetPostalCodeCount() == 0 ? "-" : Narrow(r.GetPostalCodeElementList(0, 3).JoinText());
  }
  MatchState state{&allocator};
  CandidateReference reference{&allocator};
  CandidateAttributes snapshot{&allocator};
};

TEST_F(ResultRecordAssemblyTest, LimitSetsTheOverflowByte) {
  result.MaxResultCount = 1;
  auto p = Make(Country::kDEU);
  p->BuildResultRecord(state, reference, snapshot);
  EXPECT_EQ(p->m_results.Count(), 1u);
  EXPECT_FALSE(yesNo);
  p->BuildResultRecord(state, reference, snapshot);
  EXPECT_EQ(p->m_results.Count(), 1u);
  EXPECT_TRUE(yesNo);
}

TEST_F(ResultRecordAssemblyTest, PostalCodeOfTheResultByCountry) {
  {
    auto p = Make(Country::kKOR);
    state.m_emPostalCode.m_usText = Text("#12345");
    p->BuildResultRecord(state, reference, snapshot);
    EXPECT_EQ(PostalCode(*p), "12345");
    EXPECT_EQ(state.m_emPostalCode.m_i32OriginCode, 15);
  }
  {
    state.Reset();
    parseCandidates.Clear();
    auto p = Make(Country::kJPN);
    state.m_emPostalCode.m_usText = Text("1000001");
    p->BuildResultRecord(state, reference, snapshot);
    const CandidateRecord& r = p->m_results[0];
    ASSERT_GE(r.GetPostalCodeCount(), 1u);
    const UniString mark = r.GetPostalCodeElementList(0, 5).JoinText();
    ASSERT_EQ(mark.GetUnitLength(), 1u);
    EXPECT_EQ(mark.GetUnits()[0], u'\u3012');
    EXPECT_EQ(r.GetPostalCodeAttr1(0), 1u);
    // The mark stands before the matched code, never alone.
    EXPECT_EQ(PostalCode(*p), "1000001");
  }
  {
    // Switzerland: a postal code of quality 11 becomes perfect and is kept
    // as the reference's text, not written as the result's code.
    state.Reset();
    parseCandidates.Clear();
    auto p = Make(Country::kCHE);
    state.m_emPostalCode.m_usText = Text("8001");
    state.m_emPostalCode.m_i32Quality = 11;
    p->BuildResultRecord(state, reference, snapshot);
    EXPECT_EQ(state.m_emPostalCode.m_i32Score, 1000000);
    EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 13);
    EXPECT_EQ(Narrow(reference.m_ausTexts[kReferencePostalCode]), "8001");
    EXPECT_NE(PostalCode(*p), "8001");
  }
}

TEST_F(ResultRecordAssemblyTest, LocalityScopeMarksStreetLevelElements) {
  process.MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "LOCALITY_LEVEL"));
  auto p = Make(Country::kDEU);
  ElementMatch& street = state.m_rows[0].m_aMatches[kTermStreet];
  street.m_i32Kind = 6;
  street.m_i32Quality = 13;
  state.m_aResults[0].m_i32Kind = 6;
  state.m_aResults[0].m_i32Quality = 13;
  state.m_aResults[2].m_i32Kind = 4;
  state.m_aResults[2].m_i32Quality = 7;
  // No word assignment runs: the coded street is not written.
  reference.m_ausTexts[kReferenceValuesCodes] = Text("__NEUE STRASSE__\xA4S1");
  p->BuildResultRecord(state, reference, snapshot);
  EXPECT_EQ(street.m_i32Kind, 2);
  EXPECT_EQ(street.m_i32Quality, 4);
  EXPECT_EQ(state.m_aResults[0].m_i32Quality, 4);
  EXPECT_EQ(state.m_aResults[2].m_i32Quality, 4);
  const CandidateRecord& r = p->m_results[0];
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 2).JoinText()), "STREET 0");
}

TEST_F(ResultRecordAssemblyTest, CodedStreetIsWrittenIntoTheResult) {
  auto p = Make(Country::kDEU);
  reference.m_ausTexts[kReferenceValuesCodes] = Text("__CHAUSSEESTRASSE__\xA4S1");
  p->BuildResultRecord(state, reference, snapshot);
  const CandidateRecord& r = p->m_results[0];
  ASSERT_EQ(r.GetStreetCount(), 1u);
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 2).JoinText()), "CHAUSSEESTRASSE");
  EXPECT_EQ(p->GetStatus(), 0);
}

TEST_F(ResultRecordAssemblyTest, APostalCodeMatchNeedsAnInputTermCoveringItsCandidate) {
  struct Case {
    const char* what;
    bool term;
    std::uint64_t covered;  // the candidate the term covers
    std::int32_t expectedKind;
  };
  const Case cases[] = {
      {"the term covers candidate 2", true, 2, 6},
      {"the term covers another candidate", true, 1, 0},
      {"no postal-code term", false, 0, 0},
  };
  for (const Case& c : cases) {
    parseCandidates.Clear();
    auto p = Make(Country::kDEU);
    state.Reset();
    state.m_emPostalCode.m_i32Kind = 6;
    state.m_emPostalCode.m_i32Quality = 13;
    if (c.term) SetBit(p->m_inputTermRows[kTermPostalCode].AppendNew().m_bsCandidates, c.covered);
    p->ReviewMatchCoverage(state, 2);
    EXPECT_EQ(state.m_emPostalCode.m_i32Kind, c.expectedKind) << c.what;
    EXPECT_EQ(state.m_emPostalCode.m_i32Quality, 13) << c.what;
  }
}

TEST_F(ResultRecordAssemblyTest, TheCoverageReviewResetsUncoveredEmptyMatchesOfTheGivenState) {
  auto p = Make(Country::kDEU);
  state.m_rows.AppendNew();
  ElementMatch& building = state.m_rows[1].m_aMatches[kTermBuilding];
  building.m_i32Quality = 4;
  building.m_i32Score = 600000;
  state.m_aResults[4].m_i32Quality = 13;  // a confirmed building number holds it
  p->ReviewMatchCoverage(state, 0);
  EXPECT_EQ(building.m_i32Score, 600000);
  state.m_aResults[4].m_i32Quality = 4;
  p->ReviewMatchCoverage(state, 0);
  EXPECT_EQ(building.m_i32Score, 0);
  EXPECT_EQ(building.m_i32Quality, 0);
}

TEST_F(ResultRecordAssemblyTest, TheEntriesOfANewResultStandInLevelOrder) {
  auto p = Make(Country::kDEU);
  CandidateRecord& r = p->m_results.AppendNew();
  r.SetLocalityElementListText(r.AddLocalityEntry(0x2), 1, Text("MITTE"));
  r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 1, Text("BERLIN"));
  r.SetStreetElementListText(r.AddStreetEntry(0x2, 0, 0), 2, Text("HOF"));
  r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, Text("CHAUSSEESTRASSE"));
  p->ArrangeResultLevels(state, 0);
  EXPECT_EQ(Narrow(r.GetLocalityElementList(0, 1).JoinText()), "BERLIN");
  EXPECT_EQ(Narrow(r.GetLocalityElementList(1, 1).JoinText()), "MITTE");
  EXPECT_EQ(Narrow(r.GetStreetElementList(0, 2).JoinText()), "CHAUSSEESTRASSE");
}

// The record takes the texts of its state's element results: the house
// number and the building number each into the entry of their level; a
// slot without a status writes nothing.
TEST_F(ResultRecordAssemblyTest, RecordCarriesTheElementResultsOfItsState) {
  auto p = Make(Country::kDEU);
  // Element result `k` holding its own value `text`, of that kind and quality.
  auto own = [&](int k, const char* text, std::int32_t kind, std::int32_t quality) {
    ElementResult& slot = state.m_aResults[k];
    slot.m_usText1 = Text(text);
    slot.m_i64Count = 1;
    slot.m_bRuleFlag = 0;
    slot.m_i32Kind = kind;
    slot.m_i32Quality = quality;
  };
  own(0, "10", 6, 13);
  own(4, "B", 2, 4);
  own(2, "77", 0, 0);  // no status: not written
  p->BuildResultRecord(state, reference, snapshot);
  const CandidateRecord& r = p->m_results[0];
  EXPECT_EQ(HouseNumber(r), "10");
  const std::uint64_t b = r.FindBuildingEntryByLevel(1, false);
  ASSERT_LT(b, r.GetBuildingCount());
  EXPECT_EQ(Narrow(r.GetBuildingPartElementList(b, 0, 0).JoinText()), "B");
  EXPECT_EQ(r.GetDeliveryServiceCount(), 0u);
}

// A Mexican house number taken from the input without the suffix of its
// reference value asks for the combination once more: the list modes build
// it again with the suffix, the single-result modes settle for result
// level 2 with the fallback result.
TEST_F(ResultRecordAssemblyTest, HouseNumberLackingItsSuffixRepeatsTheCombination) {
  for (const std::int32_t mode : {kProcessInteractive, kProcessBatch}) {
    state.Reset();
    parseCandidates.Clear();
    auto p = Make(Country::kMEX, mode);
    InputTerm& term = p->m_inputTermRows[kTermStreet].AppendNew();
    term.m_usNumberText = Text("12");
    TermCoverageRecord& coverage = p->m_termCoverage.AppendNew();
    coverage.m_ai64Rows[0] = kTermStreet;
    coverage.m_ai64Columns[0] = 0;
    SetBit(coverage.m_bsCandidates, 0);
    ElementResult& house = state.m_aResults[0];
    house.m_i64CoverageIndex = 0;
    house.m_i32Kind = 4;
    house.m_i32Quality = 7;
    house.m_usText4 = Text("A");
    state.m_stWork = 5;
    for (UniString& t : p->m_astrSlotTexts) t.AssignUnits(nullptr, 0);
    p->ExpandElementAlternatives(state, reference, snapshot, 0);
    if (mode == kProcessInteractive) {
      ASSERT_EQ(p->m_results.Count(), 2u);
      EXPECT_EQ(HouseNumber(p->m_results[0]), "12");
      EXPECT_EQ(HouseNumber(p->m_results[1]), "12A");
      EXPECT_EQ(p->m_bRepeatCombination, 0);
    } else {
      EXPECT_EQ(p->ResultLevel(), 2);
      EXPECT_EQ(p->m_bRepeatCombination, 1);
    }
  }
}

// Spanish sub-building triples: the three texts the expansion put into
// element results 5 to 7 become the result's sub-building entries of levels
// 1 to 3, and each level's sub-building match takes its result's status.
TEST_F(ResultRecordAssemblyTest, SubBuildingTriplesFillThreeLevels) {
  process.MatchingScope = ValueCode(NameValue(kMatchingScopeNamesList, "ALL"));
  for (const bool triples : {true, false}) {
    state.Reset();
    parseCandidates.Clear();
    auto p = Make(Country::kESP);  // Spanish data carries triples
    reference.m_bSubBuildingTriples = triples ? 1 : 0;
    while (state.m_rows.Count() < 3) state.m_rows.AppendNew();
    const char* texts[3] = {"2", "B", "7"};
    const std::int32_t kinds[3] = {6, 6, 4}, qualities[3] = {13, 13, 7};
    for (int k = 0; k < 3; ++k) {
      ElementResult& slot = state.m_aResults[5 + k];
      slot.m_usText1 = Text(texts[k]);
      slot.m_i32Kind = kinds[k];
      slot.m_i32Quality = qualities[k];
    }
    p->BuildResultRecord(state, reference, snapshot);
    CandidateRecord& r = p->m_results[0];
    std::string got;
    // Without triples the element writing takes the numbers from the input
    // terms, of which this state has none: no level carries a number.
    for (std::uint32_t level = 1; level <= 3; ++level) {
      const std::uint64_t i = r.FindSubBuildingEntryByLevel(1u << (level - 1), false);
      const std::string number =
          i < r.subBuildingEntries.Count() && r.subBuildingEntries[i].parts.Count() != 0
              ? Narrow(r.GetSubBuildingPartElementList(i, 0, 0).JoinText())
              : "";
      got += number.empty() ? "-" : number;
    }
    EXPECT_EQ(got, triples ? "2B7" : "---");
    EXPECT_EQ(state.m_rows[2].m_aMatches[kTermSubBuilding].m_i32Kind, 4);
    EXPECT_EQ(state.m_rows[2].m_aMatches[kTermSubBuilding].m_i32Quality, 7);
  }
}

}  // namespace
}  // namespace QV
