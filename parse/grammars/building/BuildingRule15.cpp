// Building rule 15: a listed building name of table 9, optionally followed
// by a number marker and a number ("RIVERSIDE NO 5").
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

// The name before a trailing number and its marker; false when the last
// token is no number.
bool CutNumber(const TokenRange& range, TokenRange& name, TokenRange& marker,
               ParseWorkspace* workspace, GeneralParser& parser) {
  // On false, name and marker stay as the caller set them and must not be taken for a split.
  if (range.IsEmpty() || range.GetLastToken().digitsOnly == 0) return false;
  name = range;
  name.DropBack(1);
  // The marker stands at the end only once the number is dropped. "RIVERSIDE NO 5" first becomes
  // "RIVERSIDE NO", then name "RIVERSIDE" and marker "NO".
  marker = TakeTrailingNumberMarker(name, workspace, parser);
  return true;
}

bool RecognizeBuilding15(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = segment.GetCountryIndex();
  // A single unit goes on only in Great Britain and only with a hyphen in its text; elsewhere at
  // least two units are needed.
  if (segment.GetUnitCount() == 1 &&
      (country != Country::kGBR || segment.GetText(0).FindChar(u'-', 0) < 0)) {
    return false;
  }
  if (HasPostalWordAfter(segment, true)) return false;
  // Outside Portugal a segment that opens with a house number marker is refused. The prefix is
  // taken from a copy, as the lookups below need the full segment.
  if (country != Country::kPRT) {
    TextSegment rest(segment);
    if (HasCharacters(rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                                  kBuildingAnyLength, 1))) {
      return false;
    }
  }
  bool listed = IsListedName9(segment);
  // Passes other than 1 also look the name up without its first unit.
  if (!listed && passValue != 1) {
    listed = IsListedName9(TextSegment::ConstructTail(segment, 1));
  }
  if (!listed) {
    TokenRange name(segment), marker(segment);
    // The name is empty when the segment held nothing but a number and perhaps its marker, so that
    // is tested before the lookup.
    listed = CutNumber(segment, name, marker, workspace, parser) && !name.IsEmpty() &&
             IsListedName9(name);
  }
  if (!listed) return false;
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding15(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                     GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  // A name listed as a whole goes before the split: if its listed form ends in a number, the
  // number stays in Text1 and Text2 is not written.
  if (IsListedName9(segment)) {
    building.Text1() = segment.GetText(0);
    return true;
  }
  TokenRange name(segment), marker(segment);
  if (CutNumber(segment, name, marker, workspace, parser)) {
    building.Text1() = name.GetText(0);
    // The digits are put straight behind the marker text, and no separator is added here.
    UniString number(marker.GetText(0));
    number.Append(segment.GetLastToken().text);
    building.Text2() = number;
  } else {
    // This is the case of a name listed only without its first unit and with no number at the end;
    // the full text, first unit included, becomes the name.
    building.Text1() = segment.GetText(0);
  }
  building.Attribute |= kBuildingNumberAfterWord;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 15) = {
    4, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding15, &BuildBuilding15};

}  // namespace QV
