// Micro-benchmarks of the enrichment set-up per result: the German module
// over a written supplementary table (locality key found after the key with
// the street, street code chosen by house number), and geocoding over a
// written geocoding table (house number interpolated along a polyline; a
// street found without a fitting entry). Counter: heap blocks per result
// ("allocs").

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "QV_XMLParser/Parameters.h"
#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "bench/CountingAllocator.h"
#include "enrich/EnrichmentSetUp.h"
#include "format/ResultFormatContext.h"
#include "refdata/ContextCache.h"
#include "refdata/DatabaseManager.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/SupplementaryFileWriter.h"
#include "text/constants/CountryIndex.h"

namespace {

using namespace QV;

UniString Text(ZBRL::Allocator* a, const char* text) {
  return UniString::ConstructFromTextWithAllocator(a, text, 9);
}

// A German result: postal code, locality, street and house number.
void Fill(AddressRecord& r, ZBRL::Allocator* a, const char* number) {
  r.SetPostalCodeElementListText(r.AddPostalCodeEntry(1), 2, Text(a, "10115"));
  r.SetLocalityElementListText(r.AddLocalityEntry(1), 2, Text(a, "BERLIN"));
  // The house number is stored as a part of the street entry, so the street has to be added first
  // and its index passed on.
  const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
  r.SetStreetElementListText(s, 2, Text(a, "HAUPTSTRASSE"));
  r.SetStreetPartElementListText(s, r.AddStreetPart(s, 0, 0), 0, Text(a, number));
}

// Writes one supplementary and one geocoding file for Germany and opens both through a single
// manager. The keys are made from the postal code, locality and street that Fill sets, so the two
// must be changed together.
struct Tables {
  Tables() {
    Testing::SupplementaryFileWriter de;
    de.country = Country::kDEU;
    de.sizeLists[0] = "5;5;0;20;20;0";
    de.sizeLists[1] = "5;5;20;20;0;0";
    de.AddTable(0, {"10115BERLIN"}, {"11000000;11000000000"}, 5);
    de.AddTable(2, {"10115BNHAUPTSTRASSE"}, {"123;0@AAA|5@BBB"}, 5);
    de.Write(temp, "DEU5E1.MD");
    Testing::SupplementaryFileWriter gc;
    gc.country = Country::kDEU;
    gc.sizeLists[0] = "5;5;0;20;20;0";
    gc.unitText = "DEGREES";
    // The entry covers 1-99. House numbers 51 and 52 both lie within those bounds, yet the
    // benchmarks expect EGC8 for 51 and EGC7 for 52: an even number does not fit this odd range,
    // and only the street is found.
    gc.AddTable(2, {"10115BNHAUPTSTRASSE"},
                {"#@9,5;48,1|1-99@9,5;48,1;1000;0;500;500;-200;300"}, 5);
    const std::string path = gc.Write(temp, "DEU5GC.MD");
    // Keeps everything up to and including the last slash, so "/tmp/x/DEU5GC.MD" gives "/tmp/x/".
    // The manager is given this folder, not file names, and both files must be in it before the
    // entries are opened.
    const std::string dir = path.substr(0, path.rfind('/') + 1);
    UniString folder = Text(&files, dir.c_str());
    manager.Construct(&files, &files, false);
    manager.OpenEntry(folder, Country::kDEU, kDatabaseSupplementary, true, false, false);
    manager.OpenEntry(folder, Country::kDEU, kDatabaseGeocoding, true, false, false);
  }
  // The manager is shut down here, while the heap it was constructed with still exists.
  ~Tables() { manager.Destroy(); }
  Testing::TempFiles temp;
  ZBRL::HeapManager files{64 << 20, "Files"};
  DatabaseManager manager;
};

Tables& TheTables() {
  static Tables t;
  return t;
}

// Exactly one of german and geocoding should be true: the status to check is chosen by german
// alone, so with both on the geocoding result would go unchecked.
void RunEnrichment(benchmark::State& state, bool german, bool geocoding, const char* number,
                   const char* status) {
  Tables& tables = TheTables();
  bench::CountingAllocator heap;
  // The cache outlives the iterations, so later ones can find data that the first one read.
  ContextCache cache(&heap, kCacheSizeSmall, nullptr);
  Parameters parameters;
  parameters.Process.EnrichmentSupplementaryDE = german ? kSwitchOn : kSwitchOff;
  parameters.Process.EnrichmentGeoCoding = geocoding ? kSwitchOn : kSwitchOff;
  auto input = std::make_unique<AddressRecord>(&heap);
  auto results = std::make_unique<AddressRecordList>(&heap);
  Fill(results->AppendNew(), &heap, number);
  auto context = std::make_unique<ResultFormatContext>(&heap, *input, parameters);
  context->ApplyParameters(parameters, 0);
  // The call holds plain pointers to the objects above, which therefore have to live until the
  // loop ends. It is filled once and reused for each iteration.
  EnrichmentCall call;
  call.allocator = &heap;
  call.manager = &tables.manager;
  call.cache = cache.ForReads();
  call.settings = &parameters.Process;
  call.country = call.identifiedCountry = Country::kDEU;
  call.runnable = true;
  call.context = context.get();
  call.input = input.get();
  call.results = results.get();
  const ResultText text = german ? kSupplementaryDeStatus : kGeoCodingStatus;
  const std::int64_t before = heap.count;
  // The same result record is enriched again and again, so its enrichments are emptied first;
  // otherwise those of earlier iterations would still be there.
  for (auto _ : state) {
    (*results)[0].enrichments.Clear();
    RunEnrichments(call);
    // Narrowing each unit to char is enough for plain ASCII tags such as EDE1. The string does not
    // use the counting heap, so it adds nothing to "allocs".
    std::string tag;
    const UniString& t = (*results)[0].resultTexts[text];
    for (std::uint32_t i = 0; i < t.GetUnitLength(); ++i) tag += static_cast<char>(t.GetUnits()[i]);
    if (tag != status) state.SkipWithError(("unexpected status " + tag).c_str());
  }
  bench::ReportAllocations(state, heap, before);
}

void BM_EnrichGermanCodes(benchmark::State& state) {
  RunEnrichment(state, true, false, "4711", "EDE1");
}
void BM_EnrichGeocodeInterpolated(benchmark::State& state) {
  RunEnrichment(state, false, true, "51", "EGC8");
}
void BM_EnrichGeocodeStreetOnly(benchmark::State& state) {
  RunEnrichment(state, false, true, "52", "EGC7");
}
BENCHMARK(BM_EnrichGermanCodes);
BENCHMARK(BM_EnrichGeocodeInterpolated);
BENCHMARK(BM_EnrichGeocodeStreetOnly);

}  // namespace
