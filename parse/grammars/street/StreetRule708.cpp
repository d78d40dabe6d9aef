// Street rule 708 (NZL, certified lists): a house number, a name, a
// street-type word and a directional ("12 QUEEN STREET NORTH"). The name
// keeps the street type.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts a house number from the front, then a directional and a street type from the end, and
// requires a name to be left. The type is cut only as proof that it is there: the build takes off
// just the number and the directional, so the type stays in the name.
bool RecognizeStreet708(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutLeadingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  // The directional has to go first, because the type is looked for only at the end: "QUEEN STREET
  // NORTH" becomes "QUEEN STREET", then "QUEEN".
  if (!CutsTrailingDirectional(rest, workspace, parser)) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

bool BuildStreet708(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  AssignStreetParts(street, {.name = &rest, .postDirectional = &direction}, parser);
  // Here rest ends with the street type, so the hyphen meant is the one between the type and the
  // directional.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 708) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet708, &BuildStreet708};

}  // namespace QV
