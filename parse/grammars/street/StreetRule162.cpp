// Street rule 162 (AUT, CHE, DEU): a street name listed in keyword table 16
// or 17 and a house number ("HAUPTSTRASSE 5" when listed).
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts the house number off the end of a line and accepts the rest as a street only if the keyword
// tables know it as a whole. Recogniser and builder use the same cut on their own copies, so
// number and name divide at the same point; the builder does not repeat the checks.
bool RecognizeStreet162(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  // The class test sees the whole remaining name, not just its first word.
  if (IsLexiconClass2000Token(rest, workspace, &parser)) return false;
  // One flag is enough; the line fails only when both are missing.
  if (!rest.HasSpanFlag200() && !rest.HasSpanFlag400()) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet162(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 162) = {
    7, 100, 2, 15, RULE_KIND_ANY, 1, &RecognizeStreet162, &BuildStreet162};

}  // namespace QV
