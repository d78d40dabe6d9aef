// Street rule 17 (USA): an optional directional, a name, a street type, an
// optional directional and an optional house number after them, no number
// in front ("N MAIN ST 12", "MAINSTREET"). A street type glued to the last
// word is split off in the build. 100 with a number, 70 without.
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/StreetWordTests.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// The trailing number, first pass, else second (allowed cuts only).
TextSegment CutNumber(TokenRange& rest) {
  TextSegment number;
  // The second pass runs only when the first found nothing, and rest loses the number that was
  // found.
  for (std::uint32_t passFlags : {1u, 2u}) {
    std::uint32_t pass = passFlags;
    rest.TakeLongestSuffixSegmentOf(number, HouseNumberGrammar, pass, true, true);
    if (!number.HasNoUnits()) break;
  }
  return number;
}

// Each pass works on a fresh copy, so the caller's range keeps its tokens. A number found in
// either pass counts.
bool HasLeadingNumber(const TokenRange& range) {
  for (std::uint32_t passFlags : {1u, 2u}) {
    TokenRange rest(range);
    TextSegment number;
    std::uint32_t pass = passFlags;
    rest.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, true, true);
    if (!number.HasNoUnits()) return true;
  }
  return false;
}

// Holds the pieces cut from around the name; the name itself is what stays in the range they were
// cut from.
struct DirectedStreet {
  TokenRange before, after, keyword;
};

// Directionals go first because the keyword is only looked for at the very end. "N MAIN ST" gives
// before N and keyword ST, and leaves MAIN in rest.
bool CutDirectionsAndKeyword(TokenRange& rest, DirectedStreet& p, ParseWorkspace* workspace,
                             GeneralParser& parser) {
  p.before = rest.TakeLongestPrefixWhere(IsLexiconClass200000Value1Token, workspace, parser, 0, 1);
  p.after = rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser, 0, 1);
  // A directional at the end counts only together with one in front, so "MAIN ST N" is refused.
  if (!p.after.IsEmpty() && p.before.IsEmpty()) return false;
  p.keyword = rest.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  if (rest.IsEmpty()) return false;
  // Without a separate keyword the last word must itself pass the suffix test, as "MAINSTREET" is
  // meant to.
  return !p.keyword.IsEmpty() || IsSuffixWordAt(rest, rest.GetCount() - 1);
}

bool RecognizeStreet17(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                       GrammarRunState& state, std::uint32_t passValue) {
  TokenRange rest(segment);
  ElementHintMask found = 0;
  // With house numbers off nothing is cut or checked here, so found stays 0 and the lower score
  // applies.
  if (!HouseNumbersOff(state)) {
    const TextSegment number = CutNumber(rest);
    // Runs after the trailing cut, so a number already taken from the end is not mistaken for a
    // leading one.
    if (HasLeadingNumber(rest)) return false;
    // An empty range stands in for the part before the street, as this rule allows no number
    // there. A score above 95 refuses the line.
    TokenRange none(rest);
    none.DropBack(none.GetCount());
    if (ScoreTokenRanges(none, rest, number, workspace, &parser,
                         static_cast<std::int32_t>(passValue)) > 95) {
      return false;
    }
    if (!number.HasNoUnits()) found = D_NR | number.GetHintMask();
  }
  DirectedStreet p;
  if (!CutDirectionsAndKeyword(rest, p, workspace, parser)) return false;
  segment.AddHint(found | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), found != 0 ? 100 : 70, 60);
  return true;
}

bool BuildStreet17(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                   GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                   GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  TokenRange rest(segment);
  TextSegment number;
  // The number has to leave the range before the directionals and keyword, which are searched for
  // at its new end.
  if (!HouseNumbersOff(state)) number = CutNumber(rest);
  DirectedStreet p;
  CutDirectionsAndKeyword(rest, p, workspace, parser);
  Allocator* allocator = parser.GetAllocator();
  UniString ending(allocator);
  UniString name = rest.IsEmpty() ? UniString(allocator) : rest.GetText(0);
  // Only a line without a separate keyword is split. If the ending found in "MAINSTREET" is
  // "STREET", 10 - 6 = 4 characters remain and the name is "MAIN"; earlier words are put back in
  // front of it.
  if (p.keyword.IsEmpty() && !rest.IsEmpty()) {
    const UniString& last = rest.GetLastToken().text;
    if (FindGluedStreetTypeSuffix(allocator, last, ending, rest.GetCountryIndex())) {
      // The shortened word is built before DropBack, while last still refers to the final token of
      // rest.
      const UniString word =
          UniString::ConstructFirstChars(last, last.GetCharLength() - ending.GetCharLength());
      rest.DropBack(1);
      name = rest.IsEmpty() ? word
                            : UniString::ConstructConcatNonDefault(rest.GetText(0), word);
    }
  }
  // At most one of ending and keyword is filled, since the split runs only when the keyword is
  // empty.
  street.AssignFields(p.before.IsEmpty() ? UniString(allocator) : p.before.GetText(0),
                      UniString(allocator), name,
                      !ending.IsEmpty() ? ending
                      : p.keyword.IsEmpty() ? UniString(allocator)
                                            : p.keyword.GetText(0),
                      p.after.IsEmpty() ? UniString(allocator) : p.after.GetText(0), allocator,
                      parser.GetCountryIndex());
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, number, street);
    street.JoinFlags() |= kJoinNumberAfter;
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 17) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet17, &BuildStreet17};

}  // namespace QV
