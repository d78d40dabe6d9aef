// qv_soak: a long run of many threads over the validation rows of every
// country and mode, each thread on its own address object of one engine,
// every result compared with a single-thread pass of the same rows.
//
// The rows are those of tests/quality/validation/*.tsv (their modes, with
// DefaultCountryISO3 the file's country), over every demonstration file of
// the build's demo/ folder (the demo_database target writes it). First one
// address object processes every row once: the reference documents. Then N
// threads, each with its own object, walk the rows from N evenly spaced
// starts, round and round, so that at any moment the threads work on
// different countries and modes; every result document must equal the
// reference of its row. The main thread samples the resident memory (VmRSS)
// every minute.
//
//     qv_soak [--threads N] [--minutes M] [--sample-seconds S]
//
// Prints one line per sample (minute, addresses so far, addresses/s of the
// last period, resident MB), then the totals: addresses, addresses/s,
// mismatches (the first five with both documents) and the growth of the
// resident memory from the first sample to the largest later one. Exits 1
// when a result differed, when an address object could not be had, or when
// the resident memory grew by 5% or more after the first sample.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Quorvat5.h"
#include "support/QualitySetCases.h"

namespace {

using qv_quality_cases::Case;

// The resident memory of this process in KiB (VmRSS), 0 when unreadable.
std::uint64_t ResidentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::strtoull(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

struct Options {
  int threads = 16;
  double minutes = 30;
  int sampleSeconds = 60;
};

bool ReadOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const char* v = argv[++i];
    if (a == "--threads") {
      o.threads = std::atoi(v);
    } else if (a == "--minutes") {
      o.minutes = std::atof(v);
    } else if (a == "--sample-seconds") {
      o.sampleSeconds = std::atoi(v);
    } else {
      return false;
    }
  }
  return o.threads >= 1 && o.threads <= 256 && o.minutes > 0 && o.sampleSeconds >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: qv_soak [--threads N] [--minutes M] [--sample-seconds S]\n");
    return 2;
  }
  std::vector<Case> cases;
  qv_quality_cases::ReadValidationRows(QV_VALIDATION_DIR, cases);
  if (cases.empty()) {
    std::fprintf(stderr, "no validation rows in %s\n", QV_VALIDATION_DIR);
    return 2;
  }
  const std::string config = qv_quality_cases::Config(options.threads);
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  if (init != 0 && init != 900) {
    std::fprintf(stderr, "QV_Initialize: %d %s\n", init, QV_GetErrorMsg(init));
    return 2;
  }

  // The single-thread pass.
  std::vector<std::string> reference(cases.size());
  std::size_t processed = 0;
  {
    QV_HANDLE ao = 0;
    if (QV_GetAddressObject(&ao) != 0) {
      std::fprintf(stderr, "no address object\n");
      return 2;
    }
    std::vector<char> buffer(1 << 18);
    for (std::size_t i = 0; i < cases.size(); ++i) {
      reference[i] = qv_quality_cases::Process(ao, cases[i], buffer);
      if (reference[i].find("|process 0|<") != std::string::npos) ++processed;
    }
    QV_ReleaseAddressObject(ao);
  }
  std::printf("%zu validation rows (%zu processed with status 0), %d threads, %.1f minutes\n",
              cases.size(), processed, options.threads, options.minutes);
  std::fflush(stdout);

  std::atomic<bool> running{true};
  std::atomic<std::uint64_t> addresses{0};
  std::atomic<std::uint64_t> mismatches{0};
  std::atomic<int> failures{0};
  std::mutex reportLock;
  std::vector<std::thread> threads;
  const auto begin = std::chrono::steady_clock::now();
  for (int t = 0; t < options.threads; ++t) {
    threads.emplace_back([&, t] {
      QV_HANDLE ao = 0;
      if (QV_GetAddressObject(&ao) != 0) {
        ++failures;
        return;
      }
      std::vector<char> buffer(1 << 18);
      std::size_t i = cases.size() * static_cast<std::size_t>(t) / static_cast<std::size_t>(options.threads);
      while (running.load(std::memory_order_relaxed)) {
        const std::string got = qv_quality_cases::Process(ao, cases[i], buffer);
        if (got != reference[i] && mismatches.fetch_add(1) < 5) {
          std::lock_guard<std::mutex> hold(reportLock);
          std::printf("MISMATCH %s on thread %d\n  alone:    %s\n  together: %s\n", cases[i].where.c_str(), t,
                      reference[i].c_str(), got.c_str());
        }
        addresses.fetch_add(1, std::memory_order_relaxed);
        if (++i == cases.size()) i = 0;
      }
      if (QV_ReleaseAddressObject(ao) != 0) ++failures;
    });
  }

  const auto period = std::chrono::seconds(options.sampleSeconds);
  const auto end = begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(options.minutes * 60));
  std::vector<std::uint64_t> samples;
  std::uint64_t lastCount = 0;
  auto lastTime = begin;
  for (auto next = begin + period; next <= end; next += period) {
    std::this_thread::sleep_until(next);
    const std::uint64_t count = addresses.load();
    const std::uint64_t rss = ResidentKiB();
    samples.push_back(rss);
    const double seconds = std::chrono::duration<double>(next - lastTime).count();
    {
      std::lock_guard<std::mutex> hold(reportLock);
      std::printf("sample %zu  t=%.0fs  addresses %llu  %.0f/s  resident %.1f MB  mismatches %llu\n",
                  samples.size(), std::chrono::duration<double>(next - begin).count(),
                  static_cast<unsigned long long>(count), (count - lastCount) / seconds, rss / 1024.0,
                  static_cast<unsigned long long>(mismatches.load()));
      std::fflush(stdout);
    }
    lastCount = count;
    lastTime = next;
  }
  std::this_thread::sleep_until(end);
  running = false;
  for (std::thread& th : threads) th.join();
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  QV_DeInitialize();

  const std::uint64_t total = addresses.load();
  std::uint64_t first = samples.empty() ? 0 : samples.front(), largest = first;
  for (std::uint64_t s : samples) largest = s > largest ? s : largest;
  const double growth = first == 0 ? 0 : 100.0 * (static_cast<double>(largest) - first) / first;
  std::printf("addresses %llu in %.0f s: %.0f/s; mismatches %llu; resident after the first sample "
              "%.1f MB, largest later %.1f MB (growth %.2f%%)%s\n",
              static_cast<unsigned long long>(total), elapsed, total / elapsed,
              static_cast<unsigned long long>(mismatches.load()), first / 1024.0, largest / 1024.0,
              growth, failures.load() != 0 ? "; address objects refused" : "");
  return mismatches.load() == 0 && failures.load() == 0 && growth < 5.0 ? 0 : 1;
}
