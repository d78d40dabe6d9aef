// Building rule 222: a locality name followed by a house-number marker
// word; named by no list. The name and the marker are the building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

// Splits a segment into a locality name, taken off the front by the locality grammar, and a
// remainder that must be a house-number marker word. The marker range starts as the whole segment
// and shrinks to that remainder. The builder makes the cut again and returns false, with the value
// untouched, if it fails.
bool Cut(const TextSegment& segment, TextSegment& name, TextSegment& marker,
         ParseWorkspace* workspace, GeneralParser& parser) {
  marker = segment;
  TakePrefixInEitherPass(marker, name, LocalityGrammar);
  // The marker test comes last, so it is asked only when both parts have units. It looks at the
  // whole remainder, not just its first word.
  return !name.HasNoUnits() && !marker.HasNoUnits() &&
         IsHouseNumberMarkerToken(marker, workspace, &parser);
}

bool RecognizeBuilding222(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment name(segment), marker(segment);
  if (!Cut(segment, name, marker, workspace, parser)) return false;
  // The pass matters only for the score; the cut itself takes no pass flags.
  MarkBuildingMatch(segment, passValue, 90, 60);
  return true;
}

bool BuildBuilding222(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&) {
  TextSegment name(segment), marker(segment);
  if (!Cut(segment, name, marker, workspace, parser)) return false;
  auto& building = static_cast<BuildingValue&>(value);
  building.Text1() = name.GetText(0);
  building.Text4() = marker.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 222) = {
    1, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding222, &BuildBuilding222};

}  // namespace QV
