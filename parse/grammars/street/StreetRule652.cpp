// Street rule 652 (AUS, certified lists, second pass): a name, a street-type
// word and a directional ("MAIN ST NORTH").
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Works from the back, because the directional stands last and the type only becomes the end of
// rest once it is gone: "MAIN ST NORTH" gives up NORTH, then ST, and leaves MAIN as the name. Both
// cuts must find something and leave something. On failure rest may already be shortened, so
// callers pass a copy.
bool CutDirectionAndType(TextSegment& rest, TextSegment& direction, TextSegment& type,
                         ParseWorkspace* workspace, GeneralParser& parser) {
  direction = rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser,
                                          kStreetAnyUnits, 1);
  if (direction.HasNoUnits() || rest.HasNoUnits()) return false;
  type = rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1);
  return !type.HasNoUnits() && !rest.HasNoUnits();
}

bool RecognizeStreet652(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  TextSegment direction, type;
  if (!CutDirectionAndType(rest, direction, type, workspace, parser)) return false;
  // Only the match is recorded on the untouched segment; the three parts are dropped here and cut
  // again by the build.
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet652(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment direction, type;
  // The result is not checked: the same cut has to succeed in the recogniser before a line is
  // accepted.
  CutDirectionAndType(rest, direction, type, workspace, parser);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &type, .postDirectional = &direction}, parser);
  // Tested after both cuts, when rest ends at the name, so the flag concerns the hyphen between
  // name and type, not one before the directional.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 652) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet652, &BuildStreet652};

}  // namespace QV
