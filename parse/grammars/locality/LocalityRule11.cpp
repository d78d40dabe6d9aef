// Locality rule 11: a locality and a trailing designator word of class
// 0x20000 with value bit 0x100.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// The last word must be a qualifier and what stands before it a known name. TakeTailAt cuts the
// word off `text`, so it has to run before the name test: "A B C" leaves "C" in `last` and "A B"
// to look up.
bool RecognizeLocality11(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                         GrammarRunState&, std::uint32_t passValue) {
  const std::int32_t country = parser.GetCountryIndex();
  UniString text = MatchTextWithStop(segment);
  const UniString last = UniString::TakeTailAt(' ', text);
  if (!IsLocalityQualifierWord(last, country)) return false;
  if (!IsKnownNameKey(text, country, false)) return false;
  MarkLocality(segment, C_LO1, passValue);
  return true;
}

// Splits the segment's own text again in the same way, since recognition hands over no split. The
// qualifier is appended to Text2 and the name replaces Text1. Level is assigned, not combined, so
// earlier level bits are dropped.
bool BuildLocality11(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                     GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  UniString text = segment.GetText(0);
  locality.Text2().Append(UniString::TakeTailAt(' ', text));
  text.TrimIfSpaced();
  locality.Text1() = text;
  locality.Level = 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 11) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeLocality11, &BuildLocality11};

}  // namespace QV
