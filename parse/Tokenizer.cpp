// The token store: cutting texts into tokens, assembling the text of a run
// of tokens and the plausibility test of the loaded input.
#include "parse/Tokenizer.h"

#include <algorithm>
#include <string>

#include "lexicon/WordClassDictionary.h"
#include "parse/GeneralParser.h"
#include "text/CharClass.h"

namespace QV {

namespace {

// The separators; the byte 0x96 is read as U+0096, and U+2013 follows. The
// vertical bar is a separator as well: hosts use it to delimit fields, it
// belongs to no address word, and kept inside a token it would glue a
// postal code to the next word ("10115|Berlin").
constexpr char kSeparatorBytes[] = "\" .-/,;:+_\\!?$*()&'\x96|";
// The separator set without space, double quote, apostrophe and "(".
constexpr char kPrefixStripBytes[] = ".-/,;:+_\\!?$*)&\x96|";
// Removed from the trailing separators of an assembled text, per class;
// a vertical bar never ends an element's text.
constexpr const char* kTextClassSetBytes[4] = {
    "-/,;:+_\\!?$*(|",    // organisation
    "-,;:+_\\!?$*(&|",    // street
    ".-/,;:+_\\!?$*(&|",  // house number or postal code
    "-/,;:+_\\!?$*(&|",   // other
};

enum TextClass { kOrganisation = 0, kStreet = 1, kNumber = 2, kOther = 3 };

int TextClassOf(ElementHintMask hints) {
  if (hints & R_ORG) return kOrganisation;
  if (hints & D_ST) return kStreet;
  if (hints & (D_NR | C_PC)) return kNumber;
  return kOther;
}

bool IsSingleSign(char16_t u) {
  return u == u'#' || u == 0x00B0 || u == 0x00AA || u == 0x00BA || u == 0x2116;
}

bool IsOpeningBracket(char16_t u) {
  return u == u'(' || u == u'{' || u == u'[' || u == u'<';
}

bool InSet(const UniString& set, char16_t u) {
  const char16_t* p = set.GetUnits();
  return std::find(p, p + set.GetUnitLength(), u) != p + set.GetUnitLength();
}

// Working text of the assembly: plain units, turned into a UniString once.
using Units = std::u16string;

Units UnitsOf(const UniString& s) { return Units(s.GetUnits(), s.GetUnitLength()); }

// The units in place, for the texts that are only read or appended.
std::u16string_view ViewOf(const UniString& s) { return {s.GetUnits(), s.GetUnitLength()}; }
bool Contains(std::u16string_view s, char16_t u) { return s.find(u) != std::u16string_view::npos; }

void RemoveAllOf(Units& s, const UniString& set) {
  s.erase(std::remove_if(s.begin(), s.end(), [&](char16_t u) { return InSet(set, u); }),
          s.end());
}

void RemoveUnit(Units& s, char16_t u) { s.erase(std::remove(s.begin(), s.end(), u), s.end()); }


}  // namespace

Tokenizer::Tokenizer(ZBRL::Allocator* allocator, std::int32_t countryIndex)
    : Tokenizer(allocator, countryIndex, true) {}

Tokenizer::Tokenizer(ZBRL::Allocator* allocator, std::int32_t countryIndex, bool reserve)
    : m_allocator(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator()),
      m_separatorSet(m_allocator),
      m_prefixStripSet(m_allocator),
      m_countryIndex(countryIndex),
      m_lexicon(&BuiltInTokenizerLexicon()) {
  m_separatorSet.AssignLatin1(kSeparatorBytes, sizeof kSeparatorBytes - 1);
  m_separatorSet.AppendCodePoint(0x2013);
  m_prefixStripSet.AssignLatin1(kPrefixStripBytes, sizeof kPrefixStripBytes - 1);
  m_prefixStripSet.AppendCodePoint(0x2013);
  for (int i = 0; i < 4; ++i) {
    m_textClassSeparatorSets[i] = UniString(m_allocator);
    m_textClassSeparatorSets[i].AssignLatin1(
        kTextClassSetBytes[i], static_cast<std::uint32_t>(std::char_traits<char>::length(
                                   kTextClassSetBytes[i])));
  }
  if (reserve) ReserveLists();
}

void Tokenizer::ReserveLists() {
  m_tokens.reserve(kInitialTokenCapacity);
  m_markBytes.reserve(kInitialTokenCapacity);
  m_textStarts.reserve(kInitialTokenCapacity);
  m_lexiconFlagWords.reserve(kInitialTokenCapacity);
  m_unitToToken.reserve(kInitialTokenCapacity);
  m_tokenToUnit.reserve(kInitialTokenCapacity);
  m_spans.reserve(kInitialTokenCapacity);
  m_unitAttributes.reserve(kInitialTokenCapacity);
  m_memo.reserve(kInitialTokenCapacity);
}

Tokenizer::Tokenizer(GeneralParser& parser)
    : Tokenizer(parser.GetAllocator(), parser.GetCountryIndex(), false) {
  m_parser = &parser;
  ApplyDelimiterKind(parser.GetFormatDelimiter());
  // The lists are empty; the storage of an earlier store of the parser gives
  // them its room.
  m_storage = parser.TakeTokenizerStorage();
  if (m_storage != nullptr) {
    SwapStorage(*m_storage);
  } else {
    ReserveLists();
  }
  m_storageFromParser = true;
}

void Tokenizer::SwapStorage(Storage& storage) {
  m_tokens.swap(storage.tokens);
  m_markBytes.swap(storage.markBytes);
  m_textStarts.swap(storage.textStarts);
  m_lexiconFlagWords.swap(storage.lexiconFlagWords);
  m_assembledTextCache.swap(storage.assembledTextCache);
  m_joinedEntryCache.swap(storage.joinedEntryCache);
  m_spareJoinedEntries.swap(storage.spareJoinedEntries);
  m_spareCutUnitMaps.swap(storage.spareCutUnitMaps);
  m_unitToToken.swap(storage.unitToToken);
  m_tokenToUnit.swap(storage.tokenToUnit);
  m_spans.swap(storage.spans);
  m_unitAttributes.swap(storage.unitAttributes);
  m_memo.swap(storage.memo);
  m_memoRecords.swap(storage.memoRecords);
  m_segmentTests.Swap(storage.segmentTests);
}

namespace {

// Gives back a list's entries from the last to the first, then its storage.
template <typename T>
void ReleaseFromLast(std::vector<T>& list) {
  while (!list.empty()) list.pop_back();
  list.shrink_to_fit();
}

// Gives back a list's entries from the last to the first; its room stays.
template <typename T>
void ClearFromLast(std::vector<T>& list) {
  while (!list.empty()) list.pop_back();
}

}  // namespace

void Tokenizer::Reset() {
  m_segmentTests.Clear();
  ClearCutUnitMaps();
  m_memoRecords.clear();
  m_memo.ClearRows();
  m_unitAttributes.clear();
  m_spans.ClearRows();
  m_tokenToUnit.clear();
  m_unitToToken.clear();
  ClearJoinedEntries();
  m_assembledTextCache.ClearRows();
  m_lexiconFlagWords.clear();
  m_textStarts.clear();
  m_markBytes.clear();
  m_tokens.clear();
  m_tokenCount = 0;
  m_wordUnitCount = 0;
  m_joinedUnits = false;
  m_originFlagWord = 1;
  m_ruleSteps = 0;
  m_totalRuleSteps = 0;
  m_countryIndex = 0;
  m_separatorSet.AssignLatin1(kSeparatorBytes, sizeof kSeparatorBytes - 1);
  m_separatorSet.AppendCodePoint(0x2013);
  m_prefixStripSet.AssignLatin1(kPrefixStripBytes, sizeof kPrefixStripBytes - 1);
  m_prefixStripSet.AppendCodePoint(0x2013);
}

Tokenizer::~Tokenizer() {
  if (m_storageFromParser && m_parser != nullptr) {
    // The same order as below, the lists' room kept for the parser's next
    // short-lived store.
    m_segmentTests.Clear();
    ClearCutUnitMaps();
    m_memo.ClearRows();
    ClearFromLast(m_memoRecords);
    ClearFromLast(m_unitAttributes);
    m_spans.ClearRows();
    ClearFromLast(m_tokenToUnit);
    ClearFromLast(m_unitToToken);
    ClearJoinedEntries();
    m_assembledTextCache.ClearRows();
    ClearFromLast(m_lexiconFlagWords);
    ClearFromLast(m_textStarts);
    ClearFromLast(m_markBytes);
    ClearFromLast(m_tokens);
    try {
      if (m_storage == nullptr) m_storage = std::make_unique<Storage>();
      SwapStorage(*m_storage);
      m_parser->KeepTokenizerStorage(std::move(m_storage));
    } catch (...) {
      // Out of memory: the lists are simply freed with the store.
    }
    return;
  }
  m_memo.Release();
  ReleaseFromLast(m_memoRecords);
  ReleaseFromLast(m_unitAttributes);
  m_spans.Release();
  ReleaseFromLast(m_tokenToUnit);
  ReleaseFromLast(m_unitToToken);
  m_joinedEntryCache.Release();
  ReleaseFromLast(m_spareJoinedEntries);
  m_assembledTextCache.Release();  // each entry's texts from the fourth
  ReleaseFromLast(m_lexiconFlagWords);
  ReleaseFromLast(m_textStarts);
  ReleaseFromLast(m_markBytes);
  ReleaseFromLast(m_tokens);
}

bool Tokenizer::IsSeparator(char16_t unit) const { return InSet(m_separatorSet, unit); }

void Tokenizer::AddText(UniString text, std::uint32_t originFlags,
                        std::uint64_t originReference, OriginRecord& origin,
                        std::uint64_t originKind) {
  BeginText(originFlags);

  // One pass over the units, cutting by index: surrogates (paired or lone)
  // are plain "other" units, which never end a token.
  const char16_t* u = text.GetUnits();
  const std::uint32_t n = text.GetUnitLength();
  auto piece = [&](std::uint32_t from, std::uint32_t to) {
    return UniString::ConstructFromUnitsCountedWithAllocator(m_allocator, u + from, to - from);
  };

  std::uint32_t i = 0;
  while (i < n && IsSeparator(u[i])) ++i;
  UniString leading = piece(0, i);
  std::uint64_t position = 0;
  const std::uint64_t firstNew = m_tokenCount;

  while (i < n) {
    bool digit = false, letter = false, other = false;
    std::uint32_t j = i;
    for (; j < n; ++j) {
      const char16_t c = u[j];
      if (IsSeparator(c)) break;
      if (IsSingleSign(c)) {
        if (j == i) ++j;
        break;
      }
      const std::uint32_t cls = CharClassTable[c];
      const bool isDigit = (cls & CC_DIGIT) != 0;
      const bool isLetter = !isDigit && (cls & (CC_UPPER | CC_LOWER)) != 0;
      if ((isLetter && digit) || (isDigit && letter)) break;
      if (isLetter) {
        letter = true;
      } else if (isDigit) {
        digit = true;
      } else {
        other = true;
      }
    }

    TokenEntry entry(m_allocator);
    entry.text = piece(i, j);
    entry.matchText = entry.text;
    UpperCaseAndTrim(entry.matchText);
    entry.lookupText = entry.matchText;
    NormalizeTokenText(entry.lookupText);
    i = j;

    // The separator run after the token; from its first opening bracket on
    // it belongs in front of the next token (dropped at the end of the text).
    // A token that ends the text has no separators after it.
    const bool last = i >= n;
    std::uint32_t runEnd = i;
    while (runEnd < n && IsSeparator(u[runEnd])) ++runEnd;
    std::uint32_t split = i;
    while (split < runEnd && !IsOpeningBracket(u[split])) ++split;
    entry.trailingSeparators = last ? UniString(m_allocator) : piece(i, split);
    UniString pending = last ? UniString(m_allocator) : piece(split, runEnd);
    i = runEnd;

    entry.normalizedTrailingSeparators = entry.trailingSeparators;
    FoldSeparators(entry.normalizedTrailingSeparators);
    entry.leadingSeparators = std::move(leading);
    entry.normalizedLeadingSeparators = entry.leadingSeparators;
    FoldSeparators(entry.normalizedLeadingSeparators);

    origin.positionInText = position;
    entry.originFlags = originFlags;
    entry.originReference = originReference;
    entry.positionInText = position;
    entry.originKind = originKind;
    entry.originRecord = origin;
    entry.hasDigits = digit;
    entry.hasLetters = letter;
    entry.hasOthers = other;
    entry.DeriveClassBytes();
    m_tokens.push_back(std::move(entry));

    m_markBytes.push_back(0);
    m_lexiconFlagWords.push_back(0);
    m_spans.emplace_back();
    m_unitAttributes.emplace_back();
    m_memo.emplace_back();
    ++m_tokenCount;
    ++position;
    leading = std::move(pending);
  }
  if (m_tokenCount > firstNew) {
    BuildWordUnits(firstNew);
    // New units may change what the text around a segment is.
    m_segmentTests.Clear();
  }
}

UniString Tokenizer::AssembleText(std::uint64_t start, std::uint64_t count,
                                  ElementHintMask hints) {
  if (count == 0 || start >= m_tokenCount || count > m_tokenCount - start) {
    return UniString(m_allocator);
  }
  const int textClass = TextClassOf(hints);
  if (m_assembledTextCache.size() < m_tokenCount) m_assembledTextCache.resize(m_tokenCount);
  std::vector<TextCacheEntry>& slot = m_assembledTextCache[start];
  auto it = std::find_if(slot.begin(), slot.end(),
                         [&](const TextCacheEntry& e) { return e.count == count; });
  if (it != slot.end() && !it->texts[textClass].IsEmpty()) return it->texts[textClass];

  UniString result = BuildAssembledText(start, count, textClass);
  if (it == slot.end()) {
    slot.emplace_back();
    it = slot.end() - 1;
    it->count = count;
  }
  it->texts[textClass] = result;
  return result;
}

UniString Tokenizer::BuildAssembledText(std::uint64_t start, std::uint64_t count,
                                        int textClass) const {
  const TokenEntry& first = m_tokens[start];
  int balance = 0;

  Units prefix;
  if (start > 0 && m_tokens[start - 1].originReference == first.originReference) {
    prefix = UnitsOf(m_tokens[start - 1].trailingSeparators);
  }
  prefix.append(first.leadingSeparators.GetUnits(), first.leadingSeparators.GetUnitLength());
  if (!prefix.empty()) {
    std::size_t at = prefix.find(u'(');
    if (at == Units::npos) at = prefix.find(u' ');
    if (at != Units::npos) prefix.erase(0, at);
    RemoveAllOf(prefix, m_prefixStripSet);
    if (Contains(prefix, u'(')) balance = 1;
  }

  // The body and the whole text are assembled in buffers kept across
  // calls, so that a long text costs no heap block once they have grown.
  Units& body = m_assemblyBody;
  body.clear();
  for (std::uint64_t k = start; k < start + count; ++k) {
    const TokenEntry& t = m_tokens[k];
    body += ViewOf(t.text);
    if (k + 1 < start + count) {
      const std::u16string_view between = ViewOf(t.trailingSeparators);
      const std::u16string_view next = ViewOf(m_tokens[k + 1].leadingSeparators);
      if (Contains(between, u')')) --balance;
      if (Contains(next, u'(')) ++balance;
      body += between;
      body += next;
    }
  }

  const std::uint64_t end = start + count;
  Units suffix = UnitsOf(m_tokens[end - 1].trailingSeparators);
  if (!suffix.empty()) {
    if (end < m_tokenCount && m_tokens[end].originReference == first.originReference) {
      const UniString& next = m_tokens[end].leadingSeparators;
      suffix.append(next.GetUnits(), next.GetUnitLength());
    }
    std::size_t at;
    if (textClass == kOrganisation && (at = suffix.find(u'&')) != Units::npos) {
      suffix.erase(at + 1);
    } else if ((at = suffix.find(u')')) != Units::npos) {
      suffix.erase(at + 1);
    } else if ((at = suffix.find(u' ')) != Units::npos) {
      suffix.erase(at);
    }
    RemoveAllOf(suffix, m_textClassSeparatorSets[textClass]);
    if (Contains(suffix, u'(')) ++balance;
    if (Contains(suffix, u')')) --balance;
  }
  if (balance != 0) {
    RemoveUnit(prefix, u'(');
    RemoveUnit(suffix, u')');
  }

  Units& all = m_assemblyWhole;
  all.assign(prefix);
  all += body;
  all += suffix;
  UniString result = UniString::ConstructFromUnitsCountedWithAllocator(
      m_allocator, all.data(), static_cast<std::uint32_t>(all.size()));
  result.TrimIfSpaced();
  result.CollapseRuns(u' ');
  return result;
}

bool Tokenizer::IsPlausibleInput() {
  if (m_tokenCount > kInitialTokenCapacity) return false;
  if (m_tokenCount == 0) return true;

  // Per line: at most 9 tokens with digits, 20 tokens, and not more than 5
  // letter tokens of more than 15 characters on average. With several lines
  // the last one is tested too; the tokens of a single text (a one-line
  // address) meet only the overall limits.
  bool severalRuns = false;
  std::uint64_t runTokens = 0, runDigits = 0, runLetters = 0, runLetterChars = 0;
  auto runFails = [&] {
    return runDigits > 9 || runTokens > 20 ||
           (runLetters > 5 && runLetterChars / runLetters > 15);
  };
  std::uint64_t characters = 0, digitTokens = 0, contacts = 0, placeholders = 0, others = 0;
  for (std::uint64_t k = 0; k < m_tokenCount; ++k) {
    const TokenEntry& t = m_tokens[k];
    if (k > 0 && t.originReference != m_tokens[k - 1].originReference) {
      if (runFails()) return false;
      severalRuns = true;
      runTokens = runDigits = runLetters = runLetterChars = 0;
    }
    ++runTokens;
    if (t.hasDigits) {
      ++runDigits;
      ++digitTokens;
    }
    if (t.hasLetters) {
      ++runLetters;
      runLetterChars += t.text.GetCharLength();
    }
    characters += t.text.GetCharLength() + t.trailingSeparators.GetCharLength();
    if (k > 0 && m_tokens[k - 1].trailingSeparators.IsEmpty()) {
      const TokenEntry& p = m_tokens[k - 1];
      if ((p.hasDigits && t.hasLetters) || (p.hasLetters && t.hasDigits)) ++contacts;
    }
    if (t.hasLetters && !t.hasDigits) {
      if (GetWordInfo(k, 0).classBits & WORD_PLACEHOLDER) {
        ++placeholders;
      } else {
        ++others;
      }
    }
  }
  if (severalRuns && runFails()) return false;
  if (characters > 250 || digitTokens > 20 || contacts > 25) return false;
  if (others == 0 && m_tokenCount > 15) return false;
  return placeholders <= 5;
}

}  // namespace QV

namespace QV {

void Tokenizer::BeginText(std::uint32_t originFlags) {
  m_originFlagWord |= originFlags;
  m_textStarts.push_back(m_tokenCount);
}

const TokenEntry& Tokenizer::GetTokenWithCache(std::uint64_t i) {
  if (i >= m_tokenCount) return EmptyTokenEntry();
  if (m_joinedEntryCache.size() < m_tokenCount) m_joinedEntryCache.resize(m_tokenCount);
  return m_tokens[i];
}

void Tokenizer::AppendToTrailingSeparators(std::uint64_t i, const UniString& text) {
  if (i >= m_tokenCount || text.IsEmpty()) return;
  m_tokens[i].trailingSeparators.Append(text);
  m_tokens[i].normalizedTrailingSeparators.Append(text);
  // The segment tests read the separators around a segment; the joins and
  // the assembled texts over the token hold them in their texts.
  m_segmentTests.Clear();
  RefreshJoinedEntriesOver(i);
  m_assembledTextCache.ClearRows();
}

bool Tokenizer::CountRuleStep() {
  ++m_ruleSteps;
  ++m_totalRuleSteps;
  return m_ruleSteps > kRuleStepLimit || m_totalRuleSteps > kTotalRuleStepLimit;
}

std::uint64_t Tokenizer::GetOriginRunStart(std::uint64_t i) const {
  if (i >= m_tokenCount) return i;
  const std::uint64_t reference = m_tokens[i].originReference;
  while (i > 0 && m_tokens[i - 1].originReference == reference) --i;
  return i;
}

std::uint64_t Tokenizer::GetOriginRunLength(std::uint64_t i) const {
  if (i >= m_tokenCount) return 0;
  const std::uint64_t reference = m_tokens[i].originReference;
  std::uint64_t end = i + 1;
  while (end < m_tokenCount && m_tokens[end].originReference == reference) ++end;
  return end - GetOriginRunStart(i);
}

}  // namespace QV
