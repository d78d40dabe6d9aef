// Building rule 103 (CHN): a leading token without a match text (a
// character the match form drops), then numbers and single letters.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/ElementHints.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/CombinedLineSupport.h"

namespace QV {
namespace {

// Accepts a segment whose first token has an empty match text and whose other tokens are each
// digits or a single ASCII letter, and stores the segment's text as the building name. The
// recogniser does all the checking and scoring; the builder tests nothing and relies on it.
bool IsAsciiLetter(std::uint32_t cp) { return (cp >= u'A' && cp <= u'Z') || (cp >= u'a' && cp <= u'z'); }

bool RecognizeBuilding103(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                          GrammarRunState&, std::uint32_t passValue) {
  // The empty test has to come first because token 0 is read right after it. A segment of one
  // token can pass, since the loop then has nothing to check.
  if (segment.IsEmpty() || !segment.GetToken(0).matchText.IsEmpty()) return false;
  for (std::uint64_t i = 1; i < segment.GetCount(); ++i) {
    const TokenEntry& t = segment.GetToken(i);
    const bool letter = t.text.GetCharLength() == 1 && IsAsciiLetter(t.text.CodePointAt(0));
    // The length is compared before the code point is read, so an empty text is not indexed.
    if (t.digitsOnly == 0 && !letter) return false;
  }
  MarkBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildBuilding103(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  static_cast<BuildingValue&>(value).Text1() = segment.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(BuildingGrammar, 103) = {
    1, 1024, 1, 1024, RULE_KIND_ANY, 1,
    &RecognizeBuilding103, &BuildBuilding103};

}  // namespace QV
