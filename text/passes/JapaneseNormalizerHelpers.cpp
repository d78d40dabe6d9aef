// Suffix replacement, the prefecture-name test and the pair-table scan (see
// JapaneseNormalizerHelpers.h).

#include "text/passes/JapaneseNormalizerHelpers.h"

#include <cstdint>
#include <string>
#include <vector>

#include "text/japanese/JapaneseNormalizationTables.h"
#include "text/passes/PrefectureNameTable.h"
#include "text/TextHash.h"

namespace QV {

// Lengths are compared and cut in characters. A text that is nothing but the suffix is refused, so
// "SHI" stays "SHI", while "SAPPOROSHI" is cut from 10 characters to 7 before the replacement goes
// on.
bool ReplaceSuffix(UniString& text, const UniString& suffix, const UniString& replacement) {
  if (text.GetCharLength() <= suffix.GetCharLength() || !text.EndsWith(suffix)) return false;
  text.Truncate(static_cast<std::int32_t>(text.GetCharLength() - suffix.GetCharLength()));
  if (!replacement.IsEmpty()) text.Append(replacement);
  return true;
}

// The hash only proposes one record, and unrelated text can land on it too, so key and suffix are
// both compared before the name counts. For 東京都 at 0 the key 東京 is compared first, then 都 at
// character 2, and length becomes 2 + 1 = 3.
std::uint32_t MatchPrefectureName(const UniString& text, std::uint32_t start,
                                  std::uint16_t& length) {
  length = 0;
  const std::uint32_t n = text.GetCharLength();
  if (start >= n) return 0;
  // With one character left only that one is hashed, so the range never runs past the end of the
  // text.
  const std::uint16_t k = n - start >= 2 ? 2 : 1;
  const std::uint32_t slot = SmallLexiconSlot(text, start, k);
  if (slot == 0) return 0;
  const PrefectureNameRecord& r = PrefectureNameTable[slot - 1];
  for (std::uint32_t j = 0; j < 2; ++j) {
    if (r.key[j] == 0) break;
    if (j >= k || text.CodePointAt(static_cast<std::int32_t>(start + j)) != r.key[j]) return 0;
  }
  for (std::uint32_t j = 0; j < r.suffixLength; ++j) {
    const std::uint32_t at = start + 2 + j;
    // A text that stops inside the suffix fails here: for 東京 alone, at is 2 and n is 2, so the
    // answer is 0 and length keeps its 0.
    if (at >= n || text.CodePointAt(static_cast<std::int32_t>(at)) != r.suffix[j]) return 0;
  }
  length = static_cast<std::uint16_t>(2 + r.suffixLength);
  return r.value;
}

std::uint32_t SmallLexiconSlot(const UniString& text, std::uint32_t start, std::uint16_t length) {
  if (length == 0) return 0;
  const std::uint32_t h = JenkinsLookup2HashOfRange(text, start, length, PrefectureNameSeed);
  // The top five hash bits reach only 0 to 31; the displacement picked by the low five bits
  // spreads them over all the slots. With top bits 10, a displacement of 36 gives slot 46 and
  // returns 47, while 37 gives slot 47, past the last name, and returns 0.
  const std::uint32_t slot = (h >> 27) ^ PrefectureNameDisplacement[h & 31];
  return slot < kPrefectureNameCount ? slot + 1 : 0;
}

namespace {

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

// The pattern of row k under the selection, and its replacement.
const UniString& PatternOf(const PairTable& t, std::uint32_t k, const PairSelection& s) {
  // With patternIsFirst false, row 3 has its pattern at strings[7] and its replacement at
  // strings[6]; ReplacementOf must keep picking the opposite string.
  return t.strings[2 * k + (s.patternIsFirst ? 0 : 1)];
}
const UniString& ReplacementOf(const PairTable& t, std::uint32_t k, const PairSelection& s) {
  return t.strings[2 * k + (s.patternIsFirst ? 1 : 0)];
}

// A row takes part when its pattern is not empty and begins with "&" or
// not, as the selection asks (a high surrogate never counts as "&").
bool TakesPart(const UniString& pattern, const PairSelection& s) {
  if (pattern.IsEmpty()) return false;
  const char16_t first = pattern.GetUnits()[0];
  const bool reference = first == u'&' && !IsHighSurrogate(first);
  return reference == s.referenceRows;
}

}  // namespace

// The result is built apart from the text, since the scan reads the text's own units until
// AssignUnits at the end. Replacements are not scanned again, so one row's output cannot trigger
// another row.
int ReplaceFromPairTable(ZBRL::Allocator* allocator, UniString& text, const PairTable& table,
                         const PairSelection& selection) {
  (void)allocator;  // the scratch vectors are short-lived and per call
  if (text.IsEmpty()) return 151;
  std::vector<std::uint32_t> candidates;
  for (std::uint32_t i = 0; i < table.rows; ++i) {
    if (TakesPart(PatternOf(table, i, selection), selection)) candidates.push_back(i);
  }
  if (candidates.empty()) return 0;

  const char16_t* units = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  const std::uint32_t charsBefore = text.GetCharLength();
  std::u16string out;
  // A starting capacity, not a limit: "1-2" has 3 units and reserves 8, but becomes 24 units as
  // references.
  out.reserve(2ull * n + 2);
  std::vector<std::uint32_t> live;
  std::uint32_t p = 0;
  while (p < n) {
    // Narrow the candidates unit by unit; units compare exactly, so a
    // surrogate pair matches only as the whole pair.
    live = candidates;
    std::int64_t best = -1;
    std::uint32_t bestLength = 0;
    for (std::uint32_t j = 0; p + j < n && !live.empty(); ++j) {
      std::size_t kept = 0;
      std::int64_t endingHere = -1;
      for (std::uint32_t c : live) {
        const UniString& pattern = PatternOf(table, c, selection);
        if (pattern.GetUnitLength() <= j || pattern.GetUnits()[j] != units[p + j]) continue;
        // Survivors are packed to the front of the list being read. The write position never
        // passes the read position, and table order is kept, which lets the first listed row win
        // below.
        live[kept++] = c;
        if (endingHere < 0 && pattern.GetUnitLength() == j + 1) {
          const std::uint32_t after = p + j + 1;
          // Only the end of a match is tested for a word boundary. Its start needs no test,
          // because with wholeWords the scan moves on by whole words, whole blank runs or matches
          // that end at a blank.
          if (!selection.wholeWords || after == n || units[after] == u' ') endingHere = c;
        }
      }
      live.resize(kept);
      if (endingHere >= 0) {
        // A later, longer match overwrites a shorter one. When longer patterns fail, the last one
        // that ended properly remains.
        best = endingHere;
        bestLength = j + 1;
      }
    }
    if (best >= 0) {
      const UniString& replacement =
          ReplacementOf(table, static_cast<std::uint32_t>(best), selection);
      for (const char16_t* r = replacement.GetUnits(); *r != 0; ++r) {
        // Only blanks that come from a replacement are dropped: "A BIRU" has already put out "A ",
        // so " BLDG. " adds "BLDG. " without its first blank. Blanks of the text itself are copied
        // as they stand.
        if (*r == u' ' && (out.empty() || out.back() == u' ')) continue;
        out.push_back(*r);
      }
      p += bestLength;
    } else if (!selection.wholeWords) {
      out.push_back(units[p++]);
    } else if (units[p] == u' ') {
      while (p < n && units[p] == u' ') out.push_back(units[p++]);
    } else {
      while (p < n && units[p] != u' ') out.push_back(units[p++]);
    }
  }
  text.AssignUnits(out.data(), static_cast<std::uint32_t>(out.size()));
  // The status compares character counts, not contents, so a replacement of equal length changes
  // the text and still returns 0.
  return text.GetCharLength() == charsBefore ? 0 : 155;
}

namespace {

const JapaneseNormalizationTables& Tables() { return JapaneseNormalizationTables::Get(); }

}  // namespace

// Shares its 86 rows with JapaneseWordsToEnglish; the "&" test splits them, so a text holding both
// romaji and reference forms needs both calls.
int RomajiWordsToEnglish(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusBuildingWordPairs2.data(), 86};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{false, false, true});
}

int DirectionRomajiToEnglish(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusDirectionRomajiPairs.data(), 4};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{false, false, true});
}

// Not limited to whole words, because digits and hyphens stand next to each other inside one word,
// as in "1-2".
int AsciiDigitsToFullWidth(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusFullWidthDigitPairs.data(), 11};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{false, false, false});
}

// The whole-word rule keeps a numeral from being replaced piecemeal: in "&#20108;&#21313;" a match
// of the first reference alone is refused, as "&" follows it and not a blank.
int KanjiNumeralsToDigits(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusKanjiNumeralPairs2.data(), 72};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{true, true, true});
}

// Reads the same rows as AsciiDigitsToFullWidth in the other direction, but does not undo it for
// longer words: in "&#65297;&#65293;&#65298;" the first reference is followed by "&", so the word
// is copied unchanged.
int FullWidthDigitsToAscii(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusFullWidthDigitPairs.data(), 11};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{true, true, true});
}

int JapaneseWordsToEnglish(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusBuildingWordPairs2.data(), 86};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{false, true, true});
}

int FloorFormsToLatin(ZBRL::Allocator* allocator, UniString& text) {
  const PairTable t{Tables().s_akusFloorJoPairs.data(), 11};
  return ReplaceFromPairTable(allocator, text, t, PairSelection{false, true, false});
}

}  // namespace QV
