// Locality rule 411 (alternate lists): on the separately supplied part 5,
// a dependent locality followed by a street, which is handed on as a
// child.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/locality/LocalityRuleSupport.h"

namespace QV {
namespace {

// The longest street suffix of `rest`, taken off into `street` with its
// marks.
void TakeStreet(TextSegment& rest, TextSegment& street) {
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(street, StreetGrammar, pass, false, true);
}

bool RecognizeLocality411(TextSegment& segment, ParseWorkspace*, GeneralParser& parser,
                          GrammarRunState&, std::uint32_t passValue) {
  if (!PassesInputPartTest(segment, parser, true)) return false;
  TextSegment rest(segment);
  TextSegment street;
  TakeStreet(rest, street);
  if (HasNoCharacters(street) || HasNoCharacters(rest)) return false;
  segment.AddHint(street.GetHintMask() | C_LO2, street.GetWeight() + 1 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildLocality411(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                      GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                      GrammarRunState&) {
  auto& locality = static_cast<LocalityValue&>(value);
  TextSegment rest(segment);
  TextSegment street;
  TakeStreet(rest, street);
  AddStreetChild(results, street);
  AssignLocalityName(locality, rest);
  locality.Level |= 0x2;
  locality.ExtraAttribute |= 0x1;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(LocalityGrammar, 411) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 2, &RecognizeLocality411,
    &BuildLocality411};

}  // namespace QV
