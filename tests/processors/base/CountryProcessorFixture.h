// A country processor's surroundings for the tests: settings, the input
// record, the address object's record lists and, when asked, a reference
// file written by the reference-data writer.

#ifndef QV_TESTS_PROCESSORS_COUNTRYPROCESSORFIXTURE_H
#define QV_TESTS_PROCESSORS_COUNTRYPROCESSORFIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/processors/base/ProcessorTestSupport.h"
#include "base/DatabaseFile.h"
#include "base/HeapManager.h"
#include "processors/base/CountryProcessor.h"
#include "refdata/AddressDatabaseFile.h"
#include "support/TempFile.h"
#include "support/refdb/ReferenceDataWriter.h"

namespace QV::ProcessorTesting {

class CountryProcessorFixture : public ::testing::Test {
 protected:
  // Arguments for a processor of `country` in process mode `mode`.
  CountryProcessorArguments Arguments(std::int32_t country, std::int32_t mode) {
    CountryProcessorArguments a;
    a.allocator = &allocator;
    a.request = ProcessorRequest{&allocator, database.get(), nullptr};
    a.country = country;
    a.modeUsed = mode;
    a.process = &process;
    a.result = &result;
    a.input = &input;
    a.inputRecord = &inputRecord;
    a.parseCandidates = &parseCandidates;
    a.results = &matchedResults;
    a.auxRecords = &resultCopies;
    a.overflow = &yesNo;
    return a;
  }
  // `n` parse candidates, candidate i with the street "STREET i".
  void AddParseCandidates(int n) {
    for (int i = 0; i < n; ++i) {
      AddressRecord& r = parseCandidates.AppendNew();
      const std::uint64_t s = r.AddStreetEntry(0x1, 0, 0);
      r.SetStreetElementListText(s, 2, Text(("STREET " + std::to_string(i)).c_str()));
    }
  }
  // Opens the file the writer describes as the request's database.
  void UseDatabase(Testing::ReferenceDataWriter& writer, const std::string& name) {
    const std::string path = writer.Write(temp, name);
    fileRef = std::make_unique<ZBRL::DatabaseFileRef>(&files);
    ZBRL::DatabaseFile::Open(*fileRef, &files, path.c_str(), false, false, 16, 1);
    database = std::make_unique<AddressDatabaseFile>(&files, fileRef->Get(), path.c_str(), 0,
                                                     FormatVersionRange{2, 2816}, false, false,
                                                     false, 20u, "1;DEU");
    ASSERT_EQ(database->GetStatus(), 0);
  }

  Testing::TempFiles temp;
  ZBRL::HeapManager files{16 << 20, "Files"};
  std::unique_ptr<ZBRL::DatabaseFileRef> fileRef;
  std::unique_ptr<AddressDatabaseFile> database;
  TestAllocator allocator;
  ProcessSettings process;
  ResultSettings result;
  InputSettings input;
  AddressRecord inputRecord{&allocator};
  AddressRecordList parseCandidates{&allocator};
  AddressRecordList matchedResults{&allocator};
  AddressRecordList resultCopies{&allocator};
  bool yesNo = false;
};

}  // namespace QV::ProcessorTesting

#endif  // QV_TESTS_PROCESSORS_COUNTRYPROCESSORFIXTURE_H
