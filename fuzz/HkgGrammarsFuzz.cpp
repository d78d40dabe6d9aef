// Fuzz target: the Hong Kong element grammars on arbitrary UTF-16.
//
// The input bytes are read as UTF-16 units (any value: lone surrogates and
// U+0000 included), the first 256 of them. The first unit, when there is
// one, picks up to eight start positions (its bytes, each taken modulo the
// text length plus one, and the text's start and end); the fourteen Hong
// Kong element scanners run at each of them on a fresh scan state. Nothing
// may crash or hang; a scan ends within [start, length], no item is empty,
// and every block goes back to the region once the scanners are gone. The
// fourteen grammars' RegisterHints then fill one registry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/MemoryRegion.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "fuzz/FuzzGrammars.h"
#include "fuzz/FuzzSupport.h"

using namespace QV;

namespace {

constexpr std::int32_t kHongKong = 93;
constexpr std::size_t kMaxUnits = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The grammar rules are built once per process (fuzz/FuzzGrammars.h).
  FuzzGrammars::KeepOnce(size, [] {
    FuzzGrammars::KeepElementGrammars(kHongKong, 17, 30);
  });
  // Longer texts are cut: an address is far shorter, and the scans of a
  // long one cost more than they reach.
  const std::size_t n = std::min<std::size_t>(size / 2, kMaxUnits);
  static char16_t units[kMaxUnits];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Hong Kong grammars fuzz");
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    const auto length = static_cast<std::int32_t>(text.GetCharLength());
    std::int32_t starts[8] = {0, length, 0, 0, 0, 0, 0, 0};
    std::size_t startCount = 2;
    for (std::size_t i = 0; i < size && i < 6; ++i) {
      starts[startCount++] = static_cast<std::int32_t>(data[i] % (length + 1));
    }
    std::unique_ptr<GrammarSet> sets[14];
    for (std::int32_t id = 17; id <= 30; ++id) {
      sets[id - 17] =
          std::make_unique<GrammarSet>(&heap, &heap, kHongKong, id, TOKEN_CLASS_NONE);
    }
    // One scan state, emptied before each scan as the engine's scanner does.
    ScanState state(&heap, &heap);
    for (auto& set : sets) {
      for (std::size_t s = 0; s < startCount; ++s) {
        state.Reset();
        state.BeginText();
        state.position = starts[s];
        set->Run(state, text);
        if (state.position < starts[s] || state.position > length) __builtin_trap();
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          // Units, not characters: a lone low surrogate counts no character.
          if (state.Item(i).text.GetUnitLength() == 0) __builtin_trap();
        }
      }
    }
    KeywordRegistry registry(&heap);
    for (auto& set : sets) set->RegisterHints(registry);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
