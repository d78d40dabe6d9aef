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

}  // namespace
}  // namespace QV
