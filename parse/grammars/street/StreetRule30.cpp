// Street rule 30 (KWT): a street keyword and a street number ("STREET 12"),
// optionally followed by a house number ("STREET 12 5"). The keyword and
// the street number together name the street.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// What follows the keyword and the street number; false when the line
// does not begin with a keyword and a number.
bool TakeKeywordAndStreetNumber(const TextSegment& segment, ParseWorkspace* workspace,
                                GeneralParser& parser, TokenRange& after) {
  after = TokenRange(segment);
  const TokenRange keyword =
      after.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (keyword.IsEmpty() || after.IsEmpty()) return false;
  if (after.GetTokenAt(0, false).digitsOnly == 0) return false;
  after.DropFront(1);
  return true;
}

bool RecognizeStreet30(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange after;
  if (!TakeKeywordAndStreetNumber(segment, workspace, parser, after)) return false;
  ElementHintMask hints = D_ST;
  if (!after.IsEmpty()) {
    TokenRange number(after);
    std::uint32_t pass = kStreetBothPasses;
    after.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, false);
    if (number.IsEmpty() || !after.IsEmpty()) return false;
    hints |= number.GetHintMask();
  }
  MarkStreetDirect(segment, hints, 1, passValue, 90);
  return true;
}

bool BuildStreet30(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange after;
  if (!TakeKeywordAndStreetNumber(segment, workspace, parser, after)) return false;
  if (after.IsEmpty()) {
    AssignStreetParts(street, {.name = &segment}, parser);
    return true;
  }
  // The house number comes off the line itself, so the name keeps the
  // keyword and the street number.
  TextSegment name(segment);
  TextSegment number;
  std::uint32_t pass = kStreetBothPasses;
  name.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, false);
  AssignStreetParts(street, {.name = &name}, parser);
  AddLinkedHouseNumber(results, number, street);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 30) = {
    3, 30, 1, 4, RULE_KIND_ANY, 1, &RecognizeStreet30, &BuildStreet30};

}  // namespace QV
