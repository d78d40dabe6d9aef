#include "words/CjkCountryChoice.h"

#include <algorithm>
#include <string_view>

#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/JapaneseNormalizerHelpers.h"
#include "words/CjkScriptClassifier.h"

namespace QV {

extern const char16_t kTraditionalOnlyHan[];
extern const std::uint32_t kTraditionalOnlyHanCount;
extern const char16_t kSimplifiedOnlyHan[];
extern const std::uint32_t kSimplifiedOnlyHanCount;

namespace {

struct CountryWord {
  std::u16string_view word;
  std::int32_t country;
};

// Longer words first where one begins another.
constexpr CountryWord kCountryWords[] = {
    {u"中华人民共和国", Country::kCHN}, {u"中國", Country::kCHN},     {u"中国", Country::kCHN},
    {u"香港", Country::kHKG},           {u"澳門", Country::kMAC},     {u"澳门", Country::kMAC},
    {u"中華民國", Country::kTWN},       {u"臺灣", Country::kTWN},     {u"台灣", Country::kTWN},
    {u"台湾", Country::kTWN},           {u"日本", Country::kJPN},     {u"대한민국", Country::kKOR},
    {u"大韓民國", Country::kKOR},       {u"韓國", Country::kKOR},     {u"한국", Country::kKOR},
};

// Hong Kong's and Macau's own place words in Traditional text (Macau's two
// islands, Taipa in both its written forms and Coloane, as well).
constexpr std::u16string_view kHongKongWords[] = {u"香港", u"九龍", u"新界"};
constexpr std::u16string_view kMacauWords[] = {u"澳門", u"氹仔", u"凼仔", u"路環"};

// Words of Chinese addresses in their Traditional form, which modern
// Japanese writes in another (号, 区, 台, 湾, 県, 郷, 鎮, 楼).
constexpr std::u16string_view kTraditionalAddressCharacters = u"號區臺灣縣鄉鎮樓";

bool IsHangulSyllable(std::uint32_t cp) { return cp >= 0xAC00 && cp <= 0xD7A3; }

// A character that writes a word: an ideograph, kana or a Hangul syllable.
bool IsWordCharacter(std::uint32_t cp) {
  return CjkClassForScript(cp) != 0 || IsHangulSyllable(cp);
}

bool InSorted(const char16_t* table, std::uint32_t count, std::uint32_t cp) {
  if (cp > 0xFFFF) return false;
  return std::binary_search(table, table + count, static_cast<char16_t>(cp));
}

std::u16string_view Units(const UniString& text) {
  return {text.GetUnits(), text.GetUnitLength()};
}

bool Contains(std::u16string_view text, std::u16string_view word) {
  return text.find(word) != std::u16string_view::npos;
}

}  // namespace

bool IsTraditionalOnlyHan(std::uint32_t cp) {
  return InSorted(kTraditionalOnlyHan, kTraditionalOnlyHanCount, cp);
}

bool IsSimplifiedOnlyHan(std::uint32_t cp) {
  return InSorted(kSimplifiedOnlyHan, kSimplifiedOnlyHanCount, cp);
}

// The text from its first to after its last word character.
static std::u16string_view WordsOf(const UniString& text) {
  const std::u16string_view units = Units(text);
  std::size_t first = 0;
  while (first < units.size() && !IsWordCharacter(units[first])) ++first;
  std::size_t end = units.size();
  while (end > first && !IsWordCharacter(units[end - 1])) --end;
  return units.substr(first, end - first);
}

std::int32_t CjkCountryOfName(const UniString& text) {
  const std::u16string_view words = WordsOf(text);
  for (const CountryWord& w : kCountryWords) {
    if (words == w.word) return w.country;
  }
  return 0;
}

std::int32_t CjkCountryNameAt(const UniString& text, std::uint32_t start,
                              std::uint32_t& length) {
  const std::u16string_view units = Units(text);
  length = 0;
  if (start >= units.size()) return 0;
  const std::u16string_view rest = units.substr(start);
  for (const CountryWord& w : kCountryWords) {
    if (rest.substr(0, w.word.size()) == w.word) {
      length = static_cast<std::uint32_t>(w.word.size());
      return w.country;
    }
  }
  return 0;
}

std::int32_t CjkCountryNamedInText(const UniString& text) {
  const std::u16string_view words = WordsOf(text);
  if (words.empty()) return 0;
  for (const CountryWord& w : kCountryWords) {
    if (words.size() >= w.word.size() &&
        (words.substr(0, w.word.size()) == w.word ||
         words.substr(words.size() - w.word.size()) == w.word)) {
      return w.country;
    }
  }
  return 0;
}

std::int32_t ChooseCjkCountryByScript(const UniString& text) {
  std::uint32_t hangul = 0, kana = 0, han = 0, latin = 0, traditional = 0, simplified = 0;
  std::int32_t firstHan = -1;
  const std::int32_t n = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t cp = text.CodePointAt(i);
    if (IsHangulSyllable(cp)) {
      ++hangul;
    } else if (IsAsciiLetter(cp)) {
      ++latin;
    } else {
      const std::uint8_t c = CjkClassForScript(cp);
      if (c == 8 || c == 9) ++kana;
      if (c == 5) {
        if (firstHan < 0 && kana == 0) firstHan = i;
        ++han;
        if (IsTraditionalOnlyHan(cp)) ++traditional;
        if (IsSimplifiedOnlyHan(cp)) ++simplified;
      }
    }
  }
  if (hangul >= 2 && hangul > latin && kana == 0) return Country::kKOR;
  if (han == 0 && kana == 0) return 0;
  if (firstHan >= 0) {
    // Only a postal code or punctuation may stand before a leading prefecture.
    bool leading = true;
    for (std::int32_t i = 0; i < firstHan && leading; ++i) {
      leading = (CharClassOf(text.CodePointAt(i)) & (CC_UPPER | CC_LOWER)) == 0;
    }
    std::uint16_t length = 0;
    if (leading && MatchPrefectureName(
                       text, static_cast<std::uint32_t>(firstHan), length) != 0) {
      return Country::kJPN;
    }
  }
  const std::u16string_view units = Units(text);
  const bool traditionalText = han > latin && traditional > simplified;
  // Traditional Chinese: which of the three places writes it.
  auto traditionalCountry = [&]() {
    for (std::u16string_view w : kHongKongWords) {
      if (Contains(units, w)) return Country::kHKG;
    }
    for (std::u16string_view w : kMacauWords) {
      if (Contains(units, w)) return Country::kMAC;
    }
    return Country::kTWN;
  };
  // The Japanese word lists cover many Traditional characters, so Chinese
  // address words that Japanese writes otherwise (号, 区, 台, 県) decide
  // before the segmentation does.
  if (traditionalText && kana == 0 &&
      units.find_first_of(kTraditionalAddressCharacters) != std::u16string_view::npos) {
    return traditionalCountry();
  }
  std::uint8_t marker = 0;
  const std::int32_t script = ClassifyCjkScript(text, marker);
  if (script != Country::kCHN) return script;
  return traditionalText ? traditionalCountry() : Country::kCHN;
}

}  // namespace QV
