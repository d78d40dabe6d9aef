// Street rule 750 (NZL, certified lists, second pass): a name and a
// trailing street-type word ("QUEEN STREET"); a particle alone is no name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet750(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  // Without the standard rule tables, a segment whose first token has originKind 1 is refused
  // before any cutting.
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind == 1) return false;
  TextSegment rest(segment);
  // The cut shortens `rest`, so it works on a copy and `segment` stays whole for the marking
  // below. "QUEEN STREET" leaves "QUEEN".
  if (rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // A line that is nothing but a street-type word leaves no name here and is refused.
  if (rest.HasNoUnits() || IsNameParticle(rest, workspace, &parser)) return false;
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet750(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // Repeats the cut of RecognizeStreet750 with the same predicate and limits, since no split is
  // handed over; change both together or the built parts differ from those accepted.
  const TextSegment type =
      rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type}, parser);
  // `rest` has lost the type word by now, so this asks about a hyphen between name and type.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 750) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet750, &BuildStreet750};

}  // namespace QV
