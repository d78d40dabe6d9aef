// Fuzz target: country and province recognition over arbitrary host text.
//
// The input's first byte chooses the line delimiter kind (0..7) and a
// CountryIndex for the province lookup; the second splits the rest into a
// Country element and formatted lines (at U+000A). The rest is read as
// UTF-16 units (any value, lone surrogates included). Nothing may crash or
// hang, and every temporary goes back to the region before the next input.
// A text of up to 64 units is also searched window by window the plain way
// (tests/support/CountryWindowSearchReference.h): the search with its early
// stops must find exactly the same candidates.

#include <cstddef>
#include <cstdint>

#include "base/MemoryRegion.h"
#include "fuzz/FuzzSupport.h"
#include "model/AddressRecord.h"
#include "tests/support/CountryWindowSearchReference.h"
#include "words/CountryRecognition.h"
#include "words/ProvinceRecognition.h"

using namespace QV;

namespace {
constexpr std::size_t kComparedUnits = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint32_t delimiter = data[0] & 7;
  const std::int32_t country = data[0];
  const bool withCountry = (data[1] & 1) != 0;
  const std::uint8_t* rest = data + 2;
  const std::size_t n = (size - 2) / 2;
  if (n > 2000) return 0;
  static char16_t units[2000];
  for (std::size_t i = 0; i < n; ++i) {
    units[i] = static_cast<char16_t>(rest[2 * i] | (rest[2 * i + 1] << 8));
    if (units[i] == 0) units[i] = 0x20;  // strings hold no 0 unit
  }

  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("Recognition fuzz");
  {
    const UniString whole = UniString::ConstructFromUnitsCountedWithAllocator(
        &heap, units, static_cast<std::uint32_t>(n));
    AddressRecord record(&heap);
    std::size_t start = 0;
    bool first = true;
    for (std::size_t i = 0; i <= n; ++i) {
      if (i < n && units[i] != u'\n') continue;
      const UniString piece = UniString::ConstructFromUnitsCountedWithAllocator(
          &heap, units + start, static_cast<std::uint32_t>(i - start));
      if (first && withCountry) {
        const std::uint64_t e = record.AddCountryEntry(0, 0);
        record.GetCountryElementList(e, 0).AppendValue(piece, 0, 0);
      } else if (record.GetFormattedAddressLineCount() < 19) {
        const std::uint64_t e = record.AddFormattedAddressLineEntry(0, 0);
        record.GetFormattedAddressLineElementList(e, 0).AppendValue(piece, 0, 0);
      }
      first = false;
      start = i + 1;
    }

    CountryRecognitionResult r(&heap, &record);
    r.SetLineDelimiter(delimiter);
    std::int32_t found = 0, line = 0;
    bool code = false;
    if (r.RecognizeCountryOfRecord(record, found, line, false, code) != 0) {
      r.GuessCjkCountry(record, found, false);
    }
    if (found < 0 || found > 250) __builtin_trap();

    // The window search with its early stops finds what every window finds
    // (the plain search is quadratic: short texts only).
    if (n <= kComparedUnits) {
      CountryRecognitionResult searched(&heap);
      std::uint8_t score = 0;
      CountrySearchWindow where;
      bool codeMatch = false;
      const std::int32_t c = searched.RecognizeCountryInText(whole, score, where, codeMatch);
      if (searched.Candidates().Count() != 0 || c == 0) {
        CountryRecognitionResult every(&heap);
        CountryCandidateList all(&heap);
        AllCountryWindowCandidates(every, whole, all);
        all.Sort();
        std::uint64_t differs = 0;
        if (!SameCountryCandidates(searched.Candidates(), all, differs)) __builtin_trap();
      }
    }

    UniString normalized(&heap, whole);
    normalized.NormalizeForCompare((data[1] & 2) != 0);

    ProvinceMatch m{};
    LookupProvinceName(&heap, whole, m, country);
    if (m.ucScore > 100) __builtin_trap();
    IsProvinceAbbreviation(&heap, whole, country);
  }
  if (heap.IsInUse()) __builtin_trap();
  return 0;
}
