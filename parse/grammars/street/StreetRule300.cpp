// Street rule 300: a Korean road name ending in a road word ("GANGNAM
// DAERO", "SEJONG RO 12"), with an optional house number at its start.
#include <cstdint>

#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/ElementSplitParts.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The road words that end a Korean road name, matched exactly.
constexpr const char* kKoreanRoadWords[] = {
    "GIL",         "DAERO",         "RO",           "GEORI",         "EXPRESSWAY",
    "GONJEARO",    "GAGUGEORI",     "GYEBYEONGOGAE", "MEOKJAGEORI", "MUNHWAUIGEORI",
    "DONG"};

bool MatchesKoreanRoadWord(const TokenRange& range) {
  if (range.IsEmpty()) return false;
  const UniString& last = range.GetMatchTextAt(range.GetCount() - 1);
  for (const char* word : kKoreanRoadWords) {
    if (last.EqualsAscii(word)) return true;
  }
  return false;
}

// A trailing all-digit token (the house number written after the road) is
// looked past.
bool EndsWithKoreanRoadWord(const TokenRange& range) {
  if (range.GetCount() < 2) return false;
  if (range.GetLastToken().digitsOnly != 0) {
    TokenRange head(range);
    head.DropBack(1);
    return MatchesKoreanRoadWord(head);
  }
  return MatchesKoreanRoadWord(range);
}

// The road word alone, or followed by an all-digit token: nothing of the
// road's own name is left before it.
bool IsBareRoadWord(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n == 1) return true;
  return n == 2 && range.GetLastToken().digitsOnly != 0;
}

// The house number at the start of the line (no tokens when none). A house
// number that takes a place name with it ("175 SEJONG" of "175 SEJONG-DAERO",
// a number followed by a locality) would leave the road word without its
// name: the number is then the first token alone, when it is one.
TokenRange CutLeadingNumber(TokenRange& rest) {
  const TokenRange line(rest);
  TokenRange number = CutPrefix(rest, HouseNumberGrammar, kStreetBothPasses, false, true);
  if (number.GetCount() < 2 || !IsBareRoadWord(rest)) return number;
  rest = line;
  TokenRange first = TokenRange::ConstructSub(line, 0, 1);
  number = CutPrefix(first, HouseNumberGrammar, kStreetBothPasses, false, true);
  if (!number.IsEmpty()) rest.DropFront(number.GetCount());
  return number;
}

// A leading number that starts with letters is no house number of this
// street; the hint then says street alone.
bool LeadsWithLetteredNumber(const TokenRange& number) {
  return !number.IsEmpty() && number.GetFirstToken().digitsOnly == 0;
}

bool RecognizeStreet300(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                        GrammarRunState&, std::uint32_t passValue) {
  if (!EndsWithKoreanRoadWord(segment)) return false;
  TokenRange rest(segment);
  const TokenRange number = CutLeadingNumber(rest);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  SetHintAndWeight(segment, LeadsWithLetteredNumber(number) ? D_ST : (D_ST | D_NR), 1);
  return true;
}

bool BuildStreet300(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                    GrammarRunState&) {
  if (!EndsWithKoreanRoadWord(segment)) return false;
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  const TokenRange number = CutLeadingNumber(rest);
  if (!LeadsWithLetteredNumber(number)) AddLinkedHouseNumber(results, number, street);
  street.Text1() = rest.IsEmpty() ? UniString(parser.GetAllocator()) : rest.GetText(0);
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 300) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet300, &BuildStreet300};

}  // namespace QV
