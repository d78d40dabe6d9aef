// Province rule 604: an Australian state or territory, by its short or
// long form ("NSW", "QLD", "VICTORIA", the Australian Capital Territory
// written out). The name of New South Wales written out is not one of them.
#include "parse/GeneralParser.h"
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

bool RecognizeProvince604(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  UniString key(parser.GetAllocator());
  if (!MakeProvinceKey(segment, parser, kShortProvinceKeyFold, false, true, key)) return false;
  if (!IsAustralianStateWord(key)) return false;
  MarkProvinceLevel(segment, C_PV1, false, passValue, 100, 60);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 604) = {
    1, GrammarRule::kNoLimit, 1, 3, RULE_KIND_ANY, 1,
    &RecognizeProvince604, &BuildProvinceLevel<1>};

}  // namespace QV
