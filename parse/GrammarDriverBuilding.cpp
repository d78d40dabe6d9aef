// The build workers of the building and delivery-service grammars.
#include "parse/GrammarDriverParts.h"
#include "parse/GrammarDrivers.h"
#include "parse/grammars/LexiconClassPredicates.h"
#include <string_view>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
// A digit of the character classes; a surrogate (a character outside the
// basic plane) is none.
bool IsDigitUnit(char16_t c) {
  // The surrogate tests come first, so the class lookup is never asked about half of a pair.
  return !IsHighSurrogate(c) && !IsLowSurrogate(c) && (CharClassOf(c) & 0x80000) != 0;
}
bool Equals(const UniString& text, std::u16string_view word) {
  return std::u16string_view(text.GetUnits(), text.GetUnitLength()) == word;
}

// Every unit a digits-only token, or one unit of digits and one letter.
bool IsBuildingNumber(const TextSegment& s) {
  // The first unit that is not digits-only ends the loop, and the segment then has one more chance
  // below as a single unit such as 12B.
  bool allDigits = true;
  for (std::uint64_t u = 0; u < s.GetUnitCount() && allDigits; ++u) {
    allDigits = s.GetUnitToken(u).digitsOnly != 0;
  }
  if (allDigits) return true;
  if (s.GetUnitCount() != 1) return false;
  const UniString& text = s.GetUnitToken(0).matchText;
  const std::uint32_t n = text.GetUnitLength();
  // The length test refuses a lone letter and also keeps n - 1 from wrapping on an empty text. 12B
  // passes, since B is a letter and 1 and 2 are digits; 12BC fails at the B, which the loop below
  // expects to be a digit.
  if (n < 2 || !IsAsciiLetter(text.GetUnits()[n - 1])) return false;
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    if (!QV::IsAsciiDigit(text.GetUnits()[i])) return false;
  }
  return true;
}

}  // namespace

// A whole building number goes to Text2 at once. Otherwise parts are peeled off the working copy
// s, first at the front and then at the end, and what is left becomes Text1. Every path returns
// true, also when all units went to other parts and the building itself got no text.
bool RunSubGrammar0Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace* workspace,
                         GeneralParser& parser, GrammarRunState&) {
  auto& building = static_cast<BuildingValue&>(value);
  TextSegment s = CopyOf(segment);
  if (IsBuildingNumber(s)) {
    building.Text2() = s.GetText(0);
    building.ExtraAttribute |= 1;
    return true;
  }
  const std::int32_t country = parser.GetCountryIndex();
  // A delivery service in front (not the whole segment).
  {
    // The split is tried on a copy. If the delivery service takes every unit, rest is empty, the
    // split is dropped and s stays whole for the steps below.
    TextSegment rest = CopyOf(s);
    TextSegment part;
    std::uint32_t pass = 1;
    rest.TakeLongestPrefixOf(part, DeliveryServiceGrammar, pass, false, false);
    if (!part.HasNoUnits() && !rest.HasNoUnits()) {
      // In New Zealand a service part ending in the unit STREET, followed by a rest that passes
      // the lexicon test, is read as a street. The whole of s is handed over, not just the part,
      // and clearing s makes the later steps skip and leaves the building without a text.
      if (country == Country::kNZL &&
          Equals(part.GetUnitToken(part.GetUnitCount() - 1).matchText, u"STREET") &&
          IsLexiconClass200000Value1Token(rest, workspace, &parser)) {
        AddStreetPart(results, s);
        s.Clear();
      } else {
        AddPart(results, &GrammarResultSet::DeliveryServiceList, part);
        s = rest;
      }
    }
  }
  // A sub-building in front: the shortest, for MAC the longest.
  if (!s.HasNoUnits()) {
    TextSegment rest = CopyOf(s);
    TextSegment part;
    std::uint32_t pass = 1;
    if (country == Country::kMAC) {
      rest.TakeLongestPrefixOf(part, SubBuildingGrammar, pass, false, false);
    } else {
      rest.TakeShortestPrefixOf(part, SubBuildingGrammar, pass, false, false);
    }
    // As above, the part counts only when something is left for the building name.
    if (!part.HasNoUnits() && !rest.HasNoUnits()) {
      AddPart(results, &GrammarResultSet::SubBuildingList, part);
      s = rest;
    }
  }
  // A sub-building at the end, with a number sign unit just before it.
  if (!s.HasNoUnits()) {
    TextSegment part;
    std::uint32_t pass = 1;
    // This takes straight from s without a copy, so here the sub-building may use up all that is
    // left.
    s.TakeShortestSuffixOf(part, SubBuildingGrammar, pass, false, true);
    if (!part.HasNoUnits()) {
      if (!s.HasNoUnits()) {
        const UniString& last = s.GetUnitMatchText(s.GetUnitCount() - 1);
        // The sign moves from the end of s to the front of the part, and both ranges must change
        // together or the unit would belong to both. With the units TOWER, # and 5 and the part 5,
        // s becomes TOWER and the part becomes # 5.
        if (last.GetUnitLength() > 0 && last.GetUnits()[0] == u'#') {
          s.DropBackUnits(1);
          part.ExtendFrontUnits(1);
        }
      }
      AddPart(results, &GrammarResultSet::SubBuildingList, part);
    }
  }
  // Everything went to other parts, so Text1, the attribute bit and Level are left as they were.
  if (s.HasNoUnits()) return true;
  building.Text1() = s.GetText(0);
  building.ExtraAttribute |= 1;
  building.Level = 1;
  return true;
}

// A street at the end is split off first; the rest goes to Text5 when it is all digits and to
// Text4 otherwise. A segment that is all street leaves the service value unchanged and still
// succeeds.
bool RunSubGrammar4Build(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                         GrammarResultSet* results, ParseWorkspace*, GeneralParser&,
                         GrammarRunState&) {
  auto& service = static_cast<DeliveryServiceValue&>(value);
  TextSegment s = CopyOf(segment);
  TextSegment street;
  std::uint32_t pass = 1;
  s.TakeShortestSuffixOf(street, StreetGrammar, pass, false, true);
  if (!street.HasNoUnits()) AddStreetPart(results, street);
  if (s.HasNoUnits()) return true;
  const UniString text = s.CopyMatchText();
  // An empty text starts as false and so goes to Text4. One unit that is no digit is enough for
  // Text4: 1234 goes to Text5, BOX 1234 to Text4.
  bool digits = text.GetUnitLength() > 0;
  for (std::uint32_t i = 0; i < text.GetUnitLength() && digits; ++i) {
    digits = IsDigitUnit(text.GetUnits()[i]);
  }
  if (digits) {
    service.Text5() = s.GetText(0);
  } else {
    service.Text4() = s.GetText(0);
  }
  service.ExtraAttribute |= 1;
  return true;
}

}  // namespace QV
