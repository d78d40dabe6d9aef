// A database manager over US reference files written by the test's own
// UsReferenceWriter, and a CASS matcher on it.

#ifndef QV_TESTS_USA_MATCHER_USREFERENCEFIXTURE_H
#define QV_TESTS_USA_MATCHER_USREFERENCEFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/HeapManager.h"
#include "base/MemoryRegion.h"
#include "refdata/DatabaseInfo.h"
#include "refdata/DatabaseManager.h"
#include "support/usa/UsReferenceWriter.h"
#include "text/constants/CountryIndex.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/CassMatcher.h"

namespace QV::Testing {

// A candidate text as a std::string (an unset text reads as empty).
inline std::string S(const LazyByteString& s) {
  const ByteString& b = s.Get();
  return std::string(reinterpret_cast<const char*>(b.GetBuffer()), b.GetLength());
}

class UsReferenceFixture : public ::testing::Test {
 protected:
  UsReferenceFixture() {
    manager.Construct(&objects, &preloadHeap, /*memoryMapped=*/false);
    void* storage = ZBRL::Allocate(&working, sizeof(CassProcessor));
    p = CassProcessor::Construct(storage, &working, 1);
  }
  ~UsReferenceFixture() override {
    CassProcessor::Destruct({&working, p});
    matcher.reset();
    manager.Destroy();
  }

  // Writes and opens the main file (and the street-alias file when given),
  // then builds the matcher.
  void Open(UsReferenceWriter& main, UsReferenceWriter* alias = nullptr, bool preload = false) {
    main.Write(temp, "USA5BI.MD");
    if (alias != nullptr) alias->Write(temp, "USA5C112.MD");
    const UniString d = Wide(temp.Root() + "/");
    ASSERT_EQ(manager.OpenEntry(d, Country::kUSA, kDatabaseBatchInteractive, true, preload, preload),
              0);
    if (alias != nullptr) {
      ASSERT_EQ(manager.OpenCassUsFile(d, 1, true, preload, preload), 0);
    }
    matcher = std::make_unique<CassMatcher>(&working, &region, &manager, nullptr, nullptr);
  }

  TempFiles temp;
  ZBRL::HeapManager objects{64 << 20, "Global"};
  ZBRL::HeapManager preloadHeap{64 << 20, "Preload"};
  ZBRL::MemoryRegion working = ZBRL::MemoryRegion::ConstructFromHeap(32u << 20, "Context");
  ZBRL::MemoryRegion region = ZBRL::MemoryRegion::ConstructFromHeap(32u << 20, "CASS Result");
  DatabaseManager manager;
  std::unique_ptr<CassMatcher> matcher;
  CassProcessor* p = nullptr;  // a request of one candidate on `working`
};

}  // namespace QV::Testing

#endif  // QV_TESTS_USA_MATCHER_USREFERENCEFIXTURE_H
