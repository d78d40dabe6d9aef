/*
 * Keeps hint records in one list per token position and answers queries about them. SetHint files
 * a record under its first position, so a query about where a hint ends or what it overlaps has to
 * scan earlier positions too. The Has and Collect queries mostly hand a small condition to
 * AnyActive or CollectActive, which skip deactivated records and treat a position without a list
 * as empty. Collected pointers refer to the store's own records, so a change made through one is
 * seen by later queries. ResetCorrections switches deactivated hints back on and drops the
 * correction hints.
 */
#include "hints/HintStore.h"

#include <algorithm>
#include <cstdint>

namespace QV {
namespace {

// The sources of hints proper: keyword, reference, grammar and correction.
bool IsLiveHintSource(std::int32_t s) {
  // Leaves out the line-break and joined markers, which count as active because IsDeactivated
  // covers only sources 2 to 9.
  return s == HS_KEYWORD || s == HS_REFERENCE || s == HS_GRAMMAR || s == HS_CORRECTION;
}

void Append(HintRecordPointers& list, HintRecord* record) { list.Append(&record); }

// first + count, saturated instead of wrapping.
std::int64_t SpanEnd(std::int64_t first, std::int64_t count) {
  // Overflow needs both operands to have the same sign, so the sign of count tells which limit was
  // passed: 5 + INT64_MAX gives INT64_MAX.
  std::int64_t end = 0;
  if (__builtin_add_overflow(first, count, &end)) {
    return count > 0 ? INT64_MAX : INT64_MIN;
  }
  return end;
}

}  // namespace

// The negative test comes first because the cast would turn -1 into a huge unsigned index.
const HintList* HintStore::ListAt(std::int64_t position) const {
  if (position < 0 || static_cast<std::uint64_t>(position) >= m_lists.Count()) return nullptr;
  return &m_lists[static_cast<std::uint64_t>(position)];
}

// Stops at the first active record that satisfies match; markers are passed to it as well.
template <typename Match>
bool HintStore::AnyActive(std::int64_t position, Match match) const {
  const HintList* l = ListAt(position);
  if (l == nullptr) return false;
  for (std::uint64_t i = 0; i < l->Count(); ++i) {
    const HintRecord& r = (*l)[i];
    if (!r.IsDeactivated() && match(r)) return true;
  }
  return false;
}

// Appends in list order and never empties the target, so several calls can gather into one list.
template <typename Match>
void HintStore::CollectActive(HintRecordPointers& list, std::int64_t position, Match match) {
  if (ListAt(position) == nullptr) return;
  HintList& l = m_lists[static_cast<std::uint64_t>(position)];
  for (std::uint64_t i = 0; i < l.Count(); ++i) {
    HintRecord& r = l[i];
    if (!r.IsDeactivated() && match(r)) Append(list, &r);
  }
}

std::int64_t HintStore::SetHint(std::int32_t source, ElementHintMask mask, std::int32_t first,
                                std::int32_t count, std::int32_t percent) {
  // Percent takes no part in the duplicate test: a second hint with equal source, mask, first and
  // count is refused even if its confidence differs. A deactivated twin does not block, since Has
  // sees only active records.
  if (ListAt(first) == nullptr || Has(source, mask, first, count)) return -1;
  HintList& l = m_lists[static_cast<std::uint64_t>(first)];
  const std::uint64_t index = l.AppendEmpty();
  l[index].Set(source, mask, first, count, percent);
  return static_cast<std::int64_t>(index);
}

// A position holding nothing but a marker also yields true.
bool HintStore::HasActive(std::int64_t position) const {
  return AnyActive(position, [](const HintRecord&) { return true; });
}

// Loops by itself because AnyActive skips exactly the records wanted here. Any deactivated source
// will do.
bool HintStore::HasDeactivated(ElementHintMask mask, std::int64_t position) const {
  const HintList* l = ListAt(position);
  if (l == nullptr) return false;
  for (std::uint64_t i = 0; i < l->Count(); ++i) {
    if ((*l)[i].IsDeactivated() && (*l)[i].GetMask() == mask) return true;
  }
  return false;
}

bool HintStore::Has(std::int32_t source, ElementHintMask mask, std::int64_t position,
                    std::int32_t count) const {
  return AnyActive(position, [&](const HintRecord& r) {
    return r.GetSource() == source && r.GetMask() == mask && r.GetCount() == count;
  });
}

bool HintStore::HasSourceMask(std::int32_t source, ElementHintMask mask,
                              std::int64_t position) const {
  return AnyActive(position, [&](const HintRecord& r) {
    return r.GetSource() == source && r.GetMask() == mask;
  });
}

bool HintStore::HasMask(ElementHintMask mask, std::int64_t position) const {
  return AnyActive(position, [&](const HintRecord& r) { return r.GetMask() == mask; });
}

bool HintStore::HasMaskCount(ElementHintMask mask, std::int64_t position,
                             std::int32_t count) const {
  return AnyActive(position, [&](const HintRecord& r) {
    return r.GetMask() == mask && r.GetCount() == count;
  });
}

bool HintStore::HasMaskEndingAt(ElementHintMask mask, std::int64_t last) const {
  // A hint ending at last may start at any position up to it: with last 4, a hint at 3 with count
  // 2 matches, as 3 + 2 - 1 = 4.
  for (std::int64_t p = 0; p <= last && ListAt(p) != nullptr; ++p) {
    const bool found = AnyActive(p, [&](const HintRecord& r) {
      return r.GetMask() == mask && p + static_cast<std::int64_t>(r.GetCount()) - 1 == last;
    });
    if (found) return true;
  }
  return false;
}

// A break belongs to the token before it, so one on the window's last token lies outside. For
// start 3 and count 3, end is 5 and only positions 3 and 4 are checked.
bool HintStore::HasBreakInside(std::int64_t start, std::int64_t count) const {
  if (count < 2) return false;
  // The positions start .. start + count - 2 that exist.
  const std::int64_t end = std::min(SpanEnd(start, count) - 1,
                                    static_cast<std::int64_t>(m_lists.Count()));
  // A negative start is raised to 0 only here; end still comes from the original start, so the
  // window does not shift.
  for (std::int64_t p = std::max<std::int64_t>(start, 0); p < end; ++p) {
    const bool found = AnyActive(p, [](const HintRecord& r) {
      return r.GetSource() == HS_LINEBREAK && r.GetCount() == 0;
    });
    if (found) return true;
  }
  return false;
}

void HintStore::CollectMask(HintRecordPointers& list, ElementHintMask mask,
                            std::int64_t position) {
  CollectActive(list, position, [&](const HintRecord& r) { return r.GetMask() == mask; });
}

void HintStore::CollectSourceMask(HintRecordPointers& list, std::int32_t source,
                                  ElementHintMask mask, std::int64_t position) {
  CollectActive(list, position, [&](const HintRecord& r) {
    return r.GetSource() == source && r.GetMask() == mask;
  });
}

void HintStore::CollectSourceCount(HintRecordPointers& list, std::int32_t source,
                                   std::int64_t position, std::int32_t count) {
  CollectActive(list, position, [&](const HintRecord& r) {
    return r.GetSource() == source && r.GetCount() == count;
  });
}

void HintStore::CollectMaskCount(HintRecordPointers& list, ElementHintMask mask,
                                 std::int64_t position, std::int32_t count) {
  CollectActive(list, position, [&](const HintRecord& r) {
    return r.GetMask() == mask && r.GetCount() == count;
  });
}

void HintStore::CollectSourceMaskCount(HintRecordPointers& list, std::int32_t source,
                                       ElementHintMask mask, std::int64_t position,
                                       std::int32_t count) {
  CollectActive(list, position, [&](const HintRecord& r) {
    return r.GetSource() == source && r.GetMask() == mask && r.GetCount() == count;
  });
}

void HintStore::CollectStartingIn(HintRecordPointers& list, std::int64_t start,
                                  std::int64_t count) {
  // A negative start collects nothing, because the first ListAt already fails.
  for (std::int64_t i = 0; i < count && ListAt(start + i) != nullptr; ++i) {
    CollectActive(list, start + i,
                  [](const HintRecord& r) { return IsLiveHintSource(r.GetSource()); });
  }
}

void HintStore::CollectOverlapping(HintRecordPointers& list, std::int64_t first,
                                   std::int64_t count) {
  const std::int64_t end = SpanEnd(first, count);  // one past the span
  // Starts at 0, not at first, to find hints that begin before the span and reach into it. For
  // first 3 and count 2, end is 5, and a hint at 2 with count 2 is taken because its last position
  // is 3.
  for (std::int64_t p = 0; p < end && ListAt(p) != nullptr; ++p) {
    CollectActive(list, p, [&](const HintRecord& r) {
      if (!IsLiveHintSource(r.GetSource())) return false;
      const std::int64_t last = p + static_cast<std::int64_t>(r.GetCount()) - 1;
      return (p >= first && p < end) || (last >= first && last < end);
    });
  }
}

void HintStore::ResetCorrections() {
  for (std::uint64_t p = 0; p < m_lists.Count(); ++p) {
    HintList& l = m_lists[p];
    for (std::uint64_t i = 0; i < l.Count();) {
      // Must precede the source test: a deactivated correction turns from 9 into 8 and is then
      // removed like an active one.
      l[i].Reactivate();
      if (l[i].GetSource() == HS_CORRECTION) {
        // The index stays, since the following record moves into the freed place and would
        // otherwise be skipped.
        l.RemoveAt(i);
      } else {
        ++i;
      }
    }
  }
}

}  // namespace QV
