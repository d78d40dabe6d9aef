// Province rule 800 (THA): Thai text that begins with the Thai province
// word or its abbreviation.
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/ThaiKeywordWords.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeProvince800(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = segment.GetCountryIndex();
  if (country != Country::kTHA || !RangeTextHasClass4000(segment, workspace, &parser)) {
    return false;
  }
  if (!HasThaiProvincePrefix(segment.GetText(0), country)) return false;
  MarkProvinceLevel(segment, C_PV1, false, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 800) = {
    4, 50, 2, 2, RULE_KIND_ANY, 1, &RecognizeProvince800, &BuildProvinceName};

}  // namespace QV
