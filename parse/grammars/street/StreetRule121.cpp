// Street rule 121 (47 countries, 50 more as its second variant): a house
// number, a street keyword and the name ("12 RUE DE LA PAIX", "12 VIA
// ROMA"). With house numbers switched off the line must come from the
// input's Street element; in the first pass a name with a building,
// sub-building or post-box word is refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Recognition strips the line from the front, first the house number and then the keyword, and
// whatever is left must be a non-empty name. Country checks sit between the two cuts and work on
// copies, so they can refuse a line without shifting the later cuts. The build repeats the same
// two cuts in the same order.
bool RecognizeStreet121(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  const std::int32_t country = segment.GetCountryIndex();
  TextSegment rest(segment);
  // An empty range stands in for the number, so its hint mask can be read below even when house
  // numbers are off.
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (country == Country::kRUS) {
    // A Russian line is refused when only digits remain after the number and an optional number
    // marker, since those digits would be no street name.
    TextSegment probe(rest);
    probe.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
    const UniString text = probe.CopyMatchText();
    if (!text.IsEmpty() && text.IsAllDigits()) return false;
  }
  if (country == Country::kBRA && (segment.HasSpanFlag10() || segment.HasSpanFlag20())) {
    return false;
  }
  if (country == Country::kITA) {
    TextSegment probe(rest);
    TextSegment locality(rest);
    std::uint32_t pass = 1;
    probe.TakeLongestPrefixOf(locality, LocalityGrammar, pass, false, false);
    if (!locality.HasNoUnits()) return false;
  }
  // From here on the remainder is the name alone, so the word-class search below does not look at
  // the keyword.
  if (rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // A name refused here can still be accepted when the rule runs with another pass value.
  if (passValue == 1) {
    for (std::uint32_t wordClass : {0x2000u, 0x4000u, 0x400u}) {
      if (rest.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
    }
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet121(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The number must be gone before the keyword is looked for, as both are taken from the front:
  // "12 VIA ROMA" gives "12", then "VIA", then the name "ROMA".
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  const TextSegment keyword =
      rest.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, kStreetAnyUnits, 1);
  AssignStreetParts(street, {.preDescriptor = &keyword, .name = &rest}, parser);
  // The flag records a hyphen between keyword and name, which the separate parts would otherwise
  // not show.
  if (IsFollowedByHyphen(keyword)) street.JoinFlags() |= kJoinPreDescriptorHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 121) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet121, &BuildStreet121};

}  // namespace QV
