// Benchmarks of the US line parser: the parser alone (entry, classifier,
// last line, delivery-line driver) on the test lines, with the heap blocks
// it takes per address, its growth for delivery lines of 50, 120 and 255
// characters, and USA PARSE through QV_Process.

#include <benchmark/benchmark.h>

#include <string>

#include "Quorvat5.h"
#include "bench/CountingAllocator.h"
#include "usa/CassProcessor.h"
#include "usa/CassSteps.h"
#include "usa/EmbeddedTables.h"
#include "usa/UsLineParser.h"

namespace {

using namespace QV;

const EmbeddedTables* const* Tables() {
  static EmbeddedTables tables(ZBRL::GetDefaultAllocator());
  static const EmbeddedTables* pointer = &tables;
  return &pointer;
}

// One address through the parser and the plain finishing step.
void ParseOnce(bench::CountingAllocator& heap, const char* delivery, const char* last) {
  void* storage = ZBRL::Allocate(&heap, sizeof(CassProcessor));
  CassProcessor* p = CassProcessor::Construct(storage, &heap, 1);
  p->Input.LineDelimiter.AssignCString("\r\n");
  p->Input.Lines.Lines[1].AssignCString(delivery);
  p->Input.Lines.Lines[2].AssignCString(last);
  UsLookupContext context;
  context.Init(&heap, Tables());
  ParseUsAddressLines(context, *p);
  DispatchCassStep(context.tables, *p, 0, 0);
  benchmark::DoNotOptimize(p->Parsed.PrimaryNumber.GetLength());
  CassProcessor::Destruct({&heap, p});
}

void BM_ParseTestLines(benchmark::State& state) {
  static const char* const kLines[][2] = {
      {"1600 PENNSYLVANIA AVE NW", "WASHINGTON DC 20500"},
      {"123 N MAIN ST APT 4", "SPRINGFIELD IL 62701-1234"},
      {"PO BOX 12", "SPRINGFIELD IL 62701"},
      {"RR 2 BOX 15", "SPRINGFIELD IL 62701"},
      {"PSC 1234 BOX 56", "APO AE 09012"}};
  bench::CountingAllocator heap;
  std::size_t k = 0;
  for (auto _ : state) {
    ParseOnce(heap, kLines[k][0], kLines[k][1]);
    k = (k + 1) % 5;
  }
  bench::ReportAllocations(state, heap);
}
BENCHMARK(BM_ParseTestLines);

// A delivery line of `state.range(0)` characters: house number, street
// words and a unit.
void BM_ParseLongLine(benchmark::State& state) {
  std::string line = "123 N";
  while (line.size() + 11 < static_cast<std::size_t>(state.range(0))) line += " MAPLEWOOD";
  line += " ST APT 4";
  line.resize(static_cast<std::size_t>(state.range(0)), 'X');
  bench::CountingAllocator heap;
  for (auto _ : state) ParseOnce(heap, line.c_str(), "SPRINGFIELD IL 62701");
  bench::ReportAllocations(state, heap);
}
BENCHMARK(BM_ParseLongLine)->Arg(50)->Arg(120)->Arg(255);

void BM_UsParseThroughProcess(benchmark::State& state) {
  // 900: initialised without reference data, which PARSE does not need.
  static const bool ready =
      QV_Initialize("<SetConfig><General MaxThreadCount=\"1\" MaxAddressObjectCount=\"1\" "
                    "MaxMemoryUsageMB=\"600\"/></SetConfig>",
                    nullptr, nullptr, nullptr) == 900;
  QV_HANDLE ao = 0;
  if (!ready || QV_GetAddressObject(&ao) != 0) {
    state.SkipWithError("no engine");
    return;
  }
  QV_SetParametersXML(
      ao, "<Parameters><Process Mode=\"PARSE\"/><Input ForceCountryISO3=\"USA\"/></Parameters>",
      0, nullptr);
  for (auto _ : state) {
    QV_SetInputAddressLine(ao, "DeliveryAddressLine", 1, "1600 Pennsylvania Ave NW");
    QV_SetInputAddressLine(ao, "CountrySpecificLocalityLine", 1, "Washington DC 20500");
    QV_Process(ao);
    QV_ClearData(ao);
  }
  QV_ReleaseAddressObject(ao);
}
BENCHMARK(BM_UsParseThroughProcess);

}  // namespace
