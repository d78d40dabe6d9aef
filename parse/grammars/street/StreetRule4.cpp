// Street rule 4 (BRA): a highway word, its number (perhaps after one or two
// short tokens) and the house number ("RODOVIA BR 116 KM 5"). The highway
// number is the name; the street's level becomes 0x200.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kHighwayLevel = 0x200;

bool IsNumeric(const TokenEntry& token) { return token.digitsOnly != 0; }
std::uint32_t Length(const TokenEntry& token) { return token.matchText.GetCharLength(); }

// Where the highway number stands among the first tokens of `rest`: 0, 1
// or 2; -1 when the line has no such number. Without `testThird` the
// third token is not required to be a number.
std::int32_t HighwayNumberAt(const TokenRange& rest, bool testThird) {
  const std::uint64_t n = rest.GetCount();
  if (n == 0) return -1;
  const TokenEntry& t0 = rest.GetTokenAt(0, true);
  if (IsNumeric(t0)) return 0;
  if (Length(t0) > 3 || n < 2) return -1;
  const TokenEntry& t1 = rest.GetTokenAt(1, true);
  if (IsNumeric(t1)) return 1;
  if (n < 3) return -1;
  if (testThird && !IsNumeric(rest.GetTokenAt(2, true))) return -1;
  if (Length(t1) > 3 || Length(t0) + Length(t1) > 4) return -1;
  return 2;
}

bool RecognizeStreet4(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                      GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  if (rest.TakeLongestPrefixWhere(IsLexiconClass800Value200Token, workspace, parser, 3, 1)
          .IsEmpty() ||
      rest.IsEmpty()) {
    return false;
  }
  const std::int32_t k = HighwayNumberAt(rest, true);
  if (k < 0) return false;
  TextSegment numbered = TextSegment::ConstructFromRange(
      TokenRange::ConstructSub(rest, static_cast<std::uint64_t>(k), rest.GetCount() - k));
  if (!numbered.MatchSubGrammar10(kStreetBothPasses, true)) return false;
  TokenRange number(rest);
  std::uint32_t pass = 1;
  rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, true);
  const std::int32_t numberRule = number.GetRuleId() % kSecondVariantRuleBase;
  if (numberRule == 11 || numberRule == 12 || numberRule == 13) return false;
  segment.AddHint(numbered.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet4(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                  GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                  GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange type =
      rest.TakeLongestPrefixWhere(IsLexiconClass800Value200Token, workspace, parser, 3, 1);
  if (type.IsEmpty()) return false;
  const std::int32_t k = HighwayNumberAt(rest, false);
  if (k < 0) return false;
  const std::uint64_t named = static_cast<std::uint64_t>(k) + 1;
  const TokenRange name = TokenRange::ConstructSub(rest, 0, named);
  const TokenRange number = TokenRange::ConstructSub(rest, named, rest.GetCount() - named);
  AddLinkedHouseNumber(results, number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  AssignStreetParts(street, {.preDescriptor = &type, .name = &name}, parser);
  street.Level = kHighwayLevel;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 4) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet4, &BuildStreet4};

}  // namespace QV
