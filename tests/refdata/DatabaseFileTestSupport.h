// Opening fixture files as file objects, for the file-object tests.

#ifndef QV_TESTS_REFDATA_DATABASEFILETESTSUPPORT_H
#define QV_TESTS_REFDATA_DATABASEFILETESTSUPPORT_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "refdata/AddressCodeDatabaseFile.h"
#include "refdata/AddressDatabaseFile.h"
#include "refdata/GeoDatabaseFile.h"
#include "refdata/UsDatabaseFile.h"
#include "support/TempFile.h"
#include "support/refdb/RefDbWriter.h"

namespace QV::Testing {

// Files, heaps and the objects opened from them; everything is released
// when the fixture goes.
class FileObjectFixture : public ::testing::Test {
 protected:
  // Fixture files are opened in two steps: OpenFile makes the raw file on one heap, and a typed
  // helper wraps it in a file object whose tables go on the other. The level chosen here becomes
  // two flags, preload at all and preload in full: kNone gives false and false, kPartial true and
  // false, kFull true and true.
  enum Preload { kNone, kPartial, kFull };

  // The typed helpers all use the default id 1. Cache tags carry the file id, so a test that puts
  // two files behind one ContextCache needs different ids.
  ZBRL::DatabaseFile* OpenFile(const std::string& path, std::int32_t id = 1) {
    // Each ref sits in its own allocation, so it stays put when the vector grows.
    refs.push_back(std::make_unique<ZBRL::DatabaseFileRef>(&files));
    ZBRL::DatabaseFile::Open(*refs.back(), &files, path.c_str(), false, false, 16, id);
    return refs.back()->Get();
  }
  // Only this helper lets a test ask for a mapped file; the others pass false.
  std::unique_ptr<AddressDatabaseFile> OpenAddress(const std::string& path, Preload preload,
                                                   FormatVersionRange range = {2, 2816},
                                                   bool mapped = false) {
    return std::make_unique<AddressDatabaseFile>(&tables, OpenFile(path), path.c_str(), 0, range,
                                                 preload != kNone, preload == kFull, mapped,
                                                 20u, "1;ENG");
  }
  std::unique_ptr<UsDatabaseFile> OpenUs(const std::string& path, Preload preload,
                                         FormatVersionRange range = {5, 2816}) {
    return std::make_unique<UsDatabaseFile>(&tables, OpenFile(path), path.c_str(), 9, true, 0,
                                            range, preload != kNone, preload == kFull, false);
  }
  std::unique_ptr<GeoDatabaseFile> OpenGeo(const std::string& path, Preload preload,
                                           FormatVersionRange range = {0, 2816}) {
    return std::make_unique<GeoDatabaseFile>(&tables, OpenFile(path), path.c_str(), 0, range,
                                             preload != kNone, preload == kFull, false);
  }
  std::unique_ptr<AddressCodeDatabaseFile> OpenCodes(const std::string& path, Preload preload) {
    return std::make_unique<AddressCodeDatabaseFile>(&tables, OpenFile(path), path.c_str(), 0,
                                                     FormatVersionRange{0, 2816},
                                                     preload != kNone, preload == kFull, false);
  }

  TempFiles temp;
  ZBRL::HeapManager files{16 << 20, "Files"};
  ZBRL::HeapManager tables{64 << 20, "Tables"};
  // Declared last so that it is destroyed first: the refs must go while the heap they were made on
  // is still there.
  std::vector<std::unique_ptr<ZBRL::DatabaseFileRef>> refs;
};

}  // namespace QV::Testing

#endif  // QV_TESTS_REFDATA_DATABASEFILETESTSUPPORT_H
