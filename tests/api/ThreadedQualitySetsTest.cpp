// The quality sets processed by sixteen threads at once give the results of
// one thread: every address of the parse set (PARSE) and of the validation
// rows (their modes, over the demonstration files) is processed once on one
// address object, then again by sixteen threads on sixteen objects of one
// engine, each thread its own share of the addresses and its neighbour's;
// every result document must equal the one-thread document of its address.
// Under ThreadSanitizer (the tsan preset) the run must also be free of
// reports.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Quorvat5.h"
#include "support/QualitySetCases.h"

namespace {

constexpr int kThreads = 16;

using qv_quality_cases::Case;
using qv_quality_cases::Config;
using qv_quality_cases::Process;
using qv_quality_cases::ReadParseSet;
using qv_quality_cases::ReadValidationRows;

TEST(ThreadedQualitySets, SixteenThreadsGiveTheResultsOfOne) {
  std::vector<Case> cases;
  ReadParseSet(QV_PARSE_QUALITY_SET, cases);
  const std::size_t parseCount = cases.size();
  ReadValidationRows(QV_VALIDATION_DIR, cases);
  ASSERT_GT(parseCount, 500u) << "cannot read " << QV_PARSE_QUALITY_SET;
  ASSERT_GT(cases.size() - parseCount, 100u) << "cannot read the rows of " << QV_VALIDATION_DIR;

  const std::string config = Config(kThreads);
  const QV_STATUS init = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
  ASSERT_TRUE(init == 0 || init == 900) << init << " " << QV_GetErrorMsg(init);

  std::vector<std::string> alone(cases.size());
  {
    QV_HANDLE ao = 0;
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    std::vector<char> buffer(1 << 18);
    for (std::size_t i = 0; i < cases.size(); ++i) alone[i] = Process(ao, cases[i], buffer);
    ASSERT_EQ(QV_ReleaseAddressObject(ao), 0);
  }
  // The comparison means something only when the addresses were processed.
  std::size_t processed = 0;
  for (const std::string& r : alone) {
    if (r.find("|process 0|<") != std::string::npos) ++processed;
  }
  ASSERT_GE(processed * 10, cases.size() * 9) << "most addresses must process: " << alone[0];

  // Thread t takes the cases i with i % 16 == t, then those of thread t + 1,
  // so that every case runs twice, on two objects, while the others work.
  std::vector<std::vector<std::string>> together(kThreads);
  std::atomic<int> failures{0};
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      QV_HANDLE ao = 0;
      if (QV_GetAddressObject(&ao) != 0) {
        ++failures;
        return;
      }
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      std::vector<char> buffer(1 << 18);
      for (int share : {t, (t + 1) % kThreads}) {
        for (std::size_t i = static_cast<std::size_t>(share); i < cases.size(); i += kThreads) {
          together[t].push_back(Process(ao, cases[i], buffer));
        }
      }
      if (QV_ReleaseAddressObject(ao) != 0) ++failures;
    });
  }
  for (std::thread& th : threads) th.join();
  ASSERT_EQ(failures.load(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);

  int differing = 0;
  for (int t = 0; t < kThreads; ++t) {
    std::size_t k = 0;
    for (int share : {t, (t + 1) % kThreads}) {
      for (std::size_t i = static_cast<std::size_t>(share); i < cases.size(); i += kThreads, ++k) {
        ASSERT_LT(k, together[t].size());
        if (together[t][k] != alone[i] && ++differing <= 5) {
          ADD_FAILURE() << cases[i].where << " on thread " << t << ":\n  alone:    " << alone[i]
                        << "\n  together: " << together[t][k];
        }
      }
    }
  }
  EXPECT_EQ(differing, 0) << "results that differ from the one-thread run";
}

}  // namespace
