// Locality-line rule 46 (THA): a second-level Thai locality followed by a
// province; the locality must be a dependent-locality name of the keyword
// tables.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "text/constants/CountryIndex.h"
#include "parse/grammars/localityline/CountryLineSupport.h"
#include "parse/grammars/localityline/LineRuleSupport.h"

namespace QV {
namespace {

// A Thai line: the parse is for THA, or the text holds Thai characters.
bool IsThaiLine(const TextSegment& segment, GeneralParser& parser) {
  return parser.GetCountryIndex() == Country::kTHA ||
         RangeTextHasClass4000(segment, nullptr, &parser);
}

// The shortest locality prefix (pass 1).
TextSegment TakeShortestLocality(TextSegment& segment, bool acceptAny) {
  TextSegment piece;
  piece.AssignRange(segment);
  piece.Clear();
  std::uint32_t passFlags = kLineFirstPass;
  segment.TakeShortestPrefixOf(piece, LocalityGrammar, passFlags, false, acceptAny);
  return piece;
}

// The level of a Thai locality name: 2 for a dependent-locality name, 1 for
// a locality name, 0 otherwise (and for anything but a Thai text of THA).
int ThaiLocalityLevel(const TextSegment& piece, GeneralParser& parser) {
  if (parser.GetCountryIndex() != Country::kTHA ||
      !RangeTextHasClass4000(piece, nullptr, &parser)) {
    return 0;
  }
  if (IsThaiKeywordTable4Or5Range(piece, 2)) return 2;
  return IsThaiKeywordTable4Or5Range(piece, 1) ? 1 : 0;
}

bool RecognizeLine46(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                     GrammarRunState&, std::uint32_t passValue) {
  TextSegment province;
  TakeGrammarSuffix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (province.HasNoUnits() || segment.HasNoUnits()) return false;
  if (!IsThaiLine(segment, parser)) return false;
  const TextSegment locality = TakeShortestLocality(segment, false);
  if (locality.HasNoUnits() || !segment.HasNoUnits()) return false;
  if (ThaiLocalityLevel(locality, parser) != 2) return false;
  MarkLineSuccess(segment, C_LO2 | C_PV1 | C_PV2 | C_PV3, 2, TextSegment(), passValue);
  return true;
}

bool BuildLine46(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineFirstPass);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  AppendLineLocality(results, TakeShortestLocality(rest, true), 2, C_LO2);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 46) = {
    3, GrammarRule::kNoLimit, 2, 4, RULE_KIND_ANY, 1,
    &RecognizeLine46, &BuildLine46};

}  // namespace QV
