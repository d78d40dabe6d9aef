// Benchmarks of the interface: the per-address call cycle of a host on 1, 4
// and 16 threads (each on its own address object), and the result XML
// writer for 1, 10 and 100 results.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Quorvat5.h"
#include "QV_XMLParser/ResultAccess.h"
#include "QV_XMLParser/ResultDocument.h"
#include "format/ResultFormatContext.h"
#include "model/AddressRecord.h"

namespace {

// Only status 900 counts as success, so any other status, 0 included, makes the benchmark skip.
// The configuration names no database.
bool InitialiseOnce() {
  const char* config =
      "<SetConfig><General MaxThreadCount=\"16\" MaxAddressObjectCount=\"16\" "
      "MaxMemoryUsageMB=\"1200\"/></SetConfig>";
  const QV_STATUS status = QV_Initialize(config, nullptr, nullptr, nullptr);
  return status == 900;
}

void BM_AddressCycle(benchmark::State& state) {
  // A function-local static is initialised once per process: threads arriving together wait for
  // the first one, and the later runs with 4 and 16 threads reuse its result.
  static const bool initialised = InitialiseOnce();
  if (!initialised) {
    state.SkipWithError("initialisation failed");
    return;
  }
  QV_HANDLE ao = 0;
  // Each thread takes its own object before the loop, so neither this call nor the release is
  // timed. With 16 threads this needs all 16 objects the configuration allows.
  if (QV_GetAddressObject(&ao) != 0) {
    state.SkipWithError("no address object");
    return;
  }
  char value[256];
  uint32_t count = 0;
  for (auto _ : state) {
    QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Street");
    QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, "Springfield IL 62701");
    QV_Process(ao);
    QV_GetResultCount(ao, &count);
    QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
    QV_ClearData(ao);
    benchmark::DoNotOptimize(value);
  }
  QV_ReleaseAddressObject(ao);
  state.SetItemsProcessed(state.iterations());
}
// Rates are based on wall-clock time, so they show how throughput scales with threads. A larger
// thread count needs higher limits in InitialiseOnce.
BENCHMARK(BM_AddressCycle)->Threads(1)->Threads(4)->Threads(16)->UseRealTime();

void BM_ResultDocumentWrite(benchmark::State& state) {
  QV::ZBRL::Allocator* allocator = QV::ZBRL::GetDefaultAllocator();
  auto results = std::make_unique<QV::AddressRecordList>(allocator);
  QV::AddressRecord input(allocator);
  const QV::UniString street = QV::UniString::ConstructFromText("Main Street 12", 9);
  const QV::UniString locality = QV::UniString::ConstructFromText("Springfield", 9);
  // The records are built once, outside the timing; an argument of 100 gives 100 records with one
  // street and one locality each.
  for (int64_t i = 0; i < state.range(0); ++i) {
    QV::AddressRecord& r = results->AppendNew();
    r.SetStreetElementListText(r.AddStreetEntry(0x1, 0, 0), 0, street);
    r.SetLocalityElementListText(r.AddLocalityEntry(0x1), 0, locality);
  }
  QV::Parameters parameters;
  QV::ResultFormatContext context(allocator, input, parameters);
  for (auto _ : state) {
    // Access, document and output string are made anew in each iteration, so their construction
    // and destruction count in the time.
    QV::ResultAccess access(*results, input, parameters, context);
    QV::ResultDocument document(allocator, access);
    QV::UniString out(allocator);
    QV::CharsetCode charset = 0;
    bool bom = false;
    document.Write("S4", "NO", out, charset, 0, bom);
    benchmark::DoNotOptimize(out.GetUnitLength());
  }
  // The record count is the N against which oN fits the measured times.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResultDocumentWrite)->Arg(1)->Arg(10)->Arg(100)->Complexity(benchmark::oN);

}  // namespace
