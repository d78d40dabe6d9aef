// BATCH, INTERACTIVE and FASTCOMPLETION per address on a national-size
// German reference file (bench/NationalGermanReference.h), through the C
// interface, on one thread and on sixteen (one address object each). Every
// run reports addresses per second, the 99th percentile of one address's
// time ("p99_us") and the resident size ("rss_mb"); BM_OpenNationalFile
// times the engine's start on the file. "allocs" counts the heap blocks of
// one address (every malloc of the cycle, bench/MallocCounter.h).
//
// The file is generated on the first run into $QV_SCALE_DIR (default
// /tmp/qv_scale) and reused after; QV_SCALE_STREETS sets its size (default
// 1,000,000 streets; the generation takes minutes and a few GB).
// QV_SCALE_PRELOADING sets the file's PreloadingType (NONE, the default;
// PARTIAL holds the index tables and as much else as fits into a fifth of
// the file in memory; FULL the whole file), QV_SCALE_METHOD the
// PreloadingMethod (MAP, the default, or LOAD).
//
//   build/release/bench_BatchScaleBench --benchmark_filter=Batch
//   QV_SCALE_PRELOADING=PARTIAL build/release/bench_BatchScaleBench --benchmark_filter=Batch

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Quorvat5.h"
#include "bench/MallocCounter.h"
#include "bench/NationalGermanReference.h"

namespace {

const QV::Bench::NationalGermanReference& Reference() {
  static const QV::Bench::NationalGermanReference ref = [] {
    const char* dir = std::getenv("QV_SCALE_DIR");
    const std::string directory = dir != nullptr ? dir : "/tmp/qv_scale";
    mkdir(directory.c_str(), 0755);
    const char* size = std::getenv("QV_SCALE_STREETS");
    return QV::Bench::WriteNationalGermanReference(
        directory, size != nullptr ? std::strtoul(size, nullptr, 10) : 1000000);
  }();
  return ref;
}

double ResidentMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return 0;
}

std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0 ? value : fallback;
}

std::string Config(const std::string& type) {
  return "<SetConfig><General MaxThreadCount=\"16\" MaxAddressObjectCount=\"32\" "
         "MaxMemoryUsageMB=\"4000\" PreloadingMethod=\"" +
         Setting("QV_SCALE_METHOD", "MAP") +
         "\"/><DataBase CountryISO3=\"DEU\" Type=\"" + type + "\" PreloadingType=\"" +
         Setting("QV_SCALE_PRELOADING", "NONE") + "\" Path=\"" + Reference().directory +
         "/\"/></SetConfig>";
}

// The engine is started once for all threads of a run.
std::mutex g_engineLock;
std::string g_engineType;

void StartEngine(const std::string& type) {
  std::lock_guard<std::mutex> lock(g_engineLock);
  if (g_engineType == type) return;
  if (!g_engineType.empty()) QV_DeInitialize();
  g_engineType = type;
  if (QV_Initialize(Config(type).c_str(), nullptr, nullptr, nullptr) > 999) g_engineType.clear();
}

void RunMode(benchmark::State& state, const char* mode) {
  const bool completion = std::string(mode) == "FASTCOMPLETION";
  // Every thread asks; the first one starts the engine, the others wait for it.
  StartEngine(completion ? "FASTCOMPLETION" : "BATCH_INTERACTIVE");
  const auto& addresses = Reference().addresses;
  QV_HANDLE ao = 0;
  bool started = false;
  {
    std::lock_guard<std::mutex> lock(g_engineLock);
    started = !g_engineType.empty();
  }
  if (!started || addresses.empty()) {
    state.SkipWithError("engine not started on the national file");
    return;
  }
  if (QV_GetAddressObject(&ao) != 0) {
    state.SkipWithError("no address object for this thread");
    return;
  }
  const std::string xml = std::string("<Parameters><Process Mode=\"") + mode +
                          "\"/><Input Encoding=\"UTF-8\" DefaultCountryISO3=\"DEU\"/>"
                          "<Result Encoding=\"UTF-8\"/></Parameters>";
  QV_SetParametersXML(ao, xml.c_str(), 0, nullptr);
  std::vector<double> times;
  std::uint64_t mallocs = 0;
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 7919;
  for (auto _ : state) {
    const QV::Bench::NationalAddress& a = addresses[i++ % addresses.size()];
    const std::uint64_t before = t_mallocs;
    const auto start = std::chrono::steady_clock::now();
    if (completion) {
      QV_SetInputAddressElement(ao, "Street", 1, nullptr, a.street.substr(0, 5).c_str());
      QV_SetInputAddressElement(ao, "PostalCode", 1, nullptr, a.postalCode.c_str());
      QV_SetInputAddressElement(ao, "Locality", 1, nullptr, a.locality.c_str());
    } else {
      QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, (a.street + " " + a.number).c_str());
      QV_SetInputAddressLine(ao, "FormattedAddressLine", 2, (a.postalCode + " " + a.locality).c_str());
    }
    benchmark::DoNotOptimize(QV_Process(ao));
    QV_ClearData(ao);
    const auto end = std::chrono::steady_clock::now();
    mallocs += t_mallocs - before;
    times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  QV_ReleaseAddressObject(ao);
  if (!times.empty()) {
    std::sort(times.begin(), times.end());
    state.counters["p99_us"] = benchmark::Counter(times[times.size() * 99 / 100],
                                                  benchmark::Counter::kAvgThreads);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
  state.counters["addresses_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (state.thread_index() == 0) state.counters["rss_mb"] = ResidentMegabytes();
}

void BM_BatchNational(benchmark::State& state) { RunMode(state, "BATCH"); }
void BM_InteractiveNational(benchmark::State& state) { RunMode(state, "INTERACTIVE"); }
void BM_FastCompletionNational(benchmark::State& state) { RunMode(state, "FASTCOMPLETION"); }
BENCHMARK(BM_BatchNational)->Threads(1)->Threads(16)->UseRealTime();
BENCHMARK(BM_InteractiveNational)->Threads(1)->Threads(16)->UseRealTime();
BENCHMARK(BM_FastCompletionNational)->Threads(1)->Threads(16)->UseRealTime();

// The engine's start on the national file: initialise and tear down.
void BM_OpenNationalFile(benchmark::State& state) {
  {
    std::lock_guard<std::mutex> lock(g_engineLock);
    if (!g_engineType.empty()) QV_DeInitialize();
    g_engineType.clear();
  }
  const std::string config = Config("BATCH_INTERACTIVE");
  for (auto _ : state) {
    if (QV_Initialize(config.c_str(), nullptr, nullptr, nullptr) > 999) {
      state.SkipWithError("engine not started on the national file");
      break;
    }
    state.PauseTiming();
    state.counters["rss_mb"] = ResidentMegabytes();
    QV_DeInitialize();
    state.ResumeTiming();
  }
  state.counters["streets"] = static_cast<double>(Reference().streets);
  state.counters["localities"] = static_cast<double>(Reference().localities);
}
BENCHMARK(BM_OpenNationalFile)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
