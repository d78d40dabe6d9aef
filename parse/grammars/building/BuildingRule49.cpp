// Building rule 49 (LBR): a name, a building word and two sub-building
// designations ("ATLANTIC HOUSE FLOOR 2 ROOM 5"); the designations go on
// as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Takes a line apart from the right: the last sub-building, the one before it, then the building
// word, with the name as what remains. CutUnits makes the first two cuts for recogniser and
// builder alike, and both then cut the word with the same arguments. The name field is the working
// remainder that shrinks at each step, so the order of the cuts matters.
struct NamedUnits {
  TextSegment name, last, secondLast;
};

// The two designations cut off the end; false unless both and a name before
// them hold characters.
bool CutUnits(const TextSegment& segment, NamedUnits& parts) {
  parts.name = segment;
  TakeGrammarSuffix(parts.name, parts.last, SubBuildingGrammar, 1, false);
  if (!HasCharacters(parts.last) || parts.name.HasNoUnits()) return false;
  // For "ATLANTIC HOUSE FLOOR 2 ROOM 5" the first cut took "ROOM 5"; this one takes "FLOOR 2" and
  // leaves "ATLANTIC HOUSE" in name.
  TakeGrammarSuffix(parts.name, parts.secondLast, SubBuildingGrammar, 1, false);
  return HasCharacters(parts.secondLast) && !parts.name.HasNoUnits();
}

bool RecognizeBuilding49(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  NamedUnits parts{segment, segment, segment};
  if (!CutUnits(segment, parts)) return false;
  const TextSegment word = parts.name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace,
                                                             parser, kBuildingAnyLength, 1);
  // A line such as "HOUSE FLOOR 2 ROOM 5" fails here, since the word cut leaves nothing for the
  // name.
  if (!HasCharacters(word) || parts.name.HasNoUnits()) return false;
  segment.AddHint(D_BLDG | D_SBLDG, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildBuilding49(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  NamedUnits parts{segment, segment, segment};
  // The result is not looked at: the builder counts on the recogniser having accepted this
  // segment.
  CutUnits(segment, parts);
  // The designations are added from the right, so "ROOM 5" goes in before "FLOOR 2".
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.last);
  AddPart(results, &GrammarResultSet::SubBuildingList, parts.secondLast);
  const TextSegment word = parts.name.TakeLongestSuffixWhere(IsLexiconClass2000Token, workspace,
                                                             parser, kBuildingAnyLength, 1);
  auto& building = static_cast<BuildingValue&>(value);
  building.Text4() = word.GetText(0);
  building.Text1() = parts.name.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 49) = {
    8, 1024, 6, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding49, &BuildBuilding49};

}  // namespace QV
