/*
 * Reads and builds street lines that open with a house number and carry a street-type word, by
 * cutting known parts off both ends until the name is left. Each recogniser cuts a copy of the
 * segment and touches the original only to add a hint and a score once every test has passed. The
 * build functions that take the segment repeat the cuts, so both sides must cut the same parts in
 * the same order. Ends are peeled from the outside in: the directional goes before the type word,
 * because the type is only a suffix once the directional is gone.
 */
#include "parse/grammars/street/NumberFirstTypeLines.h"

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include "parse/grammars/RangePredicates.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/street/CanadianCivicLines.h"
#include "parse/grammars/street/StreetRuleSupport.h"

namespace QV {

// Both `rest` and `p` are changed step by step, so after false they hold a half-finished cut. For
// "12 MAIN ST N" the number 12 goes first, then N, then ST, and `rest` ends as MAIN.
bool CutNumberTypeDirection(TextSegment& rest, NumberTypeDirection& p, SegmentPredicate typeTest,
                            bool firstMatch, ParseWorkspace* workspace, GeneralParser& parser) {
  p.number = CutLeadingHouseNumber(rest, firstMatch);
  if (p.number.HasNoUnits() || rest.HasNoUnits()) return false;
  p.direction = CutTrailingDirectional(rest, workspace, parser);
  if (p.direction.HasNoUnits() || rest.HasNoUnits()) return false;
  // Tested between the two cuts, while the last unit of `rest` is still the word that stood before
  // the directional; after the type cut this separator could no longer be reached here.
  if (rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-")) return false;
  p.type = rest.TakeLongestSuffixWhere(typeTest, workspace, parser, kStreetAnyUnits, 1);
  return !p.type.HasNoUnits() && !rest.HasNoUnits();
}

// Expects `rest` and `p` as a successful CutNumberTypeDirection left them; nothing is cut again
// here.
void BuildNumberTypeDirection(StreetValue& street, const TextSegment& rest,
                              const NumberTypeDirection& p, GrammarResultSet* results,
                              GeneralParser& parser) {
  AssignStreetParts(street,
                    {.name = &rest, .postDescriptor = &p.type, .postDirectional = &p.direction},
                    parser);
  // By now `rest` is the name alone, so this records a hyphen between the name and what followed
  // it, which the separately stored parts would not show.
  if (IsFollowedByHyphen(rest)) street.JoinFlags() |= kJoinNameHyphen;
  AddLinkedHouseNumber(results, p.number, street);
  street.JoinFlags() |= kJoinNumberBefore;
}

bool RecognizeNumberTypeFirstName(TextSegment& segment, ParseWorkspace* workspace,
                                  GeneralParser& parser, GrammarRunState& state,
                                  std::uint32_t passValue) {
  TextSegment rest(segment);
  // Stays empty when house numbers are off, yet its hint mask is still read at the end.
  TextSegment number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) {
    if (!StartsInStreetElement(rest)) return false;
  } else {
    number = CutLeadingHouseNumber(rest);
    if (number.HasNoUnits() || rest.HasNoUnits()) return false;
  }
  if (rest.TakeLongestPrefixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
          .HasNoUnits() ||
      rest.HasNoUnits()) {
    return false;
  }
  // When particles were cut, the word they introduce is dropped too, so the class search below
  // does not look at it. In "12 RUE DE GARE" GARE is passed over as part of the name.
  if (!rest.TakeLongestPrefixWhere(IsNameParticle, workspace, parser, kStreetAnyUnits, 1)
           .HasNoUnits()) {
    rest.DropFrontUnits(1);
  }
  // The second pass skips this search, so a line refused here for a building, sub-building or
  // post-box word can still be accepted later, at 60 instead of 95.
  if (passValue == 1) {
    for (std::uint32_t wordClass : {0x2000u, 0x4000u, 0x400u}) {
      if (rest.FindLexiconClass(wordClass, 0, false, 0, TokenRange::kWholeRange)) return false;
    }
  }
  segment.AddHint(number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 95, 60);
  return true;
}

// The number has to be cut before the name is assigned, because the name is whatever remains: "12
// RUE PRINCIPALE" gives the number 12 and the name RUE PRINCIPALE, with no descriptor set.
void BuildNumberTypeFirstName(const TextSegment& segment, StreetValue& street,
                              GrammarResultSet* results, GeneralParser& parser,
                              const GrammarRunState& state) {
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  AssignStreetParts(street, {.name = &rest}, parser);
}

// The marker is removed from `rest` even when the answer is false.
bool CutUnitMarker(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  const TextSegment marker =
      rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, kStreetAnyUnits, 1);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  const WordInfo& info = marker.GetWordInfoAt(0, marker.GetUnitCount());
  const std::uint32_t selector = WORD_SUB_BUILDING;
  // A marker without a dictionary entry is accepted; the value bit can refuse only words that have
  // one.
  return info.entryNumber <= 0 ||
         (GetDictionaryEntryValue(info.entryNumber, selector) & 0x20000) == 0;
}

// `rest` must start at the number, with any marker already cut. "5 MAIN ST N" loses 5, then N,
// then ST, and MAIN remains, so the answer is true.
bool CutsNumberNameAndType(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  rest.DropFrontUnits(1);
  {
    // The sub-building is looked for on copies, so `rest` keeps its units for the cuts below. Only
    // pass 1 is tried.
    TextSegment probe(rest);
    TextSegment unit(rest);
    std::uint32_t pass = 1;
    probe.TakeShortestPrefixOf(unit, SubBuildingGrammar, pass, false, true);
    if (!unit.HasNoUnits()) return false;
  }
  // The result is ignored because the directional is optional; only its removal matters, so that
  // the type word becomes the suffix.
  CutTrailingDirectional(rest, workspace, parser);
  if (rest.HasNoUnits() || rest.GetLastUnitToken().trailingSeparators.EqualsAscii("-")) {
    return false;
  }
  return !rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, kStreetAnyUnits, 1)
              .HasNoUnits() &&
         !rest.HasNoUnits();
}

void BuildUnitNumberTypeStreet(const TextSegment& segment, StreetValue& street,
                               GrammarResultSet* results, ParseWorkspace* workspace,
                               GeneralParser& parser) {
  TokenRange rest(segment);
  AddCivicUnit(results,
               rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1), 0);
  // A line that was nothing but a marker ends here with just the sub-building added.
  if (rest.IsEmpty()) return;
  AddLinkedHouseNumber(results, TokenRange::ConstructSub(rest, 0, 1), street);
  street.JoinFlags() |= kJoinNumberBefore;
  rest.DropFront(1);
  // The order matters: in "MAIN ST N" the word ST is not a suffix until N has been taken off.
  const TokenRange direction =
      rest.TakeLongestSuffixWhere(IsLexiconClass200000Value1Token, workspace, parser, 0, 1);
  const TokenRange type = rest.TakeLongestSuffixWhere(IsStreetTypeToken, workspace, parser, 0, 1);
  AssignStreetParts(
      street, {.name = &rest, .postDescriptor = &type, .postDirectional = &direction}, parser);
}

// The number before the street (or, with house numbers switched off, a line
// of the Street element); `rest` keeps what follows it. False when a part
// is missing.
static bool CutNumberBeforeType(TextSegment& rest, TextSegment& number,
                                const GrammarRunState& state) {
  number = TextSegment::ConstructSub(rest, 0, 0);
  if (HouseNumbersOff(state)) return StartsInStreetElement(rest);
  number = CutLeadingHouseNumber(rest);
  return !number.HasNoUnits() && !rest.HasNoUnits();
}

// After the number, and the short number if asked for, the whole remainder must be one street
// type; a further name word makes the line fail.
bool RecognizeNumberAndType(TextSegment& segment, ParseWorkspace* workspace,
                            GeneralParser& parser, GrammarRunState& state,
                            std::uint32_t passValue, bool shortNumberAfter) {
  TextSegment rest(segment);
  TextSegment number;
  if (!CutNumberBeforeType(rest, number, state)) return false;
  if (shortNumberAfter) {
    if (rest.GetUnitCount() <= 1) return false;
    const TokenEntry& last = rest.GetUnitToken(rest.GetUnitCount() - 1);
    // A last unit of digits alone passes at any length, while letters mixed with digits pass up to
    // three characters: "12B" is accepted, "123B" with four is not.
    const bool mixed = last.hasLetters != 0 && last.hasDigits != 0 && last.hasOthers == 0;
    if (last.digitsOnly == 0 && !(mixed && last.text.GetCharLength() <= 3)) return false;
    rest.DropBackUnits(1);
  }
  if (!IsStreetTypeToken(rest, workspace, &parser)) return false;
  SetHintAndWeight(segment, number.GetHintMask() | D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 90, 60);
  return true;
}

// A short number after the type is not cut here, so it stays with the type: "12 HIGHWAY 7" with
// `typeIsName` gives the name HIGHWAY 7.
void BuildNumberAndType(const TextSegment& segment, StreetValue& street,
                        GrammarResultSet* results, GeneralParser& parser,
                        const GrammarRunState& state, bool typeIsName) {
  TextSegment rest(segment);
  if (!HouseNumbersOff(state)) {
    AddLinkedHouseNumber(results, CutLeadingHouseNumber(rest), street);
    street.JoinFlags() |= kJoinNumberBefore;
  }
  if (typeIsName) {
    AssignStreetParts(street, {.name = &rest}, parser);
  } else {
    AssignStreetParts(street, {.preDescriptor = &rest}, parser);
  }
}

}  // namespace QV
