// Building rule 8 (NZL): a last word that ends in a building word
// ("SKYTOWER"); the whole text is the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kCompoundValue = 64;

// The last token's match text ends in a building word, tried from the
// whole text down to its last character.
bool EndsInBuildingWord(const TextSegment& segment) {
  const UniString& word = segment.GetLastToken().matchText;
  const std::int32_t length = static_cast<std::int32_t>(word.GetCharLength());
  for (std::int32_t i = 0; i < length; ++i) {
    UniString ending(word);
    ending.KeepRight(length - i);
    std::uint32_t value = kCompoundValue;
    if (IsLexiconClass2000Word(ending, segment.GetCountryIndex(), value)) return true;
  }
  return false;
}

bool RecognizeBuilding8(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  if (!EndsInBuildingWord(segment)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding8(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  if (EndsInBuildingWord(segment)) static_cast<BuildingValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 8) = {
    5, 100, 1, 3, RULE_KIND_ANY, 2,
    &RecognizeBuilding8, &BuildBuilding8};

}  // namespace QV
