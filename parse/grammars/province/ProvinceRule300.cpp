// Province rule 300: a Korean province ending in the suffix "DO"
// ("GYEONGGI DO"), no token with a digit. Its build step repeats the test
// and, when it fails, leaves the value to the grammar's default build.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr std::u16string_view kProvinceSuffixWords[] = {u"DO"};

bool EndsWithProvinceSuffix(const TokenRange& range) {
  if (range.IsEmpty()) return false;
  for (std::uint64_t i = 0; i < range.GetCount(); ++i) {
    if (range.GetToken(i).hasDigits != 0) return false;
  }
  const UniString& last = range.GetLastToken().matchText;
  const std::u16string_view units(last.GetUnits(), last.GetUnitLength());
  for (const std::u16string_view word : kProvinceSuffixWords) {
    if (units == word) return true;
  }
  return false;
}

bool RecognizeProvince300(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!EndsWithProvinceSuffix(segment)) return false;
  MarkProvinceLevel(segment, C_PV1, false, passValue, 100, 60);
  return true;
}

bool BuildProvince300(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  if (!EndsWithProvinceSuffix(segment)) return false;
  auto& value = static_cast<ProvinceValue&>(token);
  value.Text2() = segment.GetText(0);
  value.Level = 1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 300) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeProvince300, &BuildProvince300};

}  // namespace QV
