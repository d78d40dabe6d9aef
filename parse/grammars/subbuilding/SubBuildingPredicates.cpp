/*
 * Tests whether a run of tokens has one of the number shapes used in sub-building texts, such as a
 * pair, a unit code, an ordinal ending or a Roman numeral. Most tests look at the token flags and
 * at the separators stored with the token before a gap, so "12-14" is two tokens with the dash
 * kept on the first. The look-alike tests first repair a copy of the text and then ask whether it
 * is a number. Composite tests search for the longest prefix or suffix a simpler predicate
 * accepts, then go on with what remains.
 */
#include "parse/grammars/subbuilding/SubBuildingPredicates.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "parse/grammars/WordHelpers.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

bool Holds(const UniString& text, char16_t c) { return text.FindChar(c, 0) >= 0; }

// One matching character anywhere in the separator is enough, so ", " counts because of its blank;
// callers that don't want commas must exclude them.
bool HoldsRangeMark(const UniString& separator) {
  return Holds(separator, u' ') || Holds(separator, u'-') || Holds(separator, u'/');
}

bool HasDigit(const UniString& text) { return (text.GetClassFlags() & CC_DIGIT) != 0; }

bool IsOneChar(const TokenEntry& t) { return t.text.GetCharLength() == 1; }

// The repaired text is a number: it holds a digit and nothing else.
bool IsRepairedNumber(const UniString& repaired) {
  // The digit test also keeps an empty text from passing as a number.
  return HasDigit(repaired) && IsAllDecimalDigits(repaired);
}

TextSegment Part(const TokenRange& range, std::uint64_t offset, std::uint64_t count) {
  return TextSegment::ConstructFromRange(TokenRange::ConstructSub(range, offset, count));
}

// Length of the longest prefix (suffix) of at most `most` tokens (0: any)
// that the predicate accepts; 0 when none.
std::uint64_t LongestWhere(const TokenRange& range, SegmentPredicate predicate,
                           const ParseWorkspace* settings, GeneralParser* parser,
                           std::uint64_t most, bool suffix) {
  const std::uint64_t n = range.GetCount();
  // Lengths are tried from longest to shortest, so the first hit is the answer. With three tokens
  // and a limit of 2, a prefix search tries tokens 0 and 1 together, then token 0 alone.
  for (std::uint64_t k = most == 0 ? n : std::min(most, n); k > 0; --k) {
    if (predicate(Part(range, suffix ? n - k : 0, k), settings, parser)) return k;
  }
  return 0;
}

}  // namespace

UniString RepairLookAlikeDigits(const UniString& text) {
  // Works on single UTF-16 units. The halves of a surrogate pair never equal an ASCII letter, so
  // such characters pass through unchanged.
  std::vector<char16_t> units(text.GetUnits(), text.GetUnits() + text.GetUnitLength());
  for (char16_t& u : units) {
    switch (u) {
      case u'b': case u'g': case u'G': u = u'6'; break;
      case u'B': u = u'8'; break;
      case u'i': case u'I': case u'l': case u'L': u = u'1'; break;
      case u'o': case u'O': u = u'0'; break;
      case u's': case u'S': u = u'5'; break;
      case u'z': case u'Z': u = u'2'; break;
      default: break;
    }
  }
  return UniString::ConstructFromUnitsCountedWithAllocator(
      text.GetAllocator(), units.data(), static_cast<std::uint32_t>(units.size()));
}

bool IsLookAlikeNumber(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const std::uint64_t n = s.GetCount();
  if (n == 1) {
    if (s.GetToken(0).digitsOnly != 0) return true;
    return IsRepairedNumber(RepairLookAlikeDigits(s.GetText(0)));
  }
  if (n != 2) return false;
  const TokenEntry& a = s.GetToken(0);
  const TokenEntry& b = s.GetToken(1);
  // Two tokens count as one number only with nothing between them: "12A" passes, "12 A" does not.
  const bool glued = a.trailingSeparators.IsEmpty();
  if (glued && a.digitsOnly != 0 && b.lettersOnly != 0 && IsOneChar(b)) return true;
  if (glued && a.lettersOnly != 0 && IsOneChar(a) && b.digitsOnly != 0) return true;
  const UniString r1 = RepairLookAlikeDigits(a.text);
  const UniString r2 = RepairLookAlikeDigits(b.text);
  // The single character must not itself turn into a digit here. "lO" before "A" passes as 10 and
  // A, but "lO" before "S" fails because S repairs to 5; plain digits before "S" were already
  // accepted above.
  if (IsRepairedNumber(r1) && glued && !HasDigit(r2) && IsOneChar(b)) return true;
  return !HasDigit(r1) && IsOneChar(a) && glued && IsRepairedNumber(r2);
}

bool IsLookAlikeNumberPair(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser) {
  TokenRange rest(s);
  if (rest.IsEmpty()) return false;
  rest.DropFront(LongestWhere(rest, IsNumberSignToken, settings, parser, 0, false));
  // The longer reading is taken and never retried with a shorter one. In "12B" both tokens go to
  // the first number, nothing is left for the second, and the test fails although "B" alone would
  // repair to 8.
  std::uint64_t k = LongestWhere(rest, IsLookAlikeNumber, settings, parser, 2, false);
  if (k == 0) return false;
  rest.DropFront(k);
  // For SGP a sign between the numbers is not skipped, so it must fit into the second number or
  // the pair fails.
  if (s.GetCountryIndex() != Country::kSGP) {
    rest.DropFront(LongestWhere(rest, IsNumberSignToken, settings, parser, 0, false));
  }
  k = LongestWhere(rest, IsLookAlikeNumber, settings, parser, 2, false);
  if (k == 0) return false;
  rest.DropFront(k);
  return rest.IsEmpty();
}

bool IsTwoNumberGroups(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n < 2 || range.GetToken(0).digitsOnly == 0) return false;
  // The cut is the first token followed by a range mark. In "12A-14B" that is "A" at index 1, so
  // the second group starts at index 2 with "14".
  std::uint64_t cut = 0;
  while (cut < n && !HoldsRangeMark(range.GetToken(cut).trailingSeparators)) ++cut;
  // A mark found only after the last token separates nothing, so there is no second group.
  if (cut >= n || cut + 1 >= n) return false;
  if (range.GetToken(cut + 1).digitsOnly == 0) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    // Separators are allowed only at the cut and after the last token. "12-14-16" fails because
    // its second dash falls inside the second group.
    const bool lastOfGroup = i == cut || i + 1 == n;
    if (!lastOfGroup && !range.GetToken(i).trailingSeparators.IsEmpty()) return false;
  }
  return true;
}

bool IsSeparatedNumberPair(const TokenRange& range) {
  if (range.GetCount() != 2) return false;
  const TokenEntry& a = range.GetToken(0);
  // The comma is excluded separately because "12, 14" has a blank in its separator and would
  // otherwise count as a pair.
  return a.digitsOnly != 0 && HoldsRangeMark(a.trailingSeparators) &&
         !Holds(a.trailingSeparators, u',') && range.GetToken(1).digitsOnly != 0;
}

bool IsDotNumberPair(const TokenRange& range) {
  if (range.GetCount() < 2) return false;
  const TokenEntry& a = range.GetToken(0);
  if (a.digitsOnly == 0 || range.GetToken(1).digitsOnly == 0) return false;
  if (a.trailingSeparators.EqualsAscii(".")) return true;
  // The count is capped before the cast so that it fits the signed index, which points at the
  // token just after the range.
  const std::int32_t after = static_cast<std::int32_t>(std::min<std::uint64_t>(range.GetCount(), INT32_MAX));
  return a.trailingSeparators.EqualsAscii(" ") && !range.IsSameOriginAt(after);
}

bool IsShortLeadingUnitCode(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  // A token of the same input part just before the range means the code does not lead that part,
  // so it is refused.
  if (n == 0 || n > 2 || range.IsSameOriginAt(-1)) return false;
  if (range.GetMatchText().EqualsAscii("#")) return false;
  const TokenEntry& a = range.GetToken(0);
  const TokenEntry& b = range.GetToken(1);
  if (a.digitsOnly != 0 && (n == 1 || b.matchText.GetCharLength() <= 2)) return true;
  // The mirror case puts the short text first: "A 12" passes, and so does "AB" alone, while "ABC
  // 12" fails.
  return a.matchText.GetCharLength() <= 2 && (n == 1 || b.digitsOnly != 0);
}

bool EndsWithOrdinalNumber(const TextSegment& s, const ParseWorkspace* settings,
                           GeneralParser* parser) {
  return LongestWhere(s, IsOrdinalNumberToken, settings, parser, 0, true) > 0;
}

bool IsUnitNumberPairSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  const std::uint64_t units = s.GetUnitCount();
  if (units >= 6) return false;
  // The indexes are word units: d is the number under test, c the unit after it and b the one
  // after that. A leading "#" moves all three up by one.
  std::uint64_t d = 0, c = 1, b = 2;
  if (s.GetUnitMatchText(0).EqualsAscii("#")) d = 1, c = 2, b = 3;
  if (d >= units) return false;
  const auto unit = [&](std::uint64_t u) -> const TokenEntry& { return s.GetUnitToken(u); };
  bool e = unit(d).hasDigits != 0;
  // A single letter before a number is folded into it. For "A 12" d moves to "12" and c to 2,
  // which equals the unit count, so the segment ends there as one number.
  if (unit(d).hasLetters != 0 && unit(d).matchText.GetCharLength() == 1 && c < units &&
      !Holds(unit(d).trailingSeparators, u'-') && !Holds(unit(c).matchText, u'&') &&
      unit(c).hasDigits != 0) {
    e = true, d = c, c = b;
  }
  // Nothing follows the first number, so that number alone decides the result.
  if (c >= units) return e && c == units;
  bool ok = true, single = false;
  if (!Holds(unit(d).trailingSeparators, u'-')) {
    ok = false, single = e;
    // For "12 & 14" d jumps to 2 and is then swapped with c, leaving d on "&" and c on "14". The
    // final test for two units from d onwards then holds; "12 &" stops at the bounds check.
    if (Holds(unit(c).matchText, u'&')) {
      d += 2;
      if (d >= units) return false;
      ok = true, single = false;
      std::swap(c, d);
    }
  }
  bool g = unit(c).hasDigits != 0;
  if (unit(d).hasLetters != 0 && unit(d).matchText.GetCharLength() == 1 && c < units &&
      unit(c).hasDigits != 0) {
    d = c, g = true;
  }
  if (single && units == d + 1) return true;
  return units == d + 2 && e && g && ok;
}

bool IsNumberOrSlashNumber(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  const TokenEntry& a = range.GetToken(0);
  if (n == 1) return a.digitsOnly != 0;
  // The separator only has to contain the slash, so "3/4" and "3 / 4" both pass, while "3-4"
  // fails.
  return n == 2 && a.digitsOnly != 0 && Holds(a.trailingSeparators, u'/') &&
         range.GetToken(1).digitsOnly != 0;
}

bool IsRomanNumeralSegment(const TextSegment& s, const ParseWorkspace*, GeneralParser*) {
  if (s.GetUnitCount() != 1) return false;
  const UniString& text = s.GetMatchText();
  std::u16string_view view(text.GetUnits(), text.GetUnitLength());
  // The ending is cut only when something stands before it: "IIND" becomes "II", but a bare "ST"
  // stays whole and fails on its letters.
  if (view.size() > 2) {
    const std::u16string_view end = view.substr(view.size() - 2);
    if (end == u"ST" || end == u"ND" || end == u"RD" || end == u"TH") view.remove_suffix(2);
  }
  // Only the letters are checked, not their order or value, so "IIX" passes too.
  for (char16_t c : view) {
    if (c != u'I' && c != u'V' && c != u'X' && c != u' ') return false;
  }
  return true;
}

bool IsHouseNumberMarkerOrListedWordToken(const TextSegment& s, const ParseWorkspace* settings,
                                          GeneralParser* parser) {
  if (IsHouseNumberMarkerToken(s, settings, parser)) return true;
  const char* word = nullptr;
  switch (s.GetCountryIndex()) {
    case Country::kALB: word = "P"; break;
    case Country::kAUS: word = "VLLA"; break;
    case Country::kAUT:
    case Country::kCHE: word = "Z"; break;
    case Country::kHKG: word = "F"; break;
    case Country::kPOL: word = "M"; break;
    // Leaving here for unlisted countries means a word is always set when the comparison below is
    // reached.
    default: return false;
  }
  return s.GetMatchText().EqualsAscii(word);
}

}  // namespace QV
