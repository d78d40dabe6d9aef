// PARSE of the parse corpus (bench/corpus/parse_corpus.txt) through the C
// interface, as a host runs it: input set, QV_Process, data cleared, UTF-8
// in and out, on the built-in defaults (no reference database).
//
// BM_ParseCorpus: one thread, one address object, one address per
// iteration in corpus order. Reports addresses per second (items/s), heap
// blocks per address ("allocs", every malloc of the cycle), the 99th
// percentile and the slowest QV_Process in microseconds, and the slowest
// address's corpus line as the label.
// BM_ParseJapanese: six Japanese addresses in turn (see there).
// BM_ParseCorpusPass: one pass over the corpus, for instruction counts.
// BM_ParseCorpusThreads: 1, 4 and 16 threads on 1, 4 and 16 address objects
// (thread t takes object t mod objects; a host serialises the cycles of one
// object, as the engine serialises its calls); items/s over real time.
//
// The corpus path may be given in QV_PARSE_CORPUS; by default it is the one
// of the source tree the benchmark was built from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/MallocCounter.h"
#include "bench/ParseCorpus.h"

namespace {

constexpr int kMaxObjects = 16;

struct Object {
  QV_HANDLE handle = 0;
  std::string parameters;  // the Parameters document it holds now
  std::mutex busy;         // one host cycle at a time
};

struct Setup {
  std::vector<qv_corpus::Address> corpus;
  Object objects[kMaxObjects];
  bool ok = false;
};

std::string CorpusPath() {
  const char* given = std::getenv("QV_PARSE_CORPUS");
  if (given != nullptr && given[0] != '\0') return given;
  return QV_SOURCE_DIR "/bench/corpus/parse_corpus.txt";
}

// The engine and its objects, made once for every benchmark of the run.
Setup& Shared() {
  static Setup* setup = [] {
    auto* s = new Setup;
    std::string error;
    if (!qv_corpus::ReadCorpus(CorpusPath(), s->corpus, error) || s->corpus.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return s;
    }
    const QV_STATUS init = QV_Initialize(
        "<SetConfig><General MaxThreadCount=\"16\" MaxAddressObjectCount=\"16\" "
        "MaxMemoryUsageMB=\"4096\"/></SetConfig>",
        nullptr, nullptr, nullptr);
    if (init < 0 || init > 999) {
      std::fprintf(stderr, "initialise: %d %s\n", static_cast<int>(init), QV_GetErrorMsg(init));
      return s;
    }
    for (Object& o : s->objects) {
      if (QV_GetAddressObject(&o.handle) != 0) return s;
    }
    s->ok = true;
    return s;
  }();
  return *setup;
}

// One host cycle of one address on one object; false when a call failed.
bool Cycle(Object& o, const qv_corpus::Address& a) {
  const std::string parameters = qv_corpus::ParametersFor(a);
  if (parameters != o.parameters) {
    if (QV_SetParametersXML(o.handle, parameters.c_str(), 0, nullptr) != 0) return false;
    o.parameters = parameters;
  }
  qv_corpus::SetInput(o.handle, a);
  const QV_STATUS status = QV_Process(o.handle);
  benchmark::DoNotOptimize(status);
  return QV_ClearData(o.handle) == 0 && status >= 0 && status <= 999;
}

void BM_ParseCorpus(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.ok) {
    state.SkipWithError("no corpus or no engine");
    return;
  }
  Object& o = s.objects[0];
  const std::size_t n = s.corpus.size();
  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::size_t slowest = 0;
  double slowestMicros = 0;
  std::size_t next = 0;
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const qv_corpus::Address& a = s.corpus[next];
    const std::uint64_t before = t_mallocs;
    const auto start = std::chrono::steady_clock::now();
    if (!Cycle(o, a)) {
      state.SkipWithError("a call failed");
      return;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count();
    mallocs += t_mallocs - before;
    if (micros.size() < micros.capacity()) micros.push_back(us);
    if (us > slowestMicros) {
      slowestMicros = us;
      slowest = next;
    }
    next = next + 1 == n ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(mallocs), benchmark::Counter::kAvgIterations);
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["max_us"] = slowestMicros;
    state.SetLabel("slowest: line " + std::to_string(s.corpus[slowest].sourceLine) + ": " +
                   s.corpus[slowest].text.substr(0, 80));
  }
}
BENCHMARK(BM_ParseCorpus)->MinTime(2.0);

// BM_ParseJapanese: Japanese addresses in PARSE through the C interface, one
// host cycle per iteration on one object, in turn: one line with and without
// the default country JPN, with 〒 and full-width digits, the lines of an
// envelope, and a romanised one.
void BM_ParseJapanese(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.ok) {
    state.SkipWithError("no corpus or no engine");
    return;
  }
  static const char* const kRecords[] = {
      "L\t東京都千代田区丸の内1-9-1",
      "L@JPN\t東京都千代田区丸の内１－９－１",
      "L\t日本 〒100-0005 東京都千代田区丸の内1-9-1",
      "L@JPN\t大阪府大阪市北区梅田3-1-1",
      "L@JPN\t〒150-0001\t東京都渋谷区神宮前6丁目12番18号\t日本",
      "L@JPN\t1-9-1 Marunouchi, Chiyoda-ku, Tokyo 100-0005"};
  std::vector<qv_corpus::Address> addresses;
  for (const char* record : kRecords) {
    qv_corpus::Address a;
    std::string error;
    if (!qv_corpus::ParseRecord(record, "", a, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    addresses.push_back(a);
  }
  Object& o = s.objects[1];
  std::size_t next = 0;
  for (auto _ : state) {
    if (!Cycle(o, addresses[next])) {
      state.SkipWithError("a call failed");
      return;
    }
    next = next + 1 == addresses.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseJapanese)->Unit(benchmark::kMicrosecond);

// One pass over the whole corpus per iteration (items: addresses), for
// instruction counts under callgrind that do not depend on where a timed run
// stopped: valgrind --tool=callgrind --toggle-collect=QV_Process
// bench_ParseCorpusBench --benchmark_filter=BM_ParseCorpusPass.
void BM_ParseCorpusPass(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.ok) {
    state.SkipWithError("no corpus or no engine");
    return;
  }
  std::uint64_t mallocs = 0;
  for (auto _ : state) {
    const std::uint64_t before = t_mallocs;
    for (const qv_corpus::Address& a : s.corpus) {
      if (!Cycle(s.objects[0], a)) {
        state.SkipWithError("a call failed");
        return;
      }
    }
    mallocs += t_mallocs - before;
  }
  const auto addresses = state.iterations() * static_cast<std::int64_t>(s.corpus.size());
  state.SetItemsProcessed(addresses);
  state.counters["allocs"] = static_cast<double>(mallocs) / static_cast<double>(addresses);
}
BENCHMARK(BM_ParseCorpusPass)->Iterations(1);

void BM_ParseCorpusThreads(benchmark::State& state) {
  Setup& s = Shared();
  if (!s.ok) {
    state.SkipWithError("no corpus or no engine");
    return;
  }
  const int objects = static_cast<int>(state.range(0));
  Object& o = s.objects[state.thread_index() % objects];
  const std::size_t n = s.corpus.size();
  // Threads start at different places of the corpus.
  std::size_t next = (static_cast<std::size_t>(state.thread_index()) * 97) % n;
  for (auto _ : state) {
    bool ok = false;
    {
      std::lock_guard<std::mutex> lock(o.busy);
      ok = Cycle(o, s.corpus[next]);
    }
    if (!ok) {
      state.SkipWithError("a call failed");
      return;
    }
    next = next + 1 == n ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
// Threads on at most as many objects as there are threads.
const int kRegistered = [] {
  for (const int threads : {1, 4, 16}) {
    for (const int objects : {1, 4, 16}) {
      if (objects > threads) continue;
      benchmark::RegisterBenchmark("BM_ParseCorpusThreads", BM_ParseCorpusThreads)
          ->ArgName("objects")
          ->Arg(objects)
          ->Threads(threads)
          ->UseRealTime()
          ->MinTime(2.0);
    }
  }
  return 0;
}();

}  // namespace
