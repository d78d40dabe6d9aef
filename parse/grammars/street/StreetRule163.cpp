// Street rule 163: a whole line that is a known street name of the country
// (keyword table 16, or table 17 for the names of level 2).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet163(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  if (!segment.HasSpanFlag200() && !segment.HasSpanFlag400()) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet163(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  street.Level = segment.HasSpanFlag400() ? 2 : 1;
  AssignStreetParts(street, {.name = &segment}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 163) = {
    7, 100, 1, 15, RULE_KIND_ANY, 2, &RecognizeStreet163, &BuildStreet163};

}  // namespace QV
