// Street rule 610 (AUS): a unit marker, a number, a name, a street type
// and an optional directional ("UNIT 5 MAIN ST N"). The marker is a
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
#include "text/CharClass.h"

namespace QV {
namespace {

// The number right after the marker: digits written alone.
bool IsBareNumber(const TokenEntry& token) {
  if (token.digitsOnly == 0 || !token.text.IsAllDigits()) return false;
  UniString after(token.trailingSeparators);
  after.TrimIfSpaced();
  return after.IsEmpty();
}

// Letters after two to five digits ("12A") read as a numbered unit.
bool IsNumberWithLetter(const TokenEntry& token) {
  const UniString& text = token.matchText;
  const std::uint32_t n = text.GetUnitLength();
  if (n < 2 || n > 5) return false;
  const char16_t* u = text.GetUnits();
  if (u[n - 1] >= u'0' && u[n - 1] <= u'9') return false;
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    if (u[i] < u'0' || u[i] > u'9') return false;
  }
  return true;
}

bool RecognizeStreet610(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (!CutUnitMarker(rest, workspace, parser)) return false;
  const TokenRange tokens(rest);
  if (tokens.GetCount() < 2 || !IsBareNumber(tokens.GetTokenAt(0, true))) return false;
  const TokenEntry& next = tokens.GetTokenAt(1, true);
  if (next.digitsOnly != 0 || IsNumberWithLetter(next)) return false;
  if (!CutsNumberNameAndType(rest, workspace, parser)) return false;
  MarkStreetDirect(segment, D_SBLDG | D_ST | D_NR, 2, passValue, 100);
  return true;
}

bool BuildStreet610(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  BuildUnitNumberTypeStreet(segment, static_cast<StreetValue&>(value), results, workspace,
                            parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 610) = {
    6, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet610, &BuildStreet610};

}  // namespace QV
