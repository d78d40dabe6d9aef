// Element matches filled from scored search terms and from exact reference
// entries, and the acceptance bounds of the term matching.

#include <gtest/gtest.h>

#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::TermProbe;
using ProcessorTesting::Text;

// Checks how an element match gets its score, kind, text and candidate set, and which acceptance
// limits apply. On the main path input terms are added to a probe, a search term is linked to one
// of them with a score, and FillElementMatch copies the outcome into the match while writing the
// final score back to the term. FillElementMatchFromCode needs no terms and works from a code
// string. Process and result settings are set before the probe is built, whereas flags on the
// probe itself may change between calls.
class ElementMatchFillingTest : public CountryProcessorFixture {};

// The limit starts from a base per kind, is shifted by strictness and option bits, and is capped
// at 950,000. WIDE takes 150,000 off, so the street drops from 800,000 to 650,000 and the locality
// from 660,000 to 510,000.
TEST_F(ElementMatchFillingTest, ScoreLimitsByKindStrictnessAndOptions) {
  struct Case {
    std::int64_t kind, level;
    std::int32_t strictness;  // 0 STANDARD, 1 WIDE, 2 NARROW
    std::uint16_t settingFlags;
    std::uint32_t countryOptions;
    std::int32_t expected;
  };
  // Setting flag 0x4 costs the locality 50,000. The country option bits add 150,000 in the street
  // rows and 200,000 in the locality rows, so a locality at level index 2 reaches 860,000. With
  // both bits set at index 3 it is still 860,000, not 1,060,000.
  const Case cases[] = {
      {kTermStreet, 0, 0, 0, 0, 800000},
      {kTermLocality, 0, 0, 0, 0, 660000},
      {kTermPostalCode, 0, 0, 0, 0, 460000},
      {8, 0, 0, 0, 0, 50000},
      {kTermStreet, 0, 1, 0, 0, 650000},
      {kTermLocality, 0, 1, 0, 0, 510000},
      {kTermLocality, 0, 0, 0x4, 0, 610000},       // setting flag 0x4: no raise
      {kTermStreet, 1, 0, 0, 0x2, 950000},         // 800,000 + 150,000
      {kTermStreet, 1, 2, 0, 0x2, 950000},         // 1,000,000 before the cap
      {kTermStreet, 1, 0, 0, 0x4, 800000},         // bit 0x4 only from level index 2
      {kTermStreet, 2, 0, 0, 0x4, 950000},
      {kTermLocality, 2, 0, 0, 0x4000000, 860000},
      {kTermLocality, 2, 0, 0, 0x8000000, 660000},  // bit 0x8000000 only from level index 3
      {kTermLocality, 3, 0, 0, 0xC000000, 860000},  // one bonus at most
  };
  for (const Case& c : cases) {
    process.OptimizationLevel = c.strictness;
    TermProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_ui16SettingFlags = c.settingFlags;
    p.m_ui32CountryOptions = c.countryOptions;
    EXPECT_EQ(p.GetScoreLimit(c.kind, c.level), c.expected)
        << "kind " << c.kind << " level " << c.level << " strictness " << c.strictness;
  }
}

TEST_F(ElementMatchFillingTest, FastCompletionLimitsUseTheSecondRowUntilAPerfectPostalCode) {
  // WIDE is set although the first two limits ignore it. The last one, 650,000, is the street's
  // 800,000 less the 150,000 of WIDE, so outcome flag 0x1 brings the ordinary rules back.
  process.OptimizationLevel = 1;
  TermProbe p(Arguments(Country::kDEU, kProcessFastCompletion));
  EXPECT_EQ(p.GetScoreLimit(kTermStreet, 0), 350000);  // no strictness, no raise
  EXPECT_EQ(p.GetScoreLimit(kTermProvince, 0), 0);
  p.m_ui32OutcomeFlags = 0x1;
  EXPECT_EQ(p.GetScoreLimit(kTermStreet, 0), 650000);
}

TEST_F(ElementMatchFillingTest, ScoresByColumnThresholdFloorAndLimit) {
  struct Case {
    std::int32_t mode;
    std::int64_t kind, level;
    std::int32_t presetKind, score, presetQuality;
    std::int32_t expectedScore, expectedKind;
    bool linked;
  };
  // Losing the link and losing the score are separate outcomes. A locality at level index 2 with
  // 799,999 falls to 350,000 yet stays linked, while 800,000 is kept. The first row loses its link
  // and ends at 650,000, above the 640,000 it came with.
  const Case cases[] = {
      // A level-2 street term misses the column-10 threshold: unlinked.
      {kProcessBatch, kTermStreet, 1, 0, 640000, 0, 650000, 0, false},
      // Equal passes; above the limit 610,000 the score stays.
      {kProcessCertified, kTermLocality, 0, 0, 700000, 0, 700000, 0, true},
      {kProcessBatch, kTermLocality, 2, 0, 799999, 0, 350000, 0, true},
      {kProcessBatch, kTermLocality, 2, 0, 800000, 0, 800000, 0, true},
      // A preset match kind skips the threshold; not above the limit: 350,000.
      {kProcessBatch, kTermProvince, 0, 1, 500000, 0, 350000, 1, true},
      {kProcessBatch, kTermProvince, 0, 1, 999999, 11, 999999, 5, true},
      {kProcessBatch, kTermProvince, 0, 1, 999999, 9, 999999, 1, true},
      // FASTCOMPLETION raises a preset building match to its floor.
      {kProcessFastCompletion, kTermBuilding, 0, 1, 400000, 0, 550000, 1, true},
      {kProcessBatch, kTermPostalCode, 0, 0, 710000, 0, 710000, 0, true},
      {kProcessBatch, kTermPostalCode, 0, 1, 400000, 0, 350000, 1, true},
      {kProcessBatch, kTermStreet, 0, 0, 700000, 0, 700000, 0, true},  // not above 750,000: kept
  };
  for (const Case& c : cases) {
    TermProbe p(Arguments(Country::kDEU, c.mode));
    // AddInput counts levels from 1, Term and Match from 0. Without the + 1 the input term would
    // sit on another level than the search term linked to it.
    p.AddInput(c.kind, "WORD", c.level + 1);
    SearchTerm& term = p.Term(c.kind, c.level, "WORD");
    p.LinkSearchTermToInputTerm(term, c.score, c.kind, 0);
    term.m_i32PresetQuality = c.presetQuality;
    ElementMatch& match = p.Match(c.kind, c.level);
    match.m_i32Kind = c.presetKind;
    EXPECT_EQ(p.FillElementMatch(match, term, 7), c.expectedScore) << c.kind << " " << c.score;
    EXPECT_EQ(match.m_i32Score, c.expectedScore);
    EXPECT_EQ(term.m_i32Score, c.expectedScore);
    EXPECT_EQ(match.m_i32Kind, c.expectedKind);
    EXPECT_EQ(match.m_i32Index, 7);
    EXPECT_EQ(match.m_pInputTerm != nullptr, c.linked) << c.kind << " " << c.score;
    EXPECT_EQ(term.IsLinked(), c.linked);
    // A missed threshold sets the column to -1 but leaves the row, so the column or the input term
    // pointer tells whether a match is linked, and the row does not.
    EXPECT_EQ(match.m_i64InputTermColumn, c.linked ? 0 : -1);
    EXPECT_EQ(match.m_i64InputTermRow, c.kind);  // the row is copied either way
    if (c.presetQuality > 9 && c.score == 999999) {
      EXPECT_EQ(match.m_i32Quality, c.presetQuality);
      EXPECT_EQ(match.m_i32TakenOver, 1);
    }
  }
}

TEST_F(ElementMatchFillingTest, MatchTextByKind) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  ElementMatch match(&allocator);
  SearchTerm& street = p.Term(kTermStreet, 0, "");
  street.m_i32Score = 900000;
  p.FillElementMatch(match, street, 1);
  EXPECT_EQ(Narrow(match.m_usText), " ");
  street.m_usKeyText = Text("HAUPTSTR");
  p.FillElementMatch(match, street, 1);
  EXPECT_EQ(Narrow(match.m_usText), "HAUPTSTR");
  street.m_usMatchText = Text("HAUPTSTRASSE");
  p.FillElementMatch(match, street, 1);
  EXPECT_EQ(Narrow(match.m_usText), "HAUPTSTRASSE");

  SearchTerm& box = p.Term(kTermDeliveryService, 0, "");
  box.m_i32Score = 900000;
  p.FillElementMatch(match, box, 1);
  EXPECT_EQ(Narrow(match.m_usText), "");
  // The pre-descriptor goes in front of the normalized text with a blank between them, which turns
  // "POSTFACH" and "12" into "POSTFACH 12". A post-descriptor, once set, replaces that whole text
  // instead of being appended.
  NormalizedText(box) = Text("12");
  PreDescriptor(box) = Text("POSTFACH");
  p.FillElementMatch(match, box, 1);
  EXPECT_EQ(Narrow(match.m_usText), "POSTFACH 12");
  PostDescriptor(box) = Text("PF 12");
  p.FillElementMatch(match, box, 1);
  EXPECT_EQ(Narrow(match.m_usText), "PF 12");

  SearchTerm& province = p.Term(kTermProvince, 0, "BAYERN");
  province.m_i32Score = 900000;
  NormalizedText(province) = Text("  ");
  p.FillElementMatch(match, province, 1);
  EXPECT_EQ(Narrow(match.m_usText), "BAYERN");  // the full text
  VariantText(province) = Text("BY");
  p.FillElementMatch(match, province, 1);
  EXPECT_EQ(Narrow(match.m_usText), "BY");
}

TEST_F(ElementMatchFillingTest, CandidateSetOfTheLinkAndItsEqualTermsButNotInCanada) {
  for (const std::int32_t country : {Country::kDEU, Country::kCAN}) {
    TermProbe p(Arguments(country, kProcessBatch));
    p.AddInput(kTermLocality, "BERLIN", 1, {0});
    p.AddInput(kTermLocality, "BERLIN", 1, {1});
    p.AddInput(kTermLocality, "BERLIN", 2, {2});   // another level
    p.AddInput(kTermLocality, "POTSDAM", 1, {3});  // named in the extra columns
    SearchTerm& term = p.Term(kTermLocality, 0, "BERLIN");
    p.LinkSearchTermToInputTerm(term, 1000000, kTermLocality, 0);
    // POTSDAM differs in text from the linked term, so it can enter the set only through this
    // column bit. Canada ignores the bit as well as the equal term and keeps just the linked
    // term's candidate.
    SetBit(term.m_bsColumns, 3);
    ElementMatch& match = p.Match(kTermLocality, 0);
    p.FillElementMatch(match, term, 1);
    const bool canada = country == Country::kCAN;
    EXPECT_TRUE(TestBit(match.m_bsCandidates, 0));
    EXPECT_EQ(TestBit(match.m_bsCandidates, 1), !canada);
    EXPECT_FALSE(TestBit(match.m_bsCandidates, 2));
    EXPECT_EQ(TestBit(match.m_bsCandidates, 3), !canada);
  }
}

TEST_F(ElementMatchFillingTest, AClearedLinkKeepsTheRowAndLeavesTheCandidateSet) {
  TermProbe p(Arguments(Country::kDEU, kProcessBatch));
  p.AddInput(kTermStreet, "HAUPTSTR", 1, {0});
  SearchTerm& term = p.Term(kTermStreet, 0, "HAUPTSTR");
  p.LinkSearchTermToInputTerm(term, 900000, kTermStreet, 0);
  p.LinkSearchTermToInputTerm(term, 900000, -1, 0);
  EXPECT_EQ(term.m_i64InputTermRow, kTermStreet);
  EXPECT_EQ(term.m_i64InputTermColumn, -1);
  ElementMatch& match = p.Match(kTermStreet, 0);
  // Bit 5 is set beforehand to tell an untouched set from one that was emptied. A fill without a
  // link must keep it and must not add bit 0 of the former input term.
  SetBit(match.m_bsCandidates, 5);
  p.FillElementMatch(match, term, 1);
  EXPECT_EQ(match.m_i64InputTermRow, kTermStreet);
  EXPECT_EQ(match.m_i64InputTermColumn, -1);
  EXPECT_TRUE(TestBit(match.m_bsCandidates, 5));
  EXPECT_FALSE(TestBit(match.m_bsCandidates, 0));
}

TEST_F(ElementMatchFillingTest, FromCodeByTheCodeCharacters) {
  struct Case {
    std::int32_t country;
    std::int64_t kind;
    const char* code;
    bool abbreviation;
    std::int32_t score, kind2, quality, takenOver;
  };
  // The third character chooses the quality: 2 gives 10, 3 gives 12, and the other codes here,
  // including one too short to have it, give 11. Canada also reads the fifth: the 0 in A12X0
  // lowers the score by 50 to 999,949 and drops the takeover, while A12X1 scores like plain A12.
  const Case cases[] = {
      {Country::kDEU, kTermLocality, "A1", false, 999999, 5, 11, 1},  // too short: no character
      {Country::kDEU, kTermLocality, "A11", false, 999999, 5, 11, 1},
      {Country::kDEU, kTermLocality, "A12", false, 999999, 5, 10, 1},
      {Country::kDEU, kTermLocality, "A13", false, 999999, 5, 12, 1},
      {Country::kDEU, kTermLocality, "A14", false, 999999, 5, 11, 1},
      {Country::kDEU, kTermLocality, "A15", false, 999999, 5, 11, 1},
      {Country::kDEU, kTermLocality, "A15", true, 1000000, 6, 13, 1},
      {Country::kDEU, kTermProvince, "A15", true, 999999, 5, 11, 1},
      {Country::kCAN, kTermLocality, "A12X0", false, 999949, 4, 7, 0},
      {Country::kCAN, kTermLocality, "A12X1", false, 999999, 5, 10, 1},
      {Country::kCAN, kTermLocality, "A12", false, 999999, 5, 10, 1},  // no fifth character
  };
  for (const Case& c : cases) {
    // The switch is written in each round, so no row inherits it from the one before. It lifts the
    // locality with A15 to 1,000,000, kind 6 and quality 13, but leaves the province with the same
    // code at 999,999.
    result.ElementAbbreviation = c.abbreviation ? kSwitchOn : kSwitchOff;
    TermProbe p(Arguments(c.country, kProcessBatch));
    ElementMatch match(&allocator);
    p.FillElementMatchFromCode(match, c.kind, Text(c.code), Text("Berlin"), 42);
    EXPECT_EQ(match.m_i32Score, c.score) << c.code;
    EXPECT_EQ(match.m_i32Kind, c.kind2) << c.code;
    EXPECT_EQ(match.m_i32Quality, c.quality) << c.code;
    EXPECT_EQ(match.m_i32TakenOver, c.takenOver) << c.code;
    EXPECT_EQ(match.m_i32Index, 42);
    EXPECT_EQ(Narrow(match.m_usText), "BERLIN");
  }
}

}  // namespace
}  // namespace QV
