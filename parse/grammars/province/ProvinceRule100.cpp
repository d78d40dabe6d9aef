// Province rule 100 (AUS): a province element that ends with the
// abbreviation of its state after the name ("AUSTRALIAN CAPITAL TERRITORY
// ACT"): the shortest province at the end must be an abbreviation of a
// region of the country and something must stand before it. Second pass.
#include "parse/GeneralParser.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "words/ProvinceRecognition.h"

namespace QV {
namespace {

constexpr std::uint32_t kProvinceElementOrigin = 128;

// `rest` := the segment without its shortest province suffix `suffix`.
void SplitShortestProvinceSuffix(const TextSegment& segment, TextSegment& rest,
                                 TextSegment& suffix) {
  rest = segment;
  std::uint32_t pass = 1;
  rest.TakeShortestSuffixOf(suffix, ProvinceGrammar, pass, false, true);
}

bool RecognizeProvince100(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.IsEmpty() || segment.GetFirstToken().originFlags != kProvinceElementOrigin) {
    return false;
  }
  TextSegment rest(segment);
  TextSegment suffix;
  SplitShortestProvinceSuffix(segment, rest, suffix);
  if (suffix.HasNoUnits() || rest.HasNoUnits()) return false;
  if (!suffix.MatchSubGrammar13(1, true)) return false;
  if (!IsProvinceAbbreviation(parser.GetAllocator(), suffix.GetText(0),
                              segment.GetCountryIndex())) {
    return false;
  }
  MarkProvince(segment, passValue, 100, 0);
  return true;
}

bool BuildProvince100(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  TextSegment rest(segment);
  TextSegment suffix;
  SplitShortestProvinceSuffix(segment, rest, suffix);
  auto& value = static_cast<ProvinceValue&>(token);
  value.Text1() = suffix.GetText(0);
  value.Text2() = rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 100) = {
    6, GrammarRule::kNoLimit, 2, 15, RULE_KIND_ANY, 2,
    &RecognizeProvince100, &BuildProvince100};

}  // namespace QV
