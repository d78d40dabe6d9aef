// A Mexican house number followed by "BIS" ("12 BIS", "12-BIS").
#include "parse/GeneralParser.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

bool RecognizeHouseNumberRule58(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCount() < 2 || !segment.GetLastToken().matchText.EqualsAscii("BIS")) return false;
  TextSegment number =
      TextSegment::ConstructFromRange(TokenRange::ConstructSub(segment, 0, segment.GetCount() - 1));
  if (!number.MatchSubGrammar10(passValue, false)) return false;
  segment.AddHint(D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildHouseNumberRule58(TextSegment& segment, ParseToken& token, GrammarBuildContext* context,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state) {
  auto& value = static_cast<HouseNumberValue&>(token);
  if (segment.GetCount() < 2) return false;
  TextSegment number =
      TextSegment::ConstructFromRange(TokenRange::ConstructSub(segment, 0, segment.GetCount() - 1));
  if (!number.MatchSubGrammar10(AnyPassFlags, false)) return false;
  const GrammarRule* rule = parser.GetRuleTables().Find(HouseNumberGrammar, number.GetRuleId());
  if (rule == nullptr || rule->build == nullptr) return false;
  TextSegment inner = TextSegment::ConstructFromRange(number);
  if (!rule->build(inner, value, context, results, workspace, parser, state)) return false;
  UniString text(NumberText(value));
  while (!text.IsEmpty()) {
    const std::uint32_t cp = text.CodePointAt(static_cast<std::int32_t>(text.GetCharLength()) - 1);
    if ((cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) break;
    text.TruncateTo(text.GetCharLength() - 1);
  }
  const TokenEntry& last = number.GetLastToken();
  if (!last.trailingSeparators.IsEmpty()) text.Append(last.trailingSeparators);
  text.Append(segment.GetLastToken().text);
  NumberText(value) = text;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 58) = {
    3, 20, 2, 6, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule58,
    &BuildHouseNumberRule58};

}  // namespace QV
