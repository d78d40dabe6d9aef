// Street rule 126 (BRA): a street named by a number, an optional letter
// written against it and a street keyword ("12A RUA DAS FLORES 45"), then a
// house number. The whole street part becomes the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet126(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment number = CutTrailingHouseNumber(rest);
  if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  TokenRange street(rest);
  if (street.GetTokenAt(0, false).digitsOnly == 0 || street.GetCount() < 2) return false;
  if (street.GetTokenAt(1, false).singleLetter != 0) {
    // The letter must be written against the number ("12A").
    if (!street.GetTokenAt(0, false).trailingSeparators.IsEmpty()) return false;
    street.DropFront(2);
  } else {
    street.DropFront(1);
  }
  const TokenRange keyword =
      street.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (TextSegment::ConstructFromRange(keyword).HasNoUnits()) return false;
  segment.AddHint(D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet126(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment name(segment);
  const TextSegment number = CutTrailingHouseNumber(name);
  AssignStreetParts(street, {.name = &name}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 126) = {
    7, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet126, &BuildStreet126};

}  // namespace QV
