// Street rule 16 (SGP): a unit number written "#floor-unit" (or two numbers
// without "#"), optionally a house number, then a street ("#05-12 ORCHARD
// ROAD", "#05-12 390 ORCHARD ROAD"). A "-" between floor and unit and a
// street-type word at the end raise the score.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/SectionLaneParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// Reads a line from the front as floor, unit and house number, and takes what is left as the
// street. The recogniser walks a token range forward, dropping each number as it is accepted, and
// picks the score from the hyphen and the trailing keyword. The builder walks the same path again
// and hands each piece to the result set before dropping it, so both must step over the same
// tokens.
bool BeginsWithNumberSign(const TokenEntry& token) {
  return !token.matchText.IsEmpty() && token.matchText.GetUnits()[0] == u'#';
}

bool IsDigits(const TokenEntry& token) { return token.digitsOnly != 0; }

const TokenEntry& TokenOf(const TokenRange& range, std::int32_t i) {
  return range.GetTokenAt(i, false);
}

// With "#05-12 390 ORCHARD ROAD" the sign is dropped, 05 is the floor and sets hyphen, 12 is
// dropped as the unit and 390 as the house number. ROAD is then cut as keyword, giving scores 100
// and 60 with weight 3.
bool RecognizeStreet16(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  // The sign test below reads tokens 0 and 1, so both must exist.
  if (rest.GetCount() < 2) return false;
  const bool sign = BeginsWithNumberSign(TokenOf(rest, 0));
  if (sign ? !IsDigits(TokenOf(rest, 1))
           : !(IsDigits(TokenOf(rest, 0)) && IsDigits(TokenOf(rest, 1)))) {
    return false;
  }
  if (sign && (!rest.DropFront(1) || rest.IsEmpty())) return false;
  if (!IsDigits(TokenOf(rest, 0))) return false;
  const bool hyphen = TokenOf(rest, 0).trailingSeparators.FindChar(u'-', 0) >= 0;
  // Neighbouring pairs are used: the first two scores with a street keyword, the last two without
  // one.
  const std::int32_t scores[3] = {hyphen ? 100 : 70, hyphen ? 60 : 30, hyphen ? 40 : 10};
  rest.DropFront(1);
  // The token after the floor must be followed by a separator, whether it is a unit number or
  // already the street's first word.
  if (rest.IsEmpty() || TokenOf(rest, 0).trailingSeparators.IsEmpty()) return false;
  if (IsDigits(TokenOf(rest, 0))) {
    rest.DropFront(1);
    if (rest.IsEmpty()) return false;
  }
  CutPrefixWhere(rest, IsNumberSignToken, workspace, parser);
  ElementHintMask hints = D_SBLDG | D_ST;
  std::int32_t weight = 2;
  if (IsDigits(TokenOf(rest, 0))) {
    rest.DropFront(1);
    if (rest.IsEmpty()) return false;
    hints |= D_NR;
    weight = 3;
  }
  const TokenRange type = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  const auto pass = static_cast<std::int32_t>(passValue);
  if (!type.IsEmpty()) {
    segment.SetScore(pass, scores[0], scores[1]);
  } else {
    // Without a keyword the evidence is weaker, so the first pass refuses the line and only a
    // later one takes it.
    if (passValue == 1) return false;
    segment.SetScore(pass, scores[1], scores[2]);
  }
  segment.AddHint(hints, weight);
  return true;
}

bool BuildStreet16(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const std::uint64_t sign = BeginsWithNumberSign(TokenOf(rest, 0)) ? 1 : 0;
  if (IsDigits(TokenOf(rest, static_cast<std::int32_t>(sign)))) {
    // The sign stays with the floor: sign + 1 tokens form one sub-building part, and the unit
    // becomes a second part below.
    AddPart(results, &GrammarResultSet::SubBuildingList,
            TokenRange::ConstructSub(rest, 0, sign + 1));
    rest.DropFront(sign + 1);
  }
  if (IsDigits(TokenOf(rest, 0))) {
    AddPart(results, &GrammarResultSet::SubBuildingList, TokenRange::ConstructSub(rest, 0, 1));
    rest.DropFront(1);
  }
  const TokenRange marker = CutPrefixWhere(rest, IsNumberSignToken, workspace, parser);
  if (IsDigits(TokenOf(rest, 0))) {
    // The marker was already cut, so the range is extended back over it to keep it in the house
    // number. With one marker token, two tokens are added and then dropped; with none, just the
    // number.
    rest.ExtendFront(marker.GetCount());
    AddLinkedHouseNumber(results, TokenRange::ConstructSub(rest, 0, marker.GetCount() + 1),
                         street);
    rest.DropFront(marker.GetCount() + 1);
  }
  const TokenRange type = CutSuffixWhere(rest, IsStreetKeywordToken, workspace, parser);
  AssignStreetParts(street, {.name = &rest, .postDescriptor = &type}, parser);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 16) = {
    6, GrammarRule::kNoLimit, 3, GrammarRule::kNoLimit, RULE_KIND_ANY, 2,
    &RecognizeStreet16, &BuildStreet16};

}  // namespace QV
