// Province rule 503: a region name of any kind recognised as written with
// a confidence of 85 or more (second pass).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr RegionNameTest kTest{85, false, true, 0, 50};

bool RecognizeProvince503(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeRegionName(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 503) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeProvince503, &BuildProvinceByForm};

}  // namespace QV
