// Building rule 513 (CAN): a listed building name and a unit number written
// with "#" ("SUNSET PLACE #1203"); the number goes on as a sub-building.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/ListedNameSupport.h"
#include "parse/grammars/StreetKeywordPredicates.h"

namespace QV {
namespace {

// Cuts a marked number off the end of the line and keeps the text before it as the name. The
// recogniser puts further conditions on both pieces; the builder repeats the cut alone, stores the
// name in its own value and passes the number on as a sub-building.
bool Cut(const TextSegment& segment, TextSegment& name, TextSegment& number,
         ParseWorkspace* workspace, GeneralParser& parser) {
  name = segment;
  number = name.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser,
                                       kBuildingAnyLength, 1);
  return HasCharacters(number) && HasCharacters(name);
}

bool RecognizeBuilding513(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  TextSegment name(segment), number(segment);
  if (!Cut(segment, name, number, workspace, parser)) return false;
  // The predicate behind the cut is not relied on for the sign itself: FindChar gives a negative
  // result when the number holds no "#".
  if (number.CopyMatchText().FindChar(u'#', 0) < 0) return false;
  // Separators are kept on the token they follow, so a hyphen between name and number, as in
  // "SUNSET PLACE - #1203", is found on the last token of the name.
  if (name.GetLastUnitToken().normalizedTrailingSeparators.EqualsAscii("-")) return false;
  if (!IsListedName9(name)) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding513(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace* workspace,
                      GeneralParser& parser, GrammarRunState&) {
  TextSegment name(segment), number(segment);
  Cut(segment, name, number, workspace, parser);
  static_cast<BuildingValue&>(value).Text1() = name.GetText(0);
  AddPart(results, &GrammarResultSet::SubBuildingList, number);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 513) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding513, &BuildBuilding513};

}  // namespace QV
