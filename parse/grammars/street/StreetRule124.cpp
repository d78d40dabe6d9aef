// Street rule 124: a house number followed by a street that is one street
// keyword ("12 ESPLANADE"); the keyword becomes the pre-descriptor. When the
// house number was given outside the line, a line from the input's Street
// element may be the keyword alone.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet124(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  TextSegment number;
  if (!CutKeywordStreetNumber(segment, number, workspace, parser, state, true)) return false;
  MarkStreetDirect(segment, number.GetHintMask() | D_ST, 1, passValue, 90);
  return true;
}

bool BuildStreet124(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment keyword(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(keyword), street);
  }
  AssignStreetParts(street, {.preDescriptor = &keyword}, parser);
  // Set also when the number was given elsewhere.
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 124) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet124, &BuildStreet124};

}  // namespace QV
