// Street rule 223 (TUR, second pass): a street keyword alone ("SOKAK"),
// with no sub-building after it. The keyword becomes the pre-descriptor.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a segment that is a street keyword from end to end and stores it as the street's
// pre-descriptor, without a name. Recognition first makes sure that no sub-building can be cut
// from the end and then tests the segment itself, not the shortened copy.
bool RecognizeStreet223(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutSuffix(rest, SubBuildingGrammar, 1, true, false).HasNoUnits()) return false;
  // The test covers the whole segment and not just a prefix of it, unlike the rules that go on to
  // look for a name behind the keyword.
  if (!IsStreetKeywordToken(segment, workspace, &parser)) return false;
  SetHintAndWeight(segment, D_ST | D_SBLDG, 2);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet223(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  AddPart(results, &GrammarResultSet::SubBuildingList,
          CutSuffix(rest, SubBuildingGrammar, 1, true, false));
  // Recognition required the sub-building cut to find nothing, so rest still holds the full
  // keyword here.
  AssignStreetParts(street, {.preDescriptor = &rest}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 223) = {
    4, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet223, &BuildStreet223};

}  // namespace QV
