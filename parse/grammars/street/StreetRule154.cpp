// Street rule 154: a name with a street-type word after it ("MAIN STREET",
// "BAKER ST"). A name ending in a particle ("CHEMIN DE") is refused, and
// outside GBR so is a line carrying the span mark of a non-keyword word.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeStreet154(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (ReadsAsLocalityOutsideStreet(segment)) return false;
  TextSegment working(segment);
  TextSegment subBuilding;
  std::uint32_t pass = 1;
  working.TakeShortestPrefixOf(subBuilding, SubBuildingGrammar, pass, false, false);
  if (!subBuilding.HasNoUnits()) return false;
  if (segment.GetCountryIndex() != Country::kGBR &&
      IsNonKeywordSpanToken(segment, workspace, &parser)) {
    return false;
  }
  TextSegment name(segment);
  const TextSegment keyword =
      name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  if (keyword.HasNoUnits() || name.HasNoUnits()) return false;
  const TextSegment particle =
      name.TakeLongestSuffixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1);
  if (!particle.HasNoUnits()) return false;
  MarkStreetMatch(segment, passValue);
  return true;
}

bool BuildStreet154(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment name(segment);
  const TextSegment keyword =
      name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  auto& street = static_cast<StreetValue&>(value);
  AssignStreetParts(street, {.name = &name, .postDescriptor = &keyword}, parser);
  if (IsFollowedByHyphen(name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 154) = {
    4, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet154, &BuildStreet154};

}  // namespace QV
