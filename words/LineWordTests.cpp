#include "words/LineWordTests.h"

#include <cstring>
#include <string_view>

#include "lexicon/WordClassDictionary.h"
#include "text/constants/CountryIndex.h"
#include "words/ProcessorWordTables.h"

namespace QV {
namespace {

// The punctuation that the class tests drop from a word.
constexpr std::string_view kPunctuation = ".-:/\\^\xB0!\"'\xA7$%&(){}[]?\xB4`*+~#_,;";
static_assert(kPunctuation.size() == 30);

// The word without punctuation, into `out` (at most `size` bytes); its length.
std::size_t StripPunctuation(std::string_view word, char* out, std::size_t size) {
  std::size_t n = 0;
  for (char c : word) {
    if (kPunctuation.find(c) != std::string_view::npos) continue;
    if (n == size) break;
    out[n++] = c;
  }
  return n;
}

// Longest word whose lexicon key fits: 25 bytes with its 3-byte suffix.
constexpr std::size_t kMaxKeyWord = 22;

}  // namespace

int SplitCompassCode(const ByteText& word, ByteText* first, ByteText* second) {
  if (first == nullptr || second == nullptr) return -1;
  first->Clear();
  second->Clear();
  if (word.GetLength() != 2) return -1;
  static constexpr std::string_view kCodes[] = {"NN", "NE", "NS", "NW", "EN", "EE",
                                                "ES", "EW", "SN", "SE", "SS", "SW",
                                                "WN", "WE", "WS", "WW", "NO", "SO"};
  const std::string_view w(word.GetText(), 2);
  for (std::string_view code : kCodes) {
    if (code != w) continue;
    const char a[2] = {w[0], '\0'};
    const char b[2] = {w[1] == 'O' ? 'W' : w[1], '\0'};
    first->PrependText(a);
    second->PrependText(b);
    return 0;
  }
  return -1;
}

std::uint32_t LineWordClass(const ByteText* word, std::uint32_t bits, std::int32_t country) {
  if (word == nullptr) return 0;
  // Room for the key: the stripped word (cut where no key could hold it)
  // and the country code.
  char key[kMaxKeyWord + 1 + 3];
  const std::size_t whole = word->GetLength();
  char stripped[256];
  const std::size_t n =
      StripPunctuation(std::string_view(word->GetText(), whole), stripped, sizeof stripped);
  const std::string_view s(stripped, n);
  if ((bits & 0x400000) != 0 && s_kCommonsShortToLong.Find(s) >= 0) return 1;
  if ((bits & 0x4000) != 0 && s_kUnitWords.Find(s) >= 0) return 0x4000;
  if ((bits & 0x800) != 0 && s_kStreetTypeWords.Find(s) >= 0) return 0x800;
  if (s == "C") return 0;
  // A word too long for a key (or cut above) has no lexicon entry.
  if (n == 0 || n > kMaxKeyWord || n == sizeof stripped) return 0;
  std::memcpy(key, stripped, n);
  std::string_view code = CountryAlpha3Code(country);
  if (code.empty()) code = "$$$";
  std::memcpy(key + n, code.data(), 3);
  std::uint32_t entry = 0;
  return bits & LookupWordClassBytes(reinterpret_cast<const std::uint8_t*>(key),
                                     static_cast<std::uint32_t>(n + 3), entry, true);
}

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

}  // namespace QV
