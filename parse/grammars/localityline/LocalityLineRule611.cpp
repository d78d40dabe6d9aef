// Locality-line rule 611 (no list): a known locality, a first-level province,
// a postal code scoring 80 or more and an optional country, read from the
// back when no province follows the locality. It repeats rule 512.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/ProvinceLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine611(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  return RecognizeLocalityProvinceCode(segment, parser, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 611) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLine611, &BuildLocalityProvinceCode};

}  // namespace QV
