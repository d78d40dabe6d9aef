// Street rule 138: a house number, a directional, a name and a street-type
// word ("12 NORTH MAIN STREET"). A line that begins with an ordinal word is
// refused; all four parts must be there.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts a line into four parts and stores them as house number, pre-directional, name and
// post-descriptor. CutParts serves both sides: RecognizeStreet138 refuses the line if a part is
// empty, and BuildStreet138 runs the same cut without testing it, so it must only get segments
// that were accepted. A part that was not found is simply left empty, which is how a failed cut is
// reported.
struct Parts {
  TextSegment number, directional, name, keyword;
};

// Number, directional and keyword cut in turn; the name is what remains.
Parts CutParts(const TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser) {
  Parts p;
  p.name = segment;
  std::uint32_t pass = kStreetBothPasses;
  p.name.TakeShortestPrefixOf(p.number, HouseNumberGrammar, pass, false, true);
  // When the line is used up, the parts not yet cut stay empty and the caller refuses the line.
  if (p.name.HasNoUnits()) return p;
  p.directional = p.name.TakeLongestPrefixWhere(IsLexiconClass200000Value1Token, workspace,
                                                parser, kStreetAnyUnits, 1);
  if (p.name.HasNoUnits()) return p;
  // The keyword comes off the end, after both front cuts. "12 NORTH MAIN STREET" goes from "NORTH
  // MAIN STREET" to "MAIN STREET" and leaves "MAIN" as the name.
  p.keyword =
      p.name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  return p;
}

bool RecognizeStreet138(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  // The ordinal test removes what it matches, so it runs on a copy and CutParts still gets the
  // whole segment.
  TextSegment rest(segment);
  if (!rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const Parts p = CutParts(segment, workspace, parser);
  // The name is empty when the keyword takes everything behind the directional, as in "12 NORTH
  // STREET".
  if (p.number.HasNoUnits() || p.directional.HasNoUnits() || p.keyword.HasNoUnits() ||
      p.name.HasNoUnits()) {
    return false;
  }
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet138(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  const Parts p = CutParts(segment, workspace, parser);
  AssignStreetParts(
      street, {.preDirectional = &p.directional, .name = &p.name, .postDescriptor = &p.keyword},
      parser);
  // Records a hyphen between the name and the keyword after it.
  if (IsFollowedByHyphen(p.name)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 138) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet138, &BuildStreet138};

}  // namespace QV
