// CountryFinishing: the two dispatchers that hand a parse to its country's
// own code, and the one per-result check of the parse finishing itself.
//
// FinishForCountry runs once per parse before the combination choice: the
// finishing steps of the parse's country rework the alternatives of the
// line groups. CheckCandidates runs last: for every built result a fixed
// row of checks, the country's own among them, and TidyParseResult.
//
//     FinishForCountry(workspace, parser);
//     ... combination choice, results, final passes ...
//     CheckCandidates(workspace, parser);
//
// The dispatchers only AND what the steps answer; no step is skipped
// because an earlier one answered 0. Thread-safety: one parse, one thread.
#ifndef QV_PARSE_COUNTRYFINISHING_H
#define QV_PARSE_COUNTRYFINISHING_H

#include <cstddef>
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/ParseWorkspace.h"

namespace QV {

enum class FinishStep : std::uint8_t {
  AUT, ECU, HKG, HKGSets, IND, INDLast, NZL, SGP, GeneralA, GeneralB, GeneralC, GeneralD,
};

enum class ResultCheck : std::uint8_t {
  A, B, C, D, E, F, G, H, I,
  Tidy,          // TidyParseResult
  CountryAUS,
  CountryDACH,   // one check shared by AUT, CHE and DEU
  CountryBEL, CountryBRA, CountryCAN, CountryCZE, CountryESP, CountryFIN, CountryFRA,
  CountryGBR, CountryHKG, CountryIRL, CountryMYS, CountryNLD, CountryNZL, CountryRUS,
  CountrySGP, CountryTHA, CountryTUR, CountryTWN, CountryZAF,
  CountryIND1, CountryIND2,
};

// The longest sequences the two dispatchers run.
constexpr std::size_t kMostFinishSteps = 8;
constexpr std::size_t kMostResultChecks = 16;

// The finishing steps of a country, in order; returns their number.
std::size_t FinishStepSequence(std::int32_t country, FinishStep* steps);
// The checks run on every result of a country's parse, in order.
std::size_t ResultCheckSequence(std::int32_t country, ResultCheck* checks);

// Runs the country's finishing steps; the AND of their answers.
int FinishForCountry(ParseWorkspace& workspace, GeneralParser& parser);
// Runs the checks on every built result; the AND of their answers (1 when
// there is no result).
int CheckCandidates(ParseWorkspace& workspace, GeneralParser& parser);

// Moves a lone house number into a lone delivery service (when a rule pass
// made the delivery service and no street is there) and gives the values
// of a list without a level the first level no value of the list holds.
// Returns 1.
int TidyParseResult(ParseResult& result, ParseWorkspace& workspace);

// Runs one finishing step: General A to D the generic steps, the others
// their countries' (parse/grammars/finishing/). Returns the step's answer.
int RunFinishStep(FinishStep step, ParseWorkspace& workspace, GeneralParser& parser);
// Runs one per-result check: A the street-descriptor particles, B delivery
// phrases and e-mail names, C the element levels, D one value per level,
// E salutation-only contacts, F province and locality pairs, G street and
// house-number forms, H the delivery-service number, I sub-building
// numbers, Tidy TidyParseResult, and the checks of the countries (files of
// parse/grammars/finishing/). Returns what the check answers, as 0 or 1.
int RunResultCheck(ResultCheck check, ParseResult& result, ParseWorkspace& workspace,
                   GeneralParser& parser);

}  // namespace QV

#endif  // QV_PARSE_COUNTRYFINISHING_H
