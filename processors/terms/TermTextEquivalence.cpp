/*
 * Reduces copies of both texts to a comparable form and compares the results, leaving the callers'
 * strings unchanged.
 */
#include "processors/terms/TermTextEquivalence.h"

#include <cstring>

#include "processors/terms/TermBase.h"

namespace QV {

namespace {

// `text` without commas and without one leading lane word or `prefix`.
UniString Comparable(const UniString& text, const char* prefix) {
  UniString out(text.GetAllocator(), text);
  out.RemoveCodePoint(u',');
  const char* const leaders[] = {"LANE ", "LN ", prefix};
  // At most one leader is removed, tried in this order: "LANE LN 4" becomes "LN 4". Commas are
  // already gone, so "LANE, 4" matches too.
  for (const char* leader : leaders) {
    const std::int32_t n = static_cast<std::int32_t>(std::strlen(leader));
    if (n > 0 && out.StartsWithAscii(leader, n)) {
      out.Assign(UniString::ConstructSubstring(out, n, -1));
      break;
    }
  }
  return out;
}

}  // namespace

bool IsTermTextEquivalent(const UniString& a, const UniString& b, const char* prefix) {
  const UniString x = Comparable(a, prefix == nullptr ? "" : prefix);
  const UniString y = Comparable(b, prefix == nullptr ? "" : prefix);
  return !x.IsEmpty() && SameUnits(x, y);
}

}  // namespace QV
