// The hint parser on many seeded random lines of address words, numbers and
// separators, in the corrector countries, DEU and a country of a generic
// block: it ends, keeps at most 99 combinations, emits at most 99 records
// and stays within its build budget and search ceilings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "hints/HintCombinationSearch.h"
#include "hints/HintParserFixture.h"

namespace QV {
namespace {

const char* const kWords[] = {
    "12",   "5",     "10115", "1010",   "MAIN",   "Street", "STRASSE", "Hauptstr.", "RD",
    "R",    "D",     "APT",   "4B",     "PO",     "BOX",    "Berlin",  "PARIS",     "rue",
    "de",   "la",    "NORTH", "Flat",   "Tower",  "Avenue", "NW",      "A",         "1ST",
    "Van",  "12-14", "ELM",   "Road",   "Lane",   "Wien",   "CEDEX",   "0B1",       "K1A",
};
// The single blank stands three times among eight entries, so it is drawn three times in eight and
// each other separator once in eight.
const char* const kSeparators[] = {" ", " ", " ", ", ", "-", "; ", "  ", "/"};

// Takes the generator by reference, so each line continues one sequence: a change to the word
// list, the separators or the countries changes the lines that follow.
std::string RandomLine(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(1, 20);
  // The distribution includes both bounds, hence the size less one.
  std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
  std::uniform_int_distribution<std::size_t> separator(0, std::size(kSeparators) - 1);
  std::string line;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) {
    // A separator goes only between words, so n words take n - 1 of them and a one-word line has
    // none.
    if (i != 0) line += kSeparators[separator(rng)];
    line += kWords[word(rng)];
  }
  return line;
}

class HintParserRobustnessTest : public HintParserTest {};

TEST_F(HintParserRobustnessTest, SeededLinesStayWithinTheLimits) {
  const std::int32_t countries[] = {
      Country::kARG, Country::kAUS, Country::kAUT, Country::kBEL, Country::kBRA, Country::kCAN,
      Country::kCHE, Country::kDNK, Country::kESP, Country::kFIN, Country::kFRA, Country::kGBR,
      Country::kIRL, Country::kITA, Country::kLUX, Country::kMEX, Country::kNLD, Country::kNOR,
      Country::kNZL, Country::kSWE, Country::kUSA, Country::kDEU, Country::kPOL};
  std::mt19937 rng(20261219);
  std::uint64_t mostBuildCalls = 0, mostSearchSteps = 0, mostFallbackSteps = 0;
  // Eight rounds over 23 countries give 184 lines, each drawn afresh for its country.
  for (int round = 0; round < 8; ++round) {
    for (std::int32_t country : countries) {
      const std::string line = RandomLine(rng);
      // A failure then names the country index and the line, enough to run that case alone.
      SCOPED_TRACE(testing::Message() << country << " " << line);
      Run(line, country);
      // Belongs to the current parser, which the next Run replaces, so it is read within this
      // pass.
      const HintBuildCounters& k = hints->GetCounters();
      EXPECT_LE(hints->GetCombinations().GetCount(), 99u);
      EXPECT_LE(k.buildCalls, HintCorrector::kBuildBudget);
      EXPECT_LE(k.fallbackSteps, HintCorrector::kFallbackCeiling);
      // The step that passes the ceiling is itself counted, hence one more: a ceiling of 50 ends
      // at 51 steps.
      EXPECT_LE(hints->GetSearchSteps(), HintCombinationSearch::kStepCeiling + 1);
      mostBuildCalls = std::max<std::uint64_t>(mostBuildCalls, k.buildCalls);
      mostFallbackSteps = std::max<std::uint64_t>(mostFallbackSteps, k.fallbackSteps);
      mostSearchSteps = std::max(mostSearchSteps, hints->GetSearchSteps());
      AddressRecordList out(&heap);
      EXPECT_LE(hints->EmitResults(out), 99u);
    }
  }
  // Printed for information only, to show how near the lines came to the ceilings; nothing here is
  // checked.
  std::cout << "largest build calls " << mostBuildCalls << ", fallback steps " << mostFallbackSteps
            << ", search steps " << mostSearchSteps << "\n";
}

}  // namespace
}  // namespace QV
