// Micro-benchmarks of FASTCOMPLETION: the latency of one typed prefix
// ("Ch", "Chaus", "Chausseestraße 1" with postal code 10115, Berlin,
// Deutschland) through the C interface over a German completion file, as
// p50 and p99 of the calls (microseconds) and heap blocks per call; and the
// completion groups and records one run reads for the prefix (counters
// "groups" and "records"; the expansion's limit is 5,000 records, the run
// budgets B1 and B2 come from the search-limit table).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "base/HeapManager.h"
#include "tests/support/ProcessorSurroundings.h"
#include "processors/base/CountryProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/CompletionReferenceWriter.h"
#include "text/constants/CountryIndex.h"

// Heap blocks: every block of the process's heap passes through malloc.
extern "C" void* __libc_malloc(std::size_t size);
namespace {
std::int64_t g_blocks = 0;
}
extern "C" void* malloc(std::size_t size) {
  ++g_blocks;
  return __libc_malloc(size);
}

namespace {

using namespace QV;

const char* const kPrefixes[] = {"Ch", "Chaus", "Chausseestra\xC3\x9F" "e 1"};
// The same prefixes in Latin-1 for the processor's own records.
const char* const kLatin1Prefixes[] = {"Ch", "Chaus", "Chausseestra\xDF" "e 1"};

struct CompletionFile {
  CompletionFile() {
    Testing::CompletionReferenceWriter w;
    w.AddStreet("Chausseestra\xDF" "e", "10115");
    w.AddStreet("Chariteplatz", "10117");
    w.AddStreet("Choriner Stra\xDF" "e", "10119");
    path = w.Write(temp, "DEU");
    dir = path.substr(0, path.size() - std::string("DEU5FC.MD").size());
  }
  Testing::TempFiles temp;
  std::string path;
  std::string dir;
};

CompletionFile& File() {
  static CompletionFile file;
  return file;
}

void BM_TypedPrefixThroughTheInterface(benchmark::State& state) {
  const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                             "Type=\"FASTCOMPLETION\" Path=\"" + File().dir + "\"/></SetConfig>";
  if (QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) != 0) {
    state.SkipWithError("initialisation failed");
    return;
  }
  QV_HANDLE ao = 0;
  QV_GetAddressObject(&ao);
  const char* street = kPrefixes[state.range(0)];
  std::vector<double> micros;
  std::int64_t blocks = 0;
  for (auto _ : state) {
    const std::int64_t before = g_blocks;
    const auto start = std::chrono::steady_clock::now();
    QV_ClearData(ao);
    QV_SetParametersXML(ao, "<Parameters><Process Mode=\"FASTCOMPLETION\"/></Parameters>", 0,
                        nullptr);
    QV_SetInputAddressElement(ao, "Street", 1, nullptr, street);
    QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, "10115");
    QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Berlin");
    QV_SetInputAddressElement(ao, "Country", 1, nullptr, "Deutschland");
    benchmark::DoNotOptimize(QV_Process(ao));
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    blocks += g_blocks - before;
  }
  std::sort(micros.begin(), micros.end());
  auto at = [&micros](double q) {
    return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["blocks"] = benchmark::Counter(static_cast<double>(blocks),
                                                benchmark::Counter::kAvgIterations);
  state.SetLabel(street);
  QV_ReleaseAllAddressObjects();
  QV_DeInitialize();
}
BENCHMARK(BM_TypedPrefixThroughTheInterface)->DenseRange(0, 2);

class CompletionProbe : public CountryProcessor {
 public:
  using CountryProcessor::CountryProcessor;
  using CountryProcessor::m_referenceIdSearch;
};

// The groups and records one run reads for the typed street.
void BM_CompletionReads(benchmark::State& state) {
  ZBRL::HeapManager heap{64 << 20, "Bench"};
  ZBRL::DatabaseFileRef ref(&heap);
  ZBRL::DatabaseFile::Open(ref, &heap, File().path.c_str(), false, false, 16, 1);
  AddressDatabaseFile file(&heap, ref.Get(), File().path.c_str(), 0, FormatVersionRange{2, 2816},
                           true, true, false, 100, "");
  const char* street = kLatin1Prefixes[state.range(0)];
  std::uint64_t groups = 0, records = 0;
  for (auto _ : state) {
    Testing::ProcessorSurroundings s(&heap);
    AddressRecord& r = s.parse.AppendNew();
    UniString text;
    text.AssignLatin1(street, static_cast<std::uint32_t>(std::strlen(street)));
    r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 2, text);
    UniString postal, locality;
    postal.AssignLatin1("10115", 5);
    locality.AssignLatin1("BERLIN", 6);
    r.SetPostalCodeElementListText(r.AddPostalCodeEntry(0x1), 0, postal);
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 0, locality);
    const CountryProcessorArguments a =
        s.Arguments(&heap, Country::kDEU, kProcessFastCompletion, &file);
    CompletionProbe p(a);
    p.Run();
    groups = std::max(groups, p.m_referenceIdSearch.m_ui64GroupsRead);
    records = std::max(records, p.m_referenceIdSearch.m_ui64RecordsRead);
  }
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["records"] = static_cast<double>(records);
  state.SetLabel(kPrefixes[state.range(0)]);
}
BENCHMARK(BM_CompletionReads)->DenseRange(0, 2);

}  // namespace
