// Dictionary answers about spans of tokens: word information, span
// attributes and token endings, each computed once per span and kept.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "lexicon/DictionaryEntryStore.h"
#include "lexicon/KeywordTables.h"
#include "lexicon/WordClassDictionary.h"
#include "parse/Tokenizer.h"
#include "text/CharClass.h"
#include "text/constants/CountryIndex.h"

namespace QV {

namespace {

// Longest key of a span's word-information look-up, code excluded.
constexpr std::size_t kMaxWordKeyChars = 21;
// Keyword keys above 57 characters keep 55 and the count left out.
constexpr std::size_t kLongKeyLimit = 57;
constexpr std::size_t kLongKeyKeep = 55;
// Token endings are sought within the last 25 characters.
constexpr std::uint32_t kEndingWindow = 25;
// The word class whose entry gives a token's canonical form.
constexpr std::uint32_t kCanonicalFormClass = 0x2000;

int BuiltInLookupWord(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
                      std::uint32_t& flags) {
  WordClassHit hit{};
  if (LookupWordClassEntry(nullptr, key, length, hit) == 0) return 0;
  entry = hit.entry;
  flags = hit.flags;
  return 1;
}

std::uint32_t BuiltInLookupKeyword(UniString& key, std::int32_t table) {
  return LookupKeywordTableLong(key, table, true);
}

std::u16string UnitsOf(const UniString& s) { return std::u16string(s.GetUnits(), s.GetUnitLength()); }

// The last n characters of a text without surrogates (all of it when short).
std::u16string LastChars(const std::u16string& s, std::size_t n) {
  return n >= s.size() ? s : s.substr(s.size() - n);
}

// The key of a keyword look-up over a span, built without a copy of the
// whole text: the first units that the key can keep, the length of the whole
// and whether it is blank (spaces, tabs and no-break spaces only; so is an
// empty key). A key above 57 units keeps 55 and the count of those left out;
// then the country code follows.
class KeywordKey {
 public:
  // Room for the longest key: 57 units, or 55 and a count, then a code.
  static constexpr std::size_t kMaxLookupUnits = kLongKeyLimit + 32;

  void Add(const UniString& s) {
    const char16_t* p = s.GetUnits();
    const std::uint32_t n = s.GetUnitLength();
    for (std::uint32_t i = 0; i < n; ++i) {
      const char16_t u = p[i];
      if (u != u' ' && u != u'\t' && u != u'\u00A0') m_onlySpace = false;
      if (m_size < kLongKeyLimit) m_kept[m_size] = u;
      ++m_size;
    }
  }
  bool IsOnlySpace() const { return m_onlySpace; }

  // Writes the look-up key ending in `code` to `out` (kMaxLookupUnits
  // units); returns its length.
  std::size_t BuildLookupKey(std::string_view code, char16_t* out) const {
    std::size_t n = std::min(m_size, kLongKeyLimit);
    std::copy(m_kept, m_kept + n, out);
    if (m_size > kLongKeyLimit) {
      n = kLongKeyKeep;
      for (char c : std::to_string(m_size - kLongKeyKeep)) out[n++] = static_cast<char16_t>(c);
    }
    const std::size_t codeUnits = std::min(code.size(), kMaxLookupUnits - n);
    for (std::size_t i = 0; i < codeUnits; ++i) out[n++] = static_cast<unsigned char>(code[i]);
    return n;
  }

 private:
  char16_t m_kept[kLongKeyLimit];
  std::size_t m_size = 0;
  bool m_onlySpace = true;
};

}  // namespace

const TokenizerLexicon& BuiltInTokenizerLexicon() {
  static constexpr TokenizerLexicon lexicon{BuiltInLookupWord, BuiltInLookupKeyword};
  return lexicon;
}

const WordInfo& EmptyWordInfo() {
  static constexpr WordInfo empty{};
  return empty;
}

Tokenizer::SpanRecord& Tokenizer::Span(std::uint64_t start, std::uint64_t extra) {
  std::vector<SpanRecord>& list = m_spans[start];
  if (list.size() <= extra) list.resize(extra + 1);
  return list[extra];
}

const Tokenizer::SpanRecord* Tokenizer::FindSpan(std::uint64_t start,
                                                 std::uint64_t extra) const {
  if (start >= m_tokenCount || extra >= m_spans[start].size()) return nullptr;
  return &m_spans[start][extra];
}

std::uint32_t Tokenizer::GetSpanComputedBits(std::uint64_t start, std::uint64_t extra) const {
  const SpanRecord* r = FindSpan(start, extra);
  return r ? r->computed : 0;
}

std::uint32_t Tokenizer::GetSpanValueBits(std::uint64_t start, std::uint64_t extra) const {
  const SpanRecord* r = FindSpan(start, extra);
  return r ? r->values : 0;
}

// Looks `word` up under the country's code, then under "$$$". A word that
// is no Latin-1 text is in no entry.
bool Tokenizer::LookupKey(std::u16string_view word, std::uint32_t& entry,
                          std::uint32_t& flags, bool* usedFallback) const {
  // The key is the word's Latin-1 bytes and a three-letter suffix, on the
  // stack for any word the look-ups ask.
  char stackKey[64];
  std::string heapKey;
  char* key = stackKey;
  if (word.size() + 4 > sizeof stackKey) {
    heapKey.resize(word.size() + 4);
    key = heapKey.data();
  }
  std::size_t stem = 0;
  for (char16_t u : word) {
    if (u > 0xFF) return false;
    key[stem++] = static_cast<char>(u);
  }
  const std::string_view code = CountryAlpha3Code(m_countryIndex);
  auto lookup = [&](std::string_view suffix) {
    std::memcpy(key + stem, suffix.data(), suffix.size());
    key[stem + suffix.size()] = 0;
    return m_lexicon->lookupWord(reinterpret_cast<const std::uint8_t*>(key),
                                 static_cast<std::uint32_t>(stem + suffix.size()), entry,
                                 flags) != 0;
  };
  if (!code.empty()) {
    if (lookup(code)) return true;
  }
  if (usedFallback) *usedFallback = true;
  return lookup("$$$");
}

const WordInfo& Tokenizer::GetWordInfo(std::uint64_t start, std::uint64_t extra) {
  if (start >= m_tokenCount || extra >= m_tokenCount - start) return EmptyWordInfo();
  SpanRecord& rec = Span(start, extra);
  if (rec.computed & SPAN_DICTIONARY_WORD) return rec.info;
  rec.computed |= SPAN_DICTIONARY_WORD;

  char16_t key[kMaxWordKeyChars];
  std::size_t keyLength = 0;
  for (std::uint64_t k = start; k <= start + extra; ++k) {
    const TokenEntry& t = m_tokens[k];
    const UniString& piece =
        (k == start + extra && t.lookupText.IsEmpty()) ? t.text : t.lookupText;
    if (keyLength + piece.GetUnitLength() > kMaxWordKeyChars) {
      rec.info.entryNumber = WordInfo::kKeyTooLong;
      return rec.info;
    }
    std::copy_n(piece.GetUnits(), piece.GetUnitLength(), key + keyLength);
    keyLength += piece.GetUnitLength();
  }
  std::uint32_t entry = 0, flags = 0;
  bool fallback = false;
  if (!LookupKey(std::u16string_view(key, keyLength), entry, flags, &fallback)) {
    rec.info.entryNumber = WordInfo::kNotInDictionary;
    rec.info.fallback = fallback;
    return rec.info;
  }
  rec.info.entryNumber = static_cast<std::int32_t>(entry);
  rec.info.classBits = flags;
  rec.info.fallback = fallback;
  rec.values |= SPAN_DICTIONARY_WORD;
  if (extra == 0) {
    m_lexiconFlagWords[start] |= LEX_WORD;
  } else {
    m_lexiconFlagWords[start] |= LEX_STARTS_WORD;
    for (std::uint64_t k = start + 1; k < start + extra; ++k) {
      m_lexiconFlagWords[k] |= LEX_INSIDE_WORD;
    }
  }
  return rec.info;
}

bool Tokenizer::GetSpanAttribute(std::uint32_t bit, std::uint64_t start, std::uint64_t extra) {
  constexpr std::uint32_t kKeywordBits = SPAN_KEYWORD_TABLE_9 | SPAN_KEYWORD_TABLE_10 |
                                         SPAN_KEYWORD_TABLE_15 | SPAN_KEYWORD_TABLE_15B |
                                         SPAN_KEYWORD_TABLE_16 | SPAN_KEYWORD_TABLE_17;
  constexpr std::uint32_t kTextTestBits = SPAN_SPLIT_WORD | SPAN_TABLE5_WORD | SPAN_DISTRICT_WORD;
  const bool keyword = bit != 0 && (bit & (bit - 1)) == 0 && (bit & kKeywordBits) != 0;
  const bool textTest = bit != 0 && (bit & (bit - 1)) == 0 && (bit & kTextTestBits) != 0;
  if (!keyword && !textTest) return false;
  if (start >= m_tokenCount || extra >= m_tokenCount - start) return false;
  {
    SpanRecord& rec = Span(start, extra);
    if (rec.computed & bit) return (rec.values & bit) != 0;
    rec.computed |= bit;
  }
  // The computation may ask for other spans' records: look this one up again.
  const bool answer = keyword ? ComputeKeywordAttribute(bit, start, extra)
                              : ComputeTextTestAttribute(bit, start, extra);
  if (answer) Span(start, extra).values |= bit;
  return answer;
}

bool Tokenizer::ComputeKeywordAttribute(std::uint32_t bit, std::uint64_t start,
                                        std::uint64_t extra) {
  const std::uint64_t end = start + extra;
  if (m_tokens[start].lookupText.IsEmpty() || m_tokens[end].lookupText.IsEmpty()) return false;
  std::int32_t table = 15;
  switch (bit) {
    case SPAN_KEYWORD_TABLE_9: table = 9; break;
    case SPAN_KEYWORD_TABLE_10: table = 10; break;
    case SPAN_KEYWORD_TABLE_16: table = 16; break;
    case SPAN_KEYWORD_TABLE_17: table = 17; break;
    default: break;
  }
  const bool firstKind = bit == SPAN_KEYWORD_TABLE_9 || bit == SPAN_KEYWORD_TABLE_10;
  const std::string_view code = CountryAlpha3Code(m_countryIndex);

  auto lookUp = [&](const KeywordKey& key) {
    char16_t units[KeywordKey::kMaxLookupUnits];
    const std::size_t n = key.BuildLookupKey(code, units);
    UniString k = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, units, static_cast<std::uint32_t>(n));
    return m_lexicon->lookupKeyword(k, table) != 0;
  };

  KeywordKey key;
  for (std::uint64_t k = start; k <= end; ++k) key.Add(m_tokens[k].lookupText);
  if (key.IsOnlySpace()) {
    if (!firstKind) return false;
    for (std::uint64_t k = start; k <= end; ++k) key.Add(m_tokens[k].matchText);
  }
  if (lookUp(key)) return true;
  if (!firstKind) return false;

  // Second try: each token in its canonical dictionary form.
  std::u16string canonical;
  for (std::uint64_t k = start; k <= end; ++k) {
    const WordInfo& info = GetWordInfo(k, 0);
    bool replaced = false;
    if (info.entryNumber > 0 && (info.classBits & kCanonicalFormClass)) {
      DictionaryEntry e(m_allocator);
      if (ReadDictionaryEntry(e, info.entryNumber, kCanonicalFormClass) == 0) {
        canonical.append(e.m_usLongForm.GetUnits(), e.m_usLongForm.GetUnitLength());
        replaced = true;
      }
    }
    if (!replaced) {
      const UniString& lookup = m_tokens[k].lookupText;
      canonical.append(lookup.GetUnits(), lookup.GetUnitLength());
    }
  }
  if (canonical.empty()) return false;
  UniString upper = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, canonical.data(), static_cast<std::uint32_t>(canonical.size()));
  upper.ToUpperRange(0, -1);
  KeywordKey canonicalKey;
  canonicalKey.Add(upper);
  if (canonicalKey.IsOnlySpace()) return false;
  return lookUp(canonicalKey);
}

bool Tokenizer::ComputeTextTestAttribute(std::uint32_t bit, std::uint64_t start,
                                         std::uint64_t extra) {
  const UniString text(m_allocator, GetJoinedEntry(start, extra).text);
  switch (bit) {
    case SPAN_SPLIT_WORD: return TestSplitWord(text);
    case SPAN_TABLE5_WORD: return TestTable5Word(text);
    default: return TestDistrictWord(text);
  }
}

const UnitAttributes& Tokenizer::ComputeUnitAttributes(std::uint64_t t) {
  static const UnitAttributes kNone{};
  if (t >= m_tokenCount) return kNone;
  UnitAttributes& attributes = m_unitAttributes[t];
  {
    SpanRecord& rec = Span(t, 0);
    if (rec.computed & SPAN_HAS_ENDING) return attributes;
    rec.computed |= SPAN_HAS_ENDING;
  }
  const TokenEntry& token = m_tokens[t];
  const std::u16string lookup = UnitsOf(token.lookupText);
  const UniString assembled = AssembleText(t, 1, 0);

  // The key window: the look-up text's last 25 characters, or, for a text
  // with other characters than ASCII letters, digits and spaces, as many
  // look-up characters as the normalised end of the text yields.
  auto normalizedLength = [&](std::int64_t n) {
    UniString tail = UniString::ConstructRight(assembled, static_cast<std::int32_t>(n));
    NormalizeTokenText(tail);
    return static_cast<std::int64_t>(tail.GetCharLength());
  };
  const bool plain = (assembled.GetClassFlags() & CC_NON_ALNUM) == 0;
  std::u16string key;
  std::int64_t n;
  if (plain) {
    key = LastChars(lookup, kEndingWindow);
    n = static_cast<std::int64_t>(key.size());
  } else {
    n = assembled.GetCharLength();
    std::int64_t length = normalizedLength(n);
    while (length > kEndingWindow && n > 0) {
      --n;
      length = normalizedLength(n);
    }
    key = LastChars(lookup, static_cast<std::size_t>(length));
  }
  std::int64_t r = static_cast<std::int64_t>(key.size());

  // German street names join their type to the name, so a word of every
  // country must not take the ending from the country's own type word: in
  // "LANDSTR" the general DSTR would hide the German STR. There a general
  // word is the ending only where no shorter word of the country ends the
  // token.
  const bool ownWordsFirst = m_countryIndex == Country::kDEU ||
                             m_countryIndex == Country::kAUT || m_countryIndex == Country::kCHE;
  bool found = false;
  const auto take = [&](std::uint32_t entry, std::uint32_t flags) {
    found = true;
    attributes.entryNumber = static_cast<std::int32_t>(entry);
    attributes.classBits = flags;
    attributes.endingChars = static_cast<std::int32_t>(n);
    attributes.endingKeyChars = static_cast<std::int32_t>(r);
  };
  for (std::int64_t drop = 3; r > drop + 2; drop = 1) {
    r -= drop;
    n -= drop;
    if (!plain) {
      if (n <= 0) break;
      r = std::min<std::int64_t>(normalizedLength(n), static_cast<std::int64_t>(key.size()));
    }
    std::uint32_t entry = 0, flags = 0;
    bool general = false;
    const std::u16string_view whole(key);
    const std::size_t keep = static_cast<std::size_t>(r);
    if (LookupKey(keep >= whole.size() ? whole : whole.substr(whole.size() - keep), entry, flags,
                  ownWordsFirst ? &general : nullptr)) {
      if (general && found) continue;
      take(entry, flags);
      if (!general) break;
    }
  }
  if (found) {
    Span(t, 0).values |= SPAN_HAS_ENDING;
    m_lexiconFlagWords[t] |= LEX_ENDING;
  }
  return attributes;
}

}  // namespace QV
