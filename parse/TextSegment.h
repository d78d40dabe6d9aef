// TextSegment: a token range that also knows its position in word units
// (adjacent tokens the tokenizer joined into one word, such as "12A" or
// "O'NEIL"). Rules count, cut and grow segments in units.
//
//     TextSegment s = TextSegment::ConstructWhole(tokenizer);   // 12A MAIN ST
//     s.DropFrontUnits(1);                                       // MAIN ST
//
// Without joined units, unit i is token i and no map is consulted. A segment
// whose boundary cuts a joined unit keeps maps of its own in which that unit
// is split (shared, read-only, with every segment of the same cuts). Operations of TokenRange that change
// the token extent leave the unit fields alone; AssignRange brings them back
// in step.
//
// Thread-safety: a segment belongs to one parse and one thread.
#ifndef QV_PARSE_TEXTSEGMENT_H
#define QV_PARSE_TEXTSEGMENT_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "parse/TokenRange.h"

namespace QV {

class TextSegment : public TokenRange {
 public:
  using UnitTokens = std::pair<std::uint64_t, std::uint64_t>;

  TextSegment() = default;
  static TextSegment ConstructWhole(Tokenizer& tokenizer);
  // The range's extent (attributes reset) with its unit position.
  static TextSegment ConstructFromRange(const TokenRange& range);
  // The unit count ConstructFromRange(range) would have, without building
  // the segment or the maps of its cuts (a cut splits a unit outside the
  // range only, so the count inside is that of the store's own map).
  static std::uint64_t UnitCountOf(const TokenRange& range);
  // `count` units from unit start + offset; a part beyond the last unit is
  // the empty segment at the end of the text.
  static TextSegment ConstructSub(const TextSegment& source, std::uint64_t unitOffset,
                                  std::uint64_t unitCount);
  static TextSegment ConstructTail(const TextSegment& source, std::uint64_t unitOffset);

  // Copies the extent and the unit position (attributes reset).
  TextSegment(const TextSegment& source);
  // Copies the extent, the attributes and the unit position.
  TextSegment& operator=(const TextSegment& source);
  // Takes the extent and attributes of a range and recomputes the units.
  void AssignRange(const TokenRange& range);

  std::uint64_t GetUnitStart() const { return m_unitStart; }
  std::uint64_t GetUnitCount() const { return m_unitCount; }
  std::uint64_t GetTotalUnits() const { return m_totalUnits; }
  bool OwnsMaps() const { return m_ownsMaps; }
  bool HasNoUnits() const { return m_unitCount == 0; }
  bool IsUnitIndexInside(std::int32_t i) const {
    return i >= 0 && static_cast<std::uint64_t>(i) < m_unitCount;
  }
  bool IsUnitOffsetInText(std::int32_t i) const;
  void Clear() { m_count = 0, m_unitCount = 0; }
  // Lexicon flag word of the first token of absolute unit u (0 past the text).
  std::uint32_t GetLexiconFlagsOfUnit(std::uint64_t u) const;

  bool DropBackUnits(std::uint64_t n);
  bool DropFrontUnits(std::uint64_t n);
  bool ExtendBackUnits(std::uint64_t n);
  bool ExtendFrontUnits(std::uint64_t n);
  void ExpandToBounds();
  // Removes a part (a segment, or a range taken as one) that starts or ends
  // where the segment does; nothing for an empty part or any other.
  void Subtract(const TokenRange& part) override;
  bool AppendAdjacent(const TokenRange& next);

  // ---- Sub-grammars on this segment ----
  // Applies grammar g with the parser of the tokenizer and a copy of the
  // pass flags; false without a parser. The test form then clears the
  // hints, weight and score so only the answer remains.
  bool MatchSubGrammar(std::int32_t g, std::uint32_t passFlags, bool acceptAny);
  bool TestSubGrammar(std::int32_t g, std::uint32_t passFlags, bool acceptAny);
#define QV_SEGMENT_GRAMMAR_ENTRY(N)                                          \
  bool MatchSubGrammar##N(std::uint32_t passFlags, bool acceptAny) {           \
    return MatchSubGrammar(N, passFlags, acceptAny);                           \
  }                                                                            \
  bool TestSubGrammar##N(std::uint32_t passFlags, bool acceptAny) {            \
    return TestSubGrammar(N, passFlags, acceptAny);                            \
  }
  QV_SEGMENT_GRAMMAR_ENTRY(0) QV_SEGMENT_GRAMMAR_ENTRY(1) QV_SEGMENT_GRAMMAR_ENTRY(2)
  QV_SEGMENT_GRAMMAR_ENTRY(3) QV_SEGMENT_GRAMMAR_ENTRY(4) QV_SEGMENT_GRAMMAR_ENTRY(5)
  QV_SEGMENT_GRAMMAR_ENTRY(6) QV_SEGMENT_GRAMMAR_ENTRY(7) QV_SEGMENT_GRAMMAR_ENTRY(8)
  QV_SEGMENT_GRAMMAR_ENTRY(9) QV_SEGMENT_GRAMMAR_ENTRY(10) QV_SEGMENT_GRAMMAR_ENTRY(11)
  QV_SEGMENT_GRAMMAR_ENTRY(12) QV_SEGMENT_GRAMMAR_ENTRY(13) QV_SEGMENT_GRAMMAR_ENTRY(14)
#undef QV_SEGMENT_GRAMMAR_ENTRY

  // ---- Matching parts (a match is removed from this segment) ----
  // As the range forms, stepping in word units; the shortest forms grow
  // from nothing and leave `out` with no tokens when nothing matches.
  void TakeLongestPrefixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                           bool require, bool acceptAny);
  void TakeLongestSuffixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                           bool require, bool acceptAny);
  void TakeShortestPrefixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                            bool require, bool acceptAny);
  void TakeShortestSuffixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                            bool require, bool acceptAny);
  TextSegment TakeLongestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                     GeneralParser& parser, std::uint64_t maxUnits,
                                     std::uint64_t minUnits);
  TextSegment TakeLongestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                     GeneralParser& parser, std::uint64_t maxUnits,
                                     std::uint64_t minUnits);
  TextSegment TakeShortestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                      GeneralParser& parser);
  TextSegment TakeShortestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                      GeneralParser& parser);
  // The leftmost start, then the longest run, that the predicate accepts;
  // `before` and `after` get the units around it and this segment is
  // emptied. Nothing found: an empty match, before and after emptied, this
  // segment unchanged.
  TextSegment TakeLongestInfixWhere(SegmentPredicate predicate, TextSegment& before,
                                    TextSegment& after, ParseWorkspace* data,
                                    GeneralParser& parser, std::uint64_t maxUnits,
                                    std::uint64_t minUnits);
  TextSegment TakeLongestPrefixByRule(RangeRecognizeFunction recognize,
                                      ParseWorkspace* workspace, GeneralParser& parser,
                                      GrammarRunState& state, std::uint32_t passFlags);

  bool IsSameOriginAt(std::int32_t unitOffset) const;
  bool StartsAtOriginStart() const;
  bool EndsAtOriginEnd() const;

  // The token of unit i of the segment (the joined entry of a unit of
  // several tokens); the shared empty token past the segment.
  const TokenEntry& GetUnitToken(std::uint64_t i) const;
  // Without `relative` units of the segment only; with it any unit of the
  // text at unit start + offset.
  const TokenEntry& GetTokenAt(std::int32_t unitOffset, bool relative) const;
  const TokenEntry& GetFirstUnitToken() const { return GetUnitToken(0); }
  const TokenEntry& GetLastUnitToken() const;
  // The match text, and the last token's folded trailing separators when
  // they contain `tail`.
  UniString CopyMatchTextWithTail(const UniString& tail) const;
  const UniString& GetUnitMatchText(std::uint64_t i) const;
  UniString CopyUnitLookupText(std::uint64_t i) const;
  // Span attributes of the segment's tokens (false when empty).
  bool HasSpanFlag8() const { return SpanFlag(SPAN_KEYWORD_TABLE_10); }
  bool HasSpanFlag40() const { return SpanFlag(SPAN_DISTRICT_WORD); }
  bool HasSpanFlag80() const { return SpanFlag(SPAN_KEYWORD_TABLE_15); }
  bool HasSpanFlag200() const { return SpanFlag(SPAN_KEYWORD_TABLE_16); }
  // As the range's search, with the segment's class mask.
  bool FindLexiconClassMasked(ElementHintMask hints, std::uint32_t tags, bool flag) const;
  // The ending of the last token of unit i (the empty record past the segment).
  const UnitAttributes& GetUnitAttributes(std::uint64_t i) const;
  // Word information of the tokens of units offset .. offset + length - 1.
  const WordInfo& GetWordInfoAt(std::uint64_t unitOffset, std::uint64_t unitLength) const;

 private:
  bool Joined() const { return m_tokenizer != nullptr && m_tokenizer->HasJoinedUnits(); }
  const std::vector<UnitTokens>& UnitMap() const {
    return m_ownsMaps ? m_ownMaps->unitToToken : m_tokenizer->GetUnitToTokenMap();
  }
  const std::vector<std::uint64_t>& TokenMap() const {
    return m_ownsMaps ? m_ownMaps->tokenToUnit : m_tokenizer->GetTokenToUnitMap();
  }
  // Unit of token i in the map in use (the total units past the text).
  std::uint64_t UnitOf(std::uint64_t i) const;
  // {first, last} token of absolute unit u in the map in use.
  bool UnitTokensOf(std::uint64_t u, UnitTokens& out) const;
  void BuildUnitMap();
  void RecomputeTokens();

  bool m_ownsMaps = false;
  // The maps of a segment whose ends cut joined units, shared with the other
  // segments of the same cuts (the token store builds them once).
  std::shared_ptr<const CutUnitMaps> m_ownMaps;
  std::uint64_t m_unitStart = 0;
  std::uint64_t m_unitCount = 0;
  std::uint64_t m_totalUnits = 0;
};

}  // namespace QV

#endif  // QV_PARSE_TEXTSEGMENT_H
