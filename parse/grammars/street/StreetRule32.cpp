// Street rule 32 (KWT): a block number and its word, a street number and
// its word, and maybe a house number ("12 BLOCK 5 STREET 7"). The build
// names the street with the line without its last two tokens and hands the
// part after the first two tokens and the house number to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool DropLeadingDigits(TokenRange& r) {
  if (r.IsEmpty() || r.GetFirstToken().digitsOnly == 0) return false;
  r.DropFront(1);
  return true;
}

bool RecognizeStreet32(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange r(segment);
  if (r.GetCount() < 4 || !DropLeadingDigits(r)) return false;
  const TokenRange keyword = r.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (keyword.IsEmpty() || r.IsEmpty()) return false;
  if (!DropLeadingDigits(r) || r.IsEmpty()) return false;
  const TokenRange number = CutSuffix(r, HouseNumberGrammar, kStreetBothPasses, false, false);
  if (r.IsEmpty() || !IsStreetKeywordRange(r, workspace, &parser)) return false;
  if (number.IsEmpty()) {
    SetHintAndWeight(segment, D_ST, 2);
  } else {
    SetHintAndWeight(segment, number.GetHintMask() | D_ST, 3);
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet32(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange r(segment);
  AddLinkedHouseNumber(results, CutSuffix(r, HouseNumberGrammar, kStreetBothPasses, false, false),
                       street);
  TokenRange name(r);
  if (name.GetCount() > 2) {
    name.DropBack(2);
  } else {
    name = TokenRange::ConstructSub(r, 0, 0);
  }
  AssignStreetParts(street, {.name = &name}, parser);
  if (r.GetCount() > 2) {
    r.DropFront(2);
    AddStreetWithLevel(results, r, 0);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 32) = {
    5, GrammarRule::kNoLimit, 2, 7, RULE_KIND_ANY, 1, &RecognizeStreet32, &BuildStreet32};

}  // namespace QV
