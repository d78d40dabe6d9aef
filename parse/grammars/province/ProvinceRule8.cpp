// Province rule 8: a province after a leading designator ("PROVINCE OF
// HEBEI", "DISTRICT OF MINSK" or a designator word of the lexicon): what
// follows the designator must be a province of its own, or a single word,
// or at most 3 characters. The whole range, designator included, is the
// name.
#include "parse/grammars/province/ProvinceRuleSupport.h"

namespace QV {
namespace {

// Both passes of the nested province run.
constexpr std::uint32_t kNestedPasses = 3;
constexpr std::uint32_t kLongestUnknownText = 3;

bool RecognizeProvince8(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                        std::uint32_t passValue) {
  TextSegment rest(segment);
  DropProvinceDesignatorPrefix(rest, {u"DISTRICT OF", u"PROVINCE OF"});
  if (rest.IsEmpty()) return false;
  if (!rest.MatchSubGrammar13(kNestedPasses, false) && rest.GetCount() > 1 &&
      rest.CopyMatchText().GetCharLength() > kLongestUnknownText) {
    return false;
  }
  MarkProvinceLevel(segment, C_PV1, true, passValue, 90, 80);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(ProvinceGrammar, 8) = {
    1, 50, 2, 10, RULE_KIND_LETTERS, 1, &RecognizeProvince8, &BuildProvinceName};

}  // namespace QV
