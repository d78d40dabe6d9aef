/*
 * Cuts a locality line into locality, province, postal code and country, in several orders, first
 * to decide whether a rule fits and then to fill the value. Each recogniser cuts pieces off the
 * range, tests them, and on success marks the segment. The matching builder gets none of those
 * cuts: it clears the slots and cuts the whole line anew, so a change to the order of cuts in one
 * has to be mirrored in the other. Only the reading by tokens shares its cutting code,
 * TakeProvinceAndCountry, between the two.
 */
#include "parse/grammars/localityline/ProvinceLineSupport.h"

#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool IsFirstProvince(const TextSegment& piece) {
  return !piece.HasNoUnits() && (piece.GetHintMask() & C_PV1) != 0;
}

bool IsKnownLocality(const TextSegment& piece) {
  return !piece.HasNoUnits() && piece.HasSpanFlag10();
}

// Cuts the country and the province from the end of the range; the
// country is given back when no province stands before it.
bool TakeProvinceAndCountry(const TokenRange& range, TokenRange& rest, TokenRange& province,
                            TokenRange& country, bool testSpans) {
  rest = range;
  TakeGrammarSuffix(rest, country, CountryGrammar, kLineBothPasses);
  // Tested between the two cuts, so what is judged is locality and province together, without the
  // country.
  if (testSpans && (rest.HasSpanFlag10() || rest.HasSpanFlag20())) return false;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  // Take X GEORGIA, with GEORGIA accepted by both grammars: the country cut takes it and X yields
  // no province, so the country is emptied and the second try on the full range makes GEORGIA the
  // province. With no country to give back, a second try would only repeat the first, hence the
  // early false.
  if (province.IsEmpty()) {
    if (country.IsEmpty()) return false;
    country = TokenRange::ConstructSub(range, 0, 0);
    rest = range;
    TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
  }
  // True does not promise a province: the second try may fail too, so the recogniser tests for it.
  return true;
}

}  // namespace

bool RecognizeLocalityProvinceCode(TextSegment& segment, const GeneralParser& parser,
                                   std::uint32_t passValue, bool thaiAnyLocality) {
  // The copy is made before any cut, so the reading from the back can start from the full line.
  TextSegment back(segment), locality, province, code, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits()) return false;
  // The Thai exemption covers only this test; the reading from the back asks for a known locality
  // whatever the country.
  if (!(thaiAnyLocality && parser.GetCountryIndex() == Country::kTHA) &&
      !locality.HasSpanFlag10()) {
    return false;
  }
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (IsFirstProvince(province)) {
    if (!TakeReliableCode(segment, code, true)) return false;
    TakeGrammarPrefix(segment, country, CountryGrammar, kLineFirstPass);
    if (!segment.HasNoUnits()) return false;
  } else {
    // Reached when the piece after the locality is missing or is not a first-level province, for
    // instance because the locality cut took the province words too. The cuts now run country,
    // code, province, and the locality has to use up all that remains.
    TakeGrammarSuffix(back, country, CountryGrammar, kLineFirstPass);
    if (!TakeReliableCode(back, code, false) || back.HasNoUnits()) return false;
    TakeGrammarSuffix(back, province, ProvinceGrammar, kLineFirstPass);
    if (!IsFirstProvince(province)) return false;
    TakeGrammarPrefix(back, locality, LocalityGrammar, kLineFirstPass);
    if (!IsKnownLocality(locality) || !back.HasNoUnits()) return false;
  }
  // Locality and province count one each on top of the code: a code of weight 1 adds 3, and a
  // country raises that to 4.
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  if (!country.HasNoUnits()) segment.AddHint(C_CO | C_ISO, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocalityProvinceCode(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality, province, code, country;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  // With no province after the front locality, the forward cut is dropped and the line is read
  // again from its end. Whatever stands before the province then becomes the locality without
  // another grammar test.
  if (province.HasNoUnits()) {
    rest = line;
    TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
    SetLineSlot(v, kLineCountry, country);
    TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
    TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
    locality = rest;
    // Emptied because the locality now holds these units; otherwise the last step would write them
    // into the country slot.
    rest.Clear();
  } else {
    TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  }
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

bool RecognizeProvinceByTokens(TextSegment& segment, std::uint32_t passValue, bool testSpans) {
  TokenRange rest, province, country;
  if (!TakeProvinceAndCountry(segment, rest, province, country, testSpans)) return false;
  if (province.IsEmpty() || (province.GetHintMask() & C_PV1) == 0 || rest.IsEmpty()) {
    return false;
  }
  TextSegment locality;
  if (!GrammarAcceptsWhole(rest, LocalityGrammar, kLineFirstPass, &locality)) return false;
  const ElementHintMask both = C_LO1 | C_LO2;
  // A locality that could be either level is entered as C_LO1 and counts 1 whatever its own
  // weight: with locality weight 2 and province weight 1 the sum is 2, not 3.
  if ((locality.GetHintMask() & both) == both) {
    segment.AddHint(province.GetHintMask() | C_LO1, province.GetWeight() + 1);
  } else {
    segment.AddHint(locality.GetHintMask() | province.GetHintMask(),
                    locality.GetWeight() + province.GetWeight());
  }
  if (!country.IsEmpty()) segment.AddHint(country.GetHintMask(), country.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildProvinceByTokens(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                           GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest, province, country;
  // The span test only refuses lines and never moves a cut, so it is left off here.
  TakeProvinceAndCountry(line, rest, province, country, false);
  SetLineSlot(v, kLineLocality1, rest);
  v.Trailing[kLocalityLevelsWord] = 1;
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  if (!country.IsEmpty()) SetLineSlot(v, kLineCountry, country);
  return true;
}

bool RecognizeLocalityProvinceDigits(TextSegment& segment, ParseWorkspace* ws,
                                     GeneralParser& parser, GrammarRunState&,
                                     std::uint32_t passValue) {
  TextSegment locality, province;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0 || segment.HasNoUnits()) {
    return false;
  }
  // The digit run has to be all that is left: SYDNEY NSW 2000 passes, while a word before or after
  // 2000 refuses the line. No postal code grammar is asked, so C_PC and the weight 3, one per
  // piece, are set directly.
  const TextSegment code = segment.TakeLongestSuffixWhere(IsDigitGroupsToken, ws, parser, 0, 1);
  if (code.HasNoUnits() || !segment.HasNoUnits()) return false;
  segment.AddHint(C_LO1 | C_PV1 | C_PC, 3);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocalityProvinceDigits(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                                 GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                                 GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality, province;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLinePostalCode, rest);
  return true;
}

bool RecognizeLocalityCodeProvince(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                   GrammarRunState&, std::uint32_t passValue) {
  TextSegment locality, code, province, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  // The code must directly follow the locality; there is no second reading from the back as in
  // RecognizeLocalityProvinceCode.
  if (!TakeReliableCode(segment, code, true)) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineBothPasses);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  MarkLineSuccess(segment, code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2, country,
                  passValue);
  return true;
}

bool BuildLocalityCodeProvince(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace*, GeneralParser&,
                               GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line);
  TextSegment locality;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  TextSegment code;
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  SetLineSlot(v, kLinePostalCode, code);
  TextSegment province;
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  // What follows the province goes into the country slot uncut, as recognition has already put it
  // through TakeOptionalCountry.
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace QV
