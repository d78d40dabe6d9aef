// CombinationScoring: how good one combination of slot alternatives is, by
// the rules of the parse's country.
//
// A combination picks one alternative (a hint mask with a score) per slot of
// a result set. A scoring handler starts from the average score of the picks
// and subtracts penalties: elements the country requires but the combination
// lacks, recipient and delivery elements that do not fit together, elements
// placed far apart or out of order, more elements of a kind than the country
// allows. Three handlers exist: the standard one, one "with rules" (AUS, CAN
// and FRA in the certified mode) and one for IND.
//
//     CombinationScoringInput in{country, n, hints, scores, combined, edges,
//                                inputCounts, formatted, best};
//     std::int32_t s = ScoringHandlerFor(country, certified)(in);
//
// A handler stops early, returning the score reached so far, once the score
// plus 9 is below `best`: such a combination can no longer come within 10 of
// the best one. Handlers are pure functions of their input; the tables are
// constants shared by every thread.
#ifndef QV_PARSE_COMBINATIONSCORING_H
#define QV_PARSE_COMBINATIONSCORING_H

#include <array>
#include <cstdint>

#include "parse/ElementHints.h"

namespace QV {

// Everything a handler reads about one combination of slots 1 to n.
struct CombinationScoringInput {
  std::int32_t country = 0;
  std::uint64_t n = 0;                         // at least 1
  const ElementHintMask* hints = nullptr;      // [1..n]: the chosen alternative's mask
  const std::int32_t* scores = nullptr;        // [1..n]: its score
  const ElementHintMask* combined = nullptr;   // [1..n]: the slot's combined mask (IND only)
  // [1..n]: the slot's first or last token is a building word (lexicon class
  // 0x2000 or 0x4000); read by the IND handler only, may be null otherwise.
  const bool* buildingWordAtEdge = nullptr;
  // Values of each element the input gave as separate elements, by hint bit
  // position (TUR counts its localities by level: 1 at C_LO1, 2 at C_LO2,
  // 4 at C_LO3).
  const std::array<std::int32_t, 32>* inputCounts = nullptr;
  bool formattedLines = false;  // the slots are formatted address lines
  std::int32_t best = INT32_MIN;
};

using CombinationScorer = std::int32_t (*)(const CombinationScoringInput& input);

std::int32_t ScoreCombinationStandard(const CombinationScoringInput& input);
std::int32_t ScoreCombinationWithRules(const CombinationScoringInput& input);
std::int32_t ScoreCombinationIndia(const CombinationScoringInput& input);

// The handler of each CountryIndex: CertifiedScoringTable (252 entries, the
// last empty) when the effective process mode is CERTIFIED, else
// StandardScoringTable (251 entries).
extern const std::array<CombinationScorer, 252> CertifiedScoringTable;
extern const std::array<CombinationScorer, 251> StandardScoringTable;
// The handler for `country` (the standard one outside 0 to 250).
CombinationScorer ScoringHandlerFor(std::int32_t country, bool certified) noexcept;

// Presence bits: the element kinds a hint mask shows, as the missing-element
// check counts them (0x1 organisation, 0x2 building, 0x4 street, 0x8 house
// number, 0x10 delivery service, 0x20 postal code, 0x40 locality, 0x80
// province, ... 0x100000 country). The IND form gives the country and D_SDI
// no bit.
std::uint32_t HintPresenceBits(ElementHintMask hints) noexcept;
std::uint32_t HintPresenceBitsIndia(ElementHintMask hints) noexcept;

// The columns of the gap weights: the standard handler on formatted lines, the
// standard handler on other lines, and the two other handlers.
enum class GapWeights { StandardFormatted, StandardOther, RulesAndIndia };
// The penalty of the missing presence bits `gaps`: the sum of their weights.
std::int32_t GapPenalty(std::uint32_t gaps, GapWeights column) noexcept;

// The missing presence bits of a combination: the country's required
// elements (missing-element table `table`), plus street, house number and
// delivery service when neither the presence nor that answer shows any
// delivery element and the country index has one of the bits 0x38, plus the
// country when the presence lacks it.
std::uint32_t AdjustElementGaps(std::int32_t country, std::int32_t table,
                                std::uint32_t presence) noexcept;

}  // namespace QV

#endif  // QV_PARSE_COMBINATIONSCORING_H
