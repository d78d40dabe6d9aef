// Fuzz target: the Hanzi passes on arbitrary UTF-16.
//
// The input is read as UTF-16 units (any value, lone surrogates included; a
// 0 unit becomes a space). Pass 7 and pass 8 run on their own, pass 0 for
// China, Taiwan and Hong Kong through the dispatch. Nothing may crash, each
// of passes 7 and 8 writes at most eight units per input unit, every result
// is terminated with its character length counted from its units, and every
// block goes back to the region.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "text/constants/CountryIndex.h"
#include "text/passes/ConversionPasses.h"
#include "text/passes/HanziRomanization.h"
#include "text/UniString.h"

using namespace QV;

namespace {

void Check(const UniString& s) {
  if (s.GetUnits()[s.GetUnitLength()] != 0) __builtin_trap();
  if (s.GetCharLength() != s.CountCharacters()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t n = size / 2;
  if (n > 4000) return 0;
  static char16_t units[4000];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Hanzi pass fuzz");
  {
    for (ConversionPass pass : {RomanizeHanziPinyin, RomanizeHanziCantonese}) {
      UniString s = UniString::ConstructFromUnitsCountedWithAllocator(
          &heap, units, static_cast<std::uint32_t>(n));
      pass(s, 0);
      if (s.GetUnitLength() > 8 * n) __builtin_trap();
      Check(s);
    }
    for (std::int32_t country : {Country::kCHN, Country::kTWN, Country::kHKG}) {
      UniString s = UniString::ConstructFromUnitsCountedWithAllocator(
          &heap, units, static_cast<std::uint32_t>(n));
      s.ApplyConversionPass(kTransliterateToLatinPass, country);
      Check(s);
    }
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
