// What the engine does when an allocation fails: QV_Initialize on the
// demonstration database, then QV_Process in PARSE and BATCH over a few
// addresses, each run with one allocation point made to fail (the N-th
// request of the call, support/FailingAllocator.h). Every call must answer
// a status: the out-of-memory code -9900, or the status and result of an
// engine that never ran short (a failure the engine gets over, by going
// without a memo say, is no fault); never a success with another result.
// After a failure the same call with allocations allowed gives what a fresh
// engine gives, and at the end every block is back (the sanitizer's leak
// check runs at exit).
//
// An initialisation makes some 4,000 requests and an object's first
// processing a few hundred, each point taking a fresh engine: those tests
// fail a deterministic sample, evenly spread over the call's requests, and
// name its size (odd points of the sample fail one request only, even ones
// every request until the call returns). A processing the object has made
// before makes tens of requests, and every one is failed both ways.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Quorvat5.h"
#include "support/FailingAllocator.h"

namespace {

using QV::Testing::FailingAllocator;
using QV::Testing::FailureMode;

constexpr QV_STATUS kOutOfMemory = -9900;

struct Address {
  const char* mode;
  std::vector<const char*> lines;
};

// Two addresses parsed and two corrected against the demonstration streets
// (one misspelt, one abbreviated).
const Address kAddresses[] = {
    {"PARSE", {"Hauptstraße 5", "10115 Berlin", "Deutschland"}},
    {"PARSE", {"10 Downing Street", "London SW1A 2AA", "United Kingdom"}},
    {"BATCH", {"Chauseestraße 10", "10115 Berlin", "Deutschland"}},
    {"BATCH", {"Torstr. 30", "10119 Berlin"}},
};

std::string SetConfig() {
  return std::string("<SetConfig><General/><DataBase CountryISO3=\"DEU\" "
                     "Type=\"BATCH_INTERACTIVE\" Path=\"") +
         QV_DEMO_DATABASE_DIR + "/\"/></SetConfig>";
}

// Errors leave no engine: above 999 and every negative code (unsigned).
bool IsError(QV_STATUS s) { return static_cast<std::uint32_t>(s) > 999u; }

// What a call does to the allocation requests it makes.
struct Failure {
  bool count = false;   // count them
  std::uint64_t n = 0;  // and fail the n-th (0: none)
  FailureMode mode = FailureMode::kOnlyNth;
};

void Begin(const Failure& f) {
  if (f.n != 0) {
    FailingAllocator::Arm(f.n, f.mode);
  } else if (f.count) {
    FailingAllocator::Count();
  }
}

// The requests counted; `failed` whether one was refused.
std::uint64_t End(const Failure& f, bool& failed) {
  failed = false;
  if (f.n == 0 && !f.count) return 0;
  const std::uint64_t requests = FailingAllocator::Disarm();
  failed = f.n != 0 && FailingAllocator::Failed();
  return requests;
}

// What a host sees of one processed address.
struct Outcome {
  QV_STATUS status = 0;
  std::string result;  // the result document, or empty when there is none
  bool operator==(const Outcome&) const = default;
};

// Gives the object the address and processes it under `f`; every other call
// runs with allocations allowed.
Outcome Process(QV_HANDLE ao, const Address& a, const Failure& f, std::uint64_t& requests,
                bool& failed) {
  Outcome o;
  EXPECT_EQ(QV_ClearData(ao), 0);
  const std::string parameters = std::string("<Parameters><Process Mode=\"") + a.mode +
                                 "\"/><Input Encoding=\"UTF-8\"/>"
                                 "<Result Encoding=\"UTF-8\"/></Parameters>";
  EXPECT_EQ(QV_SetParametersXML(ao, parameters.c_str(), 0, nullptr), 0);
  std::uint32_t i = 1;
  for (const char* line : a.lines) {
    EXPECT_EQ(QV_SetInputAddressLine(ao, "FormattedAddressLine", i++, line), 0);
  }
  Begin(f);
  o.status = QV_Process(ao);
  requests = End(f, failed);
  std::vector<char> xml(1 << 17);
  if (QV_GetResultXML(ao, xml.data(), static_cast<std::uint32_t>(xml.size())) == 0) {
    o.result = xml.data();
  }
  return o;
}

// A fresh engine's answers, and the requests of its calls.
struct Reference {
  QV_STATUS initialize = 0;
  std::uint64_t initializeRequests = 0;
  std::vector<Outcome> outcomes;
  std::vector<std::uint64_t> coldRequests;  // the first processing on an engine
  std::vector<std::uint64_t> warmRequests;  // the same address again
};

const Reference& Fresh() {
  static const Reference reference = [] {
    Reference r;
    bool failed = false;
    const Failure count{true};
    const std::string config = SetConfig();
    for (const Address& a : kAddresses) {
      Begin(count);
      r.initialize = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
      r.initializeRequests = End(count, failed);
      QV_HANDLE ao = 0;
      EXPECT_EQ(QV_GetAddressObject(&ao), 0);
      std::uint64_t requests = 0;
      r.outcomes.push_back(Process(ao, a, count, requests, failed));
      r.coldRequests.push_back(requests);
      EXPECT_EQ(Process(ao, a, count, requests, failed), r.outcomes.back());
      r.warmRequests.push_back(requests);
      EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
      EXPECT_EQ(QV_DeInitialize(), 0);
    }
    return r;
  }();
  return reference;
}

// The k-th of `size` points spread evenly over requests 1 to `requests`.
Failure Point(std::uint64_t k, std::uint64_t size, std::uint64_t requests) {
  Failure f;
  f.n = size <= 1 || requests <= 1 ? 1 : 1 + k * (requests - 1) / (size - 1);
  f.mode = k % 2 == 1 ? FailureMode::kOnlyNth : FailureMode::kFromNth;
  return f;
}

std::string Name(const Failure& f) {
  return "request " + std::to_string(f.n) +
         (f.mode == FailureMode::kOnlyNth ? " (only)" : " (and every later one)");
}

// One processing under `f`, then the same with allocations allowed.
void CheckProcess(QV_HANDLE ao, std::size_t address, const Failure& f) {
  const Reference& fresh = Fresh();
  SCOPED_TRACE(Name(f));
  std::uint64_t requests = 0;
  bool failed = false;
  const Outcome o = Process(ao, kAddresses[address], f, requests, failed);
  if (o.status != fresh.outcomes[address].status) {
    EXPECT_EQ(o.status, kOutOfMemory);
    EXPECT_TRUE(failed);
  } else {
    EXPECT_EQ(o, fresh.outcomes[address]);
  }
  // With allocations allowed the object answers as on a fresh engine.
  EXPECT_EQ(Process(ao, kAddresses[address], Failure{}, requests, failed),
            fresh.outcomes[address]);
}

TEST(AllocationFailure, InitializeSurvives48SampledFailures) {
  const Reference& fresh = Fresh();
  ASSERT_EQ(fresh.initialize, 0) << "the demonstration database did not open";
  ASSERT_GT(fresh.initializeRequests, 0u);
  constexpr std::uint64_t kSample = 48;
  const std::string config = SetConfig();
  for (std::uint64_t k = 0; k < kSample; ++k) {
    const Failure f = Point(k, kSample, fresh.initializeRequests);
    SCOPED_TRACE(Name(f));
    bool failed = false;
    Begin(f);
    const QV_STATUS status = QV_Initialize(config.c_str(), nullptr, nullptr, nullptr);
    End(f, failed);
    if (status != fresh.initialize) {
      EXPECT_EQ(status, kOutOfMemory);
      EXPECT_TRUE(failed);
      // A warning would have left an engine running.
      if (!IsError(status)) QV_DeInitialize();
      // No engine is left behind: a second initialisation starts afresh.
      ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), fresh.initialize);
    }
    // The engine, whichever call built it, answers as a fresh one.
    QV_HANDLE ao = 0;
    ASSERT_EQ(QV_GetAddressObject(&ao), 0);
    std::uint64_t requests = 0;
    EXPECT_EQ(Process(ao, kAddresses[2], Failure{}, requests, failed), fresh.outcomes[2]);
    EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
    ASSERT_EQ(QV_DeInitialize(), 0);
  }
}

// The first processing of each address on a fresh engine, where the object
// builds its parser, workspace and memos.
TEST(AllocationFailure, FirstProcessSurvives4x32SampledFailures) {
  const Reference& fresh = Fresh();
  constexpr std::uint64_t kSample = 32;
  const std::string config = SetConfig();
  for (std::size_t a = 0; a < std::size(kAddresses); ++a) {
    SCOPED_TRACE(kAddresses[a].lines[0]);
    ASSERT_GT(fresh.coldRequests[a], 0u);
    for (std::uint64_t k = 0; k < kSample; ++k) {
      ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), fresh.initialize);
      QV_HANDLE ao = 0;
      ASSERT_EQ(QV_GetAddressObject(&ao), 0);
      CheckProcess(ao, a, Point(k, kSample, fresh.coldRequests[a]));
      EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
      ASSERT_EQ(QV_DeInitialize(), 0);
    }
  }
}

// A processing the object has made before: its few requests (tens) are
// each failed, alone and with every later one.
TEST(AllocationFailure, RepeatedProcessSurvivesEveryFailure) {
  const Reference& fresh = Fresh();
  ASSERT_EQ(QV_Initialize(SetConfig().c_str(), nullptr, nullptr, nullptr), fresh.initialize);
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  for (std::size_t a = 0; a < std::size(kAddresses); ++a) {
    SCOPED_TRACE(kAddresses[a].lines[0]);
    CheckProcess(ao, a, Failure{});
    for (std::uint64_t n = 1; n <= fresh.warmRequests[a]; ++n) {
      for (const FailureMode mode : {FailureMode::kOnlyNth, FailureMode::kFromNth}) {
        CheckProcess(ao, a, Failure{false, n, mode});
      }
    }
  }
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

}  // namespace
