// Street rule 710 (NZL, certified lists): a unit word, a house number, a
// name, a street type and an optional directional ("FLAT 5 12 QUEEN
// STREET" read as unit, number and street). The unit word is a
// sub-building, the number the house number.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/NumberFirstTypeLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet710(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutUnitMarker(rest, workspace, parser)) return false;
  const TokenRange tokens(rest);
  if (tokens.GetCount() < 2) return false;
  const TokenEntry& number = tokens.GetTokenAt(0, true);
  UniString after(number.trailingSeparators);
  after.TrimIfSpaced();
  if (number.digitsOnly == 0 || !number.text.IsAllDigits() || !after.IsEmpty() ||
      tokens.GetTokenAt(1, true).digitsOnly != 0) {
    return false;
  }
  if (!CutsNumberNameAndType(rest, workspace, parser)) return false;
  MarkStreetDirect(segment, D_SBLDG | D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet710(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  BuildUnitNumberTypeStreet(segment, static_cast<StreetValue&>(value), results, workspace,
                            parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 710) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet710, &BuildStreet710};

}  // namespace QV
