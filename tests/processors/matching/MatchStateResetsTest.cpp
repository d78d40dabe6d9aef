// The resets of the working match state, the demotion of uncovered element
// matches and the single-search test.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::Narrow;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

// Each test puts hand-made values into a probe, calls one reset or check and then looks at what
// was cleared and at what must survive. The fixture adds nothing of its own.
class MatchStateResetsTest : public ReferenceRecordFixture {};

// A match that a reset must clear.
void Fill(ElementMatch& match, std::int32_t kind, std::int32_t quality) {
  // None of these values equals what a reset leaves (score 0, index -1, empty text), so a field
  // that a reset skips shows in the checks.
  match.m_i32Score = 900000;
  match.m_i32Kind = kind;
  match.m_i32Quality = quality;
  match.m_i32Index = 5;
  match.m_usText = Text("TEXT");
}

TEST_F(MatchStateResetsTest, CandidateMatchesResetStreetToOrganizationOnly) {
  for (bool alsoReference : {false, true}) {
    SCOPED_TRACE(alsoReference);
    auto p = Probe(Country::kDEU);
    p->m_matchState.m_rows.AppendNew();
    p->m_matchState.m_rows.AppendNew();
    // All kinds from street to province are filled in both rows, so that the checks can tell the
    // cleared kinds from locality and province, which must stay as they are.
    for (std::uint64_t row = 0; row < 2; ++row) {
      for (std::int64_t kind = kTermStreet; kind <= kTermProvince; ++kind) Fill(p->Match(row, kind), 4, 7);
    }
    p->m_matchState.m_aResults[3].m_i32Score = 700000;
    // 0x20 is no part of 0x611f. The reset clears the bits of 0x611f and must leave the others, so
    // exactly 0x20 is expected afterwards.
    p->m_matchState.m_i32OutcomeFlags = 0x611f | 0x20;
    p->m_matchState.m_i32Mark = 3;
    p->m_bPassByte = 1;
    p->m_bMarkedElement = 1;
    p->m_ui32LookupId = 12;
    p->m_usReferenceText = Text("A\xA4S1");
    p->m_usSecondReferenceText = Text("B");
    p->ResetCandidateMatches(alsoReference);
    for (std::uint64_t row = 0; row < 2; ++row) {
      for (std::int64_t kind = kTermStreet; kind <= kTermOrganization; ++kind) {
        EXPECT_EQ(p->Match(row, kind).m_i32Score, 0);
        EXPECT_EQ(p->Match(row, kind).m_i32Index, -1);
        EXPECT_TRUE(p->Match(row, kind).m_usText.IsEmpty());
      }
      EXPECT_EQ(p->Match(row, kTermLocality).m_i32Score, 900000);
      EXPECT_EQ(p->Match(row, kTermProvince).m_i32Kind, 4);
    }
    EXPECT_EQ(p->m_matchState.m_aResults[3].m_i32Score, 0);
    EXPECT_EQ(p->Flags(), 0x20u);
    EXPECT_EQ(p->m_matchState.m_i32Mark, 0);
    EXPECT_EQ(p->m_bPassByte, 0);
    EXPECT_EQ(p->m_bMarkedElement, 0);
    // The lookup id and both reference texts belong together: they go only when the caller asks
    // for it, and the id then becomes all ones instead of 0.
    EXPECT_EQ(p->m_ui32LookupId, alsoReference ? 0xFFFFFFFFu : 12u);
    EXPECT_EQ(p->m_usReferenceText.IsEmpty(), alsoReference);
    EXPECT_EQ(p->m_usSecondReferenceText.IsEmpty(), alsoReference);
  }
  // Without rows the results and flags are reset all the same.
  auto p = Probe(Country::kDEU);
  p->m_matchState.m_aResults[0].m_i32Kind = 6;
  p->m_matchState.m_i32OutcomeFlags = 0x4;
  p->ResetCandidateMatches(false);
  EXPECT_EQ(p->m_matchState.m_aResults[0].m_i32Kind, 0);
  EXPECT_EQ(p->Flags(), 0u);
}

TEST_F(MatchStateResetsTest, LocalityAndProvinceKeepTheirKindsWhileTheSummaryHoldsThem) {
  struct Case {
    std::uint32_t summary;
    std::int32_t localityKind, provinceKind;
    bool provinceTermReset;
  };
  // Bit 0x40 keeps the locality kind and bit 0x80 the province kind. With 0x40 alone, locality
  // stays 6 while province drops from 4 to 0 and its search term is reset too. Scores and
  // qualities are cleared whatever the summary holds.
  const Case cases[] = {{0xC0, 6, 4, false}, {0x40, 6, 0, true}, {0x80, 0, 4, false}, {0, 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    auto p = Probe(Country::kDEU);
    p->AddInput(kTermLocality, "BERLIN");
    for (int r = 0; r < 3; ++r) p->m_matchState.m_rows.AppendNew();
    for (std::uint64_t row = 0; row < 3; ++row) {
      Fill(p->Match(row, kTermLocality), 6, 13);
      Fill(p->Match(row, kTermProvince), 4, 7);
    }
    SearchTerm& province = p->m_searchTerms[p->FindOrAddSearchTerm(kTermProvince, 0)];
    province.m_usWorkingText = Text("BERLIN");
    // The province term is linked to an input term of the locality row, so its reset has to undo a
    // link across elements as well as clear the working text.
    p->LinkSearchTermToInputTerm(province, 1000000, kTermLocality, 0);
    p->m_ui32TermSummary = c.summary;
    p->RefreshLocalityProvinceMatches();
    for (std::uint64_t row = 0; row < 3; ++row) {
      EXPECT_EQ(p->Match(row, kTermLocality).m_i32Kind, c.localityKind);
      EXPECT_EQ(p->Match(row, kTermLocality).m_i32Score, 0);
      EXPECT_EQ(p->Match(row, kTermProvince).m_i32Kind, c.provinceKind);
      EXPECT_EQ(p->Match(row, kTermProvince).m_i32Quality, 0);
    }
    EXPECT_EQ(province.IsLinked(), !c.provinceTermReset);
    EXPECT_EQ(province.m_usWorkingText.IsEmpty(), c.provinceTermReset);
  }
  auto p = Probe(Country::kDEU);
  p->m_matchState.m_rows.AppendNew();
  Fill(p->Match(0, kTermLocality), 6, 13);
  Fill(p->Match(0, kTermStreet), 6, 13);
  // This reset drops the kind as well, from 6 to 0, and must not touch the street match of the
  // same row.
  p->ResetLocalityProvinceMatches();
  EXPECT_EQ(p->Match(0, kTermLocality).m_i32Kind, 0);
  EXPECT_EQ(p->Match(0, kTermStreet).m_i32Kind, 6);
}

TEST_F(MatchStateResetsTest, UncoveredMatchesLoseTheirKind) {
  struct Case {
    std::int32_t quality;
    bool covered;
    std::int32_t kind, qualityAfter, rematchedAfter;
  };
  // Without cover, quality 7 falls to the reference-only 8 and loses its kind and count value.
  // Quality 6 loses just the kind, and 13 is left alone.
  const Case cases[] = {
      {13, false, 6, 13, 2},  // exact: kept
      {7, false, 0, 8, 0},
      {6, false, 0, 6, 2},
      {7, true, 6, 7, 2},     // an input term of the row shares a bit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quality);
    auto p = Probe(Country::kDEU);
    InputTerm& street = p->AddInput(kTermStreet, "HAUPTSTRASSE");
    SetBit(street.m_bsCandidates, 3);
    p->m_matchState.m_rows.AppendNew();
    ElementMatch& match = p->Match(0, kTermStreet);
    Fill(match, 6, c.quality);
    match.m_i32CountValue = 2;
    ZBRL::BitSet set(&allocator, 128, 128, 1);
    // The street term holds bit 3. Bit 3 in the set therefore covers the match, while bit 9 shares
    // nothing with the term.
    SetBit(set, c.covered ? 3 : 9);
    p->DemoteUncoveredElementMatches(set);
    EXPECT_EQ(match.m_i32Kind, c.kind);
    EXPECT_EQ(match.m_i32Quality, c.qualityAfter);
    EXPECT_EQ(match.m_i32CountValue, c.rematchedAfter);
  }
}

TEST_F(MatchStateResetsTest, SingleSearchFlag) {
  struct Case {
    std::uint32_t summary;
    bool expected;
  };
  // Exactly one of 0x10 and 0x4000 must be set: both together or neither gives false. Beside them
  // 0x20 and 0x40 do no harm, but 0x1, 0x8 and 0x2000 each turn the answer to false.
  const Case cases[] = {{0x10 | 0x4000, false}, {0x10 | 0x20, true}, {0x4000 | 0x40, true},
                        {0x10, true},           {0x10 | 0x1, false}, {0x4000 | 0x8, false},
                        {0x4000 | 0x2000, false}, {0, false}};
  auto p = Probe(Country::kDEU);
  for (const Case& c : cases) {
    p->m_ui32TermSummary = c.summary;
    EXPECT_EQ(p->IsSingleSearchFlag(), c.expected) << std::hex << c.summary;
  }
}

}  // namespace
}  // namespace QV
