// Building combinations over tagged inputs whose own hints are switched off:
// the filler groups a hint pattern asks for.

#include <gtest/gtest.h>

#include "hints/HintParserFixture.h"

namespace QV {
namespace {

using CombinationBuildingTest = CorrectionRuleTest;

// A filler group stands for one element: one that would hold a line
// delimiter is never built on ("RUE | DE RIVOLI, PARIS" read as a street
// type and a commune "DE RIVOLI, PARIS"); up to the delimiter, or after it,
// it is.
TEST_F(CombinationBuildingTest, FillerGroupNeverReachesOverALineDelimiter) {
  const struct {
    std::uint64_t first, length;
    bool built;
  } cases[] = {
      {1, 3, false},  // DE RIVOLI, PARIS
      {2, 2, false},  // RIVOLI, PARIS
      {1, 2, true},   // DE RIVOLI,
      {3, 1, true},   // PARIS
  };
  for (const auto& c : cases) {
    Prepare("RUE DE RIVOLI, PARIS", Country::kFRA);
    ASSERT_EQ(count, 4u);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(empty, c.first, c.length, C_LO1, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.built)
        << "filler at " << c.first << " of " << c.length << " tokens";
  }
}

// A French name joined by hyphens is one element: a combination that cuts
// it between two groups (the province SAINT-MARTIN and the commune LYON of
// "SAINT-MARTIN-LYON") is never filed; a hyphen written between blanks
// separates, and elsewhere the cut is left to the rating.
TEST_F(CombinationBuildingTest, FrenchHyphenatedNameIsNeverCutBetweenGroups) {
  struct Case {
    const char* text;
    std::int32_t country;
    std::uint64_t firstGroup;  // tokens of the first group, the rest the second; 0: one group
    bool filed;
  };
  for (const Case& c : {Case{"SAINT-MARTIN-LYON", Country::kFRA, 2, false},
                        Case{"SAINT-MARTIN-LYON", Country::kFRA, 1, false},
                        Case{"SAINT-MARTIN-LYON", Country::kFRA, 0, true},
                        Case{"SAINT-MARTIN - LYON", Country::kFRA, 2, true},
                        Case{"SAINT-MARTIN-LYON", Country::kDEU, 2, true}}) {
    Prepare(c.text, c.country);
    ASSERT_EQ(count, 3u) << c.text;
    HintCombination k(&heap, hints->GetRange());
    const std::uint64_t first = c.firstGroup == 0 ? count : c.firstGroup;
    TokenRange a = TokenRange::ConstructSub(hints->GetRange(), 0, first);
    a.SetHintMask(c.firstGroup == 0 ? C_LO1 : C_PV1);
    k.AddGroup(a);
    if (c.firstGroup != 0) {
      TokenRange b = TokenRange::ConstructSub(hints->GetRange(), first, count - first);
      b.SetHintMask(C_LO1);
      k.AddGroup(b);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(count, k, budget);
    const std::uint64_t filed = results->GetCount() + corrector->GetSideList(1).GetCount() +
                                corrector->GetSideList(2).GetCount() +
                                corrector->GetSideList(3).GetCount();
    EXPECT_EQ(filed != 0, c.filed) << c.text << " " << c.country << " cut after " << c.firstGroup;
  }
}

// A German word a street hint holds is no delivery service filled in
// without its keyword: "Unbekanntestraße 5, 04109" was read as a delivery
// service with its number, rated above the street. Other fillers over the
// word, and the filler elsewhere, stay.
TEST_F(CombinationBuildingTest, GermanStreetWordIsNoDeliveryServiceFiller) {
  const struct {
    std::int32_t country;
    bool streetHint;
    ElementHintMask kind;
    bool built;
  } cases[] = {
      {Country::kDEU, true, D_DS, false},
      {Country::kDEU, false, D_DS, true},
      {Country::kDEU, true, C_LO1, true},
      {Country::kAUT, true, D_DS, true},
  };
  for (const auto& c : cases) {
    Prepare("UNBEKANNTESTRASSE 5, 04109", c.country);
    ASSERT_EQ(count, 3u);
    if (c.streetHint) Set(HS_GRAMMAR, D_ST, 0, 1, 600000);
    const HintCombination empty(&heap, hints->GetRange());
    std::uint64_t budget = 0;
    corrector->AddFillerGroup(empty, 0, 1, c.kind, budget);
    EXPECT_EQ(corrector->GetCounters().buildCalls != 0, c.built)
        << c.country << " street hint " << c.streetHint << " kind " << c.kind;
  }
}

// A locality followed by a province swallows the tokens up to the
// province's hint, but never over a line delimiter ("PO BOX 12 STN B,
// TORONTO ON" read with the municipality "STN B, TORONTO").
TEST_F(CombinationBuildingTest, LocalityReachesTheProvinceOnlyWithinItsLine) {
  const struct {
    const char* text;
    bool built;
  } cases[] = {
      {"KING, BAY TORONTO ON", true},
      {"KING, BAY, TORONTO ON", false},
      {"KING, BAY TORONTO, ON", true},  // the delimiter ends the locality
  };
  for (const auto& c : cases) {
    Prepare(c.text, Country::kCAN);
    ASSERT_EQ(count, 4u) << c.text;
    Set(HS_KEYWORD, C_PV1, 3, 1);
    HintCombination street(&heap, hints->GetRange());
    TokenRange name = TokenRange::ConstructSub(hints->GetRange(), 0, 1);
    name.SetHintMask(D_ST);
    street.AddGroup(name);
    TokenRange place = TokenRange::ConstructSub(hints->GetRange(), 1, 1);
    place.SetHintMask(C_LO1);
    street.AddGroup(place);
    std::uint64_t budget = 0;
    corrector->BuildCombinations(2, street, budget);
    // The first call is this one; the locality widened to the province
    // builds on from the province.
    EXPECT_EQ(corrector->GetCounters().buildCalls > 1, c.built) << c.text;
  }
}

// A German town right after its postal code that ends the text takes the
// words after it though a street hint starts there ("60313 Frankfurt a. M."
// with A read as a street type): no street follows the town. Any other
// hint there, or another country, still stops it.
TEST_F(CombinationBuildingTest, GermanTownAfterItsPostalCodeTakesWordsWithAStreetHint) {
  const struct {
    std::int32_t country;
    ElementHintMask later;
    bool whole;
  } cases[] = {
      {Country::kDEU, D_ST, true},
      {Country::kDEU, C_PV1, false},
      {Country::kAUT, D_ST, false},
  };
  for (const auto& c : cases) {
    Prepare("ZEIL 20, 60313 FRANKFURT A M", c.country);
    ASSERT_EQ(count, 6u);
    Set(HS_KEYWORD, c.later, 4, 1);
    HintCombination head(&heap, hints->GetRange());
    const ElementHintMask masks[] = {D_ST, D_NR, C_PC};
    for (std::uint64_t g = 0; g < 3; ++g) {
      TokenRange group = TokenRange::ConstructSub(hints->GetRange(), g, 1);
      group.SetHintMask(masks[g]);
      head.AddGroup(group);
    }
    std::uint64_t budget = 0;
    corrector->BuildCombinations(3, head, budget);
    bool whole = false;
    for (int side = 0; side <= 3; ++side) {  // 0: the accepted list
      const CombinationList& list = side == 0 ? *results : corrector->GetSideList(side);
      for (std::uint64_t i = 0; i < list.GetCount(); ++i) {
        const HintCombination& built = list.GetAt(i);
        const TokenRange& last = built.GetGroup(built.GetGroupCount() - 1);
        whole = whole || (last.GetHintMask() == C_LO1 && last.GetStart() == 3 &&
                          last.GetCount() == 3);
      }
    }
    EXPECT_EQ(whole, c.whole) << c.country << " hint " << c.later;
  }
}

}  // namespace
}  // namespace QV
