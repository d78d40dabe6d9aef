// Fuzz target: the Japanese building, sub-building, company, contact and rest
// grammars on arbitrary UTF-16.
//
// The first byte gives the number of start positions (1 to 8), the next
// two bytes each those positions (modulo the text's length + 1); the rest
// is read as UTF-16 units (any value, lone surrogates included; a 0 unit
// becomes a space), the first 256 units. The GrammarSets of Japan (country
// 110) for element ids 25, 26, 28, 29 and 30 scan the text from every chosen
// position and register their hints. Nothing may crash or hang; every scan
// ends within [start, length] (length in units), no token is empty, and
// every block goes back to the region once the grammars are gone.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "cjk/framework/GrammarSet.h"
#include "cjk/framework/KeywordRegistry.h"
#include "cjk/framework/ScanState.h"
#include "cjk/framework/TokenClass.h"
#include "fuzz/FuzzGrammars.h"
#include "fuzz/FuzzSupport.h"

using namespace QV;

namespace {

constexpr std::int32_t kJapan = 110;
constexpr std::size_t kMaxUnits = 256;

// The token class the Japanese scanner set gives each element.
std::int32_t ScannerClass(std::int32_t elementId) {
  static const std::int32_t classes[] = {
      TOKEN_CLASS_CNTR, TOKEN_CLASS_PC,     TOKEN_CLASS_PV,          TOKEN_CLASS_LO,
      TOKEN_CLASS_DLO,  TOKEN_CLASS_DDLO,   TOKEN_CLASS_STREET,      TOKEN_CLASS_HNO,
      TOKEN_CLASS_BLDG, TOKEN_CLASS_SBLDG,  TOKEN_CLASS_POBOX_DESC,  TOKEN_CLASS_CMP,
      TOKEN_CLASS_CONTACT, TOKEN_CLASS_REST};
  return classes[elementId - 17];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The grammar rules are built once per process (fuzz/FuzzGrammars.h).
  FuzzGrammars::KeepOnce(size, [] {
    FuzzGrammars::KeepElementGrammars(kJapan, 17, 30);
  });
  if (size == 0) return 0;
  const std::size_t starts = 1 + data[0] % 8;
  if (size < 1 + 2 * starts) return 0;
  const std::uint8_t* picks = data + 1;
  const std::uint8_t* bytes = data + 1 + 2 * starts;
  // Longer texts are cut: an address is far shorter, and the scans of a
  // long one cost more than they reach.
  const std::size_t n = std::min<std::size_t>((size - 1 - 2 * starts) / 2, kMaxUnits);
  static char16_t units[kMaxUnits];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Japanese building grammars fuzz");
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    // Scans walk characters as UnitOffsetOf does, where a lone low surrogate
    // is a step of its own, while GetCharLength leaves such units out: the
    // end of a scan is bounded by the unit length.
    const auto length = static_cast<std::int32_t>(text.GetUnitLength());
    KeywordRegistry registry(&heap);
    for (const std::int32_t id : {25, 26, 28, 29, 30}) {
      GrammarSet set(&heap, &heap, kJapan, id, ScannerClass(id));
      set.RegisterHints(registry);
      ScanState state(&heap, &heap);
      for (std::size_t k = 0; k < starts; ++k) {
        const std::int32_t start = (picks[2 * k] | (picks[2 * k + 1] << 8)) % (length + 1);
        state.Reset();
        state.BeginText();
        state.position = start;
        set.Run(state, text);
        if (state.position < start || state.position > length) __builtin_trap();
        for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
          if (state.Item(i).text.IsEmpty()) __builtin_trap();
        }
      }
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
