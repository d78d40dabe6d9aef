// TokenRange: a window of consecutive tokens of one Tokenizer, with the
// bounds within which it may grow and the marks a grammar rule leaves on it
// (rule id, element hints, weight, score).
//
//     TokenRange line = TokenRange::ConstructWhole(tokenizer);
//     TokenRange head = TokenRange::ConstructSub(line, 0, 2);
//     if (head.DropFront(1)) ... head.GetFirstToken().matchText ...
//
// Ranges are small values built on the stack and copied freely; they own no
// tokens and are valid while their Tokenizer lives. Accessors never fail:
// past the range or the text they answer the shared empty token or the
// shared empty string. Growing or shrinking past a bound answers false and
// changes nothing. Copy construction resets the attributes (rule id, hints
// and weight 0, score 100); assignment copies them.
//
// Thread-safety: a range belongs to one parse and one thread.
#ifndef QV_PARSE_TOKENRANGE_H
#define QV_PARSE_TOKENRANGE_H

#include <cstdint>
#include <span>

#include "parse/ElementHints.h"
#include "parse/SubGrammarMemo.h"
#include "parse/Tokenizer.h"

namespace QV {

class GeneralParser;
class ParseWorkspace;
class TextSegment;
struct GrammarRunState;
struct RangeSplit;

// A rule's test of a segment (data is the rule's workspace), the shape of
// the keyword recognisers' token tests.
using SegmentPredicate = bool (*)(const TextSegment& segment, const ParseWorkspace* data,
                                  GeneralParser* parser);
// The recognise function of a rule, as GrammarRule holds it.
using RangeRecognizeFunction = bool (*)(TextSegment& segment, ParseWorkspace* workspace,
                                        GeneralParser& parser, GrammarRunState& state,
                                        std::uint32_t passValue);
// Keeps (true) or drops a candidate split; orders two of them (< 0: a
// before b).
using RangeSplitFilter = bool (*)(const RangeSplit& split);
using RangeSplitCompare = int (*)(const RangeSplit& a, const RangeSplit& b);

class TokenRange {
 public:
  static constexpr std::uint64_t kNoOrigin = 4294967295u;

  TokenRange() = default;
  // The whole text: start 0, every token, bounds 0 .. last token (0 .. 0
  // for an empty text).
  static TokenRange ConstructWhole(Tokenizer& tokenizer);
  // start and count as given; bounds 0 .. last token (0 .. 0 when the text
  // is empty).
  static TokenRange ConstructSpan(Tokenizer& tokenizer, std::uint64_t start,
                                  std::uint64_t count);
  // count tokens from source start + offset, within the source's bounds; a
  // part passing the upper bound gives the empty range at the upper bound.
  static TokenRange ConstructSub(const TokenRange& source, std::uint64_t offset,
                                 std::uint64_t count);
  // The tokens from source start + offset to the source's end.
  static TokenRange ConstructTail(const TokenRange& source, std::uint64_t offset);
  // A copy whose lower bound is the source's start.
  static TokenRange ConstructAnchored(const TokenRange& source);

  TokenRange(const TokenRange& source);
  TokenRange& operator=(const TokenRange& source);
  virtual ~TokenRange() = default;

  // Copies bounds, span and attributes; keeps its own tokenizer.
  void Assign(const TokenRange& source) { *this = source; }
  void CopyAttributes(const TokenRange& source);

  // ---- Reading ----
  Tokenizer* GetTokenizer() const { return m_tokenizer; }
  std::uint64_t GetStart() const { return m_start; }
  std::uint64_t GetCount() const { return m_count; }
  std::uint64_t GetLowerBound() const { return m_lower; }
  std::uint64_t GetUpperBound() const { return m_upper; }
  bool IsEmpty() const { return m_count == 0; }
  bool IsIndexInside(std::int32_t i) const {
    return i >= 0 && static_cast<std::uint64_t>(i) < m_count;
  }
  bool IsOffsetInText(std::int32_t i) const;
  bool HasSameSpan(const TokenRange& o) const { return m_start == o.m_start && m_count == o.m_count; }
  bool Overlaps(const TokenRange& o) const {
    return o.m_start < m_start + m_count && m_start < o.m_start + o.m_count;
  }
  std::int32_t GetCountryIndex() const;
  void SetCountryIndex(std::int32_t country);
  // The lexicon flag word of absolute token i (0 past the text).
  std::uint32_t GetLexiconFlagsAt(std::uint64_t i) const;

  // ---- Tokens ----
  const TokenEntry& GetToken(std::uint64_t i) const;
  // Without `relative`, offsets inside the range only; with it, any token
  // of the text at start + offset.
  const TokenEntry& GetTokenAt(std::int32_t offset, bool relative) const;
  // Token start + i; checked against the token count all the same.
  const TokenEntry& GetTokenUnchecked(std::uint64_t i) const;
  const TokenEntry& GetFirstToken() const;
  const TokenEntry& GetLastToken() const;

  // ---- Attributes ----
  std::int32_t GetRuleId() const { return m_ruleId; }
  void SetRuleId(std::int32_t id) { m_ruleId = id; }
  std::int32_t GetScore() const { return m_score; }
  std::int32_t GetWeight() const { return m_weight; }
  // Pass mode 2: the pass-2 score when not 0, else score - 40 when the
  // score is above 40, else the score; other modes: the score.
  void SetScore(std::int32_t passMode, std::int32_t score, std::int32_t pass2Score);
  void ResetScore() { m_score = 100; }
  void AddHint(ElementHintMask mask, std::int32_t weight) {
    m_hints |= mask;
    m_weight += weight;
  }
  void MergeHints(const TokenRange& o) { AddHint(o.m_hints, o.m_weight); }
  ElementHintMask GetHintMask() const { return m_hints; }
  void SetHintMask(ElementHintMask mask) { m_hints = mask; }
  void ClearHintsAndScore() { m_hints = 0, m_weight = 0, m_score = 0; }
  // Score, weight and rule id from the record; its hints are added.
  void ApplyMemoRecord(const GrammarMemoRecord& record);

  // ---- Shrinking, growing, joining ----
  bool DropFront(std::uint64_t n);
  bool DropBack(std::uint64_t n);
  bool ExtendFront(std::uint64_t n);
  bool ExtendBack(std::uint64_t n);
  void ExpandToBounds();
  void PinBounds();
  // Removes a part that starts or ends where the range does; nothing else.
  virtual void Subtract(const TokenRange& part);
  bool AppendAdjacent(const TokenRange& next);
  // Appends a text to the raw and folded trailing separators of the last
  // token (nothing for an empty range or text).
  void AppendToLastToken(const UniString& text);
  // Narrows the range to the first run of its tokens that none of the given
  // ranges covers (the empty range at its old end when they cover all of
  // it). Parts of the given ranges outside this range are ignored.
  bool NarrowToUncovered(std::span<const TokenRange* const> found);

  // ---- Origins ----
  std::uint64_t GetOriginRef() const;
  std::uint64_t GetOriginAux() const;
  std::uint32_t GetOriginFlags() const;
  OriginRecord GetFirstTokenOrigin() const { return GetFirstToken().originRecord; }
  void SetOriginRef(std::uint64_t value);
  bool IsSameOriginAt(std::int32_t i) const;
  bool CoversWholeOrigin() const;
  TokenRange GetOriginRun() const;
  TokenRange GetOriginRunHead() const;
  TokenRange GetOriginRunTail() const;

  // ---- Texts ----
  // Copy of the joined entry of the range's tokens (empty for an empty range).
  TokenEntry GetJoinedToken() const;
  const UniString& GetMatchText() const;
  UniString CopyMatchText() const;
  UniString CopyLookupText() const;
  UniString CopyLookupTextAt(std::uint64_t i) const;
  const UniString& GetMatchTextAt(std::uint64_t i) const;
  bool IsApostropheJoined(const TokenRange& next) const;
  // The assembled text of the range for the hint word's text class.
  UniString GetText(ElementHintMask hints) const;
  // Adds a text to the tokenizer; a fresh range (bounds 0 and 0) first moves
  // its lower bound and start to the current token count. Afterwards the
  // range reaches the last token.
  void AppendText(const UniString& text, std::uint32_t originFlags,
                  std::uint64_t originReference, OriginRecord& origin,
                  std::uint64_t originKind);
  // The kinds of input text, each with its origin bit.
  enum class OriginText : std::uint32_t {
    kFormattedLine = 1,
    kRecipientLine = 2,
    kDeliveryLine = 4,
    kLocalityLine = 8,
    kLocality = 32,
    kPostalCode = 64,
    kProvince = 128,
    kStreet = 256,           // 512 with kind number 7
    kBuilding = 1024,
    kSubBuilding = 2048,
    kDeliveryService = 4096,
    kOrganization = 8192,    // 16384 with kind number 4
    kContact = 32768,        // 65536 with kind number 8
  };
  // The origin bit of a text of that kind and kind number.
  static std::uint32_t OriginTextFlag(OriginText kind, std::uint64_t kindNumber);
  // AppendText with the kind's origin bit as origin flags and the kind
  // number as origin kind.
  void AppendOriginText(OriginText kind, const UniString& text, std::uint64_t kindNumber,
                        std::uint64_t originReference, OriginRecord& origin);
  // Adds a text with an empty origin record and kind 0; the start stays.
  void AddText(const UniString& text, std::uint64_t originReference,
               std::uint32_t originFlags);
  // Narrows the range to the first occurrence of the text's tokens (a match
  // cut short by the upper bound counts); the empty range at 0 when there is
  // none.
  TokenRange& MatchesText(const UniString& text);

  // ---- Dictionary answers (computed once per span by the tokenizer) ----
  // Word information of the whole range; the shared empty record when empty.
  const WordInfo& GetWordInfo() const;
  // Of tokens start + offset .. + length - 1; the shared record for length 0
  // or a span passing the last token.
  const WordInfo& GetWordInfoAt(std::uint64_t offset, std::uint64_t length) const;
  // 0 unless the range is a dictionary word of one of the classes; else the
  // word's class weight (38 to 100).
  std::int32_t HasLexiconClass(std::uint32_t classBits) const;
  // The entry's value for the classes; 0 when the word has none of them.
  std::uint32_t GetLexiconValue(std::uint32_t classBits) const;
  // True when a span starting at one of the given start tokens (from
  // start + startOffset; kWholeRange for the range start and its count) is a
  // word of a class of classMask or has a value bit of tagMask already
  // computed, or, with digitsHit, when a start token has digits.
  static constexpr std::uint64_t kWholeRange = 2147483647;
  bool FindLexiconClass(std::uint32_t classMask, std::uint32_t tagMask, bool digitsHit,
                        std::uint64_t startOffset, std::uint64_t startCount) const;
  bool FindLexiconClassAtLast(std::uint32_t classMask, std::uint32_t tagMask) const;
  bool FindLexiconClassMasked(ElementHintMask hints, std::uint32_t tags, bool flag) const;
  bool FindLexiconClassMaskedAll() const;
  bool FindAnyLexiconClass(bool flag) const;
  // Span attributes of the whole range (false when empty).
  bool HasSpanFlag4() const { return SpanFlag(SPAN_KEYWORD_TABLE_9); }
  bool HasSpanFlag10() const { return SpanFlag(SPAN_SPLIT_WORD); }
  // Also true, without a look-up, for a range hinted as exactly C_LO2.
  bool HasSpanFlag20() const;
  bool HasSpanFlag400() const { return SpanFlag(SPAN_KEYWORD_TABLE_17); }
  // The ending of token start + offset (the empty record past the range).
  const UnitAttributes& GetTokenAttributes(std::uint64_t offset) const;

  // ---- Marks ----
  void MarkToEnd();
  std::uint8_t IsMarkedAt(std::uint64_t i) const;
  void ClearMarks(bool all);

  // ---- Grammar bookkeeping ----
  bool CountRuleStep();
  // Sets the rule id and appends a success record for grammar g on the
  // range's span with its score, hints and weight.
  void RecordGrammarSuccess(std::int32_t g, std::uint32_t passFlags, std::int32_t ruleId,
                            std::uint64_t depth, std::uint32_t passValue);
  void RecordGrammarFailure(std::int32_t g, std::uint32_t passFlags, std::uint64_t depth);
  GrammarMemoRecord LookupGrammarMemo(std::int32_t g, std::uint32_t passFlags,
                                      std::uint64_t depth) const;
  // The success record of the longest span starting at a token of the
  // range (the higher score among equal lengths, the earlier among equal
  // scores), house numbers alone left out; an empty record of score 0 when
  // there is none.
  GrammarMemoRecord FindBestMemoRecord() const;
  // Sub-grammar g's try of rule `ruleId` on this range (a copy of the pass
  // flags); false without a parser.
  bool TryRuleOfGrammar(std::int32_t g, std::int32_t ruleId, std::uint32_t passFlags,
                        bool acceptAny);
#define QV_TRY_RULE_OF_GRAMMAR(N)                                                    \
  bool TryRuleOfGrammar##N(std::int32_t ruleId, std::uint32_t passFlags, bool acceptAny) { \
    return TryRuleOfGrammar(N, ruleId, passFlags, acceptAny);                          \
  }
  QV_TRY_RULE_OF_GRAMMAR(0) QV_TRY_RULE_OF_GRAMMAR(1) QV_TRY_RULE_OF_GRAMMAR(2)
  QV_TRY_RULE_OF_GRAMMAR(3) QV_TRY_RULE_OF_GRAMMAR(4) QV_TRY_RULE_OF_GRAMMAR(5)
  QV_TRY_RULE_OF_GRAMMAR(6) QV_TRY_RULE_OF_GRAMMAR(7) QV_TRY_RULE_OF_GRAMMAR(8)
  QV_TRY_RULE_OF_GRAMMAR(9) QV_TRY_RULE_OF_GRAMMAR(10) QV_TRY_RULE_OF_GRAMMAR(11)
  QV_TRY_RULE_OF_GRAMMAR(12) QV_TRY_RULE_OF_GRAMMAR(13) QV_TRY_RULE_OF_GRAMMAR(14)
#undef QV_TRY_RULE_OF_GRAMMAR

  // ---- Matching parts (a match is removed from this range) ----
  // May a match end after token i of the range? Not after "DE", "DO",
  // "DAS", "DES", "DOS", "LA", "AM", "IN", "DA", "DER", "DIE", "THE", nor
  // before "DE", "DO", "DAS", "DES", "DOS".
  bool IsCutAllowedAt(std::uint64_t i) const;
  // The longest prefix (suffix) that grammar g accepts, pass 1 over all
  // lengths before pass 2; with `require` a partial match needs an allowed
  // cut. `out` receives the match (no tokens when none).
  void TakeLongestPrefixOf(TokenRange& out, std::int32_t g, std::uint32_t& passFlags,
                           bool require, bool acceptAny);
  void TakeLongestSuffixOf(TokenRange& out, std::int32_t g, std::uint32_t& passFlags,
                           bool require, bool acceptAny);
  // The same, stepping in word units and giving the match as a segment.
  void TakeLongestPrefixSegmentOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                  bool require, bool acceptAny);
  void TakeLongestSuffixSegmentOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                  bool require, bool acceptAny);
  // The longest prefix (suffix) of at most maxTokens (0: any) and at least
  // minTokens tokens that the predicate accepts; an empty range when none.
  TokenRange TakeLongestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                    GeneralParser& parser, std::uint64_t maxTokens,
                                    std::uint64_t minTokens);
  TokenRange TakeLongestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                    GeneralParser& parser, std::uint64_t maxTokens,
                                    std::uint64_t minTokens);
  TokenRange TakeShortestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                     GeneralParser& parser);
  TokenRange TakeShortestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                     GeneralParser& parser);
  // The longest prefix that the recognise function accepts, pass value 1
  // over all lengths before 2; its marks are not kept.
  TextSegment TakeLongestPrefixByRule(RangeRecognizeFunction recognize,
                                      ParseWorkspace* workspace, GeneralParser& parser,
                                      GrammarRunState& state);
  // The best split into a head of grammar a and a tail of grammar b: the
  // last in the comparator's order of the splits the filter keeps. This
  // range becomes the head, `tail` the tail; false (tail emptied) when no
  // split is accepted.
  bool MatchAllAndSort(TokenRange& tail, std::int32_t a, std::int32_t b,
                       RangeSplitFilter filter, RangeSplitCompare compare, bool acceptAny);

 protected:
  bool SpanFlag(std::uint32_t bit) const;

  Tokenizer* m_tokenizer = nullptr;
  std::uint64_t m_lower = 0;
  std::uint64_t m_upper = 0;
  std::uint64_t m_start = 0;
  std::uint64_t m_count = 0;
  std::int32_t m_ruleId = 0;
  ElementHintMask m_hints = 0;
  std::int32_t m_weight = 0;
  std::int32_t m_score = 100;

 private:
  std::uint64_t TokenCount() const { return m_tokenizer ? m_tokenizer->GetTokenCount() : 0; }
  // A range over [start, start + count) with bounds 0 .. last token.
  TokenRange NewOriginRange(std::uint64_t start, std::uint64_t count) const;
};

// Copies, attribute copies and token reads run on every trial: defined here
// so that they inline.
inline TokenRange::TokenRange(const TokenRange& source)
    : m_tokenizer(source.m_tokenizer),
      m_lower(source.m_lower),
      m_upper(source.m_upper),
      m_start(source.m_start),
      m_count(source.m_count) {}

inline TokenRange& TokenRange::operator=(const TokenRange& source) {
  if (this == &source) return *this;
  if (m_tokenizer == nullptr) m_tokenizer = source.m_tokenizer;
  m_lower = source.m_lower;
  m_upper = source.m_upper;
  m_start = source.m_start;
  m_count = source.m_count;
  CopyAttributes(source);
  return *this;
}

inline void TokenRange::CopyAttributes(const TokenRange& source) {
  m_ruleId = source.m_ruleId;
  m_score = source.m_score;
  m_hints = source.m_hints;
  m_weight = source.m_weight;
}

inline const UniString& TokenRange::GetMatchText() const {
  if (m_count == 0 || m_tokenizer == nullptr) return EmptyUniString;
  return m_tokenizer->GetJoinedEntry(m_start, m_count - 1).matchText;
}

inline const TokenEntry& TokenRange::GetToken(std::uint64_t i) const {
  if (i >= m_count || m_tokenizer == nullptr) return EmptyTokenEntry();
  return m_tokenizer->GetToken(m_start + i);
}

}  // namespace QV

#endif  // QV_PARSE_TOKENRANGE_H
