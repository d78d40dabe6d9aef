// French addresses through the C interface, as a host runs them: input line
// set, QV_Process, the process status read, data cleared. The reference is
// the demonstration file demo/FRA5BI.MD when QV_FRA_DEMO names its folder
// (every commune of France), else the small French fixture
// (tests/support/refdb/FrenchReference.h).
//
// BM_FrenchAddress: the argument picks the address: 0 a CERTIFIED match
// with a repetition suffix, 1 a misspelt locality (BATCH), 2 a street the
// reference does not hold (BATCH). Reports addresses per second, heap
// blocks per address ("allocs") and the median and 99th percentile of
// QV_Process in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/MallocCounter.h"
#include "tests/support/TempFile.h"
#include "tests/support/refdb/FrenchReference.h"

namespace {

struct Case {
  const char* line;
  const char* mode;
};
const Case kCases[] = {
    {"12BIS RUE DE LA PAIX, 75002 PARIS, FRANCE", "CERTIFIED"},
    {"10 RUE DE LA PAIX, 75002 PARSI, FRANCE", "BATCH"},
    {"10 RUE INCONNUE, 75002 PARIS, FRANCE", "BATCH"},
};

struct Engine {
  QV::Testing::TempFiles temp;
  QV_HANDLE ao = 0;
  bool ok = false;
};

Engine& Shared() {
  static Engine* engine = [] {
    auto* e = new Engine;
    std::string dir;
    if (const char* demo = std::getenv("QV_FRA_DEMO")) {
      dir = std::string(demo) + "/";
    } else {
      const std::string path = QV::Testing::FrenchReference().Write(e->temp, "FRA5BI.MD");
      dir = path.substr(0, path.size() - std::string("FRA5BI.MD").size());
    }
    const std::string config = "<SetConfig><General/><DataBase CountryISO3=\"FRA\" "
                               "Type=\"BATCH_INTERACTIVE\" Path=\"" + dir + "\"/></SetConfig>";
    e->ok = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) == 0 &&
            QV_GetAddressObject(&e->ao) == 0;
    return e;
  }();
  return *engine;
}

bool Cycle(QV_HANDLE ao, const char* line) {
  if (QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, line) != 0) return false;
  const QV_STATUS status = QV_Process(ao);
  char value[16];
  QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value);
  benchmark::DoNotOptimize(value);
  return status == 0 && QV_ClearData(ao) == 0;
}

void BM_FrenchAddress(benchmark::State& state) {
  Engine& e = Shared();
  const Case& c = kCases[state.range(0)];
  const std::string xml = std::string("<Parameters><Process Mode=\"") + c.mode +
                          "\"/><Input Encoding=\"UTF-8\"/><Result Encoding=\"UTF-8\"/></Parameters>";
  if (!e.ok || QV_SetParametersXML(e.ao, xml.c_str(), 0, nullptr) != 0 || !Cycle(e.ao, c.line)) {
    state.SkipWithError("no engine over the French reference, or a call failed");
    return;
  }
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = t_mallocs;
    const auto start = std::chrono::steady_clock::now();
    if (!Cycle(e.ao, c.line)) {
      state.SkipWithError("a call failed");
      return;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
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
BENCHMARK(BM_FrenchAddress)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
