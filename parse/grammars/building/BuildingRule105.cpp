// Building rule 105 (ARE, CHN, HKG, TWN): a name, a building word and a
// sub-building ("GOLDEN PLAZA FLAT 5"); the sub-building goes on as a value
// of its own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/LexiconClassPredicates.h"

namespace QV {
namespace {

// Splits a segment from the back into a name, a building word and a sub-building, stores name and
// word in the building value and hands the sub-building to the result list. Recogniser and builder
// run the same Cut, so the builder arrives at the split that was accepted. The order is fixed: the
// word is a suffix of the name only once the sub-building is off.
struct NamedParts {
  TextSegment name, word, unit;
};

bool Cut(const TextSegment& segment, NamedParts& parts, ParseWorkspace* workspace,
         GeneralParser& parser) {
  parts.name = segment;
  TakeSuffixInEitherPass(parts.name, parts.unit, SubBuildingGrammar);
  if (!HasCharacters(parts.unit)) return false;
  parts.word = parts.name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace, parser,
                                                 kBuildingAnyLength, 1);
  // Both have to remain. With PLAZA as the building word, "PLAZA FLAT 5" leaves no name and is
  // refused.
  return !parts.word.HasNoUnits() && !parts.name.HasNoUnits();
}

bool RecognizeBuilding105(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  // When Cut stops early, word still holds the whole segment, so the parts may be used only after
  // it returns true.
  NamedParts parts{segment, segment, segment};
  if (!Cut(segment, parts, workspace, parser)) return false;
  // The weight is one more than the sub-building's own, so a sub-building of weight 2 gives 3.
  segment.AddHint(parts.unit.GetHintMask() | D_BLDG, parts.unit.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding105(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  NamedParts parts{segment, segment, segment};
  Cut(segment, parts, workspace, parser);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.unit);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = parts.word.GetText(0);
  building.Text1() = parts.name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 105) = {
    5, 1024, 1, 6, RULE_KIND_ANY, 1,
    &RecognizeBuilding105, &BuildBuilding105};

}  // namespace QV
