// Street rule 111 (ARG): a numbered street ("CALLE" and its abbreviations),
// its number and the house number ("CALLE 5 1234"). The street's level
// gains 0x81.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

bool RecognizeStreet111(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  // At least two tokens must follow the street word, one for the street's number and one or more
  // for the house number. "CALLE 5" stops here with a count of 1.
  if (rest.GetCount() <= 1 || rest.GetFirstToken().digitsOnly == 0) return false;
  // Drops the street's own number, so that in "CALLE 5 1234" only "1234" is tested as the house
  // number.
  rest.DropFront(1);
  if (!TextSegment::ConstructFromRange(rest).MatchSubGrammar10(1, true)) return false;
  // Both hints are fixed bits added to the mask the segment already has; the weight is left alone.
  segment.SetHintMask(segment.GetHintMask() | D_ST | D_NR);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet111(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange word =
      rest.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  // The count check of recognition is not repeated, so both this and the drop below guard against
  // an empty `rest`. Afterwards `number` holds the street's number, used as its name, and `rest`
  // the house number.
  const TokenRange number = TokenRange::ConstructSub(rest, 0, rest.IsEmpty() ? 0 : 1);
  if (!rest.IsEmpty()) rest.DropFront(1);
  AssignStreetParts(street, {.preDescriptor = &word, .name = &number}, parser);
  street.Level |= 0x81;
  AddLinkedHouseNumber(results, rest, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 111) = {
    7, 18, 2, 3, RULE_KIND_ANY, 1, &RecognizeStreet111, &BuildStreet111};

}  // namespace QV
