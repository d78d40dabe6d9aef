/*
 * Recognises and builds street numbers with a unit in front, number ranges and lone numbers, one
 * switch case per form. Recognition cuts a copy of the segment into unit, markers, sign and
 * number, tests the pieces and then marks the segment with hints and a weight. The build makes the
 * matching cuts again, mostly without the tests, so it must get the form that was recognised. Unit
 * parts go to the result set and the street number goes into the value.
 */
#include "parse/grammars/housenumber/UnitNumberForms.h"

#include "parse/ElementHints.h"
#include "parse/RuleSupport.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/housenumber/HouseNumberFamilySupport.h"
#include "parse/grammars/housenumber/HouseNumberSupport.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// The unit before the first "/" and what follows it. With `testUnit` the
// unit must be a sub-building, else a lone number or (several tokens)
// letters and digits only. False when there is no "/" or the test fails.
bool SplitAtSlash(const TokenRange& range, TokenRange& unit, TokenRange& rest, bool testUnit) {
  // `d` is the token that has the slash after it, so the unit is d + 1 tokens long: "3A/45" is 3,
  // A, 45 with d = 1, which gives unit "3A" and rest "45".
  const std::int32_t d = FindSeparatorChar(range, u'/');
  if (d < 0) return false;
  const std::uint64_t count = static_cast<std::uint64_t>(d) + 1;
  unit = TokenRange::ConstructSub(range, 0, count);
  rest = range;
  rest.DropFront(count);
  if (!testUnit) return true;
  TextSegment probe = TextSegment::ConstructFromRange(unit);
  // The sub-building grammar decides first. Only when it fails does the plain test apply: a
  // one-token unit must be a number, a longer one may mix digits and letters.
  if (probe.MatchSubGrammar8(AnyPassFlags, true)) return true;
  if (d == 0) return IsNumberTokenAt(unit, 0);
  return unit.GetJoinedToken().digitsAndLettersOnly != 0;
}

bool SeparatorAfterIsRangeJoiner(const TokenRange& range, std::uint64_t i) {
  return SeparatorAfterIs(range, i, "-") || SeparatorAfterIs(range, i, "+");
}

// Two tokens joined by "-" or "+", each a number on its own.
bool IsNumberRange(const TokenRange& r) {
  return r.GetCount() == 2 && SeparatorAfterIsRangeJoiner(r, 0) &&
         TokenRange::ConstructSub(r, 0, 1).GetJoinedToken().digitsOnly != 0 &&
         TokenRange::ConstructSub(r, 1, 1).GetJoinedToken().digitsOnly != 0;
}

// A number and a letter range: "12A-14" (three tokens: the hints D_NR) or
// "12A-14B" (four: D_NR | D_SBLDG); 0 when the shape fails.
ElementHintMask LetteredRangeHints(const TokenRange& r) {
  // The answer doubles as the hint mask, so 0 can stand for failure. "12A-14B" is 12, A, 14, B:
  // the joiner must follow token 1, and a fourth token may have one character at most.
  const std::uint64_t n = r.GetCount();
  if (n != 3 && n != 4) return 0;
  if (!SeparatorAfterIsRangeJoiner(r, 1)) return 0;
  if (!IsNumberTokenAt(r, 0) || !IsWordTokenAt(r, 1) || !IsNumberTokenAt(r, 2)) return 0;
  if (n == 3) return D_NR;
  if (!IsWordTokenAt(r, 3) || TokenLengthAt(r, 3) > 1) return 0;
  return D_NR | D_SBLDG;
}

// One end of a lettered range: a number, or a number with a glued letter.
bool IsRangeEnd(const TokenRange& end, bool& lettered) {
  const std::uint64_t n = end.GetCount();
  if (n == 0 || n > 2 || !IsNumberTokenAt(end, 0)) return false;
  lettered = n == 2;
  if (!lettered) return true;
  // The letter must be glued to its number: "12A" is an end, "12 A" is not.
  return end.GetToken(0).trailingSeparators.IsEmpty() && IsWordTokenAt(end, 1) &&
         end.GetToken(1).matchText.GetCharLength() <= 1;
}

bool IsLetteredRange(const TokenRange& r) {
  std::int64_t at = -1;
  for (std::uint64_t i = 0; i < r.GetCount(); ++i) {
    const UniString& s = r.GetToken(i).trailingSeparators;
    // The first separator that is exactly "-" or "+" splits the range; one with blanks around it
    // does not count.
    if (s.EqualsAscii("-") || s.EqualsAscii("+")) {
      at = static_cast<std::int64_t>(i);
      break;
    }
  }
  if (at < 0) return false;
  const std::uint64_t split = static_cast<std::uint64_t>(at) + 1;
  bool lowLettered = false;
  bool highLettered = false;
  if (!IsRangeEnd(TokenRange::ConstructSub(r, 0, split), lowLettered)) return false;
  if (!IsRangeEnd(TokenRange::ConstructTail(r, split), highLettered)) return false;
  // At least one end needs a letter, so a plain "12-14" fails here and is left to kRange. "12A-14"
  // splits after A into "12A" and "14" and passes.
  return lowLettered || highLettered;
}

bool IsNumberWithGluedLetter(const TokenRange& r) {
  if (r.GetCount() == 1) return IsNumberTokenAt(r, 0);
  if (r.GetCount() != 2) return false;
  // Two tokens pass only when nothing separates them and no "." follows the letter, so "12A"
  // passes and "12A." does not.
  return r.GetToken(0).trailingSeparators.IsEmpty() && IsNumberTokenAt(r, 0) &&
         IsWordTokenAt(r, 1) && TokenLengthAt(r, 1) <= 1 &&
         r.GetToken(1).trailingSeparators.FindChar(u'.', 0) < 0;
}

TokenRange TakeMarkers(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsHouseNumberMarkerToken, workspace, parser, 0, 1);
}

bool BeginsWithOrdinal(const TextSegment& segment, ParseWorkspace* workspace,
                       GeneralParser& parser) {
  // The prefix is taken from a probe, which keeps the segment whole for the steps that follow.
  TextSegment probe(segment);
  return !probe.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1)
              .HasNoUnits();
}

void Mark(TextSegment& segment, std::uint32_t passValue, ElementHintMask hints,
          std::int32_t weight) {
  AddHintAndScore(segment, passValue, hints, weight);
}

}  // namespace

bool RecognizeUnitNumber(UnitForm form, TextSegment& segment, ParseWorkspace* workspace,
                         GeneralParser& parser, std::uint32_t passValue) {
  TokenRange r(segment);
  TokenRange unit;
  TokenRange rest;
  switch (form) {
    case UnitForm::kSlashNumber: {
      if (!SplitAtSlash(r, unit, rest, true) || rest.IsEmpty()) return false;
      // The last token must be a number. Once it is dropped, at most one number may remain, joined
      // to it by a "-" and no further slash: "12/345" leaves nothing, "12/34-36" leaves 34.
      if (!IsNumberTokenAt(rest, rest.GetCount() - 1)) return false;
      rest.DropBack(1);
      if (rest.GetCount() > 1) return false;
      if (rest.GetCount() == 1) {
        const UniString& s = rest.GetToken(0).trailingSeparators;
        if (!IsNumberTokenAt(rest, 0) || s.FindChar(u'/', 0) >= 0 || s.FindChar(u'-', 0) < 0) {
          return false;
        }
      }
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    }
    case UnitForm::kBlankNumber: {
      if (segment.GetUnitCount() != 2) return false;
      const TokenEntry& first = segment.GetUnitToken(0);
      UniString s(first.trailingSeparators);
      // The separator must hold white space and nothing else: "12-345" fails here, and "12 - 345"
      // fails below because "-" is left after trimming.
      if (s.IsEmpty() || (s.GetClassFlags() & CC_SPACE) == 0) return false;
      s.TrimIfSpaced();
      if (!s.IsEmpty()) return false;
      if (first.digitsOnly == 0 || segment.GetUnitToken(1).digitsOnly == 0) return false;
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    }
    case UnitForm::kSlashLetter:
      // Exactly two tokens are allowed, so the unit is always one number and SplitAtSlash is not
      // needed.
      if (r.GetCount() != 2 || !IsNumberTokenAt(r, 0)) return false;
      if (!IsWordTokenAt(r, 1) || TokenLengthAt(r, 1) > 1) return false;
      if (!SeparatorAfterIs(r, 0, "/")) return false;
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    case UnitForm::kSlashGluedLetter:
      if (!SplitAtSlash(r, unit, rest, true) || rest.GetCount() != 2) return false;
      if (!IsWordTokenAt(rest, 1) || !rest.GetToken(0).trailingSeparators.IsEmpty() ||
          TokenLengthAt(rest, 1) > 1 || !IsNumberTokenAt(rest, 0)) {
        return false;
      }
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    case UnitForm::kRange:
      TakeNumberSign(r, workspace, parser);
      if (!IsNumberRange(r)) return false;
      Mark(segment, passValue, D_NR, 0);
      return true;
    case UnitForm::kNumberLetter:
    case UnitForm::kGluedNumberLetter: {
      if (BeginsWithOrdinal(segment, workspace, parser)) return false;
      if (!StripNumberSign(segment, workspace, parser)) return false;
      if (!IsNumberWithGluedLetter(segment)) return false;
      // Both forms pass the same tests and get the same score; only the hint weight differs, 1 for
      // the glued form and 0 for the other.
      segment.AddHint(D_NR, form == UnitForm::kGluedNumberLetter ? 1 : 0);
      segment.SetScore(static_cast<std::int32_t>(passValue), 90, 0);
      return true;
    }
    case UnitForm::kMarkerRange:
      // At least one marker is required and something must follow it. The markers come off before
      // the number sign, and the build cuts in the same order.
      if (TakeMarkers(r, workspace, parser).IsEmpty() || r.IsEmpty()) return false;
      TakeNumberSign(r, workspace, parser);
      if (!IsNumberRange(r)) return false;
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    case UnitForm::kLetteredRange:
      TakeNumberSign(r, workspace, parser);
      if (!IsLetteredRange(r)) return false;
      Mark(segment, passValue, D_NR, 0);
      return true;
    case UnitForm::kSlashLetteredRange: {
      if (!SplitAtSlash(r, unit, rest, true)) return false;
      // The hints follow the shape: "2/12A-14" gives D_NR alone, while "2/12A-14B" adds D_SBLDG
      // for the last letter.
      const ElementHintMask hints = LetteredRangeHints(rest);
      if (hints == 0) return false;
      Mark(segment, passValue, hints, 0);
      return true;
    }
    case UnitForm::kMarkerLetteredRange: {
      if (TakeMarkers(r, workspace, parser).IsEmpty() || r.IsEmpty()) return false;
      const ElementHintMask hints = LetteredRangeHints(r);
      if (hints == 0) return false;
      Mark(segment, passValue, hints, 0);
      return true;
    }
    case UnitForm::kSlashLetteredNumber: {
      if (!SplitAtSlash(r, unit, rest, true)) return false;
      const std::uint64_t shape = LetteredRangeShape(rest);
      if (shape == 0) return false;
      // Shape 3 is marked as a number alone with weight 0; every other non-zero shape also gets
      // D_SBLDG and weight 2.
      if (shape == 3) {
        Mark(segment, passValue, D_NR, 0);
      } else {
        Mark(segment, passValue, D_NR | D_SBLDG, 2);
      }
      return true;
    }
    case UnitForm::kMarkerNumberPair: {
      if (TakeMarkers(r, workspace, parser).IsEmpty() || r.IsEmpty()) return false;
      // With two tokens left, index 2 is the token right after the range, so "1-23" followed by 45
      // on the same line is refused. The origin test comes first, so a number on another line does
      // not count.
      if (r.GetCount() == 2 && r.IsSameOriginAt(2) && IsNumberTokenAt(r, 0) &&
          IsNumberTokenAt(r, 1) && r.GetTokenAt(2, true).digitsOnly != 0) {
        return false;  // a third number follows on the line
      }
      TakeNumberSign(r, workspace, parser);
      if (!IsNumberRange(r)) return false;
      Mark(segment, passValue, D_NR | D_SBLDG, 2);
      return true;
    }
  }
  return false;
}

bool BuildUnitNumber(UnitForm form, TextSegment& segment, HouseNumberValue& value,
                     GrammarResultSet* results, ParseWorkspace* workspace, GeneralParser& parser) {
  TokenRange r(segment);
  TokenRange unit;
  TokenRange rest;
  switch (form) {
    case UnitForm::kSlashNumber:
    case UnitForm::kSlashGluedLetter:
    case UnitForm::kSlashLetteredRange:
    case UnitForm::kSlashLetteredNumber:
      // The unit is not tested again, since recognition has done so. Without a slash the value
      // stays untouched and the build still answers true.
      if (SplitAtSlash(r, unit, rest, false)) {
        AddSubBuildingPiece(results, unit);
        NumberText(value) = rest.GetText(0);
      }
      return true;
    case UnitForm::kBlankNumber:
      // The first token must be handed over before it is dropped: for "12 345" the unit is 12 and
      // the number text 345. An empty range yields an empty piece.
      AddSubBuildingPiece(results, TokenRange::ConstructSub(r, 0, r.IsEmpty() ? 0 : 1));
      r.DropFront(1);
      NumberText(value) = r.GetText(0);
      return true;
    case UnitForm::kSlashLetter:
      // For "12/A" the letter becomes the number text and 12 goes to the sub-building list.
      NumberText(value) = r.GetCount() > 1 ? r.GetToken(1).text : UniString();
      AddSubBuildingPiece(results, TokenRange::ConstructSub(r, 0, r.IsEmpty() ? 0 : 1));
      return true;
    case UnitForm::kRange:
    case UnitForm::kLetteredRange: {
      const TokenRange sign = TakeNumberSign(r, workspace, parser);
      MarkerText(value) = sign.GetText(0);
      NumberText(value) = r.GetText(0);
      return true;
    }
    case UnitForm::kNumberLetter:
    case UnitForm::kGluedNumberLetter: {
      // The ordinal refusal is repeated here, and a segment holding only a number sign is refused
      // too, so no empty number is built.
      if (BeginsWithOrdinal(segment, workspace, parser)) return false;
      TextSegment remaining(segment);
      const TextSegment sign = TakeNumberSign(remaining, workspace, parser);
      if (remaining.HasNoUnits()) return false;
      MarkerText(value) = sign.GetText(0);
      NumberText(value) = remaining.GetText(0);
      return true;
    }
    case UnitForm::kMarkerRange:
    case UnitForm::kMarkerNumberPair: {
      // Marker words go to the sub-building list and only the number sign reaches the marker text:
      // "UNIT 12-14" yields UNIT as the piece, no marker text and "12-14" as the number.
      AddSubBuildingPiece(results, TakeMarkers(r, workspace, parser));
      const TokenRange sign = TakeNumberSign(r, workspace, parser);
      MarkerText(value) = sign.GetText(0);
      NumberText(value) = r.GetText(0);
      return true;
    }
    case UnitForm::kMarkerLetteredRange:
      // No number sign is cut here, just as in the recognition of this form.
      AddSubBuildingPiece(results, TakeMarkers(r, workspace, parser));
      NumberText(value) = r.GetText(0);
      return true;
  }
  return true;
}

}  // namespace QV
