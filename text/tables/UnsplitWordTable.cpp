// The unsplit-word table and the key preparation of the string lookups.

#include "text/tables/UnsplitWordTable.h"

#include "text/CharClass.h"
#include "text/charset/CharsetCodes.h"
#include "text/passes/ConversionPasses.h"
#include "text/UniString.h"
#include "text/tables/WordTableData.h"

namespace QV {

namespace {

constexpr PerfectHashLayout kUnsplitLayout = {0x3C6EF372, 0x3FFF, 18};

bool HasKeyLength(const UniString& word) {
  return word.GetCharLength() != 0 && word.GetCharLength() <= kMaxWordTableKey;
}

}  // namespace

std::uint32_t WordTableDetail::PrepareKey(UniString& word, bool normalize, bool testLengthFirst,
                                          char (&bytes)[kMaxWordTableKey + 1]) {
  if (testLengthFirst && !HasKeyLength(word)) return 0;
  if (normalize) {
    word.ApplyConversionPass(kTransliterateToLatinPass, 0);
    if ((word.GetClassFlags() & CC_SPACE) != 0) word.RemoveCodePoint(u' ');
  }
  // Also without normalisation: a longer word would be exported cut and
  // could find the entry of its first 28 characters.
  if (!HasKeyLength(word)) return 0;
  // A word of more units than characters (surrogate pairs) that does not
  // fit is not cut: no key holds such a word.
  std::uint32_t size = sizeof(bytes);
  if (word.ExportLatin1(bytes, size) != kTextComplete) return 0;
  return size - 1;
}

std::uint32_t UnsplitWordCount() { return WordTableData::kUnsplitHash.size; }

std::uint32_t LookupUnsplitWord(const std::uint8_t* word, std::uint32_t length) {
  return PerfectHashLookup(WordTableData::kUnsplitHash, kUnsplitLayout, word, length, length,
                           false);
}

std::uint32_t LookupUnsplitWord(UniString& word, bool normalize) {
  char bytes[kMaxWordTableKey + 1];
  const std::uint32_t n = WordTableDetail::PrepareKey(word, normalize, true, bytes);
  if (n == 0) return 0;
  return PerfectHashLookup(WordTableData::kUnsplitHash, kUnsplitLayout,
                           reinterpret_cast<const std::uint8_t*>(bytes), n, word.GetCharLength(),
                           true);
}

}  // namespace QV
