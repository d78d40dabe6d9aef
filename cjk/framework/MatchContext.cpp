// Match contexts: snapshots, restores and token output.

#include "cjk/framework/MatchContext.h"

#include "base/Exceptions.h"
#include "cjk/framework/RuleMemo.h"
#include "text/CharClass.h"

namespace QV {

const UniString& GetSharedEmptyText() {
  static const UniString text;
  return text;
}

MatchContext::MatchContext(ZBRL::Allocator* allocator, const UniString* text, RuleMemo* memo)
    : m_allocator(allocator), m_text(text), m_memo(memo), m_entries(allocator) {}

MatchContext::MatchContext(ZBRL::Allocator* allocator)
    : MatchContext(allocator != nullptr ? allocator : ZBRL::GetDefaultAllocator(),
                   &GetSharedEmptyText(), &GetSharedRuleMemo()) {}

MatchContext::MatchContext(ZBRL::Allocator* allocator, const MatchContext& other)
    : m_allocator(allocator),
      m_text(other.m_text),
      m_memo(other.m_memo),
      m_matched(other.m_matched),
      m_state(other.m_state),
      m_info(other.m_info),
      m_entries(allocator, other.m_entries),
      m_sharedArray(other.m_sharedArray.Share()) {}

void MatchContext::Assign(const MatchContext& other) {
  if (&other == this) return;
  AssignState(other);
  m_entries.Assign(other.m_entries);
}

void MatchContext::KeepTokens(std::uint64_t n) {
  if (n > m_entries.Count()) throw ZBRL::Exception::AssertException("kept tokens <= tokens");
  m_entries.KeepFirst(n);
}

void MatchContext::AssignState(const MatchContext& other) {
  if (&other == this) return;
  KeepSavedTexts(0);
  m_matched = other.m_matched;
  m_state = other.m_state;
  m_info = other.m_info;
  SetSharedArray(other.m_sharedArray);
}

void MatchContext::TruncateMatchedText(std::uint32_t n) {
  if (n >= m_matched.GetCharLength()) return;
  KeepSavedTexts(m_matched.UnitOffsetOf(static_cast<std::int32_t>(n)));
  m_matched.TruncateTo(n);
}

void MatchContext::CopySavedTexts(std::uint32_t kept) {
  // Outwards the texts of the Saved not yet copied get no longer (each was
  // the start of the text when the next was taken), so the walk ends at the
  // first of them that keeps its units.
  for (Saved* s = m_innermostSaved; s != nullptr; s = s->m_outer) {
    if (s->m_copied) continue;
    if (s->m_units <= kept) break;
    if (!s->m_copy) s->m_copy.emplace();
    s->m_copy->AssignUnits(m_matched.GetUnits(), s->m_units);
    s->m_copied = true;
  }
}

MatchContext::Saved::Saved(MatchContext& context)
    : m_context(context),
      m_outer(context.m_innermostSaved),
      m_state(context.m_state),
      m_info(context.m_info),
      m_sharedArray(context.m_sharedArray.Share()),
      m_tokens(context.m_entries.Count()) {
  context.m_innermostSaved = this;
  TakeText();
}

MatchContext::Saved::~Saved() {
  m_context.m_innermostSaved = m_outer;
  m_sharedArray.Release();
}

void MatchContext::Saved::Take() {
  m_sharedArray.Release();
  Fill();
}

void MatchContext::Saved::Fill() {
  const MatchContext& c = m_context;
  TakeText();
  m_state = c.m_state;
  m_info = c.m_info;
  m_sharedArray = c.m_sharedArray.Share();
  m_tokens = c.m_entries.Count();
}

void MatchContext::Saved::TakeText() {
  const UniString& matched = m_context.m_matched;
  // A text with surrogates is copied at once: its class flags may hold
  // what a recount of its first units would not give back.
  m_units = matched.GetUnitLength();
  m_chars = matched.GetCharLength();
  m_copied = (matched.GetClassFlags() & CC_SURROGATE) != 0;
  if (m_copied) {
    if (!m_copy) m_copy.emplace();
    *m_copy = matched;
  }
}

void MatchContext::Saved::RestoreInto() const {
  MatchContext& c = m_context;
  if (m_copied) {
    c.KeepSavedTexts(0);
    c.m_matched = *m_copy;
  } else if (m_chars < c.m_matched.GetCharLength()) {
    // The text is this one with units appended.
    c.KeepSavedTexts(m_units);
    c.m_matched.TruncateTo(m_chars);
  }
  c.m_state = m_state;
  c.m_info = m_info;
  c.SetSharedArray(m_sharedArray);
  c.KeepTokens(m_tokens);
}

std::uint32_t MatchContext::UnitOffsetOf(std::int32_t p) const {
  const UniString& text = *m_text;
  const std::uint32_t n = text.GetUnitLength();
  if ((text.GetClassFlags() & CC_SURROGATE) == 0 || p <= 0) return text.UnitOffsetOf(p);
  const char16_t* units = text.GetUnits();
  // A character nearer the start than the one known is found from the start.
  if (m_knownChar <= 0 || p < m_knownChar - p || m_knownUnit >= n ||
      IsLowSurrogate(units[m_knownUnit])) {
    const std::uint32_t at = text.UnitOffsetOf(p);
    if (at < n) {
      m_knownChar = p;
      m_knownUnit = at;
    }
    return at;
  }
  // Character m_knownChar begins at m_knownUnit, and every unit but a low
  // surrogate begins a character: count back or on from there.
  std::uint32_t at = m_knownUnit;
  if (p < m_knownChar) {
    for (std::int32_t c = m_knownChar; c > p && at > 0;) {
      if (!IsLowSurrogate(units[--at])) --c;
    }
    m_knownChar = p;
    m_knownUnit = at;
    return at;
  }
  for (std::int32_t remaining = p - m_knownChar; at < n; ++at) {
    if (IsLowSurrogate(units[at])) continue;
    if (remaining == 0) break;
    --remaining;
  }
  if (at < n) {
    m_knownChar = p;
    m_knownUnit = at;
  }
  return at;
}

std::uint32_t MatchContext::CodePointAt(std::int32_t p) const {
  const UniString& text = *m_text;
  if ((text.GetClassFlags() & CC_SURROGATE) == 0 || p < 0) return text.CodePointAt(p);
  const std::uint32_t at = UnitOffsetOf(p);
  if (at >= text.GetUnitLength()) return 0;
  // The terminator follows the text, so the unit after `at` can be read.
  const char16_t* units = text.GetUnits();
  if (IsHighSurrogate(units[at]) && IsLowSurrogate(units[at + 1])) {
    return CombineSurrogates(units[at], units[at + 1]);
  }
  return units[at];
}

void MatchContext::Reset(std::int32_t position) {
  m_knownChar = 0;
  m_knownUnit = 0;
  ClearMatchedText();
  m_state.position = position;
  m_state.tokenClass = 0;
  m_state.storedLength = 0;
  m_state.spareValue1 = 0;
  m_state.spareValue2 = 0;
  m_state.failed = false;
  m_state.stored = false;
  m_state.spareFlag2 = true;
  m_info.Reset();
  m_entries.Clear();
}

void MatchContext::SetSharedArray(const SharedWordArrayHandle& handle) {
  if (handle.array == m_sharedArray.array) return;
  SharedWordArrayHandle copy = handle.Share();
  m_sharedArray.Release();
  m_sharedArray = copy;
}

void MatchContext::AppendMatchedText(const UniString& text) {
  m_state.stored = false;
  if (!text.IsEmpty()) m_matched.Append(text);
}

void MatchContext::StoreToken() {
  if (m_state.stored || m_state.failed || m_matched.IsEmpty()) return;
  const auto chars = static_cast<std::int32_t>(m_matched.GetCharLength());
  m_info.length = chars;
  CjkTokenHandle token = CjkTokenHandle::Make(m_allocator, m_state.tokenClass, m_info);
  try {
    m_entries.Append(token, m_matched);
  } catch (...) {
    token.Release();
    throw;
  }
  token.Release();  // the entry holds the only use
  m_state.stored = true;
  m_state.storedLength += chars;
}

void MatchContext::AssignTokenClass(std::int32_t tokenClass, bool force) {
  if (tokenClass == m_state.tokenClass && !force) return;
  if (m_state.failed) return;
  StoreToken();
  m_info.Reset();
  m_info.tokenStart = m_state.position;
  ClearMatchedText();
  m_state.tokenClass = tokenClass;
}

}  // namespace QV
