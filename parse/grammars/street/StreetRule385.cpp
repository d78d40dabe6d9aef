// Street rule 385 (TWN, second pass): a name, a directional and a street
// keyword, with a road section at the end or before the name ("ZHONGSHAN
// NORTH ROAD SEC 2"). The section goes to the additional information.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Peels a street line from its end: section, keyword, then directional, with what is left serving
// as the name. The recogniser makes these cuts on a copy to test the shape, and the builder
// repeats them to fill the street value. Both must cut in the same order, since each suffix search
// sees only what the previous one left.
TextSegment CutSection(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser,
                       bool atFront) {
  return atFront
             ? rest.TakeLongestPrefixWhere(IsRoadSectionToken, workspace, parser, kStreetAnyUnits, 1)
             : rest.TakeLongestSuffixWhere(IsRoadSectionToken, workspace, parser, kStreetAnyUnits, 1);
}

bool RecognizeStreet385(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // The result is dropped because the section is optional; only its removal matters, so that the
  // keyword then stands last.
  CutSection(rest, workspace, parser, false);
  if (StartsWithOrdinal(rest, workspace, parser)) return false;
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits()) {
    return false;
  }
  // Both a directional and a non-empty name before it are required. "ZHONGSHAN NORTH ROAD" passes
  // with ZHONGSHAN left over.
  if (CutTrailingDirectional(rest, workspace, parser).HasNoUnits() || rest.HasNoUnits()) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_NR, 1, passValue, 100);
  return true;
}

bool BuildStreet385(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  street.Text6() = CutSection(rest, workspace, parser, false).GetText(0);
  const TextSegment keyword =
      rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  const TextSegment direction = CutTrailingDirectional(rest, workspace, parser);
  // The blank test trims a copy, so the stored text keeps its spacing.
  UniString addInfo(street.Text6());
  addInfo.TrimIfSpaced();
  // The front is searched only when the end gave no section, so a section found there is not
  // overwritten. By now rest holds just the name part, and the cut takes the section out of it.
  if (addInfo.IsEmpty()) street.Text6() = CutSection(rest, workspace, parser, true).GetText(0);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 385) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet385, &BuildStreet385};

}  // namespace QV
