// UsStreetEndScans: the predirectional at the front, the postdirectionals
// and the street suffix at the end of a street line.
#include "usa/CassProcessor.h"
#include "usa/UsKeywordSearch.h"
#include "usa/UsKeywordSets.h"
#include "usa/UsParserFlags.h"
#include "usa/StreetWordHelpers.h"
#include "usa/UsStreetLineScans.h"
#include "usa/UsWordTests.h"
#include "usa/WordStandardForms.h"

namespace QV {

namespace {

// Peels words off both ends of a trimmed street line: compass words at the front, compass words
// and then the street type at the back. A candidate is split off as a copy and tested; on
// acceptance it is stored in the record and its length dropped from the line, so the rest is ready
// for the next scan. The suffix scan looks at the last word alone, so postdirectionals have to be
// gone before it runs. A filled target slot makes a scan answer false, which protects an earlier
// result. Glued text is tried after whole words fail.
constexpr std::uint32_t kDirectional = 0x40;
constexpr std::uint32_t kStreetType = 0x80;

bool Directional(const ParseString& w) { return !w.IsEmpty() && HasWordClass(w, kDirectional); }
bool StreetType(const ParseString& w) { return !w.IsEmpty() && HasWordClass(w, kStreetType); }

// Changes ASCII a to z alone; other bytes pass through unchanged, whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The tail of `word` from `start`.
ParseString Tail(ZBRL::Allocator* allocator, const ParseString& word, std::int32_t start) {
  ParseString tail(allocator);
  // `start` must not exceed the word's length: the difference is cast to unsigned, so a negative
  // one would become a huge count.
  tail.AssignSubstring(&word, static_cast<std::uint32_t>(start),
                       static_cast<std::uint32_t>(word.GetLength() - start));
  return tail;
}

// The first output of a standardiser, or the word itself when it fails.
template <class Standardise>
ParseString FormOr(ZBRL::Allocator* allocator, const ParseString& word, UsTableHandle tables,
                   Standardise standardise) {
  ParseString a(allocator), b(allocator), c(allocator), d(allocator);
  // The outputs b, c and d are dropped. Falling back to the written word keeps the standard slots
  // filled for words the standardiser does not accept.
  if (standardise(allocator, word, kStreetType, &a, &b, &c, &d, tables)) return a;
  return ParseString(allocator, word);
}

bool LongStandard(ZBRL::Allocator* allocator, const ParseString& word, UsTableHandle tables) {
  ParseString a(allocator), b(allocator), c(allocator), d(allocator);
  return IsStandardLongWord(allocator, word, kStreetType, &a, &b, &c, &d, tables);
}

}  // namespace

bool ScanPreDirectionalFront(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found, UsTableHandle tables) {
  line.Trim();
  if (line.IsEmpty() || !parts[UsLineParts::kPreDirectional].IsEmpty()) return false;
  ParseString a(allocator), b(allocator), c(allocator);
  line.SplitFromFront(" ", &a, &b, &c, nullptr);
  // Slash and hyphen count as separators just when the blank-separated word is no directional:
  // N-MAIN is then split into N and MAIN. The third word c still comes from the split at blanks.
  if (!Directional(a)) line.SplitFromFront(" /-", &a, &b, nullptr, nullptr);
  if (Directional(a) ||
      a.FindKeywordPair(UsKeywordSets[UsKeywordSetIndex::kSouthMisspelling]) >= 0) {
    // Measured before the call, because ParseDirectional may change the word in place while the
    // cut has to match the text in the line.
    const std::int32_t length = a.GetLength();
    if (!ParseDirectional(allocator, DirectionalSlots::Pre(parts), a, tables)) return false;
    parts.m_bLineConsumed = 1;
    line.DropFront(length);
    // A second directional joins if both second slots are free and no street type follows it. In
    // "N E ST" the E stays in the line, because it is the street's name. The standard slot is
    // tested as well, since one written word can stand for two letters.
    if (parts[UsLineParts::kPreDirectional2].IsEmpty() &&
        parts[UsLineParts::kStdPreDirectional2].IsEmpty() && Directional(b) && !StreetType(c)) {
      const std::int32_t lengthB = b.GetLength();
      if (ParseDirectional(allocator, DirectionalSlots::Pre(parts), b, tables)) {
        parts.m_bLineConsumed = 1;
        line.DropFront(lengthB);
      }
    }
    found[0] = 1;
    return true;
  }
  // A compass letter glued in front of a number ("N123", "NE.5").
  const std::int32_t n = a.GetLength();
  const char a0 = Upper(a.CharAt(0)), a1 = Upper(a.CharAt(1)), a2 = a.CharAt(2);
  std::int32_t cut = 0;
  // The cut counts the letters and a period after them, but not the digit: "N123" gives 1, "N.5"
  // gives 2, "NE5" gives 2 and "NE.5" gives 3. Two-letter forms must start with N or S and end
  // with E or W.
  if (n >= 2 && (a0 == 'E' || a0 == 'N' || a0 == 'S' || a0 == 'W') &&
      (IsDigitChar(a1) || a1 == '.')) {
    cut = a1 == '.' ? 2 : 1;
  } else if (n >= 3 && (a0 == 'N' || a0 == 'S') && (a1 == 'E' || a1 == 'W') &&
             (IsDigitChar(a2) || a2 == '.')) {
    cut = a2 == '.' ? 3 : 2;
  } else {
    return false;
  }
  ParseString letters(allocator);
  letters.AssignSubstring(&a, 0, static_cast<std::uint32_t>(cut));
  if (!ParseDirectional(allocator, DirectionalSlots::Pre(parts), letters, tables)) return false;
  parts.m_bLineConsumed = 1;
  line.DropFront(cut);
  found[0] = 1;
  return true;
}

bool ScanPostDirectionalBack(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                             std::uint8_t* found, UsTableHandle tables) {
  line.Trim();
  if (line.IsEmpty() || !parts[UsLineParts::kPostDirectional].IsEmpty()) return false;
  ParseString y(allocator), z(allocator);
  line.SplitFromBack(" ", &y, &z, nullptr, nullptr);
  // This upper-case copy keeps the last blank-separated word even if z is split again below.
  ParseString u(allocator, z);
  u.ToUpper();
  if (!Directional(z)) line.SplitFromBack(" /-", &y, &z, nullptr, nullptr);
  // Each standard slot receives one letter here, so a last word such as NORTHEAST or SOUTHWEST,
  // which stands for two, is kept out and goes to ParseDirectional below. "OAK AVE N E" passes and
  // stores N and E.
  if (Directional(y) && Directional(z) &&
      !((u.CharAt(0) == 'S' || u.CharAt(0) == 'N') && u.LastChar() == 'T')) {
    parts[UsLineParts::kPostDirectional].Assign(y);
    parts[UsLineParts::kPostDirectional2].Assign(z);
    if (y.GetLength() >= 2) parts.m_bPostDirectionalStandardised = 1;
    if (z.GetLength() >= 2) parts.m_bPostDirectional2Standardised = 1;
    parts[UsLineParts::kStdPostDirectional].AssignChar(Upper(y.CharAt(0)));
    parts[UsLineParts::kStdPostDirectional2].AssignChar(Upper(z.CharAt(0)));
    // The cuts run from the end inwards: z has to be gone before y is the last text of the line.
    line.DropBack(static_cast<std::uint32_t>(z.GetLength()));
    line.DropBack(static_cast<std::uint32_t>(y.GetLength()));
    parts.m_bLineConsumed = 1;
    found[1] = 1;
    return true;
  }
  if (Directional(z)) {
    const std::uint32_t lengthZ = static_cast<std::uint32_t>(z.GetLength());
    if (ParseDirectional(allocator, DirectionalSlots::Post(parts), z, tables)) {
      parts.m_bLineConsumed = 1;
      line.DropBack(lengthZ);
    }
    // If y is a directional here, the pair test above must have turned z down for its N or S start
    // and T end. z is offered first, and y is tried while the second written slot is free.
    if (parts[UsLineParts::kPostDirectional2].IsEmpty() && Directional(y)) {
      const std::uint32_t lengthY = static_cast<std::uint32_t>(y.GetLength());
      if (ParseDirectional(allocator, DirectionalSlots::Post(parts), y, tables)) {
        parts.m_bLineConsumed = 1;
        line.DropBack(lengthY);
      }
    }
    found[1] = 1;
    return true;
  }
  if (z.GetLength() < 5) return false;
  // Tails run from longest to shortest, leaving at least two characters in front and at least
  // three in the tail. For "MAINWEST" start 4 yields WEST and MAIN stays in the line. Shorter
  // words than five characters have no valid start.
  for (std::int32_t start = 2; start <= z.GetLength() - 3; ++start) {
    ParseString tail = Tail(allocator, z, start);
    if (!IsCompassWord(tail)) continue;
    const std::uint32_t length = static_cast<std::uint32_t>(tail.GetLength());
    if (!ParseDirectional(allocator, DirectionalSlots::Post(parts), tail, tables)) continue;
    line.DropBack(length);
    parts.m_bLineConsumed = 1;
    found[1] = 1;
    return true;
  }
  return false;
}

bool ScanSuffixBack(ZBRL::Allocator* allocator, ParseString& line, UsLineParts& parts,
                    std::uint8_t* found, UsTableHandle tables, CassProcessor& processor) {
  line.Trim();
  if (line.IsEmpty() || !parts[UsLineParts::kSuffix].IsEmpty()) return false;
  ParseString z(allocator);
  line.SplitFromBack(ParseString::kSeparators, &z, nullptr, nullptr, nullptr);
  // Shared ending of the three ways to find a suffix. The caller passes the long form, since a
  // tail that already is one needs no lookup. The cut uses the suffix length, so for a glued word
  // the front part stays in the line.
  auto take = [&](const ParseString& suffix, const ParseString& longForm) {
    parts.m_bLineConsumed = 1;
    parts[UsLineParts::kSuffix].Assign(suffix);
    parts[UsLineParts::kStdSuffix].Assign(FormOr(allocator, suffix, tables, StandardiseWordShort));
    parts[UsLineParts::kStdSuffixLong].Assign(longForm);
    line.DropBack(static_cast<std::uint32_t>(suffix.GetLength()));
    found[1] = 1;
    return true;
  };
  if (StreetType(z)) {
    const bool isLong = LongStandard(allocator, z, tables);
    // A line that is just a long-form street type has to keep it as the street name. The flag
    // makes Finish in the line splitter abbreviate the name words instead of standardising them.
    if (CountTokens(line) == 1 && isLong) {
      processor.RunFlags[UsParserFlag::kWordStandardisation] = 1;
      return false;
    }
    parts.m_bSuffixIsStandard = isLong ? 1 : 0;
    return take(z, FormOr(allocator, z, tables, StandardiseWordLong));
  }
  // Words on this list stay whole; the loops below could otherwise cut a street type off their
  // end.
  if (FindKeyword(z, UsKeywordSets[UsKeywordSetIndex::kWaySuffixNames]) >= 0) return false;
  if (z.GetLength() >= 5) {
    for (std::int32_t start = 2; start <= z.GetLength() - 3; ++start) {
      ParseString tail = Tail(allocator, z, start);
      if (!LongStandard(allocator, tail, tables)) continue;
      parts.m_bNoBlankBeforeSuffix = 1;
      parts.m_bSuffixIsStandard = 1;
      // The tail has passed the long-form test, so it serves as both the written suffix and the
      // long form.
      return take(tail, tail);
    }
  }
  ParseString alnum(allocator, z);
  if (alnum.IsAlnumWithDigit() && z.GetLength() >= 3) {
    // In "5THST" the tails THST, HST and ST are tried, and ST is cut, leaving 5TH. At least one
    // character stays in front and the tail has at least two.
    for (std::int32_t start = 1; start <= z.GetLength() - 2; ++start) {
      ParseString tail = Tail(allocator, z, start);
      ParseString upper(allocator, tail);
      upper.ToUpper();
      // ST or RD right after a digit is an ordinal ending: "21ST" and "3RD" must not lose it as a
      // street type.
      if ((upper.EqualsCString("ST") || upper.EqualsCString("RD")) &&
          IsDigitChar(z.CharAt(start - 1))) {
        continue;
      }
      if (!StreetType(tail)) continue;
      parts.m_bNoBlankBeforeSuffix = 1;
      return take(tail, FormOr(allocator, tail, tables, StandardiseWordLong));
    }
  }
  return false;
}

}  // namespace QV
