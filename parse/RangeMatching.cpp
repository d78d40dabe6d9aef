// The range matching combinators of TokenRange and TextSegment.
#include "parse/RangeMatching.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "parse/GeneralParser.h"

namespace QV {

// The sub-grammar number is the index, so the order here is what ties a number to its method. Too
// few entries would still compile and leave null member pointers at the end, which ApplyEntry
// would then call.
const SubGrammarApplyEntry SubGrammarApplyTable[kSubGrammarCount] = {
    &TextSegment::MatchSubGrammar0,  &TextSegment::MatchSubGrammar1,
    &TextSegment::MatchSubGrammar2,  &TextSegment::MatchSubGrammar3,
    &TextSegment::MatchSubGrammar4,  &TextSegment::MatchSubGrammar5,
    &TextSegment::MatchSubGrammar6,  &TextSegment::MatchSubGrammar7,
    &TextSegment::MatchSubGrammar8,  &TextSegment::MatchSubGrammar9,
    &TextSegment::MatchSubGrammar10, &TextSegment::MatchSubGrammar11,
    &TextSegment::MatchSubGrammar12, &TextSegment::MatchSubGrammar13,
    &TextSegment::MatchSubGrammar14,
};

// Compares the table with a second, separately written list, so a swapped, doubled or left-out
// entry gives false. A deliberate change of order has to be made in both lists.
bool CheckSubGrammarApplyTable() {
  const SubGrammarApplyEntry expected[kSubGrammarCount] = {
      &TextSegment::MatchSubGrammar0,  &TextSegment::MatchSubGrammar1,
      &TextSegment::MatchSubGrammar2,  &TextSegment::MatchSubGrammar3,
      &TextSegment::MatchSubGrammar4,  &TextSegment::MatchSubGrammar5,
      &TextSegment::MatchSubGrammar6,  &TextSegment::MatchSubGrammar7,
      &TextSegment::MatchSubGrammar8,  &TextSegment::MatchSubGrammar9,
      &TextSegment::MatchSubGrammar10, &TextSegment::MatchSubGrammar11,
      &TextSegment::MatchSubGrammar12, &TextSegment::MatchSubGrammar13,
      &TextSegment::MatchSubGrammar14,
  };
  for (std::int32_t g = 0; g < kSubGrammarCount; ++g) {
    if (SubGrammarApplyTable[g] != expected[g]) return false;
  }
  return true;
}

namespace {

// A grammar number outside 0 to kSubGrammarCount - 1 counts as a refusal, so a search given such a
// number runs through its candidates and finds nothing.
bool ApplyEntry(TextSegment& segment, std::int32_t g, std::uint32_t passFlags, bool acceptAny) {
  if (g < 0 || g >= kSubGrammarCount) return false;
  return (segment.*SubGrammarApplyTable[g])(passFlags, acceptAny);
}

// Compares the whole text and respects case: "DAS" is found in a list holding it, "das" and "DASS"
// are not. The view borrows the units of `text` for the length of the call.
bool IsOneOf(const UniString& text, std::initializer_list<std::u16string_view> words) {
  const std::u16string_view t(text.GetUnits(), text.GetUnitLength());
  return std::find(words.begin(), words.end(), t) != words.end();
}

// The order ranks the matches: a search tries every size with bit 1 before it tries any size with
// bit 2. A one-unit match under bit 1 therefore wins over a longer one under bit 2.
constexpr std::uint32_t kPassBits[] = {1, 2};

}  // namespace

// Index `i` names the token just ahead of the cut, counted from the start of the range. A cut is
// refused after a word of the first list and before a word of the second. In RUA DAS FLORES
// neither cut beside DAS is allowed, while LA or THE only holds on to the word that follows it.
bool TokenRange::IsCutAllowedAt(std::uint64_t i) const {
  // With no token store or an index past the range there is no pair of words to test, so the cut
  // stands.
  if (m_tokenizer == nullptr || i >= m_count) return true;
  const UniString& a = m_tokenizer->GetToken(m_start + i).matchText;
  const UniString& b = m_tokenizer->GetToken(m_start + i + 1).matchText;
  if (IsOneOf(a, {u"DE", u"DO", u"DAS", u"DES", u"DOS", u"LA", u"AM", u"IN", u"DA", u"DER", u"DIE",
                  u"THE"})) {
    return false;
  }
  return !IsOneOf(b, {u"DE", u"DO", u"DAS", u"DES", u"DOS"});
}

// ---- Sub-grammar combinators ----

namespace {

enum class End { kFront, kBack };  // where the match lies in the source

// Applies the grammar to a segment over the range, which takes over the
// attributes the grammar leaves.
bool ApplyToRange(TokenRange& range, std::int32_t g, std::uint32_t b, bool acceptAny) {
  TextSegment segment = TextSegment::ConstructFromRange(range);
  segment.CopyAttributes(range);
  const bool ok = ApplyEntry(segment, g, b, acceptAny);
  // The attributes go back even when the grammar refuses, so a caller that reuses the range for
  // its next trial starts from what this one left.
  range.CopyAttributes(segment);
  return ok;
}

// May a match of `outCount` tokens at that end of the source stand, given
// `require`? A whole match needs no cut.
bool IsCutAcceptable(const TokenRange& source, std::uint64_t outCount, End end, bool require) {
  if (!require || outCount == source.GetCount()) return true;
  // Gives the index of the last token ahead of the cut. In a source of 5 tokens, a match of 2 at
  // the front asks about index 1 and a match of 2 at the back about index 2.
  return source.IsCutAllowedAt(end == End::kFront ? outCount - 1
                                                  : source.GetCount() - outCount - 1);
}

// The segment-out searches: `out` starts as the whole source (longest) or
// empty at the source's end (shortest) and steps one word unit at a time.
void TakeSegmentOf(TokenRange& source, TextSegment& out, std::int32_t g, std::uint32_t passFlags,
                   bool require, bool acceptAny, End end, bool shortest) {
  // Each pass bit starts the search over from the full source. With neither bit 1 nor bit 2 in
  // passFlags the loop does nothing: a longest search then leaves `out` as the caller passed it,
  // while a shortest one still clears it below.
  for (std::uint32_t b : kPassBits) {
    if ((passFlags & b) == 0) continue;
    out.AssignRange(source);
    // This has to come while `out` still spans the whole source, ahead of the drops that empty it
    // for a shortest search.
    out.PinBounds();
    if (shortest) {
      // The units are dropped from the far side, so the empty segment stays at the end of the
      // source where the match must lie and grows inward from there.
      if (end == End::kFront) {
        out.DropBackUnits(out.GetUnitCount());
      } else {
        out.DropFrontUnits(out.GetUnitCount());
      }
    }
    for (;;) {
      if (shortest) {
        // Growing comes before the first test, so the first candidate is one unit long. This
        // search has no size check of its own and ends when the extension is refused.
        const bool grown = end == End::kFront ? out.ExtendBackUnits(1) : out.ExtendFrontUnits(1);
        if (!grown) break;
      } else if (out.HasNoUnits()) {
        break;
      }
      // The cut is judged only after the grammar has accepted. A refused cut does not end the
      // search; it goes on to the next size just as after a refused grammar.
      if (ApplyEntry(out, g, b, acceptAny) &&
          IsCutAcceptable(source, out.GetCount(), end, require)) {
        source.Subtract(out);
        return;
      }
      if (!shortest) {
        if (end == End::kFront) {
          out.DropBackUnits(1);
        } else {
          out.DropFrontUnits(1);
        }
      }
    }
  }
  // A failed longest search has already shrunk `out` to nothing, but a failed shortest one has
  // grown it to its full extent. Without the clearing, the caller would take that for a match.
  if (shortest) out.Clear();
}

}  // namespace

// A source without units leaves `out` untouched, so a caller that tests `out` afterwards should
// pass it in empty. passFlags is handed on by value and the caller's variable keeps its bits.
void TextSegment::TakeLongestPrefixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                      bool require, bool acceptAny) {
  if (!HasNoUnits())
    TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kFront, false);
}

// For units A B C the candidates are A B C, then B C, then C.
void TextSegment::TakeLongestSuffixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                      bool require, bool acceptAny) {
  if (!HasNoUnits()) TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kBack, false);
}

// For units A B C the candidates are A, then A B, then A B C.
void TextSegment::TakeShortestPrefixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                       bool require, bool acceptAny) {
  if (!HasNoUnits()) TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kFront, true);
}

void TextSegment::TakeShortestSuffixOf(TextSegment& out, std::int32_t g, std::uint32_t& passFlags,
                                       bool require, bool acceptAny) {
  if (!HasNoUnits()) TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kBack, true);
}

// The source is a token range here, so emptiness is judged in tokens, but the candidates in `out`
// still shrink by word units.
void TokenRange::TakeLongestPrefixSegmentOf(TextSegment& out, std::int32_t g,
                                            std::uint32_t& passFlags, bool require,
                                            bool acceptAny) {
  if (m_count > 0) TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kFront, false);
}

void TokenRange::TakeLongestSuffixSegmentOf(TextSegment& out, std::int32_t g,
                                            std::uint32_t& passFlags, bool require,
                                            bool acceptAny) {
  if (m_count > 0) TakeSegmentOf(*this, out, g, passFlags, require, acceptAny, End::kBack, false);
}

namespace {

// The range-out searches, one token at a time from the whole source.
void TakeRangeOf(TokenRange& source, TokenRange& out, std::int32_t g, std::uint32_t passFlags,
                 bool require, bool acceptAny, End end) {
  // As in the segment searches, `out` is reset to the whole source for each pass bit. If no
  // candidate is accepted it ends with no tokens, and the source is not changed.
  for (std::uint32_t b : kPassBits) {
    if ((passFlags & b) == 0) continue;
    out.Assign(source);
    out.PinBounds();
    while (out.GetCount() > 0) {
      // The grammar runs on a temporary segment and its attributes are copied into `out`, so the
      // range handed over carries what the accepting grammar left.
      if (ApplyToRange(out, g, b, acceptAny) &&
          IsCutAcceptable(source, out.GetCount(), end, require)) {
        source.Subtract(TextSegment::ConstructFromRange(out));
        return;
      }
      if (end == End::kFront) {
        out.DropBack(1);
      } else {
        out.DropFront(1);
      }
    }
  }
}

}  // namespace

// With an empty source `out` is not touched, as in the segment versions.
void TokenRange::TakeLongestPrefixOf(TokenRange& out, std::int32_t g, std::uint32_t& passFlags,
                                     bool require, bool acceptAny) {
  if (m_count > 0) TakeRangeOf(*this, out, g, passFlags, require, acceptAny, End::kFront);
}

void TokenRange::TakeLongestSuffixOf(TokenRange& out, std::int32_t g, std::uint32_t& passFlags,
                                     bool require, bool acceptAny) {
  if (m_count > 0) TakeRangeOf(*this, out, g, passFlags, require, acceptAny, End::kBack);
}

// ---- Predicate combinators ----

namespace {

bool Holds(SegmentPredicate predicate, const TextSegment& part, ParseWorkspace* data,
           GeneralParser& parser) {
  // The predicate reads the segment through a constant reference: it needs
  // no copy of its own.
  return predicate != nullptr && predicate(part, data, &parser);
}

// The segment searches of a predicate: the longest from at most maxUnits
// down to minUnits, or the shortest from one unit up to the whole source.
TextSegment TakeSegmentWhere(TextSegment& source, SegmentPredicate predicate, ParseWorkspace* data,
                             GeneralParser& parser, End end, bool shortest, std::uint64_t maxUnits,
                             std::uint64_t minUnits) {
  // The copy is what moves; the source changes only when a match is subtracted. For a source
  // without units this copy is returned as the empty result.
  TextSegment t(source);
  const std::uint64_t units = source.GetUnitCount();
  if (units == 0) return t;
  // A maxUnits of 0 or above the source's size means no limit. With 5 units and maxUnits 3 a
  // longest search starts at 3 units, so 2 are dropped first.
  const std::uint64_t first =
      shortest ? 1 : (maxUnits != 0 && maxUnits <= units ? maxUnits : units);
  if (end == End::kFront) {
    t.DropBackUnits(units - first);
  } else {
    t.DropFrontUnits(units - first);
  }
  while (!t.HasNoUnits()) {
    if (Holds(predicate, t, data, parser)) {
      source.Subtract(t);
      return t;
    }
    if (shortest) {
      // The copy's bounds are not pinned to the source here, so this count is what keeps it from
      // growing past the source.
      if (t.GetUnitCount() >= units) break;
      const bool grown = end == End::kFront ? t.ExtendBackUnits(1) : t.ExtendFrontUnits(1);
      if (!grown) break;
    } else {
      if (end == End::kFront) {
        t.DropBackUnits(1);
      } else {
        t.DropFrontUnits(1);
      }
      // The lower limit is tested after the shrink, so the starting candidate is tried whatever
      // minUnits is.
      if (t.GetUnitCount() < minUnits) break;
    }
  }
  t.Clear();
  return t;
}

// The same in tokens, the predicate seeing a segment over the part.
TokenRange TakeRangeWhere(TokenRange& source, SegmentPredicate predicate, ParseWorkspace* data,
                          GeneralParser& parser, End end, bool shortest, std::uint64_t maxTokens,
                          std::uint64_t minTokens) {
  TokenRange t(source);
  const std::uint64_t count = source.GetCount();
  if (count == 0) return t;
  std::uint64_t n = shortest ? 1 : (maxTokens != 0 && maxTokens <= count ? maxTokens : count);
  for (;;) {
    // Each candidate is cut afresh from the unchanged source, so nothing carries over from the
    // last trial. With 4 tokens and n = 2 a prefix starts at offset 0 and a suffix at offset 2.
    t = TokenRange::ConstructSub(source, end == End::kFront ? 0 : count - n, n);
    TextSegment scratch = TextSegment::ConstructFromRange(t);
    if (predicate != nullptr && predicate(scratch, data, &parser)) {
      source.Subtract(TextSegment::ConstructFromRange(t));
      return t;
    }
    // The test runs before n changes: n is unsigned, and a longest search must stop at 1 instead
    // of stepping to an empty candidate.
    if (shortest ? n >= count : (n <= 1 || n - 1 < minTokens)) break;
    n = shortest ? n + 1 : n - 1;
  }
  // A failed search returns an empty range placed where the last candidate began, and the source
  // keeps its tokens.
  t = TokenRange::ConstructSub(source, end == End::kFront ? 0 : count - n, 0);
  return t;
}

}  // namespace

TextSegment TextSegment::TakeLongestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                                GeneralParser& parser, std::uint64_t maxUnits,
                                                std::uint64_t minUnits) {
  return TakeSegmentWhere(*this, predicate, data, parser, End::kFront, false, maxUnits, minUnits);
}

TextSegment TextSegment::TakeLongestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                                GeneralParser& parser, std::uint64_t maxUnits,
                                                std::uint64_t minUnits) {
  return TakeSegmentWhere(*this, predicate, data, parser, End::kBack, false, maxUnits, minUnits);
}

// A shortest search reads neither limit, so the 0 and 1 passed here have no effect.
TextSegment TextSegment::TakeShortestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                                 GeneralParser& parser) {
  return TakeSegmentWhere(*this, predicate, data, parser, End::kFront, true, 0, 1);
}

TextSegment TextSegment::TakeShortestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                                 GeneralParser& parser) {
  return TakeSegmentWhere(*this, predicate, data, parser, End::kBack, true, 0, 1);
}

TokenRange TokenRange::TakeLongestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                              GeneralParser& parser, std::uint64_t maxTokens,
                                              std::uint64_t minTokens) {
  return TakeRangeWhere(*this, predicate, data, parser, End::kFront, false, maxTokens, minTokens);
}

TokenRange TokenRange::TakeLongestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                              GeneralParser& parser, std::uint64_t maxTokens,
                                              std::uint64_t minTokens) {
  return TakeRangeWhere(*this, predicate, data, parser, End::kBack, false, maxTokens, minTokens);
}

// The limits passed here are ignored too, since the shortest search runs from one token up to the
// whole range.
TokenRange TokenRange::TakeShortestPrefixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                               GeneralParser& parser) {
  return TakeRangeWhere(*this, predicate, data, parser, End::kFront, true, 0, 1);
}

TokenRange TokenRange::TakeShortestSuffixWhere(SegmentPredicate predicate, ParseWorkspace* data,
                                               GeneralParser& parser) {
  return TakeRangeWhere(*this, predicate, data, parser, End::kBack, true, 0, 1);
}

TextSegment TextSegment::TakeLongestInfixWhere(SegmentPredicate predicate, TextSegment& before,
                                               TextSegment& after, ParseWorkspace* data,
                                               GeneralParser& parser, std::uint64_t maxUnits,
                                               std::uint64_t minUnits) {
  if (HasNoUnits()) return TextSegment(*this);
  TextSegment t(*this);
  if (maxUnits != 0 && maxUnits <= m_unitCount) t.DropBackUnits(m_unitCount - maxUnits);
  TextSegment rest(t);
  // The outer loop moves the start and the inner one shortens from the back. An earlier start
  // therefore wins over a longer match that begins later.
  for (std::uint64_t i = 0; i < t.GetUnitCount(); ++i) {
    TextSegment x(rest);
    while (!x.HasNoUnits() && !Holds(predicate, x, data, parser)) x.DropBackUnits(1);
    if (!x.HasNoUnits()) {
      // Taking the match from the front of `rest` leaves what follows it. For units A B C D with
      // no maxUnits and the match B C, i is 1, `after` becomes D, and `before` drops 4 - 1 = 3
      // units to become A.
      rest.Subtract(x);
      before = TextSegment(*this);
      before.DropBackUnits(m_unitCount - i);
      after = rest;
      // The source is emptied last because `before` is copied from it and cut by its unit count.
      Clear();
      return x;
    }
    rest.DropFrontUnits(1);
    // Stops once fewer than minUnits units remain from the next start. With 5 units and minUnits
    // 3, the starts tried are 0, 1 and 2.
    if (rest.GetUnitCount() < minUnits || rest.HasNoUnits()) break;
  }
  before.Clear();
  after.Clear();
  TextSegment none(*this);
  none.Clear();
  return none;
}

// ---- Rule combinator ----

TextSegment TokenRange::TakeLongestPrefixByRule(RangeRecognizeFunction recognize,
                                                ParseWorkspace* workspace, GeneralParser& parser,
                                                GrammarRunState& state) {
  const TextSegment whole = TextSegment::ConstructFromRange(*this);
  if (m_count == 0) return whole;
  // No recognizer means no match: the result is an empty segment at the front and the range keeps
  // its tokens.
  if (recognize == nullptr) return TextSegment::ConstructSub(whole, 0, 0);
  for (std::uint32_t v : kPassBits) {
    TextSegment x = TextSegment::ConstructFromRange(*this);
    while (!x.HasNoUnits()) {
      // The recognizer works on a copy, so whatever it does to its argument, `x` keeps the extent
      // that the subtraction or the next shorter trial needs.
      TextSegment scratch(x);
      if (recognize(scratch, workspace, parser, state, v)) {
        Subtract(x);
        return x;
      }
      x.DropBackUnits(1);
    }
  }
  return TextSegment::ConstructSub(whole, 0, 0);
}

// The last argument is not read: the token range version goes through both pass bits itself.
TextSegment TextSegment::TakeLongestPrefixByRule(RangeRecognizeFunction recognize,
                                                 ParseWorkspace* workspace, GeneralParser& parser,
                                                 GrammarRunState& state, std::uint32_t) {
  return TokenRange::TakeLongestPrefixByRule(recognize, workspace, parser, state);
}

// ---- Best split ----

bool TokenRange::MatchAllAndSort(TokenRange& tail, std::int32_t a, std::int32_t b,
                                 RangeSplitFilter filter, RangeSplitCompare compare,
                                 bool acceptAny) {
  GeneralParser* parser = m_tokenizer != nullptr ? m_tokenizer->GetParser() : nullptr;
  // Both parts need at least one token, so fewer than two cannot be split.
  if (m_count < 2 || parser == nullptr) {
    tail.m_count = 0;
    return false;
  }
  TokenRange head;
  head = *this;
  head.m_count = 0;
  TokenRange rest;
  rest = *this;
  // One scan in cut order keeps the greatest split; a later cut wins a tie.
  // The comparison's hint key is not transitive, so no sort may rely on it,
  // and the scan needs no list of the splits.
  RangeSplit best;
  bool found = false;
  for (std::uint64_t i = 1; i < m_count; ++i) {
    // The sum is the index of the token the head would take next, so m_upper is the last index it
    // may take. With start 2 and m_upper 4 the head stops at three tokens.
    if (head.m_start + head.m_count > head.m_upper) break;  // the upper bound stops the head
    // Head and rest move together ahead of any `continue`, so they cover the range at every cut: 4
    // tokens give 1 + 3, 2 + 2 and 3 + 1.
    ++head.m_count;
    rest.DropFront(1);
    // Both pass bits go down in one call here instead of one after the other. The second grammar
    // is not run when the first refuses the head.
    if (!ApplyToRange(head, a, 3, acceptAny) || !ApplyToRange(rest, b, 3, acceptAny)) continue;
    const std::uint64_t depth = parser->GetGrammarDepth() + 1;
    const GrammarMemoRecord h =
        m_tokenizer->LookupGrammarMemo(head.m_start, head.m_count, a, 3, depth);
    const GrammarMemoRecord t =
        m_tokenizer->LookupGrammarMemo(rest.m_start, rest.m_count, b, 3, depth);
    // The pass values found in the memo for both parts travel with the split, so the filter and
    // the comparison can weigh them along with the cut position.
    RangeSplit split(head, static_cast<std::int32_t>(h.passValue), rest,
                     static_cast<std::int32_t>(t.passValue), i);
    if (filter != nullptr && !filter(split)) continue;
    // Without a comparison each later split replaces the one before, so the last cut that passes
    // the filter wins.
    if (!found || compare == nullptr || compare(split, best) >= 0) best = split;
    found = true;
  }
  // The trials ran on copies, so on failure this range is as it was and only `tail` is emptied.
  if (!found) {
    tail.m_count = 0;
    return false;
  }
  const RangeSplit& winner = best;
  // The winner holds its own copies of both parts, so overwriting this range does not disturb the
  // tail assigned next.
  Assign(winner.head);
  tail.Assign(winner.tail);
  return true;
}

}  // namespace QV
