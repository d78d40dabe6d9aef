// Street rule 129 (MEX): a numbered street ("5A", "16 DE"), a keyword, a name
// and the house number ("5A CALLE PONIENTE 12"). The name keeps the number,
// keyword and name together.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Accepts a line that opens with a digits-only token, optionally with a short letter ending,
// followed by a street keyword and closed by a house number. RecognizeStreet129 checks this on
// copies and leaves the segment's extent alone, so BuildStreet129 has to cut the house number
// again. The builder needs no other cut, because everything before the house number goes into the
// name as one piece.
bool RecognizeStreet129(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState&, std::uint32_t passValue) {
  TextSegment rest(segment);
  if (CutTrailingHouseNumber(rest).HasNoUnits() || rest.HasNoUnits()) return false;
  TokenRange street(rest);
  if (street.GetCount() < 2 || street.GetFirstToken().digitsOnly == 0) return false;
  const TokenEntry& ending = street.GetTokenAt(1, true);
  const bool letters = ending.hasLetters != 0 && ending.hasDigits == 0 && ending.hasOthers == 0;
  // One letter, or a token of exactly two letters, counts as the ending of the number and must
  // touch it: "5A" passes as the tokens "5" and "A", while "5 A" is refused. For other second
  // tokens only the number is dropped, so the keyword is expected right after it.
  if (ending.singleLetter != 0 || (letters && ending.text.GetCharLength() == 2)) {
    if (!street.GetFirstToken().trailingSeparators.IsEmpty()) return false;
    street.DropFront(2);
  } else {
    street.DropFront(1);
  }
  // The keyword must stand at the front of what is left. Words after it are not tested, so for "5A
  // CALLE PONIENTE 12" the check ends at "CALLE".
  if (street.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty()) {
    return false;
  }
  segment.AddHint(D_ST | D_NR, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet129(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TextSegment rest(segment);
  // The cut shortens rest, so it has to come before rest is assigned as the name; otherwise "12"
  // would stay in it.
  const TextSegment number = CutTrailingHouseNumber(rest);
  AssignStreetParts(street, {.name = &rest}, parser);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 129) = {
    7, GrammarRule::kNoLimit, 4, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet129, &BuildStreet129};

}  // namespace QV
