// Street rule 172 (ARE, second pass): a delivery-service phrase, a street
// and a house number ("PO BOX 123 SHEIKH ZAYED ROAD 45"); 20 in the second
// pass. The build names the street with the middle part and hands the
// delivery service and the house number to the result set.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetWordTests.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

TextSegment CutService(TextSegment& rest) {
  return CutPrefix(rest, DeliveryServiceGrammar, 1, false, false);
}

// The house number at the end of `rest`: the second pass's reading when it
// covers more units than the first pass's (its remainder then replaces
// `rest`).
TextSegment CutNumber(TextSegment& rest) {
  TextSegment second(rest);
  TextSegment number = CutSuffix(rest, HouseNumberGrammar, 1, false, true);
  const TextSegment other = CutSuffix(second, HouseNumberGrammar, 2, false, true);
  if (other.GetUnitCount() > number.GetUnitCount()) {
    number = other;
    rest = second;
  }
  return number;
}

bool RecognizeStreet172(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  // A line that also ends in a delivery service is another form.
  TextSegment probe(segment);
  if (!CutShortestSuffix(probe, DeliveryServiceGrammar, 1, false).HasNoUnits()) return false;
  if (CutService(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment number = CutNumber(rest);
  if (number.HasNoUnits()) return false;
  TextSegment front(rest);
  if (!front.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  const TextSegment unit = CutPrefix(rest, SubBuildingGrammar, 1, false, true);
  if (!unit.HasNoUnits()) {
    const std::int32_t country = parser.GetCountryIndex();
    if (country != Country::kHRV && country != Country::kBRA) return false;
    if (country == Country::kHRV && unit.GetJoinedToken().hasDigits != 0) return false;
    rest.ExtendFrontUnits(unit.GetUnitCount());
  }
  TextSegment empty(rest);
  empty.Clear();
  const std::int32_t postal = ScoreTokenRanges(empty, rest, number, workspace, &parser, 1);
  if (postal > 69 && passValue == 1) return false;
  if (rest.HasNoUnits() || rest.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildStreet172(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddDeliveryServicePart(results, CutService(rest));
  const TextSegment number = CutNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 172) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet172, &BuildStreet172};

}  // namespace QV
