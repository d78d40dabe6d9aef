// Fuzzes the free-form hint parser: the first byte picks the country among
// the 21 with their own corrector, DEU and POL (a generic pattern block);
// the rest is one complete-address text (ISO-8859-1, or UTF-16LE after a
// 0xFF byte), run through the hint parser over a small reference file of
// postal codes, street and locality words. Nothing may crash, hang or leak
// (every block of the region comes back), at most 99 records are emitted
// and the building stays within its budget and ceilings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "hints/HintCombinationSearch.h"
#include "hints/HintContext.h"
#include "hints/HintParser.h"
#include "parse/GeneralParser.h"
#include "tests/support/refdb/HintReferenceWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

constexpr std::int32_t kCountries[] = {
    Country::kARG, Country::kAUS, Country::kAUT, Country::kBEL, Country::kBRA, Country::kCAN,
    Country::kCHE, Country::kDNK, Country::kESP, Country::kFIN, Country::kFRA, Country::kGBR,
    Country::kIRL, Country::kITA, Country::kLUX, Country::kMEX, Country::kNLD, Country::kNOR,
    Country::kNZL, Country::kSWE, Country::kUSA, Country::kDEU, Country::kPOL};

// The reference data of every run (written and opened once per process).
Testing::HintReference ReferenceData() {
  Testing::HintReference r;
  r.postalCodes = {"12", "10115", "1010", "K1A0B1"};
  r.streetWords = {{"MAIN", "MAIN|MAIN ST\xA4S1|A2"}, {"TOWER", "TOWER\xA4" "B1"}};
  r.localityWords = {{"BERLIN", "BERLIN\xA4L1"}, {"VAN", "VAN\xA4L1"}};
  r.shortestPostalCode = 2;
  r.longestPostalCode = 6;
  r.dataFlags = 0x140;
  return r;
}

UniString TextOf(ZBRL::Allocator* a, const std::uint8_t* data, std::size_t size) {
  std::u16string s;
  if (size > 0 && data[0] == 0xFF) {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      s.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    }
  } else {
    for (std::size_t i = 0; i < size; ++i) s.push_back(static_cast<char16_t>(data[i]));
  }
  return UniString::ConstructFromUnitsCountedWithAllocator(a, s.data(),
                                                           static_cast<std::uint32_t>(s.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Testing::OpenedHintReference reference(ReferenceData(), "FUZ5FC.MD");
  if (size == 0 || reference.file->GetStatus() != 0) return 0;
  const std::int32_t country = kCountries[data[0] % std::size(kCountries)];
  ZBRL::MemoryRegion heap = FuzzSupport::FreshHeap("hint parser");
  {
    // The parser is too large for a thread's stack.
    auto owned = std::make_unique<GeneralParser>(&heap);
    GeneralParser& parser = *owned;
    parser.SetCountryIndex(country);
    parser.LoadCountryRuleLists(country);
    AddressRecord input(&heap);
    const std::uint64_t e = input.AddAddressCompleteEntry(0, 0);
    input.SetAddressCompleteElementList(
        e, 0, ElementItemList(&heap, TextOf(&heap, data + 1, size - 1), 0, 0, UniString()));
    HintContext context(&heap, reference.file.get(), nullptr, &parser, country, nullptr);
    HintParser hints(&heap, parser, context, country, input);
    hints.Run();
    if (hints.GetCombinations().GetCount() > 99) std::abort();
    if (hints.GetCounters().buildCalls > HintCorrector::kBuildBudget) std::abort();
    if (hints.GetSearchSteps() > HintCombinationSearch::kStepCeiling + 1) std::abort();
    AddressRecordList out(&heap);
    if (hints.EmitResults(out) > 99) std::abort();
  }
  if (heap.GetLiveBlockCount() != 0) std::abort();
  return 0;
}
