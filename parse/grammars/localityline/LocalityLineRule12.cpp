// Locality-line rule 12: a known locality, a first-level province, a postal
// code and an optional country ("SPRINGFIELD IL 62701 USA"). The forward
// reading is tried first; when no first-level province follows the
// locality the line is read from the back. THA needs no known place in the
// forward reading.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine12(TextSegment& segment, ParseWorkspace*, GeneralParser& parser, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeLocalityProvinceCode(segment, parser, passValue, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 12) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine12, &BuildLocalityProvinceCode};

}  // namespace QV
