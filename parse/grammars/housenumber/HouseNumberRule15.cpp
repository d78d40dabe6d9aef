// A chain of parts joined by "/" or "\\" whose first part is a house number
// and the later ones sub-buildings ("12/3/4").
#include "parse/GrammarResultSet.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"

namespace QV {

namespace {

// Cuts the segment at slashes and backslashes with CutPart, which both the recognizer and the
// builder use. The recognizer scores the first part as a house number and each later part as a
// sub-building, and turns the average into the segment's score. The builder stores the first part
// as the number and adds a numbered unit for each later part.
constexpr std::int64_t kPairScore = 90;
// From the seventh part on, the part is all that remains.
constexpr std::uint32_t kLastCutPart = 7;

// Cuts the tokens up to the first whose separators hold "/" or "\\" (the
// last token not examined) off `rest` into `part`; with none found, the
// whole rest when `wholeWhenNone`, else nothing (false).
bool CutPart(TokenRange& rest, TokenRange& part, bool wholeWhenNone) {
  const std::uint64_t n = rest.GetCount();
  std::uint64_t end = n;
  for (std::uint64_t i = 0; i + 1 < n; ++i) {
    const UniString& s = rest.GetToken(i).trailingSeparators;
    if (s.FindChar(u'/', 0) >= 0 || s.FindChar(u'\\', 0) >= 0) {
      // The cut falls after the token that carries the separator, so the separator stays with the
      // part before it.
      end = i + 1;
      break;
    }
  }
  if (end == n && !wholeWhenNone) return false;
  part = TokenRange::ConstructSub(rest, 0, end);
  rest.DropFront(end);
  return true;
}

bool RecognizeHouseNumberRule15(TextSegment& segment, ParseWorkspace*, GeneralParser&,
                                GrammarRunState&, std::uint32_t passValue) {
  TokenRange rest(segment);
  TokenRange first;
  // Without a slash or backslash between tokens there is no chain, and the rule fails.
  if (!CutPart(rest, first, false)) return false;
  if (first.FindLexiconClass(D_SBLDG, 0, false, TokenRange::kWholeRange, TokenRange::kWholeRange)) {
    return false;
  }
  TextSegment head = TextSegment::ConstructFromRange(first);
  if (!head.MatchSubGrammar10(passValue, true)) return false;
  std::int64_t total = head.GetScore();
  ElementHintMask hints = head.GetHintMask();
  std::int64_t later = 0;
  while (!rest.IsEmpty()) {
    TokenRange part;
    // With `true` a part is cut from any non-empty rest, so the loop always moves on and ends.
    CutPart(rest, part, true);
    hints |= D_SBLDG;
    ++later;
    TextSegment unit = TextSegment::ConstructFromRange(part);
    if (unit.MatchSubGrammar8(passValue, true)) {
      total += unit.GetScore();
    } else if (IsNumberOrLetterPair(part)) {
      // A part the sub-grammar refuses may still count as a plain number or letter pair, at a
      // fixed score.
      total += kPairScore;
    } else {
      return false;
    }
  }
  // The first part counts too: scores of 100, 95 and 90 make 285 / 3 = 95.
  const std::int64_t average = total / (later + 1);
  std::int64_t score = average;
  // Longer chains are favoured: with two or more later parts an average of 85 becomes 95, and 90
  // or more becomes 100. A single later part keeps its average.
  if (later >= 2) score = average < kPairScore ? average + 10 : 100;
  segment.SetHintMask(segment.GetHintMask() | hints);
  segment.AddHint(0, 2 - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), static_cast<std::int32_t>(score), 0);
  return true;
}

bool BuildHouseNumberRule15(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                            GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                            GrammarRunState&) {
  auto& value = static_cast<HouseNumberValue&>(token);
  TokenRange rest(segment);
  TokenRange first;
  CutPart(rest, first, true);
  UniString number = first.GetText(0);
  // Only "/" is trimmed from the ends, not a backslash; the separator itself is kept in the next
  // field.
  number.TrimAnyOf(UniString::ConstructFromText("/", kCharsetLatin1));
  NumberText(value) = number;
  SeparatorText(value) = first.IsEmpty() ? UniString() : first.GetLastToken().trailingSeparators;
  std::uint32_t count = 0;
  while (!rest.IsEmpty()) {
    TokenRange part;
    // True once five later parts are cut, so "1/2/3/4/5/6/7/8" gives the number 1, units 2 to 6
    // and a sixth unit from "7/8".
    if (count + 2 >= kLastCutPart) {
      part = rest;
      // An empty range at the end of `rest` is what stops the loop.
      rest = TokenRange::ConstructSub(rest, rest.GetCount(), 0);
    } else {
      CutPart(rest, part, true);
    }
    ++count;
    if (results == nullptr) continue;
    SubBuildingToken* unit = results->AddValue(results->SubBuildingList, part);
    if (unit != nullptr) {
      unit->Level = count;
      unit->Attribute = 0;
      unit->ExtraAttribute = 0;
    }
  }
  return true;
}

}  // namespace

QV_DEFINE_GRAMMAR_RULE(HouseNumberGrammar, 15) = {
    1, GrammarRule::kNoLimit, 1, GrammarRule::kNoLimit, RULE_KIND_ANY, 1, &RecognizeHouseNumberRule15,
    &BuildHouseNumberRule15};

}  // namespace QV
