// Street rule 114 (CAN): a two-part house number joined by hyphens to a
// numbered street ("5-120-4 AVENUE E"). The first two tokens together are
// the house number; the score is left as it stands.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognition needs at least four tokens, digits in each of the first three, and a hyphen after
// the first and the second. In "5-120-4 AVENUE E" these are "5", "120" and "4". The tokens may mix
// digits with letters, since hasDigits is tested and not digitsOnly.
bool RecognizeStreet114(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t) {
  TokenRange rest(segment);
  if (rest.GetCount() <= 3) return false;
  for (std::int32_t i = 0; i < 3; ++i) {
    if (rest.GetTokenAt(i, true).hasDigits == 0) return false;
  }
  UniString first(rest.GetTokenAt(0, true).trailingSeparators);
  first.TrimIfSpaced();
  if (!first.EqualsAscii("-")) return false;
  // This separator is compared untrimmed, so it must be exactly "-".
  if (!rest.GetTokenAt(1, true).trailingSeparators.EqualsAscii("-")) return false;
  rest.DropFront(2);
  if (!rest.FindLexiconClass(0x800, 0, false, 0, TokenRange::kWholeRange)) return false;
  SetHintAndWeight(segment, D_ST | D_NR, 2);
  return true;
}

bool BuildStreet114(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  // The number has to be taken before DropFront, because the positions count from the front of the
  // range.
  const TokenRange number = TokenRange::ConstructSub(rest, 0, 2);
  rest.DropFront(2);
  // Both suffixes are cut from the end, so the directional must go first: "4 AVENUE E" loses "E",
  // then "AVENUE", and leaves "4" as the name.
  const TokenRange direction =
      rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser, 0, 1);
  const TokenRange keyword = rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &keyword, .postDirectional = &direction}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 114) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet114, &BuildStreet114};

}  // namespace QV
