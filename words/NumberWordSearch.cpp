// The number-word search (NumberWordSearch.h).

#include "words/NumberWordSearch.h"

#include <cstring>

namespace QV {

namespace {

// Cardinals, then the ordinals that no cardinal above already covers as a
// substring (FOURTH holds FOUR, NINETH holds NINE, TWELVETH holds TWELVE,
// "TWENTY FIRST" holds TWENTY ...): the search gives the same answer as over
// the whole range.
constexpr const char* kNumberWords[] = {
    "ONE",      "TWO",       "THREE",     "FOUR",     "FIVE",      "SIX",     "SEVEN",
    "EIGHT",    "NINE",      "TEN",       "ELEVEN",   "TWELVE",    "THIRTEEN", "FOURTEEN",
    "FIFTEEN",  "SIXTEEN",   "SEVENTEEN", "EIGHTEEN", "NINETEEN",  "TWENTY",  "FIRST",
    "SECOND",   "THIRD",     "FIFTH",     "TWENTIETH",
};

bool HoldsAscii(const UniString& text, const char* word) {
  const std::int32_t n = static_cast<std::int32_t>(std::strlen(word));
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t at = 0; at + n <= length; ++at) {
    std::int32_t k = 0;
    while (k < n && text.CodePointAt(at + k) == static_cast<unsigned char>(word[k])) ++k;
    if (k == n) return true;
  }
  return false;
}

}  // namespace

bool ContainsNumberWord(const UniString& text) {
  const std::int32_t length = static_cast<std::int32_t>(text.GetCharLength());
  for (std::int32_t at = 0; at < length; ++at) {
    const std::uint32_t cp = text.CodePointAt(at);
    if (cp >= '1' && cp <= '9') return true;
  }
  for (const char* word : kNumberWords) {
    if (HoldsAscii(text, word)) return true;
  }
  return false;
}

}  // namespace QV
