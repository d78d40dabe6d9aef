// Building rule 20 (GBR): a listed building name followed by a number
// range, optionally after a number marker ("RIVERSIDE 12-14").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeBuilding20(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  if (HasPostalWordAfter(segment, true)) return false;
  if (segment.GetCountryIndex() != Country::kPRT) {
    TextSegment rest(segment);
    if (HasCharacters(rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                                  kBuildingAnyLength, 1))) {
      return false;
    }
  }
  TokenRange name(segment);
  if (name.IsEmpty() || name.GetLastToken().digitsOnly == 0) return false;
  name.DropBack(1);
  UniString dash(name.GetLastToken().trailingSeparators);
  dash.TrimIfSpaced();
  if (name.IsEmpty() || !dash.EqualsAscii("-")) return false;
  name.DropBack(1);
  if (name.IsEmpty()) return false;
  TakeTrailingNumberMarker(name, workspace, parser);
  if (name.IsEmpty() || !IsListedName9(name)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding20(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment name(segment);
  name = segment;
  const UniString range = TextSegment::ConstructTail(segment, segment.GetUnitCount() - 1).GetText(0);
  name.DropBackUnits(1);
  const TextSegment marker = name.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser,
                                                         kBuildingAnyLength, 1);
  UniString number(marker.GetText(0));
  number.Append(range);
  building.Text2() = number;
  building.Text1() = name.GetText(0);
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 20) = {
    6, 1024, 2, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding20, &BuildBuilding20};

}  // namespace QV
