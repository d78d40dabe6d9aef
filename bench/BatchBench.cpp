// BATCH through the C interface over the German street fixture
// (tests/support/refdb/GermanStreetReference.h), as a host runs it: input
// lines set, QV_Process, the process status read, data cleared.
//
// BM_BatchAddress: one thread, one address object; the arguments pick the
// address: 0 the exact street, 1 the misspelt street, 2 an address the
// reference does not hold. Reports addresses per second (items/s), heap
// blocks per address ("allocs", every malloc of the cycle after a warm-up
// cycle) and the median and 99th percentile of QV_Process in microseconds.
// The ranking's own cost against 1 to 100 slots is bench/RankingBench.cpp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/MallocCounter.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/GermanStreetReference.h"

namespace {

const char* const kAddresses[][3] = {
    {"Chausseestraße 10", "10115 Berlin", "Deutschland"},
    {"Chauseestraße 10", "10115 Berlin", "Deutschland"},
    {"Hauptstraße 1", "99998 Nirgendwo", "Deutschland"},
};

struct Engine {
  QV::Testing::TempFiles temp;
  QV_HANDLE ao = 0;
  bool ok = false;
};

// The engine over the fixture, made once for every benchmark of the run.
Engine& Shared() {
  static Engine* engine = [] {
    auto* e = new Engine;
    const std::string path = QV::Testing::GermanStreetReference().Write(e->temp, "DEU5BI.MD");
    const std::string dir = path.substr(0, path.size() - std::string("DEU5BI.MD").size());
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    e->ok = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) == 0 &&
            QV_GetAddressObject(&e->ao) == 0 &&
            QV_SetParametersXML(e->ao,
                                "<Parameters><Process Mode=\"BATCH\"/><Input Encoding=\"UTF-8\"/>"
                                "<Result Encoding=\"UTF-8\"/></Parameters>",
                                0, nullptr) == 0;
    return e;
  }();
  return *engine;
}

bool Cycle(QV_HANDLE ao, const char* const (&lines)[3]) {
  for (std::uint32_t i = 0; i < 3; ++i) {
    if (QV_SetInputAddressLine(ao, "FormattedAddressLine", i + 1, lines[i]) != 0) return false;
  }
  const QV_STATUS status = QV_Process(ao);
  char value[16];
  QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
  benchmark::DoNotOptimize(value);
  return status == 0 && QV_ClearData(ao) == 0;
}

void BM_BatchAddress(benchmark::State& state) {
  Engine& e = Shared();
  const auto& lines = kAddresses[state.range(0)];
  if (!e.ok || !Cycle(e.ao, lines)) {
    state.SkipWithError("no engine over the fixture, or a call failed");
    return;
  }
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = t_mallocs;
    const auto start = std::chrono::steady_clock::now();
    if (!Cycle(e.ao, lines)) {
      state.SkipWithError("a call failed");
      return;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
    mallocs += t_mallocs - before;
    if (micros.size() < micros.capacity()) micros.push_back(us);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
}
BENCHMARK(BM_BatchAddress)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
