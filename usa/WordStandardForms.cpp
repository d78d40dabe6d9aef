// WordStandardForms: short and long standard forms of designator words.
#include "usa/WordStandardForms.h"

#include <cstring>
#include <initializer_list>

#include "usa/LexiconEntry.h"
#include "usa/UsKeywordDictionaries.h"
#include "usa/UsKeywordSets.h"

namespace QV {

namespace {

// Turns a designator word into its short or long standard form, and tells whether a word already
// has that form. The two Standardise functions draw on the same sources in opposite order: the
// short form tries the keyword pair sets before the word-class dictionary, the long form after it.
// A pair hit fills only the first output, while a dictionary form is split at '#' over as many as
// four. The IsStandard functions run these and then compare the word with the outputs, so the
// outputs may be filled even when the answer is false.
constexpr std::size_t kUnitShortToLong = 20;
constexpr std::size_t kUnitLongToShort = 21;
constexpr std::size_t kDirectionalMisspelling = 15;
// Longest key of the suffixed lookup, with the three bytes of "USA" counted in, so a filtered word
// of up to 25 bytes is looked up that way.
constexpr std::uint64_t kMaxWordKey = 28;

// The bytes the dictionary lookups drop, in their stored order.
constexpr unsigned char kDelimiters[30] = {0x2E, 0x25, 0x2C, 0x2D, 0x3A, 0x2F, 0x5C, 0x5E,
                                           0xB0, 0x21, 0x22, 0x27, 0xA7, 0x24, 0x26, 0x28,
                                           0x29, 0x7B, 0x7D, 0x5B, 0x5D, 0x3F, 0xB4, 0x60,
                                           0x2A, 0x2B, 0x7E, 0x23, 0x5F, 0x3B};

// Built at compile time and indexed by the unsigned byte value: 1 keeps the byte, 0 drops it. A
// char may be negative for bytes such as 0xB0, hence the cast where a char is looked up.
struct KeepTable {
  unsigned char keep[256];
  constexpr KeepTable() : keep() {
    for (unsigned char& k : keep) k = 1;
    for (unsigned char d : kDelimiters) keep[d] = 0;
  }
};
constexpr KeepTable kKeepTable;

// The parts of a standard form into the outputs.
void SplitIntoOutputs(const ByteString& form, ParseString* first,
                      ParseString* second, ParseString* third, ParseString* fourth) {
  ParseString* later[3] = {second, third, fourth};
  const char* text = form.GetBuffer();
  const std::uint32_t n = form.GetLength();
  std::uint32_t start = 0;
  ParseString* target = first;
  // i runs up to n itself so that the text behind the last '#' is written too: with "A#B", A is
  // written at i = 1 and B at i = 3. A null first output only skips its own part.
  for (std::uint32_t i = 0; i <= n; ++i) {
    if (i < n && text[i] != '#') continue;
    if (target != nullptr) target->AssignChars(text + start, i - start);
    if (i == n) return;
    start = i + 1;
    target = nullptr;
    for (ParseString* candidate : later) {
      if (candidate != nullptr && candidate->IsEmpty()) {
        target = candidate;
        break;
      }
    }
    if (target == nullptr) return;
  }
}

// The dictionary path: the short or the long standard form of the word.
bool FromDictionary(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t mask,
                    bool longForm, ParseString* first, ParseString* second, ParseString* third,
                    ParseString* fourth, UsTableHandle tables) {
  // The word as both dictionaries are searched for it, upper-cased and without delimiter bytes:
  // "Apt." becomes "APT".
  ParseString u(allocator);
  for (std::int32_t i = 0; i < word.GetLength(); ++i) {
    char c = word.CharAt(i);
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (kKeepTable.keep[static_cast<unsigned char>(c)] != 0) u.AppendChar(c);
  }
  // Only the low 16 bits of the mask take part; when they are all 0 the result is false.
  const std::uint16_t m = static_cast<std::uint16_t>(mask);
  const std::uint64_t n = static_cast<std::uint64_t>(u.GetLength());
  std::uint32_t suffixedEntry = 0;
  std::uint16_t d = 0;
  if (n > 0 && n + 3 <= kMaxWordKey) {
    // The key carries no terminator, its length is passed along: APT is looked up as APTUSA with
    // length 6.
    char key[kMaxWordKey + 1];
    std::memcpy(key, u.GetText(), n);
    std::memcpy(key + n, "USA", 3);
    d = LookupUsSuffixedWordClass(key, n + 3, &suffixedEntry);
  }
  std::uint32_t plainEntry = 0;
  std::uint16_t e = 0;
  // The plain dictionary is asked only when the suffixed class lacks a bit of the mask; otherwise
  // e stays 0.
  if ((d & m) != m) e = LookupUsPlainWordClass(u.GetText(), n, &plainEntry);
  // Some masked bit must differ between the two classes. For m = 0x2, d = 0x2 passes because e was
  // left at 0, d = 0 with e = 0x2 passes too, and a word in neither class fails.
  if (((d ^ e) & m) == 0) return false;
  // The standard forms of the dictionary that holds the class (the plain
  // dictionary's for words, such as firm words, that only it holds).
  LexiconEntry entry(allocator);
  if ((d & m) != 0) {
    entry.Load(suffixedEntry, m, true, tables);
  } else {
    entry.Load(plainEntry, m, false, tables);
  }
  ByteString& form = longForm ? entry.fullForms : entry.abbreviations;
  // Each failure returns before the split, so false leaves the outputs untouched and the long form
  // can still fall back on the pairs.
  if (form.IsEmpty()) return false;
  form.ToUpper();
  SplitIntoOutputs(form, first, second, third, fourth);
  return true;
}

bool FromPairs(const ParseString& word, std::size_t set, ParseString* first) {
  // Key and value alternate in a set, so pair k has its value at 2 * k + 1, pair 3 at entry 7. A
  // hit counts even when `first` is null.
  const std::int32_t k = word.FindKeywordPair(UsKeywordSets[set]);
  if (k < 0) return false;
  if (first != nullptr) first->Assign(UsKeywordSetEntry(UsKeywordSets[set], 2 * k + 1));
  return true;
}

// The word is only upper-cased here, its punctuation stays. Outputs filled before the call and not
// overwritten are compared as well.
bool OneOutputEquals(ZBRL::Allocator* allocator, const ParseString& word,
                     std::initializer_list<const ParseString*> outputs) {
  ParseString upper(allocator, word);
  upper.ToUpper();
  for (const ParseString* output : outputs) {
    if (output != nullptr && output->Equals(upper)) return true;
  }
  return false;
}

}  // namespace

bool IsKeptByDelimiterTable(std::uint8_t c) { return kKeepTable.keep[c] != 0; }

bool StandardiseWordShort(ZBRL::Allocator* allocator, const ParseString& word,
                          std::uint32_t mask, ParseString* first, ParseString* second,
                          ParseString* third, ParseString* fourth, UsTableHandle tables) {
  if (word.IsEmpty()) return false;
  if ((mask & 0x2) != 0 && FromPairs(word, kUnitLongToShort, first)) return true;
  if ((mask & 0x40) != 0 && FromPairs(word, kDirectionalMisspelling, first)) return true;
  return FromDictionary(allocator, word, mask, false, first, second, third, fourth, tables);
}

bool StandardiseWordLong(ZBRL::Allocator* allocator, const ParseString& word,
                         std::uint32_t mask, ParseString* first, ParseString* second,
                         ParseString* third, ParseString* fourth, UsTableHandle tables) {
  if (word.IsEmpty()) return false;
  ParseString upper(allocator, word);
  upper.ToUpper();
  // For MSC, in whatever case it is typed, only the pair set can supply a long form.
  if (!upper.EqualsCString("MSC") &&
      FromDictionary(allocator, word, mask, true, first, second, third, fourth, tables)) {
    return true;
  }
  return (mask & 0x2) != 0 && FromPairs(word, kUnitShortToLong, first);
}

bool IsStandardLongWord(ZBRL::Allocator* allocator, const ParseString& word, std::uint32_t mask,
                        ParseString* first, ParseString* second, ParseString* third,
                        ParseString* fourth, UsTableHandle tables) {
  return StandardiseWordLong(allocator, word, mask, first, second, third, fourth, tables) &&
         OneOutputEquals(allocator, word, {first, second, third, fourth});
}

bool IsStandardShortWord(ZBRL::Allocator* allocator, const ParseString& word,
                         std::uint32_t mask, ParseString* first, ParseString* second,
                         ParseString* third, ParseString* fourth, UsTableHandle tables) {
  return StandardiseWordShort(allocator, word, mask, first, second, third, fourth, tables) &&
         OneOutputEquals(allocator, word, {first, second, third, fourth});
}

}  // namespace QV
