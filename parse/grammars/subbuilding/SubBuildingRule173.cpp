// Sub-building rule 173 (CAN): a word, then a dotted pair of numbers and an optional
// dashed third ("A 12.3", "A 12.3-4").
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

namespace QV {
namespace {

// Recognizes and builds a word followed by a dotted pair of numbers by passing both steps to
// shared helpers. Rule 172 calls the same helpers with true, for the form with number markers in
// front, so a change to a helper reaches both rules.
bool RecognizeSubBuilding173(TextSegment& segment, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&, std::uint32_t passValue) {
  // False selects the form without leading markers.
  return RecognizeWordAndDottedPair(segment, false, workspace, parser, passValue);
}

bool BuildSubBuilding173(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  // The flag must be the same as in the recognizer, or the segment would be built by a different
  // form from the one it was matched with.
  return BuildWordAndDottedPair(segment, false, static_cast<SubBuildingValue&>(value), results,
                                workspace, parser);
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(SubBuildingGrammar, 173) = {
    5, 1024, 2, 3, RULE_KIND_ANY, 1,
    &RecognizeSubBuilding173, &BuildSubBuilding173};

}  // namespace QV
