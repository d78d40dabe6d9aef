// Helpers shared by the fuzz targets: the heap a document's allocations come
// from, and the bytes of a text written for ISO-8859-1.

#ifndef QV_FUZZ_FUZZSUPPORT_H
#define QV_FUZZ_FUZZSUPPORT_H

#include <cstdint>
#include <memory>
#include <string>

#include "base/MemoryRegion.h"
#include "text/UniString.h"

namespace QV::FuzzSupport {

// A fresh region named `name` over the target's one 64 MiB buffer (reused by
// every input), so that a block not given back shows as IsInUse().
inline ZBRL::MemoryRegion FreshHeap(const char* name) {
  constexpr std::uint64_t kHeap = 64u << 20;
  static std::unique_ptr<std::uint64_t[]> buffer(new std::uint64_t[kHeap / 8]);
  return ZBRL::MemoryRegion::ConstructOnBuffer(buffer.get(), kHeap, name);
}

// The units of a text written for ISO-8859-1, one byte each. A unit above
// U+00FF traps: the writers' ISO-8859-1 filter lets none through.
inline std::string Latin1Bytes(const UniString& text) {
  std::string bytes;
  for (std::uint32_t i = 0; i < text.GetUnitLength(); ++i) {
    const char16_t u = text.GetUnits()[i];
    if (u > 0xFF) __builtin_trap();
    bytes.push_back(static_cast<char>(u));
  }
  return bytes;
}

// Whether a lone surrogate stands in the text (a cut must never make one).
inline bool HasLoneSurrogate(const UniString& s) {
  const char16_t* u = s.GetUnits();
  for (std::uint32_t i = 0; i < s.GetUnitLength(); ++i) {
    if (u[i] >= 0xD800 && u[i] <= 0xDBFF) {
      if (i + 1 < s.GetUnitLength() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
        ++i;
        continue;
      }
      return true;
    }
    if (u[i] >= 0xDC00 && u[i] <= 0xDFFF) return true;
  }
  return false;
}

}  // namespace QV::FuzzSupport

#endif  // QV_FUZZ_FUZZSUPPORT_H
