/*
 * Recognises sub-building designations made of a marker and a number, ordinal, letter or nested
 * unit, and splits them into the fields of a sub-building value. Recognisers cut a copy of the
 * segment and, on success, mark the segment itself; they keep none of the pieces. The builders
 * therefore cut the segment again, and mostly trust that a recogniser accepted it, so a changed
 * cut has to be changed in the matching builder too. Some functions step over tokens and others
 * over word units, and the two kinds of cut are not interchangeable.
 */
#include "parse/grammars/subbuilding/AustralianUnitSupport.h"

#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kShortMarkerChars = 3;
constexpr std::uint32_t kMostLetters = 2;

}  // namespace

// Works on tokens so that a number and the letters written against it can be tested apart. "UNIT
// #12B" loses its marker and then its sign, which leaves "12" and "B".
bool RecognizeMarkerNumberAndLetters(TextSegment& segment, ParseWorkspace* workspace,
                                     GeneralParser& parser, GrammarRunState&,
                                     std::uint32_t passValue) {
  TokenRange rest(segment);
  if (TakeMarkerTokens(rest, workspace, parser).IsEmpty() || rest.IsEmpty()) return false;
  DropNumberSignTokens(rest, workspace, parser);
  // Counted again because dropping the sign can empty the range, as in "UNIT #".
  const std::uint64_t n = rest.GetCount();
  if (n == 0 || n > 2 || rest.GetToken(0).digitsOnly == 0) return false;
  if (n == 2) {
    const TokenEntry& letters = rest.GetToken(1);
    if (letters.text.GetCharLength() > kMostLetters || letters.lettersOnly == 0) return false;
    // Letters must touch the number: "12B" passes, while "12 B" has a separator after its first
    // token and is refused.
    if (!rest.GetToken(0).trailingSeparators.IsEmpty()) return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildMarkerNumberAndLetters(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                 GrammarResultSet*, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange marker = TakeMarkerTokens(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text3() = marker.GetText(0);
  // The sign is not dropped as it was during recognition, so "UNIT #12B" stores "#12B" as the
  // number.
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

// Exactly two all-digit tokens must follow the marker, so "UNIT 1 & 2" can match, but a third
// number or a letter behind a number cannot.
bool RecognizeMarkerAndJoinedNumbers(TextSegment& segment, bool dashAllowed,
                                     ParseWorkspace* workspace, GeneralParser& parser,
                                     std::uint32_t passValue) {
  TokenRange rest(segment);
  const TokenRange marker = TakeMarkerTokens(rest, workspace, parser);
  if (marker.IsEmpty() || rest.GetCount() != 2) return false;
  if (rest.GetToken(0).digitsOnly == 0 || rest.GetToken(1).digitsOnly == 0) return false;
  const UniString separator = KeptSeparator(rest.GetToken(0).trailingSeparators);
  // The length is taken from the marker's match text. With dashes allowed, "UNIT" has 4 characters
  // and accepts "1-2"; a two-character marker accepts "&" alone.
  const bool dash = dashAllowed && marker.CopyMatchText().GetCharLength() >= kShortMarkerChars;
  if (!separator.EqualsAscii("&") && !(dash && separator.EqualsAscii("-"))) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

// Everything behind the marker goes into one text, so two joined numbers stay together with the
// separator between them.
bool BuildMarkerTokensAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                                GrammarResultSet*, ParseWorkspace* workspace,
                                GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange marker = TakeMarkerTokens(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

// Differs from BuildMarkerTokensAndNumber in cutting whole word units, so it belongs with
// recognisers that take their marker by units.
bool BuildMarkerUnitsAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  return true;
}

// Cuts from the back first: "1ST LEVEL" gives up "LEVEL", and the ordinal must then use up what is
// left. A word between the two makes the match fail.
bool RecognizeOrdinalAndTrailingMarker(TextSegment& segment, ParseWorkspace* workspace,
                                       GeneralParser& parser, GrammarRunState&,
                                       std::uint32_t passValue) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerSuffix(rest, workspace, parser);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  DropNumberSigns(rest, workspace, parser);
  // Tested a second time because a sign alone in front of the marker passes the first test and is
  // then dropped.
  if (rest.HasNoUnits()) return false;
  const TextSegment ordinal = TakeOrdinalPrefix(rest, workspace, parser);
  if (ordinal.HasNoUnits() || !rest.HasNoUnits()) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildOrdinalAndTrailingMarker(TextSegment& segment, ParseToken& value,
                                   GrammarBuildContext*, GrammarResultSet*,
                                   ParseWorkspace* workspace, GeneralParser& parser,
                                   GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerSuffix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  // Only the marker was cut here, so a sign in front of the ordinal stays in the stored number.
  sub.Text2() = rest.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

// Splits a number from the marker token behind it, as in "12F,". The separator is looked for after
// the second token, so the same text with no kept separator behind it is refused.
bool RecognizeNumberAndMarkerToken(TextSegment& segment, ParseWorkspace* workspace,
                                   GeneralParser& parser, GrammarRunState&,
                                   std::uint32_t passValue) {
  if (segment.GetCount() != 2) return false;
  if (KeptSeparator(segment.GetToken(1).trailingSeparators).IsEmpty()) return false;
  TokenRange rest(segment);
  if (TakeMarkerTokensAtBack(rest, workspace, parser).IsEmpty()) return false;
  // One token must remain after the marker is cut; a marker cut that took both tokens would leave
  // no number.
  if (rest.GetCount() != 1 || rest.GetToken(0).digitsOnly == 0) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildNumberAndMarkerToken(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace* workspace,
                               GeneralParser& parser, GrammarRunState&) {
  TokenRange rest(segment);
  const TokenRange marker = TakeMarkerTokensAtBack(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  // With no marker cut, the second token's own text serves as the marker. It must also be dropped
  // from rest, or it would appear in the number as well. This path needs a segment of at least two
  // tokens.
  if (marker.IsEmpty()) {
    sub.Text4() = segment.GetToken(1).text;
    rest.DropBack(1);
  } else {
    sub.Text4() = marker.GetText(0);
  }
  sub.Text2() = rest.GetText(0);
  return true;
}

namespace {

struct FloorParts {
  TextSegment ordinal, marker, qualifier;
};

// Peels the ordinal, then the marker, off the front, and what remains is the qualifier: "2ND FLOOR
// NORTH" becomes "2ND", "FLOOR" and "NORTH". The parts mean something only when this returns true;
// after an early failure the marker still holds whatever the caller put there.
bool SplitFloor(const TextSegment& segment, FloorParts& parts, ParseWorkspace* workspace,
                GeneralParser& parser) {
  parts.qualifier = segment;
  parts.ordinal = TakeOrdinalPrefix(parts.qualifier, workspace, parser);
  if (parts.ordinal.HasNoUnits() || parts.qualifier.HasNoUnits()) return false;
  parts.marker = TakeMarkerPrefix(parts.qualifier, workspace, parser);
  return !parts.marker.HasNoUnits() && !parts.qualifier.HasNoUnits();
}

}  // namespace

bool RecognizeOrdinalMarkerAndQualifier(TextSegment& segment, ParseWorkspace* workspace,
                                        GeneralParser& parser, GrammarRunState&,
                                        std::uint32_t passValue) {
  FloorParts parts{segment, segment, segment};
  if (!SplitFloor(segment, parts, workspace, parser)) return false;
  // Tested on the remainder alone, since the marker already cut off would itself count as a marker
  // word.
  if (HasStreetBuildingOrMarkerWord(parts.qualifier)) return false;
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildOrdinalMarkerAndQualifier(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext*, GrammarResultSet*,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState&) {
  FloorParts parts{segment, segment, segment};
  // The result is not tested, so this builder depends on the segment having passed
  // RecognizeOrdinalMarkerAndQualifier.
  SplitFloor(segment, parts, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text2() = parts.ordinal.GetText(0);
  sub.Text4() = parts.marker.GetText(0);
  sub.Text1() = parts.qualifier.GetText(0);
  sub.ExtraAttribute |= kSubBuildingStorey;
  return true;
}

bool RecognizeCharacterAndMarker(TextSegment& segment, ParseWorkspace* workspace,
                                 GeneralParser& parser, GrammarRunState&,
                                 std::uint32_t passValue) {
  TextSegment rest(segment);
  if (TakeMarkerSuffix(rest, workspace, parser).HasNoUnits()) return false;
  // A single letter can be a dictionary word too, so the length test below does not replace this
  // one.
  if (rest.FindAnyLexiconClass(false)) return false;
  // Both an empty rest and one of two or more characters fail, which leaves exactly one: "A FLAT"
  // passes with "A", "AB FLAT" does not.
  if (rest.HasNoUnits() || rest.GetText(0).GetCharLength() >= 2) return false;
  AddSubBuildingMatch(segment, passValue, 100, 60);
  return true;
}

bool BuildCharacterAndMarker(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet*, ParseWorkspace* workspace,
                             GeneralParser& parser, GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerSuffix(rest, workspace, parser);
  // Unlike the other builders here, this one reports failure when the marker is missing, before it
  // writes to the value.
  if (marker.HasNoUnits()) return false;
  auto& sub = static_cast<SubBuildingValue&>(value);
  sub.Text4() = marker.GetText(0);
  sub.Text1() = rest.GetText(0);
  return true;
}

namespace {

// Shortens rest by the nested unit and hands that unit back through the second argument.
// Recogniser and builder share it, so they split alike as long as both get the same unitFirst.
void CutUnitPart(TextSegment& rest, TextSegment& unit, bool unitFirst) {
  if (unitFirst) {
    TakePrefixPart(rest, unit, SubBuildingGrammar, 1);
  } else {
    TakeSuffixPart(rest, unit, SubBuildingGrammar, 1);
  }
}

}  // namespace

bool RecognizeUnitAndMarker(TextSegment& segment, bool unitFirst, ParseWorkspace* workspace,
                            GeneralParser& parser, std::uint32_t passValue) {
  TextSegment rest(segment), unit(segment);
  CutUnitPart(rest, unit, unitFirst);
  if (unit.HasNoUnits() || rest.HasNoUnits()) return false;
  // The prefix cut serves both orders because the marker has to use up all of rest: "REAR" is what
  // remains of "UNIT 3 REAR" and of "REAR UNIT 3".
  if (TakeMarkerPrefix(rest, workspace, parser).HasNoUnits() || !rest.HasNoUnits()) return false;
  SetSubBuildingMark(segment, D_SBLDG, 2, passValue);
  return true;
}

bool BuildUnitAndMarker(TextSegment& segment, bool unitFirst, SubBuildingValue& value,
                        GrammarResultSet* results) {
  TextSegment rest(segment), unit(segment);
  CutUnitPart(rest, unit, unitFirst);
  // The nested unit is queued as a value of its own, and the value being built receives just the
  // marker words.
  AddPendingSubBuilding(results, unit);
  // No marker cut is needed, since recognition has shown that rest holds nothing but marker words.
  value.Text3() = rest.GetText(0);
  return true;
}

}  // namespace QV
