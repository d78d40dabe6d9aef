// Street rule 552 (CAN, second pass): a street followed by a post-office
// box and its number ("MAIN ST BOX 45"). The box with its number becomes a
// delivery-service value; the rest is the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Cuts the trailing number and the box word before it; false when either
// is missing or nothing is left before them. `box` spans both.
bool CutBoxAndNumber(TextSegment& rest, TextSegment& box, ParseWorkspace* workspace,
                     GeneralParser& parser) {
  const TextSegment number =
      rest.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, kStreetAnyUnits, 1);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  box = rest.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, kStreetAnyUnits, 1);
  if (box.HasNoUnits() || rest.HasNoUnits()) return false;
  box.AppendAdjacent(number);
  return true;
}

bool RecognizeStreet552(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  TextSegment box;
  if (!CutBoxAndNumber(rest, box, workspace, parser)) return false;
  if (TextSegment(rest).MatchSubGrammar4(1, true)) return false;
  if (!rest.FindLexiconClass(0x800, 0, false, 0, TokenRange::kWholeRange) &&
      TextSegment(rest).MatchSubGrammar4(2, true)) {
    return false;
  }
  MarkStreetDirect(segment, D_DS | D_ST, 2, passValue, 100);
  return true;
}

bool BuildStreet552(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  TextSegment box;
  CutBoxAndNumber(rest, box, workspace, parser);
  AddDeliveryServicePart(results, box);
  AssignStreetParts(street, {.name = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 552) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet552, &BuildStreet552};

}  // namespace QV
