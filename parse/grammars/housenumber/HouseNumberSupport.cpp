/*
 * Holds the common tests, text helpers and build functions that the house-number rules share. The
 * tests work on three levels: on separators, on the flags of whole tokens, and on the characters
 * of a text, where runs of digits and letters are measured. The build functions cut a leading
 * number sign off a copy of the segment with TakeNumberSign and store sign and rest in the
 * HouseNumberValue, or store the whole text unsplit. Recognitions that use TakeNumberSign thus
 * agree with these builds on where the number starts. Apart from constant tables and one trim set,
 * nothing is kept between calls.
 */
#include "parse/grammars/housenumber/HouseNumberSupport.h"

#include <array>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/ElementHints.h"
#include "parse/Tokenizer.h"
#include "parse/grammars/OrdinalSectionWords.h"
#include "parse/grammars/StreetKeywordPredicates.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// The size is written out and must follow the list: with fewer words than 21 the array would end
// in empty entries. The blank in "H " is part of the word.
constexpr std::array<std::string_view, 21> kMarkerWords = {
    "HOUSE", "H ",       "#",        "NO",      "NO-",     "NO.",     "HIG",
    "MIG",   "LIG",      "S NO",     "SR NO",   "H NO",    "D NO",    "Q NO",
    "BLOCK NO", "PLOT NO", "UNIT NO", "QTR NO", "FLAT NO", "BLOCK", "SEKTOR"};
constexpr std::array<std::string_view, 6> kNoNumberWords = {"SN", "S/N", "S-N",
                                                            "S\\N", "SNC", "SNR"};

bool IsNumber(const TokenEntry& t) { return t.digitsOnly != 0; }

bool HasLettersFlag(const UniString& s) {
  // One letter anywhere in the text is enough; the flags do not tell where it stands or what else
  // is there.
  return (s.GetClassFlags() & (CC_UPPER | CC_LOWER)) != 0;
}
bool HasDigitsFlag(const UniString& s) { return (s.GetClassFlags() & CC_DIGIT) != 0; }

bool IsLetterChar(std::uint32_t c) {
  // From U+00C0 up each code point counts as a letter, also signs such as U+00D7, so callers must
  // test for digits first.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
}
bool IsDigitChar(std::uint32_t c) {
  // Besides ASCII digits, the Roman numeral signs U+2160 to U+217F and the full-width digits count
  // as digits.
  return (c >= '0' && c <= '9') || (c >= 0x2160 && c <= 0x217F) || (c >= 0xFF10 && c <= 0xFF19);
}
// Digits are tested first: the wide digits and Roman numeral signs lie in
// the letter range above U+00C0.
bool IsDigitOrLetter(std::uint32_t c, bool& digit) {
  digit = IsDigitChar(c);
  return digit || IsLetterChar(c);
}

// Reads a run of `letters` (or digits) from position i; answers its length.
std::int32_t RunLength(const UniString& s, std::int32_t i, bool wantDigits) {
  std::int32_t n = 0;
  const std::int32_t length = static_cast<std::int32_t>(s.GetCharLength());
  for (; i + n < length; ++n) {
    bool digit = false;
    // The run ends at the first character of the other kind or of neither kind. In "12A" the digit
    // run from 0 is 2 long and the letter run from 2 is 1 long.
    if (!IsDigitOrLetter(s.CodePointAt(i + n), digit) || digit != wantDigits) break;
  }
  return n;
}

// The whole text reads as a run of one kind (lengths lo1-hi1) followed by a
// run of the other (lo2-hi2).
bool IsTwoRuns(const UniString& s, bool digitsFirst, std::int32_t lo1, std::int32_t hi1,
               std::int32_t lo2, std::int32_t hi2) {
  // Both kinds must occur, so a text of one kind is turned down before its characters are walked.
  if (!HasLettersFlag(s) || !HasDigitsFlag(s)) return false;
  const std::int32_t first = RunLength(s, 0, digitsFirst);
  // The run is measured in full and then compared, so a run that is too long fails and is not cut
  // to the limit.
  if (first < lo1 || first > hi1) return false;
  const std::int32_t second = RunLength(s, first, !digitsFirst);
  if (second < lo2 || second > hi2) return false;
  // The two runs must cover the text: "12A-" gives 2 + 1 = 3 against a length of 4 and fails.
  return first + second == static_cast<std::int32_t>(s.GetCharLength());
}

bool IsLetterY(const TokenEntry& t) { return t.lettersOnly != 0 && t.matchText.EqualsAscii("Y"); }

}  // namespace

// The span points into a constant array of static lifetime, so it may be kept.
std::span<const std::string_view> HouseNumberMarkerWords() { return kMarkerWords; }
std::span<const std::string_view> NoNumberWords() { return kNoNumberWords; }

bool HasChar(const UniString& text, char c) {
  // The cast keeps a char above 0x7F from turning negative where char is signed.
  return text.FindChar(static_cast<unsigned char>(c), 0) >= 0;
}

bool IsBlankSeparator(const UniString& text) {
  // Empty counts as blank; a caller that needs a real gap must test for emptiness as well, as rule
  // 93 does.
  if (text.IsEmpty()) return true;
  // Without a space flag a text that is not empty cannot be blank, which saves the copy and the
  // trim.
  if ((text.GetClassFlags() & CC_SPACE) == 0) return false;
  UniString t(text);
  t.TrimFull();
  return t.IsEmpty();
}

bool TrimmedEquals(const UniString& text, const char* ascii) {
  // With no space in it there is nothing to trim and the text is compared in place; " - " is
  // trimmed in a copy and equals "-".
  if ((text.GetClassFlags() & CC_SPACE) == 0) return text.EqualsAscii(ascii);
  UniString t(text);
  t.TrimFull();
  return t.EqualsAscii(ascii);
}

bool IsNumberOrLetterPair(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n == 0 || n > 2) return false;
  for (std::uint64_t i = 0; i < n; ++i) {
    const TokenEntry& t = range.GetToken(i);
    if (!IsNumber(t) && t.singleLetter == 0) return false;
  }
  // For two tokens a slash between them refuses the pair: "12-A" passes, "12/A" does not.
  return n == 1 || !HasChar(range.GetToken(0).trailingSeparators, '/');
}

bool IsNumberWithDecimalPart(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n == 1) return IsNumber(range.GetToken(0));
  if (n != 2) return false;
  const TokenEntry& a = range.GetToken(0);
  const TokenEntry& b = range.GetToken(1);
  // Two tokens need a point or a comma between them, as in "12.5" or "12,5"; other characters
  // beside it do not matter.
  return IsNumber(a) && IsNumber(b) && !a.trailingSeparators.IsEmpty() &&
         (HasChar(a.trailingSeparators, '.') || HasChar(a.trailingSeparators, ','));
}

bool MatchNumberPairShape(const TokenRange& range) {
  const std::uint64_t n = range.GetCount();
  if (n < 2 || n > 4) return false;
  const TokenEntry& t1 = range.GetToken(0);
  const TokenEntry& t2 = range.GetToken(1);
  const UniString& s1 = t1.trailingSeparators;
  const UniString& s2 = t2.trailingSeparators;
  auto dashOrBlank = [](const UniString& s) {
    // The emptiness test is needed because IsBlankSeparator takes an empty text as blank.
    return !s.IsEmpty() && (HasChar(s, '-') || IsBlankSeparator(s));
  };
  if (n == 2) return IsNumber(t1) && IsNumber(t2) && dashOrBlank(s1);
  const TokenEntry& t3 = range.GetToken(2);
  if (n == 3) {
    if (!IsNumber(t1) || !IsNumber(t3)) return false;
    // "12 Y 14" fits; an empty separator passes too, since no real gap is asked for here.
    if (IsLetterY(t2)) return IsBlankSeparator(s1) && IsBlankSeparator(s2);
    if (!IsNumber(t2)) return false;
    // After a point or comma the first two tokens form one number, so "12.5-14" needs the dash or
    // blank after the second token, and the slash form below is not tried.
    if (HasChar(s1, '.') || HasChar(s1, ',')) return dashOrBlank(s2);
    // The other three-number form is "12 14/2": a real blank first, then a slash.
    return HasChar(s2, '/') && !s1.IsEmpty() && IsBlankSeparator(s1);
  }
  const TokenEntry& t4 = range.GetToken(3);
  // Four tokens fit in one way, as in "12 Y 14/2".
  return IsNumber(t1) && IsLetterY(t2) && IsNumber(t3) && IsNumber(t4) &&
         HasChar(t3.trailingSeparators, '/') && IsBlankSeparator(s1) && IsBlankSeparator(s2);
}

bool IsEmptyOrListSeparator(UniString& text) {
  // The caller's own text is trimmed, not a copy: ", " is "," after the call.
  if ((text.GetClassFlags() & CC_SPACE) != 0) text.TrimFull();
  return text.IsEmpty() || text.EqualsAscii(",") || text.EqualsAscii(";");
}

bool IsShortLetterText(const UniString& text) {
  // Characters that are neither letters nor digits are let through, so "A-" is true; an empty text
  // has no letter and is false.
  return text.GetCharLength() <= 3 && HasLettersFlag(text) && !HasDigitsFlag(text);
}

// Other characters do not count against it: "12-14" is true.
bool IsDigitText(const UniString& text) { return HasDigitsFlag(text) && !HasLettersFlag(text); }

// One or two letters, then one to three digits: "AB123" passes, "ABC1" and "A1234" do not.
bool IsLettersThenDigitsText(const UniString& text) { return IsTwoRuns(text, false, 1, 2, 1, 3); }

// One to four digits and one letter: "1234A" passes, "12AB" does not.
bool IsDigitsThenLetterText(const UniString& text) { return IsTwoRuns(text, true, 1, 4, 1, 1); }

bool IsRomanNumeralText(const UniString& text) {
  if (text.IsEmpty() || !HasLettersFlag(text) || HasDigitsFlag(text)) return false;
  for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
    const std::uint32_t c = text.CodePointAt(static_cast<std::int32_t>(i));
    // Just the capitals I, V and X are taken and their order is not checked: "IIX" passes, "XL"
    // does not.
    if (c != 'I' && c != 'V' && c != 'X') return false;
  }
  return true;
}

TokenRange TakeNumberSign(TokenRange& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  // The sign is cut off the caller's range, so callers that still need the whole text pass a copy.
  return rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
}

TextSegment TakeNumberSign(TextSegment& rest, ParseWorkspace* workspace, GeneralParser& parser) {
  return rest.TakeLongestPrefixWhere(&IsNumberSignToken, workspace, parser, 0, 1);
}

bool HasOrdinalPrefix(const TextSegment& segment, ParseWorkspace* workspace,
                      GeneralParser& parser) {
  // Taking a prefix shortens the segment it is called on, so the search runs on a copy.
  TextSegment copy(segment);
  return !copy.TakeLongestPrefixWhere(&IsOrdinalNumberToken, workspace, parser, 0, 1).HasNoUnits();
}

void MarkNumber(TextSegment& segment, std::uint32_t passValue, std::int32_t score,
                std::int32_t pass2Score, bool withSubBuilding) {
  // The weight follows the number of elements in the mask: 1 for the number alone, 2 with a
  // sub-building.
  segment.AddHint(withSubBuilding ? (D_NR | D_SBLDG) : D_NR, withSubBuilding ? 2 : 1);
  segment.SetScore(static_cast<std::int32_t>(passValue), score, pass2Score);
}

void TrimPunctuation(UniString& text) {
  // The set is built on the first call and shared by later ones; C++ makes the first setup of a
  // local static safe across threads.
  static const UniString set = [] {
    UniString s;
    s.AppendAscii(" .:,;-_+/\\`'\"#");
    return s;
  }();
  text.TrimAnyOf(set);
}

bool BuildMarkerAndNumber(HouseNumberValue& value, const TokenRange& sign, const TokenRange& rest) {
  if (!sign.IsEmpty()) {
    UniString marker = sign.GetText(0);
    // The marker is written just when there is sign text, so without one the value keeps the
    // marker it had.
    if (!marker.IsEmpty()) MarkerText(value) = marker;
  }
  NumberText(value) = rest.GetText(0);
  return true;
}

bool BuildWholeText(HouseNumberValue& value, const TextSegment& segment) {
  NumberText(value) = segment.GetText(0);
  return true;
}

bool BuildSegmentSignAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                               GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                               GrammarRunState&) {
  TextSegment rest(segment);
  // Rule 9 takes its sign with this same overload, so its build cuts the text where its
  // recognition did.
  const TextSegment sign = TakeNumberSign(rest, workspace, parser);
  return BuildMarkerAndNumber(static_cast<HouseNumberValue&>(value), sign, rest);
}

bool BuildRangeSignAndNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                             GrammarResultSet*, ParseWorkspace* workspace, GeneralParser& parser,
                             GrammarRunState&) {
  TokenRange rest(segment);
  // The same steps as in BuildSegmentSignAndNumber, but on a TokenRange, which picks the other
  // overload of TakeNumberSign.
  const TokenRange sign = TakeNumberSign(rest, workspace, parser);
  return BuildMarkerAndNumber(static_cast<HouseNumberValue&>(value), sign, rest);
}

bool BuildWholeTextNumber(TextSegment& segment, ParseToken& value, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // Suits rules whose text is one number as a whole, such as 85: "12a/12b" is stored unsplit and
  // no marker is set.
  return BuildWholeText(static_cast<HouseNumberValue&>(value), segment);
}

}  // namespace QV
