/*
 * Reads a line of postal code, locality, one district unit and an optional own country. The
 * recognizer and the builder both cut the line through TakeCodeAndLocality, so they split it at
 * the same places. The district callback runs in the recognizer alone, so the builder relies on a
 * line that was accepted before.
 */
#include "parse/grammars/localityline/CodeLocalityDistrictLines.h"

#include "parse/GrammarRule.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// One unit at least for the code, the locality and the district.
constexpr std::uint64_t kLeastUnits = 3;

// The postal code and the locality, each followed by more units.
bool TakeCodeAndLocality(TextSegment& segment, TextSegment& code, TextSegment& locality,
                         ParseWorkspace* ws, GeneralParser& parser, GrammarRunState& state) {
  if (segment.GetUnitCount() < kLeastUnits) return false;
  TakeGrammarPrefix(segment, code, PostalCodeGrammar, kLineBothPasses);
  if (code.HasNoUnits() || segment.HasNoUnits()) return false;
  locality = TakeLocalityRulePrefix(segment, 1, ws, parser, state);
  // A remaining unit is required here because both callers go on to read unit 0 of the segment as
  // the district.
  return !locality.HasNoUnits() && !segment.HasNoUnits();
}

}  // namespace

bool RecognizeCodeLocalityDistrict(TextSegment& segment, ParseWorkspace* ws,
                                   GeneralParser& parser, GrammarRunState& state,
                                   std::uint32_t passValue, DistrictUnitTest isDistrict) {
  TextSegment code, locality;
  if (!TakeCodeAndLocality(segment, code, locality, ws, parser, state)) return false;
  if (!isDistrict(TextSegment::ConstructSub(segment, 0, 1), ws, parser)) return false;
  segment.DropFrontUnits(1);
  ElementHintMask hints = C_PC | C_LO1;
  std::int32_t weight = 2;
  if (!segment.HasNoUnits() && !TakeOwnCountryPrefix(segment, ws, parser, state).HasNoUnits()) {
    hints |= C_CO | C_ISO;
    weight = 3;
  }
  // Units left after the district that are not used up by the own country refuse the line.
  if (!segment.HasNoUnits()) return false;
  // The weight is the total wanted: 2 for code and locality, 3 with a country.
  SetLineHints(segment, hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 0);
  return true;
}

bool BuildCodeLocalityDistrict(TextSegment& line, ParseToken& value, ParseWorkspace* ws,
                               GeneralParser& parser, GrammarRunState& state) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), code, locality;
  if (!TakeCodeAndLocality(rest, code, locality, ws, parser, state)) return false;
  SetLineSlot(v, kLinePostalCode, code);
  // The district joins the locality before it is dropped from the rest: "1000 BRUXELLES 1" gives
  // code "1000" and locality "BRUXELLES 1".
  locality.AppendAdjacent(TextSegment::ConstructSub(rest, 0, 1));
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  rest.DropFrontUnits(1);
  if (!rest.HasNoUnits())
    SetLineSlot(v, kLineCountry, TakeOwnCountryPrefix(rest, ws, parser, state));
  return rest.HasNoUnits();
}

}  // namespace QV
