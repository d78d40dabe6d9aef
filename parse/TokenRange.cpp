/*
 * Does the index arithmetic of token windows and passes reads and writes on to the shared
 * tokenizer. Builders take the bounds from the token count or a source range, the drop and extend
 * methods move the span inside them, and readers turn offsets into absolute indexes. Origin
 * references and marks live in the tokenizer, so a change made through one range shows in others
 * on it. The upper bound is a snapshot: text added through another range does not raise it.
 */
#include "parse/TokenRange.h"

#include <algorithm>

namespace QV {

namespace {

// The upper bound is inclusive, so an empty text and a one-token text both give 0; only the count
// tells them apart.
std::uint64_t LastIndexOrZero(std::uint64_t tokenCount) {
  return tokenCount == 0 ? 0 : tokenCount - 1;
}

bool SameUnits(const UniString& a, const UniString& b) {
  return a.GetUnitLength() == b.GetUnitLength() &&
         std::equal(a.GetUnits(), a.GetUnits() + a.GetUnitLength(), b.GetUnits());
}

}  // namespace

TokenRange TokenRange::ConstructWhole(Tokenizer& tokenizer) {
  TokenRange r;
  r.m_tokenizer = &tokenizer;
  r.m_count = tokenizer.GetTokenCount();
  r.m_upper = LastIndexOrZero(r.m_count);
  return r;
}

TokenRange TokenRange::ConstructSpan(Tokenizer& tokenizer, std::uint64_t start,
                                     std::uint64_t count) {
  TokenRange r;
  r.m_tokenizer = &tokenizer;
  r.m_start = start;
  r.m_count = count;
  const std::uint64_t n = tokenizer.GetTokenCount();
  r.m_upper = n != 0 ? n - 1 : LastIndexOrZero(count);
  return r;
}

TokenRange TokenRange::ConstructSub(const TokenRange& source, std::uint64_t offset,
                                    std::uint64_t count) {
  TokenRange r(source);
  const std::uint64_t limit = source.m_upper + 1;  // one past the highest index
  // Subtracting keeps large offsets from wrapping. The part is measured against the source's upper
  // bound, not its count: with start 4, count 2, upper bound 9 and offset 2, up to 4 tokens fit,
  // while 5 give the empty range at 9.
  if (source.m_start > limit || offset > limit - source.m_start ||
      count > limit - (source.m_start + offset)) {
    r.m_start = source.m_upper;
    r.m_count = 0;
  } else {
    r.m_start = source.m_start + offset;
    r.m_count = count;
  }
  return r;
}

TokenRange TokenRange::ConstructTail(const TokenRange& source, std::uint64_t offset) {
  TokenRange r(source);
  const std::uint64_t limit = source.m_upper + 1;
  // An offset equal to the source's count is accepted and gives an empty range just behind the
  // source.
  if (offset > source.m_count || source.m_start > limit ||
      source.m_count > limit - source.m_start) {
    r.m_start = source.m_upper;
    r.m_count = 0;
  } else {
    r.m_start = source.m_start + offset;
    r.m_count = source.m_count - offset;
  }
  return r;
}

TokenRange TokenRange::ConstructAnchored(const TokenRange& source) {
  TokenRange r(source);
  r.m_lower = source.m_start;
  return r;
}

bool TokenRange::IsOffsetInText(std::int32_t i) const {
  // The sum is signed so that a negative offset can reach tokens before the start, yet is refused
  // before token 0.
  const std::int64_t position = static_cast<std::int64_t>(m_start) + i;
  return position >= 0 && static_cast<std::uint64_t>(position) < TokenCount();
}

std::int32_t TokenRange::GetCountryIndex() const {
  return m_tokenizer ? m_tokenizer->GetCountryIndex() : 0;
}

void TokenRange::SetCountryIndex(std::int32_t country) {
  if (m_tokenizer) m_tokenizer->SetCountryIndex(country);
}

std::uint32_t TokenRange::GetLexiconFlagsAt(std::uint64_t i) const {
  return m_tokenizer ? m_tokenizer->GetLexiconFlags(i) : 0;
}

const TokenEntry& TokenRange::GetTokenAt(std::int32_t offset, bool relative) const {
  if (m_count == 0 || m_tokenizer == nullptr) return EmptyTokenEntry();
  if (!relative) return offset < 0 ? EmptyTokenEntry() : GetToken(static_cast<std::uint64_t>(offset));
  if (!IsOffsetInText(offset)) return EmptyTokenEntry();
  return m_tokenizer->GetToken(static_cast<std::uint64_t>(static_cast<std::int64_t>(m_start) + offset));
}

const TokenEntry& TokenRange::GetTokenUnchecked(std::uint64_t i) const {
  // Comparing with TokenCount() - i keeps m_start + i from wrapping; the test before it keeps that
  // difference above 0.
  if (m_tokenizer == nullptr || i >= TokenCount() || m_start >= TokenCount() - i) {
    return EmptyTokenEntry();
  }
  return m_tokenizer->GetToken(m_start + i);
}

const TokenEntry& TokenRange::GetFirstToken() const { return GetToken(0); }

const TokenEntry& TokenRange::GetLastToken() const {
  return m_count == 0 ? EmptyTokenEntry() : GetToken(m_count - 1);
}

void TokenRange::SetScore(std::int32_t passMode, std::int32_t score, std::int32_t pass2Score) {
  if (passMode != 2) {
    m_score = score;
  } else if (pass2Score != 0) {
    m_score = pass2Score;
  } else {
    // 100 becomes 60 and 41 becomes 1, while 40 stays 40, so a positive score stays positive.
    m_score = score > 40 ? score - 40 : score;
  }
}

// False has two meanings: too few tokens, with nothing changed, or a drop that emptied the range.
// From start 2, count 3, dropping 3 leaves start 5, count 0, and dropping 4 changes nothing; both
// answer false.
bool TokenRange::DropFront(std::uint64_t n) {
  if (m_count < n) return false;
  m_start += n;
  m_count -= n;
  return m_count != 0;
}

bool TokenRange::DropBack(std::uint64_t n) {
  if (m_count < n) return false;
  m_count -= n;
  return m_count != 0;
}

bool TokenRange::ExtendFront(std::uint64_t n) {
  if (m_start < m_lower || m_start - m_lower < n) return false;
  m_start -= n;
  m_count += n;
  // True means there is still room in front, so growing exactly to the lower bound answers false
  // although the range has changed.
  return m_start > m_lower;
}

bool TokenRange::ExtendBack(std::uint64_t n) {
  const std::uint64_t limit = m_upper + 1;
  const std::uint64_t end = m_start + m_count;
  if (end > limit || n > limit - end) return false;
  m_count += n;
  // Again the answer tells whether room is left: with start 1, count 3 and upper bound 4, growing
  // by 1 works but answers false.
  return m_start + m_count <= m_upper;
}

void TokenRange::ExpandToBounds() {
  m_start = m_lower;
  m_count = m_upper >= m_lower ? m_upper - m_lower + 1 : 0;
}

void TokenRange::PinBounds() {
  m_lower = m_start;
  // An inclusive bound cannot express an empty span, so an empty range gets both bounds at its
  // start.
  m_upper = m_count == 0 ? m_start : m_start + m_count - 1;
}

// Cutting only at an edge keeps the rest one run of tokens: start 2, count 5 less a part at 2 of
// count 2 leaves start 4, count 3.
void TokenRange::Subtract(const TokenRange& part) {
  if (part.m_count > m_count) return;
  if (part.m_start == m_start) {
    m_start += part.m_count;
    m_count -= part.m_count;
  } else if (part.m_start + part.m_count == m_start + m_count) {
    m_count -= part.m_count;
  }
}

bool TokenRange::AppendAdjacent(const TokenRange& next) {
  if (next.m_tokenizer != m_tokenizer || next.m_start != m_start + m_count) return false;
  m_count += next.m_count;
  // Joining may raise the upper bound but does not lower it. With both ranges empty, start + 0 - 1
  // would wrap at start 0.
  if (m_count != 0) m_upper = std::max(m_upper, m_start + m_count - 1);
  return true;
}

std::uint64_t TokenRange::GetOriginRef() const {
  // TokenCount() is 0 without a tokenizer, so this test also guards the pointer before it is used.
  return m_start < TokenCount() ? m_tokenizer->GetToken(m_start).originReference : kNoOrigin;
}

std::uint64_t TokenRange::GetOriginAux() const {
  return m_start < TokenCount() ? m_tokenizer->GetToken(m_start).positionInText : kNoOrigin;
}

std::uint32_t TokenRange::GetOriginFlags() const {
  return m_start < TokenCount() ? m_tokenizer->GetToken(m_start).originFlags : 0;
}

void TokenRange::SetOriginRef(std::uint64_t value) {
  for (std::uint64_t i = 0; i < m_count && m_start + i < TokenCount(); ++i) {
    m_tokenizer->SetOriginReference(m_start + i, value);
  }
}

bool TokenRange::IsSameOriginAt(std::int32_t i) const {
  // A negative offset can land in the text while the start lies past it, so the start needs its
  // own test.
  if (!IsOffsetInText(i) || m_start >= TokenCount()) return false;
  const std::uint64_t position = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_start) + i);
  return m_tokenizer->GetToken(position).originReference ==
         m_tokenizer->GetToken(m_start).originReference;
}

bool TokenRange::CoversWholeOrigin() const {
  if (m_count == 0 || m_start >= TokenCount()) return false;
  return m_tokenizer->GetOriginRunStart(m_start) == m_start &&
         m_tokenizer->GetOriginRunLength(m_start) == m_count;
}

TokenRange TokenRange::NewOriginRange(std::uint64_t start, std::uint64_t count) const {
  TokenRange r;
  r.m_tokenizer = m_tokenizer;
  r.m_start = start;
  r.m_count = count;
  // The bounds span the whole text, so the new range can grow beyond the bounds of the one it came
  // from.
  r.m_upper = LastIndexOrZero(TokenCount());
  return r;
}

TokenRange TokenRange::GetOriginRun() const {
  if (m_start >= TokenCount()) return NewOriginRange(m_start, 0);
  return NewOriginRange(m_tokenizer->GetOriginRunStart(m_start),
                        m_tokenizer->GetOriginRunLength(m_start));
}

TokenRange TokenRange::GetOriginRunHead() const {
  if (m_start >= TokenCount()) return NewOriginRange(m_start, 0);
  const std::uint64_t runStart = m_tokenizer->GetOriginRunStart(m_start);
  // With a run of tokens 3 to 8 and a range of start 4, count 2, the head is token 3 and
  // GetOriginRunTail gives tokens 6 to 8.
  return NewOriginRange(runStart, m_start - runStart);
}

TokenRange TokenRange::GetOriginRunTail() const {
  if (m_start >= TokenCount()) return NewOriginRange(0, 0);
  const std::uint64_t runEnd =
      m_tokenizer->GetOriginRunStart(m_start) + m_tokenizer->GetOriginRunLength(m_start);
  const std::uint64_t end = m_start + m_count;
  if (end > runEnd) return NewOriginRange(0, 0);
  return NewOriginRange(end, runEnd - end);
}

TokenEntry TokenRange::GetJoinedToken() const {
  if (m_count == 0 || m_tokenizer == nullptr) return TokenEntry();
  return m_tokenizer->GetJoinedEntry(m_start, m_count - 1);
}

UniString TokenRange::CopyMatchText() const { return UniString(GetMatchText()); }

UniString TokenRange::CopyLookupText() const {
  if (m_count == 0 || m_tokenizer == nullptr) return UniString();
  return UniString(m_tokenizer->GetJoinedEntry(m_start, m_count - 1).lookupText);
}

UniString TokenRange::CopyLookupTextAt(std::uint64_t i) const {
  return UniString(GetToken(i).lookupText);
}

const UniString& TokenRange::GetMatchTextAt(std::uint64_t i) const {
  return i < m_count ? GetToken(i).matchText : EmptyUniString;
}

bool TokenRange::IsApostropheJoined(const TokenRange& next) const {
  if (next.m_start != m_start + m_count) return false;
  return GetLastToken().trailingSeparators.FindChar(u'\'', 0) >= 0 ||
         next.GetFirstToken().normalizedLeadingSeparators.FindChar(u'\'', 0) >= 0;
}

UniString TokenRange::GetText(ElementHintMask hints) const {
  if (m_count == 0 || m_tokenizer == nullptr) return UniString();
  return m_tokenizer->AssembleText(m_start, m_count, hints);
}

void TokenRange::AppendText(const UniString& text, std::uint32_t originFlags,
                            std::uint64_t originReference, OriginRecord& origin,
                            std::uint64_t originKind) {
  // Tokens already present stay outside a fresh range: with 5 in the tokenizer and a text cut into
  // 3, it gets start 5, upper bound 7 and count 3.
  if (m_lower == 0 && m_upper == 0) m_lower = m_start = m_tokenizer->GetTokenCount();
  m_tokenizer->AddText(text, originFlags, originReference, origin, originKind);
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  m_upper = LastIndexOrZero(n);
  m_count = n >= m_start ? n - m_start : 0;
}

void TokenRange::AddText(const UniString& text, std::uint64_t originReference,
                         std::uint32_t originFlags) {
  OriginRecord origin;
  m_tokenizer->AddText(text, originFlags, originReference, origin, 0);
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  m_upper = LastIndexOrZero(n);
  m_count = n >= m_start ? n - m_start : 0;
}

TokenRange& TokenRange::MatchesText(const UniString& text) {
  Tokenizer pattern(m_tokenizer->GetAllocator(), m_tokenizer->GetCountryIndex());
  // The pattern's delimiter kind follows whether tab separates tokens in the searched text; words
  // cut differently on the two sides would not compare equal.
  pattern.ApplyDelimiterKind(m_tokenizer->GetSeparatorSet().FindChar(u'\t', 0) >= 0 ? 0 : 4);
  TokenRange q = ConstructWhole(pattern);
  q.AddText(text, 0, 1);
  const std::uint64_t m = q.GetCount();
  const std::uint64_t n = TokenCount();
  if (m == 0 || m_lower > m_upper || n == 0) {
    m_start = 0;
    m_count = 0;
    return *this;
  }
  m_ruleId = 0;
  // The search covers the bounds, not the current span, and ends at the last token of the text at
  // the latest.
  const std::uint64_t last = std::min(m_upper, n - 1);
  std::uint64_t matchStart = 0, matched = 0;
  for (std::uint64_t p = m_lower; p <= last && matched < m; ++p) {
    const UniString& t = m_tokenizer->GetToken(p).lookupText;
    UniString stripped(t);
    stripped.RemoveCodePoint(u'#');
    const UniString& want = pattern.GetToken(matched).lookupText;
    // A text token "#12" matches the pattern token "12", but not the other way round.
    const bool equal = SameUnits(t, want) || SameUnits(stripped, want);
    if (equal) {
      if (matched == 0) matchStart = p;
      ++matched;
    } else if (matched != 0) {
      // The loop's ++p then goes on at matchStart + 1, so no start is skipped: in A A B, the
      // pattern A B fails at the second A and then matches from there.
      p = matchStart;  // resume after the abandoned match's start
      matched = 0;
    }
  }
  if (matched != 0) {
    m_start = matchStart;
    m_count = matched;
  } else {
    m_start = 0;
    m_count = 0;
  }
  return *this;
}

// Marks run to the end of the text, past the range's own end; ClearMarks clears just as far.
void TokenRange::MarkToEnd() {
  for (std::uint64_t i = m_start; i < TokenCount(); ++i) m_tokenizer->SetMark(i, 1);
}

std::uint8_t TokenRange::IsMarkedAt(std::uint64_t i) const {
  if (m_tokenizer == nullptr || i >= TokenCount() || m_start >= TokenCount() - i) return 0;
  return m_tokenizer->GetMark(m_start + i);
}

void TokenRange::ClearMarks(bool all) {
  for (std::uint64_t i = all ? 0 : m_start; i < TokenCount(); ++i) m_tokenizer->SetMark(i, 0);
}

bool TokenRange::CountRuleStep() { return m_tokenizer != nullptr && m_tokenizer->CountRuleStep(); }

}  // namespace QV
