// Locality-line rule 36: a known locality, a district number of at most
// three characters and an optional country ("DUBLIN 4", "PRAHA 10"); the
// locality keeps its district number.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine36(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeLocalityWithDistrict(segment, passValue, false);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 36) = {
    4, GrammarRule::kNoLimit, 2, 5, RULE_KIND_ANY, 1,
    &RecognizeLine36, &BuildLocalityWithDistrict};

}  // namespace QV
