// Street rule 803 (THA): a house number and a Thai street name listed in
// keyword table 16. A line without a Thai character is passed over.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool Split(const TextSegment& segment, TokenRange& number, TokenRange& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  if (parser.GetCountryIndex() != Country::kTHA) return false;
  if (!RangeTextHasClass4000(segment, workspace, &parser)) return false;
  rest = segment;
  number = rest;
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, false);
  return !rest.IsEmpty() && IsThaiKeywordTable16Range(rest, workspace, &parser);
}

bool RecognizeStreet803(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange number, rest;
  if (!Split(segment, number, rest, workspace, parser)) return false;
  if (!number.IsEmpty()) {
    segment.AddHint(number.GetHintMask() | D_ST, 2);
  } else {
    segment.AddHint(D_ST, 1);
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet803(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange number, rest;
  if (!Split(segment, number, rest, workspace, parser)) return false;
  if (!number.IsEmpty()) {
    AddLinkedHouseNumber(results, number, street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 803) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet803, &BuildStreet803};

}  // namespace QV
