// Street rule 360 (TWN): a lane or alley word and its number alone
// ("LANE 5"). The word is kept as the pre-descriptor, the number as the
// name, and the word's street-type class as the level.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The keyword of a two-token line whose second token is digits only; false
// for any other line.
bool SplitKeywordAndNumber(const TextSegment& segment, TokenRange& keyword, TokenRange& number) {
  if (segment.GetCount() != 2 || segment.GetLastToken().digitsOnly == 0) return false;
  keyword = TokenRange::ConstructSub(segment, 0, 1);
  number = TokenRange::ConstructSub(segment, 1, 1);
  return true;
}

bool RecognizeStreet360(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange keyword, number;
  if (!SplitKeywordAndNumber(segment, keyword, number)) return false;
  if (!IsStreetKeywordRange(keyword, workspace, &parser)) return false;
  if ((ClassifyLexiconWord(keyword) & 6) == 0) return false;  // a lane (2) or an alley (4)
  SetHintAndWeight(segment, D_ST | D_NR, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet360(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange keyword, number;
  if (!SplitKeywordAndNumber(segment, keyword, number)) return false;
  street.Level = ClassifyLexiconWord(keyword);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &number}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 360) = {
    2, GrammarRule::kNoLimit, 1, 2, RULE_KIND_ANY, 1, &RecognizeStreet360, &BuildStreet360};

}  // namespace QV
