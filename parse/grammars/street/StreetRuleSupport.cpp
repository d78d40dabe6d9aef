/*
 * Gives the street rules their shared cuts, tests and writers. The cutting functions shorten the
 * caller's range in place and hand back the piece, so the order of calls decides what a later call
 * still sees. The writers append such pieces to the result set, where null means that nothing was
 * appended, or fill the five texts of the street value. A house number copies its link from the
 * street, so the street's link must be set before the number is appended.
 */
#include "parse/grammars/street/StreetRuleSupport.h"

#include "parse/GrammarDriverParts.h"
#include "parse/grammars/RuralLocationPhrase.h"
#include "parse/grammars/StreetWordTests.h"

namespace QV {

bool ReadsAsLocalityOutsideStreet(const TextSegment& segment) {
  TextSegment whole(segment);
  // The comparison is exact: a segment whose origin flags hold 0x100 together with another bit
  // still counts as outside the Street element.
  return whole.MatchSubGrammar9(kStreetBothPasses, true) &&
         segment.GetOriginFlags() != kStreetElementOrigin;
}

void SetHintAndWeight(TextSegment& segment, ElementHintMask hints, std::int32_t weight) {
  // AddHint takes a change of weight, so the current weight is subtracted first: going from 3 to 1
  // passes -2.
  segment.AddHint(hints, weight - segment.GetWeight());
}

void MarkStreetMatch(TextSegment& segment, std::uint32_t passValue) {
  SetHintAndWeight(segment, D_ST, 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
}

bool HouseNumbersOff(const GrammarRunState& state) {
  return state.IsRefused(kHouseNumbersOffByte);
}

bool StartsInStreetElement(const TokenRange& range) {
  return !range.IsEmpty() && range.GetOriginFlags() == kStreetElementOrigin;
}

bool IsFollowedByHyphen(const TokenRange& range) {
  if (range.IsEmpty()) return false;
  // FindChar gives a position, so 0 is a hit too and the test must be >= 0.
  return range.GetLastToken().normalizedTrailingSeparators.FindChar(u'-', 0) >= 0;
}

HouseNumberToken* AddLinkedHouseNumber(GrammarResultSet* results, const TokenRange& part,
                                       const StreetValue& street) {
  HouseNumberToken* v = AddPart(results, &GrammarResultSet::HouseNumberList, part);
  if (v != nullptr) v->Link = street.Link;
  return v;
}

StreetToken* AddStreetWithLevel(GrammarResultSet* results, const TokenRange& part,
                                std::uint32_t level) {
  StreetToken* v = AddStreetPart(results, part);
  if (v != nullptr) v->Level = level;
  return v;
}

void SplitTrailingRuralPhrase(TextSegment& rest, GrammarResultSet* results,
                              ParseWorkspace* workspace, GeneralParser& parser) {
  // The cut happens while the argument is evaluated, so rest loses the phrase even if no street is
  // appended for it.
  AddStreetWithLevel(
      results,
      rest.TakeLongestSuffixWhere(IsRuralLocationPhrase, workspace, parser, kStreetAnyUnits, 1), 2);
}

void AssignStreetParts(StreetValue& street, const StreetParts& parts, GeneralParser& parser) {
  Allocator* allocator = parser.GetAllocator();
  // Null and empty parts both become an empty text on the parser's allocator, so callers can pass
  // the result of a cut without testing it first.
  auto text = [allocator](const TokenRange* part) {
    return part == nullptr || part->IsEmpty() ? UniString(allocator) : part->GetText(0);
  };
  street.AssignFields(text(parts.preDirectional), text(parts.preDescriptor), text(parts.name),
                      text(parts.postDescriptor), text(parts.postDirectional), allocator,
                      parser.GetCountryIndex());
}

// Measures the ending from the back of the last word and carries that distance over to the whole
// text, so words in front do not matter. With an ending of 3 in the 11-character word
// "BAHNHOFSTR.", dots is 1, end is 10, start is 7 and tail is 4. The name alone is cut at 11 - 4 =
// 7, and "AM BAHNHOFSTR." at 14 - 4 = 10.
std::uint32_t GluedEndingStart(const TextSegment& name) {
  const UniString text = name.GetText(0);
  const std::uint32_t length = text.GetCharLength();
  if (name.HasNoUnits()) return length;
  const std::uint64_t last = name.GetUnitCount() - 1;
  const std::int32_t ending = name.GetUnitAttributes(last).endingChars;
  if (ending <= 0) return length;
  // The ending ends before the trailing full stops of the token's text.
  const UniString& word = name.GetUnitToken(last).text;
  std::uint32_t dots = 0;
  while (dots < word.GetUnitLength() && word.GetUnits()[word.GetUnitLength() - 1 - dots] == u'.') {
    ++dots;
  }
  // Signed 64-bit arithmetic lets start fall to zero or below when the ending covers the word,
  // which the next test relies on.
  const std::int64_t end = static_cast<std::int64_t>(word.GetCharLength()) - dots;
  const std::int64_t start = end - ending;
  if (start <= 0) return length;  // an ending as long as the word is no ending
  const std::int64_t tail = static_cast<std::int64_t>(word.GetCharLength()) - start;
  // A tail as long as the text would leave no name, so no cut is made; the test also keeps the
  // unsigned subtraction from wrapping.
  return tail >= length ? length : length - static_cast<std::uint32_t>(tail);
}

void SplitGluedEnding(StreetValue& street, const TextSegment& name, GeneralParser& parser) {
  Allocator* allocator = parser.GetAllocator();
  const UniString text = name.GetText(0);
  const std::uint32_t cut = GluedEndingStart(name);
  street.AssignFields(UniString(allocator), UniString(allocator),
                      UniString::ConstructFirstChars(text, cut),
                      UniString::ConstructSubstring(text, static_cast<std::int32_t>(cut), -1),
                      UniString(allocator), allocator, parser.GetCountryIndex());
}

TextSegment CutLeadingHouseNumber(TextSegment& rest, bool firstMatch, std::uint32_t passFlags) {
  TextSegment number;
  std::uint32_t pass = passFlags;
  rest.TakeLongestPrefixOf(number, HouseNumberGrammar, pass, false, firstMatch);
  return number;
}

// The two optional parameters stand in the opposite order to those of CutLeadingHouseNumber. Bool
// and integer convert silently, so a call copied from one to the other compiles with its arguments
// swapped.
TextSegment CutTrailingHouseNumber(TextSegment& rest, std::uint32_t passFlags, bool firstMatch) {
  TextSegment number;
  std::uint32_t pass = passFlags;
  rest.TakeLongestSuffixOf(number, HouseNumberGrammar, pass, false, firstMatch);
  return number;
}

TextSegment CutTrailingHouseNumber(TokenRange& rest) {
  TextSegment number;
  std::uint32_t pass = kStreetBothPasses;
  rest.TakeLongestSuffixSegmentOf(number, HouseNumberGrammar, pass, false, true);
  return number;
}

void LinkTrailingHouseNumber(TextSegment& rest, StreetValue& street, GrammarResultSet* results,
                             const GrammarRunState& state) {
  // Leaving before the cut keeps a number in rest while house numbers are off. Otherwise rest is
  // shortened here, so the street's name has to be read from it after this call.
  if (HouseNumbersOff(state)) return;
  AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
  street.JoinFlags() |= kJoinNumberAfter;
}

void LinkTrailingHouseNumber(TokenRange& rest, StreetValue& street, GrammarResultSet* results,
                             const GrammarRunState& state) {
  if (HouseNumbersOff(state)) return;
  AddLinkedHouseNumber(results, CutTrailingHouseNumber(rest), street);
  street.JoinFlags() |= kJoinNumberAfter;
}

bool HasUnitLongerThanOneCharacter(const TextSegment& segment) {
  for (std::uint64_t u = 0; u < segment.GetUnitCount(); ++u) {
    if (segment.GetUnitToken(u).text.GetCharLength() > 1) return true;
  }
  return false;
}

std::int32_t NumberAndRestLikeness(const TokenRange& number, const TokenRange& rest) {
  // ScoreTokenRanges takes three ranges; the third is made empty by dropping all the tokens of a
  // copy of rest.
  TokenRange none(rest);
  none.DropBack(none.GetCount());
  return ScoreTokenRanges(number, rest, none, nullptr, nullptr, 1);
}

}  // namespace QV
