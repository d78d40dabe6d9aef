/*
 * Keeps a token extent and a word-unit extent side by side, so that callers move in units while
 * tokens are read underneath. Unit positions are absolute, counted from the start of the text.
 * Without joined units both extents are equal; with them, lookups go through the tokenizer's maps
 * or, when an end cuts a unit, through the segment's own. The unit cut and grow methods change the
 * unit fields first and derive the tokens from them, whereas construction from a range and
 * AssignRange derive the units from the tokens.
 */
#include "parse/TextSegment.h"

#include <algorithm>

namespace QV {

// The ends of the text cannot cut a unit, so the unit fields are set directly and no cut maps are
// needed.
TextSegment TextSegment::ConstructWhole(Tokenizer& tokenizer) {
  TextSegment s;
  static_cast<TokenRange&>(s) = TokenRange::ConstructWhole(tokenizer);
  s.m_unitStart = 0;
  s.m_unitCount = tokenizer.GetWordUnitCount();
  s.m_totalUnits = tokenizer.GetWordUnitCount();
  return s;
}

TextSegment TextSegment::ConstructFromRange(const TokenRange& range) {
  TextSegment s;
  static_cast<TokenRange&>(s) = TokenRange(range);  // extent only, attributes reset
  s.BuildUnitMap();
  return s;
}

// With tokens 12, A, MAIN in units 0, 0, 1, the range A MAIN gives 1 - 0 + 1 = 2, the same count
// as after splitting 12A. Without joined units the count is returned as it is, not clamped to the
// text.
std::uint64_t TextSegment::UnitCountOf(const TokenRange& range) {
  const Tokenizer* tokenizer = range.GetTokenizer();
  const std::uint64_t start = range.GetStart(), count = range.GetCount();
  if (tokenizer == nullptr || !tokenizer->HasJoinedUnits()) return count;
  const std::uint64_t n = tokenizer->GetTokenCount();
  if (count == 0 || start >= n) return 0;
  const std::vector<std::uint64_t>& t2u = tokenizer->GetTokenToUnitMap();
  const std::uint64_t last = std::min(start + count, n) - 1;
  return t2u[last] - t2u[start] + 1;
}

TextSegment::TextSegment(const TextSegment& source)
    : TokenRange(source),
      m_ownsMaps(source.m_ownsMaps),
      m_ownMaps(source.m_ownsMaps ? source.m_ownMaps : nullptr),
      m_unitStart(source.m_unitStart),
      m_unitCount(source.m_unitCount),
      m_totalUnits(source.m_totalUnits) {}

// m_ownsMaps decides which maps are read, so a pointer left from an earlier value is not consulted
// when the source has no maps of its own.
TextSegment& TextSegment::operator=(const TextSegment& source) {
  if (this == &source) return *this;
  TokenRange::operator=(source);
  m_ownsMaps = source.m_ownsMaps;
  if (source.m_ownsMaps) m_ownMaps = source.m_ownMaps;
  m_unitStart = source.m_unitStart;
  m_unitCount = source.m_unitCount;
  m_totalUnits = source.m_totalUnits;
  return *this;
}

void TextSegment::AssignRange(const TokenRange& range) {
  TokenRange::operator=(range);
  BuildUnitMap();
}

// Past the text the result is the total with joined units, but simply i without them.
std::uint64_t TextSegment::UnitOf(std::uint64_t i) const {
  if (!Joined()) return i;
  const std::vector<std::uint64_t>& map = TokenMap();
  return i < map.size() ? map[i] : m_totalUnits;
}

// Both tokens of the pair are inclusive, so a unit of one token has first equal to second. On
// false, `out` is left as it was.
bool TextSegment::UnitTokensOf(std::uint64_t u, UnitTokens& out) const {
  if (!Joined()) {
    if (m_tokenizer == nullptr || u >= m_tokenizer->GetTokenCount()) return false;
    out = {u, u};
    return true;
  }
  const std::vector<UnitTokens>& map = UnitMap();
  if (u >= map.size()) return false;
  out = map[u];
  return true;
}

// Computes the unit position; builds own maps, splitting the joined units
// that the segment's boundaries cut.
void TextSegment::BuildUnitMap() {
  // Maps of an earlier extent must go first, because the early returns below leave the segment on
  // the tokenizer's maps.
  m_ownsMaps = false;
  m_ownMaps.reset();
  const std::uint64_t n = m_tokenizer ? m_tokenizer->GetTokenCount() : 0;
  const std::uint64_t units = m_tokenizer ? m_tokenizer->GetWordUnitCount() : 0;
  m_totalUnits = Joined() ? units : n;
  if (!Joined()) {
    m_unitStart = m_start;
    m_unitCount = m_count;
    return;
  }
  const std::vector<std::uint64_t>& t2u = m_tokenizer->GetTokenToUnitMap();
  // An empty segment cuts nothing, and computing its last token would wrap below zero, so it gets
  // a position and no units.
  if (m_count == 0 || m_start >= n) {
    m_unitStart = m_start < n ? t2u[m_start] : units;
    m_unitCount = 0;
    return;
  }
  const std::uint64_t s = m_start;
  const std::uint64_t last = std::min(m_start + m_count, n) - 1;  // count past the text ignored
  // A boundary cuts a unit when the tokens on its two sides share one. For units 0, 0, 1, a
  // segment starting at token 1 cuts unit 0, while one starting at token 2 does not.
  const bool cutStart = s > 0 && t2u[s - 1] == t2u[s];
  const bool cutEnd = last + 1 < n && t2u[last] == t2u[last + 1];
  if (!cutStart && !cutEnd) {
    m_unitStart = t2u[s];
    m_unitCount = t2u[last] - m_unitStart + 1;
    return;
  }
  m_ownsMaps = true;
  m_ownMaps = m_tokenizer->GetCutUnitMaps(cutStart, s, cutEnd, last + 1);
  const std::vector<std::uint64_t>& own = m_ownMaps->tokenToUnit;
  m_unitStart = own[s];
  m_unitCount = own[last] - m_unitStart + 1;
  // Each cut adds one unit. A segment holding the middle token of a three-token unit cuts it at
  // both ends, so that one unit becomes three.
  m_totalUnits = units + (cutStart ? 1 : 0) + (cutEnd ? 1 : 0);
}

// Sets the token extent from the unit fields, which must be final before the call. A unit start
// past the map gives the empty extent at the end of the text.
void TextSegment::RecomputeTokens() {
  if (!Joined()) {
    m_start = m_unitStart;
    m_count = m_unitCount;
    return;
  }
  const std::vector<UnitTokens>& map = UnitMap();
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  if (m_unitStart >= map.size()) {
    m_start = n;
    m_count = 0;
    return;
  }
  m_start = map[m_unitStart].first;
  // This wraps when start and count are both 0, which does no harm because the zero count is
  // tested first on the next line.
  const std::uint64_t lastUnit = m_unitStart + m_unitCount - 1;
  m_count = m_unitCount == 0 || lastUnit >= map.size() ? 0 : map[lastUnit].second - m_start + 1;
}

TextSegment TextSegment::ConstructSub(const TextSegment& source, std::uint64_t unitOffset,
                                      std::uint64_t unitCount) {
  // The copy brings along the source's cut maps, so the unit numbers keep their meaning in the
  // part.
  TextSegment s(source);
  const std::uint64_t total = source.m_totalUnits;
  // The limits are subtracted rather than added, so that large offsets cannot wrap. With start 1
  // and total 4, offset 3 with count 0 is accepted and with count 1 is outside. A part running
  // over the end is emptied, not shortened, and the limit is the text, so a part may reach beyond
  // the source.
  const bool outside = source.m_unitStart > total || unitOffset > total - source.m_unitStart ||
                       (unitCount > 0 && (source.m_unitStart + unitOffset >= total ||
                                          unitCount > total - source.m_unitStart - unitOffset));
  if (outside) {
    s.m_start = source.m_tokenizer ? source.m_tokenizer->GetTokenCount() : 0;
    s.m_count = 0;
    s.m_unitStart = total;
    s.m_unitCount = 0;
    return s;
  }
  s.m_unitStart = source.m_unitStart + unitOffset;
  s.m_unitCount = unitCount;
  s.RecomputeTokens();
  return s;
}

TextSegment TextSegment::ConstructTail(const TextSegment& source, std::uint64_t unitOffset) {
  // An offset beyond the segment gives count 0, so the tail takes no units that lie behind the
  // source.
  const std::uint64_t count = unitOffset <= source.m_unitCount ? source.m_unitCount - unitOffset : 0;
  return ConstructSub(source, unitOffset, count);
}

bool TextSegment::IsUnitOffsetInText(std::int32_t i) const {
  // Signed 64-bit arithmetic lets a negative offset look at units before the segment and be
  // rejected below 0.
  const std::int64_t p = static_cast<std::int64_t>(m_unitStart) + i;
  return p >= 0 && static_cast<std::uint64_t>(p) < m_totalUnits;
}

std::uint32_t TextSegment::GetLexiconFlagsOfUnit(std::uint64_t u) const {
  UnitTokens tokens;
  return UnitTokensOf(u, tokens) ? m_tokenizer->GetLexiconFlags(tokens.first) : 0;
}

bool TextSegment::DropBackUnits(std::uint64_t n) {
  if (m_unitCount < n) return false;
  m_unitCount -= n;
  // RecomputeTokens also sets the start from the unit map, but a cut at the back must not move it,
  // so the old start is put back.
  const std::uint64_t start = m_start;
  RecomputeTokens();
  m_start = start;
  return true;
}

// For 12A MAIN ST, dropping one unit moves the token start from 0 to 2, since 12A holds two
// tokens. Asking for more units than there are changes nothing.
bool TextSegment::DropFrontUnits(std::uint64_t n) {
  if (m_unitCount < n) return false;
  m_unitStart += n;
  m_unitCount -= n;
  RecomputeTokens();
  return true;
}

// Growth must stay within the text and within m_upper, the last permitted token. With joined units
// the last token of the farthest new unit is tested, so a unit reaching over the bound is refused
// whole. A refusal leaves the segment unchanged.
bool TextSegment::ExtendBackUnits(std::uint64_t n) {
  const std::uint64_t end = m_unitStart + m_unitCount;
  if (end > m_totalUnits || n > m_totalUnits - end) return false;
  if (Joined()) {
    UnitTokens tokens;
    if (n > 0 && (!UnitTokensOf(end + n - 1, tokens) || tokens.second > m_upper)) return false;
  } else if (end + n > m_upper + 1) {
    return false;
  }
  m_unitCount += n;
  RecomputeTokens();
  return true;
}

bool TextSegment::ExtendFrontUnits(std::uint64_t n) {
  if (n > m_unitStart) return false;
  if (Joined()) {
    UnitTokens tokens;
    // The first token of the farthest new unit must not lie before m_lower, or the segment would
    // take part of a unit from outside its bounds.
    if (!UnitTokensOf(m_unitStart - n, tokens) || tokens.first < m_lower) return false;
  } else if (m_start < m_lower || m_start - m_lower < n) {
    return false;
  }
  m_unitStart -= n;
  m_unitCount += n;
  RecomputeTokens();
  return true;
}

void TextSegment::ExpandToBounds() {
  TokenRange::ExpandToBounds();
  m_unitStart = UnitOf(m_lower);
  const std::uint64_t upperUnit = UnitOf(m_upper);
  // The comparison keeps bounds in reverse order from wrapping into a huge count.
  m_unitCount = upperUnit >= m_unitStart ? upperUnit - m_unitStart + 1 : 0;
}

void TextSegment::Subtract(const TokenRange& part) {
  if (part.GetCount() == 0 || part.GetCount() > m_count) return;
  const TextSegment* segment = dynamic_cast<const TextSegment*>(&part);
  // A segment brings its own unit count; for a plain range the units are counted from its tokens.
  const std::uint64_t units =
      segment ? segment->m_unitCount : UnitCountOf(part);
  if (units > m_unitCount) return;
  // The front is tested first, so removing a part equal to the whole segment leaves it empty at
  // its former end.
  if (part.GetStart() == m_start) {
    m_start += part.GetCount();
    m_count -= part.GetCount();
    m_unitStart += units;
    m_unitCount -= units;
  } else if (part.GetStart() + part.GetCount() == m_start + m_count) {
    m_count -= part.GetCount();
    m_unitCount -= units;
  }
}

bool TextSegment::AppendAdjacent(const TokenRange& next) {
  if (!TokenRange::AppendAdjacent(next)) return false;
  if (!Joined()) {
    m_unitCount = m_count;
  } else if (m_count != 0) {
    // The units are looked up again from the two end tokens instead of being added up, since a
    // unit may span the join.
    m_unitStart = UnitOf(m_start);
    m_unitCount = UnitOf(m_start + m_count - 1) - m_unitStart + 1;
  }
  return true;
}

bool TextSegment::IsSameOriginAt(std::int32_t unitOffset) const {
  if (!IsUnitOffsetInText(unitOffset)) return false;
  UnitTokens tokens;
  const std::uint64_t u = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_unitStart) + unitOffset);
  // An empty segment at the end of the text has no first token to compare with, hence the test of
  // m_start.
  if (!UnitTokensOf(u, tokens) || m_start >= m_tokenizer->GetTokenCount()) return false;
  return m_tokenizer->GetToken(tokens.first).originReference ==
         m_tokenizer->GetToken(m_start).originReference;
}

bool TextSegment::StartsAtOriginStart() const {
  if (m_count == 0 || m_tokenizer == nullptr || m_start >= m_tokenizer->GetTokenCount()) return false;
  return m_tokenizer->GetOriginRunStart(m_start) == m_start;
}

bool TextSegment::EndsAtOriginEnd() const {
  if (m_count == 0 || m_tokenizer == nullptr) return false;
  const std::uint64_t n = m_tokenizer->GetTokenCount();
  // Subtracting avoids overflow and refuses an extent that runs past the text, so the last token
  // read below exists.
  if (m_start >= n || m_count > n - m_start) return false;
  const std::uint64_t last = m_start + m_count - 1;
  return last + 1 == n ||
         m_tokenizer->GetToken(last + 1).originReference !=
             m_tokenizer->GetToken(last).originReference;
}

const TokenEntry& TextSegment::GetUnitToken(std::uint64_t i) const {
  if (i >= m_unitCount) return EmptyTokenEntry();
  // The offset parameter is signed 32-bit, so larger indexes are clamped before the cast. The
  // index was already checked against the segment, which makes the wider relative form sufficient.
  return GetTokenAt(static_cast<std::int32_t>(std::min<std::uint64_t>(i, INT32_MAX)), true);
}

const TokenEntry& TextSegment::GetTokenAt(std::int32_t unitOffset, bool relative) const {
  if (m_tokenizer == nullptr) return EmptyTokenEntry();
  // Relative offset -1 reads the unit before the segment, whereas the other form accepts 0 up to
  // the unit count less one.
  if (!relative ? !IsUnitIndexInside(unitOffset) : !IsUnitOffsetInText(unitOffset)) {
    return EmptyTokenEntry();
  }
  UnitTokens tokens;
  const std::uint64_t u = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_unitStart) + unitOffset);
  if (!UnitTokensOf(u, tokens)) return EmptyTokenEntry();
  // The second argument counts the tokens after the first: 0 for a single token, 1 for 12A made of
  // 12 and A.
  return m_tokenizer->GetJoinedEntry(tokens.first, tokens.second - tokens.first);
}

const TokenEntry& TextSegment::GetLastUnitToken() const {
  return m_unitCount == 0 ? EmptyTokenEntry() : GetUnitToken(m_unitCount - 1);
}

UniString TextSegment::CopyMatchTextWithTail(const UniString& tail) const {
  UniString text = CopyMatchText();
  if (m_count == 0) return text;
  const UniString& separators = GetLastToken().normalizedTrailingSeparators;
  // The whole separator text is appended, not just the part that matched `tail`.
  if (!separators.IsEmpty() && separators.Find(tail, 0) >= 0) text.Append(separators);
  return text;
}

// Takes the first token of the unit alone, so a joined 12A gives the text of 12; GetUnitToken
// gives the joined entry.
const UniString& TextSegment::GetUnitMatchText(std::uint64_t i) const {
  UnitTokens tokens;
  if (i >= m_unitCount || !UnitTokensOf(m_unitStart + i, tokens)) return EmptyUniString;
  return m_tokenizer->GetToken(tokens.first).matchText;
}

UniString TextSegment::CopyUnitLookupText(std::uint64_t i) const {
  UnitTokens tokens;
  if (i >= m_unitCount || !UnitTokensOf(m_unitStart + i, tokens)) return UniString();
  return UniString(m_tokenizer->GetToken(tokens.first).lookupText);
}

const WordInfo& TextSegment::GetWordInfoAt(std::uint64_t unitOffset,
                                           std::uint64_t unitLength) const {
  // Tested in this order, the subtractions cannot wrap. The span is limited by the text, not by
  // the segment, so it may reach units behind its end.
  if (unitLength == 0 || m_tokenizer == nullptr || unitOffset > m_totalUnits ||
      unitLength > m_totalUnits - unitOffset || m_unitStart > m_totalUnits - unitOffset - unitLength) {
    return EmptyWordInfo();
  }
  UnitTokens first, last;
  if (!UnitTokensOf(m_unitStart + unitOffset, first) ||
      !UnitTokensOf(m_unitStart + unitOffset + unitLength - 1, last) || last.second < first.first) {
    return EmptyWordInfo();
  }
  return m_tokenizer->GetWordInfo(first.first, last.second - first.first);
}

}  // namespace QV
