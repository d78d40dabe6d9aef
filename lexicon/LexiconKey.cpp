// The normalisation steps of the lexicon's lookups.

#include "lexicon/LexiconKey.h"

#include "text/CharClass.h"

namespace QV {

// Turns words into lexicon keys in two stages: a normaliser reshapes the caller's string in place,
// then ExportLexiconKey copies the result out as bytes. The normalisers share conversion,
// upper-casing and space removal, in that order, and differ in the filter pass and in how they
// treat a word left empty.
void UpperCaseLexiconWord(UniString& word) {
  const std::uint32_t flags = word.GetClassFlags();
  if (word.IsEmpty() || (flags & CC_LOWER) == 0) return;
  if ((flags & CC_NON_LATIN1) != 0) {
    word.ToUpperRange(0, -1);
  } else {
    word.ToUpper();
  }
}

void RemoveLexiconSpaces(UniString& word) {
  if ((word.GetClassFlags() & CC_SPACE) != 0) word.RemoveCodePoint(0x20);
}

bool NormalizeCountryWord(UniString& word) {
  word.ApplyConversionPass(0, 0);
  UpperCaseLexiconWord(word);
  word.ApplyFilterPass(0);
  if (word.IsEmpty()) return false;
  RemoveLexiconSpaces(word);
  return true;
}

bool NormalizeCountryWordShort(UniString& word) {
  word.ApplyConversionPass(0, 0);
  UpperCaseLexiconWord(word);
  if (word.IsEmpty()) return false;
  RemoveLexiconSpaces(word);
  return true;
}

static bool OnlySpaces(const UniString& word) {
  const char16_t* u = word.GetUnits();
  for (std::uint32_t i = 0; i < word.GetUnitLength(); ++i) {
    if (u[i] != 0x20) return false;
  }
  return true;
}

bool NormalizeWordClassWord(UniString& word, std::int32_t country, bool normalise) {
  word.ApplyConversionPass(0, country);
  UpperCaseLexiconWord(word);
  // The test by which filter pass 0 leaves a word alone, and no apostrophe
  // to remove.
  const bool alike =
      (word.GetClassFlags() & CC_NON_ALNUM) == 0 && word.FindChar(0x27, 0) < 0;
  if (normalise) {
    // Taken after upper-casing, so undoing the filter brings back the converted upper-case text,
    // not the caller's. The apostrophe and space removal below still apply to the restored word.
    UniString backup(word.GetAllocator(), word);
    word.ApplyFilterPass(0);
    if (word.IsEmpty() || OnlySpaces(word)) word.Assign(backup);
    word.RemoveCodePoint(0x27);
  }
  RemoveLexiconSpaces(word);
  return alike;
}

std::uint32_t ExportLexiconKey(const UniString& word, char* buffer, std::uint32_t size) {
  // `n` goes in as the buffer size and comes back counting the closing 0 byte: with size 26, a
  // 30-unit word yields n = 26 and a key length of 25.
  std::uint32_t n = size;
  word.ExportLatin1(buffer, n);
  return n - 1;
}

}  // namespace QV
