// Locality rule 2: a dependent-locality name of the country's keyword
// table. The first line of the input, a leading number and a postal code
// at an end keep it from reading as one, with exceptions by country.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint64_t kSuppliedAsLocality = 1;

bool AlsoLocality(const TextSegment& segment, const UniString& text, std::int32_t country) {
  return IsKnownLocalityName(text, country) && IsOriginKind32At(segment, kSuppliedAsLocality);
}

// Countries where a dependent locality may begin with a number.
bool AllowsLeadingNumber(std::int32_t country) {
  switch (country) {
    case Country::kBRA: case Country::kDOM: case Country::kDZA: case Country::kIND:
    case Country::kMEX: case Country::kPAK: case Country::kPHL: case Country::kPRT:
    case Country::kTUR: case Country::kUZB: case Country::kVEN: case Country::kZAF:
      return true;
    default:
      return false;
  }
}

bool RecognizeLocality2(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  // The name test reads the keyword tables alone; it goes first so that a
  // segment no table knows never pays for the postal-code trials.
  const UniString text = MatchTextWithStop(segment);
  if (!IsKnownDependentLocalityName(text, country)) return false;
  if (HasPostalCodeAtAnEnd(segment, country == Country::kBRA)) return false;
  if (country != Country::kIRL) {
    const TokenEntry& first = segment.GetTokenAt(0, false);
    if (first.originFlags == 1 && first.originReference == 1 && segment.StartsAtOriginStart()) {
      return false;
    }
  }
  if (!AllowsLeadingNumber(country)) {
    TextSegment rest(segment);
    const TextSegment number = rest.TakeLongestPrefixWhere(IsMarkedNumberToken, workspace, parser,
                                                           kLocalityAnyUnits, 1);
    if (!HasNoCharacters(number)) return false;
  }
  MarkLocality(segment, AlsoLocality(segment, text, country) ? C_LO2 | C_LO1 : C_LO2, passValue);
  return true;
}

bool BuildLocality2(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  AssignLocalityName(locality, segment);
  if (AlsoLocality(segment, locality.Text1(), parser.GetCountryIndex())) {
    locality.Level |= 0x1;
  } else {
    locality.Level |= LevelFromHintMask(locality.GetHintMask(), kDependentFirstOrder, 0x2);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 2) = {
    2, GrammarRule::kNoLimit, 1, 10, RULE_KIND_ANY, 1, &RecognizeLocality2, &BuildLocality2};

}  // namespace QV
