// Street rule 149 (GTM): a street followed by a zone ("12 CALLE 3-45 ZONA
// 1"). The zone becomes a locality of level 2, the street a value of its
// own; this rule's value carries no texts. 70 in the second pass.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a line whose last two tokens are a zone word and its number, provided that a street can
// be read from the front with something left behind it. Recognition tries the street grammar in
// pass 1 and falls back to pass 2. The build does not reuse that street prefix: it splits by token
// count, so the zone is the last two tokens and the street is all before them.
constexpr std::uint64_t kZoneTokens = 2;

// The last token must be all digits or a Roman numeral, so both "ZONA 1" and "ZONA IV" pass. The
// numeral parser is called just for its flag; its return value is not used.
bool EndsInZone(const TokenRange& range) {
  if (range.GetCount() < kZoneTokens) return false;
  const UniString& number = range.GetLastToken().matchText;
  bool roman = false;
  number.ParseRomanNumeral(&roman);
  if (!(number.IsAllDigits() || roman)) return false;
  UniString zone(range.GetTokenAt(static_cast<std::int32_t>(range.GetCount()) - 2, true).matchText);
  zone.TrimIfSpaced();
  return zone.EqualsAscii("ZONA") || zone.EqualsAscii("ZONAL") || zone.EqualsAscii("Z");
}

bool RecognizeStreet149(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!EndsInZone(segment)) return false;
  TextSegment rest(segment);
  TextSegment street(segment);
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(street, StreetGrammar, pass, true, true);
  if (street.HasNoUnits()) {
    // Without a pass 1 street, a line that starts with a house number marker is refused before the
    // weaker pass is tried.
    TextSegment probe(rest);
    if (!probe.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser,
                                      kStreetAnyUnits, 1)
             .HasNoUnits()) {
      return false;
    }
    // The failed attempt left street empty, so it is loaded again before the second try.
    street = rest;
    pass = 2;
    rest.TakeLongestPrefixOf(street, StreetGrammar, pass, true, true);
  }
  if (street.HasNoUnits() || rest.HasNoUnits()) return false;
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 70);
  return true;
}

bool BuildStreet149(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TokenRange rest(segment);
  if (rest.GetCount() < kZoneTokens) return true;
  const TokenRange zone = TokenRange::ConstructSub(rest, rest.GetCount() - kZoneTokens, kZoneTokens);
  LocalityToken* locality = AddPart(results, &GrammarResultSet::LocalityList, zone);
  if (locality != nullptr) {
    // A rule is set only where the locality has no hint yet, which keeps an existing one.
    if (locality->HintMask == 0) locality->SetRule(0, 0, C_LO2);
    locality->Level = 2;
  }
  // The zone range is computed from the full count, so the tokens are dropped only afterwards.
  rest.DropBack(kZoneTokens);
  StreetToken* street =
      AddStreetWithLevel(results, rest, static_cast<StreetValue&>(value).Level);
  if (street != nullptr) street->Attribute = kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 149) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet149, &BuildStreet149};

}  // namespace QV
