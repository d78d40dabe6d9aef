// Street rule 11 (ARG, MEX): a numbered street, a street word and one
// number or two joined by "Y", "CON" or "CONJUNTO" ("CALLE 5", "CALLE 5 Y
// 7"). The street's level gains 0x81.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetKeywordRules.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Used by recognition alone. After the street word it accepts either one numeric token or three
// tokens with numbers on the outside and a joining word between them: "CALLE 5 CON 7" passes,
// "CALLE 5 7" has two tokens left and fails.
bool Split(const TextSegment& segment, TokenRange& word, TokenRange& rest,
           ParseWorkspace* workspace, GeneralParser& parser) {
  rest = segment;
  word = rest.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  if (word.IsEmpty()) return false;
  auto numeric = [&rest](std::int32_t i) { return rest.GetTokenAt(i, true).digitsOnly != 0; };
  if (rest.GetCount() == 1) return numeric(0);
  // The count is tested first, so tokens 0 to 2 are read only when they exist; an empty rest is
  // refused here as well.
  if (rest.GetCount() != 3 || !numeric(0) || !numeric(2)) return false;
  const UniString& joint = rest.GetTokenAt(1, true).matchText;
  return joint.EqualsAscii("Y") || joint.EqualsAscii("CON") || joint.EqualsAscii("CONJUNTO");
}

bool RecognizeStreet11(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange word, rest;
  if (!Split(segment, word, rest, workspace, parser)) return false;
  MarkStreetDirect(segment, D_ST, 1, passValue, 100);
  return true;
}

bool BuildStreet11(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  // Only the street word is cut again, as the checks on the numbers were made in recognition.
  // Everything after it becomes the name, so "CALLE 5 Y 7" gives the name "5 Y 7" and no house
  // number is appended.
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  AssignStreetParts(street, {.preDescriptor = &word, .name = &rest}, parser);
  // ORed in, so level bits that are already set stay.
  street.Level |= 0x81;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 11) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet11, &BuildStreet11};

}  // namespace QV
