/*
 * Recognises British, Canadian and Irish postal codes straight from a segment's text and fills the
 * postal-code value once a rule has matched. Each recogniser makes all its refusals before it
 * first writes to the segment, so a false result leaves no hint or score behind. The British path
 * turns tokens into a bit pattern and looks up its distance in a table, while the other two test
 * characters by position. The build functions run on the matched segment and cast the token to
 * PostalCodeValue, so they must be paired with a grammar that creates that type.
 */
#include "parse/grammars/postalcode/SpecialShapeCode.h"

#include <string_view>

#include "parse/ElementHints.h"
#include "parse/ParseValue.h"
#include "parse/grammars/CountryCodePrefixes.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "words/UnitView.h"

namespace QV {

namespace {

// For each length from 3 to 8 the distance of every shape number, four
// digits to a group, shape 0 (all digits) first.
constexpr std::string_view kBritishShapeRows[] = {
    // 3 characters
    "2221 1112",
    // 4 characters
    "3221 2222 2121 1122",
    // 5 characters
    "3221 2122 3221 2232 2110 2121 2121 2232",
    // 6 characters
    "3221 2121 3221 2122 3221 2122 3221 3232 "
    "2110 2111 2110 3221 2110 2121 3221 3232",
    // 7 characters
    "4332 3222 3222 3222 3221 3222 3221 3232 "
    "3221 2121 3221 2122 3221 3222 4332 3233 "
    "3221 2111 3221 2222 3221 2111 3221 3222 "
    "2110 2111 2110 3221 3221 3222 3221 4332",
    // 8 characters
    "5443 4333 4333 3333 4332 3333 4332 3333 "
    "4332 3222 4332 3233 4332 3222 4332 4333 "
    "4332 3222 3222 3222 4332 3222 3222 3233 "
    "3221 3222 3221 3232 4332 4333 4332 4343 "
    "4332 3222 3222 2222 4332 3222 3332 3333 "
    "3221 3222 3221 2222 4332 3222 4332 3333 "
    "3221 2111 3221 2222 3221 2111 3221 3222 "
    "3221 3222 3221 3332 4332 3222 4332 4333",
};

// Each row holds 2^e digits in groups of four with a blank between groups.
constexpr bool RowsAreWhole() {
  for (std::size_t e = 3; e <= 8; ++e) {
    const std::size_t digits = std::size_t{1} << e;
    // For e = 3 this is 8 digits and 1 blank, 9 characters. A row of another length would shift
    // the lookup in BritishShapeDistance or run it past the end, so the build stops instead.
    if (kBritishShapeRows[e - 3].size() != digits + digits / 4 - 1) return false;
  }
  return true;
}
static_assert(RowsAreWhole());

UniString Latin(const char* text) { return UniString::ConstructFromText(text, kCharsetLatin1); }

bool IsPlainLetter(std::uint32_t cp) { return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z'); }
bool IsPlainDigit(std::uint32_t cp) { return cp >= '0' && cp <= '9'; }
// A letter of the code shapes: ASCII, or any code point above U+00BF.
bool IsCodeLetter(std::uint32_t cp) { return IsPlainLetter(cp) || cp > 0xBF; }
bool IsOnlyDigit(std::uint32_t cp) { return CharClassOf(cp) == CharClassOf('0'); }

// Differences of the Canadian alternation with the letters at `letters`
// (0, 2, 4 or 1, 3, 5) and a digit after each.
std::uint32_t AlternationDifferences(const UniString& t, std::int32_t first) {
  const std::int32_t length = static_cast<std::int32_t>(t.GetCharLength());
  std::uint32_t m = 0;
  // Positions beyond the end count as no difference, so "K1A" gives 0 from position 0. Starting at
  // 1 leaves the first character unchecked.
  for (std::int32_t p = first; p < first + 6; p += 2) {
    if (p < length && !IsCodeLetter(t.CodePointAt(p))) ++m;
    if (p + 1 < length && !IsOnlyDigit(t.CodePointAt(p + 1))) ++m;
  }
  return m;
}

}  // namespace

std::uint32_t BritishShapeDistance(std::uint64_t length, std::uint32_t shape) {
  if (length < 3) return 2;
  // Lengths from 9 up give at least 3, which the recogniser refuses, and never reach the table,
  // which ends at 8.
  if (length >= 9) return static_cast<std::uint32_t>(length - 6);
  const std::string_view row = kBritishShapeRows[length - 3];
  const std::uint64_t at = shape & ((1u << length) - 1);
  // Adding at / 4 skips the blanks between groups. "M11AA" has the shape 10011, which is 19;
  // character 19 + 4 = 23 of the row for length 5 is "0", an exact match.
  return static_cast<std::uint32_t>(row[at + at / 4] - '0');
}

bool RecognizeBritishCode(TextSegment& segment, std::uint32_t passValue) {
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  // Three or more units are refused in pass 1; in other passes they cost 10 points further down.
  if (pass == 1 && segment.GetUnitCount() >= 3) return false;
  if (segment.GetCountryIndex() == Country::kGBR && pass == 2 &&
      segment.GetFirstToken().originFlags == 4) {
    return false;
  }
  const TokenEntry joined = segment.GetJoinedToken();
  if (joined.lettersOnly != 0 || joined.digitsOnly != 0) return false;
  std::int32_t penalty = 0;
  std::uint64_t length = 0;
  std::uint32_t shape = 0;
  const std::uint64_t count = segment.GetCount();
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = segment.GetToken(i);
    if (i + 1 < count && !token.normalizedTrailingSeparators.IsEmpty()) {
      const UniString& separator = token.normalizedTrailingSeparators;
      if (separator.FindChar(u'-', 0) >= 0) {
        // Assigned, not added, so several hyphens cost 10 points once. A separator without a
        // hyphen may hold only blanks.
        penalty = 10;
      } else {
        for (char16_t u : UnitView(separator)) {
          if (u != u' ') return false;
        }
      }
    }
    // Every token must be purely letters or purely digits, since one kind is shifted in for all
    // its characters: "SW", "1", "A" give 1101.
    if (token.lettersOnly == 0 && token.digitsOnly == 0) return false;
    const std::uint64_t n = token.matchText.GetCharLength();
    for (std::uint64_t k = 0; k < n; ++k) shape = (shape << 1) | (token.lettersOnly != 0 ? 1 : 0);
    length += n;
  }
  const std::uint32_t f = BritishShapeDistance(length, shape);
  // Distance 2 is accepted in pass 2 alone; 0 and 1 pass at any time.
  if (f >= 3 || (f == 2 && pass != 2)) return false;
  segment.AddHint(C_PC, 1);
  if (segment.GetUnitCount() >= 3) penalty += 10;
  UniString compact = segment.CopyMatchText();
  compact.RemoveCodePoint(' ');
  if (compact.GetCharLength() < 5) penalty += 29;
  // "SW1A 1AA" has distance 0 and scores 100. "SW1A" alone has distance 1 and fewer than five
  // characters, so it scores 100 - 25 - 29 = 46.
  segment.SetScore(pass, 100 - 25 * static_cast<std::int32_t>(f) - penalty, 0);
  return true;
}

bool IsBritishOutwardCode(const TokenRange& range) {
  const std::uint64_t count = range.GetCount();
  if (range.IsEmpty() || count > 3) return false;
  std::uint32_t text[4] = {};
  std::uint64_t length = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const TokenEntry& token = range.GetToken(i);
    if (i + 1 < count && !token.trailingSeparators.IsEmpty()) return false;
    const UniString& m = token.matchText;
    const std::uint64_t n = m.GetCharLength();
    for (std::uint64_t k = 0; k < n; ++k) {
      // The buffer holds four characters, and a fifth refuses the range before it could be
      // written.
      if (length == 4) return false;
      text[length++] = m.CodePointAt(static_cast<std::int32_t>(k));
    }
  }
  // The letters, then the district's digit, then at most one more character.
  std::uint64_t p = 0;
  while (p < length && p < 2 && IsPlainLetter(text[p])) ++p;
  // At most two letters are taken, so "ABC1" stops at "C" and fails, as does a text with no letter
  // in front or no digit after.
  if (p == 0 || p >= length || !IsPlainDigit(text[p])) return false;
  ++p;
  if (p < length && (IsPlainDigit(text[p]) || IsPlainLetter(text[p]))) ++p;
  // Anything left over refuses the code: "N10" is used up, while "N10A" leaves the "A".
  return p == length;
}

bool PrepareCodeText(const TextSegment& segment, std::int32_t lead, std::int32_t trail,
                     UniString& text) {
  text = segment.CopyMatchTextWithTail(Latin("."));
  // The country code goes first, so that the word tests below judge the code itself and not the
  // prefix.
  SplitCountryCodePrefix(text, segment.GetCountryIndex());
  UniString head(text);
  UniString tail(text);
  if (FirstWordHasNoDigit(head, lead) || LastWordHasNoDigit(tail, trail)) return false;
  if (text.IsEmpty()) return false;
  text.RemoveCodePoint(' ');
  text.RemoveCodePoint('.');
  if (text.IsEmpty()) return false;
  // Hyphens go after the last emptiness test, so true can come with an empty text; callers must
  // check the length themselves.
  text.RemoveCodePoint('-');
  return true;
}

void AcceptWithWeightOne(TextSegment& segment) {
  // Adds the difference to the present weight: a weight of 3 gets -2 and ends at 1.
  segment.AddHint(C_PC, 1 - segment.GetWeight());
}

bool RecognizeCanadianCode(TextSegment& segment, std::uint32_t passValue, bool weightAlways) {
  UniString t;
  if (!PrepareCodeText(segment, 0, 0, t)) return false;
  const std::int32_t length = static_cast<std::int32_t>(t.GetCharLength());
  const std::uint32_t classes = t.GetClassFlags();
  if (length < 3 || length > 7 || (classes & (CC_UPPER | CC_LOWER)) == 0 ||
      (classes & CC_DIGIT) == 0) {
    return false;
  }
  bool shifted = false;
  // One deviation is allowed in all, a length other than 6 counting as one: "K1A" passes, but
  // "K1AA" has two and does not.
  if ((length != 6 ? 1 : 0) + AlternationDifferences(t, 0) > 1) {
    if (!(length == 3 || length >= 7)) return false;
    // The shifted reading allows no difference from position 1 on: "1K1" passes this way.
    if (1 + AlternationDifferences(t, 1) != 1) return false;
    shifted = true;
  }
  const std::int32_t pass = static_cast<std::int32_t>(passValue);
  RescoreByLength(segment, pass, t, 6, -1);
  segment.AddHint(C_PC, 0);
  // The C_PC hint above adds no weight, so an unshifted match keeps its weight unless weightAlways
  // is set.
  if (shifted || weightAlways) segment.AddHint(0, 1 - segment.GetWeight());
  return true;
}

bool RecognizeIrishCode(TextSegment& segment, std::uint32_t passValue) {
  UniString t = segment.CopyMatchTextWithTail(Latin("."));
  if (t.IsEmpty()) return false;
  t.TrimFull();
  t.RemoveCodePoint(' ');
  if (t.IsEmpty()) return false;
  const std::uint32_t length = t.GetCharLength();
  // This also guarantees that the three positions read below exist.
  if (passValue == 2 ? (length != 6 && length != 7) : length != 7) return false;
  const std::uint32_t first = t.CodePointAt(0);
  if (!IsPlainLetter(first) && !IsPlainDigit(first)) return false;
  if (IsPlainLetter(t.CodePointAt(1))) return false;
  const std::uint32_t third = t.CodePointAt(2);
  // The third character may be a letter only if it is W, so "D6W" can open a code. The characters
  // after it are not checked.
  if (IsPlainLetter(third) && third != 'W' && third != 'w') return false;
  AcceptWithWeightOne(segment);
  segment.SetScore(static_cast<std::int32_t>(passValue), 100, 60);
  return true;
}

bool BuildPrefixSplitCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                          GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  UniString t = segment.CopyMatchText();
  // The split shortens t in place and returns the part removed, so it must run before t is stored
  // as Text3.
  value.Text2() = SplitCountryCodePrefix(t, segment.GetCountryIndex());
  value.Text3() = t;
  value.Level = 1;
  return true;
}

bool BuildWholePlainCode(TextSegment& segment, ParseToken& token, GrammarBuildContext*,
                         GrammarResultSet*, ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  auto& value = static_cast<PostalCodeValue&>(token);
  // Takes the text as written, with no country code split off.
  value.Text3() = segment.GetText(0);
  value.Level = 1;
  return true;
}

bool BuildNoCode(TextSegment&, ParseToken&, GrammarBuildContext*, GrammarResultSet*,
                 ParseWorkspace*, GeneralParser&, GrammarRunState&) {
  // Reports success and leaves the token untouched.
  return true;
}

}  // namespace QV
