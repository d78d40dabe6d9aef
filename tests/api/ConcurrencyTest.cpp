// Many threads on their own address objects beside engine reports, and the
// steady state of an object's region over many cycles.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Quorvat5.h"
#include "api/Engine.h"
#include "support/EngineFixture.h"

namespace QV {
namespace {

using Testing::SetConfig;

// One cycle of a host: input, process, getters, result XML, clear.
bool Cycle(QV_HANDLE ao, std::vector<char>& xml) {
  char value[64];
  uint32_t count = 0;
  // The calls depend on their order: the getters read what QV_Process left, and the clear comes
  // last so the next cycle starts from an empty object. The chain stops at the first unexpected
  // answer, so a failed cycle also skips QV_ClearData and leaves its input behind.
  return QV_SetInputAddressLine(ao, "FormattedAddressLine", 1, "1 Main Street") == 0 &&
         QV_SetInputAddressElement(ao, "Locality", 1, nullptr, "Springfield") == 0 &&
         QV_Process(ao) == 0 && QV_GetResultCount(ao, &count) == 0 && count == 0 &&
         QV_GetResultParameter(ao, "ProcessStatus", value, sizeof value) == 0 &&
         std::string(value) == "N1" &&
         QV_GetResultXML(ao, xml.data(), static_cast<uint32_t>(xml.size())) == 0 &&
         QV_ClearData(ao) == 0;
}

TEST(ConcurrencyTest, SixteenThreadsOnFourContexts) {
  // One address object for each of the sixteen workers, which hold theirs for the whole run, but a
  // thread limit of only four, so the workers have to compete.
  const std::string config = SetConfig(
      "MaxThreadCount=\"4\" MaxAddressObjectCount=\"16\" MaxMemoryUsageMB=\"1024\"");
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  // Workers count failures instead of asserting, because a fatal assertion would only return from
  // its own lambda.
  std::atomic<int> failures{0};
  std::atomic<bool> running{true};
  std::vector<std::thread> threads;
  for (int t = 0; t < 16; ++t) {
    threads.emplace_back([&] {
      QV_HANDLE ao = 0;
      if (QV_GetAddressObject(&ao) != 0) {
        ++failures;
        return;
      }
      std::vector<char> xml(8192);
      for (int i = 0; i < 200; ++i) {
        if (!Cycle(ao, xml)) ++failures;
      }
      if (QV_ReleaseAddressObject(ao) != 0) ++failures;
    });
  }
  std::thread reports([&] {
    std::vector<char> buffer(65536);
    while (running) {
      if (QV_GetConfigSettingsXML(buffer.data(), 65536) != 0) ++failures;
      if (QV_GetParametersSettingsXML(buffer.data(), 65536) != 0) ++failures;
    }
  });
  // The workers are joined before the flag falls, so reports keep being requested until the last
  // cycle is done. Both joins must precede QV_DeInitialize.
  for (std::thread& t : threads) t.join();
  running = false;
  reports.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

TEST(ConcurrencyTest, AnObjectsRegionDoesNotGrowOverManyCycles) {
  const std::string config = SetConfig();
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  std::vector<char> xml(8192);
  // A first cycle runs before the measurement, so memory taken once on first use does not count as
  // growth.
  ASSERT_TRUE(Cycle(ao, xml));
  ZBRL::Allocator* region = EnginePointer.load()->ObjectAt(0).GetAllocator();
  const std::uint64_t used = region->GetUsed();
  for (int i = 0; i < 10000; ++i) ASSERT_TRUE(Cycle(ao, xml)) << i;
  EXPECT_EQ(region->GetUsed(), used);
  EXPECT_EQ(QV_ReleaseAddressObject(ao), 0);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

TEST(ConcurrencyTest, AReleasedHandleIsRefusedWhileAnotherThreadWorks) {
  const std::string config = SetConfig("MaxAddressObjectCount=\"2\"");
  ASSERT_EQ(QV_Initialize(config.c_str(), nullptr, nullptr, nullptr), 900);
  QV_HANDLE ao = 0;
  ASSERT_EQ(QV_GetAddressObject(&ao), 0);
  std::atomic<int> unexpected{0};
  std::thread worker([&] {
    for (int i = 0; i < 2000; ++i) {
      const QV_STATUS s = QV_SetInputAddressElement(ao, "Street", 1, nullptr, "x");
      // The release may fall between any two calls, so both success and 1401, the answer for a
      // released handle, are right here.
      if (s != 0 && s != 1401) ++unexpected;
      QV_ClearData(ao);
    }
  });
  QV_ReleaseAddressObject(ao);
  worker.join();
  EXPECT_EQ(unexpected.load(), 0);
  // With the worker joined nothing races any more, and only the refusal is accepted.
  EXPECT_EQ(QV_ClearData(ao), 1401);
  EXPECT_EQ(QV_DeInitialize(), 0);
}

}  // namespace
}  // namespace QV
