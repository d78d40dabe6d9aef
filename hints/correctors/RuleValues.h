// The values of collected hints, read out before a rule adds to a list (an
// add may move the list's records), and a separator-text test.
#ifndef QV_HINTS_CORRECTORS_RULEVALUES_H
#define QV_HINTS_CORRECTORS_RULEVALUES_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "hints/HintStore.h"

namespace QV {

// The percent of a certain hint.
constexpr std::int32_t kFullPercent = 1000000;

// One of the six locality levels (not their union).
inline bool IsLocalityLevel(ElementHintMask m) {
  return m == C_LO1 || m == C_LO2 || m == C_LO3 || m == C_LO4 || m == C_LO5 || m == C_LO6;
}

struct HintValue {
  std::uint64_t first;
  std::uint64_t count;
  std::int32_t source;
  std::int32_t percent;
};

inline std::vector<HintValue> Values(const HintRecordPointers& list) {
  std::vector<HintValue> out;
  for (std::uint64_t i = 0; i < list.Count(); ++i) {
    const HintRecord& r = *list[i];
    if (r.GetFirst() < 0 || r.GetCount() < 0) continue;
    out.push_back({static_cast<std::uint64_t>(r.GetFirst()),
                   static_cast<std::uint64_t>(r.GetCount()), r.GetSource(), r.GetPercent()});
  }
  return out;
}

// The text equals one of the words.
template <std::size_t N>
bool IsOneOf(const UniString& text, const char* const (&words)[N]) {
  for (const char* w : words) {
    if (text.EqualsAscii(w)) return true;
  }
  return false;
}

// The text holds one of the marks.
inline bool HasAnyOf(const UniString& text, std::initializer_list<const char*> marks) {
  for (const char* m : marks) {
    if (text.FindAscii(m, 0) >= 0) return true;
  }
  return false;
}

// Collects into a list named after the values and reads the values out.
#define QV_COLLECT_VALUES(name, call)              \
  HintRecordPointers name##List(m_allocator, 1);   \
  m_store.call;                                    \
  const std::vector<HintValue> name = Values(name##List)

}  // namespace QV

#endif  // QV_HINTS_CORRECTORS_RULEVALUES_H
