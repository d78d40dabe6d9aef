// Locality-line rule 680 (AUS): a known locality, the word VIA, the locality
// it is reached through, a first-level state and a postal code
// ("WARRAGUL VIA DROUIN VIC 3820"). The build leaves VIA as residue and the
// second locality at level 2.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// Reads the first locality and VIA from the front, then the postal code and the state from the
// back, and requires that text for a second locality remains. BuildLine680 makes the same cuts on
// a TokenRange but sends its output two ways: VIA and the second locality go to the result set,
// the other pieces to the value's slots. There is no step for a country, so the code must close
// the line.
bool RecognizeLine680(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  TextSegment locality, code, province;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || !locality.HasSpanFlag10()) return false;
  // The count is tested first, so a first token exists and something follows VIA.
  if (segment.GetUnitCount() < 2 || !segment.GetFirstToken().matchText.EqualsAscii("VIA")) {
    return false;
  }
  segment.DropFrontUnits(1);
  if (!TakeReliableCode(segment, code, false) || segment.HasNoUnits()) return false;
  TakeGrammarSuffix(segment, province, ProvinceGrammar, kLineFirstPass);
  // What is left must be the second locality; it needs no place-name match.
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0 || segment.HasNoUnits()) {
    return false;
  }
  segment.AddHint(code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLine680(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TokenRange rest(line), locality, code, province;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineFirstPass);
  TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineFirstPass);
  if (!rest.IsEmpty()) {
    // The locality, code and state are already cut off, so the first remaining token is VIA.
    AppendLineResidue(results, TokenRange::ConstructSub(rest, 0, 1));
    rest.DropFront(1);
  }
  // For "WARRAGUL VIA DROUIN VIC 3820" this range is DROUIN.
  AppendLineLocality(results, rest, 2, C_LO2);
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 680) = {
    10, GrammarRule::kNoLimit, 5, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine680, &BuildLine680};

}  // namespace QV
