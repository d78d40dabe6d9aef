// The acceptance test of a matched record: the building check, the kind
// check, linked building numbers, the level-2 street and the clean-up of a
// refused match.

#include <gtest/gtest.h>

#include "tests/processors/search/ReferenceRecordProbe.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::RecordProbe;
using ProcessorTesting::ReferenceRecordFixture;
using ProcessorTesting::Text;

class MatchAcceptanceTest : public ReferenceRecordFixture {
 protected:
  // A processor whose record counts as known (interpretation mode 2), with
  // `rows` match rows.
  std::unique_ptr<RecordProbe> Known(std::int32_t country, std::int32_t mode, std::uint64_t rows) {
    auto p = Probe(country, mode);
    p->m_i32InterpretationMode = 2;
    p->m_usReferenceText = Text("HAUPTSTRASSE\xA4S1");
    p->m_usSecondReferenceText = Text("X");
    for (std::uint64_t r = 0; r < rows; ++r) p->m_matchState.m_rows.AppendNew();
    return p;
  }
  static void Set(ElementMatch& m, std::int32_t kind, std::int32_t quality, std::int32_t score) {
    m.m_i32Kind = kind;
    m.m_i32Quality = quality;
    m.m_i32Score = score;
  }
};

TEST_F(MatchAcceptanceTest, WeakStreetBesideAWeakBuildingIsRefused) {
  struct Case {
    std::int32_t mode;
    std::int32_t streetScore, buildingScore;
    bool refusedByBuildingCheck;
  };
  const Case cases[] = {
      {kProcessBatch, 879999, 699999, true},
      {kProcessBatch, 879999, 700000, false},
      {kProcessFastCompletion, 879999, 350000, false},
      {kProcessFastCompletion, 879999, 349999, true},
      {kProcessBatch, 880000, 0, false},  // the kind check runs instead
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.streetScore << " " << c.buildingScore);
    auto p = Known(Country::kDEU, c.mode, 1);
    p->m_i32ScoreTableRow = c.mode == kProcessFastCompletion ? 1 : 0;
    p->m_matchState.m_i32OutcomeFlags = 0x2;
    Set(p->Match(0, kTermStreet), 4, 7, c.streetScore);
    Set(p->Match(0, kTermBuilding), 1, 6, c.buildingScore);
    // A linked street makes the digit check accept whatever follows.
    p->Match(0, kTermStreet).m_pInputTerm = &p->AddInput(kTermStreet, "HAUPTSTRASSE");
    EXPECT_EQ(p->IsMatchAcceptable(), !c.refusedByBuildingCheck);
  }
}

TEST_F(MatchAcceptanceTest, LinkedBuildingNumbersAndTheFinalDecision) {
  struct Case {
    const char* buildingText;
    std::uint8_t levelAcceptance;
    std::int32_t secondStreetQuality;
    bool expected;
    bool cleanedUp;
  };
  const Case cases[] = {
      {"12B", 0, 7, true, false},  // not all digits: accepted
      {"12", 0, 7, false, true},   // all digits, no level-2 option: cleaned up
      {"12", 2, 7, true, false},   // level-2 street of kind 3 demoted
      {"12", 2, 6, false, true},   // quality 6: not demoted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buildingText);
    auto p = Known(Country::kDEU, kProcessBatch, 2);
    Set(p->Match(0, kTermStreet), 4, 7, 950000);
    Set(p->Match(0, kTermBuilding), 4, 7, 950000);
    p->Match(0, kTermBuilding).m_usText = Text(c.buildingText);
    p->Match(0, kTermBuilding).m_pInputTerm = &p->AddInput(kTermBuilding, c.buildingText);
    Set(p->Match(1, kTermStreet), 3, c.secondStreetQuality, 300000);
    p->m_bLevelAcceptance = c.levelAcceptance;
    EXPECT_EQ(p->IsMatchAcceptable(), c.expected);
    EXPECT_EQ(p->ReferenceText().IsEmpty(), c.cleanedUp);
    EXPECT_EQ(p->m_usSecondReferenceText.IsEmpty(), c.cleanedUp);
    const bool demoted = c.levelAcceptance == 2 && c.secondStreetQuality == 7;
    EXPECT_EQ(p->Match(1, kTermStreet).m_i32Kind, demoted ? 0 : 3);
  }
}

// The digit test of a linked building number takes every digit the
// character classes know: full-width digits go on to the final decision
// as ASCII ones do; the Thai digit one, which has no digit class, accepts.
TEST_F(MatchAcceptanceTest, DigitsOfEveryScriptAreBuildingNumbers) {
  struct Case {
    const char16_t* text;
    bool accepted;
  };
  const Case cases[] = {
      {u"\uFF11\uFF12", false},
      {u"1\u0E53", false},
      {u"\u0E51", true},
      {u"\U0001D7CF", true},  // a mathematical digit above U+FFFF
  };
  for (const Case& c : cases) {
    auto p = Known(Country::kDEU, kProcessBatch, 1);
    Set(p->Match(0, kTermStreet), 4, 7, 950000);
    Set(p->Match(0, kTermBuilding), 4, 7, 950000);
    UniString text(nullptr);
    text.AssignUnits(c.text, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(c.text)));
    p->Match(0, kTermBuilding).m_usText = text;
    p->Match(0, kTermBuilding).m_pInputTerm = &p->AddInput(kTermBuilding, "12");
    EXPECT_EQ(p->IsMatchAcceptable(), c.accepted) << c.accepted;
  }
}

TEST_F(MatchAcceptanceTest, SpecialCasesAndTheFastCompletionRefusal) {
  // FASTCOMPLETION refuses without clean-up; a postal code of quality 13
  // with a level-1 street accepts a special state.
  auto p = Known(Country::kDEU, kProcessFastCompletion, 1);
  Set(p->Match(0, kTermStreet), 4, 7, 950000);
  EXPECT_FALSE(p->IsMatchAcceptable());
  EXPECT_FALSE(p->ReferenceText().IsEmpty());
  p->m_matchState.m_i32OutcomeFlags = 0x4;
  p->m_matchState.m_emPostalCode.m_i32Quality = 13;
  EXPECT_TRUE(p->IsMatchAcceptable());

  // Nothing of the delivery line matched and no organisation: accepted.
  auto q = Known(Country::kDEU, kProcessBatch, 1);
  EXPECT_TRUE(q->IsMatchAcceptable());
  Set(q->Match(0, kTermOrganization), 4, 7, 950000);
  EXPECT_FALSE(q->IsMatchAcceptable());

  // A delivery-service record with the single delivery search: accepted.
  auto d = Known(Country::kDEU, kProcessBatch, 1);
  Set(d->Match(0, kTermStreet), 4, 7, 950000);
  Set(d->Match(0, kTermOrganization), 4, 7, 950000);
  d->m_bPassByte = 1;
  d->m_ui32TermSummary = 0x10;
  EXPECT_TRUE(d->IsMatchAcceptable());
}

TEST_F(MatchAcceptanceTest, ARefusedRecordWipesTheWorkingState) {
  UseRecords({"HAUPTSTRASSE\xA4S1"});
  auto p = Probe(Country::kDEU);
  p->m_ui32LookupId = 0;
  p->m_usSecondReferenceText = Text("X");
  EXPECT_FALSE(p->IsMatchAcceptable());
  EXPECT_EQ(p->m_ui32LookupId, 0xFFFFFFFFu);
  EXPECT_TRUE(p->m_usSecondReferenceText.IsEmpty());
}

}  // namespace
}  // namespace QV
