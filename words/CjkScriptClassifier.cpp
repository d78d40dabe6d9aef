#include "words/CjkScriptClassifier.h"

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/japanese/JapaneseWordLexicon.h"
#include "text/tables/HanziWordDictionary.h"

namespace QV {
namespace {

constexpr std::uint32_t kCjkFlags = 0x7c0;

constexpr std::uint8_t kIdeograph = 5;
constexpr std::uint8_t kHiragana = 8;
constexpr std::uint8_t kKatakana = 9;
constexpr std::uint8_t kProlongedSound = 23;

bool IsKana(std::uint8_t c) { return c == kHiragana || c == kKatakana; }

// The counts of one segmentation pass.
struct Segmentation {
  std::uint32_t words = 0;
  std::uint64_t weight = 0;
  bool uncovered = false;  // an ideograph no word covers
  bool longKana = false;   // a kana run reached the pass's limit
  std::uint8_t categories = 0;
};

// Walks the text; `wordAt` gives the word length at an ideograph (0: none)
// and may add a category. A kana run of `kanaLimit` characters sets longKana;
// with `prolonged` a prolonged sound mark right after exactly three kana
// does not end the run (Japanese spelling of loan words).
template <typename WordAt>
Segmentation Segment(const UniString& text, std::uint32_t kanaLimit, bool prolonged,
                     WordAt wordAt) {
  Segmentation s;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  std::uint32_t run = 0;
  for (std::int32_t i = 0; i < n;) {
    const std::uint8_t c = CjkClassForScript(text.CodePointAt(i));
    if (c == kIdeograph) {
      run = 0;
      std::uint32_t length = wordAt(i, s);
      if (length == 0) {
        length = 1;
        s.uncovered = true;
      }
      ++s.words;
      s.weight += std::uint64_t{length} * length;
      i += static_cast<std::int32_t>(length);
      continue;
    }
    if (IsKana(c)) {
      if (++run >= kanaLimit) s.longKana = true;
    } else if (!(prolonged && c == kProlongedSound && run == 3)) {
      run = 0;
    }
    ++i;
  }
  return s;
}

}  // namespace

std::uint8_t CjkClassForScript(std::uint32_t cp) {
  if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
      (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FFFF))
    return kIdeograph;
  if (cp >= 0x3041 && cp <= 0x3096) return kHiragana;
  if (cp >= 0x30A1 && cp <= 0x30FA) return kKatakana;
  if (cp == 0x30FC) return kProlongedSound;
  return 0;
}

// The length of the Japanese word at `at`: a lexicon word, else 1 for a
// Kanji with a reading, else 0.
std::uint32_t JapaneseWordLength(const UniString& text, std::int32_t at) {
  if (at < 0) return 0;
  std::uint16_t length = 0;
  JapaneseNormalizer::MatchWordLength(text, static_cast<std::uint32_t>(at), length);
  return length;
}

std::uint32_t FindLongestHanziWord(const UniString& text, std::int32_t at,
                                   std::uint8_t& category) {
  std::uint32_t length = 0, entry = 0;
  FindLongestHanziWord(text, at, length, entry);
  // The categories the classifier weighs are the low bits of the word class.
  category = static_cast<std::uint8_t>(HanziWordDictionary::Builtin().WordClass(entry) & 0x0F);
  return length;
}

std::int32_t ClassifyCjkScript(const UniString& text, std::uint8_t& marker) {
  if ((text.GetClassFlags() & kCjkFlags) == 0) return 0;
  marker = 2;
  const Segmentation jp = Segment(text, 7, true, [&](std::int32_t i, Segmentation&) {
    return JapaneseWordLength(text, i);
  });
  const Segmentation cn = Segment(text, 6, false, [&](std::int32_t i, Segmentation& s) {
    std::uint8_t category = 0;
    const std::uint32_t length = FindLongestHanziWord(text, i, category);
    s.categories |= category;
    return length;
  });
  const bool c1 = (cn.categories & 1) != 0, c2 = (cn.categories & 2) != 0;
  const bool c4 = (cn.categories & 4) != 0 || cn.longKana, c8 = (cn.categories & 8) != 0;
  if (jp.uncovered) return Country::kCHN;
  if (c1 && (c2 || c8)) return Country::kCHN;
  if (c4 && !jp.longKana) return Country::kCHN;
  if (jp.longKana && !c4) return Country::kJPN;
  if (jp.words > 2 && jp.words > cn.words + 2) return Country::kCHN;
  if (cn.words > 2 && cn.words > jp.words + 2) return Country::kJPN;
  if (jp.weight > cn.weight) return Country::kJPN;
  if (jp.weight < cn.weight) return Country::kCHN;
  if (c1 || c2 || c8) return Country::kCHN;
  marker = 0;
  return 0;
}

}  // namespace QV
