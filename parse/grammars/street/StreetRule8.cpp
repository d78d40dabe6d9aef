// Street rule 8 (HRV): a Roman numeral and a word with a digit ("XII 5").
// The numeral is the post-descriptor; the rest is the house number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet8(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  if (segment.GetUnitCount() != 2) return false;
  // The first two tokens, not units: a first unit of several tokens gives
  // its own second token.
  const TokenRange tokens(segment);
  bool roman = false;
  tokens.GetTokenAt(0, true).matchText.ParseRomanNumeral(&roman);
  if (!roman || tokens.GetTokenAt(1, true).hasDigits == 0) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet8(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                  GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  const TextSegment numeral = TextSegment::ConstructSub(segment, 0, 1);
  AssignStreetParts(street, {.postDescriptor = &numeral}, parser);
  TextSegment rest(segment);
  rest.DropFrontUnits(1);
  AddLinkedHouseNumber(results, rest, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 8) = {
    2, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet8, &BuildStreet8};

}  // namespace QV
