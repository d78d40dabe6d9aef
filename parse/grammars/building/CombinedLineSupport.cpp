/*
 * Splits a line into a building and a sub-building by letting nested grammars cut pieces off its
 * ends. Each cut shrinks the source and fills a part, so what the source still holds tells whether
 * the line was used up. The recognizers cut working copies and put only hints, weight and score on
 * the caller's segment. No cut is kept for the build step, so each builder repeats its
 * recognizer's cuts; grammars, pass flags and order of tries must stay the same in both.
 */
#include "parse/grammars/building/CombinedLineSupport.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/building/BuildingRuleSupport.h"
#include "parse/grammars/building/BuildingWordCuts.h"

namespace QV {
namespace {

constexpr std::uint32_t kBuildingWordClass = 0x2000;
constexpr std::uint32_t kStreetTypeClass = 0x800;

}  // namespace

void TakeGrammarPrefix(TextSegment& source, TextSegment& part, std::int32_t g,
                       std::uint32_t passFlags, bool acceptAny) {
  // The part is emptied before the cut, so units from an earlier try into the same part cannot
  // pass for a match. Callers test the part for units to learn whether the grammar matched.
  part.AssignRange(source);
  part.Clear();
  source.TakeLongestPrefixOf(part, g, passFlags, false, acceptAny);
}

void TakeGrammarSuffix(TextSegment& source, TextSegment& part, std::int32_t g,
                       std::uint32_t passFlags, bool acceptAny) {
  part.AssignRange(source);
  part.Clear();
  source.TakeLongestSuffixOf(part, g, passFlags, false, acceptAny);
}

void TakePrefixInEitherPass(TextSegment& source, TextSegment& part, std::int32_t g) {
  TakeGrammarPrefix(source, part, g, 1);
  // Pass 2 runs only when pass 1 cut nothing. A pass 1 match therefore wins even where pass 2
  // would have read a longer piece.
  if (part.HasNoUnits()) TakeGrammarPrefix(source, part, g, 2);
}

void TakeSuffixInEitherPass(TextSegment& source, TextSegment& part, std::int32_t g) {
  TakeGrammarSuffix(source, part, g, 1);
  if (part.HasNoUnits()) TakeGrammarSuffix(source, part, g, 2);
}

void TakeShortestGrammarPrefix(TextSegment& source, TextSegment& part, std::int32_t g,
                               std::uint32_t passFlags) {
  part.AssignRange(source);
  part.Clear();
  source.TakeShortestPrefixOf(part, g, passFlags, false, false);
}

void TakeShortestGrammarSuffix(TextSegment& source, TextSegment& part, std::int32_t g,
                               std::uint32_t passFlags) {
  part.AssignRange(source);
  part.Clear();
  source.TakeShortestSuffixOf(part, g, passFlags, false, false);
}

void MarkChain(TokenRange& segment, std::uint32_t passValue,
               std::initializer_list<const TokenRange*> parts) {
  ElementHintMask hints = 0;
  std::int32_t weight = 0;
  for (const TokenRange* part : parts) {
    // A hint that two parts share appears once in the mask, but their weights both count: parts of
    // weight 1 and 2 add 3.
    hints |= part->GetHintMask();
    weight += part->GetWeight();
  }
  segment.AddHint(hints, weight);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool GrammarReadsWhole(const TokenRange& part, std::int32_t g, std::uint32_t passFlags,
                       bool acceptAny, TextSegment* match) {
  // An empty part is refused before the grammar is asked, and on either failure `match` keeps its
  // former content.
  if (part.IsEmpty()) return false;
  // The grammar runs on a copy because `part` is const. The hints and weight it sets live on that
  // copy alone, so a caller who wants to join them must pass `match`.
  TextSegment copy = TextSegment::ConstructFromRange(part);
  if (!copy.MatchSubGrammar(g, passFlags, acceptAny)) return false;
  if (match != nullptr) *match = copy;
  return true;
}

void MarkJoinedParts(TokenRange& segment, std::uint32_t passValue, const TokenRange& a,
                     const TokenRange& b, std::int32_t score, std::int32_t pass2Score) {
  segment.AddHint(a.GetHintMask() | b.GetHintMask(), a.GetWeight() + b.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

void AddBuildingAtLevel(GrammarResultSet* results, const TokenRange& part, std::uint32_t level) {
  // A null return means nothing was appended, so there is no value to give a level.
  if (BuildingToken* v = AddPart(results, &GrammarResultSet::BuildingList, part)) v->Level = level;
}

namespace {

bool LastUnitHasDigit(const TextSegment& s) {
  const std::uint64_t units = s.GetUnitCount();
  // The count is unsigned, so zero must be ruled out before `units - 1` is computed.
  return units != 0 && TextSegment::ConstructSub(s, units - 1, 1).GetJoinedToken().hasDigits != 0;
}

}  // namespace

bool RecognizeBuildingThenUnit(TextSegment& segment, std::uint32_t passValue, bool numberTest) {
  TextSegment rest(segment), building(segment), unit(segment);
  rest = segment;
  TakeGrammarPrefix(rest, building, BuildingGrammar, kBuildingBothPasses);
  if (!HasCharacters(building) || !HasCharacters(rest)) return false;
  TakeGrammarPrefix(rest, unit, SubBuildingGrammar, kBuildingBothPasses);
  // Both cuts together must use up the segment. With four units, a building of two and a
  // sub-building of one leave one unit over, and the rule fails.
  if (!HasCharacters(unit) || !rest.HasNoUnits()) return false;
  // Only the last unit of the sub-building is looked at; a digit in an earlier unit does not cause
  // the refusal.
  if (numberTest && building.HasSpanFlag10() && LastUnitHasDigit(unit)) return false;
  MarkChain(segment, passValue, {&building, &unit});
  return true;
}

bool BuildBuildingThenUnit(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                           GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                           GrammarRunState&) {
  TextSegment rest(segment), building(segment);
  rest = segment;
  TakeGrammarPrefix(rest, building, BuildingGrammar, kBuildingBothPasses);
  AddPart(results, &GrammarResultSet::BuildingList, building);
  // The remainder needs no second cut: the recognizer accepts only when the sub-building uses up
  // everything after the building, so `rest` is that sub-building.
  AddPart(results, &GrammarResultSet::SubBuildingList, rest);
  return true;
}

bool ReadsInEitherPass(const TextSegment& part, std::int32_t g, TextSegment& match) {
  // Pass 1 has precedence, and pass 2 is not run once it succeeds, so `match` carries the hints of
  // a single pass.
  return GrammarReadsWhole(part, g, 1, true, &match) || GrammarReadsWhole(part, g, 2, true, &match);
}

bool RecognizeUnitAndBuildingEitherOrder(TextSegment& segment, std::uint32_t passValue) {
  TextSegment rest(segment), part(segment), match(segment);
  rest = segment;
  TakePrefixInEitherPass(rest, part, SubBuildingGrammar);
  // The longest sub-building prefix fixes the split here, and the building grammar must read all
  // that follows. Shorter prefixes are not tried.
  if (HasCharacters(part) && HasCharacters(rest) &&
      ReadsInEitherPass(rest, BuildingGrammar, match)) {
    MarkJoinedParts(segment, passValue, match, part);
    return true;
  }
  // The first try has already cut units off `rest`, so it is set back to the whole segment. The
  // second try can split elsewhere: in A B C D the prefix may take A B C and fail on D, while the
  // longest building suffix C D leaves A B to be read as the sub-building.
  rest = segment;
  TakeSuffixInEitherPass(rest, part, BuildingGrammar);
  if (HasCharacters(part) && HasCharacters(rest) &&
      ReadsInEitherPass(rest, SubBuildingGrammar, match)) {
    MarkJoinedParts(segment, passValue, part, match);
    return true;
  }
  return false;
}

bool BuildUnitAndBuildingEitherOrder(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                                     GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                                     GrammarRunState&) {
  constexpr std::uint32_t kFirstLevel = 1;
  TextSegment rest(segment), unit(segment), building(segment), match(segment);
  rest = segment;
  TakePrefixInEitherPass(rest, unit, SubBuildingGrammar);
  // The same test as in the recognizer picks the branch. Should the two differ, the builder could
  // hand on another split than the one that was scored.
  if (HasCharacters(unit) && HasCharacters(rest) &&
      ReadsInEitherPass(rest, BuildingGrammar, match)) {
    building = rest;
  } else {
    // This split is taken without testing it again, since an accepted segment that fails the first
    // test can only have passed the second.
    rest = segment;
    TakeSuffixInEitherPass(rest, building, BuildingGrammar);
    unit = rest;
  }
  AddBuildingAtLevel(results, building, kFirstLevel);
  if (SubBuildingToken* v = AddPart(results, &GrammarResultSet::SubBuildingList, unit)) {
    v->Level = kFirstLevel;
  }
  return true;
}

bool IsBareBuildingName(const TextSegment& name) {
  if (name.GetJoinedToken().hasDigits != 0) return false;
  // The count test lets a single street-type word through as a name; only a name of two or more
  // tokens is refused for ending in one.
  if (name.GetCount() > 1 && name.FindLexiconClassAtLast(kStreetTypeClass, 0)) return false;
  // The value 3 joins the flags of passes 1 and 2 that the other cuts use singly.
  return !GrammarReadsWhole(name, BuildingGrammar, 3, false);
}

bool HasBuildingWordUnit(const TextSegment& segment) {
  for (std::uint64_t u = 0; u < segment.GetUnitCount(); ++u) {
    // Each unit is looked up by itself as a segment of one unit. A segment without units gives
    // false.
    if (TextSegment::ConstructSub(segment, u, 1).HasLexiconClass(kBuildingWordClass) != 0) {
      return true;
    }
  }
  return false;
}

bool HasBuildingWord(const TokenRange& range) { return HoldsLexiconClass(range, kBuildingWordClass); }

}  // namespace QV
