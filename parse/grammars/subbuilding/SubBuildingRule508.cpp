// Sub-building rule 508 (CAN): a unit number written after a street, with
// or without "#" before it ("MAIN ST 12", "MAIN ST # 12"); not after a
// rural route. The street goes on.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

// Accepts a street followed by a unit number and splits the two, keeping a lone "#" with the
// number. The recognizer strips the number and the "#" from a copy, then lets several refusals run
// on what is left before it must match as a street. The builder repeats the same split without the
// checks, so it relies on the recognizer having accepted the segment. The number goes into the
// sub-building value and the street into the result set.
bool IsLoneHash(const TokenEntry& token) { return token.text.EqualsAscii("#"); }

// A street that is, or ends in, a rural route: its number is no unit.
bool IsRuralRoute(TextSegment street) {
  // Tests the whole text and then each shorter tail, so "OLD COUNTY RD" is caught at its second
  // step as "COUNTY RD". The segment comes in by value, so the caller's copy keeps its units.
  while (!street.HasNoUnits()) {
    const UniString text = street.CopyMatchText();
    if (text.EqualsAscii("COUNTY RD") || text.EqualsAscii("COUNTY ROAD") ||
        text.EqualsAscii("ROUTE")) {
      return true;
    }
    street.DropFrontUnits(1);
  }
  return false;
}

bool RecognizeSubBuilding508(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!rest.TakeLongestPrefixWhere(IsPostBoxPhrase, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  if (!IsNumberAfterHash(rest.GetLastUnitToken().text)) return false;
  rest.DropBackUnits(1);
  // The token before the number, be it a street word or a lone "#", must have a separator after
  // it. The empty test comes first because the token is read only when one is left.
  if (rest.HasNoUnits() || rest.GetLastUnitToken().trailingSeparators.IsEmpty()) return false;
  if (IsLoneHash(rest.GetLastUnitToken())) rest.DropBackUnits(1);
  // Each suffix test eats units from probe, so probe is set back to rest before the next one and
  // rest itself stays whole for the street match.
  TextSegment probe(rest);
  probe = rest;
  if (!probe.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1)
           .HasNoUnits()) {
    return false;
  }
  TextSegment box(segment);
  probe = rest;
  TakeSuffixPart(probe, box, DeliveryServiceGrammar, 1);
  if (!box.HasNoUnits()) return false;
  probe = rest;
  if (!probe.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).HasNoUnits()) {
    return false;
  }
  TextSegment street(rest);
  // All that remains must match as a street. In "COUNTY RD 12" the number is part of the road's
  // name, so the rural route test refuses it.
  if (!street.MatchSubGrammar7(1, true) || IsRuralRoute(rest)) return false;
  SetStreetAndSubBuildingMark(segment, passValue);
  return true;
}

bool BuildSubBuilding508(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  TextSegment rest(segment);
  UniString number(rest.GetLastUnitToken().text);
  rest.DropBackUnits(1);
  const TokenEntry& before = rest.GetLastUnitToken();
  if (!rest.HasNoUnits() && IsLoneHash(before)) {
    // The separators between "#" and the number are kept as written, so "MAIN ST # 12" gives "#
    // 12" and leaves "MAIN ST" as the street.
    UniString marked(before.text);
    marked.Append(before.trailingSeparators);
    marked.Append(number);
    number = marked;
    rest.DropBackUnits(1);
  }
  sub.Text2() = number;
  sub.Attribute |= kSubBuildingNumbered;
  AddStreetPart(results, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 508) = {
    4, 1024, 3, 1024, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding508, &BuildSubBuilding508};

}  // namespace QV
