// Tokenizer: the token store of one general-parser request.
//
// The input loader hands it the texts of the request one by one; it cuts each
// into tokens (runs of letters, runs of digits, and the single signs # ° ª º
// №, which always stand alone), keeping the separators between them in the
// neighbouring tokens. Grammar rules read the tokens through ranges and
// segments and ask it for the assembled text of a run of tokens, which it
// computes once per run and text class and caches for the rest of the parse.
//
//     Tokenizer t(allocator, country);
//     OriginRecord origin;
//     t.AddText(UniString::ConstructFromText("12 MAIN ST., APT 3", kCharsetLatin1),
//               1, 1, origin, 0);
//     UniString street = t.AssembleText(1, 2, D_ST);     // "MAIN ST."
//
// Accessors never fail: past the end they answer the shared empty token.
// All texts are added before any cached answer is asked for; caches are
// never invalidated.
//
// Thread-safety: a Tokenizer belongs to one request and is used by one thread.
#ifndef QV_PARSE_TOKENIZER_H
#define QV_PARSE_TOKENIZER_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Allocator.h"
#include "parse/ElementHints.h"
#include "parse/ReusableRows.h"
#include "parse/SegmentTestMemo.h"
#include "parse/SubGrammarMemo.h"
#include "parse/TokenEntry.h"
#include "text/UniString.h"

namespace QV {

class GeneralParser;

// The entry of a run of adjacent tokens read as one token: texts joined with
// the separators between them, the outer separators and origin of the run's
// ends, class bytes over all of them.
struct JoinedTokenEntry : TokenEntry {
  using TokenEntry::TokenEntry;
  std::uint64_t extraTokens = 0;  // tokens spanned beyond the first
};

// Dictionary word information of a span of tokens.
struct WordInfo {
  static constexpr std::int32_t kNotLookedUp = -1;
  static constexpr std::int32_t kNotInDictionary = -2;
  static constexpr std::int32_t kKeyTooLong = -3;

  std::int32_t entryNumber = kNotLookedUp;  // else the dictionary entry, from 1
  std::uint32_t classBits = 0;              // word classes when found
  std::uint8_t fallback = 0;                // 1 when the "$$$" key was tried
  std::uint32_t word3 = 0;
  std::uint32_t word4 = 0;
};

// The shared record {-1, 0, 0, 0, 0} for spans outside the text.
const WordInfo& EmptyWordInfo();

// The dictionary word that ends a token ("STRASSE" of "HAUPTSTRASSE").
struct UnitAttributes {
  std::int32_t entryNumber = -1;  // -1: no ending found
  std::uint32_t classBits = 0;
  std::uint8_t reserved = 0;
  std::int32_t endingChars = 0;     // length of the ending in the token's characters
  std::int32_t endingKeyChars = 0;  // length of the ending in key characters
};

// The unit maps of a segment whose ends cut joined units apart (each cut
// unit split in two), shared by every segment with the same cuts.
struct CutUnitMaps {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unitToToken;
  std::vector<std::uint64_t> tokenToUnit;
};

// Bits of the span answers (computed bits and value bits of a span).
enum SpanAttribute : std::uint32_t {
  SPAN_DICTIONARY_WORD = 1,
  SPAN_HAS_ENDING = 2,
  SPAN_KEYWORD_TABLE_9 = 4,
  SPAN_KEYWORD_TABLE_10 = 8,
  SPAN_SPLIT_WORD = 16,
  SPAN_TABLE5_WORD = 32,
  SPAN_DISTRICT_WORD = 64,
  SPAN_KEYWORD_TABLE_15 = 128,
  SPAN_KEYWORD_TABLE_15B = 256,
  SPAN_KEYWORD_TABLE_16 = 512,
  SPAN_KEYWORD_TABLE_17 = 1024,
};

// Bits of a token's lexicon flag word.
enum LexiconTokenFlag : std::uint32_t {
  LEX_WORD = 0x1,          // the token alone is a dictionary word
  LEX_ENDING = 0x4,        // the token ends in a dictionary word
  LEX_STARTS_WORD = 0x10,  // the token starts a dictionary word of several tokens
  LEX_INSIDE_WORD = 0x40,  // the token lies strictly inside such a word
};

// The dictionary look-ups of the token store, replaceable for tests: a
// Latin-1 key ending in its ISO3 code or "$$$" (1 and `flags`, `entry` set
// on a hit), and a normalising keyword-table look-up (entry or 0).
struct TokenizerLexicon {
  int (*lookupWord)(const std::uint8_t* key, std::uint32_t length, std::uint32_t& entry,
                    std::uint32_t& flags);
  std::uint32_t (*lookupKeyword)(UniString& key, std::int32_t table);
};
// The built-in word-class dictionary and keyword tables.
const TokenizerLexicon& BuiltInTokenizerLexicon();

class Tokenizer {
 public:
  // Room every per-token list starts with: the most tokens a plausible input
  // holds, so an ordinary request never grows them.
  static constexpr std::uint64_t kInitialTokenCapacity = 50;
  // Rule applications allowed per counter period and per parse.
  static constexpr std::uint64_t kRuleStepLimit = 14999;
  static constexpr std::uint64_t kTotalRuleStepLimit = 150000;

  // The parser's own store (its allocator; the null allocator means the
  // default one). TAB is no separator until ApplyDelimiterKind adds it.
  Tokenizer(ZBRL::Allocator* allocator, std::int32_t countryIndex);
  // A short-lived store for a rule working beside the parser's own: the
  // parser's allocator, its country, TAB a separator unless the request's
  // lines are delimited by TAB; the parser pointer set.
  explicit Tokenizer(GeneralParser& parser);
  // Releases the side tables and caches in the reverse order of their
  // construction, each list's entries from the last, the tokens last. A
  // store made for a parser gives the emptied lists' storage back to the
  // parser, whose next short-lived store takes it up (see Storage).
  ~Tokenizer();
  // Back to the state of a new token store for the next text of the same
  // parser: no tokens, caches or counters, the separator sets without TAB,
  // country 0. The lists keep their storage; parser and lexicon stay.
  void Reset();
  Tokenizer(const Tokenizer&) = delete;
  Tokenizer& operator=(const Tokenizer&) = delete;

  // ---- Token text normalisation ----
  // The look-up text of a token from its match text: upper-cased, trimmed,
  // converted by conversion pass 0, upper-cased again, filtered by filter
  // pass 0 and trimmed again, each step only when the text's class flags at
  // that moment call for it.
  static void NormalizeTokenText(UniString& text);
  // Upper-cases a text holding lower-case letters, then trims one holding
  // white space.
  static void UpperCaseAndTrim(UniString& text);
  // Conversion pass 0, upper-casing, filter pass 0, then every space removed
  // from a text that holds one.
  static void NormalizeCompact(UniString& text);
  // Collapses runs of one repeated character, then maps the brackets "{["
  // to "(", "}]" to ")" and the dashes U+2010-U+2015 and U+0096 to "-".
  static void FoldSeparators(UniString& text);
  // The keyword recognisers' word tests on a copy of the text (which stays
  // unchanged); false at once for an empty text or one of spaces only.
  bool TestSplitWord(const UniString& text) const;
  bool TestTable5Word(const UniString& text) const;
  bool TestDistrictWord(const UniString& text) const;
  // Unless the delimiter setting is 4 (TAB, which then separates the input
  // lines), TAB becomes a separator and a prefix-strip character. Called
  // once, before any text is added.
  void ApplyDelimiterKind(std::int32_t formatDelimiter);

  // ---- The store ----
  // The owning parser (null until set).
  void SetParser(GeneralParser* parser) { m_parser = parser; }
  GeneralParser* GetParser() const { return m_parser; }
  // What adding a text does first: ORs the flags into the origin flag word
  // and records the current token count as the start of a new text.
  void BeginText(std::uint32_t originFlags);
  // Cuts the text into tokens and appends them; every token gets the origin
  // flags, reference and kind and a copy of the origin record, whose
  // position word is written for each token. A text of separators only adds
  // no token but still records its start.
  void AddText(UniString text, std::uint32_t originFlags, std::uint64_t originReference,
               OriginRecord& origin, std::uint64_t originKind);

  // The text of tokens start .. start + count - 1 as one element of the class
  // the hint word selects (organisation, street, house number or postal
  // code, other): inner separators raw, the outer ones cut by the class's
  // rules, brackets kept only when balanced. Empty when count is 0 or the
  // run passes the last token. Cached per run and class.
  UniString AssembleText(std::uint64_t start, std::uint64_t count, ElementHintMask hints);

  // True when the loaded tokens look like an address: at most 50 tokens,
  // lines of at most 20 tokens and 9 with digits, at most 250 characters,
  // 20 tokens with digits and 25 letter-digit contacts, at most 5
  // placeholder words, and not more than 15 tokens all placeholder words.
  bool IsPlausibleInput();

  // ---- Word units: adjacent tokens the grammars count as one word ----
  // Regroups the tokens from `firstNew` on into word units (called by
  // AddText for the tokens it added): tokens stay together when the
  // separators between them hold none of " .,;:+_!?$*()|", or when a number
  // meets a short word or a number suffix word ("12A", "1ST", "AB12").
  void BuildWordUnits(std::uint64_t firstNew);
  std::uint64_t GetWordUnitCount() const { return m_wordUnitCount; }
  // The unit of token i; the word-unit count past the last token.
  std::uint64_t GetUnitOfToken(std::uint64_t i) const {
    return i < m_tokenCount ? m_tokenToUnit[i] : m_wordUnitCount;
  }
  // {first token, last token} of unit u; {0, 0} past the last unit.
  std::pair<std::uint64_t, std::uint64_t> GetUnitTokens(std::uint64_t u) const {
    return u < m_wordUnitCount ? m_unitToToken[u] : std::pair<std::uint64_t, std::uint64_t>{};
  }
  const std::vector<std::uint64_t>& GetTokenToUnitMap() const { return m_tokenToUnit; }
  const std::vector<std::pair<std::uint64_t, std::uint64_t>>& GetUnitToTokenMap() const {
    return m_unitToToken;
  }
  // The unit maps with the unit of token `cutStart` split before it (when
  // `cutStartSet`) and the unit of token `cutEnd` split before it (when
  // `cutEndSet`), built on first use for the tokens loaded now and shared
  // afterwards. The maps stay valid as long as a holder keeps them.
  std::shared_ptr<const CutUnitMaps> GetCutUnitMaps(bool cutStartSet, std::uint64_t cutStart,
                                                    bool cutEndSet, std::uint64_t cutEnd);
  // True once any unit spans several tokens; without it units are tokens.
  bool HasJoinedUnits() const { return m_joinedUnits; }
  // Token `start` itself for extra = 0; otherwise the joined entry of tokens
  // start .. start + extra, built on first use and kept (the reference stays
  // valid for the Tokenizer's life). The shared empty token when the span
  // passes the last token.
  const TokenEntry& GetJoinedEntry(std::uint64_t start, std::uint64_t extra) {
    // The rules ask for the same spans over and over: a built entry is
    // answered here, the first request of a span out of line.
    if (start < m_tokenCount && extra < m_tokenCount - start) {
      if (extra == 0) return m_tokens[start];
      if (start < m_joinedEntryCache.size()) {
        const std::vector<std::unique_ptr<JoinedTokenEntry>>& list = m_joinedEntryCache[start];
        if (extra < list.size() && list[extra] != nullptr) return *list[extra];
      }
    }
    return BuildJoinedEntry(start, extra);
  }

  // ---- Dictionary answers about spans (start token, extra tokens) ----
  // The span's word-class dictionary entry, looked up once: the look-up
  // texts of its tokens joined into a Latin-1 key of at most 21 characters
  // (entry kKeyTooLong beyond), the country's key first, then "$$$". A
  // found word marks the tokens' lexicon flag words. The shared empty record
  // when the span passes the last token.
  const WordInfo& GetWordInfo(std::uint64_t start, std::uint64_t extra);
  // Computes the span attribute `bit` once (later calls answer the stored
  // value); false for any bit but 4, 8, 16, 32, 64, 128, 256, 512, 1024 and
  // for a span past the last token.
  bool GetSpanAttribute(std::uint32_t bit, std::uint64_t start, std::uint64_t extra);
  // Computed and value bits of a span (0 past the end or when never asked).
  std::uint32_t GetSpanComputedBits(std::uint64_t start, std::uint64_t extra) const;
  std::uint32_t GetSpanValueBits(std::uint64_t start, std::uint64_t extra) const;
  // The dictionary word that ends token t (endings of 3 characters or more,
  // the first tried dropping 3 characters), found once.
  const UnitAttributes& ComputeUnitAttributes(std::uint64_t t);
  // The lexicon flag word of token i (0 past the end).
  std::uint32_t GetLexiconFlags(std::uint64_t i) const {
    return i < m_tokenCount ? m_lexiconFlagWords[i] : 0;
  }
  // Replaces the dictionary look-ups (tests); the built-in ones otherwise.
  void SetLexicon(const TokenizerLexicon* lexicon) { m_lexicon = lexicon; }

  // ---- Services the ranges reach ----
  // Rule steps: adds one to the step counter (reset per period) and to the
  // total of the parse; true once the counter passes 14,999 or the total
  // passes 150,000, after which every rule test refuses.
  bool CountRuleStep();
  void ResetRuleSteps() { m_ruleSteps = 0; }
  std::uint64_t GetRuleSteps() const { return m_ruleSteps; }
  std::uint64_t GetTotalRuleSteps() const { return m_totalRuleSteps; }
  // The mark byte of token i (0 past the text); setting one past the text
  // does nothing.
  std::uint8_t GetMark(std::uint64_t i) const { return i < m_tokenCount ? m_markBytes[i] : 0; }
  void SetMark(std::uint64_t i, std::uint8_t mark) {
    if (i < m_tokenCount) m_markBytes[i] = mark;
  }
  // Writes the origin reference of token i (nothing past the text).
  void SetOriginReference(std::uint64_t i, std::uint64_t reference) {
    if (i < m_tokenCount) m_tokens[i].originReference = reference;
  }
  // First index and length of the run of equal origin references holding
  // token i (i and 0 past the text).
  std::uint64_t GetOriginRunStart(std::uint64_t i) const;
  std::uint64_t GetOriginRunLength(std::uint64_t i) const;
  // First token of the i-th text added (the token count past the last one).
  std::uint64_t GetTextStartToken(std::uint64_t i) const {
    return i < m_textStarts.size() ? m_textStarts[i] : m_tokenCount;
  }

  // The storage of the per-token lists, kept by a parser between its
  // short-lived stores so that each new one starts with the room the last
  // one grew (its lists empty).
  struct Storage;

  // Token i, after making sure its joined-entry cache list exists.
  const TokenEntry& GetTokenWithCache(std::uint64_t i);
  // Appends a text to the raw and folded trailing separators of token i
  // (nothing past the text or for an empty text).
  void AppendToTrailingSeparators(std::uint64_t i, const UniString& text);

  // ---- Grammar memo ----
  // Grows the memo row of token `start` to `lengths` entries (nothing past
  // the text).
  void EnsureMemoLevels(std::uint64_t start, std::uint64_t lengths);
  // The first record for grammar g on tokens start .. start + count - 1
  // whose pass flags and depth equal the given ones; else the empty record
  // {valid 0, score 100, the pass flags, grammar 15}. Grows the row first.
  GrammarMemoRecord LookupGrammarMemo(std::uint64_t start, std::uint64_t count,
                                      std::int32_t g, std::uint32_t passFlags,
                                      std::uint64_t depth);
  // Appends a record for the span (nothing for an empty span, one past the
  // text or a grammar outside 0-14).
  void AppendGrammarMemo(std::uint64_t start, std::uint64_t count, std::int32_t g,
                         const GrammarMemoRecord& record);
  // The memo row of token `start` (empty past the text).
  const std::vector<GrammarMemoEntry>& GetMemoRow(std::uint64_t start) const;
  // Calls `visit` with each record of grammar g in `entry` (an entry of a
  // row of this store), in the order they were appended.
  template <class Visit>
  void VisitMemoRecords(const GrammarMemoEntry& entry, std::int32_t g, Visit&& visit) const {
    if (g < 0 || g >= kSubGrammarCount) return;
    for (std::uint32_t i = entry.first[g]; i != 0 && i <= m_memoRecords.size();
         i = m_memoRecords[i - 1].next) {
      visit(m_memoRecords[i - 1].record);
    }
  }

  // The answers of pure segment tests for this store's parse.
  SegmentTestMemo& GetSegmentTestMemo() { return m_segmentTests; }

  std::uint64_t GetTokenCount() const { return m_tokenCount; }
  // The token at index i; the shared empty token past the end.
  const TokenEntry& GetToken(std::uint64_t i) const {
    return i < m_tokenCount ? m_tokens[i] : EmptyTokenEntry();
  }
  std::int32_t GetCountryIndex() const { return m_countryIndex; }
  void SetCountryIndex(std::int32_t country) { m_countryIndex = country; }
  std::uint32_t GetOriginFlagWord() const { return m_originFlagWord; }
  // For each text added, the index its first token got.
  const std::vector<std::uint64_t>& GetTextStarts() const { return m_textStarts; }
  const UniString& GetSeparatorSet() const { return m_separatorSet; }
  const UniString& GetPrefixStripSet() const { return m_prefixStripSet; }
  ZBRL::Allocator* GetAllocator() const { return m_allocator; }

 private:
  struct TextCacheEntry {
    UniString texts[4];  // organisation, street, house number or postal code, other
    std::uint64_t count = 0;
  };

  struct SpanRecord {
    std::uint32_t computed = 0;
    std::uint32_t values = 0;
    WordInfo info;
  };

  bool IsSeparator(char16_t unit) const;
  // The record of a span inside the text, the per-token list grown to it.
  SpanRecord& Span(std::uint64_t start, std::uint64_t extra);
  const SpanRecord* FindSpan(std::uint64_t start, std::uint64_t extra) const;
  bool LookupKey(std::u16string_view word, std::uint32_t& entry, std::uint32_t& flags,
                 bool* usedFallback) const;
  bool ComputeKeywordAttribute(std::uint32_t bit, std::uint64_t start, std::uint64_t extra);
  bool ComputeTextTestAttribute(std::uint32_t bit, std::uint64_t start, std::uint64_t extra);
  UniString BuildAssembledText(std::uint64_t start, std::uint64_t count, int textClass) const;
  // Sets every field of `joined` from tokens start .. start + extra.
  void FillJoinedEntry(JoinedTokenEntry& joined, std::uint64_t start, std::uint64_t extra) const;
  const TokenEntry& BuildJoinedEntry(std::uint64_t start, std::uint64_t extra);
  // Empties the joined-entry cache as ClearRows does, the entries themselves
  // kept emptied (every text given back) for the next load.
  void ClearJoinedEntries();
  // Forgets the built cut unit maps, keeping those no holder keeps for reuse.
  void ClearCutUnitMaps();
  // Rebuilds the joins already built over token i from its current texts.
  void RefreshJoinedEntriesOver(std::uint64_t i);

  Tokenizer(ZBRL::Allocator* allocator, std::int32_t countryIndex, bool reserve);
  // Gives every per-token list the room of kInitialTokenCapacity entries.
  void ReserveLists();
  // Swaps every per-token list with the storage's.
  void SwapStorage(Storage& storage);

  ZBRL::Allocator* m_allocator;
  GeneralParser* m_parser = nullptr;
  bool m_storageFromParser = false;  // the lists go back to the parser
  std::unique_ptr<Storage> m_storage;  // the holder they came in (and go back in)
  std::vector<TokenEntry> m_tokens;
  std::vector<std::uint8_t> m_markBytes;
  UniString m_separatorSet;
  UniString m_prefixStripSet;
  UniString m_textClassSeparatorSets[4];
  std::int32_t m_countryIndex;
  std::uint64_t m_tokenCount = 0;
  std::vector<std::uint64_t> m_textStarts;
  std::uint32_t m_originFlagWord = 1;
  std::vector<std::uint32_t> m_lexiconFlagWords;
  ReusableRows<TextCacheEntry> m_assembledTextCache;
  // Working buffers of BuildAssembledText.
  mutable std::u16string m_assemblyBody;
  mutable std::u16string m_assemblyWhole;
  ReusableRows<std::unique_ptr<JoinedTokenEntry>> m_joinedEntryCache;
  // Emptied joined entries of earlier loads, taken again before a new one is
  // allocated.
  std::vector<std::unique_ptr<JoinedTokenEntry>> m_spareJoinedEntries;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> m_unitToToken;
  std::vector<std::uint64_t> m_tokenToUnit;
  std::uint64_t m_wordUnitCount = 0;
  bool m_joinedUnits = false;
  std::uint64_t m_ruleSteps = 0;
  std::uint64_t m_totalRuleSteps = 0;
  ReusableRows<SpanRecord> m_spans;
  std::vector<UnitAttributes> m_unitAttributes;
  ReusableRows<GrammarMemoEntry> m_memo;
  std::vector<GrammarMemoNode> m_memoRecords;
  SegmentTestMemo m_segmentTests;
  struct CutMapsEntry {
    bool cutStartSet, cutEndSet;
    std::uint64_t cutStart, cutEnd, tokenCount;
    std::shared_ptr<CutUnitMaps> maps;
  };
  std::vector<CutMapsEntry> m_cutUnitMaps;
  // Maps of earlier loads that no holder keeps any more, emptied on reuse.
  std::vector<std::shared_ptr<CutUnitMaps>> m_spareCutUnitMaps;
  const TokenizerLexicon* m_lexicon;
};

struct Tokenizer::Storage {
  std::vector<TokenEntry> tokens;
  std::vector<std::uint8_t> markBytes;
  std::vector<std::uint64_t> textStarts;
  std::vector<std::uint32_t> lexiconFlagWords;
  ReusableRows<TextCacheEntry> assembledTextCache;
  ReusableRows<std::unique_ptr<JoinedTokenEntry>> joinedEntryCache;
  std::vector<std::unique_ptr<JoinedTokenEntry>> spareJoinedEntries;
  std::vector<std::shared_ptr<CutUnitMaps>> spareCutUnitMaps;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> unitToToken;
  std::vector<std::uint64_t> tokenToUnit;
  ReusableRows<SpanRecord> spans;
  std::vector<UnitAttributes> unitAttributes;
  ReusableRows<GrammarMemoEntry> memo;
  std::vector<GrammarMemoNode> memoRecords;
  SegmentTestMemo segmentTests;
};

}  // namespace QV

#endif  // QV_PARSE_TOKENIZER_H
