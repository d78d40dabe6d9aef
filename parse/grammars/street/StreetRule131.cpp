// Street rule 131 (IRL): an optional house number, a name, a street keyword
// and a positional word at the end ("12 MAIN STREET UPPER"). The positional
// word is the post-directional.
#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "parse/GrammarRule.h"
#include "parse/ParseValue.h"
#include "parse/TextSegment.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {
namespace {

// A directional word, or "UPPER", "MIDDLE", "LOWER", "HEIGHTS"; not a word
// right after an apostrophe inside its line ("O'UPPER").
bool IsPositionalSuffix(const TokenRange& w) {
  const TextSegment whole = TextSegment::ConstructFromRange(w);
  // The token at index -1 lies before the range, so it is read only when the range does not start
  // its line.
  if (!whole.StartsAtOriginStart() &&
      w.GetTokenAt(-1, true).normalizedTrailingSeparators.EqualsAscii("'")) {
    return false;
  }
  // The range is looked up as one entry across all its units, so a directional of several units
  // can match as a whole.
  const WordInfo& info = whole.GetWordInfoAt(0, whole.GetUnitCount());
  if (info.entryNumber > 0 && (info.classBits & WORD_COMPASS) != 0) return true;
  const UniString text = w.CopyMatchText();
  return text.EqualsAscii("UPPER") || text.EqualsAscii("MIDDLE") || text.EqualsAscii("LOWER") ||
         text.EqualsAscii("HEIGHTS");
}

// Neighbouring pieces of one line. After Split the name still includes a leading house number;
// CutNumber takes it off later.
struct PositionedStreet {
  TokenRange name, keyword, position;
};

// Drops tokens from the front until the remainder is positional, which yields the longest such
// ending. "12 MAIN STREET UPPER" shrinks to "UPPER"; the name is then "12 MAIN STREET", and
// cutting the keyword "STREET" leaves "12 MAIN".
bool Split(const TextSegment& segment, PositionedStreet& p, ParseWorkspace* workspace,
           GeneralParser& parser) {
  p.name = segment;
  p.position = p.name;
  while (!p.position.IsEmpty() && !IsPositionalSuffix(p.position)) p.position.DropFront(1);
  if (p.position.IsEmpty()) return false;
  p.name.DropBack(p.position.GetCount());
  p.keyword = p.name.TakeLongestSuffixWhere(IsStreetKeywordToken, workspace, parser, 0, 1);
  return !p.keyword.IsEmpty();
}

// Shortens the name in place. The callers do not test the result, so a line without a house number
// is not refused for that.
TextSegment CutNumber(TokenRange& name) {
  TextSegment number;
  std::uint32_t pass = kStreetBothPasses;
  name.TakeLongestPrefixSegmentOf(number, HouseNumberGrammar, pass, false, false);
  return number;
}

bool RecognizeStreet131(TextSegment& segment, ParseWorkspace* workspace, GeneralParser& parser,
                        GrammarRunState& state, std::uint32_t passValue) {
  PositionedStreet p;
  if (!Split(segment, p, workspace, parser)) return false;
  {
    // Works on a copy, before the house number is cut, so p.name stays whole. A leading unit
    // refuses the line only if it carries the sub-building hint and one of its words is classed as
    // a sub-building word; a match without such a word does not block.
    TextSegment source = TextSegment::ConstructFromRange(p.name);
    TextSegment unit(source);
    std::uint32_t pass = 1;
    source.TakeLongestPrefixOf(unit, SubBuildingGrammar, pass, true, true);
    if (!unit.HasNoUnits() && (unit.GetHintMask() & D_SBLDG) != 0) {
      for (std::uint64_t u = 0; u < unit.GetUnitCount(); ++u) {
        if ((unit.GetWordInfoAt(u, 1).classBits & WORD_SUB_BUILDING) != 0) return false;
      }
    }
  }
  TextSegment number;
  if (!HouseNumbersOff(state)) {
    number = CutNumber(p.name);
    // A number must not use up the whole name: "12 STREET UPPER" is refused.
    if (p.name.IsEmpty()) return false;
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildStreet131(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                    GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser,
                    GrammarRunState& state) {
  auto& street = static_cast<StreetValue&>(value);
  PositionedStreet p;
  // The result is ignored, so this relies on RecognizeStreet131 having accepted the same segment.
  Split(segment, p, workspace, parser);
  // The number has to leave p.name before the parts are assigned, or it would end up in the street
  // name. The join flag is set whenever house numbers are on, even if none was cut.
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutNumber(p.name), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(
      street, {.name = &p.name, .postDescriptor = &p.keyword, .postDirectional = &p.position},
      parser);
  if (IsFollowedByHyphen(p.name)) street.JoinFlags() |= kJoinNameHyphen;
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(StreetGrammar, 131) = {
    6, GrammarRule::kNoLimit, 2, GrammarRule::kNoLimit, RULE_KIND_ANY, 1,
    &RecognizeStreet131, &BuildStreet131};

}  // namespace QV
