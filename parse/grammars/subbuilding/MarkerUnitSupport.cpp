/*
 * Supplies the cuts, text tests, marks and builds that sub-building rules combine. A recognizer
 * splits copies of the segment, tests the pieces and marks the segment as its last step, so a
 * rejected segment keeps its hints and scores. The matching build splits again from the start, as
 * no pieces are carried over, and writes them to the value or adds them to the result set. Both
 * sides share the helper that makes the split, which keeps their pieces the same.
 */
#include "parse/grammars/subbuilding/MarkerUnitSupport.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/PostBoxWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/subbuilding/CompositeSubBuildingSupport.h"
#include "parse/grammars/subbuilding/MarkerNumberSupport.h"
#include "parse/grammars/subbuilding/SubBuildingRuleSupport.h"

namespace QV {
namespace {

constexpr std::uint32_t kLongMarkerChars = 5;

}  // namespace

TextSegment TakeMarkerPrefix(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
}

TextSegment TakeMarkerSuffix(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
}

TokenRange TakeMarkerTokens(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
}

TokenRange TakeMarkerTokensAtBack(TokenRange& rest, ParseWorkspace* workspace,
                                  GeneralParser& parser) {
  return rest.TakeLongestSuffixWhere(IsHouseNumberMarkerToken, workspace, parser, 0, 1);
}

bool PassesLongMarkerCheck(const TextSegment& marker) {
  // A single unit passes at any length, but a two-unit marker such as "A B" is too short.
  if (marker.GetUnitCount() < 2) return true;
  return marker.GetText(0).GetCharLength() >= kLongMarkerChars;
}

bool SplitLeadingMarker(const TextSegment& segment, TextSegment& marker, TextSegment& rest,
                        ParseWorkspace* workspace, GeneralParser& parser, bool checkLength) {
  // Both outputs are overwritten before the tests, so after a false return they hold a partial
  // split and not their former content.
  rest = segment;
  marker = TakeMarkerPrefix(rest, workspace, parser);
  if (marker.HasNoUnits() || rest.HasNoUnits()) return false;
  return !checkLength || PassesLongMarkerCheck(marker);
}

UniString JoinWithUnitSeparator(const TextSegment& first, const TextSegment& second) {
  UniString joined(first.GetText(0));
  // The separator belongs to the first part and is added even when the second is empty. "2E" and
  // "ETAGE" with a blank between them give "2E ETAGE".
  if (!first.HasNoUnits()) joined.Append(first.GetLastUnitToken().trailingSeparators);
  if (!second.HasNoUnits()) joined.Append(second.GetText(0));
  return joined;
}

bool IsLetterAndNumberPair(const TokenRange& range) {
  // The count test comes first so that both token reads stay in range.
  if (range.GetCount() != 2) return false;
  const TokenEntry& letter = range.GetToken(0);
  const TokenEntry& number = range.GetToken(1);
  if (letter.matchText.GetCharLength() != 1 || letter.lettersOnly == 0) return false;
  // The slash and dash tests stand beside the digit flag, so "A 12/3" and "A 12-3" are refused
  // whatever that flag says.
  return number.digitsOnly != 0 && number.matchText.FindChar(u'/', 0) < 0 &&
         number.matchText.FindChar(u'-', 0) < 0;
}

bool SplitWordsMarkerAndNumber(const TextSegment& segment, TextSegment& words,
                               TextSegment& marker, TextSegment& number,
                               ParseWorkspace* workspace, GeneralParser& parser) {
  words = segment;
  // The number must come off first, because the markers are at the back only after that. "EAST
  // WING APT 12" loses 12, then APT, and leaves EAST WING in `words`.
  number = words.TakeLongestSuffixWhere(IsMarkedNumberToken, workspace, parser, 0, 1);
  if (number.HasNoUnits() || words.HasNoUnits()) return false;
  marker = TakeMarkerSuffix(words, workspace, parser);
  return !marker.HasNoUnits() && !words.HasNoUnits();
}

void DropNumberSigns(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, 0, 1);
}

void DropNumberSignTokens(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  rest.TakeLongestPrefixWhere(IsNumberSignToken, workspace, parser, 0, 1);
}

TextSegment TakeOrdinalPrefix(TextSegment& rest, ParseWorkspace* workspace,
                              GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(IsOrdinalNumberToken, workspace, parser, 0, 1);
}

void SetSubBuildingMark(TokenRange& segment, ElementHintMask hints, std::int32_t weight,
                        std::uint32_t passValue, std::int32_t score, std::int32_t pass2Score) {
  // Passing the difference makes `weight` the final value whatever the segment had before: with 3
  // present and 2 wanted, -1 is added.
  segment.AddHint(hints, weight - segment.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

void AddJointMark(TokenRange& segment, std::uint32_t passValue, const TokenRange& a,
                  const TokenRange& b) {
  // Unlike SetSubBuildingMark, this adds to the weight already there: parts of weight 1 and 2
  // raise the segment by 3.
  segment.AddHint(a.GetHintMask() | b.GetHintMask(), a.GetWeight() + b.GetWeight());
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool IsNumberAfterHash(const UniString& text) {
  // The hash test gets a copy, which keeps the caller's text unchanged.
  UniString copy(text);
  return IsHashNumber(copy);
}

bool IsBlankOrEmpty(const UniString& separator) {
  const std::uint32_t n = separator.GetCharLength();
  for (std::uint32_t i = 0; i < n; ++i) {
    // The plain space is the one character accepted; a tab or a no-break space fails. An empty
    // separator never enters the loop and passes.
    if (separator.CodePointAt(static_cast<std::int32_t>(i)) != u' ') return false;
  }
  return true;
}

bool IsLoneLetterToken(const TokenEntry& token) {
  return token.lettersOnly != 0 && token.text.GetCharLength() <= 1 &&
         IsBlankOrEmpty(token.leadingSeparators);
}

void AddHouseNumberPart(GrammarResultSet* results, const TokenRange& part) {
  // The entry is null when nothing was added, so the link is set just on a real one.
  if (HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part)) {
    v->Link = -1;
  }
}

void AddBuildingPart(GrammarResultSet* results, const TokenRange& part, std::uint32_t level) {
  if (BuildingToken* v = AddPart(results, &GrammarResultSet::BuildingList, part)) {
    v->Level = level;
  }
}

void AddResiduePart(GrammarResultSet* results, const TokenRange& part) {
  // The list is reached through the result set, so the null test has to come before the call.
  if (results == nullptr) return;
  results->AddValue(results->ResidueList, part);
}

bool StartsWithAsciiCapital(const UniString& text) {
  const std::uint32_t first = text.FirstCodePoint();
  // The range is plain ASCII, so a word starting with É (U+00C9) does not count.
  return first >= u'A' && first <= u'Z';
}

namespace {

// The tokens after the markers (all of the segment without them); false
// when markers are expected and there are none.
bool CutLeadingMarkers(const TextSegment& segment, bool markersFirst, TextSegment& marker,
                       TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  rest = segment;
  // Without expected markers `marker` stays as the caller passed it and must not be read as a
  // marker.
  if (!markersFirst) return true;
  marker = TakeMarkerPrefix(rest, workspace, parser);
  return !marker.HasNoUnits();
}

}  // namespace

bool RecognizeWordAndDottedPair(TextSegment& segment, bool markersFirst,
                                ParseWorkspace* workspace, GeneralParser& parser,
                                std::uint32_t passValue) {
  TextSegment marker(segment), rest(segment);
  if (!CutLeadingMarkers(segment, markersFirst, marker, rest, workspace, parser)) return false;
  const std::uint64_t n = rest.GetCount();
  // The count test guards the token reads below. "A 12.3-4" has four tokens, A, 12, 3 and 4, with
  // "." stored after 12 and "-" after 3.
  if (n < 3 || n > 4 || !StartsWithAsciiCapital(rest.GetToken(0).matchText)) return false;
  const TokenEntry& first = rest.GetToken(1);
  const TokenEntry& second = rest.GetToken(2);
  if (!TrimmedSeparator(first).EqualsAscii(".")) return false;
  if (first.digitsOnly == 0 || second.digitsOnly == 0) return false;
  // The fourth token and the dash before it are tested together; with three tokens the separator
  // after the last one is not looked at.
  if (n == 4 &&
      (!TrimmedSeparator(second).EqualsAscii("-") || rest.GetToken(3).digitsOnly == 0)) {
    return false;
  }
  MarkSubBuildingMatch(segment, passValue);
  return true;
}

bool BuildWordAndDottedPair(TextSegment& segment, bool markersFirst, SubBuildingValue& value,
                            GrammarResultSet* results, ParseWorkspace* workspace,
                            GeneralParser& parser) {
  TextSegment marker(segment), rest(segment);
  // The cut has to run in both modes because it also fills `rest`. The second test keeps the
  // untouched `marker`, still a copy of the whole segment, out of the descriptor.
  if (CutLeadingMarkers(segment, markersFirst, marker, rest, workspace, parser) &&
      markersFirst) {
    value.Text3() = marker.GetText(0);
  }
  // For "A 12.3-4" the 4 goes on as a house number and "A 12.3" becomes the number; with three
  // tokens all of `rest` is the number.
  if (rest.GetCount() == 4) {
    AddHouseNumberPart(results, TokenRange::ConstructSub(rest, 3, 1));
    value.Text2() = TokenRange::ConstructSub(rest, 0, 3).GetText(0);
  } else {
    value.Text2() = rest.GetText(0);
  }
  value.Attribute |= kSubBuildingNumbered;
  return true;
}

bool HasWordOfClass(const TokenRange& words, std::uint32_t classMask) {
  return words.FindLexiconClass(classMask, 0, false, TokenRange::kWholeRange,
                                TokenRange::kWholeRange);
}

namespace {

constexpr std::uint32_t kStreetTypeClass = 0x800;
constexpr std::uint32_t kBuildingWordClass = 0x2000;
constexpr std::uint32_t kMarkerClass = 0x4000;
constexpr std::uint32_t kDesignatorClass = 0x400;

}  // namespace

bool HasStreetBuildingOrMarkerWord(const TokenRange& words) {
  return HasWordOfClass(words, kStreetTypeClass) || HasWordOfClass(words, kBuildingWordClass) ||
         HasWordOfClass(words, kMarkerClass);
}

namespace {

// `name` enters as the whole segment and leaves as what remains beside the unit. Recognizer and
// build both call this with pass 1, so they split at the same place.
void CutUnit(TextSegment& name, TextSegment& unit, bool unitFirst) {
  if (unitFirst) {
    TakePrefixPart(name, unit, SubBuildingGrammar, 1);
  } else {
    TakeSuffixPart(name, unit, SubBuildingGrammar, 1);
  }
}

}  // namespace

bool RecognizeUnitAndBuildingName(TextSegment& segment, bool unitFirst, std::uint32_t passValue) {
  TextSegment name(segment), unit(segment);
  CutUnit(name, unit, unitFirst);
  if (unit.HasNoUnits() || name.HasNoUnits()) return false;
  if (HasWordOfClass(name, kStreetTypeClass)) return false;
  // A marker word in the name rejects it just when the unit comes last; with the unit in front
  // such a name gets through.
  if (!unitFirst && HasWordOfClass(name, kMarkerClass)) return false;
  if (HasWordOfClass(name, kDesignatorClass)) return false;
  TextSegment street(name);
  // The street test uses pass 1 when the unit leads and both passes when it trails. It runs on a
  // copy because `name` is still needed by the later tests.
  if (street.MatchSubGrammar7(unitFirst ? 1 : kSubBuildingBothPasses, true)) return false;
  TextSegment box(name);
  if (box.MatchSubGrammar4(kSubBuildingBothPasses, true)) return false;
  if (name.CopyMatchText().IsAllDigits()) return false;
  // The building word is looked for in this tail alone, so one elsewhere in the name does not
  // reject it.
  if (HasWordOfClass(name.GetOriginRunTail(), kBuildingWordClass)) return false;
  // The unit brings its own hints and weight, and the building adds one: a unit of weight 1 raises
  // the segment by 2.
  segment.AddHint(unit.GetHintMask() | D_BLDG, unit.GetWeight() + 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildUnitAndBuildingName(TextSegment& segment, bool unitFirst, GrammarResultSet* results) {
  TextSegment name(segment), unit(segment);
  CutUnit(name, unit, unitFirst);
  AddPendingSubBuilding(results, unit);
  AddBuildingPart(results, name);
  return true;
}

bool BuildPrefixAndRestParts(TextSegment& segment, ParseToken&, GrammarBuildContext*,
                             GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                             GrammarRunState&) {
  TextSegment rest(segment), first(segment);
  // The cut must precede both adds, since it shrinks `rest` to the part that the second add hands
  // on.
  TakePrefixPart(rest, first, SubBuildingGrammar, 1);
  AddPendingSubBuilding(results, first);
  AddPendingSubBuilding(results, rest);
  return true;
}

bool BuildMarkerDescriptorAndNumber(TextSegment& segment, ParseToken& value,
                                    GrammarBuildContext*, GrammarResultSet*,
                                    ParseWorkspace* workspace, GeneralParser& parser,
                                    GrammarRunState&) {
  TextSegment rest(segment);
  const TextSegment marker = TakeMarkerPrefix(rest, workspace, parser);
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The marker goes into Text3 here, whereas BuildMarkerAndNumber stores it in Text4. `rest` is
  // read after the cut, so it no longer holds the marker.
  sub.Text3() = marker.GetText(0);
  sub.Text2() = rest.GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

bool BuildDescriptorAndTail(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                            GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& sub = static_cast<SubBuildingValue&>(value);
  // The split is by position, with no marker lookup: "LOT NO 5" gives "LOT" and "NO 5" even if
  // both words are markers. The segment needs at least one token.
  sub.Text3() = TokenRange::ConstructSub(segment, 0, 1).GetText(0);
  sub.Text2() = TokenRange::ConstructTail(segment, 1).GetText(0);
  sub.Attribute |= kSubBuildingNumbered;
  return true;
}

}  // namespace QV
