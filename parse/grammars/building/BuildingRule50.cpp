// Building rule 50: a building followed by a sub-building, the best of all
// cuts ("SUNRISE TOWER FLAT 5"); both go on as values of their own.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/RangeMatching.h"
#include "parse/RuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Looks for a cut of the line into a building and a sub-building, with MatchAllAndSort ranking the
// pairs through CompareSplitPairs. Recogniser and builder share this one function, so both work
// from the same cut; the recogniser then refuses some sub-building texts by their wording.
bool Cut(const TextSegment& segment, TokenRange& building, TokenRange& unit) {
  building = segment;
  unit = segment;
  return building.MatchAllAndSort(unit, BuildingGrammar, SubBuildingGrammar, nullptr,
                                  CompareSplitPairs, true);
}

bool RecognizeBuilding50(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&, std::uint32_t passValue) {
  TokenRange building(segment), unit(segment);
  if (!Cut(segment, building, unit)) return false;
  // The blank in third place matters: "OF THE PARK" is refused, while "OFFICE 3" has an F there
  // and passes. The length test comes first so that no position past the end is read.
  const UniString text = unit.CopyMatchText();
  // A sub-building reading that starts with a preposition.
  if (text.GetCharLength() >= 3 && text.CodePointAt(0) == u'O' && text.CodePointAt(1) == u'F' &&
      text.CodePointAt(2) == u' ') {
    return false;
  }
  // Only the bare word is refused for Canada; a unit text such as "TOWER 2" does not equal it and
  // goes on.
  if (segment.GetCountryIndex() == Country::kCAN &&
      (text.EqualsAscii("TOWER") || text.EqualsAscii("TWR"))) {
    return false;
  }
  MarkJoinedParts(segment, passValue, building, unit);
  return true;
}

bool BuildBuilding50(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                     GrammarRunState&) {
  TokenRange building(segment), unit(segment);
  const bool cut = Cut(segment, building, unit);
  // When no cut is found nothing is added, and the builder returns false.
  if (cut) {
    AddPart(results, &GrammarResultSet::BuildingList, building);
    AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  }
  return cut;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 50) = {
    4, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding50, &BuildBuilding50};

}  // namespace QV
