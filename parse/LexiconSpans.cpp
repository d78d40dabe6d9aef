// Dictionary answers about spans of tokens: word information, span
// attributes and token endings, each computed once per span and kept.
#include <algorithm>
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

std::u16string CodeOf(std::int32_t country) {
  const std::string_view code = CountryAlpha3Code(country);
  return std::u16string(code.begin(), code.end());
}

// The last n characters of a text without surrogates (all of it when short).
std::u16string LastChars(const std::u16string& s, std::size_t n) {
  return n >= s.size() ? s : s.substr(s.size() - n);
}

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
bool Tokenizer::LookupKey(const std::u16string& word, std::uint32_t& entry,
                          std::uint32_t& flags, bool* usedFallback) const {
  std::string key;
  key.reserve(word.size() + 3);
  for (char16_t u : word) {
    if (u > 0xFF) return false;
    key.push_back(static_cast<char>(u));
  }
  const std::string_view code = CountryAlpha3Code(m_countryIndex);
  const std::size_t stem = key.size();
  auto lookup = [&] {
    return m_lexicon->lookupWord(reinterpret_cast<const std::uint8_t*>(key.data()),
                                 static_cast<std::uint32_t>(key.size()), entry, flags) != 0;
  };
  if (!code.empty()) {
    key.append(code);
    if (lookup()) return true;
  }
  if (usedFallback) *usedFallback = true;
  key.resize(stem);
  key.append("$$$");
  return lookup();
}

const WordInfo& Tokenizer::GetWordInfo(std::uint64_t start, std::uint64_t extra) {
  if (start >= m_tokenCount || extra >= m_tokenCount - start) return EmptyWordInfo();
  SpanRecord& rec = Span(start, extra);
  if (rec.computed & SPAN_DICTIONARY_WORD) return rec.info;
  rec.computed |= SPAN_DICTIONARY_WORD;

  std::u16string key;
  for (std::uint64_t k = start; k <= start + extra; ++k) {
    const TokenEntry& t = m_tokens[k];
    const UniString& piece =
        (k == start + extra && t.lookupText.IsEmpty()) ? t.text : t.lookupText;
    if (key.size() + piece.GetUnitLength() > kMaxWordKeyChars) {
      rec.info.entryNumber = WordInfo::kKeyTooLong;
      return rec.info;
    }
    key += UnitsOf(piece);
  }
  std::uint32_t entry = 0, flags = 0;
  bool fallback = false;
  if (!LookupKey(key, entry, flags, &fallback)) {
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
  const std::u16string code = CodeOf(m_countryIndex);

  auto lookUp = [&](std::u16string key) {
    if (key.size() > kLongKeyLimit) {
      const std::size_t left = key.size() - kLongKeyKeep;
      key.resize(kLongKeyKeep);
      for (char c : std::to_string(left)) key.push_back(static_cast<char16_t>(c));
    }
    key += code;
    UniString k = UniString::ConstructFromUnitsCountedWithAllocator(
        m_allocator, key.data(), static_cast<std::uint32_t>(key.size()));
    return m_lexicon->lookupKeyword(k, table) != 0;
  };
  auto onlySpace = [](const std::u16string& key) {
    return key.find_first_not_of(u" \t\u00A0") == std::u16string::npos;
  };

  std::u16string key;
  for (std::uint64_t k = start; k <= end; ++k) key += UnitsOf(m_tokens[k].lookupText);
  if (onlySpace(key)) {
    if (!firstKind) return false;
    for (std::uint64_t k = start; k <= end; ++k) key += UnitsOf(m_tokens[k].matchText);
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
        canonical += UnitsOf(e.m_usLongForm);
        replaced = true;
      }
    }
    if (!replaced) canonical += UnitsOf(m_tokens[k].lookupText);
  }
  if (canonical.empty()) return false;
  UniString upper = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, canonical.data(), static_cast<std::uint32_t>(canonical.size()));
  upper.ToUpperRange(0, -1);
  canonical = UnitsOf(upper);
  if (onlySpace(canonical)) return false;
  return lookUp(canonical);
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

  for (std::int64_t drop = 3; r > drop + 2; drop = 1) {
    r -= drop;
    n -= drop;
    if (!plain) {
      if (n <= 0) break;
      r = std::min<std::int64_t>(normalizedLength(n), static_cast<std::int64_t>(key.size()));
    }
    std::uint32_t entry = 0, flags = 0;
    if (LookupKey(LastChars(key, static_cast<std::size_t>(r)), entry, flags, nullptr)) {
      Span(t, 0).values |= SPAN_HAS_ENDING;
      m_lexiconFlagWords[t] |= LEX_ENDING;
      attributes.entryNumber = static_cast<std::int32_t>(entry);
      attributes.classBits = flags;
      attributes.endingChars = static_cast<std::int32_t>(n);
      attributes.endingKeyChars = static_cast<std::int32_t>(r);
      break;
    }
  }
  return attributes;
}

}  // namespace QV
