// Sub-building rule 5: a number, then marker words ("3 FLOOR", "IV PISO");
// a storey.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Cuts the marker words off the end of the range, leaving the number in front, and fails if either
// side is empty. Recogniser and builder share this cut, so both see the same split. Both output
// ranges are changed even when the result is false.
bool Cut(TokenRange& rest, TokenRange& marker, ParseWorkspace* workspace, GeneralParser& parser) {
  marker = rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                       kSubBuildingAnyLength, 1);
  return !marker.IsEmpty() && !rest.IsEmpty();
}

bool RecognizeSubBuilding5(TextSegment& segment, ParseWorkspace* workspace,
                           GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment), marker;
  if (!Cut(rest, marker, workspace, parser)) return false;
  // In Italy these two words are left to other readings, so "5 INT" is not taken as a storey
  // there.
  if (parser.GetCountryIndex() == Country::kITA &&
      (marker.GetMatchText().EqualsAscii("INT") || marker.GetMatchText().EqualsAscii("INTERNO"))) {
    return false;
  }
  if (rest.GetCount() != 1) return false;
  bool roman = false;
  // Only the flag matters; the parsed value is thrown away. Digits skip the parse, and "IV" passes
  // through the flag.
  if (rest.GetToken(0).digitsOnly == 0) rest.GetToken(0).matchText.ParseRomanNumeral(&roman);
  if (rest.GetToken(0).digitsOnly == 0 && !roman) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

// The result of the cut is not tested because the recogniser accepts only spans where it succeeds.
// The number is stored as written, so "IV PISO" gives IV in Text2, not 4.
bool BuildSubBuilding5(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                       GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TokenRange rest(segment), marker;
  Cut(rest, marker, workspace, parser);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 5) = {
    3, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1, &RecognizeSubBuilding5, &BuildSubBuilding5};

}  // namespace QV
