// Province rule 9: an Irish county written with its designator first
// ("CO CORK", "CO. KERRY"); the designator alone is refused.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeProvince9(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!DropProvinceDesignatorPrefix(rest, {u"CO", u"CO."}) || rest.IsEmpty()) return false;
  MarkProvinceLevel(segment, C_PV1, true, passValue, 90, 80);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 9) = {
    2, 50, 2, 4, RULE_KIND_LETTERS, 1, &RecognizeProvince9, &BuildProvinceName};

}  // namespace QV
