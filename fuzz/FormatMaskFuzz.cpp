// Fuzz target of FormatMask: the bytes up to the first newline are a mask
// text (ISO-8859-1), the rest a value: ISO-8859-1, or UTF-16LE when it
// starts with the byte 0xFF (so that surrogates reach the mask). The mask is parsed
// and applied; no exception is allowed. Checked: Apply returns the error
// flag and leaves the output alone on a malformed mask; the result splits no
// surrogate pair of the value; a well-formed mask without literals never
// makes the value longer; every block goes back to the heap.

#include <cstddef>
#include <cstdint>

#include "format/masks/FormatMask.h"
#include "fuzz/FuzzSupport.h"

namespace {

QV::UniString Latin1(QV::ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  QV::UniString s(heap);
  s.AssignLatin1(reinterpret_cast<const char*>(data), static_cast<std::uint32_t>(n));
  return s;
}

QV::UniString Utf16(QV::ZBRL::Allocator* heap, const std::uint8_t* data, std::size_t n) {
  QV::UniString s(heap);
  for (std::size_t i = 0; i + 1 < n; i += 2) {
    const char16_t u = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (u == 0) continue;
    s.AppendUtf16N(&u, 1);
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  QV::ZBRL::MemoryRegion heap = QV::FuzzSupport::FreshHeap("Format mask fuzz heap");
  {
    std::size_t cut = 0;
    while (cut < size && data[cut] != '\n') ++cut;
    const std::size_t rest = cut < size ? cut + 1 : size;
    const bool wide = rest < size && data[rest] == 0xFF;
    QV::FormatMask mask(&heap, Latin1(&heap, data, cut));
    const QV::UniString value = wide ? Utf16(&heap, data + rest + 1, size - rest - 1)
                                     : Latin1(&heap, data + rest, size - rest);

    QV::UniString out(&heap);
    out.AssignLatin1("untouched", 9);
    const int status = mask.Apply(value, out);
    if (status != mask.Error()) __builtin_trap();
    if (status != 0 && !out.EqualsAscii("untouched")) __builtin_trap();
    if (status == 0 && !QV::FuzzSupport::HasLoneSurrogate(value) && QV::FuzzSupport::HasLoneSurrogate(out)) __builtin_trap();
    if (mask.ItemCount() > QV::FormatMask::kMaxItems) __builtin_trap();

    bool literals = false;
    for (std::uint64_t i = 0; i < mask.ItemCount(); ++i) {
      literals = literals || mask.Item(i).kind == QV::FormatMaskItem::kLiteral;
    }
    if (status == 0 && !literals && out.GetCharLength() > value.GetCharLength()) {
      __builtin_trap();
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
