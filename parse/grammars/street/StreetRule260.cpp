// Street rule 260: a street followed by a house-number marker word ("MAIN
// STREET APT"); the marker becomes a sub-building value. No country lists
// it; it runs only when asked for by id.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The trailing marker word of the line and the street before it; false when
// either is missing.
bool SplitStreetAndMarker(const TextSegment& segment, ParseWorkspace* workspace,
                          GeneralParser& parser, TokenRange& street, TokenRange& marker) {
  street = TokenRange(segment);
  marker = street.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
  return !marker.IsEmpty() && !street.IsEmpty();
}

bool RecognizeStreet260(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange street;
  TokenRange marker;
  if (!SplitStreetAndMarker(segment, workspace, parser, street, marker)) return false;
  TextSegment streetPart = TextSegment::ConstructFromRange(street);
  if (!streetPart.MatchSubGrammar7(1, false)) return false;
  MarkStreetDirect(segment, streetPart.GetHintMask() | D_SBLDG, streetPart.GetWeight() + 1, passValue, 100);
  return true;
}

bool BuildStreet260(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TokenRange street;
  TokenRange marker;
  // Without both parts the grammar's default build makes the value.
  if (!SplitStreetAndMarker(segment, workspace, parser, street, marker)) return false;
  AddSubBuildingWithLevel(results, marker, kPartWithoutLevel);
  AddStreetWithLevel(results, street, 0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 260) = {
    6, 30, 2, 10, RULE_KIND_ANY, 2, &RecognizeStreet260, &BuildStreet260};

}  // namespace QV
