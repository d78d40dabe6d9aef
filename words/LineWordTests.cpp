/*
 * Answers word questions for the splitter by joining two sources: fixed word tables and the
 * lexicon. The ByteText functions are thin adapters. They view the caller's bytes, let the
 * LineWords functions decide, and copy result texts out only after success, so a failed test
 * leaves the outputs as they were. SplitCompassCode, which empties its outputs first, and
 * LongestVariant, which has no failure result, differ from this. Functions that change a word work
 * on a separate LineText and write back at the end.
 */
#include "words/LineWordTests.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"
#include "words/LineWordEntries.h"
#include "words/ProcessorWordTables.h"

namespace QV {
int SplitCompassCode(const ByteText& word, ByteText* first, ByteText* second) {
  if (first == nullptr || second == nullptr) return -1;
  first->Clear();
  second->Clear();
  // This check comes after the clearing, so a word of another length still leaves both outputs
  // empty. It also makes the two-byte view below valid.
  if (word.GetLength() != 2) return -1;
  static constexpr std::string_view kCodes[] = {"NN", "NE", "NS", "NW", "EN", "EE",
                                                "ES", "EW", "SN", "SE", "SS", "SW",
                                                "WN", "WE", "WS", "WW", "NO", "SO"};
  const std::string_view w(word.GetText(), 2);
  for (std::string_view code : kCodes) {
    if (code != w) continue;
    const char a[2] = {w[0], '\0'};
    // Only the second letter can be "O" in the table, so "NO" gives "N" and "W", and "SO" gives
    // "S" and "W".
    const char b[2] = {w[1] == 'O' ? 'W' : w[1], '\0'};
    first->PrependText(a);
    second->PrependText(b);
    return 0;
  }
  return -1;
}

std::uint32_t LineWordClass(const ByteText* word, std::uint32_t bits, std::int32_t country) {
  if (word == nullptr) return 0;
  return LineWordClass(std::string_view(word->GetText(), word->GetLength()), bits, country);
}

std::uint32_t LineWordClass(std::string_view word, std::uint32_t bits, std::int32_t country) {
  const LineWords::StrippedWord stripped(word);
  const std::string_view s = stripped.View();
  // The tables are asked in this order and the first hit ends the search. A word found here
  // therefore reports one class only, even when `bits` asked for several. This hit returns 1, not
  // the 0x400000 that was asked for, so callers must not test the result against their own mask.
  if ((bits & 0x400000) != 0 && s_kCommonsShortToLong.Find(s) >= 0) return 1;
  if ((bits & 0x4000) != 0 && s_kUnitWords.Find(s) >= 0) return 0x4000;
  if ((bits & 0x800) != 0 && s_kStreetTypeWords.Find(s) >= 0) return 0x800;
  if (s == "C") return 0;
  // A word cut above, or too long for a key, has no lexicon entry.
  if (stripped.length == sizeof stripped.text) return 0;
  std::string_view code = CountryAlpha3Code(country);
  if (code.empty()) code = "$$$";
  std::uint32_t entry = 0;
  // The mask drops classes that were not asked for. The entry number is required by the call but
  // has no use here.
  return bits & LineWords::LexiconClasses(s, code, entry);
}

// Counts the changes from separator to non-separator, so runs of separators and those at either
// end add nothing: "12/14 MAIN ST." gives 4.
std::int32_t CountWords(const ByteText& word) {
  std::int32_t words = 0;
  bool inWord = false;
  for (std::uint32_t i = 0; i < word.GetLength(); ++i) {
    const char c = word.GetText()[i];
    const bool separator = c == ' ' || c == '/' || c == '-' || c == '.' || c == ',';
    if (!separator && !inWord) ++words;
    inWord = !separator;
  }
  return words;
}

namespace {

std::string_view ViewOf(const ByteText& text) { return {text.GetText(), text.GetLength()}; }

// Replaces `out` (when given) by the NUL-terminated bytes.
void SetText(ByteText* out, const char* bytes) {
  if (out == nullptr) return;
  out->Clear();
  out->PrependText(bytes);
}

// Both texts are passed on as C strings, so this relies on each EntryForm being NUL-terminated.
void SetTexts(const LineWords::EntryTexts& texts, ByteText* shortForm, ByteText* variant) {
  SetText(shortForm, texts.shortForm.text);
  SetText(variant, texts.variant.text);
}

// A copy of the view as a C string for the outputs (at most 255 bytes).
struct CText {
  // The copy is needed because a view into the middle of a word has no NUL at its end, while
  // SetText reads up to one. Longer views are cut to 255 bytes to leave room for it.
  explicit CText(std::string_view v) : length(std::min<std::size_t>(v.size(), 255)) {
    std::memcpy(text, v.data(), length);
    text[length] = '\0';
  }
  char text[256];
  std::size_t length;
};

}  // namespace

bool IsStandardWord(const ByteText& word, std::uint32_t bits, std::int32_t country) {
  return LineWords::IsStandard(ViewOf(word), bits, country, nullptr);
}

bool GetStandardWordTexts(const ByteText& word, ByteText* shortForm, ByteText* variant,
                          std::uint32_t bits, std::int32_t country) {
  LineWords::EntryTexts texts;
  if (!LineWords::IsStandard(ViewOf(word), bits, country, &texts)) return false;
  SetTexts(texts, shortForm, variant);
  return true;
}

bool GetStandardWordTexts(const UniString& word, ByteText* shortForm, ByteText* variant,
                          std::uint32_t bits, std::int32_t country) {
  ByteText ascii(word.GetAllocator());
  ascii.AssignFromUniString(word);
  return GetStandardWordTexts(ascii, shortForm, variant, bits, country);
}

bool IsShortWord(const ByteText& word, ByteText* shortForm, ByteText* variant, std::uint32_t bits,
                 std::int32_t country) {
  LineWords::EntryTexts texts;
  if (!LineWords::IsShort(ViewOf(word), bits, country, &texts)) return false;
  SetTexts(texts, shortForm, variant);
  return true;
}

bool SingulariseWord(ByteText& word, std::int32_t country, std::uint32_t bits) {
  LineText work(word.GetAllocator());
  work.Assign(ViewOf(word));
  if (!LineWords::Singularise(work, country, bits)) return false;
  SetText(&word, work.CStr());
  return true;
}

bool SplitCompoundWord(const ByteText& word, ByteText* first, ByteText* second,
                       std::int32_t country, std::uint32_t bits) {
  const std::string_view w = ViewOf(word);
  const std::uint32_t at = LineWords::CompoundSplitPoint(w, country, bits);
  if (at == 0) return false;
  // The split point is a byte offset: with `at` 4, bytes 0 to 3 form the head and the rest starts
  // at byte 4.
  SetText(first, CText(w.substr(0, at)).text);
  SetText(second, CText(w.substr(at)).text);
  return true;
}

bool LoadForWord(DictionaryEntry& entry, const ByteText& word, std::uint32_t bits) {
  if (word.IsEmpty()) return false;
  // The three texts are set before the lookup, so when the word has no matching class the function
  // returns false but the entry already holds the word itself.
  for (UniString* text : {&entry.m_usWord, &entry.m_usShortForm, &entry.m_usLongForm}) {
    text->AssignLatin1(word.GetText(), word.GetLength());
  }
  std::uint32_t n = 0;
  if ((LineWords::LexiconClasses(ViewOf(word), "USA", n) & bits) == 0) return false;
  return ReadDictionaryEntry(entry, static_cast<std::int32_t>(n), bits) == 0;
}

void LongestVariant(ByteText& out, ZBRL::Allocator* allocator, const ByteText& word) {
  (void)allocator;  // the entry texts fit fixed buffers
  LineWords::EntryTexts texts;
  // The result can be ignored: without an entry, both texts are the word itself, and the longest
  // alternative is then the word.
  LineWords::LoadForWord(ViewOf(word), 0x200000, texts);
  const std::string_view longest = LineWords::LongestAlternative(ViewOf(word), texts.variant.View());
  const CText copy(longest);
  SetText(&out, copy.text);
}

ByteText& StandardizeWord(std::int32_t country, ByteText& word, std::uint32_t bits) {
  LineText work(word.GetAllocator());
  work.Assign(ViewOf(word));
  LineWords::Standardize(country, work, bits);
  // The word is rewritten only when its bytes differ, and both views are compared before SetText
  // clears the word.
  if (work.View() != ViewOf(word)) SetText(&word, work.CStr());
  return word;
}

}  // namespace QV
