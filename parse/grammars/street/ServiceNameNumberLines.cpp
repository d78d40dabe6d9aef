/*
 * Recognises and builds a line made of a delivery-service phrase, a street name and a house
 * number, with the phrase at the side the caller names. Both steps take the service off first and
 * the number second through the same helpers, so the build arrives at the split that was
 * recognised. Recognition works on copies and touches the caller's segment only at the end, for
 * hint and score. The build repeats none of the checks and relies on an accepted line.
 */
#include "parse/grammars/street/ServiceNameNumberLines.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetWordTests.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

constexpr std::uint32_t kFirstPass = 1;

TextSegment CutService(TextSegment& rest, ServiceSide side) {
  return side == ServiceSide::kFront
             ? CutPrefix(rest, DeliveryServiceGrammar, kFirstPass, false, false)
             : CutSuffix(rest, DeliveryServiceGrammar, kFirstPass, false, false);
}

// A phrase on the other side of the line.
bool HasServiceOnOtherSide(const TextSegment& segment, ServiceSide side) {
  // Only the presence of a phrase matters here, so the shortest cut is enough, and it is made on a
  // copy.
  TextSegment probe(segment);
  return !(side == ServiceSide::kFront
               ? CutShortestSuffix(probe, DeliveryServiceGrammar, kFirstPass, false)
               : CutShortestPrefix(probe, DeliveryServiceGrammar, kFirstPass, false))
              .HasNoUnits();
}

// The house number at the end of `rest`: the second pass's reading when it
// covers more units than the first pass's (its remainder then replaces
// `rest`).
TextSegment CutNumber(TextSegment& rest) {
  // Copied before the first cut shortens `rest`, so that both passes read the same units. On a tie
  // the first pass wins.
  TextSegment second(rest);
  TextSegment number = CutSuffix(rest, HouseNumberGrammar, kFirstPass, false, true);
  const TextSegment other = CutSuffix(second, HouseNumberGrammar, 2, false, true);
  if (other.GetUnitCount() > number.GetUnitCount()) {
    number = other;
    rest = second;
  }
  return number;
}

}  // namespace

bool RecognizeServiceNameNumber(TextSegment& segment, ServiceSide side,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                std::uint32_t passValue) {
  if (HasServiceOnOtherSide(segment, side)) return false;
  TextSegment rest(segment);
  if (CutService(rest, side).HasNoUnits() || rest.HasNoUnits()) return false;
  const TextSegment number = CutNumber(rest);
  if (number.HasNoUnits()) return false;
  TextSegment front(rest);
  if (!front.TakeLongestPrefixWhere(IsLexiconClass2000Token, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    return false;
  }
  // A sub-building at the front refuses the line except in HRV, where it must hold no digits, and
  // in BRA. An accepted one is given back to `rest`, because the build leaves it in the street
  // name.
  const TextSegment unit = CutPrefix(rest, SubBuildingGrammar, kFirstPass, false, true);
  if (!unit.HasNoUnits()) {
    const std::int32_t country = parser.GetCountryIndex();
    if (country != Country::kHRV && country != Country::kBRA) return false;
    if (country == Country::kHRV && unit.GetJoinedToken().hasDigits != 0) return false;
    rest.ExtendFrontUnits(unit.GetUnitCount());
  }
  TextSegment empty(rest);
  empty.Clear();
  const std::int32_t postal = ScoreTokenRanges(empty, rest, number, workspace, &parser, 1);
  // A score of 70 refuses the line in pass 1 but lets it through in pass 2.
  if (postal > 69 && passValue == 1) return false;
  if (rest.HasNoUnits() || rest.GetJoinedToken().digitsOnly != 0) return false;
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 0, 20);
  return true;
}

bool BuildServiceNameNumber(TextSegment& segment, ServiceSide side, ParseToken& value,
                            GrammarResultSet* results, GeneralParser& parser) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddDeliveryServicePart(results, CutService(rest, side));
  const TextSegment number = CutNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace QV
