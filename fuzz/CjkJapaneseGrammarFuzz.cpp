// Fuzz target: the Japanese street, house-number and sub-building grammars
// on arbitrary UTF-16.
//
// The bytes are read as UTF-16 units (any value, lone surrogates included;
// a 0 unit becomes a space), the first 128 units. The CJK line grammar of
// Japan cuts the text into lines; the street (element 23), house-number
// (element 24) and sub-building (element 26) GrammarSets of Japan (country
// 110) scan every line from the starts FuzzSupport::ScanStarts gives and
// register their hints. Nothing
// may crash or hang; every scan ends within [start, length of the line], every token is non-empty and no
// longer than its line, and every block goes back to the region once the
// grammars are gone.

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

constexpr std::int32_t kJapan = 110;
constexpr std::size_t kMaxUnits = 128;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The grammar rules are built once per process (fuzz/FuzzGrammars.h).
  FuzzGrammars::KeepOnce(size, [] {
    FuzzGrammars::KeepElementGrammars(kJapan, 17, 30);
    FuzzGrammars::KeepLineGrammars(kJapan);
  });
  // Longer texts are cut: an address is far shorter, and the scans of a
  // long one cost more than they reach.
  const std::size_t n = std::min<std::size_t>(size / 2, kMaxUnits);
  static char16_t units[kMaxUnits];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Japanese street and house-number fuzz");
  {
    const UniString text = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    LineGrammarCJK lineGrammar(&heap, &heap, kJapan);
    ScanState lines(&heap, &heap);
    lines.BeginText();
    lineGrammar.Run(lines, text);
    KeywordRegistry registry(&heap);
    GrammarSet street(&heap, &heap, kJapan, 23, TOKEN_CLASS_STREET);
    GrammarSet houseNumber(&heap, &heap, kJapan, 24, TOKEN_CLASS_NR1);
    GrammarSet subBuilding(&heap, &heap, kJapan, 26, TOKEN_CLASS_SBLDG);
    street.RegisterHints(registry);
    houseNumber.RegisterHints(registry);
    subBuilding.RegisterHints(registry);
    ScanState state(&heap, &heap);
    for (std::uint64_t l = 0; l < lines.LineCount(); ++l) {
      const UniString& line = lines.Line(l).text;
      const auto length = static_cast<std::int32_t>(line.GetCharLength());
      for (GrammarSet* set : {&street, &houseNumber, &subBuilding}) {
        for (const std::int32_t start : FuzzSupport::ScanStarts(length)) {
          state.Reset();
          state.BeginText();
          state.position = start;
          set->Run(state, line);
          if (state.position < start || state.position > length) __builtin_trap();
          // Tokens are measured in units: a lone low surrogate counts to the
          // character before it, so a token may hold units but no character.
          for (std::uint64_t i = 0; i < state.ItemCount(); ++i) {
            const UniString& token = state.Item(i).text;
            if (token.IsEmpty() || token.GetUnitLength() > line.GetUnitLength()) __builtin_trap();
          }
        }
      }
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
