// Street rule 127 (BRA): a name, a street keyword of one or two tokens and
// a house number after it ("PRAIA GRANDE AVENIDA 120"). "C P" is no keyword
// here; outside DEU a name with words of other elements is refused; with
// house numbers switched off the rule accepts nothing.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// Splits a line into a name, the keyword nearest its end and the number behind that keyword, then
// fills a street value and links the house number to it. Split makes the decision for both entry
// points: RecognizeStreet127 keeps only the number's hints, and BuildStreet127 splits the same
// segment again because the pieces are not stored between the two calls. On success the three
// ranges lie side by side and together cover the whole segment.
struct KeywordThenNumber {
  TokenRange name, keyword, number;
};

bool Split(const TextSegment& segment, KeywordThenNumber& p, ParseWorkspace* workspace,
           GeneralParser& parser, GrammarRunState& state) {
  TokenRange range(segment);
  {
    // The probe is a copy, so cutting from it leaves range whole. A keyword at the very front
    // refuses the line, since this rule needs the name to come first.
    TokenRange probe(range);
    if (!probe.TakeLongestPrefixWhere(IsStreetKeywordToken, workspace, parser, 0, 1).IsEmpty()) {
      return false;
    }
    TextSegment unit;
    std::uint32_t pass = 1;
    probe = range;
    probe.TakeLongestPrefixSegmentOf(unit, SubBuildingGrammar, pass, false, true);
    // Only the presence of a leading sub-building matters here; the unit itself is dropped.
    if (!unit.HasNoUnits()) return false;
  }
  const std::uint64_t count = range.GetCount();
  if (count < 2) return false;
  std::uint64_t at = 0, length = 0;
  // Start positions run from the right, and one token is tried before two. The bounds leave at
  // least one token for the name and one for the number. With "PRAIA GRANDE AVENIDA 120" count is
  // 4: i = 3 has no room, i = 2 with k = 1 matches, so at = 2, length = 1 and the number starts at
  // token 3.
  for (std::uint64_t i = count - 1; i >= 1 && length == 0; --i) {
    for (std::uint64_t k = 1; k <= 2 && i + k < count; ++k) {
      if (IsStreetKeywordRange(TokenRange::ConstructSub(range, i, k), workspace, &parser)) {
        at = i, length = k;
        break;
      }
    }
  }
  if (length == 0) return false;
  p.name = TokenRange::ConstructSub(range, 0, at);
  p.keyword = TokenRange::ConstructSub(range, at, length);
  p.number = TokenRange::ConstructSub(range, at + length, count - at - length);
  // The loop never ends with at below 1 after a match, so there is a token before the keyword to
  // compare.
  if (p.keyword.CopyMatchText().EqualsAscii("P") &&
      range.GetTokenAt(static_cast<std::int32_t>(at) - 1, true).matchText.EqualsAscii("C")) {
    return false;
  }
  if (HouseNumbersOff(state) || p.number.IsEmpty()) return false;
  TextSegment number = TextSegment::ConstructFromRange(p.number);
  if (!number.MatchSubGrammar10(kStreetBothPasses, true)) return false;
  // The match was made on a temporary segment; its hints are copied to the range because
  // RecognizeStreet127 reads them from there.
  p.number.SetHintMask(number.GetHintMask());
  if (parser.GetCountryIndex() != Country::kDEU) {
    // The lexicon test spans name and keyword but leaves out the number.
    TokenRange named = TokenRange::ConstructSub(range, 0, at + length);
    if (named.FindLexiconClassMasked(0x2018F0, 0x7C, true)) return false;
  }
  return true;
}

bool RecognizeStreet127(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  KeywordThenNumber p;
  if (!Split(segment, p, workspace, parser, state)) return false;
  segment.AddHint(p.number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

bool BuildStreet127(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  KeywordThenNumber p;
  if (!Split(segment, p, workspace, parser, state)) return false;
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberAfter;
  AssignStreetParts(street, {.name = &p.name, .postDescriptor = &p.keyword}, parser);
  if (IsFollowedByHyphen(p.name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 127) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet127, &BuildStreet127};

}  // namespace QV
