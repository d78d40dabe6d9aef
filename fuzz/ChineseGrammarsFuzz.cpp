// Fuzz target: the fourteen Chinese element grammars on arbitrary UTF-16.
//
// The input is read as UTF-16 units (any value: lone surrogates and U+0000
// included), the first 128 of them. The general CJK line grammar cuts it into
// lines, and every one of the fourteen Chinese element scanners runs from
// the starts of every line that FuzzSupport::ScanStarts gives, on one scan
// state emptied before each scan. Nothing may crash or hang; a scan ends
// within [start, line length], no item is empty or longer than its line,
// and every block goes back to the region once the scanners are gone. The
// fourteen grammars' RegisterHints then fill one registry.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/MemoryRegion.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/LineGrammars.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "fuzz/FuzzGrammars.h"
#include "fuzz/FuzzSupport.h"

using namespace QV;

namespace {

constexpr std::size_t kMaxUnits = 128;

constexpr std::int32_t kChina = 42;

// One scan state serves every scan, emptied before each as the engine's
// scanner empties its own: a fresh state per scan made a new memo table for
// every start.
void ScanEveryStart(GrammarSet& set, ScanState& state, const UniString& line) {
  const std::int32_t length = static_cast<std::int32_t>(line.GetCharLength());
  for (const std::int32_t start : FuzzSupport::ScanStarts(length)) {
    state.Reset();
    state.BeginText();
    state.position = start;
    set.Run(state, line);
    if (state.position < start || state.position > length) __builtin_trap();
    for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
      // Units for emptiness: a lone low surrogate counts no character.
      const std::uint32_t n = state.Item(i).text.GetCharLength();
      if (state.Item(i).text.GetUnitLength() == 0 || n > static_cast<std::uint32_t>(length)) {
        __builtin_trap();
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The grammar rules are built once per process (fuzz/FuzzGrammars.h).
  FuzzGrammars::KeepOnce(size, [] {
    FuzzGrammars::KeepElementGrammars(kChina, 17, 30);
    FuzzGrammars::KeepLineGrammars(kChina);
  });
  // Longer texts are cut: an address is far shorter, and the scans of a
  // long one cost more than they reach.
  const std::size_t n = std::min<std::size_t>(size / 2, kMaxUnits);
  static char16_t units[kMaxUnits];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Chinese grammars fuzz");
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    std::unique_ptr<GrammarSet> sets[14];
    for (std::int32_t id = 17; id <= 30; ++id) {
      sets[id - 17] = std::make_unique<GrammarSet>(&heap, &heap, kChina, id, TOKEN_CLASS_NONE);
    }
    ScanState scans(&heap, &heap);
    {
      LineGrammarCJK lines(&heap, &heap, kChina);
      ScanState state(&heap, &heap);
      state.BeginText();
      lines.Run(state, text);
      for (std::uint64_t l = 0; l < state.LineCount(); ++l) {
        const UniString& line = state.Line(l).text;
        // A line that is the whole text is scanned with it below.
        if (line.GetUnitLength() == text.GetUnitLength() &&
            std::equal(line.GetUnits(), line.GetUnits() + line.GetUnitLength(), text.GetUnits())) {
          continue;
        }
        for (auto& set : sets) ScanEveryStart(*set, scans, line);
      }
    }
    // The whole text too, line breaks and all.
    for (auto& set : sets) ScanEveryStart(*set, scans, text);
    KeywordRegistry registry(&heap);
    for (auto& set : sets) set->RegisterHints(registry);
    if (registry.GetEntries().Count() != 371) __builtin_trap();
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
