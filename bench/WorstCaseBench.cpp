// The worst case of one call: every address of the hostile set
// (bench/corpus/hostile_corpus.txt, tools/gen_hostile_corpus.py) and of the
// parse corpus (bench/corpus/parse_corpus.txt) through the C interface in
// PARSE (built-in defaults), BATCH and FASTCOMPLETION (the demonstration
// database, tools/demo/), as a host runs it: parameters, input, QV_Process,
// data cleared.
//
// BM_WorstCase/<mode>: one sweep. Each address is processed kPasses times
// and its time is its fastest QV_Process (the machine may be shared: the
// fastest pass is the one least disturbed). Counters, in milliseconds:
// hostile_max_ms (the slowest hostile input), corpus_p99_ms and
// corpus_max_ms; the label names the slowest hostile input and the slowest
// corpus address by their file lines. With QV_WORST_CASE_TABLE=1 every
// hostile input's time is printed to stderr.
//
// Paths: QV_PARSE_CORPUS, QV_HOSTILE_CORPUS and QV_DEMO_DATABASE override
// the source tree's corpora and the demonstration database beside the
// benchmark binary (build/<preset>/demo: `cmake --build ... --target
// demo_database`).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "bench/ParseCorpus.h"

namespace {

constexpr int kPasses = 3;

std::string PathFrom(const char* variable, const std::string& fallback) {
  const char* given = std::getenv(variable);
  return given != nullptr && given[0] != '\0' ? given : fallback;
}

std::string DemoDatabase() {
  char exe[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
  dir = dir.substr(0, dir.rfind('/') + 1) + "demo";
  return PathFrom("QV_DEMO_DATABASE", dir);
}

std::vector<qv_corpus::Address> Read(const char* variable, const char* file) {
  std::vector<qv_corpus::Address> set;
  std::string error;
  const std::string path = PathFrom(variable, QV_SOURCE_DIR "/bench/corpus/" + std::string(file));
  if (!qv_corpus::ReadCorpus(path, set, error)) std::fprintf(stderr, "%s\n", error.c_str());
  return set;
}

const std::vector<qv_corpus::Address>& HostileSet() {
  static const auto set = Read("QV_HOSTILE_CORPUS", "hostile_corpus.txt");
  return set;
}

const std::vector<qv_corpus::Address>& ParseCorpus() {
  static const auto set = Read("QV_PARSE_CORPUS", "parse_corpus.txt");
  return set;
}

// The corpus parameters with the mode of the run.
std::string ParametersFor(const qv_corpus::Address& a, const std::string& mode) {
  std::string p = qv_corpus::ParametersFor(a);
  const std::string parse = "Mode=\"PARSE\"";
  p.replace(p.find(parse), parse.size(), "Mode=\"" + mode + "\"");
  return p;
}

// The fastest of kPasses processings of `a`, in milliseconds; negative when
// the parameters or the clearing failed.
double Time(QV_HANDLE ao, const qv_corpus::Address& a, const std::string& mode) {
  const std::string parameters = ParametersFor(a, mode);
  double best = -1;
  for (int pass = 0; pass < kPasses; ++pass) {
    if (QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr) != 0) return -1;
    qv_corpus::SetInput(ao, a);
    const auto start = std::chrono::steady_clock::now();
    const QV_STATUS status = QV_Process(ao);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    // A hostile input may well be refused with an error status: that is an
    // answer like any other, timed as such.
    benchmark::DoNotOptimize(status);
    if (QV_ClearData(ao) != 0) return -1;
    if (best < 0 || ms < best) best = ms;
  }
  return best;
}

struct Slowest {
  double ms = 0;
  std::size_t line = 0;
};

void BM_WorstCase(benchmark::State& state, const std::string& mode) {
  const auto& hostile = HostileSet();
  const auto& corpus = ParseCorpus();
  if (hostile.empty() || corpus.empty()) {
    state.SkipWithError("no corpus");
    return;
  }
  std::string config = "<SetConfig><General MaxMemoryUsageMB=\"4096\"/>";
  if (mode != "PARSE") {
    config += "<DataBase CountryISO3=\"DEU\" Type=\"" +
              std::string(mode == "FASTCOMPLETION" ? "FASTCOMPLETION" : "BATCH_INTERACTIVE") +
              "\" Path=\"" + DemoDatabase() + "/\"/>";
  }
  config += "</SetConfig>";
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  QV_HANDLE ao = 0;
  if (init < 0 || init > 999 || (mode != "PARSE" && init != 0) || QV_GetAddressObject(&ao) != 0) {
    state.SkipWithError(("initialise: " + std::to_string(init) + " " + QV_GetErrorMsg(init))
                            .c_str());
    QV_DeInitialize();
    return;
  }
  const bool table = std::getenv("QV_WORST_CASE_TABLE") != nullptr;
  Slowest worstHostile, worstCorpus;
  std::vector<double> corpusTimes;
  for (auto _ : state) {
    for (const auto& a : hostile) {
      const double ms = Time(ao, a, mode);
      if (ms < 0) {
        state.SkipWithError(("a call failed, hostile line " + std::to_string(a.sourceLine))
                                .c_str());
        break;
      }
      if (table) {
        std::fprintf(stderr, "%s line %3zu: %9.3f ms\n", mode.c_str(), a.sourceLine, ms);
      }
      if (ms > worstHostile.ms) worstHostile = {ms, a.sourceLine};
    }
    for (const auto& a : corpus) {
      const double ms = Time(ao, a, mode);
      if (ms < 0) {
        state.SkipWithError(("a call failed, corpus line " + std::to_string(a.sourceLine))
                                .c_str());
        break;
      }
      corpusTimes.push_back(ms);
      if (ms > worstCorpus.ms) worstCorpus = {ms, a.sourceLine};
    }
  }
  QV_ReleaseAddressObject(ao);
  QV_DeInitialize();
  if (corpusTimes.empty()) return;
  std::sort(corpusTimes.begin(), corpusTimes.end());
  state.counters["hostile_max_ms"] = worstHostile.ms;
  state.counters["corpus_p99_ms"] =
      corpusTimes[std::min(corpusTimes.size() - 1, corpusTimes.size() * 99 / 100)];
  state.counters["corpus_max_ms"] = worstCorpus.ms;
  state.SetLabel("slowest: hostile line " + std::to_string(worstHostile.line) +
                 ", corpus line " + std::to_string(worstCorpus.line));
}

BENCHMARK_CAPTURE(BM_WorstCase, PARSE, std::string("PARSE"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WorstCase, BATCH, std::string("BATCH"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WorstCase, FASTCOMPLETION, std::string("FASTCOMPLETION"))
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
