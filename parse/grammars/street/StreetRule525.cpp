// Street rule 525 (CAN): a leading sub-building part and a street, covering
// the whole line ("APT 4 12 MAIN ST"). Post-office-box lines, a part holding
// a word of class 0x400 and a one-word part before a street beginning with
// "ST" are refused. The street value itself stays empty.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Splits the line into a leading sub-building part and a street part;
// false when either is missing or words are left between them.
bool SplitUnitAndStreet(const TextSegment& segment, TextSegment& unit, TextSegment& street) {
  TextSegment rest(segment);
  unit = rest;
  std::uint32_t pass = 1;
  rest.TakeLongestPrefixOf(unit, SubBuildingGrammar, pass, false, false);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  street = rest;
  pass = 3;
  rest.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
  return !street.HasNoUnits() && rest.HasNoUnits();
}

bool RecognizeStreet525(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  if (IsPostBoxPhrase(segment, workspace, &parser)) return false;
  TextSegment unit;
  TextSegment street;
  if (!SplitUnitAndStreet(segment, unit, street)) return false;
  if (unit.FindLexiconClass(0x400, 0, false, 0, TokenRange::kWholeRange)) return false;
  if (unit.GetUnitCount() == 1 && street.GetFirstToken().matchText.EqualsAscii("ST")) {
    return false;
  }
  MarkStreetDirect(segment, street.GetHintMask() | unit.GetHintMask(), 2, passValue, 100);
  return true;
}

bool BuildStreet525(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                    GrammarRunState&) {
  TextSegment unit;
  TextSegment street;
  SplitUnitAndStreet(segment, unit, street);
  AddSubBuildingWithLevel(results, unit, 1);
  AddStreetWithLevel(results, street, 1);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 525) = {
    4, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet525, &BuildStreet525};

}  // namespace QV
