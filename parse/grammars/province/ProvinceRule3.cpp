// Province rule 3: a region name of the usual kinds (1, 2, 6, 8)
// recognised as written with a confidence of 85 or more (second pass).
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

constexpr RegionNameTest kTest{85, true, true, 0, 50};

bool RecognizeProvince3(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  return RecognizeRegionName(segment, parser, kTest, passValue);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 3) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeProvince3, &BuildProvinceByForm};

}  // namespace QV
