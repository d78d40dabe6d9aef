// The country slots of the processor reach their base bodies: each family
// is driven through the slot a derived processor replaces (or through the
// step that calls it) and must show the body's effect.

#include <gtest/gtest.h>

#include <string>

#include "tests/processors/candidates/StreetEntrySupport.h"
#include "tests/processors/terms/TermMatchingTestSupport.h"
#include "tests/processors/base/WideTextSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

using ProcessorTesting::AddStreet;
using ProcessorTesting::CountryProcessorFixture;
using ProcessorTesting::Narrow;
using ProcessorTesting::Text;
using ProcessorTesting::UnitsOf;
using ProcessorTesting::Wide;

class SlotProbe : public ProcessorTesting::TermProbe {
 public:
  using TermProbe::TermProbe;
  using CountryProcessor::ApplyWeakMatchPenalties;
  using CountryProcessor::CompleteCandidateElements;
  using CountryProcessor::m_bStatusCheckFlag;
  using CountryProcessor::m_bTurkishRuleFlag;
  using CountryProcessor::m_candidates;
  using CountryProcessor::m_firstPassHitCounts;
  using CountryProcessor::m_i32FirstAcceptanceLimit;
  using CountryProcessor::m_i32OutputCodeA;
  using CountryProcessor::m_i32OutputCodeB;
  using CountryProcessor::m_i32TurkishRuleCounter;
  using CountryProcessor::m_postalQualifierMatch;
  using CountryProcessor::m_secondPassHitCounts;
  using CountryProcessor::m_ui32StatusPositionMask;
  using CountryProcessor::m_usReferencePostalCode;
};

using CountryHookSlotsTest = CountryProcessorFixture;

// Candidate texts: the element completion splits an Austrian door number
// off the house number, the candidate repair takes a house number that is
// the postal code out, and the run's bare-street test sees a German street
// word alone.
TEST_F(CountryHookSlotsTest, CandidateStepsReachTheCountryBodies) {
  struct Split {
    Country::Index country;
    const char* number;
    const char* house;
    std::uint64_t subBuildings;
  };
  for (const Split& c : {Split{Country::kAUT, "12/3", "12", 1}, Split{Country::kAUT, "12A/3", "12A/3", 0},
                         Split{Country::kDEU, "12/3", "12/3", 0}}) {
    SlotProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    AddStreet(record, "HAUPTSTRASSE", c.number);
    p.CompleteCandidateElements(record);
    ASSERT_EQ(record.GetStreetCount(), 1u) << c.number;
    EXPECT_EQ(Narrow(record.GetStreetPartElementList(0, 0, 0).JoinText()), c.house) << c.number;
    ASSERT_EQ(record.GetSubBuildingCount(), c.subBuildings) << c.number;
    if (c.subBuildings != 0) {
      EXPECT_EQ(Narrow(record.GetSubBuildingPartElementList(0, 0, 0).JoinText()), "3");
    }
  }
  struct Repair {
    const char* number;
    const char* postal;
    std::uint64_t residues;
  };
  for (const Repair& c : {Repair{"80331", "80331", 1}, Repair{"8033", "8033", 0}}) {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bPostalCodeLength = 4;
    CandidateRecord record(&allocator);
    AddStreet(record, "MARIENPLATZ", c.number);
    record.AddPostalCodeEntry(0x1);
    record.SetPostalCodeElementListText(0, 0, Text(c.postal));
    p.RewriteCandidate(record);
    EXPECT_EQ(record.GetResidueCount(), c.residues) << c.number;
    EXPECT_EQ(record.GetStreetPartCount(0), 1u - c.residues) << c.number;
  }
  struct Bare {
    Country::Index country;
    const char* street;
    bool unmatchable;
  };
  for (const Bare& c : {Bare{Country::kDEU, "STRASSE", true}, Bare{Country::kDEU, "STR.", false},
                        Bare{Country::kAUT, "STRASSE", false}}) {
    SlotProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    AddStreet(record, c.street, nullptr);
    EXPECT_EQ(p.IsInputUnmatchable(record), c.unmatchable) << c.street;
  }
}

// The Irish filter keeps every candidate when the reference data holds no
// locality chain of any of them; other countries filter nothing.
TEST_F(CountryHookSlotsTest, IrishFilterWithoutAcceptedCandidatesKeepsAll) {
  for (const Country::Index country : {Country::kIRL, Country::kDEU}) {
    SlotProbe p(Arguments(country, kProcessBatch));
    for (int i = 0; i < 2; ++i) {
      CandidateRecord& c = p.m_candidates.AppendNew();
      for (const std::uint32_t level : {0x1u, 0x2u, 0x4u}) {
        c.SetLocalityElementListText(c.AddLocalityEntry(level), 1, Text("DUBLIN"));
      }
      c.m_bActive = 1;
      EXPECT_FALSE(p.IsCandidateKept(c));
    }
    p.FilterCandidates();
    EXPECT_EQ(p.m_candidates[0].m_bActive, 1);
    EXPECT_EQ(p.m_candidates[1].m_bActive, 1);
  }
}

// Match decisions through their slots: the Australian delivery text of
// fewer than five characters, the Chinese result flags, the locality rule
// mark, the acceptance bonus, the Turkish rule flag, the strong reference
// hit and the status-digit check under way.
TEST_F(CountryHookSlotsTest, MatchDecisionSlots) {
  struct Delivery {
    const char* postal;
    bool decided;
  };
  for (const Delivery& c : {Delivery{"200", true}, Delivery{"20001", false}}) {
    SlotProbe p(Arguments(Country::kAUS, kProcessBatch));
    p.Match(kTermDeliveryService, 0).m_i32Quality = 7;
    p.Match(kTermLocality, 0).m_i32Quality = 11;
    CountryProcessor::DecisionRecord a(&allocator);
    a.text = Text(c.postal);
    EXPECT_EQ(p.DecideCountryMatchCodes(p.m_matchState, a, 0), c.decided) << c.postal;
    EXPECT_EQ(p.Match(kTermLocality, 0).m_i32ResolutionCode, c.decided ? 8 : 0) << c.postal;
  }
  // The flag word of the result record and the level of the input term
  // the row-0 locality match comes from (0: the match has none).
  struct Flags {
    Country::Index country;
    std::int64_t level;
    std::uint32_t flags;
  };
  for (const Flags& c : {Flags{Country::kCHN, 2, 0x4}, Flags{Country::kCHN, 1, 0x8},
                         Flags{Country::kDEU, 2, 0x8}, Flags{Country::kCHN, 0, 0x8}}) {
    SlotProbe p(Arguments(c.country, kProcessBatch));
    InputTerm term(&allocator);
    term.m_i64Level = c.level;
    p.Match(kTermLocality, 0).m_pInputTerm = c.level != 0 ? &term : nullptr;
    CandidateRecord result(&allocator);
    result.m_ui32ProcessorFlags = 0x8;
    p.AdjustResultUnit(result, p.m_matchState);
    EXPECT_EQ(result.m_ui32ProcessorFlags, c.flags) << c.country << " level " << c.level;
  }
  {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_matchState.m_aResults[2].m_i32Quality = 4;
    p.MarkRuleMatch(p.m_matchState);
    EXPECT_EQ(p.m_matchState.m_aResults[2].m_i32Score, 600000);
  }
  struct Bonus {
    std::int32_t score;
    std::int32_t verdict;
  };
  for (const Bonus& c : {Bonus{779999, 2}, Bonus{780000, 0}}) {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_i32FirstAcceptanceLimit = 800000;
    ElementMatch& street = p.Match(kTermStreet, 0);
    street.m_i32Kind = 1;
    street.m_i32Score = c.score;
    p.m_matchState.m_i32OutcomeFlags = 0x4;
    EXPECT_EQ(p.AcceptsMatch(p.m_matchState), c.verdict) << c.score;
  }
  struct Turkish {
    Country::Index country;
    std::int32_t counter;
    bool flag;
  };
  for (const Turkish& c : {Turkish{Country::kTUR, 3, true}, Turkish{Country::kTUR, 4, false},
                           Turkish{Country::kDEU, 0, false}}) {
    SlotProbe p(Arguments(c.country, kProcessBatch));
    p.m_bTurkishRuleFlag = 1;
    p.m_i32TurkishRuleCounter = c.counter;
    EXPECT_EQ(p.UsesTextGroups(), c.flag) << c.counter;
  }
  for (const std::uint32_t hits : {2u, 3u}) {
    SlotProbe p(Arguments(Country::kGBR, kProcessBatch));
    p.m_secondPassHitCounts.Append(&hits);
    EXPECT_EQ(p.SummariseTerms(), hits > 2) << hits;
  }
  for (const std::int32_t score : {999998, 999999}) {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_bStatusCheckFlag = 1;
    p.Match(kTermLocality, 0).m_i32Score = score;
    UniString digits = Text("999999999999999999");
    UniString fours = Text("444444444444444444");
    // Below 999,999 the check stops at once; at it every position passes
    // (each input '4' against a reference '9') and the flag is cleared.
    CandidateRecord record(&allocator);
    EXPECT_EQ(p.ResidueStatusDigit(p.m_matchState, record, fours, digits),
              score == 999998 ? 1 : 18)
        << score;
    EXPECT_EQ(p.m_bStatusCheckFlag, score == 999998 ? 1 : 0);
  }
}

// Element texts through their slots: the Korean lot number, the German
// leading zeros, the Thai locality prefix and the status positions of the
// elements a result lacks.
TEST_F(CountryHookSlotsTest, ElementTextSlots) {
  {
    SlotProbe p(Arguments(Country::kKOR, kProcessBatch));
    CandidateRecord record(&allocator);
    InputTerm& input = p.AddInput(kTermStreet, "MAIN");
    input.m_usNumberText = Wide(u"12\uBC88\uC9C03\uD638");
    p.GetRouteWords(record, input);
    EXPECT_EQ(UnitsOf(input.m_usNumberText), u"12-3");
  }
  {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    UniString texts[kNumberSlots];
    texts[0] = Wide(u"0012");
    texts[4] = Wide(u"007");
    p.CompareElementValues(texts, p.m_matchState);
    EXPECT_EQ(UnitsOf(texts[0]), u"12");
    EXPECT_EQ(UnitsOf(texts[4]), u"007");
  }
  {
    SlotProbe p(Arguments(Country::kTHA, kProcessBatch));
    UniString head;
    UniString text = Wide(u"\u0E2D\u0E33\u0E40\u0E20\u0E2D\u0E40\u0E21\u0E37\u0E2D\u0E07");
    p.AdjustTermText(head, text, kTermLocality);
    EXPECT_EQ(UnitsOf(text), u"\u0E40\u0E21\u0E37\u0E2D\u0E07");
  }
  {
    SlotProbe p(Arguments(Country::kDEU, kProcessBatch));
    p.m_ui32StatusPositionMask = 0x1FFFF;
    p.AdjustResultLine(Text("SDBU"), p.m_matchState);
    EXPECT_EQ(p.m_ui32StatusPositionMask, 0x1FFFFu & ~0x10000u);
  }
}

// Scoring and element matching through their slots: the Singapore unit
// words giving a sub-building its level (elsewhere the level stays), the Turkish partial postal code, the Saudi qualifier penalty taken
// by the weak-match penalties of the ranking, and a street score of 0 that
// no penalty changes.
TEST_F(CountryHookSlotsTest, ScoringAndMatchingSlots) {
  struct Unit {
    Country::Index country;
    const char* word;
    std::uint64_t level;
  };
  for (const Unit& c : {Unit{Country::kSGP, "UNIT", 2}, Unit{Country::kSGP, "LVL", 1},
                        Unit{Country::kSGP, "SHOP", 6}, Unit{Country::kMYS, "UNIT", 3}}) {
    SlotProbe p(Arguments(c.country, kProcessBatch));
    CandidateRecord record(&allocator);
    record.AddSubBuildingEntry(0x1, 0, 0);
    record.SetSubBuildingElementListText(0, 1, Text(c.word));
    CountryProcessor::SubBuildingLevelList levels;
    levels.levels[0] = 3;
    levels.count = 1;
    p.CompassSubBuildingText(record, levels, 0);
    EXPECT_EQ(levels.levels[0], c.level) << c.word;
  }
  {
    SlotProbe p(Arguments(Country::kTUR, kProcessBatch));
    p.m_usReferencePostalCode = Text("34710");
    InputTerm& input = p.AddInput(kLookupTermRow, "34720");
    std::int32_t score = -1;
    EXPECT_TRUE(p.ScoreReferenceElement(input, score, Text("")));
    EXPECT_EQ(score, 990000);
  }
  for (const Country::Index country : {Country::kSAU, Country::kIRN}) {
    SlotProbe p(Arguments(country, kProcessBatch));
    p.m_postalQualifierMatch.m_i32Quality = 7;
    p.m_postalQualifierMatch.m_i32Score = 900000;
    p.m_matchState.m_i32Score = 5000000;
    p.m_candidates.AppendNew();
    p.m_matchState.m_stCurrentCandidate = 0;
    p.ApplyWeakMatchPenalties();
    EXPECT_EQ(p.m_matchState.m_i32Score, country == Country::kSAU ? 4998000 : 5000000);
  }
  {
    SlotProbe p(Arguments(Country::kTUR, kProcessBatch));
    SearchTerm& reference = p.Term(kTermStreet, 0, "ATATURK BULVARI");
    InputTerm& input = p.AddInput(kTermStreet, "12");
    MatchFlags detail;
    std::int32_t score = 0;
    p.ScoreStreetNames(reference, input, detail, score);
    EXPECT_EQ(score, 0);
  }
}

// Result records through their slots: the Taiwanese house-number range in
// Chinese words and the Chinese sub-building number that becomes the house
// number.
TEST_F(CountryHookSlotsTest, ResultRecordSlots) {
  {
    SlotProbe p(Arguments(Country::kTWN, kProcessBatch));
    p.m_i32OutputCodeA = 3;
    p.m_i32OutputCodeB = 2;
    p.EnsureMatchRows(0);
    CandidateRecord result(&allocator);
    const std::uint64_t s = result.AddStreetEntry(0x1, 0, 0);
    result.SetStreetElementListText(s, 2, Wide(u"\u4E2D\u5C71\u8DEF"));
    result.AddStreetPart(s, 0, 0);
    result.SetStreetPartElementListText(s, 0, 0, Text("12-20"));
    p.ApplyLaneAndAlleyWords(result, p.m_matchState, 1);
    EXPECT_EQ(UnitsOf(result.GetStreetPartElementList(s, 0, 0).JoinText()),
              u"\u96D912\u865F\u81F320\u865F");
  }
  {
    SlotProbe p(Arguments(Country::kCHN, kProcessBatch));
    p.EnsureMatchRows(0);
    CandidateRecord result(&allocator);
    result.AddStreetEntry(0x1, 0, 0);
    result.AddSubBuildingEntry(0x1, 0, 0);
    result.SetSubBuildingElementListText(0, 1, Wide(u"12\u53F7"));
    p.WriteResultElements(result, p.m_matchState);
    EXPECT_EQ(result.GetSubBuildingCount(), 0u);
    ASSERT_EQ(result.GetStreetPartCount(0), 1u);
    EXPECT_EQ(UnitsOf(result.GetStreetPartElementList(0, 0, 0).JoinText()), u"12\u53F7");
  }
}

}  // namespace
}  // namespace QV
