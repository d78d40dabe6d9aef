// Street rule 558 (CAN, second pass): a street followed by two delivery
// words, each with its number ("MAIN ST RR 2 BOX 45"), then an optional
// post-box phrase (a second street of level 2). Each delivery word with its
// number becomes a delivery-service value; the street is the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/DeliveryServiceWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct DeliveryParts {
  TokenRange lastWord, lastNumber, firstWord, firstNumber;
};

// Cuts number, word, number, word off the end of `street`; false when a
// part is missing or no street is left.
bool CutDeliveryParts(TokenRange& street, DeliveryParts& d, ParseWorkspace* workspace,
                      GeneralParser& parser) {
  d.lastNumber = street.TakeLongestSuffixWhere(IsDigitGroupsToken, workspace, parser, 0, 1);
  if (d.lastNumber.IsEmpty() || street.IsEmpty()) return false;
  d.lastWord = street.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, 0, 1);
  if (d.lastWord.IsEmpty()) return false;
  d.firstNumber = street.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, 0, 1);
  if (d.firstNumber.IsEmpty() || street.IsEmpty()) return false;
  d.firstWord = street.TakeLongestSuffixWhere(IsPostBoxToken, workspace, parser, 0, 1);
  return !d.firstWord.IsEmpty() && !street.IsEmpty();
}

bool RecognizeStreet558(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TokenRange street(segment);
  street.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, 0, 1);
  DeliveryParts d;
  if (!CutDeliveryParts(street, d, workspace, parser)) return false;
  if (TextSegment::ConstructFromRange(street).MatchSubGrammar4(1, true) ||
      TextSegment::ConstructFromRange(street).MatchSubGrammar4(2, true)) {
    return false;
  }
  MarkStreetDirect(segment, D_ST | D_DS, 2, passValue, 100);
  return true;
}

bool BuildStreet558(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddStreetWithLevel(
      results, rest.TakeLongestSuffixWhere(IsPostBoxPhrase, workspace, parser, kStreetAnyUnits, 1),
      2);
  TokenRange name(rest);
  DeliveryParts d;
  CutDeliveryParts(name, d, workspace, parser);
  d.lastWord.AppendAdjacent(d.lastNumber);
  AddDeliveryServicePart(results, d.lastWord);
  d.firstWord.AppendAdjacent(d.firstNumber);
  AddDeliveryServicePart(results, d.firstWord);
  AssignStreetParts(street, {.name = &name}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 558) = {
    2, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet558, &BuildStreet558};

}  // namespace QV
