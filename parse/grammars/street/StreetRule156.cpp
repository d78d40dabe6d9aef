// Street rule 156 (AUS, BEL, DEU, NZL, SWE; second pass): one to three
// words of letters whose last word ends in a street-type ending
// ("BAHNHOFSTRASSE"). The ending is cut where it starts in the written
// word, so a trailing full stop or a sharp s stays with it.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "parse/grammars/street/StreetTypeEndings.h"

namespace QV {
namespace {

bool RecognizeStreet156(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (IsHouseNumberMarkerToken(segment, workspace, &parser)) return false;
  if (segment.HasSpanFlag80()) return false;
  const std::uint64_t last = segment.GetUnitCount() - 1;
  if (!EndsInStreetTypeEnding(TextSegment::ConstructSub(segment, last, 1))) return false;
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet156(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet*, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  SplitGluedEnding(street, segment, parser);
  street.JoinFlags() = kJoinEndingSplit;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 156) = {
    2, GrammarRule::kNoLimit, 1, 3, RULE_KIND_LETTERS, 2, &RecognizeStreet156, &BuildStreet156};

}  // namespace QV
