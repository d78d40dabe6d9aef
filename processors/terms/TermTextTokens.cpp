// The search tokens of one term text: its variant-pattern keys into the
// wildcard tokens (K7) and its search keys into the search tokens (K6).

#include "processors/base/CountryProcessor.h"

#include "text/constants/CountryIndex.h"

namespace QV {

void CountryProcessor::TokenizeTermText(const UniString& text) {
  const std::uint32_t n = text.GetUnitLength();
  bool blanksOnly = true;
  bool digitsOnly = true;
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t c = text.GetUnits()[i];
    if (c != u' ') blanksOnly = false;
    if (c < u'0' || c > u'9') digitsOnly = false;
  }
  if (n == 0 || blanksOnly) return;
  // One or two characters are searched only as the digits of a Japanese or
  // Czech address.
  if (text.GetCharLength() <= 2 &&
      !((m_eCountry == Country::kJPN || m_eCountry == Country::kCZE) && digitsOnly)) {
    return;
  }
  // The pattern numbers serve the wildcard tokens and the search term's own
  // pattern keys.
  ProcessorTokenizer::VariantNumbers numbers(m_pAllocator);
  m_tokenizer.ExtractVariantNumbers(text, numbers);
  m_tokenizer.AddVariantPatternKeys(numbers, m_tlWildcardTokens);
  if ((m_eCountry == Country::kUSA || m_eCountry == Country::kGBR) && m_tokenizer.GetMode() == 1) {
    m_tokenizer.AddStreetNameKeys(text, m_tlSearchTokens);
  } else {
    UniString work(m_pAllocator, text);
    m_tokenizer.TokenizeSearchTerm(work, m_tlSearchTokens, m_tlSearchTokens, false, &numbers);
  }
}

// A main set's entries are read directly and each kept match becomes a
// candidate state; the wide read keeps matches whose locality reaches
// 610,000 instead of 710,000. The entries are the areas its postal-code
// entries serve, not the postal-code entries themselves.
void CountryProcessor::ReadMainSetEntries(std::uint64_t set, bool wide) {
  if (set >= MainSetCount()) return;
  ReadMainSetAreas(set, wide ? 610000 : 710000);
}

}  // namespace QV
