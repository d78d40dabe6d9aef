// The entries of the parts of an ASCII country key from one filtered copy.

#include "lexicon/AsciiCountryKeyParts.h"

#include "lexicon/CountryRecognitionDictionary.h"

namespace QV {

// Filters a key once into upper-case letters and digits with a running count of those kept, so
// that Find turns a part's bounds into a slice by one subtraction; a failed Build leaves no units,
// and Find then refuses.
bool AsciiCountryKeyParts::Build(const UniString& key) {
  m_units = 0;
  const std::uint32_t n = key.GetUnitLength();
  if (n == 0 || n > kMaxUnits) return false;
  const char16_t* p = key.GetUnits();
  std::uint32_t kept = 0;
  m_before[0] = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    char16_t c = p[i];
    if (c == 0 || c > 0x7F) return false;
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 0x20);
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) {
      m_kept[kept++] = static_cast<std::uint8_t>(c);
    }
    m_before[i + 1] = static_cast<std::uint8_t>(kept);
  }
  m_units = n;
  return true;
}

bool AsciiCountryKeyParts::Find(std::int32_t start, std::int32_t length,
                                std::uint32_t& entry) const {
  if (start < 0 || length <= 0 ||
      std::int64_t{start} + length > static_cast<std::int64_t>(m_units)) {
    return false;
  }
  // For "M5H2N2,CANADA", start 7 and length 6 read the counts 6 and 12, so the slice is six bytes
  // from offset 6.
  const std::uint32_t from = m_before[start];
  const std::uint32_t count = m_before[start + length] - from;
  // A part of punctuation alone keeps nothing: its entry is 0, yet the result is true.
  entry = count == 0 || count > kCountryWordMaxKey
              ? 0
              : FindCountryRecognitionKey(m_kept + from, count);
  return true;
}

}  // namespace QV
