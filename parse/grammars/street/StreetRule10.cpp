// Street rule 10 (BRA, COL): a numbered street type, a street name of
// letters and digits and the house number ("CARRERA 12A 34-56"). The texts
// are written as they stand, without splitting a glued ending.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

struct NamedNumber {
  TextSegment type, name, number;
};

bool Split(const TextSegment& segment, NamedNumber& p, ParseWorkspace* workspace,
           GeneralParser& parser) {
  TextSegment rest(segment);
  p.type = rest.TakeLongestPrefixWhere(IsLexiconClass800Value800Token, workspace, parser, 3, 1);
  if (p.type.HasNoUnits() || rest.HasNoUnits()) return false;
  p.name = TextSegment::ConstructSub(rest, 0, 1);
  p.number = TextSegment::ConstructTail(rest, 1);
  // The unit's token: a word the tokenizer split at the digits reads whole.
  const TokenEntry& first = p.name.GetUnitToken(0);
  if (first.hasDigits == 0 || first.hasLetters == 0 || first.hasOthers != 0) return false;
  if (p.number.HasNoUnits()) return false;
  return p.number.MatchSubGrammar10(kStreetBothPasses, true);
}

bool RecognizeStreet10(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  NamedNumber p;
  if (!Split(segment, p, workspace, parser)) return false;
  SetHintAndWeight(segment, p.number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet10(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  NamedNumber p;
  if (!Split(segment, p, workspace, parser)) return false;
  street.Text2() = p.type.GetText(0);
  street.Text1() = p.name.GetText(0);
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 10) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet10, &BuildStreet10};

}  // namespace QV
