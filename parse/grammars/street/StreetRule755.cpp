// Street rule 755 (NZL, certified lists, second pass): a fallback for a
// house number and a plain name ("12 KARAKA"), scoring 20. A name with a
// building or sub-building word, one of single letters, and a number and
// name that read as a postal code are refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/WordHelpers.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet755(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!UsesStandardRuleTables(parser) && segment.GetFirstToken().originKind == 1) return false;
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  if (rest.FindLexiconClass(0x4000, 0, false, 0, TokenRange::kWholeRange) ||
      rest.FindLexiconClass(0x2000, 0, false, 0, TokenRange::kWholeRange)) {
    return false;
  }
  if (NumberAndRestLikeness(number, rest) > 69) return false;
  if (!HasUnitLongerThanOneCharacter(rest)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet755(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment number = CutLeadingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 755) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet755, &BuildStreet755};

}  // namespace QV
