// Province rule 801 (THA): Thai text that names a province of the keyword
// tables (romanised, without blanks).
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

bool RecognizeProvince801(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (segment.GetCountryIndex() != Country::kTHA ||
      !RangeTextHasClass4000(segment, workspace, &parser) ||
      !IsThaiKeywordTable11Range(segment, workspace, &parser)) {
    return false;
  }
  MarkProvinceLevel(segment, C_PV1, false, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 801) = {
    1, 50, 1, 1, RULE_KIND_LETTERS, 1, &RecognizeProvince801, &BuildProvinceName};

}  // namespace QV
