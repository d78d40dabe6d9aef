// Street rule 112 (GTM): a house number, the word CALLE (or an abbreviation
// such as "C/") and the street's number ("12 CALLE 5"). The CALLE word is the
// pre-descriptor and the number the name.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The CALLE word of what follows the house number; false unless exactly one
// numeric token follows it.
bool TakeCalleAndNumber(const TextSegment& rest, ParseWorkspace* workspace,
                        GeneralParser& parser, TokenRange& calle, TokenRange& number) {
  number = TokenRange(rest);
  calle = number.TakeLongestPrefixWhere(IsCalleAbbreviationToken, workspace, parser, 0, 1);
  return !calle.IsEmpty() && number.GetCount() == 1 &&
         number.GetTokenAt(0, false).digitsOnly != 0;
}

bool RecognizeStreet112(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment houseNumber = CutLeadingHouseNumber(rest);
  if (houseNumber.HasNoUnits() || rest.HasNoUnits()) return false;
  TokenRange calle;
  TokenRange number;
  if (!TakeCalleAndNumber(rest, workspace, parser, calle, number)) return false;
  segment.SetHintMask(segment.GetHintMask() | D_ST | D_NR);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet112(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  const TextSegment houseNumber = CutLeadingHouseNumber(rest);
  TokenRange calle;
  TokenRange number;
  TakeCalleAndNumber(rest, workspace, parser, calle, number);
  const TokenRange name = TokenRange::ConstructSub(number, 0, 1);
  AssignStreetParts(street, {.preDescriptor = &calle, .name = &name}, parser);
  street.Level |= 0x81;
  AddLinkedHouseNumber(results, houseNumber, street);
  street.JoinFlags() |= kJoinNumberBefore;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 112) = {
    7, 18, 2, 3, RULE_KIND_ANY, 1, &RecognizeStreet112, &BuildStreet112};

}  // namespace QV
