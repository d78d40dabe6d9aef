// Sub-building rule 509 (CAN): marker words and a qualifying word that is
// neither a street word nor a sub-building of its own ("APT REAR").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts marker words followed by a qualifying word, and stores the two apart. The recognizer
// splits off the marker and then turns the remainder down if it starts with a street keyword or is
// a sub-building by itself. The builder takes the marker prefix again, so nothing is carried over
// from recognition.
bool RecognizeSubBuilding509(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!SplitLeadingMarker(segment, marker, rest, workspace, parser)) return false;
  // The keyword test takes units from words, which leaves rest complete for the sub-grammar match
  // below.
  TextSegment words(rest);
  words = rest;
  if (!words.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  TextSegment unit(rest);
  if (unit.MatchSubGrammar8(passValue, true)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildSubBuilding509(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                         GrammarRunState&) {
  TextSegment rest(segment);
  // The call shortens rest to what follows the marker, so it has to run before Text1 is filled.
  // "APT REAR" gives "APT" in Text3 and "REAR" in Text1.
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = marker.GetText(0);
  sub.Text1() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 509) = {
    3, 1024, 2, 1024, RULE_KIND_ANY, 2,
    &RecognizeSubBuilding509, &BuildSubBuilding509};

}  // namespace QV
