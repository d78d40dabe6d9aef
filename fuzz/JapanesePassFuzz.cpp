// Fuzz target: the Japanese conversion passes and the Japanese normaliser's
// operations over arbitrary UTF-16.
//
// The input is read as UTF-16 units (any value, lone surrogates included;
// a 0 unit becomes a blank). Each of passes 9-11 and 20-23 runs on its own
// copy, through the dispatch and directly, then pass 0 for Japan; the
// readers, the kana folding, the suffix normaliser, the pair-table scan and
// the prefecture test and the kana word trie's lookups and rewrites run on
// further copies. Nothing may read outside the
// text or a table, a romaji step may write at most 8 units per input unit
// (4 with macrons), and every string stays terminated and consistent.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/HeapManager.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/AdministrativeSuffixes.h"
#include "text/japanese/FullWidthKatakana.h"
#include "text/japanese/KanaWords.h"
#include "text/passes/JapaneseNormalizerHelpers.h"
#include "text/passes/JapanesePasses.h"
#include "text/passes/KanaRomanization.h"
#include "text/UniString.h"

using namespace QV;

namespace {

void CheckTerminated(const UniString& s) {
  if (s.GetUnits()[s.GetUnitLength()] != 0 || s.GetCharLength() != s.CountCharacters()) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t n = size / 2;
  if (n > 400) return 0;
  char16_t units[400];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;
  }
  const UniString text = UniString::ConstructFromUnitsCounted(units, static_cast<std::uint32_t>(n));

  for (const std::int32_t pass : {9, 10, 11, 20, 21, 22, 23}) {
    UniString s(text);
    s.ApplyConversionPass(pass, 0);
    CheckTerminated(s);
  }
  {
    UniString s(text);
    s.ApplyConversionPass(0, Country::kJPN);
    CheckTerminated(s);
  }
  for (const std::uint8_t mode : {0, 1}) {
    UniString s(text);
    KanaToRomaji(s, mode);
    CheckTerminated(s);
    if (s.GetUnitLength() > (mode == 1 ? 4u : 8u) * text.GetUnitLength()) std::abort();
  }
  {
    UniString s(text);
    JapaneseToKatakanaSpaced(s, true);
    CheckTerminated(s);
  }
  {
    const UniString kana = ConvertToFullWidthKatakana(nullptr, text);
    CheckTerminated(kana);
    if (kana.GetCharLength() > text.GetCharLength()) std::abort();
  }
  {
    UniString s(text);
    JapaneseNormalizer::NormalizeAdministrativeSuffixes(s, true, true);
    CheckTerminated(s);
    JapaneseNormalizer::ReplaceTrailingIchiByShi(s);
    CheckTerminated(s);
  }
  {
    UniString s(text);
    AsciiDigitsToFullWidth(nullptr, s);
    CheckTerminated(s);
  }
  for (std::uint32_t i = 0; i <= text.GetCharLength(); ++i) {
    std::uint16_t length = 0;
    MatchPrefectureName(text, i, length);
    if (i + length > text.GetCharLength()) std::abort();
  }
  {
    // The 0-ended units for the text lookups.
    char16_t ended[401];
    for (std::size_t i = 0; i < n; ++i) ended[i] = units[i];
    ended[n] = 0;
    for (std::size_t i = 0; i < n; ++i) {
      std::uint16_t length = 0;
      JapaneseNormalizer::FindKanaWord(ended + i, length);
      if (length > n - i) std::abort();
    }
    // Each kana run as a code list: the trie lookup, then each rewrite.
    ZBRL::HeapManager heap(1u << 20, "Kana runs");
    for (std::uint32_t i = 0; i < text.GetCharLength(); ++i) {
      for (int rewrite = 0; rewrite < 3; ++rewrite) {
        TextCursorBuffer stream(&heap);
        JapaneseNormalizer::EncodeKanaRun(text, static_cast<std::int32_t>(i), stream);
        const std::uint64_t entries = stream.MarkA() / 3;
        stream.SetMarkA(0);
        std::uint16_t length = 0;
        if (rewrite == 0) {
          JapaneseNormalizer::FindKanaWordInRun(stream, length);
          if (length > text.GetCharLength() - i) std::abort();
        } else {
          if (rewrite == 1) JapaneseNormalizer::RomanizeKanaRun(stream);
          else JapaneseNormalizer::KanaRunToKatakana(stream);
          // The text written ends before the list's end entry.
          if (stream.Position() > 3 * entries || stream.Begin()[stream.Position()] != 0) std::abort();
        }
      }
    }
  }
  return 0;
}
