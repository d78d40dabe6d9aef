// Street rule 90 (COL): a kilometre marker, a street keyword and a name
// ("KM 5 VIA BOGOTA"). The whole line is the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The cuts are made on a copy, so the segment that is marked at the end still spans the whole
// line, which the builder then takes as the name.
bool RecognizeStreet90(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsKilometreToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // Both tests run after the kilometre units are gone. The second one needs a unit left behind the
  // keyword, so a line that stops at its keyword is refused.
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet90(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  // No cut is repeated here: the segment goes in whole and the four parts left null clear their
  // texts, so the marker and keyword stay inside the name.
  AssignStreetParts(static_cast<StreetValue&>(value), {.name = &segment}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 90) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet90, &BuildStreet90};

}  // namespace QV
