// The search tokens of Japanese input terms: the forms under which a block
// name may stand in the reference data but not in the input (3丁目 for 三,
// 銀座3丁目 for 銀座三丁目, 大字 in front of an area name), longest first.

#include "processors/countries/jpn/CountryProcessorJPN.h"

#include <algorithm>
#include <vector>

#include "processors/countries/jpn/JapaneseTexts.h"
#include "processors/terms/TermTextRoles.h"

namespace QV {

using namespace JapaneseTexts;

namespace {

// Derives extra spellings of a term, brings them into look-up form and lets the tokenizer append
// them to m_tlSearchTokens. TokenizeSearchTerms composes the keys of the term kinds chosen by the
// option bits and then sorts the tokens, while m_tokenRows has to stay parallel to them, index by
// index. AddStreetTermTokens does the same for the text of a single street term, using the two
// chome helpers.
UniString Trimmed(const UniString& text) {
  UniString t(text);
  t.TrimFull();
  return t;
}

}  // namespace

UniString CountryProcessorJPN::NormalizeForLookup(const UniString& text) const {
  return ProcessorForm(text);
}

void CountryProcessorJPN::TokenizeSearchTerms() {
  const std::uint16_t options = m_ui16SearchKinds;
  if ((options & 0x40) != 0) {
    ComposeStreetKeys(kTermStreet);
    const std::uint64_t n = m_tlSearchTokens.Count();
    if (n != 0) {
      // The text is copied because AddChomeNumberToken appends to the same list it came from.
      const UniString last(m_pAllocator, m_tlSearchTokens[n - 1]->m_usText);
      AddChomeNumberToken(last);
      const std::uint64_t row = kTermStreet;
      while (m_tokenRows.Count() < m_tlSearchTokens.Count()) m_tokenRows.Append(&row);
    }
  }
  ComposeStreetKeys(kTermBuilding);
  if ((options & 0x200) != 0) ComposeStreetKeys(kTermSubBuilding);
  if ((options & 0x400) != 0) ComposeStreetKeys(kTermOrganization);
  // When nothing has produced a token so far, the organization term is used even without its
  // option bit.
  if (m_tlSearchTokens.Count() == 0) ComposeStreetKeys(kTermOrganization);

  // Longest first; each token's row moves with it.
  const std::uint64_t n = m_tlSearchTokens.Count();
  if (n < 2) return;
  const std::uint64_t none = kTermStreet;
  while (m_tokenRows.Count() < n) m_tokenRows.Append(&none);
  std::vector<std::uint64_t> order(n);
  for (std::uint64_t i = 0; i < n; ++i) order[i] = i;
  // The stable sort keeps tokens of equal length in the order in which they were composed.
  std::stable_sort(order.begin(), order.end(), [this](std::uint64_t a, std::uint64_t b) {
    return m_tlSearchTokens[a]->m_usText.GetCharLength() >
           m_tlSearchTokens[b]->m_usText.GetCharLength();
  });
  std::vector<std::uint64_t> rows(n);
  for (std::uint64_t k = 0; k < n; ++k) {
    rows[k] = m_tokenRows[order[k]];
    // Copies go behind the originals, so the indices in order stay valid during the loop. With
    // lengths 3 and 5 the order is 1, 0: the list a, b grows to a, b, b, a, and dropping the first
    // two leaves b, a.
    m_tlSearchTokens.PushCopy(*m_tlSearchTokens[order[k]]);
  }
  for (std::uint64_t k = 0; k < n; ++k) m_tlSearchTokens.RemoveAt(0);
  for (std::uint64_t k = 0; k < n; ++k) m_tokenRows[k] = rows[k];
}

void CountryProcessorJPN::AddStreetTermTokens(const InputTerm& term) {
  const UniString& text = TermText(term);
  AddChomeNumberToken(text);
  const UniString t = Trimmed(text);
  if (!t.IsEmpty() && HoldsJapanese(t) && !AllDigits(t) && !Starts(t, u"大字") &&
      !Starts(t, u"字")) {
    UniString oaza = Make(m_pAllocator, u"大字");
    oaza.Append(t);
    UniString key = NormalizeForLookup(oaza);
    m_tokenizer.TokenizeElement(key, m_tlSearchTokens);
  }
  // The untrimmed text is passed on, since the full-width form is made from it and not from the
  // trimmed one.
  AddChomeDigitTokens(text);
}

void CountryProcessorJPN::AddChomeNumberToken(const UniString& text) {
  UniString t = Trimmed(text);
  if (t.IsEmpty()) return;
  if (t.IsAllKanjiNumerals()) {
    // The length before the suffix is added marks where the numeral ends: 三 has end 1, becomes
    // 三丁目, and the run before position 1 turns it into 3丁目.
    const std::int32_t end = Length(t);
    Append(t, u"丁目");
    ReplaceNumeralRunBefore(t, end, false);
  }
  UniString u = NormalizeForLookup(t);
  // Just one leading zero is dropped, so a key 003 keeps 03.
  if (u.FirstCodePoint() == u'0') {
    u = Slice(u, 1, Length(u));
    u.RemoveCodePoint(u' ');
  }
  m_tokenizer.TokenizeElement(u, m_tlSearchTokens);
}

void CountryProcessorJPN::AddChomeDigitTokens(const UniString& text) {
  const UniString trimmed = Trimmed(text);
  if (trimmed.IsEmpty()) return;
  // The run of Kanji numerals right before the first 丁目, in digits.
  auto add = [this](const UniString& source, bool fullWidth) {
    if (AllDigits(source)) return;
    const std::int32_t p = FindIn(source, u"丁目");
    // A 丁目 at the very start has no numeral in front of it, so position 0 is turned away as well
    // as a missing word.
    if (p < 1) return;
    UniString c(source);
    if (!ReplaceNumeralRunBefore(c, p, fullWidth)) return;
    UniString key = NormalizeForLookup(c);
    m_tokenizer.TokenizeElement(key, m_tlSearchTokens);
  };
  add(trimmed, false);
  add(text, true);
}

}  // namespace QV
