// Locality-line rule 612 (AUS): a locality, a first-level state, a postal
// code scoring 80 or more and an optional country ("SYDNEY NSW 2000"). A
// locality written as names joined by "/" needs a known place after the
// last "/".
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// The name after the last "/" of the locality (when it has one) is a
// known place. The tokens are walked rather than the word units, since the
// tokenizer joins "HAVEN/BERLIN" into one unit.
bool HasKnownLastAlternative(const TokenRange& locality) {
  for (std::uint64_t k = locality.GetCount(); k > 1; --k) {
    UniString after(locality.GetToken(k - 2).trailingSeparators);
    after.TrimIfSpaced();
    if (after.EqualsAscii("/")) {
      return TokenRange::ConstructSub(locality, k - 1, locality.GetCount() - k + 1)
          .HasSpanFlag10();
    }
  }
  return true;
}

bool RecognizeLine612(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                      std::uint32_t passValue) {
  TextSegment locality, province, code, country;
  TakeGrammarPrefix(segment, locality, LocalityGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || segment.HasNoUnits()) return false;
  if (!HasKnownLastAlternative(locality)) return false;
  TakeGrammarPrefix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (province.HasNoUnits() || (province.GetHintMask() & C_PV1) == 0) return false;
  if (!TakeReliableCode(segment, code, true)) return false;
  if (!TakeOptionalCountry(segment, country)) return false;
  MarkLineSuccess(segment, code.GetHintMask() | C_LO1 | C_PV1, code.GetWeight() + 2, country,
                  passValue);
  return true;
}

bool BuildLine612(TextSegment& line, ParseToken& value, GrammarBuildContext*, GrammarResultSet*,
                  ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), locality, province, code;
  TakeGrammarPrefix(rest, locality, LocalityGrammar, kLineBothPasses);
  TakeGrammarPrefix(rest, province, ProvinceGrammar, kLineBothPasses);
  TakeGrammarPrefix(rest, code, PostalCodeGrammar, kLineFirstPass);
  if (locality.HasNoUnits() || province.HasNoUnits() || code.HasNoUnits()) {
    // The build runs only the locality rules the passes recorded, and a
    // suburb read as a dependent locality ("PADDINGTON NSW 2021") may be
    // taken by none of them: the line, which the recognition took as a
    // whole, would go to the country slot and be lost. It is cut from the
    // end instead, the country, the postal code and the state, and the
    // words before them are the locality.
    rest = line;
    TextSegment country;
    TakeGrammarSuffix(rest, country, CountryGrammar, kLineFirstPass);
    TakeGrammarSuffix(rest, code, PostalCodeGrammar, kLineFirstPass);
    TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineBothPasses);
    locality = rest;
    rest = country;
  }
  SetLineSlot(v, kLinePostalCode, code);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  SetLineSlot(v, kLineLocality1, locality);
  v.Trailing[kLocalityLevelsWord] = 1;
  if (!rest.HasNoUnits()) SetLineSlot(v, kLineCountry, rest);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 612) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine612, &BuildLine612};

}  // namespace QV
