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

}  // namespace
}  // namespace QV
