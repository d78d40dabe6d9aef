// The key lists of the reference search: postal-code keys, locality keys
// with their parts, province keys and the city states' own names.

#include "processors/base/CountryProcessor.h"
#include "processors/terms/KeyPieceReadings.h"
#include "processors/terms/TermTextRoles.h"
#include "text/constants/CountryIndex.h"

namespace QV {
namespace {

// A postal-code or row key: the text through filter pass 0, blanks removed.
UniString KeyText(const UniString& text) {
  UniString key(text.GetAllocator(), text);
  key.ApplyFilterPass(0);
  if (key.FindChar(u' ', 0) >= 0) key.RemoveCodePoint(u' ');
  return key;
}

UniString Padded(const UniString& key, std::uint32_t length) {
  UniString padded(key.GetAllocator());
  for (std::uint32_t n = key.GetCharLength(); n < length; ++n) padded.AppendAscii("0");
  padded.Append(key);
  return padded;
}

// Appends key form `form` of `term` to `joined` (U+00AC between forms). A
// form whose name holds a group of alternatives ("__(SAINT^?ST.^) JEROME__")
// stands for each of its readings ("__SAINT JEROME__", "__ST. JEROME?__"):
// cut at its carets, the group would give the words apart and never the
// whole name.
void AppendKeyForm(UniString& joined, const InputTerm& term, const UniString& form) {
  if (form.FindChar(u'(', 0) >= 0) {
    UniString readings(joined.GetAllocator());
    term.ExpandKeyPattern(readings, form);
    if (!readings.IsEmpty()) {
      joined.AppendWithSeparator(readings, u'\u00AC');
      return;
    }
  }
  joined.AppendWithSeparator(form, u'\u00AC');
}

// The key forms of a locality term joined by U+00AC: its composed key and
// the variant keys that differ from it, in which the letters outside ASCII
// are already spelt out, each pattern form by its readings; its text when
// it has no key.
UniString LocalityKeyForms(ZBRL::Allocator* allocator, const InputTerm& term) {
  if (term.m_usKey.IsEmpty()) return UniString(allocator, TermText(term));
  UniString joined(allocator);
  AppendKeyForm(joined, term, term.m_usKey);
  for (const UniString* form : {&term.m_usVariantKey, &term.m_usVariantKey2}) {
    if (form->IsEmpty() || SameUnits(*form, term.m_usKey)) continue;
    AppendKeyForm(joined, term, *form);
  }
  return joined;
}

}  // namespace

void CountryProcessor::ComposeSearchKeys() {
  if ((m_ui16SearchKinds & 0x4) != 0) ComposePostalKeys(m_tlPostalKeys);
  // The city states' own names, which their addresses seldom carry: kind 0
  // and no source row, whatever term the locality keys were made of last.
  auto addName = [this](const char* name) {
    m_tokenizer.SetSourceIndex(~std::uint64_t{0});
    m_tokenizer.SetGroup(0);
    UniString text(m_pAllocator);
    text.AppendAscii(name);
    m_tokenizer.AddToken(text, m_tlLocalityKeys, false);
  };
  if (m_eCountry == Country::kSGP) {
    addName("SINGAPORE");
  } else {
    ComposeLocalityKeys();
    if (m_eCountry == Country::kHKG) addName("HONGKONG");
    if (m_eCountry == Country::kMAC) {
      addName("JUKMUN");
      addName("TAIPA");
      addName("COLOANE");
    }
  }
  if ((m_ui16SearchKinds & 0x2) != 0) ComposeRowKeys(m_tlProvinceKeys, kTermProvince, 1);
  ComposeStreetSideKeys();
}

void CountryProcessor::ComposePostalKeys(ProcessorTokenList& list) {
  const InputTermRow& terms = m_inputTermRows[kLookupTermRow];
  m_tokenizer.SetSourceIndex(kLookupTermRow);
  const bool fast = m_eProcessMode == kProcessFastCompletion;
  const bool padding = m_eCountry != Country::kIND &&
                       ((m_ui32TermSummary & 0x40) != 0 || !fast);
  if (terms.Count() == 1) {
    const UniString key = KeyText(TermText(terms[0]));
    m_tokenizer.AddToken(key, list, false);
    if (padding) {
      const bool shortest = m_eCountry == Country::kKOR || m_eCountry == Country::kJPN;
      const std::uint32_t target = shortest ? m_bMinPostalCodeLength : m_bPostalCodeLength;
      const bool padAllowed = shortest || m_bMinPostalCodeLength == m_bPostalCodeLength;
      const std::uint32_t length = key.GetCharLength();
      if (length < target) {
        if (m_eCountry == Country::kJPN && length == 2) {
          for (char digit = '0'; digit <= '9'; ++digit) {
            UniString extended(m_pAllocator, key);
            extended.AppendAsciiN(&digit, 1);
            m_tokenizer.AddToken(extended, list, false);
          }
          m_tokenizer.AddToken(Padded(key, length + 1), list, false);
        } else if (length >= 4 && padAllowed) {
          m_tokenizer.AddToken(Padded(key, target), list, false);
        }
      }
    }
    if (m_eCountry == Country::kARG && key.GetCharLength() >= 5) {
      UniString stripped(m_pAllocator, key);
      while (stripped.GetCharLength() > 4 && stripped.StartsWithAscii("0")) {
        stripped.KeepRight(static_cast<std::int32_t>(stripped.GetCharLength()) - 1);
      }
      if (stripped.GetCharLength() == 4) m_tokenizer.AddToken(stripped, list, false);
    }
    if (m_eCountry == Country::kSAU && !AttachedText(terms[0]).IsEmpty()) {
      UniString joined(m_pAllocator, TermText(terms[0]));
      joined.Append(AttachedText(terms[0]));
      m_tokenizer.AddToken(KeyText(joined), list, false);
    }
    return;
  }
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    const UniString key = KeyText(TermText(terms[i]));
    m_tokenizer.AddToken(key, list, false);
    if (padding && m_bMinPostalCodeLength == m_bPostalCodeLength &&
        key.GetCharLength() < m_bPostalCodeLength) {
      m_tokenizer.AddToken(Padded(key, m_bPostalCodeLength), list, false);
    }
  }
}

void CountryProcessor::ComposeRowKeys(ProcessorTokenList& list, std::int64_t row,
                                      std::int64_t level) {
  if (row < 0 || row >= kInputTermRowCount) return;
  const InputTermRow& terms = m_inputTermRows[row];
  m_tokenizer.SetSourceIndex(static_cast<std::uint64_t>(row));
  m_tokenizer.SetGroup(static_cast<std::uint64_t>(level));
  if (terms.Count() == 1 && ElementSlot(terms[0]) == level) {
    m_tokenizer.AddToken(KeyText(TermText(terms[0])), list, false);
    return;
  }
  for (std::uint64_t i = 0; i < terms.Count(); ++i) {
    if (ElementSlot(terms[i]) != level) continue;
    m_tokenizer.SetCandidates(terms[i].m_bsCandidates);
    for (const UniString* text : {&TermText(terms[i]), &SecondKeyVariant(terms[i])}) {
      const UniString key = KeyText(*text);
      if (!key.IsEmpty()) m_tokenizer.AddToken(key, list, false);
    }
  }
}

void CountryProcessor::ComposeLocalityKeys() {
  const InputTermRow& terms = m_inputTermRows[kTermLocality];
  m_tokenizer.SetSourceIndex(kTermLocality);
  const std::uint64_t count = CandidateCount();
  for (std::uint64_t k = 0; k < count; ++k) {
    for (std::uint64_t i = 0; i < terms.Count(); ++i) {
      const InputTerm& term = terms[i];
      if (!TestBit(term.m_bsCandidates, k)) continue;
      m_tokenizer.SetGroup(static_cast<std::uint64_t>(ElementSlot(term)));
      m_tokenizer.SetCandidates(term.m_bsCandidates);
      const bool first = ElementSlot(term) == 1;
      ProcessorTokenList& keys = first ? m_tlLocalityKeys : m_tlSubLocalityKeys;
      ProcessorTokenList& parts = first ? m_tlLocalityKeyParts : m_tlSubLocalityKeyParts;
      // A place typed in part with the short form of a saint's word (STE
      // ANN, ST MAR) is looked up under the whole word too: the files key
      // SAINTE-ANNE-DES-MONTS and SAINT MARTINS by their spelt names, and a
      // type-ahead list holds every place that begins with the typed text.
      if (m_eProcessMode == kProcessFastCompletion) {
        UniString whole(m_pAllocator);
        if (SpellOutFrenchSaint(TermText(term), whole)) m_tokenizer.AddToken(KeyText(whole), keys, false);
      }
      // Every reading of the term's key forms (cut at U+00AC) is a key
      // piece of its own.
      const UniString variants = LocalityKeyForms(m_pAllocator, term);
      if (variants.FindChar(0x00AC, 0) < 0) {
        SplitLocalityKey(variants, keys, parts);
        continue;
      }
      StringList pieces(m_pAllocator);
      pieces.Split(variants, UniString::ConstructFromUnitsCounted(u"\u00AC", 1));
      for (StringList::Node* node = pieces.GetHead(); node != nullptr; node = node->next) {
        SplitLocalityKey(node->text, keys, parts);
      }
    }
  }
  // Every key also stands in its compact form (letters and digits only,
  // doubled letters once), as the key index may hold it.
  for (ProcessorTokenList* list :
       {&m_tlLocalityKeys, &m_tlLocalityKeyParts, &m_tlSubLocalityKeys, &m_tlSubLocalityKeyParts}) {
    m_tokenizer.AddTokenCompactKeys(*list);
  }
}

// A locality key piece gives its word keys, the readings of its name, as
// keys (filtered, blanks removed); the words of a reading of several words
// are its parts. A reading that is an alternation ("A|B|?C", the variant
// list of a country's term hook) gives each alternative as a reading of
// its own, a doubtful one ("?C") without its mark: joined, they would form
// a key that no reference name has. A reading the reference file holds
// whole as a key gives no parts.
void CountryProcessor::SplitLocalityKey(const UniString& text, ProcessorTokenList& keys,
                                        ProcessorTokenList& parts) {
  const auto split = [&](const UniString& reading) {
    const UniString key = KeyText(reading);
    m_tokenizer.AddToken(key, keys, false);
    UniString words(m_pAllocator, reading);
    words.ApplyFilterPass(0);
    words.TrimSimple();
    if (words.FindChar(u' ', 0) < 0) return;
    // A name the file holds whole is looked up whole: its words on their
    // own would find other places, one of which a word of the name names
    // (KELOWNA for WEST KELOWNA), and read the input as that place with the
    // rest of its name unmatched.
    if (IsWordIndexKey(key)) return;
    StringList pieces(m_pAllocator);
    pieces.Split(words, UniString::ConstructFromUnitsCounted(u" ", 1));
    for (StringList::Node* node = pieces.GetHead(); node != nullptr; node = node->next) {
      if (!node->text.IsEmpty()) m_tokenizer.AddToken(node->text, parts, false);
    }
  };
  ForEachKeyPieceReading(text, [&](const UniString& whole) { ForEachReadingAlternative(whole, split); });
}

}  // namespace QV
