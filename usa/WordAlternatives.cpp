// WordAlternatives: word entries, alternative splitting and combining.
#include "usa/WordAlternatives.h"

#include <cstring>

namespace QV {

namespace {

// strchr also finds the terminating zero of its list, so without the first test '\0' would count
// as a vowel.
bool IsVowel(char c) { return c != '\0' && std::strchr("AEIOUaeiou", c) != nullptr; }

// The lengths are compared first, so memcmp reads no further than the length of either text.
bool SameText(const WordEntry& a, const WordEntry& b) {
  return a.length == b.length && std::memcmp(a.text, b.text, a.length) == 0;
}

// An entry that does not fit is left out whole and `*count` stays put, unlike Assign, which cuts a
// long text to 63 characters.
void AppendEntry(WordEntry* list, std::uint32_t* count, const char* chars, std::uint32_t n,
                 std::uint8_t* overflow) {
  if (*count >= kWordEntryListCapacity || n > kWordEntryMaxText) {
    *overflow = 1;
    return;
  }
  list[*count].Assign(chars, n, overflow);
  ++*count;
}

}  // namespace

void WordEntry::Assign(const char* chars, std::uint32_t count, std::uint8_t* overflow) {
  if (count > kWordEntryMaxText) {
    *overflow = 1;
    count = kWordEntryMaxText;
  }
  std::memcpy(text, chars, count);
  text[count] = '\0';
  length = count;
}

void WordEntry::AssignWithoutVowels(const ParseString& source, std::uint8_t* overflow) {
  std::uint32_t n = 0;
  for (std::int32_t i = 0; i < source.GetLength(); ++i) {
    const char c = source.GetText()[i];
    // The first character is kept even when it is a vowel: "AVENUE" becomes "AVN".
    if (i > 0 && IsVowel(c)) continue;
    if (n == kWordEntryMaxText) {
      *overflow = 1;
      break;
    }
    text[n++] = c;
  }
  text[n] = '\0';
  length = n;
}

// Length decides before content, so "ST" sorts before "AVE". Equal texts end up side by side in
// this order, which is what CombineAlternatives needs to spot duplicates.
int CompareWordEntries(const WordEntry& a, const WordEntry& b) {
  if (a.length != b.length) return a.length < b.length ? -1 : 1;
  const int c = std::memcmp(a.text, b.text, a.length);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void SplitAlternatives(WordEntry* list, std::uint32_t* count, const WordEntry& entry,
                       std::uint8_t* overflow) {
  char piece[kWordEntryMaxText + 1];
  std::uint32_t n = 0;
  bool tooLong = false;
  // The loop runs one step past the text, where a made-up '#' closes the last piece. "PT#P T" thus
  // gives "PT" twice, and an empty entry gives one empty piece.
  for (std::uint32_t i = 0; i <= entry.length; ++i) {
    const char c = i < entry.length ? entry.text[i] : '#';
    if (c == '#') {
      if (tooLong) {
        *overflow = 1;
      } else {
        AppendEntry(list, count, piece, n, overflow);
      }
      n = 0;
      tooLong = false;
    } else if (c != ' ') {
      if (n == kWordEntryMaxText) {
        tooLong = true;
      } else {
        piece[n++] = c;
      }
    }
  }
}

void CombineAlternatives(const WordEntry* words, std::uint32_t wordCount, WordEntry* list,
                         std::uint32_t* count, std::uint8_t* overflow) {
  // The distinct words, in order.
  const WordEntry* distinct[kWordEntryListCapacity];
  std::uint32_t distinctCount = 0;
  for (std::uint32_t i = 0; i < wordCount; ++i) {
    // Looking at the previous word alone is enough because `words` is sorted; in unsorted input a
    // repeated word would be taken twice.
    if (i > 0 && SameText(words[i], words[i - 1])) continue;
    if (distinctCount == kWordEntryListCapacity) {
      *overflow = 1;
      break;
    }
    distinct[distinctCount++] = &words[i];
  }
  if (*count == 0) {
    for (std::uint32_t d = 0; d < distinctCount; ++d) {
      AppendEntry(list, count, distinct[d]->text, distinct[d]->length, overflow);
    }
    return;
  }
  // The old count is kept because AppendEntry raises `*count`. It is not zero here, so the
  // division below is defined.
  const std::uint32_t n = *count;
  // Repeat the list once for every further distinct word.
  for (std::uint32_t d = 1; d < distinctCount; ++d) {
    for (std::uint32_t i = 0; i < n; ++i) {
      AppendEntry(list, count, list[i].text, list[i].length, overflow);
    }
  }
  // Extend each copy by its word, block by block.
  for (std::uint32_t e = 0; e < *count && distinctCount > 0; ++e) {
    // Entries 0 to n-1 take the first word, the next n the second. The list A, B with the words X,
    // Y grows to A, B, A, B and ends as AX, BX, AY, BY.
    const WordEntry& word = *distinct[e / n];
    WordEntry& entry = list[e];
    // A copy that cannot take its word keeps its old text and its place, so `e / n` still picks
    // the right word for the entries after it.
    if (entry.length + word.length > kWordEntryMaxText) {
      *overflow = 1;
      continue;
    }
    std::memcpy(entry.text + entry.length, word.text, word.length);
    entry.length += word.length;
    entry.text[entry.length] = '\0';
  }
}

}  // namespace QV
