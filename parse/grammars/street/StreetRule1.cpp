// Street rule 1 (BRA): a line whose last real word is the block word "BL",
// "BLOCO" or "BLOCOS" ("QUADRA 5 BLOCO A"). Single letters and numbers after
// it are its designator. The whole line is the street name, a leading street
// keyword its pre-descriptor.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The last unit whose first token is a word of more than one character,
// looked for from the end, is a block word.
bool EndsInBlockWord(const TextSegment& segment) {
  for (std::uint64_t u = segment.GetUnitCount(); u > 0; --u) {
    const TokenEntry& token = TextSegment::ConstructSub(segment, u - 1, 1).GetFirstToken();
    if (token.matchText.GetCharLength() <= 1 || token.digitsOnly != 0) continue;
    return token.matchText.EqualsAscii("BL") || token.matchText.EqualsAscii("BLOCO") ||
           token.matchText.EqualsAscii("BLOCOS");
  }
  return false;
}

bool RecognizeStreet1(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  if (!EndsInBlockWord(segment)) return false;
  segment.AddHint(D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet1(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                  GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment name(segment);
  TextSegment keyword = TextSegment::ConstructSub(segment, 0, 1);
  if (IsStreetKeywordToken(keyword, workspace, &parser)) {
    name.DropFrontUnits(1);
  } else {
    keyword.Clear();
  }
  if (!EndsInBlockWord(name)) return false;
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &name}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 1) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet1, &BuildStreet1};

}  // namespace QV
