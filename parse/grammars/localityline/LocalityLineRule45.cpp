// Locality-line rule 45 (GTM, MEX, THA): an optional dependent locality, a
// locality and a province ("CENTRO VILLAHERMOSA TABASCO"). On a Thai line
// both localities are needed; the build appends them at levels 1 and 2.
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
  // The country test comes first, so the text is scanned only when the parse is for another
  // country.
  return parser.GetCountryIndex() == Country::kTHA ||
         RangeTextHasClass4000(segment, nullptr, &parser);
}

// The shortest locality prefix (pass 1).
TextSegment TakeShortestLocality(TextSegment& segment, bool acceptAny) {
  TextSegment piece;
  piece.AssignRange(segment);
  piece.Clear();
  std::uint32_t passFlags = kLineFirstPass;
  // The match moves from the segment into the piece; an empty piece tells the caller that nothing
  // was taken.
  segment.TakeShortestPrefixOf(piece, LocalityGrammar, passFlags, false, acceptAny);
  return piece;
}

// Cuts the province from the back, a dependent locality from the front, and then requires a
// locality to fill the middle.
bool RecognizeLine45(TextSegment& segment, ParseWorkspace* ws, GeneralParser& parser,
                     GrammarRunState& state, std::uint32_t passValue) {
  TextSegment province;
  TakeGrammarSuffix(segment, province, ProvinceGrammar, kLineFirstPass);
  if (province.HasNoUnits() || segment.HasNoUnits()) return false;
  if (IsThaiLine(segment, parser)) {
    if (TakeShortestLocality(segment, true).HasNoUnits() || segment.HasNoUnits()) return false;
  } else {
    // The result is ignored because the dependent name is optional off the Thai path; only an
    // emptied segment is a failure.
    TakeLocalityRulePrefix(segment, 2, ws, parser, state);
    if (segment.HasNoUnits()) return false;
  }
  // The question is asked of the shortened segment. For a parse not set to THA the answer can
  // differ from the first one, as it depends on the characters still left.
  if (IsThaiLine(segment, parser)) {
    if (!GrammarAcceptsWhole(segment, LocalityGrammar, kLineFirstPass)) return false;
  } else if (TakeLocalityRulePrefix(segment, 1, ws, parser, state).HasNoUnits() ||
             !segment.HasNoUnits()) {
    return false;
  }
  // The mask is fixed: it covers all three province levels and both localities, even when no
  // dependent name was found.
  MarkLineSuccess(segment, C_LO1 | C_LO2 | C_PV1 | C_PV2 | C_PV3, 3, TextSegment(), passValue);
  return true;
}

bool BuildLine45(TextSegment& line, ParseToken& value, GrammarBuildContext*,
                 GrammarResultSet* results, ParseWorkspace* ws, GeneralParser& parser,
                 GrammarRunState& state) {
  auto& v = static_cast<LocalityLineValue&>(value);
  ClearLineSlots(v, line);
  TextSegment rest(line), province;
  TakeGrammarSuffix(rest, province, ProvinceGrammar, kLineFirstPass);
  SetLineSlot(v, kLineProvince1, province);
  v.Trailing[kProvinceLevelsWord] = 1;
  // The dependent name has to be cut before the locality is appended, because the locality is
  // whatever this leaves in the rest.
  const TextSegment dependent = IsThaiLine(rest, parser)
                                    ? TakeShortestLocality(rest, true)
                                    : TakeLocalityRulePrefix(rest, 2, ws, parser, state);
  // The locality goes in first although it stands second in the text; the dependent name follows
  // only if that append gave an entry.
  if (AppendLineLocality(results, rest, 1, C_LO1) != nullptr) {
    AppendLineLocality(results, dependent, 2, C_LO2);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 45) = {
    3, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine45, &BuildLine45};

}  // namespace QV
