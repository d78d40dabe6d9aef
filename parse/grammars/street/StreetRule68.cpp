// Street rule 68 (SGP): a block or unit part or a house number in front, a
// street name with its keyword and an optional trailing number ("BLK 12
// ANG MO KIO AVENUE 3", "ANG MO KIO AVENUE 3 #12"). A trailing number after
// a number sign is given back to the street together with its sign.
#include "parse/GeneralParser.h"
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Peels a line from both ends: a sub-building or house number in front, then closing digits, then
// the street keyword, which must leave a name before it. RecognizeStreet68 makes these cuts only
// to test the line and leaves a hint and score on the segment. BuildStreet68 starts again from the
// whole segment and repeats the front cuts through TakeLeading, which shrinks the range it is
// given.
TokenRange TakeLeading(TokenRange& rest, std::int32_t g) {
  TokenRange part(rest);
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestPrefixOf(part, g, pass, false, true);
  return part;
}

bool RecognizeStreet68(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange unit = TakeLeading(rest, SubBuildingGrammar);
  if (rest.IsEmpty()) return false;
  // Stays empty when no number is found, so the hint mask can still be read from it at the end.
  TokenRange number = TokenRange::ConstructSub(rest, 0, 0);
  if (unit.IsEmpty()) {
    number = TakeLeading(rest, HouseNumberGrammar);
    if (rest.IsEmpty()) return false;
  }
  bool signGivenBack = false;
  // Reached after a sub-building or when nothing was cut in front. A house number at the end must
  // then begin with a number sign; a bare one rejects the line.
  if (number.IsEmpty()) {
    TokenRange trailing(rest);
    std::uint32_t pass = kStreetBothPasses;
    rest.TakeLongestSuffixOf(trailing, HouseNumberGrammar, pass, false, true);
    if (!trailing.IsEmpty()) {
      const TokenRange sign =
          trailing.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, 0, 1);
      if (sign.IsEmpty()) return false;
      // The sign is already cut from trailing, so both counts are needed to restore rest: "#12" as
      // two tokens gives 1 + 1 = 2.
      rest.ExtendBack(sign.GetCount() + trailing.GetCount());
      number = trailing;
      signGivenBack = true;
    }
  }
  // One closing number is allowed: "ANG MO KIO AVENUE 3" is tested on as "ANG MO KIO AVENUE". If
  // digits still come last after that, the line is rejected.
  if (!rest.IsEmpty() && rest.GetLastToken().digitsOnly != 0) {
    rest.DropBack(1);
    // The number sign given back with the number goes with it.
    if (signGivenBack && !rest.IsEmpty()) {
      TokenRange sign(rest);
      if (!sign.TakeLongestSuffixWhere(IsNumberSignToken, workspace, parser, 0, 1).IsEmpty()) {
        rest = sign;
      }
    }
    if (rest.IsEmpty() || rest.GetLastToken().digitsOnly != 0) return false;
  }
  for (std::uint32_t wordClass : {0x2000u, 0x4000u, 0x400u}) {
    if (rest.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
  }
  if (rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

bool BuildStreet68(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange unit = TakeLeading(rest, SubBuildingGrammar);
  if (!unit.IsEmpty()) {
    AddPart(results, &GrammarResultSet::SubBuildingList, unit);
  } else {
    const TokenRange number = TakeLeading(rest, HouseNumberGrammar);
    if (!number.IsEmpty()) {
      AddLinkedHouseNumber(results, number, street);
      street.JoinFlags() |= kJoinNumberBefore;
    }
  }
  // With a closing number the keyword is not last, so "ANG MO KIO AVENUE 3" becomes the name
  // whole. Otherwise "AVENUE" is split off as the post-descriptor.
  if (!rest.IsEmpty() && rest.GetLastToken().digitsOnly != 0) {
    AssignStreetParts(street, {.name = &rest}, parser);
  } else {
    const TokenRange keyword =
        rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
    AssignStreetParts(street, {.name = &rest, .postDescriptor = &keyword}, parser);
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 68) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet68, &BuildStreet68};

}  // namespace QV
