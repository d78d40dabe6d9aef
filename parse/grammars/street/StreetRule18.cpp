// Street rule 18 (DEU): a letter and a number naming the street, and an
// optional house number ("C 4 12", the squares of a gridded town centre).
// The letter and number are the name; the level becomes 0x1000.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The first two tokens, a single letter and a number of at most two characters, form the street
// name, and anything after them has to read as the house number. Recognizer and build cut at the
// same border, so both depend on this count. "C 4 12" gives the name "C 4" and the number "12".
constexpr std::uint64_t kSquareTokens = 2;

bool IsSquare(const TokenRange& range) {
  // The count is checked first because the token at index 1 is read below.
  if (range.GetCount() < kSquareTokens) return false;
  const TokenEntry& letter = range.GetTokenAt(0, true);
  const TokenEntry& number = range.GetTokenAt(1, true);
  return letter.singleLetter != 0 &&
         number.digitsOnly != 0 && number.lookupText.GetCharLength() <= 2;
}

bool RecognizeStreet18(TextSegment& segment, ParseWorkspace*, GeneralParser&, GrammarRunState&,
                       std::uint32_t passValue) {
  const TokenRange range(segment);
  if (!IsSquare(range)) return false;
  std::int32_t score = 70;
  // "C 4" alone keeps 70 and "C 4 12" reaches 100. A tail that does not match refuses the whole
  // line instead of falling back to 70.
  if (range.GetCount() > kSquareTokens) {
    TokenRange number(range);
    number.DropFront(kSquareTokens);
    TextSegment whole = TextSegment::ConstructFromRange(number);
    if (!whole.MatchSubGrammar10(1, true)) return false;
    segment.AddHint(whole.GetHintMask(), 0);
    score = 100;
  }
  segment.SetScore(static_cast<std::int32_t>(passValue), score, 60);
  segment.AddHint(D_ST, 1);
  return true;
}

bool BuildStreet18(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace*, GeneralParser& parser,
                   GrammarRunState&) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  if (rest.GetCount() < kSquareTokens) return false;
  const TokenRange square = TokenRange::ConstructSub(rest, 0, kSquareTokens);
  rest.DropFront(kSquareTokens);
  AssignStreetParts(street, {.name = &square}, parser);
  street.Level = 0x1000;
  // The join flag is set only together with a number, so a bare square carries neither.
  if (!rest.IsEmpty()) {
    AddLinkedHouseNumber(results, rest, street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 18) = {
    2, 9, 1, 4, RULE_KIND_ANY, 1, &RecognizeStreet18, &BuildStreet18};

}  // namespace QV
