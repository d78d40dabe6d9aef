// Locality-line rule 37 (DNK): a known locality, district letters of at most
// three characters and an optional country ("ODENSE SV", "AARHUS C"); the
// locality keeps its district letters.
#include "parse/GrammarRule.h"
#include "parse/TextSegment.h"
#include "parse/grammars/localityline/CountryLineSupport.h"

namespace QV {
namespace {

bool RecognizeLine37(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                     std::uint32_t passValue) {
  return RecognizeLocalityWithDistrict(segment, passValue, true);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityLineGrammar, 37) = {
    4, GrammarRule::kNoLimit, 2, 5, RULE_KIND_ANY, 1,
    &RecognizeLine37, &BuildLocalityWithDistrict};

}  // namespace QV
