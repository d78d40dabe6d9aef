// Street rule 116 (GBR): a flagged street keyword and one number ("JUNCTION
// 12"). The whole line is the name; the level becomes 0x400.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognition cuts one keyword from a copy of the line and accepts only if a single all-digit unit
// remains, so "JUNCTION 12" passes and "JUNCTION" alone does not. The build needs no second split,
// because keyword and number stay together in the name, and it links no house number.
bool RecognizeStreet116(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (rest.TakeLongestPrefixWhere(IsLexiconClass800Value400Token, workspace, parser,
                                  kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  if (rest.GetUnitCount() != 1 || rest.GetFirstUnitToken().digitsOnly == 0) return false;
  segment.AddHint(D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet116(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser, GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  AssignStreetParts(street, {.name = &segment}, parser);
  // This is an assignment made after the parts are set, so it replaces any level bits present by
  // then.
  street.Level = 0x400;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 116) = {
    5, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet116, &BuildStreet116};

}  // namespace QV
