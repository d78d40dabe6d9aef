// Street rule 136 (BMU, GBR, KNA, MYS, NZL): house number, name, street keyword and
// directional ("12 HIGH STREET NORTH"). A line opening with an ordinal is refused.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Recognizes and builds a line by means of two shared helpers, one that cuts it into parts and one
// that stores them. RecognizeStreet136 only needs to know that the cut succeeds and throws the
// parts away; BuildStreet136 cuts again and hands over both the parts and what is left in rest.
bool RecognizeStreet136(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (StartsWithOrdinal(segment, workspace, parser)) return false;
  TextSegment rest(segment);
  NumberTypeDirection p;
  if (!CutNumberTypeDirection(rest, p, IsStreetKeywordToken, false, workspace, parser)) return false;
  MarkStreetDirect(segment, D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet136(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  TextSegment rest(segment);
  NumberTypeDirection p;
  // The keyword test and the false argument must stay the same as in RecognizeStreet136, or the
  // line would be split differently from the way it was accepted. The result is not checked here,
  // and rest and p must be filled before the next call reads them.
  CutNumberTypeDirection(rest, p, IsStreetKeywordToken, false, workspace, parser);
  BuildNumberTypeDirection(static_cast<StreetValue&>(value), rest, p, results, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 136) = {
    8, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet136, &BuildStreet136};

}  // namespace QV
