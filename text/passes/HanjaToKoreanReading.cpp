// Hanja to Korean readings, conversion pass 13 (see HanjaToKoreanReading.h).

#include "text/passes/HanjaToKoreanReading.h"

#include <cstdint>

#include "text/passes/HanjaReadingTable.h"
#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

void DropTrailingSpace(RomanizationOutput& out) {
  if (out.Back() == u' ') out.DropLast(1);
}

bool IsQuotationBracket(char16_t u) {
  return (u >= 0x3008 && u <= 0x3011) || (u >= 0x3014 && u <= 0x3017) ||
         (u >= 0x301D && u <= 0x301F);
}

}  // namespace

// Builds the result in one pass over the input and looks ahead one unit only after a comma.
int HanjaToKoreanReading(UniString& text, std::int32_t /*argument*/) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  // Eight units cover the longest reading, seven letters, and its space. The 64-bit factor keeps
  // the product from wrapping for a very large n.
  RomanizationOutput out(text, std::uint64_t{8} * n);
  const char16_t* in = text.GetUnits();
  for (std::uint32_t i = 0; i < n; ++i) {
    const char16_t u = in[i];
    if (u >= 0x4E00 && u <= 0x9FA4) {
      const char* reading = HanjaReadingOf(u);
      if (reading == nullptr) {
        out.Put(u);
      } else {
        out.PutAscii(reading);
        out.Put(u' ');
      }
    } else if (u == 0x3000 || u == 0x3003) {
      // A reading already ends in a space, so U+3000 after it adds none, and a run of them gives
      // one.
      if (out.Back() != u' ') out.Put(u' ');
    } else if (u == 0x3001 || u == 0xFF0C) {
      // Ideographic and full-width commas: "A, B".
      DropTrailingSpace(out);
      out.Put(u',');
      // Only U+0020 counts as a space here; before U+3000 the space is written now and the next
      // round adds none.
      if (i + 1 < n && in[i + 1] != u' ') out.Put(u' ');
    } else if (u == 0x3002) {
      DropTrailingSpace(out);
      out.Put(u'.');
    } else if (u == 0x3007) {
      out.Put(u'0');
    } else if (IsQuotationBracket(u)) {
      out.Put(u'"');
    } else if (u >= 0xFF01 && u <= 0xFF5E) {
      // U+FF21 less 0xFEE0 gives U+0041, "A"; the full-width comma was taken above.
      out.Put(static_cast<char16_t>(u - 0xFEE0));
    } else {
      out.Put(u);
    }
  }
  DropTrailingSpace(out);
  return out.InstallUpperCase();
}

}  // namespace QV
